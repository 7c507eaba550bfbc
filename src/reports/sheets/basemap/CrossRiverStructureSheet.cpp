// K_KasenKosakuChosa: 河川横断工作物調査票 (現地調査
// 364), the structures across the river, one a row in 34 columns: number,
// name, river, distance, tidal reach, year of completion, kind, type and
// purpose marks, impounded area and period, drop, width, the fishway's
// position, type, width and flow, the flow period, the reason and the date
// of confirmation. Pages of 27 rows (A:AH, A4 landscape), ten item rows of
// 21 pt from row 8, row 18 balancing the last page; period, notes and staff
// (テーブル番号 3074) from row 20.

#include "reports/sheets/basemap/WaterAreaSheets.h"

#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportTextHelpers.h"

#include "foundation/ExcelOps.h"
#include "foundation/MeasureTexts.h"
#include "platform/text/Vb.h"

namespace fendle {

namespace cross_river_structure_sheet {

// "○" in the column of the field's code 1, 2 or 3 (first: the column of 1).
void writeCodeMark(xlsx::Worksheet* ws, long row, long first, const Field& field)
{
    for (long code = 1; code <= 3; ++code)
        SetCellText(ws, row, first + code - 1, MarkIfNumber(field, code));
}

std::vector<MeasuringText> writeStructure(xlsx::Worksheet* ws, Recordset& rs, long row)
{
    auto field = [&rs](const char* name) { return rs.Fields(QString::fromUtf8(name)); };
    SetCellText(ws, row, 1, FieldText(rs, "整列番号"));
    SetCellText(ws, row, 2, FieldText(rs, "名称"));
    SetCellText(ws, row, 3, FieldText(rs, "河川名等"));
    SetCellText(ws, row, 4, DistanceText(rs));
    SetCellText(ws, row, 5, PresenceText(field("感潮の有無")));
    const QString year = NumToText(field("完成年"));
    if (vb::Val(year) != 0) SetCellText(ws, row, 6, year);
    // G-J 区分1-4, K 形式1: flags.
    static const char* const kinds[] = {"区分1", "区分2", "区分3", "区分4", "形式1"};
    for (long i = 0; i < 5; ++i) SetCellText(ws, row, 7 + i, MarkIfTrue(field(kinds[i])));
    SetCellText(ws, row, 12, MarkIfNumber(field("形式2"), 1));
    SetCellText(ws, row, 13, MarkIfNumber(field("形式3"), 1));
    SetCellText(ws, row, 14, NonZeroMeasureText(rs.Fields(QStringLiteral("湛水区域")).Value()));
    SetCellText(ws, row, 15, FieldText(rs, "湛水期間"));
    SetCellText(ws, row, 16, FieldText(rs, "落差"));
    SetCellText(ws, row, 17, NonZeroMeasureText(rs.Fields(QStringLiteral("幅")).Value()));
    for (long i = 1; i <= 6; ++i)
        SetCellText(ws, row, 17 + i, MarkIfTrue(rs.Fields(QStringLiteral("目的%1").arg(i))));
    writeCodeMark(ws, row, 24, field("魚道の位置"));  // X-Z
    SetCellText(ws, row, 27, FieldText(rs, "魚道形式"));
    SetCellText(ws, row, 28, NonZeroMeasureText(rs.Fields(QStringLiteral("魚道幅")).Value()));
    writeCodeMark(ws, row, 29, field("魚道の通水状況"));  // AC-AE
    SetCellText(ws, row, 32, FieldText(rs, "通水期間"));
    SetCellText(ws, row, 33, FieldText(rs, "理由"));
    SetCellText(ws, row, 34, FieldText(rs, "確認日"));
    return {};
}

const WaterAreaSheet kStructures{
    .entry = "K_KasenKosakuChosa",
    .title = "河川横断工作物調査票",
    .pageRows = 27,
    .headerRows = 7,
    .itemRows = 10,
    .lastColumn = 34,
    .footerRow = 20,
    .balanceRow = 18,
    .header = SurveyHeaderAt({1, 6, 16, 27, 0}, SurveyHeaderLayout::RiverOrDam::River),
    .roleColumn = 11,
    .roleLastColumn = 16,
    .nameColumn = 17,
    .affiliationColumn = 24,
    .staffTable = 3074,
    .writeItem = writeStructure,
};

const bool registered = RegisterReportModule(QStringLiteral("K_KasenKosakuChosa"), [](const ReportEntryArgs& a) {
    return WriteWaterAreaSheet(kStructures, a.sheetName);
});

// K_KasenKosakuChosa_D: the dam edition, 38
// columns (A:AL, landscape), no period, notes or staff: blocks of 22 rows,
// lines 7-21 fitted to their text, each kept line closed by a thin line;
// row 22 takes 10 pt plus the last page's shortfall.
std::vector<MeasuringText> writeDamStructure(xlsx::Worksheet* ws, Recordset& rs, long row)
{
    auto field = [&rs](const char* name) { return rs.Fields(QString::fromUtf8(name)); };
    SetCellText(ws, row, 1, FieldText(rs, "整列番号"));
    SetCellText(ws, row, 2, FieldText(rs, "名称"));
    SetCellText(ws, row, 4, FieldText(rs, "河川名等"));
    SetCellText(ws, row, 6, DistanceText(rs));
    SetCellText(ws, row, 7, PresenceText(field("感潮の有無")));
    SetCellText(ws, row, 8, FieldText(rs, "完成年"));
    // I-L 区分1-4, M 形式1: flags.
    static const char* const kinds[] = {"区分1", "区分2", "区分3", "区分4", "形式1"};
    for (long i = 0; i < 5; ++i) SetCellText(ws, row, 9 + i, MarkIfTrue(field(kinds[i])));
    SetCellText(ws, row, 14, MarkIfNumber(field("形式2"), 1));
    SetCellText(ws, row, 15, MarkIfNumber(field("形式2"), 2));
    SetCellText(ws, row, 16, MarkIfNumber(field("形式3"), 1));
    SetCellText(ws, row, 17, MarkIfNumber(field("形式3"), 2));
    SetCellText(ws, row, 18, NonZeroMeasureText(rs.Fields(QStringLiteral("湛水区域")).Value()));
    SetCellText(ws, row, 19, FieldText(rs, "湛水期間"));
    SetNumberText(ws, row, 20, FieldText(rs, "落差"), QStringLiteral("0.0"));
    SetNumberText(ws, row, 21, NonZeroMeasureText(rs.Fields(QStringLiteral("幅")).Value()), QStringLiteral("0.00"));
    for (long i = 1; i <= 6; ++i)
        SetCellText(ws, row, 21 + i, MarkIfTrue(rs.Fields(QStringLiteral("目的%1").arg(i))));
    writeCodeMark(ws, row, 28, field("魚道の位置"));  // AB-AD
    SetCellText(ws, row, 31, FieldText(rs, "魚道形式"));
    SetCellText(ws, row, 32, NonZeroMeasureText(rs.Fields(QStringLiteral("魚道幅")).Value()));
    writeCodeMark(ws, row, 33, field("魚道の通水状況"));  // AG-AI
    SetCellText(ws, row, 36, FieldText(rs, "通水期間"));
    SetCellText(ws, row, 37, FieldText(rs, "理由"));
    SetCellText(ws, row, 38, FieldText(rs, "確認日"));
    return {};
}

VariablePageLayout damStructurePages()
{
    VariablePageLayout layout = DamItemPages(22, 6, 15, 38, 10);
    layout.thinLineUnderRows = true;
    return layout;
}

const DamWaterAreaSheet kDamStructures{
    .entry = "K_KasenKosakuChosa_D",
    .title = "河川横断工作物調査票",
    .pages = damStructurePages(),
    .header = SurveyHeaderAt({6, 12, 18, 24, 32}, SurveyHeaderLayout::RiverOrDam::Dam),
    .writeItem = writeDamStructure,
};

const bool registeredDam = RegisterReportModule(QStringLiteral("K_KasenKosakuChosa_D"), [](const ReportEntryArgs& a) {
    return WriteDamWaterAreaSheet(kDamStructures, a.sheetName);
});

}  // namespace cross_river_structure_sheet

}  // namespace fendle
