#pragma once
// The process-wide state a test case must leave as it found it, so that no
// case passes only after another: the cases of a suite share one process
// (tests/GTestSuites.cmake), and a case that leaned on a window an earlier
// case registered, a setting it changed or a master list it loaded would
// pass there and fail alone.
//
// The tests' main (test_main.cpp) takes the state before every case and
// compares it after the case (its fixture torn down and destroyed, the
// deferred deletions run): a case that left a part changed fails, naming
// the part and what changed, and the part is put back, so the next case
// starts from the state the case found. The same is checked over each
// suite, around its SetUpTestSuite and TearDownTestSuite.
//
// The parts: the main program's window registry and the checking tool's;
// the settings (AppConfig, the program folder, the settings files beside
// the built programs); the shared state (the open project, the survey unit,
// the project list, the geography, fixed and master lists, the database
// handles, the species-name input assistant over its catalog); the
// top-level windows (shown or hidden) that exist; the program's flags and
// hooks (the form stack, the report object, the progress flags and clocks, the placement filter, the
// single-instance locks, the checking tool's state, the message handler,
// the log); and the process (environment, working folder, the override
// cursor, the application's font, palette and style, the default locale).
//
// A test's database set (TestDatabases, SampleDatabases) holds a
// ProgramStateKept: what a test sets up over its set (the settings pointing
// at it, the project opened in it, the lists read from it, the windows
// registered to work on it) goes with the set. Windows, flags and hooks a
// case changes it puts back itself.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace fendle::test {

// One part of the process-wide state.
struct StatePart {
    QString name;
    // The part as it is now, as lines of text two takes compare.
    std::function<QStringList()> describe;
    // Remembers the part as it is now; the function returned puts that back.
    std::function<std::function<void()>()> keep;
    // Put back by a test's database set when it goes (ProgramStateKept).
    bool setUpOverADatabaseSet = false;
};

// Every part a case is checked on. A test program adds parts of its own
// (the report library's state) from a static initializer, before main.
std::vector<StatePart>& ProcessStateParts();

// The state taken once: what differs from it later, and putting it back.
class ProcessStateTaken {
public:
    enum class Scope { Everything, SetUpOverADatabaseSet };
    explicit ProcessStateTaken(Scope scope = Scope::Everything);
    // One text per part that differs, naming the part and its lines gone
    // ("- …") and come ("+ …"); empty when every part is as it was taken.
    QStringList changes() const;
    // Puts back every part as it was taken.
    void putBack() const;

private:
    struct Part {
        const StatePart* part;
        QStringList lines;
        std::function<void()> restore;
    };
    std::vector<Part> parts_;
};

// Takes the parts a test sets up over its database set when it is made and
// puts them back when it goes.
class ProgramStateKept {
public:
    ProgramStateKept();
    ~ProgramStateKept();
    ProgramStateKept(const ProgramStateKept&) = delete;
    ProgramStateKept& operator=(const ProgramStateKept&) = delete;

private:
    ProcessStateTaken taken_;
};

// Runs the deferred deletions (deleteLater) of the cases that ended, as the
// event loop would have, before the windows are compared.
void RunDeferredDeletions();

// Adds the check to GoogleTest's listeners (the tests' main calls it after
// InitGoogleTest).
void CheckProcessStateAroundEveryCase();

}  // namespace fendle::test
