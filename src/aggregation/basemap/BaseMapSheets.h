#pragma once
// The base-map sheets of the edit phase that are more than copies
// (BaseMapSheetEditing.cpp): the three sheets that hold one header row per
// project (T_植物_河川環境基図 or T_植物_ダム湖環境基図, T_河床型及び水辺環境分布図,
// T_植生図), and the frames of the two vegetation-area families of the river
// edition (T_植物_区間別植生面積変動状況一覧表_1-_3, T_植物_1kmピッチ植生面積集計一覧表_1-_3),
// each emptying its three tables in turn and running one part step per table
// over a list the three share (VegetationAreaLists.h). The plain copies of the
// group are rows of SheetCopyMembers. Every procedure returns 1 done, 0
// cancelled, -1 error.

#include "aggregation/basemap/VegetationAreaLists.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace fendle {

// ---- header-row sheets ----
struct HeaderRowSheet {
    const char* name;        // the procedure (tag of its log lines)
    const char* riverTable;  // the table of the river edition
    const char* damTable;    // of the dam edition
    const char* order;       // ORDER BY of the open
    int mode;                // recordset mode of the open
    bool damNameAlways;      // ダム名 in both editions; else 河川名 in the river edition
};
// The three sheets: KankyoKizu, MizubeKankyo_Bunpuzu, Syokuseizu.
const std::vector<HeaderRowSheet>& HeaderRowSheets();
// Writes the project's one row (業務コード, 出力順 1, the project header) and
// deletes any further row of the project.
int RunHeaderRowSheet(int32_t code, const HeaderRowSheet& sheet);
int Hensyu_Kizu_KankyoKizu(int32_t code);
int Hensyu_Kizu_MizubeKankyo_Bunpuzu(int32_t code);
int Hensyu_Kizu_Syokuseizu(int32_t code);

// ---- three-part frames ----
template <class List>
struct AreaPartStep {
    QString name;
    std::function<int(int32_t code, const QString& table, List& list)> run;
};
// The part steps of each frame, in their order (three each); tests replace a run.
std::vector<AreaPartStep<KukanList>>& KukanMensekiParts();
std::vector<AreaPartStep<LeveeClassList>>& OnekmPitchParts();
// The frames: an empty section list, or the levee classes 1 and 2; an error
// box "<Hensyu_Kizu_KukanMenseki>" or "<Hensyu_Kizu_1kmPitch>" and -1 for an
// error raised below them.
int Hensyu_Kizu_KukanMenseki(int32_t code);
int Hensyu_Kizu_1kmPitch(int32_t code);

}  // namespace fendle
