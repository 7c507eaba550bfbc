#pragma once
// The plankton result form Ptn_G_Kekka "動植物プランクトン結果データ入力",
// the plankton side of the benthic result design (the same species grid,
// record and save by identity): the left grid lists one unit per district,
// round and collection (採集番号 of T_プランクトン調査方法: season "[回]",
// layer, class and method names); the right grid holds the species of the
// chosen collection, stored in T_プランクトン調査結果 under the unit's
// 調査設定ID and read in 入力順3, 入力順2, 入力順1 order. The count column is
// headed "細胞数/L" for a phytoplankton unit and "個体数/m3" for a
// zooplankton one; a count is at most nine digits. The rows are moved with
// 上へ移動 / 下へ移動 under the form's own button rule
// (SetPlanktonMoveButtons). Each saved row takes the district's GISリンクキー.

#include "entry/benthic/BenthicResultForm.h"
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

class Ptn_G_Kekka : public EntryForm {
    Q_OBJECT
public:
    enum UnitColumn {
        UnitDistrict = 1,  // hidden keys 1-3
        UnitRound = 2,
        UnitNumber = 3,    // 採集番号
        UnitDistrictNo = 4,
        UnitSeason = 5,
        UnitLayer = 6,
        UnitClass = 7,
        UnitMethod = 8,
    };
    // The species grid has the benthic grid's columns.
    using Column = Tei_G_Kekka::Column;
    using KekkaRow = Tei_G_Kekka::KekkaRow;
    static constexpr int kNameBytes = 160;
    static constexpr int kCountDigits = 9;
    static constexpr int kCountMax = 999999999;  // the largest count of nine digits
    static constexpr int kRemarkBytes = 255;

    explicit Ptn_G_Kekka(QWidget* parent = nullptr);

    QLabel* Label2[5] = {};  // 0 code, 1 caption, 2 name, 3 地区番号, 4 year
    QLabel* lblDamuName = nullptr;
    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame1 = nullptr;
    UnitGrid* SS_Kasyo = nullptr;
    ResultGrid* vaSpread1 = nullptr;
    QPushButton* Command2[2] = {};  // 上へ移動, 下へ移動
    QPushButton* Command1[3] = {};  // 保存, 終了, 行削除

    void InitPlanktonResultForm();
    bool LoadPlanktonMethods();
    void MarkPlanktonUnitRows();
    bool LoadPlanktonResults();
    void FillPlanktonResultGrid();
    bool CheckPlanktonResults();
    bool CollectPlanktonResults();
    bool SavePlanktonResults();
    QString GetPlanktonDistrictGisLinkKey();
    void SetPlanktonMoveButtons(int row);

    void Command1_Click(int index) override;
    void Command2_Click(int index);
    void SS_Kasyo_LeaveCell(int oldRow, int newRow, bool& cancel);

    const std::vector<KekkaRow>& KekkaRows() const { return rows_; }

    // For tests: a fault thrown inside the next save's transaction, after its rows were written.
    static void FailNextSaveForTest(bool on);

protected:
    void Form_Load() override;
    void ReleaseLists() override;

private:
    void build();
    void markChanged();
    void setLoading(bool on);
    void clearGrid();
    void reloadGrid(int col, int row);

    UnitList units_;
    std::vector<KekkaRow> rows_;
    SurveyUnitKeys unit_;  // district, round and collection (箇所番号) of the unit shown, with its setting
    bool unitReady_ = false;
};

}  // namespace fendle
