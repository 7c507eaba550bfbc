#pragma once
// The frame the two plant result forms share (flora Syo_G_Kekka_Sou and
// community composition Syo_G_Kekka_Sosei): the project and district lines,
// the stored rounds of the group's districts in SS_Kai, the species grid of
// the chosen round with its two move buttons, and 保存, 終了, 行削除.
//
// What the frame does for both forms:
//   - leaving a round with unsaved edits asks to save them first;
//   - choosing a round finds (or makes) its survey setting and loads its rows;
//     without the setting the grid stays closed;
//   - 保存 checks, reads and saves the grid, then loads the rows again and
//     keeps the active cell; a failed save keeps the grid as typed;
//   - 行削除 removes the stored row of the active row's 入力順1 at once, and
//     the setting with the last one;
//   - the move buttons swap the active row with its neighbour.
// A form gives its grid, its rows and how they are read, shown and saved.

#include "entry/common/EntryForm.h"
#include "entry/common/ResultGrid.h"
#include "entry/common/UnitList.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace fendle {

class Recordset;

// Shades the round rows (columns 1 調査地区, 2 調査回) whose survey setting in
// settingTable has species rows in resultTable.
void ColourPlantRoundsWithResults(UnitGrid* grid, const QString& settingTable, const QString& resultTable);

// The tables a plant result form keeps its rounds and rows in.
struct PlantRoundTables {
    QString districtTable;
    QString roundTable;
    QString settingTable;
    QString resultTable;
};

class PlantRoundResultForm : public EntryForm {
    Q_OBJECT
public:
    // Controls, by their form names.
    QLabel* Label2[5] = {};      // 0 code, 1 name, 2 river (dam) name, 3 地区番号, 4 year
    QLabel* Label1_3 = nullptr;  // "河川名" or "ダム名"
    UnitGrid* SS_Kai = nullptr;
    ResultGrid* vaSpread1 = nullptr;
    QPushButton* Command2[2] = {};  // 上へ移動, 下へ移動
    QPushButton* Command1[3] = {};  // 保存, 終了, 行削除

    // The chosen round's rows: loaded from its setting in 入力順3, 入力順2,
    // 入力順1 order, shown (one empty row after them), checked, read back from
    // the grid and saved.
    bool LoadResults();
    void ShowResults();
    virtual bool CheckResults() = 0;
    virtual bool ReadResults() = 0;
    bool SaveResults();

    void Command1_Click(int index) override;
    void Command2_Click(int index);
    void SS_Kai_LeaveCell(int oldRow, int newRow, bool& cancel);

    const std::vector<UnitDistrict>& Districts() const { return units_.districts; }
    int FindRow(int32_t district, int32_t round) const;  // 0 when not listed

protected:
    PlantRoundResultForm(const QString& formName, const QString& caption, const PlantRoundTables& tables, QWidget* parent);

    void Form_Load() override;
    void ReleaseLists() override;

    // The header lines and the round list (keys shown or hidden, the round
    // by season and number) into root; returns the row the species part goes beside.
    QHBoxLayout* buildHeaderAndRounds(QVBoxLayout* root, bool keysHidden);
    // The move buttons into row, made children of owner.
    void addMoveButtons(QBoxLayout* row, QWidget* owner);
    // Round changes and grid edits reach the frame.
    void connectFrame();

    // Before the rounds load: the form's own lists of the grid.
    virtual void PrepareGrid() {}
    // The form's rows: dropped, counted, one stored row added, row index
    // (0-based) shown in gridRow.
    virtual void ClearRowList() = 0;
    virtual int RowCount() const = 0;
    virtual void AddStoredRow(Recordset& rs) = 0;
    virtual void ShowRow(int gridRow, int index) = 0;
    // After count rows were shown, before the grid is drawn again.
    virtual void RowsShown(int /*count*/) {}
    // Inside the save's transaction, the round's setting found or made:
    // writes the rows under it, each through rs; throws VbError on a failure.
    virtual void WriteRows(std::unique_ptr<Recordset>& rs, int32_t setting) = 0;
    // The chosen round's GISリンクキー ("" when it has none).
    QString roundMapKey() const;
    // A hidden number cell's value, 0 when empty.
    static int64_t cellNumber(const QString& text);
    static bool isDamEdition();

    void colourRounds();
    void markEdited();
    void followActiveRow();
    void setActiveQuietly(int col, int row);

    PlantRoundTables tables_;
    UnitList units_;
    QWidget* entryArea_ = nullptr;  // closed while no round is stored (the grid when unset)
    int identityColumn_ = 0;        // the grid column of 入力順1
    int32_t district_ = 0, round_ = 0;  // the chosen round, 32-bit
    bool settingReady_ = false;  // the chosen round's survey setting was found or made

private:
    void deleteActiveRow();
};

}  // namespace fendle
