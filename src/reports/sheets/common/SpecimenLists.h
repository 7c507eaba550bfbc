#pragma once
// 標本管理一覧表: the specimens a project keeps, for fish,
// benthic animals, plants, amphibians/reptiles/mammals and terrestrial
// insects, from T_<group word>_標本管理一覧表, one row for each specimen on
// variable-height pages of 21-point rows. One row writer serves the five
// groups through the layout table (field, conversion, column per group).
// 現地調査 帳票ID 4, river edition; the dam edition's five layouts below.

#include "platform/db/Recordset.h"
#include "reports/frame/ReportModuleSteps.h"

#include <QString>
#include <array>
#include <vector>

namespace fendle {

namespace xlsx {
class Worksheet;
}

// How a field (or pair of fields) becomes its cell's text.
enum class SpecimenConversion : uint8_t {
    Text,          // NullToText
    Position,      // 緯度 "," 経度, or the one that is filled
    SexRatio,      // "―" when both are 0, else 雌 "：" 雄
    Person,        // name, CR LF, "(" affiliation ")"
    Date,          // "yyyy.mm.dd"
    TwoLineDate,   // "yyyy." CR LF "mm.dd"
    QuadratClass,  // quadrat "," CR LF class, or the class alone
    Number,        // NumToText: "0" for Null or a value that is no number
    NumericSexRatio,  // "―" when both are 0, else NumToText(雌) "：" NumToText(雄)
    DottedYearDate,   // "yyyy." CR LF "m.d"; an empty date writes nothing
    YearDate,         // "yyyy" CR LF "m.d"; an empty date writes nothing
    Environment,      // the class (its other text for code 4040), CR LF, the quadrat unless 0
};

// The page geometry of one group's list.
struct SpecimenLayout {
    long bunya = 0;
    long pageHeight = 0;
    long dataRowsPerPage = 0;
    long lastColumn = 0;
    long measuringColumn = 0;        // 0: the list measures its rows on their own cells
    std::array<long, 5> headerColumns{};  // 地整_都道府県名, 事務所_部局名, 水系名, 河川名, 調査年度
};

struct SpecimenSheet {
    static constexpr long kHeaderRows = 4;
    static constexpr long kRowHeight = 21;
    static constexpr double kPadHeight = 10.5;  // the row below the last page's data rows, before what is left over
};

// The layout of a group (分野コード 1, 2, 3, 5, 6); null for any other group.
const SpecimenLayout* FindSpecimenLayout(long bunyaCode);
const std::vector<SpecimenLayout>& SpecimenLayouts();

// The column a group's list writes a field into (0: the list does not show it).
long SpecimenColumn(long bunyaCode, const QString& field);

// The text of one field of the layout table for the record in hand.
QString SpecimenCellText(Recordset& rs, const QString& field, const QString& second, SpecimenConversion conversion);

// Writes the record's fields into row of a group's list.
void WriteSpecimenRow(xlsx::Worksheet* ws, Recordset& rs, long row, const SpecimenLayout& layout);

bool A_Hyohonkanri(const QString& sheetName);

// The dam edition (A_Hyohonkanri_D): five layouts, each a page block of head
// rows, data rows of 21 points and, for benthic animals and plankton, one
// trailer row. Fish, amphibians/reptiles/mammals and insects share the fish
// layout; plants split by 種別コード into plants and the environment base map.
struct DamSpecimenLayout {
    const char* body = "";  // the layout's name, the tag of its error box
    int slot = 0;           // its column in the dam field table
    long pageRows = 0;
    long headRows = 0;
    long dataRows = 0;
    long trailerRows = 0;
    long lastColumn = 0;
    std::array<long, 5> headerColumns{};  // 地整_都道府県名, 事務所_部局名, 水系名, ダム名, 調査年度
};
struct DamSpecimenSheet {
    static constexpr long kRowHeight = 21;
    static constexpr long kTrailerHeight = 12;  // the trailer row of the benthic and plankton blocks
};

// The dam layout of a group (and, for plants, of its 種別コード); null for birds
// and any code outside 1 to 7.
const DamSpecimenLayout* FindDamSpecimenLayout(long bunyaCode, long shubetsuCode);
// The dam report table of a group: T_底生動物_標本管理一覧表, T_プランクトン_標本管理表
// or T_<group word>_標本管理一覧表.
QString DamSpecimenTable(long bunyaCode);
// The column a dam layout writes a field into (0: not shown), and the spare
// column right of the print area that measures it (0: none).
long DamSpecimenColumn(const DamSpecimenLayout& layout, const QString& field);
long DamSpecimenMeasuringColumn(const DamSpecimenLayout& layout, const QString& field);
// Writes the record's cells into row; the texts of the spare columns go to measuring.
void WriteDamSpecimenRow(xlsx::Worksheet* ws, Recordset& rs, long row, const DamSpecimenLayout& layout,
                         std::vector<MeasuringText>& measuring);

bool A_Hyohonkanri_D(const QString& sheetName);

// Row 2 (or the given row): 地整_都道府県名, 事務所_部局名, 水系名, 河川名 and
// 調査年度 at the five columns.
void SetKihonHeaderHyohonkanri(xlsx::Worksheet* ws, long row, const std::array<long, 5>& columns);

}  // namespace fendle
