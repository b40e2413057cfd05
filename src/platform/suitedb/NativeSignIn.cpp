#include "platform/suitedb/NativeProcedures.h"
#include "platform/suitedb/PasswordHash.h"

#include <QSqlQuery>

namespace suitedb {

// The sign-in check: the user, the password as the suite's cipher sends it, and the department. A row with the
// user's names and the user's code as stored means the user of that department has that password.
//
// Every call derives the password exactly once: a user that does not exist is checked against a stored hash of
// the same cost. A hash stored with fewer iterations than PasswordIterations() is stored again at that cost after a
// good check: a write that is skipped inside the caller's transaction, tried only when the database is free at
// once (a sign-in never waits behind another station's save for it), and given up when it fails; the check's
// answer never depends on it.
namespace {

class NoBusyWait {
public:
    explicit NoBusyWait(QSqlDatabase& db) : db_(db)
    {
        QSqlQuery q(db_);
        if (q.exec(QStringLiteral("PRAGMA busy_timeout")) && q.next())
            before_ = q.value(0).toInt();
        q.finish();
        q.exec(QStringLiteral("PRAGMA busy_timeout=0"));
    }
    ~NoBusyWait() { QSqlQuery(db_).exec(QStringLiteral("PRAGMA busy_timeout=%1").arg(before_)); }

private:
    QSqlDatabase& db_;
    int before_ = 0;
};

void StoreAtTheProgramsCost(db::Connection& c, const QString& password, const QVariant& employeeId, const QString& stored)
{
    if (c.InTransaction())
        return;
    NoBusyWait noWait(c.Handle());
    try {
        c.Execute(QStringLiteral("UPDATE Password..tbPasswordMaster SET PasswordHash = ? WHERE EmployeeID = ? AND PasswordHash = ?"),
                  {HashPassword(password), employeeId, stored});
    } catch (const db::Error&) {
        // Kept at the old cost until a later sign-in succeeds in storing it.
    }
}

} // namespace

void InstallNativeSignIn(Catalog& catalog)
{
    catalog.AddNative(QStringLiteral("STATION"), QStringLiteral("sp_Check_User_Department_Access"),
                      [](db::Connection& c, std::vector<QVariant>& args) {
                          auto arg = [&](std::size_t i) { return i < args.size() ? args[i].toString() : QString(); };
                          const QString password = arg(1);
                          db::Recordset rs = c.OpenRecordset(
                              QStringLiteral("SELECT m.LastName, m.FirstName, m.MiddleName, m.EmployeeID, m.PasswordHash "
                                             "FROM Password..tbPasswordMaster m "
                                             "JOIN Password..tbPasswordDepartment d ON d.EmployeeID = m.EmployeeID "
                                             "WHERE m.EmployeeID = ? AND d.DeptCode = ? AND ISNULL(m.Status, 'A') = 'A'"),
                              {arg(0).trimmed(), arg(2).trimmed()});
                          const bool known = !rs.IsEOF();
                          const QString stored = known ? rs.Text(QStringLiteral("PasswordHash")) : UnmatchableHash();
                          const bool ok = VerifyPassword(password, stored) && known;
                          std::vector<std::vector<QVariant>> rows;
                          if (ok) {
                              rows.push_back({rs.Value(0), rs.Value(1), rs.Value(2), rs.Value(3)});
                              if (PasswordHashIterations(stored) < PasswordIterations())
                                  StoreAtTheProgramsCost(c, password, rs.Value(3), stored);
                          }
                          return db::Recordset({QStringLiteral("LastName"), QStringLiteral("FirstName"),
                                                QStringLiteral("MiddleName"), QStringLiteral("EmployeeID")},
                                               std::move(rows));
                      });
}

} // namespace suitedb
