// The per-district detailed confirmation list (整理 3, fish): the sample
// survey of both editions from the aggregation run (the dam edition shows
// its no-data sheet), then the tables replaced: 34 and 35 species, 42 and 43
// survey columns, a district over three column pages, no survey columns,
// rows without a species number, three column pages by two page sets.

#include "reports/fish/FishCaseHelpers.h"
#include "reports/fish/FishReportFixture.h"

#include "platform/text/Vb.h"
#include "platform/xlsx/XlConstants.h"
#include "reports/frame/ReportDispatchTable.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportRun.h"

#include <QJsonObject>
#include <set>

using namespace fendle;
using namespace fendle::test;

namespace {

const QString kDetailSheet = U("調査地区別詳細確認状況一覧表");
const QString kDetailSpecies = U("T_魚類_調査地区別詳細確認状況一覧表_1");
const QString kDetailColumns = U("T_魚類_調査地区別詳細確認状況一覧表_2");
const QString kDetailCells = U("T_魚類_調査地区別詳細確認状況一覧表_3");
const QString kDetailTotals = U("T_魚類_調査地区別詳細確認状況一覧表_4");

struct DetailColumnSpec {
    int32_t district, round;
    int16_t kind;
    int32_t code;
    QString name;
};

// 整理 3 of fish projects of both editions: the dispatch row names the
// registered entry, and both fish workbooks hold the one shared layout.
TEST(FishDistrictDetailSheet, BothEditionsHaveTheEntryAndTheSharedLayout)
{
    for (int32_t edition : {0, 1}) {
        const DispatchChoice choice = ChooseDispatchRow(2, 3, edition, 1, 1);
        ASSERT_TRUE(choice.row) << edition;
        EXPECT_EQ(choice.row->entry, U("G_ChousaSyousaiKakunin")) << edition;
        auto wb = xlsx::Workbook::open(QStringLiteral(FENDLE_BIN_DIR "/フォームExl/") + TemplateFileName(edition, 1, 1));
        ASSERT_TRUE(wb) << edition;
        xlsx::Worksheet* ws = wb->sheet(kDetailSheet);
        ASSERT_TRUE(ws) << edition;
        EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AX$45")) << edition;
        for (int c : {1, 4, 7, 9, 14}) EXPECT_EQ(ws->mergeArea(2, c).c1, c) << edition << " header column " << c;
        for (int c = 9; c <= 50; ++c) EXPECT_EQ(ws->mergeArea(6, c).r2, 9) << edition << " column " << c;
    }
    EXPECT_TRUE(FindReportModule(U("G_ChousaSyousaiKakunin")));
}

class DistrictDetailTest : public FishReportTest {
protected:
    std::vector<DetailColumnSpec> specs;
    // A district: its column, `rounds` rounds of season, longest and
    // shortest length, then `classes` class and `methods` method columns.
    void district(int d, int rounds, int classes, int methods)
    {
        specs.push_back({d, 0, 1, 0, U("St.%1").arg(d)});
        for (int r = 1; r <= rounds; ++r) {
            specs.push_back({d, r, 2, r, r % 2 ? U("春季") : U("秋季")});
            specs.push_back({d, r, 3, 1, U("最大長(㎝)")});
            specs.push_back({d, r, 4, 2, U("最小長(㎝)")});
        }
        for (int k = 1; k <= classes; ++k) specs.push_back({d, 0, 5, k, U("環境%1").arg(k)});
        for (int k = 1; k <= methods; ++k) specs.push_back({d, 0, 6, k, U("方法%1").arg(k)});
    }
    void writeColumns()
    {
        rows->clear(kDetailColumns);
        rows->clear(kDetailTotals);
        for (size_t i = 0; i < specs.size(); ++i) {
            const DetailColumnSpec& c = specs[i];
            rows->insert(kDetailColumns, {{U("業務コード"), Value(project.code)}, {U("横出力順"), Value(int(i) + 1)},
                                          {U("分類"), Value(c.kind)}, {U("調査地区"), Value(c.district)}, {U("調査回"), Value(c.round)},
                                          {U("コード"), Value(c.code)}, {U("名称"), Value(c.name)}});
            rows->insert(kDetailTotals, {{U("業務コード"), Value(project.code)}, {U("分類"), Value(c.kind)},
                                         {U("調査地区"), Value(c.district)}, {U("調査回"), Value(c.round)}, {U("コード"), Value(c.code)},
                                         {U("個体数"), Value(int(i) + 100)}, {U("種数"), Value(int(i) % 7 + 1)}});
        }
    }
    // n species; species i counted in column i mod columns with i + 1; species
    // `unnumbered` (from 0, -1: none) without its No.
    QStringList species(int n, int unnumbered = -1)
    {
        const QStringList names = CatalogFishNames(sample->catalog(), n);
        rows->clear(kDetailSpecies);
        rows->clear(kDetailCells);
        for (int i = 0; i < names.size(); ++i) {
            rows->insert(kDetailSpecies, {{U("業務コード"), Value(project.code)}, {U("出力順"), Value(i + 1)},
                                          {U("No"), i == unnumbered ? Value() : Value(QString::number(i + 1))},
                                          {U("目名"), Value(U("コイ目"))}, {U("科名"), Value(U("コイ科"))},
                                          {U("和名"), Value(names[i])}, {U("合計"), Value(i + 1)}});
            if (specs.empty()) continue;
            const DetailColumnSpec& c = specs[size_t(i) % specs.size()];
            rows->insert(kDetailCells, {{U("業務コード"), Value(project.code)}, {U("出力順"), Value(i + 1)}, {U("No"), Value(i + 1)},
                                        {U("分類"), Value(c.kind)}, {U("調査地区"), Value(c.district)}, {U("調査回"), Value(c.round)},
                                        {U("コード"), Value(c.code)}, {U("個体数"), Value(i + 1)}});
        }
        return names;
    }
    std::unique_ptr<xlsx::Workbook> make(const QString& printArea, int pages)
    {
        const QString path = run(2, 3, kDetailSheet);
        EXPECT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        if (path.isEmpty()) return nullptr;
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        auto wb = reopen(path, kDetailSheet);
        if (!wb) return nullptr;
        EXPECT_EQ(wb->sheet(1)->pageSetup().printArea, printArea) << label.toStdString();
        expectReaderSheet(path, kDetailSheet, true);
        expectPrintedPages(path, pages);
        return wb;
    }
};

TEST_F(DistrictDetailTest, SpeciesAndColumnsFillPagesAndColumnPages)
{
    start(SampleEdition::River);
    struct Case {
        int species, rounds, methods;  // one district: 1 + 3 × rounds + 1 class + methods columns
        const char* printArea;
        int pages;
    };
    for (const Case& c : {Case{34, 13, 1, "$A$1:$AX$45", 1}, Case{35, 13, 2, "$A$1:$AX$180", 4}}) {
        specs.clear();
        district(1, c.rounds, 1, c.methods);
        writeColumns();
        const QStringList names = species(c.species);
        label = QStringLiteral("detail_species_%1_columns_%2").arg(c.species).arg(specs.size());
        const std::string at = label.toStdString();
        auto wb = make(U(c.printArea), c.pages);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(2, 9), U("石狩川")) << at;
        // Heads: the district over its columns, 調査地区 (rows 5-9), 季節 over the rounds, names.
        EXPECT_EQ(ws->text(4, 9), U("St.1")) << at;
        EXPECT_EQ(ws->mergeArea(4, 9).c2, 50) << at;
        EXPECT_EQ(ws->text(5, 9), U("調査地区")) << at;
        EXPECT_EQ(ws->mergeArea(5, 9).r2, 9) << at;
        EXPECT_EQ(ws->text(5, 10), U("季節")) << at;
        EXPECT_EQ(ws->mergeArea(5, 10).c2, 48) << at;
        EXPECT_EQ(ws->text(6, 10), U("春季")) << at;
        EXPECT_EQ(ws->text(7, 11), U("最大長(㎝)")) << at;
        EXPECT_EQ(ws->mergeArea(7, 11).r2, 9) << at;
        EXPECT_EQ(ws->text(7, 12), U("最小長(㎝)")) << at;
        EXPECT_EQ(ws->text(5, 49), U("調査対象環境区分")) << at;
        EXPECT_EQ(ws->text(6, 49), U("環境1")) << at;
        EXPECT_EQ(ws->text(5, 50), U("調査方法")) << at;
        // Species and cells.
        EXPECT_EQ(ws->text(10, 7), names[0]) << at;
        EXPECT_EQ(ws->text(10, 9), U("1")) << at;
        EXPECT_EQ(ws->text(11, 10), U("2")) << at;
        if (c.species == 34) {
            EXPECT_EQ(ws->text(44, 9), U("100")) << at;  // the totals of the last page
            EXPECT_EQ(ws->text(45, 9), U("1")) << at;
            EXPECT_EQ(ws->text(44, 8), QString::number(34 * 35 / 2)) << at;
            EXPECT_EQ(ws->text(45, 8), U("34")) << at;
            EXPECT_TRUE(ws->rowBreaks().empty()) << at;
        } else {
            // Two column pages under each of two pages; page 1 closed, its totals cleared.
            EXPECT_EQ(ws->rowBreaks(), (std::set<int>{46, 91, 136})) << at;
            EXPECT_EQ(ws->text(44, 9), QString()) << at;
            EXPECT_EQ(ws->borderAt(43, 9, xlsx::xlEdgeBottom), xlsx::LineStyle::Medium) << at;
            EXPECT_EQ(ws->text(45 + 4, 9), U("St.1")) << at;  // the district carried to column page 2
            EXPECT_EQ(ws->text(45 + 6, 9), U("方法2")) << at;
            EXPECT_EQ(ws->text(45 + 10, 7), names[0]) << at;
            EXPECT_EQ(ws->text(90 + 10, 7), names[34]) << at;
            EXPECT_EQ(ws->text(135 + 10, 7), names[34]) << at;
            EXPECT_EQ(ws->text(90 + 44, 9), U("100")) << at;  // the totals in the last page's rows 44-45
            EXPECT_EQ(ws->text(135 + 44, 9), U("142")) << at;
            EXPECT_EQ(ws->text(135 + 44, 8), QString::number(35 * 36 / 2)) << at;
            EXPECT_EQ(ws->text(135 + 45, 8), U("35")) << at;
            EXPECT_EQ(ws->text(90 + 44, 8), QString::number(35 * 36 / 2)) << at;
        }
    }
}

// A district over three column pages shows its name on each; three column
// pages by two page sets make six blocks; a row without its No keeps the
// last species number.
TEST_F(DistrictDetailTest, ADistrictOverThreeColumnPagesAndSixBlocks)
{
    start(SampleEdition::River);
    specs.clear();
    district(1, 30, 2, 2);  // 95 columns
    district(2, 1, 0, 0);   // 4 more: 99, three column pages
    writeColumns();
    const QStringList names = species(60, 59);
    label = U("detail_three_column_pages");
    auto wb = make(U("$A$1:$AX$270"), 6);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    for (int b = 0; b < 3; ++b) EXPECT_EQ(ws->text(45 * b + 4, 9), U("St.1")) << b;
    EXPECT_EQ(ws->text(90 + 5, 9), U("季節"));  // column page 3 starts within the rounds
    // St.2 begins on column page 3 at survey column 96 (column 9 + 95 - 84).
    EXPECT_EQ(ws->text(90 + 4, 20), U("St.2"));
    EXPECT_EQ(ws->text(135 + 10, 7), names[34]);
    EXPECT_EQ(ws->text(135 + 35, 1), QString());  // species 60 without its No
    EXPECT_EQ(ws->text(135 + 35, 7), names[59]);
    for (int b = 3; b < 6; ++b) {
        EXPECT_EQ(ws->text(45 * b + 44, 8), QString::number(60 * 61 / 2)) << b;
        EXPECT_EQ(ws->text(45 * b + 45, 8), U("59")) << b;
    }
}

TEST_F(DistrictDetailTest, WithoutSurveyColumnsTheSpeciesPartStands)
{
    start(SampleEdition::River);
    specs.clear();
    writeColumns();
    const QStringList names = species(3);
    label = U("detail_no_columns");
    auto wb = make(U("$A$1:$AX$45"), 1);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(12, 7), names[2]);
    EXPECT_EQ(ws->text(4, 9), QString());
    EXPECT_EQ(ws->text(44, 8), U("6"));
    EXPECT_EQ(ws->text(45, 8), U("3"));
}

TEST_F(DistrictDetailTest, TheSampleOfBothEditionsFromTheAggregationRun)
{
    aggregate(SampleEdition::River);
    auto rs = output->OpenRecordset(U("SELECT 和名 FROM ") + kDetailSpecies + U(" WHERE 業務コード=? ORDER BY 出力順"), kRsReadOnly,
                                    {Value(project.code)});
    ASSERT_FALSE(rs->Eof()) << "the run wrote no species";
    const QString first = rs->Fields(0).StrOr();
    rs.reset();
    label = U("detail_river_sample");
    QString path = run(2, 3, kDetailSheet);
    ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
    auto wb = reopen(path, kDetailSheet);
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(10, 7), first);
    EXPECT_EQ(wb->sheet(1)->text(4, 9), U("St.1"));
    expectPrintedPages(path, int(wb->sheet(1)->rowBreaks().size()) + 1);
}

TEST_F(DistrictDetailTest, TheDamSampleShowsItsNoDataSheet)
{
    aggregate(SampleEdition::Dam);
    label = U("detail_dam_sample");
    const QString path = run(2, 3, kDetailSheet);
    ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
    auto wb = reopen(path, kDetailSheet);
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(3, 1), U("対象データがありません"));
    expectPrintedPages(path, 1);
}

}  // namespace
