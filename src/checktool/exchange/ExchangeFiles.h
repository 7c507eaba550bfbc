#pragma once
// What the survey data file export and import do with files beyond the
// general operations of platform/os/FileOps.h: the run's own log, reading a
// text file of a set, copying one file or a folder tree with the run's log
// line and box, and the picture sub-folder of a picture kind. Paths use "/";
// a folder path handed out ends in "/". String arrays are used from index 1
// (element 0 empty).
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

// Reads a CP932 text file into lines (from index 1). False without a word
// when the file does not exist; False after a box when it cannot be read.
bool ReadTextFile(const QString& path, QStringList& lines);
// フォルダ名 of エクスポート画像フォルダ for the kind, followed by "/"; "" when
// the kind has no row or its folder name is not one path component, and
// also when the table cannot be read (then *failed is set, the box shown).
QString GetImageFolderName(int kind, bool* failed = nullptr);
// Copies one file (os::CopyFile); logs the missing-source and failed-copy
// lines (tab, n, "件目: File[", source, ...) to the run log, and says in a box
// (when the run shows errors) which old file stood in the way.
bool CopyOneFile(const QString& source, const QString& target, long n);
// Copies a folder tree of a project (os::CopyFolderTree) when its
// 調査管理番号, part of one of the paths, is one path component; else, or when
// the copy fails, logs the reason and shows it (when the run shows errors)
// after "[source]のコピーに失敗しました。", with tag.
bool CopyProjectTree(const QString& kanriNo, const QString& source, const QString& target, const QString& tag);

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
