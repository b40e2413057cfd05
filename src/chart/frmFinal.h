#pragma once

// The patient's chart "Clinical Procedures": one ER patient's header, the main tab frame (requests, request status,
// results, vital signs, nurse notes, profile, clinical summary), the column of action buttons that open the
// ward-order, charge, assessment, hemodialysis and discharge-order windows, and "&Back to Patient List".
//
// The window is one class over several files. This header is the contract: the controls that more than one concern
// of the chart touches (the header boxes, the action buttons, the tab frames and the controls the window's load
// switches), and the chart's procedures, each provided by one part and called by the others.
//
//   frmFinal.cpp            controls, load, activation, key preview, back to the patient list, unload
//   ChartParts.cpp          the list of the chart's parts, made with every chart window
//   ChartState.cpp          the window as the other subsystems open it ("frmFinal") and OpenChart()
//
// Each tab and each other concern (the header loader, the doors, the precautions ...) is a ChartPart in a file of its
// own: it lays out its page around the controls below, adds the controls only it uses as its own members, and
// fills in the procedures it provides (procs). The parts find each other through Part<T>().
//
// Controls are public members named as the chart names them (objectName the same, "name(index)" for control arrays).

#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
namespace ui {
class SortedCheckList;
}
class QPlainTextEdit;
class QProgressBar;
class QScrollArea;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTextEdit;
class QTimer;

namespace ui {
class FlexGrid;
}

namespace chart {

namespace zq {
class FamilyMedicalHistory;
class PastMedicalHistory;
class PersonalSocialHistory;
class PhysicalExam;
} // namespace zq

class frmFinal;

// One concern of the chart. Made with the window, after the window's own controls and in the order of
// ChartParts.cpp; it lives as long as the window.
//
// A part lays out its controls in BuildControls(), once. A part that belongs to pages of the tab frames (a main
// tab, a result tab) names them with BuildWithPage() in its constructor and is built the first time one of them
// shows, when it is looked up (frmFinal::Part) or when one of its procedures runs (Lazily); every other part is
// built as soon as it is made. Its constructor gives the chart its procedures and connects the controls of other
// pages, so that those work whether it is built or not.
class ChartPart {
public:
    explicit ChartPart(frmFinal& chart) : chart(chart) {}
    virtual ~ChartPart() = default;
    ChartPart(const ChartPart&) = delete;
    ChartPart& operator=(const ChartPart&) = delete;

    // Builds the part's controls unless they are built already.
    void Build();
    bool Built() const { return built_; }

    // After the window's own load steps; the parts in their order.
    virtual void Form_Load() {}
    // At every activation, after the window's own step.
    virtual void Form_Activate() {}
    // When the window closes, by whatever way, before it goes.
    virtual void Form_Unload() {}

protected:
    // The part's own controls and their connections.
    virtual void BuildControls() {}
    // The part is built with the first showing of this page.
    void BuildWithPage(QWidget* page);
    // A procedure of the part that builds the part first.
    template <class F>
    auto Lazily(F procedure)
    {
        return [this, procedure](auto&&... args) {
            Build();
            return procedure(std::forward<decltype(args)>(args)...);
        };
    }

    frmFinal& chart;

private:
    bool built_ = false;
};

using ChartPartFactory = std::function<std::unique_ptr<ChartPart>(frmFinal&)>;

// The chart's procedures that one part provides and the others (and other subsystems, through OpenChart()) call.
// Calling one that no part provides does nothing (Call()).
struct ChartProcedures {
    // Request entry: the report list, the order basket's layout, the exam catalogues. The load runs it first.
    std::function<void()> Form_Initialize;
    // The one-shot loader's tick (Timer1): the header, the lists and the buttons of the chart's patient.
    std::function<void()> Timer1_Timer;
    std::function<void()> LoadPatientHeader;
    // The request status lists (processed, pending, with results) and the assessments of the visit.
    std::function<void()> Get_CanPenProc;
    // The tabs' loaders.
    std::function<void()> Get_VitalSigns;
    std::function<void()> LoadNurseNotes;
    std::function<void()> LoadPatientProfile;
    std::function<void()> LoadPersonalInformation;
    // The result tabs' loaders. Each lays its grid out afresh and fills it with the visit's results; a database
    // error reaches the caller (the tab rule and the Refresh buttons show the error box).
    std::function<void()> Get_XrayResults;
    std::function<void()> Get_UltrasoundResults;
    std::function<void()> Get_CTResults;
    std::function<void()> Get_LabResults;
    std::function<void()> Get_HeartResults;
    std::function<void()> Get_PTResults;
    std::function<void()> Get_NuclearResults;
    std::function<void()> Get_PulmoResults;
    std::function<void()> Get_NeuroResults;
    // The result strip's change (tabSSTab2_Click): a tab other than the X-ray tab whose reload flag is set runs its
    // loader once, and the flag is cleared.
    std::function<void(int)> tabSSTab2_Click;
    // The profile's past history as free text (true) or as check boxes (false).
    std::function<void(bool)> SetPastHistoryMode;
    // The precautions check (tmrPrecautions).
    std::function<void()> tmrPrecautions_Timer;
    // The request save of the requests tab (asks for sign-in).
    std::function<void()> cmdSave_Click;
    // The save itself: the basket's rows to the departments in one transaction; after the commit the laboratory
    // request form.
    std::function<void()> SaveRequests;
    // The laboratory request form of the rows the last save recorded (called by SaveRequests after the commit), and
    // its print for one priority ("Y" STAT, "N" routine) and section.
    std::function<void()> BuildLabRequestForm;
    std::function<void(const QString& priority, const QString& section)> PrintLabRequestForm;
    // The doors: the action buttons, the function keys and the central-supply gate.
    std::function<void(int)> cmdNextPatient_Click;
    std::function<void(int&, int)> Form_KeyDown;
    std::function<void()> CSR;
    // The main tab frame's change (tabSSTab1_Click).
    std::function<void(int)> tabSSTab1_Click;
};

// Runs a procedure when a part provides it.
template <class F, class... Args>
void Call(const F& procedure, Args&&... args)
{
    if (procedure)
        procedure(std::forward<Args>(args)...);
}

class frmFinal : public QWidget {
    Q_OBJECT
public:
    // inPatientList: the patient list's option when it opens the chart.
    explicit frmFinal(bool inPatientList, QWidget* parent = nullptr);
    // A spare chart, made while the station is idle for the next opening of that patient kind (ChartState.cpp).
    // Making a chart reads nothing of a visit; a spare also leaves the initialisation that making a chart runs (the
    // report list, the basket, the catalogues, the request entry's registration) to its load, which runs it first
    // anyway, so that it reads nothing of the session either. Until it is taken it is no open chart: it answers no
    // activation, and closing it only drops it.
    struct Spare {};
    frmFinal(bool inPatientList, Spare);
    ~frmFinal() override;

    bool IsSpare() const { return spare_; }
    // Works out the spare's styles, sizes and layouts ahead at the size it will open at (shown once off the screen
    // and hidden again), so that its opening costs little. No load step runs.
    void PrepareAhead(const QSize& size);
    // The spare handed out for an opening: from here on it is a chart like a new one, the doors set again from the
    // windows registered now.
    void TakeSpare();

    // The main tabs of tabSSTab1 and the result tabs of tabSSTab2.
    enum MainTab { TabRequests, TabRequestStatus, TabResults, TabVitalSigns, TabNurseNotes, TabProfile,
                   TabClinicalSummary, TabScheduleOperation, MainTabCount };
    enum ResultTab { ResultXray, ResultUltrasound, ResultCT, ResultLaboratory, ResultHeart, ResultRehabilitation,
                     ResultNuclear, ResultPulmonary, ResultNeurology, ResultTabCount };
    // The action buttons cmdNextPatient(0..11).
    enum Door { DoorHeightWeight, DoorPharmacy, DoorCentralSupply, DoorChangeDiet, DoorPrecautions, DoorPostCharges,
                DoorDischargeOrder, DoorCashAssessment, DoorHemodialysis, DoorCytology, DoorClinicalAssessment,
                DoorReprintLabRequests, DoorCount };

    // The window's own steps.
    void Form_Load();
    void Form_Activate();
    void cmdExit_Click();
    // The mouse-wheel members. The grids scroll with the wheel by themselves, so the set-up and the unload have
    // nothing to install or remove; MouseWheel scrolls each grid of the chart under the point (screen pixels).
    void MouseWheelSetup();
    void MouseWheel(int mouseKeys, int rotation, int xPos, int yPos);
    void MousewheelUnload();

    // Enables or disables an action button: it is enabled only while the window it opens is registered (a door to
    // a window not built yet stays disabled whatever the rules say). Every rule that enables a door goes through here.
    void EnableDoor(Door door, bool enabled);
    // The window a door opens (the histopathology request form for button 9).
    static QString DoorWindow(Door door);

    // Makes the ZQ history controls, hidden, unless they are made already.
    void MakeZQControls();

    // True once the window has closed (it is deleted soon after).
    bool Unloaded() const { return unloaded_; }

    // The area in which the chart scrolls when the screen is too small for it.
    QScrollArea* ChartScrollArea() const { return scroll_; }

    // The page of a main tab and of a result tab.
    QWidget* Page(MainTab tab) const;
    QWidget* ResultPage(ResultTab tab) const;

    // The part of type T, built, or nullptr when the chart has none.
    template <class T>
    T* Part() const
    {
        for (const auto& part : parts_)
            if (auto* found = dynamic_cast<T*>(part.get())) {
                found->Build();
                return found;
            }
        return nullptr;
    }
    // Builds every part that waits for its page: for a caller that looks the chart's controls up by name.
    void BuildAllParts();

    // The procedures the parts provide.
    ChartProcedures procs;

    // The basket holds orders not sent yet: more than one order row, or one whose department (column 1) is filled.
    bool UnsentOrders() const;

    // The patient list showed in-patients when it opened this chart (its option "In Patient"): the load's
    // switches follow it. Everything else tells the patient's kind from the chart's own visit number.
    bool InPatientList() const { return inPatientList_; }
    // "I" for an admission, "O" for an out-patient visit (a visit number ending in "B").
    QString PatientKind() const;

    // ---- Header (Frame3)
    QGroupBox* Frame3 = nullptr;
    QLineEdit* txtPno = nullptr;
    QLineEdit* txtId = nullptr;
    QLineEdit* txtPatient = nullptr;
    QLineEdit* txtAge = nullptr;
    QLineEdit* txtSex = nullptr;
    QLineEdit* txtDob = nullptr;
    QLineEdit* txtStatus = nullptr;
    QLineEdit* txtBloodType = nullptr;
    QLineEdit* txtRoom = nullptr;
    QLineEdit* txtAccount = nullptr;
    QLineEdit* txtDateAdmitted = nullptr;
    QLineEdit* txtTimeAdmitted = nullptr;
    QLineEdit* txtDateDischarged = nullptr;
    QLineEdit* txtDiagnosis = nullptr;
    QLineEdit* txtDoctor1 = nullptr;
    QLineEdit* txtDoctor2 = nullptr;
    QLineEdit* txtDoctor3 = nullptr;
    QLineEdit* txtAdiet = nullptr;
    QLineEdit* txtHt = nullptr;
    QLineEdit* txtWt = nullptr;
    // The header's labels: 0 "Hospital #", 1 "Admission#", 2 "Patient Name", 3 "Age", 4 "Birthdate", 5 "Status",
    // 6 "B.T.", 7 "Room #", 8 "Patient Acct.", 9 "Sex", 10 "ADM. Date", 11 "DCR. Date", 12 "Adm. Diagnosis",
    // 13 "Admitting Dr.:", 14 the height label, 15 "Attending Dr.", 16 "Diet", 17 the weight label.
    std::array<QLabel*, 18> lblFinal{};
    std::array<QLabel*, 2> lblPhilhealth{}; // 0 "PHIC TYPE ", 1 the patient's PhilHealth type
    // Hidden boxes the loader fills: the admitting impression and attending doctor 1's code.
    QLineEdit* txtImpression = nullptr;
    QLineEdit* txtDrCode = nullptr;

    // ---- The action buttons and the way back
    std::array<QPushButton*, DoorCount> cmdNextPatient{};
    QPushButton* cmdExit = nullptr;

    // ---- The loading meter, the timers, the status bar
    QFrame* pctMeter = nullptr;
    QProgressBar* ProgressBarMeter = nullptr;
    QLabel* lblMeter = nullptr;
    QTimer* Timer1 = nullptr;              // the one-shot loader; single shot, started by the load and by F5
    QTimer* tmrPrecautions = nullptr;      // every minute: the precautions check
    QTimer* tmrBlinkPrecautions = nullptr; // blinks button 4 while the patient has precautions
    QStatusBar* StatusBar1 = nullptr;

    // ---- The main tab frame
    QTabWidget* tabSSTab1 = nullptr;

    // Tab 0 "&Send Requests": the frame "Common Diagnostic Exams" with the four catalogue lists, the order basket
    // (21 columns) and its buttons.
    QGroupBox* Frame2 = nullptr;
    ui::SortedCheckList* lstListLaboratory = nullptr;
    ui::SortedCheckList* lstListXray = nullptr;
    ui::SortedCheckList* lstListUltra = nullptr;
    ui::SortedCheckList* lstListOthers = nullptr;
    ui::FlexGrid* mshflexOrders = nullptr;
    ui::FlexGrid* mshflexProfileList = nullptr; // hidden: the members of the laboratory profiles in the basket
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdLabMore = nullptr;   // "Search Laboratory Exams": the coded request grid of the laboratory
    QPushButton* cmdXrayMore = nullptr;  // "Search Xray Exams"
    QPushButton* cmdUltraMore = nullptr; // "Search Ultrasound Exams"

    // Tab 1 "Nurses Activity Request": 0 processed, 1 pending, 2 exams with results (3 is the vital-signs history of
    // tab 3, made with that tab).
    std::array<ui::FlexGrid*, 4> mshflexProcessed{};
    QPushButton* cmdRevoke = nullptr;
    QGroupBox* fraList = nullptr; // "List of Assessment Entered"
    ui::FlexGrid* mshflexList = nullptr;
    QPushButton* cmdViewSOP = nullptr;
    std::array<QPushButton*, 1> cmdView{};
    ui::FlexGrid* mshflexReports = nullptr;

    // Tab 2 "&View  Results": the result tab frame and the controls the load and the activation switch.
    QTabWidget* tabSSTab2 = nullptr;
    std::array<QPushButton*, 3> cmdResultX{}; // 2 "View" of the X-ray tab
    std::array<QPushButton*, 3> cmdResultU{}; // 2 "View" of the ultrasound tab
    std::array<QPushButton*, 3> cmdCTExit{};  // 2 "View" of the CT-scan tab
    std::array<QLabel*, 12> lblHead{};        // 10 the pulmonary list's label, 11 its "Interpretation"
    QGroupBox* fraPulmo = nullptr;
    ui::FlexGrid* mshflexPulmo = nullptr; // made with its tab

    // Tab 3 "Vita&L Signs"
    QGroupBox* Frame5 = nullptr; // "Vital Signs Data Entry:"
    QPushButton* cmdSaveVitalSign = nullptr;
    QPushButton* cmdPrintVitalSigns = nullptr;
    std::array<QPushButton*, 2> cmdVitalExit{}; // 1

    // Tab 4 "&Nurses Notes"
    QTabWidget* SSNotebookNotes = nullptr;
    std::array<QPushButton*, 3> cmdSaveNotes{}; // 0 "Save", 1 "Edit", 2 "Update"

    // Tab 5 "Patient Pro&File"
    QTabWidget* tabPatientProfile = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdSaveprofile = nullptr;
    QPushButton* cmdProfileRefresh = nullptr;
    QPushButton* cmdPhysicalExam = nullptr;
    QPushButton* cmdViewSummary = nullptr;
    QGroupBox* Frame6 = nullptr;  // the admitting information
    QPlainTextEdit* txtAdmDiagnosis = nullptr;
    QGroupBox* fraChiefComplaints = nullptr; // "Chief Complaints", the out-patient's coded complaints
    QGroupBox* frame8 = nullptr;  // "Past Medical History:"
    QGroupBox* frame9 = nullptr;  // "Allergies:"
    QGroupBox* frame10 = nullptr; // personal and social history
    QGroupBox* frame11 = nullptr; // "Family History:"
    QGroupBox* fraHistory = nullptr; // history of present illness
    QLabel* lblLabel47 = nullptr; // "Chief Complaints:"
    QLabel* lblLabel49 = nullptr; // "Manner of Admission:"
    QPlainTextEdit* txtChiefComplaints = nullptr;
    QLineEdit* txtMannerOfAdmission = nullptr;
    QLabel* Label12 = nullptr; // the height unit beside the profile's height
    // The history controls of site "ZQ": 0 "Admitting Information" holds the three histories, 1 "Physical
    // Examination" the examination. Made (hidden) only at that site, by the load or by the profile's page, whichever
    // comes first (MakeZQControls); null elsewhere.
    zq::PersonalSocialHistory* ZQPersonalSocialHistory = nullptr;
    zq::PastMedicalHistory* ZQPastMedicalHistory = nullptr;
    zq::FamilyMedicalHistory* ZQFamilyMedicalHistory = nullptr;
    zq::PhysicalExam* ZQPhysicalExam = nullptr;

    // Tab 6 "&Clinical Summary"
    QTextEdit* rtbClinical = nullptr;
    ui::FlexGrid* mshflexClin = nullptr; // made with its tab
    std::array<QPushButton*, 1> cmdClinical{};
    std::array<QPushButton*, 2> cmdClinicalOption{};

    // Tab 7 "Schedule Operation" (always hidden)
    QGroupBox* fraSchedule = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void BuildHeader();
    void BuildButtons();
    // The doors as a new chart has them: enabled while the window each opens is registered, except the height and
    // weight and the discharge order, which the load's rules enable.
    void SetDoorsAsMade();
    void BuildTabs();
    void LayOut();
    void Form_KeyPress(int& keyAscii);
    void Form_Unload();
    void UnloadChecklists(bool withNeuroExams);
    friend class ChartPart;
    void BuildWithPage(QWidget* page, ChartPart* part);
    // A part just built: on a page already showing, its new controls show and take their places at once.
    void ShowBuilt(const ChartPart* part);

    std::array<QWidget*, MainTabCount> pages_{};
    std::array<QWidget*, ResultTabCount> resultPages_{};
    std::vector<std::unique_ptr<ChartPart>> parts_;
    // The pages whose first showing builds a part, with that part.
    std::vector<std::pair<QWidget*, ChartPart*>> pagedParts_;
    QScrollArea* scroll_ = nullptr;
    QMetaObject::Connection keepFocusInView_; // ends with the window, before its children go
    bool inPatientList_ = true;
    bool unloaded_ = false;
    bool spare_ = false;
};

// The chart's parts (ChartParts.cpp), made with every chart window in this order.
std::vector<ChartPartFactory> ChartParts();

// The department checklists that live while a chart lives and go with it (opened by request entry): each is closed
// through its registered window when the chart unloads.
inline const std::array<const char*, 7> ChecklistWindows{"frmPTFile", "frmCTfile", "frmRTfile", "frmAudio",
                                                         "frmHeart", "frmNuclear", "frmNeuRoExams"};

} // namespace chart
