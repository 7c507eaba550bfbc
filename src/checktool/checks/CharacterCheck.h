#pragma once
// The platform-dependent character check (機種依存文字チェック): searches the
// text and memo columns of the rows a project's export would write into the
// basic CSV file (the tables 機種依存チェック対象テーブル marks, each with the
// export's row selection) for the active characters of 機種依存文字マスタ,
// and lists every value holding one, with those characters in red.

#include "checktool/shell/ProjectRecord.h"
#include "platform/xlsx/Workbook.h"

#include <QString>

namespace fendle::quandel {

bool ChkString_Check(const GyomuData& g, xlsx::Worksheet* ws);
// Colours red, in the cell's text, every character equal to one of chars.
void ColorCellChars(xlsx::Worksheet* ws, long row, long column, const QString& chars);
// The forbidden entries of the list found in text, concatenated in list order.
QString FindForbidden(const QString& text, const QStringList& forbidden);

}  // namespace fendle::quandel
