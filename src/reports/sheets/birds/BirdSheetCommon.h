#pragma once
// What the bird report sheets share: the names of their report tables by
// group word, the counts of a sheet's numbered tables, and the texts of a
// survey round that several field sheets print alike (weather and wind,
// date with weekday, observation times, area marks).

#include "platform/db/Recordset.h"

#include <QString>
#include <functional>
#include <initializer_list>

namespace fendle {

namespace xlsx {
class Worksheet;
}

// The frame of a bird entry: the template sheet copied under the report's
// name (False when that failed: the copy has said why), its automatic page
// breaks hidden, then `fill` writes it and gives the result. A cancel
// (CheckBirdCancel) ends it with False and no box, so nothing is saved; any
// other error shows the one "[tag]" box and gives False.
bool RunBirdSheet(const QString& tag, const QString& sheetName, const std::function<bool(xlsx::Worksheet*)>& fill);

// Lets pending window events run; ends the sheet (RunBirdSheet gives False)
// when the user has cancelled.
void CheckBirdCancel();

// "T_" + the project's group word + "_" + title ("T_鳥類_現地記録票（集団分布地）_2").
QString BirdTable(const QString& title);

// The records of the project in the numbered tables title_n (n from the
// list), added up. Throws SheetAborted when one cannot be opened (the open
// has told the user).
long CountBirdTables(const QString& title, std::initializer_list<int> numbers);

// "天気：" word "、風力：" force: the word is 天候その他 when 天候コード is 99
// (code 99 with no text shows no word), else 天候; either part left out
// when empty.
QString BirdWeatherText(Recordset& rs);

// "yyyy年m月d日　曜日" of the field (empty when the field is).
QString BirdDateText(Recordset& rs, const QString& field);

// The two times of a round without their seconds, joined by " から " when
// both are there; one alone keeps " から" on its side ("6:30 から",
// "から 11:30"), nothing when neither is.
QString BirdTimeText(Recordset& rs, const QString& from, const QString& to);

// The mark of an area or share: "＋" for a number below 10 (rounded, halves
// to even) and for any text that is no number, a number of 10 or more as
// given, nothing for an empty text.
QString BirdAreaMark(const QString& text);

}  // namespace fendle
