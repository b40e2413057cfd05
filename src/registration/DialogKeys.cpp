/*
 * Recognises a plain Enter and turns it into a click on the focused command button, telling the
 * caller by its result whether the key was used up.
 */
#include "registration/DialogKeys.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QRadioButton>

namespace registration {

bool IsEnterKey(const QKeyEvent& event)
{
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) &&
           !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

bool PressFocusedButton(QDialog& dialog)
{
    auto* button = qobject_cast<QAbstractButton*>(dialog.focusWidget());
    // Check boxes and radio buttons are abstract buttons too; without this test Enter would toggle
    // them.
    if (!button || qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
        return false;
    if (!button->isEnabled() || !button->isVisibleTo(&dialog))
        return false;
    button->click();
    return true;
}

} // namespace registration
