#pragma once
// The identification result records of terrestrial insects
// (同定結果記録票, T_昆虫_同定結果記録票_1-_4): one sheet per district and
// round, a column per collecting method and plant community, a row per
// taxon. The frame Hensyu_Kon_DoteiKekka empties the four tables of the
// project in turn and runs each table's part over one sheet list: part 1
// makes the sheets, part 2 their columns, part 3 their taxa with the counts
// per column, part 4 (Hensyu_Kon_DoteiKekka_4) one row per cell with a count
// above 0. The species-category lookups of part 3 read their tables once per
// run. Every procedure returns 1 done, 0 cancelled, -1 error.

#include "aggregation/core/CatalogueNumbering.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace fendle {

// A column of a sheet: a collecting method in a plant community.
struct DoteiColumn {
    int32_t 採集方法コード = 0;
    int32_t 群落コード = 0;
};

// One sheet (a district in a round): sheet k is position k - 1 of the list,
// column j position j - 1 of columns; entries are its taxa in the row order
// of table _3 (出力順 = position + 1), each with its count in column j in
// count(j) (columns 1 to GyomuMokRecord::kCounts - 1).
struct DoteiSheet {
    int32_t 調査地区 = 0;
    int32_t 調査回 = 0;
    GyomuMokList entries;
    std::vector<DoteiColumn> columns;
};
using DoteiSheetList = std::vector<DoteiSheet>;

struct DoteiPart {
    QString name;
    std::function<int(int32_t code, const QString& table, DoteiSheetList& sheets, const GyomuMokList& catalogue)> run;
};
// The four parts in their order; tests replace a run.
std::vector<DoteiPart>& KonDoteiKekkaParts();

int Hensyu_Kon_DoteiKekka(int32_t code, GyomuMokList& catalogue);
int Hensyu_Kon_DoteiKekka_4(int32_t code, const QString& table, DoteiSheetList& sheets);

// The category of an important taxon in the project's list (T_重要種一覧表 of
// SyukeiDb, the first row of the taxon): "0" and "" when it is not listed, a
// Null as "". False when the list cannot be read (logged).
bool Hensyu_GetJyuyoSyu(int32_t code, int32_t level, int32_t levelCode, QString& kubun, QString& kubunName);
// The alien category of a species (外来種生物名マスタ or the user's
// 外来種_未掲載; the lowest code when both list it) and its name in
// 外来種区分マスタ: 0 and the name of class 0 ("" when none, a Null as "")
// when neither lists it. False when a table cannot be read (logged).
bool Hensyu_GetGairaiSyu(int32_t speciesCode, int32_t& kubunCode, QString& kubun);

}  // namespace fendle
