// The confirmation-status lists over rows written into the aggregation
// copies: the groups whose entry forms are not yet in the sample survey
// (amphibians, base map, insects), the appended class runs of the amphibian
// list, and lists wide enough that a fixed counter layout would mix the
// outside-district count and the bands with the columns.

#include "AggregationFixture.h"

#include "aggregation/core/CatalogueNumbering.h"
#include "aggregation/core/EditPhase.h"
#include "aggregation/core/StatusLists.h"
#include "aggregation/fish/FishStatusLists.h"
#include "foundation/ScopedTransaction.h"

namespace fendle::test {
namespace {

class StatusListsTest : public AggregationTest {
protected:
    void SetUp() override
    {
        AggregationTest::SetUp();
        script = std::make_unique<ScriptedMessages>();
        ASSERT_TRUE(OutDBOpen());
    }

    // A step in one transaction, as the edit phase runs it: committed on 1.
    int edit(const std::function<int()>& step)
    {
        WorkspaceTransaction tx;
        tx.require();
        const int r = step();
        if (r == 1)
            tx.commit();
        else
            tx.rollback();
        return r;
    }

    // A species of the shipped catalog as the project catalogue holds it.
    GyomuMokRecord taxon(const char* name)
    {
        GyomuMokRecord r;
        auto rs = AppDb.MokurokuDb->OpenRecordset(QStringLiteral("SELECT 種コード, 属コード, 整列番号 FROM 種 WHERE 種和名 = ?"), kRsReadOnly,
                                                  {Value(QString::fromUtf8(name))});
        EXPECT_FALSE(rs->Eof()) << name;
        if (rs->Eof()) return r;
        r.種コード = rs->Fields(0).Lng();
        r.属コード = rs->Fields(1).Lng();
        r.levelCode = r.種コード;
        r.sortKey = r.生物確認種コード = rs->Fields(2).Lng();
        r.種名 = QString::fromUtf8(name);
        r.今回確認種 = true;
        return r;
    }
    // Every box is answered and recorded (the base fixture's own script ends in its set-up).
    std::unique_ptr<ScriptedMessages> script;
    int boxCount() const { return script->count(); }

    void syuExec(const QString& sql, const SqlParams& params = {}) { syu().Execute(sql, params); }
    QStringList out(const QString& table, const QString& columns, const QString& order = QStringLiteral("rowid"), int32_t code = kProject)
    {
        return QueryRows(*AppDb.OutputDb, QStringLiteral("SELECT %1 FROM [%2] WHERE 業務コード = ? ORDER BY %3").arg(columns, table, order),
                         {Value(code)});
    }
    void district(const QString& table, int32_t n, const QString& number)
    {
        syuExec(QStringLiteral("INSERT INTO [%1] (業務コード, 調査地区, 地区番号) VALUES (?, ?, ?)").arg(table), {Value(kProject), Value(n), Value(number)});
    }
    void round(const QString& table, int32_t n, const QString& season, int32_t district = 1)
    {
        syuExec(QStringLiteral("INSERT INTO [%1] (業務コード, 調査地区, 調査回, 季節コード, 季節) VALUES (?, ?, ?, ?, ?)").arg(table),
                {Value(kProject), Value(district), Value(n), Value(n), Value(season)});
    }
};

// Dam amphibians: one taxon seen in traps twice, heard three times without a
// photo and found once by other signs reads 2(3)+ in its round, district
// and district-in-round cells; no mammals leaves an empty third class.
TEST_F(StatusListsTest, DamAmphibianCellsShowTheirBandsAndEveryClassIsWritten)
{
    OpenProject(kProject, kBunyaRyohaho, 1);
    AppConfig.Systemflag = 1;
    const GyomuMokRecord frog = taxon("ニホンアマガエル"), lizard = taxon("ニホンカナヘビ");
    district(QStringLiteral("T_両爬哺地区"), 1, QStringLiteral("A-1"));
    round(QStringLiteral("T_両爬哺回F"), 1, QStringLiteral("春季"));
    round(QStringLiteral("T_両爬哺回T"), 1, QStringLiteral("春季"));
    const QString trap = QStringLiteral("INSERT INTO T_両爬哺結果T (業務コード, 調査地区, 調査回, 目録階層コード, 種コード, 種名, 両爬哺分類コード) "
                                        "VALUES (?, 1, 1, 0, ?, ?, ?)");
    syuExec(trap, {Value(kProject), Value(frog.種コード), Value(frog.種名), Value(1)});
    syuExec(trap, {Value(kProject), Value(frog.種コード), Value(frog.種名), Value(1)});
    const QString sign = QStringLiteral("INSERT INTO T_両爬哺結果F (業務コード, 調査地区, 調査回, 目録階層コード, 種コード, 種名, 両爬哺分類コード, "
                                        "個体数, 観察内容確認コード, 写真の有無) VALUES (?, 1, 1, 0, ?, ?, ?, ?, ?, ?)");
    syuExec(sign, {Value(kProject), Value(frog.種コード), Value(frog.種名), Value(1), Value(3), Value(2), Value(0)});
    syuExec(sign, {Value(kProject), Value(frog.種コード), Value(frog.種名), Value(1), Value(1), Value(5), Value(0)});
    syuExec(sign, {Value(kProject), Value(lizard.種コード), Value(lizard.種名), Value(2), Value(4), Value(2), Value(-1)});
    // stored rows of this project are replaced, another project's are kept
    AppDb.OutputDb->Execute(QStringLiteral("INSERT INTO [T_両爬哺_確認状況一覧表（ダム湖）_1] (業務コード, 出力順, 和名) VALUES (?, 7, '古い行')"),
                            {Value(kProject)});
    AppDb.OutputDb->Execute(QStringLiteral("INSERT INTO [T_両爬哺_確認状況一覧表（ダム湖）_1] (業務コード, 出力順, 和名) VALUES (?, 1, '他業務')"),
                            {Value(kOther)});

    GyomuMokList catalogue{frog, lizard};
    ASSERT_EQ(edit([&] { return Hensyu_Ryo_KakuninJyokyo(kProject, catalogue); }), 1) << logText().toStdString();
    EXPECT_EQ(boxCount(), 0);

    const QString t1 = QStringLiteral("T_両爬哺_確認状況一覧表（ダム湖）_1");
    EXPECT_EQ(out(t1, QStringLiteral("出力順, No, 和名, 両爬哺分類コード, 両爬哺分類")),
              (QStringList{"1|1|ニホンアマガエル|1|両生類", "1|1|ニホンカナヘビ|2|爬虫類", "1|<null>||0|哺乳類"}));
    EXPECT_EQ(out(t1, QStringLiteral("和名"), QStringLiteral("rowid"), kOther), QStringList{"他業務"});
    // columns: round, district, district in round; written again per class
    const QStringList columns = out(QStringLiteral("T_両爬哺_確認状況一覧表（ダム湖）_2"), QStringLiteral("横出力順, 分類, 調査地区, 調査回, コード, 名称, 両爬哺分類"));
    ASSERT_EQ(columns.size(), 9);
    EXPECT_EQ(columns.mid(0, 3), (QStringList{"1|0|0|1|1|春季|両生類", "2|1|1|0|1|A-1|両生類", "3|2|1|1|1|春季|両生類"}));
    EXPECT_EQ(columns[8], "3|2|1|1|1|春季|哺乳類");
    EXPECT_EQ(out(QStringLiteral("T_両爬哺_確認状況一覧表（ダム湖）_3"), QStringLiteral("出力順, 分類, 個体数, 両爬哺分類コード")),
              (QStringList{"1|0|2(3)+|1", "1|1|2(3)+|1", "1|2|2(3)+|1", "1|0|4|2", "1|1|4|2", "1|2|4|2"}));
    EXPECT_EQ(out(QStringLiteral("T_両爬哺_確認状況一覧表（ダム湖）_4"), QStringLiteral("種数合計１, 種数合計２, 両爬哺分類")),
              (QStringList{"1|1|両生類", "1|1|両生類", "1|1|両生類", "1|1|爬虫類", "1|1|爬虫類", "1|1|爬虫類", "0|0|哺乳類", "0|0|哺乳類",
                           "0|0|哺乳類"}));
    EXPECT_EQ(out(QStringLiteral("T_両爬哺_確認状況一覧表_5"), QStringLiteral("両爬哺分類コード, 両爬哺分類")),
              (QStringList{"1|両生類", "2|爬虫類", "0|哺乳類"}));
}

// The base map: composition districts 1 and 2 (分類 3), cross-section
// district 5 as column 1005 (分類 4); every result row counts one.
TEST_F(StatusListsTest, BaseMapColumnsAreItsDistrictsWithCrossSectionsApart)
{
    OpenProject(kProject, kBunyaPlant, kSyubetuKihonzu);
    const GyomuMokRecord reed = taxon("ヨシ"), reed2 = taxon("ツルヨシ");
    syuExec(QStringLiteral("INSERT INTO T_植物組成地区 (業務コード, 調査地区, 地区番号, 河川コード, 河川名, 距離1, 距離2) "
                           "VALUES (?, 1, 'K-1', 101, '石狩川', 12.5, 12.5), (?, 2, 'K-2', 101, '石狩川', 13, 13.25)"),
            {Value(kProject), Value(kProject)});
    syuExec(QStringLiteral("INSERT INTO T_植生断面地区 (業務コード, 調査地区, 地区番号, 河川コード, 河川名, 距離1, 距離2) "
                           "VALUES (?, 5, 'D-5', 101, '石狩川', 14, 0)"),
            {Value(kProject)});
    syuExec(QStringLiteral("INSERT INTO T_植物組成結果 (業務コード, 調査地区, 調査回, 目録階層コード, 種コード, 種名) VALUES "
                           "(?, 1, 1, 0, ?, 'ヨシ'), (?, 1, 1, 0, ?, 'ヨシ'), (?, 2, 1, 0, ?, 'ツルヨシ')"),
            {Value(kProject), Value(reed.種コード), Value(kProject), Value(reed.種コード), Value(kProject), Value(reed2.種コード)});
    syuExec(QStringLiteral("INSERT INTO T_植生断面結果 (業務コード, 調査地区, 調査回, 目録階層コード, 種コード, 種名) VALUES (?, 5, 1, 0, ?, 'ヨシ')"),
            {Value(kProject), Value(reed.種コード)});

    GyomuMokList catalogue{reed, reed2};
    ASSERT_EQ(edit([&] { return Hensyu_All_KakuninJyokyo(kProject, catalogue); }), 1) << logText().toStdString();
    EXPECT_EQ(out(QStringLiteral("T_植物_確認状況一覧表_2"), QStringLiteral("横出力順, 分類, 調査地区, 名称, 河川名, 距離")),
              (QStringList{"1|3|1|K-1|石狩川|12.5", "2|3|2|K-2|石狩川|13.0～13.25", "3|4|1005|D-5|石狩川|14.0"}));
    EXPECT_EQ(out(QStringLiteral("T_植物_確認状況一覧表_3"), QStringLiteral("出力順, 分類, 調査地区, 状況")),
              (QStringList{"1|3|1|1", "1|4|1005|1", "2|3|2|1"}));
    EXPECT_EQ(out(QStringLiteral("T_植物_確認状況一覧表_4"), QStringLiteral("分類, 調査地区, 種数")), (QStringList{"3|1|1", "3|2|1", "4|1005|1"}));
}

// Dam-edition benthic animals: the rounds of both round tables once each,
// the columns keep their season and reservoir area, each result row counts
// one; the list has no tables 4 and 5.
TEST_F(StatusListsTest, DamBenthicColumnsKeepTheirSeasonAndArea)
{
    OpenProject(kProject, kBunyaBenthos, 1);
    AppConfig.Systemflag = 1;
    const GyomuMokRecord planarian = taxon("ナミウズムシ"), snail = taxon("マルタニシ");
    syuExec(QStringLiteral("INSERT INTO T_底生地区 (業務コード, 調査地区, 地区番号, Flag, 河川環境縦断区分, ダム湖環境エリア区分名) "
                           "VALUES (?, 1, 'B-1', 0, 1, '流入河川'), (?, 2, 'B-2', 1, 3, '湖心')"),
            {Value(kProject), Value(kProject)});
    round(QStringLiteral("T_底生回"), 1, QStringLiteral("春季"));
    round(QStringLiteral("T_底生回_ダム湖"), 1, QStringLiteral("春季"), 2);
    round(QStringLiteral("T_底生回_ダム湖"), 2, QStringLiteral("夏季"), 2);
    const QString river = QStringLiteral("INSERT INTO T_底生結果 (業務コード, 調査地区, 調査回, 目録階層コード, 種コード, 種名, 個体数) VALUES (?, 1, 1, 0, ?, ?, 5)");
    syuExec(river, {Value(kProject), Value(planarian.種コード), Value(planarian.種名)});
    syuExec(river, {Value(kProject), Value(planarian.種コード), Value(planarian.種名)});
    syuExec(QStringLiteral("INSERT INTO T_底生結果_ダム湖 (業務コード, 調査地区, 調査回, 目録階層コード, 種コード, 種名, 個体数) VALUES (?, 2, 2, 0, ?, ?, 9)"),
            {Value(kProject), Value(snail.種コード), Value(snail.種名)});

    GyomuMokList catalogue{planarian, snail};
    ASSERT_EQ(edit([&] { return Hensyu_All_KakuninJyokyo(kProject, catalogue); }), 1) << logText().toStdString();
    const QString head = QStringLiteral("T_底生動物_調査時期別調査地区別一覧_");
    EXPECT_EQ(out(head + u'1', QStringLiteral("出力順, 種名")), (QStringList{"1|ナミウズムシ", "2|マルタニシ"}));
    EXPECT_EQ(out(head + u'2', QStringLiteral("横出力順, 分類, 調査地区, 季節コード, ダム湖環境エリア区分コード, 名称")),
              (QStringList{"1|0|0|1|0|春季", "2|0|0|2|0|夏季", "3|1|1|0|1|B-1", "4|1|2|0|3|B-2", "5|2|1|1|1|流入河川",
                           "6|2|1|2|1|流入河川", "7|2|2|1|3|湖心", "8|2|2|2|3|湖心"}));
    EXPECT_EQ(out(head + u'3', QStringLiteral("出力順, 分類, 個体数, 調査地区, 季節コード, ダム湖環境エリア区分コード")),
              (QStringList{"1|0|2|0|1|0", "1|1|2|1|0|1", "1|2|2|1|1|1", "2|0|1|0|2|0", "2|1|1|2|0|3", "2|2|1|2|2|3"}));
    EXPECT_FALSE(logText().contains(QStringLiteral("_4]")));
}

// Dam-edition birds: individuals per column, 種名, and the birds seen while
// moving (T_鳥類移動) in 移動中等.
TEST_F(StatusListsTest, DamBirdsCountTheirIndividualsAndTheBirdsSeenMoving)
{
    OpenProject(kProject, kBunyaBird, 1);
    AppConfig.Systemflag = 1;
    const GyomuMokRecord pheasant = taxon("キジ"), duck = taxon("オシドリ");
    district(QStringLiteral("T_鳥類地区"), 1, QStringLiteral("C-1"));
    round(QStringLiteral("T_鳥類回"), 1, QStringLiteral("冬季"));
    syuExec(QStringLiteral("INSERT INTO T_鳥類結果 (業務コード, 調査地区, 調査回, 目録階層コード, 種コード, 種名, 個体数) VALUES (?, 1, 1, 0, ?, 'キジ', 3), "
                           "(?, 1, 1, 0, ?, 'キジ', 4)"),
            {Value(kProject), Value(pheasant.種コード), Value(kProject), Value(pheasant.種コード)});
    syuExec(QStringLiteral("INSERT INTO T_鳥類移動 (業務コード, 目録階層コード, 種コード, 種名, 個体数) VALUES (?, 0, ?, 'オシドリ', 6)"),
            {Value(kProject), Value(duck.種コード)});
    syuExec(QStringLiteral("INSERT INTO T_調査地区外確認状況 (業務コード, 目録階層コード, 種コード, 種名, 個体数) VALUES (?, 0, ?, 'キジ', 50)"),
            {Value(kProject), Value(pheasant.種コード)});

    GyomuMokList catalogue{pheasant, duck};
    ASSERT_EQ(edit([&] { return Hensyu_All_KakuninJyokyo(kProject, catalogue); }), 1) << logText().toStdString();
    EXPECT_EQ(out(QStringLiteral("T_鳥類_確認状況一覧表_1"), QStringLiteral("種名, 移動中等")), (QStringList{"キジ|0", "オシドリ|6"}));
    EXPECT_EQ(out(QStringLiteral("T_鳥類_確認状況一覧表_3"), QStringLiteral("出力順, 分類, 個体数")), (QStringList{"1|0|7", "1|1|7", "1|2|7"}));
    EXPECT_EQ(out(QStringLiteral("T_鳥類_確認状況一覧表_4"), QStringLiteral("分類, 種数")), (QStringList{"0|1", "1|1", "2|1"}));
    EXPECT_EQ(out(QStringLiteral("T_鳥類_確認状況一覧表_5"), QStringLiteral("移動中等の種数合計")), QStringList{"1"});
}

// Insects: the method columns come from the collection-method master; a
// taxon caught only by light trap is marked in ライト alone.
TEST_F(StatusListsTest, InsectMethodsAreMarkedFromTheirColumns)
{
    OpenProject(kProject, kBunyaInsect, 1);
    const GyomuMokRecord cicada = taxon("アブラゼミ"), ladybird = taxon("ナナホシテントウ");
    district(QStringLiteral("T_昆虫地区"), 1, QStringLiteral("I-1"));
    round(QStringLiteral("T_昆虫回"), 1, QStringLiteral("夏季"));
    syuExec(QStringLiteral("INSERT INTO T_昆虫採集 (業務コード, 調査地区, 調査回, 採集番号, 採集方法コード) VALUES (?, 1, 1, 1, 2), (?, 1, 1, 2, 1)"),
            {Value(kProject), Value(kProject)});
    const QString result = QStringLiteral("INSERT INTO T_昆虫結果 (業務コード, 調査地区, 調査回, 採集番号, 目録階層コード, 種コード, 種名, 個体数) "
                                          "VALUES (?, 1, 1, ?, 0, ?, ?, ?)");
    syuExec(result, {Value(kProject), Value(1), Value(cicada.種コード), Value(cicada.種名), Value(3)});
    syuExec(result, {Value(kProject), Value(2), Value(ladybird.種コード), Value(ladybird.種名), Value(2)});

    GyomuMokList catalogue{cicada, ladybird};
    ASSERT_EQ(edit([&] { return Hensyu_All_KakuninJyokyo(kProject, catalogue); }), 1) << logText().toStdString();
    ASSERT_EQ(UBound(CollectionMethodCache()), 5);
    const QString marks = QStringLiteral("和名, IIf(任意 IS NULL, '-', 任意), IIf(ライト IS NULL, '-', ライト), IIf(ピットフォール IS NULL, '-', ピットフォール), "
                                         "IIf(目撃 IS NULL, '-', 目撃), IIf([その他] IS NULL, '-', [その他])");
    EXPECT_EQ(out(QStringLiteral("T_昆虫_確認状況一覧表_1"), marks),
              (QStringList{"アブラゼミ|-|○|-|-|-", "ナナホシテントウ|○|-|-|-|-"}));
    // method columns are not written as columns; table 5 counts species per method
    EXPECT_EQ(out(QStringLiteral("T_昆虫_確認状況一覧表_2"), QStringLiteral("分類")), (QStringList{"0", "1", "2"}));
    EXPECT_EQ(out(QStringLiteral("T_昆虫_確認状況一覧表_5"),
                  QStringLiteral("調査方法の種数合計1, 調査方法の種数合計2, 調査方法の種数合計3, 調査方法の種数合計4, 調査方法の種数合計5")),
              QStringList{"1|1|0|0|0"});
}

// Lists wider than 200 and than 800 columns: the outside-district count and
// the bands stay apart from the columns at positions 200, 400 and beyond.
TEST_F(StatusListsTest, WideListsKeepTheOutsideCountAndTheBandsApart)
{
    struct Case {
        int districts;
        bool write;  // the whole step, or the counters alone
    };
    for (const Case c : {Case{104, true}, Case{400, false}}) {  // 1 + 104 + 104 = 209 and 1 + 400 + 400 = 801 columns
        SCOPED_TRACE(c.districts);
        OpenProject(kProject, kBunyaRyohaho, 1);
        AppConfig.Systemflag = 1;
        for (const char* t : {"T_両爬哺地区", "T_両爬哺回F", "T_両爬哺結果F", "T_両爬哺結果T", "T_調査地区外確認状況"})
            syuExec(QStringLiteral("DELETE FROM [%1]").arg(QString::fromUtf8(t)));
        const GyomuMokRecord frog = taxon("ニホンアマガエル");
        edit([&] {
            for (int d = 1; d <= c.districts; ++d) district(QStringLiteral("T_両爬哺地区"), d, QStringLiteral("A-%1").arg(d));
            return 1;
        });
        round(QStringLiteral("T_両爬哺回F"), 1, QStringLiteral("春季"));
        // the last district: 1 seen, (2) heard; the taxon also 5 outside the districts
        const QString sign = QStringLiteral("INSERT INTO T_両爬哺結果F (業務コード, 調査地区, 調査回, 目録階層コード, 種コード, 種名, 両爬哺分類コード, "
                                            "個体数, 観察内容確認コード, 写真の有無) VALUES (?, ?, 1, 0, ?, ?, 1, ?, ?, 0)");
        syuExec(sign, {Value(kProject), Value(c.districts), Value(frog.種コード), Value(frog.種名), Value(1), Value(1)});
        syuExec(sign, {Value(kProject), Value(c.districts), Value(frog.種コード), Value(frog.種名), Value(2), Value(2)});
        syuExec(QStringLiteral("INSERT INTO T_調査地区外確認状況 (業務コード, 目録階層コード, 種コード, 種名, 個体数) VALUES (?, 0, ?, ?, 5)"),
                {Value(kProject), Value(frog.種コード), Value(frog.種名)});

        GyomuMokList catalogue{frog};
        StatusColumnList columns;
        ASSERT_EQ(GetKakuninColumns(kProject, QStringLiteral("両爬哺"), columns), 1);
        ASSERT_EQ(columns.size() - 1, static_cast<size_t>(1 + 2 * c.districts));
        StatusWorkList list = SelectStatusTaxa(catalogue);
        SizeStatusCounters(list, columns, 3);
        ASSERT_EQ(CountKakunin(kProject, QStringLiteral("両爬哺"), columns, list), 1);
        ASSERT_EQ(CountIdouKakunin(kProject, QStringLiteral("両爬哺"), list), 1);
        const size_t last = columns.size() - 1;  // the last district in round 1
        EXPECT_EQ(list[0].count(last, 1), 1);
        EXPECT_EQ(list[0].count(last, 2), 2);
        EXPECT_EQ(list[0].outside, 5);
        // column 200 is a district (or a district in round 1) the taxon was not found in
        EXPECT_EQ(list[0].count(200, 1), 0);
        EXPECT_EQ(list[0].count(200, 2), 0);

        if (!c.write) continue;
        ASSERT_EQ(edit([&] { return Hensyu_Ryo_KakuninJyokyo(kProject, catalogue); }), 1) << logText().toStdString();
        EXPECT_EQ(out(QStringLiteral("T_両爬哺_確認状況一覧表（ダム湖）_3"), QStringLiteral("出力順, 調査地区, 個体数"), QStringLiteral("rowid"))
                      .mid(0, 3),
                  (QStringList{"1|0|1(2)", QStringLiteral("1|%1|1(2)").arg(c.districts), QStringLiteral("1|%1|1(2)").arg(c.districts)}));
        EXPECT_EQ(out(QStringLiteral("T_両爬哺_確認状況一覧表_5"), QStringLiteral("移動中等の種数合計"), QStringLiteral("rowid")).value(0), "1");
    }
}

// The river fish list over a wide district list: column 200 is a district
// of its own and the individuals outside the districts stay in 移動中等.
TEST_F(StatusListsTest, AWideFishListKeepsColumn200ForItsDistrict)
{
    OpenProject(kProject, kBunyaFish, 1);
    const GyomuMokRecord ayu = taxon("アユ");
    // no rounds or methods: columns 1 .. 210 are districts 1 .. 210
    edit([&] {
        for (int d = 1; d <= 210; ++d) district(QStringLiteral("T_魚類地区"), d, QStringLiteral("St.%1").arg(d));
        return 1;
    });
    syuExec(QStringLiteral("INSERT INTO T_魚類箇所 (業務コード, 調査地区, 調査回, 箇所番号, 水域環境区分コード, 水域環境区分) VALUES (?, 200, 1, 1, 1, '瀬')"),
            {Value(kProject)});
    syuExec(QStringLiteral("INSERT INTO T_魚類結果 (業務コード, 調査地区, 調査回, 箇所番号, 目録階層コード, 種コード, 種名, 個体数) "
                           "VALUES (?, 200, 1, 1, 0, ?, 'アユ', 7)"),
            {Value(kProject), Value(ayu.種コード)});
    syuExec(QStringLiteral("INSERT INTO T_調査地区外確認状況 (業務コード, 目録階層コード, 種コード, 種名, 個体数) VALUES (?, 0, ?, 'アユ', 3)"),
            {Value(kProject), Value(ayu.種コード)});
    GyomuMokList catalogue{ayu};
    ASSERT_EQ(edit([&] { return Hensyu_Gyo_KakuninJyokyo(kProject, catalogue); }), 1) << logText().toStdString();
    // columns 1 .. 210 the districts, 211 the spot's class
    EXPECT_EQ(out(QStringLiteral("T_魚類_確認状況一覧表_3"), QStringLiteral("分類, コード, 個体数")), (QStringList{"1|200|7", "2|211|7"}));
    EXPECT_EQ(out(QStringLiteral("T_魚類_確認状況一覧表_1"), QStringLiteral("総合計, 移動中等")), QStringList{"7|3"});
    EXPECT_EQ(out(QStringLiteral("T_魚類_確認状況一覧表_5"), QStringLiteral("移動中等の個体数合計, 移動中等の種数合計")), QStringList{"3|1"});
}

// A group a step does not serve leaves its tables untouched; river-edition
// birds have no list.
TEST_F(StatusListsTest, GroupsNotServedWriteNothing)
{
    AppDb.OutputDb->Execute(QStringLiteral("INSERT INTO T_鳥類_確認状況一覧表_1 (業務コード, 出力順, 種名) VALUES (?, 1, '残る行')"), {Value(kProject)});
    GyomuMokList catalogue{taxon("アユ")};
    OpenProject(kProject, kBunyaBird, 1);
    AppConfig.Systemflag = 0;
    EXPECT_EQ(edit([&] { return Hensyu_All_KakuninJyokyo(kProject, catalogue); }), 1);
    EXPECT_EQ(edit([&] { return Hensyu_Gyo_KakuninJyokyo(kProject, catalogue); }), 1);
    EXPECT_EQ(edit([&] { return Hensyu_Ryo_KakuninJyokyo(kProject, catalogue); }), 1);
    EXPECT_EQ(edit([&] { return Hensyu_Gyo_SyousaiKakunin(kProject, catalogue); }), 1);
    EXPECT_EQ(out(QStringLiteral("T_鳥類_確認状況一覧表_1"), QStringLiteral("種名")), QStringList{"残る行"});
    EXPECT_TRUE(out(QStringLiteral("T_魚類_確認状況一覧表_1"), QStringLiteral("*")).isEmpty());
    EXPECT_FALSE(logText().contains(QStringLiteral("T_鳥類_確認状況一覧表")));
}

// A source that cannot be opened or a value the tally cannot read ends the
// step with -1 before any table is written.
TEST_F(StatusListsTest, AnUnreadableSourceOrValueEndsTheStep)
{
    OpenProject(kProject, kBunyaInsect, 1);
    const GyomuMokRecord cicada = taxon("アブラゼミ");
    district(QStringLiteral("T_昆虫地区"), 1, QStringLiteral("I-1"));
    round(QStringLiteral("T_昆虫回"), 1, QStringLiteral("夏季"));
    GyomuMokList catalogue{cicada};
    // a Null count the tally reads
    syuExec(QStringLiteral("DROP VIEW Q_昆虫_調査結果"));
    syuExec(QStringLiteral("CREATE VIEW Q_昆虫_調査結果 AS SELECT 業務コード, 目録階層コード, 種コード, 調査地区, 調査回, NULL AS 個体数, "
                           "1 AS 採集方法コード FROM T_昆虫結果"));
    syuExec(QStringLiteral("INSERT INTO T_昆虫結果 (業務コード, 調査地区, 調査回, 目録階層コード, 種コード, 種名) VALUES (?, 1, 1, 0, ?, 'アブラゼミ')"),
            {Value(kProject), Value(cicada.種コード)});
    EXPECT_EQ(edit([&] { return Hensyu_All_KakuninJyokyo(kProject, catalogue); }), -1);
    EXPECT_EQ(boxCount(), 1);
    EXPECT_TRUE(out(QStringLiteral("T_昆虫_確認状況一覧表_1"), QStringLiteral("*")).isEmpty());
    // no result source at all
    syuExec(QStringLiteral("DROP VIEW Q_昆虫_調査結果"));
    EXPECT_EQ(edit([&] { return Hensyu_All_KakuninJyokyo(kProject, catalogue); }), -1);
    EXPECT_TRUE(logText().contains(QStringLiteral("Error: [Q_昆虫_調査結果]のOpenに失敗しました。 <Hensyu_All_KakuninJyokyo>")));
    EXPECT_TRUE(out(QStringLiteral("T_昆虫_確認状況一覧表_1"), QStringLiteral("*")).isEmpty());
}

}  // namespace
}  // namespace fendle::test
