#pragma once
// The system menu Sys_Menu (settings program, database compaction, map
// settings program, checking tool, input-assist switch) and the compaction
// window Sys_DbCompact.

#include "foundation/FormStack.h"

#include <QString>
#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

namespace fendle {

class Sys_Menu : public FormStackWindow {
    Q_OBJECT
public:
    explicit Sys_Menu(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    std::array<QPushButton*, 5> Command1{};  // 0 exit, 1-4 programs and compaction
    std::array<QRadioButton*, 2> OptExpInp{};  // 0 "ON", 1 "OFF"

    void Command1_Click(int index);
    void OptExpInp_Click(int index);

protected:
    void Form_Load() override;
};

class Sys_DbCompact : public FormStackWindow {
    Q_OBJECT
public:
    explicit Sys_DbCompact(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    std::array<QPushButton*, 2> Command1{};  // 0 start, 1 exit

protected:
    void Form_Load() override;
};

// The compaction run: input, aggregation, then output database (the report
// library object released around the last one), each only after the one
// before succeeded; the three long-lived databases are reopened in any case.
// Refused, with nothing touched, while the checking tool runs or a database
// is in the middle of a write. True when all three were compacted.
bool CompactDatabases(QWidget* window);

// The checking tool's single-instance name: the tool takes this lock for its
// whole run and compaction takes it for its own, so they exclude each other.
inline const char16_t* const kCheckToolInstanceName = u"Quandel";
// Where the checking tool keeps its single-instance lock (empty: the
// system's temporary folder). The tool and the compaction both use it.
void SetCheckToolInstanceFolder(const QString& folder);
QString CheckToolInstanceFolder();
// True when the checking tool runs (its single-instance lock is taken).
bool CheckToolRunning();

}  // namespace fendle
