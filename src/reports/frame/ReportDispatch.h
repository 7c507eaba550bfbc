#pragma once
// The dispatch of a report part by its 様式 and 帳票ID (ChohyoDispatchTable)
// to the report module entry that makes it. The four dispatchers take one
// part of the run and return the entry's result; a part the table cannot
// serve for this project, and an entry no module has registered, give False
// with a note that the run's last message shows.

#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModules.h"

#include <cstdint>

namespace fendle {

bool CreateJizen(const ChohyoEntry& entry);    // 様式 0, 事前調査
bool CreateGenchi(const ChohyoEntry& entry);   // 様式 1, 現地調査
bool CreateSeiri(const ChohyoEntry& entry);    // 様式 2, 整理
bool CreateKousatu(const ChohyoEntry& entry);  // 様式 3, 考察

// The dispatcher of the 様式; any other 様式 gives False.
bool DispatchByYosiki(int16_t yosiki, const ChohyoEntry& entry);

// The note of a part the project's group or edition cannot have:
// "「帳票名」はこの業務では作成できません。" (a module whose table the group
// lacks notes it, as the dispatch does for a combination it does not list).
QString ChohyoCannotServeText(const QString& sheetName);

// The note of a part whose entry no module has registered (every entry the
// table gives has one; a test that sets a module aside meets it):
// "「帳票名」を作成する処理がありません。".
QString ChohyoModuleMissingText(const QString& sheetName);

}  // namespace fendle
