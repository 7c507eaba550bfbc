#pragma once
// The program folder (VB's App.Path) and the check that a text taken from
// data can stand as one component of a path. Paths use "/" as the separator.

#include <QString>

namespace fendle {

// The program folder without a trailing separator: the folder set with
// SetAppPath, else the running program's folder.
QString AppPath();
void SetAppPath(const QString& folder);  // tests and the report library

// True when text can stand as one component of a path built from data (a
// project's 調査管理番号, a stored file name): not blank, not "." or "..",
// no separator, drive colon or control character.
bool IsSinglePathComponent(const QString& text);

}  // namespace fendle
