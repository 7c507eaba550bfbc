#pragma once
// The benthic result form "底生結果データ入力", one class for both kinds of
// district:
//   Tei_G_Kekka      the river-type districts (T_底生調査地区.Flag = 0) with
//                    T_底生調査回 / T_底生調査箇所, results in T_底生調査結果;
//                    collections of kind 1 (qualitative, keyed by
//                    水域環境区分コード) and 2 (quadrat, keyed by コドラート番号);
//   Tei_G_Kekka_Dam  the lake districts (Flag = 1) with the _ダム湖 tables,
//                    collections of kind 1 (keyed by 底生環境区分コード of the
//                    lake master) and 3 (fixed point, its 採集番号 held in
//                    コドラート番号).
// The left grid lists one unit per district, round, spot, kind and key
// value; the right grid holds the species of the chosen unit, stored under
// the unit's 調査設定ID. Stored rows keep their identity 入力順1 in a hidden
// column: a save writes each grid row onto the stored row of its identity
// (入力順2 = the grid position, the spot row's GISリンクキー) and adds the
// others; the row delete removes the stored row of that identity and then
// the unit's survey setting once nothing uses it.

#include "entry/common/EntryForm.h"
#include "entry/common/ResultGrid.h"
#include "entry/common/UnitList.h"
#include "foundation/SurveySetting.h"

#include <QString>
#include <cstdint>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;

namespace fendle {

class Tei_G_Kekka : public EntryForm {
    Q_OBJECT
public:
    enum Kind { RiverDistricts = 0, LakeDistricts = 1 };

    // Columns of the unit grid SS_Kasyo.
    enum UnitColumn {
        UnitDistrict = 1,  // hidden keys 1-5
        UnitRound = 2,
        UnitSpot = 3,
        UnitKind = 4,
        UnitKey = 5,
        UnitNumber = 6,    // 地区番号
        UnitSeason = 7,
        UnitSpotShown = 8,
        UnitKindName = 9,
        UnitKeyText = 10,
    };
    // Columns of the species grid vaSpread1.
    enum Column {
        ColName = 1,
        ColCount = 2,
        ColRemarks = 3,
        ColIndex = 4,   // hidden: the row's place when loaded (empty for typed rows)
        ColCode = 5,    // hidden: 種コード (0 none)
        ColLayer = 6,   // hidden: 目録階層コード (-1 none)
        ColOrder1 = 7,  // hidden: 入力順1-3
        ColOrder2 = 8,
        ColOrder3 = 9,
    };
    static constexpr int kNameBytes = 160;
    static constexpr int kRemarkBytes = 50;
    static constexpr int kMaxCount = 99999;

    // One species row of the chosen unit.
    struct KekkaRow {
        int32_t 目録階層コード = -1;  // -1 none
        int32_t 種コード = 0;          // 0 none
        QString 種名;
        int32_t 個体数 = 0;
        bool 個体数Null = false;  // a stored Null count shows as an empty cell
        QString 備考;
        int32_t 入力順[3] = {0, 0, 0};  // 0 for Null
    };

    explicit Tei_G_Kekka(Kind kind = RiverDistricts, QWidget* parent = nullptr);

    // The species rows of a result table under one survey setting, shared
    // with the plankton result form (same columns and record):
    //   ReadKekkaRows   the setting's stored rows in `orderBy` order; false
    //                   when none was read (errors shown);
    //   FillKekkaGrid   the rows into the grid with one spare row;
    //   CollectKekkaRows the grid's rows up to the last holding data, 入力順2
    //                   = the grid position (throws VbError);
    //   WriteKekkaRows  inside the caller's transaction, each row onto the
    //                   stored row of its 入力順1 or added (throws VbError).
    static bool ReadKekkaRows(const QString& table, int32_t settingId, const QString& orderBy, std::vector<KekkaRow>& rows);
    static void FillKekkaGrid(SpreadGrid* grid, const std::vector<KekkaRow>& rows);
    static std::vector<KekkaRow> CollectKekkaRows(const SpreadGrid* grid);
    static void WriteKekkaRows(const QString& table, int32_t settingId, const QString& mapKey, const std::vector<KekkaRow>& rows);

    // Controls, by their form names.
    QLabel* Label2[5] = {};  // 0 code, 1 name, 2 river (dam) name, 3 地区番号, 4 year
    QLabel* Label1_3 = nullptr;  // "河川名" or "ダム名"
    QGroupBox* Frame3 = nullptr;
    UnitGrid* SS_Kasyo = nullptr;
    ResultGrid* vaSpread1 = nullptr;
    QPushButton* Command1[3] = {};  // 保存, 終了, 行削除

    void InitBenthicResultForm();
    bool LoadBenthicUnits();
    void FillBenthicUnitList();
    void MarkBenthicUnitRows();
    bool LoadBenthicResults();
    void FillBenthicResultGrid();
    bool CheckBenthicResults();
    bool CollectBenthicResults();
    bool SaveBenthicResults();
    QString GetBenthicUnitGisLinkKey();

    void Command1_Click(int index) override;
    void SS_Kasyo_LeaveCell(int oldRow, int newRow, bool& cancel);

    Kind kind() const { return kind_; }
    bool IsLake() const { return kind_ == LakeDistricts; }
    const QString& ResultTable() const { return resultTable_; }
    int OtherKind() const { return IsLake() ? 3 : 2; }
    const std::vector<KekkaRow>& KekkaRows() const { return rows_; }
    // The kind name and key text a unit row shows.
    QString KindName(int kind) const;
    QString KeyText(int kind, int32_t key) const;

    // For tests: a fault thrown inside the next save's transaction, after its rows were written.
    static void FailNextSaveForTest(bool on);

protected:
    void Form_Load() override;
    void ReleaseLists() override;

private:
    void build();
    void markChanged();
    void followActiveRow();
    bool damEdition() const;
    void setLoading(bool on);
    QString keyColumn(int kind) const;
    void showUnitHeader(int unitRow);
    void clearGrid();

    Kind kind_;
    QString resultTable_, spotTable_, roundTable_;
    const QString districtTable_ = QStringLiteral("T_底生調査地区");
    const QString settingTable_ = QStringLiteral("T_底生調査設定");
    UnitList units_;
    std::vector<KekkaRow> rows_;
    // The chosen unit and its survey setting: the shared context may since
    // name the unit another result form chose.
    SurveyUnitKeys unit_;
    int unitRow_ = 0;
    bool unitReady_ = false;
};

}  // namespace fendle
