#pragma once
// The insect collections form Kon_G_Hohou ("昆虫採集方法"): the unit list on
// the left holds one row per insect district and round (T_昆虫調査回), the
// grid on the right the collections (T_昆虫調査採集) of the chosen round:
// method, 箇所番号, period and times, and for pitfall traps only the setting
// environment and the number of traps collected. Choosing a unit makes no
// survey setting; the result form does so per collection.
//
// Stored collections are matched by their 採集番号, never by grid position:
// a collection keeps its number, its GISリンクキー and its results whatever
// row it is shown in; new rows take the numbers above the round's highest
// one. Deleting a collection deletes its settings and result rows and every
// other row that names it (the name check's findings) with it
// (DeleteSurveyUnitCascade at the collection level), in one transaction; it
// is refused while the important-species list names it
// (foundation/DeleteCascade.h: the rows that name a parent).

#include "entry/common/EntryForm.h"
#include "entry/common/UnitList.h"
#include "platform/text/Value.h"

#include <QString>
#include <cstdint>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;

namespace fendle {

class UnlistedCells;

class SpreadGrid;

// One collection of the chosen round.
struct CollectionRecord {
    int32_t 採集番号 = -1;  // -1: not stored yet
    int32_t 採集方法コード = 0;
    int32_t 箇所番号 = 0;
    // the stored dates (whole, a time of day too), or the days typed; Null none
    Value 調査年月日1 = Value::null(), 調査年月日2 = Value::null();
    QString 調査時刻1, 調査時刻2;      // "hh:nn" or empty
    int32_t 群落コード = 0;
    Value 回収個数 = Value::null();  // Null: not given (an empty cell); 0 recovered is 0
    QString 備考;
    QString GISリンクキー;
};

class Kon_G_Hohou : public EntryForm {
    Q_OBJECT
public:
    enum Column {
        ColMethod = 1,
        ColSpot = 2,
        ColDateFrom = 3,
        ColDateTo = 4,
        ColTimeFrom = 5,
        ColTimeTo = 6,
        ColHabitat = 7,  // 設置環境 (pitfall traps only)
        ColTraps = 8,    // 回収個数 (pitfall traps only)
        ColRemarks = 9,
        ColMapKey = 10,  // hidden
        ColNumber = 11,  // 採集番号, hidden
        ColCount = 11,
    };
    enum UnitColumn { UnitDistrict = 1, UnitRound = 2, UnitNumber = 3, UnitSeason = 4 };

    static const QString kPitfall;  // "ピットフォールトラップ法"

    explicit Kon_G_Hohou(QWidget* parent = nullptr);

    QLabel* Label2[5] = {};  // 0 code, 1 name, 2 river (dam) name, 3 地区番号, 4 year
    QLabel* Label1_8 = nullptr;  // "河川名" or "ダム名"
    QGroupBox* Frame2 = nullptr;
    UnitGrid* SS_Kai = nullptr;
    SpreadGrid* vaSpread1 = nullptr;
    QPushButton* Command1[3] = {};  // 保存, 終了, 行削除

    void InitHohouForm();
    bool LoadCollections();
    void ShowCollections();
    bool CheckCollectionRows();
    bool ReadCollectionRows();
    bool SaveCollections();
    bool DeleteCollectionRow();
    // Opens or locks, paints and empties 設置環境 and 回収個数 of a row by its method.
    void ApplyPitfallRule(int row);

    void Command1_Click(int index) override;
    void SS_Kai_LeaveCell(int oldRow, int newRow, bool& cancel);

    const std::vector<CollectionRecord>& Records() const { return records_; }
    int LastDataRow() const;

protected:
    void Form_Load() override;
    void ReleaseLists() override;

private:
    void build();
    void onChange(int col, int row);
    void colourUnits();
    void clearGrid();
    int32_t methodCodeAt(int row) const;
    int32_t habitatCodeAt(int row) const;
    void followActiveRow();

    UnitList units_;
    std::vector<CollectionRecord> records_;
    int32_t district_ = 0, round_ = 0;
    UnlistedCells* unlistedCells_ = nullptr;  // stored methods and environments the lists do not offer
};

}  // namespace fendle
