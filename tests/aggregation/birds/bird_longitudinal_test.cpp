// The longitudinal distribution tables of birds over the sample survey's
// bird project: the sample as entered (the main river and the tributary
// 豊平川 with its spot and tied habitat marks, three periods, カワセミ with
// season totals 2, 7 and 5, ハクセキレイ counted 4 and 6 at one spot, カワウ
// by two methods, moving birds with and without a distance), then the cases
// set in the copies between the collect and the edit phase (a river row
// without a code, distances missing or out of order, a taxon missing from the
// catalogue, no season list), the dam edition, a rerun, a cancel and a
// failure.

#include "aggregation/core/SampleGroupEditFixture.h"

#include "aggregation/birds/BirdLongitudinalTables.h"
#include "foundation/DbAccess.h"
#include "foundation/ProgressWindow.h"

#include <QLabel>
#include <QListWidget>

namespace fendle::test {
namespace bird_longitudinal_test {

const QString kMain = QStringLiteral("T_鳥類_流程分布_本川の個体数_");
const QString kTributary = QStringLiteral("T_鳥類_流程分布_支川の個体数_");
constexpr int32_t kIshikari = 810101;

QStringList allTables()
{
    QStringList out;
    for (int kind = 1; kind <= 2; ++kind)
        for (int river = 1; river <= 2; ++river) out << Hensyu_Cyo_Ryutei_TableNames(kind, river);
    return out;
}

TEST(BirdLongitudinalTexts, RanksDistancesAndTableNames)
{
    using Totals = std::array<std::optional<double>, 22>;
    const auto totals = [](std::initializer_list<std::pair<int, double>> values) {
        Totals t;
        for (const auto& [cls, v] : values) t[static_cast<size_t>(cls)] = v;
        return t;
    };
    const struct {
        Totals totals;
        const char *first, *second, *third;
    } ranks[] = {
        {totals({}), "", "", ""},
        {totals({{2, 20}}), "湛水", "", ""},
        // equal totals share a rank in class order; a fourth distinct total is not shown
        {totals({{7, 5}, {1, 5}, {12, 1}, {13, 1}, {20, 0.5}, {21, 0.25}}), "流水、砂地", "広葉樹林、針葉樹林", "人工構造物"},
        // every total 0: nothing ranked; a 0 after positive totals takes the next rank
        {totals({{1, 0}, {2, 0}}), "", "", ""},
        {totals({{3, 4}, {4, 0}}), "ワンド・たまり", "沈水・浮葉植物群落", ""},
    };
    for (const auto& r : ranks) {
        const auto got = RankRyuteiHabitats(r.totals);
        EXPECT_EQ(got[1], QString::fromUtf8(r.first));
        EXPECT_EQ(got[2], QString::fromUtf8(r.second));
        EXPECT_EQ(got[3], QString::fromUtf8(r.third));
    }
    const struct {
        double d1, d2;
        const char* text;
    } distances[] = {{10, 12, "10～12km"}, {2.5, 3, "2.5～3km"}, {2.5, 2.5, "2.5km"}, {3, 2.5, "3km"}, {0, 0, "0km"}, {12.125, 0, "12.125km"}};
    for (const auto& d : distances) EXPECT_EQ(RyuteiDistanceText(d.d1, d.d2), QString::fromUtf8(d.text)) << d.text;
    EXPECT_EQ(Hensyu_Cyo_Ryutei_TableNames(1, 1).size(), 8);
    EXPECT_EQ(Hensyu_Cyo_Ryutei_TableNames(1, 2).last(), kTributary + QStringLiteral("全期間_8"));
    EXPECT_EQ(Hensyu_Cyo_Ryutei_TableNames(2, 1), (QStringList{kMain + QStringLiteral("時期別_1"), kMain + QStringLiteral("時期別_2"),
                                                               kMain + QStringLiteral("時期別_3"), kMain + QStringLiteral("時期別_4"),
                                                               kMain + QStringLiteral("時期別_5")}));
    EXPECT_EQ(allTables().size(), 26);
}

class BirdLongitudinalTest : public SampleGroupEditTest {
protected:
    BirdLongitudinalTest() : SampleGroupEditTest(kBunyaBird, 1) {}
    QStringList table(const QString& stem, const QString& name, const QString& columns, const QString& order = QStringLiteral("出力順"))
    {
        return rows(stem + name, columns, order);
    }
    long rowCount(const QString& table)
    {
        return vb::CLng(out().Scalar(QStringLiteral("SELECT COUNT(*) FROM [%1] WHERE 業務コード = ?").arg(table), {Value(project.code)}));
    }
    long projectRows(const QStringList& tables)
    {
        long n = 0;
        for (const QString& t : tables) n += rowCount(t);
        return n;
    }
    void aggExec(const QString& sql) { agg().Execute(sql, {Value(project.code)}); }
};

// The sample as entered: one main river, the moving birds as district 999999.
TEST_P(BirdLongitudinalTest, TheSample)
{
    ScriptedMessages boxes;
    if (dam()) {
        // the dam edition neither empties nor fills the tables
        ASSERT_EQ(collect(), 1);
        for (const QString& t : allTables())
            out().Execute(QStringLiteral("INSERT INTO [%1] (業務コード) VALUES (?)").arg(t), {Value(project.code)});
        const QStringList before = snapshot({QStringLiteral("T_鳥類_流程分布_")});
        ASSERT_EQ(edit(), 1) << runLog.text().toStdString();
        EXPECT_EQ(snapshot({QStringLiteral("T_鳥類_流程分布_")}), before);
        EXPECT_FALSE(runLog.text().contains(QStringLiteral("Hensyu_Cyo_Ryutei")));
        return;
    }
    ASSERT_NE(MsgFrm::Open(nullptr), nullptr);
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    const QString all = QStringLiteral("全期間_");
    // rows: one per taxon and method in catalogue order; オオタカ and カワウ by two methods;
    // 最大期 of カワセミ is its largest season total, 7 of 2, 7 and 5
    const QStringList heads = table(kMain, all + u'1', QStringLiteral("No, 種名, 調査方法コード, 調査方法, 最大期"));
    ASSERT_EQ(heads.size(), 20);
    EXPECT_EQ(heads.filter(QStringLiteral("|カワウ|")).size(), 2);
    EXPECT_EQ(heads.filter(QStringLiteral("|カワセミ|")).size(), 1);
    EXPECT_TRUE(heads.filter(QStringLiteral("|カワセミ|"))[0].endsWith(QStringLiteral("|スポットセンサス法|7")));
    EXPECT_EQ(heads.first(), QStringLiteral("1|コガモ|1|スポットセンサス法|12"));
    EXPECT_EQ(heads.filter(QStringLiteral("|オオタカ|")),
              (QStringList{QStringLiteral("10|オオタカ|0|移動中等|1"), QStringLiteral("11|オオタカ|1|スポットセンサス法|1")}));
    // columns along the river: start distance, end distance, district; moving birds per distance
    EXPECT_EQ(table(kMain, all + u'2', QStringLiteral("横出力順, 河川名, 河川環境縦断区分, 箇所番号, 縦断距離, 環境区分1位"), QStringLiteral("横出力順")),
              (QStringList{QStringLiteral("1|石狩川|中流区間|B-1|0km|湛水"), QStringLiteral("2|石狩川|中流区間|P-1|0km|湛水"),
                           QStringLiteral("3|石狩川|中流区間|L-1|0km|湛水"), QStringLiteral("4|石狩川|中流区間|N-1|0km|湛水"),
                           QStringLiteral("5|石狩川|||<null>|"), QStringLiteral("6|石狩川|中流区間|S-1|10～12km|湛水"),
                           QStringLiteral("7|石狩川|中流区間|C-1|10～12km|湛水"), QStringLiteral("8|石狩川|||11.5km|"),
                           QStringLiteral("9|石狩川|||12km|")}));
    // the seasons and their totals: the third period from round 3
    EXPECT_EQ(table(kMain, all + u'6', QStringLiteral("横出力順, 調査回, 季節コード, 季節, 時期"), QStringLiteral("横出力順")),
              (QStringList{QStringLiteral("1|1|11|繁殖期|2026年6月"), QStringLiteral("2|2|12|越冬期|2027年1月"),
                           QStringLiteral("3|3|14|秋の渡り期|2026年9月")}));
    EXPECT_EQ(table(kMain, all + u'8', QStringLiteral("出力順, 調査回, 分類, 個体数, 種数")),
              (QStringList{QStringLiteral("11|1|1|18|6"), QStringLiteral("12|1|2|23|2"), QStringLiteral("13|1|3|7|1"),
                           QStringLiteral("14|1|4|65|14"), QStringLiteral("21|2|1|50|5"), QStringLiteral("24|2|4|52|5"),
                           QStringLiteral("31|3|1|5|1"), QStringLiteral("34|3|4|5|1")}));
    // by period: one block per period, numbered from 1 in each
    EXPECT_EQ(table(kMain, QStringLiteral("時期別_2"), QStringLiteral("調査回, 季節, 横出力順, 箇所番号, 縦断距離"), QStringLiteral("調査回, 横出力順")),
              (QStringList{QStringLiteral("1|繁殖期|1|B-1|0km"), QStringLiteral("1|繁殖期|2|P-1|0km"), QStringLiteral("1|繁殖期|3|L-1|0km"),
                           QStringLiteral("1|繁殖期|4|N-1|0km"), QStringLiteral("1|繁殖期|5|S-1|10～12km"), QStringLiteral("1|繁殖期|6|C-1|10～12km"),
                           QStringLiteral("1|繁殖期|7||11.5km"), QStringLiteral("2|越冬期|1|S-1|10～12km"), QStringLiteral("2|越冬期|2||12km"),
                           QStringLiteral("3|秋の渡り期|1|S-1|10～12km")}));
    EXPECT_EQ(table(kMain, QStringLiteral("時期別_5"), QStringLiteral("調査回, 分類, 科名, 種名, 個体数, 種数"), QStringLiteral("調査回, 出力順")),
              (QStringList{QStringLiteral("1|1|6|6|18|6"), QStringLiteral("1|2|1|2|23|2"), QStringLiteral("1|3|1|1|7|1"),
                           QStringLiteral("1|4|11|14|65|14"), QStringLiteral("2|1|4|5|50|5"), QStringLiteral("2|4|4|5|52|5"),
                           QStringLiteral("3|1|1|1|5|1"), QStringLiteral("3|4|1|1|5|1")}));
    // the tributary 豊平川: its own tables, the habitat ranks with ties and "+"
    EXPECT_EQ(table(kTributary, all + u'2', QStringLiteral("横出力順, 河川名, 河川環境縦断区分, 箇所番号, 縦断距離, 環境区分1位, 環境区分2位, 環境区分3位"),
                    QStringLiteral("横出力順")),
              QStringList{QStringLiteral("1|豊平川|下流区間|T-1|3～5km|流水、砂地|広葉樹林、針葉樹林|人工構造物")});
    EXPECT_EQ(table(kTributary, all + u'1', QStringLiteral("出力順, 種名, 最大期")), (QStringList{QStringLiteral("1|マガモ|4"), QStringLiteral("2|カワセミ|1")}));
    EXPECT_EQ(table(kTributary, all + u'4', QStringLiteral("出力順, 箇所番号, 分類, 個体数, 種数, 備考")), (QStringList{QStringLiteral("1|T-1|1|5|2|"), QStringLiteral("1|T-1|4|5|2|")}));
    EXPECT_EQ(table(kTributary, all + u'8', QStringLiteral("出力順, 個体数")), (QStringList{QStringLiteral("11|5"), QStringLiteral("14|5")}));
    EXPECT_EQ(table(kTributary, QStringLiteral("時期別_1"), QStringLiteral("調査回, 出力順, 種名, 小計")), (QStringList{QStringLiteral("1|1|マガモ|4"), QStringLiteral("1|2|カワセミ|1")}));
    EXPECT_TRUE(ProgressLines().join(u'\n').contains(QStringLiteral("《T_鳥類_流程分布_本川の個体数_時期別_5》 出力完了")))
        << ProgressLines().join(u'\n').toStdString();
    MsgFrm::CloseRun();

    // a rerun writes the same rows; a row left over in a table is replaced
    const QStringList first = snapshot({QStringLiteral("T_鳥類_流程分布_")});
    out().Execute(QStringLiteral("INSERT INTO [%1全期間_1] (業務コード, 出力順) VALUES (?, 1)").arg(kTributary), {Value(project.code)});
    release();
    ASSERT_EQ(run(), 1);
    EXPECT_EQ(snapshot({QStringLiteral("T_鳥類_流程分布_")}), first);
}

INSTANTIATE_TEST_SUITE_P(Editions, BirdLongitudinalTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

class BirdLongitudinalRiverTest : public BirdLongitudinalTest {
protected:
    // The cases the sample lacks, set in the copies (and the input's river list).
    void addCases()
    {
        const Value p(project.code);
        // a river row without a code (left out of the list)
        db->input().Execute(QStringLiteral("INSERT INTO T_調査対象河川流域 (業務コード, 分野コード, 整列番号, 河川コード, 河川区分コード) "
                                           "VALUES (?, 4, 3, NULL, 2)"),
                            {p});
        // a taxon the catalogue does not hold
        aggExec(QStringLiteral("INSERT INTO T_鳥類結果 (業務コード, 調査地区, 調査回, 目録階層コード, 種コード, 種名, 方法コード, 鳥類調査方法, 個体数) "
                               "VALUES (?, 1, 1, 0, 99999999, '不明種', 1, 'スポットセンサス法', 9)"));
        // distances: a range, an end at the start, none
        aggExec(QStringLiteral("UPDATE T_鳥類地区 SET 距離1 = 2.5, 距離2 = 3 WHERE 業務コード = ? AND 調査地区 = 5"));
        aggExec(QStringLiteral("UPDATE T_鳥類地区 SET 距離1 = 2.5, 距離2 = 2.5 WHERE 業務コード = ? AND 調査地区 = 3"));
        aggExec(QStringLiteral("UPDATE T_鳥類地区 SET 距離1 = NULL, 距離2 = NULL WHERE 業務コード = ? AND 調査地区 = 4"));
    }
};

TEST_P(BirdLongitudinalRiverTest, TheCasesTheSampleLacks)
{
    ScriptedMessages boxes;
    ASSERT_EQ(collect(), 1);
    addCases();
    ASSERT_EQ(edit(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    const QString all = QStringLiteral("全期間_");

    // seasons in the order of their first round
    EXPECT_EQ(table(kMain, all + u'6', QStringLiteral("横出力順, 季節コード, 季節"), QStringLiteral("横出力順")),
              (QStringList{QStringLiteral("1|11|繁殖期"), QStringLiteral("2|12|越冬期"), QStringLiteral("3|14|秋の渡り期")}));
    // 最大期 is the largest season total (7 of 2, 7, 5); the unknown taxon has no row
    const QStringList heads = table(kMain, all + u'1', QStringLiteral("出力順, 種名, 調査方法, 最大期"));
    EXPECT_EQ(heads.size(), 20);
    EXPECT_TRUE(heads.filter(QStringLiteral("不明種")).isEmpty());
    const QStringList kawasemi = heads.filter(QStringLiteral("|カワセミ|"));
    ASSERT_EQ(kawasemi.size(), 1);
    EXPECT_TRUE(kawasemi[0].endsWith(QStringLiteral("|スポットセンサス法|7")));
    const QString kawasemiRow = kawasemi[0].section(u'|', 0, 0);
    const QStringList sekirei = heads.filter(QStringLiteral("|ハクセキレイ|スポットセンサス法|"));
    ASSERT_EQ(sekirei.size(), 1);
    const QString sekireiRow = sekirei[0].section(u'|', 0, 0);

    // columns: the distance cases, sorted along the river
    const QStringList columns = table(kMain, all + u'2', QStringLiteral("横出力順, 箇所番号, 縦断距離"), QStringLiteral("横出力順"));
    EXPECT_EQ(columns, (QStringList{QStringLiteral("1|P-1|0km"), QStringLiteral("2|N-1|0km"), QStringLiteral("3||<null>"),
                                    QStringLiteral("4|B-1|2.5km"), QStringLiteral("5|L-1|2.5～3km"), QStringLiteral("6|S-1|10～12km"),
                                    QStringLiteral("7|C-1|10～12km"), QStringLiteral("8||11.5km"), QStringLiteral("9||12km")}));
    // a cell is the largest count of the species at the spot: 6 of 4 and 6 (ハクセキレイ at S-1)
    EXPECT_EQ(QueryRows(out(), QStringLiteral("SELECT 横出力順, 種数 FROM [%1全期間_3] WHERE 業務コード = ? AND 出力順 = ?").arg(kMain),
                        {Value(project.code), Value(sekireiRow.toInt())}),
              QStringList{QStringLiteral("6|6")});
    EXPECT_EQ(QueryRows(out(), QStringLiteral("SELECT 横出力順, 種数 FROM [%1全期間_3] WHERE 業務コード = ? AND 出力順 = ?").arg(kMain),
                        {Value(project.code), Value(kawasemiRow.toInt())}),
              QStringList{QStringLiteral("6|7")});
    // season cells of カワセミ, and the season totals: season 3 class 1 is 31
    EXPECT_EQ(QueryRows(out(), QStringLiteral("SELECT 調査回, 種数 FROM [%1全期間_7] WHERE 業務コード = ? AND 出力順 = ? ORDER BY 調査回").arg(kMain),
                        {Value(project.code), Value(kawasemiRow.toInt())}),
              (QStringList{QStringLiteral("1|2"), QStringLiteral("2|7"), QStringLiteral("3|5")}));
    const QStringList seasonTotals = table(kMain, all + u'8', QStringLiteral("出力順, 調査回, 分類, 個体数, 種数"));
    EXPECT_TRUE(seasonTotals.contains(QStringLiteral("31|3|1|5|1"))) << seasonTotals.join(u' ').toStdString();
    EXPECT_TRUE(seasonTotals.contains(QStringLiteral("34|3|4|5|1")));
    // class 1 over all periods: 10 taxa (the unknown one too); the largest season
    // total is winter's 50 (24 + 12 + 1 + 7 + 6), with its 5 species
    const QStringList classes = table(kMain, all + u'5', QStringLiteral("分類, 種名, 個体数, 種数"));
    ASSERT_FALSE(classes.isEmpty());
    EXPECT_EQ(classes[0], QStringLiteral("1|10|50|5")) << classes.join(u' ').toStdString();

    // the main river's third period is a block of its own, numbered from 1
    EXPECT_EQ(QueryRows(out(), QStringLiteral("SELECT 横出力順, 箇所番号, 環境区分1位 FROM [%1時期別_2] WHERE 業務コード = ? AND 調査回 = 3").arg(kMain),
                        {Value(project.code)}),
              QStringList{QStringLiteral("1|S-1|流水")});
    EXPECT_EQ(QueryRows(out(), QStringLiteral("SELECT 出力順, 種名, 小計 FROM [%1時期別_1] WHERE 業務コード = ? AND 調査回 = 3").arg(kMain),
                        {Value(project.code)}),
              QStringList{QStringLiteral("1|カワセミ|5")});
}

// No season list: no season heads, cells or totals; the class totals of all
// periods have no season to take their largest total from.
TEST_P(BirdLongitudinalRiverTest, NoSeasonList)
{
    ASSERT_EQ(collect(), 1);
    aggExec(QStringLiteral("DELETE FROM T_鳥類時期設定 WHERE 業務コード = ?"));
    ASSERT_EQ(edit(), 1) << runLog.text().toStdString();
    const QString all = QStringLiteral("全期間_");
    for (const char* n : {"6", "7", "8"}) EXPECT_EQ(rowCount(kMain + all + QString::fromUtf8(n)), 0) << n;
    EXPECT_EQ(table(kMain, all + u'5', QStringLiteral("分類, 種名, 個体数, 種数")),
              (QStringList{QStringLiteral("1|9|0|0"), QStringLiteral("2|2|0|0"), QStringLiteral("3|1|0|0"), QStringLiteral("4|17|0|0")}));
    EXPECT_EQ(rowCount(kMain + all + u'1'), 20);
}

// A cancel in the column table: 0, the line naming the step, everything rolled back.
TEST_P(BirdLongitudinalRiverTest, ACancelInTheColumnTable)
{
    ASSERT_EQ(run(), 1);
    const QStringList before = snapshot({QStringLiteral("T_鳥類_")});
    release();
    ASSERT_EQ(collect(), 1);
    aggExec(QStringLiteral("UPDATE T_鳥類結果 SET 個体数 = 個体数 + 1 WHERE 業務コード = ?"));
    // the first open after the row table got its rows is the column table's
    // (the row table's target and source, then the column table's target)
    ASSERT_NE(MsgFrm::Open(nullptr), nullptr);
    int opens = 0;
    SetOpenRecordsetHookForTest([&](int) {
        MsgFrm* f = MsgFrm::Current();
        if (f && !ProgressCancelled && f->Lbl_Msg[1]->text().startsWith(QStringLiteral("鳥類流程分布 - 本川・全期間")) && ++opens == 3)
            ProgressCancelled = true;
    });
    const int result = edit();
    SetOpenRecordsetHookForTest({});
    ProgressCancelled = false;
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(runLog.text().contains(QStringLiteral("[キャンセル]ボタンが押されました。 <Hensyu_Cyo_Ryutei_2>"))) << runLog.text().toStdString();
    EXPECT_EQ(snapshot({QStringLiteral("T_鳥類_")}), before);
}

// A source that cannot be read: -1 after the open-failure line, the output as it was.
TEST_P(BirdLongitudinalRiverTest, AFailedSourceLeavesTheOutput)
{
    ASSERT_EQ(run(), 1);
    const QStringList before = snapshot({QStringLiteral("T_鳥類_")});
    release();
    ASSERT_EQ(collect(), 1);
    agg().Execute(QStringLiteral("DROP VIEW Q_鳥類_流程分布_3"));
    ScriptedMessages boxes;
    boxes.answer(vbNo).answer(vbNo).answer(vbNo);
    EXPECT_EQ(edit(), -1);
    EXPECT_TRUE(runLog.text().contains(QStringLiteral("Error: [Q_鳥類_流程分布_3]のOpenに失敗しました。 <Hensyu_Cyo_Ryutei_3>")))
        << runLog.text().toStdString();
    EXPECT_EQ(snapshot({QStringLiteral("T_鳥類_")}), before);
}

INSTANTIATE_TEST_SUITE_P(River, BirdLongitudinalRiverTest, ::testing::Values(SampleEdition::River),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace bird_longitudinal_test
}  // namespace fendle::test
