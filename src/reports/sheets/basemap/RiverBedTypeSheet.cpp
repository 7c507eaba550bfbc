// K_KasyouChosa_D: 河床型調査票 (現地調査 366), the
// reaches of the base map's water-area survey, one a line: number, class and
// river-bed type, width, length, depth, the ten bed-material shares (R … 不明,
// tenths), the gravel state, the photograph mark and its depth, river and
// distance, bed slope and remark. Blocks of 38 rows (A:V), lines 7-37 fitted
// to their text; row 38 of the last page takes what its taller lines leave
// over (the frame's page rules).

#include "reports/sheets/basemap/WaterAreaSheets.h"

#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportTextHelpers.h"

#include "foundation/ExcelOps.h"
#include "foundation/MeasureTexts.h"

namespace fendle {

namespace river_bed_type_sheet {

std::vector<MeasuringText> writeReach(xlsx::Worksheet* ws, Recordset& rs, long row)
{
    auto field = [&rs](const QString& name) { return rs.Fields(name); };
    SetCellText(ws, row, 1, FieldText(rs, "整列番号"));
    SetCellText(ws, row, 2, FieldText(rs, "水域環境区分"));
    SetCellText(ws, row, 3, FieldText(rs, "水域環境河床型"));
    SetCellText(ws, row, 4, NonZeroMeasureText(field(QStringLiteral("幅")).Value(), QString(), QString(), NonNumberText::Nothing));
    SetCellText(ws, row, 5, NonZeroMeasureText(field(QStringLiteral("長さ")).Value(), QString(), QString(), NonNumberText::Nothing));
    SetNumberText(ws, row, 6, FieldText(rs, "水深"), QStringLiteral("0.0"));  // a measured 0 prints 0.0, Null nothing
    for (long n = 1; n <= 10; ++n) SetCellText(ws, row, n + 6, NonZeroMeasureText(field(QStringLiteral("河床材料") + QString::number(n)).Value(), QString(), QString(), NonNumberText::Nothing));
    SetCellText(ws, row, 17, FieldText(rs, "礫の状態記号"));
    SetCellText(ws, row, 18, MarkIfTrue(field(QStringLiteral("写真"))));
    SetNumberText(ws, row, 19, FieldText(rs, "撮影箇所の水深"), QStringLiteral("0.0"));
    SetCellText(ws, row, 20, RiverAndDistanceText(rs));
    SetCellText(ws, row, 21, FieldText(rs, "河床勾配"));
    SetCellText(ws, row, 22, FieldText(rs, "備考"));
    return {};
}

VariablePageLayout pageLayout()
{
    VariablePageLayout layout{.pageHeight = 38,
                              .headerRows = 6,
                              .dataRowsPerPage = 31,
                              .lastColumn = 22,
                              .lineKind = 1,
                              .rounding = RowHeightRounding::HalfEven,
                              .fillBelowClosingRows = true};
    return layout;
}

const DamWaterAreaSheet kRiverBed{
    .entry = "K_KasyouChosa_D",
    .table = "T_植物水域調査_河床型",
    .pages = pageLayout(),
    .header = SurveyHeaderAt({1, 4, 10, 17, 21}, SurveyHeaderLayout::RiverOrDam::Dam),
    .writeItem = writeReach,
};

const bool registered = RegisterReportModule(QStringLiteral("K_KasyouChosa_D"), [](const ReportEntryArgs& a) {
    return WriteDamWaterAreaSheet(kRiverBed, a.sheetName);
});

}  // namespace river_bed_type_sheet

}  // namespace fendle
