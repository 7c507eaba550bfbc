// The vegetation map legend (植生図凡例, 現地調査 352, both editions) over the
// base-map project of the sample survey as the aggregation writes it, then
// legend lines reshaped over the sample's own classes and communities: the
// grouping merges, the colour rules, 31 and 32 lines, a tall line that does
// not fit its page, three pages, the selection window and a cancel.

#include "reports/basemap/BaseMapReportFixture.h"
#include "reports/SelectionWindowDriver.h"
#include "reports/frame/ReportSelectionForm.h"
#include "reports/frame/ReportTextHelpers.h"

#include <QTest>

namespace fendle::test {
namespace vegetation_legend_sheet_test {

constexpr long P = 35;
const char* const kSheet = "植生図凡例";
const QString kTable = QStringLiteral("T_植物_植生図凡例");

struct Line {
    Value r, g, b;
    int classCode;
    QString className, subClass, community, code, remark;
};

class VegetationLegendSheetTest : public BaseMapReportTest {
protected:
    void start(SampleEdition edition = SampleEdition::River)
    {
        startAggregatedCopy(edition, kBunyaPlant, kSyubetuKihonzu);
    }
    std::unique_ptr<xlsx::Workbook> make(const QString& caseLabel, QString* pathOut = nullptr, bool quietly = true)
    {
        label = caseLabel;
        const QString path = run(1, 352, U(kSheet));
        if (pathOut) *pathOut = path;
        if (quietly) {
            EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        }
        if (path.isEmpty()) return nullptr;
        return reopen(path, U(kSheet));
    }
    // The legend replaced by `lines` in 出力順.
    void replaceLines(const std::vector<Line>& lines)
    {
        exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=?").arg(kTable));
        for (size_t i = 0; i < lines.size(); ++i) {
            const Line& l = lines[i];
            insert(kTable, {{U("出力順"), Value(int32_t(i + 1))},
                            {U("色R"), l.r},
                            {U("色G"), l.g},
                            {U("色B"), l.b},
                            {U("植生基本分類コード"), Value(l.classCode)},
                            {U("植生基本分類名"), Value(l.className)},
                            {U("植生基本細分類名"), l.subClass.isEmpty() ? Value() : Value(l.subClass)},
                            {U("植生群落名"), Value(l.community)},
                            {U("群落表示コード"), Value(l.code)},
                            {U("備考"), l.remark.isEmpty() ? Value() : Value(l.remark)}});
        }
    }
    // n plain lines of one-line texts, each class of its own (names of the run).
    std::vector<Line> plainLines(int n, const QString& community = QString())
    {
        std::vector<Line> lines;
        for (int i = 1; i <= n; ++i)
            lines.push_back({Value(10), Value(200), Value(30), i, QStringLiteral("分類%1").arg(i), QString(),
                             community.isEmpty() ? QStringLiteral("群落%1").arg(i) : community, QString::number(i), QString()});
        return lines;
    }
    static long fill(xlsx::Worksheet* ws, int r, int c)
    {
        const xlsx::CellStyle& s = ws->style(r, c);
        return s.fill.solid ? s.fill.color.toVb() : -1;
    }
    static double heights(xlsx::Worksheet* ws, int r1, int r2)
    {
        double h = 0;
        for (int r = r1; r <= r2; ++r) h += ws->rowHidden(r) ? 0 : ws->rowHeight(r);
        return h;
    }
};

// Both editions: the run's lines with their colour, class and community; Q
// holds the map code (river) or the remark (dam); the header names the river
// or the dam.
TEST_F(VegetationLegendSheetTest, TheSampleOfBothEditions)
{
    for (SampleEdition edition : {SampleEdition::River, SampleEdition::Dam}) {
        SCOPED_TRACE(edition == SampleEdition::Dam ? "dam" : "river");
        start(edition);
        ASSERT_FALSE(HasFatalFailure());
        auto rs = output->OpenRecordset(
            QStringLiteral("SELECT * FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(kTable), kRsReadOnly,
            {Value(project.code)});
        ASSERT_FALSE(rs->Eof()) << "the run writes the sample's legend";
        const long rgb = long(vb::Val(NumToText(rs->Fields(U("色R"))))) + long(vb::Val(NumToText(rs->Fields(U("色G"))))) * 256 +
                         long(vb::Val(NumToText(rs->Fields(U("色B"))))) * 65536;
        const QString community = NullToText(rs->Fields(U("植生群落名")));
        const QString q = NullToText(rs->Fields(dam ? U("備考") : U("群落表示コード")));
        rs.reset();
        QString path;
        auto wb = make(U("sample"), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(2, 1), ReportLib.KihonData.地整_都道府県名);
        EXPECT_EQ(ws->text(2, 13), dam ? ReportLib.KihonData.ダム名 : ReportLib.KihonData.河川名);
        EXPECT_EQ(ws->text(4, 17), dam ? U("備考") : U("凡例コード"));
        EXPECT_EQ(fill(ws, 5, 1), rgb);
        EXPECT_EQ(ws->text(5, 11), community);
        EXPECT_EQ(ws->text(5, 17), q);
        for (int r = 1; r <= ws->lastRow(); ++r) {
            EXPECT_TRUE(ws->text(r, 21).isEmpty()) << "U" << r;
            EXPECT_TRUE(ws->text(r, 22).isEmpty()) << "V" << r;
        }
        const long pages = long(ws->rowBreaks().size()) + 1;
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$T$%1").arg(P * pages));
        expectPrintedPages(path, int(pages));
        closeProject();
    }
}

// Three lines of one class with sub-classes of their own share one colour
// and class cell; two lines of a class without sub-classes share D:J; the
// same sub-class under another class is written again; R 255, G Null, B 0
// fills pure red; the last page's empty rows are one cell a column group.
TEST_F(VegetationLegendSheetTest, Groups)
{
    start();
    const Line a{Value(0), Value(128), Value(0), 1, U("森林"), U("落葉広葉樹林"), U("ヤナギ林"), U("11"), {}};
    replaceLines({a,
                  {Value(0), Value(0), Value(255), 1, U("森林"), U("常緑広葉樹林"), U("シイ林"), U("12"), {}},
                  {Value(0), Value(0), Value(255), 1, U("森林"), U("植林"), U("スギ植林"), U("13"), {}},
                  {Value(200), Value(200), Value(0), 2, U("草地"), {}, U("ヨシ群落"), U("21"), {}},
                  {Value(200), Value(200), Value(0), 2, U("草地"), {}, U("オギ群落"), U("22"), {}},
                  {Value(9), Value(9), Value(9), 3, U("湿地"), U("抽水植物"), U("マコモ群落"), U("31"), {}},
                  {Value(9), Value(9), Value(9), 4, U("水辺"), U("抽水植物"), U("ガマ群落"), U("41"), {}},
                  {Value(255), Value(), Value(0), 5, U("裸地"), {}, U("自然裸地"), U("51"), {}}});
    QString path;
    auto wb = make(U("groups"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->mergeArea(5, 1), (xlsx::CellRect{5, 1, 7, 3}));
    EXPECT_EQ(fill(ws, 5, 1), 0x008000);
    EXPECT_EQ(ws->mergeArea(5, 4), (xlsx::CellRect{5, 4, 7, 7}));
    EXPECT_EQ(ws->text(5, 4), U("森林"));
    EXPECT_EQ(ws->text(6, 8), U("常緑広葉樹林"));
    EXPECT_EQ(ws->text(7, 8), U("植林"));
    EXPECT_EQ(ws->mergeArea(6, 8), (xlsx::CellRect{6, 8, 6, 10}));
    EXPECT_EQ(ws->mergeArea(8, 1), (xlsx::CellRect{8, 1, 9, 3}));
    EXPECT_EQ(ws->mergeArea(8, 4), (xlsx::CellRect{8, 4, 9, 10}));
    EXPECT_EQ(ws->text(8, 4), U("草地"));
    EXPECT_EQ(ws->text(9, 11), U("オギ群落"));
    EXPECT_EQ(ws->text(10, 8), U("抽水植物"));
    EXPECT_EQ(ws->text(11, 8), U("抽水植物")) << "written again under another class";
    EXPECT_EQ(ws->text(11, 17), U("41"));
    EXPECT_EQ(fill(ws, 12, 1), 0x0000FF) << "pure red";
    for (const auto& [c1, c2] : {std::pair{1, 3}, {4, 10}, {11, 16}, {17, 20}})
        EXPECT_EQ(ws->mergeArea(13, c1), (xlsx::CellRect{13, c1, 35, c2})) << c1;
    EXPECT_EQ(fill(ws, 13, 1), -1);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$T$35"));
    EXPECT_DOUBLE_EQ(heights(ws, 5, 35), 651.0);
    expectPrintedPages(path, 1);

    // A class group crossing a page starts again with its colour and names.
    std::vector<Line> lines = plainLines(30);
    lines.push_back(a);
    lines.push_back(a);
    replaceLines(lines);
    wb = make(U("group_across_pages"), &path);
    ASSERT_TRUE(wb);
    ws = wb->sheet(1);
    EXPECT_EQ(ws->text(35, 4), U("森林"));
    EXPECT_EQ(ws->text(P + 5, 4), U("森林"));
    EXPECT_EQ(ws->text(P + 5, 8), U("落葉広葉樹林"));
    EXPECT_EQ(fill(ws, int(P + 5), 1), 0x008000);
    EXPECT_EQ(ws->mergeArea(int(P + 5), 1).r1, int(P + 5));
    expectPrintedPages(path, 2);
}

// 31 lines of 21 pt fill page 1 exactly; the 32nd starts page 2; 70 lines
// make three pages (A1:T105); no line says so.
TEST_F(VegetationLegendSheetTest, LinesAndPages)
{
    start();
    for (const auto& [n, pages] : {std::pair{31, 1}, {32, 2}, {70, 3}}) {
        SCOPED_TRACE(n);
        replaceLines(plainLines(n));
        QString path;
        auto wb = make(QStringLiteral("lines_%1").arg(n), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$T$%1").arg(P * pages));
        EXPECT_EQ(ws->text(35, 11), U("群落31"));
        EXPECT_EQ(fill(ws, 35, 1), 0x1EC80A);
        for (int r = 5; r <= 35; ++r) EXPECT_DOUBLE_EQ(ws->rowHeight(r), 21.0) << r;
        if (n == 32) EXPECT_EQ(ws->text(int(P + 5), 11), U("群落32"));
        if (n == 70) EXPECT_EQ(ws->text(int(2 * P + 5 + 7), 11), U("群落70"));
        expectPrintedPages(path, pages);
    }
    exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=?").arg(kTable));
    auto wb = make(U("no_lines"));
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(3, 1), U("対象データがありません"));
}

// Five tall lines and twenty of 21 pt, then a 26th tall line that passes
// 651 pt: its row and the rest of the page are emptied, spread to 651 pt and
// lose their fill; the line starts page 2.
TEST_F(VegetationLegendSheetTest, ATallLineThatDoesNotFit)
{
    start();
    const QString tall = U("ヨシ群落\n（高茎）\n堤防側\n低水路側");
    std::vector<Line> lines = plainLines(26);
    for (int i : {0, 1, 2, 3, 4, 25}) lines[size_t(i)].community = tall;
    replaceLines(lines);
    QString path;
    auto wb = make(U("tall_line"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    const double h = ws->rowHeight(5);
    ASSERT_GT(h, 38.5) << "four lines of text make a line taller than 38.5 pt";
    EXPECT_EQ(ws->text(29, 11), U("群落25"));
    EXPECT_TRUE(ws->text(30, 11).isEmpty()) << "the 26th line left the page";
    EXPECT_DOUBLE_EQ(heights(ws, 5, 35), 651.0);
    for (int r = 30; r <= 35; ++r) EXPECT_EQ(fill(ws, r, 1), -1) << r;
    EXPECT_EQ(ws->text(int(P + 5), 11), tall);
    EXPECT_EQ(fill(ws, int(P + 5), 1), 0x1EC80A);
    EXPECT_EQ(ws->rowBreaks(), (std::set<int>{int(P + 1)}));
    expectPrintedPages(path, 2);
}

TEST_F(VegetationLegendSheetTest, TheSelectionWindowMakesItInBothEditions)
{
    for (SampleEdition edition : {SampleEdition::River, SampleEdition::Dam}) {
        SCOPED_TRACE(edition == SampleEdition::Dam ? "dam" : "river");
        start(edition);
        ASSERT_FALSE(HasFatalFailure());
        makeThroughSelectionWindow(352, U(kSheet));
        if (HasFatalFailure()) return;
        closeProject();
    }
}

TEST_F(VegetationLegendSheetTest, ACancelSavesNothing)
{
    start();
    replaceLines(plainLines(40));
    CancelWhileWriting cancel(U(kSheet));
    QString path;
    make(U("cancelled"), &path, false);
    EXPECT_TRUE(cancel.fired());
    EXPECT_TRUE(path.isEmpty()) << "a cancelled sheet is not saved";
}

}  // namespace vegetation_legend_sheet_test
}  // namespace fendle::test
