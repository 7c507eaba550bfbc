#pragma once
// The bird result form Cho_G_Kekka ("鳥類結果データ入力"), one class for both
// editions: the left grid lists one unit per district and round (river
// edition, with the district's census method and ID) or per district, round
// and spot (dam edition, with the spot's method and ID); the right grid holds
// the birds observed in the chosen unit, stored in T_鳥類調査結果 under the
// unit's 調査設定ID and census method (方法コード). The unit list, the keyed
// save (the setting found or made again inside it) and row delete, the moves
// and the assist are the shared result frame's (ResultForm).

#include "entry/common/ResultForm.h"

#include <QString>
#include <cstdint>
#include <vector>

class QGroupBox;

namespace fendle {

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
    Value 観察時間;  // minutes; Null when not entered
};

class Cho_G_Kekka : public ResultRowsForm<BirdResultRow> {
    Q_OBJECT
public:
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

    using BirdResultRow = fendle::BirdResultRow;

    explicit Cho_G_Kekka(QWidget* parent = nullptr);

    QGroupBox* Frame3 = nullptr;  // the unit list
    QGroupBox* Frame1 = nullptr;  // the species grid and its move buttons

    void InitForm();
    bool LoadDistricts();
    bool LoadRounds();
    bool LoadSpots();
    // The census method's column states (open, locked in cyan, cleared).
    void SetMethodColumns(int32_t method);
    bool CheckResults();

    const std::vector<BirdResultRow>& Rows() const { return rows_; }
    int32_t CurrentMethod() const { return method_; }

protected:
    void Form_Load() override;

    bool CheckResultGrid() override { return CheckResults(); }
    QString UnitMapKey() override;
    void UnitChosen() override { SetMethodColumns(method_); }
    bool ClearsChoiceOnDelete(int col, int row) const override;
    BirdResultRow StoredRow(Recordset& rs) const override;
    void ShowRowOf(int gridRow, const BirdResultRow& row) override;
    BirdResultRow GridRow(int gridRow) const override;
    void WriteRowOf(Recordset& rs, const BirdResultRow& row) override;

private:
    void setUpGrid();
    QString methodLabel(const UnitItem& item) const;
    // The list of column 3 for the method: from the 2nd entry on for
    // method 4, all entries otherwise; first is the master position (1-based)
    // of list item 0.
    int placeListStart(int32_t method) const { return method == 4 ? 2 : 1; }
};

}  // namespace fendle
