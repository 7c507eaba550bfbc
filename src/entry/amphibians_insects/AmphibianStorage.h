#pragma once
// Storage of the amphibian, reptile and mammal districts (group 5,
// T_両爬哺調査地区) and the insect districts (group 6, T_昆虫調査地区), and
// the deletion of a district or a round of either group.
//
// A district row carries the river and section, labels, distances, the
// group's classification fields, the revetment and vegetation of both
// banks, ponds, backwaters, springs and their areas, the land-use shares
// outside and inside the levee (two banks × 18 classes, a number or "+"),
// the survey environment of the dam edition (18 classes) and four long
// texts. Both editions write every column; a text left empty is Null, an
// unchosen code -1, a river or section left empty 0, a check box -1 or 0
// (総合調査地区 and 感潮の有無 1 or 0); the gradient and the six areas left
// empty (an area also when its feature is unticked) are Null.
//
// Deleting a district or round removes, in one transaction, the unit's rows
// through the shared cascade, the results (and trap placements, insect
// collections) of the unit's survey settings even when the unit has no row
// of its own, and the staff rows of the group's round tables only (the staff
// of other sheets that keep another number in 調査地区 stay).

#include "platform/text/Value.h"

#include <QString>
#include <array>
#include <cstdint>

namespace fendle {

enum AmphibianGroup : int { kGroupAmphibians = 5, kGroupInsects = 6 };

// The land-use classes of the bank grids and of the survey-environment grid.
constexpr int kLandUseClasses = 18;

struct AmphibianDistrictRecord {
    int32_t 河川コード = 0;
    int32_t 河川環境縦断区分 = 0;
    QString 地区番号;
    QString 地区名;
    int32_t 総合調査地区 = 0;
    double 距離1 = 0;
    double 距離2 = 0;
    Value 河床勾配 = Value::null();  // denominator of 1/n; Null: not measured
    // group 5
    int32_t セグメント区分コード = -1;
    QString セグメント区分その他;
    int32_t 左右岸コード = -1;
    QString 位置その他;
    // group 6
    int32_t 感潮の有無 = 0;
    int32_t 汽水域の有無 = -1;
    // both
    int32_t 河川形態コード = -1;
    QString 河川形態その他;
    // high-water left, right, low-water left, right
    std::array<int32_t, 4> 護岸{};
    std::array<int32_t, 4> 植生{};
    std::array<QString, 4> 植生コメント;
    // left 池, ワンド, 湧水, right 池, ワンド, 湧水
    std::array<bool, 6> 池ワンド湧水{};
    // their areas in ㎡; Null: not measured (an empty box, or the feature absent)
    std::array<Value, 6> 面積{Value::null(), Value::null(), Value::null(), Value::null(), Value::null(), Value::null()};
    // left 河原, 中州, 横断施設, right 河原
    std::array<int32_t, 4> 河原中州横断{};
    QString 横断施設;
    // [bank 0 left, 1 right][class 0-17]
    std::array<std::array<QString, kLandUseClasses>, 2> 堤外;
    std::array<std::array<QString, kLandUseClasses>, 2> 堤内;
    QString 堤外その他;
    QString 堤内その他;
    QString 選定根拠;
    QString 特徴;
    QString 前回対応;
    QString 全体対応;
    std::array<QString, kLandUseClasses> 調査環境;
    QString 調査環境その他;
};

// The district, round and period tables of a group (5 or 6); the round
// table of group 5 by line (0 trap, 1 field-sign).
QString AmphibianDistrictTable(int group);
QString AmphibianRoundTable(int group, int line);
QString AmphibianPeriodTable(int group);

// A land-use cell as stored: a number or "+", anything else empty.
QString CleanLandUseCell(const QString& text);

// Reads a stored district (Null texts empty, Null numbers 0, a Null
// 左右岸コード -1). In the river edition sectionText gets the 環境区分 of the
// stored section code (empty when the section is gone) and the record's
// 河川環境縦断区分 stays 0; in the dam edition the record holds the stored
// area code. False when the district has no row or cannot be read (shown).
bool LoadAmphibianDistrict(int group, int32_t project, int32_t district, bool dam, AmphibianDistrictRecord& rec, QString& sectionText);

// Writes the district (adds the row with its keys the first time) and
// stamps the table, in one transaction; a table that cannot be opened or a
// row that cannot be written is a failure, shown and rolled back.
bool SaveAmphibianDistrict(int group, int32_t project, int32_t district, const AmphibianDistrictRecord& rec);

// Deletes a district with its rounds, settings, results and round staff.
bool DeleteAmphibianDistrict(int group, int32_t project, int32_t district);

// Deletes a round of a line with its settings' results (and placements or
// collections) and its staff; group 5 keeps the settings the other line's
// results still use.
bool DeleteAmphibianRound(int group, int line, int32_t project, int32_t district, int32_t round);

}  // namespace fendle
