/*
 * Turns the typed entries into a stored request and keeps track of the one scheduler window. The
 * look-ups put a code into a hidden box and the matching name into the visible one; Save tests and
 * stores the codes, and uses the names for the description. Save runs its checks, then the
 * sign-in, then the database write, and a successful write resets the form. Look-ups, the server
 * clock and the write run inside core::Guarded, and a failure there ends the step with the entries
 * kept. ShowScheduler reuses an open window or makes a new one.
 */
#include "disposition/frmScheduler.h"

#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/clsParameters.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "core/Names.h"
#include "core/modValidation.h"
#include "disposition/SchedulerData.h"
#include "disposition/frmScheduleRequestStatus.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/db/Connection.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompts.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

namespace disposition {

namespace {

// The QPointer turns null by itself when the window is deleted, so no caller is left with a
// dangling pointer.
QPointer<frmScheduler>& Held()
{
    static QPointer<frmScheduler> window;
    return window;
}

// Throws instead of returning null, so it has to be called inside core::Guarded, as both look-ups
// do.
components::clsCodeSearch& CodeSearch()
{
    if (!core::CodeSearch)
        throw db::Error(QStringLiteral("The code look-up is not available."));
    return *core::CodeSearch;
}

void Refuse(const QString& text) { core::Notify(text, ui::Icon::Critical); }

} // namespace

// Doctor 2, the second co-surgeon, has the code box 2 * 2 = 4 and the name box 5; doctor 4 falls
// through to the anesthesiologist's pair. Callers pass 0 to 4.
QLineEdit* frmScheduler::DoctorCodeBox(int doctor) const
{
    return doctor < 4 ? txtSurgeon[std::size_t(2 * doctor)] : txtAnesthesiologist[0];
}

QLineEdit* frmScheduler::DoctorNameBox(int doctor) const
{
    return doctor < 4 ? txtSurgeon[std::size_t(2 * doctor + 1)] : txtAnesthesiologist[1];
}

void frmScheduler::ConnectKeys()
{
    for (int doctor = 0; doctor < 5; ++doctor) {
        QLineEdit* name = DoctorNameBox(doctor);
        // Enter searches; after a doctor was found the focus moves on as a Tab would. Other keys are capitals.
        connect(ui::KeyHook::OnWidget(name), &ui::KeyHook::KeyPress, this, [this, doctor, name](int& keyAscii) {
            if (keyAscii != 13) {
                keyAscii = core::AllUppers(keyAscii);
                return;
            }
            // The key is passed by reference, and 0 cancels the Enter. When no doctor is found the
            // focus stays in the box for another try.
            keyAscii = 0;
            if (LookUpDoctor(doctor))
                ui::SendKeys(name, QStringLiteral("{TAB}"));
        });
    }
    connect(ui::KeyHook::OnWidget(txtAnesthesiologist[0]), &ui::KeyHook::KeyPress, this,
            [](int& keyAscii) { keyAscii = core::AllUppers(keyAscii); });
    connect(ui::KeyHook::OnWidget(txtOperation[1]), &ui::KeyHook::KeyPress, this, [this](int& keyAscii) {
        // The setting is read at each key press. With free typing on, Enter is left alone and no
        // list search starts.
        if (keyAscii != 13 || core::AppParams.ORScheduleProcedureFreeTyping())
            return;
        keyAscii = 0;
        LookUpProcedure();
    });
}

// found is set only after both boxes are filled, so a search without a result and an error caught
// by Guarded both return false.
bool frmScheduler::LookUpDoctor(int doctor)
{
    bool found = false;
    core::Guarded([&] {
        components::clsCodeSearch& search = CodeSearch();
        if (!search.SearchListing(DoctorNameBox(doctor)->text(), components::clsCodeSearch::DoctorKind))
            return;
        const components::DoctorEntry& d = search.DoctorRecord();
        DoctorCodeBox(doctor)->setText(d.ResultCode);
        DoctorNameBox(doctor)->setText(d.LastName.trimmed() + QStringLiteral(", ") + d.FirstName.trimmed());
        found = true;
    });
    return found;
}

void frmScheduler::LookUpProcedure()
{
    core::Guarded([&] {
        components::clsCodeSearch& search = CodeSearch();
        // The look-up object is shared by the whole program, so the section is set before each
        // search here.
        search.setOtherSectionID(QStringLiteral("OR"));
        if (!search.SearchListing(txtOperation[1]->text(), components::clsCodeSearch::OtherRevenueKind))
            return;
        txtOperation[0]->setText(search.OtherRevenueRecord().ResultCode);
        txtOperation[1]->setText(search.OtherRevenueRecord().OtherRevenue);
    });
}

// The pop-up writes into Clearance itself. Unticking puts all choices back to 0 and empties both
// texts, so ticking again starts from nothing.
void frmScheduler::chkClearance_Click()
{
    if (chkClearance->isChecked()) {
        frmOthers popup(Clearance, this);
        ui::ShowModal(popup);
        return;
    }
    Clearance = {};
}

// The cleared-patient test comes before the switch and so applies to each button of this handler.
// If the test itself fails, nothing further happens.
void frmScheduler::cmdSaveSchedule_Click(int index)
{
    bool cleared = false;
    if (!core::Guarded([&] { cleared = core::IsDepartmentCleared(txtId->text(), QStringLiteral("OR")); }))
        return;
    if (cleared) {
        core::Notify(QStringLiteral("Patient was already cleared by (Operating Room Department). ") +
                     QStringLiteral("If you have requests to make, please notify the Billing staff") +
                     QStringLiteral(" immediately for further instructions."));
        return;
    }
    switch (index) {
    case 3:
        ShowScheduleRequestStatus();
        break;
    case 2:
        pictSchedule->hide();
        break;
    case 0:
        Save();
        break;
    default:
        break;
    }
}

// The checks come before the sign-in, so nobody signs in for a request that is then refused. Each
// early return leaves the entries in place for correction.
void frmScheduler::Save()
{
    // The procedure: typed freely (at least six characters), or picked from the operating room's list.
    if (core::AppParams.ORScheduleProcedureFreeTyping() ? txtOperation[1]->text().trimmed().size() < 6
                                                        : txtOperation[0]->text().trimmed().isEmpty()) {
        Refuse(QStringLiteral("Please enter operation procedure."));
        return;
    }
    if (txtSurgeon[0]->text().trimmed().isEmpty()) {
        Refuse(QStringLiteral("Please enter surgeon."));
        return;
    }
    const QString startText = cboStartTime->currentText();
    const QString upper = startText.toUpper();
    const QString dayText = dtpSchedule0->date().toString(QStringLiteral("MM/dd/yyyy")) + u' ';
    // Stays empty for a clock time; the date and time below depend on that.
    QString word;
    if (upper == QLatin1String("ON CALL AM") || upper == QLatin1String("ON CALL PM") ||
        upper == QLatin1String("EMERGENCY")) {
        word = startText;
    } else {
        // The clock is refreshed just before the comparison, so a window left open for long is not
        // judged by an old time. The three words name no exact time and skip this test.
        if (!core::Guarded([] { core::RefreshServerDate(); }))
            return;
        // The start must lie strictly after the server's time: at 14:30:00, today's 02:30:00 PM is
        // refused and 02:31:00 PM passes. Text that is no valid time gives no value, which is
        // tested before it is dereferenced.
        const auto when = vb::TryCDate(dayText + vb::Format(startText, QStringLiteral("hh:mm:ss AM/PM")));
        if (!when || *when <= QDateTime(core::ServerNow.date(), QTime(core::ServerNow.time().hour(),
                                                                     core::ServerNow.time().minute(),
                                                                     core::ServerNow.time().second()))) {
            Refuse(QStringLiteral("You have entered an invalid Starting Time for the operation."));
            return;
        }
    }
    // Must precede the filling of the request, which takes ValidatedUserID from this sign-in.
    if (!core::RequireUserValidation(core::UserGiveUp::SchedulerRequest))
        return;

    ORScheduleRequest r;
    // A clock time follows the day as chosen. For EMERGENCY the time part is 00:00:00 and the word
    // itself travels in TimeWord.
    r.ScheduleDateTime = dayText + (word.isEmpty() ? startText : QStringLiteral("00:00:00"));
    r.Description = QStringLiteral("Patient Name :") + txtPatient->text() + u' ' + QStringLiteral("Procedure :") +
                    txtOperation[1]->text() + u' ' + QStringLiteral("Surgeon:") + txtSurgeon[1]->text() + u' ' +
                    QStringLiteral("Anesthesiologist :") + txtAnesthesiologist[1]->text() + u' ';
    r.IdNum = txtId->text();
    r.UserID = core::ValidatedUserID;
    r.ProcedureCode = txtOperation[0]->text();
    r.SurgeonCode = txtSurgeon[0]->text();
    r.AnesthesiologistCode = txtAnesthesiologist[0]->text();
    r.HospNum = txtPno->text();
    r.StationCode = core::StationCode;
    r.Remarks = txtScheduleRemarks->toPlainText();
    // Even indexes hold the codes. Co-surgeons and the anesthesiologist are not required above, so
    // their codes may be empty.
    r.CoSurgeon1Code = txtSurgeon[2]->text();
    r.CoSurgeon2Code = txtSurgeon[4]->text();
    r.CoSurgeon3Code = txtSurgeon[6]->text();
    r.CONClearance = Clearance.intOp1;
    r.BOClearance = Clearance.intOp2;
    r.BloodClearance = Clearance.intOp3;
    r.CPPClearance = Clearance.intOp4;
    r.BloodClearanceText = Clearance.strBlood;
    r.BOClearanceText = Clearance.strBO;
    r.ProcedureText = txtOperation[1]->text();
    r.TimeWord = word;
    // A failed write returns before the notice and the reset, so the nurse can press Save again
    // without retyping.
    if (!core::Guarded([&] { SaveORScheduleRequest(core::Conn(), r); }))
        return;
    core::Notify(QStringLiteral("Request for schedule of operation saved."));
    ResetScheduleRequest();
}

void frmScheduler::cmdClose_Click() { close(); }

// A closed window still exists until its deletion, so a non-null pointer alone does not mean that
// it is open.
frmScheduler* OpenScheduler()
{
    frmScheduler* open = Held().data();
    return open && !open->IsClosed() ? open : nullptr;
}

void CloseScheduler()
{
    if (frmScheduler* open = OpenScheduler())
        open->close();
}

core::WindowValues ShowScheduler(const core::WindowValues& values)
{
    const QString hospNum = values.value(core::keys::txtPno).toString();
    const QString idNum = values.value(core::keys::txtId).toString();
    if (frmScheduler* open = OpenScheduler()) {
        const bool samePatient = open->txtId->text().trimmed() == idNum.trimmed() &&
                                 open->txtPno->text().trimmed() == hospNum.trimmed();
        // The question comes up only for a different patient and a typed request. Answering no
        // keeps the earlier patient and request, and the window still comes to the front.
        if (!samePatient &&
            (!open->HasTypedEntry() || core::Confirm(frmScheduler::DropRequestQuestion(open->txtPatient->text())))) {
            open->SetPatient(hospNum, idNum);
            // Before the first activation no header is loaded yet, and Form_Activate will read the
            // new numbers itself.
            if (open->HeaderLoaded())
                open->Reload();
        }
        // As an MDI child the widget sits inside a sub-window, and that outer frame is what has to
        // be shown and raised.
        QWidget* frame = open->parentWidget() ? open->parentWidget() : open;
        frame->show();
        frame->raise();
        open->activateWindow();
        return {};
    }
    auto* window = new frmScheduler();
    // Recorded before it is shown, so OpenScheduler already finds it while showing runs, and a
    // second window is not made.
    Held() = window;
    window->SetPatient(hospNum, idNum);
    core::ShowAsMdiChild(window, true);
    // No control box: the window's own Close closes it.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
        // Changing the window flags hides a widget in Qt, so it has to be shown maximised again
        // afterwards.
        sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        sub->showMaximized();
    }
    return {};
}

} // namespace disposition
