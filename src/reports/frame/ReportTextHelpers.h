#pragma once
// The common text routines of the report modules (m_Prcommon): the group word
// of the report table names, the field-to-text conversions every cell writer
// uses (and the "○" of a Yes/No field), and writing a text box of the report
// sheet.

#include "platform/db/Recordset.h"
#include "platform/text/Value.h"

#include <QString>

namespace fendle {

namespace xlsx {
class Worksheet;
}

// The group word of the report tables ("T_" & word & "_" & sheet title):
// 1 魚類, 2 底生動物, 3 植物, 4 鳥類, 5 両爬哺, 6 昆虫; any other group "".
QString GetBunyaName(long bunyaCode);

// "" for Null (and Empty); otherwise the value as text without leading and
// trailing blanks.
QString NullToText(const Value& value);
QString NullToText(const Field& field);

// The text of a numeric value (numeric text counts) without leading and
// trailing blanks; "0" for Null, an empty text and any other text.
QString NumToText(const Value& value);
QString NumToText(const Field& field);

// An end of a range the sheets print (FormatValueRange): Null where nothing
// was stored (Null, an empty text), so that an end left empty prints the
// other end alone; otherwise NumToText's text.
Value RangeEnd(const Field& field);

// A measured value with its unit ("18.5℃", and "0℃" for a stored 0); ""
// when nothing was stored (Null or an empty text), so that a field sheet
// shows no value, and no unit alone, where nothing was measured. A
// measurement that is never 0 is NonZeroMeasureText (foundation/MeasureTexts.h).
QString MeasuredText(const Field& field, const QString& unit);

// "○" for a true Yes/No field; "" for false and Null.
QString MarkIfTrue(const Field& field);

// Writes text (CR LF made LF) into the text box that is shape shapeIndex
// (from 1) of the sheet, the box the module selected. A missing sheet or
// shape, or a shape that holds no text, shows the error box without a
// procedure tag and gives false; the module goes on with its next step.
bool SetSelectionText(xlsx::Worksheet* ws, int shapeIndex, const QString& text);
// The same for a text the part cannot do without: a sheet that lacks the
// text box (shape shapeIndex, box boxOnPage of page page, both from 1)
// raises VbError saying so, and the part fails instead of being saved
// without that text.
void SetRequiredBoxText(xlsx::Worksheet* ws, int shapeIndex, long page, int boxOnPage, const QString& text);

// The part of a path after its last "\" or ":" (a file name stored with its
// folder); "" for Null and for a path that ends in one of them.
QString GetFileName(const Value& path);

}  // namespace fendle
