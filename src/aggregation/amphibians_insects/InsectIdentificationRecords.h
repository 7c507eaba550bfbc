#pragma once
// The first three parts of the insect identification records, run by the
// frame Hensyu_Kon_DoteiKekka (InsectIdentificationFrame.h) over its sheet
// list:
//   _1 one row per district and round (a sheet; the list made from them),
//   _2 one row per collecting method and plant community of a sheet (its
//      columns; the methods labelled ① … ⑩ in code order),
//   _3 one row per taxon of a sheet in catalogue order with its total, the
//      category marks, the unlisted document and the joined notes; the
//      counts per column stay in the sheet's entries for _4.
// Each query is read once per project and its rows grouped by sheet in
// memory. Every part returns 1 done, 0 cancelled, -1 error (logged or shown
// under the part's name).

#include "aggregation/amphibians_insects/InsectIdentificationFrame.h"
#include "platform/text/Value.h"

#include <QString>
#include <cstdint>

namespace fendle {

int Hensyu_Kon_DoteiKekka_1(int32_t code, const QString& table, DoteiSheetList& sheets);
int Hensyu_Kon_DoteiKekka_2(int32_t code, const QString& table, DoteiSheetList& sheets);
int Hensyu_Kon_DoteiKekka_3(int32_t code, const QString& table, DoteiSheetList& sheets, const GyomuMokList& catalogue);

// The label of the n-th distinct method of a sheet: "" for 0, "①" … "⑩";
// "" beyond.
QString KonDoteiMethodLabel(int n);

}  // namespace fendle
