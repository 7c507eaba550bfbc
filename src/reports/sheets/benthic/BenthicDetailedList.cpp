// T_ChousaSyousaiKakunin: the benthic 調査地区別詳細確認状況一覧表 (整理 3 of
// the benthic group, both editions; 整理 11, its dam layout for the
// river-area districts). Each district and round gets a section: its round
// line (row 5), a column for each sampling unit of the round (定性 per water
// area, 定量 quadrat, 定点; water area in row 8, kind in row 9), a line for
// each species the round confirmed with its individuals in every unit, and
// the units' totals (individuals, wet weight, species) in rows 35-37 of the
// round's last page.
//
// Pages of 39 rows: the template block (rows 1-39) and a working block (rows
// 40-78) renewed for every round with its round line and unit headings, from
// which the round's pages are copied (block 2 on); both go at the end.
// Species rows 10-34 (25 rows of 21 pt at least, 525 pt) fitted to their
// names (measured right of the last column page) and paged by the page test
// with the three totals rows (63 pt) as closing rows; the round's last page
// gives its unused height to the spacer row 38. Column pages of 30 columns,
// seven units each (X:AD), as many as the round with the most units needs,
// each behind a manual column break and repeating the species part A:W.
// Tables T_<group>_調査地区別詳細確認状況一覧表_1 … _6, each read once
// (the species of a round with its keys bound).

#include "reports/frame/PageBlocks.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/SurveyHeader.h"
#include "reports/frame/ValueConversion.h"

#include "foundation/DbAccess.h"
#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"

#include <QCoreApplication>
#include <array>
#include <map>

namespace fendle {

namespace benthic_detailed_list {

constexpr long kBlockRows = 39;
constexpr long kPageColumns = 30;
constexpr long kUnitsPerPage = 7;
constexpr long kFirstUnitColumn = 24;
constexpr long kNameColumns = 23;     // A:W, repeated on every column page
constexpr long kRoundLineRow = 5;
constexpr long kAreaRow = 8, kKindRow = 9;
constexpr long kFirstSpeciesRow = 10;
constexpr long kSpeciesRows = 25;
constexpr long kRowHeight = 21;
constexpr long kTotalsRow = 35;       // individuals, wet weight, species
constexpr long kTotalsHeight = 63;
constexpr long kSpacerRow = 38;
constexpr double kSpacerHeight = 8;   // the spacer's height in the template
constexpr long kMeasuringColumns = 5; // 網名, 目名, 科名, 和名, 学名 right of the last column page

const SurveyHeaderLayout kHeader = SurveyHeaderAt({1, 8, 15, 22, 27}, SurveyHeaderLayout::RiverOrDam::ByEdition);

// A sampling unit of a round.
struct Unit {
    int32_t kind = 0;       // 底生調査区分コード: 1 定性, 2 定量, 3 定点
    QString water;          // 水域環境区分コード as text ("" when Null)
    QString quadrat;        // コドラート番号 as text ("" when Null)
    int32_t waterCode = 0;
    QString waterName;      // 水域環境区分名
};

using RoundKey = std::pair<int32_t, int32_t>;                   // 調査地区, 調査回
using UnitKey = std::tuple<int32_t, int32_t, int32_t, QString, QString>;  // 調査地区, 調査回, kind, 水域, コドラート

struct DetailedRun {
    explicit DetailedRun(xlsx::Worksheet* sheet) : ws(sheet) {}
    xlsx::Worksheet* ws;
    QString word;
    long pageCount = 2;  // the block being filled (0 template, 1 working)
    long columnPages = 1;
    long sheetWidth = kPageColumns;
    std::map<RoundKey, std::vector<Unit>> units;
    std::map<std::pair<UnitKey, int32_t>, Value> counts;  // and the species' 出力順
    std::map<UnitKey, std::array<Value, 3>> totals;       // 個体数, 湿重量, 種数

    QString table(int n) const
    {
        return QStringLiteral("T_") + word + QStringLiteral("_調査地区別詳細確認状況一覧表_") + QString::number(n);
    }
    long blockRow(long block, long r) const { return block * kBlockRows + r; }
};

int32_t whole(Recordset& rs, const char16_t* field) { return vb::CLng(vb::Val(NumToText(rs.Fields(QString::fromUtf16(field))))); }
QString text(Recordset& rs, const char16_t* field) { return NullToText(rs.Fields(QString::fromUtf16(field))); }

// The unit column of the n-th unit (from 0).
long unitColumn(long n) { return kFirstUnitColumn + kPageColumns * (n / kUnitsPerPage) + n % kUnitsPerPage; }

UnitKey unitKey(Recordset& rs, int32_t kind)
{
    // 定性 units are keyed by their water area alone.
    return {whole(rs, u"調査地区"), whole(rs, u"調査回"), kind, text(rs, u"水域環境区分コード"),
            kind == 1 ? QString() : text(rs, u"コドラート番号")};
}
UnitKey unitKey(const RoundKey& round, const Unit& u)
{
    return {round.first, round.second, u.kind, u.water, u.kind == 1 ? QString() : u.quadrat};
}
// A unit whose keys are missing has no counts or totals.
bool keyed(const Unit& u)
{
    if (u.kind == 1) return !u.water.isEmpty();
    return (u.kind == 2 || u.kind == 3) && !u.water.isEmpty() && !u.quadrat.isEmpty();
}

// The units (_4), counts (_5) and totals (_6) of the project, read once.
void readUnits(DetailedRun& run)
{
    RecordsetPtr rs = RequireReportRows(run.table(4), QString(), {}, QStringLiteral("調査地区, 調査回, 横出力順"));
    for (; !rs->Eof(); rs->MoveNext()) {
        Unit u{whole(*rs, u"底生調査区分コード"), text(*rs, u"水域環境区分コード"), text(*rs, u"コドラート番号"),
               whole(*rs, u"水域環境区分コード"), text(*rs, u"水域環境区分名")};
        run.units[{whole(*rs, u"調査地区"), whole(*rs, u"調査回")}].push_back(u);
    }
    CloseRecordset(rs);
    rs = RequireReportRows(run.table(5), QString(), {}, QStringLiteral("出力順"));
    for (; !rs->Eof(); rs->MoveNext())
        run.counts.emplace(std::pair{unitKey(*rs, whole(*rs, u"底生調査区分コード")), whole(*rs, u"出力順")},
                           rs->Fields(QStringLiteral("個体数")).Value());
    CloseRecordset(rs);
    rs = RequireReportRows(run.table(6), QString(), {}, QStringLiteral("出力順"));
    for (; !rs->Eof(); rs->MoveNext())
        run.totals.emplace(unitKey(*rs, whole(*rs, u"底生調査区分コード")),
                           std::array<Value, 3>{rs->Fields(QStringLiteral("個体数")).Value(),
                                                rs->Fields(QStringLiteral("湿重量")).Value(),
                                                rs->Fields(QStringLiteral("種数")).Value()});
    CloseRecordset(rs);
}

// The cell joins the merged area (or cell) on its left.
void mergeWithLeft(xlsx::Worksheet* ws, long row, long col)
{
    const int first = ws->mergeArea(int(row), int(col - 1)).c1;
    ws->unmerge({int(row), first, int(row), int(col)});
    MergeCellRange(ws, row, first, row, col);
}

// SetKakuninData: the water area (row 8) and kind (row 9) of every unit
// column of the working block. A 定量 unit shares its water-area cell with
// the column on its left, a 定点 unit when that column showed the same water
// area as the last 定性 or 定点 unit; never across a column page, whose first
// column shows the remembered water area when its own label is empty.
void SetKakuninData(DetailedRun& run, const std::vector<Unit>& units)
{
    xlsx::Worksheet* ws = run.ws;
    const long areaRow = run.blockRow(1, kAreaRow), kindRow = run.blockRow(1, kKindRow);
    QString remembered;
    for (size_t n = 0; n < units.size(); ++n) {
        const Unit& u = units[n];
        const long col = unitColumn(long(n));
        const bool pageStart = n % kUnitsPerPage == 0;
        if (pageStart && n > 0 && u.kind != 0) SetCellText(ws, areaRow, col, remembered);
        SetCellText(ws, areaRow, col, GetSuiikiColumn(u.waterCode) + u.waterName);
        switch (u.kind) {
        case 1:
            SetCellText(ws, kindRow, col, QStringLiteral("定性"));
            remembered = u.waterName;
            break;
        case 2:
            SetCellText(ws, kindRow, col, QStringLiteral("定量\r\n") + u.quadrat);
            if (!pageStart) mergeWithLeft(ws, areaRow, col);
            break;
        case 3:
            SetCellText(ws, kindRow, col, QStringLiteral("定点\r\n") + u.quadrat);
            if (remembered == u.waterName && !pageStart) mergeWithLeft(ws, areaRow, col);
            remembered = u.waterName;
            break;
        default: break;
        }
    }
}

// The round line of the working block, by edition.
void writeRoundLine(DetailedRun& run, Recordset& district, Recordset& round)
{
    const long row = run.blockRow(1, kRoundLineRow);
    const QString dates = FormatDateRange(text(round, u"調査年月日1"), text(round, u"調査年月日2"), false, 1);
    std::vector<std::pair<long, QString>> cells;
    if (ReportLib.AppConfig.Systemflag == 0)
        cells = {{1, text(district, u"地区番号")}, {8, text(district, u"地区名")}, {17, text(round, u"調査回")},
                 {24, text(round, u"季節")}, {27, dates}};
    else if (ReportLib.AppConfig.Systemflag == 1)
        cells = {{1, text(round, u"調査回")}, {4, text(round, u"季節")}, {9, dates},
                 {17, text(district, u"ダム湖環境エリア区分")}, {24, text(district, u"地区番号")}, {27, text(district, u"地区名")}};
    for (const auto& [col, value] : cells) SetCellText(run.ws, row, col, value);
}

// "＋" for 11 to 99 individuals and "＋＋" for 100 and more (定性 units).
QString qualitativeCount(const QString& t)
{
    if (t.isEmpty()) return t;
    const int32_t n = vb::CLng(Value(t));
    if (n >= 100) return QStringLiteral("＋＋");
    if (n >= 11) return QStringLiteral("＋");
    return t;
}
// A count or total: its own text, nothing for 0 or Null.
QString nonZero(const Value& v)
{
    if (v.isNull()) return QString();
    const QString t = NullToText(v);
    return vb::Val(t) == 0 ? QString() : t;
}

// SetKotaisuData: the individuals of one species row.
void SetKotaisuData(DetailedRun& run, const RoundKey& round, const std::vector<Unit>& units, int32_t order, long row)
{
    for (size_t n = 0; n < units.size(); ++n) {
        const Unit& u = units[n];
        if (!keyed(u)) continue;
        const auto it = run.counts.find({unitKey(round, u), order});
        if (it == run.counts.end()) continue;
        const QString t = u.kind == 1 ? qualitativeCount(NullToText(it->second)) : nonZero(it->second);
        SetCellText(run.ws, row, unitColumn(long(n)), t);
    }
}

// SetSyusuGoukei3: the totals rows of the round's last page.
void SetSyusuGoukei3(DetailedRun& run, const RoundKey& round, const std::vector<Unit>& units, long row)
{
    for (size_t n = 0; n < units.size(); ++n) {
        const Unit& u = units[n];
        if (!keyed(u)) continue;
        const auto it = run.totals.find(unitKey(round, u));
        if (it == run.totals.end()) continue;
        const long col = unitColumn(long(n));
        if (u.kind == 1) {
            SetCellText(run.ws, row, col, QStringLiteral("―"));
            SetCellText(run.ws, row + 1, col, QStringLiteral("―"));
        } else {
            SetCellText(run.ws, row, col, nonZero(it->second[0]));
            SetCellText(run.ws, row + 1, col, nonZero(it->second[1]));
        }
        SetCellText(run.ws, row + 2, col, nonZero(it->second[2]));
    }
}

// A copy of the working block as the next page of the round.
long addPage(DetailedRun& run)
{
    const long dest = run.blockRow(run.pageCount, 1);
    if (dest + kBlockRows - 1 > xlsx::kMaxRows)
        throw VbError(1004, QStringLiteral("シートの行数を超えるため、ページを追加できません。"));
    run.ws->copyRows(int(run.blockRow(1, 1)), int(run.blockRow(1, kBlockRows)), int(dest));
    // The first page follows the two blocks deleted at the end: no break before it.
    if (run.pageCount > 2) SetRowPageBreak(run.ws, dest);
    return run.blockRow(run.pageCount, kFirstSpeciesRow);
}

// SetSyuData: the species rows of one round from the current page on.
// False after a cancel.
bool SetSyuData(DetailedRun& run, const RoundKey& round, const std::vector<Unit>& units, long& progress)
{
    xlsx::Worksheet* ws = run.ws;
    RecordsetPtr rs = RequireReportRows(run.table(3), QStringLiteral("調査地区=? AND 調査回=?"),
                                        {Value(round.first), Value(round.second)});
    if (rs->Eof()) {
        CloseRecordset(rs);
        return true;
    }
    long row = run.blockRow(run.pageCount, kFirstSpeciesRow);
    long rowCounter = 1, used = 0, height = 0, noProgress = -1;
    bool pageClosed = false;  // the last species completed its page (exactly, or alone and capped)
    while (!rs->Eof()) {
        QCoreApplication::processEvents();
        if (ReportLib.CancelFlag) {
            CloseRecordset(rs);
            return false;
        }
        const std::array<QString, 5> names{text(*rs, u"網名"), text(*rs, u"目名"), text(*rs, u"科名"), text(*rs, u"和名"),
                                           text(*rs, u"学名")};
        SetCellText(ws, row, 1, text(*rs, u"No"));
        const std::array<long, 5> columns{3, 7, 11, 15, 20};
        std::vector<MeasuringText> measuring;
        for (size_t i = 0; i < names.size(); ++i) {
            SetCellText(ws, row, columns[i], names[i]);
            measuring.push_back({run.sheetWidth + 1 + long(i), names[i]});
        }
        SetKotaisuData(run, round, units, whole(*rs, u"出力順"), row);
        height = FitRowHeight(ws, row, measuring, kRowHeight, RowHeightRounding::HalfEven);
        used += height;
        ++rowCounter;
        // The page test: the totals rows are the page's closing rows.
        if (!SetPageOverflow(ws, *rs, run.sheetWidth, kSpeciesRows * kRowHeight, used, height, kSpeciesRows, rowCounter,
                             row, row, noProgress, 3, kTotalsHeight)) {
            ++row;
            rs->MoveNext();
            SetProgBarValue(int32_t(++progress));
            continue;
        }
        if (rs->Eof()) {
            pageClosed = true;  // the last species filled the page: the totals stay on it
            break;
        }
        ++run.pageCount;
        row = addPage(run);
        rowCounter = 1;
        used = 0;
        SetProgBarValue(int32_t(++progress));
    }
    CloseRecordset(rs);
    SetSyusuGoukei3(run, round, units, run.blockRow(run.pageCount, kTotalsRow));
    // The round's last page gives the height its taller rows took beyond the
    // empty rows back to the spacer row, so it prints as high as the others.
    if (!pageClosed)
        FillLastPage(ws, run.sheetWidth, used, kRowHeight, kSpeciesRows, rowCounter, row,
                     run.blockRow(run.pageCount, kSpacerRow), false, 0, kSpacerHeight);
    return true;
}

bool T_ChousaSyousaiKakunin(const QString& sheetName)
{
    ReportLogScope logScope;
    RecordsetPtr districts, rounds;
    try {
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) return false;
        ws->displayPageBreaks = false;
        DetailedRun run(ws);
        run.word = GetBunyaName(ReportLib.KihonData.分野コード);
        districts = RequireReportRows(run.table(1));
        WriteSurveyHeader(ws, kHeader);

        // The rounds of every district, read first: they size the column
        // pages; a project without a district that has a round has no data.
        readUnits(run);
        long largest = 0;
        long roundCount = 0;
        for (; !districts->Eof(); districts->MoveNext()) {
            rounds = RequireReportRows(run.table(2), QStringLiteral("調査地区=?"), {Value(whole(*districts, u"調査地区"))});
            for (; !rounds->Eof(); rounds->MoveNext()) {
                ++roundCount;
                const auto it = run.units.find({whole(*rounds, u"調査地区"), whole(*rounds, u"調査回")});
                if (it != run.units.end()) largest = std::max(largest, long(it->second.size()));
            }
            CloseRecordset(rounds);
        }
        if (roundCount == 0) {
            SetCellText(ws, 3, 1, QStringLiteral("対象データがありません"));
            CloseRecordset(districts);
            return true;
        }
        {
            RecordsetPtr species = RequireReportRows(run.table(3), QString(), {}, QStringLiteral("出力順"));
            SetProgBarMax(int32_t(GetRecordCount(species)));
            CloseRecordset(species);
        }

        // Column pages: the measuring columns move right of the last one first.
        const long pagesWide = std::max(1L, (largest + kUnitsPerPage - 1) / kUnitsPerPage);
        if (pagesWide > 1) {
            ws->copyColumns(int(kPageColumns + 1), int(kPageColumns + kMeasuringColumns), int(pagesWide * kPageColumns + 1));
            for (long q = 1; q < pagesWide; ++q) ws->copyColumns(1, int(kPageColumns), int(q * kPageColumns + 1));
        }
        run.columnPages = pagesWide;
        run.sheetWidth = pagesWide * kPageColumns;
        ws->copyRows(1, int(kBlockRows), int(kBlockRows + 1));

        long progress = 0;
        districts->MoveFirst();
        for (; !districts->Eof(); districts->MoveNext()) {
            QCoreApplication::processEvents();
            if (ReportLib.CancelFlag) {
                CloseRecordset(districts);
                return false;
            }
            rounds = RequireReportRows(run.table(2), QStringLiteral("調査地区=?"), {Value(whole(*districts, u"調査地区"))});
            for (; !rounds->Eof(); rounds->MoveNext()) {
                QCoreApplication::processEvents();
                if (ReportLib.CancelFlag) {
                    CloseRecordset(rounds);
                    CloseRecordset(districts);
                    return false;
                }
                const RoundKey key{whole(*rounds, u"調査地区"), whole(*rounds, u"調査回")};
                const auto it = run.units.find(key);
                static const std::vector<Unit> kNoUnits;
                const std::vector<Unit>& units = it == run.units.end() ? kNoUnits : it->second;
                ws->copyRows(1, int(kBlockRows), int(kBlockRows + 1));  // a fresh working block
                SetKakuninData(run, units);
                writeRoundLine(run, *districts, *rounds);
                addPage(run);
                if (!SetSyuData(run, key, units, progress)) {
                    CloseRecordset(rounds);
                    CloseRecordset(districts);
                    return false;
                }
                ++run.pageCount;
            }
            CloseRecordset(rounds);
        }
        CloseRecordset(districts);

        for (long q = 1; q < run.columnPages; ++q) {
            ws->copyColumns(1, int(kNameColumns), int(q * kPageColumns + 1));
            SetColumnPageBreak(ws, q * kPageColumns + 1);
        }
        ws->deleteRows(1, int(2 * kBlockRows));
        const long pages = run.pageCount - 2;
        SetPrintAreaRows(ws, run.sheetWidth, kBlockRows * pages);
        ws->activeCell = QStringLiteral("A1");
        return true;
    } catch (...) {
        ShowSheetError(QStringLiteral("T_ChousaSyousaiKakunin"));
    }
    CloseRecordset(rounds);
    CloseRecordset(districts);
    return false;
}

const bool registered = RegisterReportModule(QStringLiteral("T_ChousaSyousaiKakunin"),
                                             [](const ReportEntryArgs& a) { return T_ChousaSyousaiKakunin(a.sheetName); });

}  // namespace benthic_detailed_list

}  // namespace fendle
