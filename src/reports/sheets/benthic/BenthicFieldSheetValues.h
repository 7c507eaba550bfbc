#pragma once
// The value texts the benthic field survey sheets share: the quadrat's size,
// the river-bed gradient and the lists of marks joined by a separator.

#include <QString>
#include <QStringList>

namespace fendle {

class Recordset;

// A field of the current row as the sheets print it: its text ("" for Null),
// its number as text, its whole number (0 for none).
QString BenthicFieldText(Recordset& rs, const QString& field);
QString BenthicFieldNumber(Recordset& rs, const QString& field);
long BenthicFieldCode(Recordset& rs, const QString& field);

// A measurement with its unit ("0" and the unit for a stored 0); "" where
// nothing was measured (Null), never a unit alone.
QString BenthicMeasured(Recordset& rs, const QString& field, const QString& unit = QString());
// The same for a measurement that is never 0 (a depth, an area, a size):
// "" for Null and for 0, which older rows hold where nothing was entered.
QString BenthicNonZero(Recordset& rs, const QString& field, const QString& unit = QString());

// "25cm×25cm×4回" from the three sizes as texts; a size not entered ("" or
// "0": a quadrat is never 0 cm) is left out with its unit, "" when none was.
QString BenthicQuadratSize(const QString& size1, const QString& size2, const QString& size3);
// "1/500" for a gradient other than 0 (as a number), "" else.
QString BenthicGradientText(const QString& gradient);
// The non-empty texts in order, joined by the separator ("A/C").
QString JoinNonEmpty(const QStringList& texts, const QString& separator);

}  // namespace fendle
