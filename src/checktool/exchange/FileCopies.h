#pragma once
// The file copies of a survey data file set: the project's map folder and
// report folder (DataPath/K/GIS/ and DataPath/K/output/) into Apri/ of the
// set, and the picture files the picture columns name, between
// DataPath/K/<kind folder>/ and Pic/<kind folder>/ of a set, in either
// direction. A picture name that is not a plain name (os::IsPlainName: one
// path component, not hidden) or a 調査管理番号 that is not one path
// component is never joined into a path: a log line and no copy. On import
// the set is read through os::OutsideFolder.

#include <QString>

namespace fendle::os {
class OutsideFolder;
}

namespace fendle::quandel {

bool CopyGISFiles(const QString& kanriNo, const QString& target);
bool CopyExcelFiles(const QString& kanriNo, const QString& target);
// Export: DataPath/K/<kind>/name -> projectFolder/Pic/<kind>/name. A picture
// the data folder lacks, or whose name is not a plain name, costs its log
// line and gives true (the data are as the surveyor left them); false when
// it could not be written into the set, which then fails.
bool CopyExportPicFile(const QString& fileName, const QString& kanriNo, const QString& projectFolder, long n, int kind);

// How the import's copy of one picture ended.
enum class InportPicture {
    Copied,       // copied, or no name to copy
    NotInSet,     // the set lacks it: a finding about the set (the picture flag)
    NameRefused,  // its name is not a plain name: not copied (the picture flag, and the run's notes)
    Failed,       // it could not be read or written (the kind's folder name, the data folder, a damaged set): the import stops
};
// Import: set/Pic/<kind>/name -> DataPath/K/<kind>/name. Each way it ends
// writes its log line; Failed is the run's cause (LogCause).
InportPicture CopyInportPicFile(const QString& fileName, const QString& kanriNo, const os::OutsideFolder& set, long n, int kind);

}  // namespace fendle::quandel
