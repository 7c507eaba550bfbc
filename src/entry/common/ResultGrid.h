#pragma once
// The species grid of the result forms and specimen registers (fish
// Gyo_G_Kekka and Gyo_Hyo_Kanri; the benthic, plankton, plant, bird,
// amphibian and insect result forms and registers): one row for each species of
// the chosen unit, always one spare row at the end, the species name typed or
// taken from the input assistant (on entering the species column when
// System/InpAssist is 1, Ctrl+E there always), rows moved with the two move
// buttons, コピー / 貼付け ("MM") on a right click, typing replacing every cell
// but a plain text cell.
//
// Stored result rows keep their identity (入力順1, drawn by the database when
// a row is added) in a hidden column: a save writes each grid row onto the
// stored row of its identity and adds the others; a row delete removes the
// stored row of that identity at once.

#include "foundation/DbAccess.h"
#include "platform/ui/SpreadGrid.h"

#include <QString>
#include <cstdint>

class QPushButton;

namespace fendle {

class ResultGrid : public SpreadGrid {
    Q_OBJECT
public:
    // When the assistant is offered on entering the species column: as the
    // cell is entered, or once the move has finished.
    enum class AssistTiming { OnArrival, AfterMove };

    explicit ResultGrid(QWidget* parent = nullptr);

    void SetSpeciesColumn(int col) { speciesCol_ = col; }
    int SpeciesColumn() const { return speciesCol_; }
    // A column of scientific names beside the species column: with input
    // assist on, entering it (and Ctrl+E in it) takes the picked species'
    // 学名 from the catalog (GetAssistScientificName), nothing when the
    // catalog names none; 0 for none.
    void SetScientificColumn(int col) { scientificCol_ = col; }
    void SetAssistTiming(AssistTiming timing) { timing_ = timing; }
    void SetMoveButtons(QPushButton* up, QPushButton* down);
    // While set, changes are the form's own (loading or refilling).
    void SetLoading(bool loading) { loading_ = loading; }
    // The form's own loading flag, which counts as the grid's too.
    void FollowLoadingFlag(const bool* formLoading) { formLoading_ = formLoading; }
    bool Loading() const { return loading_ || (formLoading_ && *formLoading_); }

    // Takes a name from the assistant into the species cell of row (an
    // empty pick changes nothing) and handles it as typed.
    void OfferAssist(int row, bool sendEscape) { OfferAssist(speciesCol_, row, sendEscape); }
    // The same into the cell of col: the species column's name, the
    // scientific column's 学名.
    void OfferAssist(int col, int row, bool sendEscape);
    // The move buttons for the active row.
    void FollowActiveRow();
    // Swaps the active row with its neighbour; false at an end.
    bool MoveActiveRow(bool down);
    // Takes row out of the grid, leaving one spare row below lastDataRow - 1.
    void RemoveGridRow(int row);

Q_SIGNALS:
    // A cell changed outside loading (the spare row is added already).
    void CellEdited(int col, int row);
    // The active cell moved to row (outside loading).
    void ActiveRowChanged(int col, int row);

private:
    int speciesCol_ = 1;
    int scientificCol_ = 0;
    AssistTiming timing_ = AssistTiming::OnArrival;
    QPushButton* up_ = nullptr;
    QPushButton* down_ = nullptr;
    bool loading_ = false;
    const bool* formLoading_ = nullptr;
};

// The stored row of a grid row: with an identity still stored under the
// unit's condition the row is opened for an edit, else a new row is begun
// (the caller writes the unit's key columns when this gives false).
bool EditOrAddByIdentity(RecordsetPtr& rs, const QString& table, const QString& unitWhere, const SqlParams& unitParams,
                         const QString& identityColumn, int64_t identity);

// Deletes the stored row of that identity under the survey setting (retry
// question, stamp under the setting) and then the setting itself once no
// method or result uses it (the setting table of the result table's group:
// a plant result table names its own setting table).
bool DeleteResultRow(const QString& table, int32_t settingId, const QString& identityColumn, int64_t identity);

// No two rows from 1 to last hold the same text in col: the first pair alike
// shows "種名が重複しています。" and makes the later row's cell active.
bool CheckDuplicateNames(SpreadGrid* grid, int col, int last);

}  // namespace fendle
