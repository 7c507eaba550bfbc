/*
 * Stores the people who surveyed a unit or filled a sheet, and edits them in a grid. ReadStaff,
 * WriteStaff and the delete functions build their condition from one StaffKey, so they agree on
 * which stored rows belong to a sheet. A form first calls Prepare with the project's staff, then
 * ShowEntries or ClearEntries; a save runs CheckEntries, CollectEntries, WriteStaff and, after the
 * commit, MarkStored. The hidden fourth column ties a grid row to its stored row, and
 * DeleteActiveRow depends on it. The loading_ flag separates the grid's own writes from the user's
 * edits.
 */
#include "entry/common/SurveyStaff.h"
#include "entry/common/FormHeader.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QPushButton>
#include <QStringList>
#include <algorithm>

namespace fendle {

namespace {

const QString kStaffTable = QStringLiteral("T_調査担当者一覧");

Value integer(int32_t v) { return Value(static_cast<int>(v)); }

// The sheet's condition and its parameters.
QString sheetWhere(const StaffKey& key, SqlParams& params)
{
    // Assigning starts the parameter list afresh. From here each value must be pushed in the order
    // its question mark is added to the text, because the parameters are bound by position.
    params = {integer(key.業務コード)};
    QString where = QStringLiteral(" WHERE 業務コード = ?");
    switch (key.mode) {
    case StaffKey::Mode::SurveyUnit:
        where += QStringLiteral(" AND 調査地区 = ? AND 調査回 = ?");
        params.push_back(integer(key.調査地区));
        params.push_back(integer(key.調査回));
        // A spot of 0 was stored as Null by WriteStaff, and in SQL a comparison "= ?" is never
        // true for Null, so the condition is left out instead of bound to 0.
        if (key.箇所番号 > 0) {
            where += QStringLiteral(" AND 箇所番号 = ?");
            params.push_back(integer(key.箇所番号));
        }
        break;
    case StaffKey::Mode::InterviewRecord:
        where += QStringLiteral(" AND 調査地区 = ?");
        params.push_back(integer(key.調査地区));
        break;
    case StaffKey::Mode::ProjectSheet: break;
    }
    where += QStringLiteral(" AND テーブル番号 = ?");
    params.push_back(integer(key.テーブル番号));
    return where;
}

// Gives the whole column one choice list (row -1 addresses every row). The tab separates the
// items, and an item's place in the list, counted from 0, is the selection index read back later.
void setList(SpreadGrid* grid, int col, const QStringList& items)
{
    grid->SetCol(col);
    grid->SetRow(-1);
    grid->SetTypeComboBoxList(items.join(QLatin1Char('\t')));
}

}  // namespace

// --------------------------------------------------------------------------
// Keys and the stored rows

StaffKey StaffKey::Unit(int32_t project, int32_t district, int32_t round, int32_t spot, int32_t tableNo)
{
    return StaffKey{Mode::SurveyUnit, project, district, round, spot, tableNo};
}

StaffKey StaffKey::Sheet(int32_t project, int32_t tableNo) { return StaffKey{Mode::ProjectSheet, project, 0, 0, 0, tableNo}; }

StaffKey StaffKey::Interview(int32_t project, int32_t record, int32_t tableNo)
{
    return StaffKey{Mode::InterviewRecord, project, record, 0, 0, tableNo};
}

// The order of the result matters: Prepare fills the name list from it, and chosenMember uses the
// selection index of that list as an index into the same vector.
ProjectStaffList ReadProjectStaff(int32_t project)
{
    ProjectStaffList staff;
    RecordsetPtr rs;
    try {
        if (OpenRecordset(QStringLiteral("T_調査担当者"), rs, QStringLiteral("SELECT * FROM T_調査担当者 WHERE 業務コード = ? ORDER BY 整列番号"), false,
                          kRsReadOnly, {integer(project)})) {
            for (; !rs->Eof(); rs->MoveNext())
                staff.push_back({rs->Fields(QStringLiteral("氏名")).StrOr(), rs->Fields(QStringLiteral("所属")).StrOr(),
                                 rs->Fields(QStringLiteral("整列番号")).LngOr(0)});
            CloseRecordset(rs);
        }
    } catch (const VbError& e) {
        // The error ends here instead of reaching the caller, so a form can still open with a
        // short or empty list; an empty one makes Prepare lock the grid.
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
    }
    return staff;
}

std::vector<StaffEntry> ReadStaff(const StaffKey& key)
{
    std::vector<StaffEntry> staff;
    SqlParams params;
    const QString where = sheetWhere(key, params);
    RecordsetPtr rs;
    if (!OpenRecordset(kStaffTable, rs, QStringLiteral("SELECT * FROM T_調査担当者一覧") + where + QStringLiteral(" ORDER BY 整列番号"), false, kRsReadOnly,
                       params))
        return staff;
    for (; !rs->Eof(); rs->MoveNext()) {
        StaffEntry e;
        // A Null role becomes -1, the value WriteStaff turns back into Null, so a row without a
        // role survives reading and saving unchanged.
        e.区分 = rs->Fields(QStringLiteral("区分")).LngOr(-1);
        e.氏名 = rs->Fields(QStringLiteral("氏名")).StrOr();
        e.所属 = rs->Fields(QStringLiteral("所属")).StrOr();
        e.整列番号 = rs->Fields(QStringLiteral("整列番号")).LngOr(0);
        staff.push_back(e);
    }
    CloseRecordset(rs);
    return staff;
}

void WriteStaff(const StaffKey& key, const std::vector<StaffEntry>& staff)
{
    // Checked before the DELETE, so a key whose table number was never looked up (the default -1)
    // changes nothing.
    if (key.テーブル番号 < 0) throw VbError(3021, QStringLiteral("調査者の表番号がありません。"));
    SqlParams params;
    AppDb.InputDb->Execute(QStringLiteral("DELETE FROM T_調査担当者一覧") + sheetWhere(key, params), params);
    const bool unit = key.mode == StaffKey::Mode::SurveyUnit;
    // Key parts that a mode does not use are written as Null, matching the conditions sheetWhere
    // leaves out for that mode.
    const Value district = key.mode == StaffKey::Mode::ProjectSheet ? Value::null() : integer(key.調査地区);
    const Value round = unit ? integer(key.調査回) : Value::null();
    const Value spot = unit && key.箇所番号 > 0 ? integer(key.箇所番号) : Value::null();
    // Numbers come from the position in the list, not from the entries' own 整列番号. Rows stored as
    // 1, 2 and 4 after a row delete are therefore saved as 1, 2 and 3.
    int32_t order = 0;
    for (const StaffEntry& e : staff) {
        ++order;
        const Value role = key.mode == StaffKey::Mode::InterviewRecord || e.区分 == -1 ? Value::null() : integer(e.区分);
        // Anything but exactly one inserted row throws. The old rows are already deleted by then,
        // so the caller has to roll its transaction back to keep them.
        if (AppDb.InputDb->Execute(QStringLiteral("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, 調査回, 箇所番号, テーブル番号, 区分, 氏名, 所属, 整列番号) "
                                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                  {integer(key.業務コード), district, round, spot, integer(key.テーブル番号), role, TextOrNull(e.氏名),
                                   TextOrNull(e.所属), integer(order)}) != 1)
            throw VbError(3021, QStringLiteral("調査者を書き込めませんでした。"));
    }
}

bool DeleteStaffRow(const StaffKey& key, int32_t order)
{
    SqlParams params;
    const QString where = sheetWhere(key, params);
    // The number goes in after sheetWhere has filled the list, because its question mark is the
    // last one in the statement. The remaining rows are not renumbered, so the numbers held by
    // other grid rows stay valid.
    params.push_back(integer(order));
    return DeleteRecords(kStaffTable, QStringLiteral("SELECT * FROM T_調査担当者一覧") + where + QStringLiteral(" AND 整列番号 = ?"), -1, true, -1, params);
}

bool DeleteSheetStaff(const StaffKey& key)
{
    SqlParams params;
    const QString where = sheetWhere(key, params);
    return DeleteRecords(kStaffTable, QStringLiteral("SELECT * FROM T_調査担当者一覧") + where, -1, true, -1, params);
}

// --------------------------------------------------------------------------
// The grid

SS_Tanto::SS_Tanto(QWidget* parent) : SpreadGrid(parent)
{
    setObjectName(QStringLiteral("SS_Tanto"));
    SetMaxCols(4);
    SetMaxRows(1);
    const QStringList heads = {QStringLiteral("区分"), QStringLiteral("氏名"), QStringLiteral("所属"), QStringLiteral("整列番号")};
    for (int c = 1; c <= 4; ++c) SetHeaderText(0, c, heads[c - 1]);
    SetShownRows(kShownRows);
    // Room for the row numbers, every column in view and the scroll bar.
    SetShowsEveryColumn(true);
    // Row -1 sets the cell type for the whole column. ShowEntries and ClearEntries drop all rows
    // and add new ones without setting types again, so the types have to hold for the column and
    // not for single cells.
    SetCol(ColRole);
    SetRow(-1);
    SetCellType(CellTypeComboBox);
    SetCol(ColName);
    SetCellType(CellTypeComboBox);
    SetCol(ColOrganisation);
    SetCellType(CellTypeEdit);
    SetCol(ColStored);
    SetColHidden(true);

    connect(this, &SpreadGrid::Change, this, [this](int col, int row) { onChange(col, row); });
    connect(this, &SpreadGrid::ComboSelChange, this, [this](int col, int row) { onChoice(col, row); });
    // Judges the row being entered, whereas UpdateRowDeleteButton goes by the active row. A newRow
    // of -1 leaves the button as it is.
    connect(this, &SpreadGrid::LeaveCell, this, [this](int, int, int, int newRow, bool&) {
        if (newRow != -1 && rowDelete_) rowDelete_->setEnabled(newRow >= 1 && newRow <= LastStaffRow() && isEnabled());
    });
    // Plain Enter moves to the next control. Setting the key code to 0 consumes the key, and edit
    // mode is ended before the focus moves on.
    connect(this, &SpreadGrid::KeyDown, this, [this](int& keyCode, int shift) {
        if (keyCode != 13 || shift != 0) return;
        keyCode = 0;
        SetEditMode(false);
        MoveFocusNext(window());
    });
}

// The look-up goes through a local, so on failure both the caller's number and the one
// LastTableNumber returns keep their earlier values.
bool SS_Tanto::TableNumber(int32_t& number)
{
    int32_t found = -1;
    if (!LookupStaffTableNumber(owningTable_, found)) return false;
    tableNo_ = found;
    number = found;
    return true;
}

// Hiding the column also changes the checks and the result: CheckEntries no longer asks for a role
// and CollectEntries gives -1 for each row.
void SS_Tanto::SetRoleColumn(bool shown)
{
    roleShown_ = shown;
    SetCol(ColRole);
    SetColHidden(!shown);
}

void SS_Tanto::Prepare(const ProjectStaffList& staff, Names names)
{
    // The previous state is restored rather than set to false, so a form that has called
    // SetLoading(true) around several calls stays in loading until it ends that itself.
    const bool was = loading_;
    loading_ = true;
    staff_ = staff;
    names_ = names;
    SetCol(ColName);
    SetRow(-1);
    SetCellType(names == Names::FromList ? CellTypeComboBox : CellTypeComboEdit);
    QStringList list;
    for (const ProjectStaffMember& m : staff_) list << m.氏名;
    setList(this, ColName, list);
    QStringList roles;
    const auto& classes = MasterCacheLists.調査者区分マスタ;
    // The master list counts from 1 and the combo box from 0: class i stands at selection index i
    // - 1. ShowEntries and CollectEntries convert between the two.
    for (int i = 1; i <= UBound(classes); ++i) roles << classes[i].区分名;
    setList(this, ColRole, roles);
    setFitTexts();
    // Without project staff no person can be entered for any unit.
    SetCol(-1);
    SetRow(-1);
    SetLock(staff_.empty());
    loading_ = was;
}

void SS_Tanto::ShowEntries(const std::vector<StaffEntry>& staff)
{
    const bool was = loading_;
    loading_ = true;
    const auto& classes = MasterCacheLists.調査者区分マスタ;
    // Going through 0 rows discards the old cells, so no text, choice or stored number of the
    // previous unit is left. Two entries then give three rows, the last one empty.
    SetMaxRows(0);
    SetMaxRows(static_cast<int>(staff.size()) + 1);
    for (size_t i = 0; i < staff.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const StaffEntry& e = staff[i];
        int pos = -1;
        // Looks for the class with the stored code and stops at the first match: a code found at
        // classes[3] selects index 2. A code of -1, or one no longer in the master, leaves pos at
        // -1, which is no choice.
        for (int k = 1; k <= UBound(classes) && pos < 0; ++k)
            if (classes[k].区分コード == e.区分) pos = k - 1;
        SetCol(ColRole);
        SetRow(row);
        SetTypeComboBoxCurSel(pos);
        // A stored name no longer among the project's staff shows without a choice.
        SetText(ColName, row, e.氏名);
        SetText(ColOrganisation, row, e.所属);
        SetText(ColStored, row, QString::number(e.整列番号));
    }
    shown_ = staff;
    setFitTexts();
    loading_ = was;
    UpdateRowDeleteButton();
}

// The texts of the project's staff and of the shown rows are both needed, since a stored person
// may have left the project list and would otherwise not count towards the width. Prepare and
// ShowEntries each replace one of the two sources, so both call this.
void SS_Tanto::setFitTexts()
{
    QStringList roles, names, organisations;
    const auto& classes = MasterCacheLists.調査者区分マスタ;
    for (int i = 1; i <= UBound(classes); ++i) roles << classes[i].区分名;
    for (const ProjectStaffMember& m : staff_) {
        names << m.氏名;
        organisations << m.所属;
    }
    for (const StaffEntry& e : shown_) {
        names << e.氏名;
        organisations << e.所属;
    }
    SetColFitTexts(ColRole, roles);
    SetColFitTexts(ColName, names);
    SetColFitTexts(ColOrganisation, organisations);
}

void SS_Tanto::ClearEntries()
{
    const bool was = loading_;
    loading_ = true;
    SetMaxRows(0);
    SetMaxRows(1);
    loading_ = was;
    if (rowDelete_) rowDelete_->setEnabled(false);
}

// Searches upwards, so empty rows between filled ones are counted: with data in rows 1 and 3 the
// result is 3, and CheckEntries then stops at row 2. The stored number in the hidden column does
// not make a row count as filled.
int SS_Tanto::LastStaffRow() const
{
    for (int r = MaxRows(); r >= 1; --r) {
        if (ComboCurSelAt(ColRole, r) >= 0) return r;
        for (int c = ColRole; c <= ColOrganisation; ++c)
            if (!GetText(c, r).trimmed().isEmpty()) return r;
    }
    return 0;
}

bool SS_Tanto::CheckEntries()
{
    const int last = LastStaffRow();
    for (int r = 1; r <= last; ++r) {
        if (roleShown_ && !CheckGridRequired(this, ColRole, r)) return false;
        // With a fixed list the cell goes through the grid's required check; where typing is
        // allowed, any text that is not blank is enough, so the text is tested directly.
        if (names_ == Names::FromList) {
            if (!CheckGridRequired(this, ColName, r)) return false;
        } else if (GetText(ColName, r).trimmed().isEmpty()) {
            ShowErrorMessage(QStringLiteral("データを入力して下さい。"), vbCritical);
            FocusGridCell(this, ColName, r);
            return false;
        }
    }
    return true;
}

std::vector<StaffEntry> SS_Tanto::CollectEntries() const
{
    const auto& classes = MasterCacheLists.調査者区分マスタ;
    std::vector<StaffEntry> staff;
    const int last = LastStaffRow();
    for (int row = 1; row <= last; ++row) {
        StaffEntry e;
        const int sel = roleShown_ ? ComboCurSelAt(ColRole, row) : -1;
        // Selection index 0 is classes[1]. The upper bound guards against an index beyond the
        // master list, which gives -1 like no choice.
        e.区分 = sel >= 0 && sel + 1 <= UBound(classes) ? classes[sel + 1].区分コード : -1;
        e.氏名 = GetText(ColName, row).trimmed();
        e.所属 = GetText(ColOrganisation, row).trimmed();
        e.整列番号 = row;
        staff.push_back(e);
    }
    return staff;
}

// Uses 整列番号 both as the grid row and as the text stored there, so it needs the list from
// CollectEntries, where the two are equal. A list read from the table may have gaps and would mark
// the wrong rows.
void SS_Tanto::MarkStored(const std::vector<StaffEntry>& staff)
{
    const bool was = loading_;
    loading_ = true;
    for (const StaffEntry& e : staff) SetText(ColStored, e.整列番号, QString::number(e.整列番号));
    loading_ = was;
}

void SS_Tanto::SetRowDeleteButton(QPushButton* button) { rowDelete_ = button; }

void SS_Tanto::UpdateRowDeleteButton()
{
    if (!rowDelete_) return;
    const int r = ActiveRow();
    rowDelete_->setEnabled(r >= 1 && r <= LastStaffRow() && isEnabled());
}

// The pointer leads into staff_ and is valid only until Prepare replaces that list. A choice is
// resolved by index, so two people of the same name stay distinct; a typed name is compared as
// text and gives the first match.
const ProjectStaffMember* SS_Tanto::chosenMember(int row) const
{
    if (names_ == Names::FromList) {
        const int sel = ComboCurSelAt(ColName, row);
        return sel >= 0 && sel < static_cast<int>(staff_.size()) ? &staff_[static_cast<size_t>(sel)] : nullptr;
    }
    const QString name = GetText(ColName, row).trimmed();
    for (const ProjectStaffMember& m : staff_)
        if (!name.isEmpty() && m.氏名 == name) return &m;
    return nullptr;
}

void SS_Tanto::fillOrganisation(int row)
{
    const ProjectStaffMember* m = chosenMember(row);
    // A name typed outside the list keeps the organisation typed beside it.
    if (!m && names_ == Names::ListOrTyped) return;
    SetText(ColOrganisation, row, m ? m->所属 : QString());
}

// Only adds rows: with data down to row 2 the grid gets at least 3. Surplus rows are removed in
// removeRow.
void SS_Tanto::keepTrailingRow()
{
    const int want = LastStaffRow() + 1;
    if (MaxRows() < want) SetMaxRows(want);
}

void SS_Tanto::onChange(int col, int row)
{
    if (loading_) return;
    const bool was = loading_;
    // fillOrganisation writes to the grid, and that write may raise Change again; the flag makes
    // the nested call return at once. It is restored before StaffEdited goes out, when the
    // organisation and the empty row are already in place.
    loading_ = true;
    if (col == ColName && names_ == Names::ListOrTyped) fillOrganisation(row);
    keepTrailingRow();
    loading_ = was;
    Q_EMIT StaffEdited();
    UpdateRowDeleteButton();
}

void SS_Tanto::onChoice(int col, int row)
{
    if (loading_) return;
    const bool was = loading_;
    loading_ = true;
    if (col == ColRole || col == ColName) fillOrganisation(row);
    keepTrailingRow();
    loading_ = was;
    Q_EMIT StaffEdited();
    UpdateRowDeleteButton();
}

// The rows below move up with their hidden numbers. With stored rows 1, 2 and 3, removing row 2
// leaves 1 and 3, so deleting grid row 2 next addresses stored row 3. The row count is then cut
// back to one empty row after the data.
void SS_Tanto::removeRow(int row)
{
    const bool was = loading_;
    loading_ = true;
    SetRow(row);
    SetRow2(row);
    SetAction(ActionDeleteRow);
    SetMaxRows(std::max(1, LastStaffRow() + 1));
    loading_ = was;
}

// Works in the order confirm, delete the stored row, remove the grid row. StaffEdited is not
// emitted, because the removal runs under loading_; the caller learns of the change from the
// return value.
bool SS_Tanto::DeleteActiveRow(const StaffKey& key)
{
    const int row = ActiveRow();
    if (row < 1 || row > LastStaffRow()) return false;
    if (MsgBox(QStringLiteral("調査担当者データ\r\n[ ") + QString::number(row) + QStringLiteral(" ] 行目を削除します。"), vbOKCancel | vbCritical,
               QStringLiteral("削除")) != vbOK)
        return false;
    // The stored row is found by the number it was saved under, kept in the hidden column.
    const QString stored = GetText(ColStored, row).trimmed();
    // An empty number means the row was added since the last save, so there is nothing to delete
    // in the table. Otherwise the table number is looked up afresh into a copy of the key,
    // replacing the one the caller passed.
    if (!stored.isEmpty()) {
        StaffKey k = key;
        if (!TableNumber(k.テーブル番号)) {
            ShowErrorMessage(QStringLiteral("テーブル名称マスタに") + owningTable_ + QStringLiteral("がありません。"), vbCritical);
            return false;
        }
        // A stored row that stays keeps its grid row, so the next save cannot leave it behind.
        if (!DeleteStaffRow(k, vb::CLng(Value(stored)))) return false;
        if (rowDelete_) rowDelete_->setEnabled(false);
    }
    removeRow(row);
    UpdateRowDeleteButton();
    return true;
}

// The box belongs to parent, and the grid and button to the box, so the returned pointers own
// nothing and end with the box. The button's click is not connected here: DeleteActiveRow needs a
// StaffKey, which only the caller has.
StaffFrame MakeStaffFrame(QWidget* parent, const QString& owningTable, Qt::Orientation buttonPlace)
{
    StaffFrame f;
    f.box = new QGroupBox(QStringLiteral("調査者"), parent);
    QBoxLayout* layout = buttonPlace == Qt::Horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(f.box))
                                                       : static_cast<QBoxLayout*>(new QVBoxLayout(f.box));
    f.grid = new SS_Tanto(f.box);
    f.grid->SetOwningTable(owningTable);
    layout->addWidget(f.grid, 1);
    f.rowDelete = new QPushButton(QStringLiteral("行削除"), f.box);
    f.rowDelete->setObjectName(QStringLiteral("Command3"));
    SetButtonPicture(f.rowDelete, PictureStore::RowDeleteButton);
    layout->addWidget(f.rowDelete);
    f.grid->SetRowDeleteButton(f.rowDelete);
    return f;
}

}  // namespace fendle
