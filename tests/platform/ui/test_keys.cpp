/*
 * Sends made-up key events to widgets and checks the text, focus and signals that come out of the
 * key filters, hooks and tab helpers. Type breaks a string into characters and hands them to
 * Press, which delivers a press and a release before it returns, so an expectation can read the
 * widget straight after. The filters and hooks have to be installed on the widget or window before
 * the keys are sent. SendKeys is the exception to direct delivery: apart from Tab, its keys are
 * posted, and its test has to run the event loop before it looks.
 */
#include "platform/ui/Keys.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

using ui::KeyMode;

// Qt's codes for letters, digits and Latin-1 signs equal the upper-case character, so 'd' gives
// 0x44, which is Qt::Key_D. Return and Backspace have Qt codes far outside that range and need
// their own branches.
int KeyFor(QChar c)
{
    if (c == QLatin1Char('\r'))
        return Qt::Key_Return;
    if (c == QLatin1Char('\b'))
        return Qt::Key_Backspace;
    return int(c.toUpper().unicode());
}

void Press(QWidget* widget, int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The key code and the text travel separately: a line edit inserts the text, so "a" stays
    // lower case although its key code is that of 'A'.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    // sendEvent goes straight to the given widget, whether or not it has the focus, and returns
    // once the event is handled, so an event on the stack is enough.
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

void Type(QWidget* widget, const QString& text)
{
    for (QChar c : text)
        Press(widget, KeyFor(c), QString(c));
}

TEST(KeyRules, FilterNameKeyAndFilterDigitKey)
{
    struct Case {
        int in, name, digit;
    };
    // Each row gives a character code and what the two filters make of it, 0 meaning that the key
    // is dropped. Backspace (8) passes both, while Enter (13), Tab (9) and Escape (27) pass the
    // name filter but come back as 0 from the digit filter.
    const Case cases[] = {
        {'a', 'A', 0}, {0xF1 /* ñ */, 0xD1 /* Ñ */, 0}, {'1', 0, '1'}, {'.', 0, 0}, {8, 8, 8},
        {13, 13, 0},   {32, 32, 0},                     {',', ',', 0}, {'-', '-', 0}, {'Z', 'Z', 0},
        {9, 9, 0},     {27, 27, 0},                     {0, 0, 0},     {39, 0, 0},    {'9', 0, '9'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::FilterNameKey(c.in), c.name) << c.in;
        EXPECT_EQ(ui::FilterDigitKey(c.in), c.digit) << c.in;
    }
    // 39 is the apostrophe and 96 the backquote.
    EXPECT_EQ(ui::ApplyKeyMode(KeyMode::DropApostrophe, 39), 0);
    EXPECT_EQ(ui::ApplyKeyMode(KeyMode::DropApostrophe, 'a'), 'a');
    EXPECT_EQ(ui::ApplyKeyMode(KeyMode::ApostropheToBackquote, 39), 96);
    EXPECT_EQ(ui::ApplyKeyMode(KeyMode::UpperCase, 'q'), 'Q');
    EXPECT_EQ(ui::ApplyKeyMode(KeyMode::UpperCase, '5'), '5');
}

TEST(KeyFilter, FiltersWhatIsTypedIntoTheBox)
{
    struct Case {
        KeyMode mode;
        QString typed, expected;
    };
    // The backspace in "ab\bc" must work as a key and not as text: it deletes the B, and the C
    // then gives "AC". In the row before it the dot and the 1 vanish while the comma, blank and
    // hyphen stay.
    const Case cases[] = {
        {KeyMode::DropApostrophe, "o'neil", "oneil"},
        {KeyMode::ApostropheToBackquote, "o'neil", "o`neil"},
        {KeyMode::UpperCase, "dela cruz'1", "DELA CRUZ'1"},
        {KeyMode::DigitsOnly, "a1 2.3\r", "123"},
        {KeyMode::NameKeys, QString::fromUtf8("niño, jr.1-x"), QString::fromUtf8("NIÑO, JR-X")},
        {KeyMode::NameKeys, "ab\bc", "AC"},
    };
    for (const Case& c : cases) {
        // A new window and box for each row, so that the filter of one row cannot act on the next.
        QWidget window;
        auto* box = new QLineEdit(&window);
        ui::KeyFilter::OnWidget(box, c.mode);
        Type(box, c.typed);
        EXPECT_EQ(box->text(), c.expected) << c.typed.toStdString();
    }
}

TEST(KeyFilter, WindowWideFilterReachesEveryBoxAndDigitsOnlyStopsEnter)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* name = new QLineEdit;
    auto* age = new QLineEdit;
    auto* ok = new QPushButton("OK");
    layout->addWidget(name);
    layout->addWidget(age);
    layout->addWidget(ok);
    // With a default button, an Enter that reaches the dialog clicks OK and closes it, so the
    // dialog's visibility shows whether the key got through.
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    ui::KeyFilter::OnWindow(&dialog, KeyMode::DropApostrophe);
    // The age box now lies under two filters, the window's and its own.
    ui::KeyFilter::OnWidget(age, KeyMode::DigitsOnly);
    dialog.show();

    Type(name, "d'angelo");
    Type(age, "4'2");
    EXPECT_EQ(name->text(), "dangelo");
    EXPECT_EQ(age->text(), "42");
    Press(age, Qt::Key_Return, "\r");
    EXPECT_TRUE(dialog.isVisible()) << "Enter is dropped in a digits-only box: the default button is not pressed";
    // Type and Press do not move the focus, so it is put on the age box first; Tab then has a
    // known place to step from.
    age->setFocus();
    Press(age, Qt::Key_Tab, "\t");
    EXPECT_EQ(dialog.focusWidget(), ok) << "Tab still moves on from a digits-only box";
    Press(name, Qt::Key_Return, "\r");
    EXPECT_FALSE(dialog.isVisible()) << "elsewhere Enter reaches the dialog";
}

TEST(KeyHook, WindowSeesKeysFirstAndOnceEachWidgetAfter)
{
    QWidget window;
    auto* box = new QLineEdit(&window);
    auto* windowHook = ui::KeyHook::OnWindow(&window);
    auto* boxHook = ui::KeyHook::OnWidget(box);
    QStringList log;
    // The code comes by reference, so a handler can change the key or, by writing 0, swallow it.
    QObject::connect(windowHook, &ui::KeyHook::KeyDown, [&](int& code, int) {
        log << QString("window down %1").arg(code);
        if (code == 114) // F3 handled by the window
            code = 0;
    });
    QObject::connect(windowHook, &ui::KeyHook::KeyPress, [&](int& ascii) { log << QString("window press %1").arg(ascii); });
    QObject::connect(boxHook, &ui::KeyHook::KeyDown, [&](int& code, int) { log << QString("box down %1").arg(code); });
    QObject::connect(boxHook, &ui::KeyHook::KeyPress, [&](int& ascii) {
        log << QString("box press %1").arg(ascii);
        // Writes the replacement back through the reference: 97 ('a') becomes 65 ('A').
        ascii = QChar(ascii).toUpper().unicode();
    });

    Press(box, Qt::Key_F3);
    EXPECT_EQ(log, QStringList({"window down 114"})) << "once, though the box passes F3 on to its parent";
    log.clear();
    Press(box, Qt::Key_A, "a");
    // Both windows of interest see the key going down before either sees the character, and at
    // each stage the window comes before the box.
    EXPECT_EQ(log, QStringList({"window down 65", "box down 65", "window press 97", "box press 97"}));
    EXPECT_EQ(box->text(), "A") << "the changed character is what the box gets";
}

TEST(EnterAsTab, EnterMovesAlongTheTabOrderAndIsSwallowed)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* a = new QLineEdit;
    auto* b = new QLineEdit;
    auto* c = new QLineEdit;
    auto* search = new QLineEdit;
    auto* save = new QPushButton("Save");
    for (QWidget* w : {static_cast<QWidget*>(a), static_cast<QWidget*>(b), static_cast<QWidget*>(c),
                       static_cast<QWidget*>(search), static_cast<QWidget*>(save)})
        layout->addWidget(w);
    // The tab order a, c, b differs from the layout order a, b, c, so a move from a to c can only
    // come from following the tab order.
    QWidget::setTabOrder(a, c);
    QWidget::setTabOrder(c, b);
    QWidget::setTabOrder(b, search);
    QWidget::setTabOrder(search, save);
    auto* enter = ui::EnterAsTab::OnWindow(&window);
    enter->Exclude(search);
    int returns = 0;
    int searches = 0;
    int saves = 0;
    QObject::connect(a, &QLineEdit::returnPressed, [&] { ++returns; });
    QObject::connect(search, &QLineEdit::returnPressed, [&] { ++searches; });
    QObject::connect(save, &QPushButton::clicked, [&] { ++saves; });
    window.show();
    a->setFocus();

    Press(a, Qt::Key_Return, "\r");
    EXPECT_EQ(window.focusWidget(), c) << "setTabOrder is honoured";
    EXPECT_EQ(returns, 0) << "the box never saw the Enter";
    // The keypad's Enter has a key code of its own, Key_Enter, and must move the focus just as
    // Key_Return does.
    Press(c, Qt::Key_Enter, "\r", Qt::KeypadModifier);
    EXPECT_EQ(window.focusWidget(), b);
    // The focus is still on b here; the event is addressed to the search box directly, which is
    // enough to test the exclusion.
    Press(search, Qt::Key_Return, "\r");
    EXPECT_EQ(searches, 1) << "an excluded box keeps its Enter";
    Press(save, Qt::Key_Return, "\r");
    EXPECT_EQ(saves, 1) << "Enter on a button presses it";
    EXPECT_EQ(ui::NextInTabOrder(save, &window), a) << "the order wraps round";
}

TEST(ReplaceApostrophes, OnlyInBoxesNamedTxt)
{
    QWidget window;
    auto make = [&](const char* name) {
        auto* box = new QLineEdit(&window);
        box->setObjectName(name);
        box->setText("O'Neil's");
        return box;
    };
    QLineEdit* txtName = make("txtName");
    // The prefix is matched with its letter case, so "TXTName" is left alone just as "Text1" is.
    QLineEdit* upper = make("TXTName");
    QLineEdit* text1 = make("Text1");
    auto* remarks = new QTextEdit(&window);
    remarks->setObjectName("txtRemarks");
    // Half of the text is bold, so that a replacement which rebuilt the box from plain text would
    // show up as lost formatting.
    remarks->setHtml("<b>it's</b> fine");
    auto* notes = new QPlainTextEdit(&window);
    notes->setObjectName("txtNotes");
    notes->setPlainText("don't");

    ui::ReplaceApostrophes(&window);
    EXPECT_EQ(txtName->text(), "O`Neil`s");
    EXPECT_EQ(upper->text(), "O'Neil's");
    EXPECT_EQ(text1->text(), "O'Neil's");
    EXPECT_EQ(remarks->toPlainText(), "it`s fine");
    EXPECT_TRUE(remarks->toHtml().contains("font-weight")) << "the formatting stays";
    EXPECT_EQ(notes->toPlainText(), "don`t");
}

TEST(SendKeys, StaysInsideTheSendersWindow)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit;
    auto* second = new QLineEdit;
    layout->addWidget(first);
    layout->addWidget(second);
    QWidget other;
    auto* otherBox = new QLineEdit(&other);
    QList<int> seen;
    QList<int> seenElsewhere;
    // Both windows are watched, so a key that strayed into the other one would be recorded and not
    // merely be missing here.
    QObject::connect(ui::KeyHook::OnWindow(&window), &ui::KeyHook::KeyDown, [&](int& code, int) { seen << code; });
    QObject::connect(ui::KeyHook::OnWindow(&other), &ui::KeyHook::KeyDown,
                     [&](int& code, int) { seenElsewhere << code; });
    window.show();
    other.show();
    otherBox->setFocus();
    first->setFocus();

    // Checked before the event loop runs: Tab must have moved the focus by the time SendKeys
    // returns.
    ui::SendKeys(first, "{tab}");
    EXPECT_EQ(window.focusWidget(), second) << "{TAB} moves the focus at once, any letter case";
    // The sender is still the first box although the focus is now on the second; the sender only
    // tells which window the keys belong to.
    ui::SendKeys(first, "{PgUp}");
    ui::SendKeys(first, "{PgDn}");
    ui::SendKeys(first, "~");
    QApplication::processEvents();
    // 33 and 34 are the codes of Page Up and Page Down, and "~" stands for Enter, 13.
    EXPECT_EQ(seen, QList<int>({33, 34, 13})) << "posted to the focused field of the same window";
    EXPECT_TRUE(seenElsewhere.isEmpty());
}

} // namespace
