/*
 * Runs part of a test case in a second process of the same test program and lets that process die
 * by SIGKILL at a named point. The parent renames its case folders aside, spawns itself filtered
 * to the current case and waits on a pipe for one line, P for paused or E for an error. The child
 * replays the case up to that point in its own folders, then swaps in the parent's, reopens the
 * databases on them and does the work. Both sides number the folders by order of creation, so the
 * case has to make them in the same order in each process.
 */
#include "support/KilledChild.h"

#include "foundation/DbAccess.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace fendle::test {

namespace {

// What the parent tells its child, in the child's environment.
constexpr char kPointVariable[] = "FENDLE_KILL_POINT";      // the kill point (UTF-8)
constexpr char kFoldersVariable[] = "FENDLE_KILL_FOLDERS";  // "place<TAB>path" lines: the parent's folders of the case
constexpr char kNotesVariable[] = "FENDLE_KILL_NOTES";      // the descriptor of the pipe to the parent
// The descriptor the pipe has in the child.
constexpr int kNotesDescriptor = 3;
// A parent's folder while its child runs the case under its name.
const QString kAside = QStringLiteral(".kept-while-a-child-runs");

struct ChildSide {
    bool is = false;
    QString point;
    int notes = -1;
    std::map<int, QString> folders;
};

// Read from the environment once, on the first call. A line "0<TAB>/tmp/a" gives folders[0] =
// "/tmp/a"; a line without a number before its tab is passed over.
const ChildSide& childSide()
{
    static const ChildSide side = [] {
        ChildSide c;
        if (!qEnvironmentVariableIsSet(kPointVariable)) return c;
        c.is = true;
        c.point = qEnvironmentVariable(kPointVariable);
        c.notes = qEnvironmentVariableIntValue(kNotesVariable);
        for (const QString& line : qEnvironmentVariable(kFoldersVariable).split(u'\n', Qt::SkipEmptyParts)) {
            const qsizetype tab = line.indexOf(u'\t');
            if (tab > 0) c.folders[line.left(tab).toInt()] = line.mid(tab + 1);
        }
        return c;
    }();
    return side;
}

// Line breaks in the text become spaces because the parent splits on them and takes the first P or
// E line. It writes straight to the descriptor, as nothing buffered would survive the _exit or
// SIGKILL that follows.
void sendLine(const QString& text)
{
    QByteArray line = text.toUtf8();
    line.replace('\n', ' ');
    line += '\n';
    const char* p = line.constData();
    qsizetype left = line.size();
    while (left > 0) {
        const ssize_t n = ::write(childSide().notes, p, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        p += n;
        left -= n;
    }
}

// A child that cannot go on: says why and ends.
[[noreturn]] void endChild(const QString& why)
{
    // _exit runs no destructors and no atexit handlers, so none of them can touch the parent's
    // folders, which the child may hold by then.
    sendLine(u'E' + why);
    ::_exit(3);
}

// The folders (TempFolder) the current case made, by their place in its order.
struct CaseFolders {
    const ::testing::TestInfo* test = nullptr;
    int next = 0;
    std::map<int, QString> live;
};

// The record starts afresh when the running case changes, so places count from 0 in each case.
// Outside a case test is null, and no place is given out.
CaseFolders& caseFolders()
{
    static CaseFolders folders;
    const ::testing::TestInfo* now = ::testing::UnitTest::GetInstance()->current_test_info();
    if (folders.test != now) folders = CaseFolders{now, 0, {}};
    return folders;
}

// rename() does not replace a directory that has content, so callers clear the target name first.
bool renamed(const QString& from, const QString& to) { return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0; }

// The child's own folders go, the parent's take their names. The program's
// databases the child's run of the case left open are its own copies: they
// are opened again, on the parent's files.
void takeParentsFolders()
{
    // In the order the programs open them: input, master, catalog, then the others.
    std::shared_ptr<Database>* const handles[] = {&AppDb.InputDb, &AppDb.MasterDb, &AppDb.MokurokuDb, &AppDb.SyukeiDb, &AppDb.OutputDb};
    // The file names are noted before the handles are closed, since the reopening below needs
    // them.
    std::vector<std::pair<std::shared_ptr<Database>*, QString>> open;
    for (std::shared_ptr<Database>* h : handles)
        if (*h) open.emplace_back(h, (*h)->Name());
    CloseInputDatabaseHandles();
    for (const auto& [place, path] : childSide().folders) {
        if (QFileInfo::exists(path) && !QDir(path).removeRecursively())
            endChild(QStringLiteral("the child's own folder %1 could not be removed").arg(path));
        // The parent's folder returns to the very path the case already knows, so paths kept in
        // its variables hold for the work too.
        if (!renamed(path + kAside, path)) endChild(QStringLiteral("the parent's folder %1 could not be taken back").arg(path));
    }
    if (open.empty()) return;
    OpenLinkingWorkspace();
    for (auto& [handle, file] : open)
        if (!OpenDatabase(AppDb.DbWorkspace, file, *handle)) endChild(QStringLiteral("the database %1 could not be opened again on the parent's files").arg(file));
}

// The parent's folders back under their names, wherever the child left off.
void putFoldersBack(const std::vector<std::pair<int, QString>>& folders)
{
    // The folder set aside tells who owns the plain name. If it is gone, the child took it and the
    // plain name holds the result of the work, which must stay. If it is still there, the plain
    // name holds at most the child's own copy, which is removed.
    for (const auto& [place, path] : folders) {
        if (!QFileInfo::exists(path + kAside)) continue;  // the child took it
        QDir(path).removeRecursively();
        renamed(path + kAside, path);
    }
}

// A final line break counts as a line of its own: the last 2 of "a\nb\n" are "b" and an empty one.
QString lastLines(const QString& file, int count)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    if (lines.size() > count) lines = lines.mid(lines.size() - count);
    return lines.join(u'\n');
}

// Entries have the form NAME=value and are matched by prefix: "TMPDIR=" drops that one variable,
// "GTEST_" the whole family, so that settings such as sharding cannot keep the child from running
// its one case.
bool passedOn(const char* entry)
{
    static const char* const dropped[] = {"FENDLE_KILL_", "TMPDIR=", "FENDLE_SKIPPED_CASES=", "FENDLE_TEST_OUTPUT=", "FENDLE_WORKBOOK_SPOOL_PART=", "GTEST_"};
    for (const char* d : dropped)
        if (std::strncmp(entry, d, std::strlen(d)) == 0) return false;
    return true;
}

// The parent's half. Once folders are set aside, each way out puts them back first.
KilledChildOutcome runChild(const QString& point)
{
    KilledChildOutcome out;
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!info) {
        out.note = QStringLiteral("no case is running");
        return out;
    }
    // Not a TempFolder: the case's order of folders stays the child's.
    QTemporaryDir scratch(QDir::tempPath() + QStringLiteral("/fendle-kill-XXXXXX"));
    if (!scratch.isValid() || !QDir().mkdir(scratch.filePath(QStringLiteral("tmp")))) {
        out.note = QStringLiteral("no scratch folder for the child");
        return out;
    }
    const QString output = scratch.filePath(QStringLiteral("output.txt"));

    // The case's folders aside: the child makes its own under their names.
    std::vector<std::pair<int, QString>> folders(caseFolders().live.begin(), caseFolders().live.end());
    QString folderLines;
    for (size_t i = 0; i < folders.size(); ++i) {
        const QString& path = folders[i].second;
        if (!renamed(path, path + kAside)) {
            // Only the folders before this one were moved: if the third fails, the first two go
            // back.
            putFoldersBack({folders.begin(), folders.begin() + static_cast<long>(i)});
            out.note = QStringLiteral("the folder %1 could not be set aside").arg(path);
            return out;
        }
        folderLines += QString::number(folders[i].first) + u'\t' + path + u'\n';
    }

    int fds[2];
    // Close-on-exec keeps both ends out of the child, which gets its copy as descriptor 3 alone.
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        putFoldersBack(folders);
        out.note = QStringLiteral("no pipe");
        return out;
    }
    // Above the descriptor it gets in the child, so that the move clears its close-on-exec.
    const int writeEnd = ::fcntl(fds[1], F_DUPFD_CLOEXEC, kNotesDescriptor + 1);
    ::close(fds[1]);

    const QByteArray program = QFile::encodeName(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
    const QByteArray filter = QByteArray("--gtest_filter=") + info->test_suite_name() + '.' + info->name();
    std::vector<QByteArray> args{program, filter, QByteArray("--gtest_color=no")};
    std::vector<QByteArray> env;
    for (char** e = environ; *e; ++e)
        if (passedOn(*e)) env.emplace_back(*e);
    env.push_back(QByteArray(kPointVariable) + '=' + point.toUtf8());
    env.push_back(QByteArray(kFoldersVariable) + '=' + folderLines.toUtf8());
    env.push_back(QByteArray(kNotesVariable) + '=' + QByteArray::number(kNotesDescriptor));
    // A killed process cleans up nothing, so its temporary files go into the scratch folder, which
    // the parent removes.
    env.push_back("TMPDIR=" + QFile::encodeName(scratch.filePath(QStringLiteral("tmp"))));
    env.push_back("FENDLE_WORKBOOK_SPOOL_PART=");  // nothing of the child's goes into the workbook spool
    // These arrays point into args and env, which must not change until the spawn is done.
    std::vector<char*> argv, envp;
    for (QByteArray& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (QByteArray& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    const QByteArray outputName = QFile::encodeName(output);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputName.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The actions run in the order they were added: stdout is already the output file here, so
    // stderr joins it.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_adddup2(&actions, writeEnd, kNotesDescriptor);
    pid_t pid = 0;
    // posix_spawn returns its error number; a failed duplication of the pipe end is given one too,
    // so both take the same way out below.
    const int spawned = writeEnd < 0 ? EBADF : ::posix_spawn(&pid, program.constData(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this end open, read() would never report the end of the pipe and the
    // loop would run until the guard expired.
    if (writeEnd >= 0) ::close(writeEnd);
    if (spawned != 0) {
        ::close(fds[0]);
        putFoldersBack(folders);
        out.note = QStringLiteral("the child could not be started (%1)").arg(QString::fromLocal8Bit(std::strerror(spawned)));
        return out;
    }

    // Its word, until the pipe closes: the child is gone.
    QByteArray said;
    bool timedOut = false;
    const QDeadlineTimer guard{std::chrono::seconds(kKilledChildGuardSeconds)};
    for (;;) {
        pollfd p{fds[0], POLLIN, 0};
        // The time left is worked out anew each round, so the limit covers the child's whole run,
        // not each wait.
        const int ready = ::poll(&p, 1, static_cast<int>(std::max<qint64>(0, guard.remainingTime())));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) {
            timedOut = true;
            break;
        }
        char buf[512];
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        said.append(buf, n);
    }
    ::close(fds[0]);
    if (timedOut) ::kill(pid, SIGKILL);
    int status = 0;
    // The child must be gone before its folders are touched, as it could still be writing to them.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    putFoldersBack(folders);

    for (const QByteArray& line : said.split('\n')) {
        if (line.startsWith('P') || line.startsWith('E')) {
            out.paused = line.startsWith('P');
            out.note = QString::fromUtf8(line.mid(1));
            break;
        }
    }
    // The signal alone is not enough: a child killed for its silence also ends by SIGKILL, but
    // without a P line.
    out.killed = out.paused && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!out.paused) {
        if (timedOut) out.note = QStringLiteral("the child said nothing within %1 s").arg(kKilledChildGuardSeconds);
        else if (out.note.isEmpty()) out.note = QStringLiteral("the child ended without a word");
        const QString end = WIFSIGNALED(status) ? QStringLiteral("signal %1").arg(WTERMSIG(status)) : QStringLiteral("exit code %1").arg(WEXITSTATUS(status));
        // The output is quoted here because its file goes with the scratch folder on return.
        out.note += QStringLiteral(" (%1, ended by %2); the end of its output:\n%3").arg(point, end, lastLines(output, 40));
    }
    return out;
}

}  // namespace

bool InKilledChild() { return childSide().is; }

// For a case with several kill points: the child started for "b" gets true at "a" and can step
// over it, where RunAndKillAtPause would end it. In the parent it is false throughout.
bool PassedOverInKilledChild(const QString& point) { return InKilledChild() && point != childSide().point; }

// The parent never runs work itself and gets the outcome back; in the child this call does not
// return.
KilledChildOutcome RunAndKillAtPause(const QString& point, const std::function<void()>& work)
{
    if (!InKilledChild()) return runChild(point);
    if (point != childSide().point)
        endChild(QStringLiteral("the case came to the kill point \"%1\" before its own (\"%2\")").arg(point, childSide().point));
    takeParentsFolders();
    work();
    endChild(QStringLiteral("the work ended without reaching its pause point"));
}

void PauseForKill(const QString& note)
{
    if (!InKilledChild()) {
        std::fprintf(stderr, "PauseForKill outside the work of a killed child: %s\n", note.toUtf8().constData());
        std::abort();
    }
    // The note goes first, as nothing runs after the signal; the loop below keeps the work from
    // going a step further until it takes effect.
    sendLine(u'P' + note);
    ::kill(::getpid(), SIGKILL);
    for (;;) ::pause();
}

// The alarm comes 60 seconds after the parent's guard time, so that the parent is the first to
// report a hang.
void ReadyKilledChild()
{
    if (!InKilledChild()) return;
    // Not passed on to what the child starts: the pipe closes when the child ends.
    ::fcntl(childSide().notes, F_SETFD, FD_CLOEXEC);
    // A child whose parent is gone (or that hangs) does not outlive it for long.
    ::alarm(kKilledChildGuardSeconds + 60);
}

// A child that gets this far was not killed, so it reports why; 0 cases means the filter matched
// none.
void EndKilledChildRun(int casesRun)
{
    if (!InKilledChild()) return;
    endChild(casesRun == 0 ? QStringLiteral("no case of the name ran in the child") : QStringLiteral("the case ended without coming to its kill point"));
}

int NextCaseFolderPlace()
{
    CaseFolders& folders = caseFolders();
    // A removed folder does not give its number back, so a place stays the order of creation.
    return folders.test ? folders.next++ : -1;
}

// An empty result means there is no parent's path to take over, as for a folder the parent had
// already removed before the kill point.
QString ParentsCaseFolder(int place)
{
    if (!InKilledChild() || place < 0) return QString();
    const auto it = childSide().folders.find(place);
    return it == childSide().folders.end() ? QString() : it->second;
}

void CaseFolderMade(int place, const QString& path)
{
    if (place >= 0) caseFolders().live[place] = path;
}

void CaseFolderGone(int place, const QString& path)
{
    CaseFolders& folders = caseFolders();
    const auto it = folders.live.find(place);
    // The path is compared as well, so a folder that outlives its case does not strike out a later
    // case's folder of the same place.
    if (it != folders.live.end() && it->second == path) folders.live.erase(it);
}

}  // namespace fendle::test
