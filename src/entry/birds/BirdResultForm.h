#pragma once
// The bird result form Cho_G_Kekka ("鳥類結果データ入力"), one class for both
// editions: the left grid lists one unit per district and round (river
// edition, with the district's census method and ID) or per district, round
// and spot (dam edition, with the spot's method and ID); the right grid holds
// the birds observed in the chosen unit, stored in T_鳥類調査結果 under the
// unit's 調査設定ID and census method (方法コード).
//
// Stored rows keep their identity in the hidden column 入力順1 (drawn by the
// database when a row is added): a save writes each grid row onto the stored
// row of its 入力順1 and adds the others; the row delete removes the stored
// row of that number at once. The survey setting is found (or made again)
// inside each save, so a row delete that took away an emptied setting never
// leaves later rows without one.

#include "entry/common/EntryForm.h"
#include "entry/common/ResultGrid.h"
#include "entry/common/UnitList.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;

namespace fendle {

class Cho_G_Kekka : public EntryForm {
    Q_OBJECT
public:
    // Columns of the unit grid SS_Kasyo.
    enum UnitColumn {
        UnitDistrict = 1,  // hidden keys 1-3
        UnitRound = 2,
        UnitSpot = 3,
        UnitNumber = 4,    // 地区番号
        UnitSeason = 5,
        UnitSpotShown = 6,  // dam edition
        UnitMethodId = 7,   // 方法ID: the unit's census method code
        UnitMethod = 8,     // "[ID]" + method name
    };
    // Columns of the species grid vaSpread1.
    enum Column {
        ColName = 1,
        ColCount = 2,
        ColPlace = 3,     // 調査箇所 (dam)
        ColPosition = 4,  // 確認位置 (dam)
        ColFar = 5,       // 200m超 (river)
        ColAge = 6,
        ColMarkV = 7,  // 同定手段 V, S, C, 他
        ColMarkS = 8,
        ColMarkC = 9,
        ColMarkOther = 10,
        ColBreed1 = 11,
        ColBreed2 = 12,
        ColBreed3 = 13,
        ColTime = 14,      // 観察時間 (dam)
        ColDuplicate = 15,  // 重複個体 (dam)
        ColOutside = 16,   // 観察時間外 (river)
        ColNests = 17,
        ColRemarks = 18,
        ColOrder1 = 19,  // hidden: 入力順1-3, 種コード, 目録階層コード
        ColOrder2 = 20,
        ColOrder3 = 21,
        ColCode = 22,
        ColLayer = 23,
    };
    static constexpr int kNameBytes = 160;
    static constexpr int kRemarkBytes = 100;

    // One observation row of the chosen unit.
    struct BirdResultRow {
        int32_t 目録階層コード = -1;  // -1 none
        int64_t 種コード = 0;          // 0 none
        QString 種名;
        int32_t 個体数 = 0;
        int32_t 重複個体 = 0;
        QString 備考;
        bool 超200m = false;  // 200m超
        bool 観察時間外 = false;
        QString 巣の数 = QStringLiteral("0");
        int32_t 年齢コード = -1;
        bool 同定手段[4] = {false, false, false, false};
        int32_t 繁殖行動コード[3] = {-1, -1, -1};
        int64_t 入力順[3] = {0, 0, 0};
        int32_t 調査箇所コード = -1;
        int32_t 確認位置コード = -1;
        int32_t 観察時間 = 0;
    };

    explicit Cho_G_Kekka(QWidget* parent = nullptr);

    // Controls, by their form names.
    QLabel* Label2[5] = {};  // 0 code, 1 name, 2 river (dam) name, 3 地区番号, 4 year
    QLabel* Label1_3 = nullptr;  // "河川名" or "ダム名"
    QGroupBox* Frame3 = nullptr;
    UnitGrid* SS_Kasyo = nullptr;
    QGroupBox* Frame1 = nullptr;
    ResultGrid* vaSpread1 = nullptr;
    QPushButton* Command1[3] = {};  // 保存, 終了, 行削除
    QPushButton* Command2[2] = {};  // 上へ移動, 下へ移動

    void InitForm();
    bool LoadDistricts();
    bool LoadRounds();
    bool LoadSpots();
    void ShowUnitList();
    void ColourUnitList();
    // The census method's column states (open, locked in cyan, cleared).
    void SetMethodColumns(int32_t method);
    void ClearResultGrid();
    void MarkChanged();
    bool LoadResults();
    void ShowResults();
    bool CheckResults();
    bool CollectResults();
    bool SaveResults();
    QString GetUnitGisLinkKey();

    void Command1_Click(int index) override;
    void Command2_Click(int index);
    void SS_Kasyo_LeaveCell(int oldRow, int newRow, bool& cancel);

    const std::vector<BirdResultRow>& Rows() const { return rows_; }
    int32_t CurrentMethod() const { return method_; }
    // The grid row of a unit; 0 when it is not listed.
    int FindUnit(int32_t district, int32_t round, int32_t spot = 0) const;

protected:
    void Form_Load() override;
    void ReleaseLists() override;

private:
    void build();
    bool damEdition() const;
    void onKeyDown(int& keyCode, int shift);
    void followActiveRow();
    void setLoading(bool on);
    void setActiveQuietly(int col, int row);
    QString methodLabel(const UnitItem& item) const;
    // The list of column 3 for the method: from the 2nd entry on for
    // method 4, all entries otherwise; first is the master position (1-based)
    // of list item 0.
    int placeListStart(int32_t method) const { return method == 4 ? 2 : 1; }

    UnitList units_;
    std::vector<BirdResultRow> rows_;
    int32_t method_ = -1;
    int32_t district_ = 0, round_ = 0, spot_ = 0;
    bool quiet_ = false;
};

}  // namespace fendle
