// S_Genchichosa1: 現地調査票 of the plant survey (現地調査
// 301, river edition). A page of 51 rows (A:T) for every survey round of
// every district: the district in row 5, the round in row 8 (dates on one
// line), the round's species in rows 15-39 in two sides of 25 lines of 15 pt
// (種名, ○ for an important species, ○ for a specified invasive one, 備考),
// the notes in C41 and the staff in rows 42-49 (eight lines a page, role by
// role: 調査責任者, 調査担当者, 同定者). A species whose 備考 needs more than
// one line (measured in U) takes the lines below it, its five column groups
// merged; when they do not fit on the side, the species above takes the rest
// of the side and this one starts the next side, and a 備考 longer than a
// whole side takes a fresh side of its own, its text clipped. A round whose
// species or staff run past its page continues on pages that repeat rows
// 1-8 and the notes; a district without rounds gives its page back.
// Tables T_植物_現地調査票_1 (districts), _2 (rounds), _3 (species) and
// T_調査担当者一覧, every key bound.
//
// S_Genchichosa1_D: 現地調査票 of the dam edition (現地調査 301), the same
// page loop over pages of 50 rows (A:T): the district line in row 5 (ダム湖
// 環境エリア区分 C, 地区番号 H, 地区名 L), the round line in row 8 (季節その他
// for 季節コード 9, dates in two lines, no hours), one side of 28 species
// lines from row 11 (種名 B, 重要種 F unless "0", 特定外来生物 I, 備考 L
// measured in U) of at least 15 pt in 420 pt, a species that does not fit
// moving to the next page and the round's last page balanced by row 39, the
// notes in C40, staff in rows 41-48. A district without rounds keeps its
// page. Tables T_植物_現地調査票1（ダム湖）_1 … _3.

#include "reports/frame/PageBlocks.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/sheets/plants/PlantRoundPages.h"

#include "foundation/DbAccess.h"
#include "foundation/ExcelOps.h"
#include "platform/xlsx/Worksheet.h"

namespace fendle {

namespace plant_field_survey_sheet {

constexpr long kFirstLine = 15, kLinesPerSide = 25, kLineHeight = 15, kMeasureColumn = 21;
constexpr long kNotesRow = 41, kNotesColumn = 3;
const QString kTableTitle = QStringLiteral("現地調査票");

// The five column groups of a side from its first column: A, B:D, E, F, G:J.
std::vector<long> sideGroups(long side) { return {side + 1, side + 2, side + 5, side + 6, side + 7, side + 11}; }

// The lines a species takes below its first one: the measured height in
// whole points (fraction dropped, at least one line), 15 pt a line. Without
// a remark the line's other cells (one-line, shrunk to fit) need no more.
long extraLines(xlsx::Worksheet* ws, long row, const QString& remark)
{
    if (remark.isEmpty()) return 0;
    long height = FitRowHeight(ws, row, {{kMeasureColumn, remark}}, kLineHeight, RowHeightRounding::Down);
    ws->setRowHeight(int(row), double(kLineHeight));
    long extra = 0;
    while (height > kLineHeight) {
        height -= kLineHeight;
        ++extra;
    }
    return extra;
}

// WriteGenchiSpecies: the round's species from its first page on, left side
// then right side, then the next page of the round.
void WriteGenchiSpecies(FieldSheetPages& pages, long firstPage, const Value& district, const Value& round,
                        long& progress)
{
    xlsx::Worksheet* ws = pages.sheet();
    RecordsetPtr rs = RequireReportRows(PlantRoundTable(kTableTitle, 3), QStringLiteral("調査地区=? AND 調査回=?"),
                                        {district, round});
    long page = firstPage, side = 0, line = 1;
    long previousStart = 0;  // the first row of the species above on this side (0: none)
    while (!rs->Eof()) {
        const long row = pages.row(page, kFirstLine + line - 1);
        const QString remark = PlantRoundText(*rs, "備考");
        SetCellText(ws, row, side + 2, PlantRoundText(*rs, "種名"));
        if (PlantRoundText(*rs, "重要種") == QStringLiteral("1")) SetCellText(ws, row, side + 5, QStringLiteral("○"));
        if (PlantRoundText(*rs, "特定外来生物") == QStringLiteral("1")) SetCellText(ws, row, side + 6, QStringLiteral("○"));
        SetCellText(ws, row, side + 7, remark);
        const long extra = extraLines(ws, row, remark);
        const long sideLast = pages.row(page, kFirstLine + kLinesPerSide - 1);
        bool placed = true;
        if (extra == 0) {
            line += 1;
        } else if (extra <= kLinesPerSide - line) {
            MergeColumnGroups(ws, row, row + extra, sideGroups(side));
            line += extra + 1;
        } else if (line == 1) {
            // Longer than a whole side: the side is its own, the text clipped.
            MergeColumnGroups(ws, row, sideLast, sideGroups(side));
            line = kLinesPerSide + 1;
        } else {
            // The species above takes the rest of the side (the merge drops
            // what was just written here); this one starts the next side.
            MergeColumnGroups(ws, previousStart, sideLast, sideGroups(side));
            line = kLinesPerSide + 1;
            placed = false;
        }
        if (placed) {
            previousStart = row;
            rs->MoveNext();
            SetProgBarValue(int32_t(++progress));
            if (rs->Eof()) break;
        }
        if (line > kLinesPerSide) {
            if (side == 0) {
                side = 10;
            } else {
                side = 0;
                pages.ensurePage(++page);
            }
            line = 1;
            previousStart = 0;
        }
    }
    CloseRecordset(rs);
}

PlantRoundSheetLayout layout()
{
    return PlantRoundSheetLayout{
        .entryName = QStringLiteral("S_Genchichosa1"),
        .tableTitle = kTableTitle,
        .page = {.pageRows = 51,
                 .lastColumn = 20,
                 .continuationRows = 8,
                 .carriedCells = {{.row = kNotesRow, .column = kNotesColumn}}},
        .header = KihonHeader::A,
        .roundColumns = {.round = 3, .season = 5, .dates = 7, .start = 11, .end = 14, .hours = 16, .weather = 19,
                         .datesInTwoLines = false},
        .notes = {.row = kNotesRow, .column = kNotesColumn},
        // Eight staff lines a page from row 42: role L:M, name N, affiliation Q.
        .staff = {.firstRow = 42, .rowsPerPage = 8, .roleColumn = 12, .roleLastColumn = 13, .nameColumn = 14,
                  .affiliationColumn = 17},
        .staffByRole = true,
        .writeSpecies = WriteGenchiSpecies,
    };
}

const bool registered = RegisterReportModule(QStringLiteral("S_Genchichosa1"), [](const ReportEntryArgs& a) {
    static const PlantRoundSheetLayout kLayout = layout();
    return WritePlantRoundSheet(kLayout, a.sheetName);
});

// The dam edition.
const QString kDamTableTitle = QStringLiteral("現地調査票1（ダム湖）");
constexpr long kDamNotesRow = 40;

void writeDamDistrict(xlsx::Worksheet* ws, long row, Recordset& d)
{
    SetCellText(ws, row, 3, PlantRoundText(d, "ダム湖環境エリア区分"));
    SetCellText(ws, row, 8, PlantRoundText(d, "地区番号"));
    SetCellText(ws, row, 12, PlantRoundText(d, "地区名"));
}

// WriteGenchiDamSpecies: 28 lines of at least 15 pt from row 11 (420 pt a
// page); row 39 takes what the round's last page leaves.
void WriteGenchiDamSpecies(FieldSheetPages& pages, long firstPage, const Value& district, const Value& round,
                           long& progress)
{
    static const FittedRowsLayout kSpecies{
        .firstRow = 11, .rows = 28, .minHeight = kLineHeight, .fillerRow = 39, .rounding = RowHeightRounding::HalfEven,
        .standardWithoutText = true};
    RecordsetPtr rs = RequireReportRows(PlantRoundTable(kDamTableTitle, 3), QStringLiteral("調査地区=? AND 調査回=?"),
                                        {district, round});
    const auto writeRow = [&pages](Recordset& s, long row) -> std::vector<MeasuringText> {
        xlsx::Worksheet* ws = pages.sheet();
        const QString important = PlantRoundText(s, "重要種"), remark = PlantRoundText(s, "備考");
        SetCellText(ws, row, 2, PlantRoundText(s, "種名"));
        if (important != QStringLiteral("0")) SetCellText(ws, row, 6, important);
        SetCellText(ws, row, 9, PlantRoundText(s, "特定外来生物"));
        SetCellText(ws, row, 12, remark);
        return {{kMeasureColumn, remark}};
    };
    WriteFittedRows(pages, firstPage, *rs, kSpecies, writeRow, progress, [](long v) { SetProgBarValue(int32_t(v)); });
    CloseRecordset(rs);
}

PlantRoundSheetLayout damLayout()
{
    return PlantRoundSheetLayout{
        .entryName = QStringLiteral("S_Genchichosa1_D"),
        .tableTitle = kDamTableTitle,
        .page = {.pageRows = 50,
                 .lastColumn = 20,
                 .continuationRows = 8,
                 .carriedCells = {{.row = kDamNotesRow, .column = kNotesColumn}}},
        .header = SurveyHeaderAt({1, 5, 9, 13, 17}, SurveyHeaderLayout::RiverOrDam::Dam),
        .writeDistrict = writeDamDistrict,
        .keepDistrictWithoutRounds = true,
        .progressOverAllTables = true,
        .roundColumns = {.round = 3, .season = 6, .dates = 8, .start = 11, .end = 15, .hours = 0, .weather = 19,
                         .datesInTwoLines = true, .seasonOtherCode = 9},
        .notes = {.row = kDamNotesRow, .column = kNotesColumn},
        // Eight staff lines a page from row 41: role L:M, name N, affiliation Q.
        .staff = {.firstRow = 41, .rowsPerPage = 8, .roleColumn = 12, .roleLastColumn = 13, .nameColumn = 14,
                  .affiliationColumn = 17},
        .staffByRole = true,
        .writeSpecies = WriteGenchiDamSpecies,
    };
}

const bool registeredDam = RegisterReportModule(QStringLiteral("S_Genchichosa1_D"), [](const ReportEntryArgs& a) {
    static const PlantRoundSheetLayout kLayout = damLayout();
    return WritePlantRoundSheet(kLayout, a.sheetName);
});

}  // namespace plant_field_survey_sheet

}  // namespace fendle
