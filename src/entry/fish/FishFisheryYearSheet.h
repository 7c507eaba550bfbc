#pragma once
// Yearly catch and stocking figures of one fishery cooperative
// (Gyo_JituNen): rows of T_漁業実態調査整理2 of the cooperative chosen in
// Cmb_SNo. Column 20 keeps the 整列番号 a row was stored under until a save
// commits; saves and row deletes match stored rows by that number. Amounts
// are stored -1 for an empty cell and -2 for "-"; a stored Null shows empty
// and is saved back as Null until its cell is changed.

#include "entry/common/EntryForm.h"
#include "entry/common/ResultGrid.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace fendle {

class UnlistedCells;

class SpreadGrid;

class Gyo_JituNen : public EntryForm {
    Q_OBJECT
public:
    enum Column {
        ColYear = 1,
        ColName = 2,
        ColCatch = 3,
        ColOrigin = 15,
        ColRemarks = 16,
        ColIndex = 17,   // position in the loaded list
        ColLayer = 18,   // 目録階層コード
        ColCode = 19,    // 種コード
        ColOrder = 20,   // stored 整列番号
    };
    static constexpr int kAmountCols[4] = {3, 6, 9, 12};
    static constexpr int kUnitCols[4] = {4, 7, 10, 13};

    struct YearRow {
        int32_t year = 0;
        QString name;
        std::optional<double> amounts[4] = {-1, -1, -1, -1};  // none: a stored Null
        int32_t units[4] = {0, 0, 0, 0};  // 漁業単位コード; 0 none
        QString unitTexts[4];
        QString origin, remarks;
        int32_t layer = -1;  // 目録階層コード; -1 none
        int32_t code = 0;    // 種コード; 0 none
        int32_t order = 0;   // stored 整列番号; 0 for a row typed in since
        // The stored row of one brought in without a 整列番号 (Null or 0):
        // its rowid, held as the grid row's item data; 0 otherwise.
        int32_t rowId = 0;
        int gridRow = 0;
    };
    struct Cooperative {
        int32_t number = 0;
        QString name;
    };

    explicit Gyo_JituNen(QWidget* parent = nullptr);

    QLabel* Label2[3] = {};
    QComboBox* Cmb_SNo = nullptr;
    QFrame* Frame1 = nullptr;
    ResultGrid* SS1 = nullptr;
    QPushButton* Command1[3] = {};  // 保存, 終了, 行削除

    void InitFisheryYearForm();
    bool LoadCooperativeList();
    bool LoadFisheryYearRows();
    void ShowFisheryYearRows();
    bool ValidateYears();
    bool CollectFisheryYearRows();
    bool SaveFisheryYearRows();
    bool DeleteYearRow();
    void Cmb_SNo_Click();
    void CellChanged(int col, int row);
    void Command1_Click(int index) override;
    void OfferAssist(int row, bool sendEscape);

    int32_t SelectedCooperative() const { return selected_; }
    bool Edited() const { return edited_; }
    const std::vector<YearRow>& Rows() const { return rows_; }

    // Amount cell text <-> stored value (a stored Null shows empty).
    static double AmountFromText(const QString& text);
    static QString AmountText(const std::optional<double>& value);

protected:
    void Form_Load() override;
    void ReleaseLists() override;

private:
    void build();
    bool rowHasData(int row) const;
    int lastDataRow() const;
    void applyOtherRule(int unitCol, int row);
    void emptyGrid();
    void showSelected();
    void removeGridRow(int row);
    bool saveFromButton();
    // The stored row a grid row shows: its 整列番号, or minus its rowid for
    // a row stored without a number; 0 for a row typed in since.
    int32_t storedKey(int row) const;
    // The unit code the row saves for unit k (0-3): the chosen entry's, else
    // a stored code the list does not offer, else 0.
    int32_t unitCode(int row, int k) const;

    std::vector<Cooperative> coops_;
    std::vector<YearRow> rows_;
    std::vector<YearRow> pending_;
    // Stored 単位1-4 the unit list does not offer (Null is -1), by the row's
    // storedKey: shown as no choice and written back as stored until a unit
    // is chosen or Delete empties the cell; and the amounts stored as Null,
    // shown empty and written back as Null until the cell is changed.
    UnlistedCells* kept_ = nullptr;
    int32_t selected_ = -1;
    int shownIndex_ = -1;
    bool edited_ = false;
};

}  // namespace fendle
