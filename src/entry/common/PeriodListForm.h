#pragma once
// The survey-period list of a group (fish and benthic lake periods,
// Gyo_JikiItiran_Dam; plant periods, Syo_JikiItiran): one row per period of
// the project, numbered 1 … n by its place in the list, the selected period's
// season, date text and reason in the fields, moves, row delete and the
// renumbering rewrite. What differs by group is a PeriodTableSpec: the table
// and its date column, the checks, the survey-item boxes of the plant
// periods, and the round tables whose rows follow a renumbering in the same
// transaction (a period that rounds use cannot be deleted).

#include "entry/common/EntryForm.h"

#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fendle {

class PeriodSeasons;
class SpreadGrid;

struct PeriodTableSpec {
    // A table keyed by the period number that a renumbering carries along.
    struct Carried {
        QString table;
        QString where;       // extra condition after 業務コード = ? (a "?" in it is the project)
        QString staffOwner;  // staff rows: the table whose テーブル番号 they carry
    };
    QString formName;
    QString table;
    QString dateColumn;               // 時期 or 調査時期
    bool reasonRequired = false;      // 選定根拠 must be filled
    bool itemBoxes = false;           // 調査項目コード1, 2, 4, 5, 6 (plants)
    bool itemBoxesShown = false;      // the item frame is shown (base-map projects)
    bool reasonAndItemsInDuplicate = false;  // the duplicate rule also compares 選定根拠 and items 1, 2, 4
    QString caption;
    std::vector<QString> roundTables;  // rounds numbered by the periods
    std::vector<Carried> carried;
    QString inUseMessage;              // refusal of a delete of a period rounds use
};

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

    QString TableName() const { return spec_.table; }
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
    int columnCount() const;
    QString itemsOfRow(int row, bool duplicateOnly) const;
    // Moves the rounds and the rows keyed by them from old to new period
    // numbers; false (with the message shown) when a round without a period
    // would collide.
    bool carryRounds(const std::map<int32_t, int32_t>& oldToNew);

    PeriodTableSpec spec_;
    bool dirty_ = false;
    bool moved_ = false;
    bool renumber_ = false;
    bool tracking_ = false;
    bool quietGrid_ = false;
    int shownRow_ = 0;  // the row whose details the fields show
    PeriodSeasons* seasons_ = nullptr;
};

// The item columns of the plant periods in list order (grid columns 5-9)
// and the check box of each (Chk_Chousa index).
const std::array<std::pair<const char*, int>, 5>& PlantPeriodItems();

}  // namespace fendle
