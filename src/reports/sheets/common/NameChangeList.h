#pragma once
// 種名変更状況一覧表: the species-name changes recorded for
// a project, one row per record of T_種名変更状況一覧表 (the name as first
// recorded and the name it was changed to, Japanese and scientific, the
// survey year and a remark), on variable-height pages of 36 rows: 6 heading
// rows and 30 data rows of 21 points (29 in the dam edition's fish workbook,
// whose row 36 is a spacer under the table). The remark wraps and is
// measured in column 19, right of the table. 整理 帳票ID 5, both editions,
// every group.

#include "reports/frame/ReportRunner.h"

#include <QString>

namespace fendle {

struct SyumeihenkoSheet {
    static constexpr long kPageHeight = 36;
    static constexpr long kHeaderRows = 6;
    static constexpr long kDataRowsPerPage = 30;
    static constexpr long kDataRowsDamFish = 29;
    static constexpr long kRowHeight = 21;
    static constexpr long kLastColumn = 18;     // R
    static constexpr long kRemarkColumn = 16;   // 備考, P:R
    static constexpr long kRemarkMeasure = 19;  // S, as wide as P:R
};

// Data rows a page holds in the current edition for the group (29 in the dam
// edition for fish, else 30).
long SyumeihenkoDataRows(long systemflag, long bunyaCode);

// Row 2: 地整_都道府県名 (column 1), 事務所_部局名 (4), 水系名 (8), 河川名 or
// ダム名 by edition (11), 調査年度 (15).
inline constexpr SurveyHeaderLayout kSyumeihenkoHeader =
    SurveyHeaderAt({1, 4, 8, 11, 15}, SurveyHeaderLayout::RiverOrDam::ByEdition);

bool A_Syumeihenko(const QString& sheetName);

}  // namespace fendle
