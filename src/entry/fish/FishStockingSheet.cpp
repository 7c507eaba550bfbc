/*
 * Edits the current project's list of stocking places, spawning places and closed sections through
 * a panel below a grid. The grid is the working copy: LoadStockingRows fills it,
 * ShowStockingRowInPanel copies a row to the panel, CopyPanelToRow copies it back, and
 * SaveStockingRows writes the filled rows to the table in one transaction. A move to another row
 * passes through LeaveRow, which asks about unsaved edits. A blank row is kept below the entries
 * for a new one. Changes made by the program are told from the user's by filling_ for the panel
 * and quietGrid_ for the grid.
 */
#include "entry/fish/FishStockingSheet.h"

#include "entry/common/FormHeader.h"

#include "foundation/ChangeTracking.h"
#include "foundation/ComboFillers.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/UpdateNotices.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fendle {

namespace {

const QString kFishStockingTable = QStringLiteral("T_魚類放流産卵場所禁漁区間");
Database& fishStockingInputDb() { return *AppDb.InputDb; }
// The grid holds the three flags as the texts 1 and 0, while the table stores -1 and 0, so loading
// and saving convert between the two forms.
QString flagText(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

Gyo_Sanran::Gyo_Sanran(QWidget* parent) : EntryForm(QStringLiteral("Gyo_Sanran"), QStringLiteral("魚類放流場所・産卵場所・禁漁区間等"), parent)
{
    build();
}

void Gyo_Sanran::build()
{
    auto* root = new QVBoxLayout(this);
    AddProjectHeader(this, root, Label2);

    SS1 = new SpreadGrid(this);
    SS1->setObjectName(QStringLiteral("SS1"));
    SS1->SetMaxCols(ColId);
    SS1->SetMaxRows(1);
    SS1->SetOperationMode(OperationReadOnly);
    const QStringList headers = {QStringLiteral("和名"),     QStringLiteral("河川名"),   QStringLiteral("距離"),
                                 QStringLiteral("放流場所"), QStringLiteral("産卵場所"), QStringLiteral("禁漁区間"),
                                 QStringLiteral("文献聞き取り先"), QStringLiteral("備考"), QStringLiteral("ID")};
    const double widths[9] = {16, 14, 10, 7, 7, 7, 20, 20, 5};
    // ColId is the last column and so also the column count, 9. Both arrays start at 0 and are
    // read with c - 1, so a new column needs an entry in each.
    for (int c = 1; c <= ColId; ++c) {
        SS1->SetHeaderText(0, c, headers[c - 1]);
        SS1->SetColWidth(c, widths[c - 1]);
    }
    // Row -1 addresses the column as a whole. The ID column is hidden but still filled, because
    // saving and deleting find the stored entry through it.
    SS1->SetRow(-1);
    SS1->SetCol(ColId);
    SS1->SetColHidden(true);
    root->addWidget(SS1, 1);

    auto* g = new QGridLayout;
    root->addLayout(g);
    for (int i : {0, 3, 4}) {
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1(%1)").arg(i));
    }
    SetMaxLength(Text1[0], 50);
    SetTag(Text1[0], QStringLiteral("和名"));
    SetMaxLength(Text1[3], 255);
    SetTag(Text1[3], QStringLiteral("文献聞き取り先"));
    SetMaxLength(Text1[4], 255);
    SetTag(Text1[4], QStringLiteral("備考"));
    Cmb_Kasen = new QComboBox(this);
    Cmb_Kasen->setObjectName(QStringLiteral("Cmb_Kasen"));
    SetTag(Cmb_Kasen, QStringLiteral("河川名"));
    ImN_Kyori = new QLineEdit(this);
    ImN_Kyori->setObjectName(QStringLiteral("ImN_Kyori"));
    // The validator's range is 0 to 9999.9 with one decimal, such as 12.5. The field may stay
    // empty, which is saved as Null.
    ImN_Kyori->setValidator(new QDoubleValidator(0, 9999.9, 1, ImN_Kyori));
    LblKyori = new QLabel(QStringLiteral("距離"), this);
    Chk_Houryu = new QCheckBox(QStringLiteral("放流場所"), this);
    Chk_Houryu->setObjectName(QStringLiteral("Chk_Houryu"));
    Chk_Sanran = new QCheckBox(QStringLiteral("産卵場所"), this);
    Chk_Sanran->setObjectName(QStringLiteral("Chk_Sanran"));
    Chk_Kinryo = new QCheckBox(QStringLiteral("禁漁区間"), this);
    Chk_Kinryo->setObjectName(QStringLiteral("Chk_Kinryo"));
    g->addWidget(new QLabel(QStringLiteral("和名"), this), 0, 0);
    g->addWidget(Text1[0], 0, 1);
    g->addWidget(new QLabel(QStringLiteral("河川名"), this), 0, 2);
    g->addWidget(Cmb_Kasen, 0, 3);
    g->addWidget(LblKyori, 1, 0);
    g->addWidget(ImN_Kyori, 1, 1);
    auto* checks = new QHBoxLayout;
    checks->addWidget(Chk_Houryu);
    checks->addWidget(Chk_Sanran);
    checks->addWidget(Chk_Kinryo);
    g->addLayout(checks, 1, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("文献聞き取り先"), this), 2, 0);
    g->addWidget(Text1[3], 2, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("備考"), this), 3, 0);
    g->addWidget(Text1[4], 3, 1, 1, 3);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")});
    ShowTitlePictures();

    // textChanged also fires when the program fills a field, so edited() has to test filling_. The
    // combo's activated and the boxes' clicked signals are not raised by setCurrentIndex or
    // setChecked.
    for (int i : {0, 3, 4}) connect(Text1[i], &QLineEdit::textChanged, this, [this] { edited(); });
    connect(ImN_Kyori, &QLineEdit::textChanged, this, [this] { edited(); });
    connect(Cmb_Kasen, qOverload<int>(&QComboBox::activated), this, [this] { edited(); });
    for (QCheckBox* c : {Chk_Houryu, Chk_Sanran, Chk_Kinryo}) connect(c, &QCheckBox::clicked, this, [this] { edited(); });
    // Moving sideways within a row leaves the panel as it is. quietGrid_ filters out moves caused
    // by the program, which could otherwise ask the user about saving in the middle of a load or
    // delete.
    connect(SS1, &SpreadGrid::LeaveCell, this, [this](int, int row, int, int newRow, bool& cancel) {
        if (quietGrid_ || newRow == row) return;
        LeaveRow(row, newRow, cancel);
    });
    SetFormTabOrder(this, {Text1[0], Cmb_Kasen, ImN_Kyori, Chk_Houryu, Chk_Sanran, Chk_Kinryo, Text1[3], Text1[4]});
    resize(900, 560);
}

void Gyo_Sanran::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::RowDeleteButton);
    InitStockingForm();
}

void Gyo_Sanran::edited()
{
    // Without this test, merely showing a row would enable 保存 although nothing was edited.
    if (filling_) return;
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(true);
}

void Gyo_Sanran::setActive(int row)
{
    quietGrid_ = true;
    SS1->SetActiveCell(1, row);
    quietGrid_ = false;
}

// A row is filled when a text column is not empty or a flag column holds 1. The condition groups
// as flag column ? text is 1 : text is not empty. Unticked flags hold 0, so testing them for
// emptiness would make a row of blanks and 0, 0, 0 look filled. The ID column is not looked at.
bool Gyo_Sanran::rowHasData(int row) const
{
    for (int c = ColSpecies; c <= ColRemarks; ++c) {
        const QString t = SS1->GetText(c, row);
        if (c >= ColStocking && c <= ColClosed ? t == QStringLiteral("1") : !t.isEmpty()) return true;
    }
    return false;
}

// Callers take 0 to mean an empty list. SaveStockingRows still tests each row up to this one,
// because blank rows may lie between entries.
int Gyo_Sanran::lastDataRow() const { return LastRowWhere(SS1, [this](int32_t r) { return rowHasData(r); }); }

// Shows row 1 in the panel whether or not entries were found. With none, that is the blank row and
// 行削除 starts disabled.
void Gyo_Sanran::InitStockingForm()
{
    filling_ = true;
    // The combo must be filled before LoadStockingRows runs, because the river names in the grid
    // are looked up in it by code.
    FillProjectRiverCombo(Cmb_Kasen);
    Cmb_Kasen->setCurrentIndex(-1);
    ShowProjectHeader(Label2);
    // With Systemflag 1 the distance is counted from the dam site, so the panel's label and the
    // column title both change.
    const bool dam = AppConfig.Systemflag == 1;
    LblKyori->setText(dam ? QStringLiteral("ダムサイトからの距離") : QStringLiteral("距離"));
    SS1->SetHeaderText(0, ColDistance, dam ? QStringLiteral("ダムサイトからの距離") : QStringLiteral("距離"));
    Chk_Houryu->setChecked(false);
    Chk_Sanran->setChecked(false);
    Chk_Kinryo->setChecked(false);
    filling_ = false;
    if (LoadStockingRows()) {
        ShowStockingRowInPanel(1);
        Command1[2]->setEnabled(true);
    } else {
        quietGrid_ = true;
        // Shrinking to no rows drops whatever the grid held, and growing to one gives the blank
        // row for a first entry.
        SS1->SetMaxRows(0);
        SS1->SetMaxRows(1);
        quietGrid_ = false;
        ShowStockingRowInPanel(1);
        Command1[2]->setEnabled(false);
    }
    Command1[0]->setEnabled(false);
}

// Rebuilds the grid from the table and tells whether it took in at least one entry. quietGrid_
// stays set until the end, so resizing the grid and setting the active cell do not reach LeaveRow.
bool Gyo_Sanran::LoadStockingRows()
{
    quietGrid_ = true;
    SS1->SetMaxRows(0);
    int n = 0;
    RecordsetPtr rs;
    try {
        // Entries of the same species are ordered by 放流産卵ID, so they come back in the same order
        // on each load.
        if (OpenRecordset(kFishStockingTable, rs, QStringLiteral("SELECT * FROM ") + kFishStockingTable + QStringLiteral(" WHERE 業務コード = ? ORDER BY 種名, 放流産卵ID"), true,
                          kRsReadOnly, {Value(static_cast<int>(SurveyContext.業務コード))})) {
            for (; !rs->Eof(); rs->MoveNext()) {
                ++n;
                SS1->SetMaxRows(n);
                SS1->SetText(ColSpecies, n, rs->Fields(QStringLiteral("種名")).StrOr());
                // The table holds a river code and the grid its name. A Null code, or one the
                // combo does not offer, gives an empty cell.
                const Value river = rs->Fields(QStringLiteral("河川コード")).Value();
                const int i = river.isNull() ? -1 : Cmb_Kasen->findData(static_cast<int>(vb::CLng(river)));
                SS1->SetText(ColRiver, n, i >= 0 ? Cmb_Kasen->itemText(i) : QString());
                const Value d = rs->Fields(QStringLiteral("距離")).Value();
                SS1->SetText(ColDistance, n, d.isNull() ? QString() : vb::CStr(d));
                // Any non-zero value counts as set, which covers the -1 that SaveStockingRows
                // writes.
                SS1->SetText(ColStocking, n, flagText(rs->Fields(QStringLiteral("放流場所")).LngOr(0) != 0));
                SS1->SetText(ColSpawning, n, flagText(rs->Fields(QStringLiteral("産卵場所")).LngOr(0) != 0));
                SS1->SetText(ColClosed, n, flagText(rs->Fields(QStringLiteral("禁漁区間")).LngOr(0) != 0));
                SS1->SetText(ColSource, n, rs->Fields(QStringLiteral("文献聞き取り先")).StrOr());
                SS1->SetText(ColRemarks, n, rs->Fields(QStringLiteral("備考")).StrOr());
                // Written as plain whole digits, because saving and deleting parse this text back
                // with toLongLong.
                SS1->SetText(ColId, n, QString::number(static_cast<qint64>(rs->Fields(QStringLiteral("放流産卵ID")).Value().rawNumber())));
            }
            CloseRecordset(rs);
        }
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
    }
    // One row more than there are entries: 3 stored entries give 4 rows, and row 4 takes the next
    // new one.
    SS1->SetMaxRows(n + 1);
    SS1->SetActiveCell(1, 1);
    quietGrid_ = false;
    return n > 0;
}

// Also records the row in panelRow_, the row CopyPanelToRow writes back to. Code that changes the
// active row under quietGrid_ therefore has to call this itself.
void Gyo_Sanran::ShowStockingRowInPanel(int row)
{
    filling_ = true;
    panelRow_ = row;
    Text1[0]->setText(SS1->GetText(ColSpecies, row));
    const QString river = SS1->GetText(ColRiver, row);
    Cmb_Kasen->setCurrentIndex(river.isEmpty() ? -1 : Cmb_Kasen->findText(river));
    ImN_Kyori->setText(SS1->GetText(ColDistance, row));
    Chk_Houryu->setChecked(SS1->GetText(ColStocking, row) == QStringLiteral("1"));
    Chk_Sanran->setChecked(SS1->GetText(ColSpawning, row) == QStringLiteral("1"));
    Chk_Kinryo->setChecked(SS1->GetText(ColClosed, row) == QStringLiteral("1"));
    Text1[3]->setText(SS1->GetText(ColSource, row));
    Text1[4]->setText(SS1->GetText(ColRemarks, row));
    filling_ = false;
}

// Compares the contents and not the state of 保存, so text that was typed and then restored counts
// as unchanged. Distances are compared as text: 5 and 5.0 differ.
bool Gyo_Sanran::PanelDiffersFromRow(int row) const
{
    auto flag = [this, row](int c) { return SS1->GetText(c, row) == QStringLiteral("1"); };
    return Text1[0]->text() != SS1->GetText(ColSpecies, row) || Cmb_Kasen->currentText() != SS1->GetText(ColRiver, row) ||
           ImN_Kyori->text() != SS1->GetText(ColDistance, row) || Chk_Houryu->isChecked() != flag(ColStocking) ||
           Chk_Sanran->isChecked() != flag(ColSpawning) || Chk_Kinryo->isChecked() != flag(ColClosed) ||
           Text1[3]->text() != SS1->GetText(ColSource, row) || Text1[4]->text() != SS1->GetText(ColRemarks, row);
}

// Looks at the panel only, not at the rows already in the grid, so it has to run before
// CopyPanelToRow. An entry needs a river and at least one of the three ticks; 産卵場所 alone is
// enough. The first failed check ends the method.
bool Gyo_Sanran::CheckStockingPanel()
{
    if (!CheckTextLength(Text1[0], true)) return false;
    if (!RequireText(Cmb_Kasen)) return false;
    if (!CheckTextLength(Text1[3], false) || !CheckTextLength(Text1[4], false)) return false;
    if (!Chk_Houryu->isChecked() && !Chk_Sanran->isChecked() && !Chk_Kinryo->isChecked()) {
        ShowErrorMessage(QStringLiteral("放流・産卵場所・禁漁区間を選択して下さい。"));
        FocusField(Chk_Houryu);
        return false;
    }
    return true;
}

// Writes to panelRow_ and not to the grid's active row. The result is always true, which lets the
// call stand in the && chains of its callers.
bool Gyo_Sanran::CopyPanelToRow()
{
    const int row = panelRow_;
    quietGrid_ = true;
    SS1->SetText(ColSpecies, row, Text1[0]->text());
    SS1->SetText(ColRiver, row, Cmb_Kasen->currentText());
    SS1->SetText(ColDistance, row, ImN_Kyori->text());
    SS1->SetText(ColStocking, row, flagText(Chk_Houryu->isChecked()));
    SS1->SetText(ColSpawning, row, flagText(Chk_Sanran->isChecked()));
    SS1->SetText(ColClosed, row, flagText(Chk_Kinryo->isChecked()));
    SS1->SetText(ColSource, row, Text1[3]->text());
    SS1->SetText(ColRemarks, row, Text1[4]->text());
    // Filling the blank last row uses it up, so another is added: an entry put into row 4 of 4
    // makes 5 rows.
    if (row == SS1->MaxRows()) SS1->SetMaxRows(row + 1);
    quietGrid_ = false;
    return true;
}

// Writes each filled row, not just the edited one. A row with an ID updates its entry and a row
// without one is inserted. The rows and the table's update mark go through together or not at all;
// an error is shown, and the grid's IDs stay as they were.
bool Gyo_Sanran::SaveStockingRows()
{
    const int p = static_cast<int>(SurveyContext.業務コード);
    std::vector<std::pair<int, qint64>> added;
    try {
        WorkspaceTransaction tx;
        tx.require();
        const int last = lastDataRow();
        for (int m = 1; m <= last; ++m) {
            if (!rowHasData(m)) continue;
            // Turns the name back into a code. For an empty or unlisted name i is -1: an update
            // then leaves 河川コード out, so the stored code survives, and an insert writes Null.
            const int i = Cmb_Kasen->findText(SS1->GetText(ColRiver, m));
            const QString d = SS1->GetText(ColDistance, m);
            // The order of these seven values must match the placeholders of both statements
            // below. The river is kept apart because an update does not always set it. An empty
            // distance becomes Null, not 0.
            const SqlParams values = {TextOrNull(SS1->GetText(ColSpecies, m)),
                                      d.isEmpty() ? Value() : Value(static_cast<float>(vb::Val(d))),
                                      Value(SS1->GetText(ColStocking, m) == QStringLiteral("1") ? -1 : 0),
                                      Value(SS1->GetText(ColSpawning, m) == QStringLiteral("1") ? -1 : 0),
                                      Value(SS1->GetText(ColClosed, m) == QStringLiteral("1") ? -1 : 0),
                                      TextOrNull(SS1->GetText(ColSource, m)),
                                      TextOrNull(SS1->GetText(ColRemarks, m))};
            const qint64 id = SS1->GetText(ColId, m).toLongLong();
            long written = 0;
            if (id > 0) {
                // Parameters go by position: the seven values, the river code if it is set, then
                // the ID and the project for the WHERE clause.
                SqlParams all = values;
                QString riverSet;
                if (i >= 0) {
                    riverSet = QStringLiteral(", 河川コード = ?");
                    all.push_back(Value(Cmb_Kasen->itemData(i).toInt()));
                }
                all.push_back(Value(static_cast<double>(id)));
                all.push_back(Value(p));
                written = fishStockingInputDb().Execute(QStringLiteral("UPDATE ") + kFishStockingTable +
                                                QStringLiteral(" SET 種名 = ?, 距離 = ?, 放流場所 = ?, 産卵場所 = ?, 禁漁区間 = ?, 文献聞き取り先 = ?, 備考 = ?") +
                                                riverSet + QStringLiteral(" WHERE 放流産卵ID = ? AND 業務コード = ?"),
                                            all);
            }
            // Reached with written at 0 in two cases: the row has no ID yet, or its ID no longer
            // matches an entry of this project. Both are inserted and get a new ID.
            if (written == 0) {
                SqlParams all = {Value(p), i >= 0 ? Value(Cmb_Kasen->itemData(i).toInt()) : Value()};
                all.insert(all.end(), values.begin(), values.end());
                written = fishStockingInputDb().Execute(QStringLiteral("INSERT INTO ") + kFishStockingTable +
                                                QStringLiteral(" (業務コード, 河川コード, 種名, 距離, 放流場所, 産卵場所, 禁漁区間, 文献聞き取り先, 備考) "
                                                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                            all);
                // Throwing here skips the commit, so the rows written earlier in the loop are
                // undone as well.
                if (written != 1) throw VbError(3021, QStringLiteral("放流・産卵場所の行を書き込めませんでした。"));
                // Reads the ID of the row just inserted, which relies on a new ID being the
                // highest in the table. It has to happen before the next insert.
                added.emplace_back(m, static_cast<qint64>(fishStockingInputDb().Scalar(QStringLiteral("SELECT Max(放流産卵ID) FROM ") + kFishStockingTable).rawNumber()));
            }
        }
        if (!MarkTableUpdated(kFishStockingTable, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    quietGrid_ = true;
    // New IDs reach the grid only after the commit; set earlier, they would name entries that a
    // rollback had removed. Without them the next save would insert the same rows again.
    for (const auto& [row, id] : added) SS1->SetText(ColId, row, QString::number(id));
    quietGrid_ = false;
    return true;
}

// Settles the panel's edits before the grid moves on. Yes checks, copies and saves them. No drops
// them: oldRow was never changed, and the panel is refilled from newRow. Cancel stays on the old
// row, and so does a failed check, which leaves the input there to be corrected.
void Gyo_Sanran::LeaveRow(int oldRow, int newRow, bool& cancel)
{
    if (oldRow < 1 || newRow < 1) return;
    // Each way out has to release filling_ again. Left set, edited() would ignore later typing and
    // 保存 would not come on.
    filling_ = true;
    if (PanelDiffersFromRow(oldRow) && Command1[0]->isEnabled()) {
        const int answer = AskSaveChanges();
        if (answer == vbCancel) {
            cancel = true;
            filling_ = false;
            return;
        }
        if (answer == vbYes) {
            filling_ = false;
            if (!CheckStockingPanel()) {
                cancel = true;
                return;
            }
            if (CopyPanelToRow() && SaveStockingRows()) Command1[0]->setEnabled(false);
        } else {
            Command1[0]->setEnabled(false);
        }
    }
    ShowStockingRowInPanel(newRow);
    // An entry's row enables 行削除; the empty row below the list leaves it as
    // it was (there it empties the panel of a new entry).
    if (lastDataRow() > 0 && newRow != SS1->MaxRows()) Command1[2]->setEnabled(true);
    filling_ = false;
}

// Deletes the active row once the user confirms. A stored entry is removed from the table first
// and leaves the grid only if that worked. The result is false when the user cancels or the table
// delete fails.
bool Gyo_Sanran::DeleteStockingRow()
{
    const int r = SS1->ActiveRow();
    if (r < 1) return false;
    if (MsgBox(QString::number(r) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) return false;
    const qint64 id = SS1->GetText(ColId, r).toLongLong();
    if (id <= 0 && !rowHasData(r)) {
        // The empty row below the list: the panel's texts are emptied.
        filling_ = true;
        for (int i : {0, 3, 4}) Text1[i]->clear();
        ImN_Kyori->clear();
        filling_ = false;
        if (!rowHasData(r)) Command1[2]->setEnabled(false);
        return true;
    }
    // A row whose save failed never reached the table: it leaves the list only.
    if (id > 0 &&
        !DeleteRecords(kFishStockingTable, QStringLiteral("SELECT * FROM ") + kFishStockingTable + QStringLiteral(" WHERE 業務コード = ? AND 放流産卵ID = ?"), -1, true, -1,
                       {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<double>(id))}))
        return false;
    quietGrid_ = true;
    SS1->SetRow(r);
    SS1->SetRow2(r);
    SS1->SetAction(ActionDeleteRow);
    // Brings the grid back to its entries plus one blank row. With entries in rows 1 to 3,
    // deleting row 2 leaves two, so the grid gets 3 rows, row 3 is emptied and row 2 is active
    // again.
    SS1->SetMaxRows(lastDataRow() + 1);
    for (int c = 1; c <= ColId; ++c) SS1->SetText(c, SS1->MaxRows(), QString());
    SS1->SetActiveCell(1, std::min(r, SS1->MaxRows()));
    quietGrid_ = false;
    // quietGrid_ kept LeaveRow from running, so the panel is refilled here; otherwise its fields
    // would still show the deleted entry.
    ShowStockingRowInPanel(SS1->ActiveRow());
    if (!rowHasData(SS1->ActiveRow())) Command1[2]->setEnabled(false);
    if (lastDataRow() == 0) {
        Command1[0]->setEnabled(false);
        Command1[2]->setEnabled(false);
    }
    return true;
}

void Gyo_Sanran::Command1_Click(int index)
{
    switch (index) {
    case 0:
        // The && chain fixes the order: a panel that fails its check reaches neither the grid nor
        // the table, and 保存 stays enabled after any failure.
        if (CheckStockingPanel() && CopyPanelToRow() && SaveStockingRows()) Command1[0]->setEnabled(false);
        break;
    case 1: close(); break;
    case 2: DeleteStockingRow(); break;
    default: break;
    }
}

}  // namespace fendle
