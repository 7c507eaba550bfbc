// G_Heishi (m_G_Heishi), G_HoryuSanranKinryo (m_G_HoryuSanranKinryo) and
// G_HoryuSanranKinryo_D (m_G_HoryuSanranKinryo_D): the pre-survey list sheets
// へい死事例一覧表 (事前調査 102, fish kills) and 放流場所産卵場所禁漁区間
// (事前調査 104, stocking places, spawning places and closed sections; 107,
// its dam layout). One routine over the table of what differs between them:
// one record a row, rows as tall as their longest text (measured right of
// the print area), rows of 21 pt, pages closed by printed height as well as
// by row count. The river lists cut a fitted height to its whole points, the
// dam list takes the nearest.

#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/ValueConversion.h"

#include "foundation/ExcelOps.h"

#include <functional>
#include <vector>

namespace fendle {

namespace {

constexpr long kRowHeight = 21;

// A text measured in a spare column right of the print area (a merged or
// wrapping cell the row is to grow for).
struct MeasuredField {
    long column;
    const char16_t* field;
};

// What differs between the sheets.
struct ListSheet {
    const char16_t* entry;
    const char16_t* table;
    SurveyHeaderLayout header;
    long pageRows;   // rows of a page
    long headRows;   // rows above the first record row
    std::vector<MeasuredField> measured;
    void (*writeRow)(ReportRecord&);
    long dataRows = 30;     // record rows a page
    long lastColumn = 35;   // the printed width
    // A fitted height in whole points: its whole part, or (dam) the nearest.
    RowHeightRounding rounding = RowHeightRounding::Down;
    bool rebuild = true;    // the last page's spare rows renewed, not only hidden
    // The page row that takes what the last page's rows leave over (0: the
    // row just below the data rows).
    long spareRow = 0;
    // False: no print area (the stocking list: the template's goes with the
    // template page; the sheet prints the same pages without one).
    bool printArea = true;
    // 0 or more: the row under the data rows is the balancing row, this high
    // in the template; it is set to this plus what the last page's rows leave
    // over.
    double balancingRowHeight = -1;
};

void writeKillRow(ReportRecord& r)
{
    Recordset& rs = *r.rs;
    xlsx::Worksheet* ws = r.sheet;
    SetCellText(ws, r.row, 1, NullToText(rs.Fields(QStringLiteral("発生日"))));
    SetCellText(ws, r.row, 4, NullToText(rs.Fields(QStringLiteral("河川名"))));
    SetCellText(ws, r.row, 8, NullToText(rs.Fields(QStringLiteral("市区町村名"))));
    SetCellText(ws, r.row, 12, NullToText(rs.Fields(QStringLiteral("場所名"))));
    SetCellText(ws, r.row, 17,
                FormatValueRange(RangeEnd(rs.Fields(QStringLiteral("距離1"))), RangeEnd(rs.Fields(QStringLiteral("距離2"))),
                                 QString(), 1, 0, 1));
    SetCellText(ws, r.row, 21, NumToText(rs.Fields(QStringLiteral("へい死魚数"))));
    SetCellText(ws, r.row, 27, NullToText(rs.Fields(QStringLiteral("魚種"))));
    SetCellText(ws, r.row, 31, NullToText(rs.Fields(QStringLiteral("原因"))));
}

void writeStockingRow(ReportRecord& r)
{
    Recordset& rs = *r.rs;
    xlsx::Worksheet* ws = r.sheet;
    SetCellText(ws, r.row, 2, NullToText(rs.Fields(QStringLiteral("種名"))));
    SetCellText(ws, r.row, 6, NullToText(rs.Fields(QStringLiteral("河川名"))));
    SetCellText(ws, r.row, 10, NullToText(rs.Fields(QStringLiteral("距離"))));
    // A mark not filled in (Null) shows no mark.
    SetCellText(ws, r.row, 12, MarkIfTrue(rs.Fields(QStringLiteral("放流場所"))));
    SetCellText(ws, r.row, 14, MarkIfTrue(rs.Fields(QStringLiteral("産卵場所"))));
    SetCellText(ws, r.row, 16, MarkIfTrue(rs.Fields(QStringLiteral("禁漁区間"))));
    SetCellText(ws, r.row, 18, NullToText(rs.Fields(QStringLiteral("文献聞き取り先"))));
    SetCellText(ws, r.row, 30, NullToText(rs.Fields(QStringLiteral("備考"))));
}

// The dam layout (A:W): 種名 B, 河川名 C, 距離 D (from the dam site), the marks
// E, G, I, 文献聞き取り先 K (over K:V, measured in X), 備考 W (wrapping in
// its own cell).
void writeStockingRowDam(ReportRecord& r)
{
    Recordset& rs = *r.rs;
    xlsx::Worksheet* ws = r.sheet;
    SetCellText(ws, r.row, 2, NullToText(rs.Fields(QStringLiteral("種名"))));
    SetCellText(ws, r.row, 3, NullToText(rs.Fields(QStringLiteral("河川名"))));
    SetCellText(ws, r.row, 4, NullToText(rs.Fields(QStringLiteral("距離"))));
    // A mark not filled in (Null) shows no mark.
    SetCellText(ws, r.row, 5, MarkIfTrue(rs.Fields(QStringLiteral("放流場所"))));
    SetCellText(ws, r.row, 7, MarkIfTrue(rs.Fields(QStringLiteral("産卵場所"))));
    SetCellText(ws, r.row, 9, MarkIfTrue(rs.Fields(QStringLiteral("禁漁区間"))));
    SetCellText(ws, r.row, 11, NullToText(rs.Fields(QStringLiteral("文献聞き取り先"))));
    SetCellText(ws, r.row, 23, NullToText(rs.Fields(QStringLiteral("備考"))));
}

// Both river lists give a short last page's spare height to page row 36: the
// row under the kill list's 30 data rows, and under the stocking list's row
// 35 (both 6 pt in the template). The kill list prints A1 to the last page's
// last row; the stocking list sets no print area.
const ListSheet kKillList{.entry = u"G_Heishi",
                          .table = u"T_魚類_へい死事例一覧表",
                          .header = KihonHeader::D,
                          .pageRows = 40,
                          .headRows = 5,
                          .measured = {{36, u"原因"}},
                          .writeRow = writeKillRow,
                          .spareRow = 36};
const ListSheet kStockingList{.entry = u"G_HoryuSanranKinryo",
                              .table = u"T_魚類_放流場所産卵場所禁漁区間",
                              .header = KihonHeader::E,
                              .pageRows = 41,
                              .headRows = 4,
                              .measured = {{36, u"備考"}},
                              .writeRow = writeStockingRow,
                              .spareRow = 36,
                              .printArea = false};
// 34-row pages of 28 rows, heights rounded half to even, the last page's
// spare rows only hidden and what they leave over given to row 33 (6 pt in
// the template).
const ListSheet kStockingListDam{.entry = u"G_HoryuSanranKinryo_D",
                                 .table = u"T_魚類_放流場所産卵場所禁漁区間",
                                 .header = KihonHeader::HoryuDam,
                                 .pageRows = 34,
                                 .headRows = 4,
                                 .measured = {{24, u"文献聞き取り先"}},
                                 .writeRow = writeStockingRowDam,
                                 .dataRows = 28,
                                 .lastColumn = 23,
                                 .rounding = RowHeightRounding::HalfEven,
                                 .rebuild = false,
                                 .balancingRowHeight = 6};

bool MakeListSheet(const ListSheet& sheet, const QString& sheetName)
{
    ReportModuleSpec spec;
    spec.entryName = QString::fromUtf16(sheet.entry);
    spec.table = QString::fromUtf16(sheet.table);
    spec.header = sheet.header;
    VariablePageLayout pages;
    pages.pageHeight = sheet.pageRows;
    pages.headerRows = sheet.headRows;
    pages.dataRowsPerPage = sheet.dataRows;
    pages.standardRowHeight = kRowHeight;
    pages.lastColumn = sheet.lastColumn;
    pages.rebuild = sheet.rebuild;
    pages.rounding = sheet.rounding;
    pages.spareRow = sheet.spareRow;
    pages.printArea = sheet.printArea;
    pages.padHeight = sheet.balancingRowHeight;
    pages.lineKind = 1;
    spec.pages = pages;
    spec.writeRecord = [&sheet](ReportRecord& r) {
        sheet.writeRow(r);
        for (const MeasuredField& m : sheet.measured)
            r.measuring.push_back({m.column, NullToText(r.rs->Fields(QString::fromUtf16(m.field)))});
    };
    return RunReportModule(spec, sheetName);
}

const bool registeredKill = RegisterReportModule(
    QStringLiteral("G_Heishi"), [](const ReportEntryArgs& a) { return MakeListSheet(kKillList, a.sheetName); });
const bool registeredStocking = RegisterReportModule(
    QStringLiteral("G_HoryuSanranKinryo"), [](const ReportEntryArgs& a) { return MakeListSheet(kStockingList, a.sheetName); });
const bool registeredStockingDam =
    RegisterReportModule(QStringLiteral("G_HoryuSanranKinryo_D"),
                         [](const ReportEntryArgs& a) { return MakeListSheet(kStockingListDam, a.sheetName); });

}  // namespace

}  // namespace fendle
