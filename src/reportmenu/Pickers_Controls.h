#pragma once

// The controls the report pickers and launchers share: the date box, the line under it, the two-button array, and
// the small fixed window they sit in.

#include <QString>

#include <array>
#include <functional>

class QDateEdit;
class QDialog;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace reportmenu::pickers {

// A date box showing `format`. With `calendar` a calendar drops down from it; otherwise its arrows (and the Up and
// Down keys) step the part under the caret.
QDateEdit* NewDateBox(QWidget* parent, const QString& name, const QString& format, bool calendar);

// The sunken line between a picker's date and its buttons.
QFrame* NewLine(QWidget* parent, const QString& name = QStringLiteral("Line1"));

// The button array `name`: index 0 and 1 with their captions, the first the default button (Enter presses it);
// with `pictures` each shows the style's picture for viewing or closing. A click calls `click(index)`.
std::array<QPushButton*, 2> NewButtonArray(QWidget* parent, const char* name, const QString& first,
                                           const QString& second, bool pictures, std::function<void(int)> click);

// Lays out a one-date picker: the label and its date box on one row, the line, then the two buttons at the right;
// the tab order runs date box, first button, second button. Then fixes the window's size.
void LayOutOneDate(QDialog* window, QLabel* label, QDateEdit* date, QFrame* line,
                   const std::array<QPushButton*, 2>& buttons);

// Gives the window the size its layout needs and keeps it there (a window with a fixed border).
void FixSize(QDialog* window);

} // namespace reportmenu::pickers
