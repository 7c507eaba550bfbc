#pragma once
// The community-composition species Syo_G_Kekka_Sosei of both editions: the
// stored composition rounds with their season names; choosing one finds or
// makes its survey setting (T_植物組成調査設定) and shows the species rows of
// T_植物組成調査結果 under its 調査設定ID: species, layer (植生階層マスタ 記号,
// the code stored), cover class 被度 ("1"-"5", "+", "r") and sociability 群度
// (1-5). Each grid row is written onto its own stored row (入力順1, drawn by the
// database) and takes the round's GISリンクキー at every save; 行削除 removes
// the stored row of its identity and the setting once it is empty.

#include "entry/common/EntryForm.h"
#include "entry/common/ResultGrid.h"
#include "entry/common/UnitList.h"

#include <QString>
#include <cstdint>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;

namespace fendle {

class Syo_G_Kekka_Sosei : public EntryForm {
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

    QLabel* Label2[5] = {};
    QLabel* Label1_3 = nullptr;
    UnitGrid* SS_Kai = nullptr;
    QGroupBox* Frame2 = nullptr;
    ResultGrid* vaSpread1 = nullptr;
    QPushButton* Command2[2] = {};  // 上へ移動, 下へ移動
    QPushButton* Command1[3] = {};  // 保存, 終了, 行削除

    bool LoadResults();
    void ShowResults();
    bool CheckResults();
    bool ReadResults();
    bool SaveResults();

    void Command1_Click(int index) override;
    void Command2_Click(int index);
    void SS_Kai_LeaveCell(int oldRow, int newRow, bool& cancel);

    const std::vector<ResultRow>& Rows() const { return rows_; }
    int FindRow(int32_t district, int32_t round) const;

protected:
    void Form_Load() override;
    void ReleaseLists() override;

private:
    void build();
    void colourRounds();
    void markEdited();
    void followActiveRow();
    void deleteActiveRow();

    UnitList units_;
    std::vector<ResultRow> rows_;
    int32_t district_ = 0, round_ = 0;
    bool settingReady_ = false;
};

}  // namespace fendle
