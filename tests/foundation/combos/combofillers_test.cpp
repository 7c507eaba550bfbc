/*
 * Checks the functions that fill combo boxes and translate between list positions and codes, by
 * comparing item texts and item data with rows read or inserted by the test. The fillers get
 * little more than a combo: project, survey group, rivers and cached masters reach them through
 * globals, so each test sets those before the call. Season, bed material and dam area lists are
 * compared with a direct query of the master file, the project lists with rows inserted for
 * project 101. One combo is often filled several times in a test, which also shows that a fill
 * replaces the earlier items.
 */
#include "../tracking/TrackingFixture.h"

#include "foundation/ComboFillers.h"
#include "foundation/GeoLists.h"
#include "foundation/MasterCache.h"
#include "platform/ui/SpreadGrid.h"

#include <QComboBox>

namespace fendle::test {
namespace {

QStringList texts(const QComboBox& c)
{
    QStringList t;
    for (int i = 0; i < c.count(); ++i) t << c.itemText(i);
    return t;
}
// Reads the codes from the item data; an item without data would come out as 0.
QList<int> codes(const QComboBox& c)
{
    QList<int> d;
    for (int i = 0; i < c.count(); ++i) d << c.itemData(i).toInt();
    return d;
}

// Adds a small known river list and loaded masters to the tracking fixture. Both are global state,
// so they are set up after the base fixture and cleared before it comes down.
class ComboFillersTest : public TrackingTest {
protected:
    void SetUp() override
    {
        TrackingTest::SetUp();
        ASSERT_TRUE(LoadMasters());
        // Element 0 is a filler; the rivers start at element 1. Three belong to system 830 and one
        // to 831, so a filter by system has something to leave out.
        RiverList.assign(1, RiverEntry());
        for (const auto& [index, ws, name] : std::vector<std::tuple<int, QString, QString>>{
                 {10, QStringLiteral("830"), QStringLiteral("一の川")},
                 {20, QStringLiteral("830"), QStringLiteral("二の川")},
                 {30, QStringLiteral("830"), QStringLiteral("三の川")},
                 {40, QStringLiteral("831"), QStringLiteral("隣の川")}}) {
            RiverEntry e;
            e.河川Index = index;
            e.水系コード = ws;
            e.河川名 = name;
            RiverList.push_back(e);
        }
        // The system used when a river function is given -1 in its place.
        CurrentGyomu.水系コード = 830;
    }
    void TearDown() override
    {
        RiverList.clear();
        ClearMasterCache();
        TrackingTest::TearDown();
    }
    void addRiver(int order, int code)
    {
        exec(QStringLiteral("INSERT INTO T_調査対象河川流域 (業務コード, 整列番号, 河川コード) VALUES (101, ?, ?)"), {Value(order), Value(code)});
    }
};

// The rows of a shipped master, in its code order: code and name.
struct MasterItems {
    QList<int> codes;
    QStringList names;
};

class ComboFillersMasterTest : public ComboFillersTest {
protected:
    // The query must select the code first and the name second, since the columns are read by
    // position.
    MasterItems shipped(const QString& sql)
    {
        MasterItems out;
        auto rs = dbs->master().OpenRecordset(sql, kRsReadOnly);
        for (; !rs->Eof(); rs->MoveNext()) {
            out.codes << rs->Fields(0).LngOr(0);
            out.names << rs->Fields(1).StrOr();
        }
        return out;
    }
};

// Every listed entry qualifies and every qualifying entry of the shipped
// master is listed, in code order.
TEST_F(ComboFillersMasterTest, SeasonsByGroupAndBedMaterialsByUseFlag)
{
    QComboBox combo;
    // A leftover item that must be gone after the first fill.
    combo.addItem(QStringLiteral("前の項目"));
    struct Case {
        int group;
        const char* where;
    };
    // Group 4 takes the season codes above 10, groups 1 and 7 those up to 10.
    for (const Case& c : {Case{4, "季節コード > 10"}, Case{1, "季節コード <= 10"}, Case{7, "季節コード <= 10"}}) {
        SCOPED_TRACE(c.group);
        SurveyContext.分野コード = static_cast<int16_t>(c.group);
        FillSeasonCombo(&combo);
        const MasterItems expected =
            shipped(QStringLiteral("SELECT 季節コード, 季節 FROM 季節マスタ WHERE %1 ORDER BY 季節コード").arg(QString::fromUtf8(c.where)));
        // Without this an empty master would match an empty combo and prove nothing.
        ASSERT_FALSE(expected.codes.isEmpty());
        EXPECT_EQ(codes(combo), expected.codes);
        EXPECT_EQ(texts(combo), expected.names);
    }
    SurveyContext.分野コード = 1;
    FillSeasonCombo(&combo);
    EXPECT_EQ(texts(combo).first(), QStringLiteral("春季"));

    // The combo still holds seasons here, so a count of 0 shows that a group without bed materials
    // empties it.
    SurveyContext.分野コード = 7;
    FillBedMaterialCombo(&combo);
    EXPECT_EQ(combo.count(), 0);
    SurveyContext.分野コード = 2;
    FillBedMaterialCombo(&combo);
    const MasterItems bed = shipped(QStringLiteral("SELECT 河床材料コード, 河床材料 FROM 河床材料マスタ WHERE [利用_底] = True ORDER BY 河床材料コード"));
    ASSERT_FALSE(bed.codes.isEmpty());
    EXPECT_EQ(codes(combo), bed.codes);
    EXPECT_EQ(texts(combo), bed.names);
}

TEST_F(ComboFillersMasterTest, DamAreasByKindAndGroup)
{
    const MasterItems lake = shipped(QStringLiteral("SELECT 環境エリア区分コード, 環境エリア区分 FROM ダム湖環境エリア区分マスタ WHERE ダム湖 = True "
                                                    "ORDER BY 環境エリア区分コード"));
    const MasterItems river = shipped(QStringLiteral("SELECT 環境エリア区分コード, 環境エリア区分 FROM ダム湖環境エリア区分マスタ WHERE 河川 = True "
                                                     "ORDER BY 環境エリア区分コード"));
    ASSERT_FALSE(lake.codes.isEmpty());
    ASSERT_FALSE(river.codes.isEmpty());
    // If both lists were equal, mixing up lake and river below would go unnoticed.
    ASSERT_NE(lake.codes, river.codes);
    struct Case {
        int kind, group;
        const MasterItems* expected;  // null: the combo stays empty
    };
    // Group 2 maps kind 0 to lake and kind 1 to river, while group -1 swaps them. Group 1 with
    // kind 0 gives river too, and kinds outside 0 and 1 give an empty list.
    for (const Case& c : {Case{0, 2, &lake}, Case{1, 2, &river}, Case{0, -1, &river}, Case{1, -1, &lake}, Case{0, 1, &river},
                          Case{2, 2, nullptr}, Case{-1, -1, nullptr}}) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " group " << c.group);
        QComboBox combo;
        combo.addItem(QStringLiteral("前の項目"));
        FillDamAreaComboByKind(&combo, c.kind, c.group);
        EXPECT_EQ(codes(combo), c.expected ? c.expected->codes : QList<int>{});
        EXPECT_EQ(texts(combo), c.expected ? c.expected->names : QStringList{});
    }
}

TEST_F(ComboFillersTest, VegetationClassesShowTheirSubClass)
{
    // A reference, so the edits below reach the cache the filler reads. The list counts from 1:
    // combo item 0 is list element 1.
    auto& list = MasterCacheLists.植生基本分類マスタ;
    ASSERT_GT(UBound(list), 1);
    list[1].植生基本細分類名.clear();
    list[2].植生基本細分類名 = QStringLiteral("細分類");
    QComboBox combo;
    FillVegetationClassCombo(&combo);
    EXPECT_EQ(combo.itemText(0), list[1].植生基本分類名);
    EXPECT_EQ(combo.itemText(1), list[2].植生基本分類名 + QStringLiteral("(細分類)"));
    EXPECT_EQ(combo.itemData(1).toInt(), list[2].植生基本分類コード);
    FillVegetationClassNameCombo(&combo);
    EXPECT_EQ(combo.itemText(1), list[2].植生基本分類名);
}

TEST_F(ComboFillersTest, ProjectSeasonsFromThePeriodTable)
{
    // Season 4 occurs in rounds 1 and 3 but is listed once, and the result runs by season code,
    // not by round. Season 3 belongs to project 202 and stays out.
    exec(QStringLiteral("INSERT INTO T_魚類時期設定 (業務コード, 調査回, 季節コード) VALUES (101, 1, 4), (101, 2, 1), (101, 3, 4), (202, 1, 3)"));
    exec(QStringLiteral("INSERT INTO T_魚類時期設定_ダム湖 (業務コード, 調査回, 季節コード) VALUES (101, 1, 5)"));
    QComboBox combo;
    FillProjectSeasonCombo(&combo);
    EXPECT_EQ(texts(combo), (QStringList{QStringLiteral("春季"), QStringLiteral("秋季")}));
    EXPECT_EQ(codes(combo), (QList<int>{1, 4}));
    FillProjectSeasonComboDam(&combo);
    EXPECT_EQ(texts(combo), QStringList{QStringLiteral("冬季")});
}

TEST_F(ComboFillersTest, ProjectRiversInOrderAndAnUnknownRiverKeepsItsPlace)
{
    addRiver(1, 30);
    addRiver(2, 10);
    addRiver(3, 20);
    QComboBox combo;
    FillProjectRiverCombo(&combo);
    EXPECT_EQ(texts(combo), (QStringList{QStringLiteral("三の川"), QStringLiteral("一の川"), QStringLiteral("二の川")}));
    EXPECT_EQ(codes(combo), (QList<int>{30, 10, 20}));
    EXPECT_EQ(FindProjectRiverIndex(20), 2);
    EXPECT_EQ(FindProjectRiverIndex(99), -1);
    // A position past the last row gives the last row's code: 5 with three rows gives river 20.
    EXPECT_EQ(GetProjectRiverCode(5), QStringLiteral("20"));
    EXPECT_EQ(GetProjectRiverCode(0), QStringLiteral("30"));

    // A river RiverList does not know: listed by its code, so the positions
    // of the combo and of the rows stay together.
    exec(QStringLiteral("UPDATE T_調査対象河川流域 SET 河川コード = 77 WHERE 整列番号 = 2"));
    FillProjectRiverCombo(&combo);
    EXPECT_EQ(texts(combo), (QStringList{QStringLiteral("三の川"), QStringLiteral("77"), QStringLiteral("二の川")}));
    // Were river 77 dropped, 二の川 would move to combo position 1 while its row stayed at 2.
    EXPECT_EQ(GetProjectRiverCode(2), QString::number(combo.itemData(2).toInt()));
    EXPECT_EQ(FindProjectRiverIndex(20), 2);

    SpreadGrid grid;
    grid.SetMaxCols(3);
    grid.SetMaxRows(3);
    // The current column and row choose the cell that becomes a combo cell, before its list is
    // set.
    grid.SetCol(2);
    grid.SetRow(1);
    grid.SetCellType(CellTypeComboBox);
    SetRiverComboCell(&grid, 2, 1);
    EXPECT_EQ(grid.ComboListAt(2, 1), (QStringList{QStringLiteral("三の川"), QStringLiteral("77"), QStringLiteral("二の川")}));
}

TEST_F(ComboFillersTest, NoRiverRowsGiveZero)
{
    EXPECT_EQ(GetProjectRiverCode(0), QStringLiteral("0"));
    // River 10 is in RiverList, yet it is not found: the search goes by the project's own rows.
    EXPECT_EQ(FindProjectRiverIndex(10), -1);
}

TEST_F(ComboFillersTest, RiversOfAWaterSystem)
{
    QComboBox combo;
    FillRiverComboBySystem(&combo, -1);
    EXPECT_EQ(codes(combo), (QList<int>{10, 20, 30}));
    FillRiverComboBySystem(&combo, 831);
    EXPECT_EQ(texts(combo), QStringList{QStringLiteral("隣の川")});
    // A start value no lookup gives, so the 20 must come from the call.
    int32_t index = -5;
    GetRiverIndexAt(1, -1, index);
    EXPECT_EQ(index, 20);
    GetRiverIndexAt(9, -1, index);
    EXPECT_EQ(index, 20) << "left unchanged";
    int pos = -5;
    FindRiverPosition(30, 830, pos);
    EXPECT_EQ(pos, 2);
    // River 40 belongs to system 831, so it is not found under 830 and the position keeps the 2
    // from before.
    FindRiverPosition(40, 830, pos);
    EXPECT_EQ(pos, 2);
}

TEST_F(ComboFillersTest, GroupDisplayNames)
{
    // The kind matters for group 3, where kind 2 also takes its name from the system flag. Groups
    // 2 and 7 keep their plain names with the flag at 1; an unknown group or kind gives an empty
    // name.
    struct Case {
        int group, kind, flag;
        QString name;
    } cases[] = {
        {1, 1, 0, QStringLiteral("魚類")},
        {2, 1, 1, QStringLiteral("底生動物")},
        {3, 1, 0, QStringLiteral("植物")},
        {3, 2, 0, QStringLiteral("河川環境基図作成調査")},
        {3, 2, 1, QStringLiteral("ダム湖環境基図作成調査")},
        {3, 5, 0, QString()},
        {4, 1, 0, QStringLiteral("鳥類")},
        {5, 1, 0, QStringLiteral("両生類・爬虫類・哺乳類")},
        {6, 1, 0, QStringLiteral("陸上昆虫類")},
        {7, 1, 1, QStringLiteral("動植物プランクトン")},
        {8, 1, 0, QString()},
    };
    for (const Case& c : cases) {
        CurrentGyomu.分野コード = static_cast<int16_t>(c.group);
        CurrentGyomu.種別コード = static_cast<int16_t>(c.kind);
        AppConfig.Systemflag = c.flag;
        EXPECT_EQ(GetBunyaDisplayName(), c.name) << c.group << "/" << c.kind;
    }
}

}  // namespace
}  // namespace fendle::test
