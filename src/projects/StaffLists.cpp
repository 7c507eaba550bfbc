/*
 * Edits an ordered list of names belonging to a project, with a descriptor supplying the table,
 * the fields and the rules of each kind of list. Form_Load shows the stored rows, edits and moves
 * clear saved_, and SaveClicked runs validate, takeRows and saveNameList, which renumbers 整列番号
 * from 1 and loads the grid again. The hidden key column holds the number each row had when it was
 * loaded, and both saving and deleting use it to find the record. Deleting a stored row changes
 * the database at once, independent of any save.
 */
#include "projects/StaffLists.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/SharedState.h"
#include "platform/db/Recordset.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/PlanningCommon.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace fendle {

using planning::WorkspaceTransaction;

// In this list a name may occur only once, a Null in a text field ends the load with an error, and
// an empty cell is stored as empty text.
NameListDescriptor NameListDescriptor::Staff()
{
    NameListDescriptor d;
    d.formName = QStringLiteral("All_K_Chosa");
    d.caption = QStringLiteral("調査者");
    d.table = QStringLiteral("T_調査担当者");
    d.fields = {QStringLiteral("氏名"), QStringLiteral("所属")};
    d.uniqueNames = true;
    d.nullIsError = true;
    d.emptyAsNull = false;
    // Joins the two conditions of the delete query directly, so the spaces around the word are
    // needed.
    d.andKeyword = QStringLiteral(" and ");
    return d;
}

// Here the same name may occur more than once. Empty cells are stored as Null and Null is read
// back as empty text, so the two directions match.
NameListDescriptor NameListDescriptor::Adviser()
{
    NameListDescriptor d;
    d.formName = QStringLiteral("All_K_Adviser");
    d.caption = QStringLiteral("アドバイザー情報");
    d.table = QStringLiteral("T_アドバイザー情報");
    d.fields = {QStringLiteral("氏名"), QStringLiteral("所属"), QStringLiteral("専門分野")};
    d.uniqueNames = false;
    d.nullIsError = false;
    d.emptyAsNull = true;
    d.andKeyword = QStringLiteral(" AND ");
    return d;
}

All_K_Chosa::All_K_Chosa(const NameListDescriptor& desc, QWidget* parent) : FormStackWindow(parent), desc_(desc)
{
    setObjectName(desc_.formName);
    setWindowTitle(desc_.caption);
    auto* top = new QVBoxLayout(this);
    Label_Header = new QLabel(this);
    top->addWidget(Label_Header);
    auto* mid = new QHBoxLayout;
    SS_Chosa = new SpreadGrid(this);
    SS_Chosa->setObjectName(QStringLiteral("SS_Chosa_0"));
    // The mark column is the last one, so its number is also the column count.
    SS_Chosa->SetMaxCols(desc_.markCol());
    // Field i lies in grid column i + 1, a mapping that filling, checking and saving all rely on.
    // Column 1 is the name, with a shorter limit than the others.
    for (int i = 0; i < desc_.fields.size(); ++i) {
        SS_Chosa->SetHeaderText(0, i + 1, desc_.fields[i]);
        SS_Chosa->SetCol(i + 1);
        SS_Chosa->SetRow(-1);
        SS_Chosa->SetTypeMaxEditLen(i == 0 ? 40 : 100);
        SS_Chosa->SetColWidth(i + 1, i == 0 ? 18 : 28);
    }
    SS_Chosa->SetHeaderText(0, desc_.markCol(), QStringLiteral("更新Flg"));
    for (int c : {desc_.keyCol(), desc_.markCol()}) {
        SS_Chosa->SetCol(c);
        SS_Chosa->SetColHidden(true);
    }
    mid->addWidget(SS_Chosa, 1);
    auto* moves = new QVBoxLayout;
    Cmd_UpDown[0] = new QPushButton(QStringLiteral("上へ\r\n移動"), this);
    Cmd_UpDown[1] = new QPushButton(QStringLiteral("下へ\r\n移動"), this);
    for (int i = 0; i < 2; ++i) {
        Cmd_UpDown[i]->setObjectName(QStringLiteral("Cmd_UpDown_%1").arg(i));
        moves->addWidget(Cmd_UpDown[i]);
        // The index is captured by value because the click comes long after the loop has ended; 1
        // means down.
        connect(Cmd_UpDown[i], &QPushButton::clicked, this, [this, i] { MoveClicked(i); });
    }
    moves->addStretch();
    mid->addLayout(moves);
    top->addLayout(mid, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const int pictures[3] = {PictureStore::SaveButton, PictureStore::ExitButton, PictureStore::RowDeleteButton};
    const QString tips[3] = {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")};
    for (int i : {0, 2, 1}) {
        Command1[i] = new QPushButton(this);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        planning::DressButton(Command1[i], pictures[i], tips[i]);
        buttons->addWidget(Command1[i]);
    }
    top->addLayout(buttons);
    connect(Command1[0], &QPushButton::clicked, this, [this] { SaveClicked(); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { close(); });
    connect(Command1[2], &QPushButton::clicked, this, [this] { DeleteClicked(); });
    connect(SS_Chosa, &SpreadGrid::Change, this, &All_K_Chosa::onChange);
    connect(SS_Chosa, &SpreadGrid::LeaveCell, this, &All_K_Chosa::onLeaveCell);
    AttachGridEditMenu(SS_Chosa, QStringLiteral("MM"));
    resize(640, 420);
}

void All_K_Chosa::Form_Load()
{
    saved_ = true;
    gyomuCode_ = SurveyContext.業務コード;
    {
        RecordsetPtr rs;
        // Opened here only to learn whether the table can be opened at all. If not, loadFailed_
        // makes showEvent close the form and Form_QueryUnload skip its question. The block ends
        // the use of this recordset before loadRows opens its own.
        if (!OpenRecordset(desc_.table, rs,
                           QStringLiteral("SELECT * FROM [%1] WHERE 業務コード = ? ORDER BY 整列番号").arg(desc_.table), false,
                           kRsDefault, {Value(static_cast<int>(gyomuCode_))})) {
            loadFailed_ = true;
            return;
        }
    }
    Label_Header->setText(planning::ProjectHeaderText(CurrentGyomu.業務コード));
    std::vector<Row> rows;
    // With no rows, or after a read error, the form stays open with a single empty row and nothing
    // to move or delete.
    if (loadRows(rows) && !rows.empty()) {
        fillGrid(rows);
    } else {
        Cmd_UpDown[0]->setEnabled(false);
        Cmd_UpDown[1]->setEnabled(false);
        Command1[2]->setEnabled(false);
        SS_Chosa->SetMaxRows(1);
    }
    Command1[0]->setEnabled(false);
}

void All_K_Chosa::showEvent(QShowEvent* e)
{
    FormStackWindow::showEvent(e);
    // rows that cannot be opened close the form again at once; the protocol
    // gives the opener back, so the depth and the opener end as they were
    if (loadFailed_) QTimer::singleShot(0, this, [this] { close(); });
}

// Returns true also for an empty list. On an error rows is emptied again, so the caller never sees
// half a list.
bool All_K_Chosa::loadRows(std::vector<Row>& rows)
{
    rows.clear();
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(desc_.table, rs,
                           QStringLiteral("SELECT * FROM [%1] WHERE 業務コード = ? ORDER BY 整列番号").arg(desc_.table), false,
                           kRsDefault, {Value(static_cast<int>(gyomuCode_))}))
            return false;
        while (!rs->Eof()) {
            Row r;
            // nullIsError decides between reading the field as stored, where Null raises an error,
            // and reading Null as empty text.
            for (const QString& f : desc_.fields) r.texts << (desc_.nullIsError ? rs->Fields(f).Str() : rs->Fields(f).StrOr());
            r.storedNo = rs->Fields(QStringLiteral("整列番号")).Lng();
            rows.push_back(r);
            rs->MoveNext();
        }
        CloseRecordset(rs);
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        rows.clear();
        ShowErrorMessage(e.info(), QString());
        return false;
    }
}

// Rebuilds the grid from nothing, with one empty row after the data. filling_ keeps onChange from
// marking the loaded rows as edited.
void All_K_Chosa::fillGrid(const std::vector<Row>& rows)
{
    filling_ = true;
    SS_Chosa->SetMaxRows(0);
    SS_Chosa->SetMaxRows(static_cast<int>(rows.size()) + 1);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        for (int c = 0; c < desc_.fields.size(); ++c) SS_Chosa->SetText(c + 1, r, rows[i].texts.value(c));
        SS_Chosa->SetText(desc_.keyCol(), r, QString::number(rows[i].storedNo));
    }
    SS_Chosa->SetActiveCell(1, 1);
    filling_ = false;
    SetMoveButtons(SS_Chosa->ActiveRow(), SS_Chosa, {Cmd_UpDown[0], Cmd_UpDown[1]});
}

void All_K_Chosa::onChange(int /*col*/, int row)
{
    if (filling_) return;
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(true);
    // Typing in the last row uses it up, so another empty row is added below it.
    if (row == SS_Chosa->MaxRows()) SS_Chosa->SetMaxRows(SS_Chosa->MaxRows() + 1);
    saved_ = false;
    // hasPendingEdits looks for this mark, so it has to be set for each edited row.
    SS_Chosa->SetText(desc_.markCol(), row, QStringLiteral("1"));
}

void All_K_Chosa::onLeaveCell(int, int, int, int newRow, bool&)
{
    if (filling_) return;
    if (SS_Chosa->DataRowCnt() > 0 && newRow >= 1)
        Command1[2]->setEnabled(newRow != SS_Chosa->MaxRows());
    if (newRow >= 1) SetMoveButtons(newRow, SS_Chosa, {Cmd_UpDown[0], Cmd_UpDown[1]});
}

void All_K_Chosa::MoveClicked(int index)
{
    Command1[0]->setEnabled(true);
    MoveGridRow(index == 1, SS_Chosa, {Cmd_UpDown[0], Cmd_UpDown[1]});
    // Moves are recorded apart from the row marks, so hasPendingEdits reports them even when no
    // text was edited. The new order reaches the table only with the next save.
    moved_ = true;
    saved_ = false;
}

bool All_K_Chosa::validate()
{
    const int last = SS_Chosa->DataRowCnt();
    for (int r = 1; r <= last; ++r) {
        // Empty rows between the data are no error; takeRows leaves them out as well.
        if (!RowHasData(SS_Chosa, r)) continue;
        for (int c = 1; c <= desc_.fields.size(); ++c) {
            if (!CheckGridTextLength(SS_Chosa, c, r, true)) {
                Command1[2]->setEnabled(true);
                return false;
            }
        }
    }
    if (!desc_.uniqueNames) return true;
    for (int i = 1; i < last; ++i) {
        if (!RowHasData(SS_Chosa, i)) continue;
        for (int j = i + 1; j <= last; ++j) {
            if (!RowHasData(SS_Chosa, j)) continue;
            // Only the name column is compared, so the same name with a different 所属 is still a
            // duplicate. The cursor goes to the later of the two rows.
            if (SS_Chosa->GetText(1, j) == SS_Chosa->GetText(1, i)) {
                ShowErrorMessage(QStringLiteral("氏名が重複しています。"));
                SS_Chosa->SetActiveCell(1, j);
                SS_Chosa->setFocus();
                Command1[0]->setEnabled(true);
                return false;
            }
        }
    }
    return true;
}

// Empty rows are dropped, so an element's position can differ from its grid row: data in rows 1
// and 3 become elements 0 and 1.
std::vector<All_K_Chosa::Row> All_K_Chosa::takeRows() const
{
    std::vector<Row> rows;
    for (int r = 1; r <= SS_Chosa->DataRowCnt(); ++r) {
        if (!RowHasData(SS_Chosa, r)) continue;
        Row row;
        for (int c = 1; c <= desc_.fields.size(); ++c) row.texts << SS_Chosa->GetText(c, r);
        // A row never saved has an empty key cell, which gives 0 and makes saveNameList add a
        // record.
        row.storedNo = SS_Chosa->GetText(desc_.keyCol(), r).toInt();
        rows.push_back(row);
    }
    return rows;
}

// Writes the rows onto the project's stored records: each row goes to the
// record it was loaded from (its 整列番号 when loaded), new rows are added.
bool All_K_Chosa::saveNameList(const std::vector<Row>& rows)
{
    RecordsetPtr rs;
    try {
        WorkspaceTransaction tx;
        if (!OpenRecordset(desc_.table, rs, QStringLiteral("SELECT * FROM [%1] WHERE 業務コード = ? ORDER BY 整列番号").arg(desc_.table),
                           true, kRsDefault, {Value(static_cast<int>(gyomuCode_))}))
            return false;  // reported by OpenRecordset; nothing written
        QHash<int32_t, qint64> byNo;
        while (!rs->Eof()) {
            const int32_t no = rs->Fields(QStringLiteral("整列番号")).LngOr(0);
            // If several records share a number, the first one keeps it and the others stay
            // untouched. A Null number reads as 0, which the storedNo > 0 test below never looks
            // up.
            if (!byNo.contains(no)) byNo.insert(no, rs->RowId());
            rs->MoveNext();
        }
        int written = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            const Row& row = rows[i];
            // The row ids were collected before any write, so renumbering inside the loop cannot
            // mislead the lookup. If the third of three rows was moved to the top, the stored
            // numbers arrive as 3, 1, 2, and those records receive 1, 2, 3. take() lets each
            // record be used once; a row whose record is gone is added anew.
            if (row.storedNo > 0 && byNo.contains(row.storedNo) && rs->MoveToRowId(byNo.take(row.storedNo))) {
                rs->Edit();
            } else {
                rs->AddNew();
                rs->Fields(QStringLiteral("業務コード")) = Value(static_cast<int>(gyomuCode_));
            }
            for (int c = 0; c < desc_.fields.size(); ++c) {
                const QString t = row.texts.value(c);
                // Follows the list's rule for empty cells: stored as Null or as empty text.
                rs->Fields(desc_.fields[c]) = desc_.emptyAsNull ? TextOrNull(t) : Value(t);
            }
            rs->Fields(QStringLiteral("整列番号")) = Value(static_cast<int>(i + 1));
            rs->Update();
            ++written;
        }
        CloseRecordset(rs);
        // A failed stamp returns before the commit, so the rows are not committed without it. An
        // empty list needs no stamp.
        if (written > 0 && !MarkTableUpdated(desc_.table, -1)) return false;
        tx.commit();
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    saved_ = true;
    moved_ = false;
    // The records now carry new numbers while the key column still shows the old ones. Without
    // this reload the next save or delete could reach the wrong record.
    std::vector<Row> again;
    if (loadRows(again)) fillGrid(again);
    return true;
}

void All_K_Chosa::clearMarks()
{
    for (int r = 1; r <= SS_Chosa->MaxRows(); ++r) SS_Chosa->SetText(desc_.markCol(), r, QString());
}

// When the check or the write fails, marks and move state stay in place, so closing the form still
// asks about the changes.
bool All_K_Chosa::SaveClicked()
{
    if (!validate()) return false;
    const std::vector<Row> rows = takeRows();
    if (!saveNameList(rows)) {
        Command1[0]->setEnabled(true);
        return false;
    }
    clearMarks();
    Command1[0]->setEnabled(false);
    return true;
}

// Edits leave a mark in their row and moves set moved_, so both have to be looked at.
bool All_K_Chosa::hasPendingEdits() const
{
    if (moved_) return true;
    for (int r = 1; r <= SS_Chosa->MaxRows(); ++r)
        if (!SS_Chosa->GetText(desc_.markCol(), r).isEmpty()) return true;
    return false;
}

void All_K_Chosa::DeleteClicked()
{
    const int row = SS_Chosa->ActiveRow();
    if (row < 1) return;
    if (MsgBox(QString::number(row) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK)
        return;
    Command1[2]->setEnabled(false);
    const QString key = SS_Chosa->GetText(desc_.keyCol(), row);
    // An empty key means the row was never stored, so it is only taken out of the grid. If it held
    // the only pending edit, saved_ becomes true again and closing no longer asks.
    if (key.isEmpty()) {
        SS_Chosa->SetRow(row);
        SS_Chosa->SetRow2(row);
        SS_Chosa->SetAction(ActionDeleteRow);
        SS_Chosa->SetMaxRows(SS_Chosa->DataRowCnt() + 1);
        saved_ = saved_ || !hasPendingEdits();
    } else {
        RecordsetPtr rs;
        try {
            WorkspaceTransaction tx;
            // The record is found by its stored number, not by its place on screen, because the
            // two differ after an unsaved move. The numbers left behind keep their gap until the
            // next save: deleting 2 of 3 leaves 1 and 3.
            if (!OpenRecordset(desc_.table, rs,
                               QStringLiteral("SELECT * FROM [%1] WHERE 業務コード = ?%2整列番号 = ?").arg(desc_.table, desc_.andKeyword),
                               false, kRsDefault, {Value(static_cast<int>(gyomuCode_)), Value(key.toInt())}))
                return;
            // A record that has already gone is raised as an error, so the handler below reports
            // it and the grid row stays.
            if (rs->Eof()) throw VbError(3021, QStringLiteral("カレント レコードがありません。"));
            rs->Delete();
            CloseRecordset(rs);
            if (!MarkTableUpdated(desc_.table, -1)) return;
            tx.commit();
        } catch (const VbError& e) {
            CloseRecordset(rs);
            ShowErrorMessage(e.info(), QString());
            return;
        }
        // Reached only after the commit, so a failed deletion leaves the grid row in place.
        SS_Chosa->SetRow(row);
        SS_Chosa->SetRow2(row);
        SS_Chosa->SetAction(ActionDeleteRow);
        SS_Chosa->SetMaxRows(SS_Chosa->DataRowCnt() + 1);
        // the deletion is stored; edits of other rows stay unsaved
        saved_ = !hasPendingEdits();
    }
    const int active = SS_Chosa->ActiveRow();
    if (RowHasData(SS_Chosa, active)) {
        Command1[2]->setEnabled(true);
    } else {
        Command1[2]->setEnabled(false);
        Command1[0]->setEnabled(false);
    }
    // Pending edits or moves elsewhere switch saving back on, whatever the active row has just
    // decided.
    if (hasPendingEdits()) Command1[0]->setEnabled(true);
    if (!key.isEmpty()) SetMoveButtons(active, SS_Chosa, {Cmd_UpDown[0], Cmd_UpDown[1]});
}

void All_K_Chosa::Form_QueryUnload(bool& cancel)
{
    // Nothing was loaded, so there is nothing to lose and the automatic close must not be held up
    // by a question.
    if (loadFailed_) return;
    if (!saved_ && !ConfirmDiscardChanges()) cancel = true;
}

// The form is created without a parent and not yet shown, so no parent widget will delete it.
FormStackWindow* CreateNameListForm(const NameListDescriptor& desc) { return new All_K_Chosa(desc); }

}  // namespace fendle
