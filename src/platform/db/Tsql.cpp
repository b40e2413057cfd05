/*
 * Turns a T-SQL statement into SQL that SQLite runs, together with a record of which source
 * parameter each placeholder stands for. Lex cuts the text into tokens that point back into the
 * source and pairs its parentheses; Translator then walks those tokens recursively in EmitRange,
 * rewriting names, functions, TOP and table hints into an Out and refusing SQLite-only forms.
 * TranslateWith runs these steps in that order for the Translate overloads. Separately,
 * WithServerCollation uses the same tokens to find text columns in CREATE TABLE and ALTER TABLE
 * ... ADD and splices extra clauses into the untouched source. Faults in a statement are thrown as
 * Error, except that WithServerCollation returns a text it cannot lex as it came.
 */
#include "platform/db/Tsql.h"

#include "platform/db/Error.h"

#include <QVarLengthArray>

#include <algorithm>
#include <optional>
#include <vector>

namespace db::tsql {

namespace {

// ---------------------------------------------------------------------------------------------------------------
// Tokens
// ---------------------------------------------------------------------------------------------------------------

enum class Kind : unsigned char {
    Space,        // blanks, tabs, line ends
    Comment,      // -- to the end of the line (without the line end), or /* ... */ (nested as the server nests them)
    String,       // '...'
    NString,      // N'...'
    QuotedIdent,  // "..."
    BracketIdent, // [...]
    Number,
    Ident,
    Param,        // ?
    Variable,     // @name
    SysVariable,  // @@name
    Punct,        // any other single character
};

// A token holds positions, not text, so it means nothing without the source it was read from.
// Tokens follow each other without gaps: until a ';' cuts the list, writing the text of all of
// them in order gives back the source.
struct Token {
    Kind kind;
    int begin;
    int length;
    int match = -1; // for '(' and ')': the index of the other parenthesis
    int param = -1; // for '?': its index among the positional placeholders of the source
};

bool IsTrivia(Kind kind) { return kind == Kind::Space || kind == Kind::Comment; }

// '@' may continue a name but not start one, which leaves @name and @@name to their own branches
// in Lex. '#' may start one, so that the name of a temporary table is a single token.
bool IsIdentStart(QChar c) { return c.isLetter() || c == u'_' || c == u'#'; }
bool IsIdentPart(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'#' || c == u'$' || c == u'@'; }
// Accepts the ASCII digits alone, while isLetterOrNumber in IsIdentPart also takes digits of other
// scripts.
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

QString Unclosed(QStringView rest)
{
    return QStringLiteral("Unclosed quotation mark after the character string '%1'.").arg(rest.toString());
}

// The deepest nesting of parentheses a statement may have.
constexpr int kMaxNesting = 100;

// Reads the text into tokens. Drops a trailing ';' (and what follows it, which may only be blanks and comments).
std::vector<Token> Lex(const QString& text, int& positionalCount)
{
    // The reserve is a guess of one token per three characters; a wrong guess costs a reallocation
    // and nothing else.
    std::vector<Token> tokens;
    tokens.reserve(static_cast<size_t>(text.size() / 3 + 4));
    // A stack of the indices of '(' tokens still waiting for their ')'. Its size is the current
    // nesting depth, which is what kMaxNesting limits.
    std::vector<int> open;
    const QChar* s = text.constData();
    const int n = static_cast<int>(text.size());
    int semicolon = -1; // the index of the first ';' token
    int i = 0;
    while (i < n) {
        const int start = i;
        const QChar c = s[i];
        Kind kind;
        if (c.isSpace()) {
            while (i < n && s[i].isSpace())
                ++i;
            kind = Kind::Space;
        } else if (c == u'-' && i + 1 < n && s[i + 1] == u'-') {
            // Stops in front of the line end, which then becomes a Space token of its own, so the
            // line break survives when the comment is replaced.
            while (i < n && s[i] != u'\n' && s[i] != u'\r')
                ++i;
            kind = Kind::Comment;
        } else if (c == u'/' && i + 1 < n && s[i + 1] == u'*') {
            int depth = 0;
            while (true) {
                // With fewer than two characters left no end mark can follow. The test also keeps
                // s[i + 1] below from reading past the text.
                if (i + 1 >= n)
                    throw Error(QStringLiteral("Missing end comment mark '*/'."));
                if (s[i] == u'/' && s[i + 1] == u'*') {
                    ++depth;
                    i += 2;
                } else if (s[i] == u'*' && s[i + 1] == u'/') {
                    i += 2;
                    if (--depth == 0)
                        break;
                } else {
                    ++i;
                }
            }
            kind = Kind::Comment;
        } else if (c == u'\'' || ((c == u'N' || c == u'n') && i + 1 < n && s[i + 1] == u'\'')) {
            // This branch has to stand before the one for identifiers, because the N of N'...' is
            // a letter and would otherwise be read as a name followed by a plain string.
            kind = c == u'\'' ? Kind::String : Kind::NString;
            i += kind == Kind::String ? 1 : 2;
            while (true) {
                if (i >= n)
                    throw Error(Unclosed(QStringView(text).mid(start + (kind == Kind::String ? 1 : 2))));
                if (s[i] == u'\'') {
                    // A doubled quote is a quote inside the string, not its end: 'it''s' is one
                    // token. Both quotes stay in the token's text, which is also how SQLite writes
                    // them, so strings can be copied unchanged.
                    if (i + 1 < n && s[i + 1] == u'\'') {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
        } else if (c == u'"' || c == u'[') {
            // Names double their closing character in the same way: [a]]b] is one token. The
            // opening '[' needs no doubling inside brackets, so only the closing character is
            // looked for.
            const QChar close = c == u'"' ? u'"' : u']';
            kind = c == u'"' ? Kind::QuotedIdent : Kind::BracketIdent;
            ++i;
            while (true) {
                if (i >= n)
                    throw Error(Unclosed(QStringView(text).mid(start + 1)));
                if (s[i] == close) {
                    if (i + 1 < n && s[i + 1] == close) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
        } else if (IsDigit(c)) {
            while (i < n && IsDigit(s[i]))
                ++i;
            // A point followed by a digit starts the fraction. A point followed by another point
            // is left alone, so "1..2" does not swallow the first point.
            if (i + 1 < n && s[i] == u'.' && IsDigit(s[i + 1])) {
                ++i;
                while (i < n && IsDigit(s[i]))
                    ++i;
            } else if (i < n && s[i] == u'.' && !(i + 1 < n && s[i + 1] == u'.')) {
                ++i; // "5." is a number
            }
            // The exponent is taken only when a digit really follows, which is why j looks ahead
            // before i moves. "1e5" and "1e-5" are single numbers, while "1e" gives the number 1
            // and then the name e.
            if (i < n && (s[i] == u'e' || s[i] == u'E')) {
                int j = i + 1;
                if (j < n && (s[j] == u'+' || s[j] == u'-'))
                    ++j;
                if (j < n && IsDigit(s[j])) {
                    i = j;
                    while (i < n && IsDigit(s[i]))
                        ++i;
                }
            }
            kind = Kind::Number;
        } else if (IsIdentStart(c)) {
            while (i < n && IsIdentPart(s[i]))
                ++i;
            kind = Kind::Ident;
        } else if (c == u'@' && i + 2 < n && s[i + 1] == u'@' && IsIdentPart(s[i + 2])) {
            // Tested before the @name branch: '@' counts as a name character, so @@SPID would
            // otherwise be read as a variable named "@SPID".
            i += 2;
            while (i < n && IsIdentPart(s[i]))
                ++i;
            kind = Kind::SysVariable;
        } else if (c == u'@' && i + 1 < n && IsIdentPart(s[i + 1])) {
            ++i;
            while (i < n && IsIdentPart(s[i]))
                ++i;
            kind = Kind::Variable;
        } else if (c == u'?') {
            ++i;
            kind = Kind::Param;
        } else {
            // One character per token, so "<=" becomes two tokens. They are written back side by
            // side, and code that looks for a two-character operator has to compare neighbouring
            // tokens, as RefusePunct does.
            ++i;
            kind = Kind::Punct;
        }

        // After the first ';' blanks and comments may still come, but nothing else, not even a
        // second ';'. This runs before the token is stored, so the second statement is never
        // translated.
        if (semicolon >= 0 && !IsTrivia(kind))
            throw Error(QStringLiteral("Multiple statements in one command are not allowed."));

        Token token{kind, start, i - start};
        const int index = static_cast<int>(tokens.size());
        if (kind == Kind::Param) {
            // Placeholders are numbered as they stand in the source. The translation may write
            // them in another order, and this number is what lets the caller still bind the right
            // value to each.
            token.param = positionalCount++;
        } else if (kind == Kind::Punct) {
            if (c == u'(') {
                // The translation walks parentheses recursively: a text nested deeper than any statement of the
                // program would exhaust the stack, so it is refused here, as the server refuses it.
                if (open.size() >= static_cast<size_t>(kMaxNesting))
                    throw Error(QStringLiteral("Some part of your SQL statement is nested too deeply. Rewrite the "
                                               "query or break it up into smaller queries."));
                open.push_back(index);
            } else if (c == u')' && !open.empty()) {
                // Both parentheses learn each other's index, so a walker can jump over a group in
                // one step. A ')' without an opening one, and a '(' never closed, keep match at
                // -1; users of match test for that before jumping.
                token.match = open.back();
                tokens[static_cast<size_t>(open.back())].match = index;
                open.pop_back();
            } else if (c == u';' && semicolon < 0) {
                semicolon = index;
            }
        }
        tokens.push_back(token);
    }
    // Cuts the ';' and the trivia behind it. Since nothing else can follow the ';', no remaining
    // parenthesis points at a removed token.
    if (semicolon >= 0)
        tokens.resize(static_cast<size_t>(semicolon));
    return tokens;
}

// ---------------------------------------------------------------------------------------------------------------
// Output: text plus its placeholders in text order, so that pieces can be put together in any order
// ---------------------------------------------------------------------------------------------------------------

struct Out {
    // The three members grow together: for the k-th '?' in text, sourceIndex[k] and names[k] say
    // what is bound there. A '?' written into text without an entry in both lists would shift the
    // binding of all later ones.
    QString text;
    // The number of the source's '?' that this placeholder came from, or -1 when it came from an
    // @name.
    QList<int> sourceIndex;
    // The variable's name without its '@', or a null string for a placeholder that was '?' in the
    // source.
    QStringList names;

    void Append(const Out& other)
    {
        text += other.text;
        sourceIndex += other.sourceIndex;
        names += other.names;
    }
    // Removes blanks and tabs at the end but leaves line ends. Blanks carry no placeholder, so the
    // two lists need no change.
    void ChopBlanks()
    {
        qsizetype k = text.size();
        while (k > 0 && (text[k - 1] == u' ' || text[k - 1] == u'\t'))
            --k;
        text.truncate(k);
    }
};

// ---------------------------------------------------------------------------------------------------------------
// Names
// ---------------------------------------------------------------------------------------------------------------

struct DatePartName {
    const char* name;
    const char* canonical;
};

// Maps each spelling to the one name that the er_date functions are called with. Short forms are
// easily confused: "m" is month while "mi" and "n" are minute, and "y" is dayofyear, not year.
constexpr DatePartName kDateParts[] = {
    {"year", "year"},       {"yy", "year"},       {"yyyy", "year"},        {"quarter", "quarter"},
    {"qq", "quarter"},      {"q", "quarter"},     {"month", "month"},      {"mm", "month"},
    {"m", "month"},         {"dayofyear", "dayofyear"}, {"dy", "dayofyear"}, {"y", "dayofyear"},
    {"day", "day"},         {"dd", "day"},        {"d", "day"},            {"week", "week"},
    {"wk", "week"},         {"ww", "week"},       {"weekday", "weekday"},  {"dw", "weekday"},
    {"hour", "hour"},       {"hh", "hour"},       {"minute", "minute"},    {"mi", "minute"},
    {"n", "minute"},        {"second", "second"}, {"ss", "second"},        {"s", "second"},
    {"millisecond", "millisecond"}, {"ms", "millisecond"},
};

// Returns a string literal from the table, so the pointer stays valid for the whole run, or
// nullptr for a name that is no date part. Letter case does not matter.
const char* CanonicalDatePart(QStringView name)
{
    for (const DatePartName& part : kDateParts) {
        if (name.compare(QLatin1String(part.name), Qt::CaseInsensitive) == 0)
            return part.canonical;
    }
    return nullptr;
}

// The server functions whose call is written differently for SQLite. A new one needs an entry
// here, a row in kFunctions and a case in EmitFunction; a function found in none of them is passed
// on under its own name.
enum class Fn {
    GetDate,
    HostName,
    ScopeIdentity,
    IsNull,
    Len,
    DateDiff,
    DateAdd,
    DatePart,
    Year,
    Month,
    Day,
    Convert,
    Cast,
    Concat,
    Left,
    Right,
    Substring,
    CharIndex,
};

struct FnName {
    const char* name;
    Fn fn;
};

constexpr FnName kFunctions[] = {
    {"GETDATE", Fn::GetDate},   {"HOST_NAME", Fn::HostName},   {"SCOPE_IDENTITY", Fn::ScopeIdentity},
    {"ISNULL", Fn::IsNull},     {"LEN", Fn::Len},              {"DATEDIFF", Fn::DateDiff},
    {"DATEADD", Fn::DateAdd},   {"DATEPART", Fn::DatePart},    {"YEAR", Fn::Year},
    {"MONTH", Fn::Month},       {"DAY", Fn::Day},              {"CONVERT", Fn::Convert},
    {"CAST", Fn::Cast},         {"CONCAT", Fn::Concat},        {"LEFT", Fn::Left},
    {"RIGHT", Fn::Right},       {"SUBSTRING", Fn::Substring},  {"CHARINDEX", Fn::CharIndex},
};

// Knows the name alone. LEFT is also the start of LEFT JOIN, and YEAR may be a column, so the
// caller must check that a parenthesis follows before treating the word as a function.
std::optional<Fn> LookUpFunction(QStringView name)
{
    for (const FnName& f : kFunctions) {
        if (name.size() == static_cast<qsizetype>(qstrlen(f.name))
            && name.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0)
            return f.fn;
    }
    return std::nullopt;
}

// A WITH (...) group is dropped when it holds nothing but these words. A hint missing here makes
// TableHintsEnd answer -1, and the group is then sent on to SQLite.
constexpr const char* kTableHints[] = {"NOLOCK",   "ROWLOCK",  "UPDLOCK", "HOLDLOCK", "READPAST", "READUNCOMMITTED",
                                       "READCOMMITTED", "TABLOCK", "TABLOCKX", "PAGLOCK", "XLOCK", "NOWAIT"};

bool IsTableHint(QStringView name)
{
    for (const char* hint : kTableHints) {
        if (name.compare(QLatin1String(hint), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------------------------
// The translator
// ---------------------------------------------------------------------------------------------------------------

class Translator {
public:
    // Keeps a reference to the source and a pointer to the resolver, and owns neither, so both
    // must outlive the object. The resolver may be null, in which case database names are written
    // as they stand.
    Translator(const QString& source, std::vector<Token> tokens, const SchemaResolver* schemaFor)
        : src_(source), t_(std::move(tokens)), schemaFor_(schemaFor)
    {
    }

    void Run(Out& out) { EmitRange(0, static_cast<int>(t_.size()), out); }
    // Has to be called before Run, because the check is consulted while names are being written.
    // The pointer is not owned and may be null.
    void SetObjectCheck(const ObjectCheck* check) { check_ = check; }

private:
    // Token indices from begin up to, but not including, end. Ranges may have blanks and comments
    // at either side until Trimmed removes them.
    struct Range {
        int begin;
        int end;
    };

    // A view into the source, without a copy; it must not be kept longer than src_ lives.
    QStringView Text(int i) const
    {
        const Token& t = t_[static_cast<size_t>(i)];
        return QStringView(src_).mid(t.begin, t.length);
    }
    const Token& Tok(int i) const { return t_[static_cast<size_t>(i)]; }

    bool IsPunct(int i, char16_t c) const
    {
        return Tok(i).kind == Kind::Punct && src_[Tok(i).begin] == QChar(c);
    }
    // Matches bare words only, in any letter case. [select] and "select" are other kinds of token,
    // so a quoted name can never be mistaken for a keyword.
    bool IsWord(int i, const char* word) const
    {
        return Tok(i).kind == Kind::Ident && Text(i).compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    // Keywords count as name parts too, since Lex does not tell them from other identifiers.
    bool IsNamePart(int i) const
    {
        const Kind k = Tok(i).kind;
        return k == Kind::Ident || k == Kind::QuotedIdent || k == Kind::BracketIdent;
    }

    // The next token at or after i (before end) that is not a blank or a comment; end when there is none.
    int NextSig(int i, int end) const
    {
        // Returns end when nothing is left, and Tok(end) may not exist, so callers compare the
        // result with end before using it.
        while (i < end && IsTrivia(Tok(i).kind))
            ++i;
        return i;
    }
    // The last token before i (at or after begin) that is not a blank or a comment; -1 when there is none.
    int PrevSig(int i, int begin) const
    {
        --i;
        while (i >= begin && IsTrivia(Tok(i).kind))
            --i;
        return i >= begin ? i : -1;
    }

    // Brackets become double quotes, with the doubling changed to match: [a]]b"c] is written as
    // "a]b""c". The "]]" shrinks to one ']' because it no longer closes anything, and the '"' is
    // doubled because it now would. Plain and double-quoted names are copied as they are.
    void EmitNamePart(int i, Out& out) const
    {
        if (Tok(i).kind == Kind::BracketIdent) {
            QStringView inner = Text(i).mid(1, Tok(i).length - 2);
            out.text += u'"';
            for (qsizetype k = 0; k < inner.size(); ++k) {
                const QChar c = inner[k];
                if (c == u']' && k + 1 < inner.size() && inner[k + 1] == u']')
                    ++k;
                if (c == u'"')
                    out.text += u'"';
                out.text += c;
            }
            out.text += u'"';
        } else {
            out.text += Text(i);
        }
    }

    // The name of a part without its quotes or brackets.
    QString Unquoted(int i) const
    {
        // Gives the name as it is meant, for comparing and for passing to callbacks: [a]]b] gives
        // a]b. Text meant for the output goes through EmitNamePart instead, which keeps the
        // quoting.
        const Kind k = Tok(i).kind;
        if (k == Kind::Ident)
            return Text(i).toString();
        const QChar close = k == Kind::BracketIdent ? QChar(u']') : QChar(u'"');
        const QStringView inner = Text(i).mid(1, Tok(i).length - 2);
        QString name;
        name.reserve(inner.size());
        for (qsizetype k2 = 0; k2 < inner.size(); ++k2) {
            if (inner[k2] == close && k2 + 1 < inner.size() && inner[k2 + 1] == close)
                ++k2;
            name += inner[k2];
        }
        return name;
    }

    // The database part of a three-part name, as the SQLite schema that holds the database's tables.
    void EmitSchema(int i, int object, Out& out) const
    {
        const QString database = Unquoted(i);
        // The check sees the database and the object as the statement names them, without quotes
        // and before any mapping. It runs before a part of this name is written, and an exception
        // from it ends the translation.
        if (check_ && *check_)
            (*check_)(database, Unquoted(object));
        const QString schema = (*schemaFor_)(database);
        // A database that maps to itself keeps the way it was written, including its quoting.
        if (schema == database) {
            EmitNamePart(i, out);
            return;
        }
        // Letters, digits and underscores after a valid first character can stand bare; any other
        // schema name, the empty one included, is quoted so that it stays one name.
        const bool plain = !schema.isEmpty() && IsIdentStart(schema[0])
            && std::all_of(schema.begin(), schema.end(), [](QChar c) { return c.isLetterOrNumber() || c == u'_'; });
        out.text += plain ? schema : QuoteIdentifier(schema);
    }

    // Unlike IsWord this looks through quotes and brackets, so dbo, [dbo] and "dbo" all match. An
    // index of -1, the empty part of "DB..t", matches nothing.
    bool PartIs(int i, const char* word) const
    {
        if (i < 0)
            return false;
        QStringView name = Text(i);
        if (Tok(i).kind != Kind::Ident)
            name = name.mid(1, name.size() - 2);
        return name.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }

    // A dotted name starting at i. Returns the index after it, having written it (database and owner rewritten).
    // Returns -1 when the token at i starts no dotted name (a single name), writing nothing.
    int EmitDottedName(int i, int end, int rangeBegin, Out& out) const
    {
        QVarLengthArray<int, 5> parts; // token indices; -1 for the empty part of "DB..object"
        parts.append(i);
        int k = i;
        // The points have to touch the names: with a blank in between the loop ends. For "DB..t"
        // the tokens are DB(0) .(1) .(2) t(3): the first pass sees a point at 2, records -1 and
        // moves k to 1; the second finds the point at 2 again and takes t at 3, giving the parts
        // 0, -1, 3.
        while (k + 2 < end && IsPunct(k + 1, u'.')) {
            const int next = k + 2;
            if (IsPunct(next, u'.')) {
                parts.append(-1);
                k = k + 1;
            } else if (IsNamePart(next)) {
                parts.append(next);
                k = next;
            } else {
                // Something other than a name follows the point, as in "t.*". The parts found so
                // far stand, and the caller's loop writes the point and the star.
                break;
            }
        }
        // Nothing has been written at this point, which the caller relies on: it goes on to treat
        // the token as a single name.
        if (parts.size() == 1 || parts.back() < 0)
            return -1;
        const int after = k + 1;

        int dropped = -1; // the part left out: the owner
        // In a name of three or more parts the owner is the second: DB..t and DB.dbo.t both lose
        // it. Otherwise a leading dbo goes, so dbo.t becomes t and dbo.t.col becomes t.col. An
        // owner with another name is kept.
        if (parts.size() >= 3 && (parts[1] < 0 || PartIs(parts[1], "dbo")))
            dropped = 1;
        else if (PartIs(parts[0], "dbo"))
            dropped = 0;
        for (int p = 0; p < parts.size(); ++p) {
            if (parts[p] < 0 && p != dropped)
                return -1; // "a...b" or "a..b..c": left as written
        }

        if (dropped >= 0) {
            // A scalar function with owner: SQLite functions carry no schema, so only the bare name remains.
            // A table name followed by its column list (INSERT INTO DB..t (a, b)) keeps its database.
            const int next = NextSig(after, end);
            if (next < end && IsPunct(next, u'(')) {
                const int prev = PrevSig(i, rangeBegin);
                // The word before the name tells a table with a column list from a function call,
                // since both are a name followed by '('. After INTO, INSERT, TABLE or REFERENCES
                // it is a table and goes on to be written with its database.
                const bool tableContext = prev >= 0
                    && (IsWord(prev, "INTO") || IsWord(prev, "INSERT") || IsWord(prev, "TABLE")
                        || IsWord(prev, "REFERENCES"));
                if (!tableContext) {
                    EmitNamePart(parts.back(), out);
                    return after;
                }
            }
        }
        // A point goes in front of each written part but the first, whichever that is, so leaving
        // out the first or second part never leaves a stray point.
        bool firstWritten = false;
        for (int p = 0; p < parts.size(); ++p) {
            if (p == dropped)
                continue;
            if (firstWritten)
                out.text += u'.';
            // The database is mapped only when an owner was dropped behind it, because that is
            // what marks the first part as a database; parts[2] is then the object. Without a
            // resolver DB..t simply becomes DB.t.
            if (p == 0 && dropped == 1 && schemaFor_ && *schemaFor_)
                EmitSchema(parts[0], parts[2], out);
            else
                EmitNamePart(parts[p], out);
            firstWritten = true;
        }
        return after;
    }

    // The arguments of the parenthesis group open..close (exclusive), split at its top-level commas.
    QVarLengthArray<Range, 4> Arguments(int open, int close) const
    {
        QVarLengthArray<Range, 4> args;
        // "()" has no arguments, while a group with anything in it has one more than its top-level
        // commas. Without this test GETDATE() would count one empty argument and be refused.
        if (NextSig(open + 1, close) == close)
            return args;
        int start = open + 1;
        for (int i = open + 1; i < close; ++i) {
            // Jumping to the matching parenthesis hides the commas inside: (a, f(b, c)) gives two
            // ranges, "a" and " f(b, c)". The ranges keep their blanks.
            if (IsPunct(i, u'(') && Tok(i).match > i) {
                i = Tok(i).match;
            } else if (IsPunct(i, u',')) {
                args.append({start, i});
                start = i + 1;
            }
        }
        args.append({start, close});
        return args;
    }

    // Translates into an Out of its own, so that the text and its placeholders can be put
    // elsewhere together.
    Out Translated(Range r)
    {
        Out out;
        EmitRange(r.begin, r.end, out);
        return out;
    }

    // The range without leading and trailing blanks and comments.
    Range Trimmed(Range r) const
    {
        // For a range of nothing but blanks and comments b runs up to the end, and the result is
        // empty rather than reversed.
        int b = NextSig(r.begin, r.end);
        int e = r.end;
        while (e > b && IsTrivia(Tok(e - 1).kind))
            --e;
        return {b, e};
    }

    // The text of a type name (varchar(10), numeric(10, 2), datetime), lower case, blanks removed.
    QString TypeText(Range r, const char* function) const
    {
        // Joins the tokens without blanks: "NUMERIC (10, 2)" becomes "numeric(10,2)". The result
        // is put between single quotes without escaping, which works because only names, numbers,
        // parentheses and commas get through; a string, a placeholder or a bracketed name throws.
        QString type;
        for (int i = r.begin; i < r.end; ++i) {
            const Kind k = Tok(i).kind;
            if (IsTrivia(k))
                continue;
            const bool ok = k == Kind::Ident || k == Kind::Number
                || (k == Kind::Punct && (IsPunct(i, u'(') || IsPunct(i, u')') || IsPunct(i, u',')));
            if (!ok)
                throw Error(QStringLiteral("Incorrect syntax near '%1'.").arg(Text(i).toString()));
            type += Text(i).toString().toLower();
        }
        if (type.isEmpty())
            throw Error(QStringLiteral("Incorrect syntax near '%1'.").arg(QLatin1String(function)));
        return type;
    }

    // The argument must be a single token, bare or quoted: mi, 'mi' and [mi] all give "minute". It
    // is read here instead of being translated, because as an expression it would look like a
    // column.
    const char* DatePartArgument(Range r, const char* option) const
    {
        const Range t = Trimmed(r);
        if (t.end - t.begin == 1) {
            const Kind k = Tok(t.begin).kind;
            QStringView name = Text(t.begin);
            if (k == Kind::String || k == Kind::QuotedIdent || k == Kind::BracketIdent)
                name = name.mid(1, name.size() - 2);
            if (k == Kind::Ident || k == Kind::String || k == Kind::QuotedIdent || k == Kind::BracketIdent) {
                if (const char* part = CanonicalDatePart(name))
                    return part;
            }
        }
        // For the message the argument is put together again as it was written, without the blanks
        // and comments around it.
        QString written;
        for (int i = t.begin; i < t.end; ++i)
            written += Text(i);
        throw Error(QStringLiteral("'%1' is not a recognized %2 option.").arg(written, QLatin1String(option)));
    }

    // The cases of EmitFunction index the arguments directly, so each calls this first; a call
    // with too few would otherwise read past the end of the list.
    static void RequireArgs(qsizetype count, qsizetype min, qsizetype max, const char* name)
    {
        if (count >= min && count <= max)
            return;
        if (min == max)
            throw Error(QStringLiteral("The %1 function requires %2 argument(s).").arg(QLatin1String(name)).arg(min));
        throw Error(QStringLiteral("The %1 function requires %2 to %3 arguments.")
                        .arg(QLatin1String(name))
                        .arg(min)
                        .arg(max));
    }

    // Writes the call fn(open..close) in its SQLite form.
    void EmitFunction(Fn fn, int open, int close, Out& out)
    {
        const auto args = Arguments(open, close);
        const auto n = args.size();
        // Translates an argument at the moment it is written. The order in which a case asks for
        // arguments is therefore the order in which their placeholders appear.
        auto arg = [&](int k) { return Translated(args[k]); };
        // Writes the arguments from index `from` on, under another name. The comma needs no blank
        // after it, as each range still has its own: ISNULL(a, b) becomes ifnull(a, b).
        auto call = [&](const char* name, int from) {
            out.text += QLatin1String(name);
            out.text += u'(';
            for (int k = from; k < n; ++k) {
                if (k > from)
                    out.text += u',';
                out.Append(arg(k));
            }
            out.text += u')';
        };
        // Puts the date part first, as a text. DATEADD(mi, 5, d) is written er_dateadd('minute',
        // 5, d), starting at argument 1 because argument 0 was the part; YEAR(d) is written
        // er_datepart('year', d), starting at 0. The part comes from kDateParts, so it holds no
        // quote that would need doubling.
        auto callWithPart = [&](const char* name, const char* part, int from) {
            out.text += QLatin1String(name);
            out.text += QLatin1String("('");
            out.text += QLatin1String(part);
            out.text += u'\'';
            for (int k = from; k < n; ++k) {
                if (k == 0) { // YEAR(d) and the like: the date part comes first
                    out.text += QLatin1String(", ");
                    out.Append(Translated(Trimmed(args[k])));
                } else {
                    out.text += u',';
                    out.Append(arg(k));
                }
            }
            out.text += u')';
        };

        switch (fn) {
        case Fn::GetDate:
            RequireArgs(n, 0, 0, "getdate");
            out.text += QLatin1String("er_getdate()");
            return;
        case Fn::HostName:
            RequireArgs(n, 0, 0, "host_name");
            out.text += QLatin1String("er_host_name()");
            return;
        case Fn::ScopeIdentity:
            RequireArgs(n, 0, 0, "scope_identity");
            out.text += QLatin1String("last_insert_rowid()");
            return;
        case Fn::IsNull:
            RequireArgs(n, 2, 2, "isnull");
            call("ifnull", 0);
            return;
        case Fn::Len:
            RequireArgs(n, 1, 1, "len");
            call("er_len", 0);
            return;
        case Fn::DateDiff:
            RequireArgs(n, 3, 3, "datediff");
            callWithPart("er_datediff", DatePartArgument(args[0], "datediff"), 1);
            return;
        case Fn::DateAdd:
            RequireArgs(n, 3, 3, "dateadd");
            callWithPart("er_dateadd", DatePartArgument(args[0], "dateadd"), 1);
            return;
        case Fn::DatePart:
            RequireArgs(n, 2, 2, "datepart");
            callWithPart("er_datepart", DatePartArgument(args[0], "datepart"), 1);
            return;
        case Fn::Year:
            RequireArgs(n, 1, 1, "year");
            callWithPart("er_datepart", "year", 0);
            return;
        case Fn::Month:
            RequireArgs(n, 1, 1, "month");
            callWithPart("er_datepart", "month", 0);
            return;
        case Fn::Day:
            RequireArgs(n, 1, 1, "day");
            callWithPart("er_datepart", "day", 0);
            return;
        case Fn::Convert: {
            RequireArgs(n, 2, 3, "convert");
            // The type goes over as a text: CONVERT(numeric(10, 2), x) becomes
            // er_convert('numeric(10,2)', x). The comma inside the type does not split it, because
            // Arguments skips nested parentheses. A third argument, when given, is passed on
            // behind the value.
            const QString type = TypeText(args[0], "convert");
            out.text += QLatin1String("er_convert('");
            out.text += type;
            out.text += u'\'';
            for (int k = 1; k < n; ++k) {
                out.text += u',';
                out.Append(arg(k));
            }
            out.text += u')';
            return;
        }
        case Fn::Cast: {
            // "x AS numeric(10, 2)" has no comma at the top level, so a well-formed CAST counts as
            // one argument.
            RequireArgs(n, 1, 1, "cast");
            int as = -1;
            // Looks for AS at the top level, skipping nested groups, so an inner CAST keeps its
            // own: CAST(CAST(a AS int) AS varchar(5)) splits at the second AS and becomes
            // er_convert('varchar(5)', er_convert('int', a)).
            for (int i = open + 1; i < close; ++i) {
                if (IsPunct(i, u'(') && Tok(i).match > i)
                    i = Tok(i).match;
                else if (IsWord(i, "AS"))
                    as = i;
            }
            if (as < 0)
                throw Error(QStringLiteral("Incorrect syntax near 'CAST'."));
            const QString type = TypeText({as + 1, close}, "cast");
            out.text += QLatin1String("er_convert('");
            out.text += type;
            out.text += QLatin1String("', ");
            out.Append(Translated(Trimmed({open + 1, as})));
            out.text += u')';
            return;
        }
        case Fn::Concat:
            RequireArgs(n, 2, 254, "concat");
            call("er_concat", 0);
            return;
        case Fn::Left:
            RequireArgs(n, 2, 2, "left");
            // LEFT(s, 3) becomes substr(s, 1, 3): SQLite counts characters from 1, as the server
            // does.
            out.text += QLatin1String("substr(");
            out.Append(arg(0));
            out.text += QLatin1String(", 1,");
            out.Append(arg(1));
            out.text += u')';
            return;
        case Fn::Right:
            RequireArgs(n, 2, 2, "right");
            call("er_right", 0);
            return;
        case Fn::Substring:
            RequireArgs(n, 3, 3, "substring");
            call("substr", 0);
            return;
        case Fn::CharIndex:
            // Case-insensitive, as text comparisons are on the suite's server; SQLite's instr() is not.
            RequireArgs(n, 2, 3, "charindex");
            call("er_charindex", 0);
            return;
        }
    }

    // SELECT [DISTINCT | ALL] TOP n ... at `select`. Writes the SELECT up to TOP, drops TOP n and returns the
    // translated count; next receives the index to go on from. Returns nullopt when this SELECT has no TOP.
    std::optional<Out> TakeTop(int select, int end, Out& out, int& next)
    {
        int k = NextSig(select + 1, end);
        if (k < end && (IsWord(k, "DISTINCT") || IsWord(k, "ALL")))
            k = NextSig(k + 1, end);
        // This exit comes before anything is written, because without TOP the caller writes the
        // SELECT itself.
        if (k >= end || !IsWord(k, "TOP"))
            return std::nullopt;
        const int top = k;

        Out count;
        int v = NextSig(top + 1, end);
        int after;
        if (v < end && IsPunct(v, u'(') && Tok(v).match > v && Tok(v).match < end) {
            const int close = Tok(v).match;
            const Range inner = Trimmed({v + 1, close});
            // A single token loses its parentheses, so TOP (?) ends as LIMIT ?. A longer
            // expression keeps them and is translated as a whole.
            if (inner.end - inner.begin == 1) {
                EmitRange(inner.begin, inner.end, count);
            } else {
                count.text += u'(';
                EmitRange(v + 1, close, count);
                count.text += u')';
            }
            after = close + 1;
        } else if (v < end
                   && (Tok(v).kind == Kind::Number || Tok(v).kind == Kind::Param || Tok(v).kind == Kind::Variable)) {
            // Without parentheses the count may be a number, a '?' or an @name. Another word would
            // be ambiguous with the first column, so it is refused below.
            EmitRange(v, v + 1, count);
            after = v + 1;
        } else {
            throw Error(QStringLiteral("Incorrect syntax near 'TOP'."));
        }
        // Both forms change how many rows come back, which a plain LIMIT cannot express; ignoring
        // the word would silently return other rows.
        const int following = NextSig(after, end);
        if (following < end && (IsWord(following, "PERCENT") || IsWord(following, "WITH")))
            throw Error(QStringLiteral("TOP with PERCENT or WITH TIES is not supported by the embedded database."));

        // The SELECT and what stands before TOP, then what follows the count (blanks after it dropped).
        for (int i = select; i < top; ++i)
            out.text += Tok(i).kind == Kind::Comment ? QStringView(u" ") : Text(i);
        while (after < end && Tok(after).kind == Kind::Space)
            ++after;
        if (after < end && !out.text.isEmpty() && !out.text.back().isSpace())
            out.text += u' ';
        next = after;
        return count;
    }

    // WITH ( NOLOCK [, ...] ) at `with`: the index after it when it is a list of table hints only, else -1.
    int TableHintsEnd(int with, int end) const
    {
        // WITH also begins a common table expression. There a name follows instead of '(', so the
        // answer is -1 and the WITH is written out like any other word.
        const int open = NextSig(with + 1, end);
        if (open >= end || !IsPunct(open, u'(') || Tok(open).match < open || Tok(open).match >= end)
            return -1;
        const int close = Tok(open).match;
        bool any = false;
        for (int i = open + 1; i < close; ++i) {
            const Kind k = Tok(i).kind;
            if (IsTrivia(k) || IsPunct(i, u','))
                continue;
            // One word that is no known hint makes the whole group something else, so nothing is
            // dropped rather than a part of it.
            if (k != Kind::Ident || !IsTableHint(Text(i)))
                return -1;
            any = true;
        }
        // An empty group, or one of commas alone, is not a list of hints.
        return any ? close + 1 : -1;
    }

    // ---- What the server would not run ------------------------------------------------------------------------
    //
    // A statement that runs here must run on the server unchanged, so the SQLite forms that SQLite would accept
    // are refused before they reach it.

    [[noreturn]] static void NotServerSql(const QString& what, const char* instead)
    {
        throw Error(QStringLiteral("%1 is not understood by the suite's server; %2.").arg(what, QLatin1String(instead)));
    }

    // Functions whose result is known to be a text whatever their arguments. The '+' test in
    // RefusePunct depends on this list and on the types in IsTextTypeName.
    bool IsTextFunction(int i) const
    {
        static constexpr const char* kTextFunctions[] = {"CONCAT", "LEFT",  "RIGHT", "SUBSTRING", "LTRIM",
                                                         "RTRIM",  "UPPER", "LOWER", "REPLACE",   "STR",
                                                         "CHAR",   "NCHAR", "SPACE", "REPLICATE", "TRIM"};
        for (const char* name : kTextFunctions) {
            if (IsWord(i, name))
                return true;
        }
        return false;
    }

    static bool IsTextTypeName(QStringView name)
    {
        static constexpr const char* kTypes[] = {"char", "varchar", "nchar", "nvarchar", "text", "ntext"};
        for (const char* type : kTypes) {
            if (name.compare(QLatin1String(type), Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    }

    // The call name(open..close) gives a text: a text function, or a CONVERT or CAST to a text type.
    bool CallGivesText(int name, int open, int close) const
    {
        if (IsTextFunction(name))
            return true;
        if (IsWord(name, "CONVERT")) {
            const int type = NextSig(open + 1, close);
            return type < close && Tok(type).kind == Kind::Ident && IsTextTypeName(Text(type));
        }
        // The type stands behind the AS at the top level, so nested groups are skipped here as
        // they are when the CAST is translated.
        if (IsWord(name, "CAST")) {
            for (int k = open + 1; k < close; ++k) {
                if (IsPunct(k, u'(') && Tok(k).match > k)
                    k = Tok(k).match;
                else if (IsWord(k, "AS")) {
                    const int type = NextSig(k + 1, close);
                    return type < close && Tok(type).kind == Kind::Ident && IsTextTypeName(Text(type));
                }
            }
        }
        return false;
    }

    // The operand ending at `last` (the token before a '+') is a text.
    bool TextOperandEndsAt(int last, int begin) const
    {
        // PrevSig gives -1 when nothing stands before the '+', as with a sign at the start of a
        // range.
        if (last < 0)
            return false;
        const Kind k = Tok(last).kind;
        if (k == Kind::String || k == Kind::NString)
            return true;
        // Walks back from the ')' to its '(' and on to the word before it: for LEFT(a, 2) + b that
        // word is LEFT. A parenthesis without a function name in front is not judged to be a text.
        if (IsPunct(last, u')') && Tok(last).match >= begin && Tok(last).match < last) {
            const int open = Tok(last).match;
            const int name = PrevSig(open, begin);
            return name >= 0 && Tok(name).kind == Kind::Ident && CallGivesText(name, open, last);
        }
        return false;
    }

    // The operand starting at `first` (the token after a '+') is a text.
    bool TextOperandStartsAt(int first, int end) const
    {
        if (first >= end)
            return false;
        const Kind k = Tok(first).kind;
        if (k == Kind::String || k == Kind::NString)
            return true;
        // The same test going forward: a word is a text only as a call that gives one. A column or
        // a placeholder answers false, since its type cannot be seen in the statement.
        if (k == Kind::Ident) {
            const int open = NextSig(first + 1, end);
            return open < end && IsPunct(open, u'(') && Tok(open).match > open && Tok(open).match < end
                && CallGivesText(first, open, Tok(open).match);
        }
        return false;
    }

    // Punctuation that SQLite reads one way and the server another, or not at all.
    void RefusePunct(int i, int begin, int end) const
    {
        const QChar c = src_[Tok(i).begin];
        // Blanks are tokens too, so a Punct token at i + 1 means that the two characters touch.
        const bool joined = i + 1 < end && Tok(i + 1).kind == Kind::Punct; // the next character, no blank between
        const QChar next = joined ? src_[Tok(i + 1).begin] : QChar();
        if (c == u'|' && next == u'|')
            NotServerSql(QStringLiteral("'||'"), "join texts with CONCAT(...)");
        if (c == u'=' && next == u'=')
            NotServerSql(QStringLiteral("'=='"), "compare with '='");
        if (c == u'`')
            NotServerSql(QStringLiteral("A name in backquotes"), "write it plain or in brackets");
        if (c == u'+') {
            // Text + text joins on the server and adds on SQLite; text + number adds on both.
            const int prev = PrevSig(i, begin);
            const int following = NextSig(i + 1, end);
            const bool prevText = TextOperandEndsAt(prev, begin);
            const bool nextText = TextOperandStartsAt(following, end);
            const bool prevNumber = prev >= 0 && Tok(prev).kind == Kind::Number;
            const bool nextNumber = following < end && Tok(following).kind == Kind::Number;
            // Refused when one side is known to be a text and the other is not a number literal:
            // 'a' + name and name + 'a' throw, while '5' + 1 passes. a + b passes as well, because
            // neither side is known to be a text.
            if ((prevText && !nextNumber) || (nextText && !prevNumber))
                NotServerSql(QStringLiteral("'+' next to a text"),
                             "join texts with CONCAT(...), which both databases run alike");
        }
    }

    // Words of SQLite that the server does not have: its functions, LIMIT, INSERT OR ..., ON CONFLICT ...
    void RefuseWord(int i, int end) const
    {
        // Refused as calls only, so a column named date or total can still be used.
        static constexpr const char* kSqliteFunctions[] = {
            "date",   "time",    "datetime",     "julianday",    "strftime",      "unixepoch", "timediff",
            "ifnull", "substr",  "instr",        "length",       "group_concat",  "printf",
            "total",  "typeof",  "random",       "randomblob",   "last_insert_rowid", "changes",
            "total_changes", "glob", "likely",   "unlikely",     "likelihood",    "zeroblob",  "hex",
            "quote",  "sqlite_version"};
        const int next = NextSig(i + 1, end);
        const bool call = next < end && IsPunct(next, u'(');
        const QStringView word = Text(i);
        if (call) {
            for (const char* name : kSqliteFunctions) {
                if (word.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                    NotServerSql(QStringLiteral("The function %1()").arg(word.toString()),
                                 "use the server's functions (GETDATE, DATEADD, DATEDIFF, CONVERT, ISNULL, LEN, "
                                 "SUBSTRING, CHARINDEX ...)");
            }
            // These are names the translator itself writes. Its own output goes straight into Out
            // and is never checked here, so the rule affects the source text alone.
            if (word.startsWith(QLatin1String("er_"), Qt::CaseInsensitive)
                || word.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
                NotServerSql(QStringLiteral("The function %1()").arg(word.toString()),
                             "it belongs to the embedded database alone");
        }
        // From here on, bare words are refused wherever they stand as single names. [LIMIT] and
        // t.limit do not get this far, since EmitRange writes quoted and dotted names before it
        // calls this method.
        if (IsWord(i, "LIMIT"))
            NotServerSql(QStringLiteral("LIMIT"), "write SELECT TOP (n)");
        if (IsWord(i, "INSERT") && next < end && IsWord(next, "OR"))
            NotServerSql(QStringLiteral("INSERT OR ..."), "check for the row, then INSERT or UPDATE it");
        // The INTO is needed to tell the statement from the function: REPLACE(a, b, c) passes.
        if (IsWord(i, "REPLACE") && next < end && IsWord(next, "INTO"))
            NotServerSql(QStringLiteral("REPLACE INTO"), "check for the row, then INSERT or UPDATE it");
        if (IsWord(i, "ON") && next < end && IsWord(next, "CONFLICT"))
            NotServerSql(QStringLiteral("ON CONFLICT"), "check for the row, then INSERT or UPDATE it");
        if (IsWord(i, "CREATE") && next < end && (IsWord(next, "TEMP") || IsWord(next, "TEMPORARY")))
            NotServerSql(QStringLiteral("CREATE TEMP TABLE"), "name a temporary table with '#'");
        static constexpr const char* kSqliteWords[] = {"GLOB", "REGEXP", "NOTNULL", "RETURNING", "AUTOINCREMENT",
                                                       "PRAGMA"};
        for (const char* w : kSqliteWords) {
            if (IsWord(i, w))
                NotServerSql(QString::fromLatin1(w), "the server has no such word");
        }
        // As a call, ISNULL(a, b) is the server's function and is translated to ifnull; without a
        // parenthesis it is SQLite's test for Null.
        if (IsWord(i, "ISNULL") && !call)
            NotServerSql(QStringLiteral("ISNULL as an operator"), "write IS NULL");
        // IS NULL, IS NOT NULL and IS [NOT] DISTINCT pass. SQLite would also take "a IS 5" as a
        // comparison, and that is refused.
        if (IsWord(i, "IS")) {
            int k = next;
            if (k < end && IsWord(k, "NOT"))
                k = NextSig(k + 1, end);
            if (k >= end || !(IsWord(k, "NULL") || IsWord(k, "DISTINCT")))
                NotServerSql(QStringLiteral("IS between two values"), "compare with '=' (and IS NULL for Null)");
        }
    }

    // Translates the tokens begin..end as one nesting level, appending to out. Groups in
    // parentheses are handled by a recursive call, so each subquery has its own limit and
    // compound, and its LIMIT lands inside its own parentheses. Each branch must move i past what
    // it has written, or the loop would repeat it.
    void EmitRange(int begin, int end, Out& out)
    {
        // The last token that counts, so that LIMIT can be put directly behind it and before
        // blanks at the end. A range without such a token leaves begin - 1 here.
        int lastSig = end - 1;
        while (lastSig >= begin && IsTrivia(Tok(lastSig).kind))
            --lastSig;
        // Moving the count to the end changes the order of placeholders: "SELECT TOP (?) a FROM t
        // WHERE b = ?" becomes "SELECT a FROM t WHERE b = ? LIMIT ?", with sourceIndex 1, 0.
        std::optional<Out> limit; // the count of this level's TOP, written as LIMIT after its last token
        // Set once a UNION, EXCEPT or INTERSECT has been passed at this level.
        bool compound = false;

        int i = begin;
        while (i < end) {
            // The last token has been written and trailing blanks follow: "(SELECT TOP 1 a FROM t
            // )" becomes "(SELECT a FROM t LIMIT 1 )". The reset keeps the code after the loop
            // from writing it a second time.
            if (limit && i > lastSig) {
                out.text += QLatin1String(" LIMIT ");
                out.Append(*limit);
                limit.reset();
            }
            const Token& t = Tok(i);
            switch (t.kind) {
            case Kind::Space:
            case Kind::String:
            case Kind::Number:
                out.text += Text(i);
                ++i;
                continue;
            case Kind::Comment:
                // Comments are not sent on: a blank keeps the tokens on either side apart.
                out.text += u' ';
                ++i;
                continue;
            // SQLite has no N prefix, so the N is left off and the rest is an ordinary string.
            case Kind::NString:
                out.text += Text(i).mid(1);
                ++i;
                continue;
            case Kind::Param:
                out.text += u'?';
                out.sourceIndex.append(t.param);
                out.names.append(QString());
                ++i;
                continue;
            // Named variables become '?' as well, so that all binding is by position. A name used
            // twice gives two placeholders with the same name, and both have to be bound.
            case Kind::Variable:
                out.text += u'?';
                out.sourceIndex.append(-1);
                out.names.append(Text(i).mid(1).toString());
                ++i;
                continue;
            case Kind::SysVariable:
                if (Text(i).compare(QLatin1String("@@IDENTITY"), Qt::CaseInsensitive) == 0)
                    out.text += QLatin1String("last_insert_rowid()");
                else if (Text(i).compare(QLatin1String("@@SPID"), Qt::CaseInsensitive) == 0)
                    out.text += QLatin1String("er_spid()"); // the connection's own number
                else
                    throw Error(QStringLiteral("The system variable %1 is not supported by the embedded database.")
                                    .arg(Text(i).toString()));
                ++i;
                continue;
            case Kind::Punct:
                // A parenthesis without a partner inside this range is written as it stands, and
                // SQLite is left to report it.
                if (IsPunct(i, u'(') && t.match > i && t.match < end) {
                    out.text += u'(';
                    EmitRange(i + 1, t.match, out);
                    out.text += u')';
                    i = t.match + 1;
                } else {
                    RefusePunct(i, begin, end);
                    out.text += Text(i);
                    ++i;
                }
                continue;
            case Kind::QuotedIdent:
            case Kind::BracketIdent:
            case Kind::Ident:
                break;
            }

            // A name.
            const int afterDotted = EmitDottedName(i, end, begin, out);
            if (afterDotted >= 0) {
                i = afterDotted;
                continue;
            }
            // A quoted single name is never a keyword or a function, so it skips all the tests
            // below.
            if (t.kind != Kind::Ident) {
                EmitNamePart(i, out);
                ++i;
                continue;
            }
            const QStringView word = Text(i);
            // Has to look at the word before it is rewritten, for this is the last point where the
            // text is still what the statement's writer used.
            RefuseWord(i, end);
            if (IsWord(i, "SELECT")) {
                int next = i + 1;
                if (std::optional<Out> count = TakeTop(i, end, out, next)) {
                    // SQLite takes one LIMIT for a whole compound SELECT, so a count that belongs
                    // to one branch would cut the rows of all of them. This catches a TOP after
                    // the UNION; the branch below catches a UNION after the TOP.
                    if (compound || limit)
                        throw Error(QStringLiteral("TOP in a compound SELECT is not supported by the embedded "
                                                   "database."));
                    limit = std::move(count);
                    i = next;
                    // TakeTop has already written the SELECT. Without a TOP the word falls through
                    // to the end of the loop and is written there.
                    continue;
                }
            } else if (IsWord(i, "UNION") || IsWord(i, "EXCEPT") || IsWord(i, "INTERSECT")) {
                if (limit)
                    throw Error(QStringLiteral("TOP in a compound SELECT is not supported by the embedded "
                                               "database."));
                compound = true;
            } else if (IsWord(i, "WITH")) {
                const int hintsEnd = TableHintsEnd(i, end);
                if (hintsEnd >= 0) {
                    // The blank before WITH goes with the hints: "FROM t WITH (NOLOCK) WHERE"
                    // becomes "FROM t WHERE", with the blank that stood after the group.
                    out.ChopBlanks();
                    i = hintsEnd;
                    continue;
                }
            } else if (IsWord(i, "CURRENT_TIMESTAMP")) {
                out.text += QLatin1String("er_getdate()");
                ++i;
                continue;
            } else if (std::optional<Fn> fn = LookUpFunction(word)) {
                // Without a parenthesis the word is something else, such as LEFT in LEFT JOIN or a
                // column named Year, and is written unchanged.
                const int open = NextSig(i + 1, end);
                if (open < end && IsPunct(open, u'(') && Tok(open).match > open && Tok(open).match < end) {
                    EmitFunction(*fn, open, Tok(open).match, out);
                    // EmitFunction has translated the arguments already, so the walk goes on
                    // behind the closing parenthesis.
                    i = Tok(open).match + 1;
                    continue;
                }
            }
            out.text += word;
            ++i;
        }
        // Reached with a limit when no blank or comment follows the last token, because the loop
        // then ends before its own test can write it.
        if (limit) {
            out.text += QLatin1String(" LIMIT ");
            out.Append(*limit);
        }
    }

    const QString& src_;
    std::vector<Token> t_;
    // Null when the caller gave no resolver. EmitDottedName tests both the pointer and the
    // function behind it.
    const SchemaResolver* schemaFor_;
    const ObjectCheck* check_ = nullptr;
};

} // namespace

namespace {

// The one path behind the three Translate overloads. Lex must run first, since it both makes the
// tokens and counts the '?' of the source. The callbacks are used during this call and not kept.
Translation TranslateWith(const QString& tsql, const SchemaResolver* schemaFor, const ObjectCheck* check = nullptr)
{
    int positional = 0;
    std::vector<Token> tokens = Lex(tsql, positional);
    Out out;
    out.text.reserve(tsql.size() + 16);
    Translator translator(tsql, std::move(tokens), schemaFor);
    translator.SetObjectCheck(check);
    translator.Run(out);
    Translation result;
    result.sql = std::move(out.text);
    // One entry per '?' in result.sql. sourceParameterCount, in contrast, counts the '?' of the
    // source, so named variables are not part of it.
    result.parameterNames = std::move(out.names);
    result.sourceIndex = std::move(out.sourceIndex);
    result.sourceParameterCount = positional;
    return result;
}

} // namespace

// Without a resolver the owner is still dropped, but the database part stays: DB.dbo.t becomes
// DB.t.
Translation Translate(const QString& tsql) { return TranslateWith(tsql, nullptr); }

Translation Translate(const QString& tsql, const SchemaResolver& schemaFor) { return TranslateWith(tsql, &schemaFor); }

Translation Translate(const QString& tsql, const SchemaResolver& schemaFor, const ObjectCheck& check)
{
    return TranslateWith(tsql, &schemaFor, &check);
}

namespace {

// The DDL rewrite of WithServerCollation: the column definitions of one CREATE TABLE or ALTER TABLE ... ADD.
class ServerColumns {
public:
    explicit ServerColumns(const QString& statement) : src_(statement) {}

    // Finds the places to extend first and builds the text afterwards. A statement that is not one
    // of the two forms is returned exactly as it came.
    QString Run()
    {
        int positional = 0;
        try {
            t_ = Lex(src_, positional);
        } catch (const Error&) {
            return src_; // the translation reports the fault when the statement runs
        }
        // From here i may run past the last token of a short statement. Sig, IsWord, IsPunct and
        // TableName all accept that, so the steps need no tests of their own.
        int i = Sig(0);
        const int n = Size();
        if (IsWord(i, "CREATE")) {
            i = Sig(i + 1);
            if (IsWord(i, "TEMP") || IsWord(i, "TEMPORARY"))
                i = Sig(i + 1);
            if (!IsWord(i, "TABLE"))
                return src_;
            i = Sig(i + 1);
            if (IsWord(i, "IF")) { // IF NOT EXISTS
                // Steps over IF, NOT and EXISTS by count, one Sig for each word, and lands on the
                // table name.
                i = Sig(Sig(Sig(i + 1) + 1) + 1);
            }
            i = TableName(i);
            // A table without a column list, such as one made from a SELECT, has nothing to
            // extend.
            if (i >= n || !IsPunct(i, u'(') || t_[i].match < i)
                return src_;
            const int close = t_[i].match;
            int start = i + 1;
            // The loop includes the closing parenthesis, because that is what ends the last
            // column. Nested groups are jumped over, so the comma in numeric(10, 2) does not end a
            // column.
            for (int k = i + 1; k <= close; ++k) {
                if (IsPunct(k, u'(') && t_[k].match > k && k != i) {
                    k = t_[k].match;
                } else if (k == close || IsPunct(k, u',')) {
                    Column(start, k);
                    start = k + 1;
                }
            }
        } else if (IsWord(i, "ALTER")) {
            i = Sig(i + 1);
            if (!IsWord(i, "TABLE"))
                return src_;
            i = TableName(Sig(i + 1));
            if (!IsWord(i, "ADD"))
                return src_;
            i = Sig(i + 1);
            if (IsWord(i, "COLUMN"))
                i = Sig(i + 1);
            Column(i, n);
        } else {
            return src_;
        }
        QString out;
        out.reserve(src_.size() + 64 * static_cast<int>(inserts_.size()));
        int from = 0;
        // Columns are visited from left to right, so the positions only grow and one pass is
        // enough. All other text is copied from the source itself, which keeps comments, line ends
        // and a trailing ';' that the token list no longer holds.
        for (const auto& [at, text] : inserts_) {
            out += QStringView(src_).mid(from, at - from);
            out += text;
            from = at;
        }
        out += QStringView(src_).mid(from);
        return out;
    }

private:
    int Size() const { return static_cast<int>(t_.size()); }
    QStringView Text(int i) const { return QStringView(src_).mid(t_[i].begin, t_[i].length); }
    int Sig(int i) const
    {
        while (i < Size() && IsTrivia(t_[i].kind))
            ++i;
        return i;
    }
    // Tests the bound itself, unlike the Translator's method of the same name, and answers false
    // past the end.
    bool IsWord(int i, const char* word) const
    {
        return i < Size() && t_[i].kind == Kind::Ident
            && Text(i).compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    bool IsPunct(int i, char16_t c) const
    {
        return i < Size() && t_[i].kind == Kind::Punct && src_[t_[i].begin] == QChar(c);
    }
    bool IsName(int i) const
    {
        return i < Size()
            && (t_[i].kind == Kind::Ident || t_[i].kind == Kind::QuotedIdent || t_[i].kind == Kind::BracketIdent);
    }
    QString Unquoted(int i) const
    {
        if (t_[i].kind == Kind::Ident)
            return Text(i).toString();
        const QChar close = t_[i].kind == Kind::BracketIdent ? QChar(u']') : QChar(u'"');
        // The quotes are cut off first; then each doubled closing character becomes one.
        const QString inner = Text(i).mid(1, t_[i].length - 2).toString();
        return QString(inner).replace(QString(2, close), QString(close));
    }

    // A possibly dotted table name at i (DB..t, schema.t, [t]); remembers its last part. Returns the index after it.
    int TableName(int i)
    {
        // Each name overwrites the one before, so DB.dbo.[My Table] leaves "My Table". The loop
        // stops at the first token that is neither a name nor a point, a blank included.
        while (i < Size()) {
            if (IsName(i))
                table_ = Unquoted(i);
            else if (!IsPunct(i, u'.'))
                break;
            ++i;
        }
        return Sig(i);
    }

    // One item begin..end of a column list: a column definition gets COLLATE NOCASE after a text type that names no
    // collation, and, for a declared width, a check that refuses a longer value as the server does.
    void Column(int begin, int end)
    {
        const int name = Sig(begin);
        if (name >= end || !IsName(name))
            return;
        // An item that begins with one of these bare words constrains the table and defines no
        // column. A column called [check] is still taken as one, because IsWord does not match
        // bracketed names.
        static constexpr const char* kTableConstraints[] = {"CONSTRAINT", "PRIMARY", "UNIQUE", "CHECK", "FOREIGN"};
        for (const char* word : kTableConstraints) {
            if (IsWord(name, word))
                return;
        }
        const int type = Sig(name + 1);
        // A column without a type, or with a quoted one, is left as it is.
        if (type >= end || t_[type].kind != Kind::Ident)
            return;
        static constexpr const char* kTextTypes[] = {"VARCHAR", "NVARCHAR", "CHAR", "NCHAR", "TEXT", "NTEXT"};
        bool text = false;
        for (const char* word : kTextTypes)
            text = text || IsWord(type, word);
        if (!text)
            return;
        // One past the last token of the type: behind the name for TEXT, behind the ')' for
        // varchar(10). The new text goes in at this place.
        int after = type + 1;
        int width = 0;
        const int open = Sig(after);
        if (open < end && IsPunct(open, u'(') && t_[open].match > open && t_[open].match < end) {
            const int value = Sig(open + 1);
            // varchar(max) has a word here instead of a number, so width stays 0 and no length
            // check is added.
            if (value < t_[open].match && t_[value].kind == Kind::Number)
                width = Text(value).toInt();
            after = t_[open].match + 1;
        }
        // The rest of the column is searched, not just the next word, because COLLATE may come
        // after NOT NULL or a default. A column that names its own collation keeps it.
        bool collated = false;
        for (int k = after; k < end; ++k)
            collated = collated || IsWord(k, "COLLATE");
        QString added;
        if (!collated)
            added += QStringLiteral(" COLLATE NOCASE");
        if (width > 0) {
            const QString column = Unquoted(name);
            // The message serves as the constraint's name, because SQLite names the failed
            // constraint in its error; whoever reads that error then sees the table and the
            // column.
            const QString message = QStringLiteral("String or binary data would be truncated in table '%1', column '%2'.")
                                        .arg(table_, column);
            // For name varchar(10) in table t this adds a check of length("name") <= 10 behind the
            // collation. A Null value passes, since a CHECK fails only when its expression is
            // false.
            added += QStringLiteral(" CONSTRAINT %1 CHECK (length(%2) <= %3)")
                         .arg(QuoteIdentifier(message), QuoteIdentifier(column))
                         .arg(width);
        }
        // Inserted right behind the type and so before NOT NULL, DEFAULT and whatever else the
        // column declares.
        if (!added.isEmpty())
            inserts_.emplace_back(t_[after - 1].begin + t_[after - 1].length, added);
    }

    const QString& src_;
    std::vector<Token> t_;
    // Set by TableName before the columns are read, and used in the text of the length checks.
    QString table_;
    std::vector<std::pair<int, QString>> inserts_; // text to add at a position of the source, in order
};

} // namespace

QString WithServerCollation(const QString& statement)
{
    // Most statements are not DDL: decide on the first word without reading the whole text.
    qsizetype k = 0;
    while (k < statement.size() && statement[k].isSpace())
        ++k;
    if (k < statement.size()) {
        // CREATE and ALTER give the two letters; '-' and '/' may open a comment that stands in
        // front of them. A SELECT is returned here without being lexed, and anything let through
        // needlessly is returned unchanged by Run.
        const QChar c = statement[k].toUpper();
        if (c != u'C' && c != u'A' && c != u'-' && c != u'/')
            return statement;
    }
    return ServerColumns(statement).Run();
}

// Doubles quotes inside the name: a"b becomes "a""b". It expects a bare name, since quotes already
// around it would become part of the name. An empty name gives an empty pair of quotes.
QString QuoteIdentifier(const QString& name)
{
    QString quoted;
    quoted.reserve(name.size() + 2);
    quoted += u'"';
    for (const QChar c : name) {
        if (c == u'"')
            quoted += u'"';
        quoted += c;
    }
    quoted += u'"';
    return quoted;
}

} // namespace db::tsql
