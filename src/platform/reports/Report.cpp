#include "platform/reports/Report.h"

#include "platform/reports/ReportExport.h"
#include "platform/reports/ReportFit.h"
#include "platform/reports/ReportLabels.h"
#include "platform/reports/ReportPages.h"
#include "platform/reports/RtfField.h"

#include "platform/db/Connection.h"
#include "platform/ui/RtfReader.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace reports {

namespace {

int LineHeight(double fontSize) { return int(std::lround(fontSize * 20 * 1.3)); }

bool IsMidnight(const QDateTime& d) { return d.time() == QTime(0, 0); }

// A value as a report prints it, with a Basic format or, without one, in its general form.
QString FormatValue(const QVariant& value, const QString& format)
{
    if (db::IsNull(value))
        return {};
    if (format.compare(QStringView(kDispositionFormat), Qt::CaseInsensitive) == 0)
        return DispositionName(value.toString(), ReportSite());
    if (IsRtfFormat(format))
        return ui::RtfToPlainText(value.toString());
    QVariant v = value;
    if (format.isEmpty()) {
        const int t = v.typeId();
        if (t == QMetaType::QDateTime || t == QMetaType::QDate) {
            const QDateTime d = vb::CDate(v);
            return IsMidnight(d) ? vb::DateText(d) : vb::DateTimeText(d);
        }
        if (t == QMetaType::Bool)
            return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        if (t == QMetaType::Double || t == QMetaType::Float)
            return vb::CStr(v);
        return v.toString();
    }
    try {
        if (v.typeId() == QMetaType::QString && !vb::IsNumeric(v) && vb::IsDate(v))
            v = vb::CDate(v);
        QString text = vb::Format(v, format);
        // "#,##0.##" keeps its point for a whole number ("1."); a report prints a whole quantity without it.
        if (text.endsWith(u'.') && format.contains(QStringLiteral(".#")))
            text.chop(1);
        return text;
    } catch (const vb::Error&) {
        return value.toString();
    }
}

// Numbers stay numbers; a text the column formats as a date becomes a date; everything else is text.
QVariant TypedValue(const QVariant& value, const QString& format)
{
    if (db::IsNull(value))
        return {};
    if (format.compare(QStringView(kDispositionFormat), Qt::CaseInsensitive) == 0)
        return FormatValue(value, format);
    if (IsRtfFormat(format))
        return ui::RtfToPlainText(value.toString());
    const int t = value.typeId();
    if (t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Double || t == QMetaType::UInt ||
        t == QMetaType::ULongLong || t == QMetaType::Float)
        return value.toDouble();
    if (t == QMetaType::QDateTime || t == QMetaType::QDate)
        return vb::CDate(value);
    if (t == QMetaType::QString && !format.isEmpty() && !vb::IsNumeric(value) && vb::IsDate(value)) {
        const QString f = format.toLower();
        if (f.contains(u'd') || f.contains(u'y') || f.contains(u'h'))
            return vb::CDate(value);
    }
    return value.toString();
}

double NumberOf(const QVariant& v, bool* ok)
{
    *ok = false;
    if (db::IsNull(v) || !vb::IsNumeric(v))
        return 0;
    try {
        const double d = vb::CDbl(v);
        *ok = true;
        return d;
    } catch (const vb::Error&) {
        return 0;
    }
}

// Orders two field values as the report's sort does: numbers by value, anything else by its text in any case.
int CompareValues(const QVariant& a, const QVariant& b)
{
    const bool an = db::IsNull(a), bn = db::IsNull(b);
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    bool aok = false, bok = false;
    const int at = a.typeId(), bt = b.typeId();
    if (at != QMetaType::QString && bt != QMetaType::QString) {
        const double x = NumberOf(a, &aok), y = NumberOf(b, &bok);
        if (aok && bok)
            return x < y ? -1 : (x > y ? 1 : 0);
    }
    return a.toString().compare(b.toString(), Qt::CaseInsensitive);
}

QVariant ConvertParameter(const ParameterField& field, const QVariant& value)
{
    if (db::IsNull(value))
        return {};
    auto refuse = [&]() -> QVariant {
        throw Error(QStringLiteral("The value \"%1\" is not valid for the parameter field %2.")
                        .arg(value.toString(), field.name));
    };
    try {
        switch (field.type) {
        case ParameterField::Type::Text:
            if (value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate) {
                const QDateTime d = vb::CDate(value);
                return IsMidnight(d) ? vb::DateText(d) : vb::DateTimeText(d);
            }
            return vb::CStr(value);
        case ParameterField::Type::Number:
            if (!vb::IsNumeric(value))
                return refuse();
            return vb::CDbl(value);
        case ParameterField::Type::Date: {
            const int t = value.typeId();
            if (t == QMetaType::QDateTime || t == QMetaType::QDate)
                return vb::CDate(value);
            if (t == QMetaType::QString) {
                if (vb::IsDate(value))
                    return vb::CDate(value);
                const QDateTime d = db::ParseDateText(value.toString());
                if (d.isValid())
                    return d;
            }
            return refuse();
        }
        case ParameterField::Type::Boolean: {
            if (value.typeId() == QMetaType::Bool)
                return value.toBool();
            const QString s = value.toString().trimmed();
            if (s.compare(u"true", Qt::CaseInsensitive) == 0)
                return true;
            if (s.compare(u"false", Qt::CaseInsensitive) == 0)
                return false;
            if (vb::IsNumeric(value))
                return vb::CDbl(value) != 0;
            return refuse();
        }
        }
    } catch (const vb::Error&) {
        return refuse();
    }
    return {};
}

// A row of the query and where its fields are.
struct RowContext {
    const QHash<QString, int>* index = nullptr; // lower-case field name -> position
    const std::vector<QVariant>* row = nullptr;
    QVariant Field(const QString& name, bool* known) const
    {
        *known = false;
        if (!index)
            return {};
        const auto it = index->constFind(name.toLower());
        if (it == index->constEnd())
            return {};
        *known = true;
        return row ? (*row)[std::size_t(*it)] : QVariant();
    }
};

const QRegularExpression& TokenPattern()
{
    static const QRegularExpression re(QStringLiteral(R"(\{\{|\}\}|\{([?@]?)([^{}:]+)(?::([^{}]*))?\})"));
    return re;
}

} // namespace

// ---- Opening and state

Report::Report(Definition definition) : def_(std::move(definition))
{
    texts_ = def_.texts;
    values_.resize(def_.parameters.size());
}

Report::~Report() = default;

std::unique_ptr<Report> Report::Open(const QString& file)
{
    // Subreports nest; a definition that names itself (or a circle of them) would never end.
    static thread_local int nesting = 0;
    if (nesting >= 8)
        throw Error(QStringLiteral("The subreports of %1 are nested too deeply.").arg(QFileInfo(file).fileName()));
    struct Nest {
        Nest() { ++nesting; }
        ~Nest() { --nesting; }
    } nest;
    auto report = std::make_unique<Report>(Definition::Load(file));
    const QString folder = QFileInfo(file).absolutePath();
    for (const SubreportRef& ref : report->def_.subreports) {
        const QString found = ResolveReportPath(ref.file, {folder});
        if (found.isEmpty())
            throw Error(QStringLiteral("The subreport file %1 of %2 cannot be found.")
                            .arg(ref.file, QFileInfo(file).fileName()));
        report->subreports_.push_back(Sub{ref, Open(found)});
    }
    const SectionId ids[] = {SectionId::ReportHeader, SectionId::PageHeader, SectionId::ReportFooter,
                             SectionId::PageFooter};
    for (SectionId id : ids) {
        for (const PictureItem& pic : report->SectionAt(id).pictures) {
            QImage image(pic.file);
            if (image.isNull())
                throw Error(QStringLiteral("The picture %1 of the report %2 cannot be loaded.")
                                .arg(pic.file, QFileInfo(file).fileName()));
            report->pictures_[int(id) - 1].push_back(image);
        }
    }
    return report;
}

QString Report::Text(int index) const
{
    if (index < 0 || index >= texts_.size())
        throw Error(QStringLiteral("The report %1 has no text %2.").arg(def_.title).arg(index + 1));
    return texts_[index];
}

void Report::SetText(int index, const QString& text)
{
    if (index < 0 || index >= texts_.size())
        throw Error(QStringLiteral("The report %1 has no text %2.").arg(def_.title).arg(index + 1));
    texts_[index] = text;
}

QString Report::ParameterName(int index) const
{
    if (index < 0 || index >= ParameterCount())
        throw Error(QStringLiteral("The report %1 has no parameter field %2.").arg(def_.title).arg(index + 1));
    return def_.parameters[std::size_t(index)].name;
}

void Report::SetParameterValue(int index, const QVariant& value)
{
    if (index < 0 || index >= ParameterCount())
        throw Error(QStringLiteral("The report %1 has no parameter field %2.").arg(def_.title).arg(index + 1));
    values_[std::size_t(index)] = ConvertParameter(def_.parameters[std::size_t(index)], value);
}

void Report::SetParameterValues(const QList<QVariant>& values)
{
    const int n = std::min<int>(ParameterCount(), int(values.size()));
    for (int i = 0; i < n; ++i)
        SetParameterValue(i, values[i]);
}

std::optional<QVariant> Report::ParameterValue(int index) const
{
    if (index < 0 || index >= ParameterCount())
        return std::nullopt;
    return values_[std::size_t(index)];
}

QVariant Report::EffectiveParameterValue(int index) const
{
    if (index < 0 || index >= ParameterCount())
        return {};
    if (const auto& value = values_[std::size_t(index)])
        return *value;
    const ParameterField& field = def_.parameters[std::size_t(index)];
    return field.defaultValue.isValid() ? ConvertParameter(field, field.defaultValue) : QVariant();
}

QStringList Report::SubreportNames() const
{
    QStringList names;
    for (const Sub& s : subreports_)
        names << s.ref.name;
    return names;
}

Report& Report::Subreport(const QString& name)
{
    for (Sub& s : subreports_)
        if (s.ref.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return *s.report;
    throw Error(QStringLiteral("The report %1 has no subreport named \"%2\".").arg(def_.title, name));
}

Section& Report::SectionAt(SectionId id)
{
    switch (id) {
    case SectionId::ReportHeader:
        return def_.reportHeader;
    case SectionId::PageHeader:
        return def_.pageHeader;
    case SectionId::ReportFooter:
        return def_.reportFooter;
    case SectionId::PageFooter:
        break;
    }
    return def_.pageFooter;
}

const Section& Report::SectionAt(SectionId id) const { return const_cast<Report*>(this)->SectionAt(id); }

void Report::AddPicture(SectionId id, const QString& file, int left, int top, int width, int height)
{
    QImageReader reader(file);
    const QImage image = reader.read();
    if (image.isNull())
        throw Error(QStringLiteral("The picture file %1 cannot be loaded: %2").arg(file, reader.errorString()));
    AddPicture(id, file, image, left, top, width, height);
}

void Report::AddPicture(SectionId id, const QString& file, const QImage& image, int left, int top, int width,
                        int height)
{
    SectionAt(id).pictures.push_back(PictureItem{file, left, top, width, height});
    pictures_[int(id) - 1].push_back(image);
}

QSize PictureSizeHiMetric(const QImage& image)
{
    const double defaultDpm = 96 / 0.0254;
    const double dpmX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() : defaultDpm;
    const double dpmY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() : defaultDpm;
    return {int(std::lround(image.width() * 100000.0 / dpmX)), int(std::lround(image.height() * 100000.0 / dpmY))};
}

// ---- Evaluation

void Report::SetRows(const QStringList& columns, std::vector<std::vector<QVariant>> rows)
{
    fixed_ = FixedRows{columns, std::move(rows)};
}

std::vector<std::vector<QVariant>> Report::Rows(QStringList& columns) const
{
    if (fixed_) {
        columns = fixed_->columns;
        return fixed_->rows;
    }
    if (def_.query.trimmed().isEmpty())
        return {};
    if (!connection_)
        throw Error(QStringLiteral("The report %1 is not logged on to the database.").arg(QFileInfo(def_.file).fileName()));
    db::Args args;
    for (int index : def_.queryBindings) {
        const ParameterField& field = def_.parameters[std::size_t(index)];
        const QVariant v = EffectiveParameterValue(index);
        if (db::IsNull(v)) {
            args.emplace_back();
        } else if (field.type == ParameterField::Type::Date) {
            const QDateTime d = v.toDateTime();
            args.emplace_back(db::DateArg{d, IsMidnight(d) ? QStringLiteral("mm/dd/yyyy")
                                                           : QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")});
        } else if (field.type == ParameterField::Type::Boolean) {
            args.emplace_back(v.toBool());
        } else {
            args.emplace_back(v);
        }
    }
    try {
        db::Recordset rs = connection_->OpenRecordset(def_.query, args);
        columns = rs.FieldNames();
        return rs.Rows();
    } catch (const Error&) {
        throw;
    } catch (const db::Error& e) {
        throw Error(e.Description());
    }
}

namespace {

// Builds the bands of one report; knows its rows and its report's values.
class Builder {
public:
    Builder(const Report& report, const QStringList& columns, int width, int depth)
        : report_(report), def_(report.GetDefinition()), width_(width), depth_(depth)
    {
        for (int i = 0; i < columns.size(); ++i)
            index_.insert(columns[i].toLower(), i);
        int x = 0;
        for (const Column& c : def_.columns) {
            columnLeft_.push_back(x);
            x += c.width;
            const auto it = index_.constFind(c.field.toLower());
            columnField_.push_back(it == index_.constEnd() ? -1 : *it);
        }
    }

    int FieldIndex(const QString& name) const { return index_.value(name.toLower(), -1); }

    // Expands a template on a row. `single` receives the value when the template is one field or parameter.
    QString Expand(const QString& text, const std::vector<QVariant>* row, const QString& itemFormat,
                   QVariant* single = nullptr) const
    {
        RowContext ctx{&index_, row};
        QString out;
        qsizetype last = 0;
        int tokens = 0;
        bool whole1 = false; // one token spanning the whole text
        QVariant lastValue;
        auto it = TokenPattern().globalMatch(text);
        while (it.hasNext()) {
            const auto m = it.next();
            out += text.mid(last, m.capturedStart() - last);
            last = m.capturedEnd();
            const QString whole = m.captured(0);
            if (whole == u"{{") {
                out += u'{';
                continue;
            }
            if (whole == u"}}") {
                out += u'}';
                continue;
            }
            ++tokens;
            whole1 = m.capturedStart() == 0 && m.capturedEnd() == text.size();
            const QString kind = m.captured(1);
            const QString name = m.captured(2).trimmed();
            const QString format = m.capturedLength(3) > 0 ? m.captured(3) : itemFormat;
            if (kind == u"?") {
                QVariant v;
                for (int i = 0; i < report_.ParameterCount(); ++i) {
                    if (report_.ParameterName(i).compare(name, Qt::CaseInsensitive) == 0) {
                        v = report_.EffectiveParameterValue(i);
                        break;
                    }
                }
                lastValue = v;
                out += FormatValue(v, format);
            } else if (kind == u"@") {
                bool ok = false;
                const int i = name.toInt(&ok);
                QString t;
                if (ok && i >= 0 && i < report_.TextCount())
                    t = report_.Text(i);
                lastValue = t;
                out += t;
            } else if (name.compare(u"Title", Qt::CaseInsensitive) == 0) {
                lastValue = def_.title;
                out += def_.title;
            } else if (name.compare(u"PrintDate", Qt::CaseInsensitive) == 0) {
                const QDateTime now = QDateTime::currentDateTime();
                lastValue = now;
                out += FormatValue(now, format.isEmpty() ? QStringLiteral("mm/dd/yyyy hh:nn AM/PM") : format);
            } else if (name.compare(u"PageNumber", Qt::CaseInsensitive) == 0 ||
                       name.compare(u"PageCount", Qt::CaseInsensitive) == 0) {
                out += whole; // filled in page by page
            } else {
                bool known = false;
                const QVariant v = ctx.Field(name, &known);
                lastValue = v;
                out += known ? FormatValue(v, format) : QString();
            }
        }
        out += text.mid(last);
        if (single && tokens == 1 && whole1)
            *single = TypedValue(lastValue, itemFormat);
        return out;
    }

    Band SectionBand(const Section& section, const std::vector<QImage>& images, BandKind kind,
                     const std::vector<QVariant>* row) const
    {
        Band band;
        band.kind = kind;
        band.depth = depth_;
        int bottom = section.height;
        for (const TextItem& item : section.items) {
            Element e;
            e.fontSize = item.fontSize > 0 ? item.fontSize : def_.fontSize;
            const int w = item.width > 0 ? item.width : std::max(0, width_ - item.left);
            const int h = item.height > 0 ? item.height : LineHeight(e.fontSize);
            e.rect = QRect(item.left, item.top, w, h);
            e.text = Expand(item.text, row, item.format, &e.value);
            e.format = item.format;
            e.align = item.align;
            e.bold = item.bold;
            e.italic = item.italic;
            e.wrap = item.height > 0;
            if (IsRtfFormat(item.format)) {
                // One field alone prints formatted, the item as tall as its text; mixed with other text: plain.
                QVariant raw;
                Expand(item.text, row, QString(), &raw);
                if (!db::IsNull(raw) && !raw.toString().isEmpty()) {
                    e.rtf = raw.toString();
                    e.wrap = true;
                    e.rect.setHeight(std::max(h, RtfHeight(e.rtf, e.fontSize, w)));
                }
            }
            bottom = std::max(bottom, item.top + e.rect.height());
            band.elements.push_back(std::move(e));
        }
        for (std::size_t i = 0; i < section.pictures.size() && i < images.size(); ++i) {
            const PictureItem& pic = section.pictures[i];
            Element e;
            e.type = Element::Type::Picture;
            e.rect = QRect(pic.left, pic.top, pic.width, pic.height);
            e.image = images[i];
            bottom = std::max(bottom, pic.top + pic.height);
            band.elements.push_back(std::move(e));
        }
        band.height = bottom;
        return band;
    }

    Band Captions() const
    {
        Band band;
        band.kind = BandKind::Captions;
        band.depth = depth_;
        const int h = LineHeight(def_.fontSize);
        for (std::size_t i = 0; i < def_.columns.size(); ++i) {
            const Column& c = def_.columns[i];
            Element e;
            e.rect = QRect(columnLeft_[i], 0, c.width, h);
            e.text = c.caption;
            e.align = c.align;
            e.fontSize = def_.fontSize;
            e.bold = true;
            e.column = int(i);
            e.padding = kCellPadding;
            WrapIfLong(e);
            band.elements.push_back(std::move(e));
        }
        // A caption too long for its column takes a second line, and the rule goes under the tallest.
        int tallest = h;
        for (const Element& e : band.elements)
            tallest = std::max(tallest, e.rect.height());
        band.elements.push_back(Rule(tallest + 20));
        band.height = tallest + 60;
        return band;
    }

    Band Detail(const std::vector<QVariant>& row) const
    {
        Band band;
        band.kind = BandKind::Detail;
        band.depth = depth_;
        band.height = LineHeight(def_.fontSize);
        band.elements.reserve(def_.columns.size());
        for (std::size_t i = 0; i < def_.columns.size(); ++i) {
            const Column& c = def_.columns[i];
            Element e;
            e.rect = QRect(columnLeft_[i], 0, c.width, band.height);
            const QVariant v = columnField_[i] >= 0 ? row[std::size_t(columnField_[i])] : QVariant();
            e.text = FormatValue(v, c.format);
            e.value = TypedValue(v, c.format);
            e.format = c.format;
            e.align = c.align;
            e.fontSize = def_.fontSize;
            e.column = int(i);
            e.padding = kCellPadding;
            // A text (a name, a complaint) too long for its column wraps onto more lines; numbers and dates
            // never do: their column is made wide enough for them.
            if (e.value.typeId() == QMetaType::QString)
                WrapIfLong(e);
            if (IsRtfFormat(c.format) && !db::IsNull(v) && !v.toString().isEmpty()) {
                e.rtf = v.toString();
                e.wrap = true;
                e.rect.setHeight(std::max(band.height, RtfHeight(e.rtf, e.fontSize, c.width)));
            }
            band.elements.push_back(std::move(e));
        }
        // A column of rich text makes the line as tall as its text.
        for (const Element& e : band.elements)
            band.height = std::max(band.height, e.rect.height());
        return band;
    }

    Band GroupHeader(const Group& group, int level, const std::vector<QVariant>& first) const
    {
        Band band;
        band.kind = BandKind::GroupHeader;
        band.depth = depth_;
        band.level = level;
        const int h = LineHeight(def_.fontSize);
        Element e;
        e.rect = QRect(level * 200, 60, width_ - level * 200, h);
        e.text = Expand(group.header, &first, QString());
        e.fontSize = def_.fontSize;
        e.bold = true;
        band.groupValue = e.text;
        band.elements.push_back(std::move(e));
        band.height = h + 60;
        return band;
    }

    // A footer with a label and totals over rows [begin, end).
    Band TotalsBand(BandKind kind, int level, const QString& label, const std::vector<Total>& totals,
                    const std::vector<std::vector<QVariant>>& rows, std::size_t begin, std::size_t end) const
    {
        Band band;
        band.kind = kind;
        band.depth = depth_;
        band.level = level;
        const int h = LineHeight(def_.fontSize);
        band.elements.push_back(Rule(20));
        int labelWidth = width_;
        int spare = 0; // totals of fields outside the columns go after the label, one after the other
        std::vector<Element> cells;
        for (const Total& t : totals) {
            int col = -1;
            for (std::size_t i = 0; i < def_.columns.size(); ++i)
                if (def_.columns[i].field.compare(t.field, Qt::CaseInsensitive) == 0)
                    col = int(i);
            const int field = FieldIndex(t.field);
            const QVariant v = Compute(t, field, rows, begin, end);
            QString format = t.format;
            if (format.isEmpty() && col >= 0 && t.function != Total::Function::Count)
                format = def_.columns[std::size_t(col)].format;
            Element e;
            e.text = (t.label.isEmpty() ? QString() : t.label + u' ') + FormatValue(v, format);
            e.value = TypedValue(v, format);
            e.format = format;
            e.fontSize = def_.fontSize;
            e.bold = true;
            if (col >= 0) {
                e.rect = QRect(columnLeft_[std::size_t(col)], 60, def_.columns[std::size_t(col)].width, h);
                e.align = def_.columns[std::size_t(col)].align;
                e.column = col;
                e.padding = kCellPadding;
                labelWidth = std::min(labelWidth, columnLeft_[std::size_t(col)]);
            } else {
                e.rect = QRect(0, 60, 2400, h); // placed below
                e.column = -2 - spare++;
            }
            cells.push_back(std::move(e));
        }
        Element title;
        title.text = label;
        title.fontSize = def_.fontSize;
        title.bold = true;
        const int indent = kind == BandKind::GroupFooter ? level * 200 : 0;
        int labelRight = labelWidth;
        if (spare > 0)
            labelRight = std::min(labelRight, std::max(2400, width_ - spare * 2400));
        title.rect = QRect(indent, 60, std::max(0, labelRight - indent), h);
        // A label longer than the room left of its totals takes a line of its own above them.
        int below = 0;
        if (!label.isEmpty() && TextWidth(title, label) + kCellPadding > title.rect.width()) {
            title.rect.setWidth(std::max(0, width_ - indent));
            below = h;
            for (Element& e : cells)
                e.rect.translate(0, below);
            if (spare > 0)
                labelRight = indent;
        }
        if (!label.isEmpty())
            band.elements.push_back(std::move(title));
        int x = labelRight;
        for (Element& e : cells) {
            if (e.column <= -2) {
                e.rect.moveLeft(x);
                x += e.rect.width();
                e.column = -1;
            }
            band.elements.push_back(std::move(e));
        }
        band.height = h + 120 + below;
        return band;
    }

    static QVariant Compute(const Total& t, int field, const std::vector<std::vector<QVariant>>& rows,
                            std::size_t begin, std::size_t end)
    {
        double sum = 0;
        int count = 0, numbers = 0;
        QVariant best;
        for (std::size_t r = begin; r < end; ++r) {
            const QVariant v = field >= 0 ? rows[r][std::size_t(field)] : QVariant();
            if (field >= 0 && db::IsNull(v))
                continue;
            ++count;
            bool ok = false;
            const double d = NumberOf(v, &ok);
            if (ok) {
                sum += d;
                ++numbers;
            }
            if (t.function == Total::Function::Minimum || t.function == Total::Function::Maximum) {
                QVariant candidate = ok ? QVariant(d) : v;
                const int c = db::IsNull(best) ? 0 : CompareValues(candidate, best);
                if (db::IsNull(best) || (t.function == Total::Function::Minimum ? c < 0 : c > 0))
                    best = candidate;
            }
        }
        if (field < 0 && t.function == Total::Function::Count)
            count = int(end - begin);
        switch (t.function) {
        case Total::Function::Sum:
            return sum;
        case Total::Function::Count:
            return count;
        case Total::Function::Average:
            return numbers ? QVariant(sum / numbers) : QVariant();
        case Total::Function::Minimum:
        case Total::Function::Maximum:
            return best;
        }
        return {};
    }

    // Makes a one-line text that does not fit its box wrap at its spaces, as tall as its lines need.
    void WrapIfLong(Element& e) const
    {
        if (e.text.isEmpty() || e.wrap || !e.text.contains(u' '))
            return;
        const int box = TextBox(e).width();
        if (TextWidth(e, e.text) <= box)
            return;
        const int h = WrappedHeight(e, e.text, box);
        if (h < 0)
            return; // a word longer than the column: the page cuts it, and the layout check says so
        const int line = LineHeight(e.fontSize);
        const int one = std::max(1, WrappedHeight(e, QStringLiteral("X"), box));
        const int lines = std::max(1, (h + one / 2) / one);
        e.wrap = true;
        e.rect.setHeight(std::max(e.rect.height(), lines * line));
    }

    Element Rule(int y) const
    {
        Element e;
        e.type = Element::Type::Rule;
        int right = 0;
        for (const Column& c : def_.columns)
            right += c.width;
        e.rect = QRect(0, y, def_.columns.empty() ? width_ : std::min(right, width_), 0);
        return e;
    }

private:
    const Report& report_;
    const Definition& def_;
    int width_;
    int depth_;
    QHash<QString, int> index_;
    std::vector<int> columnLeft_;
    std::vector<int> columnField_;
};

} // namespace

void Report::AppendBands(Content& content, int depth, int width) const
{
    QStringList columns;
    std::vector<std::vector<QVariant>> rows = Rows(columns);
    Builder b(*this, columns, width, depth);

    std::vector<int> groupFields;
    for (const Group& g : def_.groups)
        groupFields.push_back(b.FieldIndex(g.field));
    if (!groupFields.empty()) {
        std::stable_sort(rows.begin(), rows.end(), [&](const auto& x, const auto& y) {
            for (int f : groupFields) {
                if (f < 0)
                    continue;
                const int c = CompareValues(x[std::size_t(f)], y[std::size_t(f)]);
                if (c != 0)
                    return c < 0;
            }
            return false;
        });
    }
    const std::vector<QVariant>* first = rows.empty() ? nullptr : &rows.front();
    const std::vector<QVariant>* last = rows.empty() ? nullptr : &rows.back();

    if (!def_.reportHeader.IsEmpty())
        content.body.push_back(b.SectionBand(def_.reportHeader, pictures_[0], BandKind::ReportHeader, first));
    for (const Sub& s : subreports_)
        if (s.ref.placement == Placement::ReportHeader)
            s.report->AppendBands(content, depth + 1, width);

    if (depth == 0) {
        if (!def_.pageHeader.IsEmpty())
            content.pageHeader = b.SectionBand(def_.pageHeader, pictures_[1], BandKind::PageHeader, first);
        if (!def_.columns.empty())
            content.captions = b.Captions();
        if (!def_.pageFooter.IsEmpty())
            content.pageFooter = b.SectionBand(def_.pageFooter, pictures_[3], BandKind::PageFooter, last);
    } else if (!def_.columns.empty()) {
        content.body.push_back(b.Captions());
    }

    // Details with their groups.
    const std::size_t levels = def_.groups.size();
    std::vector<std::size_t> groupStart(levels, 0);
    auto key = [&](std::size_t row, std::size_t level) {
        const int f = groupFields[level];
        return f < 0 ? QVariant() : rows[row][std::size_t(f)];
    };
    auto closeGroups = [&](std::size_t fromLevel, std::size_t end) {
        for (std::size_t l = levels; l-- > fromLevel;) {
            const Group& g = def_.groups[l];
            if (g.footer.isEmpty() && g.totals.empty())
                continue;
            const QString label = b.Expand(g.footer, &rows[end - 1], QString());
            content.body.push_back(
                b.TotalsBand(BandKind::GroupFooter, int(l), label, g.totals, rows, groupStart[l], end));
        }
    };
    if (!def_.columns.empty() || levels > 0) {
        content.body.reserve(content.body.size() + rows.size() + 8);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            std::size_t changed = levels;
            if (r == 0) {
                changed = 0;
            } else {
                for (std::size_t l = 0; l < levels; ++l) {
                    if (CompareValues(key(r, l), key(r - 1, l)) != 0) {
                        changed = l;
                        break;
                    }
                }
                if (changed < levels)
                    closeGroups(changed, r);
            }
            for (std::size_t l = changed; l < levels; ++l) {
                groupStart[l] = r;
                content.body.push_back(b.GroupHeader(def_.groups[l], int(l), rows[r]));
            }
            if (!def_.columns.empty())
                content.body.push_back(b.Detail(rows[r]));
        }
        if (!rows.empty())
            closeGroups(0, rows.size());
    }
    if (!def_.totals.empty())
        content.body.push_back(
            b.TotalsBand(BandKind::Totals, 0, def_.totalsLabel, def_.totals, rows, 0, rows.size()));

    if (!def_.reportFooter.IsEmpty())
        content.body.push_back(b.SectionBand(def_.reportFooter, pictures_[2], BandKind::ReportFooter, last));
    for (const Sub& s : subreports_)
        if (s.ref.placement == Placement::ReportFooter)
            s.report->AppendBands(content, depth + 1, width);
}

Content Report::Evaluate() const
{
    Content c;
    c.title = def_.title;
    c.pageSize = def_.landscape ? QSize(15840, 12240) : QSize(12240, 15840);
    c.margin = def_.margin;
    AppendBands(c, 0, c.PrintableWidth());
    return c;
}

Document Report::Render() const { return Paginate(Evaluate()); }

void Report::PrintToPdf(const QString& file) const { WritePdf(Render(), file); }

void Report::PrintToDefaultPrinter() const { reports::PrintToDefaultPrinter(Render()); }

void Report::ExportToExcel(const QString& file) const { ExportExcel(Evaluate(), file); }

void Report::ExportToRtf(const QString& file) const { ExportRtf(Evaluate(), file); }

} // namespace reports
