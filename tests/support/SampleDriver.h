#pragma once
// What the sample survey builder needs to work the program's windows as a
// person does, without a test framework around it: buttons clicked, boxes
// and cells typed into, drop-downs chosen, windows found by their registered
// name once a button opened them, modal dialogs answered from a timer. Every
// message box is answered by script and recorded; a box nobody expected is
// a failure of the step that raised it. The first failure is kept and every
// later step is skipped, so the builder's error names the first thing that
// went wrong.

#include "foundation/UpdateNotices.h"
#include "foundation/WindowRegistry.h"
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <deque>

class QComboBox;
class QPushButton;
class QWidget;

namespace fendle {
class SpreadGrid;
}

namespace fendle::test {

class SampleDriver {
public:
    SampleDriver();
    ~SampleDriver();
    SampleDriver(const SampleDriver&) = delete;
    SampleDriver& operator=(const SampleDriver&) = delete;

    bool ok() const { return error_.isEmpty(); }
    const QString& error() const { return error_; }
    // Records the first failure ("step: why"); later ones are dropped.
    bool fail(const QString& step, const QString& why);
    // The step now running, named in failures.
    void step(const QString& name) { step_ = name; }
    const QString& currentStep() const { return step_; }

    // Message boxes: answers queued for the next boxes; boxes() recorded since
    // the last check. expectNoBoxes fails the step when any box came up.
    void answer(int a) { answers_.push_back(a); }
    const QList<MessageBoxCall>& boxes() const { return boxes_; }
    bool expectNoBoxes();
    void clearBoxes() { boxes_.clear(); }

    // Windows.
    FormStackWindow* openWindow(const QString& name, QWidget* opener);
    template <class W>
    W* window(const QString& name)
    {
        QApplication::processEvents();
        auto* w = qobject_cast<W*>(FindOpenForm(name));
        if (!w) fail(step_, QStringLiteral("window %1 is not open").arg(name));
        return w;
    }
    // Clicks a button that opens the window named; null (a failure) when the
    // button is disabled or nothing opened.
    template <class W>
    W* clickOpen(QPushButton* button, const QString& name)
    {
        if (!ok()) return nullptr;
        if (!click(button)) return nullptr;
        return window<W>(name);
    }
    // Clicks an enabled button (a failure when it is disabled).
    bool click(QPushButton* button);
    // Clicks the save button and fails the step when it stays enabled or a box came up.
    bool save(QPushButton* button);
    void closeWindow(QWidget* w);

    // Fields and drop-downs.
    bool choose(QComboBox* box, const QString& text);
    bool chooseIndex(QComboBox* box, int index);
    void typeBox(QWidget* box, const QString& text);
    // Grid cells.
    void typeCell(SpreadGrid* grid, int col, int row, const QString& text);
    void chooseCell(SpreadGrid* grid, int col, int row, int index);  // Change only
    void chooseComboCell(SpreadGrid* grid, int col, int row, int index);  // ComboSelChange and Change
    bool chooseCellText(SpreadGrid* grid, int col, int row, const QString& text);  // by the entry's text
    void putCell(SpreadGrid* grid, int col, int row, const QString& text);  // a paste: text and Change
    void selectRow(SpreadGrid* grid, int col, int row);

private:
    QString error_;
    QString step_;
    std::deque<int> answers_;
    QList<MessageBoxCall> boxes_;
};

// Registers every window the main program registers, so menus open the real
// windows; "様式出力" shows the notice of a program without its report library
// until a test wires the library (ReportLibraryWiring.h).
void RegisterProgramWindows();

// Every name a window is registered under (foundation/WindowRegistry.h), sorted.
QStringList RegisteredWindowNames();

// Deletes the child-protocol windows left open (and, with mainWindows, the
// main windows) without asking, and empties the form stack.
void DeleteProgramWindows(bool mainWindows);

}  // namespace fendle::test
