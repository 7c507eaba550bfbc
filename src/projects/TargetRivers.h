#pragma once
// The target rivers of a project (TTaisyoksn), both editions: the rivers in
// list order with basin area, channel length, surveyed stretch and class. A
// river put in place of another relabels the project's data of the old
// river; deleting a river deletes its profile data and sections.

#include "foundation/FormStack.h"
#include "platform/text/Value.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace fendle {

class NumberEdit;
class SpreadGrid;

// The tables whose rows of a river are relabelled when the river is replaced, by group.
QStringList RelabelTables(int groupCode);
// The profile tables emptied of a river when it leaves the project.
QStringList RiverProfileTables();

class TTaisyoksn : public FormStackWindow {
    Q_OBJECT
public:
    explicit TTaisyoksn(QWidget* parent = nullptr);

    SpreadGrid* SS1 = nullptr;
    QListWidget* Lst_Kasen = nullptr;
    QListWidget* List_KCode = nullptr;
    QLabel* Lbl_KCode = nullptr;
    QComboBox* Cmb_KKubun = nullptr;
    NumberEdit* ImN_RMen = nullptr;
    NumberEdit* ImN_REn = nullptr;
    NumberEdit* ImN_SKukan = nullptr;
    NumberEdit* ImN_EKukan = nullptr;
    QLineEdit* Txt_KName = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command1[3] = {};  // 0 save, 1 close, 2 delete row
    QLabel* Label_Header = nullptr;
    QList<QWidget*> AreaFields;      // labels and boxes hidden in the dam edition

    bool IsDam() const { return dam_; }
    bool SaveClicked();
    void DeleteClicked();
    void Search();

    // Grid columns: 1 name, 2-5 numbers, 6 river combo, 7 整列番号, 8 class;
    // 9 the river the row was loaded with, 10 its stored 整列番号 (empty: new).
    enum { ColName = 1, ColArea, ColLength, ColStart, ColEnd, ColRiver, ColOrder, ColClass, ColLoadedRiver, ColStoredNo,
           ColCount = ColStoredNo };

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel) override;
    void Form_Unload() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The basin's numbers are measurements (MeasuredValues.h): a box left
    // empty is kept as Null, never as 0; a typed 0 is 0.
    struct Row {
        int32_t order = 0;
        Value length = Value::null();
        Value area = Value::null();  // a whole number of km²
        int32_t river = 0;
        Value start = Value::null(), end = Value::null();
        int32_t riverClass = 0;
        int32_t loadedRiver = 0;  // 0 new
        int32_t storedNo = 0;     // 0 new
    };
    bool loadRows(std::vector<Row>& rows);
    void fillGrid(const std::vector<Row>& rows, int activeRow = 1);
    void showRow(int row);
    void clearFields();
    bool validate(int active);
    bool takeRows(std::vector<Row>& rows, int active);
    bool saveTargetRivers(std::vector<Row>& rows);
    bool relabelRiverCode(const QString& table, const QList<QPair<int32_t, int32_t>>& changes, bool& failed);
    bool runSave(int active, int activeAfter);
    void markDirty();
    void onLeaveCell(int col, int row, int newCol, int newRow, bool& cancel);
    int dataRows() const;
    int riverPosition(int32_t riverIndex) const;  // 0-based position in RiverList; -1 none

    bool dam_ = false;
    bool filling_ = false;
    int32_t gyomuCode_ = 0;
};

}  // namespace fendle
