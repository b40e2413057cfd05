#pragma once

// The generated 1,000,000-visit database that the main-window and sign-in benchmarks share, its bench user and the
// program settings that open it.

#include "BenchSupport.h"

#include "platform/login/Settings.h"
#include "platform/suitedb/SuiteDb.h"

#include <QString>

namespace bench {

constexpr int kListVisits = 1000000;
inline const QString kListUser = QStringLiteral("BENCH1");
inline const QString kListPassword = QStringLiteral("Bench-123");

inline QString ListFolder() { return Folder("ER_BENCH_LIST_DB", QStringLiteral("/tmp/er-bench-list-1m")); }

// Generates the database when it is missing or stale and adds the bench user when it lacks one.
inline void EnsureListDatabase()
{
    const QString folder = ListFolder();
    EnsureGenerated(folder, kListVisits);
    auto c = suitedb::Open(folder);
    if (c->OpenRecordset(QStringLiteral("SELECT EmployeeID FROM Password..tbPasswordMaster WHERE EmployeeID = ?"),
                         {kListUser})
            .IsEOF()) {
        suitedb::DemoUser u{kListUser, QStringLiteral("BENCH"), QStringLiteral("NURSE"), {}, QStringLiteral("BN"),
                            QStringLiteral("ER"), QStringLiteral("33")};
        suitedb::AddUser(*c, u, kListPassword, Cipher());
    }
}

inline login::ProgramSettings ListSettings()
{
    login::ProgramSettings s;
    s.embeddedFolder = ListFolder();
    s.defaultDatabase = QStringLiteral("PATIENT_DATA");
    s.cipher = Cipher();
    return s;
}

} // namespace bench
