/*
 * Builds and arranges the standard parts of a small report window. The New functions make one
 * control or button pair each and leave placing it to the caller. LayOutOneDate takes finished
 * controls, installs the layout and ends with FixSize, which needs that layout to be in place.
 */
#include "reportmenu/Pickers_Controls.h"

#include "platform/ui/Controls.h"

#include <QDateEdit>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace reportmenu::pickers {

QDateEdit* NewDateBox(QWidget* parent, const QString& name, const QString& format, bool calendar)
{
    auto* box = ui::New<QDateEdit>(parent, name);
    box->setDisplayFormat(format);
    box->setCalendarPopup(calendar);
    // The whole date is kept whatever the format shows: a month box keeps the day it was given.
    box->setCurrentSectionIndex(0);
    return box;
}

QFrame* NewLine(QWidget* parent, const QString& name)
{
    auto* line = ui::New<QFrame>(parent, name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

std::array<QPushButton*, 2> NewButtonArray(QWidget* parent, const char* name, const QString& first,
                                           const QString& second, bool pictures, std::function<void(int)> click)
{
    std::array<QPushButton*, 2> buttons{};
    // Captions, icons and the index given to click run in step: 0 is the viewing button, 1 the
    // closing one.
    const QString captions[2] = {first, second};
    const QStyle::StandardPixmap icons[2] = {QStyle::SP_FileDialogContentsView, QStyle::SP_DialogCloseButton};
    for (int i = 0; i < 2; ++i) {
        QPushButton* b = ui::New<QPushButton>(parent, ui::Indexed(name, i));
        b->setText(captions[i]);
        if (pictures)
            b->setIcon(parent->style()->standardIcon(icons[i]));
        // Enter goes to the default button only, never to whichever button last had the focus.
        b->setAutoDefault(false);
        // The index is captured by value, so each button reports its own number. With parent as
        // the context object, the connection ends when parent is destroyed.
        QObject::connect(b, &QPushButton::clicked, parent, [click, i] { click(i); });
        buttons[std::size_t(i)] = b;
    }
    buttons[0]->setDefault(true);
    return buttons;
}

void FixSize(QDialog* window)
{
    // The constraint ties the window to the layout's size hint, so it follows later changes of the
    // contents. A window without a layout is only adjusted once.
    if (QLayout* layout = window->layout())
        layout->setSizeConstraint(QLayout::SetFixedSize);
    window->setSizeGripEnabled(false);
    window->adjustSize();
}

void LayOutOneDate(QDialog* window, QLabel* label, QDateEdit* date, QFrame* line,
                   const std::array<QPushButton*, 2>& buttons)
{
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    // The stretch of 1 gives the date box the spare width of the row.
    row->addWidget(date, 1);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(buttons[0]);
    buttonRow->addWidget(buttons[1]);
    // Passing the window installs this as its layout, which FixSize looks up at the end.
    auto* layout = new QVBoxLayout(window);
    layout->addLayout(row);
    layout->addWidget(line);
    layout->addLayout(buttonRow);
    // Tab order is set in pairs: the second call continues the chain from the button where the
    // first ended.
    QWidget::setTabOrder(date, buttons[0]);
    QWidget::setTabOrder(buttons[0], buttons[1]);
    FixSize(window);
}

} // namespace reportmenu::pickers
