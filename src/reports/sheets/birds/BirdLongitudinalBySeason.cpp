// C_RyuteibunpuHonsen2: the bird longitudinal
// distribution table by season (整理 404 main river, 406 tributaries; the
// sheet name picks the table set). A block per round and season (調査回,
// 季節コード), each from a new page: the round and season in row 2, the
// spots of the block as columns (rows 6-12), the species as rows (No, 科名,
// 種名, 調査方法, 小計) with their count at every spot, the class totals of
// the block and of every spot at the foot of its last page. Pages of 53 rows
// (25 species rows, page rows 15-39) made from a block master in rows
// 54-106, which goes with the clean page at the end; a page full while more
// species follow loses its summary rows under a medium line. Column pages of
// 41 columns, sized by the block with most spots before any block, each
// behind a manual column break. Every table is read once.

#include "reports/sheets/birds/BirdLongitudinalSheets.h"
#include "reports/sheets/birds/BirdSheetCommon.h"

#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/SurveyHeader.h"

#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"

#include <map>
#include <tuple>

namespace fendle {

namespace bird_longitudinal_by_season {

constexpr long kPageRows = 53, kFirstSpeciesRow = 15, kSpeciesRows = 25, kSummaryRow = 40;
constexpr long kSummaryRows = 9;  // page rows 40-48
constexpr long kLabelRow = 6;
constexpr long kMasterRow = kPageRows + 1;  // the block master, rows 54-106
constexpr long kRoundColumn = 25, kSeasonColumn = 27;

long number(Recordset& rs, const char* field) { return vb::CLng(Value(NumToText(rs.Fields(QString::fromUtf8(field))))); }

using Block = std::pair<long, long>;  // 調査回, 季節コード

struct SpeciesRow {
    long order = 0;
    QString no, family, species, method, subtotal, season;
};

using CountKey = std::tuple<long, long, long, QString, long>;  // 出力順, 調査回, 季節コード, 箇所番号, 横出力順
using SpotTotalKey = std::tuple<long, long, QString, long>;    // 調査回, 季節コード, 箇所番号, 横出力順

// The tables of one call: nothing is kept for the next sheet.
struct Tables {
    QString infix;
    QString name(int n) const { return BirdTable(infix.mid(1) + QString::number(n)); }
    std::map<Block, std::vector<SpeciesRow>> species;  // table 1 by block, in 出力順
    std::map<Block, std::vector<BirdLongSpot>> spots;  // table 2 by block, in 横出力順
    std::map<CountKey, QString> counts;                // table 3, the first row of a key
    std::map<SpotTotalKey, std::vector<BirdLongClassTotal>> spotTotals;  // table 4
    std::map<Block, std::vector<BirdLongClassTotal>> blockTotals;        // table 5 in 分類 order
};

long readSpecies(Tables& t)
{
    long n = 0;
    RecordsetPtr rs = RequireReportRows(t.name(1), QString(), {}, QStringLiteral("調査回,季節コード,出力順"));
    for (; !rs->Eof(); rs->MoveNext(), ++n)
        t.species[{number(*rs, "調査回"), number(*rs, "季節コード")}].push_back(
            {number(*rs, "出力順"), NullToText(rs->Fields(QStringLiteral("No"))), NullToText(rs->Fields(QStringLiteral("科名"))),
             NullToText(rs->Fields(QStringLiteral("種名"))), NullToText(rs->Fields(QStringLiteral("調査方法"))),
             NullToText(rs->Fields(QStringLiteral("小計"))), NullToText(rs->Fields(QStringLiteral("季節")))});
    CloseRecordset(rs);
    return n;
}

void readTables(Tables& t)
{
    for (BirdLongSpot& s : ReadBirdLongSpots(t.name(2), true)) t.spots[{s.round, s.seasonCode}].push_back(std::move(s));
    RecordsetPtr rs = RequireReportRows(t.name(3), QString(), {}, QStringLiteral("出力順"));
    for (; !rs->Eof(); rs->MoveNext())
        t.counts.emplace(CountKey{number(*rs, "出力順"), number(*rs, "調査回"), number(*rs, "季節コード"),
                                  NullToText(rs->Fields(QStringLiteral("箇所番号"))), number(*rs, "横出力順")},
                         NullToText(rs->Fields(QStringLiteral("種数"))));
    CloseRecordset(rs);
    rs = RequireReportRows(t.name(4), QString(), {}, QString());
    for (; !rs->Eof(); rs->MoveNext())
        t.spotTotals[SpotTotalKey{number(*rs, "調査回"), number(*rs, "季節コード"), NullToText(rs->Fields(QStringLiteral("箇所番号"))),
                                  number(*rs, "出力順")}]
            .push_back(ReadBirdLongTotal(*rs, false));
    CloseRecordset(rs);
    rs = RequireReportRows(t.name(5), QString(), {}, QStringLiteral("分類"));
    for (; !rs->Eof(); rs->MoveNext())
        t.blockTotals[{number(*rs, "調査回"), number(*rs, "季節コード")}].push_back(ReadBirdLongTotal(*rs, true));
    CloseRecordset(rs);
}

const std::vector<BirdLongSpot>& spotsOf(const Tables& t, const Block& b)
{
    static const std::vector<BirdLongSpot> none;
    const auto it = t.spots.find(b);
    return it == t.spots.end() ? none : it->second;
}

// The page of number `page` (from 2) from the block master, behind a break.
long startPage(xlsx::Worksheet* ws, long page)
{
    const long top = page * kPageRows + 1;
    ws->copyRows(int(kMasterRow), int(kMasterRow + kPageRows - 1), int(top));
    // The first real page moves to row 1 at the end: no break above it.
    if (page > 2) SetRowPageBreak(ws, top);
    return top;
}

bool writeSheet(xlsx::Worksheet* ws, const QString& infix)
{
    Tables t;
    t.infix = infix;
    WriteBirdLongLabels(ws, kLabelRow, kBirdLongFirstRoundColumn);
    const long n = readSpecies(t);
    WriteSurveyHeader(ws, KihonHeader::Jiki);
    if (n <= 0) {
        SetCellText(ws, 5, 1, QStringLiteral("対象データがありません"));
        return true;
    }
    SetProgBarMax(int32_t(n));
    readTables(t);

    // The column pages by the block with most spots, before any block.
    long most = 0;
    for (const auto& [block, rows] : t.species) most = std::max(most, long(spotsOf(t, block).size()));
    const BirdLongColumns cols = BirdLongColumnsFor(kBirdLongFirstRoundColumn, most);
    CopyBirdLongColumnPages(ws, cols);

    long page = 1, progress = 0;
    QString previousFamily;
    for (const auto& [block, rows] : t.species) {
        const std::vector<BirdLongSpot>& spots = spotsOf(t, block);
        // The block master: the clean page with the block's round, season and spots.
        ws->copyRows(1, int(kPageRows), int(kMasterRow));
        SetCellText(ws, kMasterRow + 1, kRoundColumn, QString::number(block.first));
        SetCellText(ws, kMasterRow + 1, kSeasonColumn, spots.empty() ? rows.front().season : spots.front().season);
        WriteBirdLongSpots(ws, kMasterRow + kLabelRow - 1, cols, spots);

        long top = startPage(ws, ++page);
        long line = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            CheckBirdCancel();
            const SpeciesRow& r = rows[i];
            const long row = top + kFirstSpeciesRow - 1 + line;
            SetCellText(ws, row, 1, r.no);
            if (line == 0 || r.family != previousFamily) {
                SetCellText(ws, row, 3, r.family);
                previousFamily = r.family;
            } else if (!r.family.isEmpty()) {
                MergeCellRange(ws, row - 1, 2, row, 2);
                MergeCellRange(ws, row - 1, 3, row, 3);
            }
            SetCellText(ws, row, 6, r.species);
            SetCellText(ws, row, 9, r.method);
            SetCellText(ws, row, kBirdLongCountColumn, BirdLongCountUnlessZero(r.subtotal));
            for (size_t s = 0; s < spots.size(); ++s) {
                const auto it = t.counts.find({r.order, block.first, block.second, spots[s].spotNumber, spots[s].order});
                if (it != t.counts.end()) SetCellText(ws, row, cols.spotColumn(long(s)), BirdLongCountUnlessZero(it->second));
            }
            ++line;
            if (line == kSpeciesRows && i + 1 < rows.size()) {
                ws->clear({int(row + 1), 1, int(row + kSummaryRows), int(cols.lastColumn())});
                DrawBirdLongPageLine(ws, row, cols.lastColumn());
                top = startPage(ws, ++page);
                line = 0;
            }
            SetProgBarValue(int32_t(++progress));
        }
        const long summary = top + kSummaryRow - 1;
        const auto whole = t.blockTotals.find(block);
        if (whole != t.blockTotals.end()) WriteBirdLongWholeTotals(ws, summary, whole->second);
        for (size_t s = 0; s < spots.size(); ++s) {
            const auto it = t.spotTotals.find({block.first, block.second, spots[s].spotNumber, spots[s].order});
            if (it != t.spotTotals.end()) WriteBirdLongColumnTotals(ws, summary, cols.spotColumn(long(s)), it->second);
        }
    }
    // The clean page and the block master go; the first real page moves to row 1.
    ws->deleteRows(1, int(2 * kPageRows));
    FinishBirdLongSheet(ws, cols, page - 1, kPageRows, kLabelRow);
    return true;
}

bool C_RyuteibunpuHonsen2(const QString& sheetName)
{
    return RunBirdLongitudinalSheet(QStringLiteral("C_RyuteibunpuHonsen2"), sheetName, QStringLiteral("時期別"), writeSheet);
}

const bool registered = RegisterReportModule(QStringLiteral("C_RyuteibunpuHonsen2"), [](const ReportEntryArgs& a) {
    return C_RyuteibunpuHonsen2(a.sheetName);
});

}  // namespace bird_longitudinal_by_season

}  // namespace fendle
