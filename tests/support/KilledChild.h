#pragma once
// A piece of a case run in a process of its own and ended there with
// SIGKILL at a point of its own choosing, as a power cut or `kill -9` ends a
// run.
//
// The test program is started again (its own file, /proc/self/exe) for the
// one case (--gtest_filter) with the kill point named in its environment.
// The child runs the case from its start on folders of its own under the
// parent's folder names (the parent's folders of the case are set aside
// meanwhile), so that it comes to the kill point with the state in memory
// the parent has there (fixtures, paths, the case's locals). At the kill
// point it sets its own folders aside for good, takes the parent's back under
// their names and runs the work there; the work calls PauseForKill(note) at
// the point to be killed at (a test hook placed mid-transaction or mid-file
// step), the note goes to the parent through a pipe and the child ends itself
// with SIGKILL: nothing of its teardown runs, nothing after the kill point,
// none of the parent's checks. The parent then finds its folders as the
// killed work left them and checks them.
//
// A fresh process shares no lock with the parent's threads (a forked copy of
// the threaded test process could wait for ever on a lock another thread held
// at the fork).
//
// The program's databases (AppDb) that the child's run of the case left open
// at the kill point are its own copies': they are opened again, under the
// same names, on the parent's files before the work runs. Any other handle
// to a file the work uses (a database of the test's own) the work opens
// itself, as the parent holds none while the child runs. The folders are those of
// TempFolder (TestEnv.h), matched by the order the case makes them in: the
// child must make the same folders in the same order up to its kill point.
//
// A case with more than one kill point passes over the others in a child
// (PassedOverInKilledChild): the parent's folders, taken at the kill point,
// are whatever the parent's earlier pieces left; only the state in memory
// comes from the child's own run.

#include <QString>
#include <functional>

namespace fendle::test {

struct KilledChildOutcome {
    bool paused = false;  // the child reached its pause point
    bool killed = false;  // and ended by SIGKILL
    QString note;         // what the child said at the pause (or why it did not pause, with the end of its output)
};

// The longest the parent waits for its child's word: a guard against a hang
// only, never a measure of speed (the child runs the case up to its kill
// point, a whole export or aggregation under the sanitizer on a busy machine).
inline constexpr int kKilledChildGuardSeconds = 240;

// Parent: runs the current case again in a child up to the kill point
// `point` (a name unique in the case), where the child runs `work`, which
// must reach PauseForKill. Returns once the child is gone and the parent's
// folders are back under their names. In the child: runs `work` when `point`
// is its kill point and never returns; at any other point the child ends at
// once, saying so (a case passes over the others with PassedOverInKilledChild).
KilledChildOutcome RunAndKillAtPause(const QString& point, const std::function<void()>& work);

// Called by the child's work at the point to be killed at: says `note` to the
// parent and ends the child with SIGKILL. Only a child's work reaches it.
[[noreturn]] void PauseForKill(const QString& note);

// Whether this process is a child of RunAndKillAtPause.
bool InKilledChild();
// In a child whose kill point is another than `point`: the case passes over
// the piece of `point` (its preparations, the kill, the checks after it).
// False in the parent.
bool PassedOverInKilledChild(const QString& point);

// The tests' main: in a child, readies it (the pipe to the parent, a guard
// that ends a child whose parent is gone); after the run, a child that
// never came to its kill point says so.
void ReadyKilledChild();
void EndKilledChildRun(int casesRun);

// TempFolder's part: the next place in the current case's order of folders,
// the parent's folder of that place in a child (else empty), and the folder
// of a place made and gone. -1 outside a case.
int NextCaseFolderPlace();
QString ParentsCaseFolder(int place);
void CaseFolderMade(int place, const QString& path);
void CaseFolderGone(int place, const QString& path);

}  // namespace fendle::test
