#pragma once
// Where the staff rows of a sheet are filed in T_調査担当者一覧: under the
// テーブル番号 that テーブル名称マスタ gives the sheet's own table. Shared by
// the entry forms' staff grid (entry/common/SurveyStaff.h) and the export's
// staff columns (export/SchemaColumns.cpp).

#include <QString>
#include <cstdint>

namespace fendle {

// The テーブル番号 of a sheet's own table in テーブル名称マスタ; false when
// the registry has no row for it.
bool LookupStaffTableNumber(const QString& owningTable, int32_t& number);

}  // namespace fendle
