#pragma once
// The community-composition species Syo_G_Kekka_Sosei of both editions: the
// stored composition rounds with their season names; choosing one finds or
// makes its survey setting (T_植物組成調査設定) and shows the species rows of
// T_植物組成調査結果 under its 調査設定ID: species, layer (植生階層マスタ 記号,
// the code stored), cover class 被度 ("1"-"5", "+", "r") and sociability 群度
// (1-5). Each grid row is written onto its own stored row (入力順1, drawn by the
// database) and takes the round's GISリンクキー at every save; 行削除 removes
// the stored row of its identity and the setting once it is empty.

#include "entry/plants/PlantRoundResultForm.h"

#include <QString>
#include <cstdint>
#include <vector>

class QGroupBox;

namespace fendle {

class Syo_G_Kekka_Sosei : public PlantRoundResultForm {
    Q_OBJECT
public:
    enum Column {
        ColName = 1,    // 和名 / 種名
        ColLayer = 2,   // 階層 (記号)
        ColCover = 3,   // 被度
        ColSocial = 4,  // 群度
        ColOrder1 = 5,  // hidden 入力順1..3
        ColOrder2 = 6,
        ColOrder3 = 7,
        ColCatalogLayer = 8,  // hidden 目録階層コード
        ColCode = 9,          // hidden 種コード
    };
    static constexpr int kNameBytes = 160;

    struct ResultRow {
        QString 種名;
        QString 植生階層コード;  // the code as text, empty for none
        QString 被度, 群度;
        int64_t 入力順[3] = {0, 0, 0};
        int32_t 目録階層コード = -1;
        int32_t 種コード = 0;
    };

    explicit Syo_G_Kekka_Sosei(QWidget* parent = nullptr);

    QGroupBox* Frame2 = nullptr;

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
    void RowsShown(int count) override;

private:
    void build();

    std::vector<ResultRow> rows_;
};

}  // namespace fendle
