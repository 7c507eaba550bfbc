#pragma once
// The stored bird survey round of the river edition (T_鳥類調査回): the
// record the round form edits and its save, which writes the round's row and
// its staff in one transaction and gives the row its map link key ("RC" and
// the district's census-method letter) when the row is added.

#include "entry/birds/BirdDistricts.h"
#include "entry/common/SurveyStaff.h"
#include "platform/text/Value.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace fendle {

// A bird round's 季節コード at or below this is no season: it is stored as
// Null and read back as none (-1), and the round forms read it so too.
inline constexpr int32_t kBirdNoSeason = 0;

struct BirdRoundRecord {
    int32_t 季節コード = -1;  // -1: none (a stored 0 or Null reads as none)
    int32_t 天候コード = -1;  // -1: none (stored as Null)
    QString 天候その他;
    QString 調査年月日1;
    QString 調査年月日2;
    QString 調査時刻1;
    QString 調査時刻2;
    QString 特記事項;
    QString 変更理由;
    Value 風力 = Value::null();  // Null: not observed (an empty box); 0 is calm
    QString 干潟の広さ;
    QString GISリンクキー;  // read only: given at the first save
    std::array<QString, kBirdRiverMarks> 調査箇所;
    std::vector<StaffEntry> staff;
};

// Reads the round's row and staff; false when there is no row (or it cannot
// be read, which is shown).
bool LoadBirdRound(int32_t project, int32_t district, int32_t round, BirdRoundRecord& record);

// Writes the round's row (key columns and map link key only when it is
// added) and rewrites its staff under the registry number of T_鳥類調査回,
// then stamps both tables; one transaction. A failure anywhere (no registry
// number, a row not written, a stamp refused) is shown, rolled back and
// gives false. On success the record's GISリンクキー holds the stored key.
bool SaveBirdRound(int32_t project, int32_t district, int32_t round, BirdRoundRecord& record);

// The dam-edition round: its season and 18 environment marks only (no
// staff, no map link key).
struct BirdDamRoundRecord {
    int32_t 季節コード = -1;  // -1: none (a stored 0 or Null reads as none)
    std::array<QString, kBirdDamMarks> 調査環境;
};

bool LoadBirdDamRound(int32_t project, int32_t district, int32_t round, BirdDamRoundRecord& record);
// Writes the row (key columns only when it is added) and stamps the table in
// one transaction; a failure is shown, rolled back and gives false.
bool SaveBirdDamRound(int32_t project, int32_t district, int32_t round, const BirdDamRoundRecord& record);

// Deletes a round in one transaction: its row, in the dam edition its spots,
// the results and settings below it (results also when the descent stops
// early), and the staff of its own sheets: the round's (river edition) or
// its spots' (dam edition). All or nothing.
bool DeleteBirdRound(int32_t project, int32_t district, int32_t round, bool dam);

}  // namespace fendle
