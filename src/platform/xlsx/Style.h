#pragma once
// Cell formatting of the workbook engine: colours, fonts, fills, borders,
// alignment and number formats, interned in one table per workbook so that
// every cell carries only a small style number.

#include <QHash>
#include <QString>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace fendle::xlsx {

struct Color {
    enum Kind : uint8_t { Auto, Rgb, Theme, Indexed };
    Kind kind = Auto;
    uint32_t rgb = 0;  // 0xRRGGBB for Rgb; theme or palette index otherwise
    double tint = 0;

    static Color fromRgb(int r, int g, int b) { return Color{Rgb, uint32_t((r << 16) | (g << 8) | b), 0}; }
    // The object model's Long colour: red + green*256 + blue*65536.
    static Color fromVb(long bgr)
    {
        return fromRgb(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
    }
    long toVb() const;  // resolves palette and theme colours to plain RGB
    bool isSet() const { return kind != Auto; }
    bool operator==(const Color&) const = default;
};

struct Font {
    QString name;
    double size = 11;
    bool bold = false;
    bool italic = false;
    bool strike = false;
    uint8_t underline = 0;  // 0 none, 1 single, 2 double
    Color color;
    bool operator==(const Font&) const = default;
};

// Border line styles as the file format names them.
enum class LineStyle : uint8_t {
    None, Thin, Medium, Dashed, Dotted, Thick, Double, Hair, MediumDashed, DashDot, MediumDashDot,
    DashDotDot, MediumDashDotDot, SlantDashDot
};
const char* lineStyleName(LineStyle s);
LineStyle lineStyleFromName(const char* s);
// Object-model line style + weight <-> file-format style.
LineStyle lineStyleFromVb(int vbLineStyle, int vbWeight);
int vbLineStyleOf(LineStyle s);
int vbWeightOf(LineStyle s);

struct BorderEdge {
    LineStyle style = LineStyle::None;
    Color color;
    bool operator==(const BorderEdge&) const = default;
};

struct Border {
    BorderEdge left, right, top, bottom, diagonal;
    bool diagonalUp = false;
    bool diagonalDown = false;
    bool operator==(const Border&) const = default;
};

enum class HAlign : uint8_t { General, Left, Center, Right, Fill, Justify, CenterContinuous, Distributed };
enum class VAlign : uint8_t { Bottom, Top, Center, Justify, Distributed };

struct Alignment {
    HAlign horizontal = HAlign::General;
    VAlign vertical = VAlign::Center;  // the engine's cells default to centred, as Japanese sheets do
    bool wrap = false;
    bool shrink = false;
    int16_t rotation = 0;  // 0-180 as in the file; 255 = stacked vertical text
    uint8_t indent = 0;
    bool operator==(const Alignment&) const = default;
};
int vbHAlignOf(HAlign h);
HAlign hAlignFromVb(int v, bool* ok = nullptr);
int vbVAlignOf(VAlign v);
VAlign vAlignFromVb(int v, bool* ok = nullptr);
// Object-model Orientation (degrees -90..90, xlVertical, xlUpward, ...) <-> file rotation.
int16_t rotationFromVb(int orientation, bool* ok = nullptr);
int vbOrientationOf(int16_t rotation);

struct Fill {
    bool solid = false;
    Color color;  // foreground colour of a solid fill
    bool operator==(const Fill&) const = default;
};

struct CellStyle {
    Font font;
    Fill fill;
    Border border;
    Alignment align;
    QString numFmt;  // empty = General
    bool locked = true;
    bool hidden = false;
    bool operator==(const CellStyle&) const = default;
};

size_t qHash(const Color& c, size_t seed = 0);
size_t qHash(const Font& f, size_t seed = 0);
size_t qHash(const BorderEdge& e, size_t seed = 0);
size_t qHash(const Border& b, size_t seed = 0);
size_t qHash(const Alignment& a, size_t seed = 0);
size_t qHash(const Fill& f, size_t seed = 0);
size_t qHash(const CellStyle& s, size_t seed = 0);

// The style table of a workbook. Style 0 is the default cell format.
class StyleTable {
public:
    explicit StyleTable(const Font& defaultFont);
    uint32_t intern(const CellStyle& s);
    // Room for n styles in all, so that a table read from a file is not rebuilt as it grows.
    void reserve(uint32_t n);
    const CellStyle& at(uint32_t id) const { return styles_[id < styles_.size() ? id : 0]; }
    uint32_t size() const { return uint32_t(styles_.size()); }
    const Font& defaultFont() const { return styles_[0].font; }
    void setDefaultFont(const Font& f);  // only while the table holds the default style alone

private:
    std::vector<CellStyle> styles_;
    QHash<CellStyle, uint32_t> index_;
};

// Built-in number formats of the file format (id -> code).
QString builtinNumFmt(int id);
int builtinNumFmtId(const QString& code);  // -1 when not built in

}  // namespace fendle::xlsx
