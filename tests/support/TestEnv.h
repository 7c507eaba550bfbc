#pragma once
// Small helpers every test uses: a private temporary folder and the output
// folder named by FENDLE_TEST_OUTPUT.

#include <QString>
#include <QTemporaryDir>
#include <optional>

class QWidget;

namespace fendle::test {

// A fresh folder removed at the end of the test; path() has no trailing "/".
// In a child of RunAndKillAtPause (KilledChild.h) a folder the case makes
// takes the name of the parent's folder of the same place in the case's
// order, so that the child's paths are the parent's.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    QString path() const { return path_; }
    QString file(const QString& name) const { return path_ + u'/' + name; }

private:
    std::optional<QTemporaryDir> dir_;
    QString path_;
    int place_ = -1;
    bool named_ = false;  // made under the parent's name: removed here
};

// The longest a test waits for something sure to happen (a window shown or
// activated, a signal, another program): a guard against a hang only, never
// a measure of speed. A machine busy with other builds may take seconds.
inline constexpr int kHangGuardMs = 60000;

// The longest a test waits for another program's whole run (the independent
// workbook reader, LibreOffice, a text extractor): a hang guard within the
// test's own time limit (300 s), never a measure of speed; one reader of the
// largest template took over a minute on a machine busy with other builds.
inline constexpr int kProgramGuardMs = 240000;

// Wait until a window is shown on the screen (exposed) or is the active
// window, bounded by kHangGuardMs only: Qt's own bound of five seconds is a
// measure of speed that a loaded machine misses. False when the guard ran out.
bool WaitExposed(QWidget* window);
bool WaitActive(QWidget* window);

// A fingerprint of what builds the sets the tests share (fendle_core, this
// support library, the shipped data folder): their paths, sizes and times.
// A folder of ready files named by it is rebuilt whenever one of them changes.
QString BuildersFingerprint();

// What a test program does before its QApplication is made (the window stage
// of tests/display starts a display server of its own and points the platform
// at it): registered from a static initializer of the program's own code.
// The hook returns -1 to go on with the tests, or the exit code the program
// ends with at once (a child run that only prepares something).
using StartUpHook = int (*)(int argc, char** argv);
StartUpHook& ProgramStartUp();

// Copies a file a test wrote into $FENDLE_TEST_OUTPUT (when set) for a person to open.
// A workbook (.xlsx) also goes into its part of the run's workbook spool under CTest,
// printed with every workbook of the part when its tests have ended (tests/platform/print):
// keep only workbooks that are meant to open and print (not deliberately damaged ones).
void KeepOutput(const QString& path, const QString& name = QString());

// Under CTest: spools a copy of the workbook (as `name`) with the number of
// pages LibreOffice is to print it on and the test that expects them (a
// "<copy>.pages" file beside it), for the print comparison to check in its
// one conversion of the spool's part. False when no spool is open (the
// test program runs on its own) or the copy failed: the caller converts it.
inline constexpr const char* PrintedPagesSuffix = ".pages";
bool SpoolPrintedPageCheck(const QString& path, const QString& name, int pages, const QString& test);

}  // namespace fendle::test
