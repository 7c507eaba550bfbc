#pragma once
// The vegetation lookups of the base-map sheets: a class's colour and names
// (植生基本分類マスタ of the master file), a community's display code
// (植生群落マスタ) and the display code and name of a community the user
// added (植生群落_未掲載 of the input file). Codes are bound; each answer is
// kept for the run (SyukeiRun().VegetationLookups), so a sheet reads each
// class and community once. A table that cannot be opened is logged
// ("Error: [table]のOpenに失敗しました。 <lookup>", which marks the run failed) and answered with nullopt
// (false for the two name lookups): the sheets then end with -1, so no "-1"
// or zero colour is ever written as a value.

#include "platform/db/Recordset.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace fendle {

struct ColorInfo {
    int32_t red = 0, green = 0, blue = 0;
    QString note;  // 備考
};

// The class colour and note; zeros and "" for a class the master lacks (and
// for a Null colour or note).
std::optional<ColorInfo> GetColorData(int32_t classCode);
// The display code (備考) of a listed community; "" when none. The last row
// of the class and community wins.
std::optional<QString> GetHyojiCodeData(int32_t classCode, int32_t community);
// The display code and the name of an unlisted community; "" when none.
std::optional<QString> GetHyojiCode_MikeisaiData(int32_t classCode, int32_t community);
std::optional<QString> GetGunrakuName_MikeisaiData(int32_t classCode, int32_t community);
// The class's name and sub-class name (Null: ""); both left as they were
// when the master has no such class. False when the table cannot be opened.
bool Hensyu_GetKBunruiName(int32_t classCode, QString& name, QString& subName);
// The display code of a community by its code alone (the first row when the
// code stands under two classes); left as it was when none. False on an
// open failure.
bool Hensyu_GetGunrakuCode(int32_t community, QString& displayCode);

// The basic class of a community code: the first two digits of its
// five-digit form (c \ 1000 below 100000, which is every code of the
// master: class × 1000 + number).
int32_t VegetationClassOf(int32_t community);

// Raises the error that ends a sheet whose lookup table could not be read.
[[noreturn]] void RaiseVegetationLookupFailure(const QString& table);

// Where the target row's community name (the column) is "" — a Null name is
// kept — the name of the user's unlisted community of the code (class by
// VegetationClassOf). A Null code, or with positiveOnly one of 0 or less,
// looks nothing up; an unreadable list raises the error above.
void FillUnlistedCommunityName(Recordset& dst, const QString& column, const Value& code, bool positiveOnly);

}  // namespace fendle
