#pragma once
// The benthic target-environment-category forms: for each spot of a round,
// the collections made there.
//   - Tei_G_Kasyo (river-type districts, Flag 0, rounds of T_底生調査回, rows
//     of T_底生調査箇所): quadrat collections (kind 2, by コドラート番号) and
//     qualitative collections (kind 1) with two-level categories (水域 →
//     調査対象環境区分 → 詳細な環境).
//   - Tei_G_Kasyo_Dam (lake districts, Flag 1, rounds of T_底生調査回_ダム湖,
//     rows of T_底生調査箇所_ダム湖): fixed-point collections (kind 3, 採集番号
//     in コドラート番号, method of 底生採集方法マスタ) and qualitative
//     collections with one-level categories of 底生環境区分マスタ_ダム湖.
// A spot saved without rows keeps a placeholder row (kind 0, no map key).
// Every grid row carries the identity of the stored row it shows (hidden):
// the save edits that row, adds new ones, and moves the survey setting of a
// row whose key changed (and with it its results) in the same transaction,
// unless another row of the spot still keeps the old key or the new key
// already has a setting. Deletes (spot, row) each run in one transaction; a
// spot's delete takes every row that names it (the lake form's own steps,
// then the rest) and is refused while the important-species list names it
// (foundation/DeleteCascade.h: the rows that name a parent).

#include "entry/common/EntryForm.h"
#include "entry/common/UnitList.h"
#include "platform/text/Value.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTabWidget;

namespace fendle {

class SpreadGrid;
class UnlistedCells;

// One collection row of a spot, as stored or as collected from a grid.
struct CategoryRow {
    int64_t id = 0;  // the stored row's identity; 0 for a new row
    int32_t kind = 0;
    int32_t 水域環境区分コード = -1;  // qualitative: the category
    int32_t 底生環境区分コード = 0;   // river: the detail (qualitative) or 調査箇所 (quadrat)
    QString その他;                   // river: 底生環境区分その他; lake: 水域環境区分その他
    int32_t コドラート番号 = 0;       // quadrat or 採集番号
    // The measurements (sizes, velocity, depth, weight, areas) are Null where
    // the cell was left empty.
    Value 規格[3];
    int32_t 河床型 = -1;
    Value 流速;
    int32_t 河床材料[3] = {-1, -1, -1};
    int32_t 礫[3] = {-1, -1, -1};
    Value 水深;
    Value 湿重量;
    QString 備考;
    int32_t 方法 = -1;
    QString 方法その他;
    int32_t 環境の有無 = 0;
    int32_t 採集の実施 = 0;
    QString 理由;
    Value 採集面積;
    Value 全体の面積;
    QString 備考_定性;
    QString GISリンクキー;
};

class Tei_G_Kasyo : public EntryForm {
    Q_OBJECT
public:
    explicit Tei_G_Kasyo(QWidget* parent = nullptr);

    QLabel* Label2[5] = {};
    QLabel* LblRiver = nullptr;
    UnitGrid* SS_Kasyo = nullptr;
    QPushButton* Command2 = nullptr;  // 追加
    QTabWidget* SSTab1 = nullptr;
    SpreadGrid* vaSpread1 = nullptr;  // quadrat or fixed-point collections
    SpreadGrid* SS_Teisei = nullptr;  // qualitative collections
    QPushButton* Command1[5] = {};    // 保存, 終了, 削除, 行削除 (tab 0), 行削除 (tab 1)

    // Column numbers of the two grids (0 where a kind has no such column).
    struct CollectionCols {
        int no, method, methodOther, size, water, bed, place, speed, material, gravel, depth, weight, note, gis, id, count;
    };
    struct QualitativeCols {
        int water, category, detail, other, exists, done, reason, area, note, whole, gis, id, count;
    };
    const CollectionCols& CC() const { return cc_; }
    const QualitativeCols& QC() const { return qc_; }

    // The number dialog "追加" runs; without one set, All_AddData in spot mode.
    using AddSpotDialog = std::function<bool(QWidget* owner, const std::vector<AddDataDistrict>& districts, int32_t& district, int32_t& round,
                                             int32_t& spot)>;
    static void SetAddSpotDialog(AddSpotDialog dialog);

    void InitSpotForm();
    bool LoadSpotRows();
    void FillSpotGrids();
    bool CheckSpotRows();
    bool CollectSpotRows();
    bool SaveSpotRows();
    bool DeleteSpot();
    bool DeleteCollectionRow(int row);
    bool DeleteQualitativeRow(int row);
    // 貼付け of the 編集 menu on a grid.
    void PasteInPasses(SpreadGrid* grid);

    void Command1_Click(int index) override;
    void Command2_Click();
    void SS_Kasyo_LeaveCell(int oldRow, int newRow, bool& cancel);

    const std::vector<CategoryRow>& Rows() const { return rows_; }
    int FindRow(int32_t district, int32_t round, int32_t spot) const;
    bool IsLake() const { return lake_; }

protected:
    Tei_G_Kasyo(bool lake, QWidget* parent);
    void Form_Load() override;
    void ReleaseLists() override;

private:
    struct Entry {
        int32_t code = 0;
        QString name;
        int32_t parent = 0;
    };
    void build();
    void setupGrids();
    void loadMasters();
    void fillSelector();
    void colourSelector();
    void takeRowKeys(int row);
    void showHeader(int row);
    void selectRow(int row);
    void reloadSpot();
    void clearGrids();
    void markChanged();
    void updateRowDeletes();

    void onGridKey(SpreadGrid* g, int& code, int shift);
    void onCollectionChange(int col, int row);
    void onQualitativeChange(int col, int row);
    void onCollectionLeave(int col, int row, int newCol, int newRow, bool& cancel);
    void rebuildPlaceList(int row, bool keep);
    void rebuildCategoryList(int row, bool keep);
    void rebuildDetailList(int row, bool keep);
    void applyLocks(int row, bool filling);
    bool keepsOtherText(int row) const;
    void applyMethodLock(int row);
    void keepTrailingRow(SpreadGrid* g, int lastDataRow);
    int lastCollectionRow() const;
    int lastQualitativeRow() const;
    bool idStillShown(int64_t id) const;

    std::vector<Entry> placeEntries(int waterIndex) const;
    std::vector<Entry> categoryEntries(int waterIndex) const;
    std::vector<Entry> detailEntries(int32_t category) const;
    int32_t cellCode(SpreadGrid* g, int col, int row, const std::vector<Entry>& list) const;
    int32_t qualitativeCategory(int row) const;
    int32_t qualitativeDetail(int row) const;

    bool lake_ = false;
    QString spotTable_, roundTable_, resultTable_;
    CollectionCols cc_{};
    QualitativeCols qc_{};
    UnitList units_;
    int32_t district_ = 0, round_ = 0, spot_ = 0;
    std::vector<CategoryRow> rows_;  // the spot's stored rows as last loaded
    std::vector<CategoryRow> collected_;
    // Master lists in master order.
    std::vector<Entry> bedTypes_, materials_, gravels_, details_, categories_, methods_;
    UnlistedCells* collectionCells_ = nullptr;   // of vaSpread1
    UnlistedCells* qualitativeCells_ = nullptr;  // of SS_Teisei
};

class Tei_G_Kasyo_Dam : public Tei_G_Kasyo {
    Q_OBJECT
public:
    explicit Tei_G_Kasyo_Dam(QWidget* parent = nullptr) : Tei_G_Kasyo(true, parent) {}
};

}  // namespace fendle
