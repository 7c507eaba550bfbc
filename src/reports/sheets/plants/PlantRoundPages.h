#pragma once
// The page loop of the plant field sheets that give every survey round of
// every district a page of its own (現地調査票, 重要種確認状況調査票,
// 特定外来生物確認状況調査票): the district line in row 5 of its first page,
// the round line in row 8, the round's notes, its species (written by the
// module) and its staff from the round's first page on; continuation pages
// repeat the heading rows and the notes. A district without rounds gives its
// page back (or keeps it, as the layout says). A module names one layout row
// and writes only its species.
//
// Tables: T_<group>_<title>_1 (districts, 出力順), _2 (rounds of a district),
// _3 (species of a round, read by the module) and T_調査担当者一覧 by
// district and round; every key bound.

#include "reports/frame/FieldSheetPages.h"
#include "reports/frame/SurveyHeader.h"

#include "platform/text/Value.h"

#include <QString>
#include <functional>

namespace fendle {

class Recordset;

// Columns of the round line (0: not written).
struct RoundLineColumns {
    long round = 3, season = 6, dates = 8, start = 11, end = 14, hours = 16, weather = 19;
    bool datesInTwoLines = true;  // a line break after "～"
    // Not 0: 季節その他 stands for 季節 when 季節コード is this code and it is not empty.
    long seasonOtherCode = 0;
};

struct PlantRoundSheetLayout {
    QString entryName;   // the error box's tag
    QString tableTitle;  // the table name's middle: T_<group>_<title>_1 … _3
    FieldSheetLayout page;
    SurveyHeaderLayout header;
    bool hideAutomaticPageBreaks = true;
    long districtRow = 5;
    // The district line's cells; empty: the river sheets' line (地区番号,
    // 地区名, distances, position, ☆, bed gradient).
    std::function<void(xlsx::Worksheet* ws, long row, Recordset& district)> writeDistrict;
    // true: a district without rounds keeps its page (the district line only).
    bool keepDistrictWithoutRounds = false;
    // true: the progress bar counts districts, rounds and species (the rows
    // of all three tables); false: the species only.
    bool progressOverAllTables = false;
    long roundRow = 8;
    RoundLineColumns roundColumns;
    PageCell notes;  // the round's 特記事項
    StaffLayout staff;
    // true: staff role by role (区分 1, 3, 2, each in 整列番号 order);
    // false: one list in 整列番号 order whatever the roles.
    bool staffByRole = false;
    // The round's species from its first page on; advances progress.
    std::function<void(FieldSheetPages& pages, long firstPage, const Value& district, const Value& round,
                       long& progress)>
        writeSpecies;
};

// The table of part 1 … 3 of the layout's sheet for the project's group.
QString PlantRoundTable(const QString& tableTitle, int part);

// The whole sheet: template copy, header, districts, rounds, staff, print
// area. False after a failed copy, an error (one box "[entry]") or a cancel
// (tested once per district).
bool WritePlantRoundSheet(const PlantRoundSheetLayout& layout, const QString& sheetName);

// The layout of the confirmation sheets of one round a page (50 rows A:T):
// district row 5, round row 8 (dates in two lines), species rows 12-41 of at
// least 15 pt closed by printed height (出力順 A, 種名 F measured in U, 備考 I
// measured in V; row 42 takes what the round's last species page leaves),
// notes C43 (repeated with rows 1-8 on continuation pages), seven staff lines
// from row 44 in 整列番号 order.
PlantRoundSheetLayout PlantConfirmationRoundLayout(const QString& entryName, const QString& tableTitle);

// A field as text (Null: "").
QString PlantRoundText(Recordset& rs, const char* field);

}  // namespace fendle
