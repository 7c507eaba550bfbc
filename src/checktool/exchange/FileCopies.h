#pragma once
// The file copies of a survey data file set: the project's map folder and
// report folder (DataPath/K/GIS/ and DataPath/K/output/) into Apri/ of the
// set, and the picture files the picture columns name, between
// DataPath/K/<kind folder>/ and Pic/<kind folder>/ of a set, in either
// direction. A picture name or a 調査管理番号 that is not one path component
// is never joined into a path: a log line and no copy.

#include <QString>

namespace fendle::quandel {

bool CopyGISFiles(const QString& kanriNo, const QString& target);
bool CopyExcelFiles(const QString& kanriNo, const QString& target);
// Export: DataPath/K/<kind>/name -> projectFolder/Pic/<kind>/name. A picture
// the data folder lacks, or whose name is not one path component, costs its
// log line and gives true (the data are as the surveyor left them); false
// when it could not be written into the set, which then fails.
bool CopyExportPicFile(const QString& fileName, const QString& kanriNo, const QString& projectFolder, long n, int kind);
// Import: dataFolder/Pic/<kind>/name -> DataPath/K/<kind>/name; false for
// any picture not copied (the import records it in the picture flag).
bool CopyInportPicFile(const QString& fileName, const QString& kanriNo, const QString& dataFolder, long n, int kind);

}  // namespace fendle::quandel
