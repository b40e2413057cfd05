#pragma once

// The main window: the program's start-up object and the parent of every other window. Its load is the start-up
// sequence (single instance, sign-in, settings, agent, station-log row, status bar, menu switches, components,
// then one second later the splash and the patient list); closing it is the exit sequence. It owns the alert
// timers, the alert buttons and the announcing agent, and the menus that act on the current patient.

#include "mainwindow/MenuTree.h"

#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QLockFile;
class QLineEdit;
class QMdiArea;
class QProgressBar;
class QPushButton;
class QToolBar;
class QToolButton;
class QStatusBar;

namespace agent {
class AgentControl;
}
namespace components {
class ScopedConnectionRegistration;
class clsPatientSearch;
class PatientSummary;
}
namespace login {
class clsCurrentuser;
}

namespace mainwindow {

class frmSearch;

class mdiERMenu : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window's controls in their design states (menus, toolbar, status bar, timers off); nothing of
    // the start-up runs yet.
    mdiERMenu();
    ~mdiERMenu() override;

    // The start-up sequence. False when it closed the window (second instance, no connection, no agent
    // character, or an error); the program then ends. Throws ComponentUnavailable (ComponentTable.h) when a
    // component cannot be created: the program ends at once, without the exit sequence.
    bool Form_Load();
    bool StartupDone() const { return startupDone_; }

    // ---- Menus and toolbar, by the names of the design.
    QAction* Menu(const QString& name) const { return menus_.Item(name); }
    const MenuItems& Menus() const { return menus_; }
    // Sets a menu's enabled state; a menu whose window is not built yet stays disabled (UnbuiltMenus).
    void SetMenuEnabled(const QString& name, bool enabled);
    void SetMenuVisible(const QString& name, bool visible);
    // The menus that stay disabled because the window or report they open is not part of the program yet.
    QStringList UnbuiltMenus() const;
    // The same for the toolbar buttons ("Toolbar1.Register"), the alert controls ("cmdPanicLab", "txtPanic",
    // "cmdCommunication") and the patient list's links ("frmSearch.lblProcedures(0)"): the ones that stay
    // disabled because the window they open is not part of the program yet.
    QStringList UnbuiltControls() const;
    // Toolbar buttons by key: "Open", "Register", "Result", "Report", "Exit".
    QAction* ToolbarButton(const QString& key) const;
    // Pops up a hidden top-level menu (mnuInquiry, mnuReports) at the pointer.
    void PopupMenu(const QString& name);

    QMdiArea* MdiArea() const { return mdiArea_; }
    QToolBar* Toolbar1 = nullptr;
    QStatusBar* StbEr = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    // Status bar panels 1 to 8 (index 0 to 7).
    std::array<QLabel*, 8> Panels{};

    // ---- Alert controls on the toolbar.
    QPushButton* cmdPanicLab = nullptr;
    QLineEdit* txtPanic = nullptr;
    QPushButton* cmdCommunication = nullptr;
    QWidget* Picture2 = nullptr;
    std::array<QLabel*, 2> lblCS{};

    // Whether the alert buttons are shown (they sit on the toolbar, which shows them through its actions).
    bool PanicAlertShown() const;
    bool CommunicationAlertShown() const;

    // ---- Timers (all off at design).
    QTimer Timer1, tmrLBAbnormal, tmrPlayPanicValue, tmrComm, tmrButton, tmrTotalCurrent, tmrNotice, tmrMerlin;
    agent::AgentControl& Agent1() const { return *agent_; }
    int BlinkStep() const { return blinkStep_; }

    // ---- The patient list (a child window; created on first use).
    frmSearch* PatientList() const;
    frmSearch& ShowPatientList();

    // ---- Handlers.
    void Timer1_Timer();
    void tmrLBAbnormal_Timer();   // panic-value poll
    void tmrPlayPanicValue_Timer();
    void tmrComm_Timer();         // results-to-print poll
    void tmrButton_Timer();       // blink
    void tmrTotalCurrent_Timer(); // census poll
    void tmrNotice_Timer();       // discharge-notice poll
    void tmrMerlin_Timer();
    void cmdPanicLab_Click();
    void cmdCommunication_Click();
    void lblCS_Click(int index);
    void mnuListDischargeNotice_Click();
    void Agent1_DblClick(const QString& characterName);
    void Toolbar1_ButtonClick(const QString& key);
    void Toolbar1_ButtonMenuClick(const QString& key);
    void GetAffiliatedOnly(bool value);
    // Closes the chart, the charge slip, the cash assessment and the receivable window, then searches the list again.
    void CloseChartAndRefreshList();

    const QString& HelpFile() const { return helpFile_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildToolbar();
    void OpenToTheScreen();
    void BuildStatusBar();
    void BuildTimers();
    void WireMenus();
    void Form_Unload();
    bool LoadAgentCharacter();
    void LoadBackgroundPicture();
    void CreateComponents();
    void RunInitialisationChain();
    void AnnounceDischargeNotice();
    void HideAgentCharacter();
    void CloseAtStartup();
    void ReleaseEverything();
    SwitchTargets Targets();
    void RunSwitchGroup(const std::function<void()>& group);
    void ApplyUnbuiltMenus();
    void ApplyUnbuiltControls();
    QStringList ReportMenus() const;
    QStringList WindowsNeeded(const QString& name) const;
    bool IsUnbuilt(const QString& name) const;

    MenuItems menus_;
    QHash<QString, bool> desiredEnabled_;
    QSet<QString> reportMenus_;
    std::array<QAction*, 2> panicActions_{};
    QAction* commAction_ = nullptr;
    std::unique_ptr<QLockFile> instanceLock_;
    std::shared_ptr<login::clsCurrentuser> currentUser_;
    // The log-in object's connection, registered for the components while the object lives.
    std::unique_ptr<components::ScopedConnectionRegistration> connectionRegistration_;
    std::shared_ptr<components::clsPatientSearch> patientSearch_;
    std::shared_ptr<components::PatientSummary> patientLookup_;
    QString helpFile_;
    QMdiArea* mdiArea_ = nullptr;
    QHash<QString, QAction*> toolbarButtons_;
    QToolButton* exitButton_ = nullptr;
    std::unique_ptr<agent::AgentControl> agent_;
    QPointer<frmSearch> patientList_;
    bool startupDone_ = false;
    bool exitDone_ = false;
    int blinkStep_ = 0;
    bool panicErrorShown_ = false;
    bool commErrorShown_ = false;
};

// The running main window (nullptr before one is built).
mdiERMenu* MainMenu();

} // namespace mainwindow
