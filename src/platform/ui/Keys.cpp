/*
 * Puts a layer of interceptors between Qt's key events and the widgets, and moves the focus or
 * posts keys from code. Interceptors register with a single router, which fills a KeyStroke for a
 * key, hands that same object along those that apply, and sends the widget a copy of the event
 * carrying the result. A press runs the key-down step and then, for a key with a character, the
 * key-press step; a release runs only key-up. Keys posted by SendKeys take the same route, but its
 * TAB moves the focus directly. The Enter rule for push buttons acts after the router.
 */
#include "platform/ui/Keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <vector>

namespace ui {

// ---- Key codes ----

int VbKeyCode(const QKeyEvent& event)
{
    const int key = event.key();
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    // Qt gives a digit the same key on both blocks, so the keypad flag decides: 5 is 53 on the
    // main row and 101 on the keypad.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return keypad ? 96 + (key - Qt::Key_0) : key;
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    // Symbols that share a key on a US layout share a code, so ";" and ":" both give 186.
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    // Away from the keypad the asterisk counts as the 8 key, whose code is 56.
    case Qt::Key_Asterisk: return keypad ? 106 : 56;
    case Qt::Key_Plus: return keypad ? 107 : 187;
    case Qt::Key_Minus: return keypad ? 109 : 189;
    case Qt::Key_Period: return keypad ? 110 : 190;
    case Qt::Key_Slash: return keypad ? 111 : 191;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Greater: return 190;
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    default: return 0;
    }
}

int VbShift(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers m = event.modifiers();
    // The bits add up: Shift with Ctrl gives 3. EnterAsTab tests this mask for Ctrl or Alt with 6.
    return ((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) | ((m & Qt::AltModifier) ? 4 : 0);
}

int KeyAscii(const QKeyEvent& event)
{
    const int key = event.key();
    // Worked out from the key, so it does not depend on the event's text: Ctrl+C gives 3, Ctrl+Z
    // gives 26.
    if ((event.modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    // Delete has no character here, so the router runs no key-press step for it and a character
    // filter cannot block it.
    case Qt::Key_Delete: return 0;
    default: break;
    }
    const QString text = event.text();
    if (text.isEmpty())
        return 0;
    // Only the first UTF-16 unit is examined. The router still delivers the full text as long as
    // no interceptor changes this value.
    const char16_t c = text.at(0).unicode();
    return c == 127 ? 0 : int(c);
}

// ---- Key-press rules ----

int FilterNameKey(int keyAscii)
{
    // Control codes pass unchanged, which keeps Backspace, Tab and Enter working in a name field.
    if (keyAscii < 32)
        return keyAscii;
    const int upper = int(QChar(char16_t(keyAscii)).toUpper().unicode());
    // 0xD1 is the capital N with a tilde, the one accented letter kept: its small form is raised
    // to it, while an accented e becomes 0.
    const bool kept = (upper >= 'A' && upper <= 'Z') || upper == ',' || upper == '-' || upper == 0xD1 || upper == ' ';
    return kept ? upper : 0;
}

int FilterDigitKey(int keyAscii)
{
    // Tab, Enter and Escape come back as 0 too, so a caller that wants one of them must let it
    // past first, as KeyFilter does with Tab.
    if (keyAscii == 0 || keyAscii == 8 || (keyAscii >= '0' && keyAscii <= '9'))
        return keyAscii;
    return 0;
}

int ApplyKeyMode(KeyMode mode, int keyAscii)
{
    switch (mode) {
    case KeyMode::DropApostrophe: return keyAscii == 39 ? 0 : keyAscii;
    case KeyMode::ApostropheToBackquote: return keyAscii == 39 ? 96 : keyAscii;
    case KeyMode::UpperCase:
        if (keyAscii < 32)
            return keyAscii;
        // Digits and punctuation stay as typed: "a" (97) becomes 65, "3" stays 51.
        return QChar(char16_t(keyAscii)).isLetter() ? int(QChar(char16_t(keyAscii)).toUpper().unicode()) : keyAscii;
    case KeyMode::DigitsOnly: return FilterDigitKey(keyAscii);
    case KeyMode::NameKeys: return FilterNameKey(keyAscii);
    }
    return keyAscii;
}

void ReplaceApostrophes(QWidget* window)
{
    if (!window)
        return;
    const QString apostrophe = QStringLiteral("'");
    const QString backquote = QStringLiteral("`");
    // The search covers all descendants, so boxes nested in frames or tabs are reached as well.
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    for (QWidget* child : children) {
        if (!child->objectName().startsWith(QLatin1String("txt"), Qt::CaseSensitive))
            continue;
        if (auto* line = qobject_cast<QLineEdit*>(child)) {
            // setText moves the cursor and clears the undo history, so a box without an apostrophe
            // is left alone.
            if (line->text().contains(apostrophe))
                line->setText(QString(line->text()).replace(apostrophe, backquote));
            continue;
        }
        QTextDocument* document = nullptr;
        if (auto* edit = qobject_cast<QTextEdit*>(child))
            document = edit->document();
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(child))
            document = plain->document();
        if (!document)
            continue;
        // Character by character, so that the text keeps its formatting.
        QTextCursor cursor(document);
        // The edit block makes all the replacements in one document a single undo step.
        cursor.beginEditBlock();
        // insertText replaces the found selection and leaves the cursor behind the backquote, so
        // the next search goes on from there and the loop ends.
        for (QTextCursor found = document->find(apostrophe); !found.isNull(); found = document->find(apostrophe, found))
            found.insertText(backquote);
        cursor.endEditBlock();
    }
}

// ---- The router ----

// One application event filter sees every key event at its first delivery, runs the interceptors that apply to the
// widget it was sent to, and delivers the key (as changed) once to that widget. The delivered copy and its
// propagation to the parents are not intercepted again.
class KeyRouter : public QObject {
public:
    // The router is created with the first interceptor. The application object must exist by then,
    // because it becomes the parent and carries the filter.
    static KeyRouter& Instance()
    {
        if (!Router()) {
            Router() = new KeyRouter(QCoreApplication::instance()); // owned by the application
            QCoreApplication::instance()->installEventFilter(Router());
        }
        return *Router();
    }
    // Unlike Instance, this never creates a router, so an interceptor destroyed after the
    // application's router is gone does not bring up a new one.
    static KeyRouter* Existing() { return Router(); }

    void Register(KeyInterceptor* interceptor) { interceptors_.push_back(interceptor); }
    void Unregister(KeyInterceptor* interceptor)
    {
        interceptors_.erase(std::remove(interceptors_.begin(), interceptors_.end(), interceptor), interceptors_.end());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
    static QPointer<KeyRouter>& Router()
    {
        // The pointer clears itself when the application deletes the router.
        static QPointer<KeyRouter> router;
        return router;
    }
    // Guarded pointers, because a handler may delete interceptors that are still waiting in the
    // chain.
    std::vector<QPointer<KeyInterceptor>> Applicable(const QWidget* receiver) const;

    // Not owned. The order of registration is the order of calling among interceptors of equal
    // rank.
    std::vector<KeyInterceptor*> interceptors_;
    // Addresses of the copies being delivered. It is a set because a handler can open a dialog
    // whose own keys are delivered before the outer call returns.
    QSet<const QEvent*> inFlight_;
};

namespace {

int Depth(const QWidget* widget)
{
    // The widget counts itself: a window without a parent has depth 1, its direct child 2.
    int depth = 0;
    for (const QWidget* w = widget; w; w = w->parentWidget())
        ++depth;
    return depth;
}

QString TextFor(int keyAscii)
{
    if (keyAscii <= 0)
        return {};
    return QString(QChar(char16_t(keyAscii)));
}

int QtKeyFor(int keyAscii, int originalKey)
{
    switch (keyAscii) {
    case 8: return Qt::Key_Backspace;
    case 9: return Qt::Key_Tab;
    case 13: return Qt::Key_Return;
    case 27: return Qt::Key_Escape;
    default: break;
    }
    // Qt names letter keys by their capital, so 97 gives 65, which is Qt::Key_A. A character from
    // 256 up keeps the original key and travels in the text alone.
    if (keyAscii >= 32 && keyAscii < 256)
        return int(QChar(char16_t(keyAscii)).toUpper().unicode());
    return originalKey;
}

} // namespace

std::vector<QPointer<KeyInterceptor>> KeyRouter::Applicable(const QWidget* receiver) const
{
    // Window interceptors run first, from the outermost window or container inwards, and those set
    // on the widget itself run last, so the widget's own rule sees what the others left.
    std::vector<KeyInterceptor*> windows;
    std::vector<KeyInterceptor*> widgets;
    for (KeyInterceptor* interceptor : interceptors_) {
        if (!interceptor->Applies(receiver))
            continue;
        (interceptor->InstalledScope() == KeyInterceptor::Scope::Window ? windows : widgets).push_back(interceptor);
    }
    // Each target here is the receiver or one of its ancestors, so equal depth means the same
    // target; the stable sort then keeps the order of registration.
    std::stable_sort(windows.begin(), windows.end(), [](KeyInterceptor* a, KeyInterceptor* b) {
        return Depth(a->Target()) < Depth(b->Target());
    });
    std::vector<QPointer<KeyInterceptor>> result;
    for (KeyInterceptor* interceptor : windows)
        result.emplace_back(interceptor);
    for (KeyInterceptor* interceptor : widgets)
        result.emplace_back(interceptor);
    return result;
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    // A copy sent below passes through this filter again, and without the first test it would be
    // intercepted without end. Qt also offers keys to window objects that are not widgets; those
    // are left for the later delivery to the widget.
    if (inFlight_.contains(event) || !watched->isWidgetType())
        return false;
    // A handler may close and delete the form, so the receiver is tested again before delivery.
    QPointer<QWidget> receiver = static_cast<QWidget*>(watched);
    // The chain is fixed before the first handler runs, so interceptors added or removed by a
    // handler do not disturb the loops.
    const std::vector<QPointer<KeyInterceptor>> chain = Applicable(receiver);
    if (chain.empty())
        return false;

    auto* key = static_cast<QKeyEvent*>(event);
    KeyStroke stroke;
    stroke.receiver = receiver;
    stroke.keyCode = VbKeyCode(*key);
    stroke.shift = VbShift(*key);
    const bool press = type == QEvent::KeyPress;
    const int typed = press ? KeyAscii(*key) : 0;

    bool deliver = true;
    if (press) {
        for (const QPointer<KeyInterceptor>& interceptor : chain) {
            if (!interceptor)
                continue;
            interceptor->OnKeyDown(stroke);
            // A code set to 0 ends the key-down step for the interceptors further in.
            if (stroke.consumed || stroke.keyCode == 0)
                break;
        }
        // A key-down handler that only clears keyCode does not stop this step; consumed does.
        if (!stroke.consumed && typed != 0) {
            stroke.keyAscii = typed;
            for (const QPointer<KeyInterceptor>& interceptor : chain) {
                if (!interceptor)
                    continue;
                // Each interceptor gets the character left by the one before: after an upper-case
                // filter on the window, a hook on the field sees 65 for a typed "a".
                interceptor->OnKeyPress(stroke);
                if (stroke.consumed || stroke.keyAscii == 0)
                    break;
            }
        }
        // For a key with a character, keyAscii decides the delivery and a cleared keyCode does not
        // cancel it. For a key without one, such as an arrow, keyCode decides.
        if (stroke.consumed)
            deliver = false;
        else if (typed != 0)
            deliver = stroke.keyAscii != 0;
        else
            deliver = stroke.keyCode != 0;
    } else {
        for (const QPointer<KeyInterceptor>& interceptor : chain) {
            if (!interceptor)
                continue;
            interceptor->OnKeyUp(stroke);
            if (stroke.consumed || stroke.keyCode == 0)
                break;
        }
        deliver = !stroke.consumed && stroke.keyCode != 0;
    }

    // Returning true is not enough: Qt would still offer an unaccepted key event to the parent
    // widget.
    event->accept();
    if (!deliver || !receiver)
        return true;

    QString text = key->text();
    int qtKey = key->key();
    // Only a changed character alters the copy. An apostrophe turned into 96 arrives with the text
    // "`" and the matching key, while a keyCode changed to another nonzero value does not reach
    // the widget.
    if (press && typed != 0 && stroke.keyAscii != typed) {
        text = TextFor(stroke.keyAscii);
        qtKey = QtKeyFor(stroke.keyAscii, qtKey);
    }
    QKeyEvent copy(type, qtKey, key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                   key->nativeModifiers(), text, key->isAutoRepeat(), key->count(), key->device());
    // This must come before sendEvent, which runs the application's filters at once.
    inFlight_.insert(&copy);
    QCoreApplication::sendEvent(receiver, &copy);
    // The copy lives on the stack, and a later event could get the same address and slip past the
    // interceptors if it stayed listed.
    inFlight_.remove(&copy);
    event->accept();
    return true;
}

// ---- Interceptors ----

KeyInterceptor::KeyInterceptor(QWidget* target, Scope scope) : QObject(target), target_(target), scope_(scope)
{
    // The target is the QObject parent, so deleting the widget deletes its interceptors, and the
    // destructor takes them off the router's list.
    KeyRouter::Instance().Register(this);
}

KeyInterceptor::~KeyInterceptor()
{
    if (KeyRouter* router = KeyRouter::Existing())
        router->Unregister(this);
}

bool KeyInterceptor::Applies(const QWidget* receiver) const
{
    if (!target_ || !receiver)
        return false;
    if (receiver == target_)
        return true;
    // isAncestorOf stops at window boundaries, so an interceptor on a main window does not see
    // keys typed in a separate dialog.
    return scope_ == Scope::Window && target_->isAncestorOf(receiver);
}

KeyHook* KeyHook::OnWidget(QWidget* widget) { return new KeyHook(widget, Scope::Widget); }
KeyHook* KeyHook::OnWindow(QWidget* window) { return new KeyHook(window, Scope::Window); }

// The signals carry the code, shift state or character; consumed and the receiver are not handed
// to the slots.
void KeyHook::OnKeyDown(KeyStroke& key) { emit KeyDown(key.keyCode, key.shift); }
void KeyHook::OnKeyPress(KeyStroke& key) { emit KeyPress(key.keyAscii); }
void KeyHook::OnKeyUp(KeyStroke& key) { emit KeyUp(key.keyCode, key.shift); }

KeyFilter* KeyFilter::OnWidget(QWidget* widget, KeyMode mode) { return new KeyFilter(widget, Scope::Widget, mode); }
KeyFilter* KeyFilter::OnWindow(QWidget* window, KeyMode mode) { return new KeyFilter(window, Scope::Window, mode); }

void KeyFilter::OnKeyPress(KeyStroke& key)
{
    const int c = key.keyAscii;
    if (c < 32 && c != 8 && c != 9 && c != 13 && c != 27)
        return; // Ctrl with a letter: copy, paste, select all
    // DigitsOnly would turn 9 into 0, and the router would then drop the key.
    if (c == 9 && mode_ == KeyMode::DigitsOnly)
        return; // Tab still moves to the next field
    key.keyAscii = ApplyKeyMode(mode_, c);
}

EnterAsTab* EnterAsTab::OnWindow(QWidget* window) { return new EnterAsTab(window, Scope::Window); }
EnterAsTab* EnterAsTab::OnWidget(QWidget* widget) { return new EnterAsTab(widget, Scope::Widget); }

void EnterAsTab::OnWidgets(const QList<QWidget*>& widgets)
{
    for (QWidget* widget : widgets)
        OnWidget(widget);
}

void EnterAsTab::Exclude(QWidget* widget) { excluded_.append(widget); }

void EnterAsTab::OnKeyDown(KeyStroke& key)
{
    // 6 covers the Ctrl and Alt bits, so Shift+Enter is handled like plain Enter.
    if (key.keyCode != 13 || (key.shift & 6) || !key.receiver)
        return;
    // Excluding a container excludes everything inside it.
    for (const QPointer<QWidget>& excluded : excluded_)
        if (excluded && (excluded == key.receiver || excluded->isAncestorOf(key.receiver)))
            return;
    // Set before anything else, so Enter is swallowed even when there is no next field, and the
    // button below is not pressed a second time by the delivered key.
    key.consumed = true;
    if (auto* button = qobject_cast<QAbstractButton*>(key.receiver)) {
        // The click may close the form and delete this object, so nothing is touched after it.
        button->click();
        return;
    }
    FocusNext(key.receiver);
}

// ---- Enter on a button ----

namespace {

// Presses a watched push button on Enter while it has the focus. Installed on each button, so that it sees the key
// as the button gets it, after the key interceptors of the window have had their say.
class ButtonEnter : public QObject {
public:
    using QObject::QObject;

    void Watch(QPushButton* button)
    {
        // The mark keeps a repeated Polish, or the scan of existing buttons, from installing the
        // filter again.
        if (!button->property("ui.enterPresses").toBool()) {
            button->setProperty("ui.enterPresses", true);
            button->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* button = qobject_cast<QPushButton*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!button || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        // A default or auto-default button presses itself.
        if (button->autoDefault() || button->isDefault() || !button->isEnabled() || !button->isVisible())
            return false;
        // Returning true keeps the key from the button's own handler. The click may delete the
        // button, so it is not used afterwards.
        button->click();
        return true;
    }
};

// Gives every push button to the ButtonEnter as it is polished (before it is first shown).
class ButtonWatcher : public QObject {
public:
    ButtonWatcher(QObject* parent, ButtonEnter& rule) : QObject(parent), rule_(rule) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish)
            if (auto* button = qobject_cast<QPushButton*>(watched))
                rule_.Watch(button);
        return false;
    }

private:
    ButtonEnter& rule_;
};

} // namespace

void PressFocusedButtonOnEnter()
{
    // Calling again does nothing while the rule lives; it goes with the application.
    static QPointer<ButtonEnter> rule;
    if (rule || !qApp)
        return;
    rule = new ButtonEnter(qApp);
    // The watcher refers to the rule and is also its child, so both are deleted together.
    qApp->installEventFilter(new ButtonWatcher(rule, *rule));
    // Buttons created earlier may already be polished and would not send that event again.
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* button = qobject_cast<QPushButton*>(widget))
            rule->Watch(button);
}

// ---- Focus ----

QWidget* FormOf(QWidget* widget)
{
    QWidget* w = widget;
    // Climbs to the top-level window or, for a form in an MDI area, to the widget placed directly
    // in the sub-window, so that Tab and SendKeys stay within that form.
    while (w && !w->isWindow() && w->parentWidget() && !qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        w = w->parentWidget();
    return w;
}

namespace {

QWidget* DeepestFocusProxy(QWidget* widget)
{
    // Follows the proxies to the last one: if A points to B and B to C, the result is C. Without a
    // proxy it is null.
    QWidget* proxy = widget->focusProxy();
    while (proxy && proxy->focusProxy())
        proxy = proxy->focusProxy();
    return proxy;
}

} // namespace

QWidget* NextInTabOrder(QWidget* from, QWidget* root, bool forward)
{
    if (!from)
        return nullptr;
    if (!root)
        root = FormOf(from);
    if (!root)
        return nullptr;
    // The widget that really holds the focus for the start. Others leading to it are passed over,
    // or the move would end where it began.
    QWidget* const fromTarget = DeepestFocusProxy(from) ? DeepestFocusProxy(from) : from;
    QWidget* test = forward ? from->nextInFocusChain() : from->previousInFocusChain();
    // The chain is a ring, so coming back to the start means nothing else can take the focus.
    while (test && test != from) {
        QWidget* proxy = DeepestFocusProxy(test);
        QWidget* taker = proxy ? proxy : test;
        const bool canTakeFocus = taker->isEnabled() && (taker->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
        // Keeps a compound control to one stop. Going forward, an inner editor whose proxy is the
        // control around it is skipped; going backward, a container whose proxy is its own child
        // is.
        const bool composite = proxy && (forward ? proxy->isAncestorOf(test) : test->isAncestorOf(proxy));
        // The focus chain spans the whole window, so the root test keeps out other forms.
        // Visibility is taken relative to the root, so this also works before the form is shown.
        if (canTakeFocus && !composite && root->isAncestorOf(test) && test->isVisibleTo(root) && test->isEnabled()
            && taker != fromTarget)
            return test;
        test = forward ? test->nextInFocusChain() : test->previousInFocusChain();
    }
    return nullptr;
}

bool FocusNext(QWidget* from, bool forward)
{
    QWidget* next = NextInTabOrder(from, nullptr, forward);
    if (!next)
        return false;
    // The reason matters to the receiver: a line edit selects its text when it is reached by Tab.
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

namespace {

QWidget* FocusedIn(QWidget* root, QWidget* fallback)
{
    QWidget* focused = QApplication::focusWidget();
    if (focused && (focused == root || root->isAncestorOf(focused)))
        return focused;
    // With the application in the background no widget has the focus, but the form remembers which
    // child had it last.
    if (QWidget* last = root->focusWidget())
        return last;
    return fallback;
}

struct NamedKey {
    const char* name;
    int key;
    const char* text;
};

// Names must be in capitals, because SendKeys compares them with the upper-cased name. TAB is not
// listed, since it is handled as a focus move.
const NamedKey NamedKeys[] = {
    {"ENTER", Qt::Key_Return, "\r"}, {"ESC", Qt::Key_Escape, "\x1b"}, {"ESCAPE", Qt::Key_Escape, "\x1b"},
    {"BACKSPACE", Qt::Key_Backspace, "\b"}, {"BS", Qt::Key_Backspace, "\b"}, {"BKSP", Qt::Key_Backspace, "\b"},
    {"PGUP", Qt::Key_PageUp, ""}, {"PGDN", Qt::Key_PageDown, ""}, {"HOME", Qt::Key_Home, ""}, {"END", Qt::Key_End, ""},
    {"UP", Qt::Key_Up, ""}, {"DOWN", Qt::Key_Down, ""}, {"LEFT", Qt::Key_Left, ""}, {"RIGHT", Qt::Key_Right, ""},
    {"DEL", Qt::Key_Delete, ""}, {"DELETE", Qt::Key_Delete, ""}, {"INSERT", Qt::Key_Insert, ""},
    {"INS", Qt::Key_Insert, ""},
};

void PostKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    if (!target)
        return;
    // Posted events are owned and deleted by the event queue.
    QCoreApplication::postEvent(target, std::make_unique<QKeyEvent>(QEvent::KeyPress, key, modifiers, text).release());
    // Both events wait for the event loop, so the key takes effect after SendKeys has returned,
    // but on the target chosen now.
    QCoreApplication::postEvent(target,
                                std::make_unique<QKeyEvent>(QEvent::KeyRelease, key, modifiers, text).release());
}

} // namespace

void SendKeys(QWidget* from, const QString& keys)
{
    QWidget* root = FormOf(from);
    if (!root)
        return;
    Qt::KeyboardModifiers modifiers;
    for (int i = 0; i < keys.size(); ++i) {
        const QChar c = keys.at(i);
        if (c == QLatin1Char('+') || c == QLatin1Char('^') || c == QLatin1Char('%')) {
            modifiers |= c == QLatin1Char('+') ? Qt::ShiftModifier
                         : c == QLatin1Char('^') ? Qt::ControlModifier
                                                 : Qt::AltModifier;
            continue;
        }
        QString name;
        int repeat = 1;
        // A missing closing brace makes the rest of the string the name and ends the loop.
        if (c == QLatin1Char('{')) {
            // "{}}" and "{{}" name the braces themselves.
            int close = keys.indexOf(QLatin1Char('}'), i + 2);
            if (close < 0)
                close = keys.size();
            QString inner = keys.mid(i + 1, close - i - 1);
            i = close;
            const int blank = inner.lastIndexOf(QLatin1Char(' '));
            // "{DOWN 3}" gives DOWN with repeat 3. A blank in first place is the key itself, as in
            // "{ }", and a count of zero or less sends nothing.
            if (blank > 0) {
                bool ok = false;
                const int n = inner.mid(blank + 1).toInt(&ok);
                if (ok) {
                    repeat = n;
                    inner = inner.left(blank);
                }
            }
            name = inner;
        } else if (c == QLatin1Char('~')) {
            name = QStringLiteral("ENTER");
        } else {
            name = QString(c);
        }
        const QString upper = name.toUpper();
        for (int r = 0; r < repeat; ++r) {
            if (upper == QLatin1String("TAB")) {
                // The focus moves at once, while the other keys are posted. In "5{TAB}7" the 5 has
                // already been addressed to the first field, and the 7 goes to the next.
                FocusNext(FocusedIn(root, from), !(modifiers & Qt::ShiftModifier));
                continue;
            }
            // Looked up anew for each repetition, because the focus may have moved.
            QWidget* target = FocusedIn(root, from);
            const NamedKey* named = nullptr;
            for (const NamedKey& k : NamedKeys)
                if (upper == QLatin1String(k.name))
                    named = &k;
            if (named) {
                PostKey(target, named->key, modifiers, QString::fromLatin1(named->text));
            } else if (upper.size() >= 2 && upper.startsWith(QLatin1Char('F')) && upper.mid(1).toInt() >= 1
                       && upper.mid(1).toInt() <= 16) {
                // "F5" gives Key_F1 + 4. A lone "F" is too short for this branch and is sent as a
                // letter.
                PostKey(target, Qt::Key_F1 + upper.mid(1).toInt() - 1, modifiers, {});
            } else if (name.size() == 1) {
                const QChar ch = name.at(0);
                // The key is that of the capital, but the text keeps its case: "a" sends key 65
                // with the text "a".
                PostKey(target, ch.isLetter() ? int(ch.toUpper().unicode()) : int(ch.unicode()), modifiers, name);
            }
        }
        // A modifier holds for the next key only: in "^ab" Ctrl applies to the a.
        modifiers = {};
    }
}

} // namespace ui
