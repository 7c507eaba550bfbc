/*
 * Composes two texts from one error, a multi-line one for the box and a single line for the
 * application log, and returns the button pressed. Exceptions and file-operation reasons are
 * turned into calls of ShowErrorMessage, so what is logged and what is shown is decided in one
 * place.
 */
#include "foundation/ErrorBox.h"

#include "foundation/LogFile.h"

namespace fendle {

int ShowErrorMessage(const ErrInfo* err, const QString& text, int style, bool logFlag, bool showFlag)
{
    QString message;
    if (err) {
        message = err->description + QStringLiteral(" [") + QString::number(err->number) + QStringLiteral("]") +
                  QStringLiteral("\r\n\r\n");
        if (!text.isEmpty()) message += text;
    } else {
        message = text;
    }

    // Logging does not depend on showFlag, so an error whose box is suppressed still leaves its
    // line in the log.
    if (c_Log_40* log = AppLog(); log && logFlag) {
        QString line = log->HtmlMode() ? QStringLiteral("<B><FONT Color='Red'><<< Error >>></FONT></B> ")
                                       : QStringLiteral("<<< Error >>> ");
        if (err)
            line += err->description + QStringLiteral(" [") + QString::number(err->number) + QStringLiteral("] ");
        line += text;
        log->SetLogMsg(line);
    }

    if (showFlag) return MessageService::show(message, style, QStringLiteral("エラーメッセージ"));
    return vbOK;
}

int ShowExceptionMessage(const std::exception& e, const QString& text)
{
    // A VbError keeps its own number.
    if (const auto* vb = dynamic_cast<const VbError*>(&e)) return ShowErrorMessage(vb->info(), text);
    ErrInfo err;
    err.number = 3000;
    err.description = QString::fromUtf8(e.what());
    return ShowErrorMessage(err, text);
}

bool ShowFileError(const QString& reason, const QString& tag, bool showFlag)
{
    ShowErrorMessage(reason + QStringLiteral("\r\n\r\n") + tag, vbCritical, true, showFlag);
    return false;
}

}  // namespace fendle
