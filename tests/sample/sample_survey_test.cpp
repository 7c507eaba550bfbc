// The sample survey of both editions, table by table: what the fish project
// holds, the conventions its rows keep (and that the checks of those
// conventions catch a broken row), the files beside the databases, and
// copies that are each test's own.

#include "support/SampleChecks.h"
#include "support/SampleSurvey.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DatabaseSet.h"
#include "foundation/Settings.h"
#include "platform/text/Vb.h"
#include "support/TestText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>


namespace fendle::test {
namespace {

using Counts = std::map<QString, long>;

// The fish project's rows, table by table (bookkeeping tables included).
Counts ExpectedCounts(bool dam)
{
    // These counts hold in both editions, and the second map adds the tables whose count or
    // presence depends on the edition. The test compares in both directions, so when a form of the
    // fish project starts to write another table, that table needs an entry in one of the two maps
    // or it is reported as unexpected.
    Counts shared = {
        {QStringLiteral("T_その他の生物確認状況"), 2}, {QStringLiteral("T_アドバイザー情報"), 1},   {QStringLiteral("T_写真出力フラグ"), 3},
        {QStringLiteral("T_写真表"), 3},               {QStringLiteral("T_同定文献調査"), 2},       {QStringLiteral("T_回遊性魚類の遡上降河"), 3},
        {QStringLiteral("T_漁業実態調査整理1"), 2},    {QStringLiteral("T_漁業実態調査整理2"), 4},  {QStringLiteral("T_現地調査結果の概要"), 1},
        {QStringLiteral("T_調査地区位置図"), 1},       {QStringLiteral("T_調査地区外確認状況"), 2}, {QStringLiteral("T_調査担当者"), 3},
        {QStringLiteral("T_重要な位置情報"), 2},       {QStringLiteral("T_重要種設定"), 5},         {QStringLiteral("T_魚類へい死一覧表"), 1},
        {QStringLiteral("T_魚類方法"), 2},             {QStringLiteral("T_魚類時期設定"), 2},
        {QStringLiteral("T_魚類標本管理表"), 15},      {QStringLiteral("T_魚類種名エラーチェック情報"), 1},
        // The literature part: name changes, an interview, a summary.
        {QStringLiteral("T_種名変更"), 2},             {QStringLiteral("T_指導助言聞き取り"), 1},   {QStringLiteral("T_文献概要記録票"), 1},
    };
    // Both arms name the type because a conditional operator cannot take bare braced lists. The
    // lake districts shift rows between tables: the river edition has 4 rounds in T_魚類調査回, the dam
    // edition has 2 there and 3 in T_魚類調査回_ダム湖.
    Counts edition = dam ? Counts{
        {QStringLiteral("T_データ更新日"), 38},          {QStringLiteral("WT_業務更新テーブル"), 46},
        {QStringLiteral("T_調査基本情報_ダム湖"), 1},    {QStringLiteral("T_前回調査_ダム湖"), 2},      {QStringLiteral("T_前回調査データ_ダム湖"), 7},
        {QStringLiteral("WT_文献更新テーブル"), 6},
        // two summary maps (the second written as a project brought over has
        // it), a third stocking place with a long remark
        {QStringLiteral("T_調査対象河川流域"), 1},       {QStringLiteral("T_漁業遊漁実態及び主要魚種総括図"), 2},
        {QStringLiteral("T_魚類放流産卵場所禁漁区間"), 3},
        // the spot without method (with its one staff row)
        {QStringLiteral("T_調査担当者一覧"), 13},        {QStringLiteral("T_重要種一覧表"), 8},         {QStringLiteral("T_魚類時期設定_ダム湖"), 2},
        {QStringLiteral("T_魚類調査地区"), 3},           {QStringLiteral("T_魚類調査回"), 2},           {QStringLiteral("T_魚類調査回_ダム湖"), 3},
        {QStringLiteral("T_魚類調査回状況"), 9},         {QStringLiteral("T_魚類調査箇所"), 4},         {QStringLiteral("T_魚類調査箇所_ダム湖"), 3},
        {QStringLiteral("T_魚類調査設定"), 6},           {QStringLiteral("T_魚類調査方法"), 7},         {QStringLiteral("T_魚類調査方法_ダム湖"), 4},
        {QStringLiteral("T_魚類調査結果"), 9},           {QStringLiteral("T_魚類調査結果_ダム湖"), 8},
    } : Counts{
        {QStringLiteral("T_データ更新日"), 37},          {QStringLiteral("WT_業務更新テーブル"), 44},
        // seven more earlier surveys (20 finds), each stamped twice and
        // once more as name-checked
        {QStringLiteral("T_調査基本情報"), 1},           {QStringLiteral("T_前回調査"), 9},             {QStringLiteral("T_前回調査データ"), 27},
        {QStringLiteral("WT_文献更新テーブル"), 27},
        {QStringLiteral("T_調査対象河川流域"), 2},       {QStringLiteral("T_区間設定"), 3},             {QStringLiteral("T_河川基本設定"), 2},
        {QStringLiteral("T_河川工作物"), 3},             {QStringLiteral("T_河川標高"), 5},
        {QStringLiteral("T_調査担当者一覧"), 10},        {QStringLiteral("T_重要種一覧表"), 9},
        {QStringLiteral("T_魚類放流産卵場所禁漁区間"), 2},
        // district 2's round 2: one round, spot (with its one staff row above),
        // setting and method, two results
        {QStringLiteral("T_魚類調査地区"), 2},           {QStringLiteral("T_魚類調査回"), 4},           {QStringLiteral("T_魚類調査箇所"), 6},
        {QStringLiteral("T_魚類調査設定"), 6},           {QStringLiteral("T_魚類調査方法"), 12},        {QStringLiteral("T_魚類調査結果"), 19},
    };
    // A range insert into a map skips keys that are already present. A table listed in both maps
    // would silently keep its shared count: 2 in the shared map and 5 in the edition map would
    // still expect 2. Each table therefore belongs in one of them, never both.
    shared.insert(edition.begin(), edition.end());
    return shared;
}

// Fixture run once per edition for each test. Every test opens its own copy of the built survey
// through SampleDatabases, so a test may change or delete rows without disturbing the next one.
// The queries go through in(), and dam() picks the expected values.
class SampleSurveyTest : public ::testing::TestWithParam<SampleEdition> {
protected:
    // Googletest calls this once before the first test of the suite, not before each test, so the
    // surveys are prepared ahead of the copies that SetUp opens.
    static void SetUpTestSuite() { PrepareSampleSurveys(); }
    // A fatal failure here makes googletest skip the test body, so the tests can use db and fish
    // without checking them again. TearDown still runs in that case.
    void SetUp() override
    {
        db = std::make_unique<SampleDatabases>(GetParam());
        ASSERT_TRUE(db->ok()) << db->error().toStdString();
        // The fish project is the one most tests query, so its code is fetched once per test from
        // the copy's own survey record. A code of 0 or less would make the queries below match
        // nothing, hence the fatal check that follows.
        fish = db->survey().project(1);
        ASSERT_GT(fish.code, 0);
    }
    // Releases the copy as soon as the test ends instead of waiting for the fixture's destructor.
    // A test may already have reset db itself, as the last copy test does; resetting an empty
    // pointer does nothing.
    void TearDown() override { db.reset(); }
    bool dam() const { return GetParam() == SampleEdition::Dam; }
    Database& in() { return db->input(); }
    // One string per row, the cells joined by a bar. As the expected values show, a Null reads
    // NULL, a flag reads True or False and a date reads like 2026/07/15. So an empty measurement
    // and a measured 0 come out as different texts, on which many expectations below rely.
    QStringList rows(const QString& sql, const SqlParams& params = {}) { return RowTexts(in(), sql, params); }
    // A Null scalar becomes -1, so a query that yields no value cannot pass for a count of 0 in
    // the many expectations that want exactly 0.
    long number(const QString& sql, const SqlParams& params = {})
    {
        const Value v = in().Scalar(sql, params);
        return v.isNull() ? -1 : static_cast<long>(vb::CLng(v));
    }
    // Number to name. A lookup result other than 1 gives an empty string, which matches no table
    // name, so the comparison in the calling test fails instead of passing by accident.
    QString registeredTable(int32_t number)
    {
        TableRegistryRow row;
        return LookupTableNumber(number, row) == 1 ? row.テーブル名称 : QString();
    }
    // Name to number, the reverse of the lookup above. -1 stands for a table that is not found as
    // a single entry; callers check for a number above 0 before they filter staff rows by it,
    // since -1 would merely match nothing.
    int32_t tableNumber(const QString& table)
    {
        TableRegistryRow row;
        return LookupTableRegistry(table, row) == 1 ? row.テーブル番号 : -1;
    }

    // Held by pointer so that a test can close its copy early and open a second one, which
    // EveryTestHasACopyOfItsOwn does.
    std::unique_ptr<SampleDatabases> db;
    SampleProject fish;
};

TEST_P(SampleSurveyTest, BuildsOnceAndLeavesACopyForAPerson)
{
    const SampleSurveyBuild& b = SampleSurveyOf(GetParam());
    ASSERT_TRUE(b.ok()) << b.error.toStdString();
    // Compares addresses, not contents: the second call must hand back the very same build object.
    // An equal but newly built survey would fail here.
    EXPECT_EQ(&SampleSurveyOf(GetParam()), &b) << "built once per program";
    std::cout << SampleEditionName(GetParam()).toStdString() << " edition built in " << b.seconds << " s\n";
    KeepSampleSurvey(GetParam());
    const QString out = qEnvironmentVariable("FENDLE_TEST_OUTPUT");
    // The kept copy is looked for only when FENDLE_TEST_OUTPUT is set. Without it KeepSampleSurvey
    // is still called, but nothing is asserted about its effect.
    if (!out.isEmpty()) {
        EXPECT_TRUE(QFile::exists(out + QStringLiteral("/sample-survey-") + SampleEditionName(GetParam()) + QStringLiteral("/Input.mdb")));
    }
}

TEST_P(SampleSurveyTest, EveryTableHoldsTheRowsEntered)
{
    // The fish, flora, base-map, benthic, bird, amphibian and insect projects, and in the dam
    // edition the plankton project.
    EXPECT_EQ(db->survey().projects.size(), dam() ? 8u : 7u);
    EXPECT_EQ(fish.group, 1);
    EXPECT_EQ(fish.subItem, 1);
    EXPECT_EQ(fish.year, 2026);
    EXPECT_EQ(fish.name, dam() ? QStringLiteral("豊平峡ダム魚類調査") : QStringLiteral("石狩川魚類調査"));
    // Only the beginning is compared, so what follows the last underscore may differ between
    // builds without failing the test. The whole value also names the project's folder under the
    // data folder, as the picture tests use it.
    EXPECT_TRUE(fish.kanri.startsWith(dam() ? QStringLiteral("D2026_81_0001_1_") : QStringLiteral("R2026_81_8101_1_"))) << fish.kanri.toStdString();

    const Counts actual = ProjectRowCounts(in(), fish.code, dam());
    const Counts expected = ExpectedCounts(dam());
    // First direction: each listed table has the listed count. A table missing from the actual map
    // counts as 0, so it is reported as a wrong number for that table instead of dereferencing the
    // end iterator.
    for (const auto& [table, n] : expected) {
        const auto it = actual.find(table);
        EXPECT_EQ(it == actual.end() ? 0 : it->second, n) << table.toStdString();
    }
    // Second direction: a table that holds rows but is not listed fails too. Without this loop a
    // form writing into a wrong table would go unnoticed as long as the listed counts were right.
    for (const auto& [table, n] : actual) EXPECT_TRUE(expected.count(table)) << table.toStdString() << " holds " << n << " rows";
    // The system-wide additions: the fish taxon registered for the results,
    // and the insect project's beetle with its genus, registered from the
    // name check (the first species of a registered genus is its own anchor).
    EXPECT_EQ(rows(QStringLiteral("SELECT 種コード, 属コード, 追加位置種コード, 相対追加位置, 種和名, 学名, 魚類, 昆虫 FROM 種_未掲載 ORDER BY 種コード")),
              (QStringList{QStringLiteral("90000001|18000201|19000243|1|ビワヨシノボリ|Rhinogobius biwaensis|True|False"),
                           QStringLiteral("90000002|90000001|90000002|0|オオゴミムシ|Lesticus magnus|False|True")}));
    // Species and genera are numbered separately, so the same code can occur in both tables:
    // 90000001 is the fish in 種_未掲載 and the beetle's genus here. The beetle's 属コード 90000001 in the
    // check above therefore refers to this row and not to the fish.
    EXPECT_EQ(rows(QStringLiteral("SELECT 属コード, 亜科コード, 追加位置属コード, 相対追加位置, 属和名, 属, 昆虫, 魚類 FROM 属_未掲載")),
              QStringList{QStringLiteral("90000001|17000088|18000124|1|オオゴミムシ属|Lesticus|True|False")});
    // Nothing was aggregated yet.
    for (DbRole role : {DbRole::Output, DbRole::Aggregation}) EXPECT_TRUE(QFileInfo::exists(db->path(role)));
}

// The two editions keep the census method in different places. The river edition gives each
// district its method, so one district per method is entered; the dam edition stores -1 on the
// district and puts the method on the spot, in T_鳥類調査箇所. The expectations split along that line.
TEST_P(SampleSurveyTest, TheBirdProjectHoldsEveryMethodOrAreaWithRoundsSpotsAndStaff)
{
    const SampleProject bird = db->survey().project(4);
    ASSERT_GT(bird.code, 0);
    EXPECT_EQ(bird.name, dam() ? QStringLiteral("豊平峡ダム鳥類調査") : QStringLiteral("石狩川鳥類調査"));
    const Counts actual = ProjectRowCounts(in(), bird.code, dam());
    // Count of a table, 0 when the project has no entry for it. It is written 0L because a lambda
    // with two return statements deduces one type, and the other branch returns long.
    auto n = [&](const QString& table) {
        const auto it = actual.find(table);
        return it == actual.end() ? 0L : it->second;
    };
    EXPECT_EQ(n(QStringLiteral("T_鳥類時期設定")), dam() ? 2 : 3);
    EXPECT_EQ(n(QStringLiteral("T_調査担当者")), 2);
    if (!dam()) {
        // Seven districts for six methods: codes 1 to 6 once each, then method 1 again at T-1, the
        // spot on the tributary that the section and mark checks below look at.
        EXPECT_EQ(rows(QStringLiteral("SELECT 調査地区, 方法コード, 地区番号 FROM T_鳥類調査地区 WHERE 業務コード = ? ORDER BY 調査地区"), {Value(bird.code)}),
                  (QStringList{QStringLiteral("1|1|S-1"), QStringLiteral("2|2|C-1"), QStringLiteral("3|3|B-1"), QStringLiteral("4|4|P-1"),
                               QStringLiteral("5|5|L-1"), QStringLiteral("6|6|N-1"), QStringLiteral("7|1|T-1")}));
        // Nine rounds are three at district 1 and one at each of the other six, as the list of map
        // link keys below spells out. The 18 staff rows equal the project's two persons on each of
        // the nine rounds.
        EXPECT_EQ(n(QStringLiteral("T_鳥類調査回")), 9);
        EXPECT_EQ(n(QStringLiteral("T_調査担当者一覧")), 18);
        // The tributary's spot lies on 豊平川 in its own section, with round marks that tie.
        EXPECT_EQ(rows(QStringLiteral("SELECT 河川コード, 河川区分コード FROM T_調査対象河川流域 WHERE 業務コード = ? AND 分野コード = 4 ORDER BY 整列番号"),
                       {Value(bird.code)}),
                  (QStringList{QStringLiteral("810101|1"), QStringLiteral("810106|2")}));
        // The joins are inner ones, so the row disappears if district 7 loses its round or points
        // to a section that is not set up. The ties are the pairs 101 and 107, both 5, and 112 and
        // 113, both 2; the last mark is a plus sign and not a number.
        EXPECT_EQ(rows(QStringLiteral("SELECT d.河川コード, d.距離1, d.距離2, k.環境区分, c.調査箇所101, c.調査箇所107, c.調査箇所112, c.調査箇所113, "
                                      "c.調査箇所120 FROM T_鳥類調査地区 d JOIN T_鳥類調査回 c ON c.業務コード = d.業務コード AND c.調査地区 = d.調査地区 "
                                      "JOIN T_区間設定 k ON k.業務コード = d.業務コード AND k.区分コード = d.河川環境縦断区分 "
                                      "WHERE d.業務コード = ? AND d.調査地区 = 7"),
                       {Value(bird.code)}),
                  QStringList{QStringLiteral("810106|3|5|下流区間|5|5|2|2|+")});
        // Every round's map link key follows its spot's census method.
        EXPECT_EQ(rows(QStringLiteral("SELECT 調査地区, 調査回, substr(GISリンクキー, 1, 3) FROM T_鳥類調査回 WHERE 業務コード = ? ORDER BY 調査地区, 調査回"),
                       {Value(bird.code)}),
                  (QStringList{QStringLiteral("1|1|RCS"), QStringLiteral("1|2|RCS"), QStringLiteral("1|3|RCS"), QStringLiteral("2|1|RCG"), QStringLiteral("3|1|RCC"),
                               QStringLiteral("4|1|RCT"), QStringLiteral("5|1|RCR"), QStringLiteral("6|1|RCK"), QStringLiteral("7|1|RCS")}));
        // The boat census keeps no distances and no marks.
        EXPECT_EQ(rows(QStringLiteral("SELECT 距離1, 距離2, 調査箇所101 FROM T_鳥類調査地区 WHERE 業務コード = ? AND 調査地区 = 3"), {Value(bird.code)}),
                  QStringList{QStringLiteral("0|0|NULL")});
        // Wind force 2, calm (0) in winter, none observed in the third period (Null, not calm).
        EXPECT_EQ(rows(QStringLiteral("SELECT 調査回, 風力 FROM T_鳥類調査回 WHERE 業務コード = ? AND 調査地区 = 1 ORDER BY 調査回"), {Value(bird.code)}),
                  (QStringList{QStringLiteral("1|2"), QStringLiteral("2|0"), QStringLiteral("3|NULL")}));
    } else {
        EXPECT_EQ(rows(QStringLiteral("SELECT 調査地区, 区分, 方法コード FROM T_鳥類調査地区 WHERE 業務コード = ? ORDER BY 調査地区"), {Value(bird.code)}),
                  (QStringList{QStringLiteral("1|1|-1"), QStringLiteral("2|2|-1"), QStringLiteral("3|3|-1")}));
        // Four rounds but five spots: round 1 of district 1 has two spots, while rounds 2-1, 2-2
        // and 3-1 have one each.
        EXPECT_EQ(n(QStringLiteral("T_鳥類調査回")), 4);
        // The third letter of the key follows the spot's method exactly as in the river edition: 1
        // gives S, 2 G, 3 C, 4 T and 5 R; only the first letter changes from R to D. The spot of
        // method 3 is the one with a lake position, the others hold -1.
        EXPECT_EQ(rows(QStringLiteral("SELECT 調査地区, 調査回, 箇所番号, 方法コード, ダム湖面位置コード, substr(GISリンクキー, 1, 3) FROM T_鳥類調査箇所 "
                                      "WHERE 業務コード = ? ORDER BY 調査地区, 調査回, 箇所番号"),
                       {Value(bird.code)}),
                  (QStringList{QStringLiteral("1|1|1|1|-1|DCS"), QStringLiteral("1|1|2|3|1|DCC"), QStringLiteral("2|1|1|4|-1|DCT"),
                               QStringLiteral("2|2|1|5|-1|DCR"), QStringLiteral("3|1|1|2|-1|DCG")}));
        EXPECT_EQ(n(QStringLiteral("T_調査担当者一覧")), 5);
        // The air temperature as taken: 0℃ at 1-1-2, none at 3-1-1 (Null, not 0).
        EXPECT_EQ(rows(QStringLiteral("SELECT 調査地区, 調査回, 箇所番号, 気温 FROM T_鳥類調査箇所 WHERE 業務コード = ? ORDER BY 調査地区, 調査回, 箇所番号"),
                       {Value(bird.code)}),
                  (QStringList{QStringLiteral("1|1|1|18.5"), QStringLiteral("1|1|2|0"), QStringLiteral("2|1|1|18.5"), QStringLiteral("2|2|1|-3"),
                               QStringLiteral("3|1|1|NULL")}));
        // Rounds have no map link key in the dam edition.
        EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM T_鳥類調査回 WHERE 業務コード = ? AND GISリンクキー IS NOT NULL"), {Value(bird.code)}), 0);
    }
    // The returned lines are joined into the failure message, so a failure names the tables
    // concerned. This test checks the update stamps alone; the fish and flora projects are put
    // through the whole of CheckSurveyTables in their own tests.
    const QStringList stamps = CheckUpdateStamps(in(), bird.code, 4, dam());
    EXPECT_TRUE(stamps.isEmpty()) << stamps.join(u'\n').toStdString();
}

// The two groups share one loop because their district tables have the same columns; the table
// names are switched by group. What differs, the trap and field-sign lines of group 5 and the
// collections of group 6, is checked in the branch at the end.
TEST_P(SampleSurveyTest, TheAmphibianAndInsectProjectsHoldDistrictsRoundsAndStaff)
{
    for (int group : {5, 6}) {
        const SampleProject p = db->survey().project(group);
        ASSERT_GT(p.code, 0) << group;
        const QString place = dam() ? QStringLiteral("豊平峡ダム") : QStringLiteral("石狩川");
        EXPECT_EQ(p.name, place + (group == 5 ? QStringLiteral("両爬哺調査") : QStringLiteral("昆虫調査")));
        const Counts actual = ProjectRowCounts(in(), p.code, dam());
        auto n = [&](const QString& table) {
            const auto it = actual.find(table);
            return it == actual.end() ? 0L : it->second;
        };
        const QString districts = group == 5 ? QStringLiteral("T_両爬哺調査地区") : QStringLiteral("T_昆虫調査地区");
        EXPECT_EQ(n(districts), 2) << group;
        EXPECT_EQ(n(group == 5 ? QStringLiteral("T_両爬哺時期設定") : QStringLiteral("T_昆虫時期設定")), 2) << group;
        EXPECT_EQ(n(QStringLiteral("T_調査担当者")), 2) << group;
        // Code 99 comes with a typed text in the その他 column, while an ordinary code leaves that
        // column Null. District 1 shows the one case and district 2 the other.
        EXPECT_EQ(rows(QStringLiteral("SELECT 調査地区, 地区番号, 河川形態コード, 河川形態その他 FROM ") + districts +
                           QStringLiteral(" WHERE 業務コード = ? ORDER BY 調査地区"),
                       {Value(p.code)}),
                  (QStringList{QStringLiteral("1|A-1|1|NULL"), QStringLiteral("2|A-2|99|落差工下流")}))
            << group;
        // The editions fill different columns of the same district table: the dam edition the 調査環境
        // shares, the river edition the 堤外地 shares and the pond. Each side has one number and one
        // plus sign, so both kinds of entry are seen to be stored.
        if (dam())
            EXPECT_EQ(rows(QStringLiteral("SELECT 調査環境1, 調査環境9, 調査環境その他 FROM ") + districts + QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = 1"),
                           {Value(p.code)}),
                      QStringList{QStringLiteral("20|+|岩場")});
        else
            EXPECT_EQ(rows(QStringLiteral("SELECT 堤外地の状況101, 堤外地の状況206, 堤外池の有無, 堤外池の面積 FROM ") + districts +
                               QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = 1"),
                           {Value(p.code)}),
                      QStringList{QStringLiteral("30|+|-1|120")});
        // A measurement left empty is Null, a typed 0 is 0: district 2's gradient
        // was not measured; district 1's spring (river edition) has no area.
        EXPECT_EQ(rows(QStringLiteral("SELECT 調査地区, 河床勾配, 堤外湧水の有無, 堤外湧水の面積 FROM ") + districts + QStringLiteral(" WHERE 業務コード = ? ORDER BY 調査地区"),
                       {Value(p.code)}),
                  dam() ? (QStringList{QStringLiteral("1|800|0|NULL"), QStringLiteral("2|NULL|0|NULL")})
                        : (QStringList{QStringLiteral("1|800|-1|NULL"), QStringLiteral("2|NULL|0|NULL")}))
            << group;
        // Three of the four combinations of group and edition expect 17.5, Null and 0, that is a
        // value, an empty box and a typed zero. For group 5 in the river edition the box is not
        // shown, so its three rounds must all be Null and not 0.
        EXPECT_EQ(rows(QStringLiteral("SELECT 調査地区, 調査回, 気温 FROM ") + (group == 5 ? QStringLiteral("T_両爬哺調査回F") : QStringLiteral("T_昆虫調査回")) +
                           QStringLiteral(" WHERE 業務コード = ? ORDER BY 調査地区, 調査回"),
                       {Value(p.code)}),
                  group == 5 && !dam() ? (QStringList{QStringLiteral("1|1|NULL"), QStringLiteral("1|2|NULL"), QStringLiteral("2|1|NULL")})  // hidden
                                       : (QStringList{QStringLiteral("1|1|17.5"), QStringLiteral("1|2|NULL"), QStringLiteral("2|1|0")}))
            << group;
        if (group == 5) {
            // This group keeps its rounds in two tables, two rows in T and three in F. The staff
            // sum further down follows from them: 2 and 1 for the T rounds, then 2, 2 and 1 for
            // the F rounds, 8 in all.
            EXPECT_EQ(n(QStringLiteral("T_両爬哺調査回T")), 2);
            EXPECT_EQ(n(QStringLiteral("T_両爬哺調査回F")), 3);
            // The first inspection of district 1 has no temperature: Null (it was stored 0
            // before an empty cell was kept empty); district 2's was 0℃.
            EXPECT_EQ(rows(QStringLiteral("SELECT 調査地区, 設置時刻自, 設置気温, 見回り時刻自1, 見回り気温1, 見回り気温2 FROM T_両爬哺調査回T WHERE 業務コード = ? "
                                          "ORDER BY 調査地区"),
                           {Value(p.code)}),
                      (QStringList{QStringLiteral("1|16:00|18.5|06:00|NULL|NULL"), QStringLiteral("2|16:00|18.5|06:00|0|NULL")}));
            const QString e = dam() ? QStringLiteral("D") : QStringLiteral("R");
            EXPECT_EQ(rows(QStringLiteral("SELECT 調査地区, 調査回, GISリンクキー FROM T_両爬哺調査回F WHERE 業務コード = ? ORDER BY GISリンクキー"),
                           {Value(p.code)}),
                      (QStringList{QStringLiteral("1|1|") + e + QStringLiteral("HR0001"), QStringLiteral("1|2|") + e + QStringLiteral("HR0002"),
                                   QStringLiteral("2|1|") + e + QStringLiteral("HR0003")}));
            // Staff: two persons in the rounds of district 1, one in district 2, per line.
            EXPECT_EQ(n(QStringLiteral("T_調査担当者一覧")), 2 + 1 + 2 + 2 + 1);
            // Trap placements, trap results and field-sign results, as the forms stored them.
            const QString bySetting = QStringLiteral(" INNER JOIN T_両爬哺調査設定 s ON s.調査設定ID = r.調査設定ID WHERE s.業務コード = ?");
            // The project is reached through the survey setting, so bySetting brings the join and
            // the filter together and expects the table in front of it to be aliased r. Each
            // placement gets a key of its own, and kind 99 again carries its typed text.
            EXPECT_EQ(rows(QStringLiteral("SELECT s.調査地区, s.調査回, r.トラップ箇所番号, r.トラップ種類コード, r.トラップ種類その他, r.設置環境, r.設置数, r.回収数, "
                                          "r.GISリンクキー FROM T_両爬哺調査種類T r") +
                               bySetting + QStringLiteral(" ORDER BY r.設置場所ID"),
                           {Value(p.code)}),
                      (QStringList{QStringLiteral("1|1|1|1|NULL|1|20|20|") + e + QStringLiteral("HT0001"),
                                   QStringLiteral("1|1|2|99|手製箱わな|3|5|4|") + e + QStringLiteral("HT0002"),
                                   QStringLiteral("2|1|1|2|NULL|2|10|8|") + e + QStringLiteral("HT0003")}));
            // A result carries the key of the placement it was caught at: the two mice of
            // placement 1 share HT0001 and the frog has HT0002. The IS NULL column reads 0 when a
            // capture date is stored and 1 when it is not, so only the second row lacks one.
            EXPECT_EQ(rows(QStringLiteral("SELECT r.種名, r.両爬哺分類コード, r.性別コード, r.頭胴長, r.尾長, r.後趾長, r.耳長, r.体重, r.写真の有無, r.捕獲日 IS NULL, "
                                          "r.GISリンクキー FROM T_両爬哺調査結果T r") +
                               bySetting + QStringLiteral(" ORDER BY r.入力順1"),
                           {Value(p.code)}),
                      // measurement cells left empty are Null; "-" typed is the coded 0
                      (QStringList{QStringLiteral("アカネズミ|3|0|95.5|-80|0|99999.9|30.2|1|0|") + e + QStringLiteral("HT0001"),
                                   QStringLiteral("ハタネズミ|3|1|80|95|NULL|NULL|14|0|1|") + e + QStringLiteral("HT0001"),
                                   QStringLiteral("ニホンアマガエル|1|2|35|NULL|NULL|NULL|3.1|0|0|") + e + QStringLiteral("HT0002")}));
            // Each find has its own HF key and repeats the HR key of its round, the same three
            // keys the F rounds listed above hold: 1-1 has HR0001, 1-2 has HR0002 and 2-1 has
            // HR0003. One arg call fills both places of %1 in a line.
            EXPECT_EQ(rows(QStringLiteral("SELECT s.調査地区, s.調査回, r.種名, r.個体数, r.両爬哺分類コード, r.観察内容確認コード, r.観察内容状態コード, r.観察環境, "
                                          "r.標本の有無, r.GISリンクキー, r.GISリンクキー_回 FROM T_両爬哺調査結果F r") +
                               bySetting + QStringLiteral(" ORDER BY r.GISリンクキー"),
                           {Value(p.code)}),
                      (QStringList{QStringLiteral("1|1|ホンドタヌキ|2|3|8|5|0|0|%1HF0001|%1HR0001").arg(e),
                                   QStringLiteral("1|1|シマヘビ|1|2|1|1|1|1|%1HF0002|%1HR0001").arg(e),
                                   QStringLiteral("1|2|ホンドギツネ|1|3|9|-1|NULL|0|%1HF0003|%1HR0002").arg(e),
                                   QStringLiteral("2|1|ニホンアカガエル|12|1|5|3|0|0|%1HF0004|%1HR0003").arg(e),
                                   QStringLiteral("2|1|アカハライモリ|3|1|1|1|0|0|%1HF0005|%1HR0003").arg(e)}));
            // One setting per district and round, shared by both lines.
            EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査設定 WHERE 業務コード = ?"), {Value(p.code)}), 3);
        } else {
            EXPECT_EQ(n(QStringLiteral("T_昆虫調査回")), 3);
            // Four earlier surveys in the river edition (five year slots with the survey year), none in the dam edition.
            EXPECT_EQ(rows(QStringLiteral("SELECT P.調査開始年度, Count(D.種名) FROM [%1] AS P LEFT JOIN [%2] AS D ON D.カタログコード = P.カタログコード "
                                          "WHERE P.業務コード = ? GROUP BY P.カタログコード ORDER BY P.調査開始年度")
                               .arg(dam() ? QStringLiteral("T_前回調査_ダム湖") : QStringLiteral("T_前回調査"),
                                    dam() ? QStringLiteral("T_前回調査データ_ダム湖") : QStringLiteral("T_前回調査データ")),
                           {Value(p.code)}),
                      dam() ? QStringList{}
                            : (QStringList{QStringLiteral("2006|2"), QStringLiteral("2011|2"), QStringLiteral("2016|1"), QStringLiteral("2021|2")}));
            EXPECT_EQ(rows(QStringLiteral("SELECT 調査回, 天候その他 FROM T_昆虫調査回 WHERE 業務コード = ? AND 調査地区 = 1 ORDER BY 調査回"), {Value(p.code)}),
                      (QStringList{QStringLiteral("1|NULL"), QStringLiteral("2|霧雨")}));
            // Two persons on each of the two rounds of district 1 and one on the round of district
            // 2, five rows. Unlike group 5 there is a single table of rounds to add up.
            EXPECT_EQ(n(QStringLiteral("T_調査担当者一覧")), 2 + 2 + 1);
            // Collections numbered per round, each with its own map key; the pitfall traps with their environment and count
            // (none recovered at 2-1: 0; no count for the other methods: Null).
            const QString e = dam() ? QStringLiteral("D") : QStringLiteral("R");
            // Two numberings run side by side. 採集番号 starts again at 1 in each round, so 2-1 begins
            // with 1, while the key runs on through the whole project and gives that same
            // collection KN0004.
            EXPECT_EQ(rows(QStringLiteral("SELECT 調査地区, 調査回, 採集番号, 箇所番号, 回収個数, GISリンクキー FROM T_昆虫調査採集 WHERE 業務コード = ? "
                                          "ORDER BY 調査地区, 調査回, 採集番号"),
                           {Value(p.code)}),
                      (QStringList{QStringLiteral("1|1|1|1|NULL|") + e + QStringLiteral("KN0001"), QStringLiteral("1|1|2|2|18|") + e + QStringLiteral("KN0002"),
                                   QStringLiteral("1|1|3|3|NULL|") + e + QStringLiteral("KN0003"), QStringLiteral("2|1|1|1|0|") + e + QStringLiteral("KN0004")}));
            // In SQL a comparison with Null is not true, so collections without a 群落コード are left
            // out just like those holding 0. Two of the four collections have one.
            EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM T_昆虫調査採集 WHERE 業務コード = ? AND 群落コード <> 0"), {Value(p.code)}), 2);
            // Results under each collection's setting, carrying the collection's key.
            EXPECT_EQ(rows(QStringLiteral("SELECT s.調査地区, s.調査回, s.採集番号, r.種名, r.個体数, r.GISリンクキー FROM T_昆虫調査結果 r INNER JOIN T_昆虫調査設定 s "
                                          "ON s.調査設定ID = r.調査設定ID WHERE s.業務コード = ? ORDER BY s.調査地区, s.採集番号, r.入力順2"),
                           {Value(p.code)}),
                      (QStringList{QStringLiteral("1|1|1|ナナホシテントウ|3|") + e + QStringLiteral("KN0001"),
                                   QStringLiteral("1|1|1|アキアカネ|1|") + e + QStringLiteral("KN0001"),
                                   QStringLiteral("1|1|2|オオゴミムシ|5|") + e + QStringLiteral("KN0002"),
                                   QStringLiteral("1|1|2|エンマコオロギ|2|") + e + QStringLiteral("KN0002"),
                                   QStringLiteral("1|1|3|カワラハンミョウ|2|") + e + QStringLiteral("KN0003"),
                                   QStringLiteral("2|1|1|オオゴミムシ|4|") + e + QStringLiteral("KN0004")}));
            // The register: the five species fetched from the results, in name order, the beetle's from A-2.
            EXPECT_EQ(rows(QStringLiteral("SELECT 整列番号, 標本番号, 種名, 調査地区 FROM T_昆虫標本管理表 WHERE 業務コード = ? ORDER BY 整列番号"), {Value(p.code)}),
                      (QStringList{QStringLiteral("1|INS-2026-001|アキアカネ|1"), QStringLiteral("2|INS-2026-002|エンマコオロギ|1"),
                                   QStringLiteral("3|INS-2026-003|オオゴミムシ|2"), QStringLiteral("4|INS-2026-004|カワラハンミョウ|1"),
                                   QStringLiteral("5|INS-2026-005|ナナホシテントウ|1")}));
        }
        const QStringList stamps = CheckUpdateStamps(in(), p.code, group, dam());
        EXPECT_TRUE(stamps.isEmpty()) << group << stamps.join(u'\n').toStdString();
    }
}

TEST_P(SampleSurveyTest, TheConventionsOfTheFormsHold)
{
    // An empty list means that none of the table checks found a breach. TheChecksCatchABrokenRow
    // damages copies to show that the same call does report faults, so the two tests belong
    // together when a check is changed.
    const QStringList breaches = CheckSurveyTables(in(), fish.code, 1, dam());
    EXPECT_TRUE(breaches.isEmpty()) << breaches.join(u'\n').toStdString();
}

TEST_P(SampleSurveyTest, TheUnitTreeOfBothKindsOfDistrict)
{
    if (dam()) {
        // Flag separates the two kinds of district: 0 for the river type, 1 for the lake. Only
        // St.1 is of the river type here, so its rounds are in T_魚類調査回 and those of districts 2
        // and 3 in T_魚類調査回_ダム湖, which the next checks rely on.
        EXPECT_EQ(rows(QStringLiteral("SELECT 調査地区, Flag, 地区番号, 地区名 FROM T_魚類調査地区 WHERE 業務コード = ? ORDER BY 調査地区"), {Value(fish.code)}),
                  (QStringList{QStringLiteral("1|0|St.1|流入河川上流"), QStringLiteral("2|1|St.2|湖心"), QStringLiteral("3|1|St.3|湖岸（ワンド）")}));
        EXPECT_EQ(rows(QStringLiteral("SELECT 調査地区, 調査回, 季節コード, 調査年月日1 FROM T_魚類調査回_ダム湖 WHERE 業務コード = ? ORDER BY 調査地区, 調査回"),
                       {Value(fish.code)}),
                  (QStringList{QStringLiteral("2|1|3|2026/07/15"), QStringLiteral("2|2|4|2026/10/05"), QStringLiteral("3|1|3|2026/07/15")}));
        // Each lake round: its profile of three depths and its two staff rows under the lake round table's number.
        EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM T_魚類調査回状況 WHERE 業務コード = ? AND 調査地区 = 2 AND 調査回 = 1"), {Value(fish.code)}), 3);
        // Staff of different tables share T_調査担当者一覧 and are told apart by the registry number of
        // the table they belong to. The number is looked up instead of being written into the
        // test, so the test does not depend on how the registry is numbered.
        const int32_t lakeRounds = tableNumber(QStringLiteral("T_魚類調査回_ダム湖"));
        ASSERT_GT(lakeRounds, 0);
        // Staff of a round have no 箇所番号, staff of a spot have one. Six rows are the three lake
        // rounds listed above with two persons each.
        EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM T_調査担当者一覧 WHERE 業務コード = ? AND テーブル番号 = ? AND 箇所番号 IS NULL"),
                         {Value(fish.code), Value(lakeRounds)}),
                  6);
    } else {
        EXPECT_EQ(rows(QStringLiteral("SELECT 調査地区, Flag, 地区番号, 地区名, 河川コード FROM T_魚類調査地区 WHERE 業務コード = ? ORDER BY 調査地区"),
                       {Value(fish.code)}),
                  (QStringList{QStringLiteral("1|0|St.1|石狩大橋|810101"), QStringLiteral("2|0|St.2|空知川合流点|810102")}));
    }
    // The dam edition has only the two rounds of its river-type district in this table. The river
    // edition has two for each of its two districts.
    const QStringList riverRounds = dam() ? QStringList{QStringLiteral("1|1|1"), QStringLiteral("1|2|4")}
                                          : QStringList{QStringLiteral("1|1|1"), QStringLiteral("1|2|4"), QStringLiteral("2|1|1"),
                                                        QStringLiteral("2|2|1")};
    EXPECT_EQ(rows(QStringLiteral("SELECT 調査地区, 調査回, 季節コード FROM T_魚類調査回 WHERE 業務コード = ? ORDER BY 調査地区, 調査回"), {Value(fish.code)}),
              riverRounds);
    // The "その他" habitat keeps its own text, the gravel's "その他" too.
    const QStringList others = dam() ? QStringList{QStringLiteral("1|1|2|水路")} : QStringList{QStringLiteral("1|1|2|水路"), QStringLiteral("2|1|2|湧水池")};
    EXPECT_EQ(rows(QStringLiteral("SELECT 調査地区, 調査回, 箇所番号, 水域環境区分その他 FROM T_魚類調査箇所 WHERE 業務コード = ? AND 水域環境区分コード = 4040 "
                                  "ORDER BY 調査地区, 箇所番号"),
                   {Value(fish.code)}),
              others);
    EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM T_魚類調査箇所 WHERE 業務コード = ? AND 礫の状態コード = 99 AND 礫の状態その他 IS NOT NULL"),
                     {Value(fish.code)}),
              1);
    // Spot staff are filed under the spot table's registry number.
    const int32_t spots = tableNumber(QStringLiteral("T_魚類調査箇所"));
    ASSERT_GT(spots, 0);
    // The round trip from name to number and back shows that the number leads to this table again.
    // If it led elsewhere, the staff count below would be filtered by the wrong table's number.
    EXPECT_EQ(registeredTable(spots), QStringLiteral("T_魚類調査箇所"));
    EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM T_調査担当者一覧 WHERE 業務コード = ? AND テーブル番号 = ? AND 箇所番号 IS NOT NULL"),
                     {Value(fish.code), Value(spots)}),
              dam() ? 6 : 9);
    // Every unit's staff are the project's staff, each with the affiliation of the list.
    EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM T_調査担当者一覧 a WHERE a.業務コード = ? AND NOT EXISTS (SELECT 1 FROM T_調査担当者 s "
                                    "WHERE s.業務コード = a.業務コード AND s.氏名 = a.氏名 AND s.所属 = a.所属)"),
                     {Value(fish.code)}),
              0);
    // Method 99 with its own gear text, on the river-type spot 1-1-1.
    EXPECT_EQ(rows(QStringLiteral("SELECT m.捕獲方法 FROM T_魚類調査方法 m INNER JOIN T_魚類調査設定 s ON s.調査設定ID = m.調査設定ID "
                                  "WHERE s.業務コード = ? AND m.魚類調査方法コード = 99"),
                   {Value(fish.code)}),
              QStringList{QStringLiteral("セルびん（さなぎ粉）")});
    // Lake methods are stored in a table of their own but hang on the same settings table, so the
    // query differs from the one above in the method table alone. The dam edition thus has method
    // 99 once on each side.
    if (dam()) {
        EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM T_魚類調査方法_ダム湖 m INNER JOIN T_魚類調査設定 s ON s.調査設定ID = m.調査設定ID "
                                        "WHERE s.業務コード = ? AND m.魚類調査方法コード = 99"),
                         {Value(fish.code)}),
                  1);
    }
}

TEST_P(SampleSurveyTest, ResultsOfEveryKindResolvedByTheNameCheck)
{
    const QString table = QStringLiteral("T_魚類調査結果");
    // Gives the catalog level and code stored for a name. DISTINCT folds repeated finds into one
    // row, so the expected single line also proves that a name was resolved the same way wherever
    // it occurs; two different codes would give two rows. In the cases below level 0 is a species
    // and level 1 a genus.
    auto resolved = [&](const QString& name) {
        return rows(QStringLiteral("SELECT DISTINCT 目録階層コード, 種コード FROM ([%1] r INNER JOIN T_魚類調査設定 s ON s.調査設定ID = r.調査設定ID) "
                                   "WHERE s.業務コード = ? AND r.種名 = ?")
                        .arg(table),
                    {Value(fish.code), Value(name)});
    };
    EXPECT_EQ(resolved(QStringLiteral("ビワヨシノボリ")), QStringList{QStringLiteral("0|90000001")}) << "the registered taxon";
    EXPECT_EQ(resolved(QStringLiteral("ヨシノボリ属")), QStringList{QStringLiteral("1|18000201")}) << "a genus";
    EXPECT_EQ(resolved(QStringLiteral("アカザ")), QStringList{QStringLiteral("0|19000214")});
    // The insect project's beetle, registered from the check with its genus,
    // in its results and its specimen register; the base map's reed
    // specimen identified to its genus, at the genus level.
    const SampleProject insects = db->survey().project(6), baseMap = db->survey().project(3, 2);
    // The outer joins keep the result row even if the registration is missing. The failure then
    // shows NULL in place of the scientific or genus name, which tells a lost registration from a
    // lost result.
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT r.目録階層コード, r.種コード, u.学名, g.属和名 FROM T_昆虫調査結果 r INNER JOIN T_昆虫調査設定 s "
                                  "ON s.調査設定ID = r.調査設定ID LEFT JOIN 種_未掲載 u ON u.種コード = r.種コード LEFT JOIN 属_未掲載 g ON g.属コード = u.属コード "
                                  "WHERE s.業務コード = ? AND r.種名 = 'オオゴミムシ'"),
                   {Value(insects.code)}),
              QStringList{QStringLiteral("0|90000002|Lesticus magnus|オオゴミムシ属")});
    EXPECT_EQ(rows(QStringLiteral("SELECT 目録階層コード, 種コード FROM T_昆虫標本管理表 WHERE 業務コード = ? AND 種名 = 'オオゴミムシ'"), {Value(insects.code)}),
              QStringList{QStringLiteral("0|90000002")});
    // At level 1 the 種コード column holds a genus code, so it is joined with 属 and not with 種. The
    // specimen's name is compared with the catalog's own genus name, and the row shows up only if
    // code and name agree.
    EXPECT_EQ(rows(QStringLiteral("SELECT r.目録階層コード, r.種コード, r.地区番号 FROM T_植物標本管理表 r INNER JOIN 属 g ON g.属コード = r.種コード "
                                  "WHERE r.業務コード = ? AND r.種名 = g.属和名"),
                   {Value(baseMap.code)}),
              QStringList{QStringLiteral("1|18000034|D-1")});
    // No project keeps an open error of the check (the fish project's one
    // record is the literature mode's warning on the synonym ブラックバス).
    for (const QString& group : {QStringLiteral("魚類"), QStringLiteral("底生"), QStringLiteral("植物"), QStringLiteral("鳥類"), QStringLiteral("両爬哺"),
                                 QStringLiteral("昆虫"), QStringLiteral("プランクトン")})
        EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM [T_%1種名エラーチェック情報] WHERE エラー種別 >= 3 AND Not 対処済みフラグ").arg(group), {}), 0)
            << group.toStdString();
    // Important species (designated in a category the project chose) and specified aliens are among the results.
    const QString mine = QStringLiteral("SELECT r.種コード FROM T_魚類調査結果 r INNER JOIN T_魚類調査設定 s ON s.調査設定ID = r.調査設定ID WHERE s.業務コード = ? "
                                        "UNION SELECT r.種コード FROM T_魚類調査結果_ダム湖 r INNER JOIN T_魚類調査設定 s ON s.調査設定ID = r.調査設定ID "
                                        "WHERE s.業務コード = ?");
    // Parameters are bound by position, and the query in mine has two placeholders, one for each
    // result table. The next check adds a third inside its own subquery and therefore passes the
    // project code three times.
    const SqlParams twice{Value(fish.code), Value(fish.code)};
    EXPECT_GE(number(QStringLiteral("SELECT Count(*) FROM (") + mine + QStringLiteral(") x WHERE x.種コード IN (SELECT 種コード FROM 特定種生物名マスタ "
                                                                                       "WHERE 特定種地域指定コード IN (SELECT 特定種地域指定コード FROM T_重要種設定 WHERE 業務コード = ?))"),
                     {Value(fish.code), Value(fish.code), Value(fish.code)}),
              4);
    // The UNION in mine removes duplicates, so this counts different species and not finds: an
    // alien caught at five spots still counts once.
    EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM (") + mine + QStringLiteral(") x WHERE x.種コード IN (SELECT 種コード FROM 外来種生物名マスタ "
                                                                                       "WHERE 外来種区分コード = 1)"),
                     twice),
              2);
    // Lengths and counts as typed; a smallest length of 0.
    EXPECT_GE(number(QStringLiteral("SELECT Count(*) FROM T_魚類調査結果 r INNER JOIN T_魚類調査設定 s ON s.調査設定ID = r.調査設定ID WHERE s.業務コード = ? "
                                    "AND r.最大長 > 0 AND r.個体数 > 0"),
                     {Value(fish.code)}),
              5);
    if (!dam()) {
        // The same species in both rounds of district 2. The first has a smallest length of 0,
        // which must come back as 0 and not as Null; the second has ordinary lengths of 18 and 10.
        EXPECT_EQ(rows(QStringLiteral("SELECT r.個体数, r.最大長, r.最小長 FROM T_魚類調査結果 r INNER JOIN T_魚類調査設定 s ON s.調査設定ID = r.調査設定ID "
                                      "WHERE s.業務コード = ? AND r.種名 = 'ウグイ' AND s.調査地区 = 2 ORDER BY s.調査回"),
                       {Value(fish.code)}),
                  (QStringList{QStringLiteral("4|15|0"), QStringLiteral("3|18|10")}));
    }
    // Measurements the surveyor left empty are Null, those measured as 0 are 0
    // (the spot and lake round boxes, a genus without lengths).
    EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM T_魚類調査結果 r INNER JOIN T_魚類調査設定 s ON s.調査設定ID = r.調査設定ID "
                                    "WHERE s.業務コード = ? AND r.種名 = 'ヨシノボリ属' AND r.最大長 IS NULL AND r.最小長 IS NULL"),
                     {Value(fish.code)}),
              1);
    if (!dam()) {
        // Neighbouring spots hold the two cases that are easily confused: the first has a flow of
        // 0, a real measurement, and the second an empty water temperature, which must stay Null.
        EXPECT_EQ(rows(QStringLiteral("SELECT 箇所番号, 流速1, 水温 FROM T_魚類調査箇所 WHERE 業務コード = ? AND 調査地区 = 2 AND 調査回 = 1 ORDER BY 箇所番号"),
                       {Value(fish.code)}),
                  (QStringList{QStringLiteral("1|0|14"), QStringLiteral("2|2|NULL")}));
    } else {
        // The same pair of cases in the dam edition: spot 2 of round 1 has no temperatures, while
        // the spot of round 2 has a flow of 0.
        EXPECT_EQ(rows(QStringLiteral("SELECT 調査回, 箇所番号, 流速1, 水温, 気温 FROM T_魚類調査箇所 WHERE 業務コード = ? AND 調査地区 = 1 "
                                      "ORDER BY 調査回, 箇所番号"),
                       {Value(fish.code)}),
                  (QStringList{QStringLiteral("1|1|60|11.5|18.5"), QStringLiteral("1|2|8|NULL|NULL"), QStringLiteral("1|3|2|13|18.5"),
                               QStringLiteral("2|1|0|8|18.5")}));
        EXPECT_EQ(rows(QStringLiteral("SELECT 調査地区, 調査回, 気温, 透明度 FROM T_魚類調査回_ダム湖 WHERE 業務コード = ? ORDER BY 調査地区, 調査回"),
                       {Value(fish.code)}),
                  (QStringList{QStringLiteral("2|1|22.5|3.5"), QStringLiteral("2|2|22.5|3.5"), QStringLiteral("3|1|NULL|NULL")}));
        // The first line of the depth profile lies at depth 0, so a 0 here is a value, not an
        // empty cell.
        EXPECT_EQ(rows(QStringLiteral("SELECT 水深, 水温 FROM T_魚類調査回状況 WHERE 業務コード = ? AND 調査地区 = 3 AND 整列番号 = 1"), {Value(fish.code)}),
                  QStringList{QStringLiteral("0|21.5")});
    }
    // The specimen register: every species of the results once, and one by hand.
    EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM T_魚類標本管理表 WHERE 業務コード = ?"), {Value(fish.code)}),
              number(QStringLiteral("SELECT Count(*) FROM (SELECT DISTINCT 種名 FROM (SELECT r.種名 FROM T_魚類調査結果 r INNER JOIN T_魚類調査設定 s "
                                    "ON s.調査設定ID = r.調査設定ID WHERE s.業務コード = ? UNION ALL SELECT r.種名 FROM T_魚類調査結果_ダム湖 r INNER JOIN "
                                    "T_魚類調査設定 s ON s.調査設定ID = r.調査設定ID WHERE s.業務コード = ?))"),
                     twice) +
                  1);
    // A taxon found only outside the districts.
    EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM T_調査地区外確認状況 WHERE 業務コード = ? AND 種名 = 'ナマズ'"), {Value(fish.code)}), 1);
    // The other half of the condition above: the code occurs in neither result table, since mine
    // joins the river and the lake results.
    EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM (") + mine + QStringLiteral(") x WHERE x.種コード = 19000213"), twice), 0);
    // The previous survey's synonym resolves to its species, with the check's warning.
    EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM T_魚類種名エラーチェック情報 WHERE 業務コード = ? AND 種名 = 'ブラックバス' AND エラー種別 = 2"),
                     {Value(fish.code)}),
              1);
}

TEST_P(SampleSurveyTest, ImportantSpeciesListFromTheChosenDesignations)
{
    EXPECT_EQ(rows(QStringLiteral("SELECT 特定種地域指定コード FROM T_重要種設定 WHERE 業務コード = ? ORDER BY 特定種地域指定コード"), {Value(fish.code)}),
              (QStringList{QStringLiteral("20001"), QStringLiteral("40001"), QStringLiteral("50001"), QStringLiteral("60001"), QStringLiteral("70001")}));
    // Every row's designations are ones the project chose and the species carries.
    const QStringList list = rows(QStringLiteral("SELECT 種名, 種コード, 特定種区分 FROM T_重要種一覧表 WHERE 業務コード = ?"), {Value(fish.code)});
    // The loop below checks nothing for an empty list, so without this assertion a project with no
    // important species would pass the designation check.
    ASSERT_FALSE(list.isEmpty());
    for (const QString& row : list) {
        const QStringList cells = row.split(u'|');
        // 特定種区分 holds several designation codes in one cell, one per line, parted by a carriage
        // return and line feed. Each code is looked up together with the row's species and must be
        // found exactly once. A text that is no number becomes 0 in toInt and fails that lookup.
        for (const QString& code : cells[2].split(QStringLiteral("\r\n"))) {
            EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM 特定種生物名マスタ WHERE 種コード = ? AND 特定種地域指定コード = ?"),
                             {Value(cells[1].toInt()), Value(code.toInt())}),
                      1)
                << row.toStdString();
        }
    }
    // The bar after the name belongs to the search text: the name is the first cell, so the match
    // has to end where the name ends, and a longer name that merely begins with アカザ does not
    // count.
    EXPECT_TRUE(list.filter(QStringLiteral("アカザ|")).size() >= 1);
    EXPECT_TRUE(list.filter(QStringLiteral("ニホンウナギ|")).size() >= 1);
}

// The later groups' lists, built through the list window as the fish list
// is: the six designations chosen, the species 自動取得 gathered (each
// with designations it carries), the bank where the window asks for it.
TEST_P(SampleSurveyTest, EveryLaterGroupHasItsImportantSpeciesList)
{
    // One project to look up and the species expected in its list for each edition. The editions
    // need separate lists because they do not find the same species, for instance four birds in
    // the river edition and two in the dam edition.
    struct ListCase {
        int group, subItem;
        QStringList river, dam;  // the species, in name order
    };
    // The names stand in the order the query returns them, because the lists are compared element
    // by element. Group 3 appears twice, as sub-item 1 for the flora and sub-item 2 for the base
    // map.
    const ListCase cases[] = {
        {2, 1, {QStringLiteral("カワシンジュガイ"), QStringLiteral("マシジミ")}, {QStringLiteral("カワシンジュガイ")}},
        {3, 1, {QStringLiteral("カワラノギク"), QStringLiteral("タコノアシ")}, {QStringLiteral("カワラノギク"), QStringLiteral("タコノアシ")}},
        {3, 2, {QStringLiteral("カワラノギク"), QStringLiteral("タコノアシ")}, {QStringLiteral("カワラノギク"), QStringLiteral("タコノアシ")}},
        {4, 1, {QStringLiteral("オオタカ"), QStringLiteral("コアジサシ"), QStringLiteral("ハヤブサ"), QStringLiteral("ミサゴ")},
         {QStringLiteral("オオタカ"), QStringLiteral("ミサゴ")}},
        {5, 1, {QStringLiteral("アカハライモリ")}, {QStringLiteral("アカハライモリ")}},
        {6, 1, {QStringLiteral("カワラハンミョウ")}, {QStringLiteral("カワラハンミョウ")}},
    };
    for (const ListCase& c : cases) {
        // Group and sub-item are put into one number for the failure message: the base map, group
        // 3 and sub-item 2, shows as 32.
        SCOPED_TRACE(c.group * 10 + c.subItem);
        const SampleProject* p = db->survey().find(c.group, c.subItem);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(rows(QStringLiteral("SELECT 特定種地域指定コード FROM T_重要種設定 WHERE 業務コード = ? ORDER BY 特定種地域指定コード"), {Value(p->code)}),
                  (QStringList{QStringLiteral("20001"), QStringLiteral("30001"), QStringLiteral("40001"), QStringLiteral("50001"),
                               QStringLiteral("60001"), QStringLiteral("70001")}));
        // DISTINCT because the comparison is about which species are listed, not how many rows
        // each has. The rows themselves are read again below, this time each of them in list
        // order.
        EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT 種名 FROM T_重要種一覧表 WHERE 業務コード = ? ORDER BY 種名"), {Value(p->code)}),
                  dam() ? c.dam : c.river);
        const QStringList list = rows(QStringLiteral("SELECT 種コード, 特定種区分, 左右岸コード, 整列番号 FROM T_重要種一覧表 WHERE 業務コード = ? "
                                                     "ORDER BY 整列番号"),
                                      {Value(p->code)});
        for (int i = 0; i < list.size(); ++i) {
            const QStringList cells = list[i].split(u'|');
            // The rows come sorted by 整列番号, so this requires 1, 2, 3 and so on. A list numbered 1,
            // 3 fails at its second row, where 2 is expected, and a number given twice fails as
            // well.
            EXPECT_EQ(cells[3], QString::number(i + 1));
            // Splitting an empty text still gives one empty part, which would be looked up as code
            // 0 and fail with a misleading count. Stopping here names the row that has no
            // designation.
            ASSERT_FALSE(cells[1].isEmpty()) << list[i].toStdString();
            for (const QString& code : cells[1].split(QStringLiteral("\r\n")))
                EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM 特定種生物名マスタ WHERE 種コード = ? AND 特定種地域指定コード = ?"),
                                 {Value(cells[0].toInt()), Value(code.toInt())}),
                          1)
                    << list[i].toStdString();
            // 左岸 where the window asks for the bank: the river edition's plants, amphibians and insects
            const bool bank = !dam() && (c.group == 3 || c.group == 5 || c.group == 6);
            // In the river edition groups 3, 5 and 6 must hold 1 and groups 2 and 4 Null; in the
            // dam edition all of the listed groups must hold Null. A bank stored where the window
            // does not ask for one is thus a failure too.
            EXPECT_EQ(cells[2], bank ? QStringLiteral("1") : QStringLiteral("NULL")) << list[i].toStdString();
        }
    }
    // The river birds' map of the important species and colonies, in its project folder.
    const SampleProject* birds = db->survey().find(4, 1);
    ASSERT_NE(birds, nullptr);
    const QStringList maps = rows(QStringLiteral("SELECT ファイル名 FROM T_集団分布地位置図 WHERE 業務コード = ?"), {Value(birds->code)});
    // The dam edition has no such map, so there the loop below has nothing to visit and the count
    // of 0 is the whole check.
    EXPECT_EQ(maps.size(), dam() ? 0 : 1);
    for (const QString& m : maps) EXPECT_TRUE(QFile::exists(db->dataFolder() + birds->kanri + QStringLiteral("/SyudanBunpu/") + m)) << m.toStdString();
}

TEST_P(SampleSurveyTest, PicturesLieInTheProjectFolders)
{
    // The tables store bare file names. The path is put together from the data folder, the
    // project's kanri and a subfolder for each kind of picture: Photo, Tiku, or Jizen for the
    // summary maps. The data folder's text must already end in a separator, as none is added after
    // it.
    const QString folder = db->dataFolder() + fish.kanri + u'/';
    const QStringList photos = rows(QStringLiteral("SELECT ファイル名 FROM T_写真表 WHERE 業務コード = ? ORDER BY 整列番号"), {Value(fish.code)});
    EXPECT_EQ(photos.size(), 3);
    for (const QString& f : photos) EXPECT_TRUE(QFile::exists(folder + QStringLiteral("Photo/") + f)) << f.toStdString();
    // One flag row for each of the three photos, under the same 整列番号. All are False.
    EXPECT_EQ(rows(QStringLiteral("SELECT 整列番号, 出力フラグ FROM T_写真出力フラグ WHERE 業務コード = ? ORDER BY 整列番号"), {Value(fish.code)}),
              (QStringList{QStringLiteral("1|False"), QStringLiteral("2|False"), QStringLiteral("3|False")}));
    const QStringList map = rows(QStringLiteral("SELECT ファイル名 FROM T_調査地区位置図 WHERE 業務コード = ?"), {Value(fish.code)});
    // Fatal because the next line takes the first element, which an empty list does not have.
    ASSERT_EQ(map.size(), 1);
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("Tiku/") + map.first()));
    if (dam()) {
        const QStringList summary = rows(QStringLiteral("SELECT ファイル名 FROM T_漁業遊漁実態及び主要魚種総括図 WHERE 業務コード = ?"), {Value(fish.code)});
        ASSERT_EQ(summary.size(), 2);
        // Drawings of a real size (1600 × 1200), larger than a block of the sheet.
        for (const QString& name : summary)
            EXPECT_EQ(QImage(folder + QStringLiteral("Jizen/") + name).size(), QSize(1600, 1200)) << name.toStdString();
    }
}

// Each check catches the fault it is there for, so a clean result means something.
TEST_P(SampleSurveyTest, TheChecksCatchABrokenRow)
{
    struct Case {
        const char* name;
        QString sql;       // the fault, in this test's own copy
        SqlParams params;  // its values
        QString breach;    // a part of the line reporting it
    };
    const Value project(fish.code);
    // The result tables are reached through their settings, so the faults in them pick their rows
    // with this subquery. It brings its own placeholder for the project code, which is why those
    // cases still pass one parameter although their text shows none.
    const QString settings = QStringLiteral("(SELECT 調査設定ID FROM T_魚類調査設定 WHERE 業務コード = ?)");
    // Each case damages one rule and names a piece of the message that rule must produce. For
    // example, changing entry order 2 to 5 turns 1, 2, 3 into 1, 5, 3, which the order check has
    // to report. Rewording a message in the checks means changing the matching text here.
    const std::vector<Case> cases = {
        {"a spot without its round", QStringLiteral("DELETE FROM T_魚類調査回 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 2"), {project},
         QStringLiteral("a spot of no stored round")},
        {"a result of another unit's method", QStringLiteral("UPDATE T_魚類調査結果 SET 方法ID = 999999 WHERE 調査設定ID IN %1 AND 入力順2 = 1").arg(settings),
         {project}, QStringLiteral("a result whose method is not a method of its survey setting")},
        {"two spots with one map key",
         QStringLiteral("UPDATE T_魚類調査箇所 SET GISリンクキー = (SELECT Min(GISリンクキー) FROM T_魚類調査箇所) WHERE 業務コード = ?"), {project},
         QStringLiteral("map link keys given twice")},
        {"spot keys of another prefix", QStringLiteral("UPDATE T_魚類調査箇所 SET GISリンクキー = 'X' & Mid(GISリンクキー, 2) WHERE 業務コード = ?"), {project},
         QStringLiteral("T_魚類調査箇所: spot keys")},
        {"a result without its spot's key", QStringLiteral("UPDATE T_魚類調査結果 SET GISリンクキー = Null WHERE 調査設定ID IN %1").arg(settings), {project},
         QStringLiteral("rows without their spot's map link key")},
        {"a gap in the entry order", QStringLiteral("UPDATE T_魚類調査結果 SET 入力順2 = 5 WHERE 調査設定ID IN %1 AND 入力順2 = 2").arg(settings), {project},
         QStringLiteral("T_魚類調査結果: 入力順2")},
        {"a register row out of order", QStringLiteral("UPDATE T_魚類標本管理表 SET 整列番号 = 40 WHERE 業務コード = ? AND 整列番号 = 3"), {project},
         QStringLiteral("T_魚類標本管理表: 整列番号")},
        {"a name left unresolved", QStringLiteral("UPDATE T_調査地区外確認状況 SET 種コード = Null WHERE 業務コード = ?"), {project},
         QStringLiteral("has no catalog codes")},
        {"a code no catalog holds", QStringLiteral("UPDATE T_魚類標本管理表 SET 種コード = 19999999 WHERE 業務コード = ? AND 整列番号 = 1"), {project},
         QStringLiteral("which no 種 table holds")},
        {"a table without its stamp", QStringLiteral("DELETE FROM T_データ更新日 WHERE 業務コード = ? AND テーブル番号 = ?"),
         {project, Value(tableNumber(QStringLiteral("T_魚類調査方法")))}, QStringLiteral("T_魚類調査方法: ")},
        {"a change after the last check",
         QStringLiteral("UPDATE WT_業務更新テーブル SET 更新日 = #2030/01/01# WHERE 業務コード = ? AND 更新区分 = 1 AND テーブル番号 = ?"),
         {project, Value(tableNumber(QStringLiteral("T_魚類標本管理表")))}, QStringLiteral("not species-checked since its last change")},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that faults do not add up and a breach can be traced to
        // the one statement just run.
        SampleDatabases copy(GetParam());
        ASSERT_TRUE(copy.ok()) << copy.error().toStdString();
        // The statement must have changed at least one row. Otherwise the missing breach would
        // look like a blind check, when in fact nothing had been damaged; a table number of -1
        // from a failed lookup would show up here.
        ASSERT_GT(copy.input().Execute(c.sql, c.params), 0) << c.name;
        const QStringList breaches = CheckSurveyTables(copy.input(), fish.code, 1, dam());
        // Looks for the expected message among the breaches without asking that it be the only
        // one, as one damaged row can offend several checks at once.
        EXPECT_FALSE(breaches.filter(c.breach).isEmpty()) << c.name << ": " << breaches.join(u'\n').toStdString();
    }
}

TEST_P(SampleSurveyTest, EveryTestHasACopyOfItsOwn)
{
    // Remembered before the damage, to compare with a second copy. The check for more than 0
    // matters: with no settings to begin with, the deletion would prove nothing.
    const long results = number(QStringLiteral("SELECT Count(*) FROM T_魚類調査設定 WHERE 業務コード = ?"), {Value(fish.code)});
    ASSERT_GT(results, 0);
    // Spoils this copy in both its parts, the settings in the database and a picture in the
    // project folder, since a new copy has to bring back both.
    in().Execute(QStringLiteral("DELETE FROM T_魚類調査設定"));
    QFile::remove(db->dataFolder() + fish.kanri + QStringLiteral("/Tiku/調査地区位置図.jpg"));
    // Gives up the damaged copy before the next one is opened, so that what is read afterwards
    // comes from the new one.
    db.reset();
    SampleDatabases again(GetParam());
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(vb::CLng(again.input().Scalar(QStringLiteral("SELECT Count(*) FROM T_魚類調査設定 WHERE 業務コード = ?"), {Value(fish.code)})), results);
    EXPECT_TRUE(QFile::exists(again.dataFolder() + fish.kanri + QStringLiteral("/Tiku/調査地区位置図.jpg")));
    // The configuration is shared by the whole program, so opening a copy has to point it at that
    // copy's files. Paths still leading to the earlier copy would let program code read or write
    // the wrong databases. The edition flag must match as well.
    EXPECT_EQ(AppConfig.InputDbPath, again.path(DbRole::Input));
    EXPECT_EQ(AppConfig.DataPath, again.dataFolder());
    EXPECT_EQ(AppConfig.Systemflag, dam() ? 1 : 0);
}

// The flora project's rows, table by table (bookkeeping tables included).
Counts ExpectedFloraCounts(bool dam)
{
    // Both editions have four rounds, two in each of two districts, with one setting per round.
    // The river edition's third district has no round, so it raises the district count to 3 and
    // changes none of the others.
    Counts c = {
        {QStringLiteral("T_調査担当者"), 2},      {QStringLiteral("T_調査対象河川流域"), 1}, {QStringLiteral("T_植物相調査地区"), dam ? 2 : 3},
        {QStringLiteral("T_植物時期設定"), 2},    {QStringLiteral("T_植物相調査回"), 4},     {QStringLiteral("T_調査担当者一覧"), 6},
        {QStringLiteral("T_植物相調査設定"), 4},  {QStringLiteral("T_植物相調査結果"), 12},
    };
    c[dam ? QStringLiteral("T_調査基本情報_ダム湖") : QStringLiteral("T_調査基本情報")] = 1;
    // The indexing adds the key, so in the dam edition the table is not listed at all, which
    // differs from listing it with 0.
    if (!dam) c[QStringLiteral("T_区間設定")] = 2;
    return c;
}

TEST_P(SampleSurveyTest, TheFloraProjectHoldsTheRowsEnteredThroughItsForms)
{
    const SampleProject flora = db->survey().project(3);
    ASSERT_GT(flora.code, 0);
    EXPECT_EQ(flora.subItem, 1);
    EXPECT_EQ(flora.name, dam() ? QStringLiteral("豊平峡ダム植物相調査") : QStringLiteral("石狩川植物相調査"));
    const Counts actual = ProjectRowCounts(in(), flora.code, dam());
    // Only the listed tables are compared. In contrast to the fish project, a table beyond this
    // list does not fail the test.
    for (const auto& [table, n] : ExpectedFloraCounts(dam())) {
        const auto it = actual.find(table);
        EXPECT_EQ(it == actual.end() ? 0 : it->second, n) << table.toStdString();
    }
    const Value p(flora.code);
    // The edition letter opens the map keys: RSF for a river round. A species row's own key is the
    // round's key, an underscore, RSO and the entry order in four digits, built in the query below
    // by cutting the last four characters: 7 gives 00007 and then 0007.
    const QString e = dam() ? QStringLiteral("D") : QStringLiteral("R");
    // Rounds: season, dates, weather (その他 with its text) and the map keys drawn on the first save.
    EXPECT_EQ(rows(QStringLiteral("SELECT 調査地区, 調査回, 季節コード, 調査年月日1, 調査年月日2, 天候その他 FROM T_植物相調査回 WHERE 業務コード = ? "
                                  "ORDER BY 調査地区, 調査回"),
                   {p}),
              (QStringList{QStringLiteral("1|1|1|2026/05/18|2026/05/19|NULL"), QStringLiteral("1|2|4|2026/10/05|NULL|NULL"),
                           QStringLiteral("2|1|1|2026/05/20|NULL|霧雨"), QStringLiteral("2|2|4|2026/10/06|2026/10/06|NULL")}));
    EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM T_植物相調査回 WHERE 業務コード = ? AND substr(GISリンクキー, 1, 3) = ?"), {p, Value(e + QStringLiteral("SF"))}),
              4);
    // Every species row carries its round's key and its own, numbered within the round.
    EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM (T_植物相調査結果 r INNER JOIN T_植物相調査設定 s ON s.調査設定ID = r.調査設定ID) INNER JOIN "
                                    "T_植物相調査回 k ON k.業務コード = s.業務コード AND k.調査地区 = s.調査地区 AND k.調査回 = s.調査回 "
                                    "WHERE s.業務コード = ? AND r.GISリンクキー = k.GISリンクキー AND r.結果用GISリンクキー = k.GISリンクキー || '_' || ? || "
                                    "substr('0000' || r.入力順2, -4, 4)"),
                     {p, Value(e + QStringLiteral("SO"))}),
              12);
    // The round staff under the round table's registry number, from the project's staff.
    const int32_t roundTable = tableNumber(QStringLiteral("T_植物相調査回"));
    ASSERT_GT(roundTable, 0);
    // Six is also the project's total of staff rows in the expected counts, so there are no others
    // filed under another table or under a spot. The match needs both name and affiliation to
    // agree with the project's staff list.
    EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM T_調査担当者一覧 a WHERE a.業務コード = ? AND a.テーブル番号 = ? AND a.箇所番号 IS NULL AND "
                                    "EXISTS (SELECT 1 FROM T_調査担当者 s WHERE s.業務コード = a.業務コード AND s.氏名 = a.氏名 AND s.所属 = a.所属)"),
                     {p, Value(roundTable)}),
              6);
    // The name check resolved every species of the catalog.
    EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM T_植物相調査結果 r INNER JOIN T_植物相調査設定 s ON s.調査設定ID = r.調査設定ID "
                                    "WHERE s.業務コード = ? AND (r.種コード IS NULL OR r.目録階層コード IS NULL)"),
                     {p}),
              0);
    if (!dam())
        EXPECT_EQ(rows(QStringLiteral("SELECT 調査地区, 左右岸コード, 位置その他 FROM T_植物相調査地区 WHERE 業務コード = ? ORDER BY 調査地区"), {p}),
                  (QStringList{QStringLiteral("1|1|NULL"), QStringLiteral("2|99|中州"), QStringLiteral("3|99|NULL")}));
    // The district number ends in an apostrophe, the character that closes a text in SQL, and must
    // be stored and read back as typed. The dam edition has no third district; there the bank
    // reads -1 and the distance 0 in both of its districts.
    if (!dam())
        EXPECT_EQ(rows(QStringLiteral("SELECT 地区番号 FROM T_植物相調査地区 WHERE 業務コード = ? AND 調査地区 = 3"), {p}),
                  QStringList{QStringLiteral("P-3'")});
    else
        EXPECT_EQ(rows(QStringLiteral("SELECT 調査地区, 左右岸コード, 距離1, 総合調査地区 FROM T_植物相調査地区 WHERE 業務コード = ? ORDER BY 調査地区"), {p}),
                  (QStringList{QStringLiteral("1|-1|0|0"), QStringLiteral("2|-1|0|0")}));
    // The gradient as measured: district 2's not measured (Null, not 0); hidden in the dam edition.
    EXPECT_EQ(rows(QStringLiteral("SELECT 調査地区, 河床勾配 FROM T_植物相調査地区 WHERE 業務コード = ? ORDER BY 調査地区"), {p}),
              dam() ? (QStringList{QStringLiteral("1|NULL"), QStringLiteral("2|NULL")})
                    : (QStringList{QStringLiteral("1|800"), QStringLiteral("2|NULL"), QStringLiteral("3|800")}));
    // The whole set of table checks runs on this project as well, with group 3 in place of the
    // fish project's 1, so the rules for stamps, keys and order are covered beyond the counts
    // above.
    const QStringList breaches = CheckSurveyTables(in(), flora.code, 3, dam());
    EXPECT_TRUE(breaches.isEmpty()) << breaches.join(u'\n').toStdString();
}

// Runs each test for both editions, with the edition's name at the end of the test name.
// Googletest accepts only letters, digits and underscores there and wants the names to differ, so
// SampleEditionName has to keep to that.
INSTANTIATE_TEST_SUITE_P(Editions, SampleSurveyTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
