#pragma once
// Where the report sheets find a project's pictures: the photo folder
// AppConfig.DataPath & 調査管理番号 & "/Photo/" (photo sheets) or "/Tiku/"
// (location maps, district and spot alike), where the entry forms store
// them. The project's 調査管理番号 and a picture's ファイル名 come from data
// (an imported survey data file set among others), so each must be one path
// component before it reaches a path: a name that is not leaves its picture
// out with one line in the library's log, and the sheet goes on.

#include <QString>

namespace fendle {

// The project's picture folder (ending in "/") of the sub-folder ("Photo",
// "Tiku"); empty, with a log line naming the report entry, when the
// project's 調査管理番号 is no single path component.
QString ProjectPictureFolder(const QString& subFolder, const QString& entryName);

// folder & fileName; empty when the folder is empty or the name is empty,
// and, with a log line naming the report entry, when the name is no single
// path component ("../x.jpg", "a/b.jpg").
QString PictureInFolder(const QString& folder, const QString& fileName, const QString& entryName);

}  // namespace fendle
