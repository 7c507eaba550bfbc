// P_KeinenKakunin (m_P_KeinenKakunin): the plankton year-by-year
// confirmation lists 植物プランクトン経年確認状況一覧表 and
// 動物プランクトン経年確認状況一覧表 (整理 705, 706). The species of the kind
// (T_プランクトン_経年確認状況一覧表_1, 区分 from the report's name) as fitted
// rows of at least 21 pt (the nearest whole point), 28 a page of 35 rows; 綱名, 目名 and 科名 where they
// change and on a page's first row; a "●" in the column of every survey year
// (table _2, six a column block of 20 columns) in which the species was
// confirmed (table _3); the species count of each year in row 35 of the last
// page ("0" without years). The empty body rows of the last page are merged
// by column group before the page is balanced. Further column blocks stand to
// the right, each behind a column break, with the species part copied in;
// the measuring cells (the template's U:X) stay right of the last block.
// Years and marks are read once; every key is bound.

#include "reports/frame/ConfirmationMatrix.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/sheets/plankton/PlanktonKind.h"

#include "foundation/DbAccess.h"
#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace fendle {

namespace plankton_year_list {

constexpr long kPageRows = 35, kHeaderRows = 6, kBodyRows = 28, kRowHeight = 21, kYearRow = 6;
constexpr long kBlockColumns = 20, kNameColumns = 14, kFirstYearColumn = 15, kYearsPerBlock = 6;
constexpr long kMeasuringColumns = 4;  // 綱名, 目名, 科名, 種名 right of the last block
constexpr long kNo = 1, kClass = 3, kOrder = 6, kFamily = 8, kSpecies = 10;

const MatrixLayout kMatrix{.pageRows = kPageRows, .firstDataRow = kHeaderRows + 1, .rowsPerPage = kBodyRows,
                           .blockColumns = kBlockColumns, .nameColumns = kNameColumns,
                           .firstUnitColumn = kFirstYearColumn, .unitsPerBlock = kYearsPerBlock};

const QString kSpeciesTable = QStringLiteral("T_プランクトン_経年確認状況一覧表_1");
const QString kYears = QStringLiteral("T_プランクトン_経年確認状況一覧表_2");
const QString kMarks = QStringLiteral("T_プランクトン_経年確認状況一覧表_3");

struct Year {
    QString heading;
    int32_t year;
    long species;
};

// The state of one run.
struct YearList {
    std::vector<Year> years;
    std::set<std::pair<int32_t, int32_t>> marks;  // (年度, 出力順) confirmed
    std::unique_ptr<ConfirmationMatrix> matrix;
    QString shownClass, shownOrder, shownFamily;
};

void readYears(YearList& s, int32_t kind)
{
    RecordsetPtr rs = RequireReportRows(kYears, QStringLiteral("区分=?"), {kind}, QStringLiteral("横出力順"));
    for (; !rs->Eof(); rs->MoveNext())
        s.years.push_back({NullToText(rs->Fields(QStringLiteral("年度"))), PlanktonKey(*rs, QStringLiteral("年度")),
                           long(PlanktonKey(*rs, QStringLiteral("種数")))});
    CloseRecordset(rs);
    rs = RequireReportRows(kMarks, QStringLiteral("区分=?"), {kind}, QStringLiteral("出力順"));
    for (; !rs->Eof(); rs->MoveNext())
        if (!NullToText(rs->Fields(QStringLiteral("種数"))).isEmpty())
            s.marks.insert({PlanktonKey(*rs, QStringLiteral("年度")), PlanktonKey(*rs, QStringLiteral("出力順"))});
    CloseRecordset(rs);
}

// WriteNendoHeaders: the column blocks (the measuring columns moved right of
// the last one first) and the year headings, on the template page.
void WriteNendoHeaders(YearList& s, xlsx::Worksheet* ws)
{
    const long blocks = std::max<long>(1, (long(s.years.size()) + kYearsPerBlock - 1) / kYearsPerBlock);
    if (blocks > 1) {
        const long from = kBlockColumns + 1;
        ws->copyColumns(int(from), int(from + kMeasuringColumns - 1), int(blocks * kBlockColumns + 1));
    }
    s.matrix = std::make_unique<ConfirmationMatrix>(ws, kMatrix);
    s.matrix->makeColumnBlocks(long(s.years.size()));
    for (size_t n = 0; n < s.years.size(); ++n)
        SetCellText(ws, kYearRow, s.matrix->unitColumn(long(n)), s.years[n].heading);
}

bool P_KeinenKakunin(const QString& sheetName)
{
    const std::optional<int32_t> kind = RequirePlanktonKind(sheetName);
    if (!kind) return false;

    // The years set the column blocks, so they are read before the sheet is made.
    auto s = std::make_shared<YearList>();
    try {
        readYears(*s, *kind);
    } catch (...) {
        ShowSheetError(QStringLiteral("P_KeinenKakunin"));
        return false;
    }
    const long blocks = std::max<long>(1, (long(s->years.size()) + kYearsPerBlock - 1) / kYearsPerBlock);
    const long lastColumn = blocks * kBlockColumns;

    ReportModuleSpec spec;
    spec.entryName = QStringLiteral("P_KeinenKakunin");
    spec.table = kSpeciesTable;
    spec.conditions = QStringLiteral("区分=?");
    spec.params = {*kind};
    spec.writeHeader = [s](xlsx::Worksheet* ws) {
        WriteSurveyHeader(ws, SurveyHeaderAt({1, 5, 9, 13, 17}, SurveyHeaderLayout::RiverOrDam::Dam));
        WriteNendoHeaders(*s, ws);
    };
    VariablePageLayout pages;
    pages.pageHeight = kPageRows;
    pages.headerRows = kHeaderRows;
    pages.dataRowsPerPage = kBodyRows;
    pages.standardRowHeight = kRowHeight;
    pages.lastColumn = lastColumn;
    pages.closingRows = 1;
    pages.closingHeight = kRowHeight;
    pages.rebuild = true;
    pages.lineKind = 1;
    pages.rounding = RowHeightRounding::HalfEven;  // the nearest whole point
    pages.fillBelowClosingRows = true;  // the row under the last page takes what it leaves
    spec.pages = pages;
    spec.writeRecord = [s, lastColumn](ReportRecord& r) {
        Recordset& rs = *r.rs;
        xlsx::Worksheet* ws = r.sheet;
        SetCellText(ws, r.row, kNo, NullToText(rs.Fields(QStringLiteral("No"))));
        const QString cls = NullToText(rs.Fields(QStringLiteral("綱名")));
        const QString order = NullToText(rs.Fields(QStringLiteral("目名")));
        const QString family = NullToText(rs.Fields(QStringLiteral("科名")));
        bool lower = r.rowOnPage == 1;  // a page's first row shows every level
        if (lower || cls != s->shownClass) {
            SetCellText(ws, r.row, kClass, cls);
            r.measuring.push_back({lastColumn + 1, cls});
            s->shownClass = cls;
            lower = true;
        }
        if (lower || order != s->shownOrder) {
            SetCellText(ws, r.row, kOrder, order);
            r.measuring.push_back({lastColumn + 2, order});
            s->shownOrder = order;
            lower = true;
        }
        if (lower || family != s->shownFamily) {
            SetCellText(ws, r.row, kFamily, family);
            r.measuring.push_back({lastColumn + 3, family});
            s->shownFamily = family;
        }
        const QString species = NullToText(rs.Fields(QStringLiteral("種名")));
        SetCellText(ws, r.row, kSpecies, species);
        r.measuring.push_back({lastColumn + 4, species});
        // WriteNendoMarks: "●" in every year the species was confirmed.
        const int32_t number = PlanktonKey(rs, QStringLiteral("出力順"));
        for (size_t n = 0; n < s->years.size(); ++n)
            if (s->marks.count({s->years[n].year, number}))
                SetCellText(ws, r.row, s->matrix->unitColumn(long(n)), QStringLiteral("●"));
    };
    // The empty body rows of the last page merged in each column group.
    spec.beforeLastPage = [](xlsx::Worksheet* ws, const LastPageRows& last) {
        if (last.full()) return;
        static const std::pair<long, long> groups[] = {{1, 1}, {2, 2}, {3, 4}, {5, 5}, {6, 6},
                                                       {7, 7}, {8, 8}, {9, 9}, {10, 14}};
        for (const auto& [c1, c2] : groups) MergeCellRange(ws, last.firstEmptyRow, c1, last.lastDataRow, c2);
    };
    // The year totals in the last page's closing row ("0" without years),
    // then the species part into every further block.
    spec.afterRecords = [s](xlsx::Worksheet* ws, long, long lastRow) {
        if (s->years.empty()) SetCellText(ws, lastRow, kFirstYearColumn, QStringLiteral("0"));
        for (size_t n = 0; n < s->years.size(); ++n)
            SetCellText(ws, lastRow, s->matrix->unitColumn(long(n)), QString::number(s->years[n].species));
        if (!s->matrix->finishColumns()) throw VbError(1004, QStringLiteral("列の改ページを設定できません。"));
    };
    return RunReportModule(spec, sheetName);
}

const bool registered = RegisterReportModule(QStringLiteral("P_KeinenKakunin"),
                                             [](const ReportEntryArgs& a) { return P_KeinenKakunin(a.sheetName); });

}  // namespace plankton_year_list

}  // namespace fendle
