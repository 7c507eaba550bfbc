#pragma once
// The stored bird survey spot of the dam edition (T_鳥類調査箇所): census
// method, night survey, position on the lake, dates, times, weather, air
// temperature, wind and staff. A spot row is numbered by the database (ID)
// and gets its map link key ("DCS" … "DCK" by census method) when added.

#include "entry/common/SurveyStaff.h"
#include "platform/text/Value.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace fendle {

struct BirdSpotRecord {
    int32_t 方法コード = -1;
    int 夜間調査 = 0;
    int32_t ダム湖面位置コード = -1;  // -1 none, stored as -1
    int32_t 天候コード = -1;
    QString 天候その他;
    QString 調査年月日1;
    QString 調査年月日2;
    QString 調査時刻1;
    QString 調査時刻2;
    QString 特記事項;
    Value 気温 = Value::null();  // Null: not measured (an empty box); a typed 0 is kept
    int32_t 風の状況コード = -1;
    QString 風の状況その他;
    QString GISリンクキー;  // read only: given at the first save
    std::vector<StaffEntry> staff;
};

// Reads the spot's row and staff; false when there is no row (or it cannot
// be read, which is shown).
bool LoadBirdSpot(int32_t project, int32_t district, int32_t round, int32_t spot, BirdSpotRecord& record);

// Writes the spot's row (key columns and map link key only when added) and
// rewrites its staff under the registry number of T_鳥類調査箇所, then stamps
// both tables; one transaction. A failure anywhere is shown, rolled back and
// gives false. On success the record's GISリンクキー holds the stored key.
bool SaveBirdSpot(int32_t project, int32_t district, int32_t round, int32_t spot, BirdSpotRecord& record);

// Deletes a spot in one transaction: its row, the results and settings below
// it (results also when the row was never stored) and its staff. All or
// nothing.
bool DeleteBirdSpot(int32_t project, int32_t district, int32_t round, int32_t spot);

}  // namespace fendle
