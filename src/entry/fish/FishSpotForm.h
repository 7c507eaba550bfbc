#pragma once
// The fish spot form Gyo_G_Kasyo: the spots (箇所) of the river-type rounds
// (T_魚類調査地区.Flag = 0) in both editions. A spot carries its habitat
// class, bed material, depth, gravel state, water temperature, current
// speed, dates and times, weather, in the dam edition air temperature and
// wind, a note, its map link key, the shares of 29 kinds of water edge and
// its staff (T_調査担当者一覧 under the table number of T_魚類調査箇所).
// Rounds are listed only when they are stored in T_魚類調査回; new spot
// numbers come from the number dialog and live in the list until saved.
// Deleting a spot takes every row that names it (its settings with their
// methods and results, its staff, the name check's findings) in one
// transaction, and is refused while the important-species list names it
// (foundation/DeleteCascade.h: the rows that name a parent).

#include "entry/common/EntryForm.h"
#include "entry/common/SurveyStaff.h"
#include "entry/common/UnitList.h"
#include "entry/common/WaterEdgeGrid.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fendle {

class UnlistedCodes;

class DateEdit;
class NumberEdit;
class SpreadGrid;
class TimeEdit;

// The measurements (水深, 水温, 流速1, 気温) are Null where nothing was measured.
struct SpotRecord {
    int32_t 河床材料コード = -1;
    Value 水深;
    int32_t 水域環境区分コード = -1;
    QString 水域環境区分その他;
    int32_t 礫の状態コード = -1;
    QString 礫の状態その他;
    Value 水温;
    Value 流速1;
    QString 調査年月日1, 調査年月日2, 調査時刻1, 調査時刻2;
    int32_t 天候コード = -1;
    QString 天候その他;
    QString 特記事項;
    WaterEdgeGrid::Values 水際の状況;  // columns 水際の状況101 … 水際の状況129
    std::vector<StaffEntry> staff;
    QString GISリンクキー;
    Value 気温;
    int32_t 風の状況コード = -1;
    QString 風の状況その他;
};

class Gyo_G_Kasyo : public EntryForm {
    Q_OBJECT
public:
    explicit Gyo_G_Kasyo(QWidget* parent = nullptr);

    static constexpr int kWaterEdgeCols = WaterEdgeGrid::kCells;

    // Controls, by their form names.
    QLabel* Label2[5] = {};            // 0 code, 1 name, 2 river (dam) name, 3 地区番号, 4 year
    QLabel* LblRiver = nullptr;        // "河川名" or "ダム名"
    UnitGrid* SS_Kasyo = nullptr;    // (調査地区), (調査回), (箇所番号), 地区番号, 季節, 箇所番号
    QPushButton* Command2 = nullptr;   // 追加
    QGroupBox* Frame1 = nullptr;       // the inputs
    QComboBox* Combo7 = nullptr;       // 調査対象環境区分
    QLineEdit* Text3 = nullptr;        // 調査対象環境区分その他
    QComboBox* Combo6 = nullptr;       // 河床材料
    NumberEdit* ImNumber5 = nullptr;   // 水深 (cm)
    QComboBox* Combo8 = nullptr;       // 礫の状況
    QLineEdit* Text2 = nullptr;        // 礫の状況その他
    NumberEdit* ImNumber6 = nullptr;   // 水温
    NumberEdit* imRyusoku1 = nullptr;  // 流速 (cm/s)
    DateEdit* imDate1[2] = {};
    TimeEdit* imTime1[2] = {};
    QComboBox* Combo1 = nullptr;       // 天候
    QLineEdit* Text4 = nullptr;        // 天候その他
    NumberEdit* ImNumber1 = nullptr;   // 気温 (dam edition)
    QComboBox* Combo2 = nullptr;       // 風の状況 (dam edition)
    QLineEdit* Text5 = nullptr;        // 風の状況その他 (dam edition)
    QLineEdit* Text1 = nullptr;        // 特記事項
    QLineEdit* Txt_GISLinkKey = nullptr;
    QLabel* LblOther[4] = {};          // the labels of Text3, Text2, Text4, Text5
    QLabel* LblAir[2] = {};            // "気温", "℃"
    QLabel* LblWind = nullptr;         // "風の状況"
    fendle::SS_Tanto* SS_Tanto = nullptr;  // 区分, 氏名, 所属, (整列番号)
    QPushButton* Command3 = nullptr;       // staff 行削除
    WaterEdgeGrid* vaSpread1 = nullptr;    // water edge, one row of 29 cells
    QPushButton* Command1[3] = {};     // 保存, 終了, 削除

    // Data work.
    void InitSpotForm();
    bool LoadDistricts();
    bool LoadRounds();
    bool LoadSpots();
    void FillSpotGrid();
    void ColourSpotGrid();
    bool LoadSpotRecord();
    void ShowSpotRecord();
    void ClearSpotFields();
    bool CheckSpotInput();
    bool CollectSpotInputs();
    bool SaveSpotRecord();
    bool DeleteSpot();  // the spot with everything below it and its staff, one transaction
    bool ConfirmLeaveSpot();
    void RemoveSpotFromList();
    void FillWindCombo(QComboBox* combo);
    void MarkEdited();

    // Handlers.
    void SS_Kasyo_LeaveCell(int oldRow, int newRow, bool& cancel);
    void Command1_Click(int index) override;
    void Command2_Click();
    void Command3_Click();

    const SpotRecord& Record() const { return rec_; }
    const std::vector<UnitDistrict>& Districts() const { return units_.districts; }
    int FindRow(int32_t district, int32_t round, int32_t spot) const;  // 0 when not listed
    bool KeyPreview() const { return vaSpread1->KeyPreview(); }
    int32_t TableNumber() const { return tableNo_; }
    static QString WaterEdgeColumn(int col) { return WaterEdgeGrid::Column(col); }

protected:
    void Form_Load() override;
    void ReleaseLists() override;

private:
    void build();
    void selectRow(int row);
    void takeRowKeys(int row);
    void showHeader(int row);
    void applyOtherRules();
    void updateStaffDelete();
    bool readTableNumber();
    StaffKey staffKey() const;
    void reloadCurrentSpot();

    SpotRecord rec_;
    UnlistedCodes* unlisted_ = nullptr;  // stored codes the optional lists do not offer
    UnitList units_;
    int32_t district_ = 0;  // the chosen spot's keys, 32-bit
    int32_t round_ = 0;
    int32_t spot_ = 0;
    int32_t tableNo_ = 0;
};

}  // namespace fendle
