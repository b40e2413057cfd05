/*
 * Shows message boxes, input boxes, file and colour dialogs and modal windows through one
 * replaceable service. MsgBox, InputBox and ShowModal go to whatever Current() points at:
 * QtPrompts, which opens real dialogs, until a ScopedPrompts puts another in its place.
 * ScriptedPrompts answers from queues filled beforehand and records each prompt it is asked for.
 * Both services first ask Refuse, which reports a prompt made inside a database transaction;
 * QtPrompts then does not wait for the user, while ScriptedPrompts only marks its record. Real
 * message boxes also place themselves clear of the item grid and drop input typed before they were
 * active.
 */
#include "platform/ui/Prompts.h"

#include "platform/ui/Units.h"
#include "platform/ui/Window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QInputDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTableView>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <utility>

namespace ui {

PromptService::~PromptService() = default;

namespace {

// Returns a reference to the pointer itself, so that ScopedPrompts can swap the service. The Qt
// service is built on the first call, ahead of the pointer that takes its address.
PromptService*& Current()
{
    static QtPrompts qtPrompts;
    static PromptService* current = &qtPrompts;
    return current;
}

QString TitleOrProgram(const QString& title)
{
    return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
}

QMessageBox::StandardButtons ToQt(Buttons buttons)
{
    // Without a default label, a compiler that warns about switches can point out a newly added
    // value; the return below serves only values outside the enum.
    switch (buttons) {
    case Buttons::Ok: return QMessageBox::Ok;
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case Buttons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon ToQt(Icon icon)
{
    switch (icon) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// The answer a box gives when it is closed without a choice (Escape, the window's close button).
Answer NegativeAnswer(Buttons buttons)
{
    // This is also the answer for a choice refused inside a transaction and the last resort for an
    // unscripted message. A box with only OK has no negative answer, so it gives Ok.
    switch (buttons) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::OkCancel:
    case Buttons::YesNoCancel:
    case Buttons::RetryCancel: return Answer::Cancel;
    case Buttons::YesNo: return Answer::No;
    case Buttons::AbortRetryIgnore: return Answer::Abort;
    }
    return Answer::Cancel;
}

// Guards the default answers: one the box has no button for must not be set as its default button,
// nor returned by the scripted service as its fallback.
bool HasButton(Buttons buttons, Answer answer)
{
    switch (buttons) {
    case Buttons::Ok: return answer == Answer::Ok;
    case Buttons::OkCancel: return answer == Answer::Ok || answer == Answer::Cancel;
    case Buttons::YesNo: return answer == Answer::Yes || answer == Answer::No;
    case Buttons::YesNoCancel: return answer == Answer::Yes || answer == Answer::No || answer == Answer::Cancel;
    case Buttons::RetryCancel: return answer == Answer::Retry || answer == Answer::Cancel;
    case Buttons::AbortRetryIgnore: return answer == Answer::Abort || answer == Answer::Retry || answer == Answer::Ignore;
    }
    return false;
}

QMessageBox::StandardButton ToQtButton(Answer answer)
{
    switch (answer) {
    case Answer::Ok: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Abort: return QMessageBox::Abort;
    case Answer::Retry: return QMessageBox::Retry;
    case Answer::Ignore: return QMessageBox::Ignore;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

// Takes the value of exec(). Whatever is not one of the listed buttons counts as closing without a
// choice, so the result depends on the button set: No for YesNo, Cancel for OkCancel.
Answer FromQt(int button, Buttons buttons)
{
    switch (button) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    case QMessageBox::Abort: return Answer::Abort;
    case QMessageBox::Ignore: return Answer::Ignore;
    default: return NegativeAnswer(buttons);
    }
}

QWidget* DialogParent() { return QApplication::activeWindow(); }

// Empty until SetTransactionCheck is called, which InsideTransaction reads as "no transaction".
std::function<bool()>& TransactionCheck()
{
    static std::function<bool()> check;
    return check;
}

std::function<void(const QString&)>& RefusalReporter()
{
    static std::function<void(const QString&)> report = [](const QString& what) {
        // The text goes in as an argument and not as the format, so a percent sign in a prompt is
        // printed as it stands.
        qWarning("%s", qPrintable(what));
    };
    return report;
}

// True (after reporting it) when a prompt is asked for inside a transaction.
bool Refuse(const char* kind, const QString& text)
{
    if (!InsideTransaction())
        return false;
    // Both values are filled in by one arg() call, so a "%1" or "%2" inside the prompt's own text
    // is left alone. Two chained calls could replace it.
    const QString what = QStringLiteral("A %1 was asked for while a database transaction is open: \"%2\"")
                             .arg(QLatin1String(kind), text);
    // An empty reporter silences the report only; the prompt is still refused.
    if (const auto& report = RefusalReporter())
        report(what);
    return true;
}

// Keys and clicks the user made before a question opened were meant for the window behind it: a nurse typing ahead
// into a grid must not answer a box she has not read, and the box must not swallow the codes she typed. The input
// the window system queued before the box opened is delivered ahead of the box's activation, which comes in the
// same queue: until the box is active, input is dropped. Should the box never become active (a window manager that
// refuses it), the dropping ends after a short while, so that the box can still be answered.
class TypedAheadDrop : public QObject {
public:
    // Create it just before exec() and after the box, so that it lives through the box's event
    // loop and is destroyed first.
    explicit TypedAheadDrop(QWidget& box) : box_(&box)
    {
        QCoreApplication::instance()->installEventFilter(this); // the last filter installed sees every event first
        // Having this object as its context, the timer does nothing once the object is gone.
        QTimer::singleShot(kLongestActivationMs, this, [this] { Stop(); });
    }
    ~TypedAheadDrop() override { Stop(); }
    TypedAheadDrop(const TypedAheadDrop&) = delete;
    TypedAheadDrop& operator=(const TypedAheadDrop&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sits on the application, so input for every widget of the program is dropped,
        // not just the box's. Painting, timers and the rest pass, which lets the box draw and
        // become active meanwhile.
        switch (event->type()) {
        case QEvent::WindowActivate:
            if (watched == box_)
                Stop();
            // The activation itself goes on to its window, whether or not it ended the dropping.
            return false;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu: return true;
        default: return false;
        }
    }

private:
    static constexpr int kLongestActivationMs = 500;
    void Stop()
    {
        // Activation, the timer and the destructor all end up here; the exchange lets only the
        // first of them remove the filter.
        if (std::exchange(dropping_, false))
            QCoreApplication::instance()->removeEventFilter(this);
    }
    QPointer<QWidget> box_;
    bool dropping_ = true;
};

// The window a message box belongs to: the active window when it is one of the program's windows (not a tool
// window such as the splash or the agent's character), else the modal window that runs, else the main window.
QWidget* OwnerWindow()
{
    // Accepts null, so each lookup below can be passed in directly.
    auto usable = [](QWidget* w) {
        return w && w->isVisible() && w->windowType() != Qt::Tool && w->windowType() != Qt::Popup
               && w->windowType() != Qt::ToolTip && w->windowType() != Qt::SplashScreen;
    };
    if (QWidget* active = QApplication::activeWindow(); usable(active))
        return active;
    if (QWidget* modal = QApplication::activeModalWidget(); usable(modal))
        return modal;
    // The main window is taken to be the one with the largest area: 1200 by 800 (960000) wins over
    // 400 by 300 (120000).
    QWidget* largest = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!usable(w) || w->windowType() == Qt::Desktop)
            continue;
        if (!largest || w->width() * w->height() > largest->width() * largest->height())
            largest = w;
    }
    return largest;
}

// The part of the form a box opened now speaks of: the form is the owner, or the active child of its work area.
QWidget* ActiveForm(QWidget* owner)
{
    // Each cast or lookup that fails falls through to the owner: it is no main window, its centre
    // is no work area, or no child is active. A null owner comes back as null.
    if (auto* main = qobject_cast<QMainWindow*>(owner))
        if (auto* area = qobject_cast<QMdiArea*>(main->centralWidget()))
            if (QMdiSubWindow* sub = area->activeSubWindow())
                return sub;
    return owner;
}

// The lines of the item grid the form shows (its largest list or grid in view), on the screen: the grid from its top
// to the last filled row in view, or the whole of a list that is not a table. Empty when the form shows none.
QRect ItemGridLines(QWidget* owner)
{
    QWidget* form = ActiveForm(owner);
    if (!form)
        return {};
    QAbstractItemView* grid = nullptr;
    for (QAbstractItemView* view : form->findChildren<QAbstractItemView*>()) {
        // isVisible() alone is not enough. The list of a combo box belongs to a popup window of
        // its own, and a view scrolled or clipped out of sight can still count as visible, so the
        // window and the visible region are checked too.
        if (!view->isVisible() || view->window() != form->window() || view->visibleRegion().isEmpty())
            continue;
        if (!grid || view->width() * view->height() > grid->width() * grid->height())
            grid = view;
    }
    if (!grid)
        return {};
    // In screen coordinates, because the box it is compared with is a window of its own.
    QRect lines(grid->mapToGlobal(QPoint(0, 0)), grid->size());
    auto* table = qobject_cast<QTableView*>(grid);
    const QAbstractItemModel* model = table ? table->model() : nullptr;
    if (!model)
        return lines;
    const QWidget* viewport = table->viewport();
    // rowAt() gives -1 where there is no row. At the top that becomes row 0; at the bottom it
    // means the rows end before the view does, so the model's last row is taken. An empty model
    // gives last = -1 and the loop below does not run.
    const int first = std::max(0, table->rowAt(0));
    int last = table->rowAt(viewport->height() - 1);
    if (last < 0)
        last = model->rowCount() - 1;
    // Ends as the last row in view with any text; the test "filled < row" leaves a row at its
    // first cell that is not blank. With text in rows 0 to 3 and 6 of ten rows in view, filled is
    // 6, so the blank rows 4 and 5 count as part of the lines.
    int filled = -1;
    for (int row = first; row <= last; ++row)
        for (int column = 0; column < model->columnCount() && filled < row; ++column)
            if (!model->index(row, column).data(Qt::DisplayRole).toString().trimmed().isEmpty())
                filled = row;
    int bottom = viewport->mapTo(table, QPoint(0, 0)).y(); // below the column headings
    // The clamp cuts off a last row that is only partly in view. With headings 25 high and the
    // last filled row at 180 with height 30, bottom is 25 + 210 = 235. With no filled row only the
    // headings remain.
    if (filled >= 0)
        bottom += std::clamp(table->rowViewportPosition(filled) + table->rowHeight(filled), 0, viewport->height());
    lines.setHeight(std::min(lines.height(), bottom + 2));
    return lines;
}

// Moves a box that covers the lines it speaks of beside them (below, above, right or left, whichever is nearest its
// place and fits on the screen); a box that covers nothing, or finds no room, stays where it is.
void PlaceBesideLines(QWidget* box, const QRect& lines)
{
    // The frame geometry counts the title bar and borders, which would cover the lines as well.
    const QRect place = box->frameGeometry();
    if (lines.isEmpty() || !place.intersects(lines))
        return;
    const QRect area = AvailableArea(box);
    constexpr int gap = 8;
    const QSize size = place.size();
    // Keeps the box on the screen along the edge it is not moved past: with an area from 0 to 1919
    // and a box 400 wide, x stays within 0 to 1520. The inner max() matters for a box wider than
    // the area, as std::clamp needs an upper bound no smaller than the lower one.
    auto clampX = [&](int x) { return std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - size.width())); };
    auto clampY = [&](int y) { return std::clamp(y, area.top(), std::max(area.top(), area.bottom() + 1 - size.height())); };
    // For lines from y 200 to 499 and a box 150 high, the place below starts at 508 and the one
    // above at 42, each leaving the gap of 8.
    const std::array<QPoint, 4> candidates = {
        QPoint(clampX(place.x()), lines.bottom() + 1 + gap),
        QPoint(clampX(place.x()), lines.top() - gap - size.height()),
        QPoint(lines.right() + 1 + gap, clampY(place.y())),
        QPoint(lines.left() - gap - size.width(), clampY(place.y())),
    };
    // The shortest move wins, and on a tie the earlier candidate. In the example above a box at y
    // 300 moves 208 down or 258 up, so it goes below if that fits.
    std::optional<QPoint> best;
    for (const QPoint& at : candidates) {
        const QRect rect(at, size);
        if (!area.contains(rect) || rect.intersects(lines))
            continue;
        if (!best || (at - place.topLeft()).manhattanLength() < (*best - place.topLeft()).manhattanLength())
            best = at;
    }
    // Moved by the distance between the old and the new frame corner, so that the comparison above
    // and the move speak of the same shift.
    if (best)
        box->move(box->pos() + (*best - place.topLeft()));
}

// A message box that opens over the middle of its window, once it knows its own size, and stays on the screen;
// beside the lines of the window's item grid rather than over them, where the screen has room.
class CenteredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        // Looked up at show time, when this box may itself already be the active or modal window;
        // hence the test against this below.
        QWidget* owner = OwnerWindow();
        CenterOnWindow(this, owner);
        FitToScreen(this);
        // Comes last, since it judges whether the box covers the lines from the place the two
        // calls before have given it.
        if (owner && owner != this)
            PlaceBesideLines(this, ItemGridLines(owner));
    }
};

} // namespace

// Hands back the check it replaces, so that a caller can put it back afterwards. An empty function
// removes the check, and nothing is refused any more.
std::function<bool()> SetTransactionCheck(std::function<bool()> insideTransaction)
{
    return std::exchange(TransactionCheck(), std::move(insideTransaction));
}

// Returns the earlier reporter in the same way.
std::function<void(const QString&)> SetRefusalReporter(std::function<void(const QString&)> report)
{
    return std::exchange(RefusalReporter(), std::move(report));
}

bool InsideTransaction()
{
    const auto& check = TransactionCheck();
    // With no check set this is false, so prompts are shown normally.
    return check && check();
}

PromptService& Prompts() { return *Current(); }

// Only the address is kept, so the service must outlive this object. Nested scopes must end in the
// reverse order of their start, because each one restores the service it found.
ScopedPrompts::ScopedPrompts(PromptService& service) : previous_(Current()) { Current() = &service; }

ScopedPrompts::~ScopedPrompts() { Current() = previous_; }

Answer MsgBox(const QString& text, Buttons buttons, Icon icon, const QString& title, std::optional<ui::Answer> defaultButton)
{
    return Prompts().Message(text, buttons, icon, title, defaultButton);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText, std::optional<QPoint> screenTwips)
{
    // Cancel and an empty text both come back as an empty string. Code that must tell them apart
    // calls Prompts().Input, which gives nullopt for a cancel.
    return Prompts().Input(prompt, title, defaultText, screenTwips).value_or(QString());
}

int ShowModal(QDialog& dialog) { return Prompts().ShowModal(dialog); }

QString QtFileFilter(const QString& filter)
{
    // A filter without a bar is taken to be in Qt's form already.
    if (!filter.contains(QLatin1Char('|')))
        return filter;
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    // The parts come in pairs of description and patterns: "Text files|*.txt;*.log|All (*.*)|*.*"
    // becomes "Text files (*.txt *.log);;All (*.*)". A last description without a partner has an
    // empty pattern, and the empty pair left by a closing bar is skipped.
    for (int i = 0; i < parts.size(); i += 2) {
        const QString description = parts.at(i).trimmed();
        const QString pattern = i + 1 < parts.size() ? parts.at(i + 1).trimmed() : QString();
        if (description.isEmpty() && pattern.isEmpty())
            continue;
        QString qtPatterns = pattern;
        qtPatterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // A description that already shows its patterns in brackets is kept, so that they do not
        // appear twice.
        if (pattern.isEmpty() || description.contains(QLatin1Char('(') + pattern + QLatin1Char(')')))
            entries << description;
        else if (description.isEmpty())
            entries << QLatin1Char('(') + qtPatterns + QLatin1Char(')');
        else
            entries << description + QStringLiteral(" (") + qtPatterns + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

// ---- QtPrompts ----

Answer QtPrompts::Message(const QString& text, Buttons buttons, Icon icon, const QString& title,
                          std::optional<ui::Answer> defaultButton)
{
    if (Refuse("message box", text)) {
        // A question cannot go unanswered, so it is not shown at all and gets the negative answer;
        // only a plain notice can be shown without waiting.
        if (buttons != Buttons::Ok)
            return NegativeAnswer(buttons);
        // Shown, but not waited for: the transaction goes on and ends while the box is on screen.
        auto* box = new CenteredMessageBox(ToQt(icon), TitleOrProgram(title), text, QMessageBox::Ok, DialogParent());
        box->setTextFormat(Qt::PlainText);
        // Nobody keeps a pointer to this box, so it must delete itself when closed.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setModal(false);
        box->show();
        return Answer::Ok;
    }
    CenteredMessageBox box(ToQt(icon), TitleOrProgram(title), text, ToQt(buttons), DialogParent());
    // Otherwise Qt guesses the format, and a text that looks like HTML would lose its tags.
    box.setTextFormat(Qt::PlainText);
    // A default the box has no button for is ignored, and Qt chooses one itself.
    if (defaultButton && HasButton(buttons, *defaultButton))
        box.setDefaultButton(ToQtButton(*defaultButton));
    TypedAheadDrop typedAhead(box);
    return FromQt(box.exec(), buttons);
}

std::optional<QString> QtPrompts::Input(const QString& prompt, const QString& title, const QString& defaultText,
                                        std::optional<QPoint> screenTwips)
{
    // The caller sees a refusal as a cancel.
    if (Refuse("input box", prompt))
        return std::nullopt;
    QInputDialog dialog(DialogParent());
    dialog.setWindowTitle(TitleOrProgram(title));
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    if (screenTwips) {
        // Gives the dialog its size before it is moved to the place asked for, which is converted
        // from twips separately for each axis.
        dialog.adjustSize();
        dialog.move(TwipsToPixelsX(screenTwips->x()), TwipsToPixelsY(screenTwips->y()));
    }
    TypedAheadDrop typedAhead(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

QString QtPrompts::SaveFileName(const QString& title, const QString& filter, const QString& defaultName)
{
    // An empty name stands for a refusal as well as for the user's cancel, so callers need only
    // one test.
    if (Refuse("file dialog", title))
        return {};
    return QFileDialog::getSaveFileName(DialogParent(), TitleOrProgram(title), defaultName, QtFileFilter(filter));
}

QString QtPrompts::OpenFileName(const QString& title, const QString& filter, const QString& defaultName)
{
    if (Refuse("file dialog", title))
        return {};
    return QFileDialog::getOpenFileName(DialogParent(), TitleOrProgram(title), defaultName, QtFileFilter(filter));
}

std::optional<QColor> QtPrompts::PickColor(const QColor& initial, const QString& title)
{
    if (Refuse("colour dialog", title))
        return std::nullopt;
    const QColor color = QColorDialog::getColor(initial, DialogParent(), TitleOrProgram(title));
    // The colour dialog gives an invalid colour when it is cancelled.
    if (!color.isValid())
        return std::nullopt;
    return color;
}

int QtPrompts::ShowModal(QDialog& dialog)
{
    // The dialog is not shown then, and the caller goes on as if the user had closed it without
    // accepting.
    if (Refuse("modal window", dialog.windowTitle()))
        return QDialog::Rejected;
    return dialog.exec();
}

// ---- ScriptedPrompts ----

ScriptedPrompts& ScriptedPrompts::Answer(ui::Answer answer)
{
    // Each kind of prompt has its own queue, first in, first out. The order of the calls therefore
    // matters only within one kind, and returning the object lets them be chained.
    messages_.push_back(answer);
    return *this;
}

// nullopt scripts a cancel; an empty string scripts OK with nothing typed.
ScriptedPrompts& ScriptedPrompts::AnswerInput(std::optional<QString> text)
{
    inputs_.push_back(std::move(text));
    return *this;
}

// An empty path scripts a cancelled file dialog. Open and save dialogs draw on the same queue.
ScriptedPrompts& ScriptedPrompts::AnswerFile(QString path)
{
    files_.push_back(std::move(path));
    return *this;
}

ScriptedPrompts& ScriptedPrompts::AnswerColor(std::optional<QColor> color)
{
    colors_.push_back(std::move(color));
    return *this;
}

// The handler plays the user: ShowModal calls it with the dialog already on screen, and it may
// accept, reject or leave it open.
ScriptedPrompts& ScriptedPrompts::OnModal(std::function<void(QDialog&)> handler)
{
    modals_.push_back(std::move(handler));
    return *this;
}

// The prompts that found their queue empty and were given a fallback answer, in the order they
// were shown.
std::vector<Prompt> ScriptedPrompts::Unscripted() const
{
    std::vector<Prompt> result;
    for (const Prompt& prompt : shown_)
        if (!prompt.scripted)
            result.push_back(prompt);
    return result;
}

QStringList ScriptedPrompts::Texts() const
{
    QStringList texts;
    for (const Prompt& prompt : shown_)
        if (prompt.kind == Prompt::Kind::Message)
            texts << prompt.text;
    return texts;
}

QString ScriptedPrompts::LastText() const
{
    const QStringList texts = Texts();
    return texts.isEmpty() ? QString() : texts.last();
}

// Above zero after a run, it means that some scripted answers were not asked for.
int ScriptedPrompts::Pending() const
{
    return int(messages_.size() + inputs_.size() + files_.size() + colors_.size() + modals_.size());
}

// Empties the queues and the record; the default answer stays as it was set.
void ScriptedPrompts::Clear()
{
    messages_.clear();
    inputs_.clear();
    files_.clear();
    colors_.clear();
    modals_.clear();
    shown_.clear();
}

ui::Answer ScriptedPrompts::Message(const QString& text, Buttons buttons, Icon icon, const QString& title,
                                    std::optional<ui::Answer> defaultButton)
{
    Prompt prompt;
    prompt.kind = Prompt::Kind::Message;
    prompt.text = text;
    prompt.title = title;
    prompt.icon = icon;
    prompt.buttons = buttons;
    prompt.defaultButton = defaultButton;
    // The refusal is reported and recorded, but the prompt is answered from the script all the
    // same.
    prompt.refused = Refuse("message box", text);
    if (!messages_.empty()) {
        prompt.answer = messages_.front();
        messages_.pop_front();
    } else {
        prompt.scripted = false;
        // For a YesNo box, a default answer of Yes is given as it is, while a default of Cancel
        // has no button there and becomes No.
        if (buttons == Buttons::Ok)
            prompt.answer = ui::Answer::Ok;
        else if (HasButton(buttons, defaultAnswer_))
            prompt.answer = defaultAnswer_;
        else
            prompt.answer = NegativeAnswer(buttons);
    }
    shown_.push_back(prompt);
    return prompt.answer;
}

std::optional<QString> ScriptedPrompts::Input(const QString& promptText, const QString& title,
                                              const QString& defaultText, std::optional<QPoint>)
{
    Prompt prompt;
    prompt.kind = Prompt::Kind::Input;
    prompt.text = promptText;
    prompt.title = title;
    prompt.defaultText = defaultText;
    prompt.refused = Refuse("input box", promptText);
    std::optional<QString> answer;
    if (!inputs_.empty()) {
        answer = inputs_.front();
        inputs_.pop_front();
    } else {
        prompt.scripted = false;
    }
    // A scripted cancel and an empty queue both end as Cancel; the scripted flag tells them apart
    // in the record.
    prompt.answer = answer ? ui::Answer::Ok : ui::Answer::Cancel;
    prompt.answerText = answer.value_or(QString());
    shown_.push_back(prompt);
    return answer;
}

QString ScriptedPrompts::FileAnswer(Prompt::Kind kind, const QString& title, const QString& filter,
                                    const QString& defaultName)
{
    Prompt prompt;
    prompt.kind = kind;
    // The filter is recorded as the caller wrote it, without the conversion to Qt's form.
    prompt.text = filter;
    prompt.title = title;
    prompt.defaultText = defaultName;
    prompt.refused = Refuse("file dialog", title);
    if (!files_.empty()) {
        prompt.answerText = files_.front();
        files_.pop_front();
    } else {
        prompt.scripted = false;
    }
    // answerText is still empty when the queue was, so an unscripted file dialog counts as
    // cancelled.
    prompt.answer = prompt.answerText.isEmpty() ? ui::Answer::Cancel : ui::Answer::Ok;
    shown_.push_back(prompt);
    return prompt.answerText;
}

QString ScriptedPrompts::SaveFileName(const QString& title, const QString& filter, const QString& defaultName)
{
    return FileAnswer(Prompt::Kind::SaveFile, title, filter, defaultName);
}

QString ScriptedPrompts::OpenFileName(const QString& title, const QString& filter, const QString& defaultName)
{
    return FileAnswer(Prompt::Kind::OpenFile, title, filter, defaultName);
}

std::optional<QColor> ScriptedPrompts::PickColor(const QColor& initial, const QString& title)
{
    Prompt prompt;
    prompt.kind = Prompt::Kind::Color;
    prompt.title = title;
    // Colours are recorded by name, in the form "#ff0000".
    prompt.defaultText = initial.name();
    prompt.refused = Refuse("colour dialog", title);
    std::optional<QColor> answer;
    if (!colors_.empty()) {
        answer = colors_.front();
        colors_.pop_front();
    } else {
        prompt.scripted = false;
    }
    prompt.answer = answer ? ui::Answer::Ok : ui::Answer::Cancel;
    prompt.answerText = answer ? answer->name() : QString();
    shown_.push_back(prompt);
    return answer;
}

int ScriptedPrompts::ShowModal(QDialog& dialog)
{
    Prompt prompt;
    prompt.kind = Prompt::Kind::Modal;
    prompt.text = dialog.objectName();
    prompt.title = dialog.windowTitle();
    prompt.refused = Refuse("modal window", dialog.objectName());
    std::function<void(QDialog&)> handler;
    if (!modals_.empty()) {
        // Taken off the queue before it runs, so that a modal window opened from inside the
        // handler gets the next one.
        handler = std::move(modals_.front());
        modals_.pop_front();
    } else {
        prompt.scripted = false;
    }
    // Recorded before the handler runs, so that prompts shown from inside the dialog come after it.
    const std::size_t at = shown_.size();
    // The entry is found again by its index, which stays right while nested prompts make the list
    // grow; a reference might not. A handler must not call Clear(), since the entry is filled in
    // after it returns.
    shown_.push_back(prompt);

    // show() does not start a result afresh as exec() does, so a dialog used a second time could
    // still carry its last one.
    dialog.setResult(0);
    dialog.show();
    if (handler)
        handler(dialog);
    // Stands in for the user closing the window, when the handler left it open or there was none.
    // It must come before the result is read.
    if (dialog.isVisible())
        dialog.reject();
    const int result = dialog.result();
    shown_[at].answer = result == QDialog::Accepted ? ui::Answer::Ok : ui::Answer::Cancel;
    // Keeps the exact code: a dialog that ends with done(5) is recorded as Cancel with the text
    // "5".
    shown_[at].answerText = QString::number(result);
    // Read again, because the title may have changed while the dialog was open.
    shown_[at].title = dialog.windowTitle();
    return result;
}

} // namespace ui
