#pragma once
// The discussion sheets (様式 3 考察) of a project, laid out from the texts of
// the group's discussion tables:
//
// - 現地調査確認種について: one row per record of
//   T_<group>_現地調査確認種について (区分, 種名, 確認状況とその評価), rows fitted to
//   their text (at least 12 points), a page break wherever the rows written
//   since the last one pass 62 times the template's first data row;
// - 生息と河川環境の関わりについて and アドバイザー等の所見
//  : one page per record, its text in the page's text box.
//
// A group without a group word (plankton) has no discussion tables: its
// sheets are made as for an empty table, with the header and
// "対象データがありません". The header row always names the river.

#include "reports/frame/SurveyHeader.h"

#include <QString>

namespace fendle {

struct GenchikakuninsyuSheet {
    static constexpr long kHeaderRows = 5;
    static constexpr long kBlockRows = 62;    // rows 6-67
    static constexpr long kLastColumn = 23;   // W
    static constexpr long kCategoryColumn = 1, kSpeciesColumn = 7, kEvaluationColumn = 11;
    static constexpr long kEvaluationMeasure = 25;  // Y, as wide as K:W
    static constexpr double kMinHeight = 12;
};

// The text sheets: rows 1-3 once, then a block of 63 rows (4-66) a record,
// its first shape the text box, its second the caption.
struct DiscussionTextSheet {
    static constexpr long kFirstBlockRow = 4;
    static constexpr long kBlockRows = 63;
    static constexpr long kLastColumn = 5;  // E
};

bool A_Genchikakuninsyu(const QString& sheetName);
bool A_Seisokutokasen(const QString& sheetName);
bool A_Syoken(const QString& sheetName);

}  // namespace fendle
