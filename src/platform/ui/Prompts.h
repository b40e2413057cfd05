#pragma once

// Every message box, input box, file dialog and modal window of the program goes through one prompt service.
// The program runs with the Qt one; a test installs a ScriptedPrompts that answers from a script and records what
// was shown.

#include <QColor>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QDialog;

namespace ui {

enum class Icon { None, Information, Critical, Exclamation, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
// Numbered as the old message box answers (1 = OK ... 7 = No).
enum class Answer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// One prompt as it was shown.
//   Message:           text, title, icon, buttons; answer.
//   Input:             text = the prompt, title, defaultText; answerText = what came back, answer Ok or Cancel.
//   SaveFile/OpenFile: text = the filter, title, defaultText = the proposed name; answerText = the file ("" when
//                      cancelled), answer Ok or Cancel.
//   Color:             title; answerText = the colour's name (#rrggbb), answer Ok or Cancel.
//   Modal:             text = the dialog's objectName, title = its window title; answer Ok when accepted.
struct Prompt {
    enum class Kind { Message, Input, SaveFile, OpenFile, Color, Modal } kind = Kind::Message;
    QString text;
    QString title;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    QString answerText;
    Answer answer = Answer::Ok;
    QString defaultText;
    std::optional<Answer> defaultButton; // Message: the button Enter presses, when not the first
    bool scripted = true; // false when no answer was queued and the default answer was taken
    bool refused = false; // asked for while the program's connection was inside a transaction
};

// No prompt while a transaction is open: a box the nurse reads would hold the database's write lock, and every
// other station's save would fail after its busy time-out. The program installs a check that says whether its
// connection is inside a transaction (the prompts know nothing of the database); without one nothing is refused.
// A prompt asked for inside a transaction is reported, and then:
//  - the real service shows a box with only OK without waiting for it (it answers OK), answers any other box with
//    its negative answer, and cancels input boxes, file and colour dialogs and modal windows, all unseen;
//  - the test service records the prompt as refused and answers as usual; the tests' reporter fails the test.
// Both return the previous function.
std::function<bool()> SetTransactionCheck(std::function<bool()> insideTransaction);
std::function<void(const QString&)> SetRefusalReporter(std::function<void(const QString& what)> report);
// True when the installed check says a transaction is open.
bool InsideTransaction();

class PromptService {
public:
    virtual ~PromptService();
    // `defaultButton` names the button Enter presses when it is not the first one (e.g. Cancel of Yes/No/Cancel).
    virtual Answer Message(const QString& text, Buttons buttons, Icon icon, const QString& title,
                           std::optional<Answer> defaultButton = std::nullopt) = 0;
    // std::nullopt when cancelled. A position places the box's top-left corner on the screen, in twips.
    virtual std::optional<QString> Input(const QString& prompt, const QString& title, const QString& defaultText,
                                         std::optional<QPoint> screenTwips = std::nullopt) = 0;
    // The chosen file, or an empty text when cancelled. The filter may be written the old way
    // ("Rich Text Format (*.rtf)|*.rtf") or the Qt way ("Rich Text Format (*.rtf);;All files (*)").
    virtual QString SaveFileName(const QString& title, const QString& filter, const QString& defaultName) = 0;
    virtual QString OpenFileName(const QString& title, const QString& filter, const QString& defaultName) = 0;
    virtual std::optional<QColor> PickColor(const QColor& initial, const QString& title) = 0;
    // Shows the dialog modally and gives its result (QDialog::Accepted, Rejected, or the code given to done()).
    virtual int ShowModal(QDialog& dialog) = 0;
};

// The current service: the Qt one unless a ScopedPrompts has installed another.
PromptService& Prompts();

// Installs a service for the life of the object, then puts the previous one back.
class ScopedPrompts {
public:
    explicit ScopedPrompts(PromptService& service);
    ~ScopedPrompts();
    ScopedPrompts(const ScopedPrompts&) = delete;
    ScopedPrompts& operator=(const ScopedPrompts&) = delete;

private:
    PromptService* previous_;
};

// Shorthands on the current service.
Answer MsgBox(const QString& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None, const QString& title = {},
              std::optional<Answer> defaultButton = std::nullopt);
// The old input box: the answer as typed, an empty text when cancelled.
QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {},
                 std::optional<QPoint> screenTwips = std::nullopt);
int ShowModal(QDialog& dialog);

// The real dialogs: QMessageBox, QInputDialog, QFileDialog, QColorDialog, QDialog::exec(), parented to the active
// window. A message box or an input box drops the keys and clicks queued from before it opened (typed ahead into the
// window behind it): only what the user does once the box is on the screen and active answers it.
class QtPrompts : public PromptService {
public:
    Answer Message(const QString& text, Buttons buttons, Icon icon, const QString& title,
                   std::optional<Answer> defaultButton = std::nullopt) override;
    std::optional<QString> Input(const QString& prompt, const QString& title, const QString& defaultText,
                                 std::optional<QPoint> screenTwips = std::nullopt) override;
    QString SaveFileName(const QString& title, const QString& filter, const QString& defaultName) override;
    QString OpenFileName(const QString& title, const QString& filter, const QString& defaultName) override;
    std::optional<QColor> PickColor(const QColor& initial, const QString& title) override;
    int ShowModal(QDialog& dialog) override;
};

// "Excel (*.xls)|*.xls|All (*.*)|*.*" -> "Excel (*.xls);;All (*.*)"; a filter without "|" is returned unchanged.
QString QtFileFilter(const QString& filter);

// The test double. Answers come from queues that the test fills, one queue per kind of prompt, taken in the order
// the prompts appear; every prompt is recorded.
//  - A message box with no queued answer takes the default: OK for an OK box, otherwise the default answer set with
//    SetDefaultAnswer (No unless set) when the box has that button, else the box's negative button (No, Cancel,
//    Abort). The prompt is recorded as unscripted.
//  - An input box with no queued answer is cancelled; a file dialog with none is cancelled; so is a colour dialog.
//  - ShowModal with a queued handler shows the dialog (not modally), runs the handler (it fills boxes, clicks
//    buttons, calls accept() or reject()), closes the dialog with reject() when the handler left it open, and gives
//    dialog.result(). With no handler the dialog is shown, rejected and recorded as unscripted. A handler may itself
//    cause messages and further modal windows; they take the next queued answers.
class ScriptedPrompts : public PromptService {
public:
    ScriptedPrompts& Answer(ui::Answer answer);
    ScriptedPrompts& ExpectMessage(ui::Answer answer) { return Answer(answer); }
    ScriptedPrompts& AnswerInput(std::optional<QString> text);
    ScriptedPrompts& AnswerFile(QString path);
    ScriptedPrompts& AnswerColor(std::optional<QColor> color);
    ScriptedPrompts& OnModal(std::function<void(QDialog&)> handler);
    void SetDefaultAnswer(ui::Answer answer) { defaultAnswer_ = answer; }

    const std::vector<Prompt>& Shown() const { return shown_; }
    std::vector<Prompt> Unscripted() const;
    // Texts of the message boxes shown, in order; the last one.
    QStringList Texts() const;
    QString LastText() const;
    // Answers queued and not taken yet.
    int Pending() const;
    void Clear();

    ui::Answer Message(const QString& text, Buttons buttons, Icon icon, const QString& title,
                       std::optional<ui::Answer> defaultButton = std::nullopt) override;
    std::optional<QString> Input(const QString& prompt, const QString& title, const QString& defaultText,
                                 std::optional<QPoint> screenTwips = std::nullopt) override;
    QString SaveFileName(const QString& title, const QString& filter, const QString& defaultName) override;
    QString OpenFileName(const QString& title, const QString& filter, const QString& defaultName) override;
    std::optional<QColor> PickColor(const QColor& initial, const QString& title) override;
    int ShowModal(QDialog& dialog) override;

private:
    QString FileAnswer(Prompt::Kind kind, const QString& title, const QString& filter, const QString& defaultName);

    std::deque<ui::Answer> messages_;
    std::deque<std::optional<QString>> inputs_;
    std::deque<QString> files_;
    std::deque<std::optional<QColor>> colors_;
    std::deque<std::function<void(QDialog&)>> modals_;
    ui::Answer defaultAnswer_ = ui::Answer::No;
    std::vector<Prompt> shown_;
};

} // namespace ui
