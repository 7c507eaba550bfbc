// Sheet 2 of the amphibian, reptile and mammal trap and field-sign surveys
// over the sample survey's project in both editions, through the real
// aggregation run, with the district and round values of the edge cases set
// in the copies between the collect and the edit phase.

#include "aggregation/core/SampleGroupEditFixture.h"

#include "aggregation/core/CommonSheets.h"

namespace fendle::test {
namespace amphibian_sheets_test {

const QString kTrap = QStringLiteral("T_両爬哺_トラップ法調査票2");
const QString kSign = QStringLiteral("T_両爬哺_目撃法フィールドサイン法等調査票_2");

class AmphibianSheetsTest : public SampleGroupEditTest {
protected:
    AmphibianSheetsTest() : SampleGroupEditTest(kBunyaRyohaho, 1) {}
    static QString lake(const QString& table) { return table + QStringLiteral("_ダム湖"); }
    void district(int n, const QString& assignments)
    {
        agg().Execute(QStringLiteral("UPDATE T_両爬哺地区 SET %1 WHERE 業務コード = ? AND 調査地区 = ?").arg(assignments),
                      {Value(project.code), Value(n)});
    }
};
// The river sheets' survey-site texts: river edition only.
class RiverAmphibianSheetsTest : public AmphibianSheetsTest {};

// River edition: the survey-site texts on both sheets, the header on every
// row; the dam tables untouched (and the other way round).
TEST_P(AmphibianSheetsTest, TheSheetsOfTheEdition)
{
    ASSERT_EQ(collect(), 1);
    district(1, QStringLiteral("距離1 = 0.5, 距離2 = 1.2, 河床勾配 = 150, 総合調査地区 = 1"));
    district(2, QStringLiteral("距離2 = 0, 河床勾配 = 0, 総合調査地区 = 0"));
    agg().Execute(QStringLiteral("UPDATE T_両爬哺回F SET 天候コード = 99, 天候その他 = NULL WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1"),
                  {Value(project.code)});
    agg().Execute(QStringLiteral("UPDATE T_両爬哺回F SET 気温 = NULL WHERE 業務コード = ? AND 調査地区 = 2"), {Value(project.code)});
    const QString bank1 = vb::CStr(agg().Scalar(QStringLiteral("SELECT COALESCE(左右岸, '') FROM T_両爬哺地区 WHERE 業務コード = ? AND 調査地区 = 1"),
                                                {Value(project.code)}));
    // another project's rows of every sheet-2 table
    for (const QString& t : {kTrap, lake(kTrap), kSign, lake(kSign)})
        out().Execute(QStringLiteral("INSERT INTO [%1] (業務コード, 出力順, 地区番号) VALUES (?, 1, '他')").arg(t), {Value(project.code + 1)});
    ScriptedMessages boxes;
    ASSERT_EQ(edit(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    if (!dam()) {
        const QString name = HensyuHeaderRecord().河川名;
        ASSERT_FALSE(name.isEmpty());
        const QString columns = QStringLiteral("河川名, 調査地区, 調査回, 地区番号, 調査年月日, 総合調査地区, 距離, 河床勾配, 位置");
        EXPECT_EQ(rows(kTrap, columns), (QStringList{name + QStringLiteral("|1|1|A-1|2026年5月11日|☆|0.5～1.2|1/150|") + bank1,
                                                     name + QStringLiteral("|2|1|A-2|2026年5月12日||22.5||中央部")}));
        EXPECT_EQ(rows(kSign, columns), (QStringList{name + QStringLiteral("|1|1|A-1|2026年5月11日|☆|0.5～1.2|1/150|") + bank1,
                                                     name + QStringLiteral("|1|2|A-1|2026年8月11日|☆|0.5～1.2|1/150|") + bank1,
                                                     name + QStringLiteral("|2|1|A-2|2026年5月12日||22.5||中央部")}));
        EXPECT_EQ(count(lake(kTrap)), 0);
        EXPECT_EQ(count(lake(kSign)), 0);
    } else {
        const QString name = HensyuHeaderRecord().ダム名;
        ASSERT_FALSE(name.isEmpty());
        EXPECT_EQ(rows(lake(kTrap), QStringLiteral("ダム名, 調査地区, 調査回, 地区番号, 調査年月日")),
                  (QStringList{name + QStringLiteral("|1|1|A-1|2026年5月11日"), name + QStringLiteral("|2|1|A-2|2026年5月12日")}));
        const QStringList sign = rows(lake(kSign), QStringLiteral("ダム名, 調査地区, 調査回, 天候, 調査開始時刻, 調査終了時刻, 気温"));
        ASSERT_EQ(sign.size(), 3);
        EXPECT_EQ(sign[0], name + QStringLiteral("|1|1|その他|09:00|12:00|17.5℃"));
        // The sample survey took no temperature on round 1-2: nothing, no "℃" alone.
        EXPECT_EQ(sign[1], name + QStringLiteral("|1|2|霧雨|09:00|12:00|"));
        EXPECT_EQ(sign[2].section(u'|', 1, 2), QStringLiteral("2|1"));
        EXPECT_TRUE(sign[2].endsWith(QStringLiteral("|12:00|"))) << "a Null temperature, no \"℃\" alone: " << sign[2].toStdString();
        EXPECT_EQ(count(kTrap), 0);
        EXPECT_EQ(count(kSign), 0);
    }
    for (const QString& t : {kTrap, lake(kTrap), kSign, lake(kSign)})
        EXPECT_EQ(QueryRows(out(), QStringLiteral("SELECT 地区番号 FROM [%1] WHERE 業務コード = ?").arg(t), {Value(project.code + 1)}),
                  QStringList{QStringLiteral("他")})
            << t.toStdString();
}

// 位置 at code 99 without its text reads "その他"; a Null first distance
// prints the second alone (the sheets' rule for a range of distances); a
// round without districts' rows leaves the project no rows.
TEST_P(RiverAmphibianSheetsTest, PositionOtherAndMissingValues)
{
    ASSERT_EQ(collect(), 1);
    district(2, QStringLiteral("左右岸コード = 99, 位置その他 = NULL, 距離1 = NULL"));
    agg().Execute(QStringLiteral("DELETE FROM T_両爬哺回T WHERE 業務コード = ?"), {Value(project.code)});
    ASSERT_EQ(edit(), 1) << runLog.text().toStdString();
    EXPECT_EQ(count(kTrap), 0);
    EXPECT_EQ(rows(kSign, QStringLiteral("地区番号, 距離, 位置")).last(), QStringLiteral("A-2|23|その他"));
}

// A source that cannot be opened: the failure line with the names as the
// sheet spells them, -1, the output as it was.
TEST_P(AmphibianSheetsTest, AFailedSheetNamesItsSource)
{
    ASSERT_EQ(run(), 1);
    const QStringList before = snapshot({QStringLiteral("T_両爬哺_")});
    release();
    ASSERT_EQ(collect(), 1);
    const QString view = dam() ? QStringLiteral("Q_両爬輔_目撃法フィールドサイン法調査票2_ダム湖") : QStringLiteral("Q_両爬輔_目撃法フィールドサイン法調査票2");
    agg().Execute(QStringLiteral("DROP VIEW [%1]").arg(view));
    ScriptedMessages boxes;
    EXPECT_EQ(edit(), -1);
    const QString tag = dam() ? QStringLiteral("Hensyu_RyoF_Genticyosa2_Dam") : QStringLiteral("Hensyu_RyoF_Genticyosa2");
    EXPECT_TRUE(runLog.text().contains(QStringLiteral("Error: [%1]のOpenに失敗しました。 <%2>").arg(view, tag))) << runLog.text().toStdString();
    EXPECT_EQ(snapshot({QStringLiteral("T_両爬哺_")}), before);
}

INSTANTIATE_TEST_SUITE_P(Editions, AmphibianSheetsTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });
INSTANTIATE_TEST_SUITE_P(Editions, RiverAmphibianSheetsTest, ::testing::Values(SampleEdition::River),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace amphibian_sheets_test
}  // namespace fendle::test
