// G_Kakuninjyoukyoichiran (m_G_Kakuninjyoukyoichiran): the fish sheet
// 確認状況一覧表 (整理 2): one row per confirmed species, one column per
// season, district, environment class and method with the individuals of the
// species there, a column for those confirmed while moving (移動中等), and the
// individuals and species of every column in two total rows. Pages of 37 rows
// (30 species rows in page rows 6-35) and column blocks of 50 columns (the
// species part A:AI and 15 data columns AJ:AX), all made before the rows are
// written. Tables T_魚類_確認状況一覧表_1 to _5; the columns, cell counts and
// totals are read once.

#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/sheets/fish/FishSheetCommon.h"

#include "foundation/DbAccess.h"
#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Range.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"

#include <QCoreApplication>
#include <map>
#include <tuple>

namespace fendle {

namespace {
namespace fish_confirmation_list {

constexpr long kPageRows = 37, kFirstRow = 6, kRowsPerPage = 30;
constexpr long kBlockColumns = 50, kFirstDataColumn = 36, kColumnsPerBlock = 15, kSpeciesColumns = 35;
constexpr long kCaptionRow = 4, kNameRow = 5;

struct ColumnEntry {
    int32_t kind = 0;  // 分類
    int32_t code = 0;  // コード
    QString name;      // 名称
};

// The module's run state.
struct ListRun {
    xlsx::Worksheet* ws = nullptr;
    QString word;             // the group word of the table names
    long lastCol = kBlockColumns;
    long pageNo = 1;
    long colBlocks = 1;
    long moveCol = 0;
    std::vector<ColumnEntry> entries;
    bool entriesRead = false;

    QString table(int n) const { return QStringLiteral("T_") + word + QStringLiteral("_確認状況一覧表_") + QString::number(n); }
};

// The sheet column of each entry, in 横出力順: 15 a block from column 36 of
// the block, the next block's data columns 36 columns further on.
long entryColumn(size_t index)
{
    const long block = long(index) / kColumnsPerBlock;
    return block * kBlockColumns + kFirstDataColumn + long(index) % kColumnsPerBlock;
}

QString kindCaption(int32_t kind)
{
    switch (kind) {
    case 0: return QStringLiteral("季節");
    case 1: return QStringLiteral("調査地区");
    case 2: return QStringLiteral("調査対象環境区分");
    case 3: return QStringLiteral("調査方法");
    default: return QString();
    }
}

// A count written only when it is not 0 (a Null count is an error, as a
// number it cannot be).
void writeCount(xlsx::Worksheet* ws, long row, long col, const Value& v)
{
    const int32_t n = vb::CLng(v);
    if (n != 0) SetCellText(ws, row, col, QString::number(n));
}

// The column entries (T_…_2) in 横出力順, read once.
bool readEntries(ListRun& run)
{
    RecordsetPtr rs;
    if (!OpenReportRows(run.table(2), rs, QString(), {}, QStringLiteral("横出力順"))) return false;
    for (; !rs->Eof(); rs->MoveNext())
        run.entries.push_back({vb::CInt(rs->Fields(QStringLiteral("分類")).Value()),
                               vb::CInt(rs->Fields(QStringLiteral("コード")).Value()),
                               NullToText(rs->Fields(QStringLiteral("名称")))});
    CloseRecordset(rs);
    run.entriesRead = true;
    return true;
}

// SetKakuninData: extra column blocks, the column captions and the 移動中等 column.
void SetKakuninData(ListRun& run)
{
    try {
        run.colBlocks = 1;
        run.lastCol = kBlockColumns;
        if (!readEntries(run) || run.entries.empty()) return;
        const long m = long(run.entries.size());
        const long extra = (m + 1 + kColumnsPerBlock - 1) / kColumnsPerBlock - 1;
        for (long b = 1; b <= extra; ++b) {
            run.ws->copyColumns(1, int(kBlockColumns), int(b * kBlockColumns + 1));
            run.lastCol += kBlockColumns;
        }
        int32_t previousKind = -1;
        for (size_t i = 0; i < run.entries.size(); ++i) {
            const ColumnEntry& e = run.entries[i];
            const long col = entryColumn(i);
            if (e.kind != previousKind || i % kColumnsPerBlock == 0)
                SetCellText(run.ws, kCaptionRow, col, kindCaption(e.kind));
            else
                MergeCellRange(run.ws, kCaptionRow, col - 1, kCaptionRow, col);
            SetCellText(run.ws, kNameRow, col, e.name);
            previousKind = e.kind;
        }
        run.colBlocks = long(run.entries.size()) / kColumnsPerBlock + 1;
        run.moveCol = entryColumn(run.entries.size());
        SetCellText(run.ws, kCaptionRow, run.moveCol, QStringLiteral("移動中等"));
        MergeCellRange(run.ws, kCaptionRow, run.moveCol, kNameRow, run.moveCol);
    } catch (...) {
        ShowSheetError(QStringLiteral("SetKakuninData"));
    }
}

using CellKey = std::tuple<int32_t, int32_t, int32_t>;  // 分類, コード, 出力順

// The cell counts (T_…_3) of the project, read once: the first row of each
// species row and column, as the rows come in 出力順, 分類 order.
std::map<CellKey, Value> readCellCounts(const ListRun& run)
{
    std::map<CellKey, Value> counts;
    RecordsetPtr rs;
    if (!OpenReportRows(run.table(3), rs, QString(), {}, QStringLiteral("出力順, 分類"))) return counts;
    for (; !rs->Eof(); rs->MoveNext()) {
        const CellKey key{vb::CLng(NumToText(rs->Fields(QStringLiteral("分類")))),
                          vb::CLng(NumToText(rs->Fields(QStringLiteral("コード")))),
                          vb::CLng(NumToText(rs->Fields(QStringLiteral("出力順"))))};
        counts.emplace(key, rs->Fields(QStringLiteral("個体数")).Value());
    }
    CloseRecordset(rs);
    return counts;
}

// SetKakuninData2: the counts of one species row.
void SetKakuninData2(ListRun& run, const std::map<CellKey, Value>& counts, int32_t rowKey, long row)
{
    try {
        for (size_t i = 0; i < run.entries.size(); ++i) {
            const auto it = counts.find({run.entries[i].kind, run.entries[i].code, rowKey});
            if (it != counts.end()) writeCount(run.ws, row, entryColumn(i), it->second);
        }
    } catch (...) {
        ShowSheetError(QStringLiteral("SetKakuninData2"));
    }
}

// SetKakuninSyuData: the individuals and species of every column in row and
// row + 1, and the totals of the 移動中等 column.
void SetKakuninSyuData(ListRun& run, long row)
{
    RecordsetPtr rs;
    try {
        if (run.entries.empty()) return;
        std::map<std::pair<int32_t, int32_t>, std::pair<Value, Value>> totals;
        if (!OpenReportRows(run.table(4), rs)) return;
        for (; !rs->Eof(); rs->MoveNext())
            totals.emplace(std::pair{vb::CLng(NumToText(rs->Fields(QStringLiteral("分類")))),
                                     vb::CLng(NumToText(rs->Fields(QStringLiteral("コード"))))},
                           std::pair{rs->Fields(QStringLiteral("個体数")).Value(), rs->Fields(QStringLiteral("種数")).Value()});
        CloseRecordset(rs);
        for (size_t i = 0; i < run.entries.size(); ++i) {
            const auto it = totals.find({run.entries[i].kind, run.entries[i].code});
            if (it == totals.end()) continue;
            writeCount(run.ws, row, entryColumn(i), it->second.first);
            writeCount(run.ws, row + 1, entryColumn(i), it->second.second);
        }
        if (!OpenReportRows(run.table(5), rs, QString(), {}, QString())) return;
        if (!rs->Eof()) {
            writeCount(run.ws, row, run.moveCol, rs->Fields(QStringLiteral("移動中等の個体数合計")).Value());
            writeCount(run.ws, row + 1, run.moveCol, rs->Fields(QStringLiteral("移動中等の種数合計")).Value());
        }
        CloseRecordset(rs);
    } catch (...) {
        ShowSheetError(QStringLiteral("SetKakuninSyuData"));
        CloseRecordset(rs);
    }
}

// The sheet of a project without species rows: the text in B6, unmerged,
// left aligned and not wrapped, and a page break before row 43.
void writeNoData(xlsx::Worksheet* ws)
{
    ws->unmerge({kFirstRow, 2, kFirstRow, 2});
    SetWrapText(ws, false, kFirstRow, 2);
    SetHorizontalAlignment(ws, xlsx::xlLeft, kFirstRow, 2);
    SetCellText(ws, kFirstRow, 2, QStringLiteral("対象データがありません"));
    SetRowPageBreak(ws, 43);
}

bool G_Kakuninjyoukyoichiran(const QString& sheetName)
{
    ReportLogScope logScope;
    RecordsetPtr rs;
    try {
        ListRun run;
        run.word = GetBunyaName(ReportLib.KihonData.分野コード);
        run.ws = CopyReportSheet(sheetName);
        if (!run.ws) return false;
        run.ws->displayPageBreaks = false;
        xlsx::Worksheet* ws = run.ws;
        long row = kFirstRow, counter = 1, progress = 0;

        if (!OpenReportRows(run.table(1), rs)) return false;
        SetKihonHeaderE(ws);
        const long n = GetRecordCount(rs);
        if (n == 0) {
            writeNoData(ws);
            CloseRecordset(rs);
            return true;
        }

        SetKakuninData(run);
        const long pages = (n + kRowsPerPage - 1) / kRowsPerPage;
        for (long p = 1; p < pages; ++p) {
            ws->copyRows(1, int(kPageRows), int(p * kPageRows + 1));
            SetRowPageBreak(ws, p * kPageRows + 1);
        }
        SetProgBarMax(int32_t(n));
        const std::map<CellKey, Value> counts = run.entries.empty() ? std::map<CellKey, Value>() : readCellCounts(run);

        QString previousOrder, previousFamily;
        while (!rs->Eof()) {
            QCoreApplication::processEvents();
            if (ReportLib.CancelFlag) {
                CloseRecordset(rs);
                return false;
            }
            const QString order = NullToText(rs->Fields(QStringLiteral("目名")));
            const QString family = NullToText(rs->Fields(QStringLiteral("科名")));
            SetCellText(ws, row, 1, NullToText(rs->Fields(QStringLiteral("No"))));
            if (counter == 1 || order != previousOrder) SetCellText(ws, row, 3, order);
            if (counter == 1 || family != previousFamily) SetCellText(ws, row, 11, family);
            SetCellText(ws, row, 19, NullToText(rs->Fields(QStringLiteral("和名"))));
            SetCellText(ws, row, 27, NullToText(rs->Fields(QStringLiteral("魚類生活型"))));
            SetCellText(ws, row, 31, NullToText(rs->Fields(QStringLiteral("総合計"))));
            if (run.moveCol != 0) writeCount(ws, row, run.moveCol, rs->Fields(QStringLiteral("移動中等")).Value());
            SetKakuninData2(run, counts, vb::CLng(rs->Fields(QStringLiteral("出力順")).Value()), row);
            previousOrder = order;
            previousFamily = family;

            ++counter;
            rs->MoveNext();
            if (counter <= kRowsPerPage || rs->Eof()) {
                ++row;
            } else {
                // The page holds its 30 rows: its total rows go, a line closes it.
                const xlsx::CellRect totalRows{int(row + 1), 1, int(row + 2), xlsx::kMaxCols};
                ws->unmerge(totalRows);
                ws->clear(totalRows);
                SetRangeBorders(ws, row, 1, row, run.lastCol, 0, 0, 0, 1, 0, 0, xlsx::xlMedium);
                row = run.pageNo * kPageRows + kFirstRow;
                ++run.pageNo;
                counter = 1;
            }
            SetProgBarValue(int32_t(++progress));
        }

        // Every block repeats the species part.
        for (long b = 1; b < run.colBlocks; ++b) ws->copyColumns(1, int(kSpeciesColumns), int(b * kBlockColumns + 1));
        // Each block prints on pages of its own: at the template's zoom a page is
        // wider than a block, and without a break the next block's species
        // columns would print at the right edge.
        for (long b = 1; b < run.colBlocks; ++b)
            if (!SetColumnPageBreak(ws, b * kBlockColumns + 1)) {
                CloseRecordset(rs);
                return false;
            }
        // The last page loses its empty species rows; its totals move up under the last row.
        if (counter != kRowsPerPage + 1) ws->deleteRows(int(row), int(row + kRowsPerPage - counter));
        SetKakuninSyuData(run, row);
        CloseRecordset(rs);
        SetPrintAreaRows(ws, run.lastCol, run.pageNo * kPageRows);
        ws->activeCell = QStringLiteral("A1");
        return true;
    } catch (...) {
        ShowSheetError(QStringLiteral("G_Kakuninjyoukyoichiran"));
    }
    CloseRecordset(rs);
    return false;
}

const bool registered = RegisterReportModule(QStringLiteral("G_Kakuninjyoukyoichiran"), [](const ReportEntryArgs& a) {
    return G_Kakuninjyoukyoichiran(a.sheetName);
});

}  // namespace fish_confirmation_list
}  // namespace

}  // namespace fendle
