// K_WakimizuChosa: 止水域_湧水調査票 (現地調査 361), the
// still waters and springs of the base-map survey, one site a row: its
// number, river and distance, bank, kind (湛水域, ワンド・たまり, 湧水箇所),
// size and remark. Pages of 37 rows (A:Y), twenty item rows of 21 pt from
// row 6; the remark (R:Y) is measured in Z; the last page is balanced with
// row 26 taking the spare height; period, notes and staff (テーブル番号
// 3071) from row 28.

#include "reports/sheets/basemap/WaterAreaSheets.h"

#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportTextHelpers.h"

#include "foundation/ExcelOps.h"
#include "foundation/MeasureTexts.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"

namespace fendle {

namespace still_water_sheet {

constexpr long kItemRows = 20, kFirstItemRow = 6, kBalanceRow = 26, kLastColumn = 25, kItemHeight = 21;

std::vector<MeasuringText> writeSite(xlsx::Worksheet* ws, Recordset& rs, long row)
{
    SetCellText(ws, row, 1, FieldText(rs, "整列番号"));
    SetCellText(ws, row, 2, RiverAndDistanceText(rs));
    WriteBankMarks(ws, row, 5, 6, rs);
    SetCellText(ws, row, 7, MarkIfTrue(rs.Fields(QStringLiteral("区分1"))));
    SetCellText(ws, row, 8, MarkIfTrue(rs.Fields(QStringLiteral("区分2"))));
    SetCellText(ws, row, 10, MarkIfTrue(rs.Fields(QStringLiteral("区分3"))));
    SetCellText(ws, row, 12, NonZeroMeasureText(rs.Fields(QStringLiteral("幅")).Value()));
    SetCellText(ws, row, 15, NonZeroMeasureText(rs.Fields(QStringLiteral("長さ")).Value()));
    const QString remark = FieldText(rs, "備考");
    SetCellText(ws, row, 18, remark);
    return {{26, remark}};  // Z, as wide as R:Y
}

// The last page: while the written rows' standard height is no more than the
// height used, the bottom item row is hidden and 21 pt taken off; row 26
// then takes 21 pt plus what the written rows lack, and a medium line closes
// the lowest row still shown. A full page, an empty page and a page of
// standard rows stay as they are.
void balanceLastPage(FieldSheetPages& pages, long page, long used, long counter)
{
    const long written = counter - 1;
    if (counter == kItemRows + 1 || used == 0 || used <= written * kItemHeight) return;
    xlsx::Worksheet* ws = pages.sheet();
    const long lowestWritten = pages.row(page, kFirstItemRow + written - 1);
    long r = pages.row(page, kFirstItemRow + kItemRows - 1);
    while (written * kItemHeight <= used && r > lowestWritten) {
        ws->setRowHeight(int(r), 0);
        ws->setRowHidden(int(r), true);
        used -= kItemHeight;
        --r;
    }
    ws->setRowHeight(int(pages.row(page, kBalanceRow)), double(kItemHeight + written * kItemHeight - used));
    SetRangeBorders(ws, r, 1, r, kLastColumn, 0, 0, 0, 1, 0, 0, xlsx::xlMedium);
}

const WaterAreaSheet kStillWaters{
    .entry = "K_WakimizuChosa",
    .title = "止水域_湧水調査票",
    .pageRows = 37,
    .headerRows = kFirstItemRow - 1,
    .itemRows = kItemRows,
    .lastColumn = kLastColumn,
    .footerRow = 28,
    .balanceRow = kBalanceRow,
    .header = SurveyHeaderAt({1, 5, 11, 18, 0}, SurveyHeaderLayout::RiverOrDam::River),
    .roleColumn = 9,
    .roleLastColumn = 12,
    .nameColumn = 13,
    .affiliationColumn = 18,
    .staffTable = 3071,
    .writeItem = writeSite,
    .balanceLastPage = balanceLastPage,
};

const bool registered = RegisterReportModule(QStringLiteral("K_WakimizuChosa"), [](const ReportEntryArgs& a) {
    return WriteWaterAreaSheet(kStillWaters, a.sheetName);
});

// K_WakimizuChosa_D: the dam edition, no period,
// notes or staff: blocks of 35 rows (A:Y), lines 6-35 fitted to their text
// (the remark measured in Z); the last page's shortfall goes to the row
// below the block.
std::vector<MeasuringText> writeDamSite(xlsx::Worksheet* ws, Recordset& rs, long row)
{
    SetCellText(ws, row, 1, FieldText(rs, "整列番号"));
    SetCellText(ws, row, 2, RiverAndDistanceText(rs));
    WriteBankMarks(ws, row, 5, 6, rs);
    SetCellText(ws, row, 7, MarkIfTrue(rs.Fields(QStringLiteral("区分1"))));
    SetCellText(ws, row, 8, MarkIfTrue(rs.Fields(QStringLiteral("区分2"))));
    SetCellText(ws, row, 10, MarkIfTrue(rs.Fields(QStringLiteral("区分3"))));
    SetCellText(ws, row, 12, NonZeroMeasureText(rs.Fields(QStringLiteral("幅")).Value()));
    SetCellText(ws, row, 15, NonZeroMeasureText(rs.Fields(QStringLiteral("長さ")).Value()));
    const QString remark = FieldText(rs, "備考");
    SetCellText(ws, row, 18, remark);
    return {{26, remark}};  // Z, as wide as R:Y
}

const DamWaterAreaSheet kDamStillWaters{
    .entry = "K_WakimizuChosa_D",
    .title = "止水域_湧水調査票",
    .pages = DamItemPages(35, 5, 30, kLastColumn, kItemHeight),
    .header = SurveyHeaderAt({1, 5, 9, 16, 22}, SurveyHeaderLayout::RiverOrDam::Dam),
    .writeItem = writeDamSite,
};

const bool registeredDam = RegisterReportModule(QStringLiteral("K_WakimizuChosa_D"), [](const ReportEntryArgs& a) {
    return WriteDamWaterAreaSheet(kDamStillWaters, a.sheetName);
});

}  // namespace still_water_sheet

}  // namespace fendle
