/*
 * Drives the code boxes of an open registration window by typed text, Enter, Tab and button
 * clicks, then checks the code left in the box, the description beside it, the messages and the
 * focus. The fixture opens and prepares the window before a test body runs, and most steps go
 * through its LookUp helper. Messages collect in prompts_ until Clear is called, so a check on
 * them covers all steps since the last Clear. Later steps in a test often build on the text and
 * focus that earlier ones left behind.
 */
#include "RegisterFixture.h"

#include "registration/frmSearcher.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/OptionGroup.h"
#include "platform/ui/Units.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <functional>

namespace {

using registration::frmRegister;

using testsupport::Enter;
using testsupport::Focused;
using testsupport::Press;

class RegisterLookups : public testsupport::RegisterTest {
protected:
    RegisterLookups()
    {
        w_ = OpenWindow();
        // Qt gives keyboard focus to a widget only inside the active window, and the focus checks
        // of these tests depend on that.
        QApplication::setActiveWindow(w_.get());
        w_->EnablePatientEntry(true);
        w_->grpAccountType->setValue(0, true); // "Company" opens the account box
        // Drops whatever opening and preparing the window recorded, so that the tests count only
        // messages of their own steps.
        prompts_.Clear();
    }

    void Focus(QWidget* box) { testsupport::Focus(*w_, box); }
    // Types the text into the box and presses Enter there.
    void LookUp(QLineEdit* box, const QString& text)
    {
        // The text is set directly, without key events, so Enter is the only key the box receives.
        // Focus is placed in the box first, because the tests judge where it goes from there.
        box->setText(text);
        Focus(box);
        Enter(box);
    }

    // As a member of the derived class, the window is destroyed before the inherited session_ and
    // prompts_.
    std::unique_ptr<frmRegister> w_;
};

TEST_F(RegisterLookups, AFoundCodeShowsItsDescriptionAndMovesOn)
{
    // typed is what the user enters and code is what the look-up must leave in the box.
    // description is a function because the label has to be read after the look-up, not while the
    // table is built.
    struct Case {
        QLineEdit* box;
        const char* typed;
        const char* code;
        std::function<QString()> description;
        const char* shown;
    };
    // The inputs differ in kind: "quezon" is part of a description and becomes 1100, "sur" becomes
    // SUR, and " 008 " loses its blanks. A doctor's description sits five places after its code,
    // so row 3 shows it in txtDoctor[8].
    const Case cases[] = {
        {w_->txtTown, "quezon", "1100", [&] { return w_->lblTown->text(); }, "QUEZON CITY, METRO MANILA"},
        {w_->txtReligion, "2", "2", [&] { return w_->lblReligion->text(); }, "ISLAM"},
        {w_->txtNationality, "fil", "1", [&] { return w_->lblNationality->text(); }, "FILIPINO"},
        {w_->txtCivil, "wid", "3", [&] { return w_->lblCivil->text(); }, "WIDOWED"},
        {w_->txtAccount, "C002", "C002", [&] { return w_->lblAccount->text(); }, "INTELLICARE"},
        {w_->txtService[1], "sur", "SUR", [&] { return w_->lblServiceDesc[1]->text(); }, "SURGERY"},
        {w_->txtDoctor[3], "1004", "1004", [&] { return w_->txtDoctor[8]->text(); }, "MERCADO, LUISA"},
        {w_->txtChiefID[2], " 008 ", "008", [&] { return w_->lblChiefID[2]->text(); }, " VOMITING"},
    };
    for (const Case& c : cases) {
        Focus(c.box);
        // Asked before the look-up, since a successful look-up moves the focus away from this box.
        QWidget* next = ui::NextInTabOrder(c.box);
        ASSERT_NE(next, nullptr);
        LookUp(c.box, c.typed);
        EXPECT_EQ(c.box->text(), c.code) << c.typed;
        EXPECT_EQ(c.description(), c.shown) << c.typed;
        EXPECT_EQ(Focused(), next->objectName()) << c.typed;
    }
    // Nothing is cleared inside the loop, so this one check covers all the look-ups above.
    EXPECT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();

    // The "..." buttons look their own row up.
    w_->txtDoctor[0]->setText(QStringLiteral("villa"));
    // Part of a name is enough here too: "villa" in row 0 becomes 1002, with the name in box 0 + 5
    // = 5.
    w_->cmdSearchDoctor[0]->click();
    EXPECT_EQ(w_->txtDoctor[0]->text(), "1002");
    EXPECT_EQ(w_->txtDoctor[5]->text(), "VILLANUEVA, CARMEN");
    w_->txtService[4]->setText(QStringLiteral("PED"));
    w_->cmdSearchService[4]->click();
    EXPECT_EQ(w_->lblServiceDesc[4]->text(), "PEDIATRICS");
}

TEST_F(RegisterLookups, ACodeNotFoundKeepsTheTextAndTheFocus)
{
    // The message does two jobs: it is the expected text for an unknown code, and its wording
    // later tells which boxes also speak up when the list is closed.
    const std::pair<QLineEdit*, const char*> boxes[] = {
        {w_->txtTown, "Code does not exist."},
        {w_->txtReligion, "Code does not exist."},
        {w_->txtNationality, "Code does not exist."},
        {w_->txtCivil, "Code does not exist."},
        {w_->txtAccount, "Code does not exist."},
        {w_->txtDoctor[2], "Doctor code does not exist."},
        {w_->txtService[0], "Service code does not exist."},
        {w_->txtChiefID[0], "Chief complaint code does not exist."},
    };
    for (const auto& [box, message] : boxes) {
        prompts_.Clear();
        LookUp(box, QStringLiteral("XQ9"));
        EXPECT_EQ(prompts_.Texts(), QStringList{message}) << box->objectName().toStdString();
        EXPECT_EQ(prompts_.Shown().back().icon, ui::Icon::Information);
        EXPECT_EQ(prompts_.Shown().back().title, "Notification");
        EXPECT_EQ(box->text(), "XQ9");
        EXPECT_EQ(Focused(), box->objectName());

        // An empty box lists every code; closing the list says so only for the boxes of one code.
        prompts_.Clear();
        // No pick is queued for the list that opens, so it ends without a choice and the focus has
        // to stay in the box.
        LookUp(box, QStringLiteral(" "));
        EXPECT_EQ(ModalsShown(), 1) << box->objectName().toStdString();
        // Compared as a QString because message is a plain char pointer, and == on two of those
        // would compare addresses. Doctor, service and complaint boxes have their own wording, so
        // they are expected to stay silent after the list closes.
        const bool onlyCode = QString(message) == "Code does not exist.";
        EXPECT_EQ(prompts_.Texts(), onlyCode ? QStringList{message} : QStringList{})
            << box->objectName().toStdString();
        EXPECT_EQ(Focused(), box->objectName());
    }
}

TEST_F(RegisterLookups, ADatabaseErrorIsReportedAndTheBoxKeepsItsText)
{
    // With the tables gone the look-ups fail in the database instead of finding nothing, which
    // must lead to an error message and not to "does not exist".
    for (const char* table : {"tbCoDoctor", "tbcoservice", "tbCoOtherRevenue", "tbCoReligion"})
        session_.Conn().Execute(QStringLiteral("DROP TABLE BUILD_FILE..%1").arg(QLatin1String(table)));
    // The doctor, service and complaint boxes report errors under their own handler name, spaces
    // included, while the religion box uses the common error box. The service box is the one
    // without icon and title.
    struct Case {
        QLineEdit* box;
        const char* handler; // empty: the common error box
        ui::Icon icon;
        const char* title;
    };
    const Case cases[] = {
        {w_->txtDoctor[1], " txtDoctor_KeyPress  ", ui::Icon::Critical, "Warning"},
        {w_->txtService[2], " txtService_KeyPress  ", ui::Icon::None, ""},
        {w_->txtChiefID[0], " txtChiefID_KeyPress  ", ui::Icon::Critical, "Warning"},
        {w_->txtReligion, "", ui::Icon::Information, "Notification"},
    };
    for (const Case& c : cases) {
        prompts_.Clear();
        LookUp(c.box, QStringLiteral("ABC"));
        // An assertion that stops the test, because front() on an empty list would be undefined.
        ASSERT_EQ(prompts_.Shown().size(), 1u) << c.handler;
        const ui::Prompt& shown = prompts_.Shown().front();
        // Tests the first character: an empty string starts with the terminating zero and so
        // selects the common error box.
        if (*c.handler)
            EXPECT_TRUE(shown.text.contains(c.handler)) << shown.text.toStdString();
        else
            EXPECT_TRUE(shown.text.endsWith("Please notify your IT department.")) << shown.text.toStdString();
        EXPECT_TRUE(shown.text.contains("no such table")) << shown.text.toStdString();
        EXPECT_EQ(shown.icon, c.icon) << c.handler;
        EXPECT_EQ(shown.title, c.title) << c.handler;
        EXPECT_EQ(c.box->text(), "ABC");
        EXPECT_EQ(Focused(), c.box->objectName());
    }
}

TEST_F(RegisterLookups, MarriedOpensTheSpouseFrame)
{
    // The row must exist before Enter is pressed, as code 9 is then looked up in this table.
    session_.Conn().Execute(
        "INSERT INTO BUILD_FILE..tbCoCivilStatus (CivilStatusID, CivilStatus) VALUES ('9', 'Married')");
    LookUp(w_->txtCivil, QStringLiteral("9"));
    EXPECT_TRUE(w_->fraSpouse->isEnabled());
    // The colour of these two captions follows the frame: 255 while it is open, 0 again once
    // another civil status closes it.
    EXPECT_EQ(ui::ForeColor(w_->lblpersonal[19]), 255u);
    EXPECT_EQ(ui::ForeColor(w_->lblpersonal[20]), 255u);

    // Filled in while the frame is open, so that there is something to lose when status 1 closes
    // it.
    w_->txtSpousename->setText(QStringLiteral("MARIA"));
    LookUp(w_->txtCivil, QStringLiteral("1"));
    EXPECT_EQ(w_->lblCivil->text(), "SINGLE");
    EXPECT_FALSE(w_->fraSpouse->isEnabled());
    EXPECT_EQ(w_->txtSpousename->text(), "MARIA") << "the spouse's data stays";
    EXPECT_EQ(ui::ForeColor(w_->lblpersonal[19]), 0u);
    EXPECT_EQ(ui::ForeColor(w_->lblpersonal[20]), 0u);
}

TEST_F(RegisterLookups, AnEmployeesMedicineAccountIsRefused)
{
    // A good account goes first, so that the refusal of C003 has a description to leave alone:
    // only the code box is emptied.
    LookUp(w_->txtAccount, QStringLiteral("C001"));
    ASSERT_EQ(w_->lblAccount->text(), "MAXICARE HEALTHCARE CORP.");
    LookUp(w_->txtAccount, QStringLiteral("C003"));
    EXPECT_EQ(prompts_.Texts(), QStringList{"Records indicate that this account is under EMPLOYEE'S MEDICINE."});
    EXPECT_EQ(w_->txtAccount->text(), "");
    EXPECT_EQ(w_->lblAccount->text(), "MAXICARE HEALTHCARE CORP.");
    EXPECT_EQ(Focused(), "txtAccount");
}

TEST_F(RegisterLookups, AServiceIsChosenOnce)
{
    LookUp(w_->txtService[1], QStringLiteral("MED"));
    ASSERT_TRUE(prompts_.Shown().empty());
    // A marker set by hand: it disappears only if the refusal also clears the row's description.
    w_->lblServiceDesc[3]->setText(QStringLiteral("OLD"));
    // "internal" is part of the description of MED, which row 1 already holds. The duplicate is
    // therefore recognised by the code found, not by the text typed.
    LookUp(w_->txtService[3], QStringLiteral("internal"));
    EXPECT_EQ(prompts_.Texts(), QStringList{"Service already selected."});
    EXPECT_EQ(w_->txtService[3]->text(), "");
    EXPECT_EQ(w_->lblServiceDesc[3]->text(), "");
    EXPECT_EQ(Focused(), "txtService(3)");

    // The same code again in its own row is no duplicate.
    prompts_.Clear();
    LookUp(w_->txtService[1], QStringLiteral("MED"));
    EXPECT_TRUE(prompts_.Shown().empty());
    EXPECT_EQ(w_->lblServiceDesc[1]->text(), "INTERNAL MEDICINE");
}

TEST_F(RegisterLookups, BackspaceClearsAComplaintRow)
{
    LookUp(w_->txtChiefID[1], QStringLiteral("001"));
    ASSERT_EQ(w_->lblChiefID[1]->text(), " FEVER");
    Focus(w_->txtChiefID[1]);
    // Puts the cursor at the end with nothing selected. An ordinary Backspace would then turn
    // "001" into "00", so an empty box proves that the whole row was cleared.
    w_->txtChiefID[1]->end(false);
    Press(w_->txtChiefID[1], Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(w_->txtChiefID[1]->text(), "");
    EXPECT_EQ(w_->lblChiefID[1]->text(), "");

    // Typing after a look-up keeps the description.
    LookUp(w_->txtChiefID[1], QStringLiteral("001"));
    Press(w_->txtChiefID[1], Qt::Key_5, QStringLiteral("5"));
    EXPECT_EQ(w_->lblChiefID[1]->text(), " FEVER");
}

TEST_F(RegisterLookups, AdmissionTypeByEnterButtonAndLeave)
{
    // Box 0 holds the code and box 1 its description; after Enter the focus skips the description
    // and lands on the first service.
    LookUp(w_->txtAdmissionType[0], QStringLiteral("01"));
    EXPECT_EQ(w_->txtAdmissionType[1]->text(), "EMERGENCY");
    EXPECT_EQ(Focused(), "txtService(0)");

    // Not found by Enter: both boxes are emptied and the focus moves on.
    LookUp(w_->txtAdmissionType[0], QStringLiteral("77"));
    EXPECT_EQ(prompts_.Texts(), QStringList{"Invalid code."});
    EXPECT_EQ(w_->txtAdmissionType[0]->text(), "");
    EXPECT_EQ(w_->txtAdmissionType[1]->text(), "");
    EXPECT_EQ(Focused(), "txtService(0)");

    // The button looks the code box up, also from the description box.
    w_->txtAdmissionType[0]->setText(QStringLiteral("04"));
    w_->cmdSearchAdmissionType->click();
    EXPECT_EQ(w_->txtAdmissionType[1]->text(), "REFERRAL");

    // Leaving the pair checks the code: not found keeps the focus, found rewrites both boxes.
    prompts_.Clear();
    w_->txtAdmissionType[0]->setText(QStringLiteral("77"));
    Focus(w_->txtAdmissionType[0]);
    // Moving the focus away triggers the check on leaving. Unlike Enter, which empties both boxes
    // for an unknown code, leaving keeps "77" and brings the focus back.
    w_->txtService[0]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(prompts_.Texts(), QStringList{"Invalid code."});
    EXPECT_EQ(Focused(), "txtAdmissionType(0)");
    EXPECT_EQ(w_->txtAdmissionType[0]->text(), "77");

    w_->txtAdmissionType[0]->setText(QStringLiteral(" 02 "));
    // The refused leave above left the focus in the code box, so this is again a real leave, and "
    // 02 " is stored without its blanks.
    w_->txtService[0]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Focused(), "txtService(0)");
    EXPECT_EQ(w_->txtAdmissionType[0]->text(), "02");
    EXPECT_EQ(w_->txtAdmissionType[1]->text(), "ELECTIVE");

    // An empty code leaves freely and takes its description away.
    w_->txtAdmissionType[0]->clear();
    Focus(w_->txtAdmissionType[0]);
    w_->txtService[0]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Focused(), "txtService(0)");
    EXPECT_EQ(w_->txtAdmissionType[1]->text(), "");
    // Still the single message of the first leave: neither the found code nor the empty one added
    // another.
    EXPECT_EQ(prompts_.Texts(), QStringList{"Invalid code."});
}

// A vessel found, or a box left empty, goes on to the next box as every code box does; a name not found keeps the
// focus for the correction.
TEST_F(RegisterLookups, VesselLookUpMovesOnUnlessNothingIsFound)
{
    // Blanks only: emptied without a look-up.
    LookUp(w_->txtVesselName, QStringLiteral("   "));
    EXPECT_EQ(w_->txtVesselName->text(), "");
    EXPECT_TRUE(prompts_.Shown().empty());
    EXPECT_NE(Focused(), "txtVesselName");

    // The start of a name is enough, and the box receives the full name.
    LookUp(w_->txtVesselName, QStringLiteral("MV SUN"));
    EXPECT_EQ(w_->txtVesselName->text(), "MV SUNRISE");
    EXPECT_NE(Focused(), "txtVesselName");

    LookUp(w_->txtVesselName, QStringLiteral("XYZ"));
    EXPECT_EQ(prompts_.Texts(), QStringList{"Invalid code."});
    EXPECT_EQ(w_->txtVesselName->text(), "XYZ");
    EXPECT_EQ(Focused(), "txtVesselName");

    // The button with an empty box lists every vessel.
    w_->txtVesselName->clear();
    int listed = 0;
    // The handler runs while the list is open inside the click below, so it must be queued first,
    // and listed must outlive that click. The cast to a reference throws if some other dialog
    // opens.
    prompts_.OnModal([&listed](QDialog& d) {
        auto& picker = dynamic_cast<registration::frmSearcher&>(d);
        // Row 0 is the heading, so the number of vessels is one less than the number of rows, and
        // row 2 is the second vessel.
        listed = picker.grdDispWindow->Rows() - 1;
        picker.grdDispWindow->setRow(2);
        picker.cmdSelect->click();
    });
    w_->cmdVessel->click();
    EXPECT_EQ(listed, 4);
    EXPECT_EQ(w_->txtVesselName->text(), "MV PACIFIC DAWN");
    // The flag must be down again once the button's search has ended.
    EXPECT_FALSE(w_->RegPickerButtonPressed);
}

} // namespace
