// The style table of a workbook keeps one number per distinct format: a
// format equal to one it holds (whatever way it was built) gets that
// number, a format differing in any single field gets a number of its own;
// and a sheet copied into another workbook carries every cell's format under
// the numbers that workbook gives them.

#include "platform/xlsx/Style.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/Worksheet.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace fendle::xlsx;

namespace {

CellStyle baseStyle()
{
    CellStyle s;
    s.font.name = QStringLiteral("IPAPゴシック");
    s.font.size = 9;
    s.font.color = Color{Color::Theme, 1, 0.25};
    s.fill.solid = true;
    s.fill.color = Color::fromRgb(0xF2, 0xF2, 0xF2);
    s.border.left.style = LineStyle::Thin;
    s.border.bottom = {LineStyle::Hair, Color{Color::Indexed, 8, 0}};
    s.align.horizontal = HAlign::Center;
    s.align.wrap = true;
    s.numFmt = QStringLiteral("0.0");
    return s;
}

}  // namespace

TEST(StyleTable, EqualFormatsShareANumberAndEachFieldMakesItsOwn)
{
    StyleTable table(Font{QStringLiteral("IPAPゴシック"), 11});
    const uint32_t base = table.intern(baseStyle());
    EXPECT_NE(base, 0u);
    // Built again, or with a tint of -0.0 where the other has 0.0 (equal as
    // numbers): the same format, the same number.
    EXPECT_EQ(table.intern(baseStyle()), base);
    CellStyle zeroTint = baseStyle();
    zeroTint.border.bottom.color.tint = -0.0;
    EXPECT_EQ(table.intern(zeroTint), base);
    CellStyle zeroFillTint = baseStyle();
    zeroFillTint.fill.color.tint = -0.0;
    EXPECT_EQ(table.intern(zeroFillTint), base);

    const std::pair<const char*, std::function<void(CellStyle&)>> changes[] = {
        {"font name", [](CellStyle& s) { s.font.name = QStringLiteral("IPAゴシック"); }},
        {"font size", [](CellStyle& s) { s.font.size = 9.5; }},
        {"bold", [](CellStyle& s) { s.font.bold = true; }},
        {"italic", [](CellStyle& s) { s.font.italic = true; }},
        {"strike", [](CellStyle& s) { s.font.strike = true; }},
        {"underline", [](CellStyle& s) { s.font.underline = 2; }},
        {"font colour kind", [](CellStyle& s) { s.font.color.kind = Color::Indexed; }},
        {"font colour tint", [](CellStyle& s) { s.font.color.tint = -0.25; }},
        {"fill off", [](CellStyle& s) { s.fill.solid = false; }},
        {"fill colour", [](CellStyle& s) { s.fill.color = Color::fromRgb(0xF2, 0xF2, 0xF3); }},
        {"left edge", [](CellStyle& s) { s.border.left.style = LineStyle::Medium; }},
        {"right edge", [](CellStyle& s) { s.border.right.style = LineStyle::Thin; }},
        {"top edge", [](CellStyle& s) { s.border.top.style = LineStyle::Thin; }},
        {"bottom edge colour", [](CellStyle& s) { s.border.bottom.color.rgb = 9; }},
        {"diagonal", [](CellStyle& s) { s.border.diagonal.style = LineStyle::Thin; }},
        {"diagonal up", [](CellStyle& s) { s.border.diagonalUp = true; }},
        {"diagonal down", [](CellStyle& s) { s.border.diagonalDown = true; }},
        {"horizontal", [](CellStyle& s) { s.align.horizontal = HAlign::Right; }},
        {"vertical", [](CellStyle& s) { s.align.vertical = VAlign::Top; }},
        {"wrap", [](CellStyle& s) { s.align.wrap = false; }},
        {"shrink", [](CellStyle& s) { s.align.shrink = true; }},
        {"vertical text", [](CellStyle& s) { s.align.rotation = 255; }},
        {"indent", [](CellStyle& s) { s.align.indent = 1; }},
        {"number format", [](CellStyle& s) { s.numFmt = QStringLiteral("0.00"); }},
        {"unlocked", [](CellStyle& s) { s.locked = false; }},
        {"hidden", [](CellStyle& s) { s.hidden = true; }},
    };
    std::set<uint32_t> numbers{0, base};
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        CellStyle s = baseStyle();
        change(s);
        const uint32_t id = table.intern(s);
        EXPECT_TRUE(numbers.insert(id).second) << id;
        EXPECT_EQ(table.at(id), s);
        EXPECT_EQ(table.intern(s), id);  // found again
    }
    EXPECT_EQ(numbers.size(), std::size(changes) + 2);
    EXPECT_EQ(table.size(), numbers.size());
}

TEST(StyleTable, ASheetCopiedIntoAnotherWorkbookKeepsEveryCellsFormat)
{
    auto from = Workbook::create();
    Worksheet* src = from->sheet(1);
    // Three formats over many cells, numbered in the source in another order
    // than the cells first use them.
    CellStyle a = baseStyle(), b = baseStyle(), c = baseStyle();
    b.font.bold = true;
    c.numFmt = QStringLiteral("@");
    const uint32_t ic = from->styles().intern(c), ib = from->styles().intern(b), ia = from->styles().intern(a);
    const uint32_t order[] = {ia, ib, ic, 0};
    for (int r = 1; r <= 40; ++r)
        for (int col = 1; col <= 12; ++col) src->setStyleId(r, col, order[(r * 7 + col) % 4]);
    auto to = Workbook::create();
    CellStyle there = baseStyle();
    there.fill.solid = false;
    to->styles().intern(there);  // the target numbers its own formats first
    QString why;
    Worksheet* copy = to->copySheet(src, 1, QStringLiteral("写し"), &why);
    ASSERT_TRUE(copy) << why.toStdString();
    for (int r = 1; r <= 40; ++r)
        for (int col = 1; col <= 12; ++col) {
            SCOPED_TRACE(testing::Message() << r << ',' << col);
            EXPECT_EQ(copy->style(r, col), src->style(r, col));
        }
    // Each of the source's formats once more in the target, none twice.
    EXPECT_EQ(to->styles().size(), 2u + 3u);
}
