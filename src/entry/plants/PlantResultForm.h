#pragma once
// The flora result form Syo_G_Kekka_Sou of both editions: the stored rounds
// of the project's districts in a list; choosing one finds or makes its
// survey setting (T_植物相調査設定) and shows the species rows of
// T_植物相調査結果 under its 調査設定ID. Every species row gets its own map
// link key when first saved — the round's key, "_", then RSO (DSO in the dam
// edition) numbered within the round — and a save finds each grid row's
// stored row by that key (or, for a stored row without one, by 入力順1).

#include "entry/common/EntryForm.h"
#include "entry/common/ResultGrid.h"
#include "entry/common/UnitList.h"

#include <QString>
#include <cstdint>
#include <vector>

class QLabel;
class QPushButton;

namespace fendle {

// Shades the round rows (columns 1 調査地区, 2 調査回) whose survey setting in
// settingTable has species rows in resultTable.
void ColourPlantRoundsWithResults(UnitGrid* grid, const QString& settingTable, const QString& resultTable);

class Syo_G_Kekka_Sou : public EntryForm {
    Q_OBJECT
public:
    // Columns of the species grid vaSpread1.
    enum Column {
        ColName = 1,     // 和名
        ColRemarks = 2,  // 備考
        ColOrder1 = 3,   // hidden: 入力順1 (the stored row's identity), 2, 3
        ColOrder2 = 4,
        ColOrder3 = 5,
        ColKey = 6,      // 結果用GISリンクキー, shown, not editable
        ColCode = 7,     // hidden 種コード
        ColLayer = 8,    // hidden 目録階層コード
    };
    static constexpr int kNameBytes = 100;
    static constexpr int kRemarkBytes = 200;

    // One species row.
    struct ResultRow {
        QString 種名;
        QString 備考;
        QString 結果用GISリンクキー;
        int64_t 入力順[3] = {0, 0, 0};
        int32_t 種コード = 0;         // 0 none
        int32_t 目録階層コード = -1;  // -1 none
    };

    explicit Syo_G_Kekka_Sou(QWidget* parent = nullptr);

    // Controls, by their form names.
    QLabel* Label2[5] = {};      // 0 code, 1 name, 2 river (dam) name, 3 地区番号, 4 year
    QLabel* Label1_3 = nullptr;  // "河川名" or "ダム名"
    UnitGrid* SS_Kai = nullptr;
    ResultGrid* vaSpread1 = nullptr;
    QPushButton* Command2[2] = {};  // 上へ移動, 下へ移動
    QPushButton* Command1[3] = {};  // 保存, 終了, 行削除

    bool LoadResults();
    void ShowResults();
    void ClearResults();
    bool CheckResults();
    bool ReadResults();
    bool SaveResults();

    void Command1_Click(int index) override;
    void Command2_Click(int index);
    void SS_Kai_LeaveCell(int oldRow, int newRow, bool& cancel);

    const std::vector<UnitDistrict>& Districts() const { return units_.districts; }
    const std::vector<ResultRow>& Rows() const { return rows_; }
    int FindRow(int32_t district, int32_t round) const;  // 0 when not listed

protected:
    void Form_Load() override;
    void ReleaseLists() override;

private:
    void build();
    void colourRounds();
    void markEdited();
    void followActiveRow();
    void setActiveQuietly(int col, int row);
    void deleteActiveRow();
    QString roundGisKey();

    UnitList units_;
    std::vector<ResultRow> rows_;
    int32_t district_ = 0, round_ = 0;  // the chosen round, 32-bit
    bool settingReady_ = false;  // the chosen round's survey setting was found or made
};

}  // namespace fendle
