// The longitudinal confirmation list (整理 7) over the sample survey with its
// species, sections and legends replaced: the legends take their lines from
// the data rows of every page, too many legends stop the sheet with its
// message, sections fill blocks of 11 that repeat the species part, and a
// section without its name shows its lake environment area. The same list
// by reservoir environment area of the dam edition (整理 13): pages of 39
// rows, the area and distances in the section rows, the mark columns after
// 8 to 12 sections or none, river names over their runs, both marks, pages
// closed and counted, a too-long legend, the sample from the aggregation run.

#include "reports/fish/FishCaseHelpers.h"
#include "reports/fish/FishReportFixture.h"

#include "platform/text/Vb.h"
#include "platform/xlsx/XlConstants.h"

#include <set>

using namespace fendle;
using namespace fendle::test;

namespace {

const QString kLongitudinalList = U("縦断確認状況一覧表");

class LongitudinalListTest : public FishReportTest {
protected:
    void speciesRows(const QStringList& names)
    {
        rows->clear(U("T_魚類_縦断確認状況一覧表_1"));
        rows->clear(U("T_魚類_縦断確認状況一覧表_3"));
        for (int i = 0; i < names.size(); ++i)
            rows->insert(U("T_魚類_縦断確認状況一覧表_1"),
                         {{U("業務コード"), Value(project.code)}, {U("出力順"), Value(i + 1)}, {U("No"), Value(QString::number(i + 1))},
                          {U("種名"), Value(names[i])}, {U("種コード"), Value(i + 1)}, {U("外来種"), Value(QString())},
                          {U("初めて確認された種"), Value(int16_t(0))}});
    }
    void legendRows(int important, int alien)
    {
        rows->clear(U("T_重要種凡例"));
        rows->clear(U("T_外来種凡例"));
        for (int i = 1; i <= important; ++i)
            rows->insert(U("T_重要種凡例"), {{U("業務コード"), Value(project.code)}, {U("整列番号"), Value(i)},
                                             {U("重要種指定区分コード"), Value(i)}, {U("重要種指定区分"), Value(U("重%1").arg(i))},
                                             {U("備考"), Value(U("重要種の区分%1").arg(i))}});
        for (int i = 1; i <= alien; ++i)
            rows->insert(U("T_外来種凡例"), {{U("業務コード"), Value(project.code)}, {U("整列番号"), Value(i)},
                                             {U("外来種区分コード"), Value(i)}, {U("外来種区分"), Value(U("外%1").arg(i))},
                                             {U("備考"), Value(U("外来種の区分%1").arg(i))}});
    }
    // k sections along the sample's first river.
    void sectionRows(int k)
    {
        auto first = output->OpenRecordset(U("SELECT 河川コード, 河川名 FROM T_魚類_縦断確認状況一覧表_2 WHERE 業務コード=? ORDER BY 横出力順"),
                                           kRsReadOnly, {project.code});
        ASSERT_FALSE(first->Eof());
        const Value river = first->Fields(0).Value(), riverName = first->Fields(1).Value();
        first.reset();
        rows->clear(U("T_魚類_縦断確認状況一覧表_2"));
        rows->clear(U("T_魚類_縦断確認状況一覧表_4"));
        for (int i = 1; i <= k; ++i) {
            rows->insert(U("T_魚類_縦断確認状況一覧表_2"),
                         {{U("業務コード"), Value(project.code)}, {U("横出力順"), Value(i)}, {U("河川コード"), river},
                          {U("河川名"), riverName}, {U("河川環境縦断区分コード"), Value(i)},
                          {U("河川環境縦断区分名"), Value(U("区間%1").arg(i))},
                          {U("ダム湖環境エリア区分"), Value(U("エリア%1").arg(i))}, {U("距離1"), Value(double(i))},
                          {U("距離2"), Value(double(i + 1))}});
            rows->insert(U("T_魚類_縦断確認状況一覧表_4"),
                         {{U("業務コード"), Value(project.code)}, {U("横出力順"), Value(i)}, {U("河川コード"), river},
                          {U("河川環境縦断区分コード"), Value(i)}, {U("既往種数"), Value(int32_t(0))},
                          {U("今回種数"), Value(int32_t(0))}, {U("種数合計"), Value(int32_t(0))}});
        }
    }
};

TEST_F(LongitudinalListTest, LegendsTakeTheirLinesFromTheDataRowsOfEveryPage)
{
    start(SampleEdition::River);
    const QStringList names = CatalogFishNames(sample->catalog(), 30);
    ASSERT_EQ(names.size(), 30);
    speciesRows(names);
    struct Case {
        int important, alien;
        long dataRows, pageRows;
    };
    const Case cases[] = {{0, 0, 27, 38}, {0, 3, 23, 42}, {2, 1, 21, 44}, {48, 0, 1, 64}};
    for (const Case& c : cases) {
        legendRows(c.important, c.alien);
        label = QStringLiteral("legend_%1_%2").arg(c.important).arg(c.alien);
        const QString path = run(2, 7, kLongitudinalList);
        ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        auto wb = reopen(path, kLongitudinalList);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        const long pages = (30 + c.dataRows - 1) / c.dataRows;
        EXPECT_EQ(PrintAreaLastRow(ws), pages * c.pageRows) << label.toStdString();
        EXPECT_EQ(ws->text(7, 4), names[0]) << label.toStdString();
        EXPECT_EQ(ws->text(int(6 + c.dataRows), 4), names[int(c.dataRows) - 1]) << label.toStdString();
        EXPECT_EQ(ws->text(int(c.pageRows + 7), 4), names[int(c.dataRows)]) << label.toStdString();
        // Every legend entry is on page 1, under the data rows.
        QStringList legendTexts;
        for (long r = 7 + c.dataRows; r <= c.pageRows; ++r) legendTexts << ws->text(int(r), 2);
        for (int i = 1; i <= c.important; ++i) EXPECT_TRUE(legendTexts.contains(U("重%1:").arg(i))) << label.toStdString() << i;
        for (int i = 1; i <= c.alien; ++i) EXPECT_TRUE(legendTexts.contains(U("外%1:").arg(i))) << label.toStdString() << i;
        expectReaderSheet(path, kLongitudinalList, true);
        if (c.dataRows > 1) expectPrintedPages(path, int(pages));
    }
}

TEST_F(LongitudinalListTest, TooManyLegendsStopTheSheetWithItsMessage)
{
    start(SampleEdition::River);
    speciesRows(CatalogFishNames(sample->catalog(), 3));
    for (const auto& [important, alien] : {std::pair{44, 1}, std::pair{49, 0}}) {
        legendRows(important, alien);
        run(2, 7, kLongitudinalList);
        EXPECT_TRUE(messages().contains(U("凡例が多いため縦断確認状況一覧表を作成できません。")))
            << important << "+" << alien << ": " << messages().join(u'\n').toStdString();
    }
}

TEST_F(LongitudinalListTest, SectionsFillBlocksOfElevenThatRepeatTheSpecies)
{
    start(SampleEdition::River);
    const QStringList names = CatalogFishNames(sample->catalog(), 3);
    speciesRows(names);
    legendRows(0, 0);
    struct Case {
        int sections;
        const char* lastColumn;
        int blocks;
    };
    // The three mark columns follow the last section: 11 sections take a second block for them.
    for (const Case& c : {Case{11, "AP", 2}, Case{12, "AP", 2}, Case{25, "BK", 3}}) {
        sectionRows(c.sections);
        label = QStringLiteral("sections_%1").arg(c.sections);
        const QString path = run(2, 7, kLongitudinalList);
        ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        auto wb = reopen(path, kLongitudinalList);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$%1$38").arg(U(c.lastColumn)));
        for (int s = 0; s < c.sections; ++s) {
            const int column = 11 + s % 11 + 21 * (s / 11);
            EXPECT_EQ(ws->text(5, column), U("区間%1").arg(s + 1)) << c.sections << " " << s;
        }
        std::set<int> breaks;
        for (int block = 1; block < c.blocks; ++block) {
            EXPECT_EQ(ws->text(7, 21 * block + 4), names[0]) << block;
            breaks.insert(21 * block + 1);  // every block on a page of its own
        }
        EXPECT_EQ(ws->columnBreaks(), breaks) << c.sections;
        expectPrintedPages(path, c.blocks);
    }
}

// A section without a river-section name (the districts of a dam project)
// shows its lake environment area in row 5.
TEST_F(LongitudinalListTest, ASectionWithoutItsNameShowsItsLakeArea)
{
    start(SampleEdition::River);
    speciesRows(CatalogFishNames(sample->catalog(), 3));
    legendRows(0, 0);
    sectionRows(2);
    output->Execute(U("UPDATE T_魚類_縦断確認状況一覧表_2 SET 河川環境縦断区分名=Null, ダム湖環境エリア区分=? "
                      "WHERE 業務コード=? AND 横出力順=1"),
                    {Value(U("湖心部")), Value(project.code)});
    label = U("lake_area");
    const QString path = run(2, 7, kLongitudinalList);
    ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
    auto wb = reopen(path, kLongitudinalList);
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(5, 11), U("湖心部"));
    EXPECT_EQ(wb->sheet(1)->text(5, 12), U("区間2"));
}

const QString kAreaList = U("ダム湖環境エリア別確認状況一覧表");

// A section's distances by the sheets' rule for a range of distances, in
// both lists (river sections, lake areas): an end left empty prints the
// other alone (never 「～3」 or 「0～3」), two left empty print nothing (never
// 「～」 or 「0～0」).
TEST_F(LongitudinalListTest, ASectionsDistancesPrintWhatWasEntered)
{
    const struct {
        SampleEdition edition;
        int id;
        const QString* sheet;
    } lists[] = {{SampleEdition::River, 7, &kLongitudinalList}, {SampleEdition::Dam, 13, &kAreaList}};
    int worked = 0;
    for (const auto& l : lists) {
        SCOPED_TRACE(l.sheet->toStdString());
        if (worked > 0) closeProject();
        start(l.edition);
        ASSERT_FALSE(HasFatalFailure());
        speciesRows(CatalogFishNames(sample->catalog(), 3));
        legendRows(0, 0);
        sectionRows(3);
        ASSERT_FALSE(HasFatalFailure());
        output->Execute(U("UPDATE T_魚類_縦断確認状況一覧表_2 SET 距離1=Null WHERE 業務コード=? AND 横出力順=2"), {Value(project.code)});
        output->Execute(U("UPDATE T_魚類_縦断確認状況一覧表_2 SET 距離1=Null, 距離2=Null WHERE 業務コード=? AND 横出力順=3"),
                        {Value(project.code)});
        label = QStringLiteral("section_distances_%1").arg(l.id);
        const QString path = run(2, l.id, *l.sheet);
        ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        auto wb = reopen(path, *l.sheet);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(6, 11), U("1～2"));
        EXPECT_EQ(ws->text(6, 12), U("3"));
        EXPECT_EQ(ws->text(6, 13), QString());
        ++worked;
    }
    EXPECT_EQ(worked, int(std::size(lists)));
}

// Pages of 27 species rows less the legend's share, 39 rows high plus its lines.
TEST_F(LongitudinalListTest, AreaListLegendsShapeItsPages)
{
    start(SampleEdition::Dam);
    const QStringList names = CatalogFishNames(sample->catalog(), 30);
    ASSERT_EQ(names.size(), 30);
    speciesRows(names);
    sectionRows(3);
    struct Case {
        int important, alien;
        long dataRows, pageRows;
    };
    const Case cases[] = {{0, 0, 27, 39}, {1, 0, 24, 41}, {2, 0, 24, 41}, {0, 3, 23, 42}, {7, 3, 18, 47}};
    for (const Case& c : cases) {
        legendRows(c.important, c.alien);
        label = QStringLiteral("area_legend_%1_%2").arg(c.important).arg(c.alien);
        const std::string at = label.toStdString();
        const QString path = run(2, 13, kAreaList);
        ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        auto wb = reopen(path, kAreaList);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        const long pages = (30 + c.dataRows - 1) / c.dataRows;
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$U$%1").arg(pages * c.pageRows)) << at;
        EXPECT_EQ(ws->text(2, 16), U("豊平峡ダム")) << at;
        EXPECT_EQ(ws->text(5, 11), U("エリア1")) << at;
        EXPECT_EQ(ws->text(6, 11), U("1～2")) << at;
        EXPECT_EQ(ws->text(7, 4), names[0]) << at;
        EXPECT_EQ(ws->text(int(6 + c.dataRows), 4), names[int(c.dataRows) - 1]) << at;
        EXPECT_EQ(ws->text(int(c.pageRows + 7), 4), names[int(c.dataRows)]) << at;
        // A full page with species left closes with a medium line; its count rows are empty.
        EXPECT_EQ(ws->borderAt(int(6 + c.dataRows), 4, xlsx::xlEdgeBottom), xlsx::LineStyle::Medium) << at;
        EXPECT_EQ(ws->text(int(7 + c.dataRows), 11), QString()) << at;
        std::set<int> breaks;
        for (long p = 1; p < pages; ++p) breaks.insert(int(p * c.pageRows + 1));
        EXPECT_EQ(ws->rowBreaks(), breaks) << at;
        QStringList legendTexts;
        for (long r = 7 + c.dataRows; r <= c.pageRows; ++r) legendTexts << ws->text(int(r), 2);
        for (int i = 1; i <= c.important; ++i) EXPECT_TRUE(legendTexts.contains(U("重%1:").arg(i))) << at << i;
        for (int i = 1; i <= c.alien; ++i) EXPECT_TRUE(legendTexts.contains(U("外%1:").arg(i))) << at << i;
        expectReaderSheet(path, kAreaList, true);
        expectPrintedPages(path, int(pages));
    }
}

// R species fill one page with the counts under them; R + 1 take a second
// page; both marks stand together; a section with Null distances shows no
// distance (it printed 「0～0」: the sheets' rule for a range of distances).
TEST_F(LongitudinalListTest, AreaListPagesCloseAndCountOnTheLastPage)
{
    start(SampleEdition::Dam);
    legendRows(0, 0);
    sectionRows(2);
    output->Execute(U("UPDATE T_魚類_縦断確認状況一覧表_2 SET 距離1=Null, 距離2=Null WHERE 業務コード=? AND 横出力順=2"),
                    {Value(project.code)});
    output->Execute(U("UPDATE T_魚類_縦断確認状況一覧表_4 SET 既往種数=4, 今回種数=5, 種数合計=7 WHERE 業務コード=? AND 横出力順=1"),
                    {Value(project.code)});
    auto rs = output->OpenRecordset(U("SELECT 河川コード FROM T_魚類_縦断確認状況一覧表_2 WHERE 業務コード=? ORDER BY 横出力順"),
                                    kRsReadOnly, {Value(project.code)});
    const Value river = rs->Fields(0).Value();
    rs.reset();
    for (int species : {27, 28}) {
        speciesRows(CatalogFishNames(sample->catalog(), species));
        rows->clear(U("T_魚類_縦断確認状況一覧表_3"));
        for (const auto& [order, now, before] : {std::tuple{1, 1, 1}, std::tuple{2, 1, 0}, std::tuple{3, 0, 1}, std::tuple{4, 0, 0}})
            rows->insert(U("T_魚類_縦断確認状況一覧表_3"),
                         {{U("業務コード"), Value(project.code)}, {U("出力順"), Value(order)}, {U("No"), Value(QString::number(order))},
                          {U("河川コード"), river}, {U("河川環境縦断区分コード"), Value(1)}, {U("今回種"), Value(int16_t(now))},
                          {U("前回種"), Value(int16_t(before))}});
        label = QStringLiteral("area_species_%1").arg(species);
        const std::string at = label.toStdString();
        const QString path = run(2, 13, kAreaList);
        ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        auto wb = reopen(path, kAreaList);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        const int pages = species == 27 ? 1 : 2;
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$U$%1").arg(39 * pages)) << at;
        EXPECT_EQ(ws->text(6, 12), QString()) << at;
        EXPECT_EQ(ws->text(7, 11), U("●○")) << at;
        EXPECT_EQ(ws->text(8, 11), U("●")) << at;
        EXPECT_EQ(ws->text(9, 11), U("○")) << at;
        EXPECT_EQ(ws->text(10, 11), QString()) << at;
        const int counts = species == 27 ? 34 : 39 + 34;  // the last page's count rows
        EXPECT_EQ(ws->text(counts, 11), U("4")) << at;
        EXPECT_EQ(ws->text(counts + 1, 11), U("5")) << at;
        EXPECT_EQ(ws->text(counts + 2, 11), U("7")) << at;
        if (species == 27) {
            EXPECT_TRUE(ws->rowBreaks().empty()) << at;
            EXPECT_NE(ws->borderAt(33, 4, xlsx::xlEdgeBottom), xlsx::LineStyle::Medium) << at;
        } else {
            EXPECT_EQ(ws->rowBreaks(), (std::set<int>{40})) << at;
            EXPECT_EQ(ws->borderAt(33, 4, xlsx::xlEdgeBottom), xlsx::LineStyle::Medium) << at;
            EXPECT_EQ(ws->text(34, 11), QString()) << at;
        }
        expectPrintedPages(path, pages);
    }
}

// The mark columns follow the last section: in the only block after 8, in a
// second block (the rest of it merged row by row) after 9 to 11, and in the
// first positions after none; a river's name spans its sections in a block
// and is shown again in the next; sections without a river show theirs once.
TEST_F(LongitudinalListTest, AreaListMarkColumnsFollowTheSections)
{
    start(SampleEdition::Dam);
    const QStringList names = CatalogFishNames(sample->catalog(), 60);
    speciesRows(names);
    legendRows(0, 0);
    struct Case {
        int sections;
        long important;  // column of 重要種
        const char* printArea;
        int printed;
    };
    // 60 species: three pages of 27; 12 sections: two blocks × three pages (A1:AP117).
    // (No section last: the others take their river from the sample's sections.)
    for (const Case& c : {Case{8, 19, "$A$1:$U$117", 3}, Case{9, 20, "$A$1:$AP$117", 6}, Case{10, 21, "$A$1:$AP$117", 6},
                          Case{11, 32, "$A$1:$AP$117", 6}, Case{12, 33, "$A$1:$AP$117", 6}, Case{0, 11, "$A$1:$U$117", 3}}) {
        if (c.sections == 0) {
            rows->clear(U("T_魚類_縦断確認状況一覧表_2"));
            rows->clear(U("T_魚類_縦断確認状況一覧表_4"));
        } else {
            sectionRows(c.sections);
        }
        label = QStringLiteral("area_sections_%1").arg(c.sections);
        const std::string at = label.toStdString();
        const QString path = run(2, 13, kAreaList);
        ASSERT_FALSE(path.isEmpty()) << at << messages().join(u'\n').toStdString();
        EXPECT_TRUE(messages().isEmpty()) << at << messages().join(u'\n').toStdString();
        auto wb = reopen(path, kAreaList);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, U(c.printArea)) << at;
        EXPECT_EQ(ws->text(4, int(c.important)), U("重要種")) << at;
        EXPECT_EQ(ws->text(4, int(c.important) + (c.important == 21 ? 11 : 1)), U("外来種")) << at;
        for (int s = 0; s < c.sections; ++s) EXPECT_EQ(ws->text(5, 11 + s % 11 + 21 * (s / 11)), U("エリア%1").arg(s + 1)) << at;
        if (c.sections >= 1) {
            // One river over the first block's sections, shown again in the next block.
            EXPECT_EQ(ws->mergeArea(4, 11).c2, 10 + std::min(c.sections, 11)) << at;
        }
        if (c.sections == 12) EXPECT_FALSE(ws->text(4, 32).isEmpty()) << at;
        if (c.sections == 9) {
            // 初めて確認された種 heads block 2; positions 2-11 merged row by row.
            EXPECT_EQ(ws->text(4, 32), U("初めて\n確認された種")) << at;
            EXPECT_EQ(ws->mergeArea(7, 33).c2, 42) << at;
            EXPECT_EQ(ws->text(7, 25), names[0]) << at;
            EXPECT_EQ(ws->columnBreaks(), (std::set<int>{22})) << at;
        }
        expectPrintedPages(path, c.printed);
    }
}

TEST_F(LongitudinalListTest, AreaListSectionsWithoutARiverShowTheirNameOnce)
{
    start(SampleEdition::Dam);
    speciesRows(CatalogFishNames(sample->catalog(), 3));
    legendRows(0, 0);
    sectionRows(3);
    output->Execute(U("UPDATE T_魚類_縦断確認状況一覧表_2 SET 河川コード=0, 河川名='湖内' WHERE 業務コード=?"), {Value(project.code)});
    output->Execute(U("UPDATE T_魚類_縦断確認状況一覧表_4 SET 河川コード=0 WHERE 業務コード=?"), {Value(project.code)});
    label = U("area_river_0");
    const QString path = run(2, 13, kAreaList);
    ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
    auto wb = reopen(path, kAreaList);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(4, 11), U("湖内"));
    EXPECT_EQ(ws->text(4, 12), QString());
    EXPECT_FALSE(ws->isMerged(4, 11));
}

TEST_F(LongitudinalListTest, AreaListTooLongALegendOrACancelSavesNothing)
{
    start(SampleEdition::Dam);
    speciesRows(CatalogFishNames(sample->catalog(), 40));
    for (const auto& [important, alien] : {std::pair{44, 1}, std::pair{49, 0}}) {
        legendRows(important, alien);
        EXPECT_TRUE(run(2, 13, kAreaList).isEmpty());
        EXPECT_TRUE(messages().contains(U("凡例が多いためダム湖環境エリア別確認状況一覧表を作成できません。")))
            << important << "+" << alien << ": " << messages().join(u'\n').toStdString();
    }
    legendRows(0, 0);
    CancelWhileWriting cancel(kAreaList);
    EXPECT_TRUE(run(2, 13, kAreaList).isEmpty());
    EXPECT_TRUE(cancel.fired());
}

// Without its sections the mark columns have no place: the sheet ends with
// its error box and nothing is saved.
TEST_F(LongitudinalListTest, AreaListWithoutItsSectionsTableEndsWithItsBox)
{
    start(SampleEdition::Dam);
    speciesRows(CatalogFishNames(sample->catalog(), 3));
    legendRows(0, 0);
    output->Execute(U("DROP TABLE T_魚類_縦断確認状況一覧表_2"));
    EXPECT_TRUE(run(2, 13, kAreaList).isEmpty());
    const QStringList shown = messages();
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const QString& m) { return m.contains(U("[G_DamukoBetuKakunin]")); }))
        << shown.join(u'\n').toStdString();
}

TEST_F(LongitudinalListTest, AreaListOfTheDamSampleFromTheAggregationRun)
{
    aggregate(SampleEdition::Dam);
    auto count = [this](const char* table) {
        auto rs = output->OpenRecordset(U("SELECT Count(*) FROM %1 WHERE 業務コード=?").arg(U(table)), kRsReadOnly,
                                        {Value(project.code)});
        return vb::CLng(rs->Fields(0).Value());
    };
    const long species = count("T_魚類_縦断確認状況一覧表_1");
    ASSERT_GT(species, 0);
    ASSERT_GT(count("T_魚類_縦断確認状況一覧表_2"), 0);
    label = U("area_sample");
    const QString path = run(2, 13, kAreaList);
    ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
    auto wb = reopen(path, kAreaList);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    auto rs = output->OpenRecordset(U("SELECT 種名 FROM T_魚類_縦断確認状況一覧表_1 WHERE 業務コード=? ORDER BY 出力順"), kRsReadOnly,
                                    {Value(project.code)});
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(ws->text(7, 4), rs->Fields(0).StrOr());
    int marks = 0;
    for (int r = 7; r <= 33; ++r)
        for (int c = 11; c <= 21; ++c) marks += ws->text(r, c).contains(U("●"));
    EXPECT_GT(marks, 0);
    EXPECT_FALSE(openpyxlSheet(path, kAreaList).value(U("cells")).toObject().isEmpty());
    expectPrintedPages(path, int(ws->rowBreaks().size()) + 1);
}

}  // namespace
