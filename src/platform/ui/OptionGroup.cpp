/*
 * Ties buttons to index numbers and turns their toggles into Click(index). Add fills an
 * index-ordered map and connects each button, so a click, setValue and an arrow key all reach
 * OnToggled by the button's own toggled signal. Arrow keys come through an event filter that picks
 * the next usable button and selects it with setValue. The map holds guarded pointers, so a button
 * deleted elsewhere reads as null.
 */
#include "platform/ui/OptionGroup.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QRadioButton>

namespace ui {

OptionGroup::OptionGroup(QObject* parent) : QObject(parent) {}

void OptionGroup::Add(int index, QAbstractButton* button)
{
    if (!button)
        return;
    buttons_[index] = button;
    connect(button, &QAbstractButton::toggled, this, [this, index](bool on) { OnToggled(index, on); });
    // Covers radio buttons added after ChooseWithArrowKeys; that method installs the filter on
    // those added before it.
    if (arrowKeys_ && qobject_cast<QRadioButton*>(button))
        button->installEventFilter(this);
}

void OptionGroup::ChooseWithArrowKeys()
{
    if (arrowKeys_)
        return;
    arrowKeys_ = true;
    for (const auto& [index, button] : buttons_)
        if (button && qobject_cast<QRadioButton*>(button.data()))
            button->installEventFilter(this);
}

bool OptionGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    int step = 0;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: step = -1; break;
    case Qt::Key_Down:
    case Qt::Key_Right: step = 1; break;
    default: return QObject::eventFilter(watched, event);
    }
    // An arrow with Shift still counts; with Ctrl or Alt the key goes on to the button.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return QObject::eventFilter(watched, event);
    auto* from = qobject_cast<QAbstractButton*>(watched);
    const int at = IndexOf(from);
    if (at < 0)
        return QObject::eventFilter(watched, event);
    QWidget* window = from->window();
    auto it = buttons_.find(at);
    // Walks the index order without wrapping round: with 0, 1 and 2 in the group and 1 disabled,
    // Down on 0 chooses 2, and Down on 2 chooses nothing.
    while (true) {
        if (step > 0) {
            ++it;
            if (it == buttons_.end())
                break;
        } else {
            if (it == buttons_.begin())
                break;
            --it;
        }
        QAbstractButton* candidate = it->second.data();
        if (!candidate || !candidate->isEnabled() || !candidate->isVisibleTo(window))
            continue;
        setValue(it->first, true);
        // The reaction of the choice may have sent the focus on (the sex options go on to the birth date).
        QWidget* focused = window->focusWidget();
        if (!focused || focused == from)
            candidate->setFocus(Qt::TabFocusReason);
        break;
    }
    // Swallowed even at either end, so that Qt's own arrow handling does not move the choice as
    // well.
    return true;
}

QAbstractButton* OptionGroup::Index(int index) const
{
    const auto it = buttons_.find(index);
    return it == buttons_.end() ? nullptr : it->second.data();
}

int OptionGroup::IndexOf(const QAbstractButton* button) const
{
    for (const auto& [index, b] : buttons_)
        if (b == button)
            return index;
    return -1;
}

// An empty group gives 0 and -1, so a loop from LBound to UBound runs no times.
int OptionGroup::LBound() const { return buttons_.empty() ? 0 : buttons_.begin()->first; }
int OptionGroup::UBound() const { return buttons_.empty() ? -1 : buttons_.rbegin()->first; }

bool OptionGroup::Value(int index) const
{
    const QAbstractButton* button = Index(index);
    return button && button->isChecked();
}

void OptionGroup::setValue(int index, bool on)
{
    QAbstractButton* button = Index(index);
    // No change means no toggled signal and so no Click.
    if (!button || button->isChecked() == on)
        return;
    if (!on && button->autoExclusive()) {
        // An exclusive option button cannot be cleared by Qt while it is the selected one; the old option buttons
        // could all be cleared by code.
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
        return;
    }
    button->setChecked(on);
}

std::optional<int> OptionGroup::Selected() const
{
    // The map's order makes this the lowest checked index.
    for (const auto& [index, button] : buttons_)
        if (button && button->isChecked())
            return index;
    return std::nullopt;
}

void OptionGroup::OnToggled(int index, bool on)
{
    const QAbstractButton* button = Index(index);
    if (!button)
        return;
    // An option button reacts when it becomes selected, not when another one takes its place.
    if (qobject_cast<const QRadioButton*>(button) && !on)
        return;
    emit Click(index);
}

} // namespace ui
