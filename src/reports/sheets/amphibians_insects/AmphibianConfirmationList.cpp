// R_Kakuninjyoukyoichiran, R_Kakuninjyoukyoichiran_D: the amphibian,
// reptile and mammal sheet 確認状況一覧表 (整理 2; the dam edition's also as
// its 河川域 sheet, 整理 14). Every page of 45 rows carries three bands
// (両爬哺分類コード 1 両生類, 2 爬虫類, 3 哺乳類), each with its heading and name
// rows, its species rows of 15 pt (fitted, the 確認内容 text measured in the
// column right of the print area) and its totals rows; a band's species run
// on over the pages it needs, and whichever band runs furthest makes the
// pages. Across, column blocks as many as the widest band needs, each
// repeating the species part; a band's columns (seasons, districts, rounds
// of a district) are followed by its 確認内容 column (two merged, never split
// by a block).
//
// River edition: blocks of 22 columns (A:H, 14 data columns I:V), eight
// species rows, a 移動中等 column before 確認内容 (two merged when it takes a
// block's last two), one totals row (tables _1 to _5). Dam edition: blocks
// of 19 columns (A:E, 14 data columns F:S), seven species rows of at most
// 90 pt, counts as stored, no 移動中等, two totals rows (種数合計１, ２, "0" for a column
// without totals) that later pages of a band show cleared under a medium
// line (tables T_両爬哺_確認状況一覧表（ダム湖）_1 to _4). The columns, cell
// counts and totals are read once per band, every key bound.

#include "reports/sheets/amphibians_insects/ConfirmationColumns.h"

#include "reports/frame/ConfirmationMatrix.h"
#include "reports/frame/FieldSheetPages.h"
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
#include <algorithm>
#include <array>
#include <map>
#include <tuple>

namespace fendle {

namespace {
namespace amphibian_confirmation_list {

// One band of a page: its heading row (the name row under it, the species
// rows from two rows below it, the totals rows under the species rows).
struct BandRows {
    int32_t code;  // 両爬哺分類コード
    long headingRow;
};

// One edition's sheet.
struct AmphibianListLayout {
    const char* entry;
    const char* tablePrefix = "T_両爬哺_確認状況一覧表_";
    SurveyHeaderLayout header;
    long pageRows = 45;
    std::array<BandRows, 3> bands;
    long speciesRows = 8;  // species rows of a band on a page
    long rowHeight = 15;   // their standard height
    long blockColumns = 22;
    long nameColumns = 8;
    long firstDataColumn = 9;
    long dataColumns = 14;
    long familyColumn = 4;
    long speciesColumn = 7;
    long measuringWidth = 725;  // hundredths of a character
    long noDataRow = 3;
    bool movingColumn = true;  // 移動中等 before 確認内容 (table _5 its total)
    long totalsRows = 1;       // 1: 種数 (a Null count 0); 2: 種数合計１ and ２ ("0" without a record)
    long fillerGap = 0;        // rows between the totals rows and the filler row
    // A fitted height from 105 points on takes 15 points less (river); the
    // dam sheet caps a row at maxRowHeight instead.
    bool fifteenLessFrom105 = true;
    long maxRowHeight = 0;
    // A band's totals rows on the pages after its last one are cleared and a
    // medium line closes its species rows.
    bool closeLaterPages = false;
    // A count of 0 leaves its cell empty (river); the dam sheet shows every
    // count as stored ("3(2)+": individuals, those by trace, a sign).
    bool hideZeroCounts = true;
};

const AmphibianListLayout kRiver{
    .entry = "R_Kakuninjyoukyoichiran",
    .header = SurveyHeaderAt({1, 7, 10, 14, 18}, SurveyHeaderLayout::RiverOrDam::River),
    .bands = {BandRows{1, 5}, BandRows{2, 18}, BandRows{3, 31}},
};

const AmphibianListLayout kDam{
    .entry = "R_Kakuninjyoukyoichiran_D",
    .tablePrefix = "T_両爬哺_確認状況一覧表（ダム湖）_",
    .header = SurveyHeaderAt({1, 5, 7, 11, 15}, SurveyHeaderLayout::RiverOrDam::Dam),
    .bands = {BandRows{1, 5}, BandRows{2, 18}, BandRows{3, 31}},
    .speciesRows = 7,
    .blockColumns = 19,
    .nameColumns = 5,
    .firstDataColumn = 6,
    .familyColumn = 3,
    .speciesColumn = 5,
    .movingColumn = false,
    .totalsRows = 2,
    .fillerGap = 1,
    .fifteenLessFrom105 = false,
    .maxRowHeight = 90,
    .closeLaterPages = true,
    .hideZeroCounts = false,
};

// A cancel in the species rows ends the sheet unsaved.
struct ListCancelled {};

const QString kBandCondition = QStringLiteral("両爬哺分類コード=?");

// Where a band's columns go, as slots of its data columns (slot s: block
// s / 14, its data column s % 14).
struct BandColumns {
    std::vector<ListColumn> entries;  // slots 0 … n − 1
    long movingSlot = -1;     // -1: no 移動中等 column
    bool movingWide = false;  // 移動中等 over the block's last two columns
    long contentSlot = 0;     // 確認内容: this slot and the next
};

BandColumns placeColumns(std::vector<ListColumn> entries, long perBlock, bool moving)
{
    BandColumns b;
    b.entries = std::move(entries);
    long next = long(b.entries.size());
    if (moving) {
        b.movingSlot = next++;
        const long position = b.movingSlot % perBlock;
        // 移動中等 on the block's 13th column takes the last two: 確認内容 goes on.
        b.movingWide = position + 2 == perBlock;
        if (b.movingWide) ++next;
    }
    // 確認内容 takes two columns of one block.
    b.contentSlot = next % perBlock + 2 <= perBlock ? next : (next / perBlock + 1) * perBlock;
    return b;
}

struct ListRun {
    ListRun(xlsx::Worksheet* sheet, const AmphibianListLayout& l)
        : ws(sheet), layout(l),
          matrix(sheet, MatrixLayout{.pageRows = l.pageRows,
                                     .firstDataRow = l.bands[0].headingRow + 2,
                                     .rowsPerPage = l.speciesRows,
                                     .blockColumns = l.blockColumns,
                                     .nameColumns = l.nameColumns,
                                     .firstUnitColumn = l.firstDataColumn,
                                     .unitsPerBlock = l.dataColumns})
    {
    }
    QString table(int n) const { return QString::fromUtf8(layout.tablePrefix) + QString::number(n); }
    xlsx::Worksheet* ws;
    const AmphibianListLayout& layout;
    ConfirmationMatrix matrix;
    std::array<BandColumns, 3> bands;
    std::array<long, 3> lastPages{1, 1, 1};
    long lastColumn = 0;
    long progress = 0;
    QString lastFamily;  // the 科名 last written, across bands and pages
};

// The district names: the 名称 of each district's first district column
// (分類 1) of any band.
std::map<int32_t, QString> readDistrictNames(const ListRun& run)
{
    std::map<int32_t, QString> names;
    RecordsetPtr rs = RequireReportRows(run.table(2), QStringLiteral("分類=1"), {}, QStringLiteral("調査地区, 横出力順"));
    for (; !rs->Eof(); rs->MoveNext())
        names.emplace(ListKeyNumber(rs->Fields(QStringLiteral("調査地区"))), NullToText(rs->Fields(QStringLiteral("名称"))));
    CloseRecordset(rs);
    return names;
}

// The headings of one band in the template page: row H the group captions
// (a run merged within a block, repeated at a block's first column), row H + 1
// the names, and its 移動中等 and 確認内容 columns.
void writeBandHeadings(ListRun& run, const BandColumns& band, long H, const std::map<int32_t, QString>& districts)
{
    xlsx::Worksheet* ws = run.ws;
    const std::vector<MatrixHeading> captions = ListGroupCaptions(band.entries, [&districts](int32_t d) {
        const auto it = districts.find(d);
        return it == districts.end() ? QString() : it->second;
    });
    run.matrix.writeHeadings(H, captions);
    for (size_t i = 0; i < band.entries.size(); ++i) SetCellText(ws, H + 1, run.matrix.unitColumn(long(i)), band.entries[i].name);

    const long lastDataRow = H + 1 + run.layout.speciesRows;  // the band's last species row
    const long lastTotalsRow = lastDataRow + run.layout.totalsRows;
    if (band.movingSlot >= 0) {
        const long moving = run.matrix.unitColumn(band.movingSlot);
        SetCellText(ws, H, moving, QStringLiteral("移動中等"));
        MergeCellRange(ws, H, moving, H + 1, moving + (band.movingWide ? 1 : 0));
        for (long r = H + 2; r <= lastTotalsRow; ++r) {
            if (band.movingWide) MergeCellRange(ws, r, moving, r, moving + 1);
            if (r <= lastDataRow) SetHorizontalAlignment(ws, xlsx::xlCenter, r, moving);
        }
    }
    const long content = run.matrix.unitColumn(band.contentSlot);
    SetCellText(ws, H, content, QStringLiteral("確認内容\r\n※1"));
    MergeCellRange(ws, H, content, H + 1, content + 1);
    for (long r = H + 2; r <= lastTotalsRow; ++r) {
        MergeCellRange(ws, r, content, r, content + 1);
        if (r <= lastDataRow) {
            SetHorizontalAlignment(ws, xlsx::xlCenter, r, content);
            SetWrapText(ws, true, r, content);
        }
    }
}

// SetKakuninData: every band's columns placed, the blocks the widest band
// needs, the headings of all three bands in the template page, and the
// measuring column right of the last block.
void SetKakuninData(ListRun& run)
{
    const AmphibianListLayout& l = run.layout;
    long blocks = 1;
    for (size_t b = 0; b < run.bands.size(); ++b) {
        run.bands[b] = placeColumns(ReadListColumns(run.table(2), kBandCondition, {Value(l.bands[b].code)}), l.dataColumns,
                                    l.movingColumn);
        blocks = std::max(blocks, run.bands[b].contentSlot / l.dataColumns + 1);
    }
    run.matrix.makeColumnBlocks(blocks * l.dataColumns);
    run.lastColumn = run.matrix.lastColumn();
    const std::map<int32_t, QString> districts = readDistrictNames(run);
    for (size_t b = 0; b < run.bands.size(); ++b) writeBandHeadings(run, run.bands[b], l.bands[b].headingRow, districts);
    // The measuring column mirrors a 確認内容 cell: its width and its font.
    const int measuring = int(run.lastColumn + 1);
    run.ws->setColumnWidth(measuring, double(l.measuringWidth) / 100.0);
    const xlsx::Font font = run.ws->style(int(l.bands[0].headingRow + 2), int(l.firstDataColumn)).font;
    run.ws->modifyStyle({1, measuring, int(l.pageRows), measuring}, [&font](xlsx::CellStyle& s) { s.font = font; });
    SetHorizontalAlignment(run.ws, xlsx::xlCenter, 1, measuring, l.pageRows, measuring);
    SetWrapText(run.ws, true, 1, measuring, l.pageRows, measuring);
}

using CellCounts = std::map<std::pair<ListColumnKey, int32_t>, QString>;

CellCounts readCellCounts(const ListRun& run, int32_t band)
{
    CellCounts counts;
    RecordsetPtr rs = RequireReportRows(run.table(3), kBandCondition, {Value(band)}, QStringLiteral("出力順"));
    for (; !rs->Eof(); rs->MoveNext())
        counts.emplace(std::pair{ReadListColumnKey(*rs), ListKeyNumber(rs->Fields(QStringLiteral("出力順")))},
                       NullToText(rs->Fields(QStringLiteral("個体数"))));
    CloseRecordset(rs);
    return counts;
}

// SetKakuninData2: the counts of one species row of a band.
void SetKakuninData2(ListRun& run, const BandColumns& band, const CellCounts& counts, int32_t order, long row)
{
    for (size_t i = 0; i < band.entries.size(); ++i) {
        const auto it = counts.find({band.entries[i].key, order});
        if (it == counts.end() || (run.layout.hideZeroCounts && !ShownCount(it->second))) continue;
        SetCellText(run.ws, row, run.matrix.unitColumn(long(i)), it->second);
    }
}

// SetKakuninSyuData: a band's totals rows. One row: the species of every
// column (a Null count shows 0) and the species confirmed while moving.
// Two rows: 種数合計１ and ２ of every column, "0" and "0" for a column
// without its record.
void SetKakuninSyuData(ListRun& run, const BandColumns& band, int32_t code, long row)
{
    const bool two = run.layout.totalsRows == 2;
    std::map<ListColumnKey, std::pair<Value, Value>> totals;
    RecordsetPtr rs = RequireReportRows(run.table(4), kBandCondition, {Value(code)}, QStringLiteral("出力順"));
    for (; !rs->Eof(); rs->MoveNext()) {
        if (two)
            totals.emplace(ReadListColumnKey(*rs), std::pair{rs->Fields(QStringLiteral("種数合計１")).Value(),
                                                             rs->Fields(QStringLiteral("種数合計２")).Value()});
        else
            totals.emplace(ReadListColumnKey(*rs), std::pair{rs->Fields(QStringLiteral("種数")).Value(), Value()});
    }
    CloseRecordset(rs);
    const auto shown = [](const Value& v) { return v.isNull() ? QStringLiteral("0") : NumToText(v); };
    for (size_t i = 0; i < band.entries.size(); ++i) {
        const long column = run.matrix.unitColumn(long(i));
        const auto it = totals.find(band.entries[i].key);
        if (two) {
            SetCellText(run.ws, row, column, it == totals.end() ? QStringLiteral("0") : shown(it->second.first));
            SetCellText(run.ws, row + 1, column, it == totals.end() ? QStringLiteral("0") : shown(it->second.second));
        } else if (it != totals.end()) {
            SetCellText(run.ws, row, column, it->second.first.isNull() ? QStringLiteral("0") : NullToText(it->second.first));
        }
    }
    if (band.movingSlot < 0) return;
    rs = RequireReportRows(run.table(5), kBandCondition, {Value(code)}, QString());
    if (!rs->Eof()) {
        const QString moving = NullToText(rs->Fields(QStringLiteral("移動中等の種数合計")));
        if (ShownCount(moving)) SetCellText(run.ws, row, run.matrix.unitColumn(band.movingSlot), moving);
    }
    CloseRecordset(rs);
}

// 確認方法 and 確認状態 joined by "―" when both are given, else the one given.
QString contentText(Recordset& rs)
{
    const QString method = NullToText(rs.Fields(QStringLiteral("確認方法")));
    const QString state = NullToText(rs.Fields(QStringLiteral("確認状態")));
    if (!method.isEmpty() && !state.isEmpty()) return method + QStringLiteral("―") + state;
    return method.isEmpty() ? state : method;
}

// A fitted height below the standard is the standard; from 105 points on a
// row takes 15 points less.
long bandRowHeight(long fitted) { return fitted >= 105 ? fitted - 15 : fitted; }

// SetSpeciesRows for one band: its species on the pages from page 1 on
// (made when no band has made them yet), fitted, then its totals rows on
// its last page.
void writeBand(ListRun& run, FieldSheetPages& pages, size_t b)
{
    const AmphibianListLayout& l = run.layout;
    const BandColumns& band = run.bands[b];
    const int32_t code = l.bands[b].code;
    const long top = l.bands[b].headingRow + 2;
    const CellCounts counts = readCellCounts(run, code);
    const long contentColumn = run.matrix.unitColumn(band.contentSlot);
    const long movingColumn = band.movingSlot >= 0 ? run.matrix.unitColumn(band.movingSlot) : 0;
    FittedRowsLayout fitted{.firstRow = top,
                            .rows = l.speciesRows,
                            .minHeight = l.rowHeight,
                            .fillerRow = top + l.speciesRows + l.totalsRows + l.fillerGap,
                            .rounding = RowHeightRounding::Down,
                            .rebuild = false,
                            .closingRows = l.totalsRows,
                            .closingHeight = l.totalsRows * l.rowHeight,
                            // A page the band leaves gets its blank rows under
                            // the spare row, plain, not ruled like species rows.
                            .refillOffset = 1,
                            .maxHeight = l.maxRowHeight};
    if (l.fifteenLessFrom105) fitted.adjustHeight = bandRowHeight;

    RecordsetPtr rs = RequireReportRows(run.table(1), kBandCondition, {Value(code)}, QStringLiteral("出力順"));
    const auto writeRow = [&](Recordset& r, long row) -> std::vector<MeasuringText> {
        QCoreApplication::processEvents();
        if (ReportLib.CancelFlag) throw ListCancelled{};
        xlsx::Worksheet* ws = run.ws;
        const bool pageTop = (row - 1) % l.pageRows + 1 == top;
        SetCellText(ws, row, 1, NullToText(r.Fields(QStringLiteral("No"))));
        const QString family = NullToText(r.Fields(QStringLiteral("科名")));
        if (pageTop || family != run.lastFamily) {
            SetCellText(ws, row, l.familyColumn, family);
            run.lastFamily = family;
        }
        SetCellText(ws, row, l.speciesColumn, NullToText(r.Fields(QStringLiteral("和名"))));
        SetKakuninData2(run, band, counts, int32_t(vb::CLng(r.Fields(QStringLiteral("出力順")).Value())), row);
        if (movingColumn > 0 && vb::CDbl(r.Fields(QStringLiteral("移動中等")).Value()) != 0)
            SetCellText(ws, row, movingColumn, QStringLiteral("○"));
        const QString content = contentText(r);
        SetCellText(ws, row, contentColumn, content);
        return {MeasuringText{run.lastColumn + 1, content}};
    };
    const long lastPage =
        WriteFittedRows(pages, 1, *rs, fitted, writeRow, run.progress, [](long v) { SetProgBarValue(int32_t(v)); });
    CloseRecordset(rs);
    run.lastPages[b] = lastPage;
    SetKakuninSyuData(run, band, code, pages.row(lastPage, top + l.speciesRows));
}

// The pages after a band's last page: its totals rows cleared (contents and
// formats) and a medium line under its last species row.
void closeLaterPages(ListRun& run, FieldSheetPages& pages)
{
    const AmphibianListLayout& l = run.layout;
    for (size_t b = 0; b < run.bands.size(); ++b) {
        const long top = l.bands[b].headingRow + 2;
        for (long p = run.lastPages[b] + 1; p <= pages.pageCount(); ++p) {
            const long totals = pages.row(p, top + l.speciesRows);
            run.ws->unmerge({int(totals), 1, int(totals + l.totalsRows - 1), int(run.lastColumn)});
            run.ws->clear({int(totals), 1, int(totals + l.totalsRows - 1), int(run.lastColumn)});
            SetRangeBorders(run.ws, totals - 1, 1, totals - 1, run.lastColumn, 0, 0, 0, 1, 0, 0, xlsx::xlMedium);
        }
    }
}

// The entry. Every failure (an error, a table that cannot be read) shows one
// box and ends the sheet with False; a cancel ends it unsaved.
bool MakeAmphibianList(const AmphibianListLayout& layout, const QString& sheetName)
{
    ReportLogScope logScope;
    RecordsetPtr rs;
    try {
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) return false;
        ws->displayPageBreaks = false;
        ListRun run(ws, layout);
        rs = RequireReportRows(run.table(1), QString(), {}, QStringLiteral("出力順"));
        WriteSurveyHeader(ws, layout.header);
        const long n = GetRecordCount(rs);
        CloseRecordset(rs);
        if (n == 0) {
            SetCellText(ws, layout.noDataRow, 1, QStringLiteral("対象データがありません"));
            return true;
        }
        SetProgBarMax(int32_t(n));
        SetKakuninData(run);
        FieldSheetPages pages(ws, FieldSheetLayout{.pageRows = layout.pageRows, .lastColumn = run.lastColumn});
        pages.begin();
        for (size_t b = 0; b < run.bands.size(); ++b) writeBand(run, pages, b);
        if (layout.closeLaterPages) closeLaterPages(run, pages);
        // Every block repeats the species part and prints on pages of its own.
        if (!run.matrix.finishColumns()) return false;
        pages.finish();
        ws->activeCell = QStringLiteral("A1");
        return true;
    } catch (const ListCancelled&) {
        // The frame tells the user; the sheet is not kept.
    } catch (...) {
        ShowSheetError(QString::fromUtf8(layout.entry));
    }
    CloseRecordset(rs);
    return false;
}

const bool registered = RegisterReportModule(QString::fromUtf8(kRiver.entry), [](const ReportEntryArgs& a) {
    return MakeAmphibianList(kRiver, a.sheetName);
});
const bool registeredDam = RegisterReportModule(QString::fromUtf8(kDam.entry), [](const ReportEntryArgs& a) {
    return MakeAmphibianList(kDam, a.sheetName);
});

}  // namespace amphibian_confirmation_list
}  // namespace

}  // namespace fendle
