/*
 * Reads the spot, round and class-total rows of the birds' 流程分布 sheets and lays them out over
 * column pages of equal width. RunBirdLongitudinalSheet turns the sheet name into a table infix
 * and hands it to the caller's writer. The number of column pages is fixed first, the left page is
 * copied to the right, and the spots are written after that, since a later copy would repeat the
 * first page's spots. FinishBirdLongSheet comes last because it copies the filled body columns. No
 * state is kept between calls; everything passes through the arguments.
 */
#include "reports/sheets/birds/BirdLongitudinalSheets.h"

#include "reports/frame/PageBlocks.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportTextHelpers.h"

#include "reports/sheets/birds/BirdSheetCommon.h"

#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"

namespace fendle {

namespace bird_longitudinal_sheets {

// The season code of a season named in 季節その他 (季節マスタ).
constexpr long kOtherSeason = 99;
constexpr int kDoubleLine = 6;

void writeLabel(xlsx::Worksheet* ws, long r1, long c1, long r2, long c2, const QString& text)
{
    MergeCellRange(ws, r1, c1, r2, c2);
    SetCellText(ws, r1, c1, text);
    SetHorizontalAlignment(ws, xlsx::xlRight, r1, c1, r2, c2);
}

}  // namespace bird_longitudinal_sheets

// Names and infixes are paired by index, so both arrays must keep one order. The match is exact,
// and any other sheet name gives nullopt. An infix ends in "_" so that a caller can append the
// table number.
std::optional<QString> BirdLongitudinalInfix(const QString& sheetName)
{
    static const QString names[] = {QStringLiteral("流程分布(本川の個体数 全期間)"), QStringLiteral("流程分布(支川の個体数 全期間)"),
                                    QStringLiteral("流程分布(本川の個体数 時期別)"), QStringLiteral("流程分布(支川の個体数 時期別)")};
    static const QString infixes[] = {QStringLiteral("_流程分布_本川の個体数_全期間_"), QStringLiteral("_流程分布_支川の個体数_全期間_"),
                                      QStringLiteral("_流程分布_本川の個体数_時期別_"), QStringLiteral("_流程分布_支川の個体数_時期別_")};
    for (int i = 0; i < 4; ++i)
        if (sheetName == names[i]) return infixes[i];
    return std::nullopt;
}

std::vector<BirdLongRound> ReadBirdLongRounds(const QString& table)
{
    std::vector<BirdLongRound> rounds;
    RecordsetPtr rs = RequireReportRows(table, QString(), {}, QStringLiteral("横出力順"));
    for (; !rs->Eof(); rs->MoveNext()) {
        // Code 99 takes the season's name from 季節その他, every other code from 季節.
        const bool other = vb::CLng(Value(NumToText(rs->Fields(QStringLiteral("季節コード"))))) ==
                           bird_longitudinal_sheets::kOtherSeason;
        rounds.push_back({vb::CLng(Value(NumToText(rs->Fields(QStringLiteral("調査回"))))),
                          NullToText(rs->Fields(other ? QStringLiteral("季節その他") : QStringLiteral("季節"))),
                          NullToText(rs->Fields(QStringLiteral("時期")))});
    }
    CloseRecordset(rs);
    return rounds;
}

std::vector<BirdLongSpot> ReadBirdLongSpots(const QString& table, bool bySeason)
{
    std::vector<BirdLongSpot> spots;
    RecordsetPtr rs = RequireReportRows(table, QString(), {}, QStringLiteral("横出力順"));
    for (; !rs->Eof(); rs->MoveNext()) {
        BirdLongSpot s;
        s.order = vb::CLng(Value(NumToText(rs->Fields(QStringLiteral("横出力順")))));
        s.riverCode = NullToText(rs->Fields(QStringLiteral("河川コード")));
        s.river = NullToText(rs->Fields(QStringLiteral("河川名")));
        s.section = NullToText(rs->Fields(QStringLiteral("河川環境縦断区分")));
        s.spotNumber = NullToText(rs->Fields(QStringLiteral("箇所番号")));
        s.distance = NullToText(rs->Fields(QStringLiteral("縦断距離")));
        for (int k = 0; k < 3; ++k) s.environment[k] = NullToText(rs->Fields(QStringLiteral("環境区分%1位").arg(k + 1)));
        // Without bySeason these three members keep their defaults, so the spots can't be grouped
        // by round and season. With it, a caller that appends the spots to such groups keeps 横出力順
        // within each group.
        if (bySeason) {
            s.round = vb::CLng(Value(NumToText(rs->Fields(QStringLiteral("調査回")))));
            s.seasonCode = vb::CLng(Value(NumToText(rs->Fields(QStringLiteral("季節コード")))));
            s.season = NullToText(rs->Fields(QStringLiteral("季節")));
        }
        spots.push_back(std::move(s));
    }
    CloseRecordset(rs);
    return spots;
}

// Fills seven rows from `row`, in the order in which WriteBirdLongSpots writes its values; a
// change to one needs the same change in the other.
void WriteBirdLongLabels(xlsx::Worksheet* ws, long row, long firstSpotColumn)
{
    using bird_longitudinal_sheets::writeLabel;
    const long f = firstSpotColumn;
    writeLabel(ws, row, 1, row, f - 1, QStringLiteral("河川名"));
    writeLabel(ws, row + 1, 1, row + 1, f - 1, QStringLiteral("河川環境縦断区分"));
    writeLabel(ws, row + 2, 1, row + 2, f - 1, QStringLiteral("箇所番号"));
    writeLabel(ws, row + 3, 1, row + 3, f - 1, QStringLiteral("縦断距離(㎞)"));
    // The heading spans the three rank rows and stops at f - 3, leaving f - 2 and f - 1 to the
    // ranks, so the first spot column must be 4 or more.
    writeLabel(ws, row + 4, 1, row + 6, f - 3, QStringLiteral("環境区分\n（現地調査での視野範囲(200ｍまで)\nにおいて）"));
    writeLabel(ws, row + 4, f - 2, row + 4, f - 1, QStringLiteral("1位"));
    writeLabel(ws, row + 5, f - 2, row + 5, f - 1, QStringLiteral("2位"));
    writeLabel(ws, row + 6, f - 2, row + 6, f - 1, QStringLiteral("3位"));
}

BirdLongColumns BirdLongColumnsFor(long firstSpotColumn, long spots)
{
    BirdLongColumns cols;
    cols.firstSpotColumn = firstSpotColumn;
    // Rounds up: with 10 spots to a page, 11 spots give (11 + 9) / 10 = 2 pages. With no spots the
    // default page count stands.
    if (spots > 0) cols.pages = (spots + cols.spotsPerPage() - 1) / cols.spotsPerPage();
    return cols;
}

// Each copy starts one column past the page before it: with 41 columns to a page, at 42, then 83.
// What is to appear on every column page must be on the first one before this call.
void CopyBirdLongColumnPages(xlsx::Worksheet* ws, const BirdLongColumns& cols)
{
    for (long q = 1; q < cols.pages; ++q) ws->copyColumns(1, int(kBirdLongColumnsPerPage), int(q * kBirdLongColumnsPerPage + 1));
}

void WriteBirdLongSpots(xlsx::Worksheet* ws, long row, const BirdLongColumns& cols, const std::vector<BirdLongSpot>& spots)
{
    const long n = long(spots.size());
    for (long s = 0; s < n; ++s) {
        const BirdLongSpot& spot = spots[size_t(s)];
        // Neighbours are compared by river code, not by name. The first spot of a page is tested
        // first, so spot 0 never looks at a spot before it and no merge crosses a column page
        // break.
        const long c = cols.spotColumn(s);
        // A run of one river on a column page shares one name cell.
        if (s % cols.spotsPerPage() == 0 || spot.riverCode != spots[size_t(s - 1)].riverCode)
            SetCellText(ws, row, c, spot.river);
        else
            MergeCellRange(ws, row, c - 1, row, c);
        SetCellText(ws, row + 1, c, spot.section);
        SetCellText(ws, row + 2, c, spot.spotNumber);
        SetCellText(ws, row + 3, c, spot.distance);
        for (int k = 0; k < 3; ++k) SetCellText(ws, row + 4 + k, c, spot.environment[k]);
    }
}

// The round columns come before the spots, so each round moves the first spot column one to the
// right and leaves less room for spots on every page. Merges, double line and labels are set on
// the first column page only and reach the others through the copy.
BirdLongColumns WriteBirdLongSpotHeader(xlsx::Worksheet* ws, long rounds, const std::vector<BirdLongSpot>& spots,
                                        long lineBottom)
{
    const BirdLongColumns cols = BirdLongColumnsFor(kBirdLongFirstRoundColumn + rounds, long(spots.size()));
    const long f = cols.firstSpotColumn;
    for (long c = f; c <= kBirdLongColumnsPerPage; ++c) MergeCellRange(ws, 11, c, 12, c);
    SetRangeBorders(ws, 11, f, lineBottom, f, bird_longitudinal_sheets::kDoubleLine, 0, 0, 0, 0, 0, xlsx::xlThin);
    WriteBirdLongLabels(ws, 4, f);
    CopyBirdLongColumnPages(ws, cols);
    WriteBirdLongSpots(ws, 4, cols, spots);
    return cols;
}

void SetBirdLongColumnBreaks(xlsx::Worksheet* ws, const BirdLongColumns& cols)
{
    // The first column page gets no break. A break that can't be set raises an error, so the sheet
    // isn't finished with pages split in the wrong place.
    for (long q = 1; q < cols.pages; ++q)
        if (!SetColumnPageBreak(ws, q * kBirdLongColumnsPerPage + 1))
            throw VbError(1004, QStringLiteral("列の改ページを設定できません。"));
}

void DrawBirdLongPageLine(xlsx::Worksheet* ws, long row, long lastColumn)
{
    // Set as one medium line whatever the template's line was (the double
    // line under the species rows).
    ws->setBorder({int(row), 1, int(row), int(lastColumn)}, xlsx::xlEdgeBottom, xlsx::xlContinuous, xlsx::xlMedium);
}

bool RunBirdLongitudinalSheet(const QString& tag, const QString& sheetName, const QString& kind,
                              const std::function<bool(xlsx::Worksheet*, const QString& infix)>& write)
{
    const std::optional<QString> infix = BirdLongitudinalInfix(sheetName);
    // The kind is looked for within the infix, so a 全期間 sheet is refused by the 時期別 report before
    // anything is written.
    if (!infix || !infix->contains(kind)) {
        ShowErrorMessage(QStringLiteral("「") + sheetName + QStringLiteral("」は") + kind +
                             QStringLiteral("の流程分布表ではないため作成しません。"),
                         vbExclamation, true, false);
        return false;
    }
    // The lambda holds `write` and `infix` by reference and must not outlive this call.
    return RunBirdSheet(tag, sheetName, [&](xlsx::Worksheet* ws) { return write(ws, *infix); });
}

// Copies the columns left of the first spot to each further column page, so the body must be
// complete and the pages must start at row 1. With 53 rows to a page and a first body row of 6,
// the second page copies rows 59-106.
void FinishBirdLongSheet(xlsx::Worksheet* ws, const BirdLongColumns& cols, long pages, long pageRows, long firstBodyRow)
{
    // Page by page below the survey header, whose merges run on past the
    // first spot column.
    for (long q = 1; q < cols.pages; ++q)
        for (long p = 0; p < pages; ++p)
            ws->copyRange({int(p * pageRows + firstBodyRow), 1, int((p + 1) * pageRows), int(cols.firstSpotColumn - 1)}, *ws,
                          int(p * pageRows + firstBodyRow), int(q * kBirdLongColumnsPerPage + 1));
    SetBirdLongColumnBreaks(ws, cols);
    SetPrintAreaRows(ws, cols.lastColumn(), pages * pageRows);
    ws->activeCell = QStringLiteral("A1");
}

BirdLongClassTotal ReadBirdLongTotal(Recordset& rs, bool withFamilies)
{
    BirdLongClassTotal t;
    t.kind = NullToText(rs.Fields(QStringLiteral("分類")));
    // Only totals of a whole block or table carry family and species counts; for a single spot
    // both members stay unset.
    if (withFamilies) {
        t.families = NullToText(rs.Fields(QStringLiteral("科名")));
        t.species = NullToText(rs.Fields(QStringLiteral("種名")));
    }
    t.individuals = NullToText(rs.Fields(QStringLiteral("個体数")));
    t.count = NullToText(rs.Fields(QStringLiteral("種数")));
    t.remark = NullToText(rs.Fields(QStringLiteral("備考")));
    return t;
}

void WriteBirdLongColumnTotals(xlsx::Worksheet* ws, long row, long column, const std::vector<BirdLongClassTotal>& totals)
{
    long offset = 0;
    for (const BirdLongClassTotal& t : totals) {
        // Each class takes two rows, individuals above the species count: kind "3" writes at row +
        // 4 and row + 5.
        offset = BirdLongClassOffset(t.kind, offset);
        SetCellText(ws, row + offset, column, BirdLongCountUnlessZero(t.individuals));
        SetCellText(ws, row + offset + 1, column, BirdLongCountUnlessZero(t.count));
        // All classes share one remark cell, below the four pairs; the last remark that isn't
        // empty stays.
        if (!t.remark.isEmpty()) SetCellText(ws, row + 8, column, t.remark);
    }
}

void WriteBirdLongWholeTotals(xlsx::Worksheet* ws, long row, const std::vector<BirdLongClassTotal>& totals)
{
    long offset = 0;
    for (const BirdLongClassTotal& t : totals) {
        offset = BirdLongClassOffset(t.kind, offset);
        // The unit is added even when the count is blanked, so a zero leaves "科" or "種" alone in
        // the cell.
        SetCellText(ws, row + offset, 2, BirdLongCountUnlessZero(t.families) + QStringLiteral("科"));
        SetCellText(ws, row + offset, 5, BirdLongCountUnlessZero(t.species) + QStringLiteral("種"));
    }
    WriteBirdLongColumnTotals(ws, row, kBirdLongCountColumn, totals);
}

// An unknown kind keeps the offset of the class before it and so writes over that class's rows; at
// the start of a list that is offset 0.
long BirdLongClassOffset(const QString& kind, long previous)
{
    if (kind == QStringLiteral("1")) return 0;
    if (kind == QStringLiteral("2")) return 2;
    if (kind == QStringLiteral("3")) return 4;
    if (kind == QStringLiteral("4")) return 6;
    return previous;
}

QString BirdLongCountUnlessZero(const QString& text)
{
    double n = 0;
    // "0" and "0.0" become empty. Text that is no number is returned unchanged, as the zero test
    // counts only after a successful conversion.
    if (text.isEmpty() || (vb::TryCDbl(Value(text), n) && n == 0)) return QString();
    return text;
}

}  // namespace fendle
