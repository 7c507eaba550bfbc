#pragma once
// The flora result form Syo_G_Kekka_Sou of both editions: the stored rounds
// of the project's districts in a list; choosing one finds or makes its
// survey setting (T_植物相調査設定) and shows the species rows of
// T_植物相調査結果 under its 調査設定ID. Every species row gets its own map
// link key when first saved — the round's key, "_", then RSO (DSO in the dam
// edition) numbered within the round — and a save finds each grid row's
// stored row by that key (or, for a stored row without one, by 入力順1).

#include "entry/plants/PlantRoundResultForm.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace fendle {

class Syo_G_Kekka_Sou : public PlantRoundResultForm {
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

    void ClearResults();
    bool CheckResults() override;
    bool ReadResults() override;

    const std::vector<ResultRow>& Rows() const { return rows_; }

protected:
    void PrepareGrid() override;
    void ClearRowList() override { rows_.clear(); }
    int RowCount() const override { return static_cast<int>(rows_.size()); }
    void AddStoredRow(Recordset& rs) override;
    void ShowRow(int gridRow, int index) override;
    void WriteRows(std::unique_ptr<Recordset>& rs, int32_t setting) override;

private:
    void build();

    std::vector<ResultRow> rows_;
};

}  // namespace fendle
