/*
 * Translates cell formatting between the in-memory types, the names of the file format and the
 * integer constants of the object model, and gives each distinct CellStyle a number in its table.
 * The translations are plain functions over constant tables and keep no state. Hashing serves the
 * table: a style handed to intern is reduced by FieldHash to one value, looked up in index_ and
 * appended to styles_ when no equal style is there. The number returned is the position in
 * styles_, so the two containers have to change together.
 */
#include "platform/xlsx/Style.h"

#include "platform/xlsx/XlConstants.h"

#include <cstring>

namespace fendle::xlsx {

namespace {
// The legacy 64-colour palette (indexed colours).
const uint32_t kPalette[64] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x000000, 0xFFFFFF,
    0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000, 0x000080, 0x808000,
    0x800080, 0x008080, 0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080,
    0x0066CC, 0xCCCCFF, 0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99, 0x3366FF, 0x33CCCC,
    0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, 0x003366, 0x339966, 0x003300, 0x333300,
    0x993300, 0x993366, 0x333399, 0x333333};
// The standard office theme colours (dk1 lt1 dk2 lt2 accent1-6 hlink folHlink), order as indexed by theme="n".
const uint32_t kTheme[12] = {0xFFFFFF, 0x000000, 0xE7E6E6, 0x44546A, 0x4472C4, 0xED7D31,
                             0xA5A5A5, 0xFFC000, 0x5B9BD5, 0x70AD47, 0x0563C1, 0x954F72};
// Position i holds the name of LineStyle(i), from 0 for None to 13 for SlantDashDot. Both name
// functions rely on that, so an entry added or moved here has to be added or moved in the enum
// too.
const char* const kLineNames[] = {"none",   "thin",         "medium",        "dashed",     "dotted",
                                  "thick",  "double",       "hair",          "mediumDashed", "dashDot",
                                  "mediumDashDot", "dashDotDot", "mediumDashDotDot", "slantDashDot"};
}  // namespace

// Picks a 0xRRGGBB value by kind, then swaps red and blue, since the object model keeps red in the
// lowest byte. Theme colour 5 is 0xED7D31 and gives 237 + 125*256 + 49*65536 = 3243501. Auto and
// an index past the end of its table both give 0, black. The tint does not enter the result.
long Color::toVb() const
{
    uint32_t v = 0;
    switch (kind) {
    case Auto: v = 0; break;
    case Rgb: v = rgb; break;
    case Indexed: v = rgb < 64 ? kPalette[rgb] : 0; break;
    case Theme: v = rgb < 12 ? kTheme[rgb] : 0; break;
    }
    return long((v >> 16) & 0xFF) | long(v & 0xFF00) | (long(v & 0xFF) << 16);
}

const char* lineStyleName(LineStyle s) { return kLineNames[int(s)]; }

// Names match exactly, case included. Null or empty text means no line, while a name that is not
// in the table still gives a thin one.
LineStyle lineStyleFromName(const char* s)
{
    if (!s || !*s) return LineStyle::None;
    // The bound is the length of kLineNames written out, so a name added there is found only once
    // this is raised.
    for (int i = 0; i < 14; ++i)
        if (std::strcmp(kLineNames[i], s) == 0) return LineStyle(i);
    return LineStyle::Thin;
}

// The weight counts only where the file format has separate styles for it: xlDash at xlThick gives
// MediumDashed, but xlDouble gives Double at any weight. Fed with vbLineStyleOf and vbWeightOf of
// the same style, it returns that style for every LineStyle value.
LineStyle lineStyleFromVb(int st, int w)
{
    const bool heavy = (w == xlMedium || w == xlThick);
    switch (st) {
    case xlLineStyleNone: return LineStyle::None;
    case xlContinuous:
        if (w == xlHairline) return LineStyle::Hair;
        if (w == xlMedium) return LineStyle::Medium;
        if (w == xlThick) return LineStyle::Thick;
        return LineStyle::Thin;
    case xlDash: return heavy ? LineStyle::MediumDashed : LineStyle::Dashed;
    case xlDot: return w == xlHairline ? LineStyle::Hair : LineStyle::Dotted;
    case xlDashDot: return heavy ? LineStyle::MediumDashDot : LineStyle::DashDot;
    case xlDashDotDot: return heavy ? LineStyle::MediumDashDotDot : LineStyle::DashDotDot;
    case xlDouble: return LineStyle::Double;
    case xlSlantDashDot: return LineStyle::SlantDashDot;
    default: return LineStyle::Thin;
    }
}

// File styles that differ only in weight share one result, such as xlDash for Dashed and
// MediumDashed. A caller that needs the exact style back has to keep vbWeightOf as well.
int vbLineStyleOf(LineStyle s)
{
    switch (s) {
    case LineStyle::None: return xlLineStyleNone;
    case LineStyle::Dashed:
    case LineStyle::MediumDashed: return xlDash;
    case LineStyle::Dotted:
    // Hair is a continuous line at hairline weight, which is how lineStyleFromVb recognises it
    // again; xlDot is left for Dotted.
    case LineStyle::Hair: return s == LineStyle::Hair ? xlContinuous : xlDot;
    case LineStyle::DashDot:
    case LineStyle::MediumDashDot: return xlDashDot;
    case LineStyle::DashDotDot:
    case LineStyle::MediumDashDotDot: return xlDashDotDot;
    case LineStyle::Double: return xlDouble;
    case LineStyle::SlantDashDot: return xlSlantDashDot;
    default: return xlContinuous;
    }
}

int vbWeightOf(LineStyle s)
{
    switch (s) {
    case LineStyle::Hair: return xlHairline;
    case LineStyle::Medium:
    case LineStyle::MediumDashed:
    case LineStyle::MediumDashDot:
    case LineStyle::MediumDashDotDot:
    case LineStyle::SlantDashDot: return xlMedium;
    case LineStyle::Thick:
    case LineStyle::Double: return xlThick;
    default: return xlThin;
    }
}

int vbHAlignOf(HAlign h)
{
    switch (h) {
    case HAlign::General: return xlGeneral;
    case HAlign::Left: return xlLeft;
    case HAlign::Center: return xlCenter;
    case HAlign::Right: return xlRight;
    case HAlign::Fill: return xlFill;
    case HAlign::Justify: return xlJustify;
    case HAlign::CenterContinuous: return xlCenterAcrossSelection;
    case HAlign::Distributed: return xlDistributed;
    }
    return xlGeneral;
}

// An unknown constant returns General and sets *ok to false. A caller that passes no ok cannot
// tell this from a real xlGeneral.
HAlign hAlignFromVb(int v, bool* ok)
{
    if (ok) *ok = true;
    switch (v) {
    case xlGeneral: return HAlign::General;
    case xlLeft: return HAlign::Left;
    case xlCenter: return HAlign::Center;
    case xlRight: return HAlign::Right;
    case xlFill: return HAlign::Fill;
    case xlJustify: return HAlign::Justify;
    case xlCenterAcrossSelection: return HAlign::CenterContinuous;
    case xlDistributed: return HAlign::Distributed;
    }
    if (ok) *ok = false;
    return HAlign::General;
}

int vbVAlignOf(VAlign v)
{
    switch (v) {
    case VAlign::Bottom: return xlBottom;
    case VAlign::Top: return xlTop;
    case VAlign::Center: return xlCenter;
    case VAlign::Justify: return xlJustify;
    case VAlign::Distributed: return xlDistributed;
    }
    return xlBottom;
}

// Works like hAlignFromVb, with Bottom as the value for an unknown constant, although a fresh
// Alignment starts at Center.
VAlign vAlignFromVb(int v, bool* ok)
{
    if (ok) *ok = true;
    switch (v) {
    case xlBottom: return VAlign::Bottom;
    case xlTop: return VAlign::Top;
    case xlCenter: return VAlign::Center;
    case xlJustify: return VAlign::Justify;
    case xlDistributed: return VAlign::Distributed;
    }
    if (ok) *ok = false;
    return VAlign::Bottom;
}

// The named constants are tried first, then plain degrees. Angles from 0 to 90 are stored as they
// are and downward ones as 90 plus their size, so -45 becomes 135 and -90 becomes 180, the same as
// xlDownward. Anything else, such as 91, returns 0 with *ok false.
int16_t rotationFromVb(int o, bool* ok)
{
    if (ok) *ok = true;
    if (o == xlHorizontal) return 0;
    if (o == xlVertical) return 255;
    if (o == xlUpward) return 90;
    if (o == xlDownward) return 180;
    if (o >= 0 && o <= 90) return int16_t(o);
    if (o < 0 && o >= -90) return int16_t(90 - o);
    if (ok) *ok = false;
    return 0;
}

// Undoes rotationFromVb: 135 gives 90 - 135 = -45. The stacked value 255 must be caught first, or
// the subtraction would turn it into -165. A named direction comes back in degrees, xlUpward as 90
// and xlDownward as -90.
int vbOrientationOf(int16_t r)
{
    if (r == 0) return xlHorizontal;
    if (r == 255) return xlVertical;
    if (r <= 90) return r;
    return 90 - r;
}

namespace {

// The hash of a style's fields, word by word: a style is hashed at every
// look-up of the style table (each style read from a file, each cell whose
// format a report changes), and hashing each double, enum and flag on its
// own through Qt took more than the rest of the look-up. Equal values give
// equal words (0.0 and -0.0 alike, as == takes them).
struct FieldHash {
    uint64_t h;
    explicit FieldHash(size_t seed) : h(uint64_t(seed) ^ 0x9E3779B97F4A7C15ull) {}
    // Each step depends on the hash so far, so the same words in another order give another
    // result, and a thin left edge differs from a thin right one. A multiplication carries bits
    // only upwards; the shifted term brings high bits back down.
    void add(uint64_t v) { h = (h ^ v) * 0x100000001B3ull + (h >> 29); }
    void add(double d)
    {
        uint64_t bits = 0;
        if (d != 0) std::memcpy(&bits, &d, sizeof bits);
        add(bits);
    }
    void add(const QString& s) { add(uint64_t(qHash(s))); }
    void add(const Color& c)
    {
        // The kind sits above the 32 bits of rgb, so theme colour 5 and the RGB value 0x000005
        // give different words.
        add((uint64_t(c.kind) << 32) | c.rgb);
        add(c.tint);
    }
    void add(const Font& f)
    {
        add(f.name);
        add(f.size);
        add(uint64_t(f.bold) | uint64_t(f.italic) << 1 | uint64_t(f.strike) << 2 | uint64_t(f.underline) << 8);
        add(f.color);
    }
    void add(const BorderEdge& e)
    {
        add(uint64_t(e.style));
        add(e.color);
    }
    void add(const Border& b)
    {
        for (const BorderEdge* e : {&b.left, &b.right, &b.top, &b.bottom, &b.diagonal}) add(*e);
        add(uint64_t(b.diagonalUp) | uint64_t(b.diagonalDown) << 1);
    }
    void add(const Alignment& a)
    {
        // Each field has bits of its own: centred both ways with wrapping gives 2 + 2*256 + 65536
        // = 66050. The step through uint16_t keeps a negative rotation from filling all higher
        // bits and hiding the indent.
        add(uint64_t(a.horizontal) | uint64_t(a.vertical) << 8 | uint64_t(a.wrap) << 16 | uint64_t(a.shrink) << 17 |
            uint64_t(uint16_t(a.rotation)) << 24 | uint64_t(a.indent) << 40);
    }
    void add(const Fill& f)
    {
        add(uint64_t(f.solid));
        add(f.color);
    }
    // The words mixed so that every bit of them reaches the low bits the table's buckets use.
    size_t done() const
    {
        uint64_t x = h;
        x ^= x >> 33;
        x *= 0xFF51AFD7ED558CCDull;
        x ^= x >> 33;
        x *= 0xC4CEB9FE1A85EC53ull;
        x ^= x >> 33;
        return size_t(x);
    }
};

template <typename T>
size_t hashOf(const T& v, size_t seed)
{
    FieldHash h(seed);
    h.add(v);
    return h.done();
}

}  // namespace

size_t qHash(const Color& c, size_t seed) { return hashOf(c, seed); }
size_t qHash(const Font& f, size_t seed) { return hashOf(f, seed); }
size_t qHash(const BorderEdge& e, size_t seed) { return hashOf(e, seed); }
size_t qHash(const Border& b, size_t seed) { return hashOf(b, seed); }
size_t qHash(const Alignment& a, size_t seed) { return hashOf(a, seed); }
size_t qHash(const Fill& f, size_t seed) { return hashOf(f, seed); }
// Equal styles must hash alike, or intern would store them twice. Leaving out a field that ==
// compares would cost only extra collisions, but hashing something that == ignores would break
// look-ups.
size_t qHash(const CellStyle& s, size_t seed)
{
    FieldHash h(seed);
    h.add(s.font);
    h.add(s.fill);
    h.add(s.border);
    h.add(s.align);
    h.add(s.numFmt);
    h.add(uint64_t(s.locked) | uint64_t(s.hidden) << 1);
    return h.done();
}

// The default goes into both containers at once, so interning it unchanged returns 0, and at() has
// an entry to fall back on for a number out of range.
StyleTable::StyleTable(const Font& defaultFont)
{
    CellStyle s;
    s.font = defaultFont;
    styles_.push_back(s);
    index_.insert(s, 0);
}

// Numbers are given out in order and no entry is taken out of styles_, so a number keeps its
// meaning for the life of the table. The size before the append is the new entry's position.
uint32_t StyleTable::intern(const CellStyle& s)
{
    auto it = index_.constFind(s);
    if (it != index_.constEnd()) return it.value();
    const uint32_t id = uint32_t(styles_.size());
    styles_.push_back(s);
    index_.insert(s, id);
    return id;
}

void StyleTable::reserve(uint32_t n)
{
    styles_.reserve(n);
    index_.reserve(qsizetype(n));
}

void StyleTable::setDefaultFont(const Font& f)
{
    // The old entry has to go while styles_[0] still has the old font. After the change the
    // look-up would miss it, and the index would keep a stale key pointing at 0.
    index_.remove(styles_[0]);
    styles_[0].font = f;
    index_.insert(styles_[0], 0);
}

// An empty string means General for id 0 but also comes back for an id without a code here, such
// as 5.
QString builtinNumFmt(int id)
{
    switch (id) {
    case 0: return QString();
    case 1: return QStringLiteral("0");
    case 2: return QStringLiteral("0.00");
    case 3: return QStringLiteral("#,##0");
    case 4: return QStringLiteral("#,##0.00");
    case 9: return QStringLiteral("0%");
    case 10: return QStringLiteral("0.00%");
    case 11: return QStringLiteral("0.00E+00");
    case 12: return QStringLiteral("# ?/?");
    case 13: return QStringLiteral("# ?\?/??");
    case 14: return QStringLiteral("yyyy/m/d");
    case 15: return QStringLiteral("d-mmm-yy");
    case 16: return QStringLiteral("d-mmm");
    case 17: return QStringLiteral("mmm-yy");
    case 18: return QStringLiteral("h:mm AM/PM");
    case 19: return QStringLiteral("h:mm:ss AM/PM");
    case 20: return QStringLiteral("h:mm");
    case 21: return QStringLiteral("h:mm:ss");
    case 22: return QStringLiteral("yyyy/m/d h:mm");
    case 37: return QStringLiteral("#,##0 ;(#,##0)");
    case 38: return QStringLiteral("#,##0 ;[Red](#,##0)");
    case 39: return QStringLiteral("#,##0.00;(#,##0.00)");
    case 40: return QStringLiteral("#,##0.00;[Red](#,##0.00)");
    case 45: return QStringLiteral("mm:ss");
    case 46: return QStringLiteral("[h]:mm:ss");
    case 47: return QStringLiteral("mmss.0");
    case 48: return QStringLiteral("##0.0E+0");
    case 49: return QStringLiteral("@");
    default: return QString();
    }
}

// Apart from General, which matches in any case, the code must be identical: "0.00" gives 2 and
// "0.000" gives -1. The list repeats the ids of builtinNumFmt, and one added only there would not
// be found by its code.
int builtinNumFmtId(const QString& code)
{
    if (code.isEmpty() || code.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0) return 0;
    static const int ids[] = {1, 2, 3, 4, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                              37, 38, 39, 40, 45, 46, 47, 48, 49};
    for (int id : ids)
        if (builtinNumFmt(id) == code) return id;
    return -1;
}

}  // namespace fendle::xlsx
