/*
 * Builds widgets and layouts in code with one shared look. A maker creates the widget under its
 * parent, which then owns it, sets names and looks, and hands back the pointer for the caller to
 * place. Caption colours travel through a property on the control: SetCaptionColor stores it,
 * CaptionFrame reads it each time its style option is filled, and CaptionColor reads it back. Row
 * and Column choose their margins by whether they get a parent.
 */
#include "platform/ui/Controls.h"

#include "platform/ui/Units.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace ui {

namespace {

// The caption colour is kept on the control under this name.
const char* const kCaptionColor = "captionColor";

// Colours the caption through the style option instead of the widget's palette, because child
// widgets inherit a palette and would change colour too.
class CaptionFrame : public QGroupBox {
public:
    CaptionFrame(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

protected:
    void initStyleOption(QStyleOptionGroupBox* option) const override
    {
        QGroupBox::initStyleOption(option);
        // Invalid until SetCaptionColor has run; the style's own caption colour then stays.
        const QVariant color = property(kCaptionColor);
        if (color.isValid()) {
            // Styles draw the caption either in textColor or in the window text of the option's palette.
            option->textColor = FromWinColor(color.value<quint32>());
            option->palette.setColor(QPalette::WindowText, option->textColor);
        }
    }
};

} // namespace

// Indexed("opt", 2) gives "opt(2)". The name must hold no place marker such as %1, or the second
// arg() would fill that one.
QString Indexed(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

QLabel* NewLabel(QWidget* parent, const QString& text, const QString& name)
{
    auto* label = new QLabel(text, parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

QLabel* NewDescription(QWidget* parent, const QString& name)
{
    auto* label = New<QLabel>(parent, name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(TwipsToPixelsX(1500));
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return label;
}

QLineEdit* NewBox(QWidget* parent, const QString& name, int widthTwips, int maxLength)
{
    auto* box = New<QLineEdit>(parent, name);
    // A width of 0 leaves the box free for a layout to size.
    if (widthTwips > 0)
        box->setFixedWidth(TwipsToPixelsX(widthTwips));
    // Passing 0 on to setMaxLength would make a box that takes no text, so 0 keeps Qt's own limit.
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    return box;
}

QLineEdit* NewShownBox(QWidget* parent, const QString& name)
{
    auto* box = New<QLineEdit>(parent, name);
    box->setReadOnly(true);
    // Read-only alone would leave the box a Tab stop.
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

QPushButton* NewLookupButton(QWidget* parent, const QString& name)
{
    auto* button = New<QPushButton>(parent, name);
    button->setText(QStringLiteral("..."));
    button->setFixedWidth(TwipsToPixelsX(400));
    return button;
}

QRadioButton* NewOption(QWidget* parent, const char* name, int index, const QString& caption)
{
    // Qt makes radio buttons under one parent exclude each other, so two independent option arrays
    // need different parents.
    auto* option = New<QRadioButton>(parent, Indexed(name, index));
    option->setText(caption);
    return option;
}

QCheckBox* NewCheck(QWidget* parent, const QString& name, const QString& caption)
{
    auto* check = New<QCheckBox>(parent, name);
    check->setText(caption);
    return check;
}

QDateEdit* NewDatePicker(QWidget* parent, const QString& name)
{
    auto* picker = New<QDateEdit>(parent, name);
    picker->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    picker->setCalendarPopup(true);
    return picker;
}

QGroupBox* NewFrame(QWidget* parent, const QString& name, const QString& title, quint32 captionColor)
{
    // New<T> passes just a parent, while this constructor needs the title too. It has to be a
    // CaptionFrame: a plain QGroupBox would keep the colour property but not draw with it.
    auto* frame = new CaptionFrame(title, parent);
    frame->setObjectName(name);
    SetCaptionColor(frame, captionColor);
    return frame;
}

void SetCaptionColor(QWidget* control, quint32 color)
{
    if (!control)
        return;
    control->setProperty(kCaptionColor, QVariant::fromValue(color));
    // A frame needs a repaint and no more, as it looks the colour up when it draws.
    if (qobject_cast<QGroupBox*>(control))
        control->update();
    else
        SetForeColor(control, color);
}

quint32 CaptionColor(const QWidget* control)
{
    if (!control)
        return 0;
    const QVariant color = control->property(kCaptionColor);
    // The stored property wins over the control's present text colour, even if that was changed by
    // other means since.
    return color.isValid() ? color.value<quint32>() : ForeColor(control);
}

QFrame* NewShape(QWidget* parent, const QString& name, quint32 backColor, QFrame::Shape shape)
{
    auto* frame = New<QFrame>(parent, name);
    frame->setFrameShape(shape);
    // A child widget lets its parent show through by default; filling makes it cover its area.
    frame->setAutoFillBackground(true);
    SetBackColor(frame, backColor);
    return frame;
}

QToolButton* NewPictureButton(QWidget* parent, const QString& name, QStyle::StandardPixmap picture,
                              const QString& tip, int iconPixels, bool raised)
{
    auto* button = New<QToolButton>(parent, name);
    // The picture comes from the parent's style, so the parent must not be null here.
    button->setIcon(parent->style()->standardIcon(picture));
    if (iconPixels > 0)
        button->setIconSize(QSize(iconPixels, iconPixels));
    if (!tip.isEmpty())
        button->setToolTip(tip);
    if (raised)
        button->setAutoRaise(true);
    return button;
}

QFont NewFont(const QString& family, double points, bool bold, bool italic)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    // Bold is set either way and so fixes the weight; an italic left unset can still be inherited
    // from a parent widget's font.
    if (italic)
        font.setItalic(true);
    return font;
}

QGridLayout* Grid(QWidget* parent)
{
    auto* grid = new QGridLayout(parent);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    return grid;
}

QHBoxLayout* Row(QWidget* parent)
{
    auto* row = new QHBoxLayout(parent);
    // A nested row has no margins, so it lines up with its neighbours: Row(widget) starts 6 pixels
    // in, Row() at 0.
    row->setContentsMargins(parent ? 6 : 0, parent ? 4 : 0, parent ? 6 : 0, parent ? 4 : 0);
    row->setSpacing(4);
    return row;
}

QVBoxLayout* Column(QWidget* parent)
{
    auto* column = new QVBoxLayout(parent);
    column->setContentsMargins(parent ? 4 : 0, parent ? 4 : 0, parent ? 4 : 0, parent ? 4 : 0);
    column->setSpacing(4);
    return column;
}

QHBoxLayout* Cell(std::initializer_list<QWidget*> controls)
{
    // Has no owner until the caller adds it to another layout; the controls then come under that
    // layout's widget.
    QHBoxLayout* row = Row();
    for (QWidget* control : controls)
        row->addWidget(control);
    return row;
}

} // namespace ui
