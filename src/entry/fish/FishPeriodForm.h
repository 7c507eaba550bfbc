#pragma once
// The survey periods of the lake districts, dam edition (Gyo_JikiItiran_Dam):
// one class for fish (T_魚類時期設定_ダム湖) and benthic animals
// (T_底生時期設定_ダム湖), chosen by the open project's group. A rewrite that
// renumbers the periods carries the lake rounds and the rows keyed by them
// to the new numbers in the same transaction.

#include "entry/common/EntryForm.h"

#include <QString>
#include <cstdint>
#include <map>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fendle {

class SpreadGrid;

class Gyo_JikiItiran_Dam : public EntryForm {
    Q_OBJECT
public:
    explicit Gyo_JikiItiran_Dam(QWidget* parent = nullptr);

    QLabel* Label2[3] = {};
    SpreadGrid* SS_List = nullptr;
    QComboBox* Cmb_Kisetu = nullptr;
    QLabel* LblOther = nullptr;
    QLineEdit* Text1 = nullptr;       // 季節その他
    QLineEdit* Txt_Jiki = nullptr;    // 調査年月日
    QLineEdit* Txt_Konkyo = nullptr;  // 選定根拠
    QPushButton* Command1[3] = {};    // 保存, 終了, 行削除
    QPushButton* Cmd_UpDown[2] = {};  // 上へ移動, 下へ移動

    void InitForm(int row);
    bool LoadPeriodList();
    void ShowPeriod(int row);
    void UpdateSaveButton();
    bool CheckPeriod();
    bool SavePeriods();
    bool DeletePeriod();

    void Command1_Click(int index) override;
    void Cmd_UpDown_Click(int index);
    void SS_List_LeaveCell(int oldRow, int newRow, bool& cancel);

    QString TableName() const { return table_; }
    bool DetailEdited() const { return dirty_; }
    bool OrderChanged() const { return moved_; }
    bool RenumberPending() const { return renumber_; }

protected:
    void Form_Load() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void build();
    void otherRule();
    void edited();
    void setActive(int row);
    int lastDataRow() const;
    // Moves the lake rounds and the rows keyed by them from old to new period
    // numbers; false (with the message shown) when a round without a period
    // would collide.
    bool carryRounds(const std::map<int32_t, int32_t>& oldToNew);

    int group_ = 1;
    QString table_;
    bool dirty_ = false;
    bool moved_ = false;
    bool renumber_ = false;
    bool tracking_ = false;
    bool quietGrid_ = false;
    int shownRow_ = 0;  // the row whose details the fields show
};

}  // namespace fendle
