/*
 * Brings text to one folded form, in which case and width no longer differ, and bases the
 * collation, Like matching and name keys on it. Text comes as UTF-16 from Qt or UTF-8 from SQLite,
 * and both readers feed foldSequence, which fills a vector of code points. Ordering compares these
 * vectors by Weight, whose table is shared by the process and built once. The SQL functions
 * convert their arguments, call the vb and jetsql helpers and return a result or an SQL error.
 * RegisterFunctions must run on a connection before its statements can use any of this.
 */
#include "platform/db/DbText.h"

#include "platform/db/Database.h"
#include "platform/db/JetSql.h"
#include "platform/text/Cp932.h"
#include "platform/text/Vb.h"

#include <QDateTime>
#include <cmath>
#include <mutex>
#include <sqlite3.h>
#include <vector>

namespace fendle::dbtext {

namespace {

// Indexed by c - 0xFF61 for U+FF61 to U+FF9F, so the 63 entries must keep this order: U+FF76 is
// index 21 and gives U+30AB. The last two entries are the sound marks foldSequence tests for.
const char16_t kHalfKana[] = {
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30E3, 0x30E5,
    0x30E7, 0x30C3, 0x30FC, 0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB, 0x30AD, 0x30AF, 0x30B1, 0x30B3,
    0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1, 0x30C4, 0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC,
    0x30CD, 0x30CE, 0x30CF, 0x30D2, 0x30D5, 0x30D8, 0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2, 0x30E4,
    0x30E6, 0x30E8, 0x30E9, 0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3, 0x309B, 0x309C};

// True for katakana whose voiced form is the next code point. Up to U+30C2 the plain letters have
// odd codes; the small letter at U+30C3 shifts the parity, so the next three are listed singly.
// From U+30CF letters come in threes: plain, voiced, semi-voiced.
bool takesDakuten(char32_t k)
{
    return (k >= 0x30AB && k <= 0x30C2 && (k % 2) == 1) || k == 0x30C4 || k == 0x30C6 || k == 0x30C8 ||
           (k >= 0x30CF && k <= 0x30DB && (k - 0x30CF) % 3 == 0);
}
// The semi-voiced form of these lies two code points on: U+30CF gives U+30D1.
bool takesHandakuten(char32_t k) { return k >= 0x30CF && k <= 0x30DB && (k - 0x30CF) % 3 == 0; }

// Folds a whole sequence of code points, combining half-width voiced marks.
template <class Next>
void foldSequence(Next next, std::vector<char32_t>& out)
{
    // next fills c and returns false at the end of the text. Output is appended, so the callers
    // clear out first.
    char32_t c;
    while (next(c)) {
        if (c >= 0xFF61 && c <= 0xFF9F) {
            char32_t k = kHalfKana[c - 0xFF61];
            // A half-width mark changes the character already written: U+FF76 U+FF9E first gives
            // U+30AB, then the mark raises it to U+30AC, the same single character as the
            // full-width spelling. At the start, or after a letter that takes no mark, it stays a
            // character of its own.
            if (!out.empty() && (k == 0x309B || k == 0x309C)) {
                char32_t& prev = out.back();
                if (k == 0x309B && takesDakuten(prev)) {
                    prev += 1;
                    continue;
                }
                // The voiced form of U+30A6 is not its neighbour, so it cannot be reached by
                // adding 1.
                if (k == 0x309B && prev == 0x30A6) {
                    prev = 0x30F4;
                    continue;
                }
                if (k == 0x309C && takesHandakuten(prev)) {
                    prev += 2;
                    continue;
                }
            }
            out.push_back(k);
            continue;
        }
        out.push_back(Fold(c));
    }
}

void foldQString(const QString& s, std::vector<char32_t>& out)
{
    out.clear();
    out.reserve(s.size());
    int i = 0;
    const int n = static_cast<int>(s.size());
    foldSequence(
        [&](char32_t& c) {
            if (i >= n) return false;
            const QChar ch = s[i++];
            // A surrogate pair becomes one code point; a surrogate without its partner passes
            // through as it is.
            if (ch.isHighSurrogate() && i < n && s[i].isLowSurrogate()) c = QChar::surrogateToUcs4(ch, s[i++]);
            else c = ch.unicode();
            return true;
        },
        out);
}

// Reads exactly len bytes and needs no terminator. A lead byte whose sequence would run past len,
// or a byte that starts no sequence, is taken as one character, so each step moves forward and
// none reads beyond the end.
void foldUtf8(const unsigned char* p, int len, std::vector<char32_t>& out)
{
    out.clear();
    int i = 0;
    foldSequence(
        [&](char32_t& c) {
            if (i >= len) return false;
            const unsigned char b = p[i];
            if (b < 0x80) {
                c = b;
                i += 1;
            } else if ((b & 0xE0) == 0xC0 && i + 1 < len) {
                c = ((b & 0x1F) << 6) | (p[i + 1] & 0x3F);
                i += 2;
            } else if ((b & 0xF0) == 0xE0 && i + 2 < len) {
                c = ((b & 0x0F) << 12) | ((p[i + 1] & 0x3F) << 6) | (p[i + 2] & 0x3F);
                i += 3;
            } else if ((b & 0xF8) == 0xF0 && i + 3 < len) {
                c = ((b & 0x07) << 18) | ((p[i + 1] & 0x3F) << 12) | ((p[i + 2] & 0x3F) << 6) | (p[i + 3] & 0x3F);
                i += 4;
            } else {
                c = b;
                i += 1;
            }
            return true;
        },
        out);
}

// Set once by buildWeights and only read afterwards. The table is not freed, so collations on any
// thread can use it for the life of the process.
std::vector<uint32_t>* g_weights = nullptr;
std::once_flag g_weightsOnce;

void buildWeights()
{
    // One slot per UTF-16 unit, where 0 means that CP932 has no two-byte code for it. No real code
    // is 0, since the lead byte starts at 0x81.
    auto* w = new std::vector<uint32_t>(65536, 0);
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        // 0xA0 to 0xDF are not lead bytes in CP932: the half-width katakana lie there as single
        // bytes, and Fold has already replaced those.
        if (lead > 0x9F && lead < 0xE0) continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail == 0x7F) continue;
            QByteArray b;
            b.append(static_cast<char>(lead));
            b.append(static_cast<char>(trail));
            const QString s = cp932::decode(b);
            // Codes that stand for no character are left out, so such a character falls into
            // Weight's last group.
            if (s.size() != 1 || s[0].unicode() == 0xFFFD) continue;
            uint32_t& slot = (*w)[s[0].unicode()];
            // Several codes can decode to the same character. The walk goes upwards, so the lowest
            // code is kept and the order does not depend on the duplicates.
            if (slot == 0) slot = static_cast<uint32_t>((lead << 8) | trail);
        }
    }
    g_weights = w;
}

// The first difference in weight decides; if one text is the beginning of the other, the shorter
// comes first. Different folded characters have different weights, so 0 means equal folded texts.
int compareFolded(const std::vector<char32_t>& a, const std::vector<char32_t>& b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        if (a[i] == b[i]) continue;
        const uint32_t wa = Weight(a[i]), wb = Weight(b[i]);
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

int collate(void*, int n1, const void* p1, int n2, const void* p2)
{
    // SQLite calls this for every comparison of a sort, so the buffers are kept per thread and
    // only refilled.
    thread_local std::vector<char32_t> a, b;
    foldUtf8(static_cast<const unsigned char*>(p1), n1, a);
    foldUtf8(static_cast<const unsigned char*>(p2), n2, b);
    return compareFolded(a, b);
}

// ---- Like ----

bool likeFolded(const std::vector<char32_t>& s, const std::vector<char32_t>& p)
{
    // Element at p[pi]: returns the length of the element and whether it matches c.
    const auto element = [&](size_t pi, char32_t c, size_t& len) -> bool {
        // A pattern is folded like the text, so full-width wildcards work as wildcards too.
        const char32_t e = p[pi];
        if (e == U'?') {
            len = 1;
            return true;
        }
        if (e == U'#') {
            len = 1;
            return c >= U'0' && c <= U'9';
        }
        if (e == U'[') {
            size_t j = pi + 1;
            bool negate = false;
            if (j < p.size() && p[j] == U'!') {
                negate = true;
                ++j;
            }
            // A "]" directly after "[" or "[!" belongs to the set and does not close it: "[]a]"
            // matches "]" or "A".
            size_t close = j;
            while (close < p.size() && !(p[close] == U']' && close > j)) ++close;
            if (close >= p.size()) {  // no closing bracket: a literal "["
                len = 1;
                return c == U'[';
            }
            bool hit = false;
            for (size_t k = j; k < close; ++k) {
                if (k + 2 < close && p[k + 1] == U'-') {
                    // Ranges go by sort weight, not by code point, so they agree with the order of
                    // the JA collation.
                    if (Weight(c) >= Weight(p[k]) && Weight(c) <= Weight(p[k + 2])) hit = true;
                    k += 2;
                } else if (p[k] == c) {
                    hit = true;
                }
            }
            // The length counts both brackets, so the caller steps over the whole set: "[A-C]"
            // gives 5.
            len = close - pi + 1;
            return hit != negate;
        }
        len = 1;
        return e == c;
    };
    // Only the latest "*" is retried: starP is the pattern place after it, starS the text place
    // where its rest was last tried. For "ABCBD" and "*BD", the rest matches B at 1, fails at C,
    // is tried again from 2 and then 3, and matches there.
    size_t si = 0, pi = 0;
    size_t starP = std::string::npos, starS = 0;
    while (si < s.size()) {
        if (pi < p.size() && p[pi] == U'*') {
            starP = ++pi;
            starS = si;
            continue;
        }
        size_t len = 0;
        if (pi < p.size() && element(pi, s[si], len)) {
            pi += len;
            ++si;
            continue;
        }
        if (starP != std::string::npos) {
            pi = starP;
            si = ++starS;
            continue;
        }
        return false;
    }
    while (pi < p.size() && p[pi] == U'*') ++pi;
    return pi == p.size();
}

// ---- SQL functions ----

Value toValue(sqlite3_value* v)
{
    // A blob takes the default branch and is read as UTF-8 text.
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return Value(static_cast<long long>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT: return Value(sqlite3_value_double(v));
    case SQLITE_NULL: return Value::null();
    default:
        return Value(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v)));
    }
}
QString textOf(sqlite3_value* v)
{
    // SQLite's own conversion would write the REAL value 12 as "12.0", hence the separate number
    // formatting.
    if (sqlite3_value_type(v) == SQLITE_FLOAT) return vb::NumberText(sqlite3_value_double(v));
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}
void resultText(sqlite3_context* ctx, const QString& s)
{
    const QByteArray b = s.toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy, which it needs because b is gone on return.
    sqlite3_result_text(ctx, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
}
bool anyNull(int argc, sqlite3_value** argv)
{
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return true;
    return false;
}
// Runs a body that may throw VbError; the error becomes the SQL error text.
template <class F>
void guarded(sqlite3_context* ctx, F f)
{
    // An exception must not unwind through SQLite's C code, so a VbError is caught here and ends
    // the statement as an SQL error. Other exception types are not caught.
    try {
        f();
    } catch (const VbError& e) {
        const QByteArray b = e.info().description.toUtf8();
        sqlite3_result_error(ctx, b.constData(), static_cast<int>(b.size()));
    }
}

void fnLike(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // SQLite evaluates "x LIKE y" as like(y, x): the pattern is the first argument and the text
    // the second.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    thread_local std::vector<char32_t> p, s;
    foldUtf8(sqlite3_value_text(argv[0]), sqlite3_value_bytes(argv[0]), p);
    foldUtf8(sqlite3_value_text(argv[1]), sqlite3_value_bytes(argv[1]), s);
    sqlite3_result_int(ctx, likeFolded(s, p) ? 1 : 0);
    Q_UNUSED(argc);
}
void fnIsNull(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    // True is -1 here, the same value Translate writes for the word TRUE, so IsNull(x) = True
    // holds.
    sqlite3_result_int(ctx, sqlite3_value_type(argv[0]) == SQLITE_NULL ? -1 : 0);
}
void fnNz(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // The value is passed on with its type unchanged; only without a second argument does Null
    // become an empty text.
    if (sqlite3_value_type(argv[0]) != SQLITE_NULL) sqlite3_result_value(ctx, argv[0]);
    else if (argc > 1) sqlite3_result_value(ctx, argv[1]);
    else sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
}
void fnCat(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    QString s;
    bool all = true;
    for (int i = 0; i < argc; ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) continue;
        all = false;
        s += textOf(argv[i]);
    }
    // Null parts are skipped, and the result is Null only if every part was: 'a' & Null gives "a",
    // Null & Null gives Null.
    if (all) sqlite3_result_null(ctx);
    else resultText(ctx, s);
}
void fnLeft(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    guarded(ctx, [&] { resultText(ctx, vb::Left(textOf(argv[0]), static_cast<int>(sqlite3_value_int(argv[1])))); });
}
void fnRight(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    guarded(ctx, [&] { resultText(ctx, vb::Right(textOf(argv[0]), static_cast<int>(sqlite3_value_int(argv[1])))); });
}
void fnMid(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    guarded(ctx, [&] {
        resultText(ctx, vb::Mid(textOf(argv[0]), sqlite3_value_int(argv[1]), argc > 2 ? sqlite3_value_int(argv[2]) : -1));
    });
}
void fnInstr(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    // With three arguments the start position comes first in SQL but last in vb::InStr.
    if (argc == 3) sqlite3_result_int(ctx, vb::InStr(textOf(argv[1]), textOf(argv[2]), sqlite3_value_int(argv[0])));
    else sqlite3_result_int(ctx, vb::InStr(textOf(argv[0]), textOf(argv[1])));
}
void fnVal(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    sqlite3_result_double(ctx, vb::Val(textOf(argv[0])));
}
void fnCStr(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    // Null is not filtered out here or in the three conversions below: it goes to the vb function
    // as a Null value, and a VbError raised there becomes the SQL error.
    guarded(ctx, [&] { resultText(ctx, vb::CStr(toValue(argv[0]))); });
}
void fnCLng(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    guarded(ctx, [&] { sqlite3_result_int64(ctx, vb::CLng(toValue(argv[0]))); });
}
void fnCInt(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    guarded(ctx, [&] { sqlite3_result_int64(ctx, vb::CInt(toValue(argv[0]))); });
}
void fnCDbl(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    guarded(ctx, [&] { sqlite3_result_double(ctx, vb::CDbl(toValue(argv[0]))); });
}
void fnInt(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    // Rounds towards minus infinity, so -8.4 gives -9; jet_fix cuts the fraction off and gives -8.
    guarded(ctx, [&] { sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(std::floor(vb::CDbl(toValue(argv[0]))))); });
}
void fnFix(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    guarded(ctx, [&] { sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(std::trunc(vb::CDbl(toValue(argv[0]))))); });
}
// Dates are handled as text in SQL. The callers return Null for a text that no format reads, not
// an error.
bool dateOf(sqlite3_value* v, QDateTime& d) { return jetsql::ParseDateText(textOf(v), d); }
void fnYear(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    QDateTime d;
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || !dateOf(argv[0], d)) return sqlite3_result_null(ctx);
    sqlite3_result_int(ctx, d.date().year());
}
void fnMonth(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    QDateTime d;
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || !dateOf(argv[0], d)) return sqlite3_result_null(ctx);
    sqlite3_result_int(ctx, d.date().month());
}
void fnDay(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    QDateTime d;
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || !dateOf(argv[0], d)) return sqlite3_result_null(ctx);
    sqlite3_result_int(ctx, d.date().day());
}
void fnNow(sqlite3_context* ctx, int, sqlite3_value**)
{
    QDateTime n = QDateTime::currentDateTime();
    n.setTime(QTime(n.time().hour(), n.time().minute(), n.time().second()));
    resultText(ctx, jetsql::DateText(n));
}
void fnDate(sqlite3_context* ctx, int, sqlite3_value**) { resultText(ctx, jetsql::DateText(QDate::currentDate().startOfDay())); }
void fnFormat(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    guarded(ctx, [&] {
        Value v = toValue(argv[0]);
        QDateTime d;
        // A date stored as text is turned back into a date so that date formats apply to it. The
        // minimum of 8 characters keeps short texts as text: "10:30" would otherwise read as a
        // time of day.
        if (v.isString() && v.rawString().size() >= 8 && jetsql::ParseDateText(v.rawString(), d)) v = Value(d);
        resultText(ctx, vb::Format(v, argc > 1 ? textOf(argv[1]) : QString()));
    });
}

// Lives in memory that SQLite allocates and fills with zeros; no constructor runs, so the all-zero
// state must stay a valid start.
struct FirstLast {
    bool set = false;
    sqlite3_value* v = nullptr;
};
void firstStep(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    auto* a = static_cast<FirstLast*>(sqlite3_aggregate_context(ctx, sizeof(FirstLast)));
    if (!a || a->set) return;
    // The argument is valid only during this call, so a copy is kept. A Null in the first row
    // counts as the first value, which is why set is tested and not v.
    a->v = sqlite3_value_dup(argv[0]);
    a->set = true;
}
void lastStep(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    auto* a = static_cast<FirstLast*>(sqlite3_aggregate_context(ctx, sizeof(FirstLast)));
    if (!a) return;
    // Releases the copy from the row before; on the first row v is null, which sqlite3_value_free
    // accepts.
    sqlite3_value_free(a->v);
    a->v = sqlite3_value_dup(argv[0]);
    a->set = true;
}
void firstLastFinal(sqlite3_context* ctx)
{
    // Size 0 asks for the context without creating one, so a group with no rows yields no context
    // and the result is Null.
    auto* a = static_cast<FirstLast*>(sqlite3_aggregate_context(ctx, 0));
    if (!a || !a->v) return sqlite3_result_null(ctx);
    sqlite3_result_value(ctx, a->v);
    sqlite3_value_free(a->v);
    a->v = nullptr;
}

}  // namespace

// Sees one character at a time, so it cannot join a sound mark to its letter; foldSequence does
// that. Hiragana and katakana stay different.
char32_t Fold(char32_t c)
{
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c < 0x80) return c;
    if (c >= 0xFF01 && c <= 0xFF5E) {
        // Two steps for a full-width small letter: U+FF41 becomes "a", then "A".
        c = c - 0xFF01 + 0x21;
        if (c >= U'a' && c <= U'z') c -= 0x20;
        return c;
    }
    if (c == 0x3000) return U' ';
    if (c >= 0xFF61 && c <= 0xFF9F) return kHalfKana[c - 0xFF61];
    return c;
}

uint32_t Weight(char32_t c)
{
    if (c < 0x80) return c;
    std::call_once(g_weightsOnce, buildWeights);
    if (c < 0x10000) {
        // CP932 codes stay below 0x10000, so adding 0x10000 to the rest puts those after every
        // CP932 character.
        const uint32_t w = (*g_weights)[c];
        if (w) return w;
    }
    return 0x10000u + c;
}

int Compare(const QString& a, const QString& b)
{
    std::vector<char32_t> fa, fb;
    foldQString(a, fa);
    foldQString(b, fb);
    return compareFolded(fa, fb);
}

bool JetLike(const QString& text, const QString& pattern)
{
    std::vector<char32_t> s, p;
    foldQString(text, s);
    foldQString(pattern, p);
    return likeFolded(s, p);
}

void RegisterFunctions(sqlite3* db)
{
    // Builds the table at registration, so the cost does not fall into the first sort.
    std::call_once(g_weightsOnce, buildWeights);
    sqlite3_create_collation(db, "JA", SQLITE_UTF8, nullptr, collate);
    // Every function is innocuous (no side effect, nothing read but its
    // arguments and the clock): a file's views and triggers may use them
    // under trusted_schema off (db::OpenConnection).
    const int innocuous = SQLITE_UTF8 | SQLITE_INNOCUOUS;
    // The deterministic flag lets SQLite reuse a result for equal arguments, so the two clock
    // functions go without it.
    const int det = innocuous | SQLITE_DETERMINISTIC;
    struct F {
        const char* name;
        int args;
        void (*fn)(sqlite3_context*, int, sqlite3_value**);
        bool deterministic;
    };
    // One row per accepted number of arguments; -1 takes any number. The names must match those in
    // functionMap of the SQL translation.
    static const F fns[] = {
        {"like", 2, fnLike, true},        {"like", 3, fnLike, true},          {"jet_isnull", 1, fnIsNull, true},
        {"jet_nz", 1, fnNz, true},        {"jet_nz", 2, fnNz, true},          {"jet_cat", -1, fnCat, true},
        {"jet_left", 2, fnLeft, true},    {"jet_right", 2, fnRight, true},    {"jet_mid", 2, fnMid, true},
        {"jet_mid", 3, fnMid, true},      {"jet_instr", 2, fnInstr, true},    {"jet_instr", 3, fnInstr, true},
        {"jet_val", 1, fnVal, true},      {"jet_cstr", 1, fnCStr, true},      {"jet_clng", 1, fnCLng, true},
        {"jet_cint", 1, fnCInt, true},    {"jet_cdbl", 1, fnCDbl, true},      {"jet_int", 1, fnInt, true},
        {"jet_fix", 1, fnFix, true},      {"jet_year", 1, fnYear, true},      {"jet_month", 1, fnMonth, true},
        {"jet_day", 1, fnDay, true},      {"jet_now", 0, fnNow, false},       {"jet_date", 0, fnDate, false},
        {"jet_format", 1, fnFormat, true}, {"jet_format", 2, fnFormat, true},
    };
    for (const F& f : fns)
        sqlite3_create_function_v2(db, f.name, f.args, f.deterministic ? det : innocuous, nullptr, f.fn, nullptr,
                                   nullptr, nullptr);
    sqlite3_create_function_v2(db, "jet_first", 1, innocuous, nullptr, nullptr, firstStep, firstLastFinal, nullptr);
    sqlite3_create_function_v2(db, "jet_last", 1, innocuous, nullptr, nullptr, lastStep, firstLastFinal, nullptr);
}

}  // namespace fendle::dbtext

namespace fendle {
// Two names are the same exactly when their keys are equal: full-width and half-width "Table" both
// give "TABLE". The key is for lookups, not for display.
QString DbNameKey(const QString& name)
{
    std::vector<char32_t> f;
    dbtext::foldQString(name, f);
    // A code point needs at most two UTF-16 units, so twice the folded length is enough, and the
    // surplus is cut off at the end.
    QString out(static_cast<qsizetype>(f.size()) * 2, Qt::Uninitialized);
    QChar* p = out.data();
    qsizetype n = 0;
    for (char32_t c : f) {
        if (QChar::requiresSurrogates(c)) {
            p[n++] = QChar(QChar::highSurrogate(c));
            p[n++] = QChar(QChar::lowSurrogate(c));
        } else {
            p[n++] = QChar(static_cast<char16_t>(c));
        }
    }
    out.truncate(n);
    return out;
}
}  // namespace fendle
