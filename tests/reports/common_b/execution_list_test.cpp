// The survey execution list made by the report run: the sample survey's
// fish lists, a section filled exactly and one more district, a tall row
// after eight standard ones, the height caps of 12- and 7-row sections, the
// river name once per run on a page, the value rules, a Null round, the
// base map's list 3 on top, a list alone, no data and a group without a
// layout.

#include "reports/common_b/CommonSheetsFixture.h"
#include "reports/frame/ReportDispatch.h"
#include "reports/sheets/common/SurveyExecutionList.h"

#include "platform/xlsx/XlConstants.h"

using namespace fendle;
using namespace fendle::test;

namespace {
namespace group_execution_list {

const QString kSheet = QString::fromUtf8("調査実施状況一覧表");

// One row of a report table: column names from the test, values bound.
struct Row {
    std::vector<std::pair<const char*, Value>> values;
};

class ExecutionListSampleTest : public SampleSheetTest {};

TEST_F(ExecutionListSampleTest, TheFishDistrictsRoundsAndMethodsOfTheSampleSurvey)
{
    start(SampleEdition::River);
    const QString path = runGenchi(8, kSheet);
    ASSERT_FALSE(path.isEmpty()) << lastMessage.toStdString();
    auto wb = open(path, S("execution_list_sample.xlsx"));
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(2, 1), S("北海道開発局"));
    EXPECT_EQ(ws->text(2, 5), S("札幌開発建設部"));
    EXPECT_EQ(ws->text(2, 14), S("石狩川"));
    EXPECT_EQ(ws->text(2, 19), S("2026"));
    // Districts: St.1 石狩大橋 on 石狩川, St.2 on 空知川 (another river: its own name).
    EXPECT_EQ(ws->text(5, 1), S("石狩川"));
    EXPECT_EQ(ws->text(5, 2), S("中流区間"));
    EXPECT_EQ(ws->text(5, 3), S("St.1"));
    EXPECT_EQ(ws->text(5, 4), S("石狩大橋"));
    EXPECT_EQ(ws->text(5, 5), S("30～31.5"));
    EXPECT_EQ(ws->text(5, 6), QString());  // not a 総合調査地区
    EXPECT_EQ(ws->text(5, 7), QString());  // gradient 0
    EXPECT_EQ(ws->text(5, 8), S("Aa型"));
    EXPECT_EQ(ws->text(5, 9), S("セグメント1"));
    EXPECT_EQ(ws->text(5, 10), S("無"));
    EXPECT_EQ(ws->text(5, 12), S("瀬と淵が連続する"));
    EXPECT_EQ(ws->text(5, 15), S("前回調査からの継続地区"));
    EXPECT_EQ(ws->text(5, 20), S("1,2"));
    EXPECT_EQ(ws->text(6, 1), S("空知川"));
    EXPECT_EQ(ws->text(6, 20), S("1"));
    // Rounds 1 春季 and 2 秋季 with their districts (St.2 surveyed its round 2 in spring,
    // under the same round number).
    EXPECT_EQ(ws->text(19, 1), S("1"));
    EXPECT_EQ(ws->text(19, 2), S("春季"));
    EXPECT_EQ(ws->text(19, 4), S("2026年5月"));
    EXPECT_EQ(ws->text(19, 15), S("St.1,St.2"));
    EXPECT_EQ(ws->text(20, 2), S("秋季"));
    EXPECT_EQ(ws->text(20, 15), S("St.1,St.2"));
    // Methods: 投網 and タモ網.
    EXPECT_EQ(ws->text(28, 1), S("1"));
    EXPECT_EQ(ws->text(28, 2), S("投網"));
    EXPECT_EQ(ws->text(28, 4), S("目合い12mm"));
    EXPECT_EQ(ws->text(28, 11), S("St.1、St.2"));
    EXPECT_EQ(ws->text(29, 2), S("タモ網"));
    EXPECT_EQ(ws->text(29, 19), S("水際部を中心に"));
    // Measuring cells are empty again; one page.
    for (int r = 5; r <= 35; ++r)
        for (int c = 21; c <= 29; ++c) EXPECT_EQ(ws->text(r, c), QString()) << r << "," << c;
    EXPECT_EQ(ws->pageSetup().printArea, S("$A$1:$T$35"));
    const QJsonObject dump = openpyxlDump(path);
    ASSERT_FALSE(dump.contains(S("error"))) << dump.value(S("error")).toString().toStdString();
    EXPECT_EQ(DumpText(SheetDump(dump, kSheet), S("D5")), S("石狩大橋"));
}

class GroupExecutionListTest : public GroupSheetTest {
protected:
    void insert(const QString& table, int order, const Row& row)
    {
        QStringList names = {S("業務コード"), S("出力順")};
        SqlParams params = {41001, order};
        for (const auto& [n, v] : row.values) {
            names << QString::fromUtf8(n);
            params.emplace_back(v);
        }
        QStringList marks;
        for (int i = 0; i < names.size(); ++i) marks << S("?");
        output().Execute(S("INSERT INTO [%1] (%2) VALUES (%3)").arg(table, names.join(S(", ")), marks.join(S(", "))), params);
    }
    // Districts of the fish list 1 on one river.
    void districts(int n, const QString& riverName, int riverCode = 830101, int firstOrder = 1)
    {
        for (int i = 0; i < n; ++i)
            insert(S("T_魚類_調査実施状況一覧表_1"), firstOrder + i,
                   {{{"河川コード", riverCode}, {"河川名", riverName}, {"地区番号", S("St.%1").arg(firstOrder + i)},
                     {"地区名", S("地区%1").arg(firstOrder + i)}, {"特徴", S("平瀬")}}});
    }
    static QString longText(int chars)
    {
        const QString unit = S("瀬と淵が交互に連続し水際に抽水植物が繁茂する。");
        QString t;
        while (t.size() < chars) t += unit;
        return t.left(chars);
    }
    xlsx::Worksheet* run(const QString& keepAs, int32_t id = 8)
    {
        path = runGenchi(id, kSheet);
        EXPECT_FALSE(path.isEmpty()) << lastMessage.toStdString();
        if (path.isEmpty()) return nullptr;
        wb = open(path, keepAs);
        return wb ? wb->sheet(1) : nullptr;
    }
    QString path;
    std::unique_ptr<xlsx::Workbook> wb;
};

TEST_F(GroupExecutionListTest, TwelveDistrictsFillTheirSectionAndAThirteenthStartsPageTwo)
{
    start(1);
    districts(13, river(830101));
    xlsx::Worksheet* ws = run(S("execution_list_13_districts.xlsx"));
    ASSERT_TRUE(ws);
    // Page 1: rows 5-16, all 21 points, one river name over the merged column 1.
    EXPECT_NEAR(RowsHeight(ws, 5, 16), 252, 0.01);
    EXPECT_EQ(ws->mergeArea(5, 1), (xlsx::CellRect{5, 1, 16, 1}));
    EXPECT_EQ(ws->text(5, 1), river(830101));
    EXPECT_EQ(ws->text(16, 3), S("St.12"));
    // Page 2: the thirteenth district at the top of its district section, the river named again.
    EXPECT_EQ(ws->text(40, 3), S("St.13"));
    EXPECT_EQ(ws->text(40, 1), river(830101));
    EXPECT_EQ(ws->mergeArea(40, 1), (xlsx::CellRect{40, 1, 40, 1}));
    // The rounds and methods sections of page 2 keep the template's rows.
    EXPECT_EQ(ws->text(53, 1), S("調査回"));
    EXPECT_EQ(ws->text(54, 1), QString());
    EXPECT_EQ(ws->rowBreaks(), (std::set<int>{36}));
    EXPECT_EQ(ws->pageSetup().printArea, S("$A$1:$T$70"));
    EXPECT_FALSE(openpyxlDump(path).contains(S("error")));
}

TEST_F(GroupExecutionListTest, EightStandardRowsThenOneOfAboutAHundredPointsGoesToTheNextPage)
{
    start(1);
    districts(8, river(830101));
    insert(S("T_魚類_調査実施状況一覧表_1"), 9,
           {{{"河川コード", 830101}, {"河川名", river(830101)}, {"地区番号", S("St.9")}, {"特徴", longText(140)}}});
    xlsx::Worksheet* ws = run(S("execution_list_tall_row.xlsx"));
    ASSERT_TRUE(ws);
    // The tall district heads the district section of page 2.
    EXPECT_EQ(ws->text(40, 3), S("St.9"));
    const double tall = ws->rowHeight(40);
    EXPECT_GT(tall, 84);
    EXPECT_LE(tall, 232);
    // The four rows left on page 1 share the 84 points the section had left, 21 each.
    EXPECT_EQ(ws->text(13, 3), QString());
    for (int r = 13; r <= 16; ++r) EXPECT_NEAR(ws->rowHeight(r), 21, 0.01) << r;
    EXPECT_NEAR(RowsHeight(ws, 5, 16), 252, 0.01);
    EXPECT_EQ(ws->borderAt(12, 1, xlsx::xlEdgeBottom), xlsx::LineStyle::Medium);
    // Page 2's section keeps its printed height: empty rows hidden for the tall row, what they
    // took beyond it given to the row below the section (the rounds' caption row, 18 points).
    EXPECT_NEAR(RowsHeight(ws, 40, 52), 252 + 18, 0.01);
    EXPECT_FALSE(openpyxlDump(path).contains(S("error")));
}

TEST_F(GroupExecutionListTest, RowsAreCappedAtTheirSectionsBudgetLessTwentyPoints)
{
    start(1);
    insert(S("T_魚類_調査実施状況一覧表_1"), 1, {{{"河川名", river(830101)}, {"特徴", longText(2000)}}});
    insert(S("T_魚類_調査実施状況一覧表_2"), 1, {{{"調査回", 1}, {"選定根拠", longText(3000)}}});
    xlsx::Worksheet* ws = run(S("execution_list_caps.xlsx"));
    ASSERT_TRUE(ws);
    EXPECT_EQ(ws->rowHeight(5), 232);   // 12 rows × 21 − 20
    EXPECT_EQ(ws->rowHeight(19), 127);  // 7 rows × 21 − 20
    EXPECT_EQ(ws->pageSetup().printArea, S("$A$1:$T$35"));  // a capped row always fits an empty section
}

TEST_F(GroupExecutionListTest, TheValueRulesOfTheDistrictColumns)
{
    start(1);
    struct Case {
        Row row;
        int column;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {{{{"河床勾配", 300}}}, 7, "1/300"},
        {{{{"河床勾配", 0}}}, 7, ""},
        {{{{"河床勾配", Value::null()}}}, 7, ""},
        {{{{"距離1", 1.2}, {"距離2", 3.4}}}, 5, "1.2～3.4"},
        {{{{"距離1", 0}, {"距離2", 0}}}, 5, ""},
        {{{{"距離1", 5}, {"距離2", 0}}}, 5, "5"},
        {{{{"距離1", 5}, {"距離2", 5}}}, 5, "5"},
        {{{{"距離1", 5}, {"距離2", 3}}}, 5, "5"},
        {{{{"距離1", 0}, {"距離2", 5}}}, 5, "0～5"},
        {{{{"河川形態", S("Bb型")}, {"河川形態その他", S("ワンド")}, {"河川形態コード", 99}}}, 8, "ワンド"},
        {{{{"河川形態", S("その他")}, {"河川形態コード", 99}}}, 8, "その他"},
        {{{{"河川形態", S("Bb型")}, {"河川形態その他", S("ワンド")}, {"河川形態コード", 3}}}, 8, "Bb型"},
        {{{{"セグメント区分", S("セグメント2-1")}, {"セグメント区分その他", S("谷底")}, {"セグメント区分コード", 99}}}, 9, "谷底"},
        {{{{"感潮の有無", 1}}}, 10, "有"},
        {{{{"感潮の有無", Value::null()}}}, 10, "無"},
        {{{{"汽水域の有無", 3}}}, 11, ""},
        {{{{"汽水域の有無", Value::null()}}}, 11, "無"},
        {{{{"汽水域の有無", 2}}}, 11, "不明"},
        {{{{"総合調査地区", -1}}}, 6, "☆"},
        {{{{"総合調査地区", 0}}}, 6, ""},
        {{{{"総合調査地区", Value::null()}}}, 6, ""},  // a Null no longer fails the sheet
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        Row r = cases[i].row;
        r.values.push_back({"河川コード", int32_t(i)});  // a river of its own: no merge in column 1
        insert(S("T_魚類_調査実施状況一覧表_1"), int(i) + 1, r);
    }
    xlsx::Worksheet* ws = run(S("execution_list_value_rules.xlsx"));
    ASSERT_TRUE(ws);
    for (size_t i = 0; i < cases.size(); ++i) {
        const int row = int(i / 12) * 35 + 5 + int(i % 12);
        EXPECT_EQ(ws->text(row, cases[i].column), S(cases[i].shown)) << "case " << i;
    }
}

TEST_F(GroupExecutionListTest, ANullRoundShowsZeroInTheFishBenthicAndPlantListsAndNothingElsewhere)
{
    struct Case {
        int bunya, shubetsu;
        const char* table;
        const char* shown;
    };
    const Case cases[] = {{1, 1, "T_魚類_調査実施状況一覧表_2", "0"},
                          {2, 1, "T_底生動物_調査実施状況一覧表_2", "0"},
                          {3, 1, "T_植物_調査実施状況一覧表_2", "0"},
                          {5, 1, "T_両爬哺_調査実施状況一覧表_2", ""},
                          {6, 1, "T_昆虫_調査実施状況一覧表_2", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        start(c.bunya, 0, c.shubetsu);
        insert(S(c.table), 1, {{{"調査回", Value::null()}, {"季節", S("春季")}}});
        xlsx::Worksheet* ws = run(S("execution_list_null_round_%1.xlsx").arg(c.bunya));
        ASSERT_TRUE(ws);
        const JokyoLayout l = JokyoLayoutFor(c.bunya, c.shubetsu);
        EXPECT_EQ(ws->text(int(l.lists[1].firstRow), 1), S(c.shown));
        EXPECT_FALSE(openpyxlDump(path).contains(S("error")));
        // The next group's project in its place.
        output().Execute(S("DELETE FROM T_調査基本情報"));
        output().Execute(S("DELETE FROM T_調査基本情報_ダム湖"));
        report.reset();
        QuitExcel();
        ReportLib = ReportLibraryState{};
        ReportLib.LibraryFolder = lib.path();
        ReportLib.PrinterReadyForTest = [] { return true; };
    }
}

TEST_F(GroupExecutionListTest, TheBaseMapHasItsCompositionDistrictsOnTopAndWritesTheRiverInEveryRow)
{
    start(3, 0, 2);
    insert(S("T_植物_調査実施状況一覧表_1"), 1, {{{"河川コード", 830101}, {"河川名", river(830101)}, {"地区番号", S("K1")},
                                                 {"位置", S("左岸")}, {"位置その他", S("高水敷")}, {"左右岸コード", 99}}});
    insert(S("T_植物_調査実施状況一覧表_2"), 1, {{{"調査項目コード1", S("群落組成調査")}, {"季節", S("夏季")}, {"調査時期", S("8月")}}});
    for (int i = 1; i <= 2; ++i)
        insert(S("T_植物_調査実施状況一覧表_3"), i, {{{"河川名", river(830101)}, {"地区番号", S("Q%1").arg(i)}, {"距離1", 3.5},
                                                     {"距離2", 4}, {"左右岸", S("右岸")}, {"左右岸コード", 2},
                                                     {"植生群落", S("ヨシ群落")}}});
    xlsx::Worksheet* ws = run(S("execution_list_base_map.xlsx"), 358);
    ASSERT_TRUE(ws);
    // List 3 at rows 5 on, the river name in both rows (no merge); list 1 at 14; list 2 at 27.
    EXPECT_EQ(ws->text(5, 1), river(830101));
    EXPECT_EQ(ws->text(6, 1), river(830101));
    EXPECT_EQ(ws->mergeArea(6, 1), (xlsx::CellRect{6, 1, 6, 1}));
    EXPECT_EQ(ws->text(5, 4), S("Q1"));
    EXPECT_EQ(ws->text(5, 5), S("3.5～4"));
    EXPECT_EQ(ws->text(5, 7), S("右岸"));
    EXPECT_EQ(ws->text(5, 8), S("ヨシ群落"));
    EXPECT_EQ(ws->text(14, 3), S("K1"));
    EXPECT_EQ(ws->text(14, 6), S("高水敷"));
    EXPECT_EQ(ws->text(27, 1), S("群落組成調査"));
    EXPECT_EQ(ws->text(27, 3), S("夏季"));
    EXPECT_EQ(ws->text(27, 4), S("8月"));
    EXPECT_EQ(ws->text(3, 3), S("■群落組成調査地区"));
    EXPECT_EQ(ws->pageSetup().printArea, S("$A$1:$L$34"));
    EXPECT_FALSE(openpyxlDump(path).contains(S("error")));
}

TEST_F(GroupExecutionListTest, InsectDistrictsShowTidalAndBrackishWaterAndAmphibianRoundsTheirDates)
{
    start(6);
    insert(S("T_昆虫_調査実施状況一覧表_1"), 1, {{{"河川名", river(830101)}, {"感潮の有無", 2}, {"汽水域の有無", 1},
                                                 {"河川形態", S("Bb型")}, {"河川形態コード", 3}, {"特徴", S("河畔林")}}});
    insert(S("T_昆虫_調査実施状況一覧表_2"), 1, {{{"調査回", 1}, {"季節", S("その他")}, {"季節その他", S("梅雨明け")},
                                                 {"季節コード", 9}, {"調査年月日1", S("2024/07/20")}, {"調査年月日2", S("2024/07/22")}}});
    insert(S("T_昆虫_調査実施状況一覧表_3"), 1, {{{"整列番号", 1}, {"採集方法", S("ライトトラップ")}, {"規格", S("ボックス法")}}});
    xlsx::Worksheet* ws = run(S("execution_list_insects.xlsx"));
    ASSERT_TRUE(ws);
    EXPECT_EQ(ws->text(5, 8), S("Bb型"));
    EXPECT_EQ(ws->text(5, 9), S("無"));
    EXPECT_EQ(ws->text(5, 10), S("有"));
    EXPECT_EQ(ws->text(5, 11), S("河畔林"));
    EXPECT_EQ(ws->text(19, 2), S("梅雨明け"));
    EXPECT_EQ(ws->text(19, 3), S("2024年7月20日～7月22日"));
    EXPECT_EQ(ws->text(28, 2), S("ライトトラップ"));
    EXPECT_EQ(ws->text(28, 8), S("ボックス法"));
    EXPECT_EQ(ws->pageSetup().printArea, S("$A$1:$O$35"));
    EXPECT_FALSE(openpyxlDump(path).contains(S("error")));
}

TEST_F(GroupExecutionListTest, ListTwoAloneMakesAsManyPagesAsItNeeds)
{
    start(2);
    for (int i = 1; i <= 8; ++i) insert(S("T_底生動物_調査実施状況一覧表_2"), i, {{{"調査回", i}, {"季節", S("春季")}}});
    xlsx::Worksheet* ws = run(S("execution_list_rounds_only.xlsx"));
    ASSERT_TRUE(ws);
    EXPECT_EQ(ws->text(25, 1), S("7"));
    EXPECT_EQ(ws->text(35 + 19, 1), S("8"));
    EXPECT_EQ(ws->text(5, 1), QString());  // the district sections stay empty
    EXPECT_EQ(ws->pageSetup().printArea, S("$A$1:$S$70"));
}

TEST_F(GroupExecutionListTest, NoRowsInAnyListGiveTheTemplatePageWithTheNoDataText)
{
    start(5);
    xlsx::Worksheet* ws = run(S("execution_list_no_data.xlsx"));
    ASSERT_TRUE(ws);
    EXPECT_EQ(ws->text(3, 1), S("対象データがありません"));
    EXPECT_EQ(ws->text(2, 1), S("関東地方整備局"));
    EXPECT_EQ(ws->pageSetup().printArea, S("$A$1:$S$35"));  // the template's own
}

TEST_F(GroupExecutionListTest, AGroupWithoutALayoutIsNamedAndMakesNoSheet)
{
    start(4);
    ScriptedMessages boxes;
    ReportLib.PartNote.clear();
    EXPECT_FALSE(CreateGenchi(ChohyoEntry{8, 1, kSheet}));
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(ReportLib.PartNote, S("調査実施状況一覧表を作成できません。(分野コード = 4)"));
    EXPECT_TRUE(readLog().contains(S("調査実施状況一覧表を作成できません。(分野コード = 4)")));
}

// The dam edition (現地調査 12): three sections of ten rows sharing pages of
// 39 rows, here with the benthic group's lists.
class DamExecutionListTest : public GroupExecutionListTest {
protected:
    void damDistricts(int n, int firstOrder = 1, const QString& feature = S("平瀬"))
    {
        for (int i = 0; i < n; ++i)
            insert(S("T_底生動物_調査実施状況一覧表_1"), firstOrder + i,
                   {{{"ダム湖環境エリア区分", S("ダム湖")}, {"地区番号", S("L-%1").arg(firstOrder + i)},
                     {"地区名", S("地区%1").arg(firstOrder + i)}, {"特徴", feature}, {"調査方法No", S("1,2")}}});
    }
    xlsx::Worksheet* runDam(const QString& keepAs) { return run(keepAs, 12); }
};

TEST_F(DamExecutionListTest, ElevenDistrictsFillTheirSectionAndTheEleventhOpensPageTwo)
{
    start(2, 1);
    damDistricts(11);
    insert(S("T_底生動物_調査実施状況一覧表_3"), 1, {{{"調査方法", S("エクマンバージ採泥器")}, {"構造", S("15cm×15cm")}, {"地区番号", S("L-1")}}});
    xlsx::Worksheet* ws = runDam(S("execution_list_dam_11_districts.xlsx"));
    ASSERT_TRUE(ws);
    EXPECT_EQ(ws->text(2, 7), ReportLib.KihonData.ダム名);
    EXPECT_EQ(ws->text(6, 1), S("ダム湖"));
    EXPECT_EQ(ws->text(6, 3), S("L-1"));
    EXPECT_EQ(ws->text(6, 4), S("地区1"));
    EXPECT_EQ(ws->text(6, 9), S("1,2"));
    EXPECT_EQ(ws->text(15, 3), S("L-10"));
    EXPECT_NEAR(RowsHeight(ws, 6, 15), 210, 0.01);
    EXPECT_EQ(ws->text(45, 3), S("L-11"));
    EXPECT_EQ(ws->text(30, 2), S("エクマンバージ採泥器"));
    EXPECT_EQ(ws->text(30, 4), S("15cm×15cm"));
    EXPECT_EQ(ws->text(30, 1), S("1"));
    EXPECT_EQ(ws->text(69, 2), QString()) << "the methods of page 2 stay empty";
    for (int r = 6; r <= 39; ++r)
        for (int c = 11; c <= 16; ++c) EXPECT_EQ(ws->text(r, c), QString()) << "measuring cells emptied " << r << "," << c;
    EXPECT_EQ(ws->rowBreaks(), (std::set<int>{40}));
    EXPECT_EQ(ws->pageSetup().printArea, S("$A$1:$J$78"));
    EXPECT_FALSE(openpyxlDump(path).contains(S("error")));
}

TEST_F(DamExecutionListTest, RoundsByRoundNumberSeasonsDatesAndTheCaps)
{
    start(2, 1);
    // Entered out of order: the benthic rounds are listed by 調査回.
    insert(S("T_底生動物_調査実施状況一覧表_2"), 1,
           {{{"調査回", 2}, {"季節", S("秋季")}, {"季節コード", 99}, {"季節その他", S("晩秋")}, {"調査年月日1", S("2026/10/05")}}});
    insert(S("T_底生動物_調査実施状況一覧表_2"), 2,
           {{{"調査回", 1}, {"季節", S("その他")}, {"季節コード", 9}, {"季節その他", S("梅雨期")}, {"調査年月日1", S("2026/05/19")},
             {"調査年月日2", S("2026/05/21")}, {"地区番号", S("L-1,R-1")}}});
    insert(S("T_底生動物_調査実施状況一覧表_1"), 1, {{{"地区番号", S("L-1")}, {"特徴", longText(2000)}}});
    insert(S("T_底生動物_調査実施状況一覧表_3"), 1, {{{"調査方法", S("サーバーネット")}, {"特記事項", longText(160)}}});
    xlsx::Worksheet* ws = runDam(S("execution_list_dam_rounds.xlsx"));
    ASSERT_TRUE(ws);
    EXPECT_EQ(ws->text(18, 1), S("1"));
    EXPECT_EQ(ws->text(18, 2), S("梅雨期")) << "code 9 is the other season of the benthic group";
    EXPECT_EQ(ws->text(18, 3), S("2026年5月19日～\n5月21日"));
    EXPECT_EQ(ws->text(18, 8), S("L-1,R-1"));
    EXPECT_EQ(ws->text(19, 1), S("2"));
    EXPECT_EQ(ws->text(19, 2), S("秋季")) << "code 99 is not the other season outside the birds";
    EXPECT_EQ(ws->rowHeight(6), 200) << "a row's height is capped at 200 pt";
    // The methods section's last page keeps its 210 pt within itself: the
    // next block's first row is not grown.
    EXPECT_GT(ws->rowHeight(30), 21);
    EXPECT_NEAR(RowsHeight(ws, 30, 39), 210, 0.01);
    // The rounds' section gives what its taller row took beyond the rows it
    // hid to the methods' title row below it (16 pt in the template).
    EXPECT_NEAR(RowsHeight(ws, 18, 28), 210 + 16, 0.01);
    EXPECT_EQ(ws->pageSetup().printArea, S("$A$1:$J$39"));
}

// No rows: the template page alone, with the survey header the run wrote
// before it counted and the no-data text; no page copy, break or print area
// of the run's own (the sheet keeps the template's, read from the template).
TEST_F(DamExecutionListTest, NoRowsGiveTheNoDataText)
{
    start(2, 1);
    xlsx::Worksheet* ws = runDam(S("execution_list_dam_no_data.xlsx"));
    ASSERT_TRUE(ws);
    EXPECT_EQ(ws->text(3, 1), S("対象データがありません"));
    const auto& k = ReportLib.KihonData;
    EXPECT_FALSE(k.ダム名.isEmpty());
    const std::vector<std::pair<int, QString>> header = {
        {1, k.地整_都道府県名}, {3, k.事務所_部局名}, {5, k.水系名}, {7, k.ダム名}, {9, k.調査年度}};
    for (const auto& [column, text] : header) EXPECT_EQ(ws->text(2, column), text) << "header column " << column;
    EXPECT_TRUE(ws->rowBreaks().empty());
    EXPECT_LE(ws->usedRange().r2, 39) << "no page copied below the template page";
    QString error;
    auto form = xlsx::Workbook::open(QStringLiteral(FENDLE_BIN_DIR "/フォームExl/ダム_底生Frm.xlsx"), &error);
    ASSERT_TRUE(form) << error.toStdString();
    const xlsx::Worksheet* blank = form->sheet(kSheet);
    ASSERT_NE(blank, nullptr);
    EXPECT_TRUE(blank->text(3, 1).isEmpty());
    EXPECT_EQ(ws->pageSetup().printArea, blank->pageSetup().printArea);
}

// Birds, amphibians, insects and plankton: the same sections over their own
// tables, list 3 with the group's method and equipment columns, the birds'
// other season under code 99 and the others' under code 9, rounds by 出力順.
struct DamGroupCase {
    int group;
    const char* word;
    const char* method;
    const char* equipment;
    int otherSeason, plainSeason;  // the code meaning another season, and the other one
};
class DamExecutionListGroupTest : public DamExecutionListTest, public ::testing::WithParamInterface<DamGroupCase> {};

TEST_P(DamExecutionListGroupTest, ListsItsOwnTablesMethodsAndSeasons)
{
    const DamGroupCase& c = GetParam();
    start(c.group, 1);
    const QString t = S("T_%1_調査実施状況一覧表_").arg(QString::fromUtf8(c.word));
    insert(t + S("1"), 1,
           {{{"ダム湖環境エリア区分", S("流入部")}, {"地区番号", S("D-1")}, {"地区名", S("流入部左岸")}, {"特徴", S("ヨシ原")},
             {"調査方法No", S("1,2")}}});
    // Rounds by 出力順, not by round number.
    insert(t + S("2"), 1,
           {{{"調査回", 2}, {"季節", S("その他")}, {"季節コード", c.otherSeason}, {"季節その他", S("渡り期")},
             {"調査年月日1", S("2026/05/19")}, {"調査年月日2", S("2026/05/21")}, {"地区番号", S("D-1")}}});
    insert(t + S("2"), 2,
           {{{"調査回", 1}, {"季節", S("秋季")}, {"季節コード", c.plainSeason}, {"季節その他", S("晩秋")},
             {"調査年月日1", S("2026/10/05")}}});
    insert(t + S("3"), 1,
           {{{c.method, S("手法%1").arg(c.group)}, {c.equipment, S("機材%1").arg(c.group)}, {"地区番号", S("D-1")},
             {"調査回", S("1,2")}, {"特記事項", S("夜間も実施")}}});
    xlsx::Worksheet* ws = runDam(S("execution_list_dam_group_%1.xlsx").arg(c.group));
    ASSERT_TRUE(ws);
    EXPECT_EQ(ws->text(2, 7), ReportLib.KihonData.ダム名);
    EXPECT_EQ(ws->text(6, 1), S("流入部"));
    EXPECT_EQ(ws->text(6, 3), S("D-1"));
    EXPECT_EQ(ws->text(6, 4), S("流入部左岸"));
    EXPECT_EQ(ws->text(6, 9), S("1,2"));
    EXPECT_EQ(ws->text(18, 1), S("2"));
    EXPECT_EQ(ws->text(18, 2), S("渡り期"));
    EXPECT_EQ(ws->text(18, 3), S("2026年5月19日～\n5月21日"));
    EXPECT_EQ(ws->text(18, 8), S("D-1"));
    EXPECT_EQ(ws->text(19, 1), S("1"));
    EXPECT_EQ(ws->text(19, 2), S("秋季")) << "code " << c.plainSeason << " is not this group's other season";
    EXPECT_EQ(ws->text(30, 1), S("1"));
    EXPECT_EQ(ws->text(30, 2), S("手法%1").arg(c.group));
    EXPECT_EQ(ws->text(30, 4), S("機材%1").arg(c.group));
    EXPECT_EQ(ws->text(30, 7), S("D-1"));
    EXPECT_EQ(ws->text(30, 9), S("1,2"));
    EXPECT_EQ(ws->text(30, 10), S("夜間も実施"));
    for (int r = 6; r <= 39; ++r)
        for (int col = 11; col <= 16; ++col) EXPECT_EQ(ws->text(r, col), QString()) << "measuring cells emptied " << r << "," << col;
    EXPECT_EQ(ws->pageSetup().printArea, S("$A$1:$J$39"));
    EXPECT_FALSE(openpyxlDump(path).contains(S("error")));
}

INSTANTIATE_TEST_SUITE_P(Groups, DamExecutionListGroupTest,
                         ::testing::Values(DamGroupCase{4, "鳥類", "調査方法", "構造", 99, 9},
                                           DamGroupCase{5, "両爬哺", "調査手法", "使用機材", 9, 99},
                                           DamGroupCase{6, "昆虫", "採集方法", "規格", 9, 99},
                                           DamGroupCase{7, "プランクトン", "調査方法", "構造", 9, 99}),
                         [](const ::testing::TestParamInfo<DamGroupCase>& i) { return "group" + std::to_string(i.param.group); });

TEST_F(DamExecutionListTest, AGroupWithoutADamLayoutCannotHaveIt)
{
    start(1, 1);
    ScriptedMessages boxes;
    ReportLib.PartNote.clear();
    EXPECT_EQ(JokyoDamLayoutFor(1).lists.size(), 0u);
    EXPECT_EQ(JokyoDamLayoutFor(3).lists.size(), 0u);
    for (long group : {2, 4, 5, 6, 7}) EXPECT_EQ(JokyoDamLayoutFor(group).lists.size(), 3u) << group;
    EXPECT_FALSE(T_ChosaJokyoItiran_D(kSheet));
    EXPECT_EQ(ReportLib.PartNote, S("「調査実施状況一覧表」はこの業務では作成できません。"));
}

}  // namespace group_execution_list
}  // namespace
