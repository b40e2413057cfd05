/*
 * Reads the department lists offered for charging and assessment, and the name of a visit's diet.
 * Both department lists come from procedures that return RevenueID and ItemName, so they share
 * Departments for the reading.
 */
#include "chart/ChartData.h"

#include "platform/db/Recordset.h"

namespace chart::data {

namespace {

std::vector<Department> Departments(db::Recordset rs)
{
    std::vector<Department> departments;
    departments.reserve(std::size_t(rs.RecordCount()));
    for (; !rs.IsEOF(); rs.MoveNext())
        departments.push_back({rs.Text(QStringLiteral("RevenueID")), rs.Text(QStringLiteral("ItemName"))});
    return departments;
}

} // namespace

std::vector<Department> ChargingDepartments(db::Connection& connection)
{
    return Departments(connection.OpenProcedure(QStringLiteral("PATIENT_DATA..sp_ER_ChargingCodes")));
}

std::vector<Department> ClinicalAssessmentDepartments(db::Connection& connection, const QString& idNum,
                                                      bool cashIfPostCharge)
{
    // The visit number is trimmed and the setting travels as 1 or 0, in the procedure's argument
    // order.
    return Departments(connection.OpenProcedure(QStringLiteral("STATION..sp_Nurse_Get_Assess_ClinicalDeparment"),
                                                {idNum.trimmed(), cashIfPostCharge ? 1 : 0}));
}

QString VisitDiet(db::Connection& connection, const QString& idNum)
{
    // The left join keeps the visit's row when its DietID matches no diet; Diet is then NULL and
    // reads as empty, the same result as for no row.
    const db::Recordset rs = connection.OpenRecordset(
            QStringLiteral("SELECT d.Diet, p.DietID FROM PATIENT_DATA..tbpatient2 p "
                           "LEFT JOIN BUILD_FILE..tbCoDiet d ON d.DietID = p.DietID WHERE p.Idnum = ?"),
            {idNum});
    return rs.IsEOF() ? QString() : rs.Text(QStringLiteral("Diet"));
}

} // namespace chart::data
