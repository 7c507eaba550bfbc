#pragma once
// The fish specimen register of a project (Gyo_Hyo_Kanri): one grid row per
// specimen batch, T_魚類標本管理表 in 整列番号 order. Stored rows carry their
// 標本ID (hidden column 25): a save updates each row it was loaded from,
// adds the new ones and removes the stored rows no grid row refers to any
// more (so a register replaced by "自動取得" stays replaced), all in one
// transaction; a row delete removes that one row by its 標本ID.

#include "entry/common/EntryForm.h"
#include "entry/common/ResultGrid.h"

#include <QString>
#include <cstdint>
#include <vector>

class QLabel;
class QPushButton;

namespace fendle {

class SpreadGrid;

class Gyo_Hyo_Kanri : public EntryForm {
    Q_OBJECT
public:
    enum Column {
        ColStorage = 1,        // 保管番号 (hidden in the dam edition)
        ColSpecimen = 2,       // 標本番号
        ColSpecies = 3,        // 種名
        ColDistrict = 4,       // 地区番号 (choice of the project's districts)
        ColRiver = 5,          // river of the district (hidden in the dam edition)
        ColPlace = 6,          // 採集地の地名
        ColLatitude = 7,
        ColLongitude = 8,
        ColCatchDate = 9,      // 採集年月日1
        ColCatchDateEnd = 10,  // 採集年月日2 (hidden)
        ColCount = 11,
        ColFemale = 12,
        ColMale = 13,
        ColCollector = 14,
        ColCollectorOrg = 15,
        ColIdentifier = 16,
        ColIdentifierOrg = 17,
        ColIdentDate = 18,     // 同定年月日1
        ColIdentDateEnd = 19,  // 同定年月日2 (hidden)
        ColRemarks = 20,
        ColPlaceInList = 21,   // place in the register as loaded or saved (hidden)
        ColLayer = 22,         // 目録階層コード (hidden)
        ColCode = 23,          // 種コード (hidden)
        ColForm = 24,          // 標本の形式
        ColId = 25,            // 標本ID of a stored row (hidden)
    };

    struct HyohonRow {
        QString 保管番号;
        QString 標本番号;
        int32_t 目録階層コード = -1;
        int32_t 種コード = 0;
        QString 種名;
        QString 地区番号;
        int32_t 調査地区 = 0;
        int32_t 河川コード = 0;
        bool districtChosen = false;
        QString 採集地の地名, 緯度, 経度;
        QString 採集年月日1, 採集年月日2;  // "yyyy/mm/dd" or empty
        int32_t 個体数 = 0, 雄 = 0, 雌 = 0;
        QString 採集者氏名, 採集者所属, 同定者氏名, 同定者所属;
        QString 同定年月日1, 同定年月日2;
        QString 備考;
        int place = 0;
        QString 標本の形式;
        int64_t id = 0;  // 標本ID; 0 for a row not stored
        int gridRow = 0;
    };
    struct DistrictEntry {
        QString 地区番号;
        int32_t 調査地区 = 0;
        int32_t 河川コード = 0;
    };
    struct StaffEntry {
        QString 氏名;
        QString 所属;
    };

    explicit Gyo_Hyo_Kanri(QWidget* parent = nullptr);

    QLabel* Label2[3] = {};
    ResultGrid* SS1 = nullptr;
    QPushButton* Command1[3] = {};  // 保存, 終了, 行削除
    QPushButton* Command2[2] = {};  // 上へ移動, 下へ移動
    QPushButton* Command3 = nullptr;  // 自動取得

    void InitHyohonForm();
    bool LoadHyohonData();
    void ShowHyohonData();
    bool CheckHyohonGrid();
    bool ReadHyohonGrid();
    bool SaveHyohonData();
    bool SetStaffLists();
    bool CollectSpecies();
    void ClearRegister();
    void MarkEdited();
    bool DeleteHyohonRow();
    void Command1_Click(int index) override;
    void Command2_Click(int index);
    void Command3_Click();
    void OfferAssist(int row, bool sendEscape);

    const std::vector<HyohonRow>& Register() const { return register_; }
    const std::vector<DistrictEntry>& Districts() const { return districts_; }
    bool Edited() const { return edited_; }

protected:
    void Form_Load() override;
    void ReleaseLists() override;

private:
    void build();
    bool rowHasData(int row) const;
    int lastDataRow() const;
    void onChange(int col, int row);
    void fillFromChoice(int col, int row);
    void removeGridRow(int row);
    void loadStaff();
    void setDistrictList();

    std::vector<HyohonRow> register_;
    std::vector<HyohonRow> pending_;
    std::vector<DistrictEntry> districts_;
    std::vector<StaffEntry> staff_;
    bool edited_ = false;
};

}  // namespace fendle
