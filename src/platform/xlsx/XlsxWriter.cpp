// Writing a workbook as an .xlsx package: the parts are serialised straight
// into byte buffers (no DOM), then zipped to a temporary file that replaces
// the target only when complete.

#include "platform/os/FileSync.h"
#include "platform/xlsx/PictureData.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/XlConstants.h"
#include "platform/xlsx/Zip.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace fendle::xlsx {

namespace {

// Turns a Workbook into package parts. Workbook::write first makes the small fixed parts in
// memory, then streams each sheet and its drawing through Out into the ZipWriter, and ends with
// styles, shared strings, theme and pictures. That order matters: writing the sheets fills
// SharedStrings, and writing the drawings fills the media list, so both can go out only after the
// last sheet. Part names, content types and relationship ids are worked out in separate places
// from the same sheet order and have to stay in step.
constexpr double kXlsxWriterEmuPerPt = 12700.0;

// A part being written: its bytes gather in a buffer which, when the part
// streams into the package (sink set), goes to the zip writer every
// kSpillBytes, so a sheet of a million cells never stands whole in memory.
constexpr qsizetype kSpillBytes = 1 << 18;

// With a sink set, the owner must call flush() after the last piece, since up to kSpillBytes can
// still be waiting in b. Without a sink the whole part stays in b, and the caller takes it from
// there.
struct Out {
    QByteArray b;
    ZipWriter* sink = nullptr;
    Out() = default;
    // The 4 KB above the spill mark lets the pieces that cross the mark land in the same
    // allocation: the buffer is emptied at the next spill() call, not at the moment 256 KB is
    // reached.
    explicit Out(ZipWriter* zip) : sink(zip) { b.reserve(kSpillBytes + (1 << 12)); }
    // Hands the bytes gathered to the package once there are enough of them.
    void spill()
    {
        // Called at the ends of rows, items and shapes, not inside put(), so the buffer may pass
        // kSpillBytes by the length of one such unit.
        if (sink && b.size() >= kSpillBytes) flush();
    }
    void flush()
    {
        // A part kept in memory has nowhere to send its bytes; returning here keeps them in b,
        // which is why shared code may call spill() on either kind of Out.
        if (!sink) return;
        sink->write(b);
        b.resize(0);  // keeps the buffer
    }
    // Bytes at the end of the buffer: copied into room made ahead (the
    // buffer's own append checks more than a part of many small pieces can
    // afford, a sheet's markup being thousands of them).
    void put(const char* s, size_t n)
    {
        // s must not point into b: the reserve below may move the buffer before the copy. The
        // offset is kept as a number for the same reason, and the write pointer is taken after the
        // resize.
        const qsizetype at = b.size();
        // At least doubling the capacity keeps the number of reallocations logarithmic in the size
        // of a part that grows in memory. A piece larger than the doubled capacity gets exactly
        // the room it needs.
        if (b.capacity() - at < qsizetype(n)) b.reserve(std::max(at + qsizetype(n), 2 * b.capacity()));
        b.resize(at + qsizetype(n));
        std::memcpy(b.data() + at, s, n);
    }
    // Raw markup, copied without escaping and needing a terminating zero. Text that comes from the
    // workbook goes through esc() instead, or an ampersand in it would break the XML.
    Out& operator<<(const char* s)
    {
        put(s, std::strlen(s));
        return *this;
    }
    Out& operator<<(const QByteArray& s)
    {
        put(s.constData(), size_t(s.size()));
        return *this;
    }
    Out& operator<<(int v)
    {
        char buf[16];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        put(buf, size_t(r.ptr - buf));
        return *this;
    }
    Out& operator<<(long long v)
    {
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        put(buf, size_t(r.ptr - buf));
        return *this;
    }
    // Shortest digits that read back as the same double, with a point as decimal separator
    // whatever the locale: 0.1 gives "0.1", not seventeen digits. The longest result is 24
    // characters. An infinity or NaN would come out as "inf" or "nan", so callers must pass finite
    // values, as sheetXml checks for number cells.
    Out& num(double v)
    {
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        put(buf, size_t(r.ptr - buf));
        return *this;
    }
    // XML-escaped text in UTF-8; characters XML 1.0 forbids are dropped, a
    // lone surrogate becomes '?' (as QString::toUtf8 makes it).
    Out& esc(QStringView s)
    {
        const qsizetype at = b.size();
        // Room for the worst case is made once so that the loop can write through p without bounds
        // checks; the resize at the end gives back the rest. "A&B" is 3 units: 18 bytes are made
        // ready, 7 are used. In UTF-8 a single unit takes at most 3 bytes and a surrogate pair 4,
        // both below the 6 per unit. A longer entity added to the switch would need a larger
        // factor.
        b.resize(at + s.size() * 6);  // the longest a UTF-16 unit becomes ("&quot;")
        char* p = b.data() + at;
        const char16_t* u = s.utf16();
        const qsizetype n = s.size();
        for (qsizetype i = 0; i < n; ++i) {
            char32_t c = u[i];
            if (c < 0x80) {
                switch (c) {
                case '&': std::memcpy(p, "&amp;", 5); p += 5; break;
                case '<': std::memcpy(p, "&lt;", 4); p += 4; break;
                case '>': std::memcpy(p, "&gt;", 4); p += 4; break;
                case '"': std::memcpy(p, "&quot;", 6); p += 6; break;
                default:
                    // This break leaves the switch without writing, which drops the control
                    // character; tab, line feed and carriage return pass through.
                    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') break;
                    *p++ = char(c);
                }
                continue;
            }
            // A high surrogate counts as half of a pair only when a low one follows within the
            // text. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, and the extra ++i
            // skips the low half. Whatever surrogate is left after this test is a lone one.
            if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && u[i + 1] >= 0xDC00 && u[i + 1] <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(u[i + 1]) - 0xDC00);
                ++i;
            } else if (c >= 0xD800 && c <= 0xDFFF) {
                *p++ = '?';
                continue;
            }
            if (c < 0x800) {
                *p++ = char(0xC0 | (c >> 6));
                *p++ = char(0x80 | (c & 0x3F));
            } else if (c < 0x10000) {
                *p++ = char(0xE0 | (c >> 12));
                *p++ = char(0x80 | ((c >> 6) & 0x3F));
                *p++ = char(0x80 | (c & 0x3F));
            } else {
                *p++ = char(0xF0 | (c >> 18));
                *p++ = char(0x80 | ((c >> 12) & 0x3F));
                *p++ = char(0x80 | ((c >> 6) & 0x3F));
                *p++ = char(0x80 | (c & 0x3F));
            }
        }
        // p has moved by the bytes really written, so its distance from the start is the new
        // length. Nothing may touch b between taking p and this line, as a reallocation would
        // leave p dangling.
        b.resize(p - b.constData());
        return *this;
    }
};

long long emu(double pt) { return (long long)std::llround(pt * kXlsxWriterEmuPerPt); }

// Gives only the attributes, without an element, so that the same text serves font colours, fill
// foregrounds and border edges. c.rgb changes meaning with the kind: a 24-bit RGB value, the
// number of a theme colour, or the number of a palette colour.
QByteArray colorAttrs(const Color& c)
{
    char buf[64];
    switch (c.kind) {
    // The leading FF is the alpha byte of an ARGB value. The mask keeps stray high bits from
    // widening the six digits: 0x1F4E79 gives "FF1F4E79".
    case Color::Rgb: std::snprintf(buf, sizeof buf, "rgb=\"FF%06X\"", c.rgb & 0xFFFFFF); break;
    case Color::Theme:
        // A tint of zero leaves the theme colour as it is, so the attribute is left out.
        if (c.tint != 0)
            std::snprintf(buf, sizeof buf, "theme=\"%u\" tint=\"%.17g\"", c.rgb, c.tint);
        else
            std::snprintf(buf, sizeof buf, "theme=\"%u\"", c.rgb);
        break;
    case Color::Indexed: std::snprintf(buf, sizeof buf, "indexed=\"%u\"", c.rgb); break;
    default: std::snprintf(buf, sizeof buf, "auto=\"1\""); break;
    }
    return QByteArray(buf);
}

// The input has red in its lowest byte, the reverse of the order in which hex colours are written:
// 0x0000FF is pure red and gives "FF0000". Passing an ordinary RRGGBB number here would swap red
// and blue.
QByteArray hexRgb(long vb)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", int(vb & 0xFF), int((vb >> 8) & 0xFF), int((vb >> 16) & 0xFF));
    return QByteArray(buf);
}

// A null result means that no attribute is written, which the file format reads as general
// alignment. The caller tests for it before streaming, because Out would take the length of a null
// pointer.
const char* hName(HAlign h)
{
    switch (h) {
    case HAlign::Left: return "left";
    case HAlign::Center: return "center";
    case HAlign::Right: return "right";
    case HAlign::Fill: return "fill";
    case HAlign::Justify: return "justify";
    case HAlign::CenterContinuous: return "centerContinuous";
    case HAlign::Distributed: return "distributed";
    default: return nullptr;
    }
}

const char* vName(VAlign v)
{
    switch (v) {
    case VAlign::Top: return "top";
    case VAlign::Center: return "center";
    case VAlign::Justify: return "justify";
    case VAlign::Distributed: return "distributed";
    // Bottom ends up here as well; it is the format's default when the attribute is absent.
    default: return nullptr;
    }
}

// A font of the style sheet (<font>, its face in <name>) or of a rich-text run
// (<rPr>, its face in <rFont>).
void writeFont(Out& o, const Font& f, const Font& def, const char* tag = "font", const char* faceTag = "name")
{
    // def supplies nothing but the face, and only when f has no name of its own; size, colour and
    // the style flags come from f as they are. tag and faceTag have to be given as a matching
    // pair, since the two places name the face element differently.
    o << "<" << tag << ">";
    if (f.bold) o << "<b/>";
    if (f.italic) o << "<i/>";
    if (f.strike) o << "<strike/>";
    if (f.underline == 1) o << "<u/>";
    if (f.underline == 2) o << "<u val=\"double\"/>";
    o << "<sz val=\"";
    o.num(f.size) << "\"/>";
    if (f.color.isSet()) o << "<color " << colorAttrs(f.color) << "/>";
    o << "<" << faceTag << " val=\"";
    o.esc(f.name.isEmpty() ? def.name : f.name) << "\"/><family val=\"3\"/><charset val=\"128\"/></" << tag << ">";
}

QByteArray xmlHead() { return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"; }

// ------------------------------------------------------------------ styles
QByteArray stylesXml(const StyleTable& st)
{
    QHash<Font, int> fonts;
    QList<Font> fontList;
    QHash<Fill, int> fills;
    QList<Fill> fillList;
    QHash<Border, int> borders;
    QList<Border> borderList;
    QHash<QString, int> numFmts;
    QList<QPair<int, QString>> customFmts;
    // The two fills every package starts with.
    fillList << Fill() << Fill();
    struct Xf {
        int font, fill, border, numFmt;
    };
    std::vector<Xf> xfs;
    // The loop must visit the styles in ascending order without skipping one, because xfs[i] is
    // later paired with st.at(i).
    for (uint32_t i = 0; i < st.size(); ++i) {
        const CellStyle& s = st.at(i);
        Xf x;
        auto fi = fonts.constFind(s.font);
        if (fi == fonts.constEnd()) {
            fi = fonts.insert(s.font, int(fontList.size()));
            fontList << s.font;
        }
        x.font = fi.value();
        // A fill that is not solid is no fill at all here and shares entry 0, whatever colour it
        // may still carry.
        if (!s.fill.solid) {
            x.fill = 0;
        } else {
            auto li = fills.constFind(s.fill);
            if (li == fills.constEnd()) {
                li = fills.insert(s.fill, int(fillList.size()));
                fillList << s.fill;
            }
            x.fill = li.value();
        }
        auto bi = borders.constFind(s.border);
        if (bi == borders.constEnd()) {
            // Border 0 has to be the empty border, since the base style refers to borderId 0 and
            // the entries below treat 0 as nothing to apply. If the first style already has a
            // border, the empty one is put in ahead of it and that style gets index 1.
            if (borderList.isEmpty() && !(s.border == Border())) {
                borders.insert(Border(), 0);
                borderList << Border();
            }
            // Looked up again because the insert above changed the hash, and an iterator taken
            // before it may no longer be valid.
            bi = borders.constFind(s.border);
            if (bi == borders.constEnd()) {
                bi = borders.insert(s.border, int(borderList.size()));
                borderList << s.border;
            }
        }
        x.border = bi.value();
        int nf = builtinNumFmtId(s.numFmt);
        // A negative id means that the code is not one of the built-in formats. Numbers below 164
        // are reserved for those, so the package's own codes count up from 164: the third distinct
        // one gets 166, and a later style with the same code finds it again through numFmts.
        if (nf < 0) {
            auto ni = numFmts.constFind(s.numFmt);
            if (ni == numFmts.constEnd()) {
                ni = numFmts.insert(s.numFmt, 164 + int(customFmts.size()));
                customFmts << qMakePair(ni.value(), s.numFmt);
            }
            nf = ni.value();
        }
        x.numFmt = nf;
        xfs.push_back(x);
    }
    const Font& def = st.defaultFont();
    Out o;
    o << xmlHead()
      << "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    if (!customFmts.isEmpty()) {
        o << "<numFmts count=\"" << int(customFmts.size()) << "\">";
        for (const auto& [id, code] : customFmts) {
            o << "<numFmt numFmtId=\"" << id << "\" formatCode=\"";
            o.esc(code) << "\"/>";
        }
        o << "</numFmts>";
    }
    o << "<fonts count=\"" << int(fontList.size()) << "\">";
    for (const Font& f : fontList) writeFont(o, f, def);
    o << "</fonts><fills count=\"" << int(fillList.size()) << "\">"
      << "<fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill>";
    // Starts at 2 because the first two fills were just written by hand, while the count above
    // includes them. For a solid pattern the visible colour is the foreground one.
    for (int i = 2; i < fillList.size(); ++i)
        o << "<fill><patternFill patternType=\"solid\"><fgColor " << colorAttrs(fillList[i].color)
          << "/><bgColor indexed=\"64\"/></patternFill></fill>";
    o << "</fills><borders count=\"" << int(borderList.size()) << "\">";
    auto edge = [&](const char* tag, const BorderEdge& e) {
        // The empty element still has to be there in its place for an edge without a line; a set
        // edge without a colour falls back to a palette entry.
        if (e.style == LineStyle::None) {
            o << "<" << tag << "/>";
            return;
        }
        o << "<" << tag << " style=\"" << lineStyleName(e.style) << "\"><color "
          << (e.color.isSet() ? colorAttrs(e.color) : QByteArray("indexed=\"64\"")) << "/></" << tag << ">";
    };
    for (const Border& b : borderList) {
        o << "<border";
        if (b.diagonalUp) o << " diagonalUp=\"1\"";
        if (b.diagonalDown) o << " diagonalDown=\"1\"";
        o << ">";
        // The schema fixes this order of the edges. The diagonal edge holds only the line's look;
        // which way it runs comes from the two attributes of the border element.
        edge("left", b.left);
        edge("right", b.right);
        edge("top", b.top);
        edge("bottom", b.bottom);
        edge("diagonal", b.diagonal);
        o << "</border>";
    }
    o << "</borders><cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\">"
         "<alignment vertical=\"center\"/></xf></cellStyleXfs>";
    o << "<cellXfs count=\"" << int(xfs.size()) << "\">";
    for (uint32_t i = 0; i < st.size(); ++i) {
        const CellStyle& s = st.at(i);
        const Xf& x = xfs[i];
        o << "<xf numFmtId=\"" << x.numFmt << "\" fontId=\"" << x.font << "\" fillId=\"" << x.fill
          << "\" borderId=\"" << x.border << "\" xfId=\"0\"";
        // Index 0 is the base style's own choice in each of the four lists, so the apply flags are
        // needed only for the others.
        if (x.numFmt) o << " applyNumberFormat=\"1\"";
        if (x.font) o << " applyFont=\"1\"";
        if (x.fill) o << " applyFill=\"1\"";
        if (x.border) o << " applyBorder=\"1\"";
        const Alignment& a = s.align;
        // Compared with the format's defaults, not with the base style. An alignment equal to them
        // needs no element of its own.
        const bool hasAlign = !(a == Alignment{HAlign::General, VAlign::Bottom, false, false, 0, 0});
        // Cells are locked and not hidden by default, so protection is written only for a
        // departure from that.
        const bool hasProt = !s.locked || s.hidden;
        // Written for every entry, even one without an alignment element: the base style is
        // centred vertically, and this flag says that the entry's own alignment, bottom included,
        // counts instead.
        o << " applyAlignment=\"1\"";
        if (hasProt) o << " applyProtection=\"1\"";
        if (!hasAlign && !hasProt) {
            o << "/>";
            continue;
        }
        o << ">";
        if (hasAlign) {
            o << "<alignment";
            if (const char* h = hName(a.horizontal)) o << " horizontal=\"" << h << "\"";
            if (const char* v = vName(a.vertical)) o << " vertical=\"" << v << "\"";
            if (a.rotation) o << " textRotation=\"" << int(a.rotation) << "\"";
            if (a.wrap) o << " wrapText=\"1\"";
            if (a.indent) o << " indent=\"" << int(a.indent) << "\"";
            if (a.shrink) o << " shrinkToFit=\"1\"";
            o << "/>";
        }
        if (hasProt) {
            o << "<protection";
            if (!s.locked) o << " locked=\"0\"";
            if (s.hidden) o << " hidden=\"1\"";
            o << "/>";
        }
        o << "</xf>";
    }
    o << "</cellXfs><cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
         "<dxfs count=\"0\"/><tableStyles count=\"0\"/></styleSheet>";
    return o.b;
}

// ------------------------------------------------------------------ shared strings
// The shared-string table is gathered while the sheets are written (a text's
// number is its place among the first uses) and written after them. It keeps
// the cells' texts themselves (shared, no characters copied) and finds a text
// again through views of them.
struct SharedStrings {
    struct Item {
        CellText text;
        int32_t length = 0;     // the characters written (a cell holds at most 32767 in the file)
        int32_t richStyle = -1;  // the cell's style, whose font its runs take, for a rich text
    };
    // The keys do not own their characters, so an item must not be removed or have its text
    // changed while the index is in use.
    QHash<QStringView, int> index;  // views into the items' texts
    std::vector<Item> items;
    int count = 0;  // references
    int unique = 0;
    int add(const CellText& t)
    {
        ++count;
        // Looked up by the shortened text, so two long texts that agree in their first 32767
        // characters share one item, just as they would be equal in the file.
        const QStringView v = t.view().left(32767);
        auto it = index.constFind(v);
        if (it != index.constEnd()) return it.value();
        // The item goes in together with the index entry: it holds the text that the view v refers
        // to after the caller's cell is done with.
        items.push_back({t, int32_t(v.size()), -1});
        index.insert(v, unique);
        return unique++;
    }
    // Rich texts are not looked up and each gets an item of its own, since equal characters do not
    // mean equal runs, and a run without a font depends on the cell's style too. The length stays
    // 0 because write() goes by the runs for these.
    int addRich(const CellText& t, uint32_t cellStyle)
    {
        ++count;
        items.push_back({t, 0, int32_t(cellStyle)});
        return unique++;
    }
    // The table's items, into the part.
    void write(Out& body, const StyleTable& styles) const
    {
        const Font& def = styles.defaultFont();
        for (const Item& item : items) {
            // A negative richStyle marks a plain text. Style numbers start at 0, so the two kinds
            // cannot be confused.
            if (item.richStyle < 0) {
                const QStringView s = item.text.view().left(item.length);
                body << "<si><t";
                // Without this attribute a reader may strip white space at the ends of the text.
                // Only the two ends are tested, as blanks inside are not at risk; the empty test
                // comes first because front() and back() need a character.
                if (!s.isEmpty() && (s.front().isSpace() || s.back().isSpace())) body << " xml:space=\"preserve\"";
                body << ">";
                body.esc(s) << "</t></si>";
                body.spill();
                continue;
            }
            const Font& cellFont = styles.at(uint32_t(item.richStyle)).font;
            body << "<si>";
            for (const RichRun& r : *item.text.rich()) {
                body << "<r>";
                // The cell's font has to be written out for a run that has none, so that the run
                // looks the same in the table as in its cell.
                writeFont(body, r.hasFont ? r.font : cellFont, def, "rPr", "rFont");
                body << "<t xml:space=\"preserve\">";
                body.esc(r.text) << "</t></r>";
            }
            body << "</si>";
            body.spill();
        }
    }
};

// ------------------------------------------------------------------ sheets
QByteArray colRef(int c)
{
    // Built once, on the first call, and indexed by the 1-based column number: entry 0 is an empty
    // filler, entry 1 is "A". c must lie between 1 and kMaxCols, since the lookup is not checked.
    // Looking names up matters because one is needed for each written cell.
    static const std::vector<QByteArray> cache = [] {
        std::vector<QByteArray> v;
        v.reserve(kMaxCols + 1);
        v.emplace_back();
        for (int i = 1; i <= kMaxCols; ++i) v.push_back(columnName(i).toLatin1());
        return v;
    }();
    return cache[size_t(c)];
}

void writeAnchorPoint(Out& o, const char* tag, int col, double colOff, int row, double rowOff)
{
    // Sheet columns and rows count from 1, anchor cells from 0. Column 3 with an offset of 6 pt is
    // written as column 2 with an offset of 76200. The four children must come in this order.
    o << "<xdr:" << tag << "><xdr:col>" << (col - 1) << "</xdr:col><xdr:colOff>" << emu(colOff)
      << "</xdr:colOff><xdr:row>" << (row - 1) << "</xdr:row><xdr:rowOff>" << emu(rowOff) << "</xdr:rowOff></xdr:"
      << tag << ">";
}

// toVb() gives the value with red in the low byte, which is the order hexRgb() expects.
QByteArray solidFill(const Color& c) { return "<a:solidFill><a:srgbClr val=\"" + hexRgb(c.toVb()) + "\"/></a:solidFill>"; }

// Null for a style without a counterpart, no arrowhead included; writeLine then leaves out the end
// element.
const char* arrowName(int s)
{
    switch (s) {
    case msoArrowheadTriangle: return "triangle";
    case msoArrowheadOpen: return "arrow";
    case msoArrowheadStealth: return "stealth";
    case msoArrowheadDiamond: return "diamond";
    case msoArrowheadOval: return "oval";
    default: return nullptr;
    }
}

// Sizes 1 and 3 are small and large; 2 and any unexpected value become medium.
const char* sizeName(int s) { return s == 1 ? "sm" : s == 3 ? "lg" : "med"; }

void writeLine(Out& o, const Shape& s)
{
    if (!s.lineVisible) {
        // An invisible line is stated outright instead of being left out, so a reader has no
        // default outline to fall back on.
        o << "<a:ln><a:noFill/></a:ln>";
        return;
    }
    o << "<a:ln w=\"" << emu(s.lineWeight) << "\">" << solidFill(s.lineColor);
    static const char* dashes[] = {nullptr, "dash", "sysDot", "dashDot"};
    // The range test guards the array index: 0 has no name and means a solid line, and values from
    // 4 up are also written as solid. The children of the line element have a fixed order: colour,
    // dash, head end, tail end.
    if (s.lineDash > 0 && s.lineDash < 4) o << "<a:prstDash val=\"" << dashes[s.lineDash] << "\"/>";
    if (const char* h = arrowName(s.beginArrow.style))
        o << "<a:headEnd type=\"" << h << "\" w=\"" << sizeName(s.beginArrow.width) << "\" len=\""
          << sizeName(s.beginArrow.length) << "\"/>";
    if (const char* t = arrowName(s.endArrow.style))
        o << "<a:tailEnd type=\"" << t << "\" w=\"" << sizeName(s.endArrow.width) << "\" len=\""
          << sizeName(s.endArrow.length) << "\"/>";
    o << "</a:ln>";
}

void writeXfrm(Out& o, const Shape& s, double left, double top, bool group = false)
{
    o << "<a:xfrm";
    if (s.flipH) o << " flipH=\"1\"";
    if (s.flipV) o << " flipV=\"1\"";
    o << "><a:off x=\"" << emu(left) << "\" y=\"" << emu(top) << "\"/><a:ext cx=\"" << emu(s.width) << "\" cy=\""
      << emu(s.height) << "\"/>";
    // The child coordinate space gets the same origin and size as the group itself, so it maps
    // onto the group at scale 1. The children can therefore be written with the positions
    // shapeLeft() and shapeTop() give for them, without converting them to the group's corner.
    if (group)
        o << "<a:chOff x=\"" << emu(left) << "\" y=\"" << emu(top) << "\"/><a:chExt cx=\"" << emu(s.width)
          << "\" cy=\"" << emu(s.height) << "\"/>";
    o << "</a:xfrm>";
}

void writeTextBody(Out& o, const Shape& s, const Font& def)
{
    const char* vert = "horz";
    switch (s.textOrientation) {
    case msoTextOrientationVertical:
    // Both vertical far-eastern orientations share one value. Orientations not listed here stay
    // horizontal.
    case msoTextOrientationHorizontalRotatedFarEast: vert = "eaVert"; break;
    case msoTextOrientationUpward: vert = "vert270"; break;
    case msoTextOrientationDownward: vert = "vert"; break;
    default: break;
    }
    const char* anchor = s.vAnchor == msoAnchorMiddle ? "ctr" : s.vAnchor == msoAnchorBottom ? "b" : "t";
    // The wrap value depends on two settings: a box that sizes itself to its text is written
    // without wrapping even when wordWrap is set. The insets are points converted to EMU.
    o << "<xdr:txBody><a:bodyPr vertOverflow=\"clip\" horzOverflow=\"clip\" vert=\"" << vert << "\" wrap=\""
      << (s.wordWrap && !s.autoSize ? "square" : "none") << "\" lIns=\"" << emu(s.insetLeft) << "\" tIns=\""
      << emu(s.insetTop) << "\" rIns=\"" << emu(s.insetRight) << "\" bIns=\"" << emu(s.insetBottom)
      << "\" rtlCol=\"0\" anchor=\"" << anchor << "\"";
    if (s.hAnchorCenter) o << " anchorCtr=\"1\"";
    o << ">" << (s.autoSize ? "<a:spAutoFit/>" : "<a:noAutofit/>") << "</a:bodyPr><a:lstStyle/>";
    const char* algn = s.hAlign == xlCenter ? "ctr" : s.hAlign == xlRight ? "r" : "l";
    const Font& f = s.font;
    const QString face = f.name.isEmpty() ? def.name : f.name;
    // Used for the runs and for the end of each paragraph, so both carry the same font. The size
    // is in hundredths of a point: 10.5 pt gives 1050. The face is named twice because Latin and
    // East Asian characters take theirs from different elements.
    auto rPr = [&](const char* tag) {
        o << "<a:" << tag << " lang=\"ja-JP\" altLang=\"en-US\" sz=\"" << int(std::lround(f.size * 100)) << "\"";
        if (f.bold) o << " b=\"1\"";
        if (f.italic) o << " i=\"1\"";
        o << ">" << solidFill(f.color.isSet() ? f.color : Color::fromRgb(0, 0, 0)) << "<a:latin typeface=\"";
        o.esc(face) << "\"/><a:ea typeface=\"";
        o.esc(face) << "\"/></a:" << tag << ">";
    };
    // One paragraph per line. Splitting an empty text still gives one empty string, so the body
    // has the one paragraph the format requires at the least.
    const QStringList paras = s.text.split(QLatin1Char('\n'));
    for (const QString& p : paras) {
        o << "<a:p><a:pPr algn=\"" << algn << "\"/>";
        if (!p.isEmpty()) {
            o << "<a:r>";
            rPr("rPr");
            o << "<a:t>";
            o.esc(p) << "</a:t></a:r>";
        }
        // Gives an empty line its font size, and with it its height: "a", a blank line and "b"
        // become three paragraphs, the middle one holding just these properties.
        rPr("endParaRPr");
        o << "</a:p>";
    }
    o << "</xdr:txBody>";
}

// State for one drawing part. The pointers are borrowed; media and mediaCounter belong to the
// whole save, so image file names do not repeat across sheets, while rels and relCount start
// afresh because relationship ids are local to a part. The first picture of a second sheet may
// thus be rId1 and image3 at once.
struct DrawingCtx {
    const Worksheet* ws;
    const Font* def;
    std::vector<std::pair<QString, QByteArray>>* media;  // package path, data
    int* mediaCounter;
    Out rels;
    int relCount = 0;
};

void writeCustGeom(Out& o, const Shape& s)
{
    // The path's size is the coordinate space of its points, scaled onto the shape's box. At least
    // 1 keeps that scaling defined for a shape with no width or height, such as a vertical stroke.
    const long long w = std::max<long long>(1, emu(s.width)), h = std::max<long long>(1, emu(s.height));
    o << "<a:custGeom><a:avLst/><a:gdLst/><a:ahLst/><a:cxnLst/><a:rect l=\"0\" t=\"0\" r=\"r\" b=\"b\"/>"
         "<a:pathLst><a:path w=\""
      << w << "\" h=\"" << h << "\">";
    auto pt = [&](const QPointF& p) { o << "<a:pt x=\"" << emu(p.x()) << "\" y=\"" << emu(p.y()) << "\"/>"; };
    // The points are offsets in points from the shape's top left corner, and there must be at
    // least one, as the path begins at the first.
    const auto& P = s.points;
    o << "<a:moveTo>";
    pt(P[0]);
    o << "</a:moveTo>";
    // With two points the curve would be the straight line between them, so the simpler branch
    // handles that.
    if (s.smooth && P.size() > 2) {
        // Catmull-Rom through the points, as cubic Bezier segments.
        for (size_t i = 0; i + 1 < P.size(); ++i) {
            // At either end the missing neighbour is replaced by the end point itself. For (0,0),
            // (6,6), (12,0) the first segment has p0 = p1 = (0,0), which gives the control points
            // (1,1) and (4,6) and the end (6,6). Dividing by 6 turns the Catmull-Rom tangent, half
            // the distance between the neighbours, into a Bezier handle of a third of it.
            const QPointF p0 = i > 0 ? P[i - 1] : P[i];
            const QPointF p1 = P[i], p2 = P[i + 1];
            const QPointF p3 = i + 2 < P.size() ? P[i + 2] : P[i + 1];
            o << "<a:cubicBezTo>";
            pt(p1 + (p2 - p0) / 6.0);
            pt(p2 - (p3 - p1) / 6.0);
            pt(p2);
            o << "</a:cubicBezTo>";
        }
    } else {
        for (size_t i = 1; i < P.size(); ++i) {
            o << "<a:lnTo>";
            pt(P[i]);
            o << "</a:lnTo>";
        }
    }
    if (s.closed) o << "<a:close/>";
    o << "</a:path></a:pathLst></a:custGeom>";
}

// Writes one shape element and, for a group, its children by recursion. Pictures also leave two
// traces in ctx, the image data and a relationship, which the caller must write once the drawing
// is complete. Text boxes, ovals, polylines and other kinds fall through to the common element at
// the end.
void writeShape(Out& o, const Shape& s, DrawingCtx& ctx)
{
    const double left = ctx.ws->shapeLeft(&s), top = ctx.ws->shapeTop(&s);
    auto cNvPr = [&]() {
        o << "<xdr:cNvPr id=\"" << s.id << "\" name=\"";
        o.esc(s.name) << "\"/>";
    };
    switch (s.kind) {
    case Shape::Kind::Group:
        o << "<xdr:grpSp><xdr:nvGrpSpPr>";
        cNvPr();
        o << "<xdr:cNvGrpSpPr/></xdr:nvGrpSpPr><xdr:grpSpPr>";
        writeXfrm(o, s, left, top, true);
        o << "</xdr:grpSpPr>";
        for (const auto& c : s.children) writeShape(o, *c, ctx);
        o << "</xdr:grpSp>";
        return;
    case Shape::Kind::Picture: {
        // Numbers are taken before use, so the first file is image1 and the first relationship
        // rId1. The relationship target is relative to the drawings folder, hence the step up to
        // media. A picture used twice is stored twice.
        ++*ctx.mediaCounter;
        const QString file = QStringLiteral("image%1.%2").arg(*ctx.mediaCounter).arg(s.imageExt);
        // The byte array is implicitly shared, so holding the data until the end of the save does
        // not copy the pixels.
        ctx.media->emplace_back(QStringLiteral("xl/media/") + file, s.imageData);
        const int rid = ++ctx.relCount;
        ctx.rels << "<Relationship Id=\"rId" << rid
                 << "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\" Target=\"../media/"
                 << file.toUtf8() << "\"/>";
        o << "<xdr:pic><xdr:nvPicPr>";
        cNvPr();
        o << "<xdr:cNvPicPr><a:picLocks noChangeAspect=\"" << (s.lockAspect ? 1 : 0)
          << "\"/></xdr:cNvPicPr></xdr:nvPicPr><xdr:blipFill><a:blip r:embed=\"rId" << rid
          << "\"/><a:stretch><a:fillRect/></a:stretch></xdr:blipFill><xdr:spPr>";
        writeXfrm(o, s, left, top);
        o << "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>";
        // Unlike other shapes, a picture without a line gets no line element at all.
        if (s.lineVisible) writeLine(o, s);
        o << "</xdr:spPr></xdr:pic>";
        return;
    }
    case Shape::Kind::Line:
        o << "<xdr:cxnSp macro=\"\"><xdr:nvCxnSpPr>";
        cNvPr();
        o << "<xdr:cNvCxnSpPr/></xdr:nvCxnSpPr><xdr:spPr>";
        writeXfrm(o, s, left, top);
        o << "<a:prstGeom prst=\"line\"><a:avLst/></a:prstGeom>";
        writeLine(o, s);
        o << "</xdr:spPr></xdr:cxnSp>";
        return;
    default: break;
    }
    o << "<xdr:sp macro=\"\" textlink=\"\"><xdr:nvSpPr>";
    cNvPr();
    o << (s.kind == Shape::Kind::TextBox ? "<xdr:cNvSpPr txBox=\"1\"/>" : "<xdr:cNvSpPr/>") << "</xdr:nvSpPr><xdr:spPr>";
    writeXfrm(o, s, left, top);
    // The geometry has to come before fill and line in the shape's properties. Kinds without a
    // geometry of their own are drawn as rectangles.
    if (s.kind == Shape::Kind::Polyline)
        writeCustGeom(o, s);
    else
        o << "<a:prstGeom prst=\"" << (s.kind == Shape::Kind::Oval ? "ellipse" : "rect") << "\"><a:avLst/></a:prstGeom>";
    if (s.fillVisible)
        o << solidFill(s.fillColor);
    else
        o << "<a:noFill/>";
    writeLine(o, s);
    o << "</xdr:spPr>";
    // A text box gets a body even when empty; the other kinds only when they have text.
    if (s.kind == Shape::Kind::TextBox || !s.text.isEmpty()) writeTextBody(o, s, *ctx.def);
    o << "</xdr:sp>";
}

void drawingXml(DrawingCtx& ctx, Out& o)
{
    o << xmlHead()
      << "<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\" "
         "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">";
    const Worksheet& ws = *ctx.ws;
    // One anchor per top-level shape. Members of a group are written inside the group's element
    // and have no anchor of their own.
    for (const auto& sp : ws.shapes()) {
        const Shape& s = *sp;
        const double left = ws.shapeLeft(&s), top = ws.shapeTop(&s);
        double toColOff = 0, toRowOff = 0;
        // The far corner is not stored but found from the shape's edge in points, so it follows
        // the current column widths and row heights. The near corner comes from the anchor the
        // shape keeps.
        const int toCol = ws.columnAt(left + s.width, &toColOff);
        const int toRow = ws.rowAt(top + s.height, &toRowOff);
        o << "<xdr:twoCellAnchor";
        // Other placements get no attribute, and the format then lets the shape move and size with
        // its cells.
        if (s.placement == xlMove) o << " editAs=\"oneCell\"";
        if (s.placement == xlFreeFloating) o << " editAs=\"absolute\"";
        o << ">";
        writeAnchorPoint(o, "from", s.anchorCol, s.colOffset, s.anchorRow, s.rowOffset);
        writeAnchorPoint(o, "to", toCol, toColOff, toRow, toRowOff);
        writeShape(o, s, ctx);
        o << "<xdr:clientData/></xdr:twoCellAnchor>";
        o.spill();
    }
    o << "</xdr:wsDr>";
}

QByteArray headerFooterText(const QString& l, const QString& c, const QString& r)
{
    QString t;
    // A section starts with its code letter, and an empty one is left out. Left "A" and right "B"
    // give "&LA&RB". Codes inside the section texts pass through as codes.
    if (!l.isEmpty()) t += QStringLiteral("&L") + l;
    if (!c.isEmpty()) t += QStringLiteral("&C") + c;
    if (!r.isEmpty()) t += QStringLiteral("&R") + r;
    Out o;
    // Escaped after joining, as the ampersands of the section codes need it too. The result is
    // ready markup: add it with the plain operator, since a second esc() would spoil it. Three
    // empty sections give an empty array, by which the caller knows to write nothing.
    o.esc(t);
    return o.b;
}

// Writes the elements in the order the worksheet schema prescribes; a new one has to go in at its
// own place, because strict readers reject a sheet out of order. Besides writing to o it adds the
// sheet's texts to sst, so the shared strings cannot be written before the last sheet has passed
// through here.
void sheetXml(const Worksheet& ws, const Workbook& wb, SharedStrings& sst, bool hasDrawing, bool selected, Out& o)
{
    const PageSetup& ps = ws.pageSetup();
    o << xmlHead()
      << "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">";
    o << "<sheetPr>";
    if (!ws.tabColor.isEmpty()) o << "<tabColor rgb=\"FF" << ws.tabColor.toLatin1() << "\"/>";
    o << "<pageSetUpPr fitToPage=\"" << (ps.fitToPages ? 1 : 0) << "\"/></sheetPr>";
    const CellRect used = ws.usedRange();
    o << "<dimension ref=\"" << colRef(used.c1) << used.r1;
    // A single cell is written as "B2", a larger area as "B2:D9".
    if (!used.isSingle()) o << ":" << colRef(used.c2) << used.r2;
    o << "\"/><sheetViews><sheetView";
    if (selected) o << " tabSelected=\"1\"";
    if (!ws.showGridlines) o << " showGridLines=\"0\"";
    if (ws.viewZoom != 100) o << " zoomScale=\"" << ws.viewZoom << "\" zoomScaleNormal=\"" << ws.viewZoom << "\"";
    o << " workbookViewId=\"0\"><selection activeCell=\"" << ws.activeCell.toLatin1() << "\" sqref=\""
      << ws.activeCell.toLatin1() << "\"/></sheetView></sheetViews>";
    // A default width of whole characters goes as the base width alone: the
    // spreadsheet programs then add the padding in screen pixels, as the file
    // format means it, where LibreOffice scales a stated default width by the
    // font's unrounded digit advance (a few per cent off). Other defaults are stated.
    const double defaultChars = ws.defaultColumnWidth();
    const double baseChars = std::round(defaultChars);
    // The tolerance accepts whole widths that carry rounding noise. A default of 8 takes this
    // branch; 8.38 goes to the other and is converted to the file's width unit.
    if (std::abs(defaultChars - baseChars) < 1e-9 && baseChars >= 1 && baseChars <= 255) {
        o << "<sheetFormatPr baseColWidth=\"" << int(baseChars) << "\" defaultRowHeight=\"";
    } else {
        o << "<sheetFormatPr baseColWidth=\"8\" defaultColWidth=\"";
        o.num(wb.charsToFileWidth(defaultChars)) << "\" defaultRowHeight=\"";
    }
    o.num(ws.defaultRowHeight()) << "\" customHeight=\"1\"/>";
    const auto& cols = ws.colsRef();
    bool anyCol = false;
    for (size_t i = 0; i < cols.size(); ++i) {
        const auto& c = cols[i];
        // Negative width and style mean not set. A column with neither and not hidden needs no
        // entry, and the opening tag waits for the first column that does, as the format does not
        // allow an empty list.
        if (c.width < 0 && !c.hidden && c.style < 0) continue;
        if (!anyCol) o << "<cols>";
        anyCol = true;
        // Runs of equal columns are written as one element.
        size_t j = i;
        // Extends the run while width, visibility and style all agree. If columns 2 to 5 are
        // equal, i is 1 and j ends at 4, which gives min 2 and max 5; setting i to j below lets
        // the loop go on after the run.
        while (j + 1 < cols.size() && cols[j + 1].width == c.width && cols[j + 1].hidden == c.hidden &&
               cols[j + 1].style == c.style)
            ++j;
        o << "<col min=\"" << int(i + 1) << "\" max=\"" << int(j + 1) << "\" width=\"";
        // The width is stated even for a column entered for its style or hidden state alone; it is
        // then the sheet's default, converted to file units, and customWidth is left out.
        o.num(c.width >= 0 ? c.width : wb.charsToFileWidth(ws.defaultColumnWidth())) << "\"";
        if (c.style >= 0) o << " style=\"" << c.style << "\"";
        if (c.hidden) o << " hidden=\"1\"";
        if (c.width >= 0) o << " customWidth=\"1\"";
        o << "/>";
        i = j;
    }
    if (anyCol) o << "</cols>";
    o << "<sheetData>";
    const auto& rows = ws.rowsRef();
    for (size_t ri = 0; ri < rows.size(); ++ri) {
        const auto& row = rows[ri];
        // A row is written if it has a property of its own or a cell with a value or a style.
        // Others are skipped, and the explicit row numbers keep the gap.
        bool any = row.height >= 0 || row.hidden || row.style >= 0;
        for (const Cell& c : row.cells)
            if (c.type != Cell::Empty || c.style != 0) {
                any = true;
                break;
            }
        if (!any) continue;
        const int r = int(ri + 1);
        o << "<row r=\"" << r << "\"";
        if (row.style >= 0) o << " s=\"" << row.style << "\" customFormat=\"1\"";
        // A row of no height is written hidden, with the sheet's default
        // height, as spreadsheet programs store a hidden row: some readers
        // give a row of height 0 their default height, others refuse it.
        if (row.height >= 0) {
            o << " ht=\"";
            o.num(row.height > 0 ? row.height : ws.defaultRowHeight()) << "\" customHeight=\"1\"";
        }
        if (row.hidden || row.height == 0) o << " hidden=\"1\"";
        o << ">";
        for (size_t ci = 0; ci < row.cells.size(); ++ci) {
            const Cell& c = row.cells[ci];
            // An empty cell with a style is still written, or its borders and fill would be lost.
            if (c.type == Cell::Empty && c.style == 0) continue;
            o << "<c r=\"" << colRef(int(ci + 1)) << r << "\"";
            if (c.style) o << " s=\"" << int(c.style) << "\"";
            switch (c.type) {
            case Cell::Empty: o << "/>"; break;
            case Cell::Number:
                // The file has no notation for infinity or NaN, and num() would write letters a
                // reader rejects, so the cell becomes an error value.
                if (!std::isfinite(c.num)) {
                    o << " t=\"e\"><v>#NUM!</v></c>";
                    break;
                }
                o << "><v>";
                o.num(c.num) << "</v></c>";
                break;
            case Cell::Text: {
                // A cell holds at most 32767 characters in the file format.
                const int idx = c.text.rich() ? sst.addRich(c.text, c.style) : sst.add(c.text);
                // The value is the text's position in the shared-string table, not the text, so
                // the table must be written with its items in the order they were added.
                o << " t=\"s\"><v>" << idx << "</v></c>";
                break;
            }
            case Cell::Bool: o << " t=\"b\"><v>" << (c.num != 0 ? 1 : 0) << "</v></c>"; break;
            case Cell::Error:
                o << " t=\"e\"><v>";
                o.esc(c.text.view()) << "</v></c>";
                break;
            case Cell::Formula:
                // No result is stored with the formula; the workbook part asks for a full
                // calculation on loading, and the two belong together.
                o << "><f>";
                o.esc(c.text.view()) << "</f></c>";
                break;
            }
        }
        o << "</row>";
        o.spill();
    }
    o << "</sheetData>";
    if (!ws.merges().empty()) {
        o << "<mergeCells count=\"" << int(ws.merges().size()) << "\">";
        for (const auto& m : ws.merges()) {
            o << "<mergeCell ref=\"" << colRef(m.c1) << m.r1 << ":" << colRef(m.c2) << m.r2 << "\"/>";
            o.spill();
        }
        o << "</mergeCells>";
    }
    if (ps.centerHorizontally || ps.centerVertically || ps.printGridlines) {
        o << "<printOptions";
        if (ps.centerHorizontally) o << " horizontalCentered=\"1\"";
        if (ps.centerVertically) o << " verticalCentered=\"1\"";
        if (ps.printGridlines) o << " gridLines=\"1\"";
        o << "/>";
    }
    o << "<pageMargins left=\"";
    // The margins go out unconverted, so PageSetup must hold them in inches, the unit of this
    // element.
    o.num(ps.leftMargin) << "\" right=\"";
    o.num(ps.rightMargin) << "\" top=\"";
    o.num(ps.topMargin) << "\" bottom=\"";
    o.num(ps.bottomMargin) << "\" header=\"";
    o.num(ps.headerMargin) << "\" footer=\"";
    o.num(ps.footerMargin) << "\"/>";
    o << "<pageSetup paperSize=\"" << ps.paperSize << "\"";
    // Scale and fit to pages exclude each other. The format allows 10 to 400 per cent, so a zoom
    // of 5 is written as 10.
    if (!ps.fitToPages) o << " scale=\"" << std::clamp(ps.zoom, 10, 400) << "\"";
    if (ps.firstPageNumber > 0) o << " firstPageNumber=\"" << ps.firstPageNumber << "\" useFirstPageNumber=\"1\"";
    if (ps.fitToPages) o << " fitToWidth=\"" << ps.fitToPagesWide << "\" fitToHeight=\"" << ps.fitToPagesTall << "\"";
    o << " orientation=\"" << (ps.orientation == xlLandscape ? "landscape" : "portrait") << "\"/>";
    const QByteArray hdr = headerFooterText(ps.leftHeader, ps.centerHeader, ps.rightHeader);
    const QByteArray ftr = headerFooterText(ps.leftFooter, ps.centerFooter, ps.rightFooter);
    if (!hdr.isEmpty() || !ftr.isEmpty()) {
        o << "<headerFooter>";
        if (!hdr.isEmpty()) o << "<oddHeader>" << hdr << "</oddHeader>";
        if (!ftr.isEmpty()) o << "<oddFooter>" << ftr << "</oddFooter>";
        o << "</headerFooter>";
    }
    if (!ws.rowBreaks().empty()) {
        const int n = int(ws.rowBreaks().size());
        o << "<rowBreaks count=\"" << n << "\" manualBreakCount=\"" << n << "\">";
        for (int b : ws.rowBreaks()) {
            // The break lies before row b, and the id counts rows from 0: a page that starts at
            // row 11 is written with id 10. The column breaks work the same way, and max lets the
            // break run across the whole sheet.
            o << "<brk id=\"" << (b - 1) << "\" max=\"16383\" man=\"1\"/>";
            o.spill();
        }
        o << "</rowBreaks>";
    }
    if (!ws.columnBreaks().empty()) {
        const int n = int(ws.columnBreaks().size());
        o << "<colBreaks count=\"" << n << "\" manualBreakCount=\"" << n << "\">";
        for (int b : ws.columnBreaks()) o << "<brk id=\"" << (b - 1) << "\" max=\"1048575\" man=\"1\"/>";
        o << "</colBreaks>";
    }
    // rId1 is looked up in the sheet's own relationships part, which Workbook::write adds for just
    // those sheets where hasDrawing is set.
    if (hasDrawing) o << "<drawing r:id=\"rId1\"/>";
    o << "</worksheet>";
}

QByteArray quoteSheet(const QString& name)
{
    Out o;
    QString n = name;
    // Inside a quoted sheet name an apostrophe is doubled: Q1's becomes 'Q1''s'. Quoting names
    // that would not need it is allowed and spares a test. The result is already escaped for XML.
    n.replace(QLatin1Char('\''), QStringLiteral("''"));
    o.esc(QLatin1Char('\'') + n + QLatin1Char('\''));
    return o.b;
}

// Pictures go into the file at the resolution of their placed size, upright
// (PictureData.h); the shapes keep the data so a later save does no work again.
void fitPictures(std::vector<std::unique_ptr<Shape>>& shapes)
{
    // Changes the shapes of the workbook itself, so it has to run before the pictures are written,
    // which take their data and file extension from the shape.
    for (auto& s : shapes) {
        if (s->kind == Shape::Kind::Group)
            fitPictures(s->children);
        else
            FitPictureToPlacedSize(*s);
    }
}

// Must count the same shapes that writeShape() writes as pictures, those inside groups included: a
// group of two pictures and a line counts 2. The progress total relies on it.
int countPictures(const std::vector<std::unique_ptr<Shape>>& shapes)
{
    int n = 0;
    for (const auto& s : shapes) n += s->kind == Shape::Kind::Group ? countPictures(s->children) : s->kind == Shape::Kind::Picture;
    return n;
}

}  // namespace

// True as soon as the new file is in place, even if it could not be confirmed as synced to disk;
// *error may then hold a warning although the result is true.
bool Workbook::saveAs(const QString& path, QString* error) { return saveTo(path, error) != os::ReplaceResult::Unchanged; }

os::ReplaceResult Workbook::saveTo(const QString& path, QString* error)
{
    os::ReplaceResult placed = os::ReplaceResult::Unchanged;
    // The bool is dropped on purpose of the signature: it is false both for a file not placed and
    // for one placed but not synced, and placed tells the two apart.
    write(path, error, &placed);
    return placed;
}

// Returns true only when the file is placed and synced. placed must not be null, and is reset
// first so that an early return reports the target as untouched; error may be null. Nothing at the
// target changes before the final replace.
bool Workbook::write(const QString& path, QString* error, os::ReplaceResult* placed)
{
    *placed = os::ReplaceResult::Unchanged;
    // Written beside the target, then put in its place in one step.
    const QFileInfo fi(path);
    // Declared outside the try block so that it outlives the ZipWriter inside it, which writes to
    // the temporary file's path.
    os::Temporary tmp;
    try {
        if (sheets_.empty()) {
            if (error) *error = QStringLiteral("シートのないブックは保存できません。");
            return false;
        }
        // A sheet never read would be written empty.
        if (source_ && !readAllPending(error)) return false;
        // Done before anything is counted or streamed, because it may change the data the drawings
        // will refer to.
        for (auto& sheet : sheets_) fitPictures(sheet->shapesRef());
        // The small parts are made first; the sheets, the shared strings and
        // the drawings stream into the package one after the other.
        std::vector<std::pair<QString, QByteArray>> parts;
        // Filled while the drawings are written and emptied into the package after the last of
        // them, as one part must be closed before the next begins.
        std::vector<std::pair<QString, QByteArray>> media;
        SharedStrings sst;
        int mediaCounter = 0;
        int drawingCount = 0;
        int partCount = 0;  // for the progress of the writing
        Out ct;
        // The content types name each part before it exists. Pictures are covered by the png and
        // jpeg defaults, so another image format would need an entry here.
        ct << xmlHead()
           << "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
              "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
              "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
              "<Default Extension=\"png\" ContentType=\"image/png\"/>"
              "<Default Extension=\"jpeg\" ContentType=\"image/jpeg\"/>"
              "<Override PartName=\"/xl/workbook.xml\" "
              "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>";
        // Keeps the index within the sheets that exist; the same value marks the selected sheet in
        // its own part, so the two agree.
        const int active = std::clamp(active_, 0, int(sheets_.size()) - 1);
        std::vector<int> picturesOf(sheets_.size(), -1);  // -1: the sheet has no drawing
        // Numbers the drawings ahead of the writing. The loop that streams the sheets counts again
        // from 0 and must skip the same sheets: with shapes on sheets 1 and 3, sheet 3 owns
        // drawing2 in both.
        for (size_t i = 0; i < sheets_.size(); ++i) {
            const Worksheet& ws = *sheets_[i];
            ct << "<Override PartName=\"/xl/worksheets/sheet" << int(i + 1)
               << ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
            ++partCount;
            if (ws.shapes().empty()) continue;
            ++drawingCount;
            picturesOf[i] = countPictures(ws.shapes());
            // A sheet with shapes and three pictures adds 1 + 2 + 3 + 1 = 7 to the total. The
            // relationships of a drawing exist only when it has a picture.
            partCount += 2 + picturesOf[i] + (picturesOf[i] > 0 ? 1 : 0);  // drawing, its relationships, the sheet's, pictures
            ct << "<Override PartName=\"/xl/drawings/drawing" << drawingCount
               << ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.drawing+xml\"/>";
        }
        ct << "<Override PartName=\"/xl/styles.xml\" "
              "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
              "<Override PartName=\"/xl/sharedStrings.xml\" "
              "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>";
        // The theme is optional, and the same test guards its content type, its relationship and
        // the part itself; if they disagreed, the package would name a part it lacks or hold one
        // it does not name.
        if (!themeXml.isEmpty())
            ct << "<Override PartName=\"/xl/theme/theme1.xml\" "
                  "ContentType=\"application/vnd.openxmlformats-officedocument.theme+xml\"/>";
        ct << "<Override PartName=\"/docProps/core.xml\" "
              "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
              "<Override PartName=\"/docProps/app.xml\" "
              "ContentType=\"application/vnd.openxmlformats-officedocument.extended-properties+xml\"/></Types>";
        parts.emplace_back(QStringLiteral("[Content_Types].xml"), ct.b);

        parts.emplace_back(QStringLiteral("_rels/.rels"),
                           xmlHead() +
                               "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                               "<Relationship Id=\"rId3\" "
                               "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties\" "
                               "Target=\"docProps/app.xml\"/>"
                               "<Relationship Id=\"rId2\" "
                               "Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties\" "
                               "Target=\"docProps/core.xml\"/>"
                               "<Relationship Id=\"rId1\" "
                               "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
                               "Target=\"xl/workbook.xml\"/></Relationships>");
        Out app;
        app << xmlHead()
            << "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\" "
               "xmlns:vt=\"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes\">"
               "<Application>Fendle</Application><DocSecurity>0</DocSecurity><ScaleCrop>false</ScaleCrop>"
               "<HeadingPairs><vt:vector size=\"2\" baseType=\"variant\"><vt:variant><vt:lpstr>Worksheets</vt:lpstr>"
               "</vt:variant><vt:variant><vt:i4>"
            << int(sheets_.size()) << "</vt:i4></vt:variant></vt:vector></HeadingPairs><TitlesOfParts><vt:vector size=\""
            << int(sheets_.size()) << "\" baseType=\"lpstr\">";
        for (const auto& s : sheets_) {
            app << "<vt:lpstr>";
            app.esc(s->name()) << "</vt:lpstr>";
        }
        app << "</vt:vector></TitlesOfParts><AppVersion>16.0300</AppVersion></Properties>";
        parts.emplace_back(QStringLiteral("docProps/app.xml"), app.b);
        // UTC in ISO form ends in Z, which gives the time stamp its zone.
        const QByteArray now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toLatin1();
        Out core;
        core << xmlHead()
             << "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
                "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\" "
                "xmlns:dcmitype=\"http://purl.org/dc/dcmitype/\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">";
        if (!title.isEmpty()) {
            core << "<dc:title>";
            core.esc(title) << "</dc:title>";
        }
        core << "<dc:creator>";
        core.esc(creator) << "</dc:creator><dcterms:created xsi:type=\"dcterms:W3CDTF\">" << now
                          << "</dcterms:created><dcterms:modified xsi:type=\"dcterms:W3CDTF\">" << now
                          << "</dcterms:modified></cp:coreProperties>";
        parts.emplace_back(QStringLiteral("docProps/core.xml"), core.b);

        Out wbx;
        wbx << xmlHead()
            << "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
               "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
               "<workbookPr defaultThemeVersion=\"164011\"/><bookViews><workbookView xWindow=\"0\" yWindow=\"0\" "
               "windowWidth=\"28800\" windowHeight=\"12300\" activeTab=\""
            << active << "\"/></bookViews><sheets>";
        // Sheet i gets the relationship id i + 1, and the workbook's relationships below must use
        // the same numbers.
        for (size_t i = 0; i < sheets_.size(); ++i) {
            wbx << "<sheet name=\"";
            wbx.esc(sheets_[i]->name()) << "\" sheetId=\"" << int(i + 1) << "\" r:id=\"rId" << int(i + 1) << "\"/>";
        }
        wbx << "</sheets>";
        // Collected apart so that the surrounding element is written only when there is at least
        // one name.
        Out names;
        for (size_t i = 0; i < sheets_.size(); ++i) {
            const PageSetup& ps = sheets_[i]->pageSetup();
            const QByteArray q = quoteSheet(sheets_[i]->name());
            if (!ps.printArea.isEmpty()) {
                names << "<definedName name=\"_xlnm.Print_Area\" localSheetId=\"" << int(i) << "\">";
                QStringList areas = ps.printArea.split(QLatin1Char(','));
                // Each area needs the sheet name in front: "A1:B5, D1:E5" on sheet S becomes
                // 'S'!A1:B5,'S'!D1:E5. The trimming removes the blank after the comma.
                for (int k = 0; k < areas.size(); ++k) {
                    if (k) names << ",";
                    names << q << "!";
                    names.esc(areas[k].trimmed());
                }
                names << "</definedName>";
            }
            if (!ps.printTitleRows.isEmpty() || !ps.printTitleColumns.isEmpty()) {
                names << "<definedName name=\"_xlnm.Print_Titles\" localSheetId=\"" << int(i) << "\">";
                bool first = true;
                // Columns come before rows, joined by a comma when both are set; first keeps the
                // comma away when there is just one of them.
                for (const QString& t : {ps.printTitleColumns, ps.printTitleRows}) {
                    if (t.isEmpty()) continue;
                    if (!first) names << ",";
                    first = false;
                    names << q << "!";
                    names.esc(t);
                }
                names << "</definedName>";
            }
        }
        for (const auto& dn : names_) {
            // A name tied to a sheet index past the end is left out, since it would refer to a
            // sheet the file does not have. A negative index means the whole workbook and is
            // written without localSheetId.
            if (dn.localSheet >= int(sheets_.size())) continue;
            names << "<definedName name=\"";
            names.esc(dn.name) << "\"";
            if (dn.localSheet >= 0) names << " localSheetId=\"" << dn.localSheet << "\"";
            names << ">";
            names.esc(dn.formula) << "</definedName>";
        }
        if (!names.b.isEmpty()) wbx << "<definedNames>" << names.b << "</definedNames>";
        // Makes the reading program calculate all formulas on opening, as their cells were written
        // without results.
        wbx << "<calcPr calcId=\"191029\" fullCalcOnLoad=\"1\"/></workbook>";
        parts.emplace_back(QStringLiteral("xl/workbook.xml"), wbx.b);

        Out rels;
        rels << xmlHead() << "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
        const int n = int(sheets_.size());
        for (int i = 1; i <= n; ++i)
            rels << "<Relationship Id=\"rId" << i
                 << "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                    "Target=\"worksheets/sheet"
                 << i << ".xml\"/>";
        // The ids go on after those of the sheets: with three sheets, styles is rId4, the shared
        // strings rId5 and the theme rId6.
        rels << "<Relationship Id=\"rId" << (n + 1)
             << "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
             << "<Relationship Id=\"rId" << (n + 2)
             << "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
                "Target=\"sharedStrings.xml\"/>";
        if (!themeXml.isEmpty())
            rels << "<Relationship Id=\"rId" << (n + 3)
                 << "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme\" "
                    "Target=\"theme/theme1.xml\"/>";
        rels << "</Relationships>";
        parts.emplace_back(QStringLiteral("xl/_rels/workbook.xml.rels"), rels.b);
        // Must be taken while parts is still full. The sheets, drawings and pictures were counted
        // in the loop above; the remaining parts are added here.
        partCount += int(parts.size()) + 2 + (themeXml.isEmpty() ? 0 : 1);  // and styles, shared strings, theme

        QString made;
        if (!tmp.create(path, os::Temporary::Kind::File, &made)) {
            if (error) *error = QStringLiteral("ファイルを保存できません: ") + path + QStringLiteral("\n") + made;
            return false;
        }
        ZipWriter zip(tmp.path(), partCount);
        for (const auto& [name, data] : parts) zip.add(name, data, true);
        parts.clear();
        // Starts the second numbering of the drawings, which has to repeat the first.
        drawingCount = 0;
        // A failed write ends the loop at the next sheet. The calls in between are not checked one
        // by one; the state is read again before finishing.
        for (size_t i = 0; i < sheets_.size() && zip.ok(); ++i) {
            const Worksheet& ws = *sheets_[i];
            const bool hasDrawing = picturesOf[i] >= 0;
            zip.begin(QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1), true);
            Out sheet(&zip);
            sheetXml(ws, *this, sst, hasDrawing, int(i) == active, sheet);
            // Sends the tail of the sheet that spill() left in the buffer; it has to come before
            // end(), while this part is still the open one.
            sheet.flush();
            zip.end();
            if (!hasDrawing) continue;
            ++drawingCount;
            // A fresh context per drawing restarts the relationship ids at rId1, while media and
            // mediaCounter carry on from the previous sheet.
            DrawingCtx ctx{&ws, &styles_.defaultFont(), &media, &mediaCounter, Out(), 0};
            zip.begin(QStringLiteral("xl/drawings/drawing%1.xml").arg(drawingCount), true);
            Out drawing(&zip);
            drawingXml(ctx, drawing);
            drawing.flush();
            zip.end();
            // Known only after drawingXml() has run, so the relationships part follows the drawing
            // it belongs to.
            if (ctx.relCount > 0) {
                Out r;
                r << xmlHead()
                  << "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                  << ctx.rels.b << "</Relationships>";
                zip.add(QStringLiteral("xl/drawings/_rels/drawing%1.xml.rels").arg(drawingCount), r.b, true);
            }
            Out sr;
            sr << xmlHead()
               << "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                  "<Relationship Id=\"rId1\" "
                  "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing\" "
                  "Target=\"../drawings/drawing"
               << drawingCount << ".xml\"/></Relationships>";
            zip.add(QStringLiteral("xl/worksheets/_rels/sheet%1.xml.rels").arg(i + 1), sr.b, true);
        }
        zip.add(QStringLiteral("xl/styles.xml"), stylesXml(styles_), true);
        zip.begin(QStringLiteral("xl/sharedStrings.xml"), true);
        Out ss(&zip);
        // Both totals stand in the opening tag, ahead of the items, and are final only now that
        // all sheets are written.
        ss << xmlHead() << "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\""
           << sst.count << "\" uniqueCount=\"" << sst.unique << "\">";
        sst.write(ss, styles_);
        ss << "</sst>";
        ss.flush();
        zip.end();
        if (!themeXml.isEmpty()) zip.add(QStringLiteral("xl/theme/theme1.xml"), themeXml, true);
        for (const auto& [name, data] : media) zip.add(name, data, false);
        media.clear();
        // Finishing can fail as well, so the state is tested once more afterwards; only a complete
        // package reaches the replace.
        if (zip.ok()) zip.finish();
        if (!zip.ok()) {
            if (error) *error = zip.error();
            return false;  // the temporary file goes with tmp
        }
        // On the disk before it takes the workbook's name (removed when not).
        QString why;
        const os::ReplaceResult result = tmp.replace(&why);
        *placed = result;
        if (result == os::ReplaceResult::Unchanged) {
            if (error) *error = QStringLiteral("ファイルを保存できません: ") + path + QStringLiteral("\n") + why;
            return false;
        }
        // Set for a placed file whether or not it was synced, as the workbook now belongs to that
        // file; after a failure both members keep their old values. When save() is the caller,
        // path refers to path_ itself, so this assignment changes it too.
        path_ = fi.absoluteFilePath();
        saved_ = true;
        if (result == os::ReplaceResult::PlacedNotSynced) {
            if (error) *error = why;  // in place: the warning as the replace words it
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        // Exceptions derived from std::exception, such as running out of memory, become an error
        // message. One thrown before the replace leaves *placed at Unchanged, and tmp is still
        // cleaned up on the way out.
        if (error) *error = QString::fromUtf8(e.what());
        return false;
    }
}

bool Workbook::save(QString* error)
{
    // A workbook that has neither a path from an earlier save nor one set elsewhere cannot be
    // saved this way; saveAs() sets the path once the file is in place.
    if (path_.isEmpty()) {
        if (error) *error = QStringLiteral("保存先が決まっていません。");
        return false;
    }
    return saveAs(path_, error);
}

}  // namespace fendle::xlsx
