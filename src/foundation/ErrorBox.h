#pragma once
// The error box every procedure reports through, and the small file and
// folder routines of the shared module. Paths use "/" as the separator.

#include "platform/text/Value.h"
#include "platform/ui/MessageService.h"

#include <QString>
#include <exception>

namespace fendle {

// Shows (and logs to AppLog) an error: with an error object its description,
// " [number]" and two line breaks come before the text. Returns the button
// pressed, or vbOK when the box is not shown.
int ShowErrorMessage(const ErrInfo* err, const QString& text, int style = vbCritical, bool logFlag = true,
                     bool showFlag = true);
inline int ShowErrorMessage(const ErrInfo& err, const QString& text, int style = vbCritical, bool logFlag = true,
                            bool showFlag = true)
{
    return ShowErrorMessage(&err, text, style, logFlag, showFlag);
}
inline int ShowErrorMessage(const QString& text, int style = vbCritical, bool logFlag = true, bool showFlag = true)
{
    return ShowErrorMessage(nullptr, text, style, logFlag, showFlag);
}

// A caught exception in the error box: a VbError with its number and text,
// any other as error 3000 with its message.
int ShowExceptionMessage(const std::exception& e, const QString& text = QString());

bool FileDelete(const QString& path);
bool CreateDir(const QString& folder);
bool EnsureFolder(const QString& folder, bool create, bool ask);
QString SplitPath(const QString& path, int part);
QString CheckFileName(const QString& path, const QString& expectedEnding);
QString GetVersionText();

// True when text can stand as one component of a path built from data (a
// project's 調査管理番号, a stored file name): not blank, not "." or "..",
// no separator, drive colon or control character.
bool IsSinglePathComponent(const QString& text);

// The program folder (VB's App.Path): no trailing separator.
QString AppPath();
void SetAppPath(const QString& folder);  // tests and the report library

// Test hook: makes the next folder creations fail (count), to exercise retries.
void SetCreateDirFailuresForTest(int count);

}  // namespace fendle
