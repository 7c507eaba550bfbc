#pragma once
// The error box every procedure reports through. The program folder and the
// path-component check come from platform/os (included here for the callers);
// the file and folder operations are platform/os/FileOps.h, whose reasons a
// caller shows with ShowFileError.

#include "platform/os/ProgramFolder.h"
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

// The reason a file or folder operation gave, in the error box (logged;
// shown when showFlag is set): the reason, two line breaks and tag. Returns
// false, for a caller that gives up: `return ShowFileError(why, tag);`.
bool ShowFileError(const QString& reason, const QString& tag, bool showFlag = true);

}  // namespace fendle
