#include "platform/ui/IdentityBox.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QObject>
#include <QStyle>
#include <QStyleOptionFrame>

namespace ui {

namespace {

constexpr const char* kCharsProperty = "identityChars";

int WidestDigit(const QFontMetrics& metrics)
{
    int widest = 0;
    for (char c = '0'; c <= '9'; ++c)
        widest = qMax(widest, metrics.horizontalAdvance(QLatin1Char(c)));
    return widest;
}

int WidestCharacter(const QFontMetrics& metrics)
{
    int widest = WidestDigit(metrics);
    for (char c = 'A'; c <= 'Z'; ++c)
        widest = qMax(widest, metrics.horizontalAdvance(QLatin1Char(c)));
    return widest;
}

void ApplyWidth(QLineEdit* box)
{
    const int chars = box->property(kCharsProperty).toInt();
    if (chars > 0)
        box->setMinimumWidth(IdentityWidth(box, chars));
}

// Re-measures the box when its font or style changes.
class WidthKeeper final : public QObject {
public:
    explicit WidthKeeper(QLineEdit* box) : QObject(box) { box->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::Polish:
            // A box being destroyed is no line edit any more by then.
            if (auto* box = qobject_cast<QLineEdit*>(watched))
                ApplyWidth(box);
            break;
        default:
            break;
        }
        return false;
    }
};

// Shows the box from its start again when the focus leaves it.
class StartKeeper final : public QObject {
public:
    explicit StartKeeper(QLineEdit* box) : QObject(box) { box->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The focus also leaves a box while it is destroyed, when it is no line edit any more.
        if (event->type() == QEvent::FocusOut)
            if (auto* box = qobject_cast<QLineEdit*>(watched))
                box->setCursorPosition(0);
        return false;
    }
};

} // namespace

void ShowFromStart(QLineEdit* box)
{
    if (!box || box->property("showFromStart").toBool())
        return;
    box->setProperty("showFromStart", true);
    // A box being typed in keeps its cursor; a locked box is never typed in. Out of the focus only the program moves
    // the cursor (the same text set again puts it at the end without a change of text).
    QObject::connect(box, &QLineEdit::textChanged, box, [box] {
        if (!box->hasFocus() || box->isReadOnly())
            box->setCursorPosition(0);
    });
    QObject::connect(box, &QLineEdit::cursorPositionChanged, box, [box](int, int now) {
        if (now != 0 && !box->hasFocus())
            box->setCursorPosition(0);
    });
    new StartKeeper(box);
    box->setCursorPosition(0);
}

int CharsOf(const QLineEdit* box, const QString& longest)
{
    const QFontMetrics metrics(box->font());
    const int digit = WidestDigit(metrics);
    int advance = 0;
    for (const QChar c : longest)
        advance += c.isDigit() ? digit : metrics.horizontalAdvance(c);
    const int widest = qMax(1, WidestCharacter(metrics));
    return qMax(1, (advance + widest - 1) / widest);
}

int IdentityWidth(const QLineEdit* box, int chars)
{
    const QFontMetrics metrics(box->font());
    const int text = WidestCharacter(metrics) * chars;
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QMargins margins = box->textMargins() + box->contentsMargins();
    // QLineEdit keeps a small horizontal margin of its own inside the frame (2 px on each side).
    const QSize content(text + margins.left() + margins.right() + 4, metrics.height());
    return box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, content, box).width();
}

void KeepWidthFor(QLineEdit* box, int chars)
{
    if (!box || chars <= 0)
        return;
    const bool kept = box->property(kCharsProperty).isValid();
    box->setProperty(kCharsProperty, chars);
    if (!kept)
        new WidthKeeper(box);
    ApplyWidth(box);
}

void IdentityBox(QLineEdit* box, int chars)
{
    ShowFromStart(box);
    KeepWidthFor(box, chars);
}

} // namespace ui
