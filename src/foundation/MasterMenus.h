#pragma once
// The master menu of the geographic masters (Master in the river edition,
// Master_Dam in the dam edition: one class) and the catalog menu Add_Main.
// Their buttons open the browsers and registration forms by name.

#include "foundation/FormStack.h"

#include <QString>
#include <map>

class QLabel;
class QPushButton;

namespace fendle {

class MasterMenu : public FormStackWindow {
    Q_OBJECT
public:
    // dam: the dam edition's Master_Dam.
    explicit MasterMenu(bool dam, QWidget* parent = nullptr);

    bool isDam() const { return dam_; }
    QLabel* Image1 = nullptr;
    std::map<int, QPushButton*> Command1;  // river: 0-4, 7, 8 (3 exit); dam: 0-5
    QPushButton* Command2 = nullptr;       // dam edition's exit

    void Command1_Click(int index);
    // The form a button opens; empty for the exit button and unknown indexes.
    QString TargetOf(int index) const;

protected:
    void Form_Load() override;

private:
    bool dam_;
};

class Add_Main : public FormStackWindow {
    Q_OBJECT
public:
    explicit Add_Main(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    std::map<int, QPushButton*> Command1;  // 0 exit, 1-10

    void Command1_Click(int index);
    static QString TargetOf(int index);

protected:
    void Form_Load() override;
};

}  // namespace fendle
