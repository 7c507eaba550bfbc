// G_Heishi (m_G_Heishi) and G_HoryuSanranKinryo (m_G_HoryuSanranKinryo): the
// pre-survey list sheets へい死事例一覧表 (事前調査 102, fish kills) and
// 放流場所産卵場所禁漁区間 (事前調査 104, stocking places, spawning places and
// closed sections). One routine over the table of what differs between the
// two: one record a row, rows as tall as their longest text (measured in
// column 36, right of the print area), 30 rows of 21 pt a page, pages closed
// by printed height as well as by row count.

#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/ValueConversion.h"

#include "foundation/ExcelOps.h"

#include <functional>

namespace fendle {

namespace {

constexpr long kDataRows = 30, kRowHeight = 21, kLastColumn = 35, kMeasuringColumn = 36;

// What differs between the two sheets.
struct ListSheet {
    const char16_t* entry;
    const char16_t* table;
    SurveyHeaderLayout header;
    long pageRows;   // rows of a page
    long headRows;   // rows above the first record row
    const char16_t* measuredField;
    void (*writeRow)(ReportRecord&);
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
                FormatValueRange(NumToText(rs.Fields(QStringLiteral("距離1"))), NumToText(rs.Fields(QStringLiteral("距離2"))),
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

const ListSheet kKillList{u"G_Heishi", u"T_魚類_へい死事例一覧表", KihonHeader::D, 40, 5, u"原因", writeKillRow};
const ListSheet kStockingList{u"G_HoryuSanranKinryo", u"T_魚類_放流場所産卵場所禁漁区間", KihonHeader::E, 41, 4, u"備考",
                              writeStockingRow};

bool MakeListSheet(const ListSheet& sheet, const QString& sheetName)
{
    ReportModuleSpec spec;
    spec.entryName = QString::fromUtf16(sheet.entry);
    spec.table = QString::fromUtf16(sheet.table);
    spec.header = sheet.header;
    VariablePageLayout pages;
    pages.pageHeight = sheet.pageRows;
    pages.headerRows = sheet.headRows;
    pages.dataRowsPerPage = kDataRows;
    pages.standardRowHeight = kRowHeight;
    pages.lastColumn = kLastColumn;
    pages.rebuild = true;
    pages.lineKind = 1;
    spec.pages = pages;
    const QString measured = QString::fromUtf16(sheet.measuredField);
    spec.writeRecord = [&sheet, measured](ReportRecord& r) {
        sheet.writeRow(r);
        r.measuring.push_back({kMeasuringColumn, NullToText(r.rs->Fields(measured))});
    };
    return RunReportModule(spec, sheetName);
}

const bool registeredKill = RegisterReportModule(
    QStringLiteral("G_Heishi"), [](const ReportEntryArgs& a) { return MakeListSheet(kKillList, a.sheetName); });
const bool registeredStocking = RegisterReportModule(
    QStringLiteral("G_HoryuSanranKinryo"), [](const ReportEntryArgs& a) { return MakeListSheet(kStockingList, a.sheetName); });

}  // namespace

}  // namespace fendle
