#pragma once
// The columns of a survey table whose values a receiving database set gives
// anew when a survey data file set is imported: the project, setting, method,
// catalogue, literature, section and place keys, and every AutoNumber column
// of the table (read from the open input database).

#include <QString>

namespace fendle::test {

bool ExchangeRenumbered(const QString& table, const QString& column);

}  // namespace fendle::test
