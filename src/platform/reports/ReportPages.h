#pragma once

// A report cut into pages, and the ways pages are drawn: on screen, to a printer, to PDF.

#include "platform/reports/ReportContent.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QPageLayout;
class QPainter;
class QPrinter;

namespace reports {

struct Page {
    std::vector<Element> elements; // placed on the page, twips from its top-left corner
};

// A group header's place, for the group tree.
struct GroupMark {
    QString text;
    int level = 0;
    int page = 0; // from 0
};

class Document {
public:
    QString title;
    QSize pageSize; // twips
    int margin = 720; // twips, on every side
    std::vector<Page> pages;
    std::vector<GroupMark> groups;

    int PageCount() const { return int(pages.size()); }
    // The texts of a page in reading order (top to bottom, left to right), or of every page.
    QStringList PageTexts(int page) const;
    QStringList AllTexts() const;
};

// Cuts the bands into pages: the page header and the column captions at the top of each page, the page footer at
// its bottom, {PageNumber} and {PageCount} filled in. A report without bands still has one page.
Document Paginate(const Content& content);

// Draws a page with the painter, whose device has `dotsPerInch` (the page's top-left corner at the painter's origin).
void PaintPage(QPainter& painter, const Document& document, int page, double dotsPerInch);

// The paper of the document (letter unless the report says otherwise), without margins.
QPageLayout PageLayoutOf(const Document& document);

// Every page to a PDF file. Throws Error when the file cannot be written.
void WritePdf(const Document& document, const QString& file);
// Every page (or the printer's chosen range) to a printer set up by the caller. Throws Error.
void PrintDocument(const Document& document, QPrinter& printer);
// Every page to the default printer, without a dialog. Throws Error when there is no printer or printing fails.
void PrintToDefaultPrinter(const Document& document);

// Where a print "to the default printer" goes: the system's default printer unless something else takes it
// (a test, or a station set to print to files). Resets to the printer with an empty function.
using PrintSink = std::function<void(const Document&)>;
void SetDefaultPrinterSink(PrintSink sink);

} // namespace reports
