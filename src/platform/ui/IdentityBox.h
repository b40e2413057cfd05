#pragma once

// The boxes that show who the patient is (name, hospital and admission numbers, dates, doctors, account): a value
// is always read from its start, so a text longer than its box is cut at its end, never at its beginning; and a box
// of a value of fixed length (an identifier, a date) is never narrower than that value.

class QLineEdit;

namespace ui {

// Keeps the box's text shown from its first character whenever it is set (the box not being edited).
void ShowFromStart(QLineEdit* box);

// Keeps the box at least as wide as `chars` of the font's widest digit or capital letter, with its frame; kept when
// the box's font or style changes (a larger scale, another font).
void KeepWidthFor(QLineEdit* box, int chars);

// Both: a box of a value of fixed length that must be read whole.
void IdentityBox(QLineEdit* box, int chars);

// The width KeepWidthFor gives a box of that font for `chars` characters.
int IdentityWidth(const QLineEdit* box, int chars);

} // namespace ui
