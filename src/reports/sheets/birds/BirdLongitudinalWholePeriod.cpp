// C_RyuteibunpuHonsen1: the bird longitudinal distribution table over the
// whole survey period. RunBirdLongitudinalSheet picks the main river or the
// tributaries from the workbook sheet it is asked for. A row for each species
// (No, 科名, 種名, 調査方法, 最大期), a column per round with the species'
// count in it, then a column per spot along the river with its count there;
// the class totals at the foot of the last page. Pages of 50 rows (25
// species rows, page rows 13-37), all copied at once from the species count;
// a page that fills while more species follow gives up its summary rows for
// nine 11.5-pt rows and a medium line. Column pages of 41 columns behind
// manual column breaks, the species and round columns repeated in each.
// Every table is read once.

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
#include "platform/xlsx/XlConstants.h"

#include <map>
#include <tuple>

namespace fendle {

namespace bird_longitudinal_whole_period {

constexpr long kPageRows = 50, kSpotHeaderRow = 4, kFirstSpeciesRow = 13, kSpeciesRows = 25, kSummaryRow = 38;
constexpr long kSummaryRowsGivenUp = 9;
constexpr double kGivenUpRowHeight = 11.5;
constexpr long kLineBottom = 46;  // the double line left of the spot columns

long number(Recordset& rs, const char* field) { return vb::CLng(Value(NumToText(rs.Fields(QString::fromUtf8(field))))); }

using RoundKey = std::pair<long, long>;                    // 出力順, 調査回
using SpotKey = std::tuple<long, long, QString>;           // 出力順, 横出力順, 箇所番号
using SpotTotalKey = std::pair<long, QString>;             // 横出力順, 箇所番号

// The tables of one call: nothing is kept for the next sheet.
struct Tables {
    QString infix;
    QString name(int n) const { return BirdTable(infix.mid(1) + QString::number(n)); }
    std::map<RoundKey, QString> roundCounts;      // table 7, the first row of a key
    std::map<SpotKey, QString> spotCounts;        // table 3
    std::map<SpotTotalKey, std::vector<BirdLongClassTotal>> spotTotals;  // table 4
    std::vector<BirdLongClassTotal> wholeTotals;          // table 5
    std::map<long, std::vector<BirdLongClassTotal>> roundTotals;  // table 8
};

void readTables(Tables& t)
{
    RecordsetPtr rs = RequireReportRows(t.name(7), QString(), {}, QStringLiteral("出力順"));
    for (; !rs->Eof(); rs->MoveNext())
        t.roundCounts.emplace(RoundKey{number(*rs, "出力順"), number(*rs, "調査回")}, NullToText(rs->Fields(QStringLiteral("種数"))));
    CloseRecordset(rs);
    rs = RequireReportRows(t.name(3), QString(), {}, QStringLiteral("出力順"));
    for (; !rs->Eof(); rs->MoveNext())
        t.spotCounts.emplace(SpotKey{number(*rs, "出力順"), number(*rs, "横出力順"), NullToText(rs->Fields(QStringLiteral("箇所番号")))},
                             NumToText(rs->Fields(QStringLiteral("種数"))));
    CloseRecordset(rs);
    rs = RequireReportRows(t.name(4), QString(), {}, QString());
    for (; !rs->Eof(); rs->MoveNext())
        t.spotTotals[SpotTotalKey{number(*rs, "出力順"), NullToText(rs->Fields(QStringLiteral("箇所番号")))}].push_back(
            ReadBirdLongTotal(*rs, false));
    CloseRecordset(rs);
    rs = RequireReportRows(t.name(5), QString(), {}, QStringLiteral("分類"));
    for (; !rs->Eof(); rs->MoveNext()) t.wholeTotals.push_back(ReadBirdLongTotal(*rs, true));
    CloseRecordset(rs);
    rs = RequireReportRows(t.name(8), QString(), {}, QString());
    for (; !rs->Eof(); rs->MoveNext()) t.roundTotals[number(*rs, "調査回")].push_back(ReadBirdLongTotal(*rs, false));
    CloseRecordset(rs);
}

// A page full while more species follow: its summary and remark rows give
// way to nine low rows and a medium line closes its species.
void closeFullPage(xlsx::Worksheet* ws, long lastSpeciesRow, long lastColumn)
{
    ws->deleteRows(int(lastSpeciesRow + 1), int(lastSpeciesRow + kSummaryRowsGivenUp));
    for (long c = 1; c <= kSummaryRowsGivenUp; ++c) {
        ws->insertRows(int(lastSpeciesRow + 4 + c), 1);
        ws->setRowHeight(int(lastSpeciesRow + 4 + c), kGivenUpRowHeight);
    }
    DrawBirdLongPageLine(ws, lastSpeciesRow, lastColumn);
}

bool writeSheet(xlsx::Worksheet* ws, const QString& infix)
{
    Tables t;
    t.infix = infix;
    WriteSurveyHeader(ws, KihonHeader::C);

    // SetKakuninData: the rounds, the spot header and the column pages.
    const std::vector<BirdLongRound> rounds = ReadBirdLongRounds(t.name(6));
    if (long(rounds.size()) >= kBirdLongDataColumns) {
        ShowErrorMessage(QStringLiteral("調査回が%1回あり、地点の列を置けないため流程分布表を作成できません（調査回は%2回までです）。")
                             .arg(rounds.size())
                             .arg(kBirdLongDataColumns - 1),
                         vbExclamation, true, true);
        return false;
    }
    for (size_t i = 0; i < rounds.size(); ++i) {
        SetCellText(ws, 11, kBirdLongFirstRoundColumn + long(i), rounds[i].season);
        SetCellText(ws, 12, kBirdLongFirstRoundColumn + long(i), rounds[i].period);
    }
    const std::vector<BirdLongSpot> spots = ReadBirdLongSpots(t.name(2));
    const BirdLongColumns cols = WriteBirdLongSpotHeader(ws, long(rounds.size()), spots, kLineBottom);

    RecordsetPtr rs = RequireReportRows(t.name(1));
    const long n = GetRecordCount(rs);
    if (n <= 0) {
        SetCellText(ws, 3, 1, QStringLiteral("対象データがありません"));
        CloseRecordset(rs);
        return true;
    }
    const long pages = (n + kSpeciesRows - 1) / kSpeciesRows;
    for (long g = 1; g < pages; ++g) {
        ws->copyRows(1, int(kPageRows), int(g * kPageRows + 1));
        SetRowPageBreak(ws, g * kPageRows + 1);
    }
    readTables(t);
    SetProgBarMax(int32_t(n));

    QString previousFamily;
    for (long index = 0; !rs->Eof(); ++index) {
        CheckBirdCancel();
        const long page = index / kSpeciesRows, line = index % kSpeciesRows;
        const long row = page * kPageRows + kFirstSpeciesRow + line;
        const QString family = NullToText(rs->Fields(QStringLiteral("科名")));
        SetCellText(ws, row, 1, NullToText(rs->Fields(QStringLiteral("No"))));
        if (line == 0 || family != previousFamily) {
            SetCellText(ws, row, 3, family);
            previousFamily = family;
        } else if (!family.isEmpty()) {
            MergeCellRange(ws, row - 1, 2, row, 2);
            MergeCellRange(ws, row - 1, 3, row, 3);
        }
        SetCellText(ws, row, 6, NullToText(rs->Fields(QStringLiteral("種名"))));
        SetCellText(ws, row, 9, NullToText(rs->Fields(QStringLiteral("調査方法"))));
        SetCellText(ws, row, kBirdLongCountColumn, NumToText(rs->Fields(QStringLiteral("最大期"))));
        // SetShusuu1: the species' count in every round and at every spot.
        const long order = number(*rs, "出力順");
        for (size_t i = 0; i < rounds.size(); ++i) {
            const auto it = t.roundCounts.find({order, rounds[i].round});
            if (it != t.roundCounts.end())
                SetCellText(ws, row, kBirdLongFirstRoundColumn + long(i), BirdLongCountUnlessZero(it->second));
        }
        for (size_t s = 0; s < spots.size(); ++s) {
            const auto it = t.spotCounts.find({order, spots[s].order, spots[s].spotNumber});
            if (it != t.spotCounts.end()) SetCellText(ws, row, cols.spotColumn(long(s)), it->second);
        }
        rs->MoveNext();
        if (line == kSpeciesRows - 1 && !rs->Eof()) closeFullPage(ws, row, cols.lastColumn());
        SetProgBarValue(int32_t(index + 1));
    }
    CloseRecordset(rs);

    const long summary = (pages - 1) * kPageRows + kSummaryRow;
    WriteBirdLongWholeTotals(ws, summary, t.wholeTotals);
    for (size_t i = 0; i < rounds.size(); ++i) {
        const auto it = t.roundTotals.find(rounds[i].round);
        if (it != t.roundTotals.end()) WriteBirdLongColumnTotals(ws, summary, kBirdLongFirstRoundColumn + long(i), it->second);
    }
    for (size_t s = 0; s < spots.size(); ++s) {
        const auto it = t.spotTotals.find({spots[s].order, spots[s].spotNumber});
        if (it != t.spotTotals.end()) WriteBirdLongColumnTotals(ws, summary, cols.spotColumn(long(s)), it->second);
    }
    // Every further column page repeats the filled species and round columns.
    FinishBirdLongSheet(ws, cols, pages, kPageRows, kSpotHeaderRow);
    return true;
}

bool C_RyuteibunpuHonsen1(const QString& sheetName)
{
    return RunBirdLongitudinalSheet(QStringLiteral("C_RyuteibunpuHonsen1"), sheetName, QStringLiteral("全期間"), writeSheet);
}

const bool registered = RegisterReportModule(QStringLiteral("C_RyuteibunpuHonsen1"), [](const ReportEntryArgs& a) {
    return C_RyuteibunpuHonsen1(a.sheetName);
});

}  // namespace bird_longitudinal_whole_period

}  // namespace fendle
