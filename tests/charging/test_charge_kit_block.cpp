// The charge-entry family's window layer, once for all five windows: on a 1366 x 768 screen at 150 % the patient's
// numbers and dates read whole and from their start, a long name shows its first letters, and the entry grid takes
// the room the window has; the assessments' status lists have captions a nurse reads and number their lines.

#include "ChargeWindowFixture.h"

#include "assessments/AssessmentsState.h"
#include "assessments/frmAssessmentClinical.h"
#include "assessments/frmAssessmentEntry.h"
#include "assessments/frmCashAssessment.h"
#include "charging/ChargeKit_Block.h"
#include "charging/ChargeKit_Window.h"
#include "mainwindow/mdiERMenu.h"
#include "platform/ui/Window.h"
#include "receivables/ReceivablesState.h"
#include "receivables/frmRecievable.h"
#include "support/CoreSession.h"
#include "support/SmallScreen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionFrame>

#include <functional>
#include <memory>

namespace {

namespace kit = charging::kit;
using kit::ChargeWindow;

// Opens the charge-entry windows through one switch and holds them to shared rules for layout and
// captions. Open() brings a window up, fills in a patient and returns an Opened whose window,
// boxes and controls are views of one object, so the small-screen test can measure them all in one
// loop, closing each before the next opens. The status-list tests use the charge window fixture
// instead: they open the windows over a test database, some with assessment lines added, and read
// the list headings. Their TearDown() then removes the windows.
const QString kHospNum = QStringLiteral("00001002");
const QString kIdNum = QStringLiteral("000090002B");
const QString kLongName = QStringLiteral("DELA CRUZ-FERNANDEZ, MARIA CONCEPCION ESPERANZA DE LOS SANTOS");

// The keys are the object names of the patient boxes, which is how Open() fills the receivable
// window. The admission and discharge texts carry a two-digit hour and seconds, 22 characters in
// all, to try the date boxes with a long value.
core::WindowValues Values()
{
    core::WindowValues values = testsupport::ChargeWindowTest::ChartValues(kIdNum, kHospNum, kLongName);
    values.insert(QStringLiteral("txtDateAdmitted"), QStringLiteral("12/28/2026 10:08:26 PM"));
    values.insert(QStringLiteral("txtDateDischarged"), QStringLiteral("12/30/2026 11:48:06 AM"));
    values.insert(QStringLiteral("txtDob"), QStringLiteral("08/28/1988"));
    return values;
}

// A window of the family as the program opens it, with its boxes and controls.
struct Opened {
    QWidget* window = nullptr;
    kit::PatientBoxes* boxes = nullptr;      // null: the walk-in assessment, which has no block
    kit::WindowControls* controls = nullptr;
    QLineEdit* name = nullptr;
    // Deletes the window. Opened itself owns nothing, so the caller has to run this once and not
    // use the other pointers afterwards.
    std::function<void()> close;
};

// The charge and cash windows get the patient through ShowWindow(). The others need more: the
// clinical dialog is built and loaded directly, the walk-in name is set in its box, and the
// receivable header is filled box by box. All of them end up with the same long name to measure.
Opened Open(ChargeWindow which)
{
    Opened o;
    switch (which) {
    case ChargeWindow::Charge: {
        charging::RegisterWindows();
        core::ShowWindow(core::windows::frmCharge, Values());
        auto* w = charging::OpenChargeWindow();
        o = {w, w, w, w->txtPatient, [w] { delete w; }};
        break;
    }
    case ChargeWindow::CashAssessment: {
        assessments::RegisterWindows();
        core::ShowWindow(core::windows::frmCashAssessment, Values());
        auto* w = assessments::OpenCashAssessment();
        o = {w, w, w, w->txtPatient, [w] { delete w; }};
        break;
    }
    case ChargeWindow::ClinicalAssessment: {
        // A modal dialog: shown here as its door shows it, fitted to the screen, without the modal loop.
        ui::FitWindowsToScreen();
        auto* w = new assessments::frmAssessmentClinical(core::MainForm.data());
        w->Form_Load();
        w->TakeValues(Values());
        ui::CenterOnScreen(w);
        w->show();
        o = {w, w, w, w->txtPatient, [w] { delete w; }};
        break;
    }
    case ChargeWindow::WalkInAssessment: {
        assessments::RegisterWindows();
        core::ShowWindow(core::windows::frmAssessmentEntry, Values());
        auto* w = assessments::OpenAssessmentEntry();
        w->txtName->setText(kLongName);
        o = {w, nullptr, w, w->txtName, [w] { delete w; }};
        break;
    }
    case ChargeWindow::Receivable: {
        receivables::RegisterWindows();
        core::ShowWindow(core::windows::frmRecievable, {});
        auto* w = receivables::OpenReceivableWindow();
        // As the patient look-up fills the header.
        const core::WindowValues values = Values();
        // Matches boxes to values by object name; a box without a matching key keeps what it has.
        for (QLineEdit* box : w->Boxes())
            if (values.contains(box->objectName()))
                box->setText(values.value(box->objectName()).toString());
        o = {w, w, w, w->txtPatient, [w] { delete w; }};
        break;
    }
    }
    // The window's own deferred steps (a work area's fit) and the layout after them.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    return o;
}

// The names have to stand in the order that kit::Index() gives, or a failure would be reported
// under the wrong window.
const char* Name(ChargeWindow w)
{
    static const char* names[] = {"charge", "cash assessment", "clinical assessment", "walk-in assessment",
                                  "receivable"};
    return names[kit::Index(w)];
}

// The box shows all of its text from the first character.
void ExpectReadWhole(const QLineEdit* box, const char* window)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    const int frame = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    // The width less the frame on both sides and 4 px more: a box of 160 px with a 2 px frame
    // leaves 160 - 4 - 4 = 152 px for the text.
    const int room = box->width() - 2 * frame - 4;
    EXPECT_GE(room, box->fontMetrics().horizontalAdvance(box->text()))
        << window << ": " << box->objectName().toStdString() << " \"" << box->text().toStdString() << "\"";
    // A line edit scrolls to keep its cursor in view, and setText() leaves the cursor at the end,
    // so a text too long for its box would show its tail. Position 0 keeps the start in view.
    EXPECT_EQ(box->cursorPosition(), 0) << window << ": " << box->objectName().toStdString();
}

constexpr ChargeWindow kWindows[] = {ChargeWindow::Charge, ChargeWindow::CashAssessment,
                                     ChargeWindow::ClinicalAssessment, ChargeWindow::WalkInAssessment,
                                     ChargeWindow::Receivable};

TEST(ChargeKitSmallScreen, NumbersAndDatesReadWholeNamesFromTheirStartAndTheEntryGridShowsSixRows)
{
    // The pattern matches this suite's own name. When the call returns true, the body below is
    // skipped in this run.
    if (testsupport::RanOnSmallScreen("ChargeKitSmallScreen.*"))
        return;
    testsupport::CoreSession session(true);
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope(prompts);
    mainwindow::mdiERMenu main;
    main.show();
    // Set before a window opens, because the clinical dialog takes it as its parent, and cleared
    // below while main still exists.
    core::MainForm = &main;
    for (ChargeWindow which : kWindows) {
        const Opened o = Open(which);
        ASSERT_TRUE(o.window) << Name(which) << ": " << prompts.Texts().join(" | ").toStdString();
        if (o.boxes) {
            EXPECT_EQ(o.boxes->txtPno->text(), kHospNum);
            for (QLineEdit* box : {o.boxes->txtPno, o.boxes->txtId, o.boxes->txtDob, o.boxes->txtDateAdmitted,
                                   o.boxes->txtDateDischarged})
                ExpectReadWhole(box, Name(which));
        }
        // The long name is cut at its end: its first letters are in view.
        EXPECT_EQ(o.name->text(), kLongName);
        EXPECT_EQ(o.name->cursorPosition(), 0) << Name(which);

        // All of the window is in view: in the work area, or on the screen for a window of its own.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(o.window->parentWidget()))
            EXPECT_TRUE(sub->mdiArea()->viewport()->rect().contains(sub->geometry()))
                << Name(which) << ": " << sub->width() << " x " << sub->height() << " in "
                << sub->mdiArea()->viewport()->width() << " x " << sub->mdiArea()->viewport()->height();
        else
            EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(o.window->frameGeometry()))
                << Name(which);

        // The entry grid shows at least six data rows under its heading.
        ui::FlexGrid* grid = o.controls->mshflexEntry;
        // Taken from the last row, not from the heading. The assertion after it also keeps the
        // division below from dividing by 0.
        const int rowHeight = grid->rowHeight(grid->Rows() - 1);
        ASSERT_GT(rowHeight, 0);
        // Integer division counts whole rows only: with rows of 30 px, 185 px give 6 and pass, 179
        // px give 5 and fail.
        EXPECT_GE(grid->viewport()->height() / rowHeight, 6)
            << Name(which) << ": " << grid->viewport()->height() << " px of rows of " << rowHeight << " px";
        // The list under it keeps its heading and a few lines.
        EXPECT_GE(o.controls->mshflexList->height(), 3 * rowHeight) << Name(which);
        // Ends this window before the next one opens, and the event pass after it handles what the
        // closing left queued.
        o.close();
        QApplication::processEvents();
    }
    core::MainForm = nullptr;
    // Takes back the registrations made through Open(), so they don't carry over into later tests
    // of the same process.
    for (const QString& window : {core::windows::frmCharge, core::windows::frmCashAssessment,
                                  core::windows::frmAssessmentClinical, core::windows::frmAssessmentEntry,
                                  core::windows::frmRecievable})
        core::UnregisterWindow(window);
}

class ChargeKitStatusList : public testsupport::ChargeWindowTest {
protected:
    // Deleting a null pointer does nothing, so a test need not have opened all of these windows.
    // The base TearDown() comes last, after the windows and their registrations are gone.
    void TearDown() override
    {
        delete assessments::OpenCashAssessment();
        delete assessments::OpenAssessmentEntry();
        delete receivables::OpenReceivableWindow();
        core::UnregisterWindow(core::windows::frmRecievable);
        core::UnregisterWindow(core::windows::frmCashAssessment);
        core::UnregisterWindow(core::windows::frmAssessmentEntry);
        core::UnregisterWindow(core::windows::frmAssessmentClinical);
        ChargeWindowTest::TearDown();
    }
};

// The lists a nurse reads show captions, never the database's column names, and number their lines under "#".
TEST_F(ChargeKitStatusList, TheAssessmentListsShowReadableCaptionsAndNumberTheirLines)
{
    assessments::RegisterWindows();
    // These two lines carry 'CASH' in place of patient numbers and are the ones the walk-in list
    // is expected to show.
    Exec("INSERT INTO BILLING..tbCashAssessment (AssessLineID, AssessNum, IdNum, HospNum, PatientName, RevenueID, "
         "ItemID, Quantity, Amount, TransDate, UserID) VALUES (9001, 'C900T', 'CASH', 'CASH', 'REYES, ANA', 'ER', "
         "'5940', 1, 100, '2026-12-28 10:00:00', 'NURSE1'), (9002, 'C901T', 'CASH', 'CASH', 'LIM, BEN', 'ER', '5940', "
         "1, 100, '2026-12-28 10:05:00', 'NURSE1')");
    // Carries the same numbers as kIdNum and kHospNum, so the clinical list, loaded for that
    // patient, has a line to check.
    Exec("INSERT INTO BILLING..tbCashAssessment (AssessLineID, AssessNum, IdNum, HospNum, PatientName, RevenueID, "
         "ItemID, Quantity, Amount, TransDate, UserID) VALUES (9003, 'ER900', '000090002B', '00001002', "
         "'SANTOS, MARIA', 'ER', '5940', 1, 100, '2026-12-28 10:00:00', 'NURSE1')");
    const core::WindowValues values = ChartValues(kIdNum, kHospNum, QStringLiteral("SANTOS, MARIA CRUZ"));

    core::ShowWindow(core::windows::frmCashAssessment, values);
    auto* cash = assessments::OpenCashAssessment();
    ASSERT_TRUE(cash);
    core::ShowWindow(core::windows::frmAssessmentEntry, values);
    auto* walkIn = assessments::OpenAssessmentEntry();
    ASSERT_TRUE(walkIn);
    // Built directly instead of through ShowWindow(), so loading, values and list are called by
    // hand, in that order. As a local it is destroyed before TearDown() runs.
    assessments::frmAssessmentClinical clinical;
    clinical.Form_Load();
    clinical.TakeValues(values);
    clinical.Get_Assessments();

    const QStringList fieldNames = {"AssessLineID", "RevenueID", "ItemID", "AssessNum", "TransDate", "UserName",
                                    "RequestDocName", "UserID", "Dept"};
    // Each window numbers its list columns in its own way, so the position of the assessment
    // number is given per list.
    const struct {
        const char* window;
        ui::FlexGrid* list;
        int assessNumColumn;
        QString assessNumCaption;
    } cases[] = {{"cash", cash->mshflexList, assessments::sl::AssessNum, "Assessment #"},
                 {"walk-in", walkIn->mshflexList, assessments::wl::AssessNum, "Assessment #"},
                 {"clinical", clinical.mshflexList, assessments::cl::AssessNum, "Assessment #"}};
    for (const auto& c : cases) {
        ui::FlexGrid* l = c.list;
        // Asks for the heading and at least one line, since the numbering loop would otherwise
        // pass without checking anything.
        ASSERT_GE(l->Rows(), 2) << c.window;
        EXPECT_EQ(l->TextMatrix(0, 0), "#") << c.window;
        EXPECT_GT(l->ColWidth(0), 300) << c.window << ": the numbers are in view";
        for (int row = 1; row < l->Rows(); ++row)
            EXPECT_EQ(l->TextMatrix(row, 0), QString::number(row)) << c.window;
        EXPECT_EQ(l->TextMatrix(0, c.assessNumColumn), c.assessNumCaption) << c.window;
        // Column widths are not looked at here, so a hidden column needs a readable caption too.
        for (int col = 1; col < l->Cols(); ++col) {
            EXPECT_FALSE(l->TextMatrix(0, col).isEmpty()) << c.window << " column " << col;
            EXPECT_FALSE(fieldNames.contains(l->TextMatrix(0, col))) << c.window << ": " << l->TextMatrix(0, col).toStdString();
        }
    }
    EXPECT_GE(walkIn->mshflexList->Rows(), 3) << "the two walk-in lines";
}

// The posted charges' lists name every column in view, the posting's date and user too.
TEST_F(ChargeKitStatusList, ThePostedListsNameEveryColumnInView)
{
    charging::frmCharge& charge = OpenWindow();
    receivables::RegisterWindows();
    core::ShowWindow(core::windows::frmRecievable, {});
    receivables::frmRecievable* receivable = receivables::OpenReceivableWindow();
    ASSERT_TRUE(receivable);
    receivable->Get_Charges();
    for (ui::FlexGrid* l : {charge.mshflexList, receivable->mshflexList}) {
        int named = 0;
        for (int col = 1; col < l->Cols(); ++col) {
            // A column without width is out of view and may go without a caption in these lists.
            if (l->ColWidth(col) <= 0)
                continue;
            ++named;
            EXPECT_FALSE(l->TextMatrix(0, col).trimmed().isEmpty()) << l->window()->objectName().toStdString()
                                                                    << " column " << col;
        }
        // Keeps the test from passing on a list that has few or no columns in view.
        EXPECT_GE(named, 8);
    }
    EXPECT_EQ(charge.mshflexList->TextMatrix(0, charging::pl::TransDate), "Date/Time");
    EXPECT_EQ(charge.mshflexList->TextMatrix(0, charging::pl::User), "Posted By");
}

} // namespace
