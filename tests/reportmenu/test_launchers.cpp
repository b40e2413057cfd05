// The census-by-shift and stock-monitoring launchers, opened as the Reports menu opens them, and the two reports they
// print, rendered on the demo database and on a small fixture of shift boundaries.

#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "core/modGlobals.h"
#include "core/modReportPickerValues.h"
#include "core/modReports.h"
#include "platform/db/Connection.h"
#include "platform/login/ProgramFiles.h"
#include "platform/reports/ReportPages.h"
#include "platform/ui/OptionGroup.h"
#include "platform/ui/Prompts.h"
#include "reportmenu/Launchers.h"
#include "reportmenu/frmCensusbyShift.h"
#include "reportmenu/frmStockMonitoring.h"
#include "support/CoreSession.h"
#include "support/SmallScreen.h"

#include <QApplication>
#include <QDateEdit>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using reportmenu::frmCensusbyShift;
using reportmenu::frmStockMonitoring;

// Drives two launcher windows through core::ShowWindow while scripted prompts stand in for the
// user, then checks the report left in core::CurrentReport. Show arms a modal callback, opens the
// window by name and runs the test's steps inside that callback; messages and modal windows are
// read back from prompts afterwards. The rendering tests bypass the windows and pass parameters
// straight to core::PrepareReport. core::CurrentUser, core::CurrentReport and the hospital names
// are globals, so a test that clears the user must put it back before it can leave.
class LauncherTest : public ::testing::Test {
protected:
    LauncherTest() : scope_(prompts)
    {
        reportmenu::RegisterLaunchers();
        // The tests compare these with the launcher's parameters and look for them in the rendered
        // text. They must not be empty, as a substring search for an empty text matches anything.
        core::HospitalName = QStringLiteral("DEMO GENERAL HOSPITAL");
        core::HospitalAddress = QStringLiteral("1 HOSPITAL ROAD");
    }

    // The callback must run while ShowWindow is still on the stack, because it captures ran and
    // drive by reference. A window of another class stops the callback at the cast, so ran stays
    // false and the last check fails as well. An ASSERT inside drive leaves only drive; the test
    // body after Show still runs.
    template <class Window>
    void Show(const QString& name, std::function<void(Window&)> drive)
    {
        bool ran = false;
        prompts.OnModal([&](QDialog& d) {
            auto* w = qobject_cast<Window*>(&d);
            ASSERT_NE(w, nullptr) << qPrintable(d.objectName());
            ran = true;
            drive(*w);
        });
        core::ShowWindow(name);
        EXPECT_TRUE(ran) << qPrintable(name);
    }

    // The modal windows shown with that title.
    int ModalsTitled(const QString& title) const
    {
        // Adds 1 for a match and 0 otherwise. Shown() holds messages and modal windows alike, so
        // the kind is tested as well as the title.
        int n = 0;
        for (const ui::Prompt& p : prompts.Shown())
            n += p.kind == ui::Prompt::Kind::Modal && p.title == title;
        return n;
    }

    testsupport::CoreSession session{true};
    ui::ScriptedPrompts prompts;

private:
    // Declared after prompts because its constructor takes prompts; members are built in
    // declaration order and destroyed in reverse, so the scope ends while prompts still exists.
    ui::ScopedPrompts scope_;
};

// Dereferences CurrentReport unchecked, so callers assert first that a report exists. A parameter
// with no value comes back as an empty string, which fails a comparison instead of crashing.
QString Param(int index) { return core::CurrentReport->ParameterValue(index).value_or(QVariant()).toString(); }

// ---- Census by shift

TEST_F(LauncherTest, CensusByShiftOpensOnAllShiftAndViewPrintsCodeFourForTheServerDate)
{
    // The Reports menu opens it by its menu name.
    Show<frmCensusbyShift>(QStringLiteral("mnuCensusByShift"), [&](frmCensusbyShift& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Daily Census Report"));
        // The shift code is the option's index plus one: Option1[3] gives "4" here, and Option1[6]
        // gives "7" further down.
        EXPECT_TRUE(w.Option1[3]->isChecked());
        EXPECT_EQ(w.Option1[3]->text(), QStringLiteral("All Shift"));
        EXPECT_EQ(w.dtpDate->date(), core::ServerNow.date());
        const QList<QVariant> p = w.ReportParameters();
        ASSERT_EQ(p.size(), 5);
        EXPECT_EQ(p[0].toString(), core::ReportDateTimeText(core::ServerNow)) << "the day with the time of the load";
        // Both ends of the period carry the same moment; the launcher asks for one day, not a
        // range.
        EXPECT_EQ(p[1], p[0]);
        EXPECT_EQ(p[2].toString(), core::HospitalName);
        EXPECT_EQ(p[3].toString(), core::HospitalAddress);
        EXPECT_EQ(p[4].toString(), QStringLiteral("4"));

        w.Command1_Click(0);
        EXPECT_TRUE(w.isVisible()) << "the launcher stays open for another shift or day";
        EXPECT_EQ(ModalsTitled(QStringLiteral("ER Census Report")), 1) << "a modal report window";
        ASSERT_TRUE(core::CurrentReport);
        EXPECT_EQ(QFileInfo(core::CurrentReport->File()).fileName(), QStringLiteral("ReportERCensus.RPT"));
        EXPECT_EQ(Param(4), QStringLiteral("4"));

        // Another shift, another day: the time read at load goes with the day chosen.
        w.Option1[6]->click();
        w.dtpDate->setDate(QDate(2025, 1, 15));
        EXPECT_EQ(w.ReportParameters()[0].toString(),
                  core::ReportDateTimeText(QDateTime(QDate(2025, 1, 15), core::ServerNow.time())));
        EXPECT_EQ(w.ReportParameters()[4].toString(), QStringLiteral("7"));
        w.Command1_Click(1);
        EXPECT_FALSE(w.isVisible());
    });
    // Texts() leaves modal windows out: the launcher and the report window were both shown, yet
    // the list must be empty, meaning no message appeared.
    EXPECT_TRUE(prompts.Texts().isEmpty());
}

TEST_F(LauncherTest, CensusByShiftShowsTheBareErrorDescriptionAndStaysOpen)
{
    Show<frmCensusbyShift>(core::windows::frmCensusbyShift, [&](frmCensusbyShift& w) {
        // Cleared only once the launcher is open, so that the load succeeds and the print fails.
        // It is restored straight after the click, ahead of the ASSERT that could leave the lambda
        // with the global still null.
        core::CurrentUser = nullptr; // the report cannot log on
        w.Command1_Click(0);
        core::CurrentUser = &session.User();
        EXPECT_TRUE(w.isVisible());
        ASSERT_EQ(prompts.Texts().size(), 1);
        // The size check above guarantees an entry, and the message is the latest thing shown,
        // after the launcher itself.
        const ui::Prompt& shown = prompts.Shown().back();
        EXPECT_FALSE(shown.text.isEmpty());
        EXPECT_FALSE(shown.text.contains(QStringLiteral("Please notify"))) << "not the common error box";
        EXPECT_EQ(shown.icon, ui::Icon::Information);
        EXPECT_EQ(shown.title, QStringLiteral("Notification"));
        EXPECT_EQ(ModalsTitled(QStringLiteral("ER Census Report")), 0);
    });
}

TEST_F(LauncherTest, CensusByShiftThatCannotReadTheServerDateShowsTheErrorBoxAndDoesNotOpen)
{
    // Here the user is missing before the window loads, so the failure comes from opening it. Show
    // is not used because it would report a failure when no window appears. The error has to be
    // handled inside ShowWindow, as nothing may be thrown out of it.
    core::CurrentUser = nullptr;
    EXPECT_NO_THROW(core::ShowWindow(QStringLiteral("mnuCensusByShift")));
    core::CurrentUser = &session.User();
    ASSERT_EQ(prompts.Texts().size(), 1);
    EXPECT_TRUE(prompts.LastText().endsWith(QStringLiteral("Please notify your IT department.")));
    EXPECT_EQ(ModalsTitled(QStringLiteral("Daily Census Report")), 0);
}

// ---- Stock monitoring

TEST_F(LauncherTest, StockMonitoringRefusesViewWithoutALocationThenPrintsAndUnloads)
{
    Show<frmStockMonitoring>(core::windows::frmStockMonitoring, [&](frmStockMonitoring& w) {
        // Neither location is preselected, which is what makes the refusal below reachable.
        EXPECT_FALSE(w.optLocations[0]->isChecked());
        EXPECT_FALSE(w.optLocations[1]->isChecked());
        w.cmdBtn_Click(0);
        EXPECT_TRUE(w.isVisible());
        ASSERT_EQ(prompts.Texts(), QStringList{QStringLiteral("Please select revenue to view stock monitoring.")});
        EXPECT_EQ(prompts.Shown().back().icon, ui::Icon::Information);
        EXPECT_EQ(prompts.Shown().back().title, QStringLiteral("Notification"));
        // The pointer is global, so this check also relies on no report being left over when the
        // test starts.
        EXPECT_FALSE(core::CurrentReport);

        w.optLocations[1]->click();
        w.cmdBtn_Click(0);
        EXPECT_FALSE(w.isVisible()) << "the launcher unloads once the report window is closed";
    });
    // Checked after Show returns: the record of the report window and the prepared report both
    // outlive the launcher. The second option must have passed "RS" as the report's only checked
    // parameter.
    EXPECT_EQ(ModalsTitled(QStringLiteral("Stocks Monitoring")), 1);
    ASSERT_TRUE(core::CurrentReport);
    EXPECT_EQ(QFileInfo(core::CurrentReport->File()).fileName(), QStringLiteral("StockMonitoring.RPT"));
    EXPECT_EQ(Param(0), QStringLiteral("RS"));
}

TEST_F(LauncherTest, StockMonitoringShowsTheErrorBoxAndStaysOpen)
{
    Show<frmStockMonitoring>(core::windows::frmStockMonitoring, [&](frmStockMonitoring& w) {
        w.optLocations[0]->click();
        core::CurrentUser = nullptr; // the report cannot log on
        w.cmdBtn_Click(0);
        core::CurrentUser = &session.User();
        EXPECT_TRUE(w.isVisible());
        ASSERT_EQ(prompts.Texts().size(), 1);
        // Unlike the census launcher, which shows the bare description, this one ends its message
        // with the common closing sentence.
        EXPECT_TRUE(prompts.LastText().endsWith(QStringLiteral("Please notify your IT department.")));
        EXPECT_EQ(ModalsTitled(QStringLiteral("Stocks Monitoring")), 0);
        EXPECT_TRUE(w.optLocations[0]->isChecked()) << "the choice stays";
    });
}

// ---- The two reports

QStringList Rendered(const QString& file, const QList<QVariant>& parameters)
{
    // Values are matched by position, so their order must be the report's own. The report stays in
    // CurrentReport after rendering, and the caller prints that same one to PDF. There is no null
    // check, so preparing must succeed.
    core::PrepareReport(login::ProgramFolder() + QStringLiteral("\\Reports\\") + file, parameters);
    return core::CurrentReport->Render().AllTexts();
}

// Matches part of a text, so "ABAD" finds "ABAD, ROMEO" and a heading can be checked by a
// fragment. For hidden texts this is the stricter test: one occurrence anywhere fails it.
bool Shows(const QStringList& texts, const QString& text)
{
    for (const QString& t : texts)
        if (t.contains(text))
            return true;
    return false;
}

TEST_F(LauncherTest, BothReportsRenderTheDemoRowsAndWhatWasAsked)
{
    const QDate day = QDate::currentDate(); // the demo rows are dated from the clock
    const QString census = core::ReportDateTimeText(QDateTime(day.addDays(-3), QTime(10, 15, 0)));
    struct Case {
        QString file;
        QList<QVariant> parameters;
        QStringList shown;
        QStringList notShown;
    };
    // Same five values in the same order as the launcher's ReportParameters: the moment twice, the
    // hospital's name and address, then the shift code.
    auto censusParameters = [&](const char* code) {
        return QList<QVariant>{census, census, core::HospitalName, core::HospitalAddress, QString::fromLatin1(code)};
    };
    const QString dayText = core::ReportDateText(day.addDays(-3));
    // The cases work in pairs. Code 8 must drop ABAD and BALTAZAR, which code 4 lists, and each
    // stock location must hide an item that the other one shows.
    const Case cases[] = {
        {"ReportERCensus.RPT", censusParameters("4"),
         {dayText, "shift code 4", "ABAD, ROMEO", "AQUINO, LIZA", "BALTAZAR, NOEL", "BERNARDO, GRACE",
          "1st Shift (7:00 AM - 3:00 PM)", "2nd Shift (3:00 PM - 11:00 PM)", "3rd Shift (11:00 PM - 7:00 AM)",
          "INTERNAL MEDICINE", "FOR ADMISSION", "DAMA/HAMA", "COMPANY/HMO"},
         {"ALCANTARA"}},
        {"ReportERCensus.RPT", censusParameters("8"), {"shift code 8", "AQUINO, LIZA", "BERNARDO, GRACE"},
         {"ABAD", "BALTAZAR", "ALCANTARA"}},
        {"StockMonitoring.RPT", {QStringLiteral("EM")}, {"Location: EM", "ER MEDICINES", "BIOGESIC", "PONSTAN"},
         {"IV CANNULA G22"}},
        {"StockMonitoring.RPT", {QStringLiteral("RS")}, {"Location: RS", "ER SUPPLIES", "IV CANNULA G22",
                                                          "GAUZE PAD 4X4"},
         {"BIOGESIC"}},
    };
    QTemporaryDir pdfs;
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.file + u' ' + c.parameters.last().toString()));
        const QStringList texts = Rendered(c.file, c.parameters);
        EXPECT_TRUE(Shows(texts, core::HospitalName));
        EXPECT_TRUE(Shows(texts, core::HospitalAddress));
        for (const QString& t : c.shown)
            EXPECT_TRUE(Shows(texts, t)) << qPrintable(t) << "\n" << qPrintable(texts.join(u'\n'));
        for (const QString& t : c.notShown)
            EXPECT_FALSE(Shows(texts, t)) << qPrintable(t);
        const QString pdf = pdfs.filePath(QStringLiteral("out.pdf"));
        core::CurrentReport->PrintToPdf(pdf);
        EXPECT_GT(QFileInfo(pdf).size(), 0);
    }
}

TEST_F(LauncherTest, CensusTakesEachShiftsHoursAndTheCompanyPatientsOnly)
{
    // A day far from the demo's visits: patients at each shift's edges, the last two after midnight, the first
    // just before 7:00 AM (the day before's census); the odd ones on company/HMO accounts.
    const struct {
        // A shift includes its starting minute and excludes its end: 15:00:00 belongs to the
        // second shift, 14:59:00 still to the first. Plan "C" sits on the visit that opens each
        // shift and "P" on the one that closes it, so a company-only code keeps exactly one of
        // each pair.
        const char* ernum;
        const char* admitted;
        const char* plan;
    } visits[] = {{"00097901", "2025-01-15 06:59:59", "P"}, {"00097902", "2025-01-15 07:00:00", "C"},
                  {"00097903", "2025-01-15 14:59:00", "P"}, {"00097904", "2025-01-15 15:00:00", "C"},
                  {"00097905", "2025-01-15 22:59:00", "P"}, {"00097906", "2025-01-15 23:00:00", "C"},
                  {"00097907", "2025-01-16 06:59:00", "P"}, {"00097908", "2025-01-16 07:00:00", "C"}};
    db::Connection& c = session.Conn();
    // All eight visits share this one patient, so only the ER number can tell them apart in the
    // report.
    c.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, Sex) "
                             "VALUES ('00097900', 'BATUMBAKAL', 'ROEL', 'M')"));
    for (const auto& v : visits) {
        // Links the two rows of a visit: "00097902" becomes "000097902B" in both tables.
        const QString idNum = QStringLiteral("0") + QLatin1String(v.ernum) + u'B';
        c.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate, DcrDate, "
                                 "BillingDate, OPDType, OPDStatus, HospPlan, Service1) VALUES (?, '00097900', ?, ?, ?, "
                                 "'O', 'E', ?, 'MED')"),
                  {idNum, QString::fromLatin1(v.admitted), QString::fromLatin1(v.admitted),
                   QString::fromLatin1(v.admitted), QString::fromLatin1(v.plan)});
        c.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbERMaster (IdNum, HospNum, ERNum, ERDate) "
                                 "VALUES (?, '00097900', ?, ?)"),
                  {idNum, QString::fromLatin1(v.ernum), QString::fromLatin1(v.admitted)});
    }
    // 16:20:05 falls in the second shift, yet codes 1 and 3 must still list their own patients.
    // Only the day of the parameter may count, not its time.
    const QString asked = core::ReportDateTimeText(QDateTime(QDate(2025, 1, 15), QTime(16, 20, 5)));
    const struct {
        // Codes 1 to 3 are the single shifts and 4 is all of them; 5 to 8 repeat these for company
        // patients. Code 7 is therefore the third shift reduced to "00097906". The visits numbered
        // 00097901 and 00097908 fall outside the day and appear under no code.
        const char* code;
        QStringList listed;
    } cases[] = {{"1", {"00097902", "00097903"}},
                 {"2", {"00097904", "00097905"}},
                 {"3", {"00097906", "00097907"}},
                 {"4", {"00097902", "00097903", "00097904", "00097905", "00097906", "00097907"}},
                 {"5", {"00097902"}},
                 {"6", {"00097904"}},
                 {"7", {"00097906"}},
                 {"8", {"00097902", "00097904", "00097906"}}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.code);
        const QStringList texts =
            Rendered(QStringLiteral("ReportERCensus.RPT"),
                     {asked, asked, core::HospitalName, core::HospitalAddress, QString::fromLatin1(k.code)});
        QStringList listed;
        // Needs a text equal to the whole ER number, not a fragment. Walking the visits in their
        // own order makes the result independent of the order in which the report prints them.
        for (const auto& v : visits)
            if (texts.contains(QLatin1String(v.ernum)))
                listed << QLatin1String(v.ernum);
        EXPECT_EQ(listed, k.listed);
        const qsizetype total = texts.indexOf(QStringLiteral("Total patients"));
        // A missing label gives -1, and the next check would then read the first text of the
        // report as the total. Past the end, value() returns an empty string.
        ASSERT_GE(total, 0);
        EXPECT_EQ(texts.value(total + 1), QString::number(k.listed.size()));
    }
}

// ---- Screen fit

TEST(LauncherScreenFit, BothLaunchersFitASmallScreen)
{
    // The string is a test filter naming this suite, so it must change if the suite is renamed.
    // The session and prompts are built by hand below, not by the fixture, so that nothing is set
    // up before this early return.
    if (testsupport::RanOnSmallScreen("LauncherScreenFit.*"))
        return;
    testsupport::CoreSession session(false);
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope(prompts);
    reportmenu::RegisterLaunchers();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QString& window : {core::windows::frmCensusbyShift, core::windows::frmStockMonitoring}) {
        SCOPED_TRACE(qPrintable(window));
        prompts.OnModal([&](QDialog& d) {
            // Lets pending show and layout events finish, so that the sizes read below are the
            // final ones.
            QApplication::processEvents();
            // The frame includes the title bar and borders, and the available area leaves out
            // space reserved by the desktop, so the whole window has to be reachable.
            EXPECT_TRUE(area.contains(d.frameGeometry())) << d.width() << "x" << d.height();
            // An option narrower than its caption would cut the text off, which a window squeezed
            // to fit the screen could cause.
            for (QRadioButton* o : d.findChildren<QRadioButton*>())
                EXPECT_GE(o->width(), o->fontMetrics().horizontalAdvance(o->text()));
        });
        core::ShowWindow(window);
    }
}

} // namespace
