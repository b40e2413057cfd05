// The code boxes of the registration window: Enter (or the "..." button beside a box) looks the typed code up in
// the suite's code look-up or, for the admission type and the vessel, in the registration's own picker. A code
// found (typed, or chosen from the pick list) is written into the box with its description beside it and the focus
// moves on from the box, so that the next keys typed go to the next box; a code not found leaves the typed text and
// the focus where they are.

#include "registration/frmRegister.h"
#include "core/Handlers.h"

#include "platform/components/ComponentObjects.h"
#include "platform/components/clsCodeSearch.h"
#include "core/SuiteComponents.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "platform/db/Error.h"
#include "registration/clsSearcher.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <exception>
#include <functional>

namespace registration {

namespace {

using core::AllUppers;
using core::Notify;

using components::clsCodeSearch;

constexpr quint32 kRed = 255;
constexpr quint32 kBlack = 0;

// Hands out the shared look-up, or throws when there is none. The key handlers call it inside
// their try blocks, so a missing look-up ends in an error message and not in a null access.
clsCodeSearch& CodeSearch()
{
    if (!core::CodeSearch)
        throw db::Error(QStringLiteral("The code look-up has not been created."));
    return *core::CodeSearch;
}

// The error message of the doctor, service and chief-complaint boxes: the error's number, the handler's name and
// the error's description.
QString HandlerError(const std::exception& error, const char* handler)
{
    // Only a db::Error carries a number; any other exception is shown with 0, as in "0
    // txtDoctor_KeyPress" followed by two blanks and the description.
    const auto* dbError = dynamic_cast<const db::Error*>(&error);
    return QString::number(dbError ? dbError->NativeCode() : 0) + u' ' + QLatin1String(handler) +
           QStringLiteral("  ") + core::ErrorDescription(error);
}

// The leave check of the admission-type boxes: runs when the focus leaves one of them for another control of the
// window; a False answer puts the focus back into the box that was left.
class LeaveCheck : public QObject {
public:
    // The window becomes the parent, so the filter is deleted with it and the window reference
    // held here does not outlive its target.
    LeaveCheck(frmRegister& window, std::function<bool(QWidget* next)> check)
        : QObject(&window), window_(window), check_(std::move(check))
    {
    }

protected:
    // Returns false on every path: the box still gets its own focus-out handling, and a refused
    // leave is undone by setting the focus again, not by swallowing the event.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusOut)
            return false;
        switch (static_cast<QFocusEvent*>(event)->reason()) {
        case Qt::MouseFocusReason:
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
        case Qt::OtherFocusReason: break;
        default: return false; // another window became active, a menu or pop-up opened
        }
        // Qt has already switched the focus widget when it sends FocusOut, so this is the control
        // being entered. A null one, or one outside this window, is no leave to check. The other
        // box of the pair does count as one.
        QWidget* next = QApplication::focusWidget();
        if (!next || next == watched || !window_.isAncestorOf(next))
            return false;
        if (!check_(next))
            static_cast<QWidget*>(watched)->setFocus(Qt::OtherFocusReason);
        return false;
    }

private:
    frmRegister& window_;
    std::function<bool(QWidget*)> check_;
};

} // namespace

void frmRegister::InstallCodeLookups()
{
    // A box that is null is passed over, so the wiring below needs no checks of its own. The
    // handlers take the key by reference and set it to 0 to drop it.
    auto onKeyPress = [this](QWidget* box, auto handler) {
        if (box)
            connect(ui::KeyHook::OnWidget(box), &ui::KeyHook::KeyPress, this, handler);
    };
    onKeyPress(txtTown, [this](int& keyAscii) { txtTown_KeyPress(keyAscii); });
    onKeyPress(txtReligion, [this](int& keyAscii) { txtReligion_KeyPress(keyAscii); });
    onKeyPress(txtNationality, [this](int& keyAscii) { txtNationality_KeyPress(keyAscii); });
    onKeyPress(txtCivil, [this](int& keyAscii) { txtCivil_KeyPress(keyAscii); });
    onKeyPress(txtAccount, [this](int& keyAscii) { txtAccount_KeyPress(keyAscii); });
    onKeyPress(txtVesselName, [this](int& keyAscii) { txtVesselName_KeyPress(keyAscii); });
    // Doctor boxes 0 to 4 hold codes and get the look-up; boxes 5 to 9 show the names that belong
    // to them.
    for (int i = 0; i < 5; ++i) {
        onKeyPress(txtDoctor[i], [this, i](int& keyAscii) { txtDoctor_KeyPress(i, keyAscii); });
        onKeyPress(txtService[i], [this, i](int& keyAscii) { txtService_KeyPress(i, keyAscii); });
        if (cmdSearchDoctor[i])
            connect(cmdSearchDoctor[i], &QPushButton::clicked, this, [this, i] { cmdSearchDoctor_Click(i); });
        if (cmdSearchService[i])
            connect(cmdSearchService[i], &QPushButton::clicked, this, [this, i] { cmdSearchService_Click(i); });
    }
    for (int i = 0; i < int(txtChiefID.size()); ++i)
        onKeyPress(txtChiefID[i], [this, i](int& keyAscii) { txtChiefID_KeyPress(i, keyAscii); });
    for (int i = 0; i < int(txtAdmissionType.size()); ++i)
        onKeyPress(txtAdmissionType[i], [this, i](int& keyAscii) { txtAdmissionType_KeyPress(i, keyAscii); });
    if (cmdSearchAdmissionType)
        connect(cmdSearchAdmissionType, &QPushButton::clicked, this, &frmRegister::cmdSearchAdmissionType_Click);
    if (cmdVessel)
        connect(cmdVessel, &QPushButton::clicked, this, &frmRegister::cmdVessel_Click);

    // Leaving the admission-type pair checks the code, except for the vessel's button and the pair's own button,
    // which looks the code up itself.
    auto* leave = new LeaveCheck(*this, [this](QWidget* next) {
        if (next == cmdVessel || next == cmdSearchAdmissionType)
            return true;
        return txtAdmissionType_Validate();
    });
    // One filter serves both boxes of the pair, because the check reads the code from the first
    // box whichever of them was left.
    for (QLineEdit* box : txtAdmissionType)
        if (box)
            box->installEventFilter(leave);
}

// ---- The suite's code look-up ----

void frmRegister::txtTown_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    // Dropped before the search, so Enter is used up even when the code is not found or the
    // look-up throws. The other code boxes do the same.
    keyAscii = 0;
    try {
        clsCodeSearch& search = CodeSearch();
        if (!search.SearchListing(txtTown->text(), clsCodeSearch::AddressKind)) {
            Notify(QStringLiteral("Code does not exist."));
            return;
        }
        const components::AddressEntry& found = search.AddressRecord();
        // The code from the record replaces the typed text, which may differ from it when the
        // entry was chosen from a list. The label is filled before the focus moves on.
        txtTown->setText(found.ResultCode);
        lblTown->setText(found.Town.trimmed() + QStringLiteral(", ") + found.Province.trimmed());
        MoveOnFrom(txtTown);
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
    }
}

void frmRegister::txtReligion_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    keyAscii = 0;
    try {
        clsCodeSearch& search = CodeSearch();
        if (!search.SearchListing(txtReligion->text(), clsCodeSearch::ReligionKind)) {
            Notify(QStringLiteral("Code does not exist."));
            return;
        }
        txtReligion->setText(search.ReligionRecord().ResultCode);
        lblReligion->setText(search.ReligionRecord().religion);
        MoveOnFrom(txtReligion);
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
    }
}

void frmRegister::txtNationality_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    keyAscii = 0;
    try {
        clsCodeSearch& search = CodeSearch();
        if (!search.SearchListing(txtNationality->text(), clsCodeSearch::NationalityKind)) {
            Notify(QStringLiteral("Code does not exist."));
            return;
        }
        txtNationality->setText(search.NationalityRecord().ResultCode);
        lblNationality->setText(search.NationalityRecord().Nationality);
        MoveOnFrom(txtNationality);
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
    }
}

void frmRegister::txtCivil_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    keyAscii = 0;
    try {
        clsCodeSearch& search = CodeSearch();
        if (!search.SearchListing(txtCivil->text(), clsCodeSearch::CivilStatusKind)) {
            Notify(QStringLiteral("Code does not exist."));
            return;
        }
        const components::CivilStatusEntry& found = search.CivilStatusRecord();
        txtCivil->setText(found.ResultCode);
        lblCivil->setText(found.CivilStatus);
        // The spouse's data is asked of married patients only; the boxes keep what they hold.
        const bool married = found.CivilStatus.toUpper() == QLatin1String("MARRIED");
        // Disabling a frame disables the controls inside it, and MoveOnFrom passes over disabled
        // controls, so Enter skips whatever boxes lie in this frame until a married status is
        // looked up.
        fraSpouse->setEnabled(married);
        // Both colours are set on each successful look-up, so changing the status from married to
        // another turns the two labels black again.
        for (int i : {19, 20})
            if (lblpersonal[i])
                ui::SetForeColor(lblpersonal[i], married ? kRed : kBlack);
        MoveOnFrom(txtCivil);
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
    }
}

void frmRegister::txtAccount_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    keyAscii = 0;
    try {
        clsCodeSearch& search = CodeSearch();
        if (!search.SearchListing(txtAccount->text(), clsCodeSearch::CompanyKind)) {
            Notify(QStringLiteral("Code does not exist."));
            return;
        }
        // Held as a copy, so the number and name stay as found whatever the account check below
        // does with the shared look-up.
        const components::CompanyEntry found = search.CompanyRecord();
        // Tested before the box is written. A refused account empties the box and keeps the focus
        // there, so another code can be typed at once.
        if (core::IsEmployeeMedicineAccount(found.AccountNumber)) {
            Notify(QStringLiteral("Records indicate that this account is under EMPLOYEE'S MEDICINE."));
            txtAccount->clear();
            txtAccount->setFocus();
            return;
        }
        txtAccount->setText(found.AccountNumber);
        lblAccount->setText(found.CompanyName);
        MoveOnFrom(txtAccount);
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
    }
}

void frmRegister::txtDoctor_KeyPress(int index, int& keyAscii)
{
    // Also reached from the search button, so the index is checked before it is used. A key other
    // than Enter passes through unchanged.
    if (keyAscii != 13 || index < 0 || index > 4 || !txtDoctor[index])
        return;
    keyAscii = 0;
    const QString typed = txtDoctor[index]->text();
    try {
        clsCodeSearch& search = CodeSearch();
        if (!search.SearchListing(typed, clsCodeSearch::DoctorKind)) {
            // A failed search is reported only when something was typed and the record holds no
            // code. Enter on an empty box that brings no choice therefore ends without a message,
            // and the focus stays.
            if (core::TrimmedLength(typed) > 0 && search.DoctorRecord().ResultCode.isEmpty())
                Notify(QStringLiteral("Doctor code does not exist."));
            return;
        }
        const components::DoctorEntry& found = search.DoctorRecord();
        txtDoctor[index]->setText(found.ResultCode);
        // The name box lies five places after its code box: the doctor coded in box 2 is shown in
        // box 7 as last name, comma, first name.
        if (txtDoctor[index + 5])
            txtDoctor[index + 5]->setText(found.LastName.trimmed() + QStringLiteral(", ") + found.FirstName.trimmed());
        MoveOnFrom(txtDoctor[index]);
    } catch (const std::exception& e) {
        ui::MsgBox(HandlerError(e, "txtDoctor_KeyPress"), ui::Buttons::Ok, ui::Icon::Critical,
                   QStringLiteral("Warning"));
    }
}

// Tells whether another service box holds exactly this code. The box's own row is left out because
// txtService_KeyPress has already written the code there; without that, each code would count as
// its own duplicate. An empty code is never a duplicate, so unused boxes do not clash.
bool frmRegister::IsServiceAlreadySelected(const QString& code, int index) const
{
    if (code.isEmpty())
        return false;
    for (int row = 0; row < int(txtService.size()); ++row)
        if (row != index && txtService[row] && txtService[row]->text() == code)
            return true;
    return false;
}

void frmRegister::txtService_KeyPress(int index, int& keyAscii)
{
    if (keyAscii != 13 || index < 0 || index >= int(txtService.size()) || !txtService[index])
        return;
    keyAscii = 0;
    const QString typed = txtService[index]->text();
    try {
        clsCodeSearch& search = CodeSearch();
        if (!search.SearchListing(typed, clsCodeSearch::ServiceKind)) {
            if (core::TrimmedLength(typed) > 0 && search.ServiceRecord().ResultCode.isEmpty())
                Notify(QStringLiteral("Service code does not exist."));
            return;
        }
        const components::ServiceEntry found = search.ServiceRecord();
        txtService[index]->setText(found.ResultCode);
        // Checked on the code found, not on the typed text, since the choice made in the look-up
        // decides what the box holds. With the same code in boxes 0 and 2, Enter in box 2 finds
        // box 0, empties box 2 and its description, and keeps the focus from moving on.
        if (IsServiceAlreadySelected(found.ResultCode, index)) {
            txtService[index]->clear();
            lblServiceDesc[index]->clear();
            Notify(QStringLiteral("Service already selected."));
            return;
        }
        lblServiceDesc[index]->setText(found.Service);
        MoveOnFrom(txtService[index]);
    } catch (const std::exception& e) {
        ui::MsgBox(HandlerError(e, "txtService_KeyPress"), ui::Buttons::Ok, ui::Icon::None, QString());
    }
}

void frmRegister::txtChiefID_KeyPress(int index, int& keyAscii)
{
    // The index and the box are checked ahead of the key, because Backspace uses the box too and
    // not just Enter.
    if (index < 0 || index >= int(txtChiefID.size()) || !txtChiefID[index])
        return;
    // The key itself stays 8; the box is already empty by then, so it has nothing left to erase.
    if (keyAscii == 8) {
        // Backspace clears the whole code and its description.
        txtChiefID[index]->clear();
        lblChiefID[index]->clear();
        return;
    }
    if (keyAscii != 13)
        return;
    keyAscii = 0;
    const QString typed = txtChiefID[index]->text().trimmed();
    try {
        clsCodeSearch& search = CodeSearch();
        // The section is state of the shared look-up and not an argument of the search, so it has
        // to be set before SearchListing runs.
        search.setOtherSectionID(QStringLiteral("AA"));
        if (!search.SearchListing(typed, clsCodeSearch::OtherRevenueKind)) {
            if (!typed.isEmpty() && search.OtherRevenueRecord().ResultCode.isEmpty())
                Notify(QStringLiteral("Chief complaint code does not exist."));
            return;
        }
        txtChiefID[index]->setText(search.OtherRevenueRecord().ResultCode);
        lblChiefID[index]->setText(u' ' + search.OtherRevenueRecord().OtherRevenue);
        MoveOnFrom(txtChiefID[index]);
    } catch (const std::exception& e) {
        ui::MsgBox(HandlerError(e, "txtChiefID_KeyPress"), ui::Buttons::Ok, ui::Icon::Critical,
                   QStringLiteral("Warning"));
    }
}

// Plays an Enter into the box's handler, so button and key give the same checks, messages and
// focus move. The handler sets the local key to 0, which is of no further use here.
void frmRegister::cmdSearchDoctor_Click(int index)
{
    int keyAscii = 13;
    txtDoctor_KeyPress(index, keyAscii);
}

void frmRegister::cmdSearchService_Click(int index)
{
    int keyAscii = 13;
    txtService_KeyPress(index, keyAscii);
}

// ---- The registration's picker ----

void frmRegister::txtAdmissionType_KeyPress(int, int& keyAscii)
{
    if (keyAscii != 13)
        return;
    keyAscii = 0;
    cmdSearchAdmissionType_Click();
}

void frmRegister::cmdSearchAdmissionType_Click()
{
    QString code = txtAdmissionType[0]->text();
    // The picker gets a local copy of the text; the boxes are rewritten from the picker's own
    // results, so code and description come from the same entry.
    if (AdmTypeSearcher().SearchAdmissionType(code)) {
        txtAdmissionType[0]->setText(AdmTypeSearcher().Code());
        txtAdmissionType[1]->setText(AdmTypeSearcher().Description());
    } else {
        // With no entry chosen both boxes are emptied. The leave check accepts an empty code, so
        // the move below is not turned back.
        txtAdmissionType[0]->clear();
        txtAdmissionType[1]->clear();
    }
    // Starts from the first box even when Enter was pressed in the second, so both continue at the
    // same place in the entry order, ahead of the service boxes.
    MoveOnFrom(txtAdmissionType[0]);
}

// The answer LeaveCheck acts on: true lets the focus go, false brings it back. Blanks alone count
// as an empty code, which is allowed and clears the description. Unlike the button's search, a
// failed one leaves both boxes as they were, so the code can be corrected.
bool frmRegister::txtAdmissionType_Validate()
{
    QString code = txtAdmissionType[0]->text().trimmed();
    if (code.isEmpty()) {
        txtAdmissionType[1]->clear();
        return true;
    }
    if (!AdmTypeSearcher().SearchAdmissionType(code))
        return false;
    txtAdmissionType[0]->setText(AdmTypeSearcher().Code());
    txtAdmissionType[1]->setText(AdmTypeSearcher().Description());
    return true;
}

void frmRegister::txtVesselName_KeyPress(int& keyAscii)
{
    // Typed letters become capitals here, as the box takes a vessel's name; the other look-up
    // boxes leave typed characters unchanged.
    if (keyAscii != 13) {
        keyAscii = AllUppers(keyAscii);
        return;
    }
    // A vessel found, or an empty box, goes on to the next box, as every code box does; a name not found keeps the
    // focus.
    keyAscii = 0;
    // Typed text is searched for in either case. An empty box is searched only when the button was
    // pressed; a plain Enter on it just goes on, so the vessel can be left out.
    if (!txtVesselName->text().trimmed().isEmpty() || RegPickerButtonPressed) {
        QString name = txtVesselName->text();
        if (AdmTypeSearcher().SearchVessel(name)) {
            // The box holds the vessel's description and not its code, so a later Enter searches
            // by that name again.
            txtVesselName->setText(AdmTypeSearcher().Description());
            RegPickerButtonPressed = false;
            MoveOnFrom(txtVesselName);
            return;
        }
    } else {
        // The text may still be blanks, which count as empty above; clearing removes them.
        txtVesselName->clear();
        MoveOnFrom(txtVesselName);
    }
    // Reset after a failed search as well as after a hit; a flag left set would make the next
    // Enter on an empty box open a search instead of moving on.
    RegPickerButtonPressed = false;
}

void frmRegister::cmdVessel_Click()
{
    // Set before the handler runs, since it is the only thing that tells the button from a typed
    // Enter when the box is empty.
    RegPickerButtonPressed = true;
    int keyAscii = 13;
    txtVesselName_KeyPress(keyAscii);
}

} // namespace registration
