#pragma once
// The folder picker of the export and import windows and the opening of a
// file with the desktop's program for it.
//
// GetSHBFolderName shows Qt's folder chooser (only folders of the file
// system can be chosen), opened on the initial folder when one is given. The
// callers trim the result, append "/" when it is not empty and lacks one, and
// put it into their folder box; an empty result (cancelled) leaves the box
// as it was.
//
// ShellFileApp opens a file through the desktop (the URL opener of
// foundation/ExcelOps.h, which tests replace) and turns a failure into the
// tool's Japanese message; the caller shows a non-empty text in a warning box.

#include <QString>
#include <QWidget>
#include <functional>

namespace fendle::quandel {

// The chosen folder's path (no trailing "/" except for the root), or "" when
// the user cancels. An empty title becomes "フォルダを選択してください。".
QString GetSHBFolderName(QWidget* owner, const QString& initialFolder, const QString& title);

// Answers the chooser in tests: (owner, initial folder, title) -> folder or "".
using FolderChooser = std::function<QString(QWidget* owner, const QString& initialFolder, const QString& title)>;
void SetFolderChooserForTest(FolderChooser chooser);

// "" when the file was handed to its program; else the message of the
// failure's shell code (GetShellErrorText): a missing folder 3, a missing
// file 2, a file that cannot be read 5, no program for it 31.
QString ShellFileApp(QWidget* owner, const QString& filePath);
// The tool's text of a shell result code ("" above 32).
QString GetShellErrorText(long result);

}  // namespace fendle::quandel
