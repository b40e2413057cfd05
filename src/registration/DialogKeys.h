#pragma once

// Enter in the registration's dialogs: a command button that has the focus is pressed by Enter, as a click would;
// Enter elsewhere belongs to the box or list that has it, or, where nothing takes it, to the dialog's default
// button.

class QAbstractButton;
class QDialog;
class QKeyEvent;

namespace registration {

// True when the key is Enter (Return or the keypad's Enter) without Ctrl or Alt.
bool IsEnterKey(const QKeyEvent& event);
// When the focus of the dialog is on one of its command buttons (push or picture button), presses it and answers
// True; False otherwise.
bool PressFocusedButton(QDialog& dialog);

} // namespace registration
