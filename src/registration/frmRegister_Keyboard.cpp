// The keyboard of the registration window: the order Tab and Enter follow, Enter on the option buttons, check boxes
// and date pickers, and the arrow keys inside the option groups.

#include "registration/frmRegister.h"

#include "platform/ui/Keys.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/OptionGroup.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTabWidget>

#include <algorithm>
#include <iterator>
#include <vector>

namespace registration {

namespace {

// The next control after an option button's group (the options of one frame are one stop for Enter).
QWidget* NextAfterGroup(QWidget* option)
{
    QWidget* next = ui::NextInTabOrder(option);
    while (next && next != option && qobject_cast<QRadioButton*>(next) &&
           next->parentWidget() == option->parentWidget())
        next = ui::NextInTabOrder(next);
    return next == option ? nullptr : next;
}

} // namespace

void frmRegister::SetTabOrder()
{
    // The entry boxes in the order Enter follows; the sex options between the names and the birth date, how the
    // patient came and who brought him after the vital signs. The other option buttons, check boxes, pickers and
    // look-up buttons keep their places beside their boxes.
    std::vector<QWidget*> order = {
        txtName[0], txtName[1], txtName[2], optSex[0], optSex[1], mskBirthDate, txtBirth, txtBirthPlace, txtCivil,
        txtNationality, txtReligion, txtTelNo, txtMobile, txtEmail, txtOccupation, txtHousehold, txtStreet,
        txtBarangay, txtTown, txtEducAttainment, txtEmergencyName, txtEmergencyAddress, txtEmergencyTelNo,
        txtEmergencyReltoPx, txtInformantName, txtInformantAddress, txtInformantContact, txtInformantRelation,
        txtSpousename, txtSpouseAddress, txtSpouseTelNo, txtSpouseEmail, txtSpouseEmployer, txtSpouseEmployerAddress,
        txtSpouseEmployerTelNo, txtSpouseEmployerFax, txtFather, txtFatherAddress, txtFatherTelNo, txtMother,
        txtMotherAddress, txtMotherTelNo, txtHospital[0], txtHospital[2], txtHospital[3], txtWeight, txtBP, txtHeight,
        txtOxygenSat, txtTemperature, txtPulse, txtRespiratory, txtWaist,
        optHowADM[0], optHowADM[1], optHowADM[2], optHowADM[3],
        optBrought[0], optBrought[1], optBrought[2], optBrought[3], optBrought[4], optBrought[5],
        txtAdmissionType[0], txtService[0], txtService[1], txtService[2], txtService[3], txtService[4], txtDoctor[0],
        txtDoctor[1], txtDoctor[2], txtDoctor[3], txtDoctor[4], txtReferred, txtAccount, txtLOANum, txtChiefID[0],
        txtChiefID[1], txtChiefID[2], txtChief, txtPosition, txtEmployer, txtEmployerAddress, txtEmployerTelNo,
        txtEmployerFax, txtEmployerEmail, txtDependent, txtHMOInsurance, txtSCcard, txtAdmissionType[1],
        txtVesselName, txtTrauma[0], txtTrauma[1], txtTrauma[2], txtTrauma[3], txtBedNumber, txtSeafarer,
        txtActionSlipNo, dtpEmbarkment, dtpdisEmbarkment, txtPHIC, txtApprovalNo, txtAdmDiagnosis, txtPWDCard,
    };
    std::erase(order, nullptr);
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    EnterOrder = order;
}

void frmRegister::MoveOnFrom(QWidget* from)
{
    if (!from)
        return;
    const auto at = std::find(EnterOrder.begin(), EnterOrder.end(), from);
    if (at == EnterOrder.end()) {
        ui::FocusNext(from);
        return;
    }
    // The page of the tabs a control lies on; -1 for the controls above the tabs.
    auto pageOf = [this](QWidget* control) {
        for (int i = 0; i < tabRegistration->count(); ++i)
            if (tabRegistration->widget(i)->isAncestorOf(control))
                return i;
        return -1;
    };
    auto reachable = [&](QWidget* control) {
        if (!control->isEnabled() || (control->focusPolicy() & Qt::TabFocus) != Qt::TabFocus)
            return false;
        const int page = pageOf(control);
        if (page < 0)
            return control->isVisibleTo(this);
        return tabRegistration->isTabVisible(page) && tabRegistration->isTabEnabled(page) &&
               control->isVisibleTo(tabRegistration->widget(page));
    };
    auto* fromOption = qobject_cast<QRadioButton*>(from);
    for (auto it = std::next(at); it != EnterOrder.end(); ++it) {
        QWidget* next = *it;
        auto* option = qobject_cast<QRadioButton*>(next);
        if (option && fromOption && option->parentWidget() == fromOption->parentWidget())
            continue; // the rest of the group Enter leaves
        if (!reachable(next))
            continue;
        if (option) {
            // The group's chosen option takes the focus, as Tab gives it.
            for (auto other = it; other != EnterOrder.end(); ++other) {
                auto* sibling = qobject_cast<QRadioButton*>(*other);
                if (!sibling || sibling->parentWidget() != option->parentWidget())
                    break;
                if (sibling->isChecked() && reachable(sibling)) {
                    next = sibling;
                    break;
                }
            }
        }
        const int page = pageOf(next);
        if (page >= 0 && tabRegistration->currentIndex() != page)
            tabRegistration->setCurrentIndex(page);
        next->setFocus(Qt::TabFocusReason);
        return;
    }
    ui::FocusNext(from);
}

void frmRegister::InstallOptionKeys()
{
    // Inside each option group the arrow keys choose, as in every button group.
    for (ui::OptionGroup* group :
         {grpType, grpAccountType, grpHowADM, grpBrought, grpClass, grpEmployed, grpLocation, grpEmployeeType,
          grpHMO, grpPhilhealth, grpSenior, grpSCcard, grpCondition, grpAddMedLegal, grpCase, grpArrivalCondition,
          grpPWD, grpPWDCard, grpMedicoLegal})
        if (group)
            group->ChooseWithArrowKeys();

    // The sex options choose with the arrow keys too, and the focus stays with them (a click goes on to the birth
    // date): the next Enter then goes to the birth date, not past it.
    for (int i = 0; i < int(optSex.size()); ++i) {
        if (!optSex[i])
            continue;
        connect(ui::KeyHook::OnWidget(optSex[i]), &ui::KeyHook::KeyDown, this, [this, i](int& keyCode, int shift) {
            const int step = (keyCode == 37 || keyCode == 38) ? -1 : (keyCode == 39 || keyCode == 40) ? 1 : 0;
            if (step == 0 || (shift & 6) != 0)
                return;
            keyCode = 0;
            const int to = i + step;
            if (to < 0 || to >= int(optSex.size()) || !optSex[to] || !optSex[to]->isEnabled())
                return;
            {
                const QScopedValueRollback byKey(SexChosenByKey, true);
                grpSex->setValue(to, true);
            }
            optSex[to]->setFocus(Qt::TabFocusReason);
        });
    }

    // Enter on an option, a check box or a date picker goes on to the next control; it chooses nothing.
    std::vector<QWidget*> controls;
    for (QRadioButton* option : findChildren<QRadioButton*>())
        controls.push_back(option);
    for (QCheckBox* check : findChildren<QCheckBox*>())
        controls.push_back(check);
    for (QAbstractSpinBox* picker : findChildren<QAbstractSpinBox*>())
        controls.push_back(picker);
    for (QWidget* control : controls) {
        connect(ui::KeyHook::OnWidget(control), &ui::KeyHook::KeyPress, this, [this, control](int& keyAscii) {
            if (keyAscii != 13)
                return;
            keyAscii = 0;
            if (std::find(EnterOrder.begin(), EnterOrder.end(), control) != EnterOrder.end()) {
                MoveOnFrom(control);
                return;
            }
            QWidget* next =
                qobject_cast<QRadioButton*>(control) ? NextAfterGroup(control) : ui::NextInTabOrder(control);
            if (next)
                next->setFocus(Qt::TabFocusReason);
        });
    }
}

} // namespace registration
