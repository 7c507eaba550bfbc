#include "support/ScriptedMessages.h"

#include <gtest/gtest.h>

namespace fendle::test {

ScriptedMessages::ScriptedMessages()
{
    MessageService::setHandler([this](const MessageBoxCall& call) {
        MessageBoxCall c = call;
        if (!queue_.empty()) {
            c.answer = queue_.front();
            queue_.pop_front();
            unscriptedInARow_ = 0;
        } else if (++unscriptedInARow_ > kMaxUnscripted) {
            // A loop that keeps asking (a retry question answered Yes by
            // default) must end: fail the test and answer No / Cancel.
            if (unscriptedInARow_ == kMaxUnscripted + 1)
                ADD_FAILURE() << "more than " << kMaxUnscripted << " unscripted message boxes in a row; last: "
                              << call.text.toStdString();
            const int cancel = MessageService::cancelAnswer(call.style);
            c.answer = cancel ? cancel : (MessageService::answerFits(call.style, vbNo) ? vbNo : vbAbort);
        } else if (call.text.contains(QStringLiteral("出力した帳票を開きますか"))) {
            // A test never opens the spreadsheet program's window: a report
            // run's closing question left unscripted (an earlier box took the
            // scripted No) is answered No.
            c.answer = vbNo;
        } else {
            c.answer = MessageService::defaultAnswer(call.style);
        }
        calls_.append(c);
        return c.answer;
    });
}

ScriptedMessages::~ScriptedMessages() { MessageService::setHandler({}); }

ScriptedMessages& ScriptedMessages::answer(int a)
{
    unscriptedInARow_ = 0;
    queue_.push_back(a);
    return *this;
}

QStringList ScriptedMessages::texts() const
{
    QStringList out;
    for (const MessageBoxCall& c : calls_) out << c.text;
    return out;
}

QStringList ScriptedMessages::titledTexts() const
{
    QStringList out;
    for (const MessageBoxCall& c : calls_) out << c.title + u'|' + c.text;
    return out;
}

}  // namespace fendle::test
