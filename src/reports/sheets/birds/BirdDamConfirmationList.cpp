// C_Kakuninjyoukyoichiran_D: the bird sheet
// 確認状況一覧表 of the dam edition (整理 407): one row per species (No, 科名,
// 種名), one column per season, survey district and visit of a site with
// the individuals confirmed there, a column 移動中 for those confirmed while
// moving, and the species of every column in the totals row. Pages of 35
// rows (29 species rows in page rows 6-34, totals in row 35) and column
// blocks of 17 columns (the species part A:E and 12 data columns F:Q), all
// made before the rows are written; every block to the right prints behind
// a manual column break. Row 4 heads the columns by 分類: "季節", "調査地区",
// or a site's name over its visits' columns. Tables T_鳥類_確認状況一覧表_1 to
// _5; the columns, site names, cell counts and totals are read once.

#include "reports/sheets/birds/BirdSheetCommon.h"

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

#include <map>
#include <tuple>

namespace fendle {

namespace bird_dam_confirmation_list {

const MatrixLayout kMatrix{.pageRows = 35,
                           .firstDataRow = 6,
                           .rowsPerPage = 29,
                           .blockColumns = 17,
                           .nameColumns = 5,
                           .firstUnitColumn = 6,
                           .unitsPerBlock = 12,
                           .closingRows = 1,
                           .trimLastPage = true};
constexpr long kCaptionRow = 4, kNameRow = 5;
constexpr SurveyHeaderLayout kHeader = SurveyHeaderAt({1, 4, 6, 10, 14}, SurveyHeaderLayout::RiverOrDam::Dam);

// A column of the list (a row of T_鳥類_確認状況一覧表_2); Null keys are 0.
struct ListColumn {
    int32_t kind = 0;  // 分類
    int32_t code = 0;  // コード
    int32_t district = 0;
    int32_t round = 0;
    QString name;  // 名称
};

using ColumnKey = std::tuple<int32_t, int32_t, int32_t, int32_t>;  // 分類, コード, 調査地区, 調査回
using CellKey = std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t>;  // … and the species' 出力順

QString table(int n) { return BirdTable(QStringLiteral("確認状況一覧表_") + QString::number(n)); }

int32_t key(Recordset& rs, const char* field) { return vb::CLng(NumToText(rs.Fields(QString::fromUtf8(field)))); }

ColumnKey columnKey(const ListColumn& c) { return {c.kind, c.code, c.district, c.round}; }

// The run of one call: nothing is kept from an earlier sheet.
struct ListRun {
    explicit ListRun(xlsx::Worksheet* sheet) : ws(sheet), matrix(sheet, kMatrix) {}
    xlsx::Worksheet* ws;
    ConfirmationMatrix matrix;
    std::vector<ListColumn> columns;
    long movingColumn = 0;  // 0: no columns, no moving column
};

void readColumns(ListRun& run)
{
    RecordsetPtr rs = RequireReportRows(table(2), QString(), {}, QStringLiteral("横出力順"));
    for (; !rs->Eof(); rs->MoveNext())
        run.columns.push_back({key(*rs, "分類"), key(*rs, "コード"), key(*rs, "調査地区"), key(*rs, "調査回"),
                               NullToText(rs->Fields(QStringLiteral("名称")))});
    CloseRecordset(rs);
}

// SetTikuName for every site: the 名称 of its 分類 1 column (the first one).
std::map<int32_t, QString> siteNames(const ListRun& run)
{
    std::map<int32_t, QString> names;
    for (const ListColumn& c : run.columns)
        if (c.kind == 1) names.emplace(c.district, c.name);
    return names;
}

// SetKakuninData: the column blocks (the columns and 移動中 after them), the
// headings of rows 4 and 5.
void writeHeadings(ListRun& run)
{
    if (run.columns.empty()) return;
    // The moving column after the last column, in a further block when the last is full.
    run.matrix.makeColumnBlocks(long(run.columns.size()) + 1);
    const std::map<int32_t, QString> names = siteNames(run);
    std::vector<MatrixHeading> headings;
    for (const ListColumn& c : run.columns) {
        switch (c.kind) {
        case 0: headings.push_back({QStringLiteral("季節"), QStringLiteral("0")}); break;
        case 1: headings.push_back({QStringLiteral("調査地区"), QStringLiteral("1")}); break;
        case 2: {
            const auto it = names.find(c.district);
            headings.push_back({it == names.end() ? QString() : it->second, QStringLiteral("2:%1").arg(c.district)});
            break;
        }
        default: headings.push_back({QString(), QStringLiteral("other:%1").arg(c.kind), false}); break;
        }
    }
    run.matrix.writeHeadings(kCaptionRow, headings);
    for (size_t i = 0; i < run.columns.size(); ++i)
        SetCellText(run.ws, kNameRow, run.matrix.unitColumn(long(i)), run.columns[i].name);
    run.movingColumn = run.matrix.unitColumn(long(run.columns.size()));
    SetCellText(run.ws, kCaptionRow, run.movingColumn, QStringLiteral("移動中"));
    MergeCellRange(run.ws, kCaptionRow, run.movingColumn, kNameRow, run.movingColumn);
}

// The individuals of every species and column (T_…_3), read once; the first
// row of a key counts.
std::map<CellKey, Value> readCells()
{
    std::map<CellKey, Value> cells;
    RecordsetPtr rs = RequireReportRows(table(3), QString(), {}, QStringLiteral("出力順"));
    for (; !rs->Eof(); rs->MoveNext())
        cells.emplace(CellKey{key(*rs, "分類"), key(*rs, "コード"), key(*rs, "調査地区"), key(*rs, "調査回"), key(*rs, "出力順")},
                      rs->Fields(QStringLiteral("個体数")).Value());
    CloseRecordset(rs);
    return cells;
}

// SetKakuninData2: the individuals of one species row (a Null count shows 0;
// a column without a row stays empty).
void writeCounts(const ListRun& run, const std::map<CellKey, Value>& cells, int32_t order, long row)
{
    for (size_t i = 0; i < run.columns.size(); ++i) {
        const ListColumn& c = run.columns[i];
        const auto it = cells.find({c.kind, c.code, c.district, c.round, order});
        if (it != cells.end())
            SetCellText(run.ws, row, run.matrix.unitColumn(long(i)), it->second.isNull() ? QStringLiteral("0") : NullToText(it->second));
    }
}

// SetKakuninSyuData: the species of every column and of 移動中 in the totals row.
void writeTotals(const ListRun& run, long row)
{
    if (run.columns.empty()) return;
    std::map<ColumnKey, QString> totals;
    RecordsetPtr rs = RequireReportRows(table(4));
    for (; !rs->Eof(); rs->MoveNext())
        totals.emplace(ColumnKey{key(*rs, "分類"), key(*rs, "コード"), key(*rs, "調査地区"), key(*rs, "調査回")},
                       NullToText(rs->Fields(QStringLiteral("種数"))));
    CloseRecordset(rs);
    for (size_t i = 0; i < run.columns.size(); ++i) {
        const auto it = totals.find(columnKey(run.columns[i]));
        if (it != totals.end()) SetCellText(run.ws, row, run.matrix.unitColumn(long(i)), it->second);
    }
    rs = RequireReportRows(table(5), QString(), {}, QString());
    if (!rs->Eof()) SetCellText(run.ws, row, run.movingColumn, NullToText(rs->Fields(QStringLiteral("移動中等の種数合計"))));
    CloseRecordset(rs);
}

// The moving mark: the count when it is a number other than 0.
QString movingMark(const Field& f)
{
    const QString n = NumToText(f);
    return vb::CDbl(Value(n)) != 0 ? n : QString();
}

bool C_Kakuninjyoukyoichiran_D(const QString& sheetName)
{
    return RunBirdSheet(QStringLiteral("C_Kakuninjyoukyoichiran_D"), sheetName, [](xlsx::Worksheet* ws) {
        ListRun run(ws);
        RecordsetPtr rs = RequireReportRows(table(1));
        WriteSurveyHeader(ws, kHeader);
        const long n = GetRecordCount(rs);
        if (n == 0) {
            ws->unmerge({int(kMatrix.firstDataRow), 2, int(kMatrix.firstDataRow), 2});
            SetCellText(ws, 3, 1, QStringLiteral("対象データがありません"));
            CloseRecordset(rs);
            return true;
        }
        readColumns(run);
        writeHeadings(run);
        run.matrix.makePages(n);
        SetProgBarMax(int32_t(n));
        const std::map<CellKey, Value> cells = run.columns.empty() ? std::map<CellKey, Value>() : readCells();

        QString previousFamily;
        for (long index = 0; !rs->Eof(); ++index) {
            CheckBirdCancel();
            const long row = run.matrix.speciesRow(index);
            const QString family = NullToText(rs->Fields(QStringLiteral("科名")));
            SetCellText(ws, row, 1, NullToText(rs->Fields(QStringLiteral("No"))));
            if (run.matrix.firstOnPage(index) || family != previousFamily) SetCellText(ws, row, 3, family);
            SetCellText(ws, row, 5, NullToText(rs->Fields(QStringLiteral("種名"))));
            if (run.movingColumn != 0) SetCellText(ws, row, run.movingColumn, movingMark(rs->Fields(QStringLiteral("移動中等"))));
            writeCounts(run, cells, key(*rs, "出力順"), row);
            previousFamily = family;
            rs->MoveNext();
            SetProgBarValue(int32_t(index + 1));
        }
        CloseRecordset(rs);
        if (!run.matrix.finish(n)) return false;
        writeTotals(run, run.matrix.closingRow(n));
        ws->activeCell = QStringLiteral("A1");
        return true;
    });
}

const bool registered = RegisterReportModule(QStringLiteral("C_Kakuninjyoukyoichiran_D"), [](const ReportEntryArgs& a) {
    return C_Kakuninjyoukyoichiran_D(a.sheetName);
});

}  // namespace bird_dam_confirmation_list

}  // namespace fendle
