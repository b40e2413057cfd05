// Every shipped definition printed with the widest values its fields can hold: no text is cut short and no two
// texts run into each other.

#include "platform/reports/Report.h"
#include "platform/reports/ReportFit.h"
#include "platform/reports/ReportLabels.h"
#include "platform/reports/ReportPages.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

using reports::Report;

namespace {

QString SourceFolder() { return QDir::cleanPath(QFileInfo(QStringLiteral(__FILE__)).absolutePath() + "/../../.."); }

// The narrowest declared width of each text column of the suite database, by lower-case column name.
QHash<QString, int> DeclaredWidths()
{
    QHash<QString, int> widths;
    static const QRegularExpression column(QStringLiteral(R"(^\s*\[?(\w+)\]?\s+N?(?:VAR)?CHAR\s*\((\d+)\))"),
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::MultilineOption);
    QDirIterator it(SourceFolder() + "/src/platform/suitedb/schema", {"*.sql"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString sql = QString::fromUtf8(f.readAll());
        for (auto m = column.globalMatch(sql); m.hasNext();) {
            const auto c = m.next();
            const QString name = c.captured(1).toLower();
            const int w = c.captured(2).toInt();
            widths[name] = widths.contains(name) ? std::min(widths[name], w) : w;
        }
    }
    return widths;
}

// The longest texts of fields that a query makes up itself (names, words for letters, counts).
const QHash<QString, QVariant>& MadeUpFields()
{
    static const QHash<QString, QVariant> fields = {
        {"age", 120},
        {"agesex", "120/M"},
        {"sex", "M"},
        {"stat", "STAT"},
        {"bloodpressure", "220/140"},
        {"bp", "220/140"},
        {"pulserate", "180"},
        {"resprate", "60"},
        {"respiratoryrate", "60"},
        {"temperature", "40.5"},
        {"weight", "150.5"},
        {"height", "200.5"},
        {"oxygensaturation", "100"},
        {"civilstatus", "SEPARATED"},
        {"room", "M000000000"},
        {"ward", "M000000000"},
        {"religion", "ROMAN CATHOLIC"},
        {"quantity", 9999},
        {"qty", 9999},
        {"flag", "HH"},
        {"unit", "x10^3/uL"},
        {"side", "RIGHT"},
        {"panic", "PANIC"},
        {"panicvalue", "> 99999.99"},
        {"dosage", "500 MG"},
        {"requestedby", "M000000000"},
        {"processby", "M000000000"},
        {"chargeslip", "M000000000"},
        {"kind", "SOFT DIET"},
        {"location", "M000000000"},
        {"approvalnum", "M000000000"},
        {"loanum", "M000000000"},
        {"registeredby", "M000000000"},
    };
    return fields;
}

bool IsNumberFormat(const QString& f) { return f.contains(u'#') || f.contains(u'0'); }
bool IsDispositionFormat(const QString& f) { return f.compare(QStringView(reports::kDispositionFormat), Qt::CaseInsensitive) == 0; }
bool IsDateFormat(const QString& f)
{
    return !f.isEmpty() && !IsNumberFormat(f) && !IsDispositionFormat(f) && f.compare(u"rtf", Qt::CaseInsensitive) != 0;
}

// The disposition letter with the longest words.
QString WidestDisposition()
{
    QString widest;
    for (const QChar c : QStringLiteral("EDAMSRFKX"))
        if (reports::DispositionName(c, QString()).size() > reports::DispositionName(widest, QString()).size())
            widest = c;
    return widest;
}

// 10:58 PM on the last day of September: the longest month, two-digit day and hour, and an afternoon.
const QDateTime kWidestDate(QDate(2026, 9, 30), QTime(22, 58));

// The longest word a query gives a field itself: `CASE ... THEN 'WALK-IN' ... END AS PlanType` or
// `'TOTAL' AS Label`. Empty when the query takes the field from a column.
QString LongestLabel(const QString& query, const QString& field)
{
    const QRegularExpression as(QStringLiteral(R"(\b(END|'[^']*')\s+AS\s+\[?%1\]?\b)").arg(QRegularExpression::escape(field)),
                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression word(QStringLiteral(R"(\b(CASE|END)\b)"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression literal(QStringLiteral("'([^']*)'"));
    QString longest;
    for (auto m = as.globalMatch(query); m.hasNext();) {
        const auto a = m.next();
        QString body = a.captured(1);
        if (body.compare(u"END", Qt::CaseInsensitive) == 0) {
            // Back from END to its CASE.
            const QString before = query.left(a.capturedStart(1));
            int depth = 1;
            qsizetype start = -1;
            std::vector<std::pair<qsizetype, bool>> words; // position, is CASE
            for (auto w = word.globalMatch(before); w.hasNext();) {
                const auto x = w.next();
                words.emplace_back(x.capturedStart(), x.captured(1).compare(u"CASE", Qt::CaseInsensitive) == 0);
            }
            for (auto it = words.rbegin(); it != words.rend(); ++it) {
                depth += it->second ? -1 : 1;
                if (depth == 0) {
                    start = it->first;
                    break;
                }
            }
            if (start < 0)
                continue;
            body = before.mid(start);
        }
        for (auto l = literal.globalMatch(body); l.hasNext();) {
            const QString t = l.next().captured(1);
            if (t.size() > longest.size())
                longest = t;
        }
    }
    return longest;
}

// The widest value a field can print with `format`.
QVariant WidestValue(const QString& field, const QString& format, const QHash<QString, int>& widths,
                     const QString& query)
{
    if (IsDispositionFormat(format))
        return WidestDisposition();
    if (IsDateFormat(format))
        return kWidestDate;
    if (IsNumberFormat(format))
        return format.contains(u'.') && !format.contains(QStringLiteral(".0;")) && format != u"0.0"
                   ? QVariant(999999.99)
                   : QVariant(99999);
    const QString key = field.toLower();
    if (MadeUpFields().contains(key))
        return MadeUpFields().value(key);
    const QString label = LongestLabel(query, field);
    if (!label.isEmpty())
        return label;
    // A code (a visit, ER or hospital number, a user, a room): as long as its column holds, at most the ten
    // characters of the visit and ER numbers.
    static const QRegularExpression code(QStringLiteral("(num|id|code|no)$"), QRegularExpression::CaseInsensitiveOption);
    const int declared = widths.value(key, 0);
    if (declared > 0 && code.match(key).hasMatch())
        return QStringLiteral("M000000000").left(std::min(declared, 10));
    // Anything else is words: a long name, a complaint.
    return QStringLiteral("DELA CRUZ, MARIA CONCEPCION");
}

// The fields a definition prints (columns, groups, totals, templates) with the format each is printed with.
QHash<QString, QString> PrintedFields(const reports::Definition& d)
{
    QHash<QString, QString> fields; // field -> format
    auto add = [&](const QString& name, const QString& format) {
        if (!fields.contains(name) || fields[name].isEmpty())
            fields[name] = format;
    };
    static const QRegularExpression token(QStringLiteral(R"(\{([?@]?)([^{}:]+)(?::([^{}]*))?\})"));
    auto scan = [&](const QString& text, const QString& itemFormat) {
        for (auto m = token.globalMatch(text); m.hasNext();) {
            const auto t = m.next();
            if (t.captured(1).isEmpty())
                add(t.captured(2).trimmed(), t.capturedLength(3) > 0 ? t.captured(3) : itemFormat);
        }
    };
    for (const reports::Column& c : d.columns)
        add(c.field, c.format);
    for (const reports::Group& g : d.groups) {
        add(g.field, QString());
        scan(g.header, QString());
        scan(g.footer, QString());
        for (const reports::Total& t : g.totals)
            add(t.field, t.format);
    }
    for (const reports::Total& t : d.totals)
        add(t.field, t.format);
    for (const reports::Section* s : {&d.reportHeader, &d.pageHeader, &d.reportFooter, &d.pageFooter})
        for (const reports::TextItem& i : s->items)
            scan(i.text, i.format);
    return fields;
}

void FillWithWidest(Report& report, const QHash<QString, int>& widths)
{
    const reports::Definition& d = report.GetDefinition();
    for (int i = 0; i < report.TextCount(); ++i)
        report.SetText(i, i == 0 ? QStringLiteral("SAN LORENZO RUIZ GENERAL HOSPITAL AND MEDICAL CENTER")
                                 : QStringLiteral("1234 GEN. EMILIO AGUINALDO HIGHWAY, DASMARINAS CITY, CAVITE"));
    for (int i = 0; i < report.ParameterCount(); ++i) {
        switch (d.parameters[std::size_t(i)].type) {
        case reports::ParameterField::Type::Date:
            report.SetParameterValue(i, kWidestDate);
            break;
        case reports::ParameterField::Type::Number:
            report.SetParameterValue(i, 99999);
            break;
        case reports::ParameterField::Type::Boolean:
            report.SetParameterValue(i, true);
            break;
        case reports::ParameterField::Type::Text:
            report.SetParameterValue(i, QStringLiteral("M00000"));
            break;
        }
    }
    const QHash<QString, QString> fields = PrintedFields(d);
    QStringList columns;
    std::vector<QVariant> row;
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
        columns << it.key();
        row.push_back(WidestValue(it.key(), it.value(), widths, d.query));
    }
    // Ten rows: totals one digit wider than a line.
    report.SetRows(columns, std::vector<std::vector<QVariant>>(10, row));
    for (const QString& name : report.SubreportNames())
        FillWithWidest(report.Subreport(name), widths);
}

TEST(ReportLayout, EveryDefinitionPrintsItsWidestValuesWholeAndApart)
{
    const QHash<QString, int> widths = DeclaredWidths();
    ASSERT_TRUE(widths.contains("ernum"));
    const QDir folder(SourceFolder() + "/Reports");
    const QStringList files = folder.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    ASSERT_GT(files.size(), 100);
    QStringList faults;
    for (const QString& file : files) {
        std::unique_ptr<Report> report;
        try {
            report = Report::Open(folder.filePath(file));
            FillWithWidest(*report, widths);
            for (const reports::LayoutFault& f : reports::LayoutFaults(report->Render()))
                faults << file + ": " + reports::Describe(f);
        } catch (const reports::Error& e) {
            faults << file + ": " + e.Description();
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults\n" << faults.join(u'\n').toStdString();
}

// The check itself: a cut text and two texts that touch are found, a text that fits is not.
TEST(ReportLayout, TheCheckFindsCutAndTouchingTexts)
{
    reports::Document d;
    d.pageSize = QSize(12240, 15840);
    d.pages.resize(1);
    auto text = [](const QString& s, QRect r, reports::Align a = reports::Align::Left) {
        reports::Element e;
        e.text = s;
        e.rect = r;
        e.align = a;
        return e;
    };
    d.pages[0].elements = {text("12/07/2026 09:00 PM", QRect(0, 0, 900, 234)),
                           text("DR. EDUARDO SANTOS", QRect(0, 1000, 3000, 234), reports::Align::Right),
                           text("PRIVATE", QRect(3000, 1000, 1000, 234)),
                           text("FITS", QRect(0, 2000, 3000, 234))};
    const auto faults = reports::LayoutFaults(d);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0].kind, reports::LayoutFault::Kind::Elided);
    EXPECT_EQ(faults[0].text, "12/07/2026 09:00 PM");
    EXPECT_EQ(faults[1].kind, reports::LayoutFault::Kind::Overlap);
}

} // namespace

namespace {

// A whole quantity prints without the point; a long name wraps in its column; a long total's label takes its
// own line; nothing is cut.
TEST(ReportLayout, QuantitiesNamesAndTotalsPrintWhole)
{
    const char* json = R"({"title": "Quantities",
      "columns": [{"field": "Name", "caption": "Patient", "width": 1500},
                  {"field": "Qty", "caption": "Qty", "width": 900, "align": "right", "format": "#,##0.##"}],
      "totals": [{"field": "Qty", "function": "sum"}],
      "totalsLabel": "Total quantity issued to the patients"})";
    Report report(reports::Definition::Parse(json, "q.rpt"));
    report.SetRows({"Name", "Qty"}, {{QString("DELA CRUZ, MARIA CONCEPCION"), 1.0}, {QString("SANTOS, ANA"), 1.5}});
    const reports::Document d = report.Render();
    const QStringList texts = d.AllTexts();
    EXPECT_TRUE(texts.contains("1")) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.contains("1.5"));
    EXPECT_TRUE(texts.contains("2.5"));
    EXPECT_FALSE(texts.contains("1."));
    for (const reports::LayoutFault& f : reports::LayoutFaults(d))
        ADD_FAILURE() << reports::Describe(f).toStdString();
}

} // namespace
