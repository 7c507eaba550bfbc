#pragma once
// A lock a test holds where the code under test must find it held and go on
// at once (os::EntryLock::take never waits), that code running on the test's
// own thread (a start, an opening, an import through its window). Should the
// code wait for it instead, the hold is let go once kHangGuardMs has passed,
// so that the code comes back and the test fails on waited() rather than
// hangs for good.

#include "platform/os/FileSync.h"
#include "support/TestEnv.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace fendle::test {

class GuardedHold {
public:
    // Holds lock (taken by the test) until release(), or until the guard runs out.
    explicit GuardedHold(os::EntryLock lock) : lock_(std::move(lock)), guard_([this] { watch(); }) {}
    ~GuardedHold() { release(); }
    GuardedHold(const GuardedHold&) = delete;
    GuardedHold& operator=(const GuardedHold&) = delete;

    bool holds()
    {
        const std::lock_guard<std::mutex> l(m_);
        return lock_.holds();
    }
    // Lets the lock go, as the test's own step.
    void release()
    {
        {
            const std::lock_guard<std::mutex> l(m_);
            done_ = true;
        }
        cv_.notify_all();
        if (guard_.joinable()) guard_.join();
        lock_.release();
    }
    // Whether the guard had to let the lock go: something waited for it.
    bool waited()
    {
        const std::lock_guard<std::mutex> l(m_);
        return waited_;
    }

private:
    void watch()
    {
        std::unique_lock<std::mutex> l(m_);
        if (cv_.wait_for(l, std::chrono::milliseconds(kHangGuardMs), [this] { return done_; })) return;
        waited_ = true;
        lock_.release();
    }

    std::mutex m_;
    std::condition_variable cv_;
    bool done_ = false;
    bool waited_ = false;
    os::EntryLock lock_;
    std::thread guard_;  // last: it starts watching once the rest is made
};

}  // namespace fendle::test
