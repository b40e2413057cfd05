#include "platform/suitedb/NativeProcedures.h"

#include <sqlite3.h>

namespace suitedb {

namespace {

// PATIENT_DATA.dbo.fn_GetOldHospNum(HospNum): the patient's hospital number in the hospital's earlier system, from
// PATIENT_DATA..tbOldHospNum (the main database of every connection); NULL when the patient has none.
void GetOldHospNumFn(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    sqlite3* handle = sqlite3_context_db_handle(ctx);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(handle, "SELECT OldHospNum FROM main.tbOldHospNum WHERE HospNum = ?", -1, &stmt, nullptr)
        != SQLITE_OK) {
        sqlite3_result_error(ctx, sqlite3_errmsg(handle), -1);
        sqlite3_finalize(stmt);
        return;
    }
    sqlite3_bind_value(stmt, 1, argv[0]);
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
        sqlite3_result_value(ctx, sqlite3_column_value(stmt, 0));
    else if (rc == SQLITE_DONE)
        sqlite3_result_null(ctx);
    else
        sqlite3_result_error(ctx, sqlite3_errmsg(handle), -1);
    sqlite3_finalize(stmt);
}

int RegisterLookupFunctions(sqlite3* handle, const char**, const sqlite3_api_routines*)
{
    // A statement names the function with its owner (PATIENT_DATA.dbo.fn_GetOldHospNum); the translation keeps
    // the bare name.
    return sqlite3_create_function_v2(handle, "fn_GetOldHospNum", 1, SQLITE_UTF8, nullptr, GetOldHospNumFn, nullptr,
                                      nullptr, nullptr);
}

// The database's scalar functions are installed on every SQLite connection the process opens from now on, the
// program's connection among them. Registering the same entry point again does nothing.
void InstallScalarFunctions()
{
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&RegisterLookupFunctions));
}

// Before the first connection opens.
const bool scalarFunctionsInstalled = (InstallScalarFunctions(), true);

} // namespace

void InstallNativeLookups(Catalog&)
{
    (void)scalarFunctionsInstalled;
    InstallScalarFunctions();
}

} // namespace suitedb
