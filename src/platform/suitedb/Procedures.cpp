/*
 * Turns procedure files into runnable steps and serves calls to them by name. ParseProcedureFile
 * cuts a file into definitions, splits each body into statements and classifies them once;
 * Catalog::Add or AddNative then registers the definition under a lower-case "database.name" key.
 * Call resolves the name through Find, checks the argument count and runs either the native
 * function or RunBody, which passes variables from step to step. The lookup cache holds pointers
 * into the entry table, so both adding methods empty it first.
 */
#include "platform/suitedb/Procedures.h"

#include <QRegularExpression>

#include <algorithm>

namespace suitedb {

namespace {

// Splits a body on ';' outside literals, quoted names and comments.
QStringList SplitStatements(const QString& body)
{
    QStringList out;
    QString current;
    const int n = int(body.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = body[i];
        if (c == u'\'' || c == u'"' || c == u'[') {
            // A bracketed name ends at the other bracket; the two kinds of quote end at the
            // character that opened them.
            const QChar close = c == u'[' ? QChar(u']') : c;
            current += c;
            for (++i; i < n; ++i) {
                current += body[i];
                if (body[i] == close) {
                    // A doubled quote is an escaped one and does not end the literal: 'it''s; ok'
                    // stays in one piece, semicolon included.
                    if (close != u']' && i + 1 < n && body[i + 1] == close) {
                        current += body[++i];
                        continue;
                    }
                    break;
                }
            }
        } else if (c == u'-' && i + 1 < n && body[i + 1] == u'-') {
            while (i < n && body[i] != u'\n')
                ++i;
            // The line break is put back so that the words on either side of the comment stay
            // apart; the loop's own increment then steps over the original one.
            current += u'\n';
        } else if (c == u'/' && i + 1 < n && body[i + 1] == u'*') {
            const int end = body.indexOf(QLatin1String("*/"), i + 2);
            // Leaves i on the closing slash, which the loop steps over. An unclosed comment
            // swallows the rest of the body.
            i = end < 0 ? n : end + 1;
            current += u' ';
        } else if (c == u';') {
            // Blank pieces are dropped, so ";;" or a body of comments only yields no statement.
            if (!current.trimmed().isEmpty())
                out << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.trimmed().isEmpty())
        out << current.trimmed();
    return out;
}

// The character after the word must not be a letter or digit, so "SETTLE" does not count as SET.
bool StartsWithWord(const QString& s, const char* word)
{
    const int len = int(qstrlen(word));
    return s.size() >= len && s.left(len).compare(QLatin1String(word), Qt::CaseInsensitive) == 0 &&
           (s.size() == len || !s[len].isLetterOrNumber());
}

const QRegularExpression& AssignPattern()
{
    // For "SET @n = Counter + 1" the captures are SET, n and "Counter + 1". The dot also matches
    // line breaks, so an expression over several lines is taken whole. The pattern is anchored at
    // the start and relies on the statement being trimmed.
    static const QRegularExpression re(QStringLiteral(R"(^(SET|SELECT)\s+@([A-Za-z_][A-Za-z0-9_]*)\s*=(?!=)\s*(.*)$)"),
                                       QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::DotMatchesEverythingOption);
    return re;
}

ProcedureStatement Classify(const QString& s)
{
    ProcedureStatement step;
    const auto m = AssignPattern().match(s);
    if (!m.hasMatch()) {
        step.text = s;
        return step;
    }
    step.kind = StartsWithWord(s, "SET") ? ProcedureStatement::Kind::SetVar : ProcedureStatement::Kind::SelectVar;
    step.variable = m.captured(2).toLower();
    // SET and SELECT assignments both become a plain query whose first column is the new value:
    // "SET @n = 5" runs as "SELECT 5". Only the kind remembers which it was, for the case of no
    // row.
    step.text = QStringLiteral("SELECT ") + m.captured(3);
    return step;
}

} // namespace

std::vector<ProcedureDef> ParseProcedureFile(const QString& database, const QString& text)
{
    std::vector<ProcedureDef> result;
    const QStringList lines = text.split(u'\n');
    static const QRegularExpression header(
        QStringLiteral(R"(^\s*CREATE\s+PROC(?:EDURE)?\s+([A-Za-z_][A-Za-z0-9_]*)\s*(.*)$)"),
        QRegularExpression::CaseInsensitiveOption);
    // The lookahead keeps OUTPUT from being read as a type name: without it "@Second OUTPUT" would
    // match with OUTPUT as the type, and the parameter would not be marked as an output.
    static const QRegularExpression param(
        QStringLiteral(R"(^@([A-Za-z_][A-Za-z0-9_]*)(?:\s+(?!OUT(?:PUT)?\b)[A-Za-z]+(?:\s*\([^)]*\))?)?(?:\s*=\s*[^ ]+)?(\s+OUT(?:PUT)?)?$)"),
        QRegularExpression::CaseInsensitiveOption);
    int i = 0;
    while (i < lines.size()) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1String("--"))) {
            ++i;
            continue;
        }
        const auto m = header.match(line);
        if (!m.hasMatch())
            throw db::Error(QStringLiteral("Procedure file of %1, line %2: expected CREATE PROCEDURE.").arg(database).arg(i + 1));
        ProcedureDef def;
        def.database = database;
        def.name = m.captured(1);
        QString params = m.captured(2);
        ++i;
        // Parameters may go on over several lines, up to the line "AS".
        while (i < lines.size() && lines[i].trimmed().compare(QLatin1String("AS"), Qt::CaseInsensitive) != 0) {
            params += u' ' + lines[i].trimmed();
            ++i;
        }
        if (i >= lines.size())
            throw db::Error(QStringLiteral("Procedure %1.%2 has no AS line.").arg(database, def.name));
        ++i;
        for (const QString& p : params.split(u',', Qt::SkipEmptyParts)) {
            const auto pm = param.match(p.trimmed());
            if (!pm.hasMatch())
                throw db::Error(QStringLiteral("Procedure %1.%2: bad parameter \"%3\".").arg(database, def.name, p.trimmed()));
            def.parameters << pm.captured(1);
            def.outputs.push_back(!pm.captured(2).isEmpty());
        }
        QString body;
        // GO must stand alone on its line. The last procedure may lack it, since the end of the
        // file closes the body too.
        while (i < lines.size() && lines[i].trimmed().compare(QLatin1String("GO"), Qt::CaseInsensitive) != 0) {
            body += lines[i] + u'\n';
            ++i;
        }
        ++i; // GO
        def.statements = SplitStatements(body);
        for (const QString& s : def.statements) {
            def.steps.push_back(Classify(s));
            // Assignments run as queries and do not count as writes. Any other statement that
            // starts with neither SELECT nor WITH does, and one is enough to make Call wrap the
            // whole procedure.
            if (def.steps.back().kind == ProcedureStatement::Kind::Run && !StartsWithWord(s, "SELECT") &&
                !StartsWithWord(s, "WITH"))
                def.writes = true;
        }
        result.push_back(std::move(def));
    }
    return result;
}

Catalog::Catalog(QString defaultDatabase) : defaultDatabase_(std::move(defaultDatabase)) {}

void Catalog::Add(ProcedureDef def)
{
    // Inserting can move the entries that the cached pointers refer to, and a new entry in the
    // default database can change what a bare name means.
    found_.clear();
    def.variables.clear();
    for (const QString& p : def.parameters)
        def.variables << p.toLower();
    const QString key = def.database.toLower() + u'.' + def.name.toLower();
    // Checked before either table is touched, so a refused duplicate leaves the registered
    // procedures as they were.
    if (entries_.contains(key))
        throw db::Error(QStringLiteral("The procedure %1..%2 is defined twice.").arg(def.database, def.name));
    // The first database to register a name keeps it for bare calls; later ones are reached by
    // naming their database.
    if (!byName_.contains(def.name.toLower()))
        byName_.insert(def.name.toLower(), key);
    // The empty native function is what marks this entry as a SQL body for Call.
    entries_.insert(key, Entry{std::move(def), {}});
}

// A native entry has no parameter list or statements, so the caller must say whether it writes,
// and Call cannot check its argument count.
void Catalog::AddNative(const QString& database, const QString& name, NativeProcedure fn, bool writes)
{
    found_.clear();
    ProcedureDef def;
    def.database = database;
    def.name = name;
    def.writes = writes;
    const QString key = database.toLower() + u'.' + name.toLower();
    if (entries_.contains(key))
        throw db::Error(QStringLiteral("The procedure %1..%2 is defined twice.").arg(database, name));
    if (!byName_.contains(name.toLower()))
        byName_.insert(name.toLower(), key);
    entries_.insert(key, Entry{std::move(def), std::move(fn)});
}

// Caches by the exact spelling, so a repeated call skips the lower-casing; "SP_A" and "sp_a" take
// two cache slots for one entry. The cache changes even though the method is const, so calls from
// several threads need a lock outside.
const Catalog::Entry* Catalog::Find(const QString& database, const QString& name) const
{
    QString written;
    written.reserve(database.size() + name.size() + 1);
    written.append(database).append(u'.').append(name);
    if (const auto known = found_.constFind(written); known != found_.constEnd())
        return *known;
    const Entry* entry = Look(database, name);
    // Misses are not cached; an unknown name is looked up afresh each time.
    if (entry)
        found_.insert(written, entry);
    return entry;
}

const Catalog::Entry* Catalog::Look(const QString& database, const QString& name) const
{
    const QString db = database.isEmpty() ? defaultDatabase_ : database;
    auto it = entries_.find(db.toLower() + u'.' + name.toLower());
    if (it != entries_.end())
        return &*it;
    // Only a call without a database falls back to other databases; a wrong database name is not
    // silently replaced. The key found here is in entries_, because both are inserted together.
    if (database.isEmpty()) {
        auto k = byName_.find(name.toLower());
        if (k != byName_.end())
            return &entries_.find(*k).value();
    }
    return nullptr;
}

bool Catalog::Has(const QString& database, const QString& name) const { return Find(database, name) != nullptr; }

db::Recordset Catalog::RunBody(db::Connection& connection, const ProcedureDef& def, std::vector<QVariant>& args)
{
    db::Connection::NamedValues vars;
    vars.reserve(std::size_t(def.variables.size()) + 4);
    // Parameters take the first slots in their declared order, which the copy back to args relies
    // on. With three parameters and two arguments, the third starts as Null.
    for (int i = 0; i < def.variables.size(); ++i)
        vars.emplace_back(def.variables[i], std::size_t(i) < args.size() ? args[std::size_t(i)] : QVariant());
    // New variables go to the end, so the parameters' positions never shift. Names compare
    // exactly, which works because both sides were lower-cased beforehand.
    const auto assign = [&vars](const QString& name, QVariant value) {
        const auto it = std::find_if(vars.begin(), vars.end(), [&](const auto& v) { return v.first == name; });
        if (it != vars.end())
            it->second = std::move(value);
        else
            vars.emplace_back(name, std::move(value));
    };
    db::Recordset result;
    for (const ProcedureStatement& step : def.steps) {
        db::Recordset rs = connection.RunStatement(step.text, {}, vars);
        if (step.kind == ProcedureStatement::Kind::Run) {
            // A statement without columns, such as an UPDATE after the SELECT, leaves the earlier
            // result in place. A SELECT that finds no rows still has columns and replaces it.
            if (rs.FieldCount() > 0)
                result = std::move(rs);
        } else if (!rs.IsEOF()) {
            assign(step.variable, rs.Value(0));
        } else if (step.kind == ProcedureStatement::Kind::SetVar) {
            assign(step.variable, QVariant());
        }
    }
    // The variables that are parameters stay first, in the parameters' order.
    for (int i = 0; i < def.parameters.size() && std::size_t(i) < args.size(); ++i)
        if (def.outputs[std::size_t(i)])
            args[std::size_t(i)] = vars[std::size_t(i)].second;
    return result;
}

db::Recordset Catalog::Call(db::Connection& connection, const QString& database, const QString& procedure,
                            std::vector<QVariant>& args, const std::vector<bool>& outputs)
{
    const Entry* e = Find(database, procedure);
    if (!e)
        throw db::Error(QStringLiteral("Could not find stored procedure '%1'.")
                            .arg(database.isEmpty() ? procedure : database + QStringLiteral("..") + procedure));
    // Too few arguments are accepted, since RunBody fills the rest with Null; three for a
    // procedure of two parameters are refused before anything runs.
    if (!e->native && args.size() > std::size_t(e->def.parameters.size()))
        throw db::Error(QStringLiteral("Procedure or function %1 has too many arguments specified.").arg(e->def.name));
    // The entry is used by pointer throughout the run, so a procedure must not add to this catalog
    // while it is being called.
    auto run = [&]() { return e->native ? e->native(connection, args) : RunBody(connection, e->def, args); };
    if (!e->def.writes)
        return run();
    // A writing procedure is one unit: a failure undoes what it wrote and leaves the caller's transaction open.
    db::Recordset rs;
    db::AtomicStep(connection, [&] { rs = run(); });
    return rs;
}

} // namespace suitedb
