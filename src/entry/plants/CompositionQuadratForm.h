#pragma once
// Syo_G_Tiku_Sosei: the quadrats of the community-composition survey of a
// base-map project (T_植物組成調査地区). The quadrat numbers in a grid (a
// stored number shaded, one added with "追加" white), one quadrat's row in
// the fields: where it lies, its size and terrain, the community it was set
// in (basic class → community, the chosen entry's own code stored) and the
// four-layer stratification grid. The list, 追加, the save question on a move
// and the delete's frame come from DistrictListForm; the delete takes the
// quadrat with its rounds, species rows, survey settings and round staff in
// one transaction and drops the number from the list.
//   Dam edition: the dam-lake area instead of the section, no 総合調査地区,
//   and no bank for the first two areas of the list (the lake areas).

#include "entry/common/DistrictListForm.h"
#include "foundation/GeoLists.h"

#include "platform/text/Value.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace fendle {

class NumberEdit;
class UnlistedCodes;
class SpreadGrid;

// One layer of the stratification.
// A layer's measurements are Null where the cell was left empty (older
// saves wrote -1 there, which reads as empty too).
struct SoseiLayer {
    QString 優占種;
    Value 高さa = Value::null();
    Value 高さb = Value::null();
    Value 植被率 = Value::null();
};

// The quadrat the form edits, one member per stored column.
struct SoseiTikuRecord {
    int32_t 河川コード = 0;
    int32_t 河川環境縦断区分 = 0;
    double 距離1 = 0;
    double 距離2 = 0;
    int32_t 左右岸コード = -1;
    QString 左右岸その他;
    QString 市区町村名;
    QString 地区番号;
    bool 総合調査地区 = false;
    Value 概略面積1 = Value::null();  // sides of the quadrat in m; Null: not measured
    Value 概略面積2 = Value::null();
    int32_t 群落地形コード = -1;
    QString 群落地形その他;
    QString 方位;
    Value 傾斜 = Value::null();  // degrees; Null: not measured, 0 is level ground
    int32_t 群落環境コード = -1;
    QString 群落環境その他;
    int32_t 群落土湿コード = -1;
    QString 群落土湿その他;
    int32_t 群落土性コード = -1;
    QString 群落土性その他;
    int32_t 植生群落コード = -1;  // stored in the column 植生基本分類コード
    QString 属性;
    QString 設置理由;
    std::array<SoseiLayer, 4> layers;
    Value 胸高直径a = Value::null();
    Value 胸高直径b = Value::null();
    QString SectionText;  // river edition: 環境区分 of the stored section
};

class Syo_G_Tiku_Sosei : public DistrictListForm {
    Q_OBJECT
public:
    // The layer grid's columns; column 1 names the layer.
    enum LayerColumn { ColLayerName = 1, ColDominant, ColHeight1, ColHeight2, ColCover, ColTrunk1, ColTrunk2 };
    static constexpr int kLayers = 4;

    explicit Syo_G_Tiku_Sosei(QWidget* parent = nullptr);

    QLabel* Label2[3] = {};
    QFrame* Frame1 = nullptr;
    QLabel* LblSection = nullptr;
    QLabel* LblRiver = nullptr;
    QLabel* LblDistance = nullptr;
    QLabel* LblBank = nullptr;
    QLabel* LblBankOther = nullptr;
    QLabel* LblCommunity = nullptr;
    QComboBox* Cmb_Judan_Kubun = nullptr;
    QComboBox* Combo2 = nullptr;  // 河川名
    QComboBox* Combo3 = nullptr;  // 左右岸
    QComboBox* Combo4 = nullptr;  // 地形
    QComboBox* Combo5 = nullptr;  // 群落環境
    QComboBox* Combo6 = nullptr;  // 群落土湿
    QComboBox* Combo1 = nullptr;  // 群落土性
    QComboBox* Combo7 = nullptr;  // 植生基本分類名
    QComboBox* Combo8 = nullptr;  // 群落名
    QLineEdit* Text2 = nullptr;   // 市区町村名
    QLineEdit* Text3 = nullptr;   // コドラート番号
    QLineEdit* Text4 = nullptr;   // 属性
    QLineEdit* Text5 = nullptr;   // 方位
    QLineEdit* Text6 = nullptr;   // 左右岸その他
    QLineEdit* Text7 = nullptr;   // 地形その他
    QLineEdit* Text8 = nullptr;   // 群落環境その他
    QLineEdit* Text9 = nullptr;   // 群落土湿その他
    QLineEdit* Text10 = nullptr;  // 群落土性その他
    QPlainTextEdit* Txt_Riyu = nullptr;  // 設置理由, several lines
    QCheckBox* Check1 = nullptr;  // 総合調査地区
    NumberEdit* ImNumber1[2] = {};
    NumberEdit* ImNumber2[2] = {};
    NumberEdit* imNumber5 = nullptr;  // 傾斜
    SpreadGrid* vaSpread1 = nullptr;  // layers

    bool LoadSoseiTiku();
    void ShowSoseiTiku();
    void ClearSoseiForm();
    bool CheckSoseiInput();
    bool GetSoseiInput();
    bool SaveSoseiTiku();
    // The quadrat's row, rounds, species rows, settings and round staff, in one transaction.
    bool DeleteSoseiTiku(int32_t quadrat);

    const std::vector<int32_t>& QuadratList() const { return DistrictList(); }
    const SoseiTikuRecord& Record() const { return record_; }
    // The communities of a basic class, in list order (the master's and the user's unlisted ones).
    std::vector<const PlantCommunityRow*> CommunitiesOf(int32_t vegetationClass) const;

protected:
    void Form_Load() override;
    void ReleaseLists() override;

    QString DistrictTable() const override;
    bool LoadDistrictRow() override { return LoadSoseiTiku(); }
    void ShowDistrictRow() override { ShowSoseiTiku(); }
    void ClearDistrictRow() override { ClearSoseiForm(); }
    bool CheckDistrictRow() override { return CheckSoseiInput(); }
    bool CollectDistrictRow() override { return GetSoseiInput(); }
    bool SaveDistrictRow() override { return SaveSoseiTiku(); }
    bool DeleteDistrictRows(int32_t district) override { return DeleteSoseiTiku(district); }
    void DistrictShown(bool stored) override;

private:
    void build();
    void buildLayerGrid();
    void enableRiverCombo();
    void applyOtherRule(QComboBox* combo);
    void applyBankRule();
    void fillCommunities();
    void onSectionClick();
    void onLayerKey(int& keyCode, int shift);
    void clearLayerGrid();

    bool dam_ = false;
    bool sectionClear_ = false;
    std::vector<PlantCommunityRow> communities_;
    SoseiTikuRecord record_;
    UnlistedCodes* unlisted_ = nullptr;  // stored codes the lists do not offer (the community's under its class list)
};

}  // namespace fendle
