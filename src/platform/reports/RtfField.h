#pragma once

// The "rtf" field format of a definition: a field that holds rich text (an interpretation as the departments store
// it) prints formatted, its element growing to hold the whole text at its width; where the output cannot format
// (the exports, a template that mixes the field with other text) it prints the text's plain text.
//
//   "columns": [{"field": "Interpretation", "caption": "Interpretation", "width": 6000, "format": "rtf"}]
//   "items": [{"text": "{Interpretation}", "left": 0, "top": 0, "width": 0, "format": "rtf"}]

#include <QString>

#include <memory>

class QTextDocument;

namespace reports {

// True for the format "rtf" in any letter case.
bool IsRtfFormat(const QString& format);

// The rich text laid out for a page: sizes in twips (the unit the pages are drawn in), the report's font size for
// text without a size of its own, wrapped at the width (twips).
std::unique_ptr<QTextDocument> RtfPageDocument(const QString& rtf, double fontSize, int width);

// The height (twips) the rich text takes at that width.
int RtfHeight(const QString& rtf, double fontSize, int width);

} // namespace reports
