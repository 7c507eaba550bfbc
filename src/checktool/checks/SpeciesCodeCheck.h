#pragma once
// The species-check settings of the checking tool and the species-code check
// (種コードチェック). エラーチェック設定 names, per group and edition, the
// result tables holding species records and how to read them; the same rows
// drive the main program's species-name check.
//
// GetErrChkTblName reads the rows of a check (1 現地確認種数チェック,
// 2 未掲載種チェック, 10 種コードチェック) for a project's group and the
// running edition; group 3 reads the plant rows (TableNo below 1000) or,
// for the environment base map (種別コード 2), the rows above 1000. Every
// table and column a row names is checked against the input database when
// the row is read, so the queries built from it name only real objects;
// values (the 業務コード) are bound parameters.
//
// ChkSCode_Check lists, table by table, the records whose code was never
// resolved ("種名チェックが行われていません。") and those whose code is in
// neither the level's catalog table nor its _未掲載 table. Each level's codes
// are read once per check, not looked up per record.

#include "checktool/shell/ProjectRecord.h"
#include "platform/xlsx/Workbook.h"
#include "species/NameCheckTypes.h"

#include <QString>
#include <vector>

namespace fendle::quandel {

using ErrChkTblData = ErrCheckSetting;

bool GetErrChkTblName(int checkIndex, const GyomuData& g, std::vector<ErrChkTblData>& list);
// The query over the row's result table for one project; the one "?" is
// the 業務コード. Full form: with the key, order and ID columns and the
// ORDER BY; short form: level, code and name only (the species lists). The
// species-code check reads the short form's columns in the full form's
// order (ORDER句), since it writes nothing else.
QString GetErrChkSql(const ErrChkTblData& s, bool full);

bool ChkSCode_Check(const GyomuData& g, xlsx::Worksheet* ws);

}  // namespace fendle::quandel
