#pragma once

// "OR Schedule Request Entry": an ER nurse asks the operating room for an operation slot for one patient. The
// window shows the patient's header, the operating rooms with the day's bookings, and the request: the date (today
// or one of the next six days), the starting time, the procedure, the surgeon and up to three co-surgeons, the
// anesthesiologist, remarks and the clearance details (the pop-up frmOthers). Save sends the request after a user
// sign-in. A child window of the main window, shown maximised; the patient list's inquiry menu opens it.
//
// The header's values belong to this window alone: it never changes the program's current-patient values, nor the
// current record of the program's patient look-up (it reads through a look-up of its own). Opened again for another
// patient while it holds a request not yet saved, it asks before it drops that request.
//
// Files: frmScheduler.cpp (controls, header, reset, schedule), frmScheduler_Save.cpp (look-ups, buttons, save,
// opening), frmScheduler_Clearance.cpp (the clearance pop-up).

#include "core/WindowHooks.h"

#include <QDate>
#include <QDialog>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace components {
class clsPatientSearch;
}

namespace ui {
class SchedulerView;
}

namespace disposition {

// The clearance details of a request: 0 not given, 1 "( + )", 2 "( - )", and the BO and blood texts.
struct ClearanceValues {
    int intOp1 = 0; // CON
    int intOp2 = 0; // BO
    int intOp3 = 0; // BLOOD
    int intOp4 = 0; // CP/P
    QString strBO;
    QString strBlood;
};

// The clearance pop-up: four groups of a "( + )" and a "( - )" option, two texts, and "&Accept", its only way out
// (Esc does nothing). It writes the values it is given: a BO or BLOOD choice at once, every group with a choice and
// both texts on "&Accept"; a group left without a choice keeps its value.
class frmOthers : public QDialog {
    Q_OBJECT
public:
    frmOthers(ClearanceValues& values, QWidget* parent = nullptr);

    std::array<QRadioButton*, 2> opt1{}; // CON
    std::array<QRadioButton*, 2> opt2{}; // BO
    std::array<QRadioButton*, 2> opt3{}; // BLOOD
    std::array<QRadioButton*, 2> opt4{}; // CP/P
    QTextEdit* txtBO = nullptr;
    QTextEdit* txtBlood = nullptr;
    QPushButton* cmdExit = nullptr;

    void cmdExit_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    ClearanceValues& values_;
    bool accepted_ = false;
};

class frmScheduler : public QWidget {
    Q_OBJECT
public:
    explicit frmScheduler(QWidget* parent = nullptr);
    ~frmScheduler() override;

    // ---- Header (read-only).
    QGroupBox* frame3 = nullptr;
    QLineEdit* txtPatient = nullptr;
    QLineEdit* txtId = nullptr; // visit number
    QLineEdit* txtDob = nullptr;
    QLineEdit* txtAge = nullptr;
    QLineEdit* txtSex = nullptr;
    QLineEdit* txtAccount = nullptr;
    QLineEdit* txtDoctor2 = nullptr;
    QLineEdit* txtPno = nullptr; // hospital number
    QLineEdit* txtStatus = nullptr;
    QLineEdit* txtHt = nullptr;
    QLineEdit* txtBloodType = nullptr;
    QPlainTextEdit* txtDiagnosis = nullptr;
    QLineEdit* txtDateAdmitted = nullptr;
    QLineEdit* txtRoom = nullptr;
    QLineEdit* txtWt = nullptr;
    QLabel* lblPhilhealth1 = nullptr; // lblPhilhealth(1)

    // ---- Buttons of one handler: 0 "Save", 2 the details panel's "Close", 3 "List of OR Schedule Requests".
    std::array<QPushButton*, 4> cmdSaveSchedule{};

    // ---- The request.
    QGroupBox* fraSchedule = nullptr;
    QDateEdit* dtpSchedule0 = nullptr; // dtpSchedule(0)
    QComboBox* cboStartTime = nullptr;
    std::array<QLineEdit*, 2> txtOperation{}; // 0 the code (hidden), 1 the procedure text
    QPushButton* cmdProcedure = nullptr;
    // Pairs of a code box (even index, hidden behind its name) and a name box: surgeon, co-surgeons 1 to 3.
    std::array<QLineEdit*, 8> txtSurgeon{};
    std::array<QPushButton*, 4> cmdSurgeon{}; // cmdSurgeon1 to cmdSurgeon4
    std::array<QLineEdit*, 2> txtAnesthesiologist{};
    QPushButton* cmdAnes = nullptr;
    QTextEdit* txtScheduleRemarks = nullptr;
    QCheckBox* chkClearance = nullptr;
    QPushButton* cmdClose = nullptr;

    // ---- The rooms' day and the details of a picked booking.
    ui::SchedulerView* Schedule1 = nullptr;
    QFrame* pictSchedule = nullptr;
    QLineEdit* txtScheduleRoom2 = nullptr; // txtScheduleRoom(2)
    std::array<QLineEdit*, 6> txtDuration{}; // 2 start, 3 length, 4 details (multi-line shown as one), 5 date
    QTextEdit* txtDetails = nullptr;         // txtDuration(4)

    // The clearance values of the request being typed.
    ClearanceValues Clearance;

    // The visit and patient the window is for, set before it is shown (or before Reload).
    void SetPatient(const QString& hospNum, const QString& idNum);
    // The first activation after loading: the header, then an empty request. Later activations change nothing.
    void Form_Activate();
    // Loads the header and resets the request for the numbers now set (opening for another patient).
    void Reload();
    bool HeaderLoaded() const { return headerLoaded_; }
    // True once the window was closed (it is deleted soon after).
    bool IsClosed() const { return closed_; }

    void LoadScheduleHeader();
    void ResetScheduleRequest();
    void LoadORRooms();
    void LoadDaySchedule();
    // The day whose bookings the schedule shows (the server date of the last reset).
    QDate ScheduleDay() const { return monthViewDay_; }

    void Schedule1_Click(int button);
    void chkClearance_Click();
    void cmdSaveSchedule_Click(int index);
    void cmdClose_Click();
    // The doctor look-up of a name box (0 surgeon, 1-3 co-surgeons, 4 anesthesiologist); true when one was found.
    bool LookUpDoctor(int doctor);
    void LookUpProcedure();

    // True when the request holds something the nurse typed or chose since the last reset.
    bool HasTypedEntry() const;

    // The PhilHealth state, membership and admission type the header read, and the whole days since admission.
    QString PatientPhilhealth() const { return philhealth_; }
    QString PatientMembership() const { return membership_; }
    QString PatientADMType() const { return admType_; }
    int DaysAdmitted() const { return daysAdmitted_; }

    // The question before a request typed for one patient is dropped for another.
    static QString DropRequestQuestion(const QString& patientName);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildHeader();
    void BuildRequest();
    void BuildSchedule();
    void ConnectKeys();
    void ClearHeader();
    void Save();
    QLineEdit* DoctorCodeBox(int doctor) const;
    QLineEdit* DoctorNameBox(int doctor) const;

    std::unique_ptr<components::clsPatientSearch> search_;
    bool headerLoaded_ = false;
    bool closed_ = false;
    QDate monthViewDay_;
    QDate resetDate_;
    QString resetStartTime_;
    QString philhealth_;
    QString membership_;
    QString admType_;
    int daysAdmitted_ = 0;
};

// The opening from the patient list: {txtPno, txtId}. An open window is brought forward; for another patient it
// takes the new numbers and loads their header (asking first when a request was typed for the earlier one).
core::WindowValues ShowScheduler(const core::WindowValues& values);
// The open window, if any (tests, the menus).
frmScheduler* OpenScheduler();
void CloseScheduler();

} // namespace disposition
