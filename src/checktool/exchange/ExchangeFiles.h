#pragma once
// The folder and file routines of the survey data file export and import:
// listing data folders and files, reading a text file of a set, copying one
// file or a folder tree, deleting a folder, and the picture sub-folder of a
// picture kind. Paths use "/"; a folder path handed out ends in "/". String
// arrays are used from index 1 (element 0 empty); a routine that fills one
// appends to what the caller passed.
//
// Links are never followed: a symbolic link in a source tree is neither
// copied nor walked into, and deleting a folder removes a link itself, never
// what it points to. FolderDelete retries the removal of the folder a bounded
// number of times.
//
// ExchangeTextFile writes a text file of a set line by line in CP932, every
// line ending in CR LF, no byte-order mark; it counts the characters that
// CP932 cannot hold (written as "?").

#include "foundation/LogFile.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace fendle::quandel {

// The log of one project's export or one folder's import (its own file,
// emptied first), taking the program's log for as long as it lives.
class ExchangeLog {
public:
    explicit ExchangeLog(const QString& path);
    ~ExchangeLog();
    ExchangeLog(const ExchangeLog&) = delete;
    ExchangeLog& operator=(const ExchangeLog&) = delete;
    c_Log_40& log() { return log_; }
    // A rule of 100 "-" without the time prefix; the time prefix on after it
    // when timeAfter is set.
    void rule(bool timeAfter = true);

private:
    c_Log_40 log_;
    c_Log_40* previous_;
};

// Appends the full path (ending in "/") of every sub-folder of folder that is
// not hidden and not a link, in the order the file system lists them.
void GetDataFolderList(const QString& folder, QStringList& list);
// Appends the full path of every file of folder matching pattern ("*.*" for
// all); hidden files too when hidden is set; sub-folders after the folder's
// own files when recurse is set; window events run before each entry when
// yield is set.
void GetFileList(const QString& folder, QStringList& list, const QString& pattern, bool recurse, bool hidden, bool yield);
// The name of the folder of path (the path itself when it is a folder).
QString GetFolderName(const QString& path);
// Reads a CP932 text file into lines (from index 1). False without a word
// when the file does not exist; False after a box when it cannot be read.
bool ReadTextFile(const QString& path, QStringList& lines);
// フォルダ名 of エクスポート画像フォルダ for the kind, followed by "/"; "" when
// the kind has no row or its folder name is not one path component.
QString GetImageFolderName(int kind);
// Copies one file; logs the missing-source and failed-copy lines (tab, n,
// "件目: File[", source, ...) to the run log. A link is not copied.
bool CopyOneFile(const QString& source, const QString& target, long n);
// Copies a folder tree (both paths end in "/"). A missing source leaves an
// empty target and counts as success.
bool CopyFolderTree(const QString& source, const QString& target);
// Deletes a folder with everything in it (links removed, not followed).
bool FolderDelete(const QString& folder);
// Adds "/" when a non-empty folder path lacks it.
QString WithSlash(const QString& folder);

// One text file of a set, written line by line.
class ExchangeTextFile {
public:
    ExchangeTextFile() = default;
    ~ExchangeTextFile() { Close(); }
    ExchangeTextFile(const ExchangeTextFile&) = delete;
    ExchangeTextFile& operator=(const ExchangeTextFile&) = delete;

    // Replaces (append false) or extends the file. False when it cannot be opened.
    bool Open(const QString& path, bool append = false);
    // Writes text and CR LF; False when the write fails.
    bool WriteLine(QStringView text);
    bool WriteLine(const QString& text) { return WriteLine(QStringView(text)); }
    void Close();
    bool IsOpen() const { return file_.isOpen(); }
    // Characters written as "?" since the file was opened.
    long Unrepresentable() const { return unrepresentable_; }

private:
    QFile file_;
    QByteArray line_;  // the encoded line, kept for the next one
    long unrepresentable_ = 0;
};

// The characters of text that CP932 cannot hold (each written as "?").
int CountUnrepresentable(const QString& text);
// Those characters as "U+XXXX", joined with blanks (for log lines, which are CP932 too).
QString UnrepresentableNames(const QString& text);

}  // namespace fendle::quandel
