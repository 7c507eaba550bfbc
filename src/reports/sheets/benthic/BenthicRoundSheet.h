#pragma once
// The run of the benthic field survey sheets that give every round of every
// district a page of its own: the survey header, the progress total over the
// sheet's tables, the no-data text, the districts in 出力順 each from a new
// page, a district without rounds giving its page back, every further round
// on a page repeating the district rows of the round before's first page,
// the finish, and the one error box.
// A module gives its layout and writes its district and round cells.

#include "reports/frame/FieldSheetPages.h"
#include "reports/frame/SurveyHeader.h"

#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace fendle {

// The sheet being made: its pages and the progress count.
struct RoundSheet {
    explicit RoundSheet(xlsx::Worksheet* ws, const FieldSheetLayout& layout) : pages(ws, layout) {}
    FieldSheetPages pages;
    long progressCount = 0;
    xlsx::Worksheet* ws() const { return pages.sheet(); }
    void progress();
};

struct RoundSheetSteps {
    QString tag;               // the error box's tag
    QStringList tables;        // the tables the progress bar counts; the first holds the districts
    QString roundTable;        // the rounds of a district (調査地区), in 出力順
    FieldSheetLayout page;
    SurveyHeaderLayout header;
    std::vector<SurveyHeaderLayout> moreHeaders;  // the header rows of the further master pages
    long districtRows = 5;     // the rows a further round's page repeats from the page before it
    std::function<void(RoundSheet&, long page, Recordset& district)> writeDistrict;
    // The round's cells, lists and staff from its first page on.
    std::function<void(RoundSheet&, long firstPage, int32_t district, Recordset& round)> writeRound;
};

// Makes the sheet. True when it was made (also with no district); False on a
// failure (one box with the tag) or a cancel (nothing is saved).
bool MakeRoundSheet(const RoundSheetSteps& steps, const QString& sheetName);

// Lets the progress window's events run; true when the run was cancelled.
bool RoundSheetCancelled();

}  // namespace fendle
