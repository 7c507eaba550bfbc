#pragma once
// The vegetation cross-section species Sho_Danmen of both editions: the
// stored cross-sections (rounds of T_植生断面調査回) in a list; choosing one
// shows its species rows of T_植生断面調査結果 under its 調査断面ID. A row
// names the species, the plant community it grows in (a class of
// 植生基本分類マスタ, then one of that class's communities, whose own code is
// stored), the layer and the stretch of the section in metres. Each grid row
// is written onto its own stored row (入力順1, drawn by the database); a row
// delete removes the stored row of that identity.

#include "entry/common/EntryForm.h"
#include "entry/common/ResultGrid.h"
#include "entry/common/UnitList.h"
#include "foundation/GeoLists.h"

#include <QString>
#include <cstdint>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;

namespace fendle {

class UnlistedCells;

class Sho_Danmen : public EntryForm {
    Q_OBJECT
public:
    enum Column {
        ColName = 1,       // 和名
        ColClass = 2,      // 植生基本分類名
        ColCommunity = 3,  // 植生群落
        ColLayer = 4,      // 植生階層
        ColDist1 = 5,      // 距離1 (m)
        ColDist2 = 6,      // 距離2 (m)
        ColCommunityCode = 7,  // hidden
        ColCode = 8,           // hidden 種コード
        ColCatalogLayer = 9,   // hidden 目録階層コード
        ColOrder1 = 10,        // hidden 入力順1..3
        ColOrder2 = 11,
        ColOrder3 = 12,
    };
    static constexpr int kNameBytes = 160;

    struct ResultRow {
        QString 種名;
        int32_t 植生群落コード = 0;
        int32_t 植生階層コード = 0;
        double 距離1 = 0, 距離2 = 0;
        int32_t 種コード = 0;         // 0 none
        int32_t 目録階層コード = -1;  // -1 none
        int64_t 入力順[3] = {0, 0, 0};
    };

    explicit Sho_Danmen(QWidget* parent = nullptr);

    QLabel* Label2[5] = {};  // 0 code, 1 name, 2 river (dam) name, 3 地区番号, 4 year
    QLabel* Label1_3 = nullptr;
    UnitGrid* SS_Kai = nullptr;
    QGroupBox* Frame1 = nullptr;
    ResultGrid* vaSpread1 = nullptr;
    QPushButton* Command1[4] = {};  // 保存, 終了, (unused), 行削除

    bool LoadResults();
    void ShowResults();
    bool CheckResults();
    bool ReadResults();
    bool SaveResults();

    void Command1_Click(int index) override;
    void SS_Kai_LeaveCell(int oldRow, int newRow, bool& cancel);

    const std::vector<ResultRow>& Rows() const { return rows_; }
    int32_t SectionId() const { return sectionId_; }
    int FindRow(int32_t district, int32_t round) const;  // 0 when not listed
    // The class entries of column 2 and the communities of one class.
    QStringList ClassTexts() const;
    std::vector<const PlantCommunityRow*> CommunitiesOf(int32_t vegetationClass) const;

protected:
    void Form_Load() override;
    void ReleaseLists() override;

private:
    void build();
    void colourRounds();
    void onCellEdited(int col, int row);
    void setCommunityList(int row, int32_t vegetationClass);
    void deleteActiveRow();
    void followActiveRow();
    int lastRow() const;  // the rows checked and saved

    UnitList units_;
    std::vector<PlantCommunityRow> communities_;
    std::vector<ResultRow> rows_;
    int32_t district_ = 0, round_ = 0;
    int32_t sectionId_ = 0;
    // Stored 植生階層コード the layer list does not offer, by the row's 入力順1:
    // the cell shows no choice and the save writes the code back as stored,
    // until the cell is changed (a choice, Delete, a paste).
    UnlistedCells* unlistedLayers_ = nullptr;
};

}  // namespace fendle
