#pragma once
// The survey-period list of a group (fish and benthic lake periods,
// Gyo_JikiItiran_Dam; plant periods, Syo_JikiItiran): the entry form's
// frame around the period list every period window shares
// (projects/PeriodList.h), described by a PeriodTableSpec: the table and its
// date column, the checks, the survey-item boxes of the plant periods, the
// round tables and the districts whose rounds the periods number. A period
// that any row names (its rounds, an important-species row, a finding, a
// method list's entry) cannot be deleted; a renumbering carries every row
// that names a period of the list in the same transaction, and refuses to
// move a period onto a number rows still name; the rows are those
// foundation/DeleteCascade.h's RowsNamingParent reads from the schema.

#include "entry/common/EntryForm.h"
#include "projects/PeriodList.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fendle {

class SpreadGrid;

class PeriodListForm : public EntryForm {
    Q_OBJECT
public:
    PeriodListForm(PeriodTableSpec spec, QWidget* parent = nullptr);

    QLabel* Label2[3] = {};
    SpreadGrid* SS_List = nullptr;
    QComboBox* Cmb_Kisetu = nullptr;
    QLabel* LblOther = nullptr;
    QLineEdit* Text1 = nullptr;       // 季節その他
    QLineEdit* Txt_Jiki = nullptr;    // 調査年月日
    QLineEdit* Txt_Konkyo = nullptr;  // 選定根拠
    QGroupBox* Frame3 = nullptr;      // 調査項目 (plant periods)
    // 植生図作成調査, 群落組成調査, 水域調査, 植生断面調査, 構造物調査 (plant periods)
    QCheckBox* Chk_Chousa[5] = {};
    QPushButton* Command1[3] = {};    // 保存, 終了, 行削除
    QPushButton* Cmd_UpDown[2] = {};  // 上へ移動, 下へ移動

    // Captions and header labels, then the list loaded with row (or the first row) shown.
    void InitForm(int row);

    void Command1_Click(int index) override;

    QString TableName() const { return list_->Spec().table; }
    bool DetailEdited() const { return list_->Edited(); }
    bool OrderChanged() const { return list_->Moved(); }
    bool RenumberPending() const { return list_->Renumber(); }

protected:
    void Form_Load() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void build(const PeriodTableSpec& spec);

    PeriodList* list_ = nullptr;
};

}  // namespace fendle
