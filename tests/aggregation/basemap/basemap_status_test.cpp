// The base map's survey-status sheets, specimens and important locations
// over the sample survey's base-map project in both editions, after the
// aggregation run, read back from the output file; the vegetation lookups
// and the base map's district lookups called inside the edit phase (the
// files open as the sheets find them); a lookup table that cannot be opened
// ends the run with -1 and leaves the report tables as they were.

#include "aggregation/core/SampleGroupEditFixture.h"

#include "aggregation/core/CommonSheets.h"

#include "aggregation/basemap/VegetationLookups.h"
#include "aggregation/core/GroupSheetCommon.h"

#include <QHash>
#include <algorithm>
#include <tuple>

namespace fendle::test {
namespace basemap_status {

class BaseMapSheetsTest : public SampleGroupEditTest {
protected:
    BaseMapSheetsTest() : SampleGroupEditTest(kBunyaPlant, kSyubetuKihonzu) {}
    // The code of the community the user registered (未掲載植物群落登録),
    // which the sample's quadrat 2 has and only the unlisted list names.
    QString addedCode()
    {
        return QString::number(SampleAddedCommunityCode(db->input()));
    }
    // Quadrat 2 as sheets 1-1 and 3 of the status list show it.
    QString quadratTwo() { return QStringLiteral("Q-2|") + addedCode() + u'|' + SampleAddedCommunityName(); }
};

TEST_P(BaseMapSheetsTest, QuadratsAndPeriodsOfTheStatusList)
{
    ASSERT_EQ(collect(), 1);
    ASSERT_NE(addedCode(), QStringLiteral("0"));
    // the period also ticks the water-area survey
    agg().Execute(QStringLiteral("UPDATE T_植物時期設定 SET 調査項目コード5 = '1' WHERE 業務コード = ?"), {Value(project.code)});
    ScriptedMessages boxes;
    ASSERT_EQ(edit(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    // sheet 3: quadrat 1's community named by the master, quadrat 2's by the user's list
    const QStringList quadrats = rows(QStringLiteral("T_植物_調査実施状況一覧表_3"), QStringLiteral("地区番号, 植生群落コード, 植生群落"));
    ASSERT_EQ(quadrats.size(), 2);
    const QStringList first = QueryRows(db->master(), QStringLiteral("SELECT 植生群落コード, 植生群落名 FROM 植生群落マスタ WHERE 植生群落コード = ?"),
                                        {Value(quadrats[0].section(u'|', 1, 1).toInt())});
    ASSERT_EQ(first.size(), 1) << quadrats[0].toStdString();
    EXPECT_EQ(quadrats[0], QStringLiteral("Q-1|") + first[0]);
    EXPECT_EQ(quadrats[1], quadratTwo());
    const QStringList areas = rows(QStringLiteral("T_植物_調査実施状況一覧表_3"), QStringLiteral("ダム湖環境エリア区分"));
    if (dam()) {
        EXPECT_FALSE(areas.contains(QStringLiteral("<null>"))) << areas.join(u',').toStdString();
    }
    // sheet 2: one row per ticked item in item order; the districts of the
    // composition and cross-section rounds, none for the water area
    EXPECT_EQ(rows(QStringLiteral("T_植物_調査実施状況一覧表_2"), QStringLiteral("調査回, 調査項目コード1, 季節, 地区番号")),
              (QStringList{QStringLiteral("1|群落組成調査|夏季|Q-1,Q-2"), QStringLiteral("1|植生断面調査|夏季|D-1,D-2"),
                           QStringLiteral("1|") + (dam() ? QStringLiteral("水域(河川)調査") : QStringLiteral("水域調査")) + QStringLiteral("|夏季|")}));
}

TEST_P(BaseMapSheetsTest, UnlistedCommunityWithoutANameAndAnUnreadableList)
{
    ASSERT_EQ(collect(), 1);
    const QString code = addedCode();
    ASSERT_NE(code, QStringLiteral("0"));
    // the registered community has lost its name
    db->input().Execute(QStringLiteral("UPDATE 植生群落_未掲載 SET 植生群落名 = NULL WHERE 植生群落コード = ?"), {Value(code.toInt())});
    ScriptedMessages boxes;
    ASSERT_EQ(edit(), 1) << runLog.text().toStdString();
    EXPECT_EQ(rows(QStringLiteral("T_植物_調査実施状況一覧表_3"), QStringLiteral("植生群落コード, 植生群落")).value(1), code + u'|');

    // the unlisted communities cannot be read: -1, every report table as it was
    const QStringList before = snapshot({QStringLiteral("T_植物_"), QStringLiteral("T_基図_")});
    ASSERT_EQ(collect(), 1);
    db->input().Execute(QStringLiteral("ALTER TABLE 植生群落_未掲載 RENAME TO 植生群落_未掲載_退避"));
    ScriptedMessages answers;
    answers.answer(vbNo);  // no retry of the open
    EXPECT_EQ(edit(), -1);
    EXPECT_TRUE(runLog.text().contains(QStringLiteral("Error: [植生群落_未掲載]のOpenに失敗しました。 <GetGunrakuName_MikeisaiData>")))
        << runLog.text().toStdString();
    EXPECT_EQ(snapshot({QStringLiteral("T_植物_"), QStringLiteral("T_基図_")}), before);
}

// The lookups as the sheets call them inside the edit phase.
TEST_P(BaseMapSheetsTest, VegetationAndDistrictLookups)
{
    ASSERT_EQ(collect(), 1);
    // cross-section district 1 twice (the last name wins) and a district number with an apostrophe
    agg().Execute(QStringLiteral("INSERT INTO T_植生断面地区 (業務コード, 調査地区, 地区番号, 地区名) VALUES (?, 1, 'D-1', '後の名'), (?, 7, 'D''7', '岸辺')"),
                  {Value(project.code), Value(project.code)});
    db->master().Execute(QStringLiteral("UPDATE 植生基本分類マスタ SET 色R = NULL, 備考 = NULL WHERE 植生基本分類コード = 2"));
    QStringList seen;
    chainStep(KizuMainSteps(), "Hensyu_Kizu_CyosaJissiJyokyo1").run = [&](int32_t code, GyomuMokList&) {
        const auto colour = [](int32_t c) {
            const std::optional<ColorInfo> i = GetColorData(c);
            return i ? QStringLiteral("%1/%2/%3/%4").arg(i->red).arg(i->green).arg(i->blue).arg(i->note) : QStringLiteral("failed");
        };
        seen << colour(1) << colour(2) << colour(99);
        seen << GetHyojiCodeData(1, 1001).value_or(QStringLiteral("failed")) << GetHyojiCodeData(2, 1001).value_or(QStringLiteral("failed"));
        QString name = QStringLiteral("前"), sub = QStringLiteral("前");
        seen << (Hensyu_GetKBunruiName(1, name, sub) ? name + u'/' + sub : QStringLiteral("failed"));
        name = sub = QStringLiteral("前");
        seen << (Hensyu_GetKBunruiName(99, name, sub) ? name + u'/' + sub : QStringLiteral("failed"));
        QString display = QStringLiteral("前");
        seen << (Hensyu_GetGunrakuCode(12003, display) ? display : QStringLiteral("failed"));
        display = QStringLiteral("前");
        seen << (Hensyu_GetGunrakuCode(99999, display) ? display : QStringLiteral("failed"));
        seen << GetGunrakuName_MikeisaiData(12, 12501).value_or(QStringLiteral("failed"));
        seen << TikuNameGetOf("SyoTikuNameGet2", code, QStringLiteral("D-1"), Value(1))
             << TikuNameGetOf("SyoTikuNameGet2", code, QStringLiteral("D'7"), Value(7))
             << TikuNameGetOf("SyoTikuNameGet2", code, QStringLiteral("D-9"), Value(9));
        const qsizetype lines = runLog.text().size();
        seen << Get_Kizu_TikuNo(code, 1, 0);
        seen << (runLog.text().size() == lines ? QStringLiteral("no log") : QStringLiteral("logged"));
        seen << Get_Kizu_TikuNo(code, 1, 4) << Get_Kizu_TikuNo(code, 2, 2);
        return 1;
    };
    ScriptedMessages boxes;
    ASSERT_EQ(edit(), 1) << runLog.text().toStdString();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("0/112/192/"), QStringLiteral("0/176/240/"), QStringLiteral("0/0/0/"),
                                 QStringLiteral("01001"), QString(), QStringLiteral("沈水植物群落/"), QStringLiteral("前/前"),
                                 QStringLiteral("12003"), QStringLiteral("前"), QString(), QStringLiteral("後の名"),
                                 QStringLiteral("岸辺"), QString(), QString(), QStringLiteral("no log"),
                                 QStringLiteral("D-1,D-1,D-2"), QString()}));
}

TEST_P(BaseMapSheetsTest, SpecimensAndImportantLocations)
{
    ASSERT_EQ(collect(), 1);
    agg().Execute(QStringLiteral("INSERT INTO T_重要な位置情報 (業務コード, GISリンクキー, 調査年月日, 表題, 整列番号) VALUES "
                                 "(?, 'K1', '2015-06-05 00:00:00', '群落', 1), (?, 'K2', NULL, '湧水', 2)"),
                  {Value(project.code), Value(project.code)});
    // the sample's specimens, the last of them a reed identified to its genus
    // (ヨシ属) from cross-section district 1, and after them one without
    // codes or district
    const QStringList sampleRows = QueryRows(agg(), QStringLiteral("SELECT 標本番号, 種名, 目録階層コード FROM T_植物標本管理表 WHERE 業務コード = ? ORDER BY 整列番号"),
                                             {Value(project.code)});
    ASSERT_FALSE(sampleRows.isEmpty());
    const int sampled = sampleRows.size();
    ASSERT_EQ(sampleRows.last().section(u'|', 1), QStringLiteral("ヨシ属|1")) << "the genus is coded at its level by the sample's name check";
    const QString genusSpecimen = sampleRows.last().section(u'|', 0, 0);
    agg().Execute(QStringLiteral("INSERT INTO T_植物標本管理表 (業務コード, 整列番号, 目録階層コード, 種コード, 種名, 地区番号, 調査地区, 標本番号) VALUES "
                                 "(?, 902, NULL, NULL, '不明', NULL, NULL, 'P-902')"),
                  {Value(project.code)});
    ScriptedMessages boxes;
    ASSERT_EQ(edit(), 1) << runLog.text().toStdString();
    // a rerun over a row that holds a district name: the row without district keeps it
    out().Execute(QStringLiteral("UPDATE T_植物_標本管理一覧表 SET 地区名 = '前回の地区' WHERE 業務コード = ? AND 標本番号 = 'P-902'"),
                  {Value(project.code)});
    ASSERT_EQ(edit(), 1) << runLog.text().toStdString();
    const QString district = QueryRows(agg(), QStringLiteral("SELECT 地区名 FROM T_植生断面地区 WHERE 業務コード = ? AND 調査地区 = 1"),
                                       {Value(project.code)})
                                 .value(0);
    const GyomuInfo g = HensyuHeaderRecord();
    const QStringList specimens = rows(QStringLiteral("T_植物_標本管理一覧表"), QStringLiteral("標本番号, 水系名, ダム名, 地区名, 学名"));
    ASSERT_EQ(specimens.size(), sampled + 1);
    EXPECT_EQ(specimens.mid(sampled - 1),
              (QStringList{genusSpecimen + u'|' + g.水系名 + u'|' + (dam() ? g.ダム名 : QStringLiteral("<null>")) + u'|' + district +
                               QStringLiteral("|Phragmites sp."),
                           QStringLiteral("P-902|") + g.水系名 + u'|' + (dam() ? g.ダム名 : QStringLiteral("<null>")) +
                               QStringLiteral("|前回の地区|")}));
    if (dam()) {
        EXPECT_EQ(rows(QStringLiteral("T_基図_重要な位置情報"), QStringLiteral("KNo, 確認日, 表題")),
                  (QStringList{g.調査管理番号 + QStringLiteral("|2015.06.05|群落"), g.調査管理番号 + QStringLiteral("|<null>|湧水")}));
        EXPECT_EQ(count(QStringLiteral("T_植物_重要な位置情報")), 0) << "the base map writes its own table";
    } else {
        EXPECT_EQ(count(QStringLiteral("T_基図_重要な位置情報")), 0);
    }
}

TEST_P(BaseMapSheetsTest, CrossSectionSheets)
{
    ASSERT_EQ(collect(), 1);
    const QStringList sampleRows = QueryRows(agg(), QStringLiteral("SELECT 種名 FROM T_植生断面結果 WHERE 業務コード = ? ORDER BY 距離1, 距離2, 入力順2"),
                                             {Value(project.code)});
    ASSERT_FALSE(sampleRows.isEmpty());
    // a band 100-120 m of the user's community 1505 (class 1 from "01505"),
    // and one of code 0 without name
    db->input().Execute(QStringLiteral("INSERT INTO 植生群落_未掲載 (植生基本分類コード, 植生群落コード, 植生群落名) VALUES (1, 1505, '湿地の群落')"));
    agg().Execute(QStringLiteral("INSERT INTO T_植生断面結果 (調査断面ID, 業務コード, 調査地区, 調査回, 種名, 植生群落コード, 植生群落名, 植生階層コード, 距離1, 距離2, 入力順2) "
                                 "SELECT 調査断面ID, 業務コード, 調査地区, 調査回, 'ミゾソバ', 1505, NULL, 4, 100, 120, 901 FROM T_植生断面結果 "
                                 "WHERE 業務コード = ? LIMIT 1"),
                  {Value(project.code)});
    agg().Execute(QStringLiteral("INSERT INTO T_植生断面結果 (調査断面ID, 業務コード, 調査地区, 調査回, 種名, 植生群落コード, 植生群落名, 植生階層コード, 距離1, 距離2, 入力順2) "
                                 "SELECT 調査断面ID, 業務コード, 調査地区, 調査回, 'ヨモギ', 0, '', 4, 130, 140, 902 FROM T_植生断面結果 "
                                 "WHERE 業務コード = ? LIMIT 1"),
                  {Value(project.code)});
    ScriptedMessages boxes;
    ASSERT_EQ(edit(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    const QStringList species = rows(QStringLiteral("T_植物_断面調査票1_2"), QStringLiteral("調査地区, 調査回, 距離1, 距離2, 群落名, 種名"));
    ASSERT_EQ(species.size(), sampleRows.size() + 2);
    // the sample's bands (all under 100 m) keep the master's names; the added
    // ones come after section 1's
    QStringList sampleBands, addedBands;
    for (const QString& r : species) (r.section(u'|', 2, 2).toDouble() >= 100 ? addedBands : sampleBands) << r;
    EXPECT_EQ(sampleBands.size(), sampleRows.size());
    for (const QString& r : sampleBands) EXPECT_FALSE(r.section(u'|', 4, 4).isEmpty()) << r.toStdString();
    EXPECT_EQ(addedBands, (QStringList{QStringLiteral("1|1|100|120|湿地の群落|ミゾソバ"), QStringLiteral("1|1|130|140||ヨモギ")}));
    // the date text of the round on every row and on sheet 2
    const QStringList dates = QueryRows(agg(), QStringLiteral("SELECT 調査年月日1, 調査年月日2 FROM T_植生断面回 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1"),
                                        {Value(project.code)});
    ASSERT_EQ(dates.size(), 1);
    const QString dateText = DateRangeText(Value(dates[0].section(u'|', 0, 0)), dates[0].section(u'|', 1, 1) == QStringLiteral("<null>")
                                                                                   ? Value::null()
                                                                                   : Value(dates[0].section(u'|', 1, 1)));
    EXPECT_TRUE(dateText.startsWith(QStringLiteral("2026年"))) << dateText.toStdString();
    // (the sample's second section was surveyed a day later)
    const QString secondDate = QStringLiteral("2026年7月21日");
    EXPECT_EQ(rows(QStringLiteral("T_植物_断面調査票1_2"), QStringLiteral("DISTINCT 調査年月日"), QStringLiteral("1")), (QStringList{dateText, secondDate}));
    const GyomuInfo g = HensyuHeaderRecord();
    if (dam()) {
        EXPECT_EQ(rows(QStringLiteral("T_植物_断面調査票2_ダム湖"), QStringLiteral("KNo, ダム名, ダム名2, 地区番号, 調査年月日")),
                  (QStringList{g.調査管理番号 + u'|' + g.ダム名 + u'|' + g.ダム名 + QStringLiteral("|D-1|") + dateText,
                               g.調査管理番号 + u'|' + g.ダム名 + u'|' + g.ダム名 + QStringLiteral("|D-2|") + secondDate}));
        EXPECT_EQ(count(QStringLiteral("T_植物_断面調査票2")), 0);
    } else {
        EXPECT_EQ(rows(QStringLiteral("T_植物_断面調査票2"), QStringLiteral("KNo, 河川名, 地区番号, 調査年月日")),
                  (QStringList{g.調査管理番号 + u'|' + g.河川名 + QStringLiteral("|D-1|") + dateText,
                               g.調査管理番号 + u'|' + g.河川名 + QStringLiteral("|D-2|") + secondDate}));
        EXPECT_EQ(count(QStringLiteral("T_植物_断面調査票2_ダム湖")), 0);
    }
}

// The legend over the map's communities: the class colour and names of the
// master, the display code (river edition) from the master or the user's
// unlisted list, an unlisted name filled, a class the master lacks with zero
// colour; rows in class and code order; the dam edition keeps 群落表示コード.
TEST_P(BaseMapSheetsTest, VegetationMapLegend)
{
    ASSERT_EQ(collect(), 1);
    const SqlParams code{Value(project.code)};
    db->input().Execute(QStringLiteral("INSERT INTO 植生群落_未掲載 (植生基本分類コード, 植生群落コード, 植生群落名, 備考) VALUES (12, 12501, 'ヤナギ類低木群落', '12501')"));
    agg().Execute(QStringLiteral("INSERT INTO T_植生群落 (業務コード, 植生群落コード, 植生基本分類コード, 植生群落名) VALUES (?, 12501, 12, ''), (?, 99001, 99, '')"),
                  {Value(project.code), Value(project.code)});
    const int communities = QueryRows(agg(), QStringLiteral("SELECT 1 FROM T_植生群落 WHERE 業務コード = ?"), code).size();
    ASSERT_EQ(communities, dam() ? 4 : 5);
    // the rows of the last run, each with an old display code
    for (int i = 1; i <= communities; ++i)
        out().Execute(QStringLiteral("INSERT INTO T_植物_植生図凡例 (業務コード, 出力順, 群落表示コード) VALUES (?, ?, '旧')"), {Value(project.code), Value(i)});
    ScriptedMessages boxes;
    ASSERT_EQ(edit(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    const QStringList legend = rows(QStringLiteral("T_植物_植生図凡例"),
                                    QStringLiteral("植生基本分類コード, 植生群落コード, 色R, 色G, 色B, 備考, 植生基本分類名, 植生群落名, 群落表示コード"));
    ASSERT_EQ(legend.size(), communities);
    const auto shown = [this](const char* river) { return dam() ? QStringLiteral("旧") : QString::fromUtf8(river); };
    const QStringList master = QueryRows(db->master(), QStringLiteral("SELECT 色R, 色G, 色B FROM 植生基本分類マスタ WHERE 植生基本分類コード IN (1, 12) "
                                                                      "ORDER BY 植生基本分類コード"));
    ASSERT_EQ(master.size(), 2);
    EXPECT_EQ(legend.first(), QStringLiteral("1|1001|") + master[0] + QStringLiteral("||沈水植物群落|エビモ群落|") + shown("01001"));
    // (the class names of the added rows are the copy's: the collect phase names them)
    EXPECT_EQ(legend[legend.size() - 2], QStringLiteral("12|12501|") + master[1] + QStringLiteral("||<null>|ヤナギ類低木群落|") + shown("12501"));
    EXPECT_EQ(legend.last(), QStringLiteral("99|99001|0|0|0||<null>||") + shown(""));
    // class, then community order
    QStringList keys;
    for (const QString& r : legend) keys << r.section(u'|', 0, 1);
    QStringList sorted = keys;
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return std::make_pair(a.section(u'|', 0, 0).toInt(), a.section(u'|', 1, 1).toInt()) <
               std::make_pair(b.section(u'|', 0, 0).toInt(), b.section(u'|', 1, 1).toInt());
    });
    EXPECT_EQ(keys, sorted);
}

// The composition sheets: the unlisted community's name on sheets 1-1 and
// 2, sheet 2 in survey-setting order with its quadrat's place, sheet 3's
// distance range (with "km" in the dam form; a second distance of 0 gives
// the first alone) and its bank without default.
TEST_P(BaseMapSheetsTest, CommunityCompositionSheets)
{
    ASSERT_EQ(collect(), 1);
    ASSERT_NE(addedCode(), QStringLiteral("0"));
    agg().Execute(QStringLiteral("UPDATE T_植物組成地区 SET 距離1 = 1.5, 距離2 = 2 WHERE 業務コード = ? AND 調査地区 = 1"), {Value(project.code)});
    agg().Execute(QStringLiteral("UPDATE T_植物組成地区 SET 距離1 = 1.5, 距離2 = 0, 左右岸コード = 99, 左右岸その他 = NULL WHERE 業務コード = ? AND 調査地区 = 2"),
                  {Value(project.code)});
    ScriptedMessages boxes;
    ASSERT_EQ(edit(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    const QStringList quadrats = rows(QStringLiteral("T_植物_群落組成調査票1_1"), QStringLiteral("地区番号, 植生群落コード, 群落名"));
    ASSERT_EQ(quadrats.size(), 2);
    EXPECT_FALSE(quadrats[0].endsWith(u'|')) << "the master's name: " << quadrats[0].toStdString();
    EXPECT_EQ(quadrats[1], quadratTwo());
    // sheet 2: per quadrat and round the survey settings in order
    const QStringList settings = rows(QStringLiteral("T_植物_群落組成調査票2"), QStringLiteral("調査地区, 調査回, 調査設定ID, 群落名"));
    ASSERT_FALSE(settings.isEmpty());
    QStringList sorted = settings;
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        const auto key = [](const QString& r) {
            return std::make_tuple(r.section(u'|', 0, 0).toInt(), r.section(u'|', 1, 1).toInt(), r.section(u'|', 2, 2).toInt());
        };
        return key(a) < key(b);
    });
    EXPECT_EQ(settings, sorted);
    for (const QString& r : settings) {
        if (r.startsWith(QStringLiteral("2|"))) {
            EXPECT_TRUE(r.endsWith(u'|' + SampleAddedCommunityName())) << r.toStdString();
        }
    }
    // every row of sheet 2 carries its quadrat's place as sheet 1-1 has it
    const QString place = QStringLiteral("調査地区, 河川名, ダム湖環境エリア区分, 市区町村名, 距離1, 距離2, 位置, 位置その他, 左右岸コード");
    QHash<QString, QString> placeOf;
    for (const QString& r : rows(QStringLiteral("T_植物_群落組成調査票1_1"), place)) placeOf.insert(r.section(u'|', 0, 0), r);
    const QStringList placed = rows(QStringLiteral("T_植物_群落組成調査票2"), place);
    ASSERT_EQ(placed.size(), settings.size());
    for (const QString& r : placed) EXPECT_EQ(r, placeOf.value(r.section(u'|', 0, 0))) << r.toStdString();
    ASSERT_EQ(placeOf.size(), 2);
    // the sample's own names, the distances and the other bank without text set above
    for (const QString& r : placeOf) {
        EXPECT_NE(r.section(u'|', dam() ? 2 : 1, dam() ? 2 : 1), QStringLiteral("<null>")) << r.toStdString();
        EXPECT_NE(r.section(u'|', 3, 3), QStringLiteral("<null>")) << r.toStdString();
    }
    EXPECT_EQ(placeOf.value(QStringLiteral("1")).section(u'|', 4, 5), QStringLiteral("1.5|2"));
    EXPECT_EQ(placeOf.value(QStringLiteral("2")).section(u'|', 4, 5), QStringLiteral("1.5|0"));
    EXPECT_EQ(placeOf.value(QStringLiteral("2")).section(u'|', 7), QStringLiteral("<null>|99"));
    // sheet 3 of the edition
    const GyomuInfo g = HensyuHeaderRecord();
    const QString own = dam() ? QStringLiteral("T_植物_群落組成調査票3_ダム湖") : QStringLiteral("T_植物_群落組成調査票3");
    const QString other = dam() ? QStringLiteral("T_植物_群落組成調査票3") : QStringLiteral("T_植物_群落組成調査票3_ダム湖");
    const QStringList sheet = rows(own, QStringLiteral("KNo, 地区番号, 距離, 位置, 調査年月日"));
    ASSERT_EQ(sheet.size(), 2);
    EXPECT_TRUE(sheet[0].startsWith(g.調査管理番号 + QStringLiteral("|Q-1|") + (dam() ? QStringLiteral("1.5km～2km|") : QStringLiteral("1.5～2|"))))
        << sheet[0].toStdString();
    EXPECT_TRUE(sheet[1].startsWith(g.調査管理番号 + QStringLiteral("|Q-2|") + (dam() ? QStringLiteral("1.5km|<null>|") : QStringLiteral("1.5|<null>|"))))
        << sheet[1].toStdString();
    EXPECT_TRUE(sheet[0].section(u'|', 4).startsWith(QStringLiteral("2026年"))) << sheet[0].toStdString();
    EXPECT_EQ(count(other), 0);
}

INSTANTIATE_TEST_SUITE_P(Editions, BaseMapSheetsTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace basemap_status
}  // namespace fendle::test
