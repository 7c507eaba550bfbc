// S_TokuteigairaiJokyo1: 特定外来生物確認状況調査票
// (現地調査 305, both editions, 河川名 in the header of both), the specified
// invasive plants confirmed in each survey round of each district. The page
// of the important species sheet: 50 rows (A:T) a round, the district in
// row 5, the round in row 8, the species numbered within their round in rows
// 12-41 (fitted heights, 種名 measured in U, 備考 in V; row 42 balances the
// round's last species page), the notes in C43 and seven staff lines from
// row 44 in 整列番号 order, where a 区分 other than 1, 2 or 3 repeats the
// label of the row above. A round whose species or staff run past its page
// continues on pages that repeat rows 1-8 and the notes; a district without
// rounds gives its page back; a cancel is noticed before each district.
// Tables T_植物_特定外来生物確認状況調査票1_1 (districts), _2 (rounds), _3
// (species) and T_調査担当者一覧, every key bound.

#include "reports/frame/ReportModules.h"
#include "reports/sheets/plants/PlantRoundPages.h"

namespace fendle {

namespace invasive_plant_sheet {

PlantRoundSheetLayout layout()
{
    PlantRoundSheetLayout l = PlantConfirmationRoundLayout(QStringLiteral("S_TokuteigairaiJokyo1"),
                                                           QStringLiteral("特定外来生物確認状況調査票1"));
    l.hideAutomaticPageBreaks = false;
    l.staff.unknownRoleKeepsLabel = true;
    return l;
}

const bool registered = RegisterReportModule(QStringLiteral("S_TokuteigairaiJokyo1"), [](const ReportEntryArgs& a) {
    static const PlantRoundSheetLayout kLayout = layout();
    return WritePlantRoundSheet(kLayout, a.sheetName);
});

}  // namespace invasive_plant_sheet

}  // namespace fendle
