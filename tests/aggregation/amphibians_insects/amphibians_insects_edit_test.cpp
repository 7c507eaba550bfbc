// The amphibian, reptile and mammal dispatcher and the insect dispatcher over
// the sample survey in both editions: their steps per edition, the trap,
// field-sign and insect sheets as the report sheets read them, a failing first
// sheet stopping the run before the field-sign sheets, the notice naming only
// the sheets later work builds; the frame of the insect identification
// records with its count cells, and its species-category lookups.

#include "aggregation/core/SampleGroupEditFixture.h"

#include <QLabel>

namespace fendle::test {
namespace {

TEST(AmphibianInsectDispatchers, StepsOfEachEdition)
{
    const QStringList trap = {"Hensyu_All_TikuIchizu", "Hensyu_RyoT_Genticyosa1_1", "Hensyu_RyoT_Genticyosa1_2",
                              "Hensyu_RyoT_Genticyosa1_3", "Hensyu_RyoT_Genticyosa1_4"};
    const QStringList sign = {"Hensyu_RyoF_Genticyosa1_1", "Hensyu_RyoF_Genticyosa1_2", "Hensyu_RyoF_Genticyosa1_3"};
    const QStringList lists = {"Hensyu_Ryo_HyohonKanri", "Hensyu_Ryo_CyosaJissiJyokyo1", "Hensyu_Ryo_CyosaJissiJyokyo2",
                               "Hensyu_Ryo_CyosaJissiJyokyo3"};
    EXPECT_EQ(HensyuChainNames(RyoMainSteps(), false),
              trap + QStringList{"Hensyu_RyoT_Genticyosa2"} + sign + QStringList{"Hensyu_RyoF_Genticyosa2"} + lists);
    EXPECT_EQ(HensyuChainNames(RyoMainSteps(), true), trap + QStringList{"Hensyu_RyoT_Genticyosa2_Dam"} + sign +
                                                          QStringList{"Hensyu_RyoF_Genticyosa2_Dam"} + lists +
                                                          QStringList{"Hensyu_Ryo_JyuyoItiJyoho"});

    const QStringList head = {"Hensyu_All_TikuIchizu", "Hensyu_Kon_Genticyosa1", "Hensyu_Kon_Genticyosa2", "Hensyu_Kon_Genticyosa3"};
    const QStringList tail = {"Hensyu_Kon_HyohonKanri", "Hensyu_Kon_CyosaJissiJyokyo1", "Hensyu_Kon_CyosaJissiJyokyo2",
                              "Hensyu_Kon_CyosaJissiJyokyo3", "Hensyu_Kon_DoteiKekka"};
    EXPECT_EQ(HensyuChainNames(KonMainSteps(), false), head + QStringList{"Hensyu_Kon_Genticyosa_2"} + tail);
    EXPECT_EQ(HensyuChainNames(KonMainSteps(), true),
              head + QStringList{"Hensyu_Kon_Genticyosa_2_Dam"} + tail + QStringList{"Hensyu_Kon_JyuyoItiJyoho"});
}

class AmphibianEditTest : public SampleGroupEditTest {
protected:
    AmphibianEditTest() : SampleGroupEditTest(kBunyaRyohaho, 1) {}
};

TEST_P(AmphibianEditTest, TheSampleFillsTheTrapAndFieldSignSheets)
{
    ScriptedMessages boxes;
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    // the districts: side 1 of the bank fields under the sheet's names, no second crossing facility
    const QStringList districts = rows(QStringLiteral("T_両爬哺_トラップ法調査票_1"),
                                       QStringLiteral("地区番号, 堤外池の有無1, 堤外池の面積1, 堤外横断施設2"));
    ASSERT_EQ(districts.size(), 2);
    EXPECT_TRUE(districts[0].startsWith(QStringLiteral("A-1|"))) << districts[0].toStdString();
    if (!dam()) {
        EXPECT_TRUE(districts[0].contains(QStringLiteral("|120|"))) << districts[0].toStdString();
    }
    EXPECT_TRUE(districts[0].endsWith(QStringLiteral("|<null>")));
    EXPECT_EQ(rows(QStringLiteral("T_両爬哺_目撃法フィールドサイン法等調査票1"), QStringLiteral("地区番号")),
              (QStringList{QStringLiteral("A-1"), QStringLiteral("A-2")}));
    // the trap rounds, the placements by name ("その他" text at code 99), the captures with their trap
    EXPECT_EQ(rows(QStringLiteral("T_両爬哺_トラップ法調査票_2"), QStringLiteral("調査地区, 調査回")),
              (QStringList{QStringLiteral("1|1"), QStringLiteral("2|1")}));
    const QStringList placements = rows(QStringLiteral("T_両爬哺_トラップ法調査票_3"), QStringLiteral("調査回, トラップ箇所番号, トラップ種類, 環境, 設置数"));
    ASSERT_EQ(placements.size(), 3);
    EXPECT_TRUE(placements[0].startsWith(QStringLiteral("1|1|シャーマントラップ|"))) << placements[0].toStdString();
    EXPECT_TRUE(placements[1].startsWith(QStringLiteral("1|2|手製箱わな|"))) << placements[1].toStdString();
    const QStringList captures = rows(QStringLiteral("T_両爬哺_トラップ法調査票_4"), QStringLiteral("種名, トラップ箇所番号, トラップ種類, 性別"));
    ASSERT_EQ(captures.size(), 3);
    EXPECT_EQ(captures[0], QStringLiteral("アカネズミ|1|シャーマントラップ|オス"));
    // the field-sign records with their observation names
    const QStringList records = rows(QStringLiteral("T_両爬哺_目撃法フィールドサイン法等調査票3"), QStringLiteral("調査回, 種名, 確認方法, 個体数"),
                                     QStringLiteral("出力順"));
    ASSERT_EQ(records.size(), 5);
    EXPECT_EQ(records[0], QStringLiteral("1|ホンドタヌキ|足跡|2"));
    EXPECT_EQ(records[4], QStringLiteral("1|アカハライモリ|目撃|3"));
    EXPECT_EQ(count(QStringLiteral("T_両爬哺_調査実施状況一覧表_3")), 3);
}

// A failure in step 2 gives -1 before any field-sign sheet is written.
TEST_P(AmphibianEditTest, AFailedFirstSheetStopsTheRunBeforeTheFieldSignSheets)
{
    ASSERT_EQ(collect(), 1);
    const QStringList before = snapshot({QStringLiteral("T_両爬哺_")});
    QStringList ran;
    recordSteps(RyoMainSteps(), ran);
    agg().Execute(QStringLiteral("DROP VIEW [Q_両爬哺_トラップ法調査票1_1]"));
    agg().Execute(QStringLiteral("DROP VIEW [Q_両爬輔_目撃法フィールドサイン法調査票1_1]"));
    ScriptedMessages boxes;
    EXPECT_EQ(edit(), -1);
    EXPECT_EQ(ran, (QStringList{QStringLiteral("Hensyu_All_TikuIchizu"), QStringLiteral("Hensyu_RyoT_Genticyosa1_1")}));
    EXPECT_TRUE(runLog.text().contains(QStringLiteral("Error: [Q_両爬哺_トラップ法調査票1_1]のOpenに失敗しました。 <Hensyu_RyoT_Genticyosa1_1>")));
    EXPECT_EQ(snapshot({QStringLiteral("T_両爬哺_")}), before);
}

class InsectEditTest : public SampleGroupEditTest {
protected:
    InsectEditTest() : SampleGroupEditTest(kBunyaInsect, 1) {}
};

TEST_P(InsectEditTest, TheSampleFillsTheFieldSheetsAndStatusLists)
{
    ScriptedMessages boxes;
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(rows(QStringLiteral("T_昆虫_現地調査票_1"), QStringLiteral("地区番号, 堤外横断施設2")),
              (QStringList{QStringLiteral("A-1|<null>"), QStringLiteral("A-2|<null>")}));
    EXPECT_EQ(rows(QStringLiteral("T_昆虫_現地調査票_2"), QStringLiteral("調査地区, 調査回")),
              (QStringList{QStringLiteral("1|1"), QStringLiteral("1|2"), QStringLiteral("2|1")}));
    // the status list of the districts with the equipment rows naming them
    const QStringList status = rows(QStringLiteral("T_昆虫_調査実施状況一覧表_1"), QStringLiteral("地区番号, ダム湖環境エリア区分, 調査方法No"));
    ASSERT_EQ(status.size(), 2);
    if (dam()) {
        EXPECT_NE(status[0].section(u'|', 1, 1), QStringLiteral("<null>")) << "the district's dam-lake area";
    }
    EXPECT_EQ(count(QStringLiteral("T_昆虫_調査実施状況一覧表_3")), 3);
}

// A catalogue record counting the given values in columns 1, 2, ….
GyomuMokRecord countedEntry(int32_t code, std::initializer_list<int32_t> counts)
{
    GyomuMokRecord r;
    r.levelCode = code;
    r.種コード = code;
    int column = 0;
    for (int32_t c : counts) r.countRef(++column) = c;
    return r;
}

// The identification records' frame: the four tables emptied of the project's
// rows in turn, the sheet list handed from part to part, and table _4 one row
// per cell with a count above 0, sheet by sheet, column by column, species in
// their order; the progress counts every cell position.
TEST_P(InsectEditTest, TheIdentificationFrameWritesTheCountCells)
{
    for (int n = 1; n <= 4; ++n)
        out().Execute(QStringLiteral("INSERT INTO [T_昆虫_同定結果記録票_%1] (業務コード, 出力順) VALUES (?, 99), (?, 99)").arg(n),
                      {Value(project.code), Value(project.code + 1)});
    QStringList seen;
    for (int n = 1; n <= 3; ++n)
        KonDoteiKekkaParts()[static_cast<size_t>(n - 1)].run = [&, n](int32_t, const QString& table, DoteiSheetList& sheets,
                                                                     const GyomuMokList&) {
            seen << table + u'/' + QString::number(count(table)) + u'/' + QString::number(sheets.size());
            if (n == 1) sheets.resize(3);
            if (n == 2) {
                sheets[0] = DoteiSheet{1, 1, {}, {{1, 3}, {2, 5}}};   // two columns
                sheets[1] = DoteiSheet{2, 1, {}, {}};                 // no column
                sheets[2] = DoteiSheet{2, 2, {}, {{4, 0}}};           // one column, no taxon
            }
            if (n == 3) {
                sheets[0].entries = {countedEntry(101, {3, 0}), countedEntry(102, {0, 5}), countedEntry(103, {1, 2})};
                sheets[1].entries = {countedEntry(104, {7})};
            }
            return 1;
        };
    // the important locations that follow the records in the dam edition
    // would write their own progress line last
    chainStep(KonMainSteps(), "Hensyu_Kon_JyuyoItiJyoho").run = [](int32_t, GyomuMokList&) { return 1; };
    ASSERT_NE(MsgFrm::Open(nullptr), nullptr);
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("T_昆虫_同定結果記録票_1/0/0"), QStringLiteral("T_昆虫_同定結果記録票_2/0/3"),
                                 QStringLiteral("T_昆虫_同定結果記録票_3/0/3")}));
    EXPECT_EQ(rows(QStringLiteral("T_昆虫_同定結果記録票_4"), QStringLiteral("整理番号, 調査地区, 調査回, 出力順, 採集方法コード, 群落コード, 個体数"),
                   QStringLiteral("rowid")),
              (QStringList{QStringLiteral("1|1|1|1|1|3|3"), QStringLiteral("1|1|1|3|1|3|1"), QStringLiteral("1|1|1|2|2|5|5"),
                           QStringLiteral("1|1|1|3|2|5|2")}));
    EXPECT_EQ(QueryRows(out(), QStringLiteral("SELECT 出力順 FROM T_昆虫_同定結果記録票_4 WHERE 業務コード = ?"), {Value(project.code + 1)}),
              QStringList{QStringLiteral("99")}) << "another project's rows stay";
    // six cell positions of sheet 1; sheet 2 has no column, sheet 3 no taxon
    EXPECT_EQ(MsgFrm::Current()->Lbl_Msg[1]->text(), QStringLiteral("昆虫_同定結果記録票 - 4 集計処理中（6）件目"));
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(ProgressLines().filter(QStringLiteral("《T_昆虫_同定結果記録票_%1》 出力完了").arg(n)).size(), 1);

    // a part failing after another wrote its rows: the run leaves the output as it was
    const QStringList before = snapshot({QStringLiteral("T_昆虫_")});
    KonDoteiKekkaParts()[1].run = [&](int32_t code, const QString&, DoteiSheetList&, const GyomuMokList&) {
        out().Execute(QStringLiteral("INSERT INTO T_昆虫_同定結果記録票_2 (業務コード, 出力順) VALUES (?, 1)"), {Value(code)});
        return -1;
    };
    release();
    ASSERT_EQ(collect(), 1);
    EXPECT_EQ(edit(), -1);
    EXPECT_EQ(snapshot({QStringLiteral("T_昆虫_")}), before);
}

// The category lookups of the identification records, read once per run:
// "0" and "" for a taxon the project's list lacks, "" for a Null name; the
// lowest alien category of the official and the user's lists, code 0 and
// the name of class 0 ("" without one) for a species in neither.
TEST_P(InsectEditTest, TheCategoryLookups)
{
    ASSERT_TRUE(OutDBOpen());
    Database& syuDb = *AppDb.SyukeiDb;
    syuDb.Execute(QStringLiteral("INSERT INTO T_重要種一覧表 (業務コード, 整列番号, 目録階層コード, 種コード, 特定種区分, 特定種区分名) "
                                 "VALUES (?, 1, 0, 501, '3', 'VU'), (?, 2, 0, 501, '4', 'NT'), (?, 3, 1, 502, '2', NULL), "
                                 "(?, 4, 0, 503, '9', '他の業務')"),
                  {Value(project.code), Value(project.code), Value(project.code), Value(project.code + 1)});
    struct Case {
        int32_t level, code;
        const char *kubun, *name;
    };
    const Case cases[] = {{0, 501, "3", "VU"}, {1, 502, "2", ""}, {0, 502, "0", ""}, {0, 503, "0", ""}};
    for (const Case& c : cases) {
        QString kubun, name;
        EXPECT_TRUE(Hensyu_GetJyuyoSyu(project.code, c.level, c.code, kubun, name));
        EXPECT_EQ(kubun + u'|' + name, QString::fromUtf8(c.kubun) + u'|' + QString::fromUtf8(c.name)) << c.code;
    }

    const int32_t official = vb::CLng(db->master().Scalar(QStringLiteral("SELECT MIN(種コード) FROM 外来種生物名マスタ WHERE 外来種区分コード = 1")));
    const int32_t users = 19990001, both = official, none = 19990002;
    db->input().Execute(QStringLiteral("INSERT INTO 外来種_未掲載 (外来種区分コード, 種コード, 種名, 削除フラグ) VALUES (4, ?, '国外の種', False), "
                                       "(5, ?, '重ねて登録', False)"),
                        {Value(users), Value(both)});
    const struct {
        int32_t species;
        int32_t code;
        const char* name;
    } aliens[] = {{official, 1, "特定外来生物"}, {users, 4, "国外外来種"}, {none, 0, ""}};
    for (const auto& a : aliens) {
        int32_t code = -1;
        QString name;
        EXPECT_TRUE(Hensyu_GetGairaiSyu(a.species, code, name));
        EXPECT_EQ(QString::number(code) + u'|' + name, QString::number(a.code) + u'|' + QString::fromUtf8(a.name)) << a.species;
    }
    // a class 0 in the master names the species in neither list; a Null name reads as ""
    db->master().Execute(QStringLiteral("INSERT INTO 外来種区分マスタ (外来種区分コード, 外来種区分) VALUES (0, '指定なし')"));
    db->master().Execute(QStringLiteral("UPDATE 外来種区分マスタ SET 外来種区分 = NULL WHERE 外来種区分コード = 4"));
    SyukeiRun().reset();
    for (const auto& [species, expected] : std::vector<std::pair<int32_t, const char*>>{{none, "0|指定なし"}, {users, "4|"}}) {
        int32_t code = -1;
        QString name;
        EXPECT_TRUE(Hensyu_GetGairaiSyu(species, code, name));
        EXPECT_EQ(QString::number(code) + u'|' + name, QString::fromUtf8(expected));
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, AmphibianEditTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });
INSTANTIATE_TEST_SUITE_P(Editions, InsectEditTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
