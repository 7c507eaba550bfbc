/*
 * Turns a Jet SQL statement into SQLite's dialect by splitting it into tokens, reshaping the token
 * list and writing it out as text. Translate drives this: it refuses constructs it has no form
 * for, rewrites joined updates, TOP, join parentheses, "&" and ORDER BY, then walks the tokens
 * once to resolve names, functions and parameters. Catalog knowledge comes through the callbacks
 * in NameScope, which may be unset. Some column spellings and the rowid order are settled after
 * the walk, because they need the whole FROM clause. Failures leave as a DbError.
 */
#include "platform/db/JetSql.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <sqlite3.h>

namespace fendle::jetsql {

namespace {

// The message shows the first 200 characters of the statement; the error carries the full text
// besides. It does not return, so callers need no branch after it.
[[noreturn]] void fail(const QString& why, const QString& sql)
{
    throw DbError(kJetSyntaxInExpression,
                  QStringLiteral("SQL 文を解釈できません: %1 (%2)").arg(why, sql.left(200)), 0, sql);
}

bool isIdentStart(QChar c)
{
    const ushort u = c.unicode();
    if (u < 0x80) return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_' || u == '$';
    if (u == 0x3000) return false;  // ideographic blank
    // Full-width punctuation that Jet treats as operators does not occur in
    // names; everything else outside ASCII (kana, kanji, full-width letters
    // and digits) may form a name.
    return true;
}
bool isIdentPart(QChar c)
{
    const ushort u = c.unicode();
    return isIdentStart(c) || (u >= '0' && u <= '9');
}
// Names that pass can be written without quotes; Translate quotes the others.
bool isAsciiName(const QString& s)
{
    for (QChar c : s)
        if (c.unicode() >= 0x80) return false;
    return true;
}
bool isBlank(QChar c) { return c.isSpace() || c.unicode() == 0x3000; }

}  // namespace

// Doubles a quote inside the name, so a"b becomes "a""b" and cannot end the identifier early.
QString QuoteIdent(const QString& name)
{
    QString s = name;
    s.replace(u'"', QStringLiteral("\"\""));
    return u'"' + s + u'"';
}

// The one text form for dates in translated SQL. Its fields run from year to second at fixed
// width, so comparing texts also compares times.
QString DateText(const QDateTime& d) { return d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// Tries the formats in order and takes the first that reads the whole text; out is unchanged if
// none does. With slashes, a four-digit year may lead, else the month comes first: "3/4/2024" is 4
// March.
bool ParseDateText(const QString& in, QDateTime& out)
{
    const QString s = in.trimmed();
    static const char* formats[] = {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd", "yyyy-MM-ddTHH:mm:ss",
                                    "yyyy/M/d H:m:s",      "yyyy/M/d H:m",            "yyyy/M/d",   "yyyy-M-d H:m:s",
                                    "yyyy-M-d",            "M/d/yyyy H:m:s",          "M/d/yyyy",   "H:m:s",
                                    "H:m"};
    for (const char* f : formats) {
        const QString fmt = QString::fromLatin1(f);
        QDateTime d;
        if (fmt.startsWith(u'H')) {
            const QTime t = QTime::fromString(s, fmt);
            // A time without a date gets day zero of Jet's calendar, 30 December 1899.
            if (t.isValid()) d = QDateTime(QDate(1899, 12, 30), t);
        } else if (fmt.contains(u'H')) {
            d = QDateTime::fromString(s, fmt);
        } else {
            const QDate dd = QDate::fromString(s, fmt);
            if (dd.isValid()) d = QDateTime(dd, QTime(0, 0));
        }
        if (d.isValid()) {
            out = d;
            return true;
        }
    }
    return false;
}

// Each token keeps its start in the statement, which Translate later uses to tell the "?" apart.
// Blanks and comments give no token. The order of the tests matters: quoted parts are consumed
// whole first, so a "?" or "&" inside them is not seen as a parameter or operator.
std::vector<Token> Tokenize(const QString& sql)
{
    std::vector<Token> out;
    const int n = static_cast<int>(sql.size());
    int i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (isBlank(c)) {
            ++i;
            continue;
        }
        const int start = i;
        if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {  // comment to the end of the line
            while (i < n && sql[i] != u'\n') ++i;
            continue;
        }
        if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const int e = static_cast<int>(sql.indexOf(QLatin1String("*/"), i + 2));
            if (e < 0) fail(QStringLiteral("閉じていないコメント"), sql);
            i = e + 2;
            continue;
        }
        if (c == u'[' || c == u'`') {
            const QChar close = c == u'[' ? u']' : u'`';
            const int e = static_cast<int>(sql.indexOf(close, i + 1));
            if (e < 0) fail(QStringLiteral("閉じていない名前 %1").arg(c), sql);
            // The bracketed flag records that the name was quoted; isWord and the keyword tests
            // then ignore it, so [Order] stays a name.
            out.push_back({Tok::Ident, sql.mid(i + 1, e - i - 1), true, start});
            i = e + 1;
            continue;
        }
        // Both quote characters start a text, since Jet uses double quotes for strings and not for
        // names. A doubled quote stands for one: 'it''s' gives it's.
        if (c == u'\'' || c == u'"') {
            QString text;
            int j = i + 1;
            bool closed = false;
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        text += c;
                        j += 2;
                        continue;
                    }
                    closed = true;
                    break;
                }
                text += sql[j++];
            }
            if (!closed) fail(QStringLiteral("閉じていない文字列"), sql);
            out.push_back({Tok::String, text, false, start});
            i = j + 1;
            continue;
        }
        if (c == u'#') {
            const int e = static_cast<int>(sql.indexOf(u'#', i + 1));
            if (e < 0) fail(QStringLiteral("閉じていない日付"), sql);
            out.push_back({Tok::Date, sql.mid(i + 1, e - i - 1), false, start});
            i = e + 1;
            continue;
        }
        const auto isDigit = [&](int k) { return k < n && sql[k] >= u'0' && sql[k] <= u'9'; };
        // A sign is not part of the number; it becomes an operator of its own. ".5" starts a
        // number, while a dot before anything but a digit is a separator.
        if (isDigit(i) || (c == u'.' && isDigit(i + 1))) {
            int j = i;
            while (isDigit(j)) ++j;
            if (j < n && sql[j] == u'.' && isDigit(j + 1)) {
                ++j;
                while (isDigit(j)) ++j;
            } else if (j < n && sql[j] == u'.' && !(j + 1 < n && isIdentStart(sql[j + 1]))) {
                ++j;  // "12." is a number
            }
            // The exponent counts only with a digit after it: "1e5" is one number, but "1e" gives
            // the number 1 and the name e.
            if (j < n && (sql[j] == u'e' || sql[j] == u'E')) {
                int k = j + 1;
                if (k < n && (sql[k] == u'+' || sql[k] == u'-')) ++k;
                if (isDigit(k)) {
                    j = k;
                    while (isDigit(j)) ++j;
                }
            }
            out.push_back({Tok::Number, sql.mid(i, j - i), false, start});
            i = j;
            continue;
        }
        if (isIdentStart(c)) {
            int j = i + 1;
            while (j < n && isIdentPart(sql[j])) ++j;
            out.push_back({Tok::Ident, sql.mid(i, j - i), false, start});
            i = j;
            continue;
        }
        // Must come before the single characters, or "<=" would be split into two operators.
        const QString two = sql.mid(i, 2);
        if (two == QLatin1String("<=") || two == QLatin1String(">=") || two == QLatin1String("<>") ||
            two == QLatin1String("!=") || two == QLatin1String("||")) {
            out.push_back({Tok::Op, two, false, start});
            i += 2;
            continue;
        }
        switch (c.unicode()) {
        case '(': out.push_back({Tok::LParen, QStringLiteral("("), false, start}); break;
        case ')': out.push_back({Tok::RParen, QStringLiteral(")"), false, start}); break;
        case ',': out.push_back({Tok::Comma, QStringLiteral(","), false, start}); break;
        case '.': out.push_back({Tok::Dot, QStringLiteral("."), false, start}); break;
        case ';': out.push_back({Tok::Semicolon, QStringLiteral(";"), false, start}); break;
        case '?': out.push_back({Tok::Param, QStringLiteral("?"), false, start}); break;
        case '=':
        case '<':
        case '>':
        case '+':
        case '-':
        case '*':
        case '/':
        case '\\':
        case '&':
        case '%': out.push_back({Tok::Op, QString(c), false, start}); break;
        // Also reached by a lone "!" or "|", which are accepted only within "!=" and "||".
        default: fail(QStringLiteral("解釈できない文字 '%1'").arg(c), sql);
        }
        ++i;
    }
    return out;
}

namespace {

using Toks = std::vector<Token>;

// Compares unbracketed names only, without regard to case, so a column written [From] is not taken
// for the keyword.
bool isWord(const Token& t, const char* w)
{
    return t.kind == Tok::Ident && !t.bracketed && t.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
}
bool isWordAt(const Toks& t, size_t i, const char* w) { return i < t.size() && isWord(t[i], w); }

// Expects upper case. The extra words mean something in Jet but are not in SQLite's own keyword
// list, which answers for the rest.
bool isSqlKeyword(const QString& upper)
{
    static const QSet<QString> extra = {QStringLiteral("TRUE"), QStringLiteral("FALSE"), QStringLiteral("MOD"),
                                        QStringLiteral("TOP"), QStringLiteral("DISTINCTROW")};
    if (extra.contains(upper)) return true;
    const QByteArray b = upper.toUtf8();
    return sqlite3_keyword_check(b.constData(), static_cast<int>(b.size())) != 0;
}
bool isKeywordTok(const Token& t) { return t.kind == Tok::Ident && !t.bracketed && isSqlKeyword(t.text.toUpper()); }

// Index of the matching parenthesis.
size_t matchParen(const Toks& t, size_t open)
{
    // Returns t.size() if there is no match, so the result must be tested before it is used as an
    // index.
    int depth = 0;
    for (size_t i = open; i < t.size(); ++i) {
        if (t[i].kind == Tok::LParen) ++depth;
        else if (t[i].kind == Tok::RParen && --depth == 0) return i;
    }
    return t.size();
}
size_t matchParenBack(const Toks& t, size_t close)
{
    int depth = 0;
    // The index is unsigned: the test runs before the decrement, so the loop ends after element 0
    // without going below it.
    for (size_t i = close + 1; i-- > 0;) {
        if (t[i].kind == Tok::RParen) ++depth;
        else if (t[i].kind == Tok::LParen && --depth == 0) return i;
    }
    return t.size();
}

// Tokens of lower precedence than Jet's "&": they end an operand of it.
bool isCatBoundary(const Token& t)
{
    static const char* words[] = {"SELECT", "FROM",  "WHERE", "AND",   "OR",   "NOT",   "AS",   "ON",
                                  "THEN",   "ELSE",  "WHEN",  "END",   "CASE", "ORDER", "GROUP", "BY",
                                  "HAVING", "UNION", "LIKE",  "IS",    "IN",   "BETWEEN", "SET", "VALUES",
                                  "JOIN",   "INTO",  "ALL",   "DISTINCT", "ASC", "DESC", "LIMIT", "ESCAPE"};
    // Arithmetic operators are missing here on purpose of precedence: they bind tighter than "&",
    // so a + 1 & b becomes jet_cat(a + 1, b).
    if (t.kind == Tok::Comma || t.kind == Tok::Semicolon) return true;
    if (t.kind == Tok::Op) {
        const QString& o = t.text;
        return o == QLatin1String("=") || o == QLatin1String("<>") || o == QLatin1String("!=") ||
               o == QLatin1String("<") || o == QLatin1String(">") || o == QLatin1String("<=") ||
               o == QLatin1String(">=");
    }
    if (t.kind == Tok::Ident && !t.bracketed)
        for (const char* w : words)
            if (isWord(t, w)) return true;
    return false;
}

// Inserted tokens have position -1, as they stand nowhere in the written statement.
Token mk(Tok k, const QString& text) { return Token{k, text, false, -1}; }

// a & b & c  ->  jet_cat(a, b, c), with Jet's precedence (below + and -,
// above comparisons) and Null read as an empty text.
void rewriteConcat(Toks& t, const QString& sql)
{
    // Each pass replaces the first "&" and those on its level, so the loop ends when none is left.
    // An "&" inside parentheses waits for a later pass: a & f(b & c) first becomes jet_cat(a, f(b
    // & c)), then the inner one is replaced.
    for (;;) {
        size_t amp = t.size();
        for (size_t i = 0; i < t.size(); ++i)
            if (t[i].kind == Tok::Op && t[i].text == QLatin1String("&")) {
                amp = i;
                break;
            }
        if (amp == t.size()) return;
        // left end
        size_t L = amp;
        while (L > 0) {
            const Token& p = t[L - 1];
            // Jumps over a parenthesized part as a whole; a function name before it is then taken
            // in as part of the operand.
            if (p.kind == Tok::RParen) {
                const size_t o = matchParenBack(t, L - 1);
                if (o >= t.size()) fail(QStringLiteral("括弧が対応していません"), sql);
                L = o;
                continue;
            }
            if (p.kind == Tok::LParen || isCatBoundary(p)) break;
            --L;
        }
        // right end, across further "&" at the same level
        std::vector<size_t> cuts{amp};
        size_t R = amp + 1;
        while (R < t.size()) {
            const Token& q = t[R];
            if (q.kind == Tok::LParen) {
                const size_t c = matchParen(t, R);
                if (c >= t.size()) fail(QStringLiteral("括弧が対応していません"), sql);
                R = c + 1;
                continue;
            }
            if (q.kind == Tok::RParen || isCatBoundary(q)) break;
            if (q.kind == Tok::Op && q.text == QLatin1String("&")) cuts.push_back(R);
            ++R;
        }
        Toks repl;
        repl.push_back(mk(Tok::Ident, QStringLiteral("jet_cat")));
        repl.push_back(mk(Tok::LParen, QStringLiteral("(")));
        size_t from = L;
        for (size_t k = 0; k <= cuts.size(); ++k) {
            const size_t to = k < cuts.size() ? cuts[k] : R;
            // An empty stretch between two cuts means an operand is missing, as in a & & b.
            if (to == from) fail(QStringLiteral("& の前後に値がありません"), sql);
            if (k > 0) repl.push_back(mk(Tok::Comma, QStringLiteral(",")));
            repl.insert(repl.end(), t.begin() + static_cast<long>(from), t.begin() + static_cast<long>(to));
            from = to + 1;
        }
        repl.push_back(mk(Tok::RParen, QStringLiteral(")")));
        t.erase(t.begin() + static_cast<long>(L), t.begin() + static_cast<long>(R));
        t.insert(t.begin() + static_cast<long>(L), repl.begin(), repl.end());
    }
}

// FROM ((A INNER JOIN B ON ..) LEFT JOIN C ON ..)  ->  FROM A INNER JOIN B ON .. LEFT JOIN C ON ..
void flattenJoinParens(Toks& t)
{
    for (size_t i = 0; i + 1 < t.size(); ++i) {
        if (!isWord(t[i], "FROM")) continue;
        size_t j = i + 1;
        // Removes one pair per round until the first table or a subquery stands after FROM. A join
        // nested on the left means the same without its parentheses, since joins are read from
        // left to right; the parentheses of a subquery must stay.
        while (j < t.size() && t[j].kind == Tok::LParen && !isWordAt(t, j + 1, "SELECT")) {
            const size_t c = matchParen(t, j);
            if (c >= t.size()) return;
            // The closing one goes first, because erasing the opening one would shift its index.
            t.erase(t.begin() + static_cast<long>(c));
            t.erase(t.begin() + static_cast<long>(j));
        }
    }
}

// UPDATE A INNER JOIN B ON c [INNER JOIN C ON d] SET A.x = B.y [WHERE w]
//   ->  UPDATE A SET x = B.y FROM B, C WHERE (c) AND (d) [AND (w)]
// Only inner joins, and every SET target in the first table (or its alias).
void rewriteUpdateJoin(Toks& t, const QString& sql)
{
    size_t set = 1;
    while (set < t.size() && !isWord(t[set], "SET")) ++set;
    if (set >= t.size()) fail(QStringLiteral("UPDATE に SET がありません"), sql);
    bool joined = false;
    // A comma counts as a join too, so that UPDATE A, B ends in the error below and is not passed
    // on unchanged.
    for (size_t i = 1; i < set; ++i)
        if (isWord(t[i], "JOIN") || t[i].kind == Tok::Comma) joined = true;
    if (!joined) return;
    // The join part without its grouping parentheses (those right after
    // UPDATE, JOIN or another grouping parenthesis); ON conditions keep theirs.
    std::vector<bool> drop(set, false);
    for (size_t i = 1; i < set; ++i) {
        if (t[i].kind != Tok::LParen) continue;
        // A parenthesis counts as grouping if it stands first, after JOIN, or directly inside
        // another grouping one. Both ends are marked, and the marked tokens are then left out of
        // the copy j.
        if (i == 1 || isWord(t[i - 1], "JOIN") || (t[i - 1].kind == Tok::LParen && drop[i - 1])) {
            const size_t c = matchParen(t, i);
            if (c >= set) fail(QStringLiteral("括弧が対応していません"), sql);
            drop[i] = drop[c] = true;
        }
    }
    Toks j;
    for (size_t i = 1; i < set; ++i)
        if (!drop[i]) j.push_back(t[i]);
    struct Ref {
        Toks tokens;  // table [alias]
        QString qualifier;
    };
    std::vector<Ref> refs;
    std::vector<Toks> conds;
    size_t i = 0;
    // Reads a table and its optional alias at i and moves i past them. The qualifier is the name
    // that columns of this table must carry: the alias if there is one.
    const auto readRef = [&]() {
        Ref r;
        if (i >= j.size() || j[i].kind != Tok::Ident || isKeywordTok(j[i]))
            fail(QStringLiteral("UPDATE の結合を解釈できません"), sql);
        r.tokens.push_back(j[i]);
        r.qualifier = j[i].text;
        ++i;
        if (i < j.size() && isWord(j[i], "AS")) ++i;
        if (i < j.size() && j[i].kind == Tok::Ident && !isKeywordTok(j[i])) {
            r.tokens.push_back(mk(Tok::Ident, QStringLiteral("AS")));  // SQLite wants AS before an alias here
            r.tokens.push_back(j[i]);
            r.qualifier = j[i].text;
            ++i;
        }
        refs.push_back(r);
    };
    readRef();
    while (i < j.size()) {
        if (isWord(j[i], "INNER")) ++i;
        // SQLite's UPDATE ... FROM changes only rows that find a partner, which is an inner join;
        // an outer join would lose its unmatched rows, so it is refused.
        if (i < j.size() && (isWord(j[i], "LEFT") || isWord(j[i], "RIGHT") || isWord(j[i], "OUTER")))
            fail(QStringLiteral("外部結合を含む UPDATE は扱えません"), sql);
        if (i >= j.size() || !isWord(j[i], "JOIN")) fail(QStringLiteral("UPDATE の結合を解釈できません"), sql);
        ++i;
        readRef();
        if (i >= j.size() || !isWord(j[i], "ON")) fail(QStringLiteral("UPDATE の結合に ON がありません"), sql);
        ++i;
        Toks c;
        int depth = 0;
        while (i < j.size() && !(depth == 0 && (isWord(j[i], "INNER") || isWord(j[i], "JOIN") ||
                                                 isWord(j[i], "LEFT") || isWord(j[i], "RIGHT")))) {
            if (j[i].kind == Tok::LParen) ++depth;
            if (j[i].kind == Tok::RParen) --depth;
            c.push_back(j[i++]);
        }
        conds.push_back(c);
    }
    // SET list up to WHERE at depth 0.
    size_t where = set + 1;
    int depth = 0;
    // Depth is counted so that the WHERE of a subquery inside the SET list does not end the list.
    while (where < t.size() && !(depth == 0 && isWord(t[where], "WHERE"))) {
        if (t[where].kind == Tok::LParen) ++depth;
        if (t[where].kind == Tok::RParen) --depth;
        ++where;
    }
    Toks setList(t.begin() + static_cast<long>(set) + 1, t.begin() + static_cast<long>(where));
    const QString targetKey = DbNameKey(refs[0].qualifier);
    // Drop the target's qualifier from each assignment target; any other target is refused.
    Toks newSet;
    depth = 0;
    // True at the start of the list and after each comma outside parentheses, thus only where an
    // assigned column stands. Qualifiers on the value side, such as B.y, stay.
    bool atTarget = true;
    for (size_t k = 0; k < setList.size(); ++k) {
        const Token& tok = setList[k];
        if (atTarget && tok.kind == Tok::Ident && k + 2 < setList.size() && setList[k + 1].kind == Tok::Dot) {
            // Compares keys, so the qualifier may differ from the table's spelling in case or
            // width.
            if (DbNameKey(tok.text) != targetKey)
                fail(QStringLiteral("UPDATE は最初のテーブルの列だけを更新できます"), sql);
            // SQLite takes no qualifier on an assigned column. For A.x = B.y, k goes from A to the
            // dot, x is copied, and the loop goes on at "=".
            k += 1;  // skip qualifier and dot; the column follows
            newSet.push_back(setList[k + 1]);
            ++k;
            atTarget = false;
            continue;
        }
        if (tok.kind == Tok::LParen) ++depth;
        if (tok.kind == Tok::RParen) --depth;
        atTarget = depth == 0 && tok.kind == Tok::Comma;
        newSet.push_back(tok);
    }
    Toks out;
    out.push_back(t[0]);
    out.insert(out.end(), refs[0].tokens.begin(), refs[0].tokens.end());
    out.push_back(mk(Tok::Ident, QStringLiteral("SET")));
    out.insert(out.end(), newSet.begin(), newSet.end());
    out.push_back(mk(Tok::Ident, QStringLiteral("FROM")));
    for (size_t r = 1; r < refs.size(); ++r) {
        if (r > 1) out.push_back(mk(Tok::Comma, QStringLiteral(",")));
        out.insert(out.end(), refs[r].tokens.begin(), refs[r].tokens.end());
    }
    out.push_back(mk(Tok::Ident, QStringLiteral("WHERE")));
    // Every condition gets parentheses of its own, as an OR inside would otherwise take in its
    // neighbours: ON A.id = B.id with WHERE B.z = 1 OR B.z = 2 becomes (A.id = B.id) AND (B.z = 1
    // OR B.z = 2).
    for (size_t c = 0; c < conds.size(); ++c) {
        if (c > 0) out.push_back(mk(Tok::Ident, QStringLiteral("AND")));
        out.push_back(mk(Tok::LParen, QStringLiteral("(")));
        out.insert(out.end(), conds[c].begin(), conds[c].end());
        out.push_back(mk(Tok::RParen, QStringLiteral(")")));
    }
    if (where < t.size()) {
        out.push_back(mk(Tok::Ident, QStringLiteral("AND")));
        out.push_back(mk(Tok::LParen, QStringLiteral("(")));
        out.insert(out.end(), t.begin() + static_cast<long>(where) + 1, t.end());
        out.push_back(mk(Tok::RParen, QStringLiteral(")")));
    }
    t = out;
}

// Keys are upper-case Jet names; the jet_ values must be registered by dbtext::RegisterFunctions,
// the others are SQLite's own functions. A name that is not listed is written as it stands.
const QHash<QString, QString>& functionMap()
{
    static const QHash<QString, QString> m = {
        {QStringLiteral("ISNULL"), QStringLiteral("jet_isnull")}, {QStringLiteral("NZ"), QStringLiteral("jet_nz")},
        {QStringLiteral("LEFT"), QStringLiteral("jet_left")},     {QStringLiteral("RIGHT"), QStringLiteral("jet_right")},
        {QStringLiteral("MID"), QStringLiteral("jet_mid")},       {QStringLiteral("LEN"), QStringLiteral("length")},
        {QStringLiteral("UCASE"), QStringLiteral("upper")},       {QStringLiteral("LCASE"), QStringLiteral("lower")},
        {QStringLiteral("INSTR"), QStringLiteral("jet_instr")},   {QStringLiteral("VAL"), QStringLiteral("jet_val")},
        {QStringLiteral("CSTR"), QStringLiteral("jet_cstr")},     {QStringLiteral("CLNG"), QStringLiteral("jet_clng")},
        {QStringLiteral("CINT"), QStringLiteral("jet_cint")},     {QStringLiteral("CDBL"), QStringLiteral("jet_cdbl")},
        {QStringLiteral("CSNG"), QStringLiteral("jet_cdbl")},     {QStringLiteral("INT"), QStringLiteral("jet_int")},
        {QStringLiteral("FIX"), QStringLiteral("jet_fix")},       {QStringLiteral("YEAR"), QStringLiteral("jet_year")},
        {QStringLiteral("MONTH"), QStringLiteral("jet_month")},   {QStringLiteral("DAY"), QStringLiteral("jet_day")},
        {QStringLiteral("NOW"), QStringLiteral("jet_now")},       {QStringLiteral("DATE"), QStringLiteral("jet_date")},
        {QStringLiteral("FIRST"), QStringLiteral("jet_first")},   {QStringLiteral("LAST"), QStringLiteral("jet_last")},
        {QStringLiteral("FORMAT"), QStringLiteral("jet_format")}, {QStringLiteral("IIF"), QStringLiteral("iif")},
    };
    return m;
}

// Functions that draw many rows into one value. Called directly in the outer select list, such a
// name ends the single-table treatment, because a result row then belongs to no single rowid.
bool isAggregateName(const QString& upper)
{
    static const QSet<QString> s = {QStringLiteral("COUNT"), QStringLiteral("SUM"),   QStringLiteral("MAX"),
                                    QStringLiteral("MIN"),   QStringLiteral("AVG"),   QStringLiteral("FIRST"),
                                    QStringLiteral("LAST"),  QStringLiteral("STDEV"), QStringLiteral("VAR")};
    return s.contains(upper);
}

// State of the walk for one parenthesis depth; entry 0 is the statement itself. expectTable says
// that the next name is a table, and inFrom that a comma announces another table.
struct Level {
    bool inFrom = false;
    bool expectTable = false;
    bool isSubquery = false;
    int scope = 0;               // the SELECT (or statement) whose tables this level's names see first
    bool selectSeen = false;     // a SELECT began at this level: a later one (UNION) has tables of its own
    bool insertColumns = false;  // the column list of INSERT INTO t (…): names of t
};

// The tables a SELECT (or the statement) reads, and the SELECT around it.
struct NameScopeLevel {
    // -1 marks the outermost scope and ends the search through the surrounding SELECTs.
    int parent = -1;
    QStringList tables;  // canonical names, in the order written
};

// A column name written in the statement whose key tables spell in more than
// one way: resolved once the statement's tables and aliases are known.
struct ColumnUse {
    // An index into the output list, valid only as long as nothing is inserted or removed before
    // it.
    qsizetype at = 0;      // its place in the emitted parts
    QString key;           // DbNameKey
    int scope = 0;
    QString qualifier;     // "t" of t.column, as written
    bool insertColumn = false;
};

}  // namespace

// The steps depend on their order. Parentheses are checked before any rewrite searches for a
// partner, parameter places are recorded before tokens move, and the token list is final before
// names are resolved. The values handed back in params are in the order of the "?" in the
// translated text, which can differ from the order given.
Translation Translate(const QString& jetSql, const NameScope& scope, const SqlParams& params, const Options& options)
{
    Translation tr;
    Toks t = Tokenize(jetSql);
    while (!t.empty() && t.back().kind == Tok::Semicolon) t.pop_back();
    if (t.empty()) fail(QStringLiteral("空の SQL 文"), jetSql);
    // Semicolons at the end were dropped above, so one found here separates two statements.
    for (const Token& k : t)
        if (k.kind == Tok::Semicolon) fail(QStringLiteral("複数の SQL 文"), jetSql);

    // Kind of statement.
    size_t first = 0;
    while (first < t.size() && t[first].kind == Tok::LParen) ++first;
    // A SELECT may stand in parentheses, so the test looks past them; the other kinds must be the
    // first word.
    if (isWordAt(t, first, "SELECT")) tr.kind = StatementKind::Select;
    else if (isWord(t[0], "INSERT")) tr.kind = StatementKind::Insert;
    else if (isWord(t[0], "UPDATE")) tr.kind = StatementKind::Update;
    else if (isWord(t[0], "DELETE")) tr.kind = StatementKind::Delete;
    else if (isWord(t[0], "CREATE") || isWord(t[0], "DROP") || isWord(t[0], "ALTER")) tr.kind = StatementKind::Ddl;
    else if (isWord(t[0], "TRANSFORM") || isWord(t[0], "PARAMETERS"))
        fail(QStringLiteral("%1 文は扱えません").arg(t[0].text.toUpper()), jetSql);
    else fail(QStringLiteral("文の種類 '%1' は扱えません").arg(t[0].text), jetSql);

    // Constructs that have no faithful SQLite form are refused.
    {
        int depth = 0;
        // Per depth, whether a SELECT is still before its FROM. INTO at that point is the
        // table-creating form and refused, while INSERT INTO t SELECT passes, since its INTO comes
        // before the SELECT.
        std::vector<bool> selectBeforeFrom(1, false);
        for (size_t i = 0; i < t.size(); ++i) {
            const Token& k = t[i];
            if (k.kind == Tok::LParen) {
                ++depth;
                selectBeforeFrom.resize(depth + 1, false);
                selectBeforeFrom[depth] = false;
            } else if (k.kind == Tok::RParen) {
                if (--depth < 0) fail(QStringLiteral("括弧が対応していません"), jetSql);
            } else if (isWord(k, "SELECT")) {
                selectBeforeFrom[depth] = true;
            } else if (isWord(k, "FROM")) {
                selectBeforeFrom[depth] = false;
            } else if (isWord(k, "INTO") && selectBeforeFrom[depth]) {
                fail(QStringLiteral("SELECT ... INTO は扱えません"), jetSql);
            } else if (isWord(k, "IN") && i + 1 < t.size() && t[i + 1].kind == Tok::String) {
                fail(QStringLiteral("外部データベースの参照 (IN '...') は扱えません"), jetSql);
            } else if (isWord(k, "PIVOT")) {
                fail(QStringLiteral("PIVOT は扱えません"), jetSql);
            } else if (k.kind == Tok::Op && k.text == QLatin1String("\\")) {
                fail(QStringLiteral("整数除算 \\ は扱えません"), jetSql);
            }
        }
        // From here on each parenthesis has its partner, which the rewrites below build on.
        if (depth != 0) fail(QStringLiteral("括弧が対応していません"), jetSql);
    }

    // Positions of the "?" as written: a rewrite may move them (UPDATE over a
    // join puts SET before the join condition), the values stay with their "?".
    std::vector<int> paramPositions;
    // Tokens still stand in written order, so this list is ascending, as the binary search during
    // emission requires.
    for (const Token& k : t)
        if (k.kind == Tok::Param) paramPositions.push_back(k.pos);

    // Must follow the recording of the parameter places, because it moves tokens.
    if (tr.kind == StatementKind::Update) rewriteUpdateJoin(t, jetSql);

    // DELETE * FROM / DELETE T.* FROM
    if (tr.kind == StatementKind::Delete) {
        size_t f = 1;
        while (f < t.size() && !isWord(t[f], "FROM")) ++f;
        if (f >= t.size()) fail(QStringLiteral("DELETE に FROM がありません"), jetSql);
        // Keeps DELETE itself and drops all up to FROM: DELETE T.* FROM T becomes DELETE FROM T.
        t.erase(t.begin() + 1, t.begin() + static_cast<long>(f));
    }
    // DISTINCTROW
    for (size_t i = 0; i < t.size();)
        if (isWord(t[i], "DISTINCTROW")) t.erase(t.begin() + static_cast<long>(i));
        else ++i;
    // TOP n of the outermost SELECT
    QString limit;
    for (size_t i = 0; i < t.size(); ++i) {
        if (!isWord(t[i], "TOP")) continue;
        // TOP may follow SELECT directly or after DISTINCT or ALL. DISTINCTROW is already gone at
        // this point, so it does not stand in between.
        const bool atStart = (i == first + 1 && isWordAt(t, first, "SELECT")) ||
                             (i == first + 2 && isWordAt(t, first, "SELECT") &&
                              (isWordAt(t, first + 1, "DISTINCT") || isWordAt(t, first + 1, "ALL")));
        if (!atStart || first != 0 || i + 1 >= t.size() || t[i + 1].kind != Tok::Number ||
            isWordAt(t, i + 2, "PERCENT"))
            fail(QStringLiteral("この形の TOP は扱えません"), jetSql);
        // The number is kept as written and becomes a LIMIT clause at the very end: SELECT TOP 5 a
        // FROM t ends in LIMIT 5.
        limit = t[i + 1].text;
        t.erase(t.begin() + static_cast<long>(i), t.begin() + static_cast<long>(i + 2));
        break;
    }
    flattenJoinParens(t);
    rewriteConcat(t, jetSql);

    // ORDER BY after a UNION refers to result columns: drop table qualifiers there.
    {
        int depth = 0;
        bool unionSeen = false;
        // Each UNION resets the place, so only an ORDER BY after the last one counts, which orders
        // the whole result.
        size_t orderAt = t.size();
        for (size_t i = 0; i < t.size(); ++i) {
            if (t[i].kind == Tok::LParen) ++depth;
            else if (t[i].kind == Tok::RParen) --depth;
            else if (depth == 0 && isWord(t[i], "UNION")) unionSeen = true, orderAt = t.size();
            else if (depth == 0 && isWord(t[i], "ORDER") && isWordAt(t, i + 1, "BY")) orderAt = i;
        }
        if (unionSeen && orderAt < t.size()) {
            // Erases the table and the dot, so ORDER BY T.name becomes ORDER BY name. i stays
            // where it is after that and next sees the column.
            for (size_t i = orderAt + 2; i + 2 < t.size();) {
                if (t[i].kind == Tok::Ident && t[i + 1].kind == Tok::Dot && t[i + 2].kind == Tok::Ident)
                    t.erase(t.begin() + static_cast<long>(i), t.begin() + static_cast<long>(i + 2));
                else ++i;
            }
        }
    }

    // Aliases defined in the statement (AS x, and bare table aliases below).
    QHash<QString, QString> aliases;
    // Collected before the walk, because a select list can use an alias that only the FROM clause
    // after it defines.
    for (size_t i = 0; i + 1 < t.size(); ++i)
        if (isWord(t[i], "AS") && t[i + 1].kind == Tok::Ident) aliases.insert(DbNameKey(t[i + 1].text), t[i + 1].text);

    // A term that is only a numeric column ([T.]c: the column of T, or c
    // numeric in every table): numbers are not affected by a collation, and
    // without one the engine can use the order of an index.
    bool hasUnion = false;
    for (const Token& k : t)
        if (isWord(k, "UNION")) hasUnion = true;
    // Decides for the tokens from start up to, not including, end. Any doubt gives false, which
    // costs an index order but keeps the sorting right.
    const auto numericColumnTerm = [&](size_t start, size_t end) {
        if (hasUnion || !scope.numericColumn) return false;
        const bool plain = end == start + 1 && t[start].kind == Tok::Ident;
        const bool qualified = end == start + 3 && t[start].kind == Tok::Ident && t[start + 1].kind == Tok::Dot &&
                               t[start + 2].kind == Tok::Ident;
        if (!plain && !qualified) return false;
        const Token& column = t[end - 1];
        if (!column.bracketed && isSqlKeyword(column.text.toUpper())) return false;
        const QString key = DbNameKey(column.text);
        // An alias can stand for any expression, also a text, so its name says nothing about the
        // type.
        if (plain && aliases.contains(key)) return false;
        return scope.numericColumn(qualified ? t[start].text : QString(), key);
    };

    // ORDER BY on text follows the Japanese order: every other term gets COLLATE JA.
    for (size_t i = 0; i + 1 < t.size(); ++i) {
        if (!(isWord(t[i], "ORDER") && isWord(t[i + 1], "BY"))) continue;
        size_t k = i + 2;
        for (;;) {
            // One round per term: k runs to the comma, closing parenthesis, LIMIT or UNION that
            // ends it. Commas inside parentheses separate function arguments and are passed over.
            const size_t start = k;
            int depth = 0;
            while (k < t.size()) {
                if (t[k].kind == Tok::LParen) ++depth;
                else if (t[k].kind == Tok::RParen) {
                    if (depth == 0) break;
                    --depth;
                } else if (depth == 0 && (t[k].kind == Tok::Comma || isWord(t[k], "LIMIT") || isWord(t[k], "UNION")))
                    break;
                ++k;
            }
            size_t end = k;  // one past the term
            // COLLATE has to stand before ASC or DESC, so the term ends ahead of that word.
            if (end > start && (isWord(t[end - 1], "ASC") || isWord(t[end - 1], "DESC"))) --end;
            bool hasCollate = false;
            for (size_t j = start; j < end; ++j)
                if (isWord(t[j], "COLLATE")) hasCollate = true;
            if (end > start && !hasCollate && !numericColumnTerm(start, end)) {
                Toks ins{mk(Tok::Ident, QStringLiteral("COLLATE")), mk(Tok::Ident, QStringLiteral("JA"))};
                // COLLATE binds tighter than the operators, so without parentheses a + b COLLATE
                // JA would apply to b alone. T.name DESC becomes (T.name) COLLATE JA DESC.
                if (end - start > 1) {
                    // The closing parenthesis is inserted first, so that start is still right for
                    // the opening one; end and k then move by the two new tokens.
                    t.insert(t.begin() + static_cast<long>(end), mk(Tok::RParen, QStringLiteral(")")));
                    t.insert(t.begin() + static_cast<long>(start), mk(Tok::LParen, QStringLiteral("(")));
                    end += 2;
                    k += 2;
                }
                t.insert(t.begin() + static_cast<long>(end), ins.begin(), ins.end());
                k += 2;
            }
            if (k < t.size() && t[k].kind == Tok::Comma) {
                ++k;
                continue;
            }
            break;
        }
    }

    // Single-table analysis of the outermost SELECT.
    bool single = tr.kind == StatementKind::Select && first == 0;
    int tableRefsTop = 0;
    QString topTable, topAlias;

    // Emission.
    QStringList out;
    std::vector<Level> levels(1);
    int depth = 0;
    bool afterTable = false;
    bool topSelectList = false;
    // The place in out just before the outer FROM, where a further result column can be put in.
    long fromOut = -1;
    bool topOrderBy = false;
    size_t paramIndex = 0;
    bool inDdlCreateIndex = false;
    qsizetype limitOut = -1;  // where the outer LIMIT clause begins in out; it goes after the rowid order
    std::vector<NameScopeLevel> scopes(1);
    std::vector<ColumnUse> columnUses;
    QHash<QString, QString> aliasTables;  // alias key -> the canonical table it names
    QString lastTable;                    // the table just written (its alias may follow)
    QString insertTarget;
    bool afterInsertTarget = false;

    // An alias of the statement wins over the catalog's spelling, and the written name stays if
    // neither knows it.
    const auto canonical = [&](const QString& name) {
        const QString key = DbNameKey(name);
        const auto a = aliases.constFind(key);
        if (a != aliases.constEnd()) return a.value();
        const QString c = scope.canonical ? scope.canonical(key) : QString();
        return c.isEmpty() ? name : c;
    };

    for (size_t i = 0; i < t.size(); ++i) {
        const Token& k = t[i];
        Level& lv = levels[depth];
        // The flag holds for exactly one token: it is read here, cleared, and set again only by a
        // branch that wants the next token seen as an alias.
        const bool wasAfterTable = afterTable;
        afterTable = false;
        const bool wasAfterInsertTarget = afterInsertTarget;
        afterInsertTarget = false;
        switch (k.kind) {
        case Tok::LParen: {
            Level child;
            child.isSubquery = isWordAt(t, i + 1, "SELECT");
            // A parenthesis where a table is due, but without SELECT, groups tables, so the names
            // inside are still tables.
            if (lv.inFrom && lv.expectTable && !child.isSubquery) {
                child.inFrom = true;
                child.expectTable = true;
            }
            child.scope = lv.scope;
            if (child.isSubquery) {
                // Scopes are only added and not removed, so the numbers kept in columnUses stay
                // valid after the subquery closes.
                scopes.push_back({lv.scope, {}});
                child.scope = static_cast<int>(scopes.size()) - 1;
            }
            child.insertColumns = wasAfterInsertTarget;
            if (lv.inFrom && depth == 0 && child.isSubquery) single = false;
            ++depth;
            // May move the vector and leave lv dangling, so all reads of lv are done before this.
            // Assigning child also clears what an earlier parenthesis at the same depth left
            // behind.
            levels.resize(depth + 1);
            levels[depth] = child;
            out << QStringLiteral("(");
            break;
        }
        case Tok::RParen:
            --depth;
            out << QStringLiteral(")");
            // What follows may be the alias of a subquery, which must not be tied to the last
            // table read inside it.
            lastTable.clear();
            if (levels[depth].inFrom) afterTable = true;  // "(...) AS x" / "(subquery) x"
            break;
        case Tok::Comma:
            if (lv.inFrom) {
                lv.expectTable = true;
                if (depth == 0) single = false;
            }
            out << QStringLiteral(",");
            break;
        case Tok::Dot: out << QStringLiteral("."); break;
        case Tok::Semicolon: break;
        case Tok::String: {
            QString s = k.text;
            // All texts leave in single quotes, because SQLite reads double quotes as a name.
            // Inner single quotes are doubled again.
            s.replace(u'\'', QStringLiteral("''"));
            out << (u'\'' + s + u'\'');
            break;
        }
        case Tok::Date: {
            QDateTime d;
            // The literal becomes a text in the stored form: #3/4/2024# gives '2024-03-04
            // 00:00:00'.
            if (!ParseDateText(k.text, d)) fail(QStringLiteral("日付 #%1# を読めません").arg(k.text), jetSql);
            out << (u'\'' + DateText(d) + u'\'');
            break;
        }
        case Tok::Number: out << k.text; break;
        case Tok::Param: {
            // Finds which "?" this was in the written statement. If a join condition holds the
            // first and SET the second, the rewritten UPDATE emits SET first, and paramOrder
            // becomes 1, 0.
            const auto at = std::lower_bound(paramPositions.begin(), paramPositions.end(), k.pos);
            const size_t ordinal = static_cast<size_t>(at - paramPositions.begin());
            if (ordinal >= params.size() || paramIndex >= params.size())
                throw DbError(kJetTooFewParameters,
                              QStringLiteral("パラメータが少なすぎます。%1 を指定してください。").arg(std::max(ordinal, paramIndex) + 1), 0,
                              jetSql);
            ++paramIndex;
            tr.paramOrder.push_back(static_cast<int>(ordinal));
            const SqlParam& p = params[ordinal];
            // A list fills one "?" with as many as it has values: IN (?) with three values gives
            // IN (?,?,?). An empty list leaves IN (), which SQLite accepts as matching nothing.
            if (p.isList()) {
                QStringList qs;
                for (const Value& v : p.list()) {
                    qs << QStringLiteral("?");
                    tr.params.push_back(v);
                }
                out << qs.join(u',');
            } else {
                out << QStringLiteral("?");
                tr.params.push_back(p.value());
            }
            break;
        }
        case Tok::Op: out << k.text; break;
        case Tok::Ident: {
            const bool nextIsParen = i + 1 < t.size() && t[i + 1].kind == Tok::LParen;
            const bool nextIsDot = i + 1 < t.size() && t[i + 1].kind == Tok::Dot;
            const bool prevIsDot = i > 0 && t[i - 1].kind == Tok::Dot;
            const QString upper = k.text.toUpper();
            if (!k.bracketed && isSqlKeyword(upper)) {
                // keywords
                if (upper == QLatin1String("TRUE")) {
                    // Jet's True is -1, and jet_isnull returns the same number.
                    out << QStringLiteral("-1");
                    break;
                }
                if (upper == QLatin1String("FALSE")) {
                    out << QStringLiteral("0");
                    break;
                }
                if (upper == QLatin1String("MOD")) {
                    out << QStringLiteral("%");
                    break;
                }
                // LEFT and RIGHT are keywords as well as functions. A parenthesis right after the
                // word makes it the function; in LEFT JOIN there is none.
                if (nextIsParen && functionMap().contains(upper) && !lv.expectTable) {
                    out << functionMap().value(upper);
                    break;
                }
                // Carries the flag over the word AS, so the name after it is still taken as the
                // table's alias.
                if (upper == QLatin1String("AS") && wasAfterTable) afterTable = true;
                if (upper == QLatin1String("SELECT")) {
                    lv.inFrom = false;
                    lv.expectTable = false;
                    if (depth == 0) topSelectList = true;
                    // A second SELECT on the same level follows a UNION. It gets a scope beside
                    // the first one, with the same parent, so columns are not looked up in the
                    // tables of the other half.
                    if (lv.selectSeen) {  // a SELECT after UNION reads tables of its own
                        scopes.push_back({scopes[static_cast<size_t>(lv.scope)].parent, {}});
                        lv.scope = static_cast<int>(scopes.size()) - 1;
                    }
                    lv.selectSeen = true;
                } else if (upper == QLatin1String("FROM")) {
                    lv.inFrom = true;
                    lv.expectTable = true;
                    if (depth == 0 && topSelectList) {
                        topSelectList = false;
                        // Taken before FROM itself is written, so the index points at that word.
                        fromOut = out.size();
                    }
                } else if (upper == QLatin1String("JOIN")) {
                    lv.expectTable = true;
                    if (depth == 0) single = false;
                } else if (upper == QLatin1String("ON")) {
                    // In CREATE INDEX i ON t a table follows ON; in a join a condition does.
                    if (inDdlCreateIndex) lv.expectTable = true;
                    else lv.expectTable = false;
                } else if (upper == QLatin1String("INTO") || upper == QLatin1String("TABLE") ||
                           upper == QLatin1String("VIEW") || upper == QLatin1String("INDEX")) {
                    lv.expectTable = true;
                    if (upper == QLatin1String("INDEX")) inDdlCreateIndex = true;
                } else if (upper == QLatin1String("UPDATE") && i == 0) {
                    lv.expectTable = true;
                } else if (upper == QLatin1String("WHERE") || upper == QLatin1String("GROUP") ||
                           upper == QLatin1String("ORDER") || upper == QLatin1String("HAVING") ||
                           upper == QLatin1String("UNION") || upper == QLatin1String("LIMIT") ||
                           upper == QLatin1String("SET") || upper == QLatin1String("VALUES")) {
                    lv.inFrom = false;
                    lv.expectTable = false;
                    if (depth == 0 && (upper == QLatin1String("GROUP") || upper == QLatin1String("HAVING") ||
                                       upper == QLatin1String("UNION")))
                        single = false;
                    if (depth == 0 && upper == QLatin1String("ORDER")) topOrderBy = true;
                } else if (upper == QLatin1String("DISTINCT") && depth == 0) {
                    single = false;
                } else if (upper == QLatin1String("IF") || upper == QLatin1String("NOT") ||
                           upper == QLatin1String("EXISTS") || upper == QLatin1String("TEMP") ||
                           upper == QLatin1String("TEMPORARY") || upper == QLatin1String("UNIQUE")) {
                    // keep expecting a name after CREATE TABLE IF NOT EXISTS
                } else {
                    lv.expectTable = false;
                }
                // Only the first outer LIMIT is noted. The clause is cut off at this index later,
                // because the rowid order has to come before it.
                if (upper == QLatin1String("LIMIT") && depth == 0 && limitOut < 0) limitOut = out.size();
                out << upper;
                break;
            }
            if (i > 0 && isWord(t[i - 1], "COLLATE")) {
                // Written as it is, so that JA is not looked up as a column or alias.
                out << k.text;  // collation name
                break;
            }
            // The test for expectTable keeps INSERT INTO t (a, b) from being read as a call of t.
            if (nextIsParen && !lv.expectTable) {
                // function call
                if (depth == 0 && topSelectList && isAggregateName(upper)) single = false;
                out << functionMap().value(upper, k.text);
                break;
            }
            if (lv.expectTable && !prevIsDot) {
                // table position
                const QString name = canonical(k.text);
                lv.expectTable = false;
                afterTable = true;
                const bool ddlName = tr.kind == StatementKind::Ddl;
                if (ddlName) {
                    const bool isTemp = isWordAt(t, 1, "TEMP") || isWordAt(t, 1, "TEMPORARY");
                    // SQLite takes no schema before the table of CREATE INDEX, nor before the name
                    // of a temporary object other than temp; all other DDL names are tied to the
                    // own schema.
                    if (inDdlCreateIndex && i > 0 && isWord(t[i - 1], "ON")) out << QuoteIdent(name);
                    else if (isTemp) out << QuoteIdent(name);
                    else out << (QuoteIdent(scope.ownSchema) + u'.' + QuoteIdent(name));
                    break;
                }
                const QString ref = scope.tableRef ? scope.tableRef(name) : QString();
                out << (ref.isEmpty() ? QuoteIdent(name) : ref);
                lastTable = name;
                // The target of an INSERT is kept out of the scope tables: its column list refers
                // to it, but a SELECT that follows reads other tables. The flag lets the next
                // parenthesis be taken as that column list.
                if (tr.kind == StatementKind::Insert && insertTarget.isEmpty() && depth == 0 && i > 0 && isWord(t[i - 1], "INTO")) {
                    insertTarget = name;
                    afterInsertTarget = true;
                } else {
                    scopes[static_cast<size_t>(lv.scope)].tables << name;
                }
                if (depth == 0 && lv.inFrom) {
                    ++tableRefsTop;
                    topTable = name;
                    // A view has no rowid of its own to order by, and for a table without a
                    // catalog reference none is assumed.
                    if (!ref.isEmpty() && scope.isView && scope.isView(name)) single = false;
                    if (ref.isEmpty()) single = false;
                }
                break;
            }
            // Bare aliases enter the map only here, as no AS announced them earlier. With a dot on
            // either side the name is part of a column reference and no alias.
            if (wasAfterTable && !nextIsDot && !prevIsDot) {
                // bare or AS alias of a table
                aliases.insert(DbNameKey(k.text), k.text);
                if (!lastTable.isEmpty()) aliasTables.insert(DbNameKey(k.text), lastTable);
                // Once a table has an alias, the rowid must be reached through it, as SQLite no
                // longer knows the table by its name there.
                if (depth == 0 && lv.inFrom) topAlias = k.text;
                out << QuoteIdent(k.text);
                break;
            }
            {
                const QString key = DbNameKey(k.text);
                QString c = aliases.value(key);
                // The FROM clause may come after this column, so its table is not known yet. The
                // place is noted, the catalog's spelling is written for now, and the loop after
                // the walk corrects it.
                if (c.isEmpty() && !nextIsDot && tr.kind != StatementKind::Ddl && scope.columnOf && scope.spelledSeveralWays &&
                    scope.spelledSeveralWays(key))
                    columnUses.push_back({out.size(), key, lv.scope, prevIsDot && i >= 2 ? t[i - 2].text : QString(), lv.insertColumns});
                if (c.isEmpty() && scope.canonical) c = scope.canonical(key);
                if (!c.isEmpty()) out << QuoteIdent(c);
                else if (k.bracketed || !isAsciiName(k.text)) out << QuoteIdent(k.text);
                else out << k.text;
            }
            break;
        }
        }
    }

    // A column whose name the tables spell in several ways is written as its
    // table spells it: the table of its qualifier (or alias), the target of
    // an INSERT column list, else the first table of its SELECT that has it,
    // then those of the SELECTs around it. Otherwise the catalog's spelling stays.
    for (const ColumnUse& u : columnUses) {
        QString spelled;
        if (!u.qualifier.isEmpty()) {
            const QString qualifierKey = DbNameKey(u.qualifier);
            QString table = aliasTables.value(qualifierKey);
            if (table.isEmpty() && scope.canonical) table = scope.canonical(qualifierKey);
            if (!table.isEmpty()) spelled = scope.columnOf(table, u.key);
        } else if (u.insertColumn) {
            spelled = scope.columnOf(insertTarget, u.key);
        } else {
            // Goes from the innermost SELECT outwards and stops at the first table that has the
            // column, so an inner table hides an outer one.
            for (int s = u.scope; s >= 0 && spelled.isEmpty(); s = scopes[static_cast<size_t>(s)].parent)
                for (const QString& table : scopes[static_cast<size_t>(s)].tables) {
                    spelled = scope.columnOf(table, u.key);
                    if (!spelled.isEmpty()) break;
                }
        }
        // Replaces the entry in place. This has to happen before the LIMIT clause is cut off and
        // the rowid column inserted, which shift the places noted in at.
        if (!spelled.isEmpty()) out[u.at] = QuoteIdent(spelled);
    }

    // The outer LIMIT clause ends the statement, after the rowid order below.
    QStringList limitClause;
    if (limitOut >= 0) {
        if (!limit.isEmpty()) fail(QStringLiteral("TOP と LIMIT は一緒に使えません"), jetSql);
        limitClause = out.mid(limitOut);
        out.erase(out.begin() + limitOut, out.end());
    }

    // Also covers a SELECT without FROM, which names no table.
    if (single && tableRefsTop != 1) single = false;
    tr.singleTable = single;
    tr.baseTable = single ? topTable : QString();
    // Too few values already failed at the "?" concerned, so this catches values left over.
    if (paramIndex != params.size())
        throw DbError(kJetSyntaxInExpression,
                      QStringLiteral("パラメータの数が合いません (%1 個の ? に %2 個の値)").arg(paramIndex).arg(params.size()),
                      0, jetSql);

    if (single && fromOut >= 0) {
        // Rows of one table come in insertion order (rowid) unless ordered,
        // and ties of an ORDER BY keep that order too.
        const QString q = QuoteIdent(topAlias.isEmpty() ? topTable : topAlias) + QStringLiteral(".rowid");
        if (options.addRowid) {
            // Goes before FROM as the last result column, named so that the reader of the rows can
            // find it; rowidAdded tells the caller that it is there.
            out.insert(fromOut, QStringLiteral(", ") + q + QStringLiteral(" AS \"__rowid__\""));
            tr.rowidAdded = true;
        }
        // With the LIMIT clause cut off, the statement ends in its ORDER BY terms or before where
        // they would stand, so appending is enough. ORDER BY a becomes ORDER BY a COLLATE JA, then
        // the rowid, and rows with equal a keep their order of insertion.
        if (topOrderBy) out << (QStringLiteral(", ") + q);
        else out << (QStringLiteral("ORDER BY ") + q);
    }
    // At most one of the two is present, as TOP together with LIMIT was refused above.
    if (!limit.isEmpty()) out << (QStringLiteral("LIMIT ") + limit);
    out << limitClause;

    // Join with blanks, but none around dots and before commas/closing parens.
    QString sql;
    for (int i = 0; i < out.size(); ++i) {
        const QString& p = out[i];
        if (i > 0) {
            const QString& prev = out[i - 1];
            // A blank is left between all other parts, also between operators: "-" followed by the
            // -1 of TRUE would otherwise form "--", which starts a comment. A function name and
            // its parenthesis are joined, as in jet_cat(.
            const bool tight = p == QLatin1String(".") || prev == QLatin1String(".") || p == QLatin1String(",") ||
                               p == QLatin1String(")") || prev == QLatin1String("(") ||
                               (p == QLatin1String("(") && !prev.isEmpty() && prev.back().isLetterOrNumber());
            if (!tight) sql += u' ';
        }
        sql += p;
    }
    tr.sql = sql;
    return tr;
}

}  // namespace fendle::jetsql
