#pragma once
// Cell texts several of the common report sheets write the same way: the
// publication year of a document, a person with the affiliation below the
// name, and a date split after its year.

#include "platform/db/Recordset.h"
#include "reports/frame/ReportRunner.h"

#include <QString>
#include <array>

namespace fendle {

// The year of a document as the literature sheets show it: the field's text
// when the field is a number other than 0; "" for Null, an empty or
// non-numeric text and 0, so the cell keeps what the template has.
QString NonZeroYearText(const Field& field);

// name & CR LF & "(" & affiliation & ")" when the affiliation is not empty,
// else the name alone.
QString PersonWithAffiliation(const QString& name, const QString& affiliation);

// A formatted date on two lines: its first five characters (the year with
// its mark), CR LF, the rest ("2015年" / "6月1日"); "" stays "".
QString TwoLineDate(const QString& formatted);

}  // namespace fendle
