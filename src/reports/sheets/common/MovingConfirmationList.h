#pragma once
// The confirmations-while-moving list (移動中等における確認状況一覧表,
// m_A_IdouKakunin): one row for each species record confirmed while moving
// between survey places, a species' rows one block per page, pages kept at
// the template's height. One entry over four layouts.

#include <QString>
#include <vector>

namespace fendle {

struct MovingListLayout {
    enum class Kind { PlantsAmphibians, RiverBirds, DamBirds, General };
    Kind kind = Kind::General;
    QString table;
    long lastColumn = 21;
    std::array<long, 5> headerColumns{1, 4, 10, 15, 18};
    long pageRows = 37;
    long rowsPerPage = 30;
    long headerRows = 5;         // 5 in the river edition, 4 in the dam edition
    long measuringColumn = 22;   // 0: none
    long closingRows = 0;        // the river birds' totals row below the data rows
    // The last page's empty rows are merged by these groups (start columns,
    // then the column after the last group); empty: no merging.
    std::vector<long> lastPageGroups;
    static constexpr long kRowHeight = 21;
    static constexpr long kTotalsRow = 36;  // page row of the river birds' totals
};

// The layout of a project's group (分野コード) and edition (Systemflag).
MovingListLayout MovingListLayoutFor(long bunyaCode, long systemflag);

// The entry (帳票ID 5 and 415).
bool IdouKakunin(const QString& sheetName);

}  // namespace fendle
