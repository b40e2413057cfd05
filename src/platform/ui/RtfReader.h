#pragma once

// Our reader of rich text (RTF), for the texts the departments store in the result tables (interpretations).
// It reads the part of RTF those texts use: groups; the font and colour tables; bold, italic, underline, font size,
// colour and font of the characters (\b \i \ul \ulnone \fs \cf \f \plain); paragraphs, line breaks and tabs
// (\par \line \tab, \pard and the paragraph alignments \ql \qc \qr \qj); escaped characters (\\ \{ \} \'hh in
// code page 1252, \uN with its \ucN replacement characters) and a few named characters (\bullet, dashes, quotes).
// Destinations marked \* and those that hold no text of the document (style sheet, information, pictures,
// headers and footers, field instructions ...) are skipped; other control words are ignored.
//
// Whatever it is handed, it answers: a text that is not RTF (it does not begin with "{\rtf") is taken as plain
// text; a damaged RTF text (braces out of balance, an escape cut short) gives the text that could be read. A
// paragraph mark at the very end makes no empty last paragraph.
//
//   ui::RtfToDocument(interpretation, *txtXrayInterp->document());   // formatted
//   const QString text = ui::RtfToPlainText(interpretation);         // paragraphs separated by "\n"

#include <QString>

class QTextDocument;

namespace ui {

// True when the text (after leading blanks) begins with "{\rtf".
bool IsRtf(const QString& text);

// The text of an RTF text without its formatting: paragraphs and line breaks as "\n", tabs as "\t". A text that
// is not RTF comes back as it is.
QString RtfToPlainText(const QString& text);

// Replaces the document's content with the RTF text, formats applied. A text that is not RTF goes in as plain text.
void RtfToDocument(const QString& text, QTextDocument& document);

} // namespace ui
