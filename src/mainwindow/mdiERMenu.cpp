/*
 * Builds the main window with its menus, toolbar, status bar and timers, signs the user in, and
 * then runs the station's polls and alerts until the exit. Form_Load takes the numbered start-up
 * steps in order and ends by starting Timer1, whose single tick shows the splash and the patient
 * list and begins the optional polls. Menu states are kept twice, as wanted in desiredEnabled_ and
 * as shown on the actions, because an entry whose window is not built stays disabled whatever is
 * wanted. Form_Unload ends the work once, and ReleaseEverything later frees what must outlive it,
 * above all the connection held by the log-in object.
 */
#include "mainwindow/mdiERMenu.h"

#include "platform/agent/AgentControl.h"
#include "platform/components/ConnectionRegistry.h"
#include "platform/components/ComponentObjects.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/components/clsPatientSearch.h"
#include "core/CurrentPatient.h"
#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/WindowHooks.h"
#include "core/modGlobals.h"
#include "core/modLabResults.h"
#include "core/modPatientLookups.h"
#include "core/modSettings.h"
#include "platform/login/ProgramFiles.h"
#include "platform/reports/ReportDefinition.h"
#include "platform/login/clsCurrentuser.h"
#include "mainwindow/ComponentTable.h"
#include "mainwindow/WindowMenus.h"
#include "mainwindow/frmSearch.h"
#include "mainwindow/frmSplash.h"
#include "platform/sound/PlaySound.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"
#include "platform/vb/Format.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QCursor>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QLockFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <utility>
#include <vector>

namespace mainwindow {

namespace {

// Set by the constructor and emptied by the destructor of the same window, so MainMenu() gives
// null before and after that window's life.
mdiERMenu* g_main = nullptr;

// Each arg() fills the lowest numbered place left, so 2, 4 and 7 would give "2.4.7". The window
// title and the station log both use this text.
const QString kVersion = QStringLiteral("%1.%2.%3").arg(ER_VERSION_MAJOR).arg(ER_VERSION_MINOR).arg(ER_VERSION_PATCH);

using core::Notify;

// Turns a timer on as the old timers did: one that runs already keeps its phase.
void Enable(QTimer& timer)
{
    // QTimer::start on a running timer begins its interval anew, so a caller that came more often
    // than the interval would put the tick off again and again.
    if (!timer.isActive())
        timer.start();
}

// The blink colours of the results-to-print button and of the panic-value button, twelve steps.
struct Rgb {
    int r, g, b;
};
// Both tables run to their far colour and back, with equal entries at 5 and 6 and at 11 and 0, so
// the wrap makes no jump. One shared blinkStep_ indexes them both and wraps after 11, so they must
// keep the same length. At 50 ms a step, one round takes 600 ms.
constexpr std::array<Rgb, 12> kCommunicationBlink{{{255, 255, 192}, {255, 255, 128}, {255, 255, 0}, {192, 192, 0},
                                                   {128, 128, 0}, {64, 64, 0}, {64, 64, 0}, {128, 128, 0},
                                                   {192, 192, 0}, {255, 255, 0}, {255, 255, 128}, {255, 255, 192}}};
constexpr std::array<Rgb, 12> kPanicBlink{{{255, 192, 192}, {255, 176, 176}, {255, 160, 160}, {255, 128, 128},
                                           {255, 64, 64}, {255, 0, 0}, {255, 0, 0}, {255, 64, 64}, {255, 128, 128},
                                           {255, 160, 160}, {255, 176, 176}, {255, 192, 192}}};

void SetBackColour(QWidget* w, const Rgb& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Button, QColor(c.r, c.g, c.b));
    w->setPalette(p);
    w->setAutoFillBackground(true);
    // The property repeats the colour under a name of its own, so it can be read back without
    // going through the palette.
    w->setProperty("BackColor", QColor(c.r, c.g, c.b));
}

// The built-in background of the main window's work area.
QPixmap BuiltInBackground()
{
    QPixmap pixmap(640, 480);
    QPainter painter(&pixmap);
    QLinearGradient gradient(0, 0, 0, 480);
    gradient.setColorAt(0, QColor(0xE8, 0xF0, 0xF8));
    gradient.setColorAt(1, QColor(0xB8, 0xC8, 0xDC));
    // A pixmap made from a size alone has undefined contents, so the gradient has to cover all of
    // it.
    painter.fillRect(pixmap.rect(), gradient);
    return pixmap;
}

// Loading, looking up, unloading and the double-click check all go by this one name, so they must
// keep sharing it.
const QString kCharacterName = QStringLiteral("merlin");

// ---- Alt and a letter: the active window's own controls before the main menu

// A control of a window that answers a mnemonic: a button, a tab, a label's box, a group box.
struct MnemonicTarget {
    QWidget* control = nullptr;
    int tab = -1; // the tab of a tab bar
};

bool Answers(const QString& caption, const QKeySequence& key)
{
    // A caption "&Save" has the mnemonic Alt+S. A caption without a marked letter gives an empty
    // sequence, which cannot match because the filter never passes an empty key.
    return !caption.isEmpty() && QKeySequence::mnemonic(caption) == key;
}

// The controls of `form` that answer the key, in focus-chain order: only those the user can see and use.
std::vector<MnemonicTarget> MnemonicTargets(QWidget* form, const QKeySequence& key)
{
    std::vector<MnemonicTarget> targets;
    // isVisible() is true only when the parents are visible too, so the controls on a tab page
    // that is not shown drop out here.
    const auto usable = [](const QWidget* w) { return w->isVisible() && w->isEnabled(); };
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!usable(w))
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (Answers(button->text(), key))
                targets.push_back({button});
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            QWidget* buddy = label->buddy();
            // The label stands for its buddy, so the buddy has to be usable. This test is also
            // what lets Trigger and FocusNextOf use label->buddy() without a null check.
            if (buddy && usable(buddy) && Answers(label->text(), key))
                targets.push_back({label});
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabVisible(i) && tabs->isTabEnabled(i) && Answers(tabs->tabText(i), key))
                    targets.push_back({tabs, i});
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            if (Answers(group->title(), key))
                targets.push_back({group});
        }
    }
    // The tab already shown gives way to another control of the same letter ("&Send Requests" to its own "&Save").
    if (targets.size() > 1)
        targets.erase(std::remove_if(targets.begin(), targets.end(),
                                     [](const MnemonicTarget& t) {
                                         // This runs only with two or more targets, so a current
                                         // tab that is the sole answer stays, and Trigger then
                                         // moves the focus into its page. Targets that are not tab
                                         // bars are kept.
                                         auto* tabs = qobject_cast<QTabBar*>(t.control);
                                         return tabs && tabs->currentIndex() == t.tab;
                                     }),
                      targets.end());
    return targets;
}

// Does what the control's mnemonic does: a button is pressed, a tab is shown (the focus going into its page), a
// label's box or a group box's first control takes the focus.
void Trigger(const MnemonicTarget& target)
{
    if (auto* tabs = qobject_cast<QTabBar*>(target.control)) {
        tabs->setCurrentIndex(target.tab);
        // A tab bar that does not belong to a QTabWidget has no page to find; then only the tab
        // changes and the focus stays where it is.
        auto* widget = qobject_cast<QTabWidget*>(tabs->parentWidget());
        QWidget* page = widget ? widget->currentWidget() : nullptr;
        QWidget* focused = QApplication::focusWidget();
        // A control inside the page that has the focus already keeps it. The focus moves when it
        // is outside the page or nowhere.
        if (page && focused != page && !(focused && page->isAncestorOf(focused))) {
            // The page takes the focus itself if it accepts Tab; otherwise the search for the
            // first control starts from the page.
            QWidget* first = (page->focusPolicy() & Qt::TabFocus) ? page : ui::NextInTabOrder(page, page);
            if (first)
                first->setFocus(Qt::ShortcutFocusReason);
        }
        return;
    }
    if (auto* label = qobject_cast<QLabel*>(target.control)) {
        label->buddy()->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    if (auto* group = qobject_cast<QGroupBox*>(target.control)) {
        // The check comes before the search below, because a checkable group box enables or
        // disables its children with it.
        if (group->isCheckable())
            group->setChecked(!group->isChecked());
        if (QWidget* first = ui::NextInTabOrder(group, group))
            first->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(target.control)) {
        // Moving the focus first lets the field being left finish its editing before the button's
        // action reads it.
        button->setFocus(Qt::ShortcutFocusReason);
        button->click();
    }
}

// Qt gives Alt and a letter to the menu bar when the active child window has a control with the same mnemonic (the
// menu bar's were registered first). This filter gives it to the child window instead: a mnemonic of the window the
// nurse works in always comes before the main menu's. A mnemonic that several controls of the window share moves the
// focus from one to the next without pressing any, as Qt does within one window.
class WindowMnemonicsFirst final : public QObject {
public:
    // As a child of the main window the filter is deleted with it. Installed on the application
    // object, it is offered the events of all objects in the thread, which is why eventFilter
    // drops other event types first.
    explicit WindowMnemonicsFirst(mdiERMenu& main) : QObject(&main), main_(main)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    // Works in two phases. Qt sends ShortcutOverride before it looks for a matching shortcut;
    // accepting it keeps the menu bar out and brings the same key back as a KeyPress. With "&Save"
    // in the active child window, Alt+S first sets pending_, and the KeyPress that follows matches
    // it, presses the button and is consumed.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
            return false;
        // Key events also pass through objects that are not widgets, such as the native window
        // object; the casts to QWidget below rely on this test.
        if (!watched->isWidgetType())
            return false;
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        const QKeySequence key = MnemonicOf(*keyEvent);
        if (key.isEmpty()) {
            // Another key ends the wait, so a mnemonic claimed earlier cannot match a later,
            // unrelated key press.
            pending_ = QKeySequence();
            return false;
        }
        if (type == QEvent::ShortcutOverride) {
            QWidget* form = ActiveForm(static_cast<QWidget*>(watched));
            if (!form || MnemonicTargets(form, key).empty())
                return false;
            // Taken by the window: the key comes as a key press to the control with the focus, and goes no further.
            pending_ = key;
            event->accept();
            return true;
        }
        // A key press that was not claimed in the first phase is left to Qt.
        if (pending_ != key)
            return false;
        // Emptied before the action, because a button's click may open a dialog with its own event
        // loop, and the keys typed there come through this filter as well.
        pending_ = QKeySequence();
        if (QWidget* form = ActiveForm(static_cast<QWidget*>(watched))) {
            // The targets are looked up again, since the window may have changed between the two
            // events. If none is left the key is still consumed, because it was already claimed.
            const std::vector<MnemonicTarget> targets = MnemonicTargets(form, key);
            if (targets.size() == 1)
                Trigger(targets.front());
            else if (!targets.empty())
                FocusNextOf(targets);
        }
        event->accept();
        return true;
    }

private:
    // Alt with a letter or a digit (Shift allowed), as a mnemonic; empty for any other key.
    static QKeySequence MnemonicOf(const QKeyEvent& event)
    {
        // With Shift and the keypad flag masked out, Alt+Shift+S counts as Alt+S, while Ctrl+Alt+S
        // fails the comparison with Alt alone and gives an empty sequence.
        const Qt::KeyboardModifiers modifiers = event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        const int k = event.key();
        if (modifiers != Qt::AltModifier)
            return {};
        if (!((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)))
            return {};
        return QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(k)));
    }

    // The child window of the main window that holds the widget the key was typed into; none for a key typed
    // into a window of its own (a dialog) or into the main window's own bars.
    QWidget* ActiveForm(QWidget* receiver) const
    {
        if (receiver->window() != &main_)
            return nullptr;
        // Climbs from the receiver to the nearest sub-window and returns the form inside it, not
        // the frame. A receiver in the toolbar reaches the main window without meeting one.
        for (QWidget* w = receiver; w && w != &main_; w = w->parentWidget())
            if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
                return sub->widget();
        return nullptr;
    }

    // The list must not be empty. When the third of three targets has the focus, (2 + 1) % 3 gives
    // 0 and the round begins again; when none has it, the first is taken.
    static void FocusNextOf(const std::vector<MnemonicTarget>& targets)
    {
        const QWidget* focused = QApplication::focusWidget();
        std::size_t next = 0;
        for (std::size_t i = 0; i < targets.size(); ++i)
            if (targets[i].control == focused)
                next = (i + 1) % targets.size();
        QWidget* control = targets[next].control;
        if (auto* label = qobject_cast<QLabel*>(control))
            control = label->buddy();
        control->setFocus(Qt::ShortcutFocusReason);
    }

    mdiERMenu& main_;
    QKeySequence pending_;
};

} // namespace

mdiERMenu* MainMenu() { return g_main; }

mdiERMenu::mdiERMenu() : agent_(std::make_unique<agent::AgentControl>())
{
    g_main = this;
    // These three functions let the core call this window without knowing its type. They capture
    // this, so the destructor has to empty them.
    core::SetCloseChartAndRefreshList([this] { CloseChartAndRefreshList(); });
    core::SetNoticePollOn([this] { Enable(tmrNotice); });
    core::SetChartLeftForPatientList([this] {
        // The patient list may be closed when the chart is left; then there is nothing to update.
        if (frmSearch* list = PatientList()) {
            list->SetLinksEnabled(false);
            list->mshflexList->setFocus();
        }
    });
    setObjectName(QStringLiteral("mdiERMenu"));
    setWindowTitle(QStringLiteral("Lumira Orvanta - Emergency Room"));
    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("MDIClient"));
    mdiArea_->setBackground(QBrush(BuiltInBackground()));
    // A window opened over a maximised one (the cash assessment over the chart) keeps its own size, and the window
    // behind stays as it was, in its place: it is not turned into a small window hidden behind a maximised one.
    mdiArea_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    setCentralWidget(mdiArea_);
    BuildMenuBar(*menuBar(), menus_, this);
    // A hidden action answers isEnabled() false whatever was set on it, so the wanted states come from the tree.
    std::function<void(const std::vector<MenuNode>&)> designStates = [&](const std::vector<MenuNode>& nodes) {
        // The lambda calls itself for the child nodes, which is why it is a std::function that
        // captures itself by reference.
        for (const MenuNode& node : nodes) {
            desiredEnabled_.insert(node.name, !node.disabled);
            designStates(node.children);
        }
    };
    designStates(MainMenuTree());
    // The order of the next steps matters. WireMenus needs the menu bar's actions and fills
    // reportMenus_; ApplyUnbuiltMenus reads that set and asks for toolbar buttons, and
    // ToolbarButton throws when one is missing.
    BuildToolbar();
    BuildStatusBar();
    BuildTimers();
    WireMenus();
    ApplyUnbuiltMenus();
    // Not leaked: its constructor makes the main window its parent.
    new WindowMnemonicsFirst(*this);
    connect(agent_.get(), &agent::AgentControl::DblClick, this, &mdiERMenu::Agent1_DblClick);
    resize(1024, 720);
    OpenToTheScreen();
}

void mdiERMenu::OpenToTheScreen()
{
    // The station's work area is the whole screen; every window the program shows fits the screen, scrolling
    // where it is larger.
    // Its normal size is the screen's too, for a desktop that does not maximise windows itself.
    setGeometry(ui::AvailableArea(this));
    setWindowState(windowState() | Qt::WindowMaximized);
    ui::FitWindowsToScreen();
}

mdiERMenu::~mdiERMenu()
{
    // Does nothing if the close event has already run it; otherwise a window destroyed without
    // being closed still ends its work here.
    Form_Unload();
    ReleaseEverything();
    // A later main window may have taken over the pointer and the callbacks; only the present
    // holder clears them.
    if (g_main == this) {
        g_main = nullptr;
        core::SetCloseChartAndRefreshList({});
        core::SetNoticePollOn({});
        core::SetChartLeftForPatientList({});
    }
}

// ---- Controls

void mdiERMenu::BuildToolbar()
{
    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The key serves three times: as the action's object name, as its place in toolbarButtons_,
    // and as the argument that Toolbar1_ButtonClick branches on.
    const struct {
        const char* key;
        const char* caption;
        const char* tip;
        QStyle::StandardPixmap icon;
    } buttons[] = {
        {"Open", "Patient List", "Patient List", QStyle::SP_FileDialogListView},
        {"Register", "ER Registration", "Register Patient", QStyle::SP_FileDialogNewFolder},
        {"Result", "Result Entry", "Result Entry", QStyle::SP_FileDialogDetailedView},
        {"Report", "View Reports", "View Reports", QStyle::SP_FileDialogContentsView},
    };
    for (const auto& b : buttons) {
        const QString key = QString::fromLatin1(b.key);
        QAction* action = Toolbar1->addAction(style()->standardIcon(b.icon), QString::fromLatin1(b.caption));
        action->setObjectName(key);
        action->setToolTip(QString::fromLatin1(b.tip));
        // The key is captured by value because the loop's variable is gone when the button is
        // pressed.
        connect(action, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
        toolbarButtons_.insert(key, action);
    }
    // The Exit button: pressing it does nothing; its drop-down holds the one item that closes the program.
    exitButton_ = new QToolButton(Toolbar1);
    exitButton_->setObjectName(QStringLiteral("Exit"));
    exitButton_->setText(QStringLiteral("Exit Application"));
    exitButton_->setToolTip(QStringLiteral("Exit Application"));
    exitButton_->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    exitButton_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // This mode splits the button: its face sends clicked, and only the arrow opens the menu.
    exitButton_->setPopupMode(QToolButton::MenuButtonPopup);
    auto* exitMenu = new QMenu(exitButton_);
    QAction* exitItem = exitMenu->addAction(QStringLiteral("Exit Application"));
    exitItem->setObjectName(QStringLiteral("ExitItem"));
    exitItem->setData(QStringLiteral("Exit"));
    exitButton_->setMenu(exitMenu);
    connect(exitButton_, &QToolButton::clicked, this, [this] { Toolbar1_ButtonClick(QStringLiteral("Exit")); });
    connect(exitItem, &QAction::triggered, this, [this] { Toolbar1_ButtonMenuClick(QStringLiteral("Exit")); });
    toolbarButtons_.insert(QStringLiteral("Exit"), Toolbar1->addWidget(exitButton_));

    // The alert controls and the census, then the progress bar the patient list uses.
    txtPanic = new QLineEdit(QStringLiteral("Panic Value Results"), Toolbar1);
    txtPanic->setObjectName(QStringLiteral("txtPanic"));
    txtPanic->setReadOnly(true);
    txtPanic->setMaximumWidth(ui::TwipsToPixelsX(2000));
    // A line edit has no clicked signal, so the mouse release is caught in this window's
    // eventFilter; the census labels below use the same way.
    txtPanic->installEventFilter(this);
    cmdPanicLab = new QPushButton(QStringLiteral("Panic Values"), Toolbar1);
    cmdPanicLab->setObjectName(QStringLiteral("cmdPanicLab"));
    SetBackColour(cmdPanicLab, {255, 0, 0});
    cmdCommunication = new QPushButton(QStringLiteral("Results to Print"), Toolbar1);
    cmdCommunication->setObjectName(QStringLiteral("cmdCommunication"));
    connect(cmdPanicLab, &QPushButton::clicked, this, &mdiERMenu::cmdPanicLab_Click);
    connect(cmdCommunication, &QPushButton::clicked, this, &mdiERMenu::cmdCommunication_Click);
    // A widget in a toolbar is shown and hidden through the action that addWidget returns, so
    // these actions are kept and the alert code works on them instead of on the widgets.
    panicActions_[0] = Toolbar1->addWidget(cmdPanicLab);
    panicActions_[1] = Toolbar1->addWidget(txtPanic);
    commAction_ = Toolbar1->addWidget(cmdCommunication);
    panicActions_[0]->setVisible(false);
    panicActions_[1]->setVisible(false);
    commAction_->setVisible(false);

    // The census box sits at the right end of the toolbar, whatever the window's width: a spacer fills the rest.
    auto* spacer = new QWidget(Toolbar1);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    Toolbar1->addWidget(spacer);
    Picture2 = new QWidget(Toolbar1);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    auto* layout = new QHBoxLayout(Picture2);
    layout->setContentsMargins(4, 0, 8, 0);
    for (int i = 0; i < 2; ++i) {
        lblCS[i] = new QLabel(Picture2);
        lblCS[i]->setObjectName(QStringLiteral("lblCS(%1)").arg(i));
        lblCS[i]->installEventFilter(this);
        // Both labels stay hidden until the showCensusLabels target is called.
        lblCS[i]->hide();
        layout->addWidget(lblCS[i]);
    }
    lblCS[0]->setText(QStringLiteral("Total Current Px:"));
    QFont bold = lblCS[1]->font();
    bold.setBold(true);
    lblCS[1]->setFont(bold);
    Toolbar1->addWidget(Picture2);
}

void mdiERMenu::BuildStatusBar()
{
    StbEr = statusBar();
    StbEr->setObjectName(QStringLiteral("StbEr"));
    const char* texts[] = {"USER'S INITIAL ", "", "", "CAPS", "NUM", "", "", "Server Name"};
    // Panels counts from 0 and the object names from 1, so Panels[2] is "Panel3". That panel later
    // holds the employee's name, and it alone stretches.
    for (int i = 0; i < 8; ++i) {
        Panels[i] = new QLabel(QString::fromLatin1(texts[i]), StbEr);
        Panels[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        Panels[i]->setFrameShape(QFrame::StyledPanel);
        Panels[i]->setMinimumWidth(ui::TwipsToPixelsX(i == 2 ? 3000 : 900));
        StbEr->addWidget(Panels[i], i == 2 ? 1 : 0);
    }
    // The progress bar the patient list uses, at the right of the status bar.
    ProgressBar1 = new QProgressBar(StbEr);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setMaximumWidth(ui::TwipsToPixelsX(2400));
    StbEr->addPermanentWidget(ProgressBar1);
    ProgressBar1->hide();
    Panels[0]->setToolTip(QStringLiteral("USER'S INITIAL "));
    Panels[7]->setToolTip(QStringLiteral("Server Name"));
    // Panels 6 and 7 show the workstation's time and date.
    auto* clock = new QTimer(this);
    clock->setInterval(1000);
    auto tick = [this] {
        const QDateTime now = QDateTime::currentDateTime();
        Panels[5]->setText(vb::Format(now, QStringLiteral("h:nn AM/PM")));
        Panels[6]->setText(vb::Format(now, QStringLiteral("mm/dd/yyyy")));
    };
    connect(clock, &QTimer::timeout, this, tick);
    // Fills the time and date at once; the first tick comes only a second later.
    tick();
    clock->start();
}

void mdiERMenu::BuildTimers()
{
    const struct {
        QTimer* timer;
        int ms;
        void (mdiERMenu::*handler)();
        const char* name;
    } timers[] = {
        {&Timer1, 1000, &mdiERMenu::Timer1_Timer, "Timer1"},
        {&tmrLBAbnormal, 30000, &mdiERMenu::tmrLBAbnormal_Timer, "tmrLBAbnormal"},
        {&tmrPlayPanicValue, 5000, &mdiERMenu::tmrPlayPanicValue_Timer, "tmrPlayPanicValue"},
        {&tmrComm, 5000, &mdiERMenu::tmrComm_Timer, "tmrComm"},
        {&tmrButton, 50, &mdiERMenu::tmrButton_Timer, "tmrButton"},
        {&tmrTotalCurrent, 60000, &mdiERMenu::tmrTotalCurrent_Timer, "tmrTotalCurrent"},
        {&tmrNotice, 60000, &mdiERMenu::tmrNotice_Timer, "tmrNotice"},
        {&tmrMerlin, 15000, &mdiERMenu::tmrMerlin_Timer, "tmrMerlin"},
    };
    for (const auto& t : timers) {
        t.timer->setObjectName(QString::fromLatin1(t.name));
        t.timer->setInterval(t.ms);
        // No timer runs after the set-up. Form_Load starts Timer1, and the others are started by
        // the switch targets, by Timer1_Timer or by one another's handlers.
        t.timer->stop();
        connect(t.timer, &QTimer::timeout, this, t.handler);
    }
}

void mdiERMenu::WireMenus()
{
    connect(Menu(QStringLiteral("mnuPatientList")), &QAction::triggered, this, [this] { ShowPatientList(); });
    connect(Menu(QStringLiteral("mnuExitNa")), &QAction::triggered, this, &QWidget::close);
    connect(Menu(QStringLiteral("mnuListDischargeNotice")), &QAction::triggered, this,
            &mdiERMenu::mnuListDischargeNotice_Click);
    WireMenuHandlers(*this);
    // The report menus open the report handlers, which register under the menu's own name.
    const QStringList reports = ReportMenus();
    // Must be filled before IsUnbuilt is first asked about a report entry, because WindowsNeeded
    // recognises those entries by this set alone.
    reportMenus_ = QSet<QString>(reports.cbegin(), reports.cend());
    for (const QString& name : reports) {
        connect(Menu(name), &QAction::triggered, this, [name] {
            // Asked again at the click, so an entry whose handler is not registered does nothing.
            if (core::IsWindowBuilt(name))
                core::ShowWindow(name);
        });
    }
}

QStringList mdiERMenu::ReportMenus() const
{
    QStringList names;
    const QHash<QString, QStringList>& needs = MenuWindowNeeds();
    // Without a Reports menu the result is an empty list.
    QMenu* reports = menus_.SubMenu(QStringLiteral("mnuReports"));
    // Every leaf under the Reports menu that no handler of the main window owns.
    std::function<void(QMenu*)> walk = [&](QMenu* menu) {
        for (QAction* a : menu->actions()) {
            if (a->isSeparator())
                continue;
            // An entry with a submenu is only walked through; its own name is not listed.
            if (a->menu())
                walk(a->menu());
            else if (!needs.contains(a->objectName()))
                names << a->objectName();
        }
    };
    if (reports)
        walk(reports);
    return names;
}

// Three cases: an entry of the needs table gives its windows, a report entry needs the handler of
// its own name, and any other name needs nothing and therefore counts as built.
QStringList mdiERMenu::WindowsNeeded(const QString& name) const
{
    const QHash<QString, QStringList>& needs = MenuWindowNeeds();
    const auto it = needs.constFind(name);
    if (it != needs.constEnd())
        return *it;
    if (reportMenus_.contains(name))
        return {name};
    return {};
}

bool mdiERMenu::IsUnbuilt(const QString& name) const
{
    // A single missing need is enough to make the entry unbuilt.
    for (const QString& need : WindowsNeeded(name)) {
        // A report file the entry prints is there when its definition is in the program's report folder.
        const QStringList folders = login::ReportSearchFolders();
        // The ending chooses the test, in capitals or not: a name ending in .rpt has to be found
        // in at least one report folder, and any other name has to be a registered window.
        const bool built = need.endsWith(QLatin1String(".rpt"), Qt::CaseInsensitive)
                               ? std::any_of(folders.cbegin(), folders.cend(),
                                             [&](const QString& f) { return !reports::FindInFolder(f, need).isEmpty(); })
                               : core::IsWindowBuilt(need);
        if (!built)
            return true;
    }
    return false;
}

QStringList mdiERMenu::UnbuiltMenus() const
{
    QStringList names;
    for (const QString& name : menus_.Names())
        if (IsUnbuilt(name))
            names << name;
    return names;
}

void mdiERMenu::ApplyUnbuiltMenus()
{
    for (const QString& name : menus_.Names())
        menus_.Item(name)->setEnabled(desiredEnabled_.value(name, true) && !IsUnbuilt(name));
    // A key that the table lacks gives an empty list, and all_of over an empty list is true, so
    // such a button would be enabled.
    const QStringList registerNeeds = MenuWindowNeeds().value(QStringLiteral("Register"));
    const QStringList resultNeeds = MenuWindowNeeds().value(QStringLiteral("Result"));
    auto built = [](const QStringList& windows) {
        return std::all_of(windows.cbegin(), windows.cend(), [](const QString& w) { return core::IsWindowBuilt(w); });
    };
    ToolbarButton(QStringLiteral("Register"))->setEnabled(built(registerNeeds));
    ToolbarButton(QStringLiteral("Result"))->setEnabled(built(resultNeeds));
    ApplyUnbuiltControls();
}

namespace {

// The main window's controls besides its menus that open a window of another subsystem, with the windows they
// open. Each stays disabled until its windows are part of the program.
const std::vector<std::pair<QString, QStringList>>& ControlWindowNeeds()
{
    // A static local is built at the first call, so it does not depend on the order in which other
    // files' globals are set up.
    static const std::vector<std::pair<QString, QStringList>> needs = {
        {QStringLiteral("Toolbar1.Register"), {QStringLiteral("frmRegister")}},
        {QStringLiteral("Toolbar1.Result"), {QStringLiteral("frmUpdateERRecord")}},
        {QStringLiteral("cmdPanicLab"), {QStringLiteral("frmPanicValues")}},
        {QStringLiteral("txtPanic"), {QStringLiteral("frmPanicValues")}},
        {QStringLiteral("cmdCommunication"), {QStringLiteral("frmAutoPrint")}},
    };
    return needs;
}

bool AllBuilt(const QStringList& windows)
{
    return std::all_of(windows.cbegin(), windows.cend(), [](const QString& w) { return core::IsWindowBuilt(w); });
}

} // namespace

QStringList mdiERMenu::UnbuiltControls() const
{
    QStringList names;
    for (const auto& [name, windows] : ControlWindowNeeds())
        if (!AllBuilt(windows))
            names << name;
    // The patient list's links open the chart.
    if (!frmSearch::LinksBuilt())
        for (int i = 0; i < 3; ++i)
            names << QStringLiteral("frmSearch.lblProcedures(%1)").arg(i);
    return names;
}

void mdiERMenu::ApplyUnbuiltControls()
{
    // The list also names the two toolbar buttons and the patient list's links, but only the three
    // alert controls are set here; ApplyUnbuiltMenus sets the buttons.
    const QStringList unbuilt = UnbuiltControls();
    cmdPanicLab->setEnabled(!unbuilt.contains(QStringLiteral("cmdPanicLab")));
    txtPanic->setEnabled(!unbuilt.contains(QStringLiteral("txtPanic")));
    cmdCommunication->setEnabled(!unbuilt.contains(QStringLiteral("cmdCommunication")));
}

void mdiERMenu::SetMenuEnabled(const QString& name, bool enabled)
{
    // The wish is stored even when the entry cannot be enabled, so a later ApplyUnbuiltMenus still
    // knows it.
    desiredEnabled_.insert(name, enabled);
    menus_.Item(name)->setEnabled(enabled && !IsUnbuilt(name));
}

void mdiERMenu::SetMenuVisible(const QString& name, bool visible) { menus_.Item(name)->setVisible(visible); }

QAction* mdiERMenu::ToolbarButton(const QString& key) const
{
    // value() gives null for an unknown key; the exception makes a misspelt key show at once
    // rather than as a null pointer in the caller.
    QAction* a = toolbarButtons_.value(key);
    if (!a)
        throw std::out_of_range(("no toolbar button " + key).toStdString());
    return a;
}

void mdiERMenu::PopupMenu(const QString& name)
{
    // popup() returns at once and does not wait for the choice.
    if (QMenu* menu = menus_.Popup(name))
        menu->popup(QCursor::pos());
}

// Puts the wanted states on the actions, lets the group change them, reads them back as the new
// wishes and then applies the build limits again. Take an entry that is wanted but whose window is
// not built: it is enabled first, read back as enabled, and disabled at the end with its wish
// still true. Without the first step its disabled state would be stored as the wish.
void mdiERMenu::RunSwitchGroup(const std::function<void()>& group)
{
    // The switches set the menus' own states; a menu of a window not built yet stays disabled afterwards.
    for (const QString& name : menus_.Names())
        menus_.Item(name)->setEnabled(desiredEnabled_.value(name, true));
    group();
    for (const QString& name : menus_.Names()) {
        QAction* item = menus_.Item(name);
        // A hidden action tells its own enabled state only while it is visible.
        const bool hidden = !item->isVisible();
        // A hidden item is made visible only for the reading, so its change signals are held back
        // meanwhile.
        const QSignalBlocker blocker(item);
        if (hidden)
            item->setVisible(true);
        desiredEnabled_.insert(name, item->isEnabled());
        if (hidden)
            item->setVisible(false);
    }
    ApplyUnbuiltMenus();
}

SwitchTargets mdiERMenu::Targets()
{
    // The functions capture this and are called back by the switch groups, so they must not
    // outlive the window.
    SwitchTargets t;
    t.enableCommTimers = [this] {
        Enable(tmrComm);
        Enable(tmrButton);
    };
    t.setResultCaption = [this](const QString& caption) {
        ToolbarButton(QStringLiteral("Result"))->setText(caption);
        Menu(QStringLiteral("mnuResult"))->setText(caption);
    };
    t.setLBAbnormalTimer = [this](bool on) {
        if (on) {
            Enable(tmrLBAbnormal);
            // Polls at once instead of leaving the first 30 seconds without an answer. The timer
            // is enabled before, not after, the poll.
            tmrLBAbnormal_Timer();
        } else {
            tmrLBAbnormal.stop();
        }
    };
    t.showCensusLabels = [this] {
        lblCS[0]->show();
        lblCS[1]->show();
    };
    return t;
}

// Handles clicks on controls that have no click signal of their own. The event always goes on to
// the base class, so the control gets it too.
bool mdiERMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        // A filter sees the mouse events of a disabled widget as well, so the box's state has to
        // be asked here.
        if (watched == txtPanic && txtPanic->isEnabled())
            cmdPanicLab_Click();
        else if (watched == lblCS[0])
            lblCS_Click(0);
        else if (watched == lblCS[1])
            lblCS_Click(1);
    }
    return QMainWindow::eventFilter(watched, event);
}

// The button and the text box are shown and hidden together, so the first action answers for both.
bool mdiERMenu::PanicAlertShown() const { return panicActions_[0]->isVisible(); }
bool mdiERMenu::CommunicationAlertShown() const { return commAction_->isVisible(); }

// ---- Start-up

bool mdiERMenu::Form_Load()
{
    // 1. One instance per user.
    instanceLock_ = std::make_unique<QLockFile>(login::DataFolder() + QStringLiteral("/er-station.lock"));
    // With 0 the lock's age is not counted against it. By default QLockFile may take a lock older
    // than 30 seconds for stale, and a working session lasts far longer.
    instanceLock_->setStaleLockTime(0);
    if (!instanceLock_->tryLock(0)) {
        // The lock was not obtained, so the object is dropped before the message is shown.
        instanceLock_.reset();
        Notify(QStringLiteral("Program is already loaded."));
        CloseAtStartup();
        return false;
    }
    try {
        // 2.
        startupDone_ = false;
        setWindowTitle(QStringLiteral("Lumira Orvanta - Emergency Room ") + kVersion);
        // 3. The log-in library and its own sign-in.
        currentUser_ = CreateComponent<login::clsCurrentuser>(QStringLiteral("Orvanta_User.clsCurrentuser"));
        // A plain pointer to an object that this window owns; Form_Unload and ReleaseEverything
        // empty it before the object goes.
        core::CurrentUser = currentUser_.get();
        core::MainForm = this;
        currentUser_->setPasswordDeptCode(QStringLiteral("33"));
        currentUser_->setHwndParentForm(this);
        // The department code and the parent window are set before this call, and the connection
        // is taken only after Connected() has answered true. The steps that follow work with that
        // connection.
        currentUser_->ShowMain();
        if (!currentUser_->Connected()) {
            Notify(QStringLiteral("Connection to server failed."), ui::Icon::Critical, QStringLiteral("Connection"));
            CloseAtStartup();
            return false;
        }
        db::Connection& connection = currentUser_->sqlconnection();
        // Refers to the log-in object's connection, so ReleaseEverything drops it before that
        // object.
        connectionRegistration_ = std::make_unique<components::ScopedConnectionRegistration>(connection);
        // 4.
        ToolbarButton(QStringLiteral("Result"))->setVisible(false);
        SetMenuEnabled(QStringLiteral("mnuResult"), false);
        // 5.
        core::HospAllowEditAmount = false;
        core::LoadHospitalSettings();
        // 6.
        if (!core::AppParams.DisableERDcrNotice() && !LoadAgentCharacter()) {
            // The && tries to load the character only when discharge notices are not disabled; a
            // station without notices starts without it.
            Notify(QStringLiteral("There's something wrong with Microsoft Agent Merlin.\n\nPlease make sure he's not missing."),
                   ui::Icon::Critical, QStringLiteral("Warning"));
            CloseAtStartup();
            return false;
        }
        // 7.
        LoadBackgroundPicture();
        helpFile_ = login::ProgramFolder() + QStringLiteral("/ER.Hlp");
        // 8.
        startupDone_ = true;
        core::StationCode = QStringLiteral("ER");
        core::StationName = QStringLiteral("Emergency Room");
        // 9.
        core::WriteStationLog(currentUser_->EmployeeCode(), QStringLiteral("Log In: Version: ") + kVersion,
                              currentUser_->EmployeeCode(), core::StationCode);
        // 10.
        connection.SetCommandTimeout(120);
        // Has to come before the tooltip below, which formats core::ServerNow.
        core::RefreshServerDate();
        // 11.
        Panels[1]->setText(currentUser_->Initial());
        Panels[2]->setText(currentUser_->EmployeeName());
        Panels[6]->setToolTip(vb::Format(core::ServerNow, QStringLiteral("Long Date")));
        // Appends to the panel's text, so "Server Name" becomes "Server Name : X" for a server X.
        // A second run would append again.
        Panels[7]->setText(Panels[7]->text() + QStringLiteral(" : ") + currentUser_->ServerName());
        // 12.
        const SwitchTargets targets = Targets();
        RunSwitchGroup([&] { ApplySwitchesGroupA(menus_, targets); });
        // 13.
        CreateComponents();
        // 14.
        RunSwitchGroup([&] { ApplySwitchesGroupB(menus_, targets); });
        // 15.
        core::CodeSearch->setMTS_Server(core::AppServerName);
        // CodeSearch exists only from CreateComponents on, so this block cannot move above it.
        core::CodeSearch->setSearchMode(true);
        core::CodeSearch->Initialize_Classes();
        core::CodeSearch->setConnection(connection);
        core::CodeSearch->setCompanyName(core::HospitalName);
        // 16.
        RunInitialisationChain();
        // 17.
        GetAffiliatedOnly(true);
        // 18.
        RunSwitchGroup([&] { ApplySwitchesGroupC(menus_); });
        // 19.
        Timer1.start();
        // The splash and the patient list are not up yet: Timer1 ticks a second later, once the
        // event loop runs.
        return true;
    } catch (const ComponentUnavailable&) {
        // Passed to the caller with no message and no closing here, unlike the other errors.
        throw;
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
        CloseAtStartup();
        return false;
    }
}

void mdiERMenu::CloseAtStartup()
{
    close();
    // The close event normally has run this already, and exitDone_ then makes the second call
    // return at once.
    Form_Unload();
}

bool mdiERMenu::LoadAgentCharacter()
{
    try {
        // An error thrown by the load becomes false, so Form_Load shows its own message about the
        // character instead of the general error box.
        return agent_->LoadCharacter(kCharacterName, login::ResourcesFolder() + QStringLiteral("/merlin.acs"));
    } catch (...) {
        return false;
    }
}

void mdiERMenu::LoadBackgroundPicture()
{
    QPixmap picture;
    // If the picture cannot be read, the gradient set in the constructor stays.
    if (picture.load(login::ResourcesFolder() + QStringLiteral("/Main Menu1.jpg")))
        mdiArea_->setBackground(QBrush(picture));
}

void mdiERMenu::CreateComponents()
{
    using namespace components;
    // The setting decides only the type behind DrugPicker; InventoryItemPicker below is the drug
    // list in both cases.
    if (core::HospByGeneric)
        core::DrugPicker = CreateComponent<clsListGeneric>();
    else
        core::DrugPicker = CreateComponent<clsListDrugs>();
    patientSearch_ = CreateComponent<clsPatientSearch>(QStringLiteral("Halvex.clsPatientSearch"));
    // The core gets a plain pointer while patientSearch_ owns the object, so Form_Unload empties
    // the pointer first.
    core::PatientSearch = patientSearch_.get();
    core::PatientInformant = CreateComponent<Informant>();
    core::DrugInventory = CreateComponent<clsDrug>();
    core::InventoryItemPicker = CreateComponent<clsListDrugs>();
    core::LabResultBrowser = CreateComponent<Labresultviewer>();
    if (core::LabResultBrowser)
        core::ConnectLabResultViewer(*core::LabResultBrowser);
    core::KeyFilter = CreateComponent<KeyPress>();
    core::CodeSearch = CreateComponent<clsCodeSearch>(QStringLiteral("Tolvar.clsCodeSearch"));
    core::KeyFilter2 = CreateComponent<KeyPress>();
    core::IcdSearch = CreateComponent<ICDCodeSearch>();
    core::NurseRequests = CreateComponent<clsRequest>();
    core::NurseResults = CreateComponent<clsResults>();
    core::NurseConfinementResults = CreateComponent<clsConfinementResults>();
    core::NurseConfinement = CreateComponent<clsConfinement>();
    core::IcdSearch->setActiveConnection(&currentUser_->sqlconnection());
    core::ChargeSlipList = CreateComponent<clsChargeSlip>();
    core::IssuedMedicines = CreateComponent<clsIssuedMedicines>();
    patientLookup_ = CreateComponent<PatientSummary>();
    // The object is shared between this member and the core, so ReleaseEverything has to reset
    // both.
    core::PatientLookup = patientLookup_;
    if (core::AppParams.EnableCytologyButton())
        core::CytologyRequester = CreateComponent<clsHistopathRequest>();
}

// The first component that refuses ends the chain without a message from here, and those after it
// stay uninitialised. If DrugPicker refuses, for example, patientLookup_, IssuedMedicines and
// ChargeSlipList are not reached.
void mdiERMenu::RunInitialisationChain()
{
    const QString connectionString = currentUser_->ConnectionString();
    // A copy is passed, so the call cannot change the program-wide name.
    QString appServer = core::AppServerName;
    if (!patientSearch_->InitConnection(currentUser_->sqlconnection(), appServer))
        return;
    if (!core::DrugInventory->InitConnect(connectionString))
        return;
    if (!core::DrugPicker->InitConnection(connectionString))
        return;
    if (!patientLookup_->InitConnect(connectionString))
        return;
    if (!core::IssuedMedicines->InitConnection(connectionString))
        return;
    if (!core::ChargeSlipList->InitConnection(connectionString))
        return;
    // Without HospByGeneric the && skips the call and the chain goes on to its last line.
    if (core::HospByGeneric && !core::InventoryItemPicker->InitConnection(connectionString))
        return;
    core::InventoryItemPicker->setDrugsORCSR(false);
}

void mdiERMenu::GetAffiliatedOnly(bool value)
{
    try {
        // An error in this optional setting is dropped, and the start-up continues.
        if (core::AppParams.SearchAffiliatedOnly() && core::CodeSearch)
            core::CodeSearch->setAffiliatedOnly(value);
    } catch (...) {
    }
}

// ---- The one-shot step after the load

void mdiERMenu::Timer1_Timer()
{
    // Must come first: the timer repeats each second, and the modal splash runs an event loop in
    // which it would tick again and open another splash.
    Timer1.stop();
    ShowSplash(this);
    ShowPatientList();
    if (!core::AppParams.DisableERDcrNotice()) {
        if (core::HospShowERDischargeNotice)
            Enable(tmrNotice);
        else
            tmrNotice.stop();
    }
    if (core::AppParams.ERShowTotalCurrent()) {
        Enable(tmrTotalCurrent);
        // Called after Enable, because a failed poll stops the timer; in the other order the timer
        // would run on after the failure.
        tmrTotalCurrent_Timer();
    }
    // With the patient list up, the windows make ready what their next opening needs while the station is idle.
    core::StartWorkAhead();
}

// Null while no patient list is open, so callers have to test it.
frmSearch* mdiERMenu::PatientList() const { return patientList_.data(); }

frmSearch& mdiERMenu::ShowPatientList()
{
    // One list exists at a time. It and its sub-window are deleted on closing, so the next call
    // builds a new one, while an open list is only brought to the front.
    if (!patientList_) {
        auto* list = new frmSearch(*this);
        list->setAttribute(Qt::WA_DeleteOnClose);
        QMdiSubWindow* sub = mdiArea_->addSubWindow(list);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setWindowTitle(list->windowTitle());
        patientList_ = list;
    }
    if (QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(patientList_->parentWidget())) {
        sub->showMaximized();
        mdiArea_->setActiveSubWindow(sub);
    } else {
        patientList_->showMaximized();
    }
    return *patientList_;
}

void mdiERMenu::CloseChartAndRefreshList()
{
    for (const QString* window : {&core::windows::frmFinal, &core::windows::frmCharge,
                                  &core::windows::frmCashAssessment, &core::windows::frmRecievable}) {
        try {
            // Each window has its own try, so an error in closing one is shown and the others are
            // still closed, and the list is searched in any case.
            core::CloseWindow(*window);
        } catch (const std::exception& e) {
            core::ShowErrorBox(e);
        }
    }
    SearchPatientList();
}

void mdiERMenu::Toolbar1_ButtonClick(const QString& key)
{
    if (key == QLatin1String("Open"))
        ShowPatientList();
    else if (key == QLatin1String("Register"))
        ToolbarRegister_Click(*this);
    else if (key == QLatin1String("Result"))
        ToolbarResult_Click(*this);
    else if (key == QLatin1String("Report"))
        PopupMenu(QStringLiteral("mnuReports"));
    // "Exit": the button itself does nothing.
}

void mdiERMenu::Toolbar1_ButtonMenuClick(const QString& key)
{
    if (key == QLatin1String("Exit"))
        close();
}

// ---- Alerts

void mdiERMenu::tmrLBAbnormal_Timer()
{
    try {
        db::Recordset rs = core::Conn().OpenProcedure(QStringLiteral("Station..GetLBAbnormalResult"));
        // Only the presence of a row counts; its contents are not read.
        if (!rs.IsEOF()) {
            panicActions_[0]->setVisible(true);
            panicActions_[1]->setVisible(true);
            Enable(tmrButton);
            Enable(tmrPlayPanicValue);
        } else {
            panicActions_[0]->setVisible(false);
            panicActions_[1]->setVisible(false);
            // Only the sound stops. tmrButton is shared with the results-to-print button and goes
            // on, painting just the alerts that are visible.
            tmrPlayPanicValue.stop();
        }
        panicErrorShown_ = false;
    } catch (const std::exception& e) {
        // The poll goes on at the next tick; one box per run of failures, not one every tick behind the dialogs.
        if (!panicErrorShown_) {
            panicErrorShown_ = true;
            core::ShowErrorBox(e);
        }
    }
}

void mdiERMenu::tmrPlayPanicValue_Timer()
{
    // Played without waiting, so the window stays usable. It repeats every 5 seconds until a poll
    // finds no row.
    sound::PlaySoundAsync(login::ResourcesFolder() + QStringLiteral("/PanicValue.wav"));
}

void mdiERMenu::tmrComm_Timer()
{
    try {
        db::Recordset rs = core::Conn().OpenProcedure(QStringLiteral("Station..sp_Nurse_Get_ResultsAutoPrint"),
                                                      {core::StationCode});
        if (!rs.IsEOF()) {
            commAction_->setVisible(true);
            Enable(tmrButton);
        } else {
            commAction_->setVisible(false);
        }
        commErrorShown_ = false;
    } catch (const std::exception& e) {
        // One box per run of failures: if polls fail, fail, succeed and fail again, the first and
        // the fourth show a box, because a success resets the flag.
        if (!commErrorShown_) {
            commErrorShown_ = true;
            core::ShowErrorBox(e);
        }
    }
}

void mdiERMenu::cmdCommunication_Click()
{
    // Blinking and polling rest while the window is open, so the alert does not change behind it.
    tmrButton.stop();
    tmrComm.stop();
    try {
        if (core::IsWindowBuilt(core::windows::frmAutoPrint))
            core::ShowWindow(core::windows::frmAutoPrint);
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
    }
    // Outside the try, so an error while opening the window cannot leave the timers stopped. The
    // poll right after takes the button away if nothing is left to print.
    Enable(tmrButton);
    Enable(tmrComm);
    tmrComm_Timer();
}

void mdiERMenu::cmdPanicLab_Click()
{
    try {
        // No poll follows here; the alert changes with the next tick of tmrLBAbnormal.
        if (core::IsWindowBuilt(core::windows::frmPanicValues))
            core::ShowWindow(core::windows::frmPanicValues);
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
    }
}

void mdiERMenu::tmrButton_Timer()
{
    if (commAction_->isVisible())
        SetBackColour(cmdCommunication, kCommunicationBlink[blinkStep_]);
    if (panicActions_[0]->isVisible())
        SetBackColour(cmdPanicLab, kPanicBlink[blinkStep_]);
    // The step advances even when neither alert is visible, and both buttons share it, so they
    // blink in phase.
    blinkStep_ = blinkStep_ == 11 ? 0 : blinkStep_ + 1;
}

void mdiERMenu::tmrTotalCurrent_Timer()
{
    try {
        // A null count is shown as blank, and a result without rows leaves the last figure
        // standing.
        db::Recordset rs = core::Conn().OpenProcedure(QStringLiteral("Patient_Data..GetTotalERCount"));
        if (!rs.IsEOF())
            lblCS[1]->setText(rs.IsNull(QStringLiteral("TotalCount")) ? QString() : rs.Text(QStringLiteral("TotalCount")));
    } catch (const std::exception& e) {
        // The first failure ends the census altogether: the timer stops and both labels go, so
        // neither a tick nor a click can bring the box up again.
        tmrTotalCurrent.stop();
        lblCS[0]->hide();
        lblCS[1]->hide();
        core::ShowErrorBox(e);
    }
}

void mdiERMenu::lblCS_Click(int index)
{
    // A click on the figure counts again at once; a click on its caption does nothing.
    if (index == 1)
        tmrTotalCurrent_Timer();
}

void mdiERMenu::tmrNotice_Timer()
{
    // Used as a one-shot: it is started again below only when the query has succeeded. After an
    // error it stays stopped, so no box comes up each minute, until the discharge notice menu or
    // the core's callback starts it again.
    tmrNotice.stop();
    try {
        db::Recordset rs = core::Conn().OpenProcedure(QStringLiteral("PATIENT_DATA..spER_LoadDischargeNoticeCount"));
        // A result without rows counts as zero notices.
        const int count = rs.IsEOF() ? 0 : rs.Value(QStringLiteral("RecCount")).toInt();
        if (count > 0) {
            // The stop and the new start begin the 15 seconds afresh, so the first reminder does
            // not follow right behind the announcement made here.
            tmrMerlin.stop();
            AnnounceDischargeNotice();
            tmrMerlin.start();
        } else {
            tmrMerlin.stop();
            HideAgentCharacter();
        }
        Enable(tmrNotice);
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
    }
}

void mdiERMenu::tmrMerlin_Timer()
{
    try {
        // A failed reminder is dropped, and the next tick tries again.
        AnnounceDischargeNotice();
    } catch (...) {
    }
}

void mdiERMenu::AnnounceDischargeNotice()
{
    // The station may run without the character; then nothing is announced.
    agent::Character* character = agent_->Characters(kCharacterName);
    if (!character)
        return;
    character->Show();
    character->Play(QStringLiteral("announce"));
    character->Speak(QStringLiteral("You have discharge notice."));
}

void mdiERMenu::HideAgentCharacter()
{
    if (agent::Character* character = agent_->Characters(kCharacterName)) {
        character->Stop();
        character->Hide();
    }
}

void mdiERMenu::mnuListDischargeNotice_Click()
{
    // The count and the reminders rest while the nurse works through the notices.
    tmrNotice.stop();
    tmrMerlin.stop();
    HideAgentCharacter();
    try {
        if (core::IsWindowBuilt(core::windows::frmDischargeNotice)) {
            const core::WindowValues answer = core::ShowWindow(core::windows::frmDischargeNotice);
            // The second window opens only if the first reports a valid choice, and it gets the
            // IdNum chosen there.
            if (answer.value(core::keys::Valid).toBool() && core::IsWindowBuilt(core::windows::frmClearPatient))
                core::ShowWindow(core::windows::frmClearPatient,
                                 {{core::keys::IdNum, answer.value(core::keys::IdNum)}});
        }
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
    }
    // Counts again at once, which also restarts tmrNotice. The condition is the one Timer1_Timer
    // uses, so a station without notices does not begin polling here.
    if (!core::AppParams.DisableERDcrNotice() && core::HospShowERDischargeNotice)
        tmrNotice_Timer();
}

void mdiERMenu::Agent1_DblClick(const QString& characterName)
{
    if (characterName == kCharacterName)
        mnuListDischargeNotice_Click();
}

// ---- Exit

void mdiERMenu::closeEvent(QCloseEvent* event)
{
    // The exit is never refused: the work is ended first and the event is accepted in every case.
    Form_Unload();
    event->accept();
}

void mdiERMenu::Form_Unload()
{
    // The close event, CloseAtStartup and the destructor all come here, and only the first call
    // does the work.
    if (exitDone_)
        return;
    // Set before the steps, so a close that arrives during them returns at once.
    exitDone_ = true;
    // The timers go first, because their handlers use the connection and components that are taken
    // away below.
    for (QTimer* t : {&Timer1, &tmrLBAbnormal, &tmrPlayPanicValue, &tmrComm, &tmrButton, &tmrTotalCurrent, &tmrNotice,
                      &tmrMerlin})
        t->stop();
    // Every error is ignored and the next step runs.
    auto step = [](const auto& action) {
        try {
            action();
        } catch (...) {
        }
    };
    // 1. The nurse-activity objects end their work, then go.
    if (startupDone_) {
        // Generic because the four objects have different types. The reset stands outside the
        // guarded step, so the object goes even if Class_Terminate throws. These objects are
        // created only after startupDone_ is set, so an earlier exit has none to end.
        auto terminate = [&step](auto& activity) {
            step([&] {
                if (activity)
                    activity->Class_Terminate();
            });
            activity.reset();
        };
        terminate(core::NurseResults);
        terminate(core::NurseRequests);
        terminate(core::NurseConfinement);
        terminate(core::NurseConfinementResults);
    }
    // 2. The components and the log-in object. The program-wide log-in value is emptied here; the object itself,
    //    which holds the program's connection, goes with the window (ReleaseEverything).
    core::PatientSearch = nullptr;
    // The core's plain pointer to this object was emptied just before, so it never points at a
    // deleted one.
    patientSearch_.reset();
    core::DrugInventory.reset();
    core::DrugPicker.reset();
    core::InventoryItemPicker.reset();
    core::KeyFilter2.reset();
    core::KeyFilter.reset();
    // Emptied only if it still points at this window's log-in object.
    if (currentUser_ && core::CurrentUser == currentUser_.get())
        core::CurrentUser = nullptr;
    core::CodeSearch.reset();
    core::LabResultBrowser.reset();
    core::IcdSearch.reset();
    // 3. The cytology request object. (The laboratory windows' tabular-format and heart viewers are released
    //    here too once those windows are part of the program.)
    if (core::AppParams.EnableCytologyButton())
        core::CytologyRequester.reset();
    // 4. The agent's character.
    step([this] { agent_->Unload(kCharacterName); });
    // 5. Every other window.
    step([] { core::UnloadAllForms(); });
}

// What the exit leaves is released when the program ends: with the window.
void mdiERMenu::ReleaseEverything()
{
    patientLookup_.reset();
    core::PatientLookup.reset();
    core::PatientInformant.reset();
    core::ChargeSlipList.reset();
    core::IssuedMedicines.reset();
    core::CytologyRequester.reset();
    // Has to go before currentUser_, which owns the connection it registers.
    connectionRegistration_.reset();
    // Form_Unload normally has done this already; the check is repeated because the object is
    // destroyed right below.
    if (currentUser_ && core::CurrentUser == currentUser_.get())
        core::CurrentUser = nullptr;
    currentUser_.reset();
    if (core::MainForm == this)
        core::MainForm = nullptr;
    // Comes last, so another instance of the program can start only after this one has let go of
    // its connection.
    instanceLock_.reset();
}

} // namespace mainwindow
