/*
 * Lists the laboratory requests found for a patient, user and reference number, and sets the print
 * group of a laboratory request.
 */
#include "chart/ChartData.h"

#include "platform/db/Recordset.h"

namespace chart::data {

std::vector<LabStatRequestRow> LabStatRequests(db::Connection& c, const QString& idNum, const QString& userId,
                                               const QString& referenceNum)
{
    std::vector<LabStatRequestRow> rows;
    for (db::Recordset rs = c.OpenProcedure(QStringLiteral("STATION..sp_Nurse__GetLabStatRequest_RequestNumber"),
                                            {idNum.trimmed(), userId.trimmed(), referenceNum.trimmed()});
         !rs.IsEOF(); rs.MoveNext()) {
        // The braces fill LabStatRequestRow by position, so these reads must stay in the order of
        // its members.
        rows.push_back({rs.Text(QStringLiteral("SectionID")), rs.Text(QStringLiteral("Stat")),
                        rs.Text(QStringLiteral("ExamID")), rs.Text(QStringLiteral("SpecimenID")),
                        rs.Text(QStringLiteral("RequestNum"))});
    }
    return rows;
}

void SetLabPrintGroup(db::Connection& c, const QString& requestNum, const QString& printGroup)
{
    // The LB condition leaves rows of other revenue codes under the same request number untouched.
    // The request number is compared as given, without the trimming done in LabStatRequests, and a
    // number that matches no row changes nothing.
    c.Execute(QStringLiteral("UPDATE STATION..tbNurseCommunicationFile SET PRINTGROUP = ? "
                             "WHERE REQUESTNUM = ? AND REVENUEID = 'LB'"),
              {printGroup, requestNum});
}

} // namespace chart::data
