#pragma once

// Key handling of the station's windows: key codes, key filters, Enter as a move to the next field, and the
// in-process replacement of sent keystrokes. Nothing here ever sends a key to another window.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QKeyEvent;
class QWidget;

namespace ui {

// ---- Key codes ----

// The old key code of a key (KeyDown/KeyUp): letters 65-90, digits 48-57, Enter 13, Escape 27, F1 112 ... F12 123,
// Page Up 33, Page Down 34, End 35, Home 36, Left 37, Up 38, Right 39, Down 40, Insert 45, Delete 46; 0 when the
// key has none.
int VbKeyCode(const QKeyEvent& event);
// The old shift mask: 1 Shift, 2 Ctrl, 4 Alt.
int VbShift(const QKeyEvent& event);
// The character code a key press types (KeyPress): the character, or 8, 9, 13, 27 for Backspace, Tab, Enter,
// Escape, or 1-26 for Ctrl with a letter; 0 when the key types nothing (arrows, function keys, Delete).
int KeyAscii(const QKeyEvent& event);

// ---- Key-press rules (pure) ----

// Codes below 32 pass; otherwise the character is upper-cased and kept only when it is A-Z, the comma, the hyphen,
// Ñ or the space; every other character gives 0 (dropped).
int FilterNameKey(int keyAscii);
// Keeps 0, 8 (Backspace) and the digits 48-57; every other code gives 0, Tab, Enter and Escape included.
int FilterDigitKey(int keyAscii);

enum class KeyMode {
    DropApostrophe,        // "'" (39) is dropped
    ApostropheToBackquote, // "'" becomes "`" (96)
    UpperCase,             // letters typed become capitals
    DigitsOnly,            // FilterDigitKey
    NameKeys,              // FilterNameKey
};
int ApplyKeyMode(KeyMode mode, int keyAscii);

// In every QLineEdit, QTextEdit and QPlainTextEdit of the window whose objectName begins with "txt" (lower case,
// compared exactly), each apostrophe becomes a backquote.
void ReplaceApostrophes(QWidget* window);

// ---- Interceptors ----

// What a key interceptor sees of one key press or release, and may change.
struct KeyStroke {
    QWidget* receiver = nullptr; // the widget the key was typed into
    int keyCode = 0;             // KeyDown/KeyUp code; set 0 to stop the key's own processing
    int shift = 0;
    int keyAscii = 0;            // KeyPress character; set 0 to drop it, or change it
    bool consumed = false;       // set true to swallow the key entirely; nothing else sees it
};

// Base of the key interceptors. One is installed on a widget (sees the keys typed into that widget) or on a window
// (sees every key typed anywhere in it, before the widget with the focus: the old key preview). For one key the
// phases run as the old windows did: every KeyDown (windows first, then the widget), then every KeyPress in the same
// order, each phase stopping at the first interceptor that sets its code to 0. A KeyDown set to 0 still lets a
// typed character through its KeyPress. The interceptor is owned by the widget or window it is installed on.
class KeyInterceptor : public QObject {
    Q_OBJECT
public:
    enum class Scope { Widget, Window };
    ~KeyInterceptor() override;
    QWidget* Target() const { return target_; }
    Scope InstalledScope() const { return scope_; }
    bool Applies(const QWidget* receiver) const;

protected:
    KeyInterceptor(QWidget* target, Scope scope);
    virtual void OnKeyDown(KeyStroke&) {}
    virtual void OnKeyPress(KeyStroke&) {}
    virtual void OnKeyUp(KeyStroke&) {}

private:
    friend class KeyRouter;
    QPointer<QWidget> target_;
    Scope scope_;
};

// Key events as signals, for the handlers of a window or a control (Form_KeyDown, txtHospNum_KeyPress ...).
// The arguments are references: set them to 0 or change them as the old handlers did.
class KeyHook : public KeyInterceptor {
    Q_OBJECT
public:
    static KeyHook* OnWidget(QWidget* widget);
    static KeyHook* OnWindow(QWidget* window);

signals:
    void KeyDown(int& keyCode, int shift);
    void KeyPress(int& keyAscii);
    void KeyUp(int& keyCode, int shift);

protected:
    using KeyInterceptor::KeyInterceptor;
    void OnKeyDown(KeyStroke& key) override;
    void OnKeyPress(KeyStroke& key) override;
    void OnKeyUp(KeyStroke& key) override;
};

// A fixed key-press rule. Control keys other than Backspace, Tab, Enter and Escape (Ctrl+C, Ctrl+V ...) always
// pass, and so does Tab for DigitsOnly, so that a digits-only box still copies, pastes and lets Tab move on.
class KeyFilter : public KeyInterceptor {
    Q_OBJECT
public:
    static KeyFilter* OnWidget(QWidget* widget, KeyMode mode);
    static KeyFilter* OnWindow(QWidget* window, KeyMode mode);
    KeyMode Mode() const { return mode_; }

protected:
    KeyFilter(QWidget* target, Scope scope, KeyMode mode) : KeyInterceptor(target, scope), mode_(mode) {}
    void OnKeyPress(KeyStroke& key) override;

private:
    KeyMode mode_;
};

// Enter (Return or the keypad's Enter) moves the focus to the next field in the window's tab order and is
// swallowed. On a button Enter presses the button. Widgets given to Exclude keep their Enter.
class EnterAsTab : public KeyInterceptor {
    Q_OBJECT
public:
    static EnterAsTab* OnWindow(QWidget* window);
    static EnterAsTab* OnWidget(QWidget* widget);
    static void OnWidgets(const QList<QWidget*>& widgets);
    void Exclude(QWidget* widget);

protected:
    using KeyInterceptor::KeyInterceptor;
    void OnKeyDown(KeyStroke& key) override;

private:
    QList<QPointer<QWidget>> excluded_;
};

// Installs, once for the program, the rule that Enter (Return or the keypad's Enter, without Ctrl or Alt) on a
// focused, enabled push button presses it, in every window, whether the button answers Enter by itself or not (a
// button that is not its dialog's default). A dialog's default button keeps answering Enter from the other controls.
void PressFocusedButtonOnEnter();

// ---- Focus ----

// The form a widget belongs to: its window, or the form inside an MDI sub-window.
QWidget* FormOf(QWidget* widget);
// The widget that Tab (forward) or Shift+Tab would give the focus to from `from`, inside `root` (default: the form
// of `from`), honouring setTabOrder; nullptr when there is none.
QWidget* NextInTabOrder(QWidget* from, QWidget* root = nullptr, bool forward = true);
// Moves the focus on from `from`; false when there was nowhere to go.
bool FocusNext(QWidget* from, bool forward = true);

// The in-process stand-in for sending keystrokes, aimed at the form of `from` only: "{TAB}" (any letter case) moves
// the focus to the next field at once; "~" or "{ENTER}", "{PGUP}", "{PGDN}" and the other named keys ("{ESC}",
// "{UP}", "{F3}" ...) and plain characters are posted as key events to the focused widget of that form. "+", "^"
// and "%" add Shift, Ctrl and Alt to the next key; "{TAB 3}" repeats.
void SendKeys(QWidget* from, const QString& keys);

} // namespace ui
