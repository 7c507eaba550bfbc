#pragma once
// 現地調査結果の概要: the written overview of a project's
// field survey results, one block of rows 4-66 (63 rows) per entry of
// T_現地調査結果の概要 with two text boxes, the overview and the information
// on important species; rows 1-3 with the survey header stand once at the
// top. Each block ends with a page break; the sheet keeps no print area.
// 現地調査 帳票ID 6, both editions.

#include <QString>

namespace fendle {

struct GenchigaiyoSheet {
    static constexpr long kTopRows = 3;        // rows 1-3, once
    static constexpr long kBlockRows = 63;     // rows 4-66 for each entry
    static constexpr long kBoxesPerBlock = 2;  // 概要, 重要種に関する情報
    static constexpr long kLastColumn = 20;    // T: the header columns of 既往文献一覧表
};

bool A_Genchigaiyo(const QString& sheetName);

}  // namespace fendle
