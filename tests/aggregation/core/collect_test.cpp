// The collect phase over the shipped tables and settings: copies in place,
// names from the masters, important-species categories, failures and cancel.

#include "AggregationFixture.h"

#include "aggregation/core/CollectPhase.h"

#include <QLabel>
#include <QTimer>

namespace fendle::test {
namespace {

constexpr int32_t kIshikari = 810101;  // 石狩川 in the shipped river master

// The tests follow one pattern: exec() fills the input tables, copyDistricts() copies one table or
// SyukeiMain() runs the phase over the settings rows, and syuColumn(), syuCount() and syuRowIds()
// read the copies back from the aggregation database.
class CollectTest : public AggregationTest {
protected:
    // The river is a Value, not a number, so a test can pass Null. Segment code 2 and river form
    // code 3 are fixed and come out as セグメント1 and Bb型. The area gives the third name: 1 is ダム湖, 3
    // is 流入河川. District 2 gets the number St.2.
    void addDistrict(int32_t project, int district, const Value& river, int area = 1)
    {
        exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区, 地区番号, 河川コード, 河川環境縦断区分, "
                            "セグメント区分コード, 河川形態コード, Flag) VALUES (?, ?, ?, ?, ?, 2, 3, 0)"),
             {Value(project), Value(district), Value(QStringLiteral("St.%1").arg(district)), river, Value(area)});
    }
    // Runs CopyTableData() for the fish districts alone, without reading the settings table. An
    // empty srcSql or dstSql stands for the default statement over the project's rows. The result
    // is that of CopyTableData(): the tests below expect 1 for a finished copy, also when there
    // was nothing to copy, and -1 for an error.
    int copyDistricts(const QString& srcSql = QString(), const QString& dstSql = QString())
    {
        // ASSERT_TRUE returns without a value, so it does not compile in a function that returns
        // int. Some tests have opened the database already when they get here, so openSyukei() has
        // to accept a second call.
        EXPECT_TRUE(openSyukei());
        return CopyTableData(QStringLiteral("魚類調査地区"), QStringLiteral("T_魚類調査地区"), QStringLiteral("T_魚類地区"),
                             ExpandSyukeiSql(srcSql, QStringLiteral("T_魚類調査地区")),
                             ExpandSyukeiSql(dstSql, QStringLiteral("T_魚類地区")));
    }
    // Row ids tell an overwritten row from one deleted and inserted again, which the column values
    // can't. A table name can't be a bound parameter, so it is put into the text in brackets,
    // while the project code is bound.
    QList<qint64> syuRowIds(const QString& table, int32_t project)
    {
        QList<qint64> ids;
        auto rs = syu().OpenRecordset(QStringLiteral("SELECT * FROM [%1] WHERE 業務コード = ?").arg(table), kRsDenyReadWrite,
                                      {Value(project)});
        for (; !rs->Eof(); rs->MoveNext()) ids << rs->RowId();
        return ids;
    }
};

TEST_F(CollectTest, EmptyStatementsCopyExactlyTheProjectsRowsWithTheirNames)
{
    addDistrict(kProject, 1, Value(kIshikari));
    // The second district has area 3, so the two rows must differ in ダム湖環境エリア区分名. A copy that
    // looked the name up once and kept it for each row would fail there.
    addDistrict(kProject, 2, Value(kIshikari), 3);
    // Same district number and river as the first row but another project, so the project code
    // alone keeps it out of the copy.
    addDistrict(kOther, 1, Value(kIshikari));
    const SyukeiSql s = ExpandSyukeiSql(QString(), QStringLiteral("T_魚類調査地区"));
    // The project code appears as a parameter and not as digits in the text; the single entry in
    // params carries its value.
    EXPECT_EQ(s.sql, QStringLiteral("SELECT * FROM [T_魚類調査地区] WHERE 業務コード=?"));
    ASSERT_EQ(s.params.size(), 1u);
    EXPECT_EQ(s.params[0].value(), Value(kProject));

    EXPECT_EQ(copyDistricts(), 1);
    EXPECT_EQ(syuColumn(QStringLiteral("T_魚類地区"), QStringLiteral("地区番号"), kProject), (QStringList{"St.1", "St.2"}));
    EXPECT_EQ(syuCount(QStringLiteral("T_魚類地区"), kOther), 0);
    EXPECT_EQ(syuColumn(QStringLiteral("T_魚類地区"), QStringLiteral("河川名"), kProject), (QStringList{"石狩川", "石狩川"}));
    EXPECT_EQ(syuColumn(QStringLiteral("T_魚類地区"), QStringLiteral("セグメント区分"), kProject),
              (QStringList{"セグメント1", "セグメント1"}));
    EXPECT_EQ(syuColumn(QStringLiteral("T_魚類地区"), QStringLiteral("河川形態"), kProject), (QStringList{"Bb型", "Bb型"}));
    EXPECT_EQ(syuColumn(QStringLiteral("T_魚類地区"), QStringLiteral("ダム湖環境エリア区分名"), kProject),
              (QStringList{"ダム湖", "流入河川"}));
    EXPECT_TRUE(SyukeiRun().SyukeiDataFound);
    EXPECT_TRUE(logText().contains(QStringLiteral("[魚類調査地区]\r\n")));
    EXPECT_FALSE(logText().contains(QStringLiteral("専用のフィールド")));
}

TEST_F(CollectTest, FieldMatchingLogsTheTargetOnlyColumnsButTheNameColumns)
{
    ASSERT_TRUE(openSyukei());
    // The source has two columns on purpose: every other column of the target then counts as
    // target-only, which is the case the log lines are about.
    auto source = in().OpenRecordset(QStringLiteral("SELECT 業務コード, 河川コード FROM T_魚類調査地区"), kRsReadOnly);
    auto target = syu().OpenRecordset(QStringLiteral("SELECT * FROM T_魚類地区"), kRsDenyReadWrite);
    FieldMap map;
    EXPECT_TRUE(MatchTableFields(*source, *target, map, QStringLiteral("集計DB"), true));
    // The map has one entry for each target field, so inTarget holds throughout and inSource tells
    // whether the copy has a value to take. A name column has a master instead.
    ASSERT_EQ(static_cast<int>(map.size()), target->FieldCount());
    int named = 0;
    for (const FieldMapEntry& e : map) {
        EXPECT_TRUE(e.inTarget);
        EXPECT_EQ(e.inSource, e.name == QStringLiteral("業務コード") || e.name == QStringLiteral("河川コード")) << e.name.toStdString();
        if (e.master) ++named;
    }
    EXPECT_EQ(named, 4);  // 河川名, ダム湖環境エリア区分名, セグメント区分, 河川形態
    // Three cases: 調査地区 is missing from the source and gets a line, 河川名 is missing too but is
    // exempt as a name column because the last argument is true, and 河川コード is in both.
    EXPECT_TRUE(logText().contains(QStringLiteral("  [調査地区]は集計DB専用のフィールドです。\r\n")));
    EXPECT_FALSE(logText().contains(QStringLiteral("[河川名]は")));
    EXPECT_FALSE(logText().contains(QStringLiteral("[河川コード]は")));
    // the sheet procedures pass no exemption: a name column is logged as well
    EXPECT_TRUE(MatchTableFields(*source, *target, map, QStringLiteral("出力DB"), false));
    EXPECT_TRUE(logText().contains(QStringLiteral("  [河川名]は出力DB専用のフィールドです。")));
    EXPECT_TRUE(IsMasterNameField(QStringLiteral("河川名")));
    EXPECT_FALSE(IsMasterNameField(QStringLiteral("調査地区")));
}

TEST_F(CollectTest, ThreeSourceRowsOverwriteFiveCopiesInPlaceAndDeleteTheRest)
{
    ASSERT_TRUE(openSyukei());
    // The old copies have districts 11 to 15, so none can be mistaken for the new districts 1 to
    // 3.
    for (int i = 1; i <= 5; ++i)
        syu().Execute(QStringLiteral("INSERT INTO T_魚類地区 (業務コード, 調査地区, 地区番号) VALUES (?, ?, 'old')"),
                      {Value(kProject), Value(10 + i)});
    syu().Execute(QStringLiteral("INSERT INTO T_魚類地区 (業務コード, 調査地区, 地区番号) VALUES (?, 1, 'other')"), {Value(kOther)});
    // Taken before the copy. Five ids go in, and the first three must come out in the same order,
    // which shows that rows 1 to 3 were rewritten and rows 4 and 5 deleted.
    const QList<qint64> before = syuRowIds(QStringLiteral("T_魚類地区"), kProject);
    for (int d = 1; d <= 3; ++d) addDistrict(kProject, d, Value(kIshikari));

    EXPECT_EQ(copyDistricts(), 1);
    EXPECT_EQ(syuRowIds(QStringLiteral("T_魚類地区"), kProject), before.mid(0, 3));
    EXPECT_EQ(syuColumn(QStringLiteral("T_魚類地区"), QStringLiteral("調査地区"), kProject), (QStringList{"1", "2", "3"}));
    // The other project's row has district 1 like a new one, and must keep its text: neither the
    // overwriting nor the deleting may go beyond the project.
    EXPECT_EQ(syuColumn(QStringLiteral("T_魚類地区"), QStringLiteral("地区番号"), kOther), QStringList{"other"});
}

TEST_F(CollectTest, NoSourceRowsDeletesTheProjectsCopiesAndFindsNoData)
{
    ASSERT_TRUE(openSyukei());
    syu().Execute(QStringLiteral("INSERT INTO T_魚類地区 (業務コード, 調査地区) VALUES (?, 1)"), {Value(kProject)});
    syu().Execute(QStringLiteral("INSERT INTO T_魚類地区 (業務コード, 調査地区) VALUES (?, 2)"), {Value(kProject)});
    // An empty source is no error. The result is still 1, and a caller learns from SyukeiDataFound
    // that nothing was there.
    EXPECT_EQ(copyDistricts(), 1);
    EXPECT_EQ(syuCount(QStringLiteral("T_魚類地区"), kProject), 0);
    EXPECT_FALSE(SyukeiRun().SyukeiDataFound);
}

TEST_F(CollectTest, NullCodesGiveEmptyNamesAndUnlistedRiversTheirOwnName)
{
    exec(QStringLiteral("INSERT INTO 河川_未掲載 (地整都道府県コード, 水系コード, 河川名, 河川Index) VALUES (81, 1, '新川放水路', 5000001)"));
    // Four rivers, four outcomes: Null gives an empty name without a look-up line, 5000001 is
    // found in 河川_未掲載, and 4999999 is in neither list and gives an empty name. It is used twice to
    // have a repeated miss.
    addDistrict(kProject, 1, Value::null());
    addDistrict(kProject, 2, Value(5000001));
    addDistrict(kProject, 3, Value(4999999));  // in neither list
    addDistrict(kProject, 4, Value(4999999));
    // Districts 3 and 4 share the unknown segment code 42. Two rows with one miss in common are
    // needed for the count of 1 below to show that the line is not written per row.
    exec(QStringLiteral("UPDATE T_魚類調査地区 SET セグメント区分コード = 42 WHERE 調査地区 >= 3"));
    EXPECT_EQ(copyDistricts(), 1);
    EXPECT_EQ(syuColumn(QStringLiteral("T_魚類地区"), QStringLiteral("河川名"), kProject), (QStringList{"", "新川放水路", "", ""}));
    EXPECT_EQ(syuColumn(QStringLiteral("T_魚類地区"), QStringLiteral("セグメント区分"), kProject),
              (QStringList{"セグメント1", "セグメント1", "", ""}));
    // a code missing from its master is reported once per run (the river list's
    // second look-up in the users' rivers ends without a line), a Null code never
    EXPECT_EQ(logText().count(QStringLiteral("  [セグメント区分]を取得できませんでした。")), 1);
    EXPECT_FALSE(logText().contains(QStringLiteral("[河川名]")));
}

TEST_F(CollectTest, MasterCodesAreBoundSoTextCodesAndQuotesWork)
{
    ScriptedMessages boxes;
    const QStringList code{QStringLiteral("ダムコード")}, name{QStringLiteral("ダム名")};
    EXPECT_EQ(GetMasterNameText(QStringLiteral("ダムマスタ"), code, {Value(QStringLiteral("0001"))}, name, false),
              QStringLiteral("豊平峡ダム"));
    // The quote is part of the bound value, so the look-up simply finds no row. The result is an
    // empty text and no box appears, unlike a faulty column name.
    EXPECT_EQ(GetMasterNameText(QStringLiteral("ダムマスタ"), code, {Value(QStringLiteral("0'1"))}, name, false), QString());
    EXPECT_EQ(GetMasterNameText(QStringLiteral("季節マスタ"), {QStringLiteral("季節コード")}, {Value(QStringLiteral("3"))},
                                {QStringLiteral("季節"), QStringLiteral("備考")}, false),
              QStringLiteral("夏季 "));  // a Null second name adds the blank only
    EXPECT_EQ(boxes.count(), 0);
    // names from the settings are checked: an unknown column is an error, never SQL
    EXPECT_EQ(GetMasterNameText(QStringLiteral("季節マスタ"), {QStringLiteral("季節コード); DROP TABLE 季節マスタ; --")},
                                {Value(1)}, {QStringLiteral("季節")}, false),
              QString());
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_TRUE(dbs->master().TableExists(QStringLiteral("季節マスタ")));
}

TEST_F(CollectTest, ImportantSpeciesCategoriesFromTheLinesOfTheRow)
{
    // Entered in the order 40010, 3, 5, so the expected order by code can't come from the order of
    // entry.
    for (const auto& [code, abbr] : std::vector<std::pair<int32_t, const char*>>{{40010, "国RL"}, {3, "県"}, {5, "環"}})
        exec(QStringLiteral("INSERT INTO T_重要種設定 (業務コード, 特定種地域指定コード, 指定区分略字) VALUES (?, ?, ?)"),
             {Value(kProject), Value(code), Value(QString::fromUtf8(abbr))});
    // Code 3 again with another text for the other project. If the look-up ignored the project, 他
    // could turn up in place of 県.
    exec(QStringLiteral("INSERT INTO T_重要種設定 (業務コード, 特定種地域指定コード, 指定区分略字) VALUES (?, 3, '他')"), {Value(kOther)});
    // Row by row: two codes in descending order, a code followed by a line that is no number,
    // Null, a code the project has no setting for, and two codes parted by a bare line feed. Null
    // and the unlisted 7 both end as an empty text.
    const char* lines[] = {"40010\r\n3", "5\r\nabc\r\n", nullptr, "7", "3\n5"};
    int n = 0;
    for (const char* l : lines)
        exec(QStringLiteral("INSERT INTO T_重要種一覧表 (業務コード, 整列番号, 種名, 特定種区分) VALUES (?, ?, 'イトウ', ?)"),
             {Value(kProject), Value(++n), l ? Value(QString::fromUtf8(l)) : Value::null()});
    ASSERT_TRUE(openSyukei());
    EXPECT_EQ(CopyTableData(QStringLiteral("重要種一覧表"), QStringLiteral("T_重要種一覧表"), QStringLiteral("T_重要種一覧表"),
                            ExpandSyukeiSql(QString(), QStringLiteral("T_重要種一覧表")),
                            ExpandSyukeiSql(QString(), QStringLiteral("T_重要種一覧表"))),
              1);
    // in the order of the category codes, joined with "、"; a line that is no code is logged and passed over
    EXPECT_EQ(syuColumn(QStringLiteral("T_重要種一覧表"), QStringLiteral("特定種区分名"), kProject),
              (QStringList{"県、国RL", "環", "", "", "県、環"}));
    EXPECT_TRUE(logText().contains(QStringLiteral("[特定種区分]の[abc]は区分コードではないため読み飛ばしました。")));
}

TEST_F(CollectTest, ACategoryTextTheSourceGivesIsCopiedAsItStands)
{
    exec(QStringLiteral("INSERT INTO T_重要種設定 (業務コード, 特定種地域指定コード, 指定区分略字) VALUES (?, 3, '県')"), {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_重要種一覧表 (業務コード, 整列番号, 種名, 特定種区分) VALUES (?, 1, 'イトウ', '3')"), {Value(kProject)});
    ASSERT_TRUE(openSyukei());
    // a source statement that carries the category text itself: the column is
    // in both, so its text is copied, not made from the codes
    EXPECT_EQ(CopyTableData(QStringLiteral("重要種一覧表"), QStringLiteral("T_重要種一覧表"), QStringLiteral("T_重要種一覧表"),
                            ExpandSyukeiSql(QStringLiteral("SELECT *, '環境省RL' AS 特定種区分名 FROM [Table] WHERE 業務コード=[GCode]"),
                                            QStringLiteral("T_重要種一覧表")),
                            ExpandSyukeiSql(QString(), QStringLiteral("T_重要種一覧表"))),
              1);
    EXPECT_EQ(syuColumn(QStringLiteral("T_重要種一覧表"), QStringLiteral("特定種区分名"), kProject), QStringList{"環境省RL"});
    EXPECT_EQ(syuColumn(QStringLiteral("T_重要種一覧表"), QStringLiteral("特定種区分"), kProject), QStringList{"3"});
}

TEST_F(CollectTest, ResultCopiesCarryTheUnitOfTheirSettingRow)
{
    exec(QStringLiteral("INSERT INTO T_魚類調査設定 (業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, 2, 3, 4)"), {Value(kProject)});
    // The result rows refer to their setting by its generated id. Read it straight after each
    // insert: the highest id is then the one just made, and a second insert in between would give
    // the wrong row.
    const Value setting = in().Scalar(QStringLiteral("SELECT Max(調査設定ID) FROM T_魚類調査設定"));
    exec(QStringLiteral("INSERT INTO T_魚類調査設定 (業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, 1, 1, 1)"), {Value(kOther)});
    const Value otherSetting = in().Scalar(QStringLiteral("SELECT Max(調査設定ID) FROM T_魚類調査設定"));
    // A result row has no project code of its own. コイ belongs to the other project through its
    // setting, so it can be left out only by following 調査設定ID.
    for (const auto& [s, name, life] :
         std::vector<std::tuple<Value, const char*, int>>{{setting, "アユ", 2}, {setting, "ウグイ", 1}, {otherSetting, "コイ", 1}})
        exec(QStringLiteral("INSERT INTO T_魚類調査結果 (調査設定ID, 種名, 魚類生活型コード, 個体数) VALUES (?, ?, ?, 3)"),
             {s, Value(QString::fromUtf8(name)), Value(life)});
    EXPECT_EQ(SyukeiMain(), 1);
    EXPECT_EQ(AppDb.SyukeiDb, nullptr) << "the phase closes the aggregation database";
    const QString t = QStringLiteral("T_魚類結果");
    EXPECT_EQ(syuColumn(t, QStringLiteral("種名"), kProject), (QStringList{"アユ", "ウグイ"}));
    // District 2 and place 4 exist only in the setting row. Both species must show them, though
    // they were never entered with the results.
    EXPECT_EQ(syuColumn(t, QStringLiteral("調査地区"), kProject), (QStringList{"2", "2"}));
    EXPECT_EQ(syuColumn(t, QStringLiteral("箇所番号"), kProject), (QStringList{"4", "4"}));
    EXPECT_EQ(syuColumn(t, QStringLiteral("魚類生活型"), kProject), (QStringList{"回遊魚", "純淡水魚"}));
    EXPECT_EQ(syuCount(t, kOther), 0);
}

TEST_F(CollectTest, TheGroupChoosesTheSettingsRows)
{
    addDistrict(kProject, 1, Value(kIshikari));
    // Filled although the open project is a fish survey: the benthic copy must stay empty because
    // its settings row is not chosen, not because the source has no rows.
    exec(QStringLiteral("INSERT INTO T_底生調査地区 (業務コード, 調査地区) VALUES (?, 1)"), {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_植物組成調査地区 (業務コード, 調査地区, 河川コード) VALUES (?, 1, ?)"), {Value(kProject), Value(kIshikari)});
    exec(QStringLiteral("INSERT INTO T_植物相調査地区 (業務コード, 調査地区) VALUES (?, 1)"), {Value(kProject)});
    EXPECT_EQ(SyukeiMain(), 1);
    EXPECT_EQ(syuCount(QStringLiteral("T_魚類地区"), kProject), 1);
    EXPECT_EQ(syuCount(QStringLiteral("T_底生地区"), kProject), 0);

    // Switches group and sub-item on the same data. The plant composition table is now copied,
    // while 植物相, of the same group, is still left out, so the sub-item matters as well as the
    // group.
    OpenProject(kProject, kBunyaPlant, kSyubetuKihonzu);  // the environment base map
    EXPECT_EQ(SyukeiMain(), 1);
    EXPECT_EQ(syuCount(QStringLiteral("T_植物組成地区"), kProject), 1);
    EXPECT_EQ(syuColumn(QStringLiteral("T_植物組成地区"), QStringLiteral("河川名"), kProject), QStringList{"石狩川"});
    EXPECT_EQ(syuCount(QStringLiteral("T_植物相地区"), kProject), 0);
}

// The copies keep what was entered: a measurement left empty is Null in the
// aggregation file and a measured 0 stays 0, in the tables of several groups.
TEST_F(CollectTest, EmptyMeasurementsStayNullAndZerosStayZero)
{
    struct Case {
        int group;
        int subItem;
        const char* source;
        // The text closes the column list and opens the values, so it fits between the fixed ends
        // of the INSERT. The first case becomes (業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, 1, 1, 1), and
        // the one ? takes the project code.
        const char* keys;  // columns and values of a row the source needs
        const char* target;
        // The two column names are used for the source and for the target, so a new case needs
        // columns that are called the same in both tables.
        const char* emptied;
        const char* zero;
    };
    const Case cases[] = {
        {kBunyaFish, 1, "T_魚類調査箇所", "調査地区, 調査回, 箇所番号) VALUES (?, 1, 1, 1", "T_魚類箇所", "水温", "流速1"},
        {kBunyaBenthos, 1, "T_底生調査箇所", "調査地区, 調査回, 箇所番号) VALUES (?, 1, 1, 1", "T_底生箇所", "水深", "流速"},
        {kBunyaBird, 1, "T_鳥類調査回", "調査地区, 調査回) VALUES (?, 1, 1", "T_鳥類回", "風力", "調査箇所101"},
        {kBunyaRyohaho, 1, "T_両爬哺調査回T", "調査地区, 調査回) VALUES (?, 1, 1", "T_両爬哺回T", "設置気温", "見回り気温1"},
        {kBunyaPlant, kSyubetuKihonzu, "T_植物組成調査地区", "調査地区, 総合調査地区) VALUES (?, 1, 0", "T_植物組成地区", "概略面積1", "傾斜"},
    };
    ScriptedMessages boxes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // The count of boxes is checked per case; without clearing, a box from one table would
        // fail the ones after it too.
        boxes.clear();
        OpenProject(kProject, c.group, c.subItem);
        exec(QStringLiteral("INSERT INTO [%1] (業務コード, %2)").arg(QString::fromUtf8(c.source), QString::fromUtf8(c.keys)), {Value(kProject)});
        // Both values are set outright, so a column default in the input table can't pass for an
        // empty or a zero measurement.
        exec(QStringLiteral("UPDATE [%1] SET [%2] = NULL, [%3] = 0 WHERE 業務コード = ?")
                 .arg(QString::fromUtf8(c.source), QString::fromUtf8(c.emptied), QString::fromUtf8(c.zero)),
             {Value(kProject)});
        EXPECT_EQ(SyukeiMain(), 1);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
        // syuColumn() writes Null as <null>, which keeps it apart from an empty text and from 0.
        EXPECT_EQ(syuColumn(QString::fromUtf8(c.target), QString::fromUtf8(c.emptied), kProject), QStringList{QStringLiteral("<null>")});
        EXPECT_EQ(syuColumn(QString::fromUtf8(c.target), QString::fromUtf8(c.zero), kProject), QStringList{QStringLiteral("0")});
    }
    // The benthic quadrat left without an environment division: the code the
    // copy looks up by it is Null too (the copy once stopped the whole run
    // putting an empty text into that number column).
    EXPECT_EQ(syuColumn(QStringLiteral("T_底生箇所"), QStringLiteral("調査対象環境区分コード"), kProject), QStringList{QStringLiteral("<null>")});
    // A name that can't be looked up is an empty text, while a code is Null. These rows come from
    // the first two cases and are still there after the runs for the other groups.
    EXPECT_EQ(syuColumn(QStringLiteral("T_魚類箇所"), QStringLiteral("水域環境区分"), kProject), QStringList{QString()});
}

TEST_F(CollectTest, CancelInATableKeepsItsOldRowsAndTheTablesBefore)
{
    addDistrict(kProject, 1, Value(kIshikari));
    addDistrict(kProject, 2, Value(kIshikari));
    for (int d = 1; d <= 2; ++d)
        exec(QStringLiteral("INSERT INTO T_魚類調査回 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, ?, 1, 3)"),
             {Value(kProject), Value(d)});
    ASSERT_TRUE(openSyukei());
    // Three old rounds against two new ones, marked by district 9. Had any part of the cancelled
    // copy stayed, a 1 would appear or a row would be gone.
    for (int i = 1; i <= 3; ++i)
        syu().Execute(QStringLiteral("INSERT INTO T_魚類回 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, 9, ?, 9)"),
                      {Value(kProject), Value(i)});
    // SyukeiMain() opens the database itself, so the test gives up its own connection first.
    CloseDatabase(AppDb.SyukeiDb);

    // The timer recognises the moment by the label of the open window, so without this window the
    // press would not happen and the phase would run to its end.
    MsgFrm::Open(nullptr);
    ProgressEventSliceMs() = 0;  // the window answers at every row: the press lands on the row named
    QTimer watch;  // presses 処理中断 while the first round is copied
    QObject::connect(&watch, &QTimer::timeout, [] {
        if (MsgFrm* f = MsgFrm::Current(); f && f->Lbl_Msg[1]->text() == QStringLiteral("魚類調査回 集計処理中（1）件目"))
            ProgressCancelled = true;
    });
    // An interval of 0 fires whenever events are processed, so the check runs each time the copy
    // lets the window answer.
    watch.start(0);
    // Cancelling has its own result, 0, beside 1 for finished and -1 for an error.
    EXPECT_EQ(SyukeiMain(), 0);
    watch.stop();
    EXPECT_EQ(AppDb.SyukeiDb, nullptr);
    // Each table stands for itself: the districts were finished before the press and stay, and
    // only the table being copied goes back to its old rows.
    EXPECT_EQ(syuCount(QStringLiteral("T_魚類地区"), kProject), 2);                      // copied before the cancel
    EXPECT_EQ(syuColumn(QStringLiteral("T_魚類回"), QStringLiteral("調査地区"), kProject), (QStringList{"9", "9", "9"}));
}

TEST_F(CollectTest, ASettingsRowWithoutTableNamesIsLoggedAndPassedOver)
{
    // One row lacks just the target name, the next lacks the title as well. A Null title must
    // still give a line, with empty brackets, and neither row may stop the other tables.
    exec(QStringLiteral("INSERT INTO 集計設定 (分類, TableNo, タイトル, Srcテーブル名, Dstテーブル名, 魚類) VALUES (9, 1, '名無し', 'T_魚類調査地区', Null, True)"));
    exec(QStringLiteral("INSERT INTO 集計設定 (分類, TableNo, タイトル, Srcテーブル名, Dstテーブル名, 魚類) VALUES (9, 2, Null, Null, Null, True)"));
    addDistrict(kProject, 1, Value(kIshikari));
    EXPECT_EQ(SyukeiMain(), 1);
    EXPECT_TRUE(logText().contains(QStringLiteral("Error: [集計設定]タイトル[名無し]のテーブル名が設定されていません。 <SyukeiMain>")));
    EXPECT_TRUE(logText().contains(QStringLiteral("Error: [集計設定]タイトル[]のテーブル名が設定されていません。 <SyukeiMain>")));
    EXPECT_EQ(syuCount(QStringLiteral("T_魚類地区"), kProject), 1);
}

TEST_F(CollectTest, ASettingsTableNameThatIsNoTableStopsThePhase)
{
    ScriptedMessages boxes;
    // The name is compared with the tables that exist, so the whole text including the semicolon
    // counts as one unknown name. Unlike a missing name, this ends the phase with -1.
    exec(QStringLiteral("INSERT INTO 集計設定 (分類, TableNo, タイトル, Srcテーブル名, Dstテーブル名, 魚類) VALUES (0, 0, '誤り', 'T_魚類調査地区; DROP TABLE T_魚類調査地区', 'T_魚類地区', True)"));
    EXPECT_EQ(SyukeiMain(), -1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("エラーが発生しました！！\r\n\r\nテーブル名称：誤り")));
    EXPECT_TRUE(in().TableExists(QStringLiteral("T_魚類調査地区")));
    // nor is a master table of the linked files a copy to write
    boxes.clear();
    const Value seasons = dbs->master().Scalar(QStringLiteral("SELECT Count(*) FROM 季節マスタ"));
    // Points the same settings row at a master table. It does exist, as the count before shows,
    // but not as a table of the aggregation database, so it is reported as missing and its rows
    // stay.
    exec(QStringLiteral("UPDATE 集計設定 SET Srcテーブル名 = 'T_魚類調査回', Dstテーブル名 = '季節マスタ' WHERE 分類 = 0 AND TableNo = 0"));
    EXPECT_EQ(SyukeiMain(), -1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("テーブル[季節マスタ]がありません。")));
    EXPECT_EQ(dbs->master().Scalar(QStringLiteral("SELECT Count(*) FROM 季節マスタ")), seasons);
}

TEST_F(CollectTest, AnOpenFailureRollsTheTableBackAndEndsThePhase)
{
    ScriptedMessages boxes;
    boxes.answer(vbNo);  // after the silent retry: do not try again
    addDistrict(kProject, 1, Value(kIshikari));
    const QString bad = QStringLiteral("SELECT * FROM [T_魚類調査地区] WHERE 業務コード = [GCode] AND 無い列 = 1");
    // The unknown column makes the source statement fail on opening. The log shows the statement
    // after expansion, with ? where [GCode] stood, and one box in all shows that the first retry
    // asks nothing.
    EXPECT_EQ(copyDistricts(bad), -1);
    EXPECT_TRUE(logText().contains(QStringLiteral("  Error: 入力DB[T_魚類調査地区]のOpenに失敗しました。 <CopyTableData>\r\n")));
    EXPECT_TRUE(logText().contains(QStringLiteral("    SELECT * FROM [T_魚類調査地区] WHERE 業務コード = ? AND 無い列 = 1")));
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("処理を再実行しますか？")));

    // The first answer has been used up, so the second copy needs its own. This time the source
    // opens and the target statement fails, which has to be undone as well.
    boxes.answer(vbNo);
    EXPECT_EQ(copyDistricts(QString(), QStringLiteral("SELECT * FROM [Table] WHERE 無い列 = [GCode]")), -1);
    EXPECT_TRUE(logText().contains(QStringLiteral("  Error: 集計DB[T_魚類地区]のOpenに失敗しました。 <CopyTableData>")));
    EXPECT_EQ(syuCount(QStringLiteral("T_魚類地区"), kProject), 0);
    // Depth 0 means that neither failure left a transaction open, in which later writes would
    // otherwise be caught.
    EXPECT_EQ(AppDb.DbWorkspace->TransactionDepth(), 0);
}

TEST_F(CollectTest, AnErrorWhileCopyingShowsTheBoxAndKeepsTheOldRows)
{
    ScriptedMessages boxes;
    ASSERT_TRUE(openSyukei());
    syu().Execute(QStringLiteral("INSERT INTO T_魚類地区 (業務コード, 調査地区, 地区番号) VALUES (?, 7, 'old')"), {Value(kProject)});
    addDistrict(kProject, 1, Value(kIshikari));
    // a text where the copy holds a number
    EXPECT_EQ(copyDistricts(QStringLiteral("SELECT 業務コード, 'abc' AS 調査地区 FROM [Table] WHERE 業務コード = [GCode]")), -1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("エラーが発生しました！！\r\n\r\nテーブル名称：魚類調査地区\r\n\r\n")));
    EXPECT_TRUE(boxes.last().text.endsWith(QStringLiteral("\r\n\r\n処理終了します。")));
    EXPECT_EQ(boxes.last().style, vbCritical);
    EXPECT_TRUE(logText().contains(QStringLiteral(" <CopyTableData>")));
    // The old row would be the first to be overwritten, so finding it unchanged shows the
    // rollback.
    EXPECT_EQ(syuColumn(QStringLiteral("T_魚類地区"), QStringLiteral("地区番号"), kProject), QStringList{"old"});
    EXPECT_EQ(AppDb.DbWorkspace->TransactionDepth(), 0);
}

TEST_F(CollectTest, AMissingAggregationDatabaseEndsThePhase)
{
    ScriptedMessages boxes;
    // A path in the test's own folder where no file was made, so the connection fails before any
    // table is touched.
    AppConfig.SyukeiDbPath = logFolder.file(QStringLiteral("ない.mdb"));
    EXPECT_EQ(SyukeiMain(), -1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("ＤＢが見つかりません！！")));
    EXPECT_TRUE(logText().contains(QStringLiteral("Error: 集計DBの接続に失敗しました。 <SyukeiMain>")));
}

TEST_F(CollectTest, ARerunLeavesTheSameRows)
{
    addDistrict(kProject, 1, Value(kIshikari));
    addDistrict(kProject, 2, Value(5000099));
    exec(QStringLiteral("INSERT INTO T_魚類調査回 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, 1, 1, 3)"), {Value(kProject)});
    EXPECT_EQ(SyukeiMain(), 1);
    // The row id leads each line, so a rerun that deleted and inserted equal rows would still
    // differ. The other cells follow in field order, joined with a bar.
    const auto snapshot = [&](const QString& table) {
        QStringList rows;
        auto rs = syu().OpenRecordset(QStringLiteral("SELECT * FROM [%1]").arg(table), kRsDenyReadWrite);
        for (; !rs->Eof(); rs->MoveNext()) {
            QStringList cells{QString::number(rs->RowId())};
            for (int i = 0; i < rs->FieldCount(); ++i) cells << rs->Fields(i).Value().debugText();
            rows << cells.join(u'|');
        }
        return rows;
    };
    const QStringList districts = snapshot(QStringLiteral("T_魚類地区")), rounds = snapshot(QStringLiteral("T_魚類回"));
    CloseDatabase(AppDb.SyukeiDb);
    // The run state outlives SyukeiMain(). Without the reset the second run would start from what
    // the first one left, such as SyukeiDataFound.
    SyukeiRun().reset();
    EXPECT_EQ(SyukeiMain(), 1);
    EXPECT_EQ(snapshot(QStringLiteral("T_魚類地区")), districts);
    EXPECT_EQ(snapshot(QStringLiteral("T_魚類回")), rounds);
    // Two empty snapshots would also be equal; the one row shows that something was compared.
    EXPECT_EQ(rounds.size(), 1);
}

}  // namespace
}  // namespace fendle::test
