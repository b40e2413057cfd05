#pragma once

// The boxes that show who the patient is (name, hospital and admission numbers, dates, doctors, account): a value
// is always read from its start, so a text longer than its box is cut at its end, never at its beginning; and a box
// of a value of fixed length (an identifier, a date) is never narrower than that value.

#include <QString>

class QLineEdit;

namespace ui {

// Keeps the box's text shown from its first character whenever it is set (the box locked, or not being edited).
void ShowFromStart(QLineEdit* box);

// Keeps the box at least as wide as `chars` of the font's widest digit or capital letter, with its frame; kept when
// the box's font or style changes (a larger scale, another font).
void KeepWidthFor(QLineEdit* box, int chars);

// Both: a box of a value of fixed length that must be read whole.
void IdentityBox(QLineEdit* box, int chars);

// The characters KeepWidthFor needs for a value of fixed format in the box's font: `longest` written with the widest
// digit in every place of a digit ("00/00/0000 00:00:00 AM").
int CharsOf(const QLineEdit* box, const QString& longest);

// The width KeepWidthFor gives a box of that font for `chars` characters.
int IdentityWidth(const QLineEdit* box, int chars);

} // namespace ui
