// K_HayaseChosa (m_K_HayaseChosa): 早瀬_淵_干潟調査票 (現地調査 360), the
// riffles, pools and tidal flats of the base-map survey, one stretch a row:
// its number, kind, river and distance, size, bed material, tidal-flat
// bottom material, bed slope and remark. Pages of 40 rows (A:T), fourteen
// item rows of 21 pt from row 7, row 21 balancing the last page; period,
// notes and staff (テーブル番号 3070) from row 23.

#include "reports/sheets/basemap/WaterAreaSheets.h"

#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportTextHelpers.h"

#include "foundation/ExcelOps.h"
#include "foundation/MeasureTexts.h"

namespace fendle {

namespace riffle_sheet {

std::vector<MeasuringText> writeStretch(xlsx::Worksheet* ws, Recordset& rs, long row)
{
    SetCellText(ws, row, 1, FieldText(rs, "整列番号"));
    // B-D 区分1-3 (riffle, pool, tidal flat), H-L bed materials, M-P bottom materials.
    static const char* const marks[] = {"区分1",     "区分2",     "区分3",       "河床材料1",   "河床材料2",   "河床材料3",
                                        "河床材料4", "河床材料5", "干潟の底質1", "干潟の底質2", "干潟の底質3", "干潟の底質4"};
    static const long markColumns[] = {2, 3, 4, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    for (size_t i = 0; i < std::size(marks); ++i)
        SetCellText(ws, row, markColumns[i], MarkIfTrue(rs.Fields(QString::fromUtf8(marks[i]))));
    SetCellText(ws, row, 5, RiverAndDistanceText(rs));
    SetCellText(ws, row, 6, NonZeroMeasureText(rs.Fields(QStringLiteral("幅")).Value()));
    SetCellText(ws, row, 7, NonZeroMeasureText(rs.Fields(QStringLiteral("長さ")).Value()));
    SetCellText(ws, row, 17, FieldText(rs, "河床勾配"));
    SetCellText(ws, row, 20, FieldText(rs, "備考"));
    return {};
}

const WaterAreaSheet kRiffles{
    .entry = "K_HayaseChosa",
    .title = "早瀬_淵_干潟調査票",
    .pageRows = 40,
    .headerRows = 6,
    .itemRows = 14,
    .lastColumn = 20,
    .footerRow = 23,
    .balanceRow = 21,
    .header = SurveyHeaderAt({1, 5, 11, 18, 0}, SurveyHeaderLayout::RiverOrDam::River),
    .roleColumn = 8,
    .roleLastColumn = 11,
    .nameColumn = 12,
    .affiliationColumn = 17,
    .staffTable = 3070,
    .writeItem = writeStretch,
};

const bool registered = RegisterReportModule(QStringLiteral("K_HayaseChosa"), [](const ReportEntryArgs& a) {
    return WriteWaterAreaSheet(kRiffles, a.sheetName);
});

}  // namespace riffle_sheet

}  // namespace fendle
