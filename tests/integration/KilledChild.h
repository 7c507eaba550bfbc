#pragma once
// A piece of work run in a child process and killed there with SIGKILL at a
// point of its own choosing, as a power cut or `kill -9` would end it: the
// child calls PauseForKill(note) from inside the work (a test hook placed
// mid-transaction), the note goes to the parent through a pipe, the child
// waits, and the parent kills it. Nothing of the child's teardown runs.
//
// The parent must hold no open database connection while the child runs:
// the child opens its own handles. Threads of the parent do not exist in the
// child; the shared thread pool is emptied before the fork.

#include <QByteArray>
#include <QString>
#include <QCoreApplication>
#include <QEvent>
#include <QThreadPool>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fendle::test {

struct KilledChildOutcome {
    bool paused = false;         // the child reached its pause point
    bool killed = false;         // and ended by SIGKILL
    QString note;                // what the child said at the pause (or why it did not pause)
};

namespace killed_child_detail {
inline int& writeEnd()
{
    static int fd = -1;
    return fd;
}
inline void sendLine(const QByteArray& text)
{
    QByteArray line = text;
    line.replace('\n', ' ');
    line += '\n';
    const char* p = line.constData();
    qsizetype left = line.size();
    while (left > 0) {
        const ssize_t n = ::write(writeEnd(), p, static_cast<size_t>(left));
        if (n <= 0) return;
        p += n;
        left -= n;
    }
}
}  // namespace killed_child_detail

// Called by the child's work at the point to be killed at: says `note` to the
// parent and waits for the kill. A child left alone ends itself after a
// minute, so no process outlives a broken test.
[[noreturn]] inline void PauseForKill(const QString& note)
{
    killed_child_detail::sendLine("P" + note.toUtf8());
    ::alarm(60);
    for (;;) ::pause();
}

// Nothing is painted in a child (RunAndKillAtPause does this first in every
// child): painting hands image work to new threads, and a thread the child
// starts can wait for ever on a lock that a thread of the parent held when it
// forked (seen: each new pool thread blocked in GLib's slice allocator, which
// a parent thread still ending at the fork held, and the painting waiting on
// them); what a child is killed in never needs its windows drawn.
inline void PaintNothingInThisChild()
{
    if (!QCoreApplication::instance()) return;
    struct NoPainting : QObject {
        bool eventFilter(QObject*, QEvent* e) override
        {
            return e->type() == QEvent::Paint || e->type() == QEvent::UpdateRequest || e->type() == QEvent::UpdateLater;
        }
    };
    QCoreApplication::instance()->installEventFilter(new NoPainting);
}

// Runs `work` in a child process; the child must reach PauseForKill within
// `seconds`. Returns once the child is gone.
inline KilledChildOutcome RunAndKillAtPause(const std::function<void()>& work, int seconds = 120)
{
    KilledChildOutcome out;
    int fds[2];
    if (::pipe(fds) != 0) {
        out.note = QStringLiteral("no pipe");
        return out;
    }
    // A fork copies only the calling thread: the pool's idle threads (which
    // painting uses) would be missing in the child with the pool still
    // counting on them. Ended here, the child's pool starts threads of its own.
    QThreadPool::globalInstance()->waitForDone();
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        out.note = QStringLiteral("fork failed");
        return out;
    }
    if (pid == 0) {
        ::close(fds[0]);
        killed_child_detail::writeEnd() = fds[1];
        ::alarm(static_cast<unsigned>(seconds) + 30);
        PaintNothingInThisChild();
        work();
        // The work ended without reaching its pause point.
        killed_child_detail::sendLine("Ethe work ended without reaching its pause point");
        ::_exit(3);
    }
    ::close(fds[1]);
    QByteArray line;
    pollfd p{fds[0], POLLIN, 0};
    while (!line.endsWith('\n')) {
        if (::poll(&p, 1, seconds * 1000) <= 0) {
            out.note = QStringLiteral("the child said nothing within %1 s").arg(seconds);
            break;
        }
        char buf[512];
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n <= 0) {
            if (out.note.isEmpty()) out.note = QStringLiteral("the child ended without a word");
            break;
        }
        line.append(buf, n);
    }
    ::close(fds[0]);
    if (line.endsWith('\n')) {
        line.chop(1);
        out.paused = line.startsWith('P');
        out.note = QString::fromUtf8(line.mid(1));
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    out.killed = out.paused && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return out;
}

}  // namespace fendle::test
