#pragma once
// The survey header every report needs (KihonData): read once when the
// report selection opens or a run starts without it, from the project's row
// of T_調査基本情報 (river edition) or T_調査基本情報_ダム湖 (dam edition) in
// the output database, which the edit phase of an aggregation run writes.

#include <cstdint>

namespace fendle {

// True when ReportLib.KihonData now holds the project's header. False after
// a message: "出力用データがありません。…" when the project has no row (the
// record is left as it was), the data-access prompts when the table cannot be
// read, the error box "[GetKihonData]" when a value does not convert (the
// fields copied before keep their new values).
bool GetKihonData(int32_t gyomuCode);
// The same from T_調査基本情報_ダム湖, with 管轄名, ダム名, ダム湖名, 所在地名.
bool GetKihonDataDam(int32_t gyomuCode);

}  // namespace fendle
