/*
 * Turns an evaluated report into an Excel workbook or a rich-text document, and settles the name
 * of the file to write. Both exporters take their bands from ExportOrder and split them the same
 * way: a band with column cells becomes one table row, while other bands become one row or
 * paragraph per line of text, followed by their pictures. The workbook is held by a wrapper that
 * closes it exactly once and shares cell formats; the rich text is built whole in memory before
 * its file is opened. ChooseExportFile only returns a path and writes nothing.
 */
#include "platform/reports/ReportExport.h"

#include "platform/reports/ReportError.h"

#include "platform/ui/Prompts.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QHash>
#include <QRegularExpression>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace reports {

namespace {

// A single text with a column of 0 or more makes the whole band a table row; its texts with a
// negative column are then treated as labels of that row.
bool HasColumnCells(const Band& band)
{
    return std::any_of(band.elements.begin(), band.elements.end(),
                       [](const Element& e) { return e.type == Element::Type::Text && e.column >= 0; });
}

// The bands in the order an export writes them: the report header, then the page header and the column captions
// once, then the rest. Page footers (page numbers) are left out.
std::vector<const Band*> ExportOrder(const Content& content)
{
    // The pointers refer into `content`, so the result is usable only while that object lives and
    // its body is not changed.
    std::vector<const Band*> order;
    bool headerDone = false;
    auto header = [&] {
        if (headerDone)
            return;
        headerDone = true;
        if (content.pageHeader)
            order.push_back(&*content.pageHeader);
        if (content.captions)
            order.push_back(&*content.captions);
    };
    for (const Band& b : content.body) {
        // Only a report header at depth 0 may come before the page header and captions. One at a
        // greater depth counts as ordinary body content and follows them.
        if (!(b.kind == BandKind::ReportHeader && b.depth == 0))
            header();
        order.push_back(&b);
    }
    // A body that is empty or holds nothing but depth 0 report headers has not triggered the page
    // header and captions yet.
    header();
    return order;
}

// The text elements of a band without column cells, in lines (by their top), each line left to right.
std::vector<std::vector<const Element*>> TextLines(const Band& band)
{
    // Lines are keyed by the exact top: tops 0, 0 and 240 give two lines, and a text one twip
    // lower starts its own. Empty texts are left out here, so no line is ever empty, which lets
    // ExportRtf call line.front() unchecked.
    std::map<int, std::vector<const Element*>> lines;
    for (const Element& e : band.elements)
        if (e.type == Element::Type::Text && !e.text.isEmpty())
            lines[e.rect.top()].push_back(&e);
    std::vector<std::vector<const Element*>> out;
    for (auto& [top, items] : lines) {
        std::sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->rect.left() < b->rect.left(); });
        out.push_back(items);
    }
    return out;
}

// Basic format texts to Excel's number formats: the same placeholders, "n" for minutes becomes "m".
QString ExcelFormat(const QString& basic, bool isDate, const QDateTime& date = {})
{
    // Without a format a number gets none, while a date is judged by its time: midnight shows the
    // date alone, 14:30 adds the hour and minute.
    if (basic.isEmpty()) {
        if (!isDate)
            return {};
        return date.time() == QTime(0, 0) ? QStringLiteral("mm/dd/yyyy") : QStringLiteral("mm/dd/yyyy hh:mm AM/PM");
    }
    const QString lower = basic.toLower();
    // Basic's named formats mean nothing to Excel as number formats, so they are spelled out. With
    // "currency", -5 shows as ($5.00).
    if (lower == u"standard")
        return QStringLiteral("#,##0.00");
    if (lower == u"fixed")
        return QStringLiteral("0.00");
    if (lower == u"currency")
        return QStringLiteral("$#,##0.00;($#,##0.00)");
    if (lower == u"short date")
        return QStringLiteral("m/d/yyyy");
    QString f = basic;
    // Excel reads "m" next to hours as minutes, so "hh:nn" has to become "hh:mm".
    if (isDate)
        f.replace(u'n', u'm').replace(u'N', u'm');
    return f;
}

class Workbook {
public:
    explicit Workbook(const QString& file) : path_(file.toUtf8())
    {
        lxw_workbook_options options{};
        // Cells stay in memory until the workbook is closed, so the column widths can be set after
        // all the rows are written.
        options.constant_memory = LXW_FALSE;
        book_ = workbook_new_opt(path_.constData(), &options);
        if (!book_)
            throw Error(QStringLiteral("The report cannot be exported to %1.").arg(file));
    }
    // Closes the book when ExportExcel leaves by an exception before calling Close(); closing is
    // also what frees the library's memory.
    ~Workbook()
    {
        if (book_)
            workbook_close(book_);
    }
    // Two copies would close the same handle twice.
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    lxw_workbook* get() { return book_; }
    lxw_error Close()
    {
        lxw_error err = workbook_close(book_);
        // The library frees the book even when closing fails, so the pointer is cleared before the
        // caller looks at the error; otherwise the destructor would close it again. Neither get()
        // nor Format() may be used afterwards.
        book_ = nullptr;
        return err;
    }

    // Returns one shared format per combination of weight, alignment and number format, so
    // thousands of cells need only a few. Bold, right-aligned "0.00" has the key "1|2|0.00". The
    // formats belong to the workbook and are not freed here.
    lxw_format* Format(bool bold, const QString& numFormat, Align align)
    {
        const QString key = QStringLiteral("%1|%2|%3").arg(bold).arg(int(align)).arg(numFormat);
        if (auto it = formats_.constFind(key); it != formats_.constEnd())
            return *it;
        lxw_format* f = workbook_add_format(book_);
        if (bold)
            format_set_bold(f);
        if (!numFormat.isEmpty())
            format_set_num_format(f, numFormat.toUtf8().constData());
        // Left sets nothing, which leaves Excel's general alignment: texts sit left, but numbers
        // and dates sit right.
        if (align == Align::Right)
            format_set_align(f, LXW_ALIGN_RIGHT);
        else if (align == Align::Center)
            format_set_align(f, LXW_ALIGN_CENTER);
        formats_.insert(key, f);
        return f;
    }

private:
    QByteArray path_;
    lxw_workbook* book_ = nullptr;
    QHash<QString, lxw_format*> formats_;
};

QString SheetName(const QString& title)
{
    QString name = title;
    name.remove(QRegularExpression(QStringLiteral(R"([\[\]:*?/\\'])")));
    name = name.trimmed().left(31);
    return name.isEmpty() ? QStringLiteral("Report") : name;
}

// The type of the value decides the kind of cell. A double is stored in full and only displayed
// through its format, so 1234.567 with "#,##0.00" shows 1,234.57 but still adds up exactly.
// Anything else, including an invalid date, is written as its printed text, and an empty text
// writes no cell.
void WriteCell(Workbook& book, lxw_worksheet* sheet, int row, int col, const Element& e)
{
    const QVariant& v = e.value;
    const int t = v.typeId();
    if (t == QMetaType::Double) {
        worksheet_write_number(sheet, lxw_row_t(row), lxw_col_t(col), v.toDouble(),
                               book.Format(e.bold, ExcelFormat(e.format, false), e.align));
    } else if (t == QMetaType::QDateTime && v.toDateTime().isValid()) {
        const QDateTime d = v.toDateTime();
        lxw_datetime dt{d.date().year(), d.date().month(), d.date().day(), d.time().hour(), d.time().minute(),
                        double(d.time().second())};
        worksheet_write_datetime(sheet, lxw_row_t(row), lxw_col_t(col), &dt,
                                 book.Format(e.bold, ExcelFormat(e.format, true, d), e.align));
    } else if (!e.text.isEmpty()) {
        worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(col), e.text.toUtf8().constData(),
                               book.Format(e.bold, QString(), e.align));
    }
}

QByteArray PngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// Lays all bands out on one sheet with a single running row counter. The file is only produced by
// Close() at the end, so disk errors surface there.
void ExportExcel(const Content& content, const QString& file)
{
    Workbook book(file);
    lxw_worksheet* sheet = workbook_add_worksheet(book.get(), SheetName(content.title).toUtf8().constData());
    if (!sheet)
        throw Error(QStringLiteral("The report cannot be exported to %1.").arg(file));

    std::vector<QByteArray> images; // kept until the workbook is written
    std::map<int, int> widths;      // column -> twips
    int row = 0;
    for (const Band* band : ExportOrder(content)) {
        if (HasColumnCells(*band)) {
            // The columns taken in this row. All real cells are marked before any text is written,
            // because a label may come ahead of the cells it must not overwrite.
            std::vector<bool> used;
            auto mark = [&](int col) {
                if (int(used.size()) <= col)
                    used.resize(std::size_t(col) + 1, false);
                used[std::size_t(col)] = true;
            };
            for (const Element& e : band->elements)
                if (e.type == Element::Type::Text && e.column >= 0) {
                    mark(e.column);
                    // Only depth 0 bands set widths, each column taking its widest cell; deeper
                    // bands share the columns without widening them.
                    if (band->depth == 0)
                        widths[e.column] = std::max(widths[e.column], e.rect.width());
                }
            for (const Element& e : band->elements) {
                if (e.type != Element::Type::Text)
                    continue;
                int col = e.column;
                if (col < 0) {
                    // A label takes the first free column. With cells in columns 1 and 3, the
                    // first label goes to 0, the second to 2 and the third to 4.
                    col = 0;
                    while (col < int(used.size()) && used[std::size_t(col)])
                        ++col;
                    mark(col);
                    Element label = e;
                    // Without a value WriteCell falls through to the text, so the label appears as
                    // it was printed.
                    label.value = QVariant();
                    WriteCell(book, sheet, row, col, label);
                    continue;
                }
                WriteCell(book, sheet, row, col, e);
            }
            ++row;
        } else {
            for (const auto& line : TextLines(*band)) {
                // Position on the page is not kept here: the texts of a line simply fill the
                // columns from 0 on.
                int col = 0;
                for (const Element* e : line) {
                    Element cell = *e;
                    if (cell.value.typeId() != QMetaType::Double && cell.value.typeId() != QMetaType::QDateTime)
                        cell.value = QVariant();
                    // Centring or right alignment was meant for the page; applied here it would
                    // act within a single column.
                    cell.align = Align::Left;
                    WriteCell(book, sheet, row, col++, cell);
                }
                ++row;
            }
            for (const Element& e : band->elements) {
                if (e.type != Element::Type::Picture || e.image.isNull())
                    continue;
                images.push_back(PngOf(e.image));
                lxw_image_options options{};
                // At 96 pixels to the inch a pixel is 15 twips. A picture 1440 twips wide covers
                // 96 pixels, so an image of 192 pixels is scaled by 0.5.
                options.x_scale = (e.rect.width() / 15.0) / e.image.width();
                options.y_scale = (e.rect.height() / 15.0) / e.image.height();
                const QByteArray& png = images.back();
                worksheet_insert_image_buffer_opt(sheet, lxw_row_t(row), 0,
                                                  reinterpret_cast<const unsigned char*>(png.constData()),
                                                  size_t(png.size()), &options);
                // Moves past the rows the picture covers so that later text does not land under
                // it. A row of standard height is 15 points, or 300 twips: a height of 720 takes 3
                // rows.
                row += std::max(1, int(std::ceil(e.rect.height() / 300.0)));
            }
        }
    }
    // Excel measures widths in characters: 1440 twips give about 13.7, and anything under 420
    // twips is held at 4.
    for (const auto& [col, twips] : widths)
        worksheet_set_column(sheet, lxw_col_t(col), lxw_col_t(col), std::max(4.0, twips / 105.0), nullptr);

    const lxw_error err = book.Close();
    if (err != LXW_NO_ERROR)
        throw Error(QStringLiteral("The report cannot be exported to %1: %2").arg(file, QString::fromUtf8(lxw_strerror(err))));
}

// ---- Rich text

namespace {

// Escapes a text for RTF. Carriage returns are dropped so that "\r\n" gives one line break. The
// blank after \line and \tab ends the control word and is not printed.
QByteArray RtfText(const QString& text)
{
    QByteArray out;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\n') {
            out += "\\line ";
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u == '\r') {
        } else if (u < 0x80) {
            out += char(u);
        } else {
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
    return out;
}

QByteArray RtfRun(const Element& e)
{
    // Font sizes are in half points, so 9 points become \fs18. The braces keep size, bold and
    // italic from leaking into the next run.
    QByteArray run = "{\\fs" + QByteArray::number(int(std::lround(e.fontSize * 2)));
    if (e.bold)
        run += "\\b";
    if (e.italic)
        run += "\\i";
    run += ' ' + RtfText(e.text) + '}';
    return run;
}

QByteArray RtfAlign(Align a)
{
    return a == Align::Right ? "\\qr" : (a == Align::Center ? "\\qc" : "\\ql");
}

} // namespace

void ExportRtf(const Content& content, const QString& file)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\n";
    const bool landscape = content.pageSize.width() > content.pageSize.height();
    rtf += "\\paperw" + QByteArray::number(content.pageSize.width()) + "\\paperh" +
           QByteArray::number(content.pageSize.height());
    const QByteArray m = QByteArray::number(content.margin);
    rtf += "\\margl" + m + "\\margr" + m + "\\margt" + m + "\\margb" + m + (landscape ? "\\landscape" : "") + "\n";
    rtf += "{\\info{\\title " + RtfText(content.title) + "}}\n";

    for (const Band* band : ExportOrder(content)) {
        if (HasColumnCells(*band)) {
            // Labels and empty texts are kept as cells too, so every printed position has its
            // place in the row.
            std::vector<const Element*> cells;
            for (const Element& e : band->elements)
                if (e.type == Element::Type::Text)
                    cells.push_back(&e);
            std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->rect.left() < b->rect.left(); });
            rtf += "\\trowd\\trgaph60";
            int right = 0;
            for (const Element* e : cells) {
                // Cell edges must increase from left to right. Two cells both ending at 1400 get
                // edges 1400 and 1401.
                right = std::max(right + 1, e->rect.left() + e->rect.width());
                rtf += "\\cellx" + QByteArray::number(right);
            }
            rtf += "\n";
            // Must walk the same cells as the loop above: a row needs one \cell for each \cellx.
            for (const Element* e : cells)
                rtf += "\\pard\\intbl" + RtfAlign(e->align) + ' ' + RtfRun(*e) + "\\cell\n";
            rtf += "\\row\n";
        } else {
            for (const auto& line : TextLines(*band)) {
                // A paragraph has a single alignment, so the leftmost text decides for the line
                // and the others follow after tabs.
                rtf += "\\pard" + RtfAlign(line.front()->align) + ' ';
                bool firstRun = true;
                for (const Element* e : line) {
                    if (!firstRun)
                        rtf += "\\tab ";
                    firstRun = false;
                    rtf += RtfRun(*e);
                }
                rtf += "\\par\n";
            }
            for (const Element& e : band->elements) {
                if (e.type != Element::Type::Picture || e.image.isNull())
                    continue;
                // \picw and \pich are the image's pixels, \picwgoal and \pichgoal its printed size
                // in twips; the PNG data follows as hex digits.
                rtf += "\\pard{\\pict\\pngblip\\picw" + QByteArray::number(e.image.width()) + "\\pich" +
                       QByteArray::number(e.image.height()) + "\\picwgoal" + QByteArray::number(e.rect.width()) +
                       "\\pichgoal" + QByteArray::number(e.rect.height()) + "\n" + PngOf(e.image).toHex() +
                       "}\\par\n";
            }
        }
    }
    rtf += "}\n";

    QFile out(file);
    // A short write counts as failure, and flush() brings out errors that buffering would
    // otherwise hide until the file is closed.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(rtf) != rtf.size() || !out.flush())
        throw Error(QStringLiteral("The report cannot be exported to %1: %2").arg(file, out.errorString()));
}

QString ExportFilter(ExportFormat format)
{
    return format == ExportFormat::Excel ? QStringLiteral("Microsoft Excel Workbook (*.xlsx)")
                                         : QStringLiteral("Rich Text Format (*.rtf)");
}

// The dot is part of the suffix; WithSuffix compares and appends it as it stands.
QString ExportSuffix(ExportFormat format)
{
    return format == ExportFormat::Excel ? QStringLiteral(".xlsx") : QStringLiteral(".rtf");
}

namespace {

// The file with the format's extension: a name without it gets it; an old workbook's ".xls" becomes ".xlsx".
QString WithSuffix(const QString& file, ExportFormat format)
{
    const QString suffix = ExportSuffix(format);
    if (file.endsWith(suffix, Qt::CaseInsensitive))
        return file;
    const QFileInfo info(file);
    const QString base = info.suffix().isEmpty() ? file : file.left(file.size() - info.suffix().size() - 1);
    // Only a known export extension is replaced: for Excel "Logs.rtf" becomes "Logs.xlsx", but
    // "Logs v1.2" keeps its ".2" and becomes "Logs v1.2.xlsx".
    const bool known = info.suffix().compare(u"xls", Qt::CaseInsensitive) == 0
                       || info.suffix().compare(u"xlsx", Qt::CaseInsensitive) == 0
                       || info.suffix().compare(u"rtf", Qt::CaseInsensitive) == 0;
    return (known ? base : file) + suffix;
}

// A report's name as a file name: the characters no file name may hold become blanks.
QString FileNameOf(const QString& reportName)
{
    QString name = reportName.simplified();
    static const QRegularExpression forbidden(QStringLiteral(R"([\\/:*?"<>|])"));
    name.replace(forbidden, QStringLiteral(" "));
    name = name.simplified();
    return name.isEmpty() ? QStringLiteral("Report") : name;
}

} // namespace

QString ChooseExportFile(const QString& reportName, ExportFormat format, const QString& lastFile)
{
    QString proposed;
    if (!lastFile.isEmpty()) {
        // Keeps the last folder and name when the user switches formats, changing only the
        // extension.
        proposed = WithSuffix(lastFile, format);
    } else {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty())
            folder = QDir::homePath();
        proposed = QDir(folder).filePath(FileNameOf(reportName) + ExportSuffix(format));
    }
    const QString title = reportName.trimmed().isEmpty() ? QStringLiteral("Export Report")
                                                         : QStringLiteral("Export ") + reportName.trimmed();
    const QString file = ui::Prompts().SaveFileName(title, ExportFilter(format), proposed);
    if (file.isEmpty())
        return {};
    // The user may have typed a name without the extension or with the other format's.
    return WithSuffix(file, format);
}

} // namespace reports
