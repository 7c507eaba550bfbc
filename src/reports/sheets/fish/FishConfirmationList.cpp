// G_Kakuninjyoukyoichiran (m_G_Kakuninjyoukyoichiran): the fish sheet
// 確認状況一覧表 (整理 2): one row per confirmed species, one column per
// season, district, environment class and method with the individuals of the
// species there, a column for those confirmed while moving (移動中等), and the
// individuals and species of every column in two total rows. Pages of 37 rows
// (30 species rows in page rows 6-35) and column blocks of 50 columns (the
// species part A:AI and 15 data columns AJ:AX), all made before the rows are
// written. Tables T_魚類_確認状況一覧表_1 to _5; the columns, cell counts and
// totals are read once.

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
#include <map>
#include <tuple>

namespace fendle {

namespace {
namespace fish_confirmation_list {

// Pages of 37 rows with 30 species rows from row 6 and the two total rows
// under them (kept on the last page only, which loses its empty species
// rows); column blocks of 50 columns, the species part A:AI and 15 data
// columns from AJ.
const MatrixLayout kMatrix{.pageRows = 37,
                           .firstDataRow = 6,
                           .rowsPerPage = 30,
                           .blockColumns = 50,
                           .nameColumns = 35,
                           .firstUnitColumn = 36,
                           .unitsPerBlock = 15,
                           .closingRows = 2,
                           .trimLastPage = true};
constexpr long kCaptionRow = 4, kNameRow = 5;

struct ColumnEntry {
    int32_t kind = 0;  // 分類
    int32_t code = 0;  // コード
    QString name;      // 名称
};

// The module's run state.
struct ListRun {
    explicit ListRun(xlsx::Worksheet* sheet) : ws(sheet), matrix(sheet, kMatrix) {}
    xlsx::Worksheet* ws = nullptr;
    ConfirmationMatrix matrix;
    QString word;  // the group word of the table names
    long moveCol = 0;
    std::vector<ColumnEntry> entries;

    QString table(int n) const { return QStringLiteral("T_") + word + QStringLiteral("_確認状況一覧表_") + QString::number(n); }
    // The sheet column of each entry, in 横出力順.
    long entryColumn(size_t index) const { return matrix.unitColumn(long(index)); }
};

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
    return true;
}

// SetKakuninData: the column blocks (the entries and the 移動中等 column
// after them), the column captions and the 移動中等 column.
void SetKakuninData(ListRun& run)
{
    try {
        if (!readEntries(run) || run.entries.empty()) return;
        run.matrix.makeColumnBlocks(long(run.entries.size()) + 1);
        std::vector<MatrixHeading> captions;
        for (const ColumnEntry& e : run.entries) captions.push_back({kindCaption(e.kind), QString::number(e.kind)});
        run.matrix.writeHeadings(kCaptionRow, captions);
        for (size_t i = 0; i < run.entries.size(); ++i) SetCellText(run.ws, kNameRow, run.entryColumn(i), run.entries[i].name);
        run.moveCol = run.entryColumn(run.entries.size());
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
            if (it != counts.end()) writeCount(run.ws, row, run.entryColumn(i), it->second);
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
            writeCount(run.ws, row, run.entryColumn(i), it->second.first);
            writeCount(run.ws, row + 1, run.entryColumn(i), it->second.second);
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
// left aligned and not wrapped (nor shrunk), running over the row's empty
// name cells so that it prints whole, and a page break before row 43.
void writeNoData(xlsx::Worksheet* ws)
{
    const int first = int(kMatrix.firstDataRow);
    ws->unmerge({first, 2, first, 2});
    WriteNoDataText(ws, first, 2);
    SetRowPageBreak(ws, 43);
}

bool G_Kakuninjyoukyoichiran(const QString& sheetName)
{
    ReportLogScope logScope;
    RecordsetPtr rs;
    try {
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) return false;
        ws->displayPageBreaks = false;
        ListRun run(ws);
        run.word = GetBunyaName(ReportLib.KihonData.分野コード);

        if (!OpenReportRows(run.table(1), rs)) return false;
        WriteSurveyHeader(ws, KihonHeader::E);
        const long n = GetRecordCount(rs);
        if (n == 0) {
            writeNoData(ws);
            CloseRecordset(rs);
            return true;
        }

        SetKakuninData(run);
        run.matrix.makePages(n);
        SetProgBarMax(int32_t(n));
        const std::map<CellKey, Value> counts = run.entries.empty() ? std::map<CellKey, Value>() : readCellCounts(run);

        QString previousOrder, previousFamily;
        for (long index = 0; !rs->Eof(); ++index) {
            QCoreApplication::processEvents();
            if (ReportLib.CancelFlag) {
                CloseRecordset(rs);
                return false;
            }
            const long row = run.matrix.speciesRow(index);
            const bool first = run.matrix.firstOnPage(index);
            const QString order = NullToText(rs->Fields(QStringLiteral("目名")));
            const QString family = NullToText(rs->Fields(QStringLiteral("科名")));
            SetCellText(ws, row, 1, NullToText(rs->Fields(QStringLiteral("No"))));
            if (first || order != previousOrder) SetCellText(ws, row, 3, order);
            if (first || family != previousFamily) SetCellText(ws, row, 11, family);
            SetCellText(ws, row, 19, NullToText(rs->Fields(QStringLiteral("和名"))));
            SetCellText(ws, row, 27, NullToText(rs->Fields(QStringLiteral("魚類生活型"))));
            SetCellText(ws, row, 31, NullToText(rs->Fields(QStringLiteral("総合計"))));
            if (run.moveCol != 0) writeCount(ws, row, run.moveCol, rs->Fields(QStringLiteral("移動中等")).Value());
            SetKakuninData2(run, counts, vb::CLng(rs->Fields(QStringLiteral("出力順")).Value()), row);
            previousOrder = order;
            previousFamily = family;
            rs->MoveNext();
            SetProgBarValue(int32_t(index + 1));
        }
        CloseRecordset(rs);

        // Every page but the last loses its total rows, every block repeats
        // the species part and prints on pages of its own, the last page's
        // totals move up under its last species row.
        if (!run.matrix.finish(n)) return false;
        SetKakuninSyuData(run, run.matrix.closingRow(n));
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
