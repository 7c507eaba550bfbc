// S_Kakuninjyoukyoichiran: the plant and river
// base-map sheet 確認状況一覧表 (整理 2): one row per confirmed species, one
// status column per season, survey district, column of a district, the
// community composition survey and the cross-section survey, a "○" where the
// species was confirmed there, a 移動中等 column, and the species count of
// every column in the totals row. Pages of 35 rows (29 species rows in page
// rows 6-34, the totals in row 35) and column blocks of 21 columns (the
// species part A:I and 12 status columns J:U), all made before the rows are
// written. Tables T_<group>_確認状況一覧表_1 to _5; the columns, marks and
// totals are read once into maps.
//
// The survey header is the report frame's KihonHeader::C (the writer other
// modules call SetKihonHeaderC).
//
// The dam edition's lists (整理 2 in a dam project, 整理 14 in both editions)
// are layouts of the same writer: S_Kakuninjyoukyoichiran_D (flora, "●" where
// 状況 reads 1, no 移動中等 column) and Ki_Kakuninjyoukyoichiran_D (base map:
// 23 species rows from row 8, blocks of 19 columns with 10 district columns,
// each captioned with 河川名, 名称 and 距離, a thin line between families).

#include "reports/frame/ConfirmationMatrix.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/SurveyHeader.h"

#include "foundation/DbAccess.h"
#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"

#include <QCoreApplication>
#include <array>
#include <map>
#include <set>

namespace fendle {

namespace plant_confirmation_list {

// One layout a list: the dam lists of the same design take rows of their own.
struct PlantListForm {
    const char16_t* entry;
    MatrixLayout matrix;
    SurveyHeaderLayout header;
    long captionRow, nameRow;
    long noColumn, familyColumn, nameColumn;
    long noDataRow, noDataColumn;
    // The dam lists differ in these; the defaults are the river list's.
    const char16_t* mark = u"○";
    bool markOnlyWhenOne = false;   // a mark where 状況 reads 1, else any non-empty 状況
    bool movingColumn = true;       // the 移動中等 column after the last status column
    bool zeroTotalsBlank = false;   // a count of 0 (or none) leaves the totals cell alone
    bool districtRowsSkipped = false;  // 分類 1 rows get no column, yet count for the blocks
    long riverRow = 0, distanceRow = 0;  // rows of 河川名 and 距離 under the caption (0: none)
    bool familyLines = false;       // a thin line between families inside a page
    bool closeLastSpecies = false;  // a medium line under the last species row
    long unmergeRow = 0;            // the no-data path unmerges the area holding (row, 2)
};

// Pages of 35 rows, 29 species rows from row 6 and the totals row 35 (kept on
// the last page only, which loses its empty species rows); column blocks of
// 21 columns, the species part A:I and 12 status columns from J.
constexpr MatrixLayout kFloraMatrix{.pageRows = 35,
                                    .firstDataRow = 6,
                                    .rowsPerPage = 29,
                                    .blockColumns = 21,
                                    .nameColumns = 9,
                                    .firstUnitColumn = 10,
                                    .unitsPerBlock = 12,
                                    .closingRows = 1,
                                    .trimLastPage = true};

const PlantListForm kRiverList{.entry = u"S_Kakuninjyoukyoichiran",
                               .matrix = kFloraMatrix,
                               .header = KihonHeader::C,
                               .captionRow = 4,
                               .nameRow = 5,
                               .noColumn = 1,
                               .familyColumn = 4,
                               .nameColumn = 8,
                               .noDataRow = 3,
                               .noDataColumn = 1};

// The dam flora list: the river list's pages and blocks without the 移動中等
// column; a mark only where 状況 reads 1.
const PlantListForm kDamFloraList{.entry = u"S_Kakuninjyoukyoichiran_D",
                                  .matrix = kFloraMatrix,
                                  .header = SurveyHeaderAt({1, 6, 10, 14, 18}, SurveyHeaderLayout::RiverOrDam::Dam),
                                  .captionRow = 4,
                                  .nameRow = 5,
                                  .noColumn = 1,
                                  .familyColumn = 4,
                                  .nameColumn = 8,
                                  .noDataRow = 3,
                                  .noDataColumn = 1,
                                  .mark = u"●",
                                  .markOnlyWhenOne = true,
                                  .movingColumn = false,
                                  .unmergeRow = 6};

// The dam base-map list: 23 species rows from row 8 (headings in rows 4-7),
// totals in row 31, blocks of 19 columns with 10 district columns from J.
const PlantListForm kDamBaseMapList{.entry = u"Ki_Kakuninjyoukyoichiran_D",
                                    .matrix = {.pageRows = 35,
                                               .firstDataRow = 8,
                                               .rowsPerPage = 23,
                                               .blockColumns = 19,
                                               .nameColumns = 9,
                                               .firstUnitColumn = 10,
                                               .unitsPerBlock = 10,
                                               .closingRows = 1,
                                               .trimLastPage = true},
                                    .header = SurveyHeaderAt({1, 6, 10, 14, 17}, SurveyHeaderLayout::RiverOrDam::Dam),
                                    .captionRow = 4,
                                    .nameRow = 6,
                                    .noColumn = 1,
                                    .familyColumn = 4,
                                    .nameColumn = 7,
                                    .noDataRow = 3,
                                    .noDataColumn = 1,
                                    .mark = u"●",
                                    .movingColumn = false,
                                    .zeroTotalsBlank = true,
                                    .districtRowsSkipped = true,
                                    .riverRow = 5,
                                    .distanceRow = 7,
                                    .familyLines = true,
                                    .closeLastSpecies = true,
                                    .unmergeRow = 8};

// A status column is found by 分類, コード, 調査地区 and 調査回 (Null 0).
using ColumnKey = std::array<int32_t, 4>;
// … and a species' mark by those and the species' 出力順.
using MarkKey = std::array<int32_t, 5>;

struct StatusColumn {
    ColumnKey key{};
    QString name;  // 名称
    QString river, distance;  // 河川名, 距離 (base-map lists)
    int32_t kind() const { return key[0]; }
    int32_t district() const { return key[2]; }
};

int32_t number(const Field& f) { return vb::CLng(NumToText(f)); }

ColumnKey readColumnKey(Recordset& rs)
{
    return {number(rs.Fields(QStringLiteral("分類"))), number(rs.Fields(QStringLiteral("コード"))),
            number(rs.Fields(QStringLiteral("調査地区"))), number(rs.Fields(QStringLiteral("調査回")))};
}

struct ListRun {
    ListRun(xlsx::Worksheet* sheet, const PlantListForm& f) : ws(sheet), form(f), matrix(sheet, f.matrix) {}
    xlsx::Worksheet* ws;
    const PlantListForm& form;
    ConfirmationMatrix matrix;
    QString word;
    long moveColumn = 0;  // 0 until the headings have placed it
    std::vector<StatusColumn> columns;
    std::set<MarkKey> marks;

    QString table(int n) const { return QStringLiteral("T_") + word + QStringLiteral("_確認状況一覧表_") + QString::number(n); }
};

QString kindCaption(int32_t kind)
{
    switch (kind) {
    case 0: return QStringLiteral("季節");
    case 1: return QStringLiteral("調査地区");
    case 3: return QStringLiteral("群落組成調査");
    case 4: return QStringLiteral("植生断面調査");
    default: return QString();
    }
}

// GetChikuName: the caption of a district, its 分類 1 column's 名称.
QString GetChikuName(const ListRun& run, int32_t district)
{
    for (const StatusColumn& c : run.columns)
        if (c.kind() == 1 && c.district() == district) return c.name;
    return QString();
}

// WriteColumnHeaders: the status columns (T_…_2) in 横出力順, the column
// blocks for them and the 移動中等 column (copies of the first block made
// before any heading), the group headings in row 4 (a run of one kind, or of
// one district's columns, merged; every block starts its runs anew), the
// captions in row 5 and the 移動中等 column after the last status column.
void WriteColumnHeaders(ListRun& run)
{
    const PlantListForm& form = run.form;
    RecordsetPtr rs = RequireReportRows(run.table(2), QString(), {}, QStringLiteral("横出力順"));
    long rows = 0;
    for (; !rs->Eof(); rs->MoveNext(), ++rows) {
        StatusColumn c{readColumnKey(*rs), NullToText(rs->Fields(QStringLiteral("名称"))), {}, {}};
        if (form.districtRowsSkipped && c.kind() == 1) continue;
        if (form.riverRow) c.river = NullToText(rs->Fields(QStringLiteral("河川名")));
        if (form.distanceRow) c.distance = NullToText(rs->Fields(QStringLiteral("距離")));
        run.columns.push_back(c);
    }
    CloseRecordset(rs);

    // The base-map list makes its blocks for every row, its district rows too.
    const long unitSlots = form.districtRowsSkipped ? rows : long(run.columns.size()) + (form.movingColumn ? 1 : 0);
    run.matrix.makeColumnBlocks(unitSlots);
    std::vector<MatrixHeading> headings;
    for (const StatusColumn& c : run.columns) {
        if (form.districtRowsSkipped)  // the base map heads its composition and cross-section runs only
            headings.push_back({c.kind() == 3 || c.kind() == 4 ? kindCaption(c.kind()) : QString(), QString::number(c.kind())});
        else if (c.kind() == 2)
            headings.push_back({GetChikuName(run, c.district()), QStringLiteral("2:%1").arg(c.district())});
        else
            headings.push_back({kindCaption(c.kind()), QString::number(c.kind())});
    }
    run.matrix.writeHeadings(run.form.captionRow, headings);
    for (size_t i = 0; i < run.columns.size(); ++i) {
        const long column = run.matrix.unitColumn(long(i));
        SetCellText(run.ws, run.form.nameRow, column, run.columns[i].name);
        if (form.riverRow) SetCellText(run.ws, form.riverRow, column, run.columns[i].river);
        if (form.distanceRow) SetCellText(run.ws, form.distanceRow, column, run.columns[i].distance);
    }
    if (!form.movingColumn) return;
    run.moveColumn = run.matrix.unitColumn(long(run.columns.size()));
    SetCellText(run.ws, run.form.captionRow, run.moveColumn, QStringLiteral("移動中等"));
    MergeCellRange(run.ws, run.form.captionRow, run.moveColumn, run.form.nameRow, run.moveColumn);
}

// The confirmations (T_…_3) of the project, read once: a mark where 状況 is
// not empty (or, in the dam flora list, where it reads 1).
void readMarks(ListRun& run)
{
    RecordsetPtr rs = RequireReportRows(run.table(3), QString(), {}, QStringLiteral("出力順"));
    for (; !rs->Eof(); rs->MoveNext()) {
        const QString status = NullToText(rs->Fields(QStringLiteral("状況")));
        if (status.isEmpty() || (run.form.markOnlyWhenOne && vb::Val(status) != 1.0)) continue;
        const ColumnKey c = readColumnKey(*rs);
        run.marks.insert({c[0], c[1], c[2], c[3], number(rs->Fields(QStringLiteral("出力順")))});
    }
    CloseRecordset(rs);
}

// WriteKakuninMarks: the marks of one species row.
void WriteKakuninMarks(ListRun& run, int32_t order, long row)
{
    for (size_t i = 0; i < run.columns.size(); ++i) {
        const ColumnKey& c = run.columns[i].key;
        if (run.marks.count({c[0], c[1], c[2], c[3], order}))
            SetCellText(run.ws, row, run.matrix.unitColumn(long(i)), QString::fromUtf16(run.form.mark));
    }
}

// WriteTotalsRow: the species of every column (T_…_4, the first row of a
// column in 出力順) and the species seen while moving (T_…_5).
void WriteTotalsRow(ListRun& run, long row)
{
    std::map<ColumnKey, QString> counts;
    RecordsetPtr rs = RequireReportRows(run.table(4), QString(), {}, QStringLiteral("出力順"));
    for (; !rs->Eof(); rs->MoveNext()) {
        const Field& f = rs->Fields(QStringLiteral("種数"));
        counts.emplace(readColumnKey(*rs), run.form.zeroTotalsBlank ? NullToText(f) : NumToText(f));
    }
    CloseRecordset(rs);
    for (size_t i = 0; i < run.columns.size(); ++i) {
        const auto it = counts.find(run.columns[i].key);
        if (it == counts.end() || (run.form.zeroTotalsBlank && vb::Val(it->second) == 0.0)) continue;
        SetCellText(run.ws, row, run.matrix.unitColumn(long(i)), it->second);
    }
    if (!run.form.movingColumn) return;
    rs = RequireReportRows(run.table(5), QString(), {}, QString());
    if (!rs->Eof() && run.moveColumn != 0)
        SetCellText(run.ws, row, run.moveColumn, NumToText(rs->Fields(QStringLiteral("移動中等の種数合計"))));
    CloseRecordset(rs);
}

// A failed read or a run-time error in any step ends the list with one box
// and False: a list without its headings, marks or totals is not a report.
bool writeList(const PlantListForm& form, const QString& sheetName)
{
    ReportLogScope logScope;
    const QString tag = QString::fromUtf16(form.entry);
    RecordsetPtr rs;
    try {
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) return false;
        ListRun run(ws, form);
        run.word = GetBunyaName(ReportLib.KihonData.分野コード);
        WriteSurveyHeader(ws, form.header);

        if (!OpenReportRows(run.table(1), rs)) return false;
        const long count = GetRecordCount(rs);
        if (count == 0) {
            if (form.unmergeRow) ws->unmerge(xlsx::CellRect{int(form.unmergeRow), 2, int(form.unmergeRow), 2});
            SetCellText(ws, form.noDataRow, form.noDataColumn, QStringLiteral("対象データがありません"));
            CloseRecordset(rs);
            return true;
        }

        WriteColumnHeaders(run);
        run.matrix.makePages(count);
        SetProgBarMax(int32_t(count));
        readMarks(run);

        QString previousFamily;
        for (long index = 0; !rs->Eof(); ++index) {
            QCoreApplication::processEvents();
            if (ReportLib.CancelFlag) {
                CloseRecordset(rs);
                return false;
            }
            const long row = run.matrix.speciesRow(index);
            const QString family = NullToText(rs->Fields(QStringLiteral("科名")));
            SetCellText(ws, row, form.noColumn, NullToText(rs->Fields(QStringLiteral("No"))));
            if (run.matrix.firstOnPage(index) || family != previousFamily) SetCellText(ws, row, form.familyColumn, family);
            if (form.familyLines && !run.matrix.firstOnPage(index) && family != previousFamily)
                SetRangeBorders(ws, row - 1, 1, row - 1, run.matrix.lastColumn(), 0, 0, 0, 1, 0, 0, xlsx::xlThin);
            SetCellText(ws, row, form.nameColumn, NullToText(rs->Fields(QStringLiteral("和名"))));
            if (run.moveColumn != 0 && NumToText(rs->Fields(QStringLiteral("移動中等"))) != QStringLiteral("0"))
                SetCellText(ws, row, run.moveColumn, QStringLiteral("○"));
            WriteKakuninMarks(run, number(rs->Fields(QStringLiteral("出力順"))), row);
            previousFamily = family;
            rs->MoveNext();
            SetProgBarValue(int32_t(index + 1));
        }
        CloseRecordset(rs);

        // Every page but the last loses its totals row and closes with a
        // medium line, every block repeats A:I and prints on pages of its
        // own, the last page's totals move up under its last species.
        if (!run.matrix.finish(count)) return false;
        const long totalsRow = run.matrix.closingRow(count);
        if (form.closeLastSpecies)
            SetRangeBorders(ws, totalsRow - 1, 1, totalsRow - 1, run.matrix.lastColumn(), 0, 0, 0, 1, 0, 0, xlsx::xlMedium);
        WriteTotalsRow(run, totalsRow);
        ws->activeCell = QStringLiteral("A1");
        return true;
    } catch (...) {
        ShowSheetError(tag);
    }
    CloseRecordset(rs);
    return false;
}

const bool registered = RegisterReportModule(QStringLiteral("S_Kakuninjyoukyoichiran"), [](const ReportEntryArgs& a) {
    return writeList(kRiverList, a.sheetName);
});
const bool registeredDamFlora = RegisterReportModule(QStringLiteral("S_Kakuninjyoukyoichiran_D"), [](const ReportEntryArgs& a) {
    return writeList(kDamFloraList, a.sheetName);
});
const bool registeredDamBaseMap = RegisterReportModule(QStringLiteral("Ki_Kakuninjyoukyoichiran_D"), [](const ReportEntryArgs& a) {
    return writeList(kDamBaseMapList, a.sheetName);
});

}  // namespace plant_confirmation_list

}  // namespace fendle
