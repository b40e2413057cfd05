#pragma once

// How a text element sits in its box: the font a page draws it with, the box its text goes in (a column's cell
// keeps a little space on either side, so that the texts of two columns never touch), whether its text fits, and
// where its glyphs land. The pages draw with these, and a report's layout check finds with them every text that
// would be cut short or would run into another one.

#include "platform/reports/ReportContent.h"

#include <QFont>
#include <QRect>
#include <QString>

#include <vector>

namespace reports {

class Document;

// The space kept on either side of the text of a column's cell, in twips.
constexpr int kCellPadding = 40;

QFont FontFor(const Element& e);
// The box the element's text is drawn in: its rectangle less the cell's padding.
QRect TextBox(const Element& e);
// The width of a one-line text in the element's font, in twips.
int TextWidth(const Element& e, const QString& text);
// The height a text takes when it wraps inside `width`, or -1 when one of its words is wider than `width`.
int WrappedHeight(const Element& e, const QString& text, int width);
// The width the element needs to show its text whole: on one line, or, when it wraps, its longest word
// (with the cell's padding).
int NeededWidth(const Element& e);
// Whether the element's text is drawn whole in its box (on one line, or wrapped within its height).
bool TextFits(const Element& e);
// Where the element's glyphs go on the page (inside its box; the part that is drawn when the text is cut).
QRect InkRect(const Element& e);

// A text that the page cuts short ("…") or that runs into another text of the same page.
struct LayoutFault {
    enum class Kind { Elided, Overlap };
    Kind kind = Kind::Elided;
    int page = 0; // from 0
    QString text;
    QString other; // the text it runs into
    int column = -1; // the column of a cut cell
    int width = 0;   // the cut text's box, and the width it needs there (twips, with the cell's padding)
    int needed = 0;
};

// Every cut or overlapping text of the document, page by page.
std::vector<LayoutFault> LayoutFaults(const Document& document);
QString Describe(const LayoutFault& fault);

} // namespace reports
