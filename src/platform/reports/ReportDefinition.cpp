/*
 * Turns the JSON text of a report definition into a Definition, and finds a report file on disk
 * from a path whose letter case or slashes may differ. Load reads the bytes and passes them with
 * the path to Parse, which builds the result from small helpers, one for each kind of object.
 * Parameters are read before the query, because the query's bindings are indexes into the
 * parameter list. What Parse rejects goes through Fail, which throws Error, so a caller gets a
 * whole Definition or none. Path lookup stands apart: ResolveReportPath tries candidate places,
 * and ResolveUnder walks each one through FindInFolder.
 */
#include "platform/reports/ReportDefinition.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace reports {

namespace {

// Being noreturn, it may end a function that must return a value, as ParseType does.
[[noreturn]] void Fail(const QString& file, const QString& what)
{
    // Both texts go into one arg call, so a "%1" inside `what`, which can quote the definition's
    // own words, is not taken for a placeholder.
    throw Error(QStringLiteral("The report file %1 is not valid: %2").arg(QFileInfo(file).fileName(), what));
}

Align ParseAlign(const QJsonValue& v)
{
    const QString a = v.toString().toLower();
    if (a == u"center" || a == u"centre")
        return Align::Center;
    if (a == u"right")
        return Align::Right;
    return Align::Left;
}

// Absent or mistyped keys raise no error: they give an empty text, 0 or false. toInt also gives 0
// for a number that is not whole, so a left of 12.5 is read as 0.
TextItem ParseItem(const QJsonObject& o)
{
    TextItem item;
    item.text = o.value(u"text").toString();
    item.left = o.value(u"left").toInt();
    item.top = o.value(u"top").toInt();
    item.width = o.value(u"width").toInt();
    item.height = o.value(u"height").toInt();
    item.align = ParseAlign(o.value(u"align"));
    item.fontSize = o.value(u"fontSize").toDouble();
    item.bold = o.value(u"bold").toBool();
    item.italic = o.value(u"italic").toBool();
    item.format = o.value(u"format").toString();
    return item;
}

Section ParseSection(const QJsonValue& v, const QString& file)
{
    Section s;
    // An absent or null section is a legal empty one; another non-object value, such as a string,
    // is an error.
    if (v.isUndefined() || v.isNull())
        return s;
    if (!v.isObject())
        Fail(file, QStringLiteral("a section must be an object"));
    const QJsonObject o = v.toObject();
    s.height = o.value(u"height").toInt();
    for (const QJsonValue& i : o.value(u"items").toArray())
        s.items.push_back(ParseItem(i.toObject()));
    for (const QJsonValue& p : o.value(u"pictures").toArray()) {
        const QJsonObject po = p.toObject();
        PictureItem pic;
        pic.file = po.value(u"file").toString();
        pic.left = po.value(u"left").toInt();
        pic.top = po.value(u"top").toInt();
        pic.width = po.value(u"width").toInt();
        pic.height = po.value(u"height").toInt();
        // Picture paths are relative to the definition's folder, and filePath leaves an absolute
        // one as it is. An empty name must stay empty, since joining it would yield the folder
        // itself.
        if (!pic.file.isEmpty())
            pic.file = QFileInfo(file).dir().filePath(pic.file);
        s.pictures.push_back(pic);
    }
    return s;
}

Total ParseTotal(const QJsonObject& o, const QString& file)
{
    Total t;
    t.field = o.value(u"field").toString();
    // Without the key the total is a sum. Case does not matter, so "Avg" becomes "avg" and selects
    // Average, but an empty string matches no branch and is rejected.
    const QString f = o.value(u"function").toString(QStringLiteral("sum")).toLower();
    if (f == u"sum")
        t.function = Total::Function::Sum;
    else if (f == u"count")
        t.function = Total::Function::Count;
    else if (f == u"average" || f == u"avg")
        t.function = Total::Function::Average;
    else if (f == u"minimum" || f == u"min")
        t.function = Total::Function::Minimum;
    else if (f == u"maximum" || f == u"max")
        t.function = Total::Function::Maximum;
    else
        Fail(file, QStringLiteral("unknown total function \"%1\"").arg(f));
    t.label = o.value(u"label").toString();
    t.format = o.value(u"format").toString();
    return t;
}

std::vector<Total> ParseTotals(const QJsonValue& v, const QString& file)
{
    std::vector<Total> totals;
    for (const QJsonValue& t : v.toArray())
        totals.push_back(ParseTotal(t.toObject(), file));
    return totals;
}

ParameterField::Type ParseType(const QString& text, const QString& file)
{
    const QString t = text.toLower();
    if (t.isEmpty() || t == u"text" || t == u"string")
        return ParameterField::Type::Text;
    if (t == u"number")
        return ParameterField::Type::Number;
    if (t == u"date" || t == u"datetime")
        return ParameterField::Type::Date;
    if (t == u"boolean")
        return ParameterField::Type::Boolean;
    Fail(file, QStringLiteral("unknown parameter type \"%1\"").arg(text));
}

// The number of '?' placeholders outside string literals, quoted names and comments.
int CountPlaceholders(const QString& sql)
{
    int n = 0;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        // A quoted run is skipped up to its closing mark, or to the end of the text if there is
        // none. A doubled quote needs no special case: 'it''s ?' is read as two adjacent literals,
        // and the ? inside is still not counted.
        if (c == u'\'' || c == u'"' || c == u'[') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            for (++i; i < sql.size() && sql[i] != close; ++i) {
            }
        } else if (c == u'-' && i + 1 < sql.size() && sql[i + 1] == u'-') {
            // Stops on the newline, which the outer loop then steps over. "a = ? -- why?"
            // therefore counts 1.
            while (i < sql.size() && sql[i] != u'\n')
                ++i;
        } else if (c == u'?') {
            ++n;
        }
    }
    return n;
}

} // namespace

Definition Definition::Parse(const QByteArray& json, const QString& file)
{
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (err.error != QJsonParseError::NoError)
        Fail(file, QStringLiteral("%1 at offset %2").arg(err.errorString()).arg(err.offset));
    if (!doc.isObject())
        Fail(file, QStringLiteral("the definition must be an object"));
    const QJsonObject o = doc.object();

    Definition d;
    d.file = file;
    d.title = o.value(u"title").toString();
    d.landscape = o.value(u"landscape").toBool();
    d.margin = o.value(u"margin").toInt(720);
    d.fontSize = o.value(u"fontSize").toDouble(9);
    for (const QJsonValue& t : o.value(u"texts").toArray())
        d.texts << t.toString();
    // Pads with empty texts so that indexes 0 and 1 exist in every parsed definition.
    while (d.texts.size() < 2)
        d.texts << QString();

    for (const QJsonValue& p : o.value(u"parameters").toArray()) {
        const QJsonObject po = p.toObject();
        ParameterField f;
        f.name = po.value(u"name").toString();
        if (f.name.isEmpty())
            Fail(file, QStringLiteral("a parameter has no name"));
        f.type = ParseType(po.value(u"type").toString(), file);
        // The default is stored unconverted and is not checked against the field's type here.
        if (po.contains(u"default"))
            f.defaultValue = po.value(u"default").toVariant();
        d.parameters.push_back(f);
    }

    d.query = o.value(u"query").toString();
    const int placeholders = CountPlaceholders(d.query);
    // An explicit list gives one parameter name per placeholder, in order, and a name may be
    // repeated. With parameters From and To, the list ["To", "from", "To"] gives the bindings 1,
    // 0, 1.
    if (o.contains(u"queryParameters")) {
        for (const QJsonValue& b : o.value(u"queryParameters").toArray()) {
            const QString name = b.toString();
            int found = -1;
            for (std::size_t i = 0; i < d.parameters.size(); ++i)
                if (d.parameters[i].name.compare(name, Qt::CaseInsensitive) == 0)
                    found = int(i);
            if (found < 0)
                Fail(file, QStringLiteral("the query names an unknown parameter \"%1\"").arg(name));
            d.queryBindings.push_back(found);
        }
    } else {
        // Without a list, placeholders take the parameters in their order. Two placeholders and
        // three parameters give 0, 1 and leave the third unbound; three placeholders and two
        // parameters give only two bindings, which the check below rejects.
        for (int i = 0; i < placeholders && i < int(d.parameters.size()); ++i)
            d.queryBindings.push_back(i);
    }
    if (int(d.queryBindings.size()) != placeholders)
        Fail(file, QStringLiteral("the query has %1 placeholders for %2 parameters")
                       .arg(placeholders)
                       .arg(d.queryBindings.size()));

    d.reportHeader = ParseSection(o.value(u"reportHeader"), file);
    d.pageHeader = ParseSection(o.value(u"pageHeader"), file);
    d.reportFooter = ParseSection(o.value(u"reportFooter"), file);
    d.pageFooter = ParseSection(o.value(u"pageFooter"), file);

    for (const QJsonValue& c : o.value(u"columns").toArray()) {
        const QJsonObject co = c.toObject();
        Column col;
        col.field = co.value(u"field").toString();
        col.caption = co.value(u"caption").toString(col.field);
        col.width = co.value(u"width").toInt(1440);
        col.align = ParseAlign(co.value(u"align"));
        col.format = co.value(u"format").toString();
        d.columns.push_back(col);
    }
    for (const QJsonValue& g : o.value(u"groups").toArray()) {
        const QJsonObject go = g.toObject();
        Group grp;
        grp.field = go.value(u"field").toString();
        if (grp.field.isEmpty())
            Fail(file, QStringLiteral("a group has no field"));
        // By default the header is the field's name in braces, such as {City}. A header given as
        // an empty string stays empty.
        grp.header = go.value(u"header").toString(QStringLiteral("{%1}").arg(grp.field));
        grp.footer = go.value(u"footer").toString();
        grp.totals = ParseTotals(go.value(u"totals"), file);
        d.groups.push_back(grp);
    }
    d.totals = ParseTotals(o.value(u"totals"), file);
    d.totalsLabel = o.value(u"totalsLabel").toString();

    for (const QJsonValue& s : o.value(u"subreports").toArray()) {
        const QJsonObject so = s.toObject();
        SubreportRef ref;
        ref.name = so.value(u"name").toString();
        ref.file = so.value(u"file").toString();
        if (ref.name.isEmpty() || ref.file.isEmpty())
            Fail(file, QStringLiteral("a subreport needs a name and a file"));
        const QString section = so.value(u"section").toString().toLower();
        // Any other value, or none, places the subreport in the report footer.
        ref.placement = section == u"reportheader" ? Placement::ReportHeader : Placement::ReportFooter;
        d.subreports.push_back(ref);
    }
    return d;
}

Definition Definition::Load(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("The report file %1 cannot be opened: %2").arg(file, f.errorString()));
    return Parse(f.readAll(), file);
}

// Returns the path of a file or folder directly in `folder`, or an empty string if there is none.
QString FindInFolder(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    if (name.isEmpty() || !dir.exists())
        return {};
    // The exact spelling wins where the file system holds several names that differ only in case.
    if (dir.exists(name))
        return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(e);
    return {};
}

namespace {

// Walks the components below `base` in any letter case.
QString ResolveUnder(const QString& base, const QStringList& parts)
{
    QString current = base;
    for (const QString& part : parts) {
        if (part == u".")
            continue;
        if (part == u"..")
            return {}; // a report path never climbs out of its folder
        // Each match is the base for the next component, so the result carries the spelling found
        // on disk. A file in the middle of the path ends the walk, as it is no folder to search.
        current = FindInFolder(current, part);
        if (current.isEmpty())
            return {};
    }
    // The walk accepts folders, so the last component must still be checked to be a file.
    return QFileInfo(current).isFile() ? current : QString();
}

} // namespace

// Returns the first file found, or an empty string. Where drive letters mean nothing,
// "C:\App\Reports\Sales.rpt" is not absolute, so it is sought as Reports/Sales.rpt and then as
// Sales.rpt under the search folders.
QString ResolveReportPath(const QString& path, const QStringList& searchFolders)
{
    QString p = path.trimmed();
    p.replace(u'\\', u'/');
    if (p.isEmpty())
        return {};
    // Folds inner steps, so "a/../x.rpt" becomes "x.rpt". A leading ".." of a relative path
    // remains, and ResolveUnder refuses it.
    p = QDir::cleanPath(p);
    // A relative name is looked for under the search folders only, never in the working directory.
    if (QDir::isAbsolutePath(p) && QFileInfo(p).isFile())
        return QFileInfo(p).absoluteFilePath();

    const QStringList parts = p.split(u'/', Qt::SkipEmptyParts);
    if (p.startsWith(u'/')) {
        // The exact absolute path was not a file, so it is walked again from the root in any
        // letter case.
        const QString found = ResolveUnder(QStringLiteral("/"), parts);
        if (!found.isEmpty())
            return found;
    }
    // Under the search folders: the last two components ("Reports/x.rpt"), then the file name alone.
    for (int take = std::min<int>(2, int(parts.size())); take >= 1; --take) {
        const QStringList tail = parts.mid(parts.size() - take);
        // Every folder is tried with the longer tail before the shorter one, so Reports/x.rpt in
        // the last folder beats a bare x.rpt in the first.
        for (const QString& folder : searchFolders) {
            const QString found = ResolveUnder(folder, tail);
            if (!found.isEmpty())
                return found;
        }
    }
    return {};
}

} // namespace reports
