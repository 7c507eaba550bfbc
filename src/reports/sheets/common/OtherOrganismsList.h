#pragma once
// その他の生物確認状況一覧表: the other organisms confirmed during
// a project's field survey, one row per record of
// T_その他の生物確認状況一覧表, on variable-height pages of 32 data rows of
// 21 points; birds have a layout of their own (出力順 in column 1, no
// 地区番号, the table ends at R). 現地調査 帳票ID 7, river edition; the dam
// edition's one layout below.

#include "platform/db/Recordset.h"

#include <QString>

namespace fendle {

struct SonotaSheet {
    static constexpr long kPageHeight = 37;
    static constexpr long kHeaderRows = 5;
    static constexpr long kDataRowsPerPage = 32;
    static constexpr long kRowHeight = 21;
    static constexpr long kClosingRows = 1;         // the row below the block
    static constexpr long kLastColumnBirds = 18;    // R
    static constexpr long kLastColumnOthers = 19;   // S
};

bool A_SonotaSeibutu(const QString& sheetName);

// The dam edition (every group one layout): page blocks of 34
// rows, 29 data rows of 21 points from row 6, columns A:R printed, column S
// measuring 確認状況.
struct SonotaDamSheet {
    static constexpr long kPageHeight = 34;
    static constexpr long kHeaderRows = 5;
    static constexpr long kDataRowsPerPage = 29;
    static constexpr long kRowHeight = 21;
    static constexpr long kLastColumn = 18;       // R
    static constexpr long kMeasuringColumn = 19;  // S
};
bool A_Sonota_D(const QString& sheetName);

// The dam edition's 写真の有無 and 標本の有無: "○" for "1"; "×" for "0" in the
// lists of fish, benthic animals and the environment base map; nothing else.
QString DamPresenceMark(const Field& field, long bunyaCode, long shubetsuCode);

// "○" when the field is a number other than 0 or True; "" for 0, False and
// Null; a text that is neither raises the type-mismatch error.
QString PresenceMark(const Field& field);

// 確認日 on two lines: "2015年" / "6月1日", or "2015." / "6.1" for benthic
// animals (分野コード 2); "" without a date.
QString SonotaDateText(const Field& field, long bunyaCode);

}  // namespace fendle
