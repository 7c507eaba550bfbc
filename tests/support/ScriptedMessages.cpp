#include "support/ScriptedMessages.h"

namespace fendle::test {

ScriptedMessages::ScriptedMessages()
{
    MessageService::setHandler([this](const MessageBoxCall& call) {
        MessageBoxCall c = call;
        if (!queue_.empty()) {
            c.answer = queue_.front();
            queue_.pop_front();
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
    queue_.push_back(a);
    return *this;
}

}  // namespace fendle::test
