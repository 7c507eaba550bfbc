// What the base-map project of the sample survey holds after it was entered
// through the list windows, in both editions.

#include "foundation/ChangeTracking.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"
#include "support/SampleSurvey.h"

#include <gtest/gtest.h>
#include <map>

namespace fendle::test {
namespace {

// Runs one set of read-only checks twice, once for each edition, on sample databases prepared
// before the first test. SetUp opens the databases of the edition under test and looks up its
// base-map project; count() and text() then bind that project's code to each query. Expected
// values branch on dam(), since the editions fill different lists. text() turns Null into a
// visible marker, so a measurement left empty cannot pass for an entered 0.
class SampleBaseMapTest : public ::testing::TestWithParam<SampleEdition> {
protected:
    // Runs once for the suite, where GetParam() cannot be used yet, so the preparation is not told
    // which edition comes first.
    static void SetUpTestSuite() { PrepareSampleSurveys(); }
    void SetUp() override
    {
        db = std::make_unique<SampleDatabases>(GetParam());
        // A failed ASSERT in SetUp keeps the test body from running, so the body can count on open
        // databases and a project code above 0.
        ASSERT_TRUE(db->ok()) << db->error().toStdString();
        p = db->survey().project(3, 2);
        ASSERT_GT(p.code, 0) << "no base-map project";
    }
    bool dam() const { return GetParam() == SampleEdition::Dam; }
    // where is added behind an existing condition, so it must begin with " AND ". Only the project
    // code is bound: a further value has to be written into the text, as the staff check does with
    // %1.
    long count(const QString& table, const QString& where = QString())
    {
        return vb::CLng(db->input().Scalar(QStringLiteral("SELECT Count(*) FROM ") + table + QStringLiteral(" WHERE 業務コード = ?") + where,
                                           {Value(static_cast<int>(p.code))}));
    }
    // sql must hold exactly one ?, for the project code, and should select a single row. Tables
    // with several rows therefore add 整列番号; the 河川横断工作物 table has one row in both editions and
    // does without. Numbers are compared as text, such as "2.5".
    QString text(const QString& sql)
    {
        const Value v = db->input().Scalar(sql, {Value(static_cast<int>(p.code))});
        return v.isNull() ? QStringLiteral("<Null>") : vb::CStr(v);
    }

    std::unique_ptr<SampleDatabases> db;
    SampleProject p;
};

TEST_P(SampleBaseMapTest, EveryListOfTheEditionWithItsHeaderAndStaff)
{
    EXPECT_EQ(p.name, dam() ? QStringLiteral("豊平峡ダム環境基図作成調査") : QStringLiteral("石狩川河川環境基図作成調査"));
    // list table → (rows, header table, テーブル番号 of the staff rows)
    struct Sheet {
        QString table, header;
        long rows;
        int staffNo;
        long staff = 2;  // persons on the list
    };
    // These four lists exist in both editions, though with different row counts. The entries stop
    // before staff and so take its default of 2.
    std::vector<Sheet> sheets = {
        {QStringLiteral("T_植物水域調査_止水域湧水"), QStringLiteral("T_植物水域調査_止水域湧水_回"), dam() ? 1 : 2, 3071},
        {QStringLiteral("T_植物水域調査_流入支川等"), QStringLiteral("T_植物水域調査_流入支川等_回"), 2, 3072},
        {QStringLiteral("T_植物構造物調査_護岸等"), QStringLiteral("T_植物構造物調査_護岸等_回"), dam() ? 1 : 3, 3073},
        {QStringLiteral("T_植物構造物調査_河川横断工作物"), QStringLiteral("T_植物構造物調査_河川横断工作物_回"), 1, 3074}};
    if (dam()) {
        sheets.push_back({QStringLiteral("T_植物水域調査_河床型"), QStringLiteral("T_植物水域調査_河床型_回"), 2, 3064});
        sheets.push_back({QStringLiteral("T_植物水域調査_水辺環境"), QStringLiteral("T_植物水域調査_水辺環境_回"), 2, 3065});
    } else {
        // nine persons on the riffle list
        sheets.push_back({QStringLiteral("T_植物水域調査_早瀬淵干潟"), QStringLiteral("T_植物水域調査_早瀬淵干潟_回"), 3, 3070, 9});
    }
    for (const Sheet& s : sheets) {
        // Names the list in each failure below, which would otherwise look alike for all passes of
        // the loop.
        SCOPED_TRACE(s.table.toStdString());
        EXPECT_EQ(count(s.table), s.rows);
        // Exactly one header row for round 1 is wanted, and one without a start date does not
        // count.
        EXPECT_EQ(count(s.header, QStringLiteral(" AND 調査回 = 1 AND 調査開始年月日 Is Not Null")), 1);
        // Staff of all lists share one table and are told apart by テーブル番号. Only rows without a
        // district belong to the count, and SQL finds those with Is Null, not with an equals sign.
        EXPECT_EQ(count(QStringLiteral("T_調査担当者一覧"), QStringLiteral(" AND テーブル番号 = %1 AND 調査地区 Is Null").arg(s.staffNo)), s.staff);
        EXPECT_TRUE(HasTableStamp(s.table, p.code));
    }
    // The stations are not among the sheets above, so only their rows are counted, without header
    // or staff.
    EXPECT_EQ(count(QStringLiteral("T_植物構造物調査_観測所")), dam() ? 0 : 2);
    // the river edition's third revetment lies on neither bank
    EXPECT_EQ(count(QStringLiteral("T_植物構造物調査_護岸等"), QStringLiteral(" AND Coalesce(左岸, 0) = 0 AND Coalesce(右岸, 0) = 0")),
              dam() ? 0 : 1);
    // The loop has covered the edition that fills each of these two tables; what is new here is
    // that the other edition leaves it empty.
    EXPECT_EQ(count(QStringLiteral("T_植物水域調査_早瀬淵干潟")), dam() ? 0 : 3);
    EXPECT_EQ(count(QStringLiteral("T_植物水域調査_河床型")), dam() ? 2 : 0);

    // The first letter of the link keys tells the edition: the weir's key is DRK0001 for the dam
    // and RRK0001 for the river.
    const QString e = dam() ? QStringLiteral("D") : QStringLiteral("R");
    EXPECT_EQ(text(QStringLiteral("SELECT GISリンクキー FROM T_植物構造物調査_河川横断工作物 WHERE 業務コード = ?")), e + QStringLiteral("RK0001"));
    EXPECT_EQ(text(QStringLiteral("SELECT GISリンクキー FROM T_植物水域調査_流入支川等 WHERE 業務コード = ? AND 整列番号 = 2")), e + QStringLiteral("RR0002"));
    EXPECT_EQ(text(QStringLiteral("SELECT 区分 FROM T_植物水域調査_流入支川等 WHERE 業務コード = ? AND 整列番号 = 2")), QStringLiteral("2"));
    EXPECT_EQ(text(QStringLiteral("SELECT 魚道の位置 FROM T_植物構造物調査_河川横断工作物 WHERE 業務コード = ?")), QStringLiteral("3"));
    // Measurements as entered: the river weir's drop of 0 is 0; sizes left empty are Null.
    EXPECT_EQ(text(QStringLiteral("SELECT 落差 FROM T_植物構造物調査_河川横断工作物 WHERE 業務コード = ?")), dam() ? QStringLiteral("2.5") : QStringLiteral("0"));
    if (dam()) {
        // Rows 1 and 2 form a pair: the depth entered as 0 must come back as 0, the one left empty
        // as Null.
        EXPECT_EQ(text(QStringLiteral("SELECT 水深 FROM T_植物水域調査_水辺環境 WHERE 業務コード = ? AND 整列番号 = 1")), QStringLiteral("0"));
        EXPECT_EQ(text(QStringLiteral("SELECT 水深 FROM T_植物水域調査_水辺環境 WHERE 業務コード = ? AND 整列番号 = 2")), QStringLiteral("<Null>"));
        EXPECT_EQ(text(QStringLiteral("SELECT 幅 FROM T_植物水域調査_河床型 WHERE 業務コード = ? AND 整列番号 = 2")), QStringLiteral("<Null>"));
    } else {
        EXPECT_EQ(text(QStringLiteral("SELECT 幅 FROM T_植物水域調査_止水域湧水 WHERE 業務コード = ? AND 整列番号 = 2")), QStringLiteral("<Null>"));
        EXPECT_EQ(text(QStringLiteral("SELECT 流量 FROM T_植物構造物調査_観測所 WHERE 業務コード = ? AND 整列番号 = 2")), QStringLiteral("<Null>"));
    }
    if (dam()) {
        EXPECT_EQ(text(QStringLiteral("SELECT 基質コード1 FROM T_植物水域調査_水辺環境 WHERE 業務コード = ? AND 整列番号 = 1")), QStringLiteral("2"));
        EXPECT_EQ(text(QStringLiteral("SELECT 基質コード2 FROM T_植物水域調査_水辺環境 WHERE 業務コード = ? AND 整列番号 = 2")), QStringLiteral("5"));
        EXPECT_EQ(text(QStringLiteral("SELECT 水域環境河床型コード FROM T_植物水域調査_河床型 WHERE 業務コード = ? AND 整列番号 = 2")), QStringLiteral("3"));
    } else {
        // The number in a key need not be the row's place in the list: row 2 here carries 0005.
        EXPECT_EQ(text(QStringLiteral("SELECT GISリンクキー FROM T_植物水域調査_止水域湧水 WHERE 業務コード = ? AND 整列番号 = 2")), QStringLiteral("RRS0005"));
        EXPECT_EQ(text(QStringLiteral("SELECT 種別コード FROM T_植物構造物調査_護岸等 WHERE 業務コード = ? AND 整列番号 = 2")), QStringLiteral("13"));
        EXPECT_EQ(text(QStringLiteral("SELECT 干潟の底質2 FROM T_植物水域調査_早瀬淵干潟 WHERE 業務コード = ? AND 整列番号 = 3")), QStringLiteral("1"));
    }
}

// The last argument names each run after its edition, so a report shows which one failed.
// GoogleTest needs these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Editions, SampleBaseMapTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
