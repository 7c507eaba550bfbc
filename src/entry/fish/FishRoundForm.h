#pragma once
// The fish round form Gyo_G_Kai: the rounds of the river-type districts
// (T_魚類調査地区.Flag = 0) of the open project. Every district offers every
// survey period of T_魚類時期設定 as a round, plus the rounds stored in
// T_魚類調査回 without a period and rounds added with "追加". A river-type
// round stores its season; deleting it removes everything below it in one
// transaction.

#include "entry/common/EntryForm.h"
#include "entry/common/UnitList.h"
#include "projects/NumberDialog.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace fendle {

class SpreadGrid;

class Gyo_G_Kai : public EntryForm {
    Q_OBJECT
public:
    explicit Gyo_G_Kai(QWidget* parent = nullptr);

    // Controls, by their form names.
    QLabel* Label2[5] = {};           // 0 code, 1 name, 2 river (dam) name, 3 地区番号, 4 year
    QLabel* LblRiver = nullptr;       // "河川名" or "ダム名"
    UnitGrid* SS_Kai = nullptr;
    QPushButton* Command2 = nullptr;  // 追加
    QComboBox* Combo3 = nullptr;      // 季節
    QPushButton* Command1[3] = {};    // 保存, 終了, 削除

    // The number dialog "追加" runs: given the districts with their rounds,
    // gives the accepted district and round; false when nothing was added.
    // Without one set, All_AddData runs in round mode on its AddData() state.
    using AddRoundDialog =
        std::function<bool(QWidget* owner, const std::vector<AddDataDistrict>& districts, int32_t& district, int32_t& round)>;
    static void SetAddRoundDialog(AddRoundDialog dialog);

    // Data work.
    void InitRiverRoundForm();
    bool LoadRiverDistrictEntries();
    void BuildRiverRoundLists();
    void FillRoundGrid();
    void ColourRoundGrid();
    virtual bool LoadRound();
    virtual void ShowRound();
    virtual void ClearRoundFields();
    virtual bool CheckRoundInput();
    virtual bool ReadRoundFields();
    virtual bool SaveRound();
    virtual bool DeleteRound(int32_t district, int32_t round);  // the rows only, one transaction
    void DropRoundIfNoPeriod(int32_t district, int32_t round);
    void MarkEdited();

    // Handlers.
    void Command1_Click(int index) override;
    void Command2_Click();
    void SS_Kai_LeaveCell(int oldRow, int newRow, bool& cancel);

    const std::vector<UnitDistrict>& Districts() const { return units_.districts; }
    int32_t SeasonCode() const { return season_; }
    int FindRow(int32_t district, int32_t round) const;  // 0 when not listed

protected:
    void Form_Load() override;
    void ReleaseLists() override;

    // The lake form (Gyo_G_Kai_Dam) builds on these with its own tables and fields.
    void build();
    void selectRow(int row);  // programmatic move from row -1 to row
    void takeRowKeys(int row);
    void showHeader(int row);
    bool isPeriodRound(int32_t round);

    QString roundTable_;
    QString districtTable_;
    QString periodTable_;
    int32_t flag_ = 0;
    UnitList units_;
    int32_t district_ = 0;  // the selected round's keys, 32-bit
    int32_t round_ = 0;
    int32_t season_ = -1;
};

}  // namespace fendle
