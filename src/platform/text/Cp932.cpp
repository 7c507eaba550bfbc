/*
 * Converts between UTF-16 text and CP932 bytes, and between full-width and half-width characters.
 * A lookup table, filled through iconv on first use, holds the CP932 code of a UTF-16 unit;
 * counting, cutting and encoding all read it, so they agree on what takes two bytes. decode
 * derives a reverse table from it, also once, and then works through the bytes without iconv.
 * toNarrow and toWide use neither table but two kana strings paired by index.
 */
#include "platform/text/Cp932.h"

#include <QFile>
#include <QHash>
#include <array>
#include <iconv.h>
#include <mutex>
#include <vector>

namespace fendle::cp932 {

namespace {

// CP932 code of every BMP character, 0 when the code page cannot hold it.
// Built once from glibc's converter.
struct Table {
    // Indexed by UTF-16 unit; a value up to 0xFF is a one-byte code, a larger one holds the lead
    // byte in its high half. U+3042 is 0x82A0, U+FF71 is 0xB1.
    std::vector<uint16_t> code;
    Table() : code(65536, 0)
    {
        iconv_t cd = iconv_open("CP932", "UTF-16LE");
        // Without the converter the table stays all 0, so every character but U+0000 then counts
        // as unrepresentable.
        if (cd == reinterpret_cast<iconv_t>(-1)) return;
        for (uint32_t u = 1; u < 65536; ++u) {
            if (u >= 0xD800 && u <= 0xDFFF) continue;
            char in[2] = {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
            char out[8];
            char* ip = in;
            char* op = out;
            size_t il = 2, ol = sizeof out;
            // Puts the converter back in its initial state, so that a character that failed leaves
            // nothing behind for the next.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            if (iconv(cd, &ip, &il, &op, &ol) == static_cast<size_t>(-1)) continue;
            size_t n = sizeof out - ol;
            if (n == 1)
                code[u] = static_cast<uint8_t>(out[0]);
            else if (n == 2)
                code[u] = static_cast<uint16_t>((static_cast<uint8_t>(out[0]) << 8) | static_cast<uint8_t>(out[1]));
        }
        code[0] = 0;
        iconv_close(cd);
    }
};

const Table& table()
{
    static const Table t;
    return t;
}

}  // namespace

int charBytes(QChar c)
{
    uint16_t code = table().code[c.unicode()];
    return code > 0xFF ? 2 : 1;
}

int32_t byteLength(const QString& s)
{
    const auto& t = table().code;
    int32_t n = 0;
    for (QChar c : s) n += t[c.unicode()] > 0xFF ? 2 : 1;
    return n;
}

QString cutToBytes(const QString& s, int32_t maxBytes)
{
    if (maxBytes <= 0) return QString();
    int32_t n = 0;
    int i = 0;
    for (; i < s.size(); ++i) {
        int b = charBytes(s[i]);
        // Tested before the addition, so a two-byte character that would pass the limit is left
        // out whole: "aあb" cut to 2 bytes gives "a", as 1 + 2 is over 2.
        if (n + b > maxBytes) break;
        n += b;
    }
    return s.left(i);
}

int32_t bytesBefore(const QString& s, int pos)
{
    return byteLength(s.left(pos));
}

int charPosForBytes(const QString& s, int32_t bytes)
{
    int32_t n = 0;
    int i = 0;
    // An offset in the middle of a two-byte character gives the position after it: in "あb" offset
    // 1 yields 1, where cutToBytes would stop before it.
    for (; i < s.size() && n < bytes; ++i) n += charBytes(s[i]);
    return i;
}

// U+0000 is tested apart because its table entry is 0, the same as for a missing character.
bool isRepresentable(QChar c) { return c.unicode() == 0 || table().code[c.unicode()] != 0; }

bool isPlatformDependent(QChar c)
{
    uint16_t code = table().code[c.unicode()];
    if (code <= 0xFF) return false;
    uint8_t lead = code >> 8;
    return lead == 0x87 || lead == 0xED || lead == 0xEE || lead >= 0xFA;
}

// Writes as many bytes per UTF-16 unit as charBytes counts, so the result is byteLength(s) long. A
// surrogate pair makes two '?' here, one in appendEncoded.
QByteArray encode(const QString& s)
{
    const auto& t = table().code;
    // Written straight into a buffer of the longest length, cut to size at the end.
    QByteArray out(s.size() * 2, Qt::Uninitialized);
    char* p = out.data();
    for (QChar c : s) {
        uint16_t code = t[c.unicode()];
        if (c.unicode() == 0)
            *p++ = '\0';
        else if (code == 0)
            *p++ = '?';
        else if (code <= 0xFF)
            *p++ = static_cast<char>(code);
        else {
            *p++ = static_cast<char>(code >> 8);
            *p++ = static_cast<char>(code & 0xFF);
        }
    }
    out.truncate(p - out.constData());
    return out;
}

int appendEncoded(QStringView s, QByteArray& out)
{
    const auto& t = table().code;
    const qsizetype start = out.size();
    out.resize(start + s.size() * 2);
    // The pointer is taken after the resize, which may move the buffer; the bytes already in out
    // stay in front of start.
    char* p = out.data() + start;
    int bad = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        const uint16_t code = t[c];
        if (code > 0xFF) {
            *p++ = static_cast<char>(code >> 8);
            *p++ = static_cast<char>(code & 0xFF);
        } else if (code != 0 || c == 0) {
            *p++ = static_cast<char>(code);
        } else {
            // Steps over the low half so that the pair is counted once; a surrogate without its
            // partner counts by itself.
            if (QChar::isHighSurrogate(c) && i + 1 < s.size() && s[i + 1].isLowSurrogate()) ++i;
            *p++ = '?';
            ++bad;
        }
    }
    out.truncate(p - out.constData());
    return bad;
}

// Must skip and count exactly as appendEncoded does, so that a check beforehand agrees with the
// number that function returns.
int countUnrepresentable(QStringView s)
{
    const auto& t = table().code;
    int bad = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (t[c] != 0 || c == 0) continue;
        if (QChar::isHighSurrogate(c) && i + 1 < s.size() && s[i + 1].isLowSurrogate()) ++i;
        ++bad;
    }
    return bad;
}

QString decode(const QByteArray& bytes)
{
    static std::once_flag once;
    static std::array<uint16_t, 65536>* reverse = nullptr;
    std::call_once(once, [] {
        reverse = new std::array<uint16_t, 65536>();
        reverse->fill(0);
        const auto& t = table().code;
        // Decode with glibc for the canonical mapping of every code.
        iconv_t cd = iconv_open("UTF-16LE", "CP932");
        if (cd == reinterpret_cast<iconv_t>(-1)) return;
        for (uint32_t u = 1; u < 65536; ++u) {
            uint16_t code = t[u];
            // Several characters can share one code; the first success fills the entry and the
            // rest need no second conversion, as the result depends on the code alone.
            if (code == 0 || (*reverse)[code] != 0) continue;
            char in[2];
            size_t il;
            if (code <= 0xFF) {
                in[0] = static_cast<char>(code);
                il = 1;
            } else {
                in[0] = static_cast<char>(code >> 8);
                in[1] = static_cast<char>(code & 0xFF);
                il = 2;
            }
            char out[8];
            char* ip = in;
            char* op = out;
            size_t ol = sizeof out;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            // A result of one UTF-16 unit is stored; anything else leaves 0, which the loop below
            // turns into U+FFFD.
            if (iconv(cd, &ip, &il, &op, &ol) != static_cast<size_t>(-1) && sizeof out - ol == 2)
                (*reverse)[code] = static_cast<uint16_t>(static_cast<uint8_t>(out[0]) | (static_cast<uint8_t>(out[1]) << 8));
        }
        iconv_close(cd);
    });
    // At most one character a byte: written straight into a buffer of that
    // length, cut to size at the end.
    const qsizetype n = bytes.size();
    QString out(n, Qt::Uninitialized);
    char16_t* const begin = reinterpret_cast<char16_t*>(out.data());
    char16_t* p = begin;
    for (qsizetype i = 0; i < n; ++i) {
        uint8_t b = static_cast<uint8_t>(bytes[i]);
        if (b < 0x80) {
            *p++ = b;
            continue;
        }
        // The bytes between the two ranges, 0xA0 to 0xDF, stand alone and include the half-width
        // katakana. 0x82 0xA0 is read as code 0x82A0 and gives U+3042.
        bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        if (lead && i + 1 < n) {
            uint16_t code = static_cast<uint16_t>((b << 8) | static_cast<uint8_t>(bytes[i + 1]));
            uint16_t u = (*reverse)[code];
            *p++ = u ? u : 0xFFFD;
            ++i;
        } else {
            uint16_t u = (*reverse)[b];
            *p++ = u ? u : 0xFFFD;
        }
    }
    out.truncate(p - begin);
    return out;
}

namespace {
// Half-width katakana U+FF61..U+FF9F and their full-width forms.
const char16_t kHalfKana[] = u"｡｢｣､･ｦｧｨｩｪｫｬｭｮｯｰｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜﾝﾞﾟ";
// Both strings must keep the same length and order, since the conversions pair them by index:
// position 16 is ｱ in one and ア in the other.
const char16_t kFullKana[] = u"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜";
}  // namespace

namespace {
// Full-width to half-width for every katakana form, voiced ones included.
const QHash<char16_t, QString>& narrowKana()
{
    static const QHash<char16_t, QString> map = [] {
        QHash<char16_t, QString> m;
        const QString full = QString::fromUtf16(kFullKana);
        const QString half = QString::fromUtf16(kHalfKana);
        for (int k = 0; k < full.size(); ++k) {
            char16_t fu = full[k].unicode();
            m.insert(fu, QString(half[k]));
            // In Unicode the voiced form follows its base letter and the semi-voiced one follows
            // that: ハ U+30CF, バ U+30D0, パ U+30D1. The ハ row therefore goes in steps of three, and
            // the small ッ U+30C3 is left out because the code after it is ツ.
            bool canVoice = (fu >= 0x30AB && fu <= 0x30C8) || (fu >= 0x30CF && fu <= 0x30DB);
            bool canSemi = fu >= 0x30CF && fu <= 0x30DB && (fu - 0x30CF) % 3 == 0;
            if (canVoice && (fu < 0x30CF || (fu - 0x30CF) % 3 == 0) && !(fu >= 0x30C3 && fu <= 0x30C3))
                m.insert(static_cast<char16_t>(fu + 1), QString(half[k]) + QChar(0xFF9E));
            if (canSemi) m.insert(static_cast<char16_t>(fu + 2), QString(half[k]) + QChar(0xFF9F));
        }
        // This letter does not follow ウ in Unicode, so the loop cannot reach it.
        m.insert(0x30F4, QString(QChar(0xFF73)) + QChar(0xFF9E));  // ヴ
        return m;
    }();
    return map;
}
}  // namespace

QString toNarrow(const QString& s)
{
    const auto& kana = narrowKana();
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        char16_t u = c.unicode();
        if (u >= 0xFF01 && u <= 0xFF5E)
            out += QChar(u - 0xFEE0);
        else if (u == 0x3000)
            out += QChar(u' ');
        else if (u == 0x2019)
            out += QChar(u'\'');
        else if (u == 0x201D)
            out += QChar(u'"');
        else if (u == 0xFFE5)
            out += QChar(u'\\');
        else if (auto it = kana.find(u); it != kana.end())
            out += *it;
        else
            out += c;
    }
    return out;
}

QString toWide(const QString& s)
{
    static const QString full = QString::fromUtf16(kFullKana);
    static const QString half = QString::fromUtf16(kHalfKana);
    QString out;
    out.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        char16_t u = s[i].unicode();
        if (u >= 0x21 && u <= 0x7E) {
            out += QChar(u + 0xFEE0);
        } else if (u == u' ') {
            out += QChar(0x3000);
        } else {
            int k = half.indexOf(s[i]);
            if (k < 0) {
                out += s[i];
                continue;
            }
            QChar f = full[k];
            if (i + 1 < s.size() && (s[i + 1].unicode() == 0xFF9E || s[i + 1].unicode() == 0xFF9F)) {
                bool handaku = s[i + 1].unicode() == 0xFF9F;
                char16_t fu = f.unicode();
                bool canVoice = (fu >= 0x30AB && fu <= 0x30C8) || (fu >= 0x30CF && fu <= 0x30DB) || fu == 0x30A6;
                bool canSemi = fu >= 0x30CF && fu <= 0x30DB;
                // Has to come before the general rule, which would add 1 to ウ and give the small ェ
                // U+30A7.
                if (fu == 0x30A6 && !handaku) {
                    out += QChar(0x30F4);
                    ++i;
                    continue;
                }
                if ((!handaku && canVoice) || (handaku && canSemi)) {
                    // ﾊ with ﾟ gives U+30CF + 2, パ, and the mark is skipped. A mark that does not
                    // combine is converted by itself in the next round: ｱﾞ becomes ア゛.
                    out += QChar(fu + (handaku ? 2 : 1));
                    ++i;
                    continue;
                }
            }
            out += f;
        }
    }
    return out;
}

bool readFile(const QString& path, QString& text, QString* error)
{
    // Opened without text mode, so line ends reach the caller as they are in the file. If opening
    // fails, text keeps its old content.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = f.errorString();
        return false;
    }
    text = decode(f.readAll());
    return true;
}

}  // namespace fendle::cp932
