// The copy step's engine over tables a test makes in its own output file:
// the computed-column pieces (project header, field rules) as a table of
// cases, a master table copied whole into a table every project shares, and
// the driver of a computed table family.

#include "AggregationFixture.h"

#include "aggregation/core/EditPhase.h"
#include "aggregation/core/GroupSheetCommon.h"
#include "aggregation/core/SheetProcedure.h"


namespace fendle::test {
namespace {

// Runs the copy engine on small tables made in the output database, from single pieces up to whole
// drivers. The first two tests open recordsets on one row, apply a field rule or header hook
// between Edit and Update, and read the stored row back. The other two run a whole procedure and a
// table family, whose result is 1 when done, 0 when stopped and -1 on an error, and compare rows,
// progress lines and log text. The output database and the progress window have to be open
// beforehand, which SetUp sees to.
class CopyEngineTest : public AggregationTest {
protected:
    void SetUp() override
    {
        // A fatal assertion in SetUp makes GoogleTest skip the test body, so no test reaches out()
        // with an output database that failed to open.
        AggregationTest::SetUp();
        ASSERT_TRUE(OutDBOpen());
        ASSERT_NE(MsgFrm::Open(nullptr), nullptr);
    }
    Database& out() { return *AppDb.OutputDb; }
};

// One source row through one rule into a target row.
QString ruleResult(Database& db, SheetFieldRule rule, const char* column, const std::vector<std::pair<const char*, Value>>& input)
{
    // Both tables must exist already. Each call starts from one new row on either side, so no
    // value of the previous case carries over, and source columns missing from the input keep what
    // the insert gave them.
    db.Execute(QStringLiteral("DELETE FROM T_試験_元"));
    db.Execute(QStringLiteral("DELETE FROM T_試験_先"));
    db.Execute(QStringLiteral("INSERT INTO T_試験_元 (業務コード) VALUES (1)"));
    db.Execute(QStringLiteral("INSERT INTO T_試験_先 (業務コード) VALUES (1)"));
    for (const auto& [c, v] : input)
        db.Execute(QStringLiteral("UPDATE T_試験_元 SET [%1] = ?").arg(QString::fromUtf8(c)), {v});
    auto src = db.OpenRecordset(QStringLiteral("SELECT * FROM T_試験_元"), kRsReadOnly);
    auto dst = db.OpenRecordset(QStringLiteral("SELECT * FROM T_試験_先"), kRsDefault);
    dst->Edit();
    ApplySheetFieldRule(rule, *src, *dst);
    dst->Update();
    const Value v = db.Scalar(QStringLiteral("SELECT [%1] FROM T_試験_先").arg(QString::fromUtf8(column)));
    // Null gets its own text so that a case can tell a field left null from one set to an empty
    // string: a missing time expects null, a missing gradient an empty string.
    return v.isNull() ? QStringLiteral("<null>") : vb::CStr(v);
}

TEST_F(CopyEngineTest, FieldRulesAsTheSheetsPrintThem)
{
    out().Execute(QStringLiteral(
        "CREATE TABLE T_試験_元 (業務コード INTEGER, 調査年月日1 TEXT, 調査年月日2 TEXT, 総合調査地区 YESNO, "
        "距離１ DOUBLE, 距離２ DOUBLE, 河床勾配 INTEGER, 左右岸コード INTEGER, 位置その他 TEXT, 位置 TEXT, "
        "天候コード INTEGER, 天候その他 TEXT, 天候 TEXT, 調査開始時刻 DATETIME, 調査終了時刻 DATETIME)"));
    out().Execute(QStringLiteral("CREATE TABLE T_試験_先 (業務コード INTEGER, 調査年月日 TEXT, 総合調査地区 TEXT, 距離 TEXT, 河床勾配 TEXT, "
                                 "位置 TEXT, 天候 TEXT, 調査開始時刻 TEXT, 調査終了時刻 TEXT)"));
    using R = SheetFieldRule;
    struct Case {
        R rule;
        const char* column;
        std::vector<std::pair<const char*, Value>> input;
        const char* expected;
    };
    const Value null = Value::null();
    // The dates drop the second year when both fall in 2015 and print it from 2015 to 2016;
    // without a first date the result is empty even if the second is given. The second distance
    // counts only when it is the larger: 12.5 and 13 give 12.5～13, but 13 and 12.5 give 13. Code
    // 99 takes the free text, or その他 when that is null, while code 1 keeps the stored name even
    // beside a free text. The times carry 1899-12-30, the zero day of OLE dates, and print the
    // clock part alone.
    const std::vector<Case> cases = {
        {R::DateRange, "調査年月日", {{"調査年月日1", Value("2015/06/01")}, {"調査年月日2", Value("2015/06/03")}}, "2015年6月1日～6月3日"},
        {R::DateRange, "調査年月日", {{"調査年月日1", Value("2015/12/30")}, {"調査年月日2", Value("2016/01/02")}},
         "2015年12月30日～2016年1月2日"},
        {R::DateRange, "調査年月日", {{"調査年月日1", Value("2015/06/01")}, {"調査年月日2", null}}, "2015年6月1日"},
        {R::DateRange, "調査年月日", {{"調査年月日1", null}, {"調査年月日2", Value("2015/06/03")}}, ""},
        {R::ComprehensiveMark, "総合調査地区", {{"総合調査地区", Value(-1)}}, "☆"},
        {R::ComprehensiveMark, "総合調査地区", {{"総合調査地区", Value(1)}}, "☆"},
        {R::ComprehensiveMark, "総合調査地区", {{"総合調査地区", Value(0)}}, ""},
        {R::ComprehensiveMark, "総合調査地区", {{"総合調査地区", null}}, ""},
        {R::DistanceRange, "距離", {{"距離１", Value(12.5)}, {"距離２", Value(13)}}, "12.5～13"},
        {R::DistanceRange, "距離", {{"距離１", Value(12.5)}, {"距離２", Value(0)}}, "12.5"},
        {R::DistanceRange, "距離", {{"距離１", Value(13)}, {"距離２", Value(12.5)}}, "13"},
        {R::DistanceRange, "距離", {{"距離１", null}, {"距離２", Value(3)}}, "3"},  // an empty first: the second alone
        {R::Gradient, "河床勾配", {{"河床勾配", Value(250)}}, "1/250"},
        {R::Gradient, "河床勾配", {{"河床勾配", Value(0)}}, ""},
        {R::Gradient, "河床勾配", {{"河床勾配", null}}, ""},
        {R::BankPosition, "位置", {{"左右岸コード", Value(99)}, {"位置その他", null}, {"位置", Value("左岸")}}, "その他"},
        {R::BankPosition, "位置", {{"左右岸コード", Value(99)}, {"位置その他", Value("中州")}}, "中州"},
        {R::BankPosition, "位置", {{"左右岸コード", Value(1)}, {"位置その他", Value("中州")}, {"位置", Value("左岸")}}, "左岸"},
        {R::BankPosition, "位置", {{"左右岸コード", null}, {"位置", null}}, "<null>"},
        {R::Weather, "天候", {{"天候コード", Value(99)}, {"天候その他", null}}, "その他"},
        {R::Weather, "天候", {{"天候コード", Value(99)}, {"天候その他", Value("霧雨")}}, "霧雨"},
        {R::Weather, "天候", {{"天候コード", Value(1)}, {"天候", Value("晴")}}, "晴"},
        {R::Times, "調査開始時刻", {{"調査開始時刻", Value(QDateTime(QDate(1899, 12, 30), QTime(9, 5)))}}, "09:05"},
        {R::Times, "調査終了時刻", {{"調査終了時刻", Value(QDateTime(QDate(1899, 12, 30), QTime(16, 40)))}}, "16:40"},
        {R::Times, "調査開始時刻", {{"調査開始時刻", null}}, "<null>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(ruleResult(out(), c.rule, c.column, c.input), QString::fromUtf8(c.expected));
    }
}

TEST_F(CopyEngineTest, ProjectHeaderInItsThreeForms)
{
    // All six values are filled for every form, so a null in an expected row means that the form
    // leaves that column alone, not that there was nothing to write: Dam skips 河川名, the two river
    // forms skip ダム名.
    CurrentGyomu.調査管理番号 = QStringLiteral("R0104");
    CurrentGyomu.地整名 = QStringLiteral("北海道開発局");
    CurrentGyomu.事務所名 = QStringLiteral("札幌開発建設部");
    CurrentGyomu.水系名 = QStringLiteral("石狩川");
    CurrentGyomu.河川名 = QStringLiteral("豊平川");
    CurrentGyomu.ダム名 = QStringLiteral("豊平峡ダム");
    out().Execute(QStringLiteral("CREATE TABLE T_試験_見出し (業務コード INTEGER, KNo TEXT, 地方整備局等名 TEXT, 事務所等名 TEXT, "
                                 "地方整備局等 TEXT, 事務所等 TEXT, 水系名 TEXT, 河川名 TEXT, ダム名 TEXT, 調査年度 INTEGER)"));
    const struct {
        HeaderForm form;
        const char* row;
    } cases[] = {
        {HeaderForm::River, "R0104|北海道開発局|札幌開発建設部|<null>|<null>|石狩川|豊平川|<null>|2016"},
        {HeaderForm::Dam, "R0104|北海道開発局|札幌開発建設部|<null>|<null>|石狩川|<null>|豊平峡ダム|2016"},
        {HeaderForm::RiverMap, "R0104|<null>|<null>|北海道開発局|札幌開発建設部|石狩川|豊平川|<null>|2016"},
    };
    for (const auto& c : cases) {
        // The row is made anew for each form; otherwise the ダム名 written for Dam would still stand
        // when RiverMap expects null there.
        out().Execute(QStringLiteral("DELETE FROM T_試験_見出し"));
        out().Execute(QStringLiteral("INSERT INTO T_試験_見出し (業務コード) VALUES (1)"));
        auto rs = out().OpenRecordset(QStringLiteral("SELECT * FROM T_試験_見出し"), kRsDefault);
        rs->Edit();
        ProjectHeaderHook(c.form)(*rs, *rs, 1);
        rs->Update();
        EXPECT_EQ(QueryRows(out(), QStringLiteral("SELECT KNo, 地方整備局等名, 事務所等名, 地方整備局等, 事務所等, 水系名, 河川名, ダム名, 調査年度 "
                                                  "FROM T_試験_見出し")),
                  QStringList{QString::fromUtf8(c.row)});
    }
    // hooks run in their order, the second seeing the first's value
    QStringList seen;
    const SheetRowHook both = ChainRowHooks([&](Recordset&, Recordset&, long n) { seen << QStringLiteral("a") + QString::number(n); },
                                            [&](Recordset&, Recordset&, long n) { seen << QStringLiteral("b") + QString::number(n); });
    auto rs = out().OpenRecordset(QStringLiteral("SELECT * FROM T_試験_見出し"), kRsReadOnly);
    both(*rs, *rs, 3);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("a3"), QStringLiteral("b3")}));
    // Chaining two empty hooks gives an empty hook, not a callable that does nothing, so a caller
    // can still test for its absence.
    EXPECT_FALSE(ChainRowHooks({}, {}));
}

// A master table copied whole: every project's rows are the master's rows, in
// the master's order; rows beyond the master's count go, none is numbered.
TEST_F(CopyEngineTest, AMasterTableIsCopiedWholeForEveryProject)
{
    out().Execute(QStringLiteral("CREATE TABLE T_試験_階層 (植生階層コード INTEGER, 植生階層名 TEXT, 記号 TEXT, 備考 TEXT, 出力順 INTEGER)"));
    // Seven old rows with codes 90 to 96 leave a surplus over a shorter master, and their code and
    // name betray a row that was not rewritten.
    for (int i = 0; i < 7; ++i)
        out().Execute(QStringLiteral("INSERT INTO T_試験_階層 (植生階層コード, 植生階層名, 出力順) VALUES (?, '古い', 99)"), {Value(90 + i)});
    SheetProcedure p;
    p.tag = QStringLiteral("Hensyu_Test_Master");
    p.source = QStringLiteral("植生階層マスタ");
    p.target = QStringLiteral("T_試験_階層");
    p.sourceDb = SheetSourceDb::Master;
    p.wholeTable = true;
    // With both names cleared, no column is numbered and no order is asked of the target; the 99
    // kept in 出力順 depends on that.
    p.numberColumn.clear();
    p.targetOrder.clear();
    ASSERT_EQ(RunSheetProcedure(kProject, p), 1);
    const QStringList master = QueryRows(dbs->master(), QStringLiteral("SELECT 植生階層コード, 植生階層名, 記号 FROM 植生階層マスタ"));
    ASSERT_GE(master.size(), 4);
    QStringList expected;
    // Each master row is expected with the old 99, which holds for 4 to 7 master rows: an eighth
    // would be an added row that never had that value.
    for (const QString& m : master) expected << m + QStringLiteral("|99");
    EXPECT_EQ(QueryRows(out(), QStringLiteral("SELECT 植生階層コード, 植生階層名, 記号, 出力順 FROM T_試験_階層 ORDER BY rowid")), expected)
        << "the rows kept keep their stored 出力順";
    EXPECT_EQ(ProgressLines().filter(QStringLiteral(" : 《T_試験_階層》 出力完了")).size(), 1);
    // a master name that is no table is an open failure
    p.source = QStringLiteral("植生階層マスタX");
    EXPECT_EQ(RunSheetProcedure(kProject, p), -1);
    EXPECT_TRUE(logText().contains(QStringLiteral("Error: [植生階層マスタX]のOpenに失敗しました。 <Hensyu_Test_Master>")));
}

TEST_F(CopyEngineTest, ATableFamilyIsEmptiedAndWrittenInTurn)
{
    for (int n = 1; n <= 3; ++n) {
        out().Execute(QStringLiteral("CREATE TABLE T_試験_族_%1 (業務コード INTEGER, 出力順 INTEGER)").arg(n));
        out().Execute(QStringLiteral("INSERT INTO T_試験_族_%1 VALUES (?, 1), (?, 1)").arg(n), {Value(kProject), Value(kOther)});
    }
    QStringList written;
    // The writer fills the table and then reports 0 for the second one, so the run stops there
    // although its row was inserted. The 7 tells its rows from the 1 stored before.
    const auto writer = [&](int n, const QString& table) {
        written << table;
        out().Execute(QStringLiteral("INSERT INTO [%1] VALUES (?, 7)").arg(table), {Value(kProject)});
        return n == 2 ? 0 : 1;
    };
    EXPECT_EQ(RunHensyuTableFamily(kProject, QStringLiteral("T_試験_族_"), 3, writer, QStringLiteral("Hensyu_Test_Family")), 0);
    EXPECT_EQ(written, (QStringList{QStringLiteral("T_試験_族_1"), QStringLiteral("T_試験_族_2")})) << "stops at the first result other than 1";
    // The old row of kProject is gone and 7 stands in its place, while the row of kOther stays, so
    // the emptying is limited to one project.
    EXPECT_EQ(QueryRows(out(), QStringLiteral("SELECT 業務コード, 出力順 FROM T_試験_族_1 ORDER BY 業務コード")),
              (QStringList{QStringLiteral("40001|7"), QStringLiteral("40002|1")}));
    EXPECT_EQ(QueryRows(out(), QStringLiteral("SELECT 業務コード, 出力順 FROM T_試験_族_3 ORDER BY 業務コード")).size(), 2) << "not reached";
    EXPECT_EQ(ProgressLines().filter(QStringLiteral(" : 《T_試験_族_1》 出力完了")).size(), 1);
    // Table 2 was written but its writer did not return 1, so it gets a log entry and no
    // completion line.
    EXPECT_TRUE(ProgressLines().filter(QStringLiteral("《T_試験_族_2》")).isEmpty());
    EXPECT_TRUE(logText().contains(QStringLiteral("[T_試験_族_2]")));

    // an error below the driver: the box under the tag, -1
    ScriptedMessages boxes;
    const auto failing = [&](int, const QString&) -> int { throw VbError(3022, QStringLiteral("重複しています")); };
    EXPECT_EQ(RunHensyuTableFamily(kProject, QStringLiteral("T_試験_族_"), 3, failing, QStringLiteral("Hensyu_Test_Family")), -1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.calls()[0].text.contains(QStringLiteral("<Hensyu_Test_Family>"))) << boxes.calls()[0].text.toStdString();
    // a missing table fails its deletion with the box and -1
    EXPECT_EQ(RunHensyuTableFamily(kProject, QStringLiteral("T_試験_無い_"), 1, writer), -1);
    EXPECT_EQ(boxes.count(), 2);
}

}  // namespace
}  // namespace fendle::test
