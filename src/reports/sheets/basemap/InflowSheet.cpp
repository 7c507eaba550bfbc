// K_RyunyuChosa: 流入支川等調査票 (現地調査 362), the
// tributaries and drains flowing into the river, one inflow a row: its
// number, river and distance, bank, kind (支川, 排水), drop at the
// confluence and its cause, sluice gate, sluice pipe, cross-river structure,
// water quality and remark. Pages of 41 rows (A:R), seventeen item rows of
// 21 pt from row 7, row 24 balancing the last page; period, notes and staff
// (テーブル番号 3072) from row 26.

#include "reports/sheets/basemap/WaterAreaSheets.h"

#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportTextHelpers.h"

#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"

namespace fendle {

namespace inflow_sheet {

QString kindText(const Field& field)
{
    const double n = vb::Val(NumToText(field));
    if (n == 1) return QStringLiteral("支川");
    if (n == 2) return QStringLiteral("排水");
    return QString();
}

std::vector<MeasuringText> writeInflow(xlsx::Worksheet* ws, Recordset& rs, long row)
{
    SetCellText(ws, row, 1, FieldText(rs, "整列番号"));
    SetCellText(ws, row, 2, RiverAndDistanceText(rs));
    WriteBankMarks(ws, row, 5, 6, rs);
    SetCellText(ws, row, 7, kindText(rs.Fields(QStringLiteral("区分"))));
    SetCellText(ws, row, 9, PresenceText(rs.Fields(QStringLiteral("落差の有無"))));
    SetCellText(ws, row, 11, MarkIfNumber(rs.Fields(QStringLiteral("成因1")), 1));
    SetCellText(ws, row, 12, MarkIfNumber(rs.Fields(QStringLiteral("成因2")), 1));
    SetCellText(ws, row, 13, PresenceText(rs.Fields(QStringLiteral("樋門"))));
    SetCellText(ws, row, 14, PresenceText(rs.Fields(QStringLiteral("樋管"))));
    SetCellText(ws, row, 15, PresenceText(rs.Fields(QStringLiteral("河川横断工作物"))));
    SetCellText(ws, row, 16, FieldText(rs, "水質"));
    SetCellText(ws, row, 18, FieldText(rs, "備考"));
    return {};
}

const WaterAreaSheet kInflows{
    .entry = "K_RyunyuChosa",
    .title = "流入支川等調査票",
    .pageRows = 41,
    .headerRows = 6,
    .itemRows = 17,
    .lastColumn = 18,
    .footerRow = 26,
    .balanceRow = 24,
    .header = SurveyHeaderAt({1, 7, 13, 17, 0}, SurveyHeaderLayout::RiverOrDam::River),
    .roleColumn = 12,
    .roleLastColumn = 14,
    .nameColumn = 15,
    .affiliationColumn = 18,
    .staffTable = 3072,
    .writeItem = writeInflow,
};

const bool registered = RegisterReportModule(QStringLiteral("K_RyunyuChosa"), [](const ReportEntryArgs& a) {
    return WriteWaterAreaSheet(kInflows, a.sheetName);
});

// K_RyunyuChosa_D: the dam edition, no period, notes
// or staff: blocks of 38 rows (A:M), lines 7-31 fitted to their text, rows
// 32-38 the template's; row 32 takes the last page's shortfall. Both
// causes other than 1 give "―" in G and H.
std::vector<MeasuringText> writeDamInflow(xlsx::Worksheet* ws, Recordset& rs, long row)
{
    SetCellText(ws, row, 1, FieldText(rs, "整列番号"));
    SetCellText(ws, row, 2, RiverAndDistanceText(rs));
    WriteBankMarks(ws, row, 3, 4, rs);
    SetCellText(ws, row, 5, kindText(rs.Fields(QStringLiteral("区分"))));
    SetCellText(ws, row, 6, PresenceText(rs.Fields(QStringLiteral("落差の有無"))));
    const QString cause1 = MarkIfNumber(rs.Fields(QStringLiteral("成因1")), 1);
    const QString cause2 = MarkIfNumber(rs.Fields(QStringLiteral("成因2")), 1);
    if (cause1.isEmpty() && cause2.isEmpty()) {
        SetCellText(ws, row, 7, QStringLiteral("―"));
        SetCellText(ws, row, 8, QStringLiteral("―"));
    } else {
        SetCellText(ws, row, 7, cause1);
        SetCellText(ws, row, 8, cause2);
    }
    SetCellText(ws, row, 9, PresenceText(rs.Fields(QStringLiteral("樋門"))));
    SetCellText(ws, row, 10, PresenceText(rs.Fields(QStringLiteral("樋管"))));
    SetCellText(ws, row, 11, PresenceText(rs.Fields(QStringLiteral("河川横断工作物"))));
    SetCellText(ws, row, 12, FieldText(rs, "水質"));
    SetCellText(ws, row, 13, FieldText(rs, "備考"));
    return {};
}

const DamWaterAreaSheet kDamInflows{
    .entry = "K_RyunyuChosa_D",
    .title = "流入支川等調査票",
    .pages = DamItemPages(38, 6, 25, 13, 21),
    .header = SurveyHeaderAt({1, 5, 8, 11, 13}, SurveyHeaderLayout::RiverOrDam::Dam),
    .writeItem = writeDamInflow,
};

const bool registeredDam = RegisterReportModule(QStringLiteral("K_RyunyuChosa_D"), [](const ReportEntryArgs& a) {
    return WriteDamWaterAreaSheet(kDamInflows, a.sheetName);
});

}  // namespace inflow_sheet

}  // namespace fendle
