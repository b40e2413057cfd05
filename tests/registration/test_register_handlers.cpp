/*
 * Runs the registration window's handlers, either by calling them or through simulated clicks and
 * keys, and checks what they leave behind. Each test opens its own window through the fixture,
 * fills boxes as a nurse would, triggers one handler and then reads the boxes, the shared
 * selection globals, the recorded prompts or the local log. Prompts are recorded instead of shown,
 * so an answer has to be queued before the call that asks for it. The recorded list grows during a
 * test, so later checks count from what was already there.
 */
#include "RegisterFixture.h"

#include "core/CurrentPatient.h"
#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "platform/login/ProgramFiles.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/OptionGroup.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

using registration::frmRegister;

using testsupport::Type;

class RegisterHandlers : public testsupport::RegisterTest {
protected:
    // The data folder is a global setting, so it is pointed at this test's own temporary directory
    // for the length of the test.
    RegisterHandlers() { login::SetDataFolder(dataDir_.path()); }
    // This body runs before dataDir_ is destroyed, so the setting is cleared while the directory
    // still exists.
    ~RegisterHandlers() override { login::SetDataFolder(QString()); }

    // Adds a set-up row with status '1'. It is a plain insert: a second call for the same field
    // adds another row and does not replace the first.
    void Parameter(const QString& field, const QString& value = QStringLiteral("1"))
    {
        session_.Conn().Execute(QStringLiteral("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, ?, '1')"),
                                {field, value});
    }
    // The local log's lines of the server's day.
    QStringList LogLines() const
    {
        // The name follows the server's clock, not the machine's: a server day of 4 March 2015
        // gives "ERLogs 03.04.2015.txt".
        QFile file(QDir(core::LocalLogFolder())
                       .filePath(QStringLiteral("ERLogs %1.txt").arg(core::ServerNow.toString(QStringLiteral("MM.dd.yyyy")))));
        // A log that was never written reads as no lines, the same as an empty one.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // Skipping empty parts drops the piece after the last line break; otherwise a log of one
        // finished line would count as two.
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir dataDir_;
};

TEST_F(RegisterHandlers, InformantIsPatient)
{
    auto w = OpenWindow();
    w->EnablePatientEntry(true);
    w->txtName[0]->setText("DELA CRUZ");
    w->txtName[1]->setText("JUAN");
    w->txtName[2]->setText("SANTOS");
    w->txtTelNo->setText("555-0100");
    w->lblTown->setText("QUEZON CITY");
    struct Case {
        const char* street;
        const char* barangay;
        const char* town;
        const char* address;
    };
    // The street and barangay are joined by a space, and the comma stands before the town only
    // when something precedes it. The cases drop one part at a time, down to an empty address.
    const Case cases[] = {
        {"12 RIZAL ST.", "SAN ROQUE", "QUEZON CITY", "12 RIZAL ST. SAN ROQUE, QUEZON CITY"},
        {"", "SAN ROQUE", "QUEZON CITY", "SAN ROQUE, QUEZON CITY"},
        {"", "", "QUEZON CITY", "QUEZON CITY"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        w->txtStreet->setText(c.street);
        w->txtBarangay->setText(c.barangay);
        w->lblTown->setText(c.town);
        // The handler runs on a change of state, so each pass has to clear the tick at its end; a
        // box still ticked would ignore this call and keep the previous case's address.
        w->chkSamePatient->setChecked(true);
        EXPECT_EQ(w->txtInformantName->text(), "DELA CRUZ, JUAN SANTOS");
        EXPECT_EQ(w->txtInformantAddress->text(), c.address);
        EXPECT_EQ(w->txtInformantContact->text(), "555-0100");
        EXPECT_EQ(w->txtInformantRelation->text(), "Informant is Patient");
        EXPECT_TRUE(w->txtInformantName->isReadOnly());
        w->chkSamePatient->setChecked(false);
    }

    // Clearing the tick frees and empties the boxes, also what was typed by hand.
    w->txtInformantRelation->setText("MOTHER");
    // The tick goes on first because clearing a box that is already clear signals nothing, and
    // "MOTHER" would stay.
    w->chkSamePatient->setChecked(true);
    w->chkSamePatient->setChecked(false);
    for (const QLineEdit* box : {w->txtInformantName, w->txtInformantAddress, w->txtInformantContact,
                                 w->txtInformantRelation}) {
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
        EXPECT_FALSE(box->isReadOnly());
    }
}

TEST_F(RegisterHandlers, AddingAndDeletingDependents)
{
    auto w = OpenWindow();
    w->EnablePatientEntry(true);
    const ui::FlexGrid& grid = *w->mshflexDependents;

    // A name made only of spaces counts as missing.
    w->txtDependent->setText("   ");
    w->cmdAddDependents->click();
    EXPECT_EQ(prompts_.LastText(), "Please provide dependent's name.");
    EXPECT_EQ(prompts_.Shown().back().title, "Notification");
    EXPECT_EQ(prompts_.Shown().back().icon, ui::Icon::Information);

    // The birth date is judged against the server's day, so the test takes its dates from there
    // too.
    const QDate today = core::ServerNow.date();
    w->txtDependent->setText("REYES, ANA");
    w->dtpBirthDependent->setDate(today);
    w->cmdAddDependents->click();
    EXPECT_EQ(prompts_.LastText(), "Please provide a valid birth date.") << "born today is refused";
    EXPECT_TRUE(grid.TextMatrix(1, 1).isEmpty());
    EXPECT_EQ(w->txtDependent->text(), "REYES, ANA") << "the entry stays";

    // The baseline for the later checks that adding a valid dependent and deleting them all raise
    // no further prompt.
    const int shown = int(prompts_.Shown().size());
    w->dtpBirthDependent->setDate(today.addDays(-1));
    w->cmdAddDependents->click();
    EXPECT_EQ(int(prompts_.Shown().size()), shown) << "born yesterday is accepted";
    // Rows counts the heading in row 0, so 2 means the heading and one dependent. The blank row 1
    // was filled, not pushed down.
    EXPECT_EQ(grid.Rows(), 2) << "the first dependent fills row 1";
    EXPECT_EQ(grid.TextMatrix(1, 1), "REYES, ANA");
    EXPECT_EQ(grid.TextMatrix(1, 2), today.addDays(-1).toString(QStringLiteral("MM/dd/yyyy")));
    EXPECT_TRUE(w->txtDependent->text().isEmpty());
    // The date returns to today, which is itself refused, so a birth date must be chosen anew for
    // each dependent. The maximum keeps future dates out.
    EXPECT_EQ(w->dtpBirthDependent->date(), today);
    EXPECT_EQ(w->dtpBirthDependent->maximumDate(), today);

    w->txtDependent->setText(" REYES, BEN ");
    w->dtpBirthDependent->setDate(QDate(2015, 3, 4));
    w->cmdAddDependents->click();
    // Stops the test here if the row is missing, since the checks below read row 2.
    ASSERT_EQ(grid.Rows(), 3) << "the next one is appended";
    EXPECT_EQ(grid.TextMatrix(2, 1), " REYES, BEN ") << "the name as typed";
    EXPECT_EQ(grid.TextMatrix(2, 2), "03/04/2015");

    // Delete All asks nothing; the next addition fills row 1 again.
    w->cmdDeleteDep->click();
    // The heading and one blank row remain, which is the state the next addition expects.
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_TRUE(grid.TextMatrix(1, 1).isEmpty());
    EXPECT_EQ(grid.TextMatrix(0, 1), "NAME");
    EXPECT_EQ(int(prompts_.Shown().size()), shown);
    w->txtDependent->setText("REYES, CARL");
    w->dtpBirthDependent->setDate(QDate(2018, 1, 1));
    w->cmdAddDependents->click();
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(1, 1), "REYES, CARL");
}

TEST_F(RegisterHandlers, RegisteredPatientWithAnEmptyWindowOpensTheListAtOnce)
{
    auto w = OpenWindow();
    w->txtName[0]->setText("GARCIA");
    // Left-over values from an earlier pick; without them the checks for empty globals below would
    // pass even if the handler cleared nothing.
    core::SelectedHospNum = "00001001";
    core::SelectedIdNum = "000090001B";
    core::SupervisorID = "SUPER1";
    w->cmdRegistered_Click();
    ASSERT_EQ(prompts_.Shown().size(), 1u) << "no question, only the list";
    // A modal dialog is recorded in the same list as the message boxes, with its name as the text.
    EXPECT_EQ(prompts_.Shown()[0].kind, ui::Prompt::Kind::Modal);
    EXPECT_EQ(prompts_.Shown()[0].text, "frmRegisteredERPatient");
    EXPECT_TRUE(core::SelectedHospNum.isEmpty());
    EXPECT_TRUE(core::SelectedIdNum.isEmpty());
    EXPECT_TRUE(core::SupervisorID.isEmpty());
    EXPECT_EQ(w->txtName[0]->text(), "GARCIA") << "closing the list without a pick leaves the window";
}

TEST_F(RegisterHandlers, RegisteredPatientAsksBeforeClearingTheCurrentPatient)
{
    auto w = OpenWindow();
    w->EnablePatientEntry(true);
    w->txtHospital[0]->setText("00001001");
    w->txtName[0]->setText("GARCIA");
    // Set to false so that the check for true at the end can only be met by the reset.
    w->RegSearchPending = false;

    prompts_.Answer(ui::Answer::No);
    w->cmdRegistered_Click();
    ASSERT_EQ(prompts_.Shown().size(), 1u) << "No stops before the list";
    const ui::Prompt& question = prompts_.Shown()[0];
    EXPECT_EQ(question.text, "Searching new patient will clear the information of the current patient.\n\n"
                             "Do you want to proceed?");
    EXPECT_EQ(question.buttons, ui::Buttons::YesNo);
    EXPECT_EQ(question.icon, ui::Icon::Question);
    EXPECT_EQ(question.title, "Confirmation");
    EXPECT_EQ(w->txtHospital[0]->text(), "00001001");

    prompts_.Answer(ui::Answer::Yes);
    w->cmdRegistered_Click();
    // The record still holds the first question: one from the No, one from the Yes, then the list
    // at index 2.
    ASSERT_EQ(prompts_.Shown().size(), 3u);
    EXPECT_EQ(prompts_.Shown()[2].kind, ui::Prompt::Kind::Modal);
    EXPECT_TRUE(w->txtHospital[0]->text().isEmpty()) << "Yes ran Ignore";
    EXPECT_TRUE(w->txtName[0]->text().isEmpty());
    EXPECT_TRUE(w->RegSearchPending);
    EXPECT_FALSE(w->tabRegistration->isEnabled());
}

TEST_F(RegisterHandlers, ToolbarKeysAndTheirLogLines)
{
    // Logging is switched on before the window opens. The line written by Ignore below shows that
    // it works, so the empty log after the unknown keys is due to the keys.
    Parameter("ERActivateWriteToLog");
    auto w = OpenWindow();
    w->EnablePatientEntry(true);
    w->txtName[0]->setText("GARCIA");
    w->txtHospital[0]->setText("00001001");

    w->Toolbar1_ButtonClick("Exit");
    w->Toolbar1_ButtonClick("");
    EXPECT_TRUE(LogLines().isEmpty()) << "a key that is not one of the four writes no line";
    EXPECT_EQ(w->txtName[0]->text(), "GARCIA") << "and does nothing";

    w->RegSearchPending = false;
    w->Toolbar1_ButtonClick("Ignore");
    const QStringList lines = LogLines();
    ASSERT_EQ(lines.size(), 1);
    // Only the start of the line is compared; what follows the bracket is left open.
    EXPECT_TRUE(lines[0].startsWith("Clicked Ignore;(")) << lines[0].toStdString();
    EXPECT_TRUE(w->txtName[0]->text().isEmpty());
    EXPECT_TRUE(w->txtHospital[0]->text().isEmpty());
    EXPECT_TRUE(w->RegSearchPending);
    // This asks the window for its own focus child, which holds even when the window is not the
    // active one.
    EXPECT_EQ(w->focusWidget(), w->txtName[0]);
    EXPECT_FALSE(w->fraHospital->isEnabled()) << "the set-up ran again after the reset";
    // Unlike the registered-patient button, Ignore clears the entry without asking.
    EXPECT_TRUE(prompts_.Shown().empty());
}

TEST_F(RegisterHandlers, KeysTheWindowDrops)
{
    auto w = OpenWindow();
    w->EnablePatientEntry(true);
    // The window drops the apostrophe before any box sees it.
    Type(w->txtTelNo, "o'k");
    EXPECT_EQ(w->txtTelNo->text(), "ok");

    // The patient category lists take no typing: only the list chooses.
    for (QComboBox* combo : {w->cboClass, w->cboType}) {
        // An ordinary combo box jumps to the item that starts with the typed letter, so "c" would
        // select CHARLIE if the key got through.
        combo->addItems({"ALPHA", "BRAVO", "CHARLIE"});
        combo->setCurrentIndex(0);
        Type(combo, "cb");
        EXPECT_EQ(combo->currentIndex(), 0) << combo->objectName().toStdString();
    }
}

TEST_F(RegisterHandlers, ChiefComplaintButtonLooksTheCodeUpAsEnterDoes)
{
    auto w = OpenWindow();
    w->EnablePatientEntry(true);
    // The button and the label share the index of the code box: code 007 in box 1 fills label 1
    // and leaves label 0 empty.
    w->txtChiefID[1]->setText("007");
    w->cmdChiefIDSearch[1]->click();
    EXPECT_EQ(w->lblChiefID[1]->text().trimmed(), "DIZZINESS");
    EXPECT_TRUE(w->lblChiefID[0]->text().isEmpty());
}

TEST_F(RegisterHandlers, KeysNoBoxTakesLeaveTheWindowAsItIs)
{
    auto w = OpenWindow();
    w->EnablePatientEntry(true);
    w->txtName[0]->setFocus();
    Type(w->txtName[0], "REYES");
    // Escape closes nothing.
    testsupport::Press(w->txtName[0], Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->txtName[0]->text(), "REYES");

    // Enter in a box whose Enter does nothing presses no button of the window: the admission type stays as typed.
    w->tabRegistration->setCurrentIndex(1);
    w->txtAdmissionType[0]->setText("ZZZ");
    // The page was brought to the front above because Qt gives the focus only to a visible box.
    w->txtDoctor[5]->setFocus();
    testsupport::Press(w->txtDoctor[5], Qt::Key_Return);
    EXPECT_TRUE(prompts_.Texts().isEmpty());
    EXPECT_EQ(w->txtAdmissionType[0]->text(), "ZZZ");
    EXPECT_TRUE(w->isVisible());
}

TEST_F(RegisterHandlers, OptionsClosesTheWindow)
{
    auto w = OpenWindow();
    // Confirms that the window was open, so that the check after the call shows a real change.
    ASSERT_TRUE(w->isVisible());
    w->cmdOptions_Click();
    EXPECT_FALSE(w->isVisible());
}

} // namespace
