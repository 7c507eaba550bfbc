#pragma once
// Fishery cooperatives of a fish project (Gyo_JituSeiri): one grid row per
// cooperative of T_漁業実態調査整理1. Column 14 keeps the 整理番号 a row was
// stored under; a save matches every row to its stored cooperative by that
// number and renumbers the cooperative and its yearly rows of
// T_漁業実態調査整理2 together, so moved or deleted cooperatives never take
// over another one's figures.

#include "entry/common/EntryForm.h"
#include "platform/text/Value.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;

namespace fendle {

class SpreadGrid;

class Gyo_JituSeiri : public EntryForm {
    Q_OBJECT
public:
    enum Column {
        ColName = 1,      // 協同組合名
        ColPeriodFrom = 5,
        ColPeriodTo = 6,
        ColLastText = 13, // 文献聞き取り先5
        ColNumber = 14,   // stored 整理番号
    };

    struct CooperativeRow {
        int32_t number = 0;  // stored 整理番号; 0 for a row typed in since the last load
        QString texts[13];   // grid columns 1-13; the periods as "yyyy/mm/dd"
        // The periods as stored (a time of day the cells do not show too),
        // written back while their cells show them unchanged.
        std::optional<Value> periodsAsStored[2];
    };

    explicit Gyo_JituSeiri(QWidget* parent = nullptr);

    QLabel* Label2[3] = {};
    QFrame* Frame1 = nullptr;
    SpreadGrid* SS1 = nullptr;
    QPushButton* Command1[3] = {};   // 保存, 終了, 行削除
    QPushButton* Cmd_UpDown[2] = {}; // 上へ, 下へ

    void InitForm();
    bool SetCooperativeGridHeaders();
    bool LoadCooperativeRows();
    void ShowCooperativeRows();
    bool ValidateSheet();
    bool CollectCooperativeRows();
    bool SaveCooperativeRows();
    bool DeleteCooperativeRow();
    void Command1_Click(int index) override;
    void Cmd_UpDown_Click(int index);
    bool Edited() const { return edited_; }

    const std::vector<CooperativeRow>& Rows() const { return rows_; }

protected:
    void Form_Load() override;
    void ReleaseLists() override;

private:
    void build();
    bool rowHasData(int row) const;
    int lastDataRow() const;
    void onChange(int row);
    void onRowChange(int newRow);
    void removeGridRow(int row);

    std::vector<CooperativeRow> rows_;
    bool edited_ = false;
    bool spansLaid_ = false;
};

}  // namespace fendle
