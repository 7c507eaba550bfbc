// The dam edition's list sheets of the base map's water areas and
// structures (still water, inflow, bank protection, cross-river structure,
// river-bed type, waterside environment) over the dam sample's aggregated
// base-map project: pages of fitted lines (an exact page, one line more, an
// overflow, the balanced last page), the value rules as tables of cases,
// the no-data sheets, the selection window making all six.

#include "reports/basemap/BaseMapReportFixture.h"

#include "reports/SelectionWindowDriver.h"
#include "reports/frame/ReportSelectionForm.h"

#include "platform/xlsx/Style.h"
#include "platform/xlsx/Worksheet.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <cmath>
#include <set>

namespace fendle::test {
namespace dam_water_area_sheets {

// One dam sheet as a test addresses it.
struct DamMember {
    int32_t id;
    const char* sheet;
    long P, H, N;             // block rows, header rows, lines a page
    const char* lastColumn;
    long lastColumnNumber;
    double base;              // the row below the lines takes base + the shortfall
    std::array<long, 5> header;
    bool numbered;            // has 整列番号
    const char* tallField;    // a text column that wraps (a tall line)
    bool headerWithoutData;   // the no-data sheet carries the survey header
    bool hideAtEqual;         // the last page hides while the height is at least (not over) the lines'
    const char* table = nullptr;  // a fixed table name
};

const DamMember kStill{361, "止水域_湧水調査票", 35, 5, 30, "Y", 25, 21, {1, 5, 9, 16, 22}, true, "備考", true, true};
const DamMember kInflowDam{362, "流入支川等調査票", 38, 6, 25, "M", 13, 21, {1, 5, 8, 11, 13}, true, "備考", true, true};
const DamMember kBank{363, "護岸等調査票", 38, 5, 30, "H", 8, 21, {1, 3, 5, 7, 8}, false, "工法材料など", false, true};
const DamMember kStructure{364, "河川横断工作物調査票", 22, 6, 15, "AL", 38, 10, {6, 12, 18, 24, 32}, true, "理由", true, true};
// The row below the waterside sheet's block keeps the sheet's default 15 pt;
// the river-bed sheet's block row 38 is 6 pt.
const DamMember kRiverBed{366, "河床型調査票", 38, 6, 31, "V", 22, 6, {1, 4, 10, 17, 21}, true, "備考", true, false,
                          "T_植物水域調査_河床型"};
const DamMember kWaterside{367, "水辺環境調査票", 23, 7, 16, "Q", 17, 15, {3, 7, 9, 12, 15}, true, "備考", true, false,
                           "T_植物水域調査_水辺環境"};
const std::vector<const DamMember*> kAll = {&kStill, &kInflowDam, &kBank, &kStructure, &kRiverBed, &kWaterside};

QString tallText(int lines)
{
    QStringList l;
    for (int i = 0; i < lines; ++i) l << U("岸寄りに土砂が堆積している");
    return l.join(u'\n');
}

class DamWaterAreaSheetsTest : public BaseMapReportTest {
protected:
    void startDam() { startAggregatedCopy(SampleEdition::Dam, kBunyaPlant, kSyubetuKihonzu); }

    static QString table(const DamMember& m) { return m.table ? U(m.table) : U("T_植物_") + U(m.sheet) + U("_2"); }
    static long lineRow(const DamMember& m, long page, long line) { return (page - 1) * m.P + m.H + line; }
    static QString printArea(const DamMember& m, long pages)
    {
        return QStringLiteral("$A$1:$%1$%2").arg(QString::fromUtf8(m.lastColumn)).arg(pages * m.P);
    }

    void replaceDamItems(const DamMember& m, const std::vector<OutputValues>& rows)
    {
        exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=?").arg(table(m)));
        for (size_t i = 0; i < rows.size(); ++i) {
            OutputValues row = rows[i];
            row.insert(row.begin(), {U("出力順"), Value(int32_t(i + 1))});
            if (m.numbered) row.insert(row.begin(), {U("整列番号"), Value(int32_t(i + 1))});
            insert(table(m), row);
        }
    }
    // A line of 21 pt (the distance alone, no river name).
    static OutputValues plainLine(const DamMember& m, int i, OutputValues extra = {})
    {
        OutputValues r;
        if (m.id == kWaterside.id) {
            r.push_back({U("水域環境区分"), Value(U("ワンド"))});
            r.insert(r.end(), extra.begin(), extra.end());
            return r;
        }
        r = {{U("距離1"), Value(10.0 + i)}, {U("距離2"), Value(10.4 + i)}};
        if (m.id == kStructure.id)
            r.push_back({U("河川名等"), Value(U("豊平川"))});
        else if (m.id == kRiverBed.id)
            r.push_back({U("水域環境区分"), Value(U("本川"))});
        else
            r.push_back({U("左岸"), Value(1)});
        r.insert(r.end(), extra.begin(), extra.end());
        return r;
    }
    void plainLines(const DamMember& m, int n, OutputValues tallLast = {})
    {
        std::vector<OutputValues> rows;
        for (int i = 0; i < n; ++i) rows.push_back(plainLine(m, i));
        if (!tallLast.empty()) rows.back() = plainLine(m, n - 1, tallLast);
        replaceDamItems(m, rows);
    }
    // The text of a line's first cell: its number, or the distance on the
    // bank-protection sheet.
    static QString firstCell(xlsx::Worksheet* ws, const DamMember&, long row) { return ws->text(int(row), 1); }

    std::unique_ptr<xlsx::Workbook> make(const DamMember& m, const QString& caseLabel, QString* pathOut)
    {
        label = caseLabel;
        const QString path = run(1, m.id, U(m.sheet));
        *pathOut = path;
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        if (path.isEmpty()) return nullptr;
        return reopen(path, U(m.sheet));
    }

    static xlsx::LineStyle bottom(xlsx::Worksheet* ws, long row) { return ws->style(int(row), 1).border.bottom.style; }
};

// No items: the text in A3, one block, no page break; the survey header in
// row 2 but on the bank-protection sheet, which writes it after the test.
TEST_F(DamWaterAreaSheetsTest, NoDataSheets)
{
    startDam();
    for (const DamMember* m : kAll) {
        SCOPED_TRACE(m->sheet);
        replaceDamItems(*m, {});
        QString path;
        auto wb = make(*m, U("dam_nodata_") + QString::number(m->id), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(3, 1), U("対象データがありません"));
        EXPECT_TRUE(ws->rowBreaks().empty());
        EXPECT_TRUE(ws->text(int(m->H + 1), 1).isEmpty());
        for (long c : m->header) EXPECT_EQ(!ws->text(2, int(c)).isEmpty(), m->headerWithoutData) << c;
        expectPrintedPages(path, 1);
    }
}

// N lines of 21 pt fill one page exactly (no line added, nothing hidden);
// one line more starts page 2 behind a break, where nothing is hidden
// either. The structure sheet closes every kept line with a thin line, but
// the one that completes its page.
TEST_F(DamWaterAreaSheetsTest, AnExactPageAndOneLineMore)
{
    startDam();
    for (const DamMember* m : kAll) {
        SCOPED_TRACE(m->sheet);
        const DamMember& d = *m;
        plainLines(d, int(d.N));
        QString path;
        auto wb = make(d, U("dam_exact_") + QString::number(d.id), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, printArea(d, 1));
        EXPECT_TRUE(ws->rowBreaks().empty());
        for (long i = 1; i <= d.N; ++i) EXPECT_EQ(ws->rowHeight(int(lineRow(d, 1, i))), 21.0) << i;
        EXPECT_FALSE(firstCell(ws, d, lineRow(d, 1, d.N)).isEmpty());
        if (d.id == kStructure.id) {
            for (long i = 1; i < d.N; ++i) EXPECT_EQ(bottom(ws, lineRow(d, 1, i)), xlsx::LineStyle::Thin) << i;
            EXPECT_NE(bottom(ws, lineRow(d, 1, d.N)), xlsx::LineStyle::Thin);
        }
        expectPrintedPages(path, 1);

        plainLines(d, int(d.N + 1));
        wb = make(d, U("dam_one_more_") + QString::number(d.id), &path);
        ASSERT_TRUE(wb);
        ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, printArea(d, 2));
        EXPECT_EQ(ws->rowBreaks(), std::set<int>{int(d.P + 1)});
        EXPECT_FALSE(firstCell(ws, d, lineRow(d, 2, 1)).isEmpty());
        if (d.numbered) EXPECT_EQ(ws->text(int(lineRow(d, 2, 1)), 1), QString::number(d.N + 1));
        EXPECT_TRUE(firstCell(ws, d, lineRow(d, 2, 2)).isEmpty());
        for (long i = 1; i <= d.N; ++i) EXPECT_EQ(ws->rowHeight(int(lineRow(d, 2, i))), 21.0) << i;
        expectPrintedPages(path, 2);
    }
}

// A last page with a tall line: the empty lines are hidden from the block's
// last line upwards while the used height is at least (the water-area
// sheets: over) the lines' standard height, the row below the lines takes
// its base height + the shortfall, a medium line closes the lowest row
// shown; the page keeps its printed height.
TEST_F(DamWaterAreaSheetsTest, TheLastPageWithATallLineIsBalanced)
{
    startDam();
    for (const DamMember* m : kAll) {
        SCOPED_TRACE(m->sheet);
        const DamMember& d = *m;
        plainLines(d, 2, {{U(d.tallField), Value(tallText(3))}});
        QString path;
        auto wb = make(d, U("dam_tall_last_") + QString::number(d.id), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        const double tall = ws->rowHeight(int(lineRow(d, 1, 2)));
        ASSERT_GT(tall, 21.0);
        EXPECT_EQ(tall, std::round(tall)) << "a whole number of points";
        long used = long(21 + tall), hidden = 0;
        while (d.hideAtEqual ? used >= 2 * 21 : used > 2 * 21) {
            used -= 21;
            ++hidden;
        }
        for (long i = 3; i <= d.N; ++i)
            EXPECT_EQ(ws->rowHeight(int(lineRow(d, 1, i))), i > d.N - hidden ? 0.0 : 21.0) << i;
        EXPECT_EQ(ws->rowHeight(int(lineRow(d, 1, d.N) + 1)), d.base + double(2 * 21 - used));
        EXPECT_EQ(bottom(ws, lineRow(d, 1, d.N - hidden)), xlsx::LineStyle::Medium);
        // The measuring copies are gone.
        for (long c = d.lastColumnNumber + 1; c <= d.lastColumnNumber + 2; ++c)
            EXPECT_TRUE(ws->text(int(lineRow(d, 1, 2)), int(c)).isEmpty()) << c;
        double printed = 0;
        for (long i = 1; i <= d.N + 1; ++i) printed += ws->rowHeight(int(lineRow(d, 1, i)));
        EXPECT_DOUBLE_EQ(printed, double(d.N * 21) + d.base);
        EXPECT_EQ(ws->pageSetup().printArea, printArea(d, 1));
        expectPrintedPages(path, 1);
    }
}

// Tall lines overflow page 1: the line that would pass the page limit (or
// reach it early) starts page 2; page 1's line rows take exactly the limit,
// the rows left share what remains, a medium line under the last kept.
TEST_F(DamWaterAreaSheetsTest, TallLinesOverflowToTheNextPage)
{
    startDam();
    for (const DamMember* m : kAll) {
        SCOPED_TRACE(m->sheet);
        const DamMember& d = *m;
        std::vector<OutputValues> rows;
        for (int i = 0; i < int(d.N); ++i) rows.push_back(plainLine(d, i, {{U(d.tallField), Value(tallText(2))}}));
        replaceDamItems(d, rows);
        QString path;
        auto wb = make(d, U("dam_overflow_") + QString::number(d.id), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        long kept = 0;
        while (kept < d.N && !firstCell(ws, d, lineRow(d, 1, kept + 1)).isEmpty()) ++kept;
        ASSERT_GT(kept, 0);
        ASSERT_LT(kept, d.N);
        double page1 = 0;
        for (long i = 1; i <= d.N; ++i) page1 += ws->rowHeight(int(lineRow(d, 1, i)));
        EXPECT_NEAR(page1, double(d.N * 21), 1e-6);
        EXPECT_EQ(bottom(ws, lineRow(d, 1, kept)), xlsx::LineStyle::Medium);
        if (d.numbered) EXPECT_EQ(ws->text(int(lineRow(d, 2, 1)), 1), QString::number(kept + 1));
        const long pages = long(ws->rowBreaks().size()) + 1;
        EXPECT_GE(pages, 2);
        EXPECT_EQ(ws->pageSetup().printArea, printArea(d, pages));
        expectPrintedPages(path, int(pages));
    }
}

// A line taller than the page limit stands alone on its page, capped; the
// next record goes on the next page, and the run ends.
TEST_F(DamWaterAreaSheetsTest, ALineTallerThanThePageStandsAlone)
{
    startDam();
    for (const DamMember* m : {&kStructure, &kWaterside}) {
        SCOPED_TRACE(m->sheet);
        const DamMember& d = *m;
        replaceDamItems(d, {plainLine(d, 0), plainLine(d, 1, {{U(d.tallField), Value(tallText(60))}}), plainLine(d, 2)});
        QString path;
        auto wb = make(d, U("dam_oversized_") + QString::number(d.id), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(int(lineRow(d, 2, 1)), 1), U("2"));
        EXPECT_LE(ws->rowHeight(int(lineRow(d, 2, 1))), double(d.N * 21));
        EXPECT_EQ(ws->text(int(lineRow(d, 3, 1)), 1), U("3"));
        EXPECT_EQ(ws->pageSetup().printArea, printArea(d, 3));
        expectPrintedPages(path, 3);
    }
}

struct Case {
    OutputValues values;
    std::vector<std::pair<long, QString>> cells;  // column, shown text
};

class DamValueRulesTest : public DamWaterAreaSheetsTest {
protected:
    void expectCells(const DamMember& m, const std::vector<Case>& cases, const QString& caseLabel)
    {
        std::vector<OutputValues> rows;
        for (const Case& c : cases) rows.push_back(c.values);
        replaceDamItems(m, rows);
        QString path;
        auto wb = make(m, caseLabel, &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        for (size_t i = 0; i < cases.size(); ++i)
            for (const auto& [col, text] : cases[i].cells)
                EXPECT_EQ(ws->text(int(m.H + 1 + long(i)), int(col)), text) << "case " << i << " column " << col;
        for (long c : m.header) EXPECT_FALSE(ws->text(2, int(c)).isEmpty()) << "header column " << c;
    }
};

TEST_F(DamValueRulesTest, StillWater)
{
    startDam();
    expectCells(kStill,
                {
                    // river, a line break, the range; neither bank: "―" in both; Null kinds mark nothing
                    {{{U("河川名"), Value(U("豊平川"))}, {U("距離1"), Value(1.5)}, {U("距離2"), Value(2.25)}, {U("区分1"), Value()}},
                     {{2, U("豊平川\n1.50～2.25")}, {5, U("―")}, {6, U("―")}, {7, QString()}}},
                    // left bank only: F untouched; the kinds; width, length, remark; Z cleared
                    {{{U("左岸"), Value(1)}, {U("右岸"), Value(0)}, {U("区分1"), Value(1)}, {U("区分2"), Value(0)},
                      {U("区分3"), Value(1)}, {U("幅"), Value(2.5)}, {U("長さ"), Value(12)}, {U("備考"), Value(U("湧水あり"))}},
                     {{5, U("○")}, {6, QString()}, {7, U("○")}, {8, QString()}, {10, U("○")}, {12, U("2.5")},
                      {15, U("12")}, {18, U("湧水あり")}, {26, QString()}}},
                    // a Null bank flag is not set; river without distances keeps its line break
                    {{{U("河川名"), Value(U("小樽内川"))}, {U("左岸"), Value()}, {U("右岸"), Value(1)}},
                     {{2, U("小樽内川\n")}, {5, QString()}, {6, U("○")}}},
                },
                U("dam_still_values"));
}

TEST_F(DamValueRulesTest, Inflow)
{
    startDam();
    expectCells(kInflowDam,
                {
                    {{{U("区分"), Value(1)}, {U("落差の有無"), Value(1)}, {U("成因1"), Value(1)}, {U("成因2"), Value(1)},
                      {U("樋門"), Value(2)}, {U("樋管"), Value(2)}, {U("河川横断工作物"), Value(2)}},
                     {{3, U("―")}, {4, U("―")}, {5, U("支川")}, {6, U("有")}, {7, U("○")}, {8, U("○")},
                      {9, U("無")}, {10, U("無")}, {11, U("無")}}},
                    // 成因1 2 and 成因2 empty: "―" in both; 区分 3 and an empty 落差 keep the template's cells
                    {{{U("右岸"), Value(1)}, {U("区分"), Value(3)}, {U("成因1"), Value(2)}, {U("水質"), Value(U("濁り"))}},
                     {{3, QString()}, {4, U("○")}, {5, QString()}, {6, QString()}, {7, U("―")}, {8, U("―")}, {12, U("濁り")}}},
                    // 成因1 1 and 成因2 2: ○ in G, H untouched; 区分 2 排水
                    {{{U("左岸"), Value(1)}, {U("区分"), Value(2)}, {U("落差の有無"), Value(2)}, {U("成因1"), Value(1)},
                      {U("成因2"), Value(2)}, {U("樋門"), Value(1)}, {U("備考"), Value(U("合流点に砂州"))}},
                     {{5, U("排水")}, {6, U("無")}, {7, U("○")}, {8, QString()}, {9, U("有")}, {13, U("合流点に砂州")}}},
                },
                U("dam_inflow_values"));
}

TEST_F(DamValueRulesTest, BankProtection)
{
    startDam();
    expectCells(kBank,
                {
                    {{{U("距離1"), Value(1.5)}, {U("距離2"), Value(2.25)}, {U("左岸"), Value(1)}, {U("護岸水制"), Value(1)},
                      {U("種別名"), Value(U("護岸"))}, {U("工法材料など"), Value(U("コンクリートブロック"))}},
                     {{1, U("1.50-2.25")}, {2, U("○")}, {3, QString()}, {4, U("○")}, {5, QString()}, {6, U("護岸")},
                      {8, U("コンクリートブロック")}, {9, QString()}, {10, QString()}}},
                    {{{U("河川名"), Value(U("豊平川"))}, {U("護岸水制"), Value(2)}},
                     {{1, U("豊平川\n")}, {2, U("―")}, {3, U("―")}, {4, QString()}, {5, U("○")}}},
                    // 護岸水制 3 and Null: no mark, the sheet goes on
                    {{{U("右岸"), Value(1)}, {U("護岸水制"), Value(3)}}, {{3, U("○")}, {4, QString()}, {5, QString()}}},
                    {{{U("右岸"), Value(1)}, {U("護岸水制"), Value()}}, {{4, QString()}, {5, QString()}}},
                },
                U("dam_bank_values"));
}

TEST_F(DamValueRulesTest, CrossRiverStructure)
{
    startDam();
    expectCells(kStructure,
                {
                    {{{U("名称"), Value(U("第一砂防堰堤"))}, {U("河川名等"), Value(U("豊平川"))}, {U("距離1"), Value(1.5)},
                      {U("距離2"), Value(2)}, {U("感潮の有無"), Value(1)}, {U("完成年"), Value(1972)}, {U("区分1"), Value(1)},
                      {U("区分4"), Value(1)}, {U("形式1"), Value(1)}, {U("形式2"), Value(1)}, {U("形式3"), Value(2)},
                      {U("湛水区域"), Value(300)}, {U("湛水期間"), Value(U("通年"))}, {U("落差"), Value(2)}, {U("幅"), Value(U("12.5"))},
                      {U("目的1"), Value(1)}, {U("目的6"), Value(1)}, {U("魚道の位置"), Value(2)}, {U("魚道形式"), Value(U("階段式"))},
                      {U("魚道幅"), Value(1.2)}, {U("魚道の通水状況"), Value(3)}, {U("通水期間"), Value(U("4～10月"))},
                      {U("理由"), Value(U("渇水"))}, {U("確認日"), Value(U("2016/08/02"))}},
                     {{2, U("第一砂防堰堤")}, {3, QString()}, {4, U("豊平川")}, {5, QString()}, {6, U("1.50～2.00")},
                      {7, U("有")}, {8, U("1972")}, {9, U("○")}, {10, QString()}, {12, U("○")}, {13, U("○")},
                      {14, U("○")}, {15, QString()}, {16, QString()}, {17, U("○")}, {18, U("300")}, {19, U("通年")},
                      {20, U("2")}, {21, U("12.5")}, {22, U("○")}, {27, U("○")}, {28, QString()}, {29, U("○")},
                      {30, QString()}, {31, U("階段式")}, {32, U("1.2")}, {35, U("○")}, {36, U("4～10月")},
                      {37, U("渇水")}, {38, U("2016/08/02")}}},
                    // 感潮 2 無; 形式2 3 marks nothing; Null 幅 shows 0.00; no distances leave F empty;
                    // Null flags are not set
                    {{{U("感潮の有無"), Value(2)}, {U("形式2"), Value(3)}, {U("区分1"), Value()}, {U("目的1"), Value()},
                      {U("形式1"), Value()}},
                     {{6, QString()}, {7, U("無")}, {9, QString()}, {13, QString()}, {14, QString()}, {15, QString()},
                      {20, QString()}, {21, U("0")}, {22, QString()}}},
                    // any other tide code leaves G empty
                    {{{U("感潮の有無"), Value(3)}, {U("魚道の位置"), Value(4)}}, {{7, QString()}, {28, QString()}, {29, QString()}}},
                },
                U("dam_structure_values"));
    // 落差 and 幅 are numbers in "0.0" and "0.00" (a Null 幅 0.00); an empty 落差 stays empty.
    auto wb = reopen(workbookPath(U(kStructure.sheet)), U(kStructure.sheet));
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->style(7, 20).numFmt, U("0.0"));
    EXPECT_EQ(ws->style(7, 21).numFmt, U("0.00"));
    EXPECT_EQ(ws->style(8, 21).numFmt, U("0.00"));
    EXPECT_DOUBLE_EQ(ws->cells(7, 21).number(), 12.5);
    EXPECT_TRUE(ws->cells(8, 20).isEmpty());
}

TEST_F(DamValueRulesTest, RiverBedType)
{
    startDam();
    expectCells(kRiverBed,
                {
                    {{{U("水域環境区分"), Value(U("本川"))}, {U("水域環境河床型"), Value(U("早瀬"))}, {U("幅"), Value(12)},
                      {U("長さ"), Value(0)}, {U("水深"), Value(0.35)}, {U("河床材料3"), Value(4)}, {U("河床材料10"), Value(6)},
                      {U("礫の状態記号"), Value(U("浮"))}, {U("写真"), Value(1)}, {U("撮影箇所の水深"), Value(0.2)},
                      {U("河川名"), Value(U("豊平川"))}, {U("距離1"), Value(1.5)}, {U("距離2"), Value(2)},
                      {U("河床勾配"), Value(U("1/120"))}, {U("備考"), Value(U("砂州あり"))}},
                     {{2, U("本川")}, {3, U("早瀬")}, {4, U("12")}, {5, QString()}, {7, QString()}, {8, QString()},
                      {9, U("4")}, {16, U("6")}, {17, U("浮")}, {18, U("○")}, {20, U("豊平川\n1.50～2.00")},
                      {21, U("1/120")}, {22, U("砂州あり")}}},
                    // zeros and Nulls write nothing; a Null 写真 is not set; the river without distances keeps its break
                    {{{U("水深"), Value()}, {U("写真"), Value()}, {U("河床材料1"), Value(0)}, {U("河川名"), Value(U("豊平川"))},
                      {U("距離1"), Value()}, {U("距離2"), Value()}},
                     {{4, QString()}, {6, QString()}, {7, QString()}, {18, QString()}, {19, QString()}, {20, U("豊平川\n")}}},
                },
                U("dam_river_bed_values"));
    // 水深 and 撮影箇所の水深 are numbers in "0.0".
    auto wb = reopen(workbookPath(U(kRiverBed.sheet)), U(kRiverBed.sheet));
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->style(7, 6).numFmt, U("0.0"));
    EXPECT_DOUBLE_EQ(ws->cells(7, 6).number(), 0.35);
    EXPECT_EQ(ws->style(7, 19).numFmt, U("0.0"));
    EXPECT_DOUBLE_EQ(ws->cells(7, 19).number(), 0.2);
}

TEST_F(DamValueRulesTest, Waterside)
{
    startDam();
    expectCells(kWaterside,
                {
                    {{{U("水域環境区分"), Value(U("湛水域"))}, {U("水域環境河床型"), Value(U("淵"))}, {U("幅"), Value(30)},
                      {U("長さ"), Value(120)}, {U("水深"), Value(1.5)}, {U("基質1"), Value(U("礫"))}, {U("植生1"), Value(U("ヨシ"))},
                      {U("植生生育割合1"), Value(3)}, {U("樹幹の状況1"), Value(2)}, {U("水際の勾配名1"), Value(U("緩"))},
                      {U("基質2"), Value(U("砂"))}, {U("植生2"), Value(U("ツルヨシ"))}, {U("水際の勾配名2"), Value(U("急"))},
                      {U("河川名"), Value(U("豊平川"))}, {U("備考"), Value(U("流木あり"))}},
                     {{2, U("湛水域")}, {3, U("淵")}, {4, U("30")}, {5, U("120")}, {6, U("1.5")}, {7, U("礫")},
                      {8, U("ヨシ")}, {9, U("3")}, {10, U("2")}, {11, U("緩")}, {12, U("砂")}, {13, U("ツルヨシ")},
                      {16, U("急")}, {17, U("豊平川\n流木あり")}}},
                    // depth 0 and Null: "－"; no vegetation: "無し"; the remark alone
                    {{{U("水深"), Value(0)}, {U("備考"), Value(U("護岸沿い"))}},
                     {{6, U("－")}, {8, U("無し")}, {13, U("無し")}, {17, U("護岸沿い")}}},
                    {{{U("河川名"), Value(U("小樽内川"))}, {U("植生1"), Value(U(""))}}, {{6, U("－")}, {8, U("無し")}, {17, U("小樽内川\n")}}},
                },
                U("dam_waterside_values"));
}

// The dam sample's own items, as the aggregation wrote them, and the
// selection window of the dam project making all four sheets: each opens in
// the independent reader with its header filled and its print area.
TEST_F(DamWaterAreaSheetsTest, TheSampleThroughTheSelectionWindow)
{
    startDam();
    ASSERT_TRUE(GetKihonData(project.code));
    report->ShowXlsSelect(project.code);
    f_XlsSelect* w = ReportLib.XlsSelectForm.data();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(fendle::test::WaitExposed(w));
    std::vector<int32_t> ids;
    for (const DamMember* m : kAll) ids.push_back(m->id);
    const QStringList chosen = ChooseReports(w, 1, ids);
    ASSERT_EQ(chosen.size(), int(kAll.size()));
    for (const QString& name : chosen) QFile::remove(workbookPath(name));
    MakeChosenReports(w);
    if (HasFatalFailure()) return;
    for (const DamMember* m : kAll) {
        SCOPED_TRACE(m->sheet);
        const QString path = workbookPath(U(m->sheet));
        ASSERT_TRUE(QFileInfo::exists(path));
        const long items = long(column(QStringLiteral("SELECT COUNT(*) FROM [%1] WHERE 業務コード=?").arg(table(*m))).value(0).toInt());
        auto wb = reopen(path, U(m->sheet));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        const QJsonObject sheet = openpyxlSheet(path, U(m->sheet));
        if (items == 0) {
            EXPECT_EQ(ws->text(3, 1), U("対象データがありません"));
            continue;
        }
        for (long c : m->header) EXPECT_FALSE(ws->text(2, int(c)).isEmpty()) << c;
        EXPECT_FALSE(firstCell(ws, *m, m->H + 1).isEmpty());
        const long pages = long(ws->rowBreaks().size()) + 1;
        EXPECT_EQ(sheet.value(U("printArea")).toString().remove(u'$').section(u'!', -1),
                  printArea(*m, pages).remove(u'$'));
        expectPrintedPages(path, int(pages));
    }
    // The water edges and the gravel state print as the aggregation named
    // them from their masters: each chosen code's name on its line.
    const struct {
        const DamMember* member;
        const char* code;
        const char* name;
        int column;
    } named[] = {{&kWaterside, "基質コード1", "基質1", 7},        {&kWaterside, "植生コード1", "植生1", 8},
                 {&kWaterside, "水際の勾配1", "水際の勾配名1", 11}, {&kWaterside, "基質コード2", "基質2", 12},
                 {&kWaterside, "植生コード2", "植生2", 13},        {&kWaterside, "水際の勾配2", "水際の勾配名2", 16},
                 {&kRiverBed, "礫の状態コード", "礫の状態記号", 17}};
    int namedCodes = 0;
    for (const auto& n : named) {
        SCOPED_TRACE(n.name);
        const QString sql = QStringLiteral("SELECT [%1] FROM [%2] WHERE 業務コード=? ORDER BY 出力順").arg(U("%1"), table(*n.member));
        const QStringList codes = column(sql.arg(U(n.code))), names = column(sql.arg(U(n.name)));
        ASSERT_EQ(codes.size(), names.size());
        auto wb = reopen(workbookPath(U(n.member->sheet)), U(n.member->sheet));
        ASSERT_TRUE(wb);
        for (int r = 0; r < int(codes.size()); ++r) {
            if (codes[r].toInt() <= 0) continue;
            ++namedCodes;
            EXPECT_FALSE(names[r].isEmpty()) << "code " << codes[r].toStdString();
            EXPECT_EQ(wb->sheet(1)->text(int(n.member->H) + 1 + r, n.column), names[r]);
        }
    }
    EXPECT_GE(namedCodes, 7) << "the dam sample chooses each of them at least once";
}

}  // namespace dam_water_area_sheets
}  // namespace fendle::test
