#pragma once
// 文献概要記録票: one page per piece of literature collected
// for a project, its bibliographic data in cells and its long texts in the
// page's text boxes, from T_文献概要記録票. 事前調査 帳票ID 2: A_BunkenGaiyo
// in the river edition, A_BunkenGaiyo_D in the dam edition. Both entries are
// one routine over the layout table below (page height, cells, boxes).

#include <QString>
#include <QStringList>
#include <array>

namespace fendle {

namespace xlsx {
class Worksheet;
}

// A cell of the record relative to its number row r: (r + rowOffset, column); column 0: not written.
struct AbstractCell {
    long rowOffset = 0;
    long column = 0;
};

struct BunkenGaiyoLayout {
    long pageHeight = 49;
    long lastColumn = 6;
    const char* numberField = "整列番号";
    AbstractCell title, author, year, publisher;
    QStringList boxes;                    // the fields of the page's text boxes, in shape order
    std::array<long, 5> headerColumns{};  // 地整_都道府県名, 事務所_部局名, 水系名, river or dam, 調査年度
};

struct BunkenGaiyoSheet {
    static constexpr long kNumberRow = 5;  // the record's first row within its page
};

// The layout of an entry: the river entry, or the dam entry for a group.
BunkenGaiyoLayout BunkenGaiyoLayoutFor(bool damEntry, long bunyaCode);

bool A_BunkenGaiyo(const QString& sheetName);
bool A_BunkenGaiyo_D(const QString& sheetName);

// Row 2 by edition: river 1, 2, 3, 5 (河川名), 6; dam 1, 2, 3, 5 (ダム名), 6,
// or 1, 4, 5, 7, 8 for insects; nothing for any other edition.
void SetBunkenGaiyoHeader(xlsx::Worksheet* ws);

}  // namespace fendle
