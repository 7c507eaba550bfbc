/*
 * Adds up glyph advances in em units and scales them by the font size at 96 dpi into sizes in
 * points, rounded up to whole pixels. The font name selects one of two faces, which share one
 * FreeType library and a cache of advances, loaded on first use. One mutex guards that state:
 * methods that touch it take the lock once and then call only the unlocked helpers. If either face
 * fails to load, widths come from an estimate of a full or half em per character.
 */
#include "platform/xlsx/TextMeasure.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <memory>

namespace fendle::xlsx {

namespace {

const char* const kFixedFont = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
const char* const kPropFont = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf";

// One loaded face and its advance cache (font units per character).
struct FaceCache {
    FT_Face face = nullptr;
    int unitsPerEm = 1000;
    // Filled by advanceEm as characters turn up, in the face's own units, so one entry serves
    // every font size.
    QHash<char32_t, int> advances;
};

struct FontLib {
    FT_Library lib = nullptr;
    FaceCache fixed, prop;
    // True only when both faces loaded; with one missing, faceFor returns null for every name.
    bool ok = false;
    FontLib()
    {
        if (FT_Init_FreeType(&lib) != 0) return;
        ok = load(fixed, kFixedFont) && load(prop, kPropFont);
    }
    bool load(FaceCache& c, const char* path)
    {
        if (FT_New_Face(lib, path, 0, &c.face) != 0) return false;
        // advanceEm divides by this value, so a face reporting 0 gets 1000.
        c.unitsPerEm = c.face->units_per_EM > 0 ? c.face->units_per_EM : 1000;
        return true;
    }
};

// Not recursive: a method holding it would deadlock by calling another one that locks, such as
// lineWidth.
QMutex& lock()
{
    static QMutex m;
    return m;
}

FontLib& fonts()
{
    // Built once, on the first call, so a failed load stays failed for the life of the process.
    static FontLib f;
    return f;
}

bool isProportional(const QString& name)
{
    // "P" or full-width "Ｐ" in a gothic/mincho name marks the proportional cut; Latin
    // font names (no CJK) are proportional too.
    QString n = name;
    // The P in the prefix "IPA" would otherwise count as the mark: "IPAゴシック" must stay fixed,
    // while "IPAPゴシック" still has its second P.
    if (n.startsWith(QLatin1String("IPA"))) n = n.mid(3);
    if (n.contains(QChar(0xFF30)) || n.contains(QLatin1Char('P'))) return true;
    for (QChar ch : name)
        if (ch.unicode() >= 0x3000) return false;
    return !name.isEmpty();
}

// Characters that take a full em in the estimate. Half-width katakana (from U+FF61) lie outside
// the ranges and count as half.
bool isWide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || c >= 0x20000;
}

// Advance in em units (1.0 = font size) of one character.
double advanceEm(FaceCache* fc, char32_t c)
{
    if (!fc) return isWide(c) ? 1.0 : 0.5;
    auto it = fc->advances.constFind(c);
    int adv;
    if (it != fc->advances.constEnd()) {
        adv = it.value();
    } else {
        // The estimate stands when the face has no glyph or cannot load it. It is cached too, so a
        // missing glyph is looked up only once.
        adv = fc->unitsPerEm / (isWide(c) ? 1 : 2);
        const FT_UInt gi = FT_Get_Char_Index(fc->face, c);
        // Unscaled loading returns the advance in font units, so no pixel size has to be set on
        // the face.
        if (gi != 0 && FT_Load_Glyph(fc->face, gi, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0)
            adv = int(fc->face->glyph->advance.x);
        fc->advances.insert(c, adv);
    }
    return double(adv) / fc->unitsPerEm;
}

// The pointer leads into the shared state, so the caller must hold the lock while using it.
FaceCache* faceFor(const QString& name)
{
    FontLib& f = fonts();
    if (!f.ok) return nullptr;
    return isProportional(name) ? &f.prop : &f.fixed;
}

double emWidth(FaceCache* fc, const QString& text)
{
    double w = 0;
    const auto ucs = text.toUcs4();
    for (char32_t c : ucs) {
        if (c == U'\r' || c == U'\n') continue;
        w += advanceEm(fc, c);
    }
    return w;
}

double pxOf(double pt) { return pt * 96.0 / 72.0; }

}  // namespace

bool TextMeasure::fontsAvailable()
{
    QMutexLocker l(&lock());
    return fonts().ok;
}

QString TextMeasure::fontFileFor(const QString& fontName)
{
    return QString::fromLatin1(isProportional(fontName) ? kPropFont : kFixedFont);
}

// Two half-em characters at 10 pt make 1 em, or 13.33 px, which rounds up to 14 px and returns
// 10.5 pt. Subtracting 1e-9 keeps floating-point noise from adding a pixel to an exact width.
double TextMeasure::lineWidth(const QString& text, const QString& fontName, double size, bool bold)
{
    QMutexLocker l(&lock());
    double em = emWidth(faceFor(fontName), text);
    // Emboldening widens every glyph by a fixed part of the em.
    if (bold) em += 0.04 * text.size();
    // Whole pixels, as the screen lays text out.
    return std::ceil(em * pxOf(size) - 1e-9) * 0.75;
}

double TextMeasure::lineHeight(double size)
{
    // At 10 pt this is 16 px, so 12 pt; at 11 pt, 17.6 px becomes 18 px, so 13.5 pt.
    return std::ceil(pxOf(size) * 1.2 - 1e-9) * 0.75;
}

QSizeF TextMeasure::textSize(const QString& text, const QString& fontName, double size, bool bold, Orientation o)
{
    // Takes no lock, because lineWidth does. An empty text still splits into one line and so has
    // the height of one.
    const QStringList lines = text.split(QLatin1Char('\n'));
    double widest = 0;
    int longest = 0;
    for (const QString& ln : lines) {
        QString t = ln;
        t.remove(QLatin1Char('\r'));
        widest = std::max(widest, lineWidth(t, fontName, size, bold));
        longest = std::max(longest, int(t.toUcs4().size()));
    }
    const double lh = lineHeight(size);
    switch (o) {
    case Horizontal: return QSizeF(widest, lh * lines.size());
    case Rotated: return QSizeF(lh * lines.size(), widest);
    case Stacked: {
        // Upright CJK characters take a full em each; Latin characters lie on their side.
        double tallest = 0;
        // Each line becomes a column one line height wide. Narrow characters are rounded up to
        // whole pixels one by one, not as a run.
        for (const QString& ln : lines) {
            double h = 0;
            for (char32_t c : ln.toUcs4()) {
                if (c == U'\r') continue;
                h += isWide(c) ? size : lineWidth(QString::fromUcs4(&c, 1), fontName, size, bold);
            }
            tallest = std::max(tallest, h);
        }
        (void)longest;
        return QSizeF(lh * lines.size(), tallest);
    }
    }
    return {};
}

QStringList TextMeasure::wrapLines(const QString& text, const QString& fontName, double size, bool bold,
                                   double width)
{
    QStringList out;
    const QStringList paras = text.split(QLatin1Char('\n'));
    QMutexLocker l(&lock());
    FaceCache* fc = faceFor(fontName);
    const double px = pxOf(size);
    // Repeats the rounding of lineWidth, which cannot be called here while the lock is held.
    auto fits = [&](double em, int count) {
        if (bold) em += 0.04 * count;
        return std::ceil(em * px - 1e-9) * 0.75 <= width;
    };
    for (QString para : paras) {
        para.remove(QLatin1Char('\r'));
        if (para.isEmpty()) {
            out << QString();
            continue;
        }
        const auto ucs = para.toUcs4();
        const int n = int(ucs.size());
        int start = 0;
        while (start < n) {
            // Longest run that fits (at least one character).
            double em = advanceEm(fc, ucs[start]);
            // The first character is taken even if it is wider than the limit; otherwise the outer
            // loop would never advance.
            int end = start + 1;
            while (end < n) {
                const double next = em + advanceEm(fc, ucs[end]);
                if (!fits(next, end + 1 - start)) break;
                em = next;
                ++end;
            }
            // Steps back to a blank or to the edge of a wide character. With room for four
            // characters, "ab cd" first ends after "c", steps back behind the blank and gives "ab
            // " and "cd". If no such place is found, the word is cut where the width ran out.
            if (end < n) {
                // Prefer breaking after a blank inside a run of Latin text.
                int k = end;
                while (k > start + 1 && !isWide(ucs[k - 1]) && !isWide(ucs[k]) && ucs[k - 1] != U' ') --k;
                if (k > start + 1) end = k;
            }
            out << QString::fromUcs4(reinterpret_cast<const char32_t*>(ucs.data()) + start, end - start);
            start = end;
            while (start < n && ucs[start] == U' ') ++start;
        }
    }
    return out;
}

int TextMeasure::maxDigitWidthPx(const QString& fontName, double size)
{
    QMutexLocker l(&lock());
    FaceCache* fc = faceFor(fontName);
    double em = 0;
    for (char32_t c = U'0'; c <= U'9'; ++c) em = std::max(em, advanceEm(fc, c));
    // At least 1, since the column width conversions of Workbook divide by it. Half-em digits at
    // 11 pt give 7.33 px, so 7.
    return std::max(1, int(std::lround(em * pxOf(size))));
}

}  // namespace fendle::xlsx
