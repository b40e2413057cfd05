/*
 * Decides whether an employee holds a right by searching the bar-separated text stored for that
 * employee. CheckUserRight relies on HasUserRight and adds the refusal message. Nothing is cached,
 * so every test queries the database again.
 */
#include "core/modRights.h"

#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "platform/ui/Prompts.h"

namespace core {

QString ReadEmployeeRights(const QString& employeeId)
{
    const db::Recordset rs = Conn().OpenRecordset(
        QStringLiteral("SELECT EmployeeRights FROM STATION..tbNurseUserRights WHERE EmployeeID = ?"),
        {employeeId.trimmed()});
    return rs.IsEOF() ? QString() : rs.Text(0);
}

bool HasUserRight(const QString& code, const QString& employeeId)
{
    QString employee = employeeId.trimmed();
    // Right "26" is only ever granted to a named user: an empty ID finds no row.
    if (employee.isEmpty() && code != QLatin1String("26") && CurrentUser)
        employee = CurrentUser->EmployeeCode().trimmed();
    const QString rights = ReadEmployeeRights(employee);
    if (rights.size() <= 1)
        return false;
    const QString wanted = code.trimmed();
    const QStringList pieces = rights.split(u'|');
    // Starts at 1 to skip the text before the first bar: "|1|22" grants 1 and 22, but "1|22"
    // grants only 22.
    for (qsizetype i = 1; i < pieces.size(); ++i)
        if (pieces[i].trimmed() == wanted)
            return true;
    return false;
}

bool CheckUserRight(const UserRightTest& test, const QString& employeeId)
{
    if (HasUserRight(test.code.toString(), employeeId))
        return true;
    if (!test.refusal.isEmpty())
        core::Notify(test.refusal.toString());
    return false;
}

} // namespace core
