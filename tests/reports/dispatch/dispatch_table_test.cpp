// The dispatch table by report ID: which entry serves a part for a project's
// edition, group and sub-item; which parts it lists with no entry or cannot
// serve; and that no row of the table is hidden behind an earlier one.

#include "reports/frame/ReportDispatchTable.h"
#include "support/TestText.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace fendle;

namespace {


constexpr int32_t kRiver = 0, kDam = 1, kOther = 2;

TEST(DispatchTable, EntryByEditionGroupAndSubItem)
{
    const struct {
        int16_t yosiki;
        int32_t id, systemflag, bunya, shubetsu;
        bool listed;
        const char* entry;  // "" with listed: no row holds, or the row has no entry
    } cases[] = {
        // 現地調査 10 for plants holds no row; 11 is not listed at all.
        {1, 10, kRiver, 3, 1, true, ""},
        {1, 10, kRiver, 2, 1, true, "A_DoteiKekka"},
        {1, 10, kDam, 6, 1, true, "Ko_DoteiKekka_D"},
        {1, 11, kRiver, 3, 1, false, ""},
        // 現地調査 12 of a fish project, in either edition.
        {1, 12, kRiver, 1, 1, true, ""},
        {1, 12, kDam, 1, 1, true, ""},
        {1, 12, kDam, 3, 2, true, "Ki_ChosaJokyoItiran_D"},
        {1, 12, kRiver, 7, 0, true, "T_ChosaJokyoItiran_D"},
        // 整理 1 of a river plant project by 種別コード.
        {2, 1, kRiver, 3, 2, true, "Ki_JuyoshuKeinen"},
        {2, 1, kRiver, 3, 1, true, "JuyoshuKeinen"},
        {2, 1, kRiver, 4, 1, true, "C_JuyoshuKeinen"},
        {2, 1, kDam, 3, 2, true, "A_JuyoKeinenKakunin_D"},
        // 整理 2 of benthic animals holds no row.
        {2, 2, kRiver, 2, 1, true, ""},
        {2, 2, kDam, 2, 1, true, ""},
        {2, 2, kDam, 1, 1, true, "G_Kakuninjyoukyoichiran"},
        // 整理 14 runs the dam-edition entries whatever the edition.
        {2, 14, kRiver, 5, 1, true, "R_Kakuninjyoukyoichiran_D"},
        {2, 14, kDam, 5, 1, true, "R_Kakuninjyoukyoichiran_D"},
        {2, 14, kRiver, 3, 1, true, "S_Kakuninjyoukyoichiran_D"},
        {2, 14, kRiver, 6, 1, true, "K_Kakuninjyoukyoichiran_D"},
        // 事前調査 3 of plankton by edition.
        {0, 3, kDam, 7, 1, true, "A_Sidojyogen_D"},
        {0, 3, kRiver, 7, 1, true, "A_Sidojyogen"},
        {0, 3, kDam, 1, 1, true, "A_Sidojyogen"},
        // An edition other than 0 and 1.
        {2, 2, kOther, 6, 1, true, "K_Kakuninjyoukyoichiran_D"},
        {2, 2, kOther, 5, 1, true, ""},
        {1, 1, kOther, 1, 1, true, ""},
        {0, 2, kOther, 1, 1, true, ""},
        {1, 5, kOther, 1, 1, true, "IdouKakunin"},
        {2, 4, kOther, 6, 1, true, ""},
        // Listed with no entry.
        {1, 102, kRiver, 1, 1, true, ""},
        {2, 351, kDam, 3, 2, true, ""},
        // Shared entries and other 様式.
        {1, 415, kDam, 4, 1, true, "IdouKakunin"},
        {2, 15, kRiver, 5, 1, true, "A_KakuninsyuMokuroku2"},
        {3, 2, kDam, 4, 1, true, "A_Seisokutokasen"},
        {3, 4, kRiver, 1, 1, false, ""},
        {4, 1, kRiver, 1, 1, false, ""},
    };
    for (const auto& c : cases) {
        const DispatchChoice choice = ChooseDispatchRow(c.yosiki, c.id, c.systemflag, c.bunya, c.shubetsu);
        const QString where = QStringLiteral("様式 %1 帳票ID %2 edition %3 分野 %4 種別 %5")
                                  .arg(c.yosiki).arg(c.id).arg(c.systemflag).arg(c.bunya).arg(c.shubetsu);
        EXPECT_EQ(choice.listed, c.listed) << where.toStdString();
        EXPECT_EQ(choice.row ? choice.row->entry : QString(), S(c.entry)) << where.toStdString();
    }
}

TEST(DispatchTable, EntriesWithMoreArguments)
{
    const DispatchChoice danmen = ChooseDispatchRow(1, 356, kRiver, 3, 2);
    ASSERT_TRUE(danmen.row);
    EXPECT_EQ(danmen.row->entry, S("K_DanmenChousa1"));
    EXPECT_EQ(danmen.row->args, DispatchArgs::GyomuNumberSheet);
    const DispatchChoice chart = ChooseDispatchRow(2, 101, kDam, 1, 1);
    ASSERT_TRUE(chart.row);
    EXPECT_EQ(chart.row->entry, S("G_Ruteibunpuzu"));
    EXPECT_EQ(chart.row->args, DispatchArgs::GyomuSheet);
    for (const DispatchRow& row : ChohyoDispatchTable()) {
        if (row.entry != S("K_DanmenChousa1") && row.entry != S("G_Ruteibunpuzu")) {
            EXPECT_EQ(row.args, DispatchArgs::SheetName) << row.entry.toStdString();
        }
    }
}

TEST(DispatchTable, NoRowIsHiddenBehindAnEarlierOne)
{
    // A row that holds for every edition, group and sub-item ends its IDs'
    // rows; and no two rows of one ID ask for the same thing.
    std::set<std::pair<int16_t, int32_t>> closed;
    std::map<std::pair<int16_t, int32_t>, int> rows;
    for (const DispatchRow& row : ChohyoDispatchTable()) {
        ASSERT_GE(row.yosiki, 0);
        ASSERT_LE(row.yosiki, 3);
        const bool unconditional = row.condition.edition == DispatchEdition::Any && row.condition.bunya.empty() &&
                                   row.condition.shubetsu.empty();
        for (int32_t id : row.ids) {
            const auto key = std::make_pair(row.yosiki, id);
            EXPECT_FALSE(closed.count(key)) << "様式 " << row.yosiki << " 帳票ID " << id << " "
                                            << row.entry.toStdString();
            ++rows[key];
            if (unconditional) closed.insert(key);
        }
    }
    // Every combination a project can have reaches a row that is reachable.
    for (const auto& [key, count] : rows) {
        std::set<const DispatchRow*> used;
        for (int32_t flag : {0, 1, 2})
            for (int32_t bunya = 0; bunya <= 8; ++bunya)
                for (int32_t shubetsu = 0; shubetsu <= 3; ++shubetsu)
                    if (const DispatchRow* r = ChooseDispatchRow(key.first, key.second, flag, bunya, shubetsu).row)
                        used.insert(r);
        EXPECT_EQ(int(used.size()), count) << "様式 " << key.first << " 帳票ID " << key.second;
    }
}

}  // namespace
