// Reading an .xlsx package into the engine's structures (pugixml). Element
// names are matched by local name, so prefixed and unprefixed files read alike.

#include "platform/xlsx/PictureData.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/XlConstants.h"
#include "platform/xlsx/Zip.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QMap>
#include <cmath>
#include <algorithm>
#include <array>
#include <iterator>
#include <cstring>
#include <mutex>
#include <pugixml.hpp>

namespace fendle::xlsx {

namespace {

// Drawing parts store lengths as whole English Metric Units, 914400 to the inch. With 72 points to
// the inch that makes 12700 to the point, so 25400 in the file is 2 pt here.
constexpr double kEmuPerPt = 12700.0;

// The result points into the name it was given, so nothing is copied and it lives only as long as
// that name does. A name without a colon comes back whole.
const char* local(const char* n)
{
    const char* c = std::strchr(n, ':');
    return c ? c + 1 : n;
}
// Whether a name read from the file is `name` after any prefix ("r:id" is
// "id"): compared as it is scanned, the prefix looked for only when the
// name differs (most names have none), since every cell's attributes and
// children are looked up this way.
bool localIs(const char* n, const char* name)
{
    // "r:id" against "id" differs at the first character, so the scan below moves on to the colon
    // and compares what follows it. "s:s" against "s" stops at the colon itself and still matches.
    const char* p = n;
    const char* q = name;
    while (*p && *p == *q) {
        ++p;
        ++q;
    }
    // Both must have ended here. If only one has, as with "row" against "r", the rest of the name
    // is searched for a colon and the match fails without one.
    if (!*p && !*q) return true;
    while (*p && *p != ':') ++p;
    return *p == ':' && std::strcmp(p + 1, name) == 0;
}
bool is(const pugi::xml_node& n, const char* name) { return localIs(n.name(), name); }
// Several attributes of an element in one pass over its attributes (the
// first of each local name, as attr() finds it): for the elements read by
// the thousand, cells, rows and formats.
template <size_t N>
std::array<pugi::xml_attribute, N> attrs(const pugi::xml_node& n, const char* const (&names)[N])
{
    // Value-initialised, so a name the element lacks leaves an empty attribute. Callers count on
    // that: it tests false, and as_int(), as_uint() and as_string() then give their defaults.
    std::array<pugi::xml_attribute, N> out{};
    for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
        const char* ln = a.name();
        for (const char* p = ln; *p; ++p)
            if (*p == ':') {
                ln = p + 1;
                break;
            }
        // Results come out in the order of `names`, not of the file, so callers index them by
        // position. The first-character test spares most of the strcmp calls, and !out[i] keeps
        // the first of two attributes with one local name.
        for (size_t i = 0; i < N; ++i)
            if (ln[0] == names[i][0] && !out[i] && std::strcmp(ln, names[i]) == 0) {
                out[i] = a;
                break;
            }
    }
    return out;
}
// Looks at direct children only and returns an empty node when there is none. pugixml lets an
// empty node be queried like any other, which is why calls such as child(child(n, "a"), "b") need
// no checks in between.
pugi::xml_node child(const pugi::xml_node& n, const char* name)
{
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (localIs(c.name(), name)) return c;
    return {};
}
pugi::xml_attribute attr(const pugi::xml_node& n, const char* name)
{
    for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
        if (localIs(a.name(), name)) return a;
    return {};
}
QString qs(const char* s) { return QString::fromUtf8(s); }
QString qs(const pugi::xml_attribute& a) { return QString::fromUtf8(a.value()); }
// The default stands only for a missing attribute. With def = true, <b/> is on and <b val="0"/> is
// off; any text other than "1" or "true" is off as well.
bool truthy(const pugi::xml_attribute& a, bool def = false)
{
    if (!a) return def;
    const char* v = a.value();
    return std::strcmp(v, "1") == 0 || std::strcmp(v, "true") == 0;
}

bool parse(pugi::xml_document& doc, const QByteArray& data)
{
    // Whitespace text is kept only where it is the sole content of an element, so a string that is
    // just a space survives while indentation between elements makes no nodes. Empty data fails to
    // parse, so a part that is missing from the package takes the same path as an unreadable one.
    return doc.load_buffer(data.constData(), size_t(data.size()), pugi::parse_default | pugi::parse_ws_pcdata_single);
}

// Path of a relationship target relative to the part that holds the relationship.
QString resolve(const QString& base, const QString& target)
{
    // A leading slash means from the root of the package. Member names are stored without it, so
    // it is cut off.
    if (target.startsWith(QLatin1Char('/'))) return target.mid(1);
    // Base "xl/worksheets/sheet1.xml" with target "../drawings/drawing1.xml": the file name goes
    // first, ".." then removes "worksheets", and the result is "xl/drawings/drawing1.xml". An
    // empty base splits into one empty piece, which is removed too, so the target stays relative
    // to the root.
    QStringList parts = base.split(QLatin1Char('/'));
    parts.removeLast();
    for (const QString& seg : target.split(QLatin1Char('/'))) {
        if (seg == QLatin1String("..")) {
            // A ".." that would climb above the root of the package is ignored.
            if (!parts.isEmpty()) parts.removeLast();
        } else if (seg != QLatin1String(".")) {
            parts << seg;
        }
    }
    return parts.join(QLatin1Char('/'));
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels". For a part at the root lastIndexOf is -1,
// so left(0) is empty and mid(0) is the whole name.
QString relsPathOf(const QString& part)
{
    const int slash = part.lastIndexOf(QLatin1Char('/'));
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

// The members of a package as the reading takes them: every one read
// beforehand (a whole read, which readZip has checked whole), or each
// inflated from the package when it is asked for (a read on demand): a
// member that cannot be read whole then throws, naming itself, so the part
// that needed it fails as a damaged one, never reads as missing.
class Parts {
public:
    // Each constructor sets one of the two pointers and the methods choose by all_. Nothing is
    // owned, so a Parts is cheap to pass by value, but the map or the ZipReader has to outlive it.
    explicit Parts(const QMap<QString, QByteArray>* all) : all_(all) {}
    explicit Parts(ZipReader* zip) : zip_(zip) {}
    bool contains(const QString& name) const { return all_ ? all_->contains(name) : zip_->contains(name); }
    // The member's bytes; empty when the package has no such member.
    QByteArray value(const QString& name) const
    {
        if (all_) return all_->value(name);
        QByteArray data;
        QString why;
        // The contains() test comes first so that an absent member yields empty bytes and only a
        // failed read throws. Workbook::read and Workbook::readPending catch the exception and
        // turn it into their error text.
        if (zip_->contains(name) && !zip_->read(name, &data, &why)) throw std::runtime_error(why.toStdString());
        return data;
    }

private:
    const QMap<QString, QByteArray>* all_ = nullptr;
    ZipReader* zip_ = nullptr;
};

// Maps a relationship id to the full package path of its target. A part without relationships, or
// with unreadable ones, gives an empty map, and a lookup in that gives an empty path.
QMap<QString, QString> readRels(const Parts& zip, const QString& part)
{
    QMap<QString, QString> out;
    const QString rels = relsPathOf(part);
    if (!zip.contains(rels)) return out;
    pugi::xml_document doc;
    if (!parse(doc, zip.value(rels))) return out;
    // parse() drops the XML declaration, comments and processing instructions, so first_child() of
    // a document is its root element. The other readers rely on this too.
    for (auto r : doc.first_child().children()) {
        if (!is(r, "Relationship")) continue;
        // External targets are not members of the package. Leaving them out means their ids look
        // up as an empty path.
        if (qs(attr(r, "TargetMode")) == QLatin1String("External")) continue;
        out.insert(qs(attr(r, "Id")), resolve(part, qs(attr(r, "Target"))));
    }
    return out;
}

// The meaning of Color::rgb depends on kind: a colour value for Rgb, but an index for Theme and
// Indexed. An empty node, or one with none of the three attributes, gives a default Color.
Color readColor(const pugi::xml_node& n)
{
    Color c;
    if (!n) return c;
    if (auto a = attr(n, "rgb")) {
        c.kind = Color::Rgb;
        // The file writes eight hex digits with alpha first. The mask drops the alpha, so
        // "FF336699" becomes 0x336699.
        c.rgb = uint32_t(std::strtoul(a.value(), nullptr, 16) & 0xFFFFFF);
    } else if (auto t = attr(n, "theme")) {
        c.kind = Color::Theme;
        c.rgb = t.as_uint();
        c.tint = attr(n, "tint").as_double();
    } else if (auto i = attr(n, "indexed")) {
        c.kind = Color::Indexed;
        c.rgb = i.as_uint();
        if (c.rgb == 64) c = Color();  // system foreground
    }
    return c;
}

// Serves the font table of the styles as well as the rPr of rich text runs, which is why both
// "name" and "rFont" are taken as the font name. Elements that are absent leave the Font defaults.
Font readFont(const pugi::xml_node& n)
{
    Font f;
    for (auto c : n.children()) {
        const char* nm = local(c.name());
        // The mere presence of a switch element turns it on. Underline works alike: <u/> counts as
        // single (1), "double" gives 2, "none" gives 0, and any other style is reduced to single.
        if (!std::strcmp(nm, "b")) f.bold = truthy(attr(c, "val"), true);
        else if (!std::strcmp(nm, "i")) f.italic = truthy(attr(c, "val"), true);
        else if (!std::strcmp(nm, "strike")) f.strike = truthy(attr(c, "val"), true);
        else if (!std::strcmp(nm, "u")) f.underline = std::strcmp(attr(c, "val").as_string("single"), "double") == 0 ? 2 : (std::strcmp(attr(c, "val").as_string("single"), "none") == 0 ? 0 : 1);
        else if (!std::strcmp(nm, "sz")) f.size = attr(c, "val").as_double(11);
        else if (!std::strcmp(nm, "color")) f.color = readColor(c);
        else if (!std::strcmp(nm, "name") || !std::strcmp(nm, "rFont")) f.name = qs(attr(c, "val"));
    }
    return f;
}

HAlign hFrom(const char* s)
{
    // Names are the file's spellings. A missing attribute arrives as an empty string, matches no
    // entry and becomes General.
    static const std::pair<const char*, HAlign> m[] = {
        {"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}, {"fill", HAlign::Fill},
        {"justify", HAlign::Justify}, {"centerContinuous", HAlign::CenterContinuous}, {"distributed", HAlign::Distributed}};
    for (const auto& [k, v] : m)
        if (!std::strcmp(k, s)) return v;
    return HAlign::General;
}

VAlign vFrom(const char* s)
{
    // Anything unknown or missing ends as Bottom, which is the vertical alignment the format
    // assumes.
    if (!std::strcmp(s, "top")) return VAlign::Top;
    if (!std::strcmp(s, "center")) return VAlign::Center;
    if (!std::strcmp(s, "justify")) return VAlign::Justify;
    if (!std::strcmp(s, "distributed")) return VAlign::Distributed;
    return VAlign::Bottom;
}

// The result translates style numbers: its position is the index the cells use in the file, its
// value is what the workbook's own style table returned for that style. The tables of formats,
// fonts, fills and borders are read first because each xf refers to them by index. Unreadable
// styles give an empty map, and readSheet then uses style 0 throughout.
std::vector<uint32_t> readStyles(Workbook& wb, const QByteArray& data)
{
    std::vector<uint32_t> map;
    pugi::xml_document doc;
    if (!parse(doc, data)) return map;
    const auto root = doc.first_child();
    QMap<int, QString> numFmts;
    for (auto n : child(root, "numFmts").children()) numFmts.insert(attr(n, "numFmtId").as_int(), qs(attr(n, "formatCode")));
    std::vector<Font> fonts;
    // Each child adds an entry even if it sets nothing, so positions in the vector stay equal to
    // the fontId values. The fill and border tables keep the same rule.
    for (auto n : child(root, "fonts").children()) fonts.push_back(readFont(n));
    std::vector<Fill> fills;
    for (auto n : child(root, "fills").children()) {
        Fill f;
        auto p = child(n, "patternFill");
        // "none" and "gray125" are the two fills every styles part begins with, and both are taken
        // as no fill. Any other pattern is reduced to a solid fill in its foreground colour.
        if (p && std::strcmp(attr(p, "patternType").as_string("none"), "none") != 0 &&
            std::strcmp(attr(p, "patternType").as_string(), "gray125") != 0) {
            f.solid = true;
            f.color = readColor(child(p, "fgColor"));
        }
        // Pushed even when the fill is empty, because skipping it would shift every later fillId.
        fills.push_back(f);
    }
    std::vector<Border> borders;
    for (auto n : child(root, "borders").children()) {
        Border b;
        // An edge missing from the file leaves the BorderEdge as constructed. An edge that is
        // present without a style passes an empty name to lineStyleFromName.
        auto edge = [&](const char* name, BorderEdge& e) {
            auto x = child(n, name);
            if (!x) return;
            e.style = lineStyleFromName(attr(x, "style").as_string());
            e.color = readColor(child(x, "color"));
        };
        edge("left", b.left);
        edge("right", b.right);
        edge("top", b.top);
        edge("bottom", b.bottom);
        edge("diagonal", b.diagonal);
        b.diagonalUp = truthy(attr(n, "diagonalUp"));
        b.diagonalDown = truthy(attr(n, "diagonalDown"));
        // Direction flags without a line style would draw nothing, so they are cleared to leave
        // one form for "no diagonal".
        if (b.diagonal.style == LineStyle::None) b.diagonalUp = b.diagonalDown = false;
        borders.push_back(b);
    }
    if (!fonts.empty()) {
        // The first font of the table is taken as the workbook's default. With an empty table the
        // workbook keeps the default font it was created with.
        Font def = fonts[0];
        wb.setDefaultFont(def.name, def.size);
    }
    const auto xfs = child(root, "cellXfs");
    wb.styles().reserve(wb.styles().size() + uint32_t(std::distance(xfs.begin(), xfs.end())));
    for (auto x : xfs.children()) {
        CellStyle s;
        static const char* const xfNames[] = {"fontId", "fillId", "borderId", "numFmtId"};
        const auto xa = attrs(x, xfNames);
        // A missing id reads as 0 and so selects the first entry of its table. An id past the end
        // leaves that part of the style at its defaults instead of indexing out of range.
        const size_t fi = xa[0].as_uint(), li = xa[1].as_uint(), bi = xa[2].as_uint();
        if (fi < fonts.size()) s.font = fonts[fi];
        if (li < fills.size()) s.fill = fills[li];
        if (bi < borders.size()) s.border = borders[bi];
        const int nf = xa[3].as_int();
        // Codes defined in the file win over the built-in ones, so a file that redefines a
        // built-in number gets its own code. Only numbers it does not define go to builtinNumFmt.
        s.numFmt = numFmts.contains(nf) ? numFmts.value(nf) : builtinNumFmt(nf);
        // Set here for an xf without an alignment child; with one, vFrom decides and also falls
        // back to Bottom.
        s.align.vertical = VAlign::Bottom;
        if (auto a = child(x, "alignment")) {
            static const char* const alignNames[] = {"horizontal", "vertical", "wrapText", "shrinkToFit", "textRotation", "indent"};
            const auto aa = attrs(a, alignNames);
            s.align.horizontal = hFrom(aa[0].as_string());
            s.align.vertical = vFrom(aa[1].as_string());
            s.align.wrap = truthy(aa[2]);
            s.align.shrink = truthy(aa[3]);
            s.align.rotation = int16_t(aa[4].as_int());
            s.align.indent = uint8_t(aa[5].as_int());
        }
        if (auto p = child(x, "protection")) {
            // Inside a protection element a missing "locked" means locked, while a missing
            // "hidden" means not hidden. Without the element, both keep the CellStyle defaults.
            s.locked = truthy(attr(p, "locked"), true);
            s.hidden = truthy(attr(p, "hidden"));
        }
        // One entry per child of cellXfs, in file order. The cells' "s" values index this vector
        // directly.
        map.push_back(wb.styles().intern(s));
    }
    return map;
}

// A shared string as the cells take it (every cell of one string shares its characters).
using SstEntry = CellText;

// Takes the first text child only and gives an empty string for an empty node or element.
QString textOf(const pugi::xml_node& t) { return qs(t.text().get()); }

// Undoes the _xHHHH_ escapes the format uses for control characters.
QString unescapeX(const QString& s)
{
    // Most strings have no escape, and they are returned unchanged without a scan by character.
    if (!s.contains(QLatin1String("_x"))) return s;
    QString out;
    for (int i = 0; i < s.size(); ++i) {
        // An escape is seven characters long, so s[i + 6] must exist before it is looked at. After
        // a hit i moves by 6 and the loop by one more. "_x000D_" becomes a carriage return, and
        // "_x005F_x000D_" becomes the literal text "_x000D_", because the decoded underscore is
        // not scanned again.
        if (s[i] == u'_' && i + 6 < s.size() && s[i + 1] == u'x' && s[i + 6] == u'_') {
            bool ok = false;
            // Four characters that are not a hex number leave ok false. The underscore is then
            // copied as it is and the scan goes on with the next character.
            const int v = s.mid(i + 2, 4).toInt(&ok, 16);
            if (ok) {
                out += QChar(v);
                i += 6;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

// A string item holds either one plain t or a row of r runs; the full text is gathered in both
// cases, so CellText has it whole even when there are runs. Other children, such as the phonetic
// rPh, add nothing to the text.
SstEntry readStringItem(const pugi::xml_node& si)
{
    QString text;
    bool anyRun = false;
    RichText runs;
    for (auto c : si.children()) {
        if (is(c, "t")) {
            text += unescapeX(textOf(c));
        } else if (is(c, "r")) {
            anyRun = true;
            RichRun run;
            run.text = unescapeX(textOf(child(c, "t")));
            if (auto rp = child(c, "rPr")) {
                // Set only when the run brings its own rPr, so a run without a font can be told
                // from one whose font happens to equal the defaults.
                run.hasFont = true;
                run.font = readFont(rp);
            }
            text += run.text;
            runs.push_back(run);
        }
    }
    if (anyRun) return CellText::withRuns(text, std::make_shared<const RichText>(std::move(runs)));
    return CellText(text);
}

void parseRef(const char* ref, int* row, int* col)
{
    // The letters are a base-26 number with A as 1 and no zero digit: "AB12" gives column 1 * 26 +
    // 2 = 28 and row 12. A reference that lacks letters or digits gives 0 for that half, and
    // readSheet skips a cell whose column is below 1.
    int c = 0, r = 0;
    const char* p = ref;
    while (*p && std::isalpha(static_cast<unsigned char>(*p))) c = c * 26 + (std::toupper(*p++) - 'A' + 1);
    while (*p && std::isdigit(static_cast<unsigned char>(*p))) r = r * 10 + (*p++ - '0');
    *row = r;
    *col = c;
}

void splitHeaderFooter(const QString& t, QString* l, QString* c, QString* r)
{
    // Text before the first section code belongs to the centre.
    QString* cur = c;
    for (int i = 0; i < t.size(); ++i) {
        if (t[i] == u'&' && i + 1 < t.size()) {
            const QChar k = t[i + 1];
            // Only the three section codes are consumed. Others, such as the page number, stay in
            // the text with their ampersand: "&LPage &P&RDraft" puts "Page &P" on the left and
            // "Draft" on the right.
            if (k == u'L') { cur = l; ++i; continue; }
            if (k == u'C') { cur = c; ++i; continue; }
            if (k == u'R') { cur = r; ++i; continue; }
        }
        *cur += t[i];
    }
}

// Lengths are read as 64-bit integers before the division. A missing attribute gives 0.
double emuPt(const pugi::xml_attribute& a) { return a.as_llong() / kEmuPerPt; }

// All values are in points. x, y, cx and cy are the position and size of the shape; the ch members
// are the origin and size of the coordinate space in which a group's children are placed.
struct Xfrm {
    double x = 0, y = 0, cx = 0, cy = 0, chx = 0, chy = 0, chcx = 0, chcy = 0;
    bool flipH = false, flipV = false;
};

Xfrm readXfrm(const pugi::xml_node& spPr)
{
    Xfrm f;
    auto x = child(spPr, "xfrm");
    if (!x) return f;
    f.flipH = truthy(attr(x, "flipH"));
    f.flipV = truthy(attr(x, "flipV"));
    auto off = child(x, "off"), ext = child(x, "ext"), cho = child(x, "chOff"), che = child(x, "chExt");
    f.x = emuPt(attr(off, "x"));
    f.y = emuPt(attr(off, "y"));
    f.cx = emuPt(attr(ext, "cx"));
    f.cy = emuPt(attr(ext, "cy"));
    // Without chOff or chExt the child space is the shape's own box. A group then places its
    // children at scale 1 and without a shift.
    f.chx = cho ? emuPt(attr(cho, "x")) : f.x;
    f.chy = cho ? emuPt(attr(cho, "y")) : f.y;
    f.chcx = che ? emuPt(attr(che, "cx")) : f.cx;
    f.chcy = che ? emuPt(attr(che, "cy")) : f.cy;
    return f;
}

// Only an explicit RGB value is read. A colour given in any other form comes back as black.
Color readDrawingColor(const pugi::xml_node& fill)
{
    auto c = child(fill, "srgbClr");
    if (c) return Color{Color::Rgb, uint32_t(std::strtoul(attr(c, "val").value(), nullptr, 16) & 0xFFFFFF), 0};
    return Color::fromRgb(0, 0, 0);
}

int arrowFrom(const char* t)
{
    if (!std::strcmp(t, "triangle")) return msoArrowheadTriangle;
    if (!std::strcmp(t, "arrow")) return msoArrowheadOpen;
    if (!std::strcmp(t, "stealth")) return msoArrowheadStealth;
    if (!std::strcmp(t, "diamond")) return msoArrowheadDiamond;
    if (!std::strcmp(t, "oval")) return msoArrowheadOval;
    // A missing type arrives as an empty string and means no arrowhead.
    return msoArrowheadNone;
}
// Sizes run from 1 for small to 3 for large. Medium, missing and unknown values all give 2.
int sizeFrom(const char* s) { return !std::strcmp(s, "sm") ? 1 : !std::strcmp(s, "lg") ? 3 : 2; }

// The kind of the shape has to be set before this call, because it decides what a missing fill or
// outline means. Whatever the properties do not mention keeps the value the Shape was created
// with.
void readSpPr(const pugi::xml_node& spPr, Shape& s)
{
    if (child(spPr, "noFill")) s.fillVisible = false;
    else if (auto f = child(spPr, "solidFill")) {
        s.fillVisible = true;
        s.fillColor = readDrawingColor(f);
    } else if (s.kind == Shape::Kind::Polyline || s.kind == Shape::Kind::Line || s.kind == Shape::Kind::Picture) {
        // Lines, polylines and pictures have no fill unless the file gives one. The other kinds
        // keep their initial setting.
        s.fillVisible = false;
    }
    auto ln = child(spPr, "ln");
    if (ln) {
        if (child(ln, "noFill")) s.lineVisible = false;
        else {
            s.lineVisible = true;
            // The width is in EMU as well: 9525 gives 0.75 pt. If it is missing, the shape's
            // initial weight stays.
            if (auto w = attr(ln, "w")) s.lineWeight = emuPt(w);
            if (auto f = child(ln, "solidFill")) s.lineColor = readDrawingColor(f);
        }
        if (auto d = child(ln, "prstDash")) {
            const char* v = attr(d, "val").as_string();
            // The result is 1 for dashes, 2 for dots, 3 for dash-dot and 0 for a solid line. Names
            // outside the list also give 0.
            s.lineDash = !std::strcmp(v, "dash") || !std::strcmp(v, "lgDash") || !std::strcmp(v, "sysDash") ? 1
                         : !std::strcmp(v, "sysDot") || !std::strcmp(v, "dot")                              ? 2
                         : !std::strcmp(v, "dashDot") || !std::strcmp(v, "lgDashDot")                       ? 3
                                                                                                             : 0;
        }
        // In the format the head is where the line starts and the tail is where it ends, hence
        // headEnd goes to beginArrow and tailEnd to endArrow.
        if (auto h = child(ln, "headEnd"))
            s.beginArrow = {arrowFrom(attr(h, "type").as_string()), sizeFrom(attr(h, "w").as_string()),
                            sizeFrom(attr(h, "len").as_string())};
        if (auto t = child(ln, "tailEnd"))
            s.endArrow = {arrowFrom(attr(t, "type").as_string()), sizeFrom(attr(t, "w").as_string()),
                          sizeFrom(attr(t, "len").as_string())};
    } else if (s.kind == Shape::Kind::Picture) {
        s.lineVisible = false;
    }
}

// A Shape has one font and one horizontal alignment for all its text, so formatting comes from the
// beginning of the text while the characters come from all of it. Shapes without a text body are
// left untouched.
void readTxBody(const pugi::xml_node& tx, Shape& s)
{
    if (!tx) return;
    auto bp = child(tx, "bodyPr");
    // A missing bodyPr gives an empty node, so each query below falls to its default: horizontal
    // text, top anchor, wrapping on.
    const char* vert = attr(bp, "vert").as_string("horz");
    if (!std::strcmp(vert, "eaVert") || !std::strcmp(vert, "wordArtVert") || !std::strcmp(vert, "mongolianVert"))
        s.textOrientation = msoTextOrientationVertical;
    else if (!std::strcmp(vert, "vert270")) s.textOrientation = msoTextOrientationUpward;
    else if (!std::strcmp(vert, "vert")) s.textOrientation = msoTextOrientationDownward;
    else s.textOrientation = msoTextOrientationHorizontal;
    const char* anc = attr(bp, "anchor").as_string("t");
    s.vAnchor = !std::strcmp(anc, "ctr") ? msoAnchorMiddle : !std::strcmp(anc, "b") ? msoAnchorBottom : msoAnchorTop;
    s.hAnchorCenter = truthy(attr(bp, "anchorCtr"));
    // An inset is overwritten only if the file states it, since a missing one means the format's
    // default margin and not zero.
    if (auto a = attr(bp, "lIns")) s.insetLeft = emuPt(a);
    if (auto a = attr(bp, "rIns")) s.insetRight = emuPt(a);
    if (auto a = attr(bp, "tIns")) s.insetTop = emuPt(a);
    if (auto a = attr(bp, "bIns")) s.insetBottom = emuPt(a);
    s.autoSize = bool(child(bp, "spAutoFit"));
    s.wordWrap = std::strcmp(attr(bp, "wrap").as_string("square"), "none") != 0;
    QStringList paras;
    // Stays true until a run with properties has been read. Paragraph alignment is taken as long
    // as it is true, so when the first paragraph has no such run, the next paragraph's alignment
    // replaces it.
    bool first = true;
    for (auto p : tx.children()) {
        if (!is(p, "p")) continue;
        QString line;
        if (first) {
            const char* algn = attr(child(p, "pPr"), "algn").as_string("l");
            s.hAlign = !std::strcmp(algn, "ctr") ? xlCenter : !std::strcmp(algn, "r") ? xlRight : xlLeft;
        }
        for (auto r : p.children()) {
            if (is(r, "r")) {
                line += textOf(child(r, "t"));
                auto rp = child(r, "rPr");
                if (first && rp) {
                    // Sizes are in hundredths of a point: 1050 is 10.5 pt.
                    if (auto sz = attr(rp, "sz")) s.font.size = sz.as_double() / 100.0;
                    s.font.bold = truthy(attr(rp, "b"));
                    s.font.italic = truthy(attr(rp, "i"));
                    if (auto f = child(rp, "solidFill")) s.font.color = readDrawingColor(f);
                    if (auto l = child(rp, "latin")) s.font.name = qs(attr(l, "typeface"));
                    first = false;
                }
            } else if (is(r, "br")) {
                line += QLatin1Char('\n');
            } else if (is(r, "endParaRPr") && first) {
                // The end-of-paragraph properties supply a size for text that has no formatted run
                // yet. `first` stays true, so a later run that states its own size replaces it.
                if (auto sz = attr(r, "sz")) s.font.size = sz.as_double() / 100.0;
            }
        }
        paras << line;
    }
    // Paragraphs and explicit breaks both end up as line feeds, so the two can no longer be told
    // apart in the text.
    s.text = paras.join(QLatin1Char('\n'));
}

// What readShape needs at each level of its recursion. The package and the sheet are borrowed;
// rels belongs to the drawing part and resolves the picture ids.
struct DrawCtx {
    const Parts* zip;
    QMap<QString, QString> rels;
    Worksheet* ws;
};

// Builds one shape, and for a group its whole subtree. The position goes out through outXfrm
// because only the caller knows how to use it: a group turns it into an offset within itself,
// while readDrawing works from the anchor. Null means the element is skipped.
std::unique_ptr<Shape> readShape(const pugi::xml_node& n, DrawCtx& ctx, Xfrm* outXfrm)
{
    auto s = std::make_unique<Shape>();
    pugi::xml_node nv, spPr;
    if (is(n, "grpSp")) {
        s->kind = Shape::Kind::Group;
        nv = child(child(n, "nvGrpSpPr"), "cNvPr");
        const Xfrm gx = readXfrm(child(n, "grpSpPr"));
        *outXfrm = gx;
        s->width = gx.cx;
        s->height = gx.cy;
        // A group is only a container and draws neither fill nor outline; readSpPr is not called
        // for it.
        s->lineVisible = s->fillVisible = false;
        // Children are placed in the group's own coordinate space. If that is 200 wide and the
        // group 100, fx is 0.5, and a child 40 to the right of chx gets relLeft 20. An empty child
        // space gives 1, which avoids dividing by zero.
        const double fx = gx.chcx > 0 ? gx.cx / gx.chcx : 1.0, fy = gx.chcy > 0 ? gx.cy / gx.chcy : 1.0;
        for (auto c : n.children()) {
            if (!is(c, "sp") && !is(c, "pic") && !is(c, "cxnSp") && !is(c, "grpSp")) continue;
            Xfrm cx;
            auto cs = readShape(c, ctx, &cx);
            if (!cs) continue;
            cs->relLeft = (cx.x - gx.chx) * fx;
            cs->relTop = (cx.y - gx.chy) * fy;
            cs->width *= fx;
            cs->height *= fy;
            // The points of a polyline were already scaled to its own size when it was read, so
            // they have to shrink or grow with that size here.
            for (auto& p : cs->points) p = QPointF(p.x() * fx, p.y() * fy);
            // A raw pointer back to the parent. It stays valid when the group is handed on, since
            // moving the unique_ptr does not move the Shape.
            cs->parent = s.get();
            s->children.push_back(std::move(cs));
        }
    } else if (is(n, "pic")) {
        s->kind = Shape::Kind::Picture;
        nv = child(child(n, "nvPicPr"), "cNvPr");
        s->lockAspect = truthy(attr(child(child(child(n, "nvPicPr"), "cNvPicPr"), "picLocks"), "noChangeAspect"));
        spPr = child(n, "spPr");
        const QString rid = qs(attr(child(child(n, "blipFill"), "blip"), "embed"));
        // An unknown or missing id looks up as an empty path, which leads to empty image data and
        // a null result below.
        const QString target = ctx.rels.value(rid);
        s->imageData = ctx.zip->value(target);
        // The type comes from the leading bytes, not from the member's name. Whatever does not
        // start as a PNG is labelled jpeg.
        s->imageExt = s->imageData.startsWith("\x89PNG") ? QStringLiteral("png") : QStringLiteral("jpeg");
        const QSize px = InspectPicture(s->imageData).upright();
        // Pixels are taken at 96 to the inch and points at 72, hence 0.75: a picture 400 pixels
        // wide is 300 pt.
        s->naturalWidth = px.width() * 0.75;
        s->naturalHeight = px.height() * 0.75;
        if (s->imageData.isEmpty()) return nullptr;  // linked pictures are not carried
    } else if (is(n, "cxnSp")) {
        s->kind = Shape::Kind::Line;
        nv = child(child(n, "nvCxnSpPr"), "cNvPr");
        spPr = child(n, "spPr");
    } else if (is(n, "sp")) {
        nv = child(child(n, "nvSpPr"), "cNvPr");
        spPr = child(n, "spPr");
        const bool txBox = truthy(attr(child(child(n, "nvSpPr"), "cNvSpPr"), "txBox"));
        if (auto cg = child(spPr, "custGeom")) {
            s->kind = Shape::Kind::Polyline;
            auto path = child(child(cg, "pathLst"), "path");
            const double pw = attr(path, "w").as_double(), ph = attr(path, "h").as_double();
            const Xfrm x = readXfrm(spPr);
            // The path has its own units, stretched to the size of the shape. With w = 25400 (2
            // pt) and a shape 4 pt wide, sx is 2 and a point at 12700 lands at 2 pt. A path
            // without a size is taken to be in EMU already.
            const double sx = pw > 0 ? x.cx / (pw / kEmuPerPt) : 1.0, sy = ph > 0 ? x.cy / (ph / kEmuPerPt) : 1.0;
            for (auto seg : path.children()) {
                if (is(seg, "close")) {
                    s->closed = true;
                    continue;
                }
                // Of a curve segment only the end point is kept, its last pt. The control points
                // are dropped and `smooth` records that the line was curved.
                if (is(seg, "cubicBezTo")) s->smooth = true;
                pugi::xml_node last;
                for (auto pt : seg.children())
                    if (is(pt, "pt")) last = pt;
                if (last) s->points.emplace_back(emuPt(attr(last, "x")) * sx, emuPt(attr(last, "y")) * sy);
            }
        } else {
            // A shape without a preset counts as a rectangle, and so does a preset that is not
            // listed. The txBox flag matters only here, to tell a text box from a rectangle.
            const char* prst = attr(child(spPr, "prstGeom"), "prst").as_string("rect");
            if (!std::strcmp(prst, "ellipse")) s->kind = Shape::Kind::Oval;
            else if (!std::strcmp(prst, "line") || !std::strcmp(prst, "straightConnector1")) s->kind = Shape::Kind::Line;
            else s->kind = txBox ? Shape::Kind::TextBox : Shape::Kind::Rectangle;
        }
        readTxBody(child(n, "txBody"), *s);
    } else {
        return nullptr;
    }
    s->id = attr(nv, "id").as_int();
    s->name = qs(attr(nv, "name"));
    ctx.ws->noteShapeId(s->id);
    // A group has taken its size from grpSpPr above and has no spPr. For the rest this must follow
    // the choice of kind, which readSpPr depends on.
    if (s->kind != Shape::Kind::Group) {
        const Xfrm x = readXfrm(spPr);
        *outXfrm = x;
        s->width = x.cx;
        s->height = x.cy;
        s->flipH = x.flipH;
        s->flipV = x.flipV;
        readSpPr(spPr, *s);
    }
    // A closed outline ends on its starting point, so consumers can draw it as a plain run of
    // points. The point is added only if the path did not already return there.
    if (s->kind == Shape::Kind::Polyline && s->closed && !s->points.empty() && s->points.front() != s->points.back())
        s->points.push_back(s->points.front());
    return s;
}

// Each child of the drawing's root is an anchor that ties one shape to the sheet. An unreadable
// drawing part adds no shapes and does not fail the sheet, unlike an unreadable worksheet part.
void readDrawing(Worksheet& ws, const Parts& zip, const QString& part)
{
    pugi::xml_document doc;
    if (!parse(doc, zip.value(part))) return;
    DrawCtx ctx{&zip, readRels(zip, part), &ws};
    for (auto a : doc.first_child().children()) {
        pugi::xml_node shapeNode;
        // The first shape element is the anchor's content; its other children are positions and
        // client data.
        for (auto c : a.children())
            if (is(c, "sp") || is(c, "pic") || is(c, "cxnSp") || is(c, "grpSp")) {
                shapeNode = c;
                break;
            }
        if (!shapeNode) continue;
        Xfrm x;
        auto s = readShape(shapeNode, ctx, &x);
        if (!s) continue;
        if (is(a, "absoluteAnchor")) {
            auto pos = child(a, "pos");
            x.x = emuPt(attr(pos, "x"));
            x.y = emuPt(attr(pos, "y"));
            s->placement = xlFreeFloating;
            // Taken before the move, which leaves s empty. The position is set through the sheet
            // once the shape is in its list.
            Shape* p = s.get();
            ws.shapesRef().push_back(std::move(s));
            ws.setShapeLeft(p, x.x);
            ws.setShapeTop(p, x.y);
            continue;
        }
        auto from = child(a, "from");
        // The file counts columns and rows from 0, the engine from 1: col 2 becomes anchorCol 3.
        // Missing text reads as 0 and gives the first column or row.
        s->anchorCol = std::atoi(child(from, "col").text().get()) + 1;
        s->anchorRow = std::atoi(child(from, "row").text().get()) + 1;
        s->colOffset = std::atoll(child(from, "colOff").text().get()) / kEmuPerPt;
        s->rowOffset = std::atoll(child(from, "rowOff").text().get()) / kEmuPerPt;
        // Without editAs, a one-cell anchor moves with its cell and keeps its size, while a
        // two-cell anchor moves and stretches.
        const char* editAs = attr(a, "editAs").as_string(is(a, "oneCellAnchor") ? "oneCell" : "twoCell");
        s->placement = !std::strcmp(editAs, "oneCell") ? xlMove : !std::strcmp(editAs, "absolute") ? xlFreeFloating : xlMoveAndSize;
        if (is(a, "oneCellAnchor")) {
            auto ext = child(a, "ext");
            // Falls back to the anchor's own size when the shape's transform gave no width.
            if (ext && s->width == 0) {
                s->width = emuPt(attr(ext, "cx"));
                s->height = emuPt(attr(ext, "cy"));
            }
        }
        ws.shapesRef().push_back(std::move(s));
    }
}

// Fills one worksheet from its part. sst and xf must be complete beforehand, since the cells refer
// to both by index. An unreadable part throws: the caller decides whether that loses the whole
// workbook or just this sheet.
void readSheet(Worksheet& ws, Workbook& wb, const Parts& zip, const QString& part,
               const std::vector<SstEntry>& sst, const std::vector<uint32_t>& xf)
{
    pugi::xml_document doc;
    if (!parse(doc, zip.value(part))) throw std::runtime_error("worksheet part is not XML");
    const auto root = doc.first_child();
    auto styleOf = [&](const pugi::xml_attribute& a) -> uint32_t {
        const size_t i = a.as_uint();
        // A missing attribute counts as index 0. An index past the end of the map gives style 0.
        return i < xf.size() ? xf[i] : 0;
    };
    PageSetup& ps = ws.pageSetup();
    if (auto pr = child(root, "sheetPr")) {
        // Keeps the last six hex digits, dropping the alpha: "FFC00000" becomes "C00000".
        if (auto tc = child(pr, "tabColor")) ws.tabColor = qs(attr(tc, "rgb")).right(6);
        ps.fitToPages = truthy(attr(child(pr, "pageSetUpPr"), "fitToPage"));
    }
    if (auto sv = child(child(root, "sheetViews"), "sheetView")) {
        ws.tabSelected = truthy(attr(sv, "tabSelected"));
        ws.showGridlines = truthy(attr(sv, "showGridLines"), true);
        ws.viewZoom = attr(sv, "zoomScale").as_int(100);
        if (auto sel = child(sv, "selection"))
            if (auto ac = attr(sel, "activeCell")) ws.activeCell = qs(ac);
    }
    if (auto f = child(root, "sheetFormatPr")) {
        if (auto h = attr(f, "defaultRowHeight")) ws.setDefaultRowHeight(h.as_double());
        // defaultColWidth is in the file's width units and needs converting. baseColWidth is a
        // plain count of characters and serves only if the other is missing.
        if (auto w = attr(f, "defaultColWidth")) ws.setDefaultColumnWidth(wb.fileWidthToChars(w.as_double()));
        else if (auto b = attr(f, "baseColWidth")) ws.setDefaultColumnWidth(b.as_double());
    }
    auto& cols = ws.colsRef();
    for (auto c : child(root, "cols").children()) {
        const int mn = attr(c, "min").as_int(), mx = std::min(attr(c, "max").as_int(), kMaxCols);
        if (mn < 1 || mx < mn) continue;
        // A trailing run to the last column carries no width of its own worth keeping per column.
        const int last = mx == kMaxCols && mn < kMaxCols ? std::max(mn, 256) : mx;
        if (int(cols.size()) < last) cols.resize(size_t(last));
        for (int i = mn; i <= last; ++i) {
            auto& ci = cols[size_t(i - 1)];
            // A width is stored only when the element brings one, so a run that just hides or
            // styles its columns leaves ci.width alone.
            if (truthy(attr(c, "customWidth")) || attr(c, "width")) ci.width = attr(c, "width").as_double();
            ci.hidden = truthy(attr(c, "hidden"));
            if (auto s = attr(c, "style")) ci.style = int32_t(styleOf(s));
        }
    }
    auto& rows = ws.rowsRef();
    int nextRow = 1;
    static const char* const rowNames[] = {"r", "ht", "customHeight", "hidden", "customFormat", "s"};
    static const char* const cellNames[] = {"r", "s", "t"};
    for (auto r : child(root, "sheetData").children()) {
        if (!is(r, "row")) continue;
        const auto ra = attrs(r, rowNames);
        // A row without a number follows the one before it, and the first such row is row 1.
        const int ri = ra[0] ? ra[0].as_int() : nextRow;
        if (ri < 1 || ri > kMaxRows) continue;
        nextRow = ri + 1;
        if (int(rows.size()) < ri) rows.resize(size_t(ri));
        // The reference is taken after the resize, which may move the rows. rows[0] is row 1.
        auto& row = rows[size_t(ri - 1)];
        if (ra[1]) row.height = ra[1].as_double();
        row.custom = truthy(ra[2]);
        row.hidden = truthy(ra[3]);
        // The row's "s" counts only together with customFormat; without the flag the row gets no
        // style of its own.
        if (truthy(ra[4])) row.style = int32_t(styleOf(ra[5]));
        int nextCol = 1;
        for (auto c : r.children()) {
            if (!is(c, "c")) continue;
            const auto ca = attrs(c, cellNames);
            int cr = ri, cc = nextCol;
            // A cell without a reference stands right of the previous one. After "C5" a bare cell
            // is column 4.
            if (ca[0]) parseRef(ca[0].value(), &cr, &cc);
            if (cc < 1 || cc > kMaxCols) continue;
            nextCol = cc + 1;
            if (int(row.cells.size()) < cc) row.cells.resize(size_t(cc));
            Cell& cell = row.cells[size_t(cc - 1)];
            // Set before any content is looked at, so an empty cell still carries its borders and
            // fill.
            cell.style = styleOf(ca[1]);
            const char* t = ca[2].as_string("n");
            pugi::xml_node v, f;
            for (pugi::xml_node k = c.first_child(); k; k = k.next_sibling()) {
                if (!v && localIs(k.name(), "v")) v = k;
                else if (!f && localIs(k.name(), "f")) f = k;
            }
            // With a formula present, the stored result is not read. An f without text, as the
            // later cells of a shared formula have, falls through and the cell takes its stored
            // value instead.
            if (f && f.text().get()[0]) {
                cell.type = Cell::Formula;
                cell.text = qs(f.text().get());
                continue;
            }
            if (!std::strcmp(t, "s")) {
                if (!v) continue;
                // The value is a position in the shared strings, not the text. A position past the
                // end leaves the cell without content.
                const size_t i = v.text().as_uint();
                if (i < sst.size()) {
                    // An empty string without runs makes the cell Empty, not a Text cell of length
                    // zero.
                    cell.type = sst[i].isEmpty() && !sst[i].rich() ? Cell::Empty : Cell::Text;
                    cell.text = sst[i];
                }
            } else if (!std::strcmp(t, "inlineStr")) {
                cell.text = readStringItem(child(c, "is"));
                cell.type = cell.text.isEmpty() ? Cell::Empty : Cell::Text;
            } else if (!std::strcmp(t, "str")) {
                cell.type = Cell::Text;
                cell.text = qs(v.text().get());
            } else if (!std::strcmp(t, "b")) {
                cell.type = Cell::Bool;
                cell.num = v.text().as_int() != 0 ? 1 : 0;
            } else if (!std::strcmp(t, "e")) {
                cell.type = Cell::Error;
                cell.text = qs(v.text().get());
            } else if (v) {
                cell.type = Cell::Number;
                // Reached for "n", which a missing type defaults to, and for any type not handled
                // above.
                cell.num = v.text().as_double();
            }
        }
    }
    for (auto m : child(root, "mergeCells").children()) {
        CellRect rc;
        // References that do not parse, and merges of a single cell, are dropped.
        if (parseAddress(qs(attr(m, "ref")), &rc) && !rc.isSingle()) ws.mergesRef().push_back(rc);
    }
    if (auto po = child(root, "printOptions")) {
        ps.centerHorizontally = truthy(attr(po, "horizontalCentered"));
        ps.centerVertically = truthy(attr(po, "verticalCentered"));
        ps.printGridlines = truthy(attr(po, "gridLines"));
    }
    if (auto pm = child(root, "pageMargins")) {
        // The margins are in inches. These defaults fill in for attributes missing from the
        // element; if the element itself is missing, the PageSetup keeps its own values.
        ps.leftMargin = attr(pm, "left").as_double(0.7);
        ps.rightMargin = attr(pm, "right").as_double(0.7);
        ps.topMargin = attr(pm, "top").as_double(0.75);
        ps.bottomMargin = attr(pm, "bottom").as_double(0.75);
        ps.headerMargin = attr(pm, "header").as_double(0.3);
        ps.footerMargin = attr(pm, "footer").as_double(0.3);
    }
    if (auto pg = child(root, "pageSetup")) {
        // The default 9 is xlPaperA4.
        ps.paperSize = attr(pg, "paperSize").as_int(9);
        ps.zoom = attr(pg, "scale").as_int(100);
        ps.orientation = std::strcmp(attr(pg, "orientation").as_string("portrait"), "landscape") == 0 ? xlLandscape : xlPortrait;
        ps.fitToPagesWide = attr(pg, "fitToWidth").as_int(1);
        ps.fitToPagesTall = attr(pg, "fitToHeight").as_int(1);
        // The number counts only if the file says to use it; otherwise firstPageNumber is left as
        // it was.
        if (truthy(attr(pg, "useFirstPageNumber"))) ps.firstPageNumber = attr(pg, "firstPageNumber").as_int();
    }
    if (auto hf = child(root, "headerFooter")) {
        splitHeaderFooter(qs(child(hf, "oddHeader").text().get()), &ps.leftHeader, &ps.centerHeader, &ps.rightHeader);
        splitHeaderFooter(qs(child(hf, "oddFooter").text().get()), &ps.leftFooter, &ps.centerFooter, &ps.rightFooter);
    }
    // The file names the row before the break, the engine the first row after it: id 20 is stored
    // as 21. Breaks explicitly marked as not manual are left out, and columns follow the same
    // rule.
    for (auto b : child(root, "rowBreaks").children())
        if (truthy(attr(b, "man"), true)) ws.rowBreaksRef().insert(attr(b, "id").as_int() + 1);
    for (auto b : child(root, "colBreaks").children())
        if (truthy(attr(b, "man"), true)) ws.colBreaksRef().insert(attr(b, "id").as_int() + 1);
    if (auto d = child(root, "drawing")) {
        const auto rels = readRels(zip, part);
        // The drawing element holds only an id, so the sheet's own relationships give the part. An
        // id that does not resolve leaves the sheet without shapes.
        const QString target = rels.value(qs(attr(d, "id")));
        if (!target.isEmpty()) readDrawing(ws, zip, target);
    }
}

QString stripSheet(const QString& ref)
{
    // "'Sheet 1'!$A$1:$B$2" -> "$A$1:$B$2" for each comma-separated area.
    QStringList out;
    // Commas inside a quoted sheet name do not separate areas: "'A,B'!$A$1,'A,B'!$C$3" gives
    // "$A$1,$C$3". An apostrophe doubled within a name flips `quoted` twice and so changes
    // nothing.
    QString cur;
    bool quoted = false;
    QStringList pieces;
    for (QChar ch : ref) {
        if (ch == u'\'') quoted = !quoted;
        if (ch == u',' && !quoted) {
            pieces << cur;
            cur.clear();
            continue;
        }
        cur += ch;
    }
    pieces << cur;
    for (const QString& p : pieces) {
        // The last exclamation mark is the separator, since a quoted sheet name may contain one
        // itself.
        const int bang = p.lastIndexOf(QLatin1Char('!'));
        out << (bang >= 0 ? p.mid(bang + 1) : p);
    }
    return out.join(QLatin1Char(','));
}

}  // namespace

// The parts a workbook read on demand keeps until its sheets are read: the
// package (open, each sheet's members inflated as the sheet is read), the
// shared strings and the style map (both read once), and the sheets waiting
// with their parts. Kept while a sheet failed, so the failure stays known.
struct Workbook::SheetSource {
    // Recursive because readAllPending holds it while it calls readPending, which locks again.
    std::recursive_mutex lock;
    ZipReader zip;
    std::vector<SstEntry> sst;
    std::vector<uint32_t> xf;
    // The worksheets belong to the workbook's sheets_. Entries here and in `failed` are
    // dereferenced later, so a sheet has to be taken out with forgetPending before it is
    // destroyed.
    std::vector<std::pair<const Worksheet*, QString>> pending;  // sheet, its part
    std::vector<std::pair<const Worksheet*, QString>> failed;   // sheet, why
};

std::unique_ptr<Workbook> Workbook::open(const QString& path, QString* error) { return read(path, error, false); }

std::unique_ptr<Workbook> Workbook::openOnDemand(const QString& path, QString* error) { return read(path, error, true); }

// Works from the package relationships to the workbook part, then styles, theme and strings, then
// the sheet list and defined names, and last the sheets themselves. Failure gives null, with the
// reason in *error if the caller passed one.
std::unique_ptr<Workbook> Workbook::read(const QString& path, QString* error, bool onDemand)
{
    try {
        auto src = std::make_shared<SheetSource>();
        if (!QFileInfo(path).isFile()) {
            if (error) *error = QStringLiteral("ファイルがありません: ") + path;
            return nullptr;
        }
        // Read whole, every member now (and checked whole); read on demand,
        // a member when the workbook part, the styles, the strings or a
        // sheet being read needs it, so a report that copies one sheet of a
        // template inflates that sheet's members only.
        QMap<QString, QByteArray> all;
        // Both openers are given `error` and report their own failure, so no text is added here.
        if (onDemand ? !src->zip.open(path, error) : !readZip(path, &all, error)) return nullptr;
        const Parts zip = onDemand ? Parts(&src->zip) : Parts(&all);
        // The usual location, used when the package relationships are missing or name no main
        // document.
        QString wbPart = QStringLiteral("xl/workbook.xml");
        {
            pugi::xml_document doc;
            if (parse(doc, zip.value(QStringLiteral("_rels/.rels"))))
                for (auto r : doc.first_child().children())
                    if (qs(attr(r, "Type")).endsWith(QLatin1String("/officeDocument")))
                        wbPart = resolve(QString(), qs(attr(r, "Target")));
        }
        if (!zip.contains(wbPart)) {
            if (error) *error = QStringLiteral("ブックの形式ではありません: ") + path;
            return nullptr;
        }
        auto wb = std::make_unique<Workbook>();
        const auto rels = readRels(zip, wbPart);
        QString stylesPart, sstPart, themePart;
        {
            // Read a second time because readRels keeps ids and targets but not types, and these
            // three parts are found by type.
            const QString relsPart = relsPathOf(wbPart);
            pugi::xml_document doc;
            if (zip.contains(relsPart) && parse(doc, zip.value(relsPart)))
                for (auto r : doc.first_child().children()) {
                    const QString type = qs(attr(r, "Type"));
                    const QString target = resolve(wbPart, qs(attr(r, "Target")));
                    if (type.endsWith(QLatin1String("/styles"))) stylesPart = target;
                    else if (type.endsWith(QLatin1String("/sharedStrings"))) sstPart = target;
                    else if (type.endsWith(QLatin1String("/theme"))) themePart = target;
                }
        }
        // Without a styles part the path and so the data are empty, which yields an empty style
        // map.
        src->xf = readStyles(*wb, zip.value(stylesPart));
        if (!themePart.isEmpty()) wb->themeXml = zip.value(themePart);
        if (!sstPart.isEmpty()) {
            pugi::xml_document doc;
            if (parse(doc, zip.value(sstPart)))
                for (auto si : doc.first_child().children())
                    if (is(si, "si")) src->sst.push_back(readStringItem(si));
        }
        pugi::xml_document wdoc;
        if (!parse(wdoc, zip.value(wbPart))) {
            if (error) *error = QStringLiteral("ブックが壊れています: ") + path;
            return nullptr;
        }
        const auto root = wdoc.first_child();
        for (auto s : child(root, "sheets").children()) {
            if (!is(s, "sheet")) continue;
            const QString name = qs(attr(s, "name"));
            // This finds the prefixed relationship id. The element's sheetId has a different local
            // name and is not matched.
            const QString part = rels.value(qs(attr(s, "id")));
            if (!zip.contains(part)) continue;  // chart sheets and missing parts are skipped
            auto ws = std::make_unique<Worksheet>(wb.get(), name);
            // The pointer stays good after the next line, because moving the unique_ptr into
            // sheets_ leaves the Worksheet where it is.
            src->pending.emplace_back(ws.get(), part);
            wb->sheets_.push_back(std::move(ws));
        }
        if (wb->sheets_.empty()) {
            if (error) *error = QStringLiteral("ブックにワークシートがありません: ") + path;
            return nullptr;
        }
        // The clamp needs an upper bound of at least 0, which the check for an empty sheet list
        // just above guarantees.
        wb->setActiveIndex(std::clamp(attr(child(child(root, "bookViews"), "workbookView"), "activeTab").as_int(), 0,
                                      wb->sheetCount() - 1));
        // The print areas and titles go to the sheets' page setup, which the
        // reading of a sheet leaves as it finds them.
        for (auto dn : child(root, "definedNames").children()) {
            const QString name = qs(attr(dn, "name"));
            // -1 marks a name that belongs to the whole workbook.
            const int local = attr(dn, "localSheetId") ? attr(dn, "localSheetId").as_int() : -1;
            const QString formula = qs(dn.text().get());
            Worksheet* ws = local >= 0 && local < int(wb->sheets_.size()) ? wb->sheets_[size_t(local)].get() : nullptr;
            if (ws && name == QLatin1String("_xlnm.Print_Area")) {
                QStringList areas;
                for (const QString& part : stripSheet(formula).split(QLatin1Char(','))) {
                    CellRect rc;
                    // An area that parses is rewritten as an absolute address. One that does not
                    // is kept as written, so it is not lost.
                    areas << (parseAddress(part, &rc) ? Range(ws, rc).address(true) : part);
                }
                ws->pageSetup().printArea = areas.join(QLatin1Char(','));
            } else if (ws && name == QLatin1String("_xlnm.Print_Titles")) {
                for (const QString& part : stripSheet(formula).split(QLatin1Char(','))) {
                    CellRect rc;
                    if (!parseAddress(part, &rc)) continue;
                    const QString abs = Range(ws, rc).address(true);
                    // An area across all columns, such as "$1:$2", is the repeated rows; any other
                    // is the repeated columns. One defined name may hold both, separated by a
                    // comma.
                    if (rc.c1 == 1 && rc.c2 == kMaxCols) ws->pageSetup().printTitleRows = abs;
                    else ws->pageSetup().printTitleColumns = abs;
                }
            } else {
                wb->definedNames().push_back({name, local, formula});
            }
        }
        if (onDemand) {
            // Only a workbook read on demand has source_. Moving the shared_ptr leaves the
            // SheetSource in place, so the open package stays usable for the sheets read later.
            wb->source_ = std::move(src);
        } else {
            // Every sheet now: a workbook that has one it cannot read is not opened.
            for (const auto& [ws, part] : src->pending)
                readSheet(*const_cast<Worksheet*>(ws), *wb, zip, part, src->sst, src->xf);
        }
        wb->path_ = QFileInfo(path).absoluteFilePath();
        wb->saved_ = true;
        return wb;
    } catch (const std::exception& e) {
        // Catches what Parts::value and readSheet throw. The half-built workbook is released on
        // the way out.
        if (error) *error = QStringLiteral("ブックを読み取れません: ") + QString::fromUtf8(e.what());
        return nullptr;
    }
}

// Reads one waiting sheet on first need. True means the sheet is not waiting any more, whether
// read now or earlier; false means it failed, now or before. It needs source_ to be set. The
// method is const because filling in a sheet counts as completing the workbook, not changing it,
// hence the casts.
bool Workbook::readPending(const Worksheet* ws) const
{
    SheetSource& src = *source_;
    // Held for the whole reading, so a second thread that asks for the same sheet waits and then
    // finds it done.
    const std::lock_guard<std::recursive_mutex> hold(src.lock);
    // A failed sheet is no longer pending, so without this test a second request would report it
    // as read.
    for (const auto& f : src.failed)
        if (f.first == ws) return false;
    const auto it = std::find_if(src.pending.begin(), src.pending.end(), [ws](const auto& p) { return p.first == ws; });
    if (it == src.pending.end()) return true;
    // Copied out because erasing the entry below destroys the original.
    const QString part = it->second;
    src.pending.erase(it);  // taken first: the reading asks for nothing of its own sheet again
    Worksheet& sheet = *const_cast<Worksheet*>(ws);
    try {
        readSheet(sheet, *const_cast<Workbook*>(this), Parts(&src.zip), part, src.sst, src.xf);
    } catch (const std::exception& e) {
        src.failed.emplace_back(ws, QStringLiteral("シート「%1」を読み取れません: %2").arg(ws->name(), QString::fromUtf8(e.what())));
        return false;
    }
    if (src.pending.empty()) {
        // Nothing left to read: the package, strings and styles go.
        src.zip.close();
        src.sst.clear();
        src.xf.clear();
    }
    return true;
}

// Reads on past a failure, so the sheets that can be read are, and then reports the first failure
// recorded. The loop ends because each readPending call removes its sheet from `pending`, even
// when the reading fails.
bool Workbook::readAllPending(QString* error) const
{
    SheetSource& src = *source_;
    const std::lock_guard<std::recursive_mutex> hold(src.lock);
    while (!src.pending.empty()) readPending(src.pending.front().first);
    if (src.failed.empty()) return true;
    if (error) *error = src.failed.front().second;
    return false;
}

// Drops a sheet from both lists, so readAllPending no longer tries to read it and no longer
// reports its earlier failure.
void Workbook::forgetPending(const Worksheet* ws)
{
    SheetSource& src = *source_;
    const std::lock_guard<std::recursive_mutex> hold(src.lock);
    const auto same = [ws](const auto& p) { return p.first == ws; };
    src.pending.erase(std::remove_if(src.pending.begin(), src.pending.end(), same), src.pending.end());
    src.failed.erase(std::remove_if(src.failed.begin(), src.failed.end(), same), src.failed.end());
}

QString Workbook::sheetError(const QString& name) const
{
    // A workbook read whole has no source_, and none of its sheets can have failed, since it would
    // not have been opened.
    if (!source_) return QString();
    SheetSource& src = *source_;
    const std::lock_guard<std::recursive_mutex> hold(src.lock);
    for (const auto& [ws, why] : src.failed)
        if (ws->name().compare(name, Qt::CaseInsensitive) == 0) return why;
    return QString();
}

}  // namespace fendle::xlsx
