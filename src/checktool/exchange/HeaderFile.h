#pragma once
// The header file of a survey data file set (K.txt in the project folder, K
// the project's 調査管理番号): title, creation date, project, verifier
// sign-off, versions and the CSV file lines, in CP932 with CR LF. The import
// recognises each line by its label and takes the value after the colon and
// one blank; the labels are padded with half-width or full-width (U+3000)
// blanks as the readers of the set expect.
//
// CreateTxtFile writes the file up to the basic-file line and copies the
// lines from 【業務内容】 to the blank after the catalog-database line to the
// run log; AppendTxtFile adds the literature and unlisted lines. Both name
// the file the same way ("K.txt"), so the appended lines reach it on every
// file system.

#include "checktool/shell/ProjectRecord.h"

#include <QString>
#include <QStringList>

namespace fendle::quandel {

inline constexpr char16_t kHeaderTitle[] = u"Fendleシステム - 調査データファイル";

// The header path of the project folder being exported.
QString HeaderFilePath(const QString& kanriNo);
// The group word of the header: the edition's base-map words for group 3
// with sub-item 2, else 分野名Ｌ of 分野マスタ ("" when there is none).
QString HeaderBunyaName(const GyomuData& g);
// The lines from 【業務内容】 to the blank line after the catalog-database line;
// false (after the error box) when the verifier's sign-off cannot be read.
bool HeaderBodyLines(const GyomuData& g, const VerData& v, QStringList& lines);

bool CreateTxtFile(const GyomuData& g, const VerData& v, const QString& kanriNo);
// Appends line to the header the export made: false without a word when
// nothing stands under its name, false after a box naming why when what
// stands there is anything but a file of its own (a link, never followed,
// one to nothing too).
bool AppendTxtFile(const QString& kanriNo, const QString& line);

}  // namespace fendle::quandel
