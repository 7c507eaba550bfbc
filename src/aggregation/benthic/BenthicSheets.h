#pragma once
// The benthic-animal sheets of the edit phase that are more than a copy:
// the qualitative-collection checklists of field survey sheet 1 (one line
// per environment class of every district and round, the spots summed per
// class; BenthicChecklists.cpp), field survey sheet 2 and the location map
// (rows of the shared sheet-2 procedure), the survey-status lists, the
// important locations and the two specimen lists (BenthicSheets.cpp), and
// the species lists of the identification record (sheet 3, one list per
// sample; BenthicIdentificationRecord.cpp). Results: 1 done, 0 cancelled,
// -1 error; on -1 the edit phase rolls everything back.

#include "aggregation/core/CatalogueNumbering.h"
#include "platform/text/Value.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace fendle {

// ---- qualitative-collection checklists ----
// One procedure, three parameter rows: the river edition, the river-type
// districts of the dam edition ("瀬" for the classes 1000 and 1010) and the
// lake districts (classes from the master 底生環境区分マスタ_ダム湖).
struct TeiChecklistSheet {
    const char* tag;          // the procedure's name in its log lines
    const char* target;       // report table of OutputDb
    const char* rounds;       // district-round list of SyukeiDb
    const char* classes;      // class list: a saved query of InputDb, or the master table
    bool lake;                // the lake checklist (T_底生箇所_ダム湖, master classes)
    bool seForRapids;         // 水域環境区分 "瀬" for the classes 1000 and 1010
};
const TeiChecklistSheet& TeiChecklistRiver();
const TeiChecklistSheet& TeiChecklistRiverZone();
const TeiChecklistSheet& TeiChecklistLake();
int RunTeiChecklist(int32_t code, const TeiChecklistSheet& sheet);

int Hensyu_Tei_GentiCyosa1_4(int32_t code);
int Hensyu_Tei_GentiCyosa1_4_Ksn(int32_t code);
int Hensyu_Tei_GentiCyosa1_5_Dam(int32_t code);

// ---- field survey sheet 2 (river) and the location map (dam) ----
int Hensyu_Tei_Genticyosa2(int32_t code);
int Hensyu_Tei_Genticyosa2_Dam(int32_t code);

// ---- survey-status lists ----
int Hensyu_Tei_CyosaJissiJyokyo1(int32_t code);
int Hensyu_Tei_CyosaJissiJyokyo2(int32_t code);
// The 地区名 of a district of T_底生地区; "" when none (or Null).
QString TeiTikuNameGet(int32_t code, const QString& districtNo, const Value& district);

// ---- important locations ----
int Hensyu_Tei_JyuyoItiJyoho(int32_t code);

// ---- specimen lists ----
int Hensyu_Tei_HyohonKanri(int32_t code);
int Hensyu_Tei_JyuyosyuHyohon(int32_t code);

// ---- identification record, sheet 3 ----
// The sample of a species list: the five keys and its kind (Flag 1 a lake
// sample, whose species come from the "_ダム湖" query in the dam edition).
struct TeiSample {
    int32_t 調査地区 = 0, 調査回 = 0, コドラート番号 = 0, 底生調査区分コード = 0, 水域環境区分コード_集計用 = 0, Flag = 0;
};
// Rewrites the project's sheet-3 rows: 1, or -1 (error box or log line
// shown) when the old rows cannot be deleted, the samples or a sample's
// species cannot be read or a list cannot be saved.
int Hensyu_Tei_DoteiKekka3(int32_t code, const GyomuMokList& catalogue);
// Reads the sample's species rows in one query and fills the work fields of
// the matching records of the list (district, round, the three sample texts,
// the last remark, the summed count): the rows read, or -1 after the error box.
long Hensyu_Tei_DoteiKekka3_Get(int32_t code, const TeiSample& sample, GyomuMokList& list);
// Appends a sample's numbered records to sheet 3 (出力順 and 種コード from 1):
// 1, or -1 (logged) when the table cannot be written.
int Hensyu_Tei_DoteiKekka3_Save(int32_t code, const GyomuMokList& records);

}  // namespace fendle
