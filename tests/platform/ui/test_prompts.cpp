/*
 * Checks the prompt layer from two sides. With ScopedPrompts a ScriptedPrompts takes the place of
 * the current service, so MsgBox, InputBox and ShowModal are answered from queues filled
 * beforehand and leave a record to inspect. The QtPrompts tests open real dialogs, which block the
 * caller, so their answers come from timers set up before the call and run by the dialog's own
 * event loop. KeyQueue imitates keys waiting in the window system while such a dialog opens.
 */
#include "platform/ui/Prompts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

using ui::Answer;
using ui::Buttons;
using ui::Icon;
using Kind = ui::Prompt::Kind;

TEST(ScriptedPrompts, RecordsWhatWasShownAndAnswersInOrder)
{
    ui::ScriptedPrompts prompts;
    // Declared after the prompts, so it is destroyed first and the previous service is back before
    // the scripted one goes away.
    ui::ScopedPrompts scope(prompts);
    // Answer and ExpectMessage feed the same queue: the first question gets Yes, the second No,
    // and the third message finds it empty and gets the default.
    prompts.Answer(Answer::Yes).ExpectMessage(Answer::No);

    EXPECT_EQ(ui::MsgBox("Save this record?", Buttons::YesNo, Icon::Question, "Confirmation"), Answer::Yes);
    EXPECT_EQ(ui::MsgBox("Print it now?", Buttons::YesNo, Icon::Question, "Confirmation"), Answer::No);
    EXPECT_EQ(ui::MsgBox("Saved Successfully", Buttons::Ok, Icon::Information, "Message "), Answer::Ok);

    const std::vector<ui::Prompt>& shown = prompts.Shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].kind, Kind::Message);
    EXPECT_EQ(shown[0].text, "Save this record?");
    EXPECT_EQ(shown[0].title, "Confirmation");
    EXPECT_EQ(shown[0].icon, Icon::Question);
    EXPECT_EQ(shown[0].buttons, Buttons::YesNo);
    EXPECT_EQ(shown[1].answer, Answer::No);
    EXPECT_EQ(shown[2].title, "Message ") << "titles are kept exactly, trailing blank included";
    EXPECT_EQ(shown[2].icon, Icon::Information);
    EXPECT_TRUE(shown[0].scripted && shown[1].scripted);
    EXPECT_FALSE(shown[2].scripted);
    EXPECT_EQ(prompts.Texts(), QStringList({"Save this record?", "Print it now?", "Saved Successfully"}));
    EXPECT_EQ(prompts.LastText(), "Saved Successfully");
    // Both queued answers were used; an answer left over would mean that an expected question was
    // never asked.
    EXPECT_EQ(prompts.Pending(), 0);
}

TEST(ScriptedPrompts, UnscriptedMessagesTakeTheSafeDefault)
{
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope(prompts);
    struct Case {
        Buttons buttons;
        Answer expected;
    };
    // A box with a No takes No, even when it also has a Cancel; OkCancel and RetryCancel take
    // Cancel, and a box with only OK takes Ok.
    for (const Case& c : {Case{Buttons::Ok, Answer::Ok}, Case{Buttons::YesNo, Answer::No},
                          Case{Buttons::YesNoCancel, Answer::No}, Case{Buttons::OkCancel, Answer::Cancel},
                          Case{Buttons::RetryCancel, Answer::Cancel}, Case{Buttons::AbortRetryIgnore, Answer::Abort}})
        EXPECT_EQ(ui::MsgBox("?", c.buttons), c.expected) << int(c.buttons);

    // The chosen default applies only where the box has that button; elsewhere the built-in
    // default still holds.
    prompts.SetDefaultAnswer(Answer::Yes);
    EXPECT_EQ(ui::MsgBox("?", Buttons::YesNo), Answer::Yes);
    EXPECT_EQ(ui::MsgBox("?", Buttons::OkCancel), Answer::Cancel) << "Yes is not a button of this box";
    // Nothing was queued in this test, so the eight messages shown must all be listed as
    // unscripted.
    EXPECT_EQ(prompts.Unscripted().size(), prompts.Shown().size());
}

TEST(ScriptedPrompts, InputAndFileDialogsAnswerFromTheirOwnQueues)
{
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope(prompts);
    // Answers for messages, inputs and files are queued apart: Yes is added last here and yet
    // answers the first prompt. A nullopt stands for a cancelled input box.
    prompts.AnswerInput(QString("A-123")).AnswerInput(std::nullopt).AnswerFile("/tmp/out.rtf").Answer(Answer::Yes);

    EXPECT_EQ(ui::MsgBox("Go on?", Buttons::YesNo), Answer::Yes) << "a message takes the message queue";
    EXPECT_EQ(ui::InputBox("", "Approval Number", "OLD-1"), "A-123");
    EXPECT_EQ(ui::InputBox("", "Approval Number", "OLD-1"), "") << "a cancelled input box gives the empty text";
    EXPECT_EQ(ui::Prompts().SaveFileName("Export", "Rich Text Format (*.rtf)|*.rtf", ""), "/tmp/out.rtf");
    EXPECT_EQ(ui::Prompts().SaveFileName("Export", "Microsof Excel (*.xls)|*.xls", ""), "") << "unscripted: cancelled";

    const auto& shown = prompts.Shown();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[1].kind, Kind::Input);
    EXPECT_EQ(shown[1].title, "Approval Number");
    EXPECT_EQ(shown[1].defaultText, "OLD-1");
    // InputBox returns the same empty text for a cancelled box and for an empty entry; the
    // recorded answer is where the two can be told apart.
    EXPECT_EQ(shown[2].answer, Answer::Cancel);
    EXPECT_EQ(shown[3].kind, Kind::SaveFile);
    EXPECT_EQ(shown[3].text, "Rich Text Format (*.rtf)|*.rtf");
    EXPECT_FALSE(shown[4].scripted);
    EXPECT_EQ(prompts.Texts(), QStringList({"Go on?"})) << "Texts are the message boxes only";
}

// A dialog whose button asks a question and then opens another modal window.
class Outer : public QDialog {
public:
    Outer()
    {
        // The object name, not the window title, is what the record of a modal window holds as its
        // text.
        setObjectName("frmOuter");
        setWindowTitle("Outer");
        button = new QPushButton("Ask", this);
        // The whole exchange, question and inner window, runs inside click(), so both results are
        // set when click() returns.
        connect(button, &QPushButton::clicked, this, [this] {
            answer = ui::MsgBox("Continue?", Buttons::YesNo, Icon::Question, "Confirmation");
            QDialog inner(this);
            inner.setObjectName("frmInner");
            innerResult = ui::ShowModal(inner);
        });
    }
    QPushButton* button;
    Answer answer = Answer::Ok;
    // Neither Accepted (1) nor Rejected (0), so a click that never got as far as the inner window
    // would be noticed.
    int innerResult = -1;
};

TEST(ScriptedPrompts, NestedModalWindowsAndMessagesTakeTheNextAnswers)
{
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope(prompts);
    Outer outer;
    bool innerWasVisible = false;
    // Handlers are taken in the order they were added. The first one gets the outer dialog, which
    // makes the cast to Outer valid.
    prompts.OnModal([](QDialog& d) {
        static_cast<Outer&>(d).button->click();
        d.accept();
    });
    prompts.Answer(Answer::Yes);
    // This handler has to be queued before the outer dialog is shown, because the inner window
    // opens while the first handler is still running.
    prompts.OnModal([&](QDialog& d) {
        innerWasVisible = d.isVisible();
        d.reject();
    });

    EXPECT_EQ(ui::ShowModal(outer), QDialog::Accepted);
    EXPECT_EQ(outer.answer, Answer::Yes);
    EXPECT_EQ(outer.innerResult, QDialog::Rejected);
    EXPECT_TRUE(innerWasVisible);
    EXPECT_FALSE(outer.isVisible());

    const auto& shown = prompts.Shown();
    // Prompts are recorded in the order they open, not the order they close: the outer dialog
    // comes first although it ends last. Accepted is recorded as Ok and Rejected as Cancel.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].kind, Kind::Modal);
    EXPECT_EQ(shown[0].text, "frmOuter");
    EXPECT_EQ(shown[0].answer, Answer::Ok);
    EXPECT_EQ(shown[1].text, "Continue?");
    EXPECT_EQ(shown[2].text, "frmInner");
    EXPECT_EQ(shown[2].answer, Answer::Cancel);
}

TEST(ScriptedPrompts, ModalLeftOpenOrUnscriptedIsRejectedAndClosed)
{
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope(prompts);
    QDialog dialog;
    dialog.accept(); // an earlier showing's result must not leak into the next one
    // A handler that does nothing leaves the dialog open; it must then be closed and rejected. The
    // second showing has no handler at all and ends the same way, differing only in its scripted
    // flag.
    prompts.OnModal([](QDialog&) {});
    EXPECT_EQ(ui::ShowModal(dialog), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());

    EXPECT_EQ(ui::ShowModal(dialog), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(prompts.Shown().size(), 2u);
    EXPECT_TRUE(prompts.Shown()[0].scripted);
    EXPECT_FALSE(prompts.Shown()[1].scripted);

    prompts.OnModal([](QDialog& d) { d.done(7); });
    EXPECT_EQ(ui::ShowModal(dialog), 7) << "the code given to done() comes back";
}

TEST(ScopedPrompts, RestoresThePreviousService)
{
    // Kept as an address, so that the end of the test can check that the very same object is back
    // and not just one like it.
    ui::PromptService* original = &ui::Prompts();
    ui::ScriptedPrompts outer;
    {
        ui::ScopedPrompts a(outer);
        ui::ScriptedPrompts inner;
        {
            // Scopes nest: this one remembers the outer scripted service, and the message after
            // its block must go there again.
            ui::ScopedPrompts b(inner);
            ui::MsgBox("inner");
        }
        ui::MsgBox("outer");
        EXPECT_EQ(inner.Texts(), QStringList({"inner"}));
    }
    EXPECT_EQ(outer.Texts(), QStringList({"outer"}));
    EXPECT_EQ(&ui::Prompts(), original);
    EXPECT_NE(dynamic_cast<ui::QtPrompts*>(original), nullptr) << "the program runs with the Qt dialogs";
}

TEST(QtPrompts, AMessageBoxCanMakeALaterButtonTheDefault)
{
    ui::QtPrompts prompts;
    QMessageBox::StandardButton seen = QMessageBox::NoButton;
    // Enter presses the default button; look at it, then press it.
    QTimer::singleShot(0, [&] {
        // The timer fires only once Message runs its event loop, when the box is already the
        // active modal window.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        if (box->defaultButton())
            seen = box->standardButton(box->defaultButton());
        // Cancel is clicked whichever button is the default, so the returned answer proves nothing
        // about the default; the value noted in "seen" does.
        box->button(QMessageBox::Cancel)->click();
    });
    EXPECT_EQ(prompts.Message("Create a new one?", Buttons::YesNoCancel, Icon::Exclamation, "Verification", Answer::Cancel),
              Answer::Cancel);
    EXPECT_EQ(seen, QMessageBox::Cancel);
}

// The window system's key queue: a key posted here is delivered when its turn comes to whatever has the keyboard
// then (the focused control of the modal box when one is up).
class KeyQueue : public QObject {
public:
    void Type(const QString& keys)
    {
        for (QChar c : keys) {
            const int key = c == u'\r' ? int(Qt::Key_Return)
                            : c == QChar(27) ? int(Qt::Key_Escape)
                                             : int(c.toUpper().unicode());
            const QString text(c);
            // The queue takes ownership of posted events and deletes them after delivery, so they
            // are created on the heap. They are addressed to this object, and the widget is chosen
            // only at delivery.
            QCoreApplication::postEvent(this, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
            QCoreApplication::postEvent(this, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
        }
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return QObject::event(event);
        // A modal box goes first, and within it the control that has the focus; the box itself
        // gets the key if none has. Without a modal box the key goes to the application's focused
        // widget.
        QWidget* target = QApplication::activeModalWidget();
        if (target && target->focusWidget())
            target = target->focusWidget();
        if (!target)
            target = QApplication::focusWidget();
        if (target) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // The target gets an event of its own, since the posted one still belongs to the
            // queue.
            QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text());
            QApplication::sendEvent(target, &copy);
        }
        // The key counts as handled even when there was no target: it is lost, not kept for later.
        return true;
    }
};

TEST(QtPrompts, KeysTypedAheadBeforeAQuestionOpenedNeitherAnswerItNorFillIt)
{
    struct Case {
        const char* what;
        bool input; // an input box, else a Yes/No question (Yes the default button)
        QString typedAhead;
        QString typedAfter;
        Answer answer;
        QString text; // what the input box gives back
    };
    // In the first row an Enter that leaked into the box would answer Yes, and the Escape typed
    // afterwards makes it No. In the second, leaked keys would give "5940" instead of "X". The
    // third shows that keys typed in time do count.
    const Case cases[] = {
        {"Enter typed ahead does not press Yes", false, "\r", QString(QChar(27)), Answer::No, {}},
        {"codes and Enter typed ahead stay out of the input box", true, "5940\r", "X\r", Answer::Ok, "X"},
        {"keys typed once the question is up answer it", false, {}, "\r", Answer::Yes, {}},
    };
    for (const Case& c : cases) {
        QWidget window;
        auto* grid = new QLineEdit(&window);
        window.show();
        window.activateWindow();
        grid->setFocus();
        // Lets the window come up and the grid take the focus before any key is queued, so that
        // the keys typed ahead have a place where they would otherwise land.
        QCoreApplication::processEvents();

        KeyQueue keyboard;
        // Only posted, so these keys are still waiting when the prompt opens.
        keyboard.Type(c.typedAhead);
        // Once the box is on the screen and has the keyboard, the user types the rest; a box still open after five
        // seconds is closed, so that a fault fails the case instead of hanging it.
        bool typed = false;
        bool forcedClose = false;
        QElapsedTimer clock;
        clock.start();
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!typed && box && box->isVisible() && QApplication::focusWidget() &&
                box->isAncestorOf(QApplication::focusWidget())) {
                // Set before typing, because the timer keeps firing every 10 ms and would
                // otherwise type the rest again.
                typed = true;
                keyboard.Type(c.typedAfter);
            } else if (clock.elapsed() > 5000 && box) {
                forcedClose = true;
                box->close();
            }
        });
        poll.start(10);

        ui::QtPrompts prompts;
        if (c.input) {
            const std::optional<QString> answer = prompts.Input("Enter the code:", "Code", {});
            // Only the Ok row of the input box expects a value; a cancelled box would give
            // nullopt.
            EXPECT_EQ(answer.has_value(), c.answer == Answer::Ok) << c.what;
            EXPECT_EQ(answer.value_or(QString()), c.text) << c.what;
        } else {
            EXPECT_EQ(prompts.Message("Is it Stat/Holiday?", Buttons::YesNo, Icon::Question, "Confirmation"),
                      c.answer)
                << c.what;
        }
        EXPECT_TRUE(typed) << c.what << ": the box never had the keyboard";
        EXPECT_FALSE(forcedClose) << c.what << ": the keys typed once the box was up did not answer it";
        EXPECT_EQ(grid->text(), QString()) << c.what << ": the keys typed ahead are dropped, not left for later";
        poll.stop();
        // Delivers what is still queued while this row's window and key queue exist, so that the
        // next row starts with nothing waiting.
        QCoreApplication::processEvents();
    }
}

TEST(QtFileFilter, OldPipeFiltersBecomeQtFilters)
{
    // The old form alternates a name and its patterns, divided by "|". A name that already ends
    // with its pattern is not given it twice, "*.jpg;*.bmp" becomes a list divided by blanks, and
    // a filter already in Qt's form is returned unchanged.
    const std::pair<QString, QString> cases[] = {
        {"Microsof Excel (*.xls)|*.xls", "Microsof Excel (*.xls)"},
        {"Rich Text Format (*.rtf)|*.rtf|All Files|*.*", "Rich Text Format (*.rtf);;All Files (*.*)"},
        {"Pictures|*.jpg;*.bmp", "Pictures (*.jpg *.bmp)"},
        {"Text files (*.txt);;All (*)", "Text files (*.txt);;All (*)"},
    };
    for (const auto& [old, qt] : cases)
        EXPECT_EQ(ui::QtFileFilter(old), qt) << old.toStdString();
}

} // namespace
