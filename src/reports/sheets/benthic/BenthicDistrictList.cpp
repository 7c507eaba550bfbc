// T_GenchiChosaChiku (m_T_GenchiChosaChiku) and T_GenchiChosaChiku_D
// (m_T_GenchiChosaChiku_D): the benthic survey district list
// (現地調査地区一覧; 整理 201 of the river edition, 現地調査 207 of the dam
// edition). One section per survey round, every round on a page of its own:
// the round header (調査回, 季節, 時期) in row 5 of the page, then from row 10
// the round's districts, each followed by its sampling spots, one list row a
// spot (at least one a district). A district cut by a page break writes its
// cells again on the next page, whose row 5 repeats the round header.
//
// One routine over an edition layout:
// - river (A:AI): 29 list rows a page, counted; every field is a merged cell
//   that shrinks its text, so the rows keep the template's 21 pt; thin lines
//   under each spot (U:AI) and under each district's last row (A:AI);
// - dam (A:I, a wrapping column a field): rows fitted to their text (21 pt at
//   least, halves to even), 28 rows and 588 pt a page through the page test,
//   a row that does not fit moves to the next page with the room it leaves
//   filled by blank rows; a district's cells (A:E) merged over its rows on
//   each page; the last page of a round gives its unused height back so the
//   page prints on one sheet.
//
// Tables T_<group>_現地調査地区一覧_1 (rounds), _2 (districts of a round),
// _3 (spots of a district in a round); every key bound.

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

#include <QCoreApplication>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace fendle {

namespace benthic_district_list {

constexpr long kPageRows = 38;
constexpr long kRoundRow = 5;    // the round header's row on a page
constexpr long kFirstListRow = 10;
constexpr long kMinRowHeight = 21;

using Cells = std::vector<std::pair<long, QString>>;

// What differs between the editions.
struct DistrictListLayout {
    const char16_t* entry;
    SurveyHeaderLayout header;
    long lastColumn;
    std::array<long, 3> roundColumns;  // 調査回, 季節, 時期
    long listRows;                     // list rows a page
    bool byHeight;                     // dam: fitted rows, the page test, merged district cells
    Cells (*districtCells)(Recordset&);
    Cells (*spotCells)(Recordset&);
};

QString text(Recordset& rs, const char16_t* field) { return NullToText(rs.Fields(QString::fromUtf16(field))); }
long number(Recordset& rs, const char16_t* field) { return vb::CLng(vb::Val(NumToText(rs.Fields(QString::fromUtf16(field))))); }

QString distanceRange(Recordset& rs)
{
    return FormatValueRange(RangeEnd(rs.Fields(QStringLiteral("距離1"))),
                            RangeEnd(rs.Fields(QStringLiteral("距離2"))), QString(), 0, 0, 1);
}

Cells riverDistrict(Recordset& rs)
{
    const bool other = vb::Val(NumToText(rs.Fields(QStringLiteral("河川形態コード")))) == 99;
    return {{1, text(rs, u"河川名")},
            {4, text(rs, u"地区番号")},
            {8, text(rs, u"地区名")},
            {13, distanceRange(rs)},
            {16, text(rs, u"感潮の有無") == QStringLiteral("1") ? QStringLiteral("有") : QStringLiteral("無")},
            {19, other ? text(rs, u"河川形態その他") : text(rs, u"河川形態")}};
}

Cells damDistrict(Recordset& rs)
{
    return {{1, text(rs, u"ダム湖環境エリア区分")},
            {2, text(rs, u"地区番号")},
            {3, text(rs, u"地区名")},
            {4, distanceRange(rs)},
            {5, ChooseText(text(rs, u"河川形態"), text(rs, u"河川形態その他"), number(rs, u"河川形態コード"), 99)}};
}

QString riverMark(Recordset& rs, const char16_t* field)
{
    return text(rs, field) == QStringLiteral("1") ? QStringLiteral("○") : QString();
}

Cells riverSpot(Recordset& rs)
{
    return {{21, GetSuiikiColumn(number(rs, u"水域環境区分コード")) + text(rs, u"水域環境区分")},
            {26, text(rs, u"底生環境区分名")},
            {32, riverMark(rs, u"定量")},
            {34, riverMark(rs, u"定性")}};
}

QString damMark(Recordset& rs, const char16_t* field)
{
    switch (number(rs, field)) {
    case 1: return QStringLiteral("○");
    case 2: return QStringLiteral("不明");
    default: return QString();
    }
}

Cells damSpot(Recordset& rs)
{
    const long code = number(rs, u"水域環境区分コード");
    const QString water = code == 1010 ? GetSuiikiColumn(1010) + QStringLiteral("瀬")
                                       : GetSuiikiColumn(code) + text(rs, u"水域環境区分");
    return {{6, water}, {7, text(rs, u"底生環境区分名")}, {8, damMark(rs, u"定量")}, {9, damMark(rs, u"定性")}};
}

const DistrictListLayout kRiver{u"T_GenchiChosaChiku", KihonHeader::E, 35, {1, 5, 10}, 29, false,
                                riverDistrict, riverSpot};
const DistrictListLayout kDam{u"T_GenchiChosaChiku_D",
                              SurveyHeaderAt({1, 3, 5, 7, 8}, SurveyHeaderLayout::RiverOrDam::Dam),
                              9, {1, 2, 3}, 28, true, damDistrict, damSpot};

void writeCells(xlsx::Worksheet* ws, long row, const Cells& cells)
{
    for (const auto& [column, value] : cells) SetCellText(ws, row, column, value);
}

// The sheet being made: page p (from 1) in rows p × 38 + 1 … while the
// template block stays on top.
struct DistrictListRun {
    DistrictListRun(xlsx::Worksheet* sheet, const DistrictListLayout& l) : ws(sheet), layout(l) {}
    xlsx::Worksheet* ws;
    const DistrictListLayout& layout;
    QString word;
    long pages = 0;
    QStringList round;  // the current round's 調査回, 季節, 時期
    // The paging state of the current page.
    long currentRow = 0, rowCounter = 1, usedHeight = 0, rowHeight = 0;

    QString table(int n) const { return QStringLiteral("T_") + word + QStringLiteral("_現地調査地区一覧_") + QString::number(n); }
    long pageRow(long offset) const { return pages * kPageRows + offset; }
    long lastListRow() const { return pageRow(kFirstListRow + layout.listRows - 1); }

    // A copy of the template block as the next page, its round header written.
    void addPage()
    {
        ++pages;
        const long dest = pages * kPageRows + 1;
        if (dest + kPageRows - 1 > xlsx::kMaxRows)
            throw VbError(1004, QStringLiteral("シートの行数を超えるため、ページを追加できません。"));
        ws->copyRows(1, int(kPageRows), int(dest));
        if (pages > 1) SetRowPageBreak(ws, dest);
        for (int i = 0; i < 3; ++i) SetCellText(ws, pageRow(kRoundRow), layout.roundColumns[size_t(i)], round.value(i));
        currentRow = pageRow(kFirstListRow);
        rowCounter = 1;
        usedHeight = 0;
    }
};

// The dam layout's row placing and page test: true when the page is complete
// (the row fitted it exactly or stood alone, and the recordset moved on; or
// it did not fit, was replaced by blank rows, and the recordset stays on it).
bool placeFittedRow(DistrictListRun& run, Recordset& rs)
{
    run.rowHeight = FitRowHeight(run.ws, run.currentRow, {}, kMinRowHeight, RowHeightRounding::HalfEven);
    run.usedHeight += run.rowHeight;
    ++run.rowCounter;
    long progress = -1;
    return SetPageOverflow(run.ws, rs, run.layout.lastColumn, run.layout.listRows * kMinRowHeight, run.usedHeight,
                           run.rowHeight, run.layout.listRows, run.rowCounter, run.currentRow, run.currentRow, progress,
                           0, 0);
}

// The district's cells merged, column by column, over its rows on the page.
void mergeDistrict(DistrictListRun& run, long firstRow, long lastRow)
{
    if (run.layout.byHeight && lastRow > firstRow) MergeColumnGroups(run.ws, firstRow, lastRow, {1, 2, 3, 4, 5, 6});
}

void riverLine(DistrictListRun& run, long row, long firstColumn)
{
    SetRangeBorders(run.ws, row, firstColumn, row, run.layout.lastColumn, 0, 0, 0, 1, 0, 0, 2);
}

// How a district's spots ended.
enum class DistrictEnd : uint8_t {
    Written,   // its rows are placed
    NoSpots,   // its one row is written, to be placed by the district's page test (dam)
    MovedOn,   // its last spot completed a page and the district recordset moved on
};

// One district with its spots from the current row on.
DistrictEnd writeDistrict(DistrictListRun& run, Recordset& districts, const QString& roundNo)
{
    const DistrictListLayout& l = run.layout;
    const Cells cells = l.districtCells(districts);
    writeCells(run.ws, run.currentRow, cells);
    long runStart = run.currentRow;
    const int32_t district = int32_t(number(districts, u"調査地区"));
    RecordsetPtr spots = RequireReportRows(run.table(3), QStringLiteral("調査回=? AND 調査地区=?"),
                                           {Value(roundNo.toInt()), Value(district)},
                                           QStringLiteral("出力順,整列番号"));
    const bool noSpots = spots->Eof();
    if (noSpots) {
        CloseRecordset(spots);
        if (l.byHeight) return DistrictEnd::NoSpots;
        riverLine(run, run.currentRow, 1);
        ++run.currentRow;
        return DistrictEnd::Written;
    }
    while (!spots->Eof()) {
        writeCells(run.ws, run.currentRow, l.spotCells(*spots));
        if (!l.byHeight) {
            riverLine(run, run.currentRow, 21);
            ++run.currentRow;
            spots->MoveNext();
            if (spots->Eof()) break;
            if (run.currentRow > run.lastListRow()) {
                run.addPage();
                writeCells(run.ws, run.currentRow, cells);
            }
            continue;
        }
        const long position = spots->AbsolutePosition();
        if (!placeFittedRow(run, *spots)) {
            ++run.currentRow;
            spots->MoveNext();
            continue;
        }
        // The page is complete: through this row when the spot stayed (the
        // recordset moved on), through the row before when it moved over.
        const bool stayed = spots->Eof() || spots->AbsolutePosition() != position;
        mergeDistrict(run, runStart, stayed ? run.currentRow : run.currentRow - 1);
        if (spots->Eof()) {
            // The district's last spot filled the page: the next district starts a page.
            CloseRecordset(spots);
            districts.MoveNext();
            if (!districts.Eof()) run.addPage();
            return DistrictEnd::MovedOn;
        }
        run.addPage();
        writeCells(run.ws, run.currentRow, cells);
        runStart = run.currentRow;
    }
    CloseRecordset(spots);
    if (l.byHeight) {
        mergeDistrict(run, runStart, run.currentRow - 1);
    } else {
        riverLine(run, run.currentRow - 1, 1);
    }
    return DistrictEnd::Written;
}

// The districts of one round from the current page's first list row on.
void writeRound(DistrictListRun& run, const QString& roundNo)
{
    const DistrictListLayout& l = run.layout;
    RecordsetPtr districts = RequireReportRows(run.table(2), QStringLiteral("調査回=?"), {Value(roundNo.toInt())});
    while (!districts->Eof()) {
        const DistrictEnd end = writeDistrict(run, *districts, roundNo);
        if (end == DistrictEnd::MovedOn) continue;
        if (end == DistrictEnd::Written) {
            districts->MoveNext();
            if (!l.byHeight && !districts->Eof() && run.currentRow > run.lastListRow()) run.addPage();
            continue;
        }
        // A dam district without spots: its one row placed by the district's page test.
        if (!placeFittedRow(run, *districts)) {
            ++run.currentRow;
            districts->MoveNext();
        } else if (!districts->Eof()) {
            run.addPage();
        }
    }
    CloseRecordset(districts);
    if (l.byHeight && run.usedHeight > 0) {
        // The round's last page gives back what its taller rows took beyond
        // the empty rows, so it prints as high as a full page.
        FillLastPage(run.ws, l.lastColumn, run.usedHeight, kMinRowHeight, l.listRows, run.rowCounter, run.currentRow, 0,
                     false, 1);
    }
}

bool MakeDistrictList(const DistrictListLayout& layout, const QString& sheetName)
{
    ReportLogScope logScope;
    const QString entry = QString::fromUtf16(layout.entry);
    RecordsetPtr rounds;
    try {
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) return false;
        ws->displayPageBreaks = false;
        DistrictListRun run(ws, layout);
        run.word = GetBunyaName(ReportLib.KihonData.分野コード);
        WriteSurveyHeader(ws, layout.header);
        rounds = RequireReportRows(run.table(1));
        const long n = GetRecordCount(rounds);
        if (n <= 0) {
            SetCellText(ws, 3, 1, QStringLiteral("対象データがありません"));
            CloseRecordset(rounds);
            return true;
        }
        SetProgBarMax(int32_t(n));
        long done = 0;
        while (!rounds->Eof()) {
            QCoreApplication::processEvents();
            if (ReportLib.CancelFlag) {
                CloseRecordset(rounds);
                return false;
            }
            run.round = {text(*rounds, u"調査回"), text(*rounds, u"季節"), text(*rounds, u"時期")};
            run.addPage();
            writeRound(run, run.round.value(0));
            SetProgBarValue(int32_t(++done));
            rounds->MoveNext();
        }
        CloseRecordset(rounds);
        ws->deleteRows(1, int(kPageRows));
        SetPrintAreaRows(ws, layout.lastColumn, run.pages * kPageRows);
        ws->activeCell = QStringLiteral("A1");
        return true;
    } catch (...) {
        ShowSheetError(entry);
    }
    CloseRecordset(rounds);
    return false;
}

const bool registeredRiver = RegisterReportModule(
    QStringLiteral("T_GenchiChosaChiku"), [](const ReportEntryArgs& a) { return MakeDistrictList(kRiver, a.sheetName); });
const bool registeredDam = RegisterReportModule(
    QStringLiteral("T_GenchiChosaChiku_D"), [](const ReportEntryArgs& a) { return MakeDistrictList(kDam, a.sheetName); });

}  // namespace benthic_district_list

}  // namespace fendle
