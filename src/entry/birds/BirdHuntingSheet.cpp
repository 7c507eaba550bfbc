/*
 * Edits the hunting and bird-protection areas of the current project in one grid. InitAreaForm
 * fills the class choices, then LoadAreas reads the table into rows_ and ShowAreas copies rows_ to
 * the grid. From then on the grid holds the user's edits and rows_ the last loaded or collected
 * state. Saving runs CheckAreas, CollectAreas and SaveAreas in that order and stops at the first
 * that fails. The loading_ flag is raised around changes made by code, so that the handlers do not
 * take them for edits.
 */
#include "entry/birds/BirdHuntingSheet.h"
#include "platform/ui/UnlistedCells.h"

#include "entry/birds/BirdStorage.h"
#include "entry/common/FormHeader.h"
#include "entry/common/ResultGrid.h"
#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace fendle {

namespace {
const QString kBirdHuntingTable = QStringLiteral("T_鳥類狩猟");

// Read from SurveyContext at each call and not cached, so load, save and delete each filter on the
// project selected at that moment.
Value birdHuntingProject() { return Value(static_cast<int>(SurveyContext.業務コード)); }
// A distance as stored (the cell shows two decimals).
QString distanceText(double v) { return vb::NumberText(v); }
}  // namespace

Cho_Syuryo::Cho_Syuryo(QWidget* parent) : EntryForm(QStringLiteral("Cho_Syuryo"), QStringLiteral("鳥類の狩猟及び保護等に関する一覧表"), parent)
{
    // A pre-survey sheet: closing leaves the menu marks as they are.
    SetRefreshMenuOnClose(false);
    // The grid, the buttons and unlistedClasses_ must exist before Form_Load fills them.
    build();
}

// Sets up only what does not depend on master data or settings; the class choices and the dam
// headings wait for InitAreaForm.
void Cho_Syuryo::build()
{
    auto* root = new QVBoxLayout(this);
    AddProjectHeader(this, root, Label2);

    SS1 = new SpreadGrid(this);
    SS1->setObjectName(QStringLiteral("SS1"));
    // The hidden id is the last column, so ColId doubles as the column count and as the size of
    // the arrays below. Columns count from 1 and the arrays from 0: column 3 (ColClass) takes
    // widths[2], which is 18.
    SS1->SetMaxCols(ColId);
    SS1->SetMaxRows(1);
    const QStringList headers = {QStringLiteral("名称"),     QStringLiteral("所在地"), QStringLiteral("区分"), QStringLiteral("距離1"),
                                 QStringLiteral("距離2"),    QStringLiteral("存続期間"), QStringLiteral("備考"), QStringLiteral("狩猟ID")};
    const double widths[ColId] = {20, 24, 18, 12, 12, 24, 24, 6};
    // A 0 marks a column that takes no text limit; the switch reads this array only for the plain
    // text columns.
    const int lengths[ColId] = {kNameBytes, 200, 0, 0, 0, kDurationBytes, 320, 0};
    for (int c = 1; c <= ColId; ++c) {
        SS1->SetHeaderText(0, c, headers[c - 1]);
        SS1->SetColWidth(c, widths[c - 1]);
        // Row -1 addresses the whole column, so the cell type is not tied to the single row that
        // exists now.
        SS1->SetRow(-1);
        SS1->SetCol(c);
        switch (c) {
        case ColClass: SS1->SetCellType(CellTypeComboBox); break;
        case ColDist1:
        case ColDist2:
            SS1->SetCellType(CellTypeFloat);
            SS1->SetTypeFloatDecimalPlaces(2);
            SS1->SetTypeNumberMin(-9999999.99);
            SS1->SetTypeNumberMax(9999999.99);
            break;
        case ColId:
            SS1->SetCellType(CellTypeStaticText);
            // The user never types here: ShowAreas and SaveAreas write the id, and CollectAreas
            // and DeleteAreaRow read it back to find the stored area.
            SS1->SetLock(true);
            SS1->SetColHidden(true);
            break;
        default:
            SS1->SetCellType(CellTypeEdit);
            SS1->SetTypeMaxEditLen(lengths[c - 1]);
            break;
        }
    }
    root->addWidget(SS1, 1);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")});
    ShowTitlePictures();

    connect(SS1, &SpreadGrid::Change, this, [this](int, int row) { onChange(row); });
    connect(SS1, &SpreadGrid::LeaveCell, this, [this](int, int, int, int newRow, bool&) {
        if (loading_ || newRow < 1) return;
        // The last grid row is the blank entry row, which cannot be deleted. With three areas in
        // four rows, moving to row 4 disables the delete button and moving to row 2 enables it. In
        // a grid without data the button stays as it was.
        if (lastDataRow() > 0) Command1[2]->setEnabled(newRow != SS1->MaxRows());
    });
    AppendOnTypingInTextCells(SS1);
    AttachGridEditMenu(SS1, QStringLiteral("MM"));
    // A stored 鳥類保護区分 the list does not offer, kept under the row's 狩猟ID.
    unlistedClasses_ = new UnlistedCells(SS1, {ColClass}, [this](int row) { return static_cast<int64_t>(vb::Val(SS1->GetText(ColId, row))); },
                                         [this] { return loading_; });
    unlistedClasses_->Watch([](int, int) { return false; });
    resize(1100, 420);
}

void Cho_Syuryo::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::RowDeleteButton);
    ShowProjectHeader(Label2);
    // InitAreaForm puts back the value it found, so the flag stays up until the line after the
    // call.
    loading_ = true;
    InitAreaForm();
    loading_ = false;
}

// Refills the class choices before the rows, because ShowAreas turns each stored class code into a
// position in classes_.
void Cho_Syuryo::InitAreaForm()
{
    const bool wasLoading = loading_;
    loading_ = true;
    const auto& classes = MasterCacheLists.鳥類保護区分マスタ;
    classes_.Clear();
    // Entry 0 of the master list is skipped; UBound is the last valid index, so the loop includes
    // it.
    for (int i = 1; i <= UBound(classes); ++i) classes_.Add(classes[i].Name, classes[i].Code);
    SS1->SetRow(-1);
    SS1->SetCol(ColClass);
    SS1->SetTypeComboBoxList(classes_.Joined());
    if (AppConfig.Systemflag == 1) {
        SS1->SetHeaderText(0, ColDist1, QStringLiteral("ダムサイトから\r\nの距離1(km)"));
        SS1->SetHeaderText(0, ColDist2, QStringLiteral("ダムサイトから\r\nの距離2(km)"));
    }
    // False means either no stored area or a failed read. Both end in one blank row for entry,
    // with nothing to delete.
    if (LoadAreas()) {
        ShowAreas();
    } else {
        // Going through zero rows drops the contents of the old rows before the blank one is made.
        SS1->SetMaxRows(0);
        SS1->SetMaxRows(1);
        Command1[2]->setEnabled(false);
    }
    SS1->SetActiveCell(ColName, 1);
    // Filling the grid is no edit; saving is enabled again by onChange.
    Command1[0]->setEnabled(false);
    loading_ = wasLoading;
}

// Returns true only if at least one area was read. The order by 狩猟ID keeps the rows in the same
// sequence at each load.
bool Cho_Syuryo::LoadAreas()
{
    rows_.clear();
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(kBirdHuntingTable, rs, QStringLiteral("SELECT * FROM T_鳥類狩猟 WHERE 業務コード = ? ORDER BY 狩猟ID"), true, kRsReadOnly, {birdHuntingProject()}))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            HuntingAreaRow a;
            a.id = static_cast<int64_t>(rs->Fields(QStringLiteral("狩猟ID")).DblOr(0));
            a.名称 = rs->Fields(QStringLiteral("名称")).StrOr();
            a.所在地 = rs->Fields(QStringLiteral("所在地")).StrOr();
            // A NULL class becomes -1, which SaveAreas turns back into NULL.
            a.鳥類保護区分コード = rs->Fields(QStringLiteral("鳥類保護区分コード")).LngOr(-1);
            a.距離1 = rs->Fields(QStringLiteral("距離1")).DblOr(0);
            a.距離2 = rs->Fields(QStringLiteral("距離2")).DblOr(0);
            a.存続期間 = rs->Fields(QStringLiteral("存続期間")).StrOr();
            a.備考 = rs->Fields(QStringLiteral("備考")).StrOr();
            rows_.push_back(a);
        }
        CloseRecordset(rs);
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        // Drops the rows read before the error, so a partial list is never shown as the whole.
        rows_.clear();
        return false;
    }
    return !rows_.empty();
}

// Rebuilds the grid from rows_, where element i goes to grid row i + 1.
void Cho_Syuryo::ShowAreas()
{
    const bool wasLoading = loading_;
    loading_ = true;
    SS1->SetReDraw(false);
    SS1->SetMaxRows(0);
    // One row more than the areas, so three areas give four rows and the last stays blank for a
    // new entry.
    SS1->SetMaxRows(static_cast<int>(rows_.size()) + 1);
    unlistedClasses_->Clear();
    for (size_t i = 0; i < rows_.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const HuntingAreaRow& a = rows_[i];
        // The id goes in first: unlistedClasses_ files a kept code under the id it reads from this
        // cell, so Keep further down needs it in place.
        SS1->SetText(ColId, r, QString::number(a.id));
        SS1->SetText(ColName, r, a.名称);
        SS1->SetText(ColPlace, r, a.所在地);
        SS1->SetRow(r);
        SS1->SetCol(ColClass);
        SS1->SetTypeComboBoxCurSel(classes_.PositionOfCode(a.鳥類保護区分コード));
        // Only a positive code can be a stored class worth keeping; 0 and NULL are passed on as
        // -1.
        unlistedClasses_->Keep(r, ColClass, a.鳥類保護区分コード > 0 ? a.鳥類保護区分コード : -1);
        // A start of 0 shows as 0, an end of 0 as an empty cell.
        SS1->SetText(ColDist1, r, distanceText(a.距離1));
        SS1->SetText(ColDist2, r, a.距離2 == 0 ? QString() : distanceText(a.距離2));
        SS1->SetText(ColDuration, r, a.存続期間);
        SS1->SetText(ColRemark, r, a.備考);
    }
    SS1->SetReDraw(true);
    Command1[2]->setEnabled(!rows_.empty());
    loading_ = wasLoading;
}

// The hidden id lies outside the tested columns, so a row holding nothing but an id counts as
// empty.
bool Cho_Syuryo::rowHasData(int row) const { return ColumnRangeHasData(SS1, row, ColName, ColRemark); }

// Callers take 0 to mean that no row holds data.
int Cho_Syuryo::lastDataRow() const { return LastRowWithDataIn(SS1, ColName, ColRemark); }

// Runs for edits by the user only, since code that fills the grid raises loading_ first.
void Cho_Syuryo::onChange(int row)
{
    if (loading_) return;
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(true);
    // Typing in the blank last row adds a new one below: an edit in row 4 of 4 makes a fifth, so
    // there is a free row to type in.
    if (row == SS1->MaxRows()) {
        // Signals raised by the resize must not count as edits. The guard above has shown the flag
        // to be down, so it can simply be lowered afterwards.
        loading_ = true;
        SS1->SetMaxRows(row + 1);
        loading_ = false;
    }
}

// Checks row by row and stops at the first failure. The delete button is then enabled, so the user
// can remove the offending row instead of correcting it.
bool Cho_Syuryo::CheckAreas()
{
    const int last = lastDataRow();
    for (int r = 1; r <= last; ++r) {
        // A stored class the list does not offer, kept for its cell, is given.
        const bool keptClass = unlistedClasses_->Keeps(r, ColClass);
        const bool ok = CheckGridTextLength(SS1, ColName, r, true) && (keptClass || CheckGridRequired(SS1, ColClass, r)) &&
                        CheckGridDistanceRange(SS1, r, ColDist1, false, ColDist2, false, true, false) &&
                        CheckGridTextLength(SS1, ColDuration, r, false);
        if (!ok) {
            Command1[2]->setEnabled(true);
            return false;
        }
    }
    // The comparison leaves out the hidden id; with it, two stored rows of equal content would
    // never match. A result of 0 means no duplicate.
    if (const int j = FindDuplicateRow(SS1, ColName, ColRemark, last)) {
        ShowErrorMessage(QStringLiteral("内容が重複している行があります。"));
        SS1->SetActiveCell(ColName, j);
        Command1[2]->setEnabled(j != SS1->MaxRows());
        return false;
    }
    return true;
}

// Copies the grid into rows_ without touching the database. It relies on CheckAreas having passed,
// and returns true so that it can stand in the chain of Command1_Click.
bool Cho_Syuryo::CollectAreas()
{
    std::vector<HuntingAreaRow> read;
    const int last = lastDataRow();
    for (int r = 1; r <= last; ++r) {
        HuntingAreaRow a;
        a.id = static_cast<int64_t>(vb::Val(SS1->GetText(ColId, r)));
        a.名称 = SS1->GetText(ColName, r);
        a.所在地 = SS1->GetText(ColPlace, r);
        // A list position cannot express a class the list lacks, so the choice passes through
        // unlistedClasses_, which may hold the stored code for this cell.
        a.鳥類保護区分コード = unlistedClasses_->Code(r, ColClass, classes_.CodeAtPosition(SS1->ComboCurSelAt(ColClass, r)));
        a.距離1 = vb::Val(SS1->GetText(ColDist1, r));
        // An empty cell reads as 0, and ShowAreas shows an end distance of 0 as empty again.
        a.距離2 = vb::Val(SS1->GetText(ColDist2, r));
        a.存続期間 = SS1->GetText(ColDuration, r);
        a.備考 = SS1->GetText(ColRemark, r);
        // Remembered so that SaveAreas can put the id of a new area into the right row.
        a.gridRow = r;
        read.push_back(a);
    }
    rows_ = std::move(read);
    return true;
}

bool Cho_Syuryo::SaveAreas()
{
    // Work on a copy: ids taken during the transaction reach rows_ and the grid only after the
    // commit. If the save fails, a new row still has id 0 and the next attempt adds it again.
    std::vector<HuntingAreaRow> saved = rows_;
    RecordsetPtr rs;
    try {
        WorkspaceTransaction tx;
        tx.require();
        for (HuntingAreaRow& a : saved) {
            // Each row onto the area it was loaded from; a row never stored
            // (or deleted meanwhile) is added.
            if (!EditOrAddByIdentity(rs, kBirdHuntingTable, QStringLiteral(" WHERE 業務コード = ?"), {birdHuntingProject()}, QStringLiteral("狩猟ID"), a.id))
                rs->Fields(QStringLiteral("業務コード")) = birdHuntingProject();
            rs->Fields(QStringLiteral("名称")) = BirdTextOrNull(a.名称);
            rs->Fields(QStringLiteral("所在地")) = BirdTextOrNull(a.所在地);
            rs->Fields(QStringLiteral("鳥類保護区分コード")) = a.鳥類保護区分コード < 0 ? Value::null() : Value(static_cast<int>(a.鳥類保護区分コード));
            rs->Fields(QStringLiteral("距離1")) = Value(a.距離1);
            rs->Fields(QStringLiteral("距離2")) = Value(a.距離2);
            rs->Fields(QStringLiteral("存続期間")) = BirdTextOrNull(a.存続期間);
            rs->Fields(QStringLiteral("備考")) = BirdTextOrNull(a.備考);
            // For an added row this is where its id becomes known; it has to be read while the
            // record is still open.
            a.id = static_cast<int64_t>(rs->Fields(QStringLiteral("狩猟ID")).DblOr(0));
            rs->Update();
            CloseRecordset(rs);
            // Without an id the row could not be found again by a later save or delete, so the
            // whole save is given up.
            if (a.id <= 0) throw VbError(3021, QStringLiteral("狩猟ID を読めませんでした。"));
        }
        // Done before the commit, so the areas are not stored without their update mark.
        if (!MarkTableUpdated(kBirdHuntingTable, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    rows_ = std::move(saved);
    const bool wasLoading = loading_;
    loading_ = true;
    // Without this the next save would add the new areas a second time. A new row that received id
    // 17 is from now on edited as area 17. The flag keeps these writes from enabling the save
    // button again.
    for (const HuntingAreaRow& a : rows_) SS1->SetText(ColId, a.gridRow, QString::number(a.id));
    loading_ = wasLoading;
    return true;
}

bool Cho_Syuryo::DeleteAreaRow()
{
    const int r = SS1->ActiveRow();
    // The last grid row is the blank entry row and holds no area.
    if (r < 1 || r >= SS1->MaxRows()) return false;
    if (MsgBox(QString::number(r) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) return false;
    // A row never stored has an empty id cell, which reads as 0: the database is left alone and
    // only the grid row goes.
    const int64_t id = static_cast<int64_t>(vb::Val(SS1->GetText(ColId, r)));
    // The area of this row alone goes, at once; other edits stay pending.
    if (id > 0 && !DeleteRecords(kBirdHuntingTable, QStringLiteral("SELECT * FROM T_鳥類狩猟 WHERE 業務コード = ? AND 狩猟ID = ?"), -1, true, -1,
                                 {birdHuntingProject(), Value(static_cast<double>(id))}))
        return false;
    loading_ = true;
    RemoveListGridRow(SS1, r, ColName, [this] { return lastDataRow(); });
    loading_ = false;
    // After the removal the cursor may stand on the blank entry row, where there is nothing to
    // delete.
    if (SS1->ActiveRow() > lastDataRow()) Command1[2]->setEnabled(false);
    // With no data left there is nothing to save either, as a stored area was already deleted
    // above.
    if (lastDataRow() == 0) {
        Command1[0]->setEnabled(false);
        Command1[2]->setEnabled(false);
    }
    return true;
}

void Cho_Syuryo::Command1_Click(int index)
{
    switch (index) {
    case 0:
        // Ends typing first, so the checks read the text of the cell being edited.
        SS1->SetEditMode(false);
        // The save button goes dark only when all three steps succeed; after a failure it stays
        // enabled for another try.
        if (CheckAreas() && CollectAreas() && SaveAreas()) Command1[0]->setEnabled(false);
        break;
    case 1: close(); break;
    case 2: DeleteAreaRow(); break;
    default: break;
    }
}

}  // namespace fendle
