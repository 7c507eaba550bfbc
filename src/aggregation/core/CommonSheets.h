#pragma once
// The report tables every survey group shares, written by the common part of
// the edit phase: the survey header of both editions, the staff list and the
// identification-literature catalogue copied from the input database, and
// the one-to-one sheet copies (literature summaries, existing literature,
// advice and interviews, field-survey overview, photo list and sheet,
// records outside the districts, species-name changes, district maps).
// Each returns 1 done, 0 cancelled, -1 error.

#include "foundation/SharedState.h"

#include <QString>
#include <cstdint>

namespace fendle {

// The open project's record with the names of its codes (bureau, office,
// water system, river) looked up where the record was loaded without them.
GyomuInfo HensyuHeaderRecord();

// The header row of T_調査基本情報 (river) and T_調査基本情報_ダム湖 (dam) from
// CurrentGyomu; both run in either edition.
int Hensyu_All_Kihon(int32_t code);
int Hensyu_All_Kihon_Dam(int32_t code);

// The project's rows of an input table into the output table of the same
// columns, walking the source's columns, in 整列番号 order (no 出力順).
int Hensyu_All_Copy(int32_t code, const QString& source, const QString& target);
// The whole table (every project), in the order given (columns of both tables).
int Hensyu_All_CopyAll(const QString& source, const QString& target, const QString& order = QStringLiteral("整列番号"));

int Hensyu_All_BunkenGaiyo(int32_t code);
int Hensyu_All_KiouBunken(int32_t code);
int Hensyu_All_Jyogenkikitori(int32_t code);
int Hensyu_All_CyosaKekkaGaiyo(int32_t code);
int Hensyu_All_PicIchiran(int32_t code);
int Hensyu_All_PicHyo(int32_t code);
int Hensyu_All_IodoKakunin(int32_t code);
int Hensyu_All_SyumeiHenko(int32_t code);
// Called by the group dispatchers (all but birds), not by the common chain.
int Hensyu_All_TikuIchizu(int32_t code);

}  // namespace fendle
