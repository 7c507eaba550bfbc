#pragma once
// The file and folder operations every floor uses: making a folder path step
// by step, deleting a file, copying a file or a folder tree, listing a
// folder's files and sub-folders, and the small path helpers. A whole folder
// is taken away with os::RemoveEntry (FileSync.h), in one synced rename
// before anything of it is removed.
// Paths use "/" as the separator; a folder path handed out ends in "/". A
// routine that fills a string list appends to what the caller passed.
//
// Each operation reports by its result and, when it fails, a reason in
// *error (Japanese, naming the path): none shows a box. A caller that tells
// the user shows the reason in its own box (foundation: ShowFileError).
//
// Links are never followed: a symbolic link in a source tree is neither
// copied nor walked into, and deleting a folder removes a link itself, never
// what it points to.

#include <QString>
#include <QStringList>

namespace fendle::os {

// Adds "/" when a non-empty folder path lacks it.
QString WithSlash(const QString& folder);
// Drops one trailing "/" (a folder path as the name of the folder itself).
QString WithoutSlash(const QString& folder);
// part 0: the name after the last "/" (the whole path without one); part 1:
// what comes before that name, ending in "/" ("" without one); else "".
QString SplitPath(const QString& path, int part);
// The name of the folder of path (of the path itself when it is a folder).
QString GetFolderName(const QString& path);
// Empty when path names an existing file whose name ends in expectedEnding
// (case ignored); else why not ("ファイル名が空白です。", …).
QString CheckFileName(const QString& path, const QString& expectedEnding);

// Makes every missing folder of a path, one step at a time; the server of a
// network path ("//server/") is never made. A step that fails is
// tried again; the twelfth failure ends it. True when the folder exists.
bool CreateDir(const QString& folder, QString* error = nullptr);
// True when folder (ending in "/") is a folder; when it is missing and create
// is set, makes it (a caller that asks the user first asks before it calls).
// False without a reason for a blank path, one without the final "/", a file
// of that name, or a missing folder not to be made.
bool EnsureFolder(const QString& folder, bool create, QString* error = nullptr);
// Deletes a file or a link (a missing one counts as deleted); a folder, or a
// link to one, is refused.
bool FileDelete(const QString& path, QString* error = nullptr);

// How a copy of one file ended.
enum class CopyResult {
    Copied,
    SourceMissing,   // no regular file at the source (a link is not copied)
    TargetInTheWay,  // a file, link or folder at the target that could not be deleted
    Failed,          // the copy itself failed
};
// Copies one file over whatever file or link is at target.
CopyResult CopyFile(const QString& source, const QString& target, QString* error = nullptr);
// Copies a folder tree (both paths end in "/"): the files, hidden ones too,
// and the sub-folders that are not hidden. A missing source leaves an empty
// target and counts as success. The first file or folder that fails ends the
// copy; what was copied before it stays.
bool CopyFolderTree(const QString& source, const QString& target, QString* error = nullptr);

// Appends the full path (ending in "/") of every sub-folder of folder that is
// not hidden and not a link, in the order the file system lists them.
void GetDataFolderList(const QString& folder, QStringList& list);
// Appends the full path of every file of folder matching pattern ("*.*" for
// all); hidden files too when hidden is set; sub-folders after the folder's
// own files when recurse is set; window events run before each entry when
// yield is set.
void GetFileList(const QString& folder, QStringList& list, const QString& pattern, bool recurse, bool hidden,
                 bool yield);

// Tests only: the next count folder steps of CreateDir fail (to exercise its retries).
void SetCreateDirFailuresForTest(int count);

}  // namespace fendle::os
