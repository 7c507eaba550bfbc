#pragma once
// 同定文献一覧表: the literature used to identify the
// species of a project, one row per document of T_同定文献一覧表 (number,
// title, authors, year, publisher, taxon group), on variable-height pages of
// 44 rows of 15 points; the long texts are measured in columns 13-15, right
// of the table. 現地調査 帳票ID 1, river edition.

#include "reports/frame/ReportRunner.h"

#include <QString>

namespace fendle {

namespace xlsx {
class Worksheet;
}

struct DoteibunkenSheet {
    static constexpr long kPageHeight = 48;
    static constexpr long kHeaderRows = 4;
    static constexpr long kDataRowsPerPage = 44;
    static constexpr long kRowHeight = 15;
    static constexpr long kLastColumn = 12;  // L
    // Measuring copies of 文献名 (column 2), 著者名 (5) and 発行機関 (8).
    static constexpr long kTitleMeasure = 13, kAuthorMeasure = 14, kPublisherMeasure = 15;
};

bool A_Doteibunken(const QString& sheetName);

// The dam edition: pages of 48 rows, 44 data rows of 15
// points from row 5, columns A:J printed. Every group but the environment
// base map: 整列番号 1, 分類群 3, 文献名 4, 著者名 6, 発刊年 8 (not 0), 発行機関 10,
// measured in 11-14. The base map: 分類群 2 and the literature text (著者名,
// 発刊年, 文献名, 発行機関 joined by two ideographic spaces) in 3, measured in 12.
struct DoteibunkenDamSheet {
    static constexpr long kPageHeight = 48;
    static constexpr long kHeaderRows = 4;
    static constexpr long kDataRowsPerPage = 44;
    static constexpr long kRowHeight = 15;
    static constexpr long kLastColumn = 10;  // J
};
bool A_Doteibunken_D(const QString& sheetName);
// The base map's literature text of the record in hand.
QString BaseMapLiteratureText(Recordset& rs);

// Row 2: 地整_都道府県名 (column 1), 事務所_部局名 (3), 水系名 (4), 河川名 (7), 調査年度 (10).
// (KihonHeader::Doteibunken of the frame's header table.)
SurveyHeaderLayout KihonHeaderDoteibunkenLayout();

}  // namespace fendle
