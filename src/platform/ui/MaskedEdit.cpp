/*
 * Lets a line edit take the old "#" masks by turning them into Qt input masks, and reads and
 * writes its text position by position. SetMask keeps the old mask, and SetText, Text and
 * IsEmptyMask then walk that copy. With no mask they fall back to plain line-edit behaviour.
 */
#include "platform/ui/MaskedEdit.h"

namespace ui {

namespace {

// The Qt input mask of an old mask: "#" a digit that may be left blank, other characters escaped literals.
QString QtMaskOf(const QString& mask)
{
    if (mask.isEmpty())
        return {};
    // "##/##/####" becomes "99/99/9999; "; the part after the semicolon makes the blank character
    // a space.
    QString qt;
    for (const QChar c : mask) {
        if (c == u'#')
            qt += u'9';
        else {
            if (QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{}").contains(c))
                qt += u'\\';
            qt += c;
        }
    }
    return qt + QStringLiteral("; ");
}

} // namespace

MaskedEdit::MaskedEdit(QWidget* parent) : QLineEdit(parent) {}

void MaskedEdit::SetMask(const QString& mask)
{
    mask_ = mask;
    setInputMask(QtMaskOf(mask));
    clear();
}

QString MaskedEdit::Text() const
{
    if (mask_.isEmpty())
        return text();
    // displayText() keeps the blanks, which text() would strip from a masked box.
    QString shown = displayText();
    if (shown.size() < mask_.size())
        shown = shown.leftJustified(mask_.size(), u' ');
    return shown.left(mask_.size());
}

void MaskedEdit::SetText(const QString& text)
{
    if (mask_.isEmpty()) {
        setText(text);
        return;
    }
    // Fill the digit positions in order from the digits given.
    QString digits;
    for (const QChar c : text)
        if (c.isDigit() || c == u' ')
            digits += c;
    // "01022003" and "01/02/2003" both give "01/02/2003" for "##/##/####".
    QString result;
    qsizetype next = 0;
    for (const QChar c : mask_) {
        if (c == u'#')
            result += next < digits.size() ? digits.at(next++) : QChar(u' ');
        else
            result += c;
    }
    setText(result);
}

bool MaskedEdit::IsEmptyMask() const
{
    if (mask_.isEmpty())
        return text().isEmpty();
    const QString t = Text();
    for (qsizetype i = 0; i < mask_.size() && i < t.size(); ++i)
        if (mask_.at(i) == u'#' && t.at(i) != u' ')
            return false;
    return true;
}

} // namespace ui
