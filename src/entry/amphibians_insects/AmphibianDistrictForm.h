#pragma once
// The district forms of the amphibian, reptile and mammal survey (Ryo_G_Tiku,
// T_両爬哺調査地区) and of the insect survey (Kon_G_Tiku, T_昆虫調査地区):
// one class with the twin's differences as data. The left grid lists the
// district numbers; three tabs edit one district: "地区設定" (section and
// river, labels, distances, gradient, the group's classification fields,
// the revetment frames), "選定根拠・地区の特徴等" (four long texts) and the
// land-use tab ("堤外地・堤内地" / "堤内地・堤外地"; "調査環境" in the dam
// edition). Storage is AmphibianStorage.

#include "entry/amphibians_insects/AmphibianStorage.h"
#include "entry/common/DistrictListForm.h"
#include "platform/ui/SpreadGrid.h"

#include <QString>
#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace fendle {

class NumberEdit;
class UnlistedCodes;

// A land-use grid: one row per bank (or one row in the dam edition), 18
// classes, each cell a number or "+": anything else typed or pasted is
// refused and the cell keeps its value.
class LandUseGrid : public SpreadGrid {
    Q_OBJECT
public:
    LandUseGrid(const QString& name, int rows, const QStringList& headers, QWidget* parent = nullptr);
    static const QStringList& RiverClasses();  // 河川 … その他 (the inland grid of group 5 reads 草地 for 芝地)
    static const QStringList& DamClasses();    // 流水域 … その他
    bool AcceptsText(int col, int row, const QString& text) const override;

private:
    void onLeaveCell(int col, int row);
};

class AmphibianDistrictForm : public DistrictListForm {
    Q_OBJECT
public:
    int Group() const { return group_; }
    bool IsDam() const { return dam_; }

    // Controls, by role (the object names are each twin's own).
    QLabel* Label2[3] = {};           // code, name, year
    QFrame* DetailFrame = nullptr;    // Frame4(1) / Frame1
    QTabWidget* SSTab1 = nullptr;
    QLabel* LblSection = nullptr;
    QComboBox* Cmb_Judan_Kubun = nullptr;
    QLabel* LblRiver = nullptr;       // Label1(2) 河川名
    QComboBox* Combo2 = nullptr;      // river
    QLineEdit* Text3 = nullptr;       // 地区番号
    QLineEdit* Text4 = nullptr;       // 地区名
    QLabel* LblTotal = nullptr;
    QCheckBox* Check1 = nullptr;      // 総合調査地区
    QLabel* LblDistance = nullptr;
    NumberEdit* ImNumber1[2] = {};    // 距離 from, to
    QLabel* LblGradient = nullptr;
    QLabel* LblGradientOne = nullptr;  // "１ ／"
    NumberEdit* ImNumber2 = nullptr;  // 河床勾配
    // group 5
    QLabel* LblBank = nullptr;
    QComboBox* Combo1 = nullptr;      // 位置 (左右岸マスタ)
    QLabel* LblBankOther = nullptr;
    QLineEdit* OtherBank = nullptr;   // Text2
    QLabel* LblSegmentOther = nullptr;
    QLineEdit* OtherSegment = nullptr;  // Text7
    // group 6
    QCheckBox* Chk_Kan = nullptr;     // 感潮の有無
    // both
    QLabel* LblCombo3 = nullptr;
    QComboBox* Combo3 = nullptr;      // セグメント区分 / 汽水域の有無
    QLabel* LblForm = nullptr;
    QComboBox* Combo4 = nullptr;      // 河川形態
    QLabel* LblFormOther = nullptr;
    QLineEdit* OtherForm = nullptr;   // Text8 / Text2
    QGroupBox* FraHigh = nullptr;     // 高水護岸の状況
    QGroupBox* FraLow = nullptr;      // 低水護岸の状況
    QCheckBox* Check3[4] = {};        // 護岸
    QCheckBox* Check4[4] = {};        // 植生
    QLineEdit* VegComment[4] = {};    // Text1(i) / Text7(i)
    QPlainTextEdit* Txt_Konkyo = nullptr;
    QPlainTextEdit* Txt_Tokutyo = nullptr;
    QPlainTextEdit* Txt_Taiou = nullptr;
    QPlainTextEdit* Txt_Taiou_All = nullptr;
    QGroupBox* FraOutside = nullptr;  // 堤外地の状況
    QGroupBox* FraInland = nullptr;   // 堤内地の状況
    QGroupBox* FraEnv = nullptr;      // 調査環境 (dam edition)
    QLabel* LblPlus = nullptr;        // "（ ＋：１０％未満 ）"
    QLabel* LblLandUse = nullptr;     // "堤外地／堤内地の状況" (river edition)
    LandUseGrid* OutsideGrid = nullptr;
    LandUseGrid* InlandGrid = nullptr;
    LandUseGrid* EnvGrid = nullptr;   // vaSpread3
    QLineEdit* OutsideOther = nullptr;
    QLineEdit* InlandOther = nullptr;
    QLineEdit* EnvOther = nullptr;
    QCheckBox* Check2[6] = {};        // 池, ワンド, 湧水: 0-2 left, 3-5 right
    NumberEdit* ImNumber5[6] = {};    // their areas
    QLabel* AreaLabel[6] = {};        // "㎡"
    QCheckBox* Check5[4] = {};        // 0 left 河原, 1 中州, 2 河川横断施設の有無, 3 right 河原
    QLineEdit* Text5 = nullptr;       // crossing structure

    // Data work.
    void InitTikuForm();
    // The shared list steps under this form's own names.
    void LoadTikuList() { LoadDistrictList(); }
    void ShowTikuList() { FillDistrictGrid(); }
    void MarkSavedTikus() { ColourDistrictGrid(); }
    bool LoadTikuData();
    void ShowTikuData();
    void ClearTikuForm();
    bool CollectTikuInput();
    bool CheckDistrictInput();
    bool SaveTikuData();
    void MarkChanged() { MarkEdited(); }
    bool LoadSectionCombo();
    void LoadRiverCombo();
    void UpdateRiverComboState();
    void ResetHabitatAreas();
    int FindGridRowByText(const QString& text) const;

    const std::vector<int32_t>& DistrictNumbers() const { return districts_; }
    const AmphibianDistrictRecord& Record() const { return record_; }
    // The grid the copy/paste menu works on (Kon_G_Tiku), null before a right-click.
    SpreadGrid* MenuGrid() const { return menuGrid_; }
    void CopyFromMenuGrid();
    void PasteToMenuGrid();

protected:
    AmphibianDistrictForm(int group, QWidget* parent);

    void Form_Load() override;
    void ReleaseLists() override;

    QString DistrictTable() const override;
    bool LoadDistrictRow() override { return LoadTikuData(); }
    void ShowDistrictRow() override { ShowTikuData(); }
    void ClearDistrictRow() override { ClearTikuForm(); }
    bool CheckDistrictRow() override { return CheckDistrictInput(); }
    bool CollectDistrictRow() override { return CollectTikuInput(); }
    bool SaveDistrictRow() override { return SaveTikuData(); }
    bool DeleteDistrictRows(int32_t district) override;
    void DistrictShown(bool stored) override;

private:
    void build();
    QWidget* buildSettingsTab();
    QWidget* buildTextsTab();
    QWidget* buildLandUseTab();
    void connectEdits();
    void applyEditionLayout();
    void fillCodeLists();
    void applyOtherRules();
    void applyVegetationRule(int i);
    void applyCrossingRule();
    void applyAreaRule(int i);
    void onSectionClick();
    void openGridMenu(SpreadGrid* grid, const QPoint& at);

    int group_;
    bool dam_ = false;
    bool sectionReset_ = false;
    AmphibianDistrictRecord record_;
    UnlistedCodes* unlisted_ = nullptr;  // stored codes the bank, segment, brackish-water and river-form lists do not offer
    QString sectionText_;
    SpreadGrid* menuGrid_ = nullptr;
    QMenu* gridMenu_ = nullptr;  // 編集 of the land-use grids
};

class Ryo_G_Tiku : public AmphibianDistrictForm {
    Q_OBJECT
public:
    explicit Ryo_G_Tiku(QWidget* parent = nullptr) : AmphibianDistrictForm(kGroupAmphibians, parent) {}
};

class Kon_G_Tiku : public AmphibianDistrictForm {
    Q_OBJECT
public:
    explicit Kon_G_Tiku(QWidget* parent = nullptr) : AmphibianDistrictForm(kGroupInsects, parent) {}
};

}  // namespace fendle
