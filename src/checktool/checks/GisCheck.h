#pragma once
// The GIS format check (GIS整合性チェック): the map-data format check of
// src/platform/gis examines the project's map folder (DataPath/K/GIS/) and
// writes its findings as a CSV file to the path the runner gives. The check
// passes the project's 調査管理番号, its group (32 for the environment base
// map: group 3 with 種別コード 2) and the edition (0 river, 1 otherwise).
// It succeeds only when the result file exists afterwards.

#include "checktool/shell/ProjectRecord.h"

#include <QString>
#include <cstdint>

namespace fendle::quandel {

// The group code handed to the map check: BCode, or 32 for the base map.
int16_t GisGroupCode(const GyomuData& g);

bool ChkGisFormat_Check(const GyomuData& g, const QString& resultPath);

}  // namespace fendle::quandel
