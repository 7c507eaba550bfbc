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
// The unit list, the keyed save and row delete, the moves and the assist are
// the shared result frame's (ResultForm).

#include "entry/common/ResultForm.h"
#include "platform/text/Value.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class QGroupBox;

namespace fendle {

struct FishResultRow {
    int32_t 目録階層コード = -1;  // -1 none
    int32_t 種コード = 0;          // 0 none
    QString 種名;
    int32_t 魚類生活型コード = -1;  // -1 none
    int32_t 個体数 = 0;
    Value 最大長;  // Null when not measured
    Value 最小長;
    bool 写真 = false;
    bool 標本 = false;
    bool 目視観察 = false;
    int32_t 入力順[3] = {0, 0, 0};  // 入力順1-3, 0 for Null
    QString 備考;
    bool 個体数Null = false;  // a stored Null count shows as an empty cell
};

class Gyo_G_Kekka : public ResultRowsForm<FishResultRow> {
    Q_OBJECT
public:
    enum Kind { RiverDistricts = 0, LakeDistricts = 1 };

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
    using KekkaRow = FishResultRow;

    explicit Gyo_G_Kekka(Kind kind = RiverDistricts, QWidget* parent = nullptr);

    QGroupBox* FrameKasyo = nullptr;

    // Start-up and the unit list.
    void InitKekkaForm();
    bool LoadKekkaDistricts();
    bool LoadKekkaRounds();
    bool LoadKekkaSpots();
    bool LoadKasyoMethods();
    void SetRowCellKinds(int row);
    bool CheckKekkaGrid();

    Kind kind() const { return kind_; }
    bool IsLake() const { return kind_ == LakeDistricts; }
    const std::vector<KekkaRow>& KekkaRows() const { return rows_; }
    int32_t CurrentHouhouID() const { return method_; }
    const QString& ResultTable() const { return storage_.resultTable; }
    const QStringList& LifeTypeNames() const { return lifeNames_; }

protected:
    void Form_Load() override;

    bool CheckResultGrid() override { return CheckKekkaGrid(); }
    QString UnitMapKey() override;
    int32_t SpotOfUnitRow(int row) const override;
    bool ClearsChoiceOnDelete(int col, int row) const override;
    void BeforeRowMove(int last) override;
    void AfterRowMove(int last) override;
    FishResultRow StoredRow(Recordset& rs) const override;
    void ShowRowOf(int gridRow, const FishResultRow& row) override;
    FishResultRow GridRow(int gridRow) const override;
    void WriteRowOf(Recordset& rs, const FishResultRow& row) override;

private:
    void setUpGrid();
    QString methodLabel(const UnitItem& method) const;

    Kind kind_;
    // The tables of the kind.
    QString spotTable_, roundTable_, districtTable_, methodTable_;
    QStringList lifeNames_;
    QString lifeList_;  // the names joined with TAB
};

}  // namespace fendle
