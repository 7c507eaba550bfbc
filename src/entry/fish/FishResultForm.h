#pragma once
// The fish result form, one class for both kinds of district:
//   Gyo_G_Kekka      the river-type districts (T_魚類調査地区.Flag = 0) with
//                    rounds, spots and methods of T_魚類調査回 / 箇所 / 方法;
//   Gyo_G_Kekka_Dam  the lake districts of the dam edition, whose rounds
//                    (T_魚類調査回_ダム湖) carry their methods directly under
//                    the single spot 1.
// The left grid lists one unit per district, round, spot and method; the
// right grid holds one row for each species of the chosen unit, stored in
// T_魚類調査結果 (or its _ダム湖 twin) under the unit's 調査設定ID and 方法ID.
//
// Stored rows keep their identity in the hidden column 入力順1 (drawn by the
// database when a row is added): a save writes each grid row onto the stored
// row of its 入力順1 and adds the others; the row delete removes the stored
// row of that number at once.

#include "entry/common/EntryForm.h"
#include "entry/common/ResultGrid.h"
#include "entry/common/UnitList.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace fendle {

class SpreadGrid;

class Gyo_G_Kekka : public EntryForm {
    Q_OBJECT
public:
    enum Kind { RiverDistricts = 0, LakeDistricts = 1 };

    // Columns of the unit grid SS_Kasyo.
    enum UnitColumn {
        UnitDistrict = 1,  // hidden keys 1-3
        UnitRound = 2,
        UnitSpot = 3,
        UnitNumber = 4,    // 地区番号
        UnitSeason = 5,
        UnitSpotShown = 6,
        UnitMethodId = 7,  // hidden 方法ID
        UnitMethod = 8,    // "[方法ID]" + method name (+ "　(規格：…)")
    };
    // Columns of the species grid vaSpread1.
    enum Column {
        ColKubun = 1,  // hidden combo, never filled
        ColName = 2,
        ColLife = 3,
        ColCount = 4,
        ColMaxLength = 5,
        ColMinLength = 6,
        ColPhoto = 7,
        ColSpecimen = 8,
        ColSight = 9,
        ColOrder1 = 10,  // hidden: 入力順1-3, 目録階層コード, 種コード
        ColOrder2 = 11,
        ColOrder3 = 12,
        ColLayer = 13,
        ColCode = 14,
        ColRemarks = 15,
    };
    static constexpr int kNameBytes = 160;
    static constexpr int kRemarkBytes = 120;  // 60 full-width characters

    // One species row of the chosen unit.
    struct KekkaRow {
        int32_t 目録階層コード = -1;  // -1 none
        int32_t 種コード = 0;          // 0 none
        QString 種名;
        int32_t 魚類生活型コード = -1;  // -1 none
        int32_t 個体数 = 0;
        double 最大長 = 0;
        double 最小長 = 0;
        bool 写真 = false;
        bool 標本 = false;
        bool 目視観察 = false;
        int32_t 入力順[3] = {0, 0, 0};  // 入力順1-3, 0 for Null
        QString 備考;
        bool 個体数Null = false;  // a stored Null count shows as an empty cell
    };
    explicit Gyo_G_Kekka(Kind kind = RiverDistricts, QWidget* parent = nullptr);

    // Controls, by their form names.
    QLabel* Label2[5] = {};  // 0 code, 1 name, 2 river (dam) name, 3 地区番号, 4 year
    QLabel* Label1_3 = nullptr;  // "河川名" or "ダム名"
    QGroupBox* FrameKasyo = nullptr;
    UnitGrid* SS_Kasyo = nullptr;
    ResultGrid* vaSpread1 = nullptr;
    QPushButton* Command1[3] = {};  // 保存, 終了, 行削除
    QPushButton* Command2[2] = {};  // 上へ移動, 下へ移動

    // Start-up and the unit list.
    void InitKekkaForm();
    bool LoadKekkaDistricts();
    bool LoadKekkaRounds();
    bool LoadKekkaSpots();
    bool LoadKasyoMethods();
    void FillKasyoList();
    void ColourUnitGrid();
    QString GetUnitMapKey();

    // The species grid.
    void ClearResultGrid();
    void MarkEdited();
    void SetRowCellKinds(int row);
    bool LoadKekkaData();
    void ShowKekkaData();
    bool ReadKekkaGrid();
    bool CheckKekkaGrid();
    bool SaveKekkaData();

    // Handlers.
    void Command1_Click(int index) override;
    void Command2_Click(int index);
    void SS_Kasyo_LeaveCell(int oldRow, int newRow, bool& cancel);
    // Takes the picked species name into column 2 of row (an empty pick changes nothing).
    void OfferAssist(int row, bool sendEscape);

    Kind kind() const { return kind_; }
    bool IsLake() const { return kind_ == LakeDistricts; }
    const std::vector<KekkaRow>& KekkaRows() const { return rows_; }
    const std::vector<fendle::UnitDistrict>& Districts() const { return units_.districts; }
    int32_t CurrentHouhouID() const { return houhouId_; }
    const QString& ResultTable() const { return resultTable_; }
    const QStringList& LifeTypeNames() const { return lifeNames_; }

protected:
    void Form_Load() override;
    void ReleaseLists() override;

private:
    void build();
    void onKeyDown(int& keyCode, int shift);
    void showUnitHeader(int unitRow);
    QString methodLabel(const UnitItem& method) const;
    void followActiveRow();
    bool damEdition() const;
    void setActiveQuietly(int col, int row);  // in the species grid
    // Moves and fills made by the form itself, also kept from the species grid.
    void setQuiet(bool on);
    void setLoading(bool on);

    Kind kind_;
    // The seven tables of the kind.
    QString resultTable_, spotTable_, roundTable_, periodTable_, districtTable_, methodTable_, settingTable_;
    QStringList lifeNames_;
    QString lifeList_;  // the names joined with TAB
    UnitList units_;
    std::vector<KekkaRow> rows_;
    int32_t houhouId_ = 0;  // 方法ID of the chosen unit
    int32_t district_ = 0, round_ = 0, spot_ = 0;  // keys of the chosen unit, 32-bit
    bool unitReady_ = false;  // the chosen unit's survey setting was found
    bool quiet_ = false;  // moves made by the form itself
};

}  // namespace fendle
