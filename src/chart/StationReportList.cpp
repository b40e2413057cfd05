/*
 * Turns a double-click in the report list into an opened report window. The text of the current
 * row is looked up as a StationReport, a description of the file, its title, its parameters and
 * the steps that must come first; running it goes through right, period, preparation and opening
 * in that order. Parameters are kept as functions instead of ready values, because the period and
 * the server's date may change during those steps. Both travel through globals of core, which the
 * parameter functions read at the moment they are called.
 */
#include "chart/StationReportList.h"

#include "chart/ChartData.h"
#include "chart/frmFinal.h"
#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "core/modGlobals.h"
#include "core/modReportPickerValues.h"
#include "core/modReports.h"
#include "core/modRights.h"
#include "platform/login/ProgramFiles.h"
#include "platform/ui/FlexGrid.h"

#include <QLineEdit>

namespace chart {

namespace {

// The values the reports receive. The station code goes untrimmed into parameter lists; the station name, the
// hospital's name and address trimmed (except where a row says otherwise); the header boxes as they show.
QVariant StationCode() { return core::StationCode; }
QString StationName() { return core::StationName.trimmed(); }
QString HospitalName() { return core::HospitalName.trimmed(); }
QString HospitalAddress() { return core::HospitalAddress.trimmed(); }
QVariant VisitNumber(const frmFinal& chart) { return chart.txtId->text(); }
QVariant PatientName(const frmFinal& chart) { return chart.txtPatient->text(); }

const QString kIncomeCaption = QStringLiteral("Enter Report Date for Income Report");

// Fills the four parts that each report has and leaves right, period, preparation and group tree
// at their defaults (none or off). A case below therefore sets just what differs from a plain
// report.
StationReport Report(const char* code, const char* file, const char* title,
                     std::function<QList<QVariant>(const frmFinal&)> parameters)
{
    StationReport report;
    report.code = QString::fromLatin1(code);
    report.file = QString::fromUtf8(file);
    report.title = QString::fromUtf8(title);
    report.parameters = std::move(parameters);
    return report;
}

// Takes the report by value, so that it can wrap the temporary made by Report(). An empty caption
// is passed on as empty, and RunReport then hands the picker no caption at all.
StationReport WithPeriod(StationReport report, const QString& caption = {})
{
    report.askPeriod = true;
    report.pickerCaption = caption;
    return report;
}

} // namespace

std::optional<StationReport> StationReportFor(const QString& text)
{
    const QString code = text.trimmed();
    // The size is tested first, so that code[0] is not read from an empty text. The digit range
    // matters to the switch as well: with anything else turned away here, its default can stand
    // for "9".
    if (code.size() != 1 || code[0] < u'0' || code[0] > u'9')
        return std::nullopt;
    // Codes 3 and 6 have a variant for this site; code 7 tests its own site in its case.
    const bool balq = core::AtSite(u"BALQ");
    switch (code[0].unicode()) {
    case u'0':
        return Report("0", "Diet_List.Rpt", "Diet List", [](const frmFinal&) {
            return QList<QVariant>{StationCode(), HospitalName(), HospitalAddress(),
                                   StationName() + QStringLiteral(" - Diet List")};
        });
    case u'1': {
        StationReport report =
            Report("1", "CensusByStation_HYT.rpt", "Census Report by Station", [](const frmFinal&) {
                // Evaluated when RunReport asks for the parameters, which is after the server's
                // date was refreshed, so the printed date and the prepared rows come from the same
                // reading of the clock.
                return QList<QVariant>{core::ReportDateText(core::ServerNow.date())};
            });
        report.prepare = StationReportPrepare::CensusByStation;
        return report;
    }
    case u'2': {
        StationReport report = Report("2", "NurseDischargeReport.rpt", "Discharged List", [](const frmFinal&) {
            return QList<QVariant>{StationName(), HospitalName(), HospitalAddress()};
        });
        report.prepare = StationReportPrepare::DischargeList;
        return report;
    }
    case u'3': {
        // At BALQ code 3 covers the chart's visit and asks for no period. Elsewhere the same code
        // covers the station over a chosen period and uses another report file, so the two
        // parameter lists are not interchangeable.
        if (balq) {
            StationReport report =
                Report("3", "List_of_RequestOrders.Rpt", "List of Request and Orders", [](const frmFinal& chart) {
                    return QList<QVariant>{VisitNumber(chart), PatientName(chart)};
                });
            report.groupTree = true;
            return report;
        }
        StationReport report = WithPeriod(Report(
            "3", "List_Of_Proccess_Request_AllPatient.rpt", "List of Request and Orders", [](const frmFinal&) {
                // The last value is the station name as stored, not the trimmed StationName() that
                // codes 0 and 2 pass.
                return QList<QVariant>{core::ReportDateFrom, core::ReportDateTo, StationCode(), core::StationName};
            }));
        report.groupTree = true;
        return report;
    }
    case u'4':
        return Report("4", "Posted Medicines.rpt", "Posted Medicines", [](const frmFinal& chart) {
            return QList<QVariant>{VisitNumber(chart), core::HospShowAmount};
        });
    case u'5':
        return Report("5", "Posted Supplies.rpt", "Posted Supplies", [](const frmFinal& chart) {
            return QList<QVariant>{VisitNumber(chart), core::HospShowAmount};
        });
    case u'6':
        if (balq)
            return WithPeriod(
                Report("6", "List_Of_Proccess_Request.rpt", "List of Processed Requests", [](const frmFinal&) {
                    // The order belongs to the report file: the two dates, the station code, then
                    // two ready-made heading texts. With the station code "W2 " the third value
                    // keeps its trailing blank, while the fourth reads "STATION ( W2 )".
                    return QList<QVariant>{
                        core::ReportDateFrom, core::ReportDateTo, StationCode(),
                        QStringLiteral("STATION ( ") + core::StationCode.trimmed() + QStringLiteral(" )"),
                        QStringLiteral("AS OF ") + core::ReportDateFrom.trimmed() + QStringLiteral(" - ") +
                            core::ReportDateTo.trimmed()};
                }));
        return Report("6", "List_Of_Proccess_Request_New.rpt", "List of Processed Requests",
                      [](const frmFinal& chart) { return QList<QVariant>{VisitNumber(chart), StationCode()}; });
    case u'7':
        // File and title are the same in both variants; the difference is the parameter list. ZELK
        // passes the station code and then the visit number, the others the station code alone.
        if (core::AtSite(u"ZELK"))
            return Report("7", "PatientDischargeNoticeStatus.RPT", "Patient Discharge Notice Status",
                          [](const frmFinal& chart) { return QList<QVariant>{StationCode(), VisitNumber(chart)}; });
        return Report("7", "PatientDischargeNoticeStatus.RPT", "Patient Discharge Notice Status",
                      [](const frmFinal&) { return QList<QVariant>{StationCode()}; });
    case u'8': {
        StationReport report = WithPeriod(
            Report("8", "Nurse_Station_Income_Detailed.rpt", "Income Report (Detailed)", [](const frmFinal&) {
                return QList<QVariant>{core::ReportDateFrom, core::ReportDateTo, StationCode(),
                                       core::HospShowAmount};
            }),
            kIncomeCaption);
        // RunReport tests this before it opens the picker, so a user without the right is not
        // asked for a period first.
        report.right = &core::rights::DetailedIncomeReport;
        return report;
    }
    // This is code "9", the one value left after the range test above. Writing it as the default
    // also gives each path through the switch a return.
    default: {
        StationReport report = WithPeriod(
            Report("9", "Nurse_Station_Income_Summary.rpt", "Income Report (Summary)", [](const frmFinal&) {
                return QList<QVariant>{core::ReportDateFrom, core::ReportDateTo, StationCode(),
                                       core::HospShowAmount};
            }),
            kIncomeCaption);
        report.right = &core::rights::SummaryIncomeReport;
        return report;
    }
    }
}

void StationReportList::mshflexReports_DblClick()
{
    const ui::FlexGrid& grid = *chart.mshflexReports;
    const int row = grid.Row();
    // The grid may have no current row or too few columns, and column 1 is read next. A row whose
    // text is no report code gets past this test and is dropped in RunReport.
    if (row < 0 || row >= grid.Rows() || grid.Cols() < 2)
        return;
    const QString code = grid.TextMatrix(row, 1);
    core::Guarded([this, &code] { RunReport(code); });
}

void StationReportList::RunReport(const QString& code)
{
    const std::optional<StationReport> report = StationReportFor(code);
    if (!report)
        return;
    if (report->right && !core::CheckUserRight(*report->right))
        return;
    if (report->askPeriod) {
        core::WindowValues values;
        if (!report->pickerCaption.isEmpty())
            values.insert(core::keys::Caption, report->pickerCaption);
        core::ShowWindow(core::windows::frmReport, values);
        // An empty FROM or TO after the picker has closed ends the run quietly: nothing is
        // prepared and no window opens.
        if (core::ReportDateFrom.isEmpty() || core::ReportDateTo.isEmpty())
            return;
    }
    if (report->prepare != StationReportPrepare::None) {
        // The report's date is the server's today, read afresh: a station signed in before midnight reports the
        // new day.
        core::RefreshServerDate();
        // None was excluded above, so the else branch means DischargeList. A further value of
        // StationReportPrepare needs its own branch, or it would run the discharge procedure.
        if (report->prepare == StationReportPrepare::CensusByStation)
            data::PrepareCensusByStation(core::Conn(), core::ServerNow, core::StationCode);
        else
            data::PrepareDischargeList(core::Conn(), core::StationCode, core::ServerNow);
    }
    // The file and the parameter values are handed over here, and ShowReport receives neither, so
    // this call has to come first. The parameter functions run at this point, once the picker and
    // the preparing procedure are done.
    core::PrepareReport(login::ProgramFolder() + QStringLiteral("\\Reports\\") + report->file,
                        report->parameters(chart));
    core::ShowReport(report->groupTree, report->title, false, false, 125);
}

} // namespace chart
