#pragma once
// The colony multi-year list of birds (T_鳥類_集団分布地経年確認状況一覧表_1 to
// _3), the last step of the bird dispatcher in both editions: the family
// driver empties the project's rows of each table and writes
//   _1 one row per colony in 整列番号 order (出力順 its 分布ID, No 1, 2, …,
//      縦断距離 "0.5～1.25km", the vegetation name with the suffix of the
//      reed classes 7-10, ○/×/－ for the interview and literature marks),
//   _2 the years of the colonies' survey information, ascending,
//   _3 one cell per survey information row (出力順 its 整理番号).
// 1 done, 0 cancelled, -1 error (logged or shown under the part's name).

#include "platform/db/Recordset.h"

#include <QString>
#include <cstdint>

namespace fendle {

int Hensyu_Cyo_SyudanKeinen(int32_t code);
int Hensyu_Cyo_SyudanKeinen_1(int32_t code, const QString& table);
int Hensyu_Cyo_SyudanKeinen_2(int32_t code, const QString& table);
int Hensyu_Cyo_SyudanKeinen_3(int32_t code, const QString& table);

// "○" for "1", "×" for "2", "－" for anything else (Null too).
QString ColonyInfoMark(const Value& v);
// The vegetation name of a colony: codes 7-10 add "(ヨシ群落)", "(ツルヨシ群落)",
// "(オギ群落)", "(その他の単子葉草本群落)"; any other code keeps the name.
QString ColonyVegetationName(const Value& code, const Value& name);

}  // namespace fendle
