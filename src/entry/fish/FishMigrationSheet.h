#pragma once
// Migratory fish runs of a fish project (Gyo_Sojyo): one grid row per
// species, T_回遊性魚類の遡上降河 in 整列番号 order. Stored rows are matched by
// their 遡上降河ID (hidden column 12), so saves update the row each grid row
// came from and a row delete removes that row alone; column 9 shows the
// stored 整列番号 until a save commits the new order.

#include "entry/common/EntryForm.h"
#include "entry/common/ResultGrid.h"

#include <QString>
#include <cstdint>
#include <vector>

class QLabel;
class QPushButton;

namespace fendle {

class SpreadGrid;

class Gyo_Sojyo : public EntryForm {
    Q_OBJECT
public:
    enum Column {
        ColSpecies = 1,
        ColUpPeriod = 2,
        ColUpLength = 3,
        ColDownPeriod = 4,
        ColDownLength = 5,
        ColActiveTime = 6,
        ColRemarks = 7,  // 備考; headed 生息状況 in the dam edition
        ColSource = 8,
        ColOrder = 9,    // stored 整列番号
        ColLayer = 10,   // 目録階層コード
        ColCode = 11,    // 種コード
        ColId = 12,      // 遡上降河ID of a stored row
    };

    struct MigrationRow {
        int64_t id = 0;
        QString texts[8];
        int32_t layer = -1;  // 目録階層コード; -1 for none
        int32_t code = 0;    // 種コード; 0 for none
        int32_t order = 0;   // 整列番号
        int gridRow = 0;
    };

    explicit Gyo_Sojyo(QWidget* parent = nullptr);

    QLabel* Label2[3] = {};
    ResultGrid* SS1 = nullptr;
    QPushButton* Command1[3] = {};  // 保存, 終了, 行削除

    void InitForm();
    bool LoadMigrationRows();
    void ShowMigrationRows();
    bool CheckMigrationRows();
    bool CollectMigrationRows();
    bool SaveMigrationRows();
    bool DeleteMigrationRow();
    void Command1_Click(int index) override;
    // Offers the species picker for a cell of column 1 (InpAssist on).
    void OfferAssist(int row, bool sendEscape);
    bool FirstActivationPending() const { return firstActivation_; }

    const std::vector<MigrationRow>& Rows() const { return rows_; }

protected:
    void Form_Load() override;
    void ReleaseLists() override;
    void showEvent(QShowEvent* e) override;

private:
    void build();
    bool rowHasData(int row) const;
    int lastDataRow() const;
    // The row has texts or stands for a stored row (column 12).
    bool rowKept(int row) const;
    // The last kept row; 0 when none.
    int lastKeptRow() const;
    void onChange(int row);
    void removeGridRow(int row);
    void firstActivation();

    std::vector<MigrationRow> rows_;
    std::vector<MigrationRow> pending_;
    bool firstActivation_ = false;
};

}  // namespace fendle
