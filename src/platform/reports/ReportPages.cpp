/*
 * Cuts evaluated bands into pages measured in twips and draws those pages through a painter.
 * Paginate copies band elements to their page positions and fills in page numbers once the page
 * count is known. PaintPage scales twips to the device, so the PDF and the printer get the same
 * layout. PrintToDefaultPrinter first offers the document to a sink shared by the whole process,
 * and looks for a printer only when none is set.
 */
#include "platform/reports/ReportPages.h"

#include "platform/reports/ReportError.h"
#include "platform/reports/ReportFit.h"
#include "platform/reports/RtfField.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace reports {

namespace {

PrintSink& Sink()
{
    static PrintSink sink;
    return sink;
}

// Works on copies, because the same header, captions or footer band is placed again on later pages
// and its elements must keep their positions relative to the band.
void Place(Page& page, const Band& band, int left, int top)
{
    for (const Element& e : band.elements) {
        Element placed = e;
        placed.rect.translate(left, top);
        page.elements.push_back(std::move(placed));
    }
}

// Needs the final page count, so it can run only after the last page has been cut. It goes over
// all texts of the page, so the placeholders work in body bands too.
void FillPageNumbers(Page& page, int number, int count)
{
    for (Element& e : page.elements) {
        if (e.type != Element::Type::Text || !e.text.contains(u'{'))
            continue;
        e.text.replace(QStringLiteral("{PageNumber}"), QString::number(number), Qt::CaseInsensitive);
        e.text.replace(QStringLiteral("{PageCount}"), QString::number(count), Qt::CaseInsensitive);
    }
}

} // namespace

QPageLayout PageLayoutOf(const Document& document)
{
    const QSize s = document.pageSize;
    // The paper is described upright and the orientation given separately. A page of 15840 x 12240
    // is turned to 12240 x 15840, recognised as letter and marked landscape. Other sizes are
    // converted at 1440 twips to the inch.
    const bool landscape = s.width() > s.height();
    const QSize portrait = landscape ? s.transposed() : s;
    QPageSize size = portrait == QSize(12240, 15840)
                         ? QPageSize(QPageSize::Letter)
                         : QPageSize(QSizeF(portrait.width() / 1440.0, portrait.height() / 1440.0), QPageSize::Inch,
                                     QString(), QPageSize::ExactMatch);
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

namespace {

int Flags(const Element& e)
{
    int flags = e.align == Align::Right ? Qt::AlignRight : (e.align == Align::Center ? Qt::AlignHCenter : Qt::AlignLeft);
    flags |= e.wrap ? (Qt::TextWordWrap | Qt::AlignTop) : (Qt::TextSingleLine | Qt::AlignVCenter);
    return flags;
}

} // namespace

QStringList Document::PageTexts(int page) const
{
    QStringList texts;
    if (page < 0 || page >= PageCount())
        return texts;
    std::vector<const Element*> items;
    for (const Element& e : pages[std::size_t(page)].elements)
        if (e.type == Element::Type::Text && !e.text.isEmpty())
            items.push_back(&e);
    // Rows are compared by their exact top, so texts one twip apart count as different rows. The
    // stable sort keeps texts with the same corner in the order they were placed.
    std::stable_sort(items.begin(), items.end(), [](const Element* a, const Element* b) {
        return a->rect.top() != b->rect.top() ? a->rect.top() < b->rect.top() : a->rect.left() < b->rect.left();
    });
    for (const Element* e : items)
        texts << e->text;
    return texts;
}

QStringList Document::AllTexts() const
{
    QStringList texts;
    for (int i = 0; i < PageCount(); ++i)
        texts << PageTexts(i);
    return texts;
}

Document Paginate(const Content& content)
{
    Document d;
    d.title = content.title;
    d.pageSize = content.pageSize;
    d.margin = content.margin;
    const int margin = content.margin;
    // The lowest y a body band may reach. A page 15840 high with a margin of 720 and a footer of
    // 300 leaves 14820.
    const int bottom = content.pageSize.height() - margin - (content.pageFooter ? content.pageFooter->height : 0);
    int y = margin;
    int bodyTop = margin;

    // The report header opens the first page, above the page header and the column captions.
    std::size_t first = 0;
    // Adds a page, moves y below its headers and notes in bodyTop where the body begins. The size
    // is 1 only during the first call, so the report header is placed once, and setting `first` to
    // 1 makes the body loop skip it.
    auto startPage = [&] {
        d.pages.emplace_back();
        y = margin;
        if (d.pages.size() == 1) {
            if (!content.body.empty() && content.body[0].kind == BandKind::ReportHeader && content.body[0].depth == 0) {
                Place(d.pages.back(), content.body[0], margin, y);
                y += content.body[0].height;
                first = 1;
            }
        }
        if (content.pageHeader) {
            Place(d.pages.back(), *content.pageHeader, margin, y);
            y += content.pageHeader->height;
        }
        if (content.captions) {
            Place(d.pages.back(), *content.captions, margin, y);
            y += content.captions->height;
        }
        bodyTop = y;
    };
    startPage();
    for (std::size_t i = first; i < content.body.size(); ++i) {
        const Band& band = content.body[i];
        int needed = band.height;
        // A group header keeps its first line with it.
        if (band.kind == BandKind::GroupHeader && i + 1 < content.body.size())
            needed += content.body[i + 1].height;
        // With the bottom at 14820 and y at 14400, a group header of 300 followed by a line of 240
        // would end at 14940, so both move to a new page although the header alone would fit. The
        // test against bodyTop stops a band taller than a whole page from leaving an empty page
        // before it.
        if (y + needed > bottom && y > bodyTop)
            startPage();
        // Recorded after the possible page break, so the mark points to the page the header lands
        // on. Headers of nested bands (depth above 0) get no mark.
        if (band.kind == BandKind::GroupHeader && band.depth == 0)
            d.groups.push_back(GroupMark{band.groupValue, band.level, d.PageCount() - 1});
        Place(d.pages.back(), band, margin, y);
        y += band.height;
    }
    const int count = d.PageCount();
    for (int i = 0; i < count; ++i) {
        Page& page = d.pages[std::size_t(i)];
        // The footer goes in before the numbers are filled, or its own placeholders would stay
        // unfilled.
        if (content.pageFooter)
            Place(page, *content.pageFooter, margin, content.pageSize.height() - margin - content.pageFooter->height);
        FillPageNumbers(page, i + 1, count);
    }
    return d;
}

void PaintPage(QPainter& painter, const Document& document, int page, double dotsPerInch)
{
    if (page < 0 || page >= document.PageCount())
        return;
    painter.save();
    // One unit of the painter becomes one twip: at 600 dots per inch the scale is 600/1440, so
    // 1440 twips cover 600 dots.
    const double scale = dotsPerInch / 1440.0;
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // A pen of width 0 is cosmetic and stays one device pixel wide whatever the scale.
    painter.setPen(QPen(Qt::black, 0));
    QFont current;
    bool haveFont = false;
    for (const Element& e : document.pages[std::size_t(page)].elements) {
        switch (e.type) {
        case Element::Type::Text: {
            if (!e.rtf.isEmpty()) {
                // Rich text, formatted, inside its element.
                const auto rich = RtfPageDocument(e.rtf, e.fontSize, e.rect.width());
                painter.save();
                painter.translate(e.rect.topLeft());
                rich->drawContents(&painter, QRectF(0, 0, e.rect.width(), e.rect.height()));
                painter.restore();
                // Makes the next plain text set its font again instead of relying on the one
                // remembered from before the rich text.
                haveFont = false;
                break;
            }
            if (e.text.isEmpty())
                break;
            const QFont font = FontFor(e);
            // Neighbouring texts often share a font, so the painter's font is set only when it
            // changes.
            if (!haveFont || font != current) {
                painter.setFont(font);
                current = font;
                haveFont = true;
            }
            // A text wider than its box is cut with "…" (the layout check reports each one).
            const QRect box = TextBox(e);
            QString text = e.text;
            if (!e.wrap && !TextFits(e))
                text = QFontMetricsF(font).elidedText(text, Qt::ElideRight, box.width());
            painter.drawText(box, Flags(e), text);
            break;
        }
        case Element::Type::Picture:
            if (!e.image.isNull())
                painter.drawImage(QRectF(e.rect), e.image);
            break;
        case Element::Type::Rule:
            painter.save();
            // Ten twips is half a point. The line follows the top edge of the rectangle, whose
            // height plays no part.
            painter.setPen(QPen(Qt::black, 10));
            painter.drawLine(e.rect.left(), e.rect.top(), e.rect.left() + e.rect.width(), e.rect.top());
            painter.restore();
            break;
        }
    }
    painter.restore();
}

void WritePdf(const Document& document, const QString& file)
{
    {
        // The inner block ends the painter and the writer before the file's size is read below.
        // The painter is declared after the writer so that it is destroyed first, also when an
        // error is thrown.
        QPdfWriter writer(file);
        writer.setResolution(600);
        writer.setPageLayout(PageLayoutOf(document));
        writer.setTitle(document.title);
        writer.setCreator(QStringLiteral("ER station"));
        QPainter painter;
        if (!painter.begin(&writer))
            throw Error(QStringLiteral("The report cannot be written to %1.").arg(file));
        // A document without pages still goes round once: PaintPage returns at once for the
        // missing page, and the file holds one blank page.
        for (int i = 0; i < std::max(1, document.PageCount()); ++i) {
            if (i > 0)
                writer.newPage();
            PaintPage(painter, document, i, writer.resolution());
        }
        if (!painter.end())
            throw Error(QStringLiteral("The report cannot be written to %1.").arg(file));
    }
    // A missing file also has size 0 here, so this catches both an absent and an empty result.
    if (QFileInfo(file).size() <= 0)
        throw Error(QStringLiteral("The report cannot be written to %1.").arg(file));
}

void PrintDocument(const Document& document, QPrinter& printer)
{
    // Puts the origin at the paper's corner. The elements already include the report's margin,
    // which would otherwise be added to the printer's.
    printer.setFullPage(true);
    printer.setDocName(document.title);
    int from = 1, to = document.PageCount();
    // The printer counts pages from 1, and a last page of 0 means up to the end. Choosing 3 to 9
    // in a document of 5 pages prints 3 to 5.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = std::max(1, printer.fromPage());
        to = std::min(to, printer.toPage() > 0 ? printer.toPage() : to);
    }
    QPainter painter;
    if (!painter.begin(&printer))
        throw Error(QStringLiteral("The report cannot be printed on %1.").arg(printer.printerName()));
    for (int i = from; i <= to; ++i) {
        if (i > from)
            printer.newPage();
        PaintPage(painter, document, i - 1, printer.resolution());
    }
    if (!painter.end())
        throw Error(QStringLiteral("The report cannot be printed on %1.").arg(printer.printerName()));
}

void PrintToDefaultPrinter(const Document& document)
{
    if (Sink()) {
        Sink()(document);
        return;
    }
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        throw Error(QStringLiteral("There is no default printer to print the report on."));
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setPageLayout(PageLayoutOf(document));
    PrintDocument(document, printer);
}

void SetDefaultPrinterSink(PrintSink sink) { Sink() = std::move(sink); }

} // namespace reports
