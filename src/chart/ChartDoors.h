#pragma once

// The chart's doors: the action buttons cmdNextPatient(0..11) and the function keys F5 to F11, which open the
// height-and-weight, ward-order, diet, precautions, charge, discharge-order, assessment, hemodialysis and
// histopathology windows and the statement of account for the chart's patient; the user rights and the gates
// (billing-state checks) in front of them; and the main tab frame's change, which tests the tab's right and loads
// the tab.
//
// The patient is always the chart's own: its header boxes (txtId, txtPno ...) and its kind by the visit number
// (frmFinal::PatientKind()); the patient list's option is read only where a door's rule names it. A window opens
// through core::ShowWindow under its registered name; a door or key whose window is not registered does nothing.

#include "chart/frmFinal.h"
#include "core/WindowHooks.h"

namespace components {
class clsPatientSearch;
}

namespace chart {

class ChartDoors : public ChartPart {
public:
    explicit ChartDoors(frmFinal& chart);

    // The action buttons (frmFinal::Door).
    void cmdNextPatient_Click(int index);
    // F5 reloads the chart; F6 medicines, F7 central supply, F9 discharge order, F10 the ICD-10 search, F11 the
    // statement of account. F8 and every other key do nothing here.
    void Form_KeyDown(int& keyCode, int shift);
    // The central-supply gate, then the central-supply request entry (also the supplies menu's "Request Entry").
    void CSR();
    // The main tab frame's change.
    void tabSSTab1_Click(int tab);

    // The header a charge or assessment window takes: the chart's 16 boxes under their own names.
    core::WindowValues ChargeWindowHeader() const;

private:
    bool Check_CanPostCharges();
    bool Check_CanRequestMedicines();
    bool Check_CanCashAssess();
    bool PharmacyMenuChecks();
    // The closed-account, cleared-department and final-notice checks the request gates share; false on a refusal.
    bool RequestGateChecks(const QString& department, const QString& clearedMessage);
    void SendDischargeOrder();
    void StatementOfAccount();
    void RereadDiet();
    void RefreshPatientRecord();

    QString VisitNumber() const;
    components::clsPatientSearch& Patient();
    QString RoomRate() const;
    // What every window the chart opens is given: the header boxes and the visit and hospital numbers.
    core::WindowValues ChartVisit() const;
};

} // namespace chart
