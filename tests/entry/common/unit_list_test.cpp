// The unit lists: districts, planned and stored rounds, spots, the grid rows
// they give, the number dialog's lists, colours by stored rows, and the
// selection grid's own moves.

#include "CommonFixture.h"
#include "entry/common/UnitList.h"

using namespace fendle;
using fendle::test::ScriptedMessages;

namespace {

// Seeds a small survey, then checks how a unit list builds its rows and how a grid shows them.
// Each test loads districts first, then rounds and, where needed, spots, because each load hangs
// its units on the level above. Rows, dialog lists and grid text are then all read from that one
// list. The inserts are deliberately few, so every expected value below can be traced back to
// them.
class UnitListTest : public fendle::test::CommonFixture {
protected:
    void SetUp() override
    {
        CommonFixture::SetUp();
        // Districts 3 (lake) and 1, 2 (river-type), rounds of district 1 and 2, periods 1 and 4.
        for (const auto& [d, flag, number] : {std::tuple{3, 1, "D-3"}, std::tuple{1, 0, "D-1"}, std::tuple{2, 0, "D-2"}})
            exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区, 河川コード, 地区番号, Flag) VALUES (?, ?, 100, ?, ?)"),
                 {Value(kProject), Value(d), Value(QString::fromUtf8(number)), Value(flag)});
        // Periods apply to every listed district, while a stored round belongs to one. District 1
        // therefore plans rounds 1 and 4 besides whatever it has stored.
        for (int r : {1, 4})
            exec(QStringLiteral("INSERT INTO T_魚類時期設定 (業務コード, 調査回, 季節コード) VALUES (?, ?, 1)"), {Value(kProject), Value(r)});
        // Round 2 goes in before round 1, so the ascending order expected later cannot be mere
        // insertion order. A season of -1 here is written as Null.
        for (const auto& [d, r, season] : {std::tuple{1, 2, 2}, std::tuple{1, 1, 1}, std::tuple{2, 7, -1}})
            exec(QStringLiteral("INSERT INTO T_魚類調査回 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, ?, ?, ?)"),
                 {Value(kProject), Value(d), Value(r), season < 0 ? Value::null() : Value(season)});
        for (int s : {5, 2})
            exec(QStringLiteral("INSERT INTO T_魚類調査箇所 (業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, 1, 2, ?)"), {Value(kProject), Value(s)});
    }
    // Joins the numbers of a row down to its level, such as "1-2-5" for district 1, round 2, spot
    // 5. Round and spot may be null at higher levels and are then left out; the district must be
    // set in every row.
    static QStringList keys(const std::vector<UnitRow>& rows)
    {
        QStringList out;
        for (const UnitRow& u : rows) {
            QString k = QString::number(u.district->調査地区);
            if (u.round) k += QLatin1Char('-') + QString::number(u.round->調査回);
            if (u.spot) k += QLatin1Char('-') + QString::number(u.spot->箇所番号);
            out << k;
        }
        return out;
    }
};

TEST_F(UnitListTest, PeriodsAndStoredRoundsMakeEachDistrictsRoundsAndAddedOnesFallIntoPlace)
{
    UnitList list;
    // Flag 0 keeps lake district 3 out, so only districts 1 and 2 get rounds.
    ASSERT_TRUE(list.LoadDistricts(QStringLiteral("T_魚類調査地区"), kProject, 0));
    ASSERT_TRUE(list.LoadPlannedRounds(QStringLiteral("T_魚類時期設定"), QStringLiteral("T_魚類調査回")));
    // District 1 merges periods {1, 4} with stored {2, 1} into 1, 2, 4, with round 1 listed once;
    // district 2 merges {1, 4} with {7}.
    EXPECT_EQ(keys(list.Rows(UnitList::Level::Round)),
              (QStringList{QStringLiteral("1-1"), QStringLiteral("1-2"), QStringLiteral("1-4"), QStringLiteral("2-1"), QStringLiteral("2-4"), QStringLiteral("2-7")}));
    EXPECT_TRUE(list.AddRound(2, 3));
    EXPECT_FALSE(list.AddRound(9, 1));  // no such district listed
    list.RemoveRound(1, 2);
    EXPECT_EQ(keys(list.Rows(UnitList::Level::Round)),
              (QStringList{QStringLiteral("1-1"), QStringLiteral("1-4"), QStringLiteral("2-1"), QStringLiteral("2-3"), QStringLiteral("2-4"), QStringLiteral("2-7")}));
    // The number dialog reads each district's rounds from element 1.
    const std::vector<AddDataDistrict> dialog = list.RoundDialogList();
    ASSERT_EQ(dialog.size(), 2u);
    EXPECT_EQ(dialog[1].表示, QStringLiteral("D-2"));
    // Element 0 is a filler, so the four rounds 1, 3, 4, 7 give five elements.
    EXPECT_EQ(dialog[1].調査回, (std::vector<int32_t>{0, 1, 3, 4, 7}));
}

TEST_F(UnitListTest, StoredRoundsCarryTheirSeasonsAndSpotsAndTheListOfAllDistrictsTakesEveryFlag)
{
    UnitList list;
    ASSERT_TRUE(list.LoadDistricts(QStringLiteral("T_魚類調査地区"), kProject, std::nullopt));
    EXPECT_EQ(keys(list.Rows(UnitList::Level::District)), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    ASSERT_TRUE(list.LoadRounds(QStringLiteral("T_魚類調査回")));
    ASSERT_TRUE(list.LoadSpots(QStringLiteral("T_魚類調査箇所")));
    EXPECT_EQ(keys(list.Rows(UnitList::Level::Spot)), (QStringList{QStringLiteral("1-2-5"), QStringLiteral("1-2-2")}));  // as stored
    EXPECT_TRUE(list.AddSpot(1, 2, 3));
    // Adding spot 3 also puts the stored 5 and 2 in ascending order.
    EXPECT_EQ(keys(list.Rows(UnitList::Level::Spot)), (QStringList{QStringLiteral("1-2-2"), QStringLiteral("1-2-3"), QStringLiteral("1-2-5")}));
    const UnitRound* r = list.Round(1, 2);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->季節コード, 2);
    // The Null season stored for round 2-7 reads back as -1, which has an empty caption.
    EXPECT_EQ(list.Round(2, 7)->季節コード, -1);
    EXPECT_EQ(SeasonCaption(2), QStringLiteral("初夏季"));
    EXPECT_TRUE(SeasonCaption(-1).isEmpty());
    const std::vector<AddDataDistrict> dialog = list.SpotDialogList();
    ASSERT_EQ(dialog[0].回.size(), 3u);  // element 0 unused, rounds 1 and 2
    EXPECT_EQ(dialog[0].回[2].箇所番号, (std::vector<int32_t>{0, 2, 3, 5}));
    // A lake round carries its single spot.
    list.SetSingleSpot(1);
    // Spots 2, 3 and 5 of round 1-2 give way to spot 1, and rounds that had no spot gain one.
    EXPECT_EQ(keys(list.Rows(UnitList::Level::Spot)), (QStringList{QStringLiteral("1-1-1"), QStringLiteral("1-2-1"), QStringLiteral("2-7-1")}));
}

TEST_F(UnitListTest, TheSelectionGridAsksOnTheUsersMovesOnlyAndColoursStoredUnits)
{
    UnitList list;
    ASSERT_TRUE(list.LoadDistricts(QStringLiteral("T_魚類調査地区"), kProject, 0));
    ASSERT_TRUE(list.LoadPlannedRounds(QStringLiteral("T_魚類時期設定"), QStringLiteral("T_魚類調査回")));
    auto* g = hosted(new UnitGrid(QStringLiteral("SS_Kai")));
    g->SetColumns({{QStringLiteral("地区"), 4, true, [](const UnitRow& u) { return QString::number(u.district->調査地区); }},
                   {QStringLiteral("回"), 4, true, [](const UnitRow& u) { return QString::number(u.round->調査回); }},
                   {QStringLiteral("地区番号"), 8, false, [](const UnitRow& u) { return u.district->地区番号; }}});
    QList<std::pair<int, int>> moves;
    bool refuse = false;
    // Connected before the grid is filled, so a question asked during filling would be recorded
    // too.
    QObject::connect(g, &UnitGrid::UnitChanging, g, [&](int oldRow, int newRow, bool& cancel) {
        moves << std::pair{oldRow, newRow};
        cancel = refuse;
    });
    g->Fill(list.Rows(UnitList::Level::Round));
    EXPECT_EQ(g->MaxRows(), 6);
    EXPECT_TRUE(g->IsColHidden(1));
    EXPECT_EQ(g->GetText(3, 4), QStringLiteral("D-2"));
    // Each pair is a column and the value sought there, and all must match: district 2 with round
    // 7 is row 6. No match gives 0.
    EXPECT_EQ(g->FindRow({{1, 2}, {2, 7}}), 6);
    EXPECT_EQ(g->FindRow({{1, 2}, {2, 2}}), 0);
    EXPECT_EQ(g->DistrictOfRow(4), 2);
    EXPECT_EQ(g->DistrictOfRow(9), -1);
    EXPECT_TRUE(moves.isEmpty());  // filling asked nothing

    // Select takes the row first, while SetActiveCell takes the column first; the first recorded
    // move is to row 2.
    g->Select(2, 3);
    g->SetActiveCell(3, 5);
    refuse = true;
    g->SetActiveCell(3, 1);
    EXPECT_EQ(g->ActiveRow(), 5);  // the form kept its unit
    g->SetActiveQuietly(3, 1);
    // An old row of -1 means no unit was active yet. The refused move to row 1 is recorded as
    // well, but the quiet move to the same row adds no fourth entry.
    EXPECT_EQ(moves, (QList<std::pair<int, int>>{{-1, 2}, {2, 5}, {5, 1}}));

    // Stored rounds are light blue, planned and added ones white.
    ColourUnitRowsByTable(g, QStringLiteral("T_魚類調査回"), kProject, {{QStringLiteral("調査地区"), 1}, {QStringLiteral("調査回"), 2}});
    const QColor stored(192, 192, 255), white(255, 255, 255);
    // The rows are 1-1, 1-2, 1-4, 2-1, 2-4, 2-7, of which only 1-1, 1-2 and 2-7 are in the rounds
    // table.
    const QList<QColor> expected = {stored, stored, white, white, white, stored};
    for (int row = 1; row <= 6; ++row) EXPECT_EQ(g->BackColorAt(3, row), expected[row - 1]) << row;
}

}  // namespace
