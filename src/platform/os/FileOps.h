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
// copied nor walked into (a source that is itself a link is refused),
// deleting a folder removes a link itself, never what it points to, and
// nothing is written through a link: every file this layer writes is made
// with O_CREAT | O_EXCL | O_NOFOLLOW or opened, when it stands, with
// O_NOFOLLOW and only as a regular file of one name (OpenFileForWriting),
// and below the root of a LinkFreeBelow (a folder others may write) every
// folder on the way is opened without following a link too.
//
// What came from outside (a survey data file set) is read through one rule,
// OutsideFolder below: nothing below the folder is reached through a link,
// and no name from it becomes a hidden entry of ours.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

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
// Below the root of a LinkFreeBelow, each folder from the root is opened or
// made without following a link: a link or a file on the way is refused.
bool CreateDir(const QString& folder, QString* error = nullptr);
// True when folder (ending in "/") is a folder; when it is missing and create
// is set, makes it (a caller that asks the user first asks before it calls).
// False without a reason for a blank path, one without the final "/", a file
// of that name, or a missing folder not to be made.
bool EnsureFolder(const QString& folder, bool create, QString* error = nullptr);
// Deletes a file or a link (a missing one counts as deleted); a folder, or a
// link to one, is refused. Below the root of a LinkFreeBelow, the folder is
// reached from the root without following a link (a link on the way refuses
// the deletion, naming it, and nothing outside is removed), and a link under
// the name is removed itself.
bool FileDelete(const QString& path, QString* error = nullptr);

// True when text, taken from data or from outside (a file name a row holds,
// an entry of a survey data file set), can name a file or folder of ours: one
// path component (IsSinglePathComponent) that is not hidden. A name
// beginning with "." is the programs' own (a set's journal, a temporary, an
// import's mark), so nothing from outside ever takes that shape.
bool IsPlainName(const QString& text);

// How OpenFileForWriting takes the name.
enum class Opening {
    New,      // makes the file: anything standing under the name refuses it
    Replace,  // a regular file under the name is removed first, then as New
    Append,   // the regular file under the name, at its end; a new one when nothing is there
};
// Opens a file for writing without ever writing through a link: a new file
// is made with O_CREAT | O_EXCL | O_NOFOLLOW (a link planted under its name
// refuses it), an existing one opened with O_NOFOLLOW, and only a regular
// file of one name is written (a second hard link may be a file elsewhere).
// Below the root of a LinkFreeBelow, every folder on the way from the root
// is opened without following a link as well. The open descriptor
// (close-on-exec, the caller's to close), or -1 with the reason naming the
// path: "[…]はリンクのため書き込めません。", a folder, another kind, a file of
// two names, or the system's reason.
int OpenFileForWriting(const QString& path, Opening how, QString* error = nullptr);

// While it lives, whatever this layer writes or deletes below root
// (OpenFileForWriting, CreateDir, CopyFile and CopyFolderTree as targets,
// FileDelete) is reached from root
// one folder at a time, each opened without following a link (O_NOFOLLOW),
// so that a link planted on the way refuses the write, naming the link. For
// a folder others may write while a run works in it: a survey data file set
// being imported (its log), an export's work folder. root itself is opened
// without following a link; what lies above it is the caller's path.
class LinkFreeBelow {
public:
    explicit LinkFreeBelow(const QString& root);
    ~LinkFreeBelow();
    LinkFreeBelow(const LinkFreeBelow&) = delete;
    LinkFreeBelow& operator=(const LinkFreeBelow&) = delete;

private:
    QString root_;
};

// How a copy of one file ended.
enum class CopyResult {
    Copied,
    SourceMissing,   // no regular file at the source (a link is not copied)
    TargetInTheWay,  // a folder at the target, or a file there that could not be deleted
    TargetRefused,   // a link or another kind at the target, or a link on its way below a LinkFreeBelow root: never followed nor removed
    Failed,          // the copy itself failed
    Refused,         // OutsideFolder: the source is not read (a link or a hidden name on its way, not a file)
};
// Copies one file over the regular file at target (removed first), making
// the new one as OpenFileForWriting makes a new file; a link at target is
// refused, never followed nor removed.
CopyResult CopyFile(const QString& source, const QString& target, QString* error = nullptr);
// What a tree copy takes of the hidden entries (names beginning with ".").
enum class HiddenEntries {
    Files,  // the hidden files, not the hidden sub-folders
    None,   // none: the programs' working entries never travel in a set
};
// Copies a folder tree (both paths end in "/"): the files and the
// sub-folders that are not hidden, and the hidden files unless hidden is
// None. A missing source leaves an empty target and counts as success; a
// source that is a link or is not a folder is refused. The first file or
// folder that fails ends the copy; what was copied before it stays.
bool CopyFolderTree(const QString& source, const QString& target, QString* error = nullptr,
                    HiddenEntries hidden = HiddenEntries::Files);

// What stands at a path below an OutsideFolder.
enum class EntryKind { Missing, File, Folder };

// A folder that came from outside (a survey data file set), read and never
// trusted. Every entry below root is reached one component at a time from
// root, each opened without following a link (O_NOFOLLOW), so nothing
// outside the folder is ever read through it. Refused, with the reason
// naming the path: a link on the way or at the entry, a file of more names
// than one (a hard link: the same file may stand outside), a hidden name on
// the way or at the entry (also root's own name), a component on the way
// that is a file, an entry that is neither a regular file nor a folder (a
// pipe, a device). Paths below root are relative, "/" between components;
// "" is root itself. Nothing here writes below root.
class OutsideFolder {
public:
    OutsideFolder() = default;
    explicit OutsideFolder(const QString& root);

    // root, ending in "/".
    const QString& root() const { return root_; }
    // root followed by relative.
    QString path(const QString& relative) const { return root_ + relative; }

    // What is at relative. False, with the reason, when it is refused.
    bool kindOf(const QString& relative, EntryKind& kind, QString* error = nullptr) const;
    // The whole of the regular file at relative, in pieces handed to sink in
    // order (a sink that gives false ends the read, and the result is false
    // without a reason of ours). False with the reason when the file is
    // missing or refused or cannot be read, or is over maxBytes (its size
    // when it is opened, or what it gives while it is read; negative: no
    // bound): "[…]は大きすぎるため読み込めません（…）。".
    bool readFile(const QString& relative, const std::function<bool(const QByteArray&)>& sink, QString* error = nullptr,
                  qint64 maxBytes = -1) const;
    // The same into bytes, whole: the caller says how much it takes.
    bool readFile(const QString& relative, QByteArray& bytes, qint64 maxBytes, QString* error = nullptr) const;
    // Copies the regular file at relative over whatever file or link is at
    // target: SourceMissing when nothing is there (a folder on the way
    // missing too), Refused when it is refused; else as CopyFile.
    CopyResult copyFile(const QString& relative, const QString& target, QString* error = nullptr) const;
    // Copies the folder at relative whole into the folder target (ending in
    // "/", made when missing): every file and sub-folder. Nothing at
    // relative leaves an empty target and counts as success. Refused (false)
    // at the first entry that is refused (a link or a hidden name anywhere
    // in the tree, a file at relative itself); the first file or folder that
    // fails ends the copy; what was copied before it stays.
    bool copyFolder(const QString& relative, const QString& target, QString* error = nullptr) const;
    // What copyFolder would refuse, found without copying anything: true
    // when nothing is at relative or every entry of the tree can be copied.
    bool checkFolder(const QString& relative, QString* error = nullptr) const;
    // Appends the names of the sub-folders of the folder at relative, in
    // name order (nothing when it is missing); files beside them are passed
    // over. False, with the reason, when the folder or one of its entries is
    // refused.
    bool subFolders(const QString& relative, QStringList& names, QString* error = nullptr) const;

private:
    QString root_;
};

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
// Tests only: while set, a copy of one file (CopyFile, OutsideFolder) to a
// target the hook answers true for fails as a write the disk refused would
// (Failed, nothing left at the target); an empty hook ends it.
void SetCopyFailureForTest(std::function<bool(const QString& target)> hook);

}  // namespace fendle::os
