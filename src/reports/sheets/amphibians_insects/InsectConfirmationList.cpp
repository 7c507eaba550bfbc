// K_Kakuninjyoukyoichiran: the insect sheet
// 確認状況一覧表 (整理 2): one row per confirmed species (No, 目名, 科名,
// 和名), one column per season, district and round of a district with the
// individuals of the species there, six method columns (任意, ライト,
// ピットフォール, 目撃, その他 under "調査方法", and 移動中等), and the
// species of every column in the count row. Pages of 36 rows (29 species rows
// in page rows 6-34, the count row 35) and column blocks of 43 columns (the
// species part A:J and 33 data columns K:AQ), all made before the rows are
// written. The dam edition (K_Kakuninjyoukyoichiran_D, also the 河川域
// sheet): pages of 34 rows (28 species rows 6-33, the count row 34), blocks
// of 21 columns (the species part A:G, 14 data columns H:U), the five
// methods under "確認方法" without 移動中等, 目名 and 科名 merged down their
// runs within a page, the free data columns of the last block merged blank.
// Tables T_昆虫_確認状況一覧表_1 to _5: the columns, cell counts and totals
// are read once, every key bound.

#include "reports/sheets/amphibians_insects/ConfirmationColumns.h"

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
#include "platform/xlsx/Range.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"

#include <QCoreApplication>
#include <array>
#include <map>
#include <tuple>

namespace fendle {

namespace {
namespace insect_confirmation_list {

// One edition's sheet: its entry, header and page geometry.
struct InsectListLayout {
    const char* entry;
    SurveyHeaderLayout header;
    MatrixLayout matrix;
    long captionRow = 4;
    long nameRow = 5;
    // The no-data text: its cell, and for the river sheet a plain cell and a
    // page break (0: none).
    long noDataRow = 6;
    long noDataColumn = 2;
    long noDataBreak = 42;
    const char* seasonCaption = "季節";
    const char* methodCaption = "調査方法";
    // The captions of the five method columns (their fields are kMethods).
    std::array<const char*, 5> methodNames{"任意", "ライト", "ピットフォール", "目撃", "その他"};
    bool movingColumn = true;      // 移動中等 after the methods
    bool mergeRuns = false;        // 目名, 科名 merged down their runs (else written where they change)
    bool blankFreeColumns = false; // the last block's free data columns one blank cell in each heading row
    bool zeroMethodTotals = false; // a method total of 0 shows "0"
};

const InsectListLayout kRiver{
    .entry = "K_Kakuninjyoukyoichiran",
    .header = SurveyHeaderAt({1, 5, 8, 12, 16}, SurveyHeaderLayout::RiverOrDam::River),
    .matrix = {.pageRows = 36,
               .firstDataRow = 6,
               .rowsPerPage = 29,
               .blockColumns = 43,
               .nameColumns = 10,
               .firstUnitColumn = 11,
               .unitsPerBlock = 33,
               .closingRows = 1,
               .trimLastPage = true},
};

const InsectListLayout kDam{
    .entry = "K_Kakuninjyoukyoichiran_D",
    .header = SurveyHeaderAt({1, 5, 8, 12, 17}, SurveyHeaderLayout::RiverOrDam::Dam),
    .matrix = {.pageRows = 34,
               .firstDataRow = 6,
               .rowsPerPage = 28,
               .blockColumns = 21,
               .nameColumns = 7,
               .firstUnitColumn = 8,
               .unitsPerBlock = 14,
               .closingRows = 1,
               .trimLastPage = true},
    .noDataRow = 3,
    .noDataColumn = 1,
    .noDataBreak = 0,
    .seasonCaption = "調査時期",
    .methodCaption = "確認方法",
    .methodNames = {"任意", "ライト", "ピット", "目撃", "その他"},
    .movingColumn = false,
    .mergeRuns = true,
    .blankFreeColumns = true,
    .zeroMethodTotals = true,
};

// The five method mark fields of a species row, in their column order.
const std::array<const char*, 5> kMethods{"任意", "ライト", "ピットフォール", "目撃", "その他"};
constexpr size_t kMethodSlots = 6;  // the methods and 移動中等

QString table(int n) { return QStringLiteral("T_昆虫_確認状況一覧表_") + QString::number(n); }

// The name of a district: the 名称 of its first district column (分類 1).
QString districtName(const std::vector<ListColumn>& columns, int32_t district)
{
    for (const ListColumn& c : columns)
        if (c.kind() == 1 && c.district() == district) return c.name;
    return QString();
}

// A count written only when it is not 0.
void writeCount(xlsx::Worksheet* ws, long row, long col, const Field& f)
{
    const QString text = NullToText(f);
    if (ShownCount(text)) SetCellText(ws, row, col, text);
}

struct ListRun {
    ListRun(xlsx::Worksheet* sheet, const InsectListLayout& l) : ws(sheet), layout(l), matrix(sheet, l.matrix) {}
    xlsx::Worksheet* ws;
    const InsectListLayout& layout;
    ConfirmationMatrix matrix;
    std::vector<ListColumn> entries;
    // The sheet columns of 任意 … その他 and 移動中等 (0: none), placed for this sheet.
    std::array<long, kMethodSlots> methodColumns{};
    size_t usedSlots() const { return layout.movingColumn ? kMethodSlots : kMethods.size(); }
};

// SetKakuninData: the column blocks (the heading columns and the six
// method columns after them, even without any heading column), row 4's
// group captions (merged over a run within a block, repeated at a block's
// first column) and row 5's names.
void SetKakuninData(ListRun& run)
{
    run.entries = ReadListColumns(table(2));
    const InsectListLayout& l = run.layout;
    const size_t n = run.entries.size();
    const size_t used = run.usedSlots();
    // The dam sheet opens a further block as soon as the last method fills
    // a block's last column: one slot more than the columns used.
    const long blocks = run.matrix.makeColumnBlocks(long(n + used + (l.blankFreeColumns ? 1 : 0)));
    std::vector<MatrixHeading> captions = ListGroupCaptions(
        run.entries, [&run](int32_t d) { return districtName(run.entries, d); }, QString::fromUtf8(l.seasonCaption));
    for (size_t m = 0; m < kMethods.size(); ++m)
        captions.push_back({QString::fromUtf8(l.methodCaption), QStringLiteral("method")});
    if (l.movingColumn) captions.push_back({QStringLiteral("移動中等"), QStringLiteral("moving")});
    run.matrix.writeHeadings(l.captionRow, captions);
    for (size_t i = 0; i < n; ++i) SetCellText(run.ws, l.nameRow, run.matrix.unitColumn(long(i)), run.entries[i].name);
    for (size_t m = 0; m < used; ++m) run.methodColumns[m] = run.matrix.unitColumn(long(n + m));
    for (size_t m = 0; m < kMethods.size(); ++m)
        SetCellText(run.ws, l.nameRow, run.methodColumns[m], QString::fromUtf8(l.methodNames[m]));
    if (l.movingColumn) {
        const long moving = run.methodColumns[kMethodSlots - 1];
        MergeCellRange(run.ws, l.captionRow, moving, l.nameRow, moving);
    }
    if (l.blankFreeColumns) {
        const long first = run.matrix.unitColumn(long(n + used));
        const long last = run.matrix.unitColumn(blocks * l.matrix.unitsPerBlock - 1);
        if (first <= last) {
            MergeCellRange(run.ws, l.captionRow, first, l.captionRow, last);
            MergeCellRange(run.ws, l.nameRow, first, l.nameRow, last);
        }
    }
}

// The counts of the project (_3), read once: 個体数 by column and species.
using CellCounts = std::map<std::pair<ListColumnKey, int32_t>, QString>;

// The counts of the project (_3), read once: 個体数 by column and species.
CellCounts readCellCounts()
{
    CellCounts counts;
    RecordsetPtr rs = RequireReportRows(table(3), QString(), {}, QStringLiteral("出力順, 分類"));
    for (; !rs->Eof(); rs->MoveNext())
        counts.emplace(std::pair{ReadListColumnKey(*rs), ListKeyNumber(rs->Fields(QStringLiteral("出力順")))},
                       NullToText(rs->Fields(QStringLiteral("個体数"))));
    CloseRecordset(rs);
    return counts;
}

// SetKakuninData2: the counts of one species row.
void SetKakuninData2(ListRun& run, const CellCounts& counts, int32_t order, long row)
{
    for (size_t i = 0; i < run.entries.size(); ++i) {
        const auto it = counts.find({run.entries[i].key, order});
        if (it != counts.end() && ShownCount(it->second))
            SetCellText(run.ws, row, run.matrix.unitColumn(long(i)), it->second);
    }
}

// SetKakuninSyuData: the species of every column (_4) and the method and
// 移動中等 totals (_5) in the count row.
void SetKakuninSyuData(ListRun& run, long row)
{
    std::map<ListColumnKey, QString> totals;
    RecordsetPtr rs = RequireReportRows(table(4), QString(), {}, QStringLiteral("出力順"));
    for (; !rs->Eof(); rs->MoveNext()) totals.emplace(ReadListColumnKey(*rs), NullToText(rs->Fields(QStringLiteral("種数"))));
    CloseRecordset(rs);
    for (size_t i = 0; i < run.entries.size(); ++i) {
        const auto it = totals.find(run.entries[i].key);
        if (it != totals.end() && ShownCount(it->second)) SetCellText(run.ws, row, run.matrix.unitColumn(long(i)), it->second);
    }
    rs = RequireReportRows(table(5), QString(), {}, QString());
    if (!rs->Eof()) {
        for (size_t m = 0; m < kMethods.size(); ++m) {
            const Field& f = rs->Fields(QStringLiteral("調査方法の種数合計") + QString::number(m + 1));
            if (run.layout.zeroMethodTotals)
                SetCellText(run.ws, row, run.methodColumns[m], NumToText(f));
            else
                writeCount(run.ws, row, run.methodColumns[m], f);
        }
        if (run.layout.movingColumn)
            writeCount(run.ws, row, run.methodColumns[kMethodSlots - 1], rs->Fields(QStringLiteral("移動中等の種数合計")));
    }
    CloseRecordset(rs);
}

// The sheet of a project without species rows: the text in its cell (the
// river sheet's B6 unmerged, left aligned and not wrapped, and a page break
// before row 42), running over the row's empty cells so that it prints
// whole.
void writeNoData(xlsx::Worksheet* ws, const InsectListLayout& l)
{
    const int row = int(l.noDataRow), col = int(l.noDataColumn);
    if (l.noDataBreak > 0) ws->unmerge({row, col, row, col});
    WriteNoDataText(ws, row, col);
    if (l.noDataBreak > 0) SetRowPageBreak(ws, l.noDataBreak);
}

// 目名 (column 3, beside it 2) or 科名 (5, beside it 4) of a dam species
// row: written on a page's first row and where the run changes, else both
// columns merged with the cells above, so a run on one page is one cell.
bool writeRunCell(ListRun& run, long index, long row, long column, const QString& value, const QString& previous,
                  bool newRun)
{
    if (newRun || run.matrix.firstOnPage(index) || value != previous) {
        SetCellText(run.ws, row, column, value);
        return true;
    }
    MergeCellRange(run.ws, row - 1, column - 1, row, column - 1);
    MergeCellRange(run.ws, row - 1, column, row, column);
    return false;
}

// The entry. Every failure (an error, a table that cannot be read) shows one
// box and ends the sheet with False, so a partial list is never saved as made.
bool MakeInsectList(const InsectListLayout& layout, const QString& sheetName)
{
    ReportLogScope logScope;
    RecordsetPtr rs;
    try {
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) return false;
        ws->displayPageBreaks = false;
        rs = RequireReportRows(table(1), QString(), {}, QStringLiteral("出力順"));
        WriteSurveyHeader(ws, layout.header);
        const long n = GetRecordCount(rs);
        if (n == 0) {
            writeNoData(ws, layout);
            CloseRecordset(rs);
            return true;
        }

        ListRun run(ws, layout);
        SetKakuninData(run);
        run.matrix.makePages(n);
        SetProgBarMax(int32_t(n));
        const auto counts = readCellCounts();

        QString lastOrder, lastFamily;
        for (long index = 0; !rs->Eof(); ++index) {
            QCoreApplication::processEvents();
            if (ReportLib.CancelFlag) {
                CloseRecordset(rs);
                return false;
            }
            const long row = run.matrix.speciesRow(index);
            SetCellText(ws, row, 1, NullToText(rs->Fields(QStringLiteral("No"))));
            const QString order = NullToText(rs->Fields(QStringLiteral("目名")));
            const QString family = NullToText(rs->Fields(QStringLiteral("科名")));
            if (layout.mergeRuns) {
                const bool orderWritten = writeRunCell(run, index, row, 3, order, lastOrder, index == 0);
                writeRunCell(run, index, row, 5, family, lastFamily, index == 0 || orderWritten);
                lastOrder = order;
                lastFamily = family;
            } else if (order != lastOrder) {
                // 目名 and 科名 only where they change (a new page does not repeat them).
                SetCellText(ws, row, 3, order);
                lastOrder = order;
            }
            if (!layout.mergeRuns && family != lastFamily) {
                SetCellText(ws, row, 5, family);
                lastFamily = family;
            }
            SetCellText(ws, row, 7, NullToText(rs->Fields(QStringLiteral("和名"))));
            for (size_t m = 0; m < kMethods.size(); ++m)
                SetCellText(ws, row, run.methodColumns[m], NullToText(rs->Fields(QString::fromUtf8(kMethods[m]))));
            if (layout.movingColumn) writeCount(ws, row, run.methodColumns[kMethodSlots - 1], rs->Fields(QStringLiteral("移動中等")));
            SetKakuninData2(run, counts, int32_t(vb::CLng(rs->Fields(QStringLiteral("出力順")).Value())), row);
            rs->MoveNext();
            SetProgBarValue(int32_t(index + 1));
        }
        CloseRecordset(rs);

        if (!run.matrix.finish(n)) return false;
        SetKakuninSyuData(run, run.matrix.closingRow(n));
        ws->activeCell = QStringLiteral("A1");
        return true;
    } catch (...) {
        ShowSheetError(QString::fromUtf8(layout.entry));
    }
    CloseRecordset(rs);
    return false;
}

const bool registered = RegisterReportModule(QString::fromUtf8(kRiver.entry), [](const ReportEntryArgs& a) {
    return MakeInsectList(kRiver, a.sheetName);
});
const bool registeredDam = RegisterReportModule(QString::fromUtf8(kDam.entry), [](const ReportEntryArgs& a) {
    return MakeInsectList(kDam, a.sheetName);
});

}  // namespace insect_confirmation_list
}  // namespace

}  // namespace fendle
