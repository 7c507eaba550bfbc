// The edit phase's parts over the shipped masters and catalog: the progress
// labels, the sheet-procedure pattern, the method lookups, the taxon and
// document lookups, the renumbering of a method list's rounds, the legends and category texts, and which steps and
// dispatcher run for which group.

#include "AggregationFixture.h"

#include "aggregation/core/CommonSheets.h"
#include "aggregation/core/EditPhase.h"
#include "aggregation/core/SheetLookups.h"
#include "aggregation/core/SheetProcedure.h"
#include "foundation/MethodLists.h"

#include <map>

namespace fendle::test {
namespace {

class EditTest : public AggregationTest {
protected:
    void SetUp() override
    {
        AggregationTest::SetUp();
        savedSteps = HensyuAllSteps();
        savedDispatchers = HensyuDispatchers();
    }
    // Runs even when a fatal assertion ended the test early, so the tables are restored on that
    // path too. The taxon names are a global record filled by the lookups and are emptied here for
    // the same reason. The base class is torn down last, mirroring the order in SetUp.
    void TearDown() override
    {
        HensyuAllSteps() = savedSteps;
        HensyuDispatchers() = savedDispatchers;
        TaxonNames() = TaxonNamesRecord{};
        AggregationTest::TearDown();
    }
    // Both files of the edit phase open, as during a run.
    void openBoth() { ASSERT_TRUE(OutDBOpen()); }
    // Dereferences the output handle directly, so openBoth has to come first in any test that uses
    // outDb, outExec or outRows.
    Database& outDb() { return *AppDb.OutputDb; }
    long syuExec(const QString& sql, const SqlParams& params = {}) { return syu().Execute(sql, params); }
    long outExec(const QString& sql, const SqlParams& params = {}) { return outDb().Execute(sql, params); }
    QStringList outRows(const QString& sql, const SqlParams& params = {}) { return QueryRows(outDb(), sql, params); }

    std::vector<HensyuStep> savedSteps;
    std::vector<HensyuDispatcher> savedDispatchers;
};

// The label is cut from the table name by position: the last character is taken as the sheet
// number and the one before it as its separator. A name without a number loses a real character
// that way, so T_写真票 gives "写 - 票" with 真 dropped, and the test pins this down.
TEST(HensyuProgress, LabelsAndTexts)
{
    struct Case {
        const char* table;
        // A count of -1 gives the plain "･･･" ending and a period of 0 leaves the 時期 part out.
        // With count 5 and period 2 the text ends in 時期（2）-（5）件目.
        long count, period;
        const char* text;
    };
    // Group prefixes are not treated alike: 魚類_ and 植物_ disappear from the label, while 底生動物_
    // stays. The bird distribution tables end in a river and period label such as 本川・全期間 instead
    // of a number, followed by two blanks.
    const Case cases[] = {
        {"T_文献概要記録票", -1, 0, "文献概要記 - 票 集計処理中･･･"},
        {"T_底生動物_同定結果記録票_1", 3, 0, "底生動物_同定結果記録票 - 1 集計処理中（3）件目"},
        {"T_魚類_魚類流程分布図_2", 5, 2, "魚類流程分布 - 2 集計処理中 時期（2）-（5）件目"},
        {"T_鳥類_流程分布_本川の個体数_全期間_1", -1, 0, "鳥類流程分布 - 本川・全期間  集計処理中･･･"},
        {"T_鳥類_流程分布_支川の個体数_時期別_4", 7, 0, "鳥類流程分布 - 支川・時期別  集計処理中（7）件目"},
        {"T_植物_区間別植生面積変動状況一覧表_3", 1, 0, "区間別植生面積変動状況一覧表 - 3 集計処理中（1）件目"},
        {"T_植物_1kmピッチ植生面積集計一覧表_2", -1, 0, "1kmピッチ植生面積集計一覧表 - 2 集計処理中･･･"},
        {"T_写真票", -1, 0, "写 - 票 集計処理中･･･"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HensyuProgressText(QString::fromUtf8(c.table), c.count, c.period), QString::fromUtf8(c.text)) << c.table;
}

// An item counts as held only when it equals a whole entry of the list. A plain substring search
// would find 1 in "11" or L-1 in "L-10,R-1" and assign methods to the wrong round or district.
TEST(HensyuMethods, ListHoldsAWholeItem)
{
    struct Case {
        const char* list;
        const char* item;
        bool held;
    };
    // Full-width and half-width digits compare equal in either direction, 、 and ， both separate,
    // and blanks around an entry or around the item are ignored. An empty item is not held, nor
    // does an empty list hold anything.
    const Case cases[] = {
        {"1、2", "1", true},   {"12、2", "2", true},  {"11", "1", false},   {"21、3", "1", false},
        {"１、２", "1", true}, {"1、2", "１", true},  {"3，12", "12", true}, {"3，12", "2", false},
        {"", "1", false},      {"1、2", "", false},   {"1 、2", "1", true},  {"2、21", "1", false},
        // the plain comma separates as well, blanks around it ignored
        {"L-1, R-1", "L-1", true}, {"L-1, R-1", "R-1", true}, {"L-1,R-1", "R-1", true}, {"L-1,R-1", "L-1", true},
        {"1,2", "2", true},        {"12,2", "1", false},      {"3 ， 12", "12", true}, {"L-1, R-1", " R-1 ", true},
        {"L-1, R-1", "L", false},  {"L-10,R-1", "L-1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MethodListHolds(QString::fromUtf8(c.list), QString::fromUtf8(c.item)), c.held) << c.list << " / " << c.item;
}

// A renumbering of the periods rewrites the entries that are whole round
// numbers, in the width they were typed in, and the entries the look-up
// finds are then the new numbers; every other entry and separator stays.
TEST(HensyuMethods, ARenumberingRewritesTheWholeRoundNumbersOfAList)
{
    // The moves 1 to 2, 2 to 3 and 3 to 1 form a cycle, so each entry must be mapped once from its
    // old value. Replacing number after number would turn the 1 of "1、2" into 2 and then into 3.
    // The move of 12 to 11 checks that two digits are read as one number: "3,12" becomes "1,11",
    // and the 21 in "4、21" is left alone.
    const std::map<int32_t, int32_t> moved = {{1, 2}, {2, 3}, {3, 1}, {12, 11}};
    struct Case {
        const char* list;
        const char* renumbered;
    };
    const Case cases[] = {
        {"1、2", "2、3"},     {"１，２", "２，３"}, {"3,12", "1,11"},   {"1 、 2", "2 、 3"}, {"全回", "全回"},
        {"L-1, R-1", "L-1, R-1"}, {"4、21", "4、21"}, {"", ""},       {"1、全回、３", "2、全回、１"}, {"　1　", "　2　"},
    };
    for (const Case& c : cases) {
        const QString out = RenumberMethodList(QString::fromUtf8(c.list), moved);
        EXPECT_EQ(out, QString::fromUtf8(c.renumbered)) << c.list;
        // Ties the rewriting to the lookup: for each old number the list held, the new list must
        // hold its replacement. The numbers are passed in half width, so a full-width list such as
        // "１，２" also has to be found after it is rewritten in full width.
        for (const auto& [from, to] : moved)
            if (MethodListHolds(QString::fromUtf8(c.list), QString::number(from))) EXPECT_TRUE(MethodListHolds(out, QString::number(to))) << c.list;
    }
}

// The lookups return the 整列番号 of each method whose list holds the round or district, joined by
// commas in stored order. Round 2 is in the lists of methods 3 and 1, stored in that order, hence
// "3,1" and not "1,3".
TEST_F(EditTest, MethodNumbersOfARoundOrDistrict)
{
    openBoth();
    // stored order, not 整列番号 order
    const char* rows[][3] = {{"3", "1、2", "21、3"}, {"1", "12、2", "1"}, {"2", "11", "１，3"}, {"4", "", ""}, {"5", "9", "L-1, R-1"}};
    for (const auto& r : rows)
        syuExec(QStringLiteral("INSERT INTO T_魚類調査方法 (業務コード, 整列番号, 調査回, 地区番号) VALUES (?, ?, ?, ?)"),
                {Value(kProject), Value(QString::fromUtf8(r[0]).toInt()), Value(QString::fromUtf8(r[1])), Value(QString::fromUtf8(r[2]))});
    // Another project's method that would match both round 1 and district 1; a 9 in any result
    // below would mean the project filter is gone.
    syuExec(QStringLiteral("INSERT INTO T_魚類調査方法 (業務コード, 整列番号, 調査回, 地区番号) VALUES (?, 9, '1', '1')"), {Value(kOther)});

    EXPECT_EQ(Get_All_Kai_HouhoNo(kProject, QStringLiteral("1")), QStringLiteral("3"));
    EXPECT_EQ(Get_All_Kai_HouhoNo(kProject, QStringLiteral("2")), QStringLiteral("3,1"));
    // Method 3 is stored first but lists 21 and 3, so it is passed over. Method 1 lists 1 and
    // method 2 lists a full-width １, which gives "1,2".
    EXPECT_EQ(Get_All_Tiku_HouhoNo(kProject, QStringLiteral("1")), QStringLiteral("1,2")) << "not 21 of the first method";
    EXPECT_EQ(Get_All_Tiku_HouhoNo(kProject, QStringLiteral("3")), QStringLiteral("3,2"));
    // Method 4 has an empty district list, yet an empty district number must not match it.
    EXPECT_EQ(Get_All_Tiku_HouhoNo(kProject, QString()), QString());
    // a list typed with the plain comma loses none of its districts
    EXPECT_EQ(Get_All_Tiku_HouhoNo(kProject, QStringLiteral("L-1")), QStringLiteral("5"));
    EXPECT_EQ(Get_All_Tiku_HouhoNo(kProject, QStringLiteral("R-1")), QStringLiteral("5"));
    EXPECT_EQ(Get_All_Kai_HouhoNo(40003, QStringLiteral("1")), QString()) << "a project without methods";
    EXPECT_TRUE(logText().contains(QStringLiteral("[T_魚類調査方法]")));

    // plants have no method table
    CurrentGyomu.分野コード = kBunyaPlant;
    // The fish methods inserted above are still stored for this project, so the empty result comes
    // from the current group and not from a lack of rows.
    EXPECT_EQ(Get_All_Kai_HouhoNo(kProject, QStringLiteral("1")), QString());
}

// RunSheetProcedure is run several times on one target, each stage starting from the rows the
// previous one left. Its result is 1 when it completes, 0 when cancelled and -1 when the source
// cannot be opened.
TEST_F(EditTest, ThePatternOverwritesAddsAndDeletesTheProjectsRows)
{
    openBoth();
    // the pattern over a source that fills only some of the target's columns
    SheetProcedure p;
    // The tag is what the cancel and error lines in the log carry in angle brackets, as checked
    // further down.
    p.tag = QStringLiteral("PatternTest");
    p.source = QStringLiteral("T_調査地区位置図");
    p.sourceOrder = QStringLiteral("業務コード");
    p.target = QStringLiteral("T_その他の生物確認状況一覧表");
    // Reads in rowid order, so the result shows where rows physically stand and not just which
    // values exist. A database null appears as <null>, which keeps it apart from an empty text.
    const auto target = [&](int32_t code) {
        return outRows(QStringLiteral("SELECT 出力順, 種名, 写真の有無 FROM T_その他の生物確認状況一覧表 WHERE 業務コード = ? ORDER BY rowid"),
                       {Value(code)});
    };
    // 写真の有無 is set to 1 because the table's default is 0: an old row that was overwritten can then
    // be told from one that was newly added.
    for (int i = 1; i <= 3; ++i)
        outExec(QStringLiteral("INSERT INTO T_その他の生物確認状況一覧表 (業務コード, 出力順, 種名, 写真の有無) VALUES (?, ?, ?, 1)"),
                {Value(kProject), Value(i), Value(QStringLiteral("旧") + QString::number(i))});
    outExec(QStringLiteral("INSERT INTO T_その他の生物確認状況一覧表 (業務コード, 出力順, 種名) VALUES (?, 1, '他業務')"), {Value(kOther)});

    // fewer source rows: the first rows overwritten in order, the surplus deleted,
    // a column the source lacks keeps its value
    for (int i = 0; i < 2; ++i) syuExec(QStringLiteral("INSERT INTO T_調査地区位置図 (業務コード, ファイル名) VALUES (?, 'a.jpg')"), {Value(kProject)});
    EXPECT_EQ(RunSheetProcedure(kProject, p), 1);
    EXPECT_EQ(target(kProject), (QStringList{QStringLiteral("1|旧1|1"), QStringLiteral("2|旧2|1")}));

    // more source rows: the added one gets the table's defaults
    for (int i = 0; i < 2; ++i) syuExec(QStringLiteral("INSERT INTO T_調査地区位置図 (業務コード, ファイル名) VALUES (?, 'b.jpg')"), {Value(kProject)});
    EXPECT_EQ(RunSheetProcedure(kProject, p), 1);
    // Four source rows meet two target rows. The first two keep 旧1 and 旧2 along with their 1, and
    // rows 3 and 4 are new: a null name, the default 0, and 出力順 carrying on the numbering.
    EXPECT_EQ(target(kProject),
              (QStringList{QStringLiteral("1|旧1|1"), QStringLiteral("2|旧2|1"), QStringLiteral("3|<null>|0"), QStringLiteral("4|<null>|0")}));

    // no source rows: the project's rows go, the completion line is still written
    syuExec(QStringLiteral("DELETE FROM T_調査地区位置図"));
    EXPECT_EQ(RunSheetProcedure(kProject, p), 1);
    EXPECT_TRUE(target(kProject).isEmpty());
    EXPECT_EQ(target(kOther), QStringList{QStringLiteral("1|他業務|0")}) << "another project's rows stay";
    EXPECT_TRUE(logText().contains(QStringLiteral("[T_その他の生物確認状況一覧表]")));
    // The source has no 種名, and the log notes it as a field found only in the output file.
    EXPECT_TRUE(logText().contains(QStringLiteral("  [種名]は出力DB専用のフィールドです。")));

    // clear-then-append starts from an empty table; without progress there is no cancel
    outExec(QStringLiteral("INSERT INTO T_その他の生物確認状況一覧表 (業務コード, 出力順, 種名) VALUES (?, 7, '残り')"), {Value(kProject)});
    syuExec(QStringLiteral("INSERT INTO T_調査地区位置図 (業務コード, ファイル名) VALUES (?, 'c.jpg')"), {Value(kProject)});
    p.clearFirst = true;
    p.progress = false;
    // The cancel flag is raised before the run on purpose: with progress off it has to be ignored.
    // The leftover row numbered 7 is cleared first, so the single new row starts again at 1.
    ProgressCancelled = true;
    EXPECT_EQ(RunSheetProcedure(kProject, p), 1);
    EXPECT_EQ(target(kProject), QStringList{QStringLiteral("1|<null>|0")});

    // with progress a cancel stops after the first row
    p.clearFirst = false;
    p.progress = true;
    // The cancel flag is still set from the previous stage, and now that progress is on it ends
    // the run with 0.
    EXPECT_EQ(RunSheetProcedure(kProject, p), 0);
    EXPECT_TRUE(logText().contains(QStringLiteral("[キャンセル]ボタンが押されました。 <PatternTest>")));
    // The flag is global, so it is lowered again before the next call and for the tests that
    // follow.
    ProgressCancelled = false;

    // a source the file lacks: logged, -1
    p.source = QStringLiteral("Q_ない");
    EXPECT_EQ(RunSheetProcedure(kProject, p), -1);
    EXPECT_TRUE(logText().contains(QStringLiteral("Error: [Q_ない]のOpenに失敗しました。 <PatternTest>")));
}

TEST_F(EditTest, TheDamEditionReadsTheTwinOfASourceToo)
{
    openBoth();
    syuExec(QStringLiteral("INSERT INTO T_魚類時期設定 (業務コード, 調査回, 時期) VALUES (?, 1, '河川')"), {Value(kProject)});
    syuExec(QStringLiteral("INSERT INTO T_魚類時期設定_ダム湖 (業務コード, 調査回, 時期) VALUES (?, 2, 'ダム湖')"), {Value(kProject)});
    // The statement is built anew on each call, so that a change of Systemflag between two calls
    // shows in the rows read.
    const auto names = [&] {
        const SheetSourceSql s = SheetSourceStatement(syu(), QStringLiteral("T_魚類時期設定"), true, QStringLiteral("業務コード,調査回"), kProject);
        QStringList out;
        auto rs = syu().OpenRecordset(s.sql, kRsReadOnly, s.params);
        for (; !rs->Eof(); rs->MoveNext()) out << rs->Fields(QStringLiteral("時期")).StrOr();
        return out;
    };
    EXPECT_EQ(names(), QStringList{QStringLiteral("河川")});
    AppConfig.Systemflag = 1;
    // The twin is the table of the same name with _ダム湖 appended. Its row has 調査回 2 and the river
    // row has 1, so the requested order puts the river row first across both tables.
    EXPECT_EQ(names(), (QStringList{QStringLiteral("河川"), QStringLiteral("ダム湖")}));
    // Systemflag is still 1 here, so the twin is required, and the failure arises while the
    // statement is built, before any recordset is opened.
    EXPECT_THROW(SheetSourceStatement(syu(), QStringLiteral("T_同定文献調査"), true, QString(), kProject), VbError)
        << "a source without its twin";
}

TEST_F(EditTest, TaxonNamesFromTheCatalogView)
{
    RecordsetPtr rs;
    ASSERT_TRUE(OpenRecordsetDb(AppDb.InputDb, QStringLiteral("目録"), rs, QStringLiteral("SELECT * FROM 目録"), false, kRsReadOnly));
    const MokurokuSearch mok(*rs);
    // The recordset is closed before the first lookup, so the search object has to answer from
    // what it took in when it was constructed.
    CloseRecordset(rs);
    Database& cat = *AppDb.MokurokuDb;
    const Value species = cat.Scalar(QStringLiteral("SELECT 種コード FROM 種 WHERE 種和名 = 'オオクチバス'"));
    const Value genus = cat.Scalar(QStringLiteral("SELECT 属コード FROM 属 WHERE 属和名 = 'ヨシノボリ'"));
    ASSERT_FALSE(species.isNull());
    ASSERT_FALSE(genus.isNull());
    // Expected names are read from the catalog view by a separate query, so the test does not
    // depend on particular catalog texts or codes.
    const auto catalogText = [&](const char* sql, const Value& code) { return vb::CStr(AppDb.InputDb->Scalar(QString::fromUtf8(sql), {code})); };

    GetMokNames(mok, vb::CLng(species), 0);
    EXPECT_EQ(TaxonNames().学名, catalogText("SELECT 学名 FROM 目録 WHERE 種コード = ?", species));
    EXPECT_EQ(TaxonNames().目和名, catalogText("SELECT 目和名 FROM 目録 WHERE 種コード = ?", species));
    EXPECT_EQ(TaxonNames().科和名, catalogText("SELECT 科和名 FROM 目録 WHERE 種コード = ?", species));
    // Guards the comparisons above, which would also pass if both sides were empty.
    EXPECT_FALSE(TaxonNames().学名.isEmpty());

    GetMokNames(mok, vb::CLng(genus), 1);
    EXPECT_EQ(TaxonNames().学名, QStringLiteral("Rhinogobius sp."));
    // The record still holds the genus names at this point. A code that is not in the catalog must
    // empty them, or the next sheet row would show the previous taxon's names.
    GetMokNames(mok, 99999999, 0);
    EXPECT_EQ(TaxonNames().学名, QString());
    EXPECT_EQ(TaxonNames().目和名, QString());

    // family names for fish, plants and amphibians only
    GetGakumeiData(mok, vb::CLng(species), 0, kBunyaFish);
    EXPECT_EQ(TaxonNames().科名_学名, catalogText("SELECT 科 FROM 目録 WHERE 種コード = ?", species));
    EXPECT_FALSE(TaxonNames().科名_和名.isEmpty());
    // The fish call has just filled both family fields for the same species. For birds they must
    // be emptied and not merely left unset, while the scientific name is still supplied.
    GetGakumeiData(mok, vb::CLng(species), 0, kBunyaBird);
    EXPECT_TRUE(TaxonNames().科名_学名.isEmpty());
    EXPECT_TRUE(TaxonNames().科名_和名.isEmpty());
    EXPECT_FALSE(TaxonNames().学名.isEmpty());
}

TEST_F(EditTest, ADocumentWithEmptyNumbersReadsAsZero)
{
    exec(QStringLiteral("INSERT INTO T_同定文献カタログ (文献番号, 文献名, 発刊年1, 整列番号) VALUES (Null, '番号のない文献', Null, Null)"));
    const Value code = in().Scalar(QStringLiteral("SELECT 文献コード FROM T_同定文献カタログ WHERE 文献名 = '番号のない文献'"));
    // Captures message boxes, so a count of 0 shows that the null numbers were read without an
    // error being reported.
    ScriptedMessages boxes;
    const auto docs = GetDouteiBunkenData(kProject, vb::CLng(code));
    EXPECT_EQ(boxes.count(), 0);
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0].文献名, QStringLiteral("番号のない文献"));
    EXPECT_EQ(docs[0].文献番号, 0);
    EXPECT_EQ(docs[0].発刊年, 0);
    EXPECT_EQ(docs[0].整列番号, 0);
    // An unknown code still yields one record, with code 0 and an empty title, so the result can
    // be indexed at 0 without a check for an empty list.
    const auto missing = GetDouteiBunkenData(kProject, 987654);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].文献コード, 0);
    EXPECT_TRUE(missing[0].文献名.isEmpty());
}

TEST_F(EditTest, ImportantLegendInCodeOrderWithItsDescriptions)
{
    openBoth();
    // a user's own basis document 99 with a nationwide and a prefectural designation
    dbs->master().Execute(QStringLiteral("INSERT INTO 特定種根拠文献マスタ (特定種根拠文献コード, 特定種根拠文献名, 指定区分名, 指定区略字) "
                                         "VALUES (99, 'その他の文献', 'その他', '他')"));
    exec(QStringLiteral("INSERT INTO 特定種地域指定_未掲載 (特定種地域指定コード, 特定種根拠文献コード, 地域指定名称) VALUES (995001, 99, '全国共通')"));
    exec(QStringLiteral("INSERT INTO 特定種地域指定_未掲載 (特定種地域指定コード, 特定種根拠文献コード, 地域指定名称) VALUES (995002, 99, '北海道')"));
    EXPECT_EQ(GetJyuyoHanreiBikou(40001), QStringLiteral("環境省レッドリスト2020 絶滅危惧IA類"));
    EXPECT_EQ(GetJyuyoHanreiBikou(100002), QStringLiteral("滋賀県で大切にすべき野生生物 滋賀県レッドデータブック2020年版 絶滅危惧種 滋賀県 高島市"));
    // Under basis document 99 the description consists of the region alone: the nationwide 全国共通 is
    // left out, giving an empty text, and a prefecture is written as it stands. The document's own
    // name その他の文献 appears in neither case.
    EXPECT_EQ(GetJyuyoHanreiBikou(995001), QString());
    EXPECT_EQ(GetJyuyoHanreiBikou(995002), QStringLiteral("北海道"));
    EXPECT_EQ(GetJyuyoHanreiBikou(1), QString()) << "no such designation";

    // chosen 5, 2, 9 (designations 50001, 20001, 90001) give rows 1-3 in code order;
    // an empty abbreviation is written empty
    for (const auto& [d, abbr] : std::vector<std::pair<int, const char*>>{{50001, "EN"}, {20001, "天然"}, {90001, ""}})
        syuExec(QStringLiteral("INSERT INTO T_重要種設定 (業務コード, 特定種地域指定コード, 指定区分略字) VALUES (?, ?, ?)"),
                {Value(kProject), Value(d), abbr[0] ? Value(QString::fromUtf8(abbr)) : Value::null()});
    // A stale row numbered 4, beyond the three categories chosen, must vanish from this project's
    // legend, while the other project's row has to survive.
    outExec(QStringLiteral("INSERT INTO T_重要種凡例 (業務コード, 整列番号, 重要種指定区分) VALUES (?, 4, '古い行')"), {Value(kProject)});
    outExec(QStringLiteral("INSERT INTO T_重要種凡例 (業務コード, 整列番号, 重要種指定区分) VALUES (?, 1, '他業務')"), {Value(kOther)});
    EXPECT_EQ(Hensyu_All_JyuyoHanrei(kProject, true), 1);
    const QString legend = QStringLiteral("SELECT 整列番号, 重要種指定区分コード, 重要種指定区分, 備考 FROM T_重要種凡例 WHERE 業務コード = ? ORDER BY 整列番号");
    // Designation 20001 comes first although 50001 was inserted before it, and each row's category
    // code equals its position. The abbreviation of 90001 was stored as null but is written as an
    // empty text; a null would read <null> here.
    EXPECT_EQ(outRows(legend, {Value(kProject)}),
              (QStringList{QStringLiteral("1|1|天然|文化財保護法 天然記念物"), QStringLiteral("2|2|EN|環境省レッドリスト2020 絶滅危惧IB類"),
                           QStringLiteral("3|3||環境省レッドリスト2020 絶滅のおそれのある地域個体群")}));
    EXPECT_EQ(outRows(legend, {Value(kOther)}).size(), 1);

    // more categories than the 101 a legend once held: every one is written
    syuExec(QStringLiteral("DELETE FROM T_重要種設定"));
    for (int i = 1; i <= 103; ++i)
        syuExec(QStringLiteral("INSERT INTO T_重要種設定 (業務コード, 特定種地域指定コード, 指定区分略字) VALUES (?, ?, ?)"),
                {Value(kProject), Value(900000 + i), Value(QStringLiteral("区分") + QString::number(i))});
    EXPECT_EQ(Hensyu_All_JyuyoHanrei(kProject, true), 1);
    const QStringList many = outRows(legend, {Value(kProject)});
    // A fatal check, because last() below must not be called on an empty list.
    ASSERT_EQ(many.size(), 103);
    EXPECT_EQ(many.last(), QStringLiteral("103|103|区分103|"));

    // no categories: the project's legend is emptied
    syuExec(QStringLiteral("DELETE FROM T_重要種設定"));
    EXPECT_EQ(Hensyu_All_JyuyoHanrei(kProject, true), 1);
    EXPECT_TRUE(outRows(legend, {Value(kProject)}).isEmpty());
}

TEST_F(EditTest, CopiesFromTheInputFileFollowTheSourcesColumns)
{
    openBoth();
    ScriptedMessages boxes;
    // the catalogue of every project, in 整列番号 order then by code
    exec(QStringLiteral("UPDATE T_同定文献カタログ SET 整列番号 = 10 - 文献コード WHERE 文献コード <= 3"));
    outExec(QStringLiteral("INSERT INTO T_同定文献カタログ (文献コード, 文献名) VALUES (999, '古い行')"));
    // The first three documents were given 整列番号 9, 8 and 7, so sorting by that column reverses
    // their code order and a copy in plain code order would fail. The stale document 999 has to be
    // gone afterwards.
    EXPECT_EQ(Hensyu_All_CopyAll(QStringLiteral("T_同定文献カタログ"), QStringLiteral("T_同定文献カタログ"), QStringLiteral("整列番号,文献コード")), 1);
    const QString cols = QStringLiteral("文献コード, 文献番号, 文献名, 著者名, 発刊年1, 発行機関, 分類群, 整列番号");
    // Output rows are read in the order they were written and compared with the input sorted
    // explicitly, which checks content and order together.
    EXPECT_EQ(outRows(QStringLiteral("SELECT %1 FROM T_同定文献カタログ ORDER BY rowid").arg(cols)),
              QueryRows(in(), QStringLiteral("SELECT %1 FROM T_同定文献カタログ ORDER BY 整列番号, 文献コード").arg(cols)));
    EXPECT_EQ(boxes.count(), 0);

    // a source column the target lacks is an error: the box, -1
    exec(QStringLiteral("ALTER TABLE T_同定文献カタログ ADD COLUMN 入手先 TEXT"));
    // The handles are closed and opened again so that the copy runs on connections made after the
    // column was added. openBoth then reopens the two files of the edit phase.
    CloseDatabase(AppDb.SyukeiDb);
    CloseDatabase(AppDb.OutputDb);
    CloseInputDatabaseHandles();
    ASSERT_TRUE(OpenInputDatabases());
    openBoth();
    EXPECT_EQ(Hensyu_All_CopyAll(QStringLiteral("T_同定文献カタログ"), QStringLiteral("T_同定文献カタログ")), -1);
    // Fatal for the sake of the next line, which reads the last captured box.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("入手先"))) << boxes.last().text.toStdString();
}

TEST_F(EditTest, ALegendThatCannotBeWrittenFailsTheStep)
{
    openBoth();
    ScriptedMessages boxes;
    syuExec(QStringLiteral("INSERT INTO T_重要種設定 (業務コード, 特定種地域指定コード, 指定区分略字) VALUES (?, 40001, 'CR')"), {Value(kProject)});
    // With the target table gone the write must fail: the step returns -1 and shows one box, and
    // no exception escapes to the caller.
    outExec(QStringLiteral("DROP TABLE T_重要種凡例"));
    EXPECT_EQ(Hensyu_All_JyuyoHanrei(kProject, true), -1);
    EXPECT_EQ(boxes.count(), 1);
}

TEST_F(EditTest, AlienLegendListsEveryMasterEntry)
{
    openBoth();
    // Seven old rows against five master entries, so the run has to replace the texts and also get
    // rid of rows 6 and 7.
    for (int i = 1; i <= 7; ++i)
        outExec(QStringLiteral("INSERT INTO T_外来種凡例 (業務コード, 整列番号, 外来種区分) VALUES (?, ?, '古い')"), {Value(kProject), Value(i)});
    EXPECT_EQ(Hensyu_All_GairaiHanrei(kProject, true), 1);
    EXPECT_EQ(outRows(QStringLiteral("SELECT 整列番号, 外来種区分コード, 外来種区分, 備考 FROM T_外来種凡例 WHERE 業務コード = ? ORDER BY 整列番号"),
                      {Value(kProject)}),
              (QStringList{QStringLiteral("1|1|特定|外来生物法"), QStringLiteral("2|2|生態|"), QStringLiteral("3|3|要注|"),
                           QStringLiteral("4|4|国外|"), QStringLiteral("5|5|国内|")}));
    // without overwriting, rows are only added
    EXPECT_EQ(Hensyu_All_GairaiHanrei(kProject, false), 1);
    // The five rows of the first run stay and five more are added, which makes 10.
    EXPECT_EQ(outRows(QStringLiteral("SELECT 整列番号 FROM T_外来種凡例 WHERE 業務コード = ?"), {Value(kProject)}).size(), 10);
}

TEST_F(EditTest, CategoryTextsOfATaxon)
{
    openBoth();
    for (const char* text : {"A、B", "B、C", "A、B"})
        syuExec(QStringLiteral("INSERT INTO T_重要種一覧表 (業務コード, 目録階層コード, 種コード, 特定種区分名) VALUES (?, 0, 123, ?)"),
                {Value(kProject), Value(QString::fromUtf8(text))});
    // The stored texts are split into single categories, and each is kept once in order of first
    // appearance: A、B gives A and B, B、C adds only C, and the second A、B adds nothing.
    EXPECT_EQ(GetTokuteiSyuKubunName(kProject, 0, 123), QStringLiteral("A、B、C"));
    // The same number under another catalog level is a different taxon, so both the level and the
    // code have to match.
    EXPECT_EQ(GetTokuteiSyuKubunName(kProject, 1, 123), QString());
    EXPECT_EQ(GetTokuteiSyuKubunName(kOther, 0, 123), QString());

    // オオクチバス: 特定 in the master; also the user's own under the same category, then under a second one
    const Value bass = dbs->master().Scalar(QStringLiteral("SELECT 種コード FROM 外来種生物名マスタ WHERE 種名 = 'オオクチバス'"));
    ASSERT_FALSE(bass.isNull());
    EXPECT_EQ(GetGairaiSyuKubunName(kProject, 0, vb::CLng(bass)), QStringLiteral("特定"));
    exec(QStringLiteral("INSERT INTO 外来種_未掲載 (外来種区分コード, 種コード, 種名, 削除フラグ) VALUES (1, ?, 'オオクチバス', False)"), {bass});
    // The user's entry is in category 1, which is the 特定 the master already gives, so the text
    // must not repeat it.
    EXPECT_EQ(GetGairaiSyuKubunName(kProject, 0, vb::CLng(bass)), QStringLiteral("特定"));
    exec(QStringLiteral("INSERT INTO 外来種_未掲載 (外来種区分コード, 種コード, 種名, 削除フラグ) VALUES (4, ?, 'オオクチバス', False)"), {bass});
    const QString both = GetGairaiSyuKubunName(kProject, 0, vb::CLng(bass));
    // Category 4 adds 国外. The order of the master's and the user's category is not fixed, so
    // either is accepted.
    EXPECT_TRUE(both == QStringLiteral("特定、国外") || both == QStringLiteral("国外、特定")) << both.toStdString();
    EXPECT_EQ(GetGairaiSyuKubunName(kProject, 1, vb::CLng(bass)), QString()) << "a genus has no alien category";
}

TEST_F(EditTest, DispatcherAndGroupStepsByGroup)
{
    struct Case {
        int group, kind;
        const char* dispatcher;
    };
    // The kind matters for plants, where 2 has a dispatcher of its own while 1 and 3 share one.
    const Case cases[] = {{kBunyaFish, 1, "Hensyu_Gyo_Main"}, {kBunyaBenthos, 1, "Hensyu_Tei_Main"},
                          {kBunyaPlant, 2, "Hensyu_Kizu_Main"}, {kBunyaPlant, 1, "Hensyu_Syo_Main"},
                          {kBunyaPlant, 3, "Hensyu_Syo_Main"}, {kBunyaBird, 1, "Hensyu_Cyo_Main"},
                          {kBunyaRyohaho, 1, "Hensyu_Ryo_Main"}, {kBunyaInsect, 1, "Hensyu_Kon_Main"},
                          {kBunyaPlankton, 1, "Hensyu_Ptn_Main"}};
    for (const Case& c : cases) {
        const HensyuDispatcher* d = FindHensyuDispatcher(c.group, c.kind);
        ASSERT_NE(d, nullptr) << c.group;
        EXPECT_EQ(d->name, QString::fromUtf8(c.dispatcher));
    }
    EXPECT_EQ(FindHensyuDispatcher(8, 1), nullptr);

    // a whole edit phase per group: the steps that ran and the dispatcher reached
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dispatcher);
        QStringList ran;
        // Each run function is replaced by one that only records its name and reports success. The
        // name is captured by value because the loop variable is gone when the step runs; the list
        // is captured by reference and must outlive the calls.
        for (HensyuStep& s : HensyuAllSteps()) {
            const QString name = s.name;
            s.run = [name, &ran](int32_t, GyomuMokList&) {
                ran << name;
                return 1;
            };
        }
        for (HensyuDispatcher& d : HensyuDispatchers()) {
            const QString name = d.name;
            d.run = [name, &ran](int32_t, GyomuMokList&) {
                ran << name;
                return 1;
            };
        }
        OpenProject(kProject, c.group, c.kind);
        ASSERT_EQ(HensyuMain(), 1);
        EXPECT_EQ(ran.first(), QStringLiteral("Hensyu_All_Kihon"));
        EXPECT_EQ(ran.last(), QString::fromUtf8(c.dispatcher));
        EXPECT_EQ(ran.contains(QStringLiteral("Hensyu_Tei_DoteiKekka")), c.group == kBunyaBenthos);
        EXPECT_EQ(ran.contains(QStringLiteral("Hensyu_Tei_SyousaiKakunin")), c.group == kBunyaBenthos);
        // Skipped for two whole groups and for plants of kind 2, while plants of kinds 1 and 3
        // still run it.
        EXPECT_EQ(ran.contains(QStringLiteral("Hensyu_All_KeinenKakunin")),
                  c.group != kBunyaRyohaho && c.group != kBunyaPlankton && !(c.group == kBunyaPlant && c.kind == 2));
        // Counting from the end fixes the order without listing every step: the alien legend, then
        // the important-species legend, then the dispatcher.
        EXPECT_EQ(ran[ran.size() - 3], QStringLiteral("Hensyu_All_GairaiHanrei"));
        EXPECT_EQ(ran[ran.size() - 2], QStringLiteral("Hensyu_All_JyuyoHanrei"));
        // Restored inside the loop because the recording functions refer to this round's list,
        // which ends with the round.
        HensyuAllSteps() = savedSteps;
        HensyuDispatchers() = savedDispatchers;
    }

    // a step giving 0 stops the chain before the dispatcher
    QStringList ran;
    // Only the steps are replaced here; the dispatchers are the real ones again. The recording
    // functions refer to a local list, which is fine because TearDown puts the saved steps back
    // before anything else runs them.
    for (HensyuStep& s : HensyuAllSteps()) {
        const QString name = s.name;
        s.run = [name, &ran](int32_t, GyomuMokList&) {
            ran << name;
            return name == QStringLiteral("Hensyu_All_PicHyo") ? 0 : 1;
        };
    }
    OpenProject(kProject, kBunyaFish, 1);
    EXPECT_EQ(HensyuMain(), 0);
    // The step that gave 0 is the last one recorded, so no later step was called.
    EXPECT_EQ(ran.last(), QStringLiteral("Hensyu_All_PicHyo"));
    // A stopped chain must still close both files of the edit phase, leaving the handles empty.
    EXPECT_FALSE(AppDb.OutputDb);
    EXPECT_FALSE(AppDb.SyukeiDb);
}

}  // namespace
}  // namespace fendle::test
