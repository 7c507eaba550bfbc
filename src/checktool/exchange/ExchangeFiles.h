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
//
// A set being imported is outside input: everything read from it goes
// through os::OutsideFolder (no link on the way, no hidden name), and what a
// refusal found is said where it is found (LogCause), so that the box the
// run ends with names it.

#include "foundation/LogFile.h"
#include "platform/os/FileOps.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace fendle::quandel {

// The log of one project's export or one folder's import (its own file,
// emptied first), taking the program's log for as long as it lives. It
// stands in a folder others may write (the set, the export's work folder):
// it is written only as a file of its own, never through a link
// (c_Log_40::LogFileStart), and a start or a write that fails shows no box:
// the run tells its reason once (failure()) and does not end as done.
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
    // Why the run stops, said where it was found: the line goes into the log
    // (after a tab), and the first one said is the run's cause, with the
    // place in hand then before it unless atPlace is off (a cause of the
    // program's own folders, not of the file in hand).
    void stop(const QString& text, bool atPlace = true);
    // Why the log could not be started or written ("" when it was).
    const QString& failure() const { return log_.failure(); }
    // The file and table in hand, named before a cause found there ("" for none).
    void setPlace(const QString& place) { place_ = place; }
    // The first cause said ("" when none was).
    const QString& cause() const { return cause_; }
    // The log of the run in hand, or null.
    static ExchangeLog* Current();

private:
    c_Log_40 log_;
    c_Log_40* previous_;
    ExchangeLog* outer_;
    QString place_, cause_;
};

// Why the run stops (ExchangeLog::stop of the run's log); without one, a
// line of the program's log when one is open.
void LogCause(const QString& text);
// The same for a cause that is not the file's in hand (the data folder, the
// program's own settings): said without the file and table before it.
void LogOwnCause(const QString& text);

// The bounds on a text file of a set being read (far above any survey's:
// docs/design/checktool-exchange.md): a file over kSetFileMaxBytes or a line
// over kSetLineMaxBytes is refused before it is read on, with its reason.
inline constexpr qint64 kSetFileMaxBytes = qint64(256) << 20;
inline constexpr qint64 kSetLineMaxBytes = qint64(1) << 20;

// Reads a CP932 text file into lines (from index 1), as a set's file is
// read. False without a word when the file does not exist; False after a
// box when it cannot be read.
bool ReadTextFile(const QString& path, QStringList& lines);
// Reads the CP932 text file at relative below a set into lines (from index
// 1), line by line: the lines between CR LF pairs, each decoded on its own,
// never the file whole in memory. False, with the reason naming the path
// and no box, when it is missing, refused (os::OutsideFolder) or cannot be
// read, or is over the bounds (a file over kSetFileMaxBytes, a line over
// kSetLineMaxBytes).
bool ReadTextFile(const os::OutsideFolder& set, const QString& relative, QStringList& lines, QString* why);
// フォルダ名 of エクスポート画像フォルダ for the kind, followed by "/"; "" when
// the kind has no row or its folder name is not one path component, and
// also when the table cannot be read (then *failed is set, the box shown).
QString GetImageFolderName(int kind, bool* failed = nullptr);
// Copies one file (os::CopyFile); logs the missing-source and failed-copy
// lines (tab, n, "件目: File[", source, ...) to the run log, and says in a box
// (when the run shows errors) which old file stood in the way.
bool CopyOneFile(const QString& source, const QString& target, long n);
// What CopyOneFile says of a copy that ended as result (why: the reason the
// copy gave): nothing for Copied; a refused source is a cause (LogCause).
void SayCopyResult(os::CopyResult result, const QString& why, const QString& source, const QString& target, long n);
// Copies a folder tree of a project into a set (os::CopyFolderTree; hidden
// entries, the programs' working entries, never travel) when its
// 調査管理番号, part of one of the paths, is one path component; else, or when
// the copy fails, logs the reason and shows it (when the run shows errors)
// after "[source]のコピーに失敗しました。", with tag.
bool CopyProjectTree(const QString& kanriNo, const QString& source, const QString& target, const QString& tag);
// The same from the folder relative of a set being imported into target
// (os::OutsideFolder::copyFolder: a link or a hidden name in it, or a file
// where the folder goes, is refused); the reason is the run's cause.
bool CopySetTree(const QString& kanriNo, const os::OutsideFolder& set, const QString& relative, const QString& target, const QString& tag);

// One text file of a set, written line by line.
class ExchangeTextFile {
public:
    ExchangeTextFile() = default;
    ~ExchangeTextFile() { Close(); }
    ExchangeTextFile(const ExchangeTextFile&) = delete;
    ExchangeTextFile& operator=(const ExchangeTextFile&) = delete;

    // Replaces (append false) or extends the file, as the os layer writes a
    // file (os::OpenFileForWriting: never through a link). False, with the
    // reason in why, when it cannot be opened.
    bool Open(const QString& path, bool append = false, QString* why = nullptr);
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
