#pragma once
// The page sets the amphibian and insect field sheets share: a page per
// survey round of every district. The district's page is made before its
// block is written; a district without rounds gives its page back; each
// further round of a district gets a page of its own with the district
// rows of the page before it copied over it.

#include "platform/db/Recordset.h"
#include "platform/text/Value.h"

#include <QString>
#include <functional>

namespace fendle {

class FieldSheetPages;

// The rows a further round's page copies from the page before it.
struct RoundPageRows {
    long firstRow = 1;
    long lastRow = 0;
    // Not empty: the districts' table; a district without 調査地区 or a round
    // without 調査回 ends the sheet with an error naming its table and row
    // (empty: such a district gives its page back).
    QString districtTable;
    bool keepPageWithoutRounds = false;  // a district without rounds keeps its page (else gives it back)
};

// A time of day as "h:nn" (the hour without a leading zero): from a time
// with or without seconds, or the time of a date and time; any other text
// as it is.
QString ClockText(const QString& time);

// Rows of a report table of the project (every row, no order).
long CountReportRows(const QString& table);

// A key the later queries of a record need (調査地区, 調査回): an empty one
// ends the sheet with one box naming the table and the record's 出力順.
Value RequiredReportKey(Recordset& rs, const QString& table, const QString& field);

// Goes through the districts (the open recordset, in its order) and their
// rounds (roundTable's rows of the district by 調査地区, in 出力順): the
// district's page is made and writeDistrict writes its block; each round
// is written by writeRound from its first page (the round's lists may add
// pages; the next round's page comes after all of them). Returns false when
// the user cancelled before a district (checked after pending events ran).
bool WriteDistrictRoundPages(FieldSheetPages& pages, Recordset& districts, const QString& roundTable, RoundPageRows repeat,
                             const std::function<void(Recordset& district, long page)>& writeDistrict,
                             const std::function<void(Recordset& round, long page, const Value& district)>& writeRound);

}  // namespace fendle
