#pragma once
// The quantity checks of the checking tool: the survey-quantity check
// (調査数量チェック: the project's districts and the seasons of its rounds)
// and the species lists (現地調査確認種数チェック, mode 1: species with a code;
// 未掲載種チェック, mode 2: species without a catalog code, that is code 0,
// Null or a code of the user's unlisted taxa). The lists read the result
// tables the species-check settings mark for the check, one entry per
// distinct (目録階層コード, 種コード, 種名), and take order, family and
// scientific name from the catalog view 目録.

#include "checktool/shell/ProjectRecord.h"
#include "platform/xlsx/Workbook.h"

#include <QString>
#include <vector>

namespace fendle::quandel {

struct KekkaSyuData {
    int 目録階層コード = -1;  // -1 when Null
    int32_t 種コード = 0;     // 0 when Null
    QString 種名;
    QString 目名;
    QString 科名;
    QString 学名;
};

bool ChkSuryo_Check(const GyomuData& g, xlsx::Worksheet* ws);
// "3 地区"; "" when the project has no district, and after the error box
// (then *failed is set: the check stops).
QString ChkSuryo_GetTikuCnt(const GyomuData& g, bool* failed = nullptr);
// "2 回（春季、秋季）": the distinct seasons of the rounds; "" when none, and
// after the error box (then *failed is set).
QString ChkSuryo_GetKaiCnt(const GyomuData& g, bool* failed = nullptr);

bool ChkSyuCnt_Check(int mode, const GyomuData& g, xlsx::Worksheet* ws);
// The species list of the mode (in the order the query returns it; empty
// when no table is marked for the check); false after the error box.
bool GetKekkaSyuData(int mode, const GyomuData& g, std::vector<KekkaSyuData>& list);
// Fills 目名, 科名 and 学名 from 目録; false after the error box.
bool GetMokurokuName(std::vector<KekkaSyuData>& list);

}  // namespace fendle::quandel
