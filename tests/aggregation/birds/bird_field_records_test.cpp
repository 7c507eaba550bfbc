// The bird field record sheets with a joined column over the sample survey's
// bird project in both editions: the breeding behaviours of a species row and
// the uses of a colony joined as the sheets print them, with the values set
// in the copies between the collect and the edit phase; a failure of the
// colony rounds shown and ending the run with -1.

#include "aggregation/core/SampleGroupEditFixture.h"

#include "aggregation/birds/BirdFieldRecordSheets.h"
#include "aggregation/core/ValueFormat.h"

namespace fendle::test {
namespace bird_field_records_test {

class BirdFieldRecordsTest : public SampleGroupEditTest {
protected:
    BirdFieldRecordsTest() : SampleGroupEditTest(kBunyaBird, 1) {}

    // The species tables of the edition with the district's census part
    // (river: 方法コード, dam: 区分).
    struct SpeciesTable {
        const char* table;
        int part;
    };
    std::vector<SpeciesTable> speciesTables() const
    {
        if (!dam()) return {{"T_鳥類_現地記録票（スポットセンサス法）_3", 1}, {"T_鳥類_現地記録票（集団分布地）_3", 2}};
        return {{"T_鳥類_現地調査票（ダム湖）_4", 1}, {"T_鳥類_現地調査票（ダム湖以外）_4", 2}, {"T_鳥類_現地調査票（集団分布地）_ダム湖_4", 3}};
    }
    QString partColumn() const { return dam() ? QStringLiteral("区分") : QStringLiteral("方法コード"); }
    // The first result row of a census part: its district, round, entry order and rowid.
    QStringList firstResult(int part)
    {
        return QueryRows(agg(), QStringLiteral("SELECT R.調査地区, R.調査回, R.入力順2, R.rowid, R.箇所番号 FROM T_鳥類結果 R JOIN T_鳥類地区 D "
                                               "ON D.業務コード = R.業務コード AND D.調査地区 = R.調査地区 WHERE R.業務コード = ? AND D.%1 = ? "
                                               "ORDER BY R.調査地区, R.調査回, R.入力順2 LIMIT 1")
                                      .arg(partColumn()),
                         {Value(project.code), Value(part)});
    }
    // The colony district's use flags and free text.
    void colonyUses(const QString& assignments)
    {
        agg().Execute(QStringLiteral("UPDATE T_鳥類地区 SET %1 WHERE 業務コード = ? AND %2 = ?").arg(assignments, partColumn()),
                      {Value(project.code), Value(dam() ? 3 : 2)});
    }
    QStringList uses()
    {
        return dam() ? rows(QStringLiteral("T_鳥類_現地調査票（集団分布地）_ダム湖_1"), QStringLiteral("利用形態"))
                     : rows(QStringLiteral("T_鳥類_現地記録票（集団分布地）_2"), QStringLiteral("利用形態"));
    }
};

TEST(BirdJoinedColumns, BreedingAndUseTexts)
{
    EXPECT_EQ(JoinSyuText3(QStringLiteral("a"), QString(), QStringLiteral("c")), QStringLiteral("a,c"));
    EXPECT_EQ(JoinSyuText3(QString(), QString(), QString()), QString());
    EXPECT_EQ(JoinSyuText6(QString(), QStringLiteral("b"), QString(), QString(), QStringLiteral("e"), QString()), QStringLiteral("b,e"));
}

// The sample: every species row of the edition's census sheets has its joined
// breeding text ("" when none), the colony its uses; then one row per census
// with behaviours a, none, c and identification means V and C, and the colony
// with its second and fifth uses only, then with "その他" and no text.
TEST_P(BirdFieldRecordsTest, TheJoinedColumns)
{
    ScriptedMessages boxes;
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    for (const SpeciesTable& t : speciesTables()) {
        const QStringList all = rows(QString::fromUtf8(t.table), QStringLiteral("繁殖行動, 同定手段, 種名"));
        EXPECT_FALSE(all.isEmpty()) << t.table;
        for (const QString& r : all) EXPECT_FALSE(r.contains(QStringLiteral("<null>"))) << t.table << ": " << r.toStdString();
    }
    EXPECT_EQ(uses(), dam() ? QStringList{QStringLiteral("集団繁殖地,休息地")}
                            : (QStringList{QStringLiteral("集団繁殖地,休息地")}))
        << "the sample's colony: 集団繁殖地 and その他 with its text";

    release();
    ASSERT_EQ(collect(), 1);
    std::vector<QStringList> changed;
    for (const SpeciesTable& t : speciesTables()) {
        const QStringList first = firstResult(t.part);
        ASSERT_EQ(first.size(), 1) << t.table;
        const QStringList key = first[0].split(u'|');
        agg().Execute(QStringLiteral("UPDATE T_鳥類結果 SET 繁殖行動コード = 1, 繁殖行動コード2 = NULL, 繁殖行動コード3 = 3, "
                                     "同定手段1 = 1, 同定手段2 = 0, 同定手段3 = 1, 同定手段4 = 0 WHERE rowid = ?"),
                      {Value(key[3].toLongLong())});
        changed.push_back(key);
    }
    colonyUses(QStringLiteral("集団繁殖地 = 0, 集団ねぐら = 1, 集団越冬地 = 0, 集団中継地 = 0, 集団採餌場 = 1, その他 = 0"));
    ASSERT_EQ(edit(), 1) << runLog.text().toStdString();
    for (size_t i = 0; i < changed.size(); ++i) {
        const QStringList& key = changed[i];
        EXPECT_EQ(QueryRows(out(), QStringLiteral("SELECT 繁殖行動, 同定手段 FROM [%1] WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ? AND 整列番号 = ? "
                                                "AND COALESCE(箇所番号, 0) = ?")
                                       .arg(QString::fromUtf8(speciesTables()[i].table)),
                            {Value(project.code), Value(key[0].toInt()), Value(key[1].toInt()), Value(key[2].toInt()),
                             Value(key[4].toInt())}),
                  QStringList{QStringLiteral("さえずり,交尾|V,C")})
            << speciesTables()[i].table;
    }
    EXPECT_TRUE(uses().size() >= 1);
    for (const QString& u : uses()) EXPECT_EQ(u, QStringLiteral("集団ねぐら,集団採餌場"));

    release();
    ASSERT_EQ(collect(), 1);
    colonyUses(QStringLiteral("集団繁殖地 = 0, 集団ねぐら = 0, 集団越冬地 = 0, 集団中継地 = 0, 集団採餌場 = 0, その他 = 1, 利用形態その他 = NULL"));
    ASSERT_EQ(edit(), 1) << runLog.text().toStdString();
    for (const QString& u : uses()) EXPECT_EQ(u, QStringLiteral("その他"));
}

// A failure while writing the colony rounds (river) or districts (dam): its
// box under the member's name, -1, the output as it was.
TEST_P(BirdFieldRecordsTest, AFailureOfTheColonySheetIsShown)
{
    ASSERT_EQ(run(), 1);
    const QString table = dam() ? QStringLiteral("T_鳥類_現地調査票（集団分布地）_ダム湖_1") : QStringLiteral("T_鳥類_現地記録票（集団分布地）_2");
    // the table without its joined column: the member fails while writing its first row
    out().Execute(QStringLiteral("DROP TABLE [%1]").arg(table));
    out().Execute(QStringLiteral("CREATE TABLE [%1] (業務コード INTEGER NOT NULL, 出力順 INTEGER NOT NULL DEFAULT 0, 調査地区 INTEGER)").arg(table));
    const QStringList before = snapshot({QStringLiteral("T_鳥類_")});
    release();
    ScriptedMessages boxes;
    EXPECT_EQ(run(), -1);
    ASSERT_GE(boxes.count(), 1);
    const QString tag = dam() ? QStringLiteral("<Hensyu_Cho_Genticyosa_Syudan1_Dam>") : QStringLiteral("<Hensyu_Cho_Genticyosa_Syudan2>");
    EXPECT_TRUE(boxes.calls().first().text.contains(tag)) << boxes.calls().first().text.toStdString();
    EXPECT_EQ(snapshot({QStringLiteral("T_鳥類_")}), before);
}

INSTANTIATE_TEST_SUITE_P(Editions, BirdFieldRecordsTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace bird_field_records_test
}  // namespace fendle::test
