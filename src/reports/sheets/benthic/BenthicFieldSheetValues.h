#pragma once
// The value texts the benthic field survey sheets share: the quadrat's size
// and the lists of marks joined by a separator. A measurement that is never
// 0 and the river-bed gradient are NonZeroMeasureText and GradientText
// (foundation/MeasureTexts.h).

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

// "25cm×25cm×4回" from the three sizes as texts; a size not entered ("" or
// "0": a quadrat is never 0 cm) is left out with its unit, "" when none was.
QString BenthicQuadratSize(const QString& size1, const QString& size2, const QString& size3);
// The non-empty texts in order, joined by the separator ("A/C").
QString JoinNonEmpty(const QStringList& texts, const QString& separator);

}  // namespace fendle
