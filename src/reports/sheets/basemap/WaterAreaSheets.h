#pragma once
// The water-area and structure field sheets of the river environment base
// map (早瀬_淵_干潟調査票, 止水域_湧水調査票, 流入支川等調査票, 護岸等調査票,
// 河川横断工作物調査票): one project's items, one a row of fitted height in
// 出力順, on pages of a fixed printed height; under the items every page
// repeats the survey period and the notes of the header table, and the
// staff list of the sheet's テーブル番号 fills eight lines a page from page 1.
//
// Each member is one layout row (its geometry, header columns, staff
// columns and table number) and an item writer; WriteWaterAreaSheet runs the
// steps they share. The dam twins of these sheets (and the dam edition's
// river-bed type and waterside sheets) are layout rows of
// WriteDamWaterAreaSheet, a list on the frame's VariablePageWriter.

#include "platform/db/Recordset.h"
#include "reports/frame/FieldSheetPages.h"
#include "reports/frame/PageBlocks.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/SurveyHeader.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace fendle {

namespace xlsx {
class Worksheet;
}

struct WaterAreaSheet {
    const char* entry = "";  // the entry name, the error box's tag
    const char* title = "";  // the report tables "T_" & group word & "_" & title & "_1" / "_2"
    long pageRows = 0;        // P
    long headerRows = 0;      // H: the items start at page row H + 1
    long itemRows = 0;        // N item rows of 21 pt a page
    long lastColumn = 1;      // the last printed column
    long footerRow = 0;       // F: period (A), notes (B of F + 1), first staff line
    long balanceRow = 0;      // the page row that takes the last page's spare height
    SurveyHeaderLayout header;  // row 2: region, office, water system, river (no year)
    long roleColumn = 0, roleLastColumn = 0, nameColumn = 0, affiliationColumn = 0;
    int32_t staffTable = 0;   // テーブル番号 of T_調査担当者一覧
    RowHeightRounding rounding = RowHeightRounding::HalfEven;
    long maxHeight = 0;       // a fitted row's cap (0: the frame's page guard only)
    // Writes one item's cells into a sheet row; returns the texts measured
    // in spare columns right of the print area.
    std::function<std::vector<MeasuringText>(xlsx::Worksheet*, Recordset&, long row)> writeItem;
    // Optional: balances the items' last page in place of the frame's
    // FillLastPage (page, used height, row counter).
    std::function<void(FieldSheetPages&, long page, long usedHeight, long rowCounter)> balanceLastPage;
    // Optional: records the progress bar counts besides the items (only read
    // when there are items).
    std::function<long()> extraProgress;
    // Optional: a block written after the staff rows (progress counts on).
    std::function<void(FieldSheetPages&, long& progress)> afterStaff;
};

// The entry of a member: the template sheet copied to sheetName, the items
// written, the sheet finished. False after an error (one box), a cancel or a
// query the user gave up on; the caller then saves nothing.
bool WriteWaterAreaSheet(const WaterAreaSheet& sheet, const QString& sheetName);

// The dam edition's sheets of the same items: no period, notes or staff;
// the items fill pages of fitted lines (VariablePageWriter with the
// sheet's layout), the survey header in row 2 with the year.
struct DamWaterAreaSheet {
    const char* entry = "";   // the entry name, the error box's tag
    const char* title = "";   // the report table "T_" & group word & "_" & title & "_2"
    const char* table = nullptr;  // else this fixed table name
    VariablePageLayout pages;
    SurveyHeaderLayout header;
    // The header is written only when there are items (a sheet without data
    // shows the template's row 2).
    bool headerAfterNoDataTest = false;
    std::function<std::vector<MeasuringText>(xlsx::Worksheet*, Recordset&, long row)> writeItem;
};

bool WriteDamWaterAreaSheet(const DamWaterAreaSheet& sheet, const QString& sheetName);

// The page layout the dam sheets share: blocks of pageRows rows, headerRows
// above dataRows lines of 21 pt, fitted heights rounded half to even, on
// the last page the empty lines hidden while the used height is at least
// the lines' standard height and the row below the lines taking
// padHeight + the shortfall.
VariablePageLayout DamItemPages(long pageRows, long headerRows, long dataRows, long lastColumn, double padHeight);

// A number cell in the given number format for a numeric text; any other
// text as it is (nothing for an empty one).
void SetNumberText(xlsx::Worksheet* ws, long row, long column, const QString& text, const QString& format);

// A report table of the project's group: "T_" & group word & "_" & name
// ("T_植物_観測所").
QString GroupReportTable(const QString& name);
// The report table of a member ("T_植物_早瀬_淵_干潟調査票_2" for part 2).
QString WaterAreaTable(const char* title, int part);

// Value rules the members share.
// "有" for a number 1, "無" for 2, nothing otherwise (Null and text count as 0).
QString PresenceText(const Field& field);
// "○" when the field's number equals `value` (Null and text count as 0).
QString MarkIfNumber(const Field& field, long value);
// The distance text of 距離1 and 距離2: "" when both are 0, "a～b" when b is
// not 0 and a < b, else a alone, each "0.00"; a rangeKind of 2 puts "-"
// between them.
QString DistanceText(Recordset& rs, int rangeKind = 1);
// The river name, a line break when it is not empty, the distance text.
QString RiverAndDistanceText(Recordset& rs, const QString& riverField = QStringLiteral("河川名"), int rangeKind = 1);
// The bank marks of 左岸 and 右岸: each its ○ when either is set, "―" in
// both when neither is (a Null flag counts as not set).
void WriteBankMarks(xlsx::Worksheet* ws, long row, long leftColumn, long rightColumn, Recordset& rs);
// Shorthand for a field as text. A measured size (a width, a length, a
// stretch) is NonZeroMeasureText (foundation/MeasureTexts.h).
QString FieldText(Recordset& rs, const char* field);

}  // namespace fendle
