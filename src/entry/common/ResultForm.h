#pragma once
// The result frame of the unit-based result forms (fish Gyo_G_Kekka and
// Gyo_G_Kekka_Dam, bird Cho_G_Kekka; ready for the amphibian and insect
// results): the project and district lines, the unit list on the left (one
// row per district, round, spot and method of the group), the species grid
// of the chosen unit on the right with its two move buttons, and 保存, 終了,
// 行削除.
//
// What the frame does for every group:
//   - leaving a unit with unsaved edits asks to save them first;
//   - choosing a unit finds (or makes) its survey setting and loads the
//     unit's stored rows in 入力順3, 入力順2, 入力順1 order;
//   - a save finds (or makes again) the unit's survey setting inside its
//     transaction, reads the unit's map link key once, and writes each grid
//     row onto the stored row of its 入力順1 (hidden column), adding the
//     others, with 入力順2 = the grid position; a failed save rolls back and
//     keeps the grid as typed with 保存 enabled;
//   - the row delete removes the stored row of the active row's 入力順1 at
//     once (and the setting once nothing uses it), other edits staying;
//   - the move buttons swap the active row with its neighbour;
//   - input assist, Ctrl+E and コピー / 貼付け come with the ResultGrid.
// A form gives its tables and columns (ResultFrameLayout, ResultStorage) and
// its own row type through ResultRowsForm<Row>.

#include "entry/common/EntryForm.h"
#include "entry/common/ResultGrid.h"
#include "entry/common/UnitList.h"
#include "foundation/SurveySetting.h"
#include "platform/ui/UnlistedCells.h"

#include <QSize>
#include <QString>
#include <cstdint>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;

namespace fendle {

class Recordset;

// Where the frame's parts go.
struct ResultFrameLayout {
    QString unitFrameName;    // the group box around the unit list
    QString unitFrameTitle;
    QString resultFrameName;  // a group box around the species grid and its move buttons; empty for none
    int unitStretch = 3;
    int resultStretch = 5;
    int speciesColumn = 1;    // the species name column of the grid
    int columnCount = 1;
    QSize size{1180, 520};
};

// The tables and columns a result form stores its rows in.
struct ResultStorage {
    QString resultTable;
    QString settingTable;      // the group's survey setting table
    QString unitColumn;        // the unit's column beside 調査設定ID (方法ID, 方法コード); empty when the setting alone is the unit
    QString settingSpotColumn = QStringLiteral("箇所番号");  // the setting's third key (採集番号 for collections)
    int identityColumn = 0;    // the grid column holding 入力順1
    bool colourByUnitColumn = false;  // a unit is coloured by its own rows only, not by its setting's
    bool emptyMapKeyAsNull = true;    // an empty map link key is stored as Null (else as "")
    bool gridOnlyWithSetting = false; // the species grid is closed while the unit has no setting
    // For forms whose unit is the setting itself or whose rows carry their own key:
    // an empty unitColumn selects the setting's rows alone; the unit's map link
    // key goes to mapKeyColumn; a unit whose setting cannot be found or made
    // is not entered when stayOnFailedSetting (the previous unit stays chosen).
    QString mapKeyColumn = QStringLiteral("GISリンクキー");
    bool stayOnFailedSetting = false;
};

class ResultForm : public EntryForm {
    Q_OBJECT
public:
    // Columns of the unit grid SS_Kasyo.
    enum UnitColumn {
        UnitDistrict = 1,  // hidden keys 1-3
        UnitRound = 2,
        UnitSpot = 3,
        UnitNumber = 4,    // 地区番号
        UnitSeason = 5,
        UnitSpotShown = 6,
        UnitMethodId = 7,  // the unit's method (方法ID, or the census method code)
        UnitMethod = 8,    // "[ID]" + method name
    };

    // Controls, by their form names.
    QLabel* Label2[5] = {};      // 0 code, 1 name, 2 river (dam) name, 3 地区番号, 4 year
    QLabel* Label1_3 = nullptr;  // "河川名" or "ダム名"
    UnitGrid* SS_Kasyo = nullptr;
    ResultGrid* vaSpread1 = nullptr;
    QPushButton* Command1[3] = {};  // 保存, 終了, 行削除
    QPushButton* Command2[2] = {};  // 上へ移動, 下へ移動

    // The species grid.
    void ClearResultGrid();
    void MarkEdited();
    bool LoadResultRows();
    void ShowResultRows();
    bool CollectResultRows();
    bool SaveResultRows();
    // The unit list, filled from units_; the species grid is open while it has rows.
    void ShowUnitList();
    virtual void ColourUnitList();

    // Handlers.
    void Command1_Click(int index) override;
    void Command2_Click(int index);
    void SS_Kasyo_LeaveCell(int oldRow, int newRow, bool& cancel);

    // The grid row of a unit; 0 when it is not listed.
    int FindUnit(int32_t district, int32_t round, int32_t spot = 0) const;
    const std::vector<fendle::UnitDistrict>& Districts() const { return units_.districts; }

protected:
    ResultForm(const QString& formName, const QString& caption, const ResultFrameLayout& layout, const ResultStorage& storage,
               QWidget* parent);

    void ReleaseLists() override;

    // What a form gives.
    virtual bool CheckResultGrid() = 0;
    // The chosen unit's map link key; throws VbError when it cannot be read.
    virtual QString UnitMapKey() = 0;
    virtual void ClearRows() = 0;
    virtual int RowCount() const = 0;
    virtual void AddStoredRow(Recordset& rs) = 0;      // a stored row read
    virtual void ShowRow(int gridRow, int index) = 0;  // rows[index] into the grid
    virtual void TakeGridRows(int last) = 0;           // grid rows 1 … last become the rows (throws VbError)
    virtual int64_t RowIdentity(int index) const = 0;  // 入力順1 of rows[index]; 0 for a new row
    virtual void WriteRow(Recordset& rs, int index) = 0;
    // The columns a row gets only when it is added (a row's own map link
    // key); throws VbError when they cannot be made.
    virtual void WriteNewRowKeys(Recordset& /*rs*/) {}
    // The spot of a unit row (its setting's 箇所番号).
    virtual int32_t SpotOfUnitRow(int row) const;
    // A unit was chosen and the grid cleared, before its rows load.
    virtual void UnitChosen() {}
    // Whether Delete in that cell clears its list choice.
    virtual bool ClearsChoiceOnDelete(int /*col*/, int /*row*/) const { return false; }
    // Around a row move, over rows 1 … last.
    virtual void BeforeRowMove(int /*last*/) {}
    virtual void AfterRowMove(int /*last*/) {}

    // The project lines of the header (code, name, year; dam name in the dam edition).
    void ShowProjectLabels();
    // Columns first … last of the species grid hidden.
    void HideGridColumns(int first, int last);
    // Reads the map link key of the unit's row in table (with its 箇所番号 when withSpot).
    QString ReadUnitMapKey(const QString& table, bool withSpot) const;
    bool damEdition() const;
    void followActiveRow();
    void setLoading(bool on);
    void setQuiet(bool on);
    void setActiveQuietly(int col, int row);

    QGroupBox* unitFrame_ = nullptr;
    QGroupBox* resultFrame_ = nullptr;
    ResultStorage storage_;
    UnitList units_;
    int32_t method_ = -1;
    // The chosen unit and its survey setting: the shared SurveyContext may
    // since name the unit another result form chose.
    SurveyUnitKeys unit_;
    bool quiet_ = false;  // moves and fills made by the form itself
    // Stored codes that the grid's list columns do not offer, kept by the
    // row's 入力順1 (the frame writes it before a form shows the row) until
    // the cell is changed (a choice, a paste, Delete where ClearsChoiceOnDelete
    // holds); forgotten when a unit's rows load. A form drops one itself
    // when it renews the cell's list (another class's list).
    UnlistedCells* unlistedCells_ = nullptr;

private:
    void build(const ResultFrameLayout& layout);
    // " WHERE 調査設定ID = ?" and the unit column when the form has one, with their values.
    QString unitWhere(int32_t setting, SqlParams& params) const;
    void onKeyDown(int& keyCode, int shift);
    void deleteActiveRow();
    // The keys of a unit row (no setting).
    SurveyUnitKeys unitOfRow(int row) const;
    // Finds (or makes) the setting of a unit row into SurveyContext; on a
    // failure SurveyContext is left as it was.
    bool settingOfUnitRow(int row);
};

// The frame over a form's own row type: rows_ holds the chosen unit's rows
// as loaded or last read from the grid.
template <class Row>
class ResultRowsForm : public ResultForm {
public:
    const std::vector<Row>& ResultRows() const { return rows_; }

protected:
    using ResultForm::ResultForm;

    virtual Row StoredRow(Recordset& rs) const = 0;
    virtual void ShowRowOf(int gridRow, const Row& row) = 0;
    virtual Row GridRow(int gridRow) const = 0;
    // The row's own columns (the frame writes 調査設定ID, the unit column,
    // 入力順2 and GISリンクキー).
    virtual void WriteRowOf(Recordset& rs, const Row& row) = 0;

    void ClearRows() override { rows_.clear(); }
    int RowCount() const override { return static_cast<int>(rows_.size()); }
    void AddStoredRow(Recordset& rs) override { rows_.push_back(StoredRow(rs)); }
    void ShowRow(int gridRow, int index) override { ShowRowOf(gridRow, rows_[static_cast<size_t>(index)]); }
    void TakeGridRows(int last) override
    {
        std::vector<Row> rows;
        for (int r = 1; r <= last; ++r) rows.push_back(GridRow(r));
        rows_ = std::move(rows);
    }
    int64_t RowIdentity(int index) const override { return static_cast<int64_t>(rows_[static_cast<size_t>(index)].入力順[0]); }
    void WriteRow(Recordset& rs, int index) override { WriteRowOf(rs, rows_[static_cast<size_t>(index)]); }

    std::vector<Row> rows_;
};

}  // namespace fendle
