// The five report pickers, shown as the report handlers show them (core::ShowWindow under their names) and driven
// through the scripted prompt service: the dates they leave, their refusals, their latest date, the single-date
// picker's mode, and their fit on a small screen.

#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "core/modGlobals.h"
#include "core/modReportPickerValues.h"
#include "platform/ui/OptionGroup.h"
#include "platform/ui/Prompts.h"
#include "reportmenu/Pickers.h"
#include "reportmenu/frmReport.h"
#include "reportmenu/frmReportDate.h"
#include "reportmenu/frmReportMonth.h"
#include "reportmenu/frmReportRange.h"
#include "reportmenu/frmReportYear.h"
#include "support/CoreSession.h"
#include "support/SmallScreen.h"

#include <QApplication>
#include <QDateEdit>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using reportmenu::frmReport;
using reportmenu::frmReportDate;
using reportmenu::frmReportMonth;
using reportmenu::frmReportRange;
using reportmenu::frmReportYear;

// Opens the report pickers by window name, as a report handler would, and works their boxes and
// buttons from a callback while they are open. Show queues that callback with the scripted
// prompts, calls core::ShowWindow and fails if no dialog of the wanted class came up. What a
// picker decides travels through the globals core::ReportDateFrom, core::ReportDateTo and
// core::ReportShift, which the tests read afterwards. Those globals outlive a showing, so tests
// that look for leftovers first write known values into them. Most expected dates are counted from
// the server date, because most boxes accept nothing later.
class PickerTest : public ::testing::Test {
protected:
    // The member order matters here: session and prompts are built before scope_, so the scope
    // receives a finished prompt service and the server date can be read through the session's
    // user.
    PickerTest() : scope_(prompts)
    {
        reportmenu::RegisterPickers();
        core::RefreshServerDate();
    }

    // The server date, as every picker reads it again when it loads.
    QDate Today() const { return core::ServerNow.date(); }

    // Shows a picker and runs `drive` on it while it is open (the picker's own class, or the fixture fails).
    template <class Window>
    void Show(const QString& name, std::function<void(Window&)> drive, const core::WindowValues& values = {})
    {
        // Without this flag a picker that never opened would let the test pass, as the
        // expectations inside the callback would simply not run.
        bool ran = false;
        // The callback has to be queued before ShowWindow, because the picker runs modally inside
        // that call.
        prompts.OnModal([&](QDialog& d) {
            // With Window = QDialog this cast accepts any of the pickers, which lets one loop
            // cover several picker classes.
            auto* w = qobject_cast<Window*>(&d);
            // A failed ASSERT leaves the lambda and not the test; ran then stays false, so the
            // check after ShowWindow reports the failure as well.
            ASSERT_NE(w, nullptr) << qPrintable(d.objectName());
            ran = true;
            drive(*w);
        });
        core::ShowWindow(name, values);
        EXPECT_TRUE(ran) << qPrintable(name);
    }

    testsupport::CoreSession session{false};
    ui::ScriptedPrompts prompts;

private:
    // Declared last so that it is destroyed first, while the prompts it refers to still exist.
    ui::ScopedPrompts scope_;
};

// Sends the key straight to the widget and returns once it is handled, so the caller can check the
// picker's visibility on the next line. The widget needs no focus for this.
void PressKey(QWidget* widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

struct Values {
    QString from, to, shift;
};

// Copies the three globals at the moment of the call, so it belongs after Show has returned.
Values Left() { return {core::ReportDateFrom, core::ReportDateTo, core::ReportShift}; }

// ---- FROM-TO

TEST_F(PickerTest, FromToAcceptsTheSameDayAndRefusesFromAfterTo)
{
    struct Case {
        int from, to; // days from the server date
        bool accepted;
    };
    // Equal days (0, 0) must pass and a TO one day before FROM (0, -1) must not, so the refusal is
    // strictly "from after to". No offset is positive, because both boxes stop at the server date.
    for (const Case c : {Case{0, 0, true}, Case{-5, -1, true}, Case{-30, 0, true}, Case{0, -1, false},
                         Case{-3, -4, false}}) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        // Prompts add up over the cases; clearing them lets the checks below ask for exactly one
        // text, or none.
        prompts.Clear();
        // A value no picker would write, so that an empty text later proves the picker cleared it.
        core::ReportDateFrom = QStringLiteral("stale");
        core::ReportDateTo = QStringLiteral("stale");
        // Taken inside the callback, right after the button's handler, because that is the moment
        // that tells a refusal from an accepted choice.
        bool stayedOpen = false;
        Show<frmReport>(core::windows::frmReport, [&](frmReport& w) {
            EXPECT_EQ(core::ReportDateFrom, QString()) << "the load empties both dates";
            w.dtpFrom->setDate(Today().addDays(c.from));
            w.dtpTo->setDate(Today().addDays(c.to));
            // Index 0 is the button that accepts and 1 the one that cancels; the handler is called
            // directly, without a mouse click.
            w.cmdOption_Click(0);
            stayedOpen = w.isVisible();
        });
        if (c.accepted) {
            EXPECT_FALSE(stayedOpen);
            EXPECT_TRUE(prompts.Texts().isEmpty());
            EXPECT_EQ(core::ReportDateFrom, core::ReportDateText(Today().addDays(c.from)));
            EXPECT_EQ(core::ReportDateTo, core::ReportDateText(Today().addDays(c.to)));
        } else {
            EXPECT_TRUE(stayedOpen);
            // Has to be an ASSERT: the next line takes the last prompt, which an empty list does
            // not have.
            ASSERT_EQ(prompts.Texts(), QStringList{QStringLiteral("Invalid dates.")});
            const ui::Prompt& shown = prompts.Shown().back();
            EXPECT_EQ(shown.icon, ui::Icon::Information);
            EXPECT_EQ(shown.title, QStringLiteral("Notification"));
            // Empty and not "stale": the load cleared the dates and the refused choice wrote
            // nothing back.
            EXPECT_EQ(core::ReportDateFrom, QString());
            EXPECT_EQ(core::ReportDateTo, QString());
        }
    }
}

TEST_F(PickerTest, EnterOnTheDateViewsAndEscCloses)
{
    Show<frmReport>(core::windows::frmReport, [&](frmReport& w) {
        // The TO box is left alone, so the later check that it gives the server date also proves
        // what it proposes on opening.
        w.dtpFrom->setDate(Today().addDays(-2));
        PressKey(w.dtpTo, Qt::Key_Return);
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(core::ReportDateFrom, core::ReportDateText(Today().addDays(-2)));
    EXPECT_EQ(core::ReportDateTo, core::ReportDateText(Today()));

    // The globals still hold the dates of the first showing here, so finding them empty afterwards
    // proves that Esc does not keep them.
    Show<frmReport>(core::windows::frmReport, [&](frmReport& w) {
        PressKey(w.dtpFrom, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(core::ReportDateFrom, QString());
    EXPECT_EQ(core::ReportDateTo, QString());
}

// ---- Latest date, and what a cancel leaves

TEST_F(PickerTest, NoDayAfterTheServerDateExceptInTheSingleDatePicker)
{
    struct Case {
        QString window;
        const char* box;
        bool latestIsServerDate;
    };
    // Boxes are found by object name, so one loop serves five window classes. The last row is the
    // exception: the single-date picker takes later days.
    const Case cases[] = {{core::windows::frmReport, "dtpFrom", true},      {core::windows::frmReport, "dtpTo", true},
                          {core::windows::frmReportMonth, "dtpMonth", true}, {core::windows::frmReportYear, "dtpYear", true},
                          {core::windows::frmReportRange, "dtpDate", true},  {core::windows::frmReportDate, "dtpDate", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.window + u' ' + QLatin1String(c.box)));
        Show<QDialog>(c.window, [&](QDialog& w) {
            auto* box = w.findChild<QDateEdit*>(QLatin1String(c.box));
            ASSERT_NE(box, nullptr);
            // 400 days always reaches into a later year, so the limit is put to the test in the
            // month and year pickers too and not just in those that show a day.
            const QDate later = Today().addDays(400);
            box->setDate(later);
            // A date edit moves a date beyond its maximum back to that maximum, so the capped
            // boxes must land exactly on the server date.
            EXPECT_EQ(box->date(), c.latestIsServerDate ? Today() : later);
        });
    }
}

TEST_F(PickerTest, CancelLeavesWhatEachPickerPromises)
{
    // Cancel of a FROM-TO, single-date or shift picker leaves its values empty; the month and year pickers leave
    // the dates as they were (their callers empty them first).
    struct Case {
        QString window;
        const char* cancel; // the button, or "" for the close box
        bool keepsDates;
    };
    const Case cases[] = {{core::windows::frmReport, "cmdOption(1)", false},
                          {core::windows::frmReportDate, "cmdOption(1)", false},
                          {core::windows::frmReportDate, "", false},
                          {core::windows::frmReportMonth, "cmdOption(1)", true},
                          {core::windows::frmReportMonth, "", true},
                          {core::windows::frmReportYear, "cmdOption(1)", true},
                          {core::windows::frmReportYear, "", true},
                          {core::windows::frmReportRange, "cmdOption(1)", false},
                          {core::windows::frmReportRange, "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.window + u' ' + QLatin1String(c.cancel)));
        // Set again for each case, so that kept values can be told from emptied ones whatever the
        // case before left.
        core::ReportDateFrom = QStringLiteral("01/01/2020");
        core::ReportDateTo = QStringLiteral("01/31/2020");
        core::ReportShift = QStringLiteral("2");
        Show<QDialog>(c.window, [&](QDialog& w) {
            // Looks at the first character: the empty name selects the close box.
            if (*c.cancel) {
                auto* button = w.findChild<QPushButton*>(QLatin1String(c.cancel));
                ASSERT_NE(button, nullptr);
                button->click();
            } else {
                w.close();
            }
            EXPECT_FALSE(w.isVisible());
        });
        if (c.keepsDates) {
            EXPECT_EQ(core::ReportDateFrom, QStringLiteral("01/01/2020"));
            EXPECT_EQ(core::ReportDateTo, QStringLiteral("01/31/2020"));
        } else {
            EXPECT_EQ(core::ReportDateFrom, QString());
            EXPECT_EQ(core::ReportDateTo, QString());
        }
        // The shift is checked for the shift picker alone; nothing is claimed here about what the
        // other pickers do to it.
        if (c.window == core::windows::frmReportRange)
            EXPECT_EQ(core::ReportShift, QString());
    }
}

TEST_F(PickerTest, APickerWhoseServerDateCannotBeReadHandsTheErrorToItsCaller)
{
    core::CurrentUser = nullptr; // no connection to read the server date through
    for (const QString& window : {core::windows::frmReport, core::windows::frmReportDate,
                                  core::windows::frmReportMonth, core::windows::frmReportYear,
                                  core::windows::frmReportRange}) {
        SCOPED_TRACE(qPrintable(window));
        // Calls ShowWindow directly, because Show would fail when no dialog opens, and that is the
        // outcome wanted here.
        EXPECT_ANY_THROW(core::ShowWindow(window));
    }
    // Put back so that the fixture ends with the user it started with.
    core::CurrentUser = &session.User();
    EXPECT_TRUE(prompts.Shown().empty()) << "nothing is shown before the load has read the date";
}

// ---- Month and year

TEST_F(PickerTest, MonthPickerGivesTheFirstAndTheCalendarsLastDay)
{
    struct Case {
        QDate chosen;
        const char* from;
        const char* to;
    };
    // The rows cover a leap February, a common one, a 30-day month chosen on its last day, and
    // December, where the next month lies in another year. A row must not lie in a month after the
    // server date's, as the box would cap it.
    const Case cases[] = {{QDate(2024, 2, 10), "02/01/2024", "02/29/2024"},
                          {QDate(2023, 2, 15), "02/01/2023", "02/28/2023"},
                          {QDate(2024, 4, 30), "04/01/2024", "04/30/2024"},
                          {QDate(2025, 12, 3), "12/01/2025", "12/31/2025"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        Show<frmReportMonth>(core::windows::frmReportMonth, [&](frmReportMonth& w) {
            w.dtpMonth->setDate(c.chosen);
            w.cmdOption_Click(0);
        });
        EXPECT_EQ(core::ReportDateFrom, QLatin1String(c.from));
        EXPECT_EQ(core::ReportDateTo, QLatin1String(c.to));
    }

    // It opens on the server date's month; its last day although that lies ahead.
    Show<frmReportMonth>(core::windows::frmReportMonth, [&](frmReportMonth& w) {
        // The month picker opens on the first of the month, whereas the year picker opens on the
        // server date itself.
        EXPECT_EQ(w.dtpMonth->date(), QDate(Today().year(), Today().month(), 1));
        EXPECT_EQ(w.dtpMonth->displayFormat(), QStringLiteral("MM/yyyy"));
        w.cmdOption_Click(0);
    });
    const QDate first(Today().year(), Today().month(), 1);
    EXPECT_EQ(core::ReportDateFrom, core::ReportDateText(first));
    // The first day plus the month's length less one: 02/01/2024 has 29 days, so 28 are added and
    // 02/29/2024 results.
    EXPECT_EQ(core::ReportDateTo, core::ReportDateText(first.addDays(first.daysInMonth() - 1)));
}

TEST_F(PickerTest, YearPickerGivesTheWholeYearTheCurrentOneToo)
{
    // For 0 the end date 12/31 normally lies after the server date: the limit holds for the box,
    // not for the range made from it.
    for (const int yearsBack : {0, 3}) {
        const int year = Today().year() - yearsBack;
        Show<frmReportYear>(core::windows::frmReportYear, [&](frmReportYear& w) {
            EXPECT_EQ(w.dtpYear->date(), Today());
            w.dtpYear->setDate(Today().addYears(-yearsBack));
            w.cmdOption_Click(0);
        });
        EXPECT_EQ(core::ReportDateFrom, QStringLiteral("01/01/%1").arg(year));
        EXPECT_EQ(core::ReportDateTo, QStringLiteral("12/31/%1").arg(year));
    }
}

// ---- Single date

TEST_F(PickerTest, SingleDatePickerKeepsItsModeAcrossShowingsAndTakesTheWholeDate)
{
    // One run of showings: the mode a caller set (none: the last one stays), the format shown, and the text OK
    // leaves for the date the box was put on (none: the server date, as loaded).
    struct Step {
        std::optional<int> setMode;
        const char* format;
        std::optional<QDate> chosen;
        const char* left; // nullptr: the server date
    };
    // The rows build on one another and must keep their order: the third expects MM/yyyy just
    // because the second set mode 1.
    const Step steps[] = {
        {std::nullopt, "MM/dd/yyyy", QDate(2025, 3, 17), "03/17/2025"}, // a day before any caller set the mode
        {1, "MM/yyyy", QDate(2025, 3, 17), "03/17/2025"},               // month: the day goes with it
        {std::nullopt, "MM/yyyy", std::nullopt, nullptr},               // the first caller's mode stays
        {2, "yyyy", QDate(2024, 11, 5), "11/05/2024"},                  // year: the month and day too
        {std::nullopt, "yyyy", std::nullopt, nullptr},
        {7, "MM/dd/yyyy", QDate(2027, 1, 2), "01/02/2027"},             // any other value: a day; later days too
        {0, "MM/dd/yyyy", std::nullopt, nullptr},
    };
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "showing " << ++n);
        core::WindowValues values;
        // Leaving the key out differs from passing 0: without it the last mode stays, while 0
        // switches back to a day.
        if (s.setMode)
            values.insert(core::keys::SetMode, *s.setMode);
        Show<frmReportDate>(
            core::windows::frmReportDate,
            [&](frmReportDate& w) {
                EXPECT_EQ(w.dtpDate->displayFormat(), QLatin1String(s.format));
                // The mode lasts from one showing to the next but the date does not; the box
                // starts on the server date again.
                EXPECT_EQ(w.dtpDate->date(), Today());
                if (s.chosen)
                    w.dtpDate->setDate(*s.chosen);
                w.cmdOption_Click(0);
            },
            values);
        const QString expected = s.left ? QString::fromLatin1(s.left) : core::ReportDateText(Today());
        EXPECT_EQ(core::ReportDateFrom, expected);
        EXPECT_EQ(core::ReportDateTo, expected);
    }
}

// ---- Date and shift

TEST_F(PickerTest, ShiftPickerRefusesViewWithoutAShiftAndThenClosesEmpty)
{
    // A leftover shift that must be gone at the end, although no shift was chosen.
    core::ReportShift = QStringLiteral("3");
    Show<frmReportRange>(core::windows::frmReportRange, [&](frmReportRange& w) {
        w.cmdOption_Click(0);
        EXPECT_TRUE(w.isVisible());
        ASSERT_EQ(prompts.Texts(), QStringList{QStringLiteral("Please select shift for the report.")});
        EXPECT_EQ(prompts.Shown().back().icon, ui::Icon::Information);
        EXPECT_EQ(prompts.Shown().back().title, QStringLiteral("Notification"));
        // Closing after a refusal has to leave all three values empty, the same as a cancel.
        w.close(); // the title bar's close box
    });
    EXPECT_EQ(Left().from, QString());
    EXPECT_EQ(Left().to, QString());
    EXPECT_EQ(Left().shift, QString());
}

TEST_F(PickerTest, ShiftPickerLeavesTheDayAndTheShiftsCode)
{
    for (int option = 0; option < 3; ++option) {
        SCOPED_TRACE(option);
        // The shift picker leaves a single day, so TO must come back empty and must not keep this
        // text.
        core::ReportDateTo = QStringLiteral("stale");
        Show<frmReportRange>(core::windows::frmReportRange, [&](frmReportRange& w) {
            // Runs on all three passes, so it also shows that the shift chosen in the showing
            // before is not remembered.
            for (QRadioButton* o : w.Option1)
                EXPECT_FALSE(o->isChecked()) << "no shift is chosen at first";
            // Day and shift change together: option 0 gives the server date and shift "1", option
            // 2 the day two days earlier and shift "3".
            w.dtpDate->setDate(Today().addDays(-option));
            w.Option1[std::size_t(option)]->click();
            w.cmdOption_Click(0);
            EXPECT_FALSE(w.isVisible());
        });
        EXPECT_EQ(Left().from, core::ReportDateText(Today().addDays(-option)));
        EXPECT_EQ(Left().to, QString());
        EXPECT_EQ(Left().shift, QString::number(option + 1));
    }
}

TEST_F(PickerTest, ACaptionLastsOneShowing)
{
    // The two windows' own captions differ just in the case of ENTER, and the comparison is exact.
    for (const auto& [window, own] : {std::pair{core::windows::frmReport, QStringLiteral("ENTER Report Date")},
                                      std::pair{core::windows::frmReportRange, QStringLiteral("Enter Report Date")}}) {
        SCOPED_TRACE(qPrintable(window));
        const QString caption = QStringLiteral("Enter Report Date for Census Report");
        Show<QDialog>(window, [&](QDialog& w) { EXPECT_EQ(w.windowTitle(), caption); },
                      {{core::keys::Caption, caption}});
        // Shown again without a caption: the window's own title must return after the caller's.
        Show<QDialog>(window, [&](QDialog& w) { EXPECT_EQ(w.windowTitle(), own); });
    }
}

// ---- Screen fit

TEST(PickerScreenFit, EveryPickerFitsASmallScreen)
{
    // A true result ends the test here, before a session or prompts have been built; the checks
    // below run when it is false.
    if (testsupport::RanOnSmallScreen("PickerScreenFit.*"))
        return;
    testsupport::CoreSession session(false);
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope(prompts);
    reportmenu::RegisterPickers();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QString& window : {core::windows::frmReport, core::windows::frmReportDate,
                                  core::windows::frmReportMonth, core::windows::frmReportYear,
                                  core::windows::frmReportRange}) {
        SCOPED_TRACE(qPrintable(window));
        prompts.OnModal([&](QDialog& d) {
            // Lets pending show and layout events finish, so that the sizes measured next are the
            // final ones.
            QApplication::processEvents();
            // The frame includes the title bar and borders, so the whole window has to lie within
            // the area left free by the desktop's own bars.
            EXPECT_TRUE(area.contains(d.frameGeometry())) << d.width() << "x" << d.height();
            // The ampersand marks the shortcut letter and takes no width, so it is removed before
            // measuring: "&View" would be measured as "View".
            for (QPushButton* b : d.findChildren<QPushButton*>())
                EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text().remove(u'&')));
        });
        core::ShowWindow(window);
    }
}

} // namespace
