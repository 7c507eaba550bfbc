/*
 * Turns database values into the text a report cell shows and puts text into the text boxes of a
 * sheet. The helpers keep no state and can be called in any order. They differ mainly in their
 * answer to missing input: some give an empty text, some "0" or Null, and of the two text box
 * writers one shows a message and returns False while the other throws.
 */
#include "reports/frame/ReportTextHelpers.h"

#include "foundation/ErrorBox.h"
#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"

namespace fendle {

// An unknown code gives an empty string and no error, so a caller can test for it.
QString GetBunyaName(long bunyaCode)
{
    switch (bunyaCode) {
    case 1: return QStringLiteral("魚類");
    case 2: return QStringLiteral("底生動物");
    case 3: return QStringLiteral("植物");
    case 4: return QStringLiteral("鳥類");
    case 5: return QStringLiteral("両爬哺");
    case 6: return QStringLiteral("昆虫");
    default: return QString();
    }
}

QString NullToText(const Value& value)
{
    if (value.isNullOrEmpty()) return QString();
    return vb::Trim(vb::CStr(value));
}

QString NullToText(const Field& field) { return NullToText(field.Value()); }

// Null, dates and text that is not numeric all become "0". A numeric text is only trimmed, not
// converted, so its digits stay as stored.
QString NumToText(const Value& value)
{
    if (value.isNullOrEmpty() || value.isDate() || !vb::IsNumeric(value)) return QStringLiteral("0");
    return vb::Trim(vb::CStr(value));
}

QString NumToText(const Field& field) { return NumToText(field.Value()); }

// Keeps a missing end apart from an end of zero: null, empty or blank-only text gives Null, where
// NumToText alone would give "0". Other text that is not numeric still becomes "0".
Value RangeEnd(const Field& field)
{
    const Value v = field.Value();
    if (v.isNullOrEmpty() || (v.isString() && v.rawString().trimmed().isEmpty())) return Value::null();
    return Value(NumToText(v));
}

QString MeasuredText(const Field& field, const QString& unit)
{
    const QString text = NullToText(field);
    // The unit appears only behind a value: "12" with unit "cm" gives "12cm", a null field gives
    // nothing rather than a lone "cm".
    return text.isEmpty() ? QString() : text + unit;
}

QString MarkIfTrue(const Field& field)
{
    const Value v = field.Value();
    // Tested before CBool, which in VB raises an error for Null.
    if (v.isNull() || v.isEmpty()) return QString();
    return vb::CBool(v) ? QStringLiteral("○") : QString();
}

bool SetSelectionText(xlsx::Worksheet* ws, int shapeIndex, const QString& text)
{
    xlsx::Shape* shape = ws ? ws->shape(shapeIndex) : nullptr;
    if (!shape || !shape->hasText()) {
        // Error 438 stands for a shape that cannot hold text, error 9 for an index without a shape
        // or a missing sheet.
        const ErrInfo err = shape ? ErrInfo{438, QStringLiteral("オブジェクトは、このプロパティまたはメソッドをサポートしていません。"), {}}
                                  : ErrInfo{9, QStringLiteral("インデックスが有効範囲にありません。"), {}};
        ShowErrorMessage(err, QString(), vbCritical, true, true);
        return false;
    }
    ws->setShapeText(shape, ToExcelLineBreaks(text));
    return true;
}

// shapeIndex alone finds the box; page and boxOnPage only tell the user in the message which box
// is missing. Thrown inside a module's writer, the error ends the whole sheet in RunReportModule.
void SetRequiredBoxText(xlsx::Worksheet* ws, int shapeIndex, long page, int boxOnPage, const QString& text)
{
    xlsx::Shape* shape = ws ? ws->shape(shapeIndex) : nullptr;
    if (!shape || !shape->hasText())
        throw VbError(9, QStringLiteral("帳票のひな形シート「%1」に%2ページ目の%3番目の文字枠がありません。")
                             .arg(ws ? ws->name() : QString())
                             .arg(page)
                             .arg(boxOnPage));
    ws->setShapeText(shape, ToExcelLineBreaks(text));
}

QString GetFileName(const Value& path)
{
    if (path.isNullOrEmpty()) return QString();
    const QString text = vb::CStr(path);
    // Steps back from the end to just behind the last backslash or colon: "C:\data\a.jpg" and
    // "C:a.jpg" both give "a.jpg". Without a separator the whole text is returned, with one at the
    // end an empty text. A forward slash does not separate.
    qsizetype start = text.size();
    while (start > 0 && text[start - 1] != u'\\' && text[start - 1] != u':') --start;
    return text.mid(start);
}

}  // namespace fendle
