#pragma once
// The photo list (写真一覧表, m_A_Syashinseiri): every survey photo of a
// project as one table row, pages filled by measured height, river and dam
// editions.

#include <QString>

namespace fendle {

namespace xlsx {
class Worksheet;
}

// The geometry of the photo list by 分野コード (3 and 5, the base map
// included; 4; every other group).
struct PhotoListLayout {
    long pageHeight = 49;
    long lastColumn = 13;
    long firstMeasuringColumn = 14;  // 写真表題, 説明, ファイル名 in three columns from here
    static constexpr long kHeaderRows = 4;
    static constexpr long kDataRows = 42;
    static constexpr long kRowHeight = 15;
};
PhotoListLayout PhotoListLayoutFor(long bunyaCode);

// Row 2: 地整_都道府県名, 事務所_部局名, 水系名, 河川名, 調査年度 in columns 1, 4, 6, 9, 11.
void SetSyashinseiriHeader(xlsx::Worksheet* ws);

// The entry (帳票ID 2, river edition).
bool A_Syashinseiri(const QString& sheetName);

// The dam edition: pages of 50 rows, 44 data rows of 15 points (rows 5-48)
// and a foot of two rows, columns A:N printed; birds take other columns.
// Columns O:T measure the texts of a row (title, description, date, district
// number, district name or, for birds, file name, file name).
struct PhotoListDamLayout {
    static constexpr long kPageRows = 50;
    static constexpr long kHeaderRows = 4;
    static constexpr long kDataRows = 44;
    static constexpr long kRowHeight = 15;
    static constexpr long kLastColumn = 14;
};
bool A_Syashinseiri_D(const QString& sheetName);

}  // namespace fendle
