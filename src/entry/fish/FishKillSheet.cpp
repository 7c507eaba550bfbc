/*
 * Loads the stored fish-kill cases of the current 業務コード into cases_, shows one per grid row with a
 * spare row below for typing, and writes them back on 保存. The hidden column ColIndex ties a grid
 * row to its case by holding the case's 1-based position in cases_, so the list and that column
 * must change together. A save validates the cells, collects them into pending_ and writes that
 * list in one transaction, while a row delete goes to the table at once. The loading_ flag is
 * raised while code fills the grid, so that the change and leave handlers ignore those steps.
 */
#include "entry/fish/FishKillSheet.h"

#include "entry/common/FormHeader.h"

#include "foundation/ChangeTracking.h"
#include "foundation/ComboFillers.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/UpdateNotices.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <set>

namespace fendle {

namespace {

const QString kFishKillTable = QStringLiteral("T_魚類へい死一覧表");

Database& fishKillInputDb() { return *AppDb.InputDb; }

// A stored number shown in the grid; 0 shows as an empty cell.
// Blank for 0; the distances are Singles, shown with a Single's 7 digits.
QString numberText(double v) { return v == 0 ? QString() : vb::CStr(Value(v)); }
QString singleText(float v) { return v == 0 ? QString() : vb::SingleText(v); }

}  // namespace

Gyo_Fujyosi::Gyo_Fujyosi(QWidget* parent) : EntryForm(QStringLiteral("Gyo_Fujyosi"), QStringLiteral("魚類へい死事例"), parent)
{
    // The sheet has no Enter navigation.
    SetEnterNavigation(false);
    build();
}

void Gyo_Fujyosi::build()
{
    auto* root = new QVBoxLayout(this);
    AddProjectHeader(this, root, Label2);

    vaSpread1 = new SpreadGrid(this);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->SetMaxCols(ColIndex);
    vaSpread1->SetMaxRows(1);
    const QStringList headers = {QStringLiteral("発生日"),     QStringLiteral("河川名"),     QStringLiteral("市区町村名"),
                                 QStringLiteral("場所名"),     QStringLiteral("距離１(km)"), QStringLiteral("距離２(km)"),
                                 QStringLiteral("へい死魚数"), QStringLiteral("和名"),       QStringLiteral("原因")};
    const double widths[9] = {12, 14, 14, 18, 9, 9, 9, 16, 24};
    // A 0 sets no edit length; the river, the two distances and the count have it because they get
    // a combo, float or integer cell type below.
    const int lengths[9] = {20, 0, 50, 100, 0, 0, 0, 50, 255};
    for (int c = 1; c <= 9; ++c) {
        vaSpread1->SetHeaderText(0, c, headers[c - 1]);
        vaSpread1->SetColWidth(c, widths[c - 1]);
        // Row -1 addresses the whole column, so rows added later take the setting too.
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(c);
        if (lengths[c - 1] > 0) vaSpread1->SetTypeMaxEditLen(lengths[c - 1]);
    }
    vaSpread1->SetRow(-1);
    vaSpread1->SetCol(ColRiver);
    vaSpread1->SetCellType(CellTypeComboBox);
    for (int c : {int(ColDist1), int(ColDist2)}) {
        vaSpread1->SetCol(c);
        vaSpread1->SetCellType(CellTypeFloat);
        vaSpread1->SetTypeFloatDecimalPlaces(1);
        vaSpread1->SetTypeNumberMin(0);
        vaSpread1->SetTypeNumberMax(9999.9);
    }
    vaSpread1->SetCol(ColCount);
    vaSpread1->SetCellType(CellTypeInteger);
    vaSpread1->SetTypeNumberMin(0);
    // The cell takes more than can be stored: 40000 can be typed here, but CollectFishKillRows
    // refuses counts above 32767.
    vaSpread1->SetTypeNumberMax(999999);
    // Holds the link from a row to its case, so it is hidden and locked; an edit here would send a
    // save or delete to another stored case.
    vaSpread1->SetCol(ColIndex);
    vaSpread1->SetCellType(CellTypeStaticText);
    vaSpread1->SetLock(true);
    vaSpread1->SetColHidden(true);
    root->addWidget(vaSpread1, 1);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")});
    ShowTitlePictures();

    connect(vaSpread1, &SpreadGrid::Change, this, [this](int col, int row) { onChange(col, row); });
    connect(vaSpread1, &SpreadGrid::ComboSelChange, this, [this](int col, int row) { onChange(col, row); });
    // Moves within the same row are ignored, since the delete button depends on the row alone.
    connect(vaSpread1, &SpreadGrid::LeaveCell, this, [this](int, int row, int, int newRow, bool&) {
        if (!loading_ && newRow != row) onLeaveCell(newRow);
    });
    AppendOnTypingInTextCells(vaSpread1);
    AttachGridEditMenu(vaSpread1, QStringLiteral("MM"));
    resize(1000, 480);
}

void Gyo_Fujyosi::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::RowDeleteButton);
    InitForm();
    // Runs after InitForm, whose grid filling is not an edit; onChange turns the button on at the
    // first real one.
    Command1[0]->setEnabled(false);
}

void Gyo_Fujyosi::ReleaseLists() { cases_.clear(); }

void Gyo_Fujyosi::InitForm()
{
    loading_ = true;
    ShowProjectHeader(Label2);
    vaSpread1->SetHeaderText(0, ColCount, QStringLiteral("へい死魚数\r\n(匹)"));
    // This setting changes the two distance captions and nothing else; the columns, limits and
    // stored fields stay the same.
    if (AppConfig.Systemflag == 1) {
        vaSpread1->SetHeaderText(0, ColDist1, QStringLiteral("ダムサイトから\r\nの距離１(km)"));
        vaSpread1->SetHeaderText(0, ColDist2, QStringLiteral("ダムサイトから\r\nの距離２(km)"));
    }
    SetRiverComboCell(vaSpread1, ColRiver, -1);
    loading_ = false;
    // False covers both a project with no cases and a failed read; either way the sheet opens with
    // one empty row and nothing to delete.
    if (LoadFishKillRows()) {
        ShowFishKillRows();
        Command1[2]->setEnabled(true);
    } else {
        loading_ = true;
        // Going through 0 rows drops the old rows with their text and hidden index, so the one row
        // that follows starts empty.
        vaSpread1->SetMaxRows(0);
        vaSpread1->SetMaxRows(1);
        SetRiverComboCell(vaSpread1, ColRiver, 1);
        loading_ = false;
        Command1[2]->setEnabled(false);
    }
    changed_ = false;
}

// Returns true when at least one case was read. An error part way through empties the list again,
// so a partly read list is never shown.
bool Gyo_Fujyosi::LoadFishKillRows()
{
    cases_.clear();
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(kFishKillTable, rs, QStringLiteral("SELECT * FROM ") + kFishKillTable + QStringLiteral(" WHERE 業務コード = ? ORDER BY 事例ID"), true,
                           kRsReadOnly, {Value(static_cast<int>(SurveyContext.業務コード))}))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            FishKillCase c;
            // The id is read without a fallback because updates and deletes find the stored row by
            // it; the fields below fall back to empty text or 0.
            c.id = static_cast<int64_t>(rs->Fields(QStringLiteral("事例ID")).Value().rawNumber());
            c.date = rs->Fields(QStringLiteral("発生日")).StrOr();
            c.riverCode = rs->Fields(QStringLiteral("河川コード")).LngOr(0);
            c.city = rs->Fields(QStringLiteral("市区町村名")).StrOr();
            c.place = rs->Fields(QStringLiteral("場所名")).StrOr();
            c.dist1 = static_cast<float>(rs->Fields(QStringLiteral("距離1")).DblOr(0));
            c.dist2 = static_cast<float>(rs->Fields(QStringLiteral("距離2")).DblOr(0));
            c.count = rs->Fields(QStringLiteral("へい死魚数")).IntOr(0);
            c.species = rs->Fields(QStringLiteral("魚種")).StrOr();
            c.cause = rs->Fields(QStringLiteral("原因")).StrOr();
            cases_.push_back(c);
        }
        CloseRecordset(rs);
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        cases_.clear();
        return false;
    }
    return !cases_.empty();
}

// Rebuilds the grid from cases_ in list order, which is 事例ID order after a load.
void Gyo_Fujyosi::ShowFishKillRows()
{
    loading_ = true;
    vaSpread1->SetReDraw(false);
    vaSpread1->SetMaxRows(0);
    // One row more than there are cases: three cases give four rows, the fourth being the spare
    // row for typing.
    vaSpread1->SetMaxRows(static_cast<int>(cases_.size()) + 1);
    SetRiverComboCell(vaSpread1, ColRiver, -1);
    for (size_t i = 0; i < cases_.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const FishKillCase& c = cases_[i];
        vaSpread1->SetText(ColDate, r, c.date);
        vaSpread1->SetCol(ColRiver);
        vaSpread1->SetRow(r);
        // The cell holds a position in the river list, not the river code; CollectFishKillRows
        // turns the position back into a code.
        vaSpread1->SetTypeComboBoxCurSel(FindProjectRiverIndex(c.riverCode));
        vaSpread1->SetText(ColCity, r, c.city);
        vaSpread1->SetText(ColPlace, r, c.place);
        vaSpread1->SetText(ColDist1, r, singleText(c.dist1));
        vaSpread1->SetText(ColDist2, r, singleText(c.dist2));
        vaSpread1->SetText(ColCount, r, numberText(c.count));
        vaSpread1->SetText(ColSpecies, r, c.species);
        vaSpread1->SetText(ColCause, r, c.cause);
        // The position is stored from 1, so cases_[0] is written as "1" and an empty cell can mean
        // that the row has no case.
        vaSpread1->SetText(ColIndex, r, QString::number(r));
    }
    vaSpread1->SetActiveCell(1, 1);
    vaSpread1->SetReDraw(true);
    loading_ = false;
}

// Looks at the nine visible columns and leaves out ColIndex, so a stored row whose cells were
// emptied counts as having no data here.
bool Gyo_Fujyosi::caseRowHasData(int row) const
{
    for (int c = ColDate; c <= ColCause; ++c)
        if (!vaSpread1->GetText(c, row).isEmpty()) return true;
    return false;
}

int Gyo_Fujyosi::lastCaseRow() const { return LastRowWhere(vaSpread1, [this](int32_t r) { return caseRowHasData(r); }); }

// Turns the hidden 1-based text into a 0-based position, or -1. With three cases "3" gives 2,
// while "4" and an empty cell, which reads as 0, give -1.
int Gyo_Fujyosi::caseIndexAt(int row) const
{
    const int index = vaSpread1->GetText(ColIndex, row).toInt();
    return index >= 1 && index <= static_cast<int>(cases_.size()) ? index - 1 : -1;
}

// An index alone is not enough: a case deleted from the table stays in cases_ with id 0, and a row
// pointing at it no longer stands for anything stored.
bool Gyo_Fujyosi::rowStandsForCase(int row) const
{
    const int i = caseIndexAt(row);
    return i >= 0 && cases_[static_cast<size_t>(i)].id > 0;
}

// Unlike lastCaseRow, this also counts emptied rows that still stand for a stored case. Validation
// and collecting use lastCaseRow; the row delete and its button use this one.
int Gyo_Fujyosi::lastKeptRow() const
{
    return LastRowWhere(vaSpread1, [this](int32_t r) { return caseRowHasData(r) || rowStandsForCase(r); });
}

void Gyo_Fujyosi::onChange(int /*col*/, int row)
{
    if (loading_) return;
    changed_ = true;
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(true);
    // Typing in the spare row uses it up, so a new one is appended with its own river list. The
    // flag is raised again because adding the row must not count as another edit.
    if (row == vaSpread1->MaxRows()) {
        loading_ = true;
        vaSpread1->SetMaxRows(row + 1);
        SetRiverComboCell(vaSpread1, ColRiver, row + 1);
        loading_ = false;
    }
}

void Gyo_Fujyosi::onLeaveCell(int newRow)
{
    if (newRow < 1) return;
    // Moving onto the spare row does not enable the delete button, as there is nothing there to
    // remove.
    if (lastKeptRow() > 0 && newRow != vaSpread1->MaxRows()) Command1[2]->setEnabled(true);
}

// Checks text lengths in the filled rows first, then distances, then duplicates, and stops at the
// first failure. Each failure turns the delete button on, so that the offending row can be removed
// instead of corrected. Rows with no data are skipped.
bool Gyo_Fujyosi::ValidateCases()
{
    const int last = lastCaseRow();
    for (int r = 1; r <= last; ++r) {
        if (!caseRowHasData(r)) continue;
        for (int c : {int(ColDate), int(ColRiver), int(ColCity), int(ColCount), int(ColSpecies)})
            if (!CheckGridTextLength(vaSpread1, c, r, true)) {
                Command1[2]->setEnabled(true);
                return false;
            }
        for (int c : {int(ColPlace), int(ColCause)})
            if (!CheckGridTextLength(vaSpread1, c, r, false)) {
                Command1[2]->setEnabled(true);
                return false;
            }
    }
    for (int r = 1; r <= last; ++r) {
        if (!caseRowHasData(r)) continue;
        if (!CheckGridDistanceRange(vaSpread1, r, ColDist1, false, ColDist2, false, true, false)) {
            Command1[2]->setEnabled(true);
            return false;
        }
    }
    return FindDuplicateRows();
}

// Compares the cell text of the nine visible columns for each pair of filled rows, ending a pair
// at its first difference. The hidden index plays no part, so two stored cases with the same
// content also stop the save.
bool Gyo_Fujyosi::FindDuplicateRows()
{
    const int last = lastCaseRow();
    for (int i = 1; i <= last; ++i) {
        if (!caseRowHasData(i)) continue;
        for (int j = i + 1; j <= last; ++j) {
            if (!caseRowHasData(j)) continue;
            bool same = true;
            for (int c = ColDate; c <= ColCause && same; ++c) same = vaSpread1->GetText(c, i) == vaSpread1->GetText(c, j);
            if (same) {
                ShowErrorMessage(QStringLiteral("内容が重複している行があります。"));
                Command1[2]->setEnabled(true);
                // The cursor goes to the later row of the pair: if rows 2 and 5 match, row 5 is
                // selected.
                vaSpread1->SetActiveCell(ColDate, j);
                vaSpread1->setFocus();
                return false;
            }
        }
    }
    return true;
}

// Builds the list in a local vector and hands it to pending_ once each row has passed, so a
// refused count leaves pending_ as it was.
bool Gyo_Fujyosi::CollectFishKillRows()
{
    std::vector<FishKillCase> collected;
    std::set<int> taken;
    const int last = lastCaseRow();
    for (int r = 1; r <= last; ++r) {
        if (!caseRowHasData(r)) continue;
        FishKillCase c;
        // A row keeps the identity of the case it was loaded from (once).
        const int i = caseIndexAt(r);
        // If two rows carry the same index, insert() succeeds for the first alone; the second gets
        // no stored id and is saved as a new case instead of overwriting the first.
        if (i >= 0 && taken.insert(i).second) c.id = cases_[static_cast<size_t>(i)].id;
        c.date = vaSpread1->GetText(ColDate, r);
        c.riverCode = vb::CLng(Value(GetProjectRiverCode(vaSpread1->ComboCurSelAt(ColRiver, r))));
        c.city = vaSpread1->GetText(ColCity, r);
        c.place = vaSpread1->GetText(ColPlace, r);
        // Val gives 0 for an empty cell, so a blank distance is stored as 0 and shows blank again
        // on the next load.
        c.dist1 = static_cast<float>(vb::Val(vaSpread1->GetText(ColDist1, r)));
        c.dist2 = static_cast<float>(vb::Val(vaSpread1->GetText(ColDist2, r)));
        const double count = vb::Val(vaSpread1->GetText(ColCount, r));
        // The count is kept as a 16-bit integer, so 32768 would not survive the cast below.
        if (count > 32767 || count < 0) {
            ShowErrorMessage(QString::number(r) + QStringLiteral("行目のへい死魚数が大きすぎます。") + QStringLiteral("\r\n") +
                             QStringLiteral("32767以下で入力して下さい。"));
            FocusGridCell(vaSpread1, ColCount, r);
            return false;
        }
        c.count = static_cast<int16_t>(count);
        c.species = vaSpread1->GetText(ColSpecies, r);
        c.cause = vaSpread1->GetText(ColCause, r);
        // Empty rows are skipped, so list position and grid row can differ: with rows 1 and 3
        // filled, the second case has gridRow 3. The save needs this to write ColIndex back.
        c.gridRow = r;
        collected.push_back(c);
    }
    pending_ = collected;
    return true;
}

bool Gyo_Fujyosi::SaveFishKillRows()
{
    const int p = static_cast<int>(SurveyContext.業務コード);
    // Works on a copy, so the ids given to new rows reach cases_ only after the commit and a
    // failed save leaves the list and the grid as they were.
    std::vector<FishKillCase> saved = pending_;
    try {
        WorkspaceTransaction tx;
        tx.require();
        for (FishKillCase& c : saved) {
            // The order must match the column lists of both statements below, as the parameters
            // are positional. 業務コード is added separately: last for the UPDATE, first for the
            // INSERT.
            const SqlParams values = {TextOrNull(c.date),       Value(static_cast<int>(c.riverCode)), TextOrNull(c.city),
                                      TextOrNull(c.place),      Value(c.dist1),                       Value(c.dist2),
                                      Value(static_cast<int>(c.count)), TextOrNull(c.species),        TextOrNull(c.cause)};
            long written = 0;
            if (c.id > 0) {
                SqlParams all = values;
                all.push_back(Value(static_cast<double>(c.id)));
                all.push_back(Value(p));
                written = fishKillInputDb().Execute(QStringLiteral("UPDATE ") + kFishKillTable +
                                                QStringLiteral(" SET 発生日 = ?, 河川コード = ?, 市区町村名 = ?, 場所名 = ?, 距離1 = ?, 距離2 = ?, "
                                                               "へい死魚数 = ?, 魚種 = ?, 原因 = ? WHERE 事例ID = ? AND 業務コード = ?"),
                                            all);
            }
            // Reached by a new row, and also by a loaded one whose stored case no longer matched
            // the UPDATE; the latter is inserted again under a new id.
            if (written == 0) {
                SqlParams all = {Value(p)};
                all.insert(all.end(), values.begin(), values.end());
                written = fishKillInputDb().Execute(QStringLiteral("INSERT INTO ") + kFishKillTable +
                                                QStringLiteral(" (業務コード, 発生日, 河川コード, 市区町村名, 場所名, 距離1, 距離2, へい死魚数, 魚種, 原因) "
                                                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                            all);
                if (written != 1) throw VbError(3021, QStringLiteral("へい死事例の行を書き込めませんでした。"));
                // The new id is read back as the highest in the table, which holds as long as the
                // row just added has the largest 事例ID. The reading takes place before the commit,
                // and later saves and deletes of this row depend on it.
                c.id = static_cast<int64_t>(fishKillInputDb().Scalar(QStringLiteral("SELECT Max(事例ID) FROM ") + kFishKillTable).rawNumber());
            }
        }
        // The update mark belongs to the same transaction, so if it cannot be written the case
        // rows are not committed either.
        if (!MarkTableUpdated(kFishKillTable, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    // Committed: the list and the grid's column 10 take the saved cases. A row
    // whose cells were all emptied was not collected; its stored case stays in
    // the table, so the row keeps pointing at it and the row delete can still
    // remove it.
    std::set<int64_t> savedIds;
    std::set<int> savedRows;
    for (const FishKillCase& c : saved) {
        savedIds.insert(c.id);
        savedRows.insert(c.gridRow);
    }
    for (int r = 1; r <= vaSpread1->MaxRows(); ++r) {
        if (savedRows.count(r)) continue;
        const int i = caseIndexAt(r);
        if (i < 0) continue;
        const FishKillCase& left = cases_[static_cast<size_t>(i)];
        // insert() both tests and records the id, so a case already saved from another row, or
        // already kept for an earlier emptied row, is not listed twice.
        if (left.id <= 0 || !savedIds.insert(left.id).second) continue;
        saved.push_back(left);
        saved.back().gridRow = r;
    }
    // The loop above reads the old list through the old hidden column, so cases_ is replaced only
    // after it and the column is rewritten last.
    cases_ = saved;
    loading_ = true;
    for (int r = 1; r <= vaSpread1->MaxRows(); ++r) vaSpread1->SetText(ColIndex, r, QString());
    // Example: of three cases, row 2 was emptied. Rows 1 and 3 were saved and row 2 was appended
    // after them, so row 1 gets "1", row 3 gets "2" and row 2 gets "3".
    for (size_t i = 0; i < cases_.size(); ++i) vaSpread1->SetText(ColIndex, cases_[i].gridRow, QString::number(i + 1));
    loading_ = false;
    changed_ = false;
    return true;
}

// Takes one row out of the grid and leaves exactly one spare row under the last kept row; the
// table and cases_ are not touched.
void Gyo_Fujyosi::removeGridRow(int row)
{
    loading_ = true;
    vaSpread1->SetRow(row);
    vaSpread1->SetRow2(row);
    vaSpread1->SetAction(ActionDeleteRow);
    // A row whose cells were all emptied still stands for its stored case
    // until its own row delete: it is kept, never taken for the spare row.
    vaSpread1->SetMaxRows(lastKeptRow() + 1);
    // Clears the hidden index along with the visible cells, so that text typed into the spare row
    // is not saved over an existing case.
    for (int c = ColDate; c <= ColIndex; ++c) vaSpread1->SetText(c, vaSpread1->MaxRows(), QString());
    SetRiverComboCell(vaSpread1, ColRiver, vaSpread1->MaxRows());
    // The cursor stays at the same row number, which now shows the following row, or moves to the
    // spare row if the grid has become shorter than that.
    vaSpread1->SetActiveCell(1, std::min(row, vaSpread1->MaxRows()));
    loading_ = false;
}

// Removes the active row after a confirmation. A row that stands for a stored case is deleted from
// the table first, and if that fails the grid and the list stay unchanged; a row typed in since
// the last save just leaves the grid.
bool Gyo_Fujyosi::DeleteFishKillRow()
{
    const int r = vaSpread1->ActiveRow();
    if (r < 1) return false;
    if (MsgBox(QString::number(r) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) {
        if (lastKeptRow() == 0) {
            Command1[0]->setEnabled(false);
            Command1[2]->setEnabled(false);
        }
        return false;
    }
    if (!vaSpread1->GetText(ColIndex, r).isEmpty()) {
        if (rowStandsForCase(r)) {
            // The case is marked with id 0 rather than erased, because the other rows hold
            // positions in this list. Erasing the second of four cases would make index "3" mean
            // the old fourth case and "4" none.
            FishKillCase& c = cases_[static_cast<size_t>(caseIndexAt(r))];
            if (!DeleteRecords(kFishKillTable, QStringLiteral("SELECT * FROM ") + kFishKillTable + QStringLiteral(" WHERE 業務コード = ? AND 事例ID = ?"), -1, true, -1,
                               {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<double>(c.id))}))
                return false;
            c.id = 0;  // gone from the table; a later save of this list adds nothing back for it
        }
        changed_ = false;
    }
    removeGridRow(r);
    if (vaSpread1->MaxRows() <= 1) Command1[0]->setEnabled(false);
    // With no kept row left there is nothing to save or delete; otherwise the delete button goes
    // off when the cursor has landed on the spare row.
    if (lastKeptRow() == 0) {
        Command1[0]->setEnabled(false);
        Command1[2]->setEnabled(false);
    } else if (vaSpread1->ActiveRow() == vaSpread1->MaxRows()) {
        Command1[2]->setEnabled(false);
    }
    return true;
}

void Gyo_Fujyosi::Command1_Click(int index)
{
    switch (index) {
    case 0:
        // The order matters: collecting relies on checked cells, and saving writes the pending_
        // list that collecting has just filled. If a step fails, the later ones do not run and the
        // save button stays on for another try.
        if (ValidateCases() && CollectFishKillRows() && SaveFishKillRows()) Command1[0]->setEnabled(false);
        break;
    case 1: close(); break;
    case 2: DeleteFishKillRow(); break;
    default: break;
    }
}

}  // namespace fendle
