#pragma once
// 既往文献一覧表: the existing literature consulted for a
// project, one row per document (number, title, authors, year, publisher,
// where it was obtained), 42 documents on each page block of 48 rows, from
// T_既往文献一覧表 of the output database. 事前調査 帳票ID 1, both editions.
// Its header writer also heads the field survey overview sheet.

#include "reports/frame/ReportRunner.h"

#include <QString>

namespace fendle {

namespace xlsx {
class Worksheet;
}

struct KiobunkenSheet {
    static constexpr long kPageHeight = 48;     // rows of a page block
    static constexpr long kHeaderRows = 5;      // rows 1-5; the data rows are 6-47
    static constexpr long kRecordsPerPage = 42;
    static constexpr long kLastColumn = 20;     // T
    static constexpr long kAuthorColumn = 8;    // made as wide as columns 5-7 together
};

bool A_Kiobunken(const QString& sheetName);

// Row 2: 地整_都道府県名 (column 1), 事務所_部局名 (5), 水系名 (9), 河川名 or
// ダム名 by edition (13), 調査年度 (17).
// (KihonHeader::Kiobunken of the frame's header table.)
SurveyHeaderLayout KihonHeaderKiobunkenLayout();

}  // namespace fendle
