/*
 * Turns cell changes, cell moves and Ctrl+E in a species grid into the signals CellEdited and
 * ActiveRowChanged, and ties each grid row to its stored row by an identity number. A name picked
 * from the assistant is sent through Change, so it takes the same path as typing. Both signals
 * stay silent while Loading() holds, so code that fills or reorders rows sets that flag first. The
 * free functions at the end work on the database or on a plain grid and do not use the flag.
 */
#include "entry/common/ResultGrid.h"

#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/InputAssist.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/SurveySetting.h"
#include "platform/text/Vb.h"

#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace fendle {

ResultGrid::ResultGrid(QWidget* parent) : SpreadGrid(parent)
{
    setObjectName(QStringLiteral("vaSpread1"));
    SetMaxRows(1);
    connect(this, &SpreadGrid::Change, this, [this](int col, int row) {
        if (Loading()) return;
        // The grid always ends with one spare row.
        if (row == MaxRows()) {
            // Guards against re-entry while the grid grows: typing in row 4 of 4 makes row 5, and
            // CellEdited goes out only afterwards.
            loading_ = true;
            SetMaxRows(row + 1);
            loading_ = false;
        }
        Q_EMIT CellEdited(col, row);
    });
    connect(this, &SpreadGrid::LeaveCell, this, [this](int col, int row, int newCol, int newRow, bool&) {
        if (Loading() || newRow < 1) return;
        const bool assisted = newCol == speciesCol_ || (scientificCol_ > 0 && newCol == scientificCol_);
        if (assisted && AppConfig.InpAssist == 1) {
            if (timing_ == AssistTiming::OnArrival) {
                OfferAssist(newCol, newRow, false);
            } else if (newCol != col || newRow != row) {
                // Waits for the event loop so that the move is complete, then offers only if the
                // same cell is still active.
                QTimer::singleShot(0, this, [this, newCol, newRow] {
                    if (ActiveRow() == newRow && ActiveCol() == newCol) OfferAssist(newCol, newRow, false);
                });
            }
        }
        // The qualifier is needed because the member SetMoveButtons hides the namespace function.
        if (up_ && down_) fendle::SetMoveButtons(newRow, this, MoveButtons{up_, down_});
        Q_EMIT ActiveRowChanged(newCol, newRow);
    });
    connect(this, &SpreadGrid::KeyDown, this, [this](int& keyCode, int shift) {
        if (keyCode == 69 && (shift & 2) && (ActiveCol() == speciesCol_ || (scientificCol_ > 0 && ActiveCol() == scientificCol_))) {
            // Zeroing the code keeps the grid from handling the key as input.
            keyCode = 0;
            OfferAssist(ActiveCol(), ActiveRow(), true);
        }
    });
    AppendOnTypingInTextCells(this);
    AttachGridEditMenu(this, QStringLiteral("MM"));
}

void ResultGrid::SetMoveButtons(QPushButton* up, QPushButton* down)
{
    up_ = up;
    down_ = down;
}

void ResultGrid::OfferAssist(int col, int row, bool sendEscape)
{
    // The scientific-name column takes the picked species' 学名, never its Japanese name.
    const bool scientific = scientificCol_ > 0 && col == scientificCol_;
    const QString name = scientific ? GetAssistScientificName(sendEscape) : GetAssistText(sendEscape);
    if (name.isEmpty() || row < 1 || row > MaxRows()) return;
    SetText(col, row, name);
    // A name taken counts as typed.
    Q_EMIT Change(col, row);
}

void ResultGrid::FollowActiveRow()
{
    if (up_ && down_) fendle::SetMoveButtons(ActiveRow(), this, MoveButtons{up_, down_});
}

bool ResultGrid::MoveActiveRow(bool down)
{
    const int row = ActiveRow();
    const int target = down ? row + 1 : row - 1;
    // With 3 data rows, row 3 cannot move down because target 4 is the spare row.
    if (row < 1 || target < 1 || target > DataRowCnt()) return false;
    // The earlier value is restored, not false, so a call made during a load does not end the
    // loading state.
    const bool was = loading_;
    loading_ = true;
    MoveGridRow(down, this, MoveButtons{up_, down_});
    loading_ = was;
    return true;
}

void ResultGrid::RemoveGridRow(int row)
{
    const bool was = loading_;
    loading_ = true;
    SetBlockMode(true);
    SetRow(row);
    SetRow2(row);
    SetAction(ActionDeleteRow);
    SetBlockMode(false);
    // Removing one of 5 data rows leaves 4, so the grid shrinks to 5 rows including the spare.
    SetMaxRows(DataRowCnt() + 1);
    loading_ = was;
    FollowActiveRow();
}

bool EditOrAddByIdentity(RecordsetPtr& rs, const QString& table, const QString& unitWhere, const SqlParams& unitParams,
                         const QString& identityColumn, int64_t identity)
{
    // Values bind by position: the unit's come first and the identity last, so unitWhere must
    // already hold a WHERE clause.
    SqlParams params = unitParams;
    params.push_back(Value(static_cast<double>(identity)));
    if (!OpenRecordset(table, rs, QStringLiteral("SELECT * FROM ") + table + unitWhere + QStringLiteral(" AND ") + identityColumn + QStringLiteral(" = ?"),
                       true, kRsDefault, params))
        throw VbError(3078, table + QStringLiteral("を開けませんでした。"));
    // Identity 0 marks a new row. A positive identity whose row has since gone is also added anew.
    // Either way the record is left pending for the caller to fill and update.
    if (identity > 0 && !rs->Eof()) {
        rs->Edit();
        return true;
    }
    rs->AddNew();
    return false;
}

bool DeleteResultRow(const QString& table, int32_t settingId, const QString& identityColumn, int64_t identity)
{
    const bool removed =
        DeleteRecords(table, QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE 調査設定ID = ? AND ") + identityColumn + QStringLiteral(" = ?"), -1,
                      true, settingId, {Value(static_cast<int>(settingId)), Value(static_cast<double>(identity))});
    if (removed) {
        // The plant groups keep two setting tables: name the one of this result table.
        QString variant = table;
        // For example, T_植物結果 becomes T_植物設定; other groups pass their result table name unchanged.
        if (table.startsWith(QStringLiteral("T_植物"))) variant.replace(QStringLiteral("結果"), QStringLiteral("設定"));
        DeleteEmptySurveySetting(variant);
    }
    return removed;
}

bool CheckDuplicateNames(SpreadGrid* grid, int col, int last)
{
    // Texts are compared exactly, and two empty cells count as alike. For A, B, A the pair 1 and 3
    // matches and row 3 gets the focus.
    for (int i = 1; i <= last; ++i)
        for (int j = i + 1; j <= last; ++j)
            if (grid->GetText(col, i) == grid->GetText(col, j)) {
                ShowErrorMessage(QStringLiteral("種名が重複しています。"));
                FocusGridCell(grid, col, j);
                return false;
            }
    return true;
}

}  // namespace fendle
