/*
 * Fills the informant from the patient, collects dependents in a grid, resets the window and opens
 * the list of registered patients. A window already showing a hospital number is reset through
 * cmdIgnore_Click before the list opens, the shared selection in core is emptied, and
 * Check_OPDExist runs once the list has closed. The chief-complaint buttons hand an Enter to the
 * box's own key handler, so button and key share one path.
 */
#include "registration/frmRegister.h"

#include "core/CurrentPatient.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "platform/components/clsPatientSearch.h"
#include "registration/frmRegisteredERPatient.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace registration {

// The patient class and type are chosen from their lists only.
void frmRegister::cboClass_KeyPress(int& keyAscii) { keyAscii = 0; }
void frmRegister::cboType_KeyPress(int& keyAscii) { keyAscii = 0; }

// Checking locks the informant boxes and copies the patient's texts as they stand; unchecking
// unlocks and empties them, so what was typed before the check does not come back.
void frmRegister::chkSamePatient_Click()
{
    const std::array<QLineEdit*, 4> boxes = {txtInformantName, txtInformantAddress, txtInformantContact,
                                             txtInformantRelation};
    if (chkSamePatient->checkState() != Qt::Checked) {
        for (QLineEdit* box : boxes) {
            box->setReadOnly(false);
            box->clear();
        }
        return;
    }
    for (QLineEdit* box : boxes)
        box->setReadOnly(true);
    txtInformantName->setText(txtName[0]->text() + QStringLiteral(", ") + txtName[1]->text() + u' ' +
                              txtName[2]->text());
    if (!txtStreet->text().isEmpty() || !txtBarangay->text().isEmpty())
        txtInformantAddress->setText(
            (txtStreet->text() + u' ' + txtBarangay->text() + QStringLiteral(", ") + lblTown->text()).trimmed());
    else
        txtInformantAddress->setText(lblTown->text());
    txtInformantContact->setText(txtTelNo->text());
    txtInformantRelation->setText(QStringLiteral("Informant is Patient"));
}

void frmRegister::cmdAddDependents_Click()
{
    if (txtDependent->text().trimmed().isEmpty()) {
        core::Notify(QStringLiteral("Please provide dependent's name."));
        txtDependent->setFocus();
        return;
    }
    core::RefreshServerDate();
    const QDate today = core::ServerNow.date();
    // The birth date must lie at least one day back: yesterday gives 1 and passes, today gives 0
    // and a later date a negative number, and both are refused.
    if (dtpBirthDependent->date().daysTo(today) < 1) {
        core::Notify(QStringLiteral("Please provide a valid birth date."));
        dtpBirthDependent->setFocus();
        return;
    }
    ui::FlexGrid& grid = *mshflexDependents;
    int row = 1;
    // An empty first cell means row 1 is still free. Otherwise the grid grows by one: with 2 rows,
    // row becomes 2 and the count 3, because rows count from 0.
    if (!grid.TextMatrix(1, 1).isEmpty()) {
        row = grid.Rows();
        grid.setRows(row + 1);
    }
    grid.setTextMatrix(row, 1, txtDependent->text());
    grid.setTextMatrix(row, 2, dtpBirthDependent->date().toString(QStringLiteral("MM/dd/yyyy")));
    txtDependent->clear();
    // The maximum moves up to today first, since a date edit keeps its date within its range.
    // Today itself is refused above, so the next dependent needs a date of its own.
    dtpBirthDependent->setMaximumDate(today);
    dtpBirthDependent->setDate(today);
}

void frmRegister::cmdDeleteDep_Click() { ResetDependentsGrid(); }

void frmRegister::cmdChiefIDSearch_Click(int index)
{
    int keyAscii = 13;
    txtChiefID_KeyPress(index, keyAscii);
}

void frmRegister::cmdIgnore_Click()
{
    Form_Initialize();
    // The next patient starts from an empty record, not from the one the window showed.
    if (core::PatientSearch)
        core::PatientSearch->PatientMaster.Clear();
    // The set-up's errors are reported here, by the code that reset the window.
    try {
        Form_Load();
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
    }
}

void frmRegister::cmdOptions_Click() { close(); }

void frmRegister::cmdRegistered_Click()
{
    if (!txtHospital[0]->text().trimmed().isEmpty()) {
        const ui::Answer answer =
            ui::MsgBox(QStringLiteral("Searching new patient will clear the information of the current patient.") +
                           QStringLiteral("\n\n") + QStringLiteral("Do you want to proceed?"),
                       ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("Confirmation"));
        if (answer != ui::Answer::Yes)
            return;
        cmdIgnore_Click();
        txtName[0]->setFocus();
        // While this is set and the hospital number is empty, Enter in the first name box starts
        // the search instead of moving on.
        RegSearchPending = true;
    }
    // Emptied before the list opens, so that an earlier choice cannot pass for a new one.
    core::SelectedHospNum.clear();
    core::SelectedIdNum.clear();
    core::SupervisorID.clear();
    {
        frmRegisteredERPatient list;
        ui::ShowModal(list);
    }
    Check_OPDExist();
}

} // namespace registration
