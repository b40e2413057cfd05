/*
 * Turns rows of data into working menu entries. RegisterReportRows groups the rows by menu name
 * and registers one handler per name, which picks a row at the click and passes it to
 * RunReportRow. From there, choices travel through shared program values: the pickers write the
 * dates and shift, and ParameterValues reads them back for the report. The calls that touch the
 * database procedure or the report go through one replaceable engine.
 */
#include "reportmenu/ReportRows.h"

#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/WindowHooks.h"
#include "core/modGlobals.h"
#include "core/modReportPickerValues.h"
#include "core/modReports.h"
#include "core/modRights.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/login/ProgramFiles.h"
#include "platform/reports/ReportLabels.h"

#include <QDate>
#include <QHash>

#include <stdexcept>

namespace reportmenu {

namespace {

ReportEngine& Engine()
{
    // Built at the first use, then shared by every click until SetReportEngine replaces its
    // contents.
    static ReportEngine engine = DefaultReportEngine();
    return engine;
}

// The date a picker left: month/day/year, with or without leading zeros; a time after it is not part of it.
QDate PickedDate(const QString& text)
{
    // Keeps what stands before the first space: "3/5/2024 10:30" becomes "3/5/2024". Empty text
    // gives no valid date and ends in the error below.
    const QString day = text.trimmed().section(QLatin1Char(' '), 0, 0);
    const QDate date = QDate::fromString(day, QStringLiteral("M/d/yyyy"));
    if (!date.isValid())
        throw std::runtime_error(QStringLiteral("The report date \"%1\" is not a date.").arg(text).toStdString());
    return date;
}

const login::clsCurrentuser& SignedInUser()
{
    // Throwing here lets a row that prints the user's code or name stop in the click's error trap
    // instead of dereferencing a null user.
    if (!core::CurrentUser)
        throw std::runtime_error("Nobody is signed in.");
    return *core::CurrentUser;
}

// Shows the row's picker modally. True when it left a choice to report on.
bool PickerChose(const ReportRow& row)
{
    namespace w = core::windows;
    namespace k = core::keys;
    switch (row.picker) {
    case PickerKind::None:
        return true;
    case PickerKind::FromTo:
        core::ShowWindow(w::frmReport, {{k::Caption, row.caption}});
        break;
    case PickerKind::SingleDate:
        core::ShowWindow(w::frmReportDate, {{k::SetMode, row.mode}});
        break;
    case PickerKind::Month:
        // Both dates are emptied first so that values of an earlier report can't pass for a choice
        // when the picker is closed without one.
        core::ReportDateFrom.clear();
        core::ReportDateTo.clear();
        core::ShowWindow(w::frmReportMonth);
        break;
    case PickerKind::Year:
        core::ReportDateFrom.clear();
        core::ReportDateTo.clear();
        core::ShowWindow(w::frmReportYear);
        break;
    case PickerKind::DateAndShift:
        core::ShowWindow(w::frmReportRange, {{k::Caption, row.caption}});
        // A shift alone counts as a choice here, so this kind returns before the test on dates
        // below.
        return !core::ReportDateFrom.isEmpty() || !core::ReportDateTo.isEmpty() || !core::ReportShift.isEmpty();
    }
    // One date is enough: the month and year rows of the census, for instance, pass only the first
    // date on.
    return !core::ReportDateFrom.isEmpty() || !core::ReportDateTo.isEmpty();
}

bool UsesServerDate(const std::vector<ReportParam>& params)
{
    for (const ReportParam& p : params)
        if (p.source == ParamSource::ServerDate)
            return true;
    return false;
}

} // namespace

ReportEngine DefaultReportEngine()
{
    ReportEngine engine;
    engine.prepare = [](const QString& path, const QList<QVariant>& parameters) {
        // The site is set before each report is prepared and read at that moment, so a site code
        // filled in after the engine was built still counts.
        reports::SetReportSite(core::SiteCode);
        core::PrepareReport(path, parameters);
    };
    engine.prepareSubreport = [](const QString& name, const QList<QVariant>& parameters) {
        core::PrepareSubreport(name, parameters);
    };
    engine.show = [](bool groupTree, const QString& title, bool directPrint, bool modal, int zoom) {
        core::ShowReport(groupTree, title, directPrint, modal, zoom);
    };
    engine.runProcedure = [](const QString& procedure, const db::Args& args) {
        db::Connection& connection = core::Conn();
        // What the procedure prepares stays for the report: it is never part of a transaction of the caller.
        if (connection.InTransaction())
            throw std::logic_error("A report's procedure runs outside any transaction.");
        connection.ExecuteProcedure(procedure, args);
    };
    return engine;
}

ReportEngine SetReportEngine(ReportEngine engine)
{
    // The old functions are moved out before the new ones move in; the caller can hand the result
    // back later to restore them.
    ReportEngine old = std::move(Engine());
    Engine() = std::move(engine);
    return old;
}

QList<QVariant> ParameterValues(const std::vector<ReportParam>& params, const QString& serviceCode)
{
    QList<QVariant> values;
    // Each entry adds one value at its own position, so {From, To, Number(1)} gives two date texts
    // and then the integer 1. Reordering a row's entries reorders what the report receives.
    for (const ReportParam& p : params) {
        switch (p.source) {
        case ParamSource::DateFrom:
            values << core::ReportDateFrom;
            break;
        case ParamSource::DateTo:
            values << core::ReportDateTo;
            break;
        case ParamSource::Shift:
            values << core::ReportShift;
            break;
        case ParamSource::DateFromAsDate:
            // Unlike DateFrom, which passes the picker's text untouched, this parses it and writes
            // it anew: "3/5/2024" becomes "03/05/2024". Text that is not a date throws.
            values << core::ReportDateText(PickedDate(core::ReportDateFrom));
            break;
        case ParamSource::ServerDate:
            // Uses the server date as last read; RunReportRow refreshes it beforehand when a row
            // asks for it.
            values << core::ReportDateText(core::ServerNow.date());
            break;
        case ParamSource::EmployeeCode:
            values << SignedInUser().EmployeeCode();
            break;
        case ParamSource::EmployeeName:
            values << SignedInUser().EmployeeName();
            break;
        case ParamSource::HospitalName:
            values << core::HospitalName;
            break;
        case ParamSource::HospitalAddress:
            values << core::HospitalAddress;
            break;
        case ParamSource::StationCode:
            values << core::StationCode;
            break;
        case ParamSource::HospShowAmount:
            values << QVariant(core::HospShowAmount);
            break;
        case ParamSource::Text:
            values << p.text;
            break;
        case ParamSource::Number:
            values << QVariant(p.number);
            break;
        case ParamSource::ServiceCode:
            values << serviceCode;
            break;
        }
    }
    return values;
}

void RunReportRow(const ReportRow& row)
{
    // A return inside this lambda ends the click quietly, while an exception ends it with the
    // error box.
    core::Guarded([&] {
        if (!row.right.isEmpty() && !core::HasUserRight(row.right)) {
            core::Notify(row.refusal);
            return;
        }
        QString serviceCode;
        if (row.servicePick) {
            if (!core::CodeSearch)
                throw std::runtime_error("The code look-up is not available.");
            if (!core::CodeSearch->SearchListing(QString(), components::clsCodeSearch::ServiceKind))
                return;
            serviceCode = core::CodeSearch->ServiceRecord().ResultCode;
            if (serviceCode.isEmpty())
                return;
        }
        if (!PickerChose(row))
            return;
        // Has to follow the picker, whose dates it takes, and precede the report, which relies on
        // what the procedure prepared.
        if (!row.procedure.isEmpty())
            Engine().runProcedure(row.procedure, {core::ReportDateFrom, core::ReportDateTo});
        // A report that prints today's date prints the server's today, read at the click.
        if (UsesServerDate(row.params) || UsesServerDate(row.subParams))
            core::RefreshServerDate();
        // An unreadable date or a missing user throws here, before the report is prepared but
        // after the procedure has run.
        const QList<QVariant> values = ParameterValues(row.params, serviceCode);
        Engine().prepare(login::ProgramFolder() + QStringLiteral("\\Reports\\") + row.file, values);
        // The subreport gets a list of its own, built from the same dates and service code as the
        // main one.
        if (!row.subreport.isEmpty())
            Engine().prepareSubreport(row.subreport, ParameterValues(row.subParams, serviceCode));
        Engine().show(row.groupTree, row.title, false, row.modal, row.zoom);
    });
}

const std::vector<ReportRow>& AllReportRows()
{
    // Built once and never changed afterwards. The registered handlers keep pointers to these
    // rows, so the vector must not be resized or rebuilt.
    static const std::vector<ReportRow> rows = [] {
        std::vector<ReportRow> all;
        for (auto part : {CensusRows, PeriodRows, IncomeRows, SummaryAndListRows}) {
            std::vector<ReportRow> some = part();
            all.insert(all.end(), some.begin(), some.end());
        }
        return all;
    }();
    return rows;
}

void RegisterReportRows()
{
    // The rows of each menu name: the site variants first, the row for every other site last.
    QHash<QString, std::vector<const ReportRow*>> byMenu;
    // QHash has no dependable order, so this list keeps the menu names in the order of their first
    // row.
    QStringList order;
    for (const ReportRow& row : AllReportRows()) {
        if (!byMenu.contains(row.menu))
            order << row.menu;
        byMenu[row.menu].push_back(&row);
    }
    for (const QString& menu : order) {
        // A copy, because the handler captures it and byMenu is gone once this function returns.
        const std::vector<const ReportRow*> rows = byMenu.value(menu);
        core::RegisterWindow(menu, {[rows](const core::WindowValues&) {
                                        const ReportRow* chosen = nullptr;
                                        // The first row whose site matches wins at once, even over
                                        // a general row found earlier; among general rows the
                                        // first is kept. For mnuSummary, site ORQ stops at its own
                                        // row, while another site passes over that one and takes
                                        // the general row.
                                        for (const ReportRow* row : rows) {
                                            if (row->site.isEmpty()) {
                                                if (!chosen)
                                                    chosen = row;
                                            } else if (core::AtSite(row->site.toLatin1().constData())) {
                                                chosen = row;
                                                break;
                                            }
                                        }
                                        // With no matching site row and no general row, the click
                                        // does nothing.
                                        if (chosen)
                                            RunReportRow(*chosen);
                                        return core::WindowValues{};
                                    },
                                    {}});
    }
}

} // namespace reportmenu
