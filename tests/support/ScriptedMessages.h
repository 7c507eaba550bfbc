#pragma once
// Answers every message box from a script and records it. Unscripted boxes
// get their default button (No for a report run's question whether to open
// what it made) and are recorded too, so tests can assert on them;
// past 200 unscripted boxes in a row the test fails and boxes get No/Cancel,
// so a question asked in a loop cannot hang a test.

#include "platform/ui/MessageService.h"

#include <QList>
#include <QStringList>
#include <deque>

namespace fendle::test {

class ScriptedMessages {
public:
    ScriptedMessages();
    ~ScriptedMessages();
    ScriptedMessages(const ScriptedMessages&) = delete;
    ScriptedMessages& operator=(const ScriptedMessages&) = delete;

    // Queues answers for the next boxes, in order.
    ScriptedMessages& answer(int a);
    const QList<MessageBoxCall>& calls() const { return calls_; }
    int count() const { return static_cast<int>(calls_.size()); }
    const MessageBoxCall& last() const { return calls_.last(); }
    int unusedAnswers() const { return static_cast<int>(queue_.size()); }
    // Forgets the boxes recorded; the test has looked at them, so the count
    // of unscripted boxes in a row (a loop that keeps asking) starts again.
    void clear()
    {
        calls_.clear();
        unscriptedInARow_ = 0;
    }
    // The texts of the boxes shown, in order.
    QStringList texts() const;
    // "title|text" of each box shown, in order.
    QStringList titledTexts() const;

private:
    static constexpr int kMaxUnscripted = 200;
    int unscriptedInARow_ = 0;
    std::deque<int> queue_;
    QList<MessageBoxCall> calls_;
};

}  // namespace fendle::test
