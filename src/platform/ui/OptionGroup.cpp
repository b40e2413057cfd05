#include "platform/ui/OptionGroup.h"

#include <QAbstractButton>
#include <QRadioButton>

namespace ui {

OptionGroup::OptionGroup(QObject* parent) : QObject(parent) {}

void OptionGroup::Add(int index, QAbstractButton* button)
{
    if (!button)
        return;
    buttons_[index] = button;
    connect(button, &QAbstractButton::toggled, this, [this, index](bool on) { OnToggled(index, on); });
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
