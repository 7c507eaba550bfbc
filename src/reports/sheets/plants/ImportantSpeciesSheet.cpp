// S_JuyoKakuninJokyo1: 重要種確認状況調査票 (現地調査
// 303, both editions), the important plant species confirmed in each survey
// round of each district. A page of 50 rows (A:T) for every round of every
// district: the district in row 5, the round (season, dates, times, weather)
// in row 8, the species in rows 12-41 (30 rows of at least 15 pt, closed by
// printed height; 種名 measured in U, 備考 in V), the round's notes in C43
// and its staff in rows 44-50 (seven lines a page, in 整列番号 order). A
// round whose species or staff run past its page continues on pages that
// repeat rows 1-8 and the notes. A district without rounds gives its page
// back. Tables T_植物_重要種確認状況調査票_1 (districts), _2 (rounds), _3
// (species) and the staff list T_調査担当者一覧 by district and round, every
// key bound. The page loop is the plant round sheets' (PlantRoundPages).

#include "reports/frame/ReportModules.h"
#include "reports/sheets/plants/PlantRoundPages.h"

namespace fendle {

namespace important_species_sheet {

const bool registered = RegisterReportModule(QStringLiteral("S_JuyoKakuninJokyo1"), [](const ReportEntryArgs& a) {
    static const PlantRoundSheetLayout kLayout =
        PlantConfirmationRoundLayout(QStringLiteral("S_JuyoKakuninJokyo1"), QStringLiteral("重要種確認状況調査票"));
    return WritePlantRoundSheet(kLayout, a.sheetName);
});

}  // namespace important_species_sheet

}  // namespace fendle
