// K_MizubeKankyouChosa_D: 水辺環境調査票 (現地調査
// 367), the water areas of the base map's water-area survey, one a line:
// number, class and river-bed type, width, length, depth, and the two water
// edges (右岸, 左岸: substrate, vegetation, its share, the tree crowns, the
// slope), then river and remark. Blocks of 23 rows (A:Q), lines 8-23 fitted
// to their text; the row below the last page takes what its taller lines
// leave over (the frame's page rules, rows hidden while the page is over
// its lines' standard height).

#include "reports/sheets/basemap/WaterAreaSheets.h"

#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportTextHelpers.h"

#include "foundation/ExcelOps.h"
#include "foundation/MeasureTexts.h"
#include "platform/text/Vb.h"

namespace fendle {

namespace waterside_sheet {

// "無し" for an empty vegetation.
QString vegetationText(const Field& field)
{
    const QString text = NullToText(field);
    return text.isEmpty() ? QStringLiteral("無し") : text;
}

std::vector<MeasuringText> writeWaterArea(xlsx::Worksheet* ws, Recordset& rs, long row)
{
    SetCellText(ws, row, 1, FieldText(rs, "整列番号"));
    SetCellText(ws, row, 2, FieldText(rs, "水域環境区分"));
    SetCellText(ws, row, 3, FieldText(rs, "水域環境河床型"));
    SetCellText(ws, row, 4, NonZeroMeasureText(rs.Fields(QStringLiteral("幅")).Value()));
    SetCellText(ws, row, 5, NonZeroMeasureText(rs.Fields(QStringLiteral("長さ")).Value()));
    const Field depth = rs.Fields(QStringLiteral("水深"));
    // No depth measured: "－"; a measured 0 prints 0.
    SetCellText(ws, row, 6, NullToText(depth).isEmpty() ? QStringLiteral("－") : NullToText(depth));
    for (long side = 1; side <= 2; ++side) {
        const long c = side == 1 ? 7 : 12;
        const QString n = QString::number(side);
        SetCellText(ws, row, c, NullToText(rs.Fields(QStringLiteral("基質") + n)));
        SetCellText(ws, row, c + 1, vegetationText(rs.Fields(QStringLiteral("植生") + n)));
        SetCellText(ws, row, c + 2, NullToText(rs.Fields(QStringLiteral("植生生育割合") + n)));
        SetCellText(ws, row, c + 3, NullToText(rs.Fields(QStringLiteral("樹幹の状況") + n)));
        SetCellText(ws, row, c + 4, NullToText(rs.Fields(QStringLiteral("水際の勾配名") + n)));
    }
    QString place = FieldText(rs, "河川名");
    if (!place.isEmpty()) place += u'\n';
    SetCellText(ws, row, 17, place + FieldText(rs, "備考"));
    return {};
}

VariablePageLayout pageLayout()
{
    VariablePageLayout layout{.pageHeight = 23,
                              .headerRows = 7,
                              .dataRowsPerPage = 16,
                              .lastColumn = 17,
                              .lineKind = 1,
                              .rounding = RowHeightRounding::HalfEven,
                              .fillBelowClosingRows = true};
    return layout;
}

const DamWaterAreaSheet kWaterside{
    .entry = "K_MizubeKankyouChosa_D",
    .table = "T_植物水域調査_水辺環境",
    .pages = pageLayout(),
    .header = SurveyHeaderAt({3, 7, 9, 12, 15}, SurveyHeaderLayout::RiverOrDam::Dam),
    .writeItem = writeWaterArea,
};

const bool registered = RegisterReportModule(QStringLiteral("K_MizubeKankyouChosa_D"), [](const ReportEntryArgs& a) {
    return WriteDamWaterAreaSheet(kWaterside, a.sheetName);
});

}  // namespace waterside_sheet

}  // namespace fendle
