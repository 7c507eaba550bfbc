/*
 * Keeps a project's dated location notes in an editable grid over T_重要な位置情報. The load copies the
 * project's records into grid rows and keeps each record's identity as row item data; saving uses
 * that identity to edit the same record again or, when there is none, to add one with a new map
 * key. One blank row is kept below the entries for typing. The enabled state of the save button
 * doubles as the flag for unsaved changes, which the close check reads. Deleting a stored row
 * writes to the table at once, without waiting for a save.
 */
#include "projects/ImportantLocations.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/MainWindow.h"
#include "foundation/RecordKeys.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/WindowRegistry.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/GeoFormKit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace fendle {

using namespace vb;

namespace {

const QString kImportantLocationsTable = QStringLiteral("T_重要な位置情報");

}  // namespace

All_JyuyoIti::All_JyuyoIti(QWidget* parent) : FormStackWindow(parent)
{
    setObjectName(QStringLiteral("All_JyuyoIti"));
    for (auto*& l : Label2) l = new QLabel(this);
    SS1 = new SpreadGrid(this);
    SS1->SetMaxCols(5);
    SS1->SetMaxRows(1);
    SetGridHeaders(SS1, {QStringLiteral("確認日"), QStringLiteral("表題"), QStringLiteral("重要な位置情報の内容"), QStringLiteral("整列番号"),
                         QStringLiteral("GISリンクキー")});
    SS1->SetRow(-1);
    SS1->SetCol(ColDate);
    SS1->SetCellType(CellTypeDate);
    SS1->SetTypeDateMin(QStringLiteral("19000101"));
    SS1->SetTypeDateMax(QStringLiteral("20991231"));
    SS1->SetCol(ColTitle);
    SS1->SetTypeMaxEditLen(255);
    SS1->SetCol(ColText);
    SS1->SetTypeEditMultiLine(true);
    for (int c : {ColOrder, ColKey}) {
        SS1->SetCol(c);
        SS1->SetLock(true);
    }
    SS1->SetCol(ColKey);
    SS1->SetColHidden(true);
    SS1->SetColWidth(ColDate, 12);
    SS1->SetColWidth(ColTitle, 24);
    SS1->SetColWidth(ColText, 48);
    SS1->SetColWidth(ColOrder, 8);
    AttachGridEditMenu(SS1, QStringLiteral("MM"));
    AppendOnTypingInTextCells(SS1);  // 表題 and 内容 continue; the date is replaced
    Command1[0] = MakePictureButton(PictureStore::SaveButton, QStringLiteral("保存"), this);
    Command1[1] = MakePictureButton(PictureStore::ExitButton, QStringLiteral("終了"), this);
    Command1[2] = MakePictureButton(PictureStore::RowDeleteButton, QStringLiteral("行削除"), this);

    auto* head = new QGridLayout;
    head->addWidget(Label2[0], 0, 0, 1, 2);
    head->addWidget(new QLabel(QStringLiteral("業務名"), this), 1, 0);
    head->addWidget(Label2[1], 1, 1);
    head->addWidget(new QLabel(QStringLiteral("調査年度"), this), 2, 0);
    head->addWidget(Label2[2], 2, 1);
    head->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1[0]);
    buttons->addWidget(Command1[2]);
    buttons->addStretch();
    buttons->addWidget(Command1[1]);
    auto* top = new QVBoxLayout(this);
    top->addLayout(head);
    top->addWidget(SS1, 1);
    top->addLayout(buttons);
    resize(900, 560);

    // Typing in the bottom row adds another below it: in a grid of 4 rows, a change in row 4 makes
    // 5, so there is still a blank row for the next entry.
    connect(SS1, &SpreadGrid::Change, this, [this](int, int row) {
        Command1[0]->setEnabled(true);
        Command1[2]->setEnabled(true);
        if (row == SS1->MaxRows()) SS1->SetMaxRows(SS1->MaxRows() + 1);
    });
    // The bottom row is the blank entry row and has nothing to delete, so the button goes off
    // there. A newRow below 1 or a grid without data leaves the button as it is.
    connect(SS1, &SpreadGrid::LeaveCell, this, [this](int, int, int, int newRow, bool&) {
        if (newRow >= 1 && dataRows() > 0) Command1[2]->setEnabled(newRow != SS1->MaxRows());
    });
    connect(Command1[0], &QPushButton::clicked, this, [this] { Save(); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { close(); });
    connect(Command1[2], &QPushButton::clicked, this, [this] { DeleteRow(); });
}

// Scans upward for the last row with data and returns its number, not a count of filled rows: with
// rows 1 and 3 filled it returns 3. The gap in row 2 then fails the date check in Save. An empty
// grid gives 0.
int All_JyuyoIti::dataRows() const
{
    for (int r = SS1->MaxRows(); r >= 1; --r)
        if (RowHasData(SS1, r)) return r;
    return 0;
}

void All_JyuyoIti::Form_Load()
{
    const int32_t gyomu = SurveyContext.業務コード;
    setWindowTitle(AppConfig.Systemflag == 1 ? QStringLiteral("重要な位置情報記録票") : QStringLiteral("重要な位置情報調査票"));
    Label2[0]->setText(QString::number(gyomu));
    QString name = SurveyContext.業務名;
    for (size_t i = 1; i < ProjectList.size(); ++i)
        if (ProjectList[i].業務コード == gyomu) name = ProjectList[i].業務名;
    Label2[1]->setText(name);
    Label2[2]->setText(QString::number(SurveyContext.調査年度) + QStringLiteral("年"));
    load();
}

void All_JyuyoIti::load()
{
    struct Stored {
        Value date;
        QString title, text, key;
        int32_t order = 0;
        qint64 rowid = 0;
    };
    // Rows are gathered here first, so the grid is not touched until the read has ended and the
    // recordset is closed; an error midway then shows an empty grid and not half a list.
    std::vector<Stored> rows;
    bool ok = false;
    RecordsetPtr rs;
    try {
        // Updatable, so every row brings its identity: rows without a map key are still told apart.
        if (OpenRecordset(kImportantLocationsTable, rs, QStringLiteral("SELECT * FROM T_重要な位置情報 WHERE 業務コード = ? ORDER BY 整列番号"), true,
                          kRsDefault, {SurveyContext.業務コード})) {
            for (; !rs->Eof(); rs->MoveNext()) {
                Stored s;
                s.date = rs->Fields(QStringLiteral("調査年月日")).Value();
                s.title = rs->Fields(QStringLiteral("表題")).StrOr();
                s.text = rs->Fields(QStringLiteral("内容")).StrOr();
                s.order = rs->Fields(QStringLiteral("整列番号")).LngOr();
                s.key = rs->Fields(QStringLiteral("GISリンクキー")).StrOr();
                s.rowid = rs->RowId();
                rows.push_back(s);
            }
            ok = true;
        }
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        rows.clear();
    }
    CloseRecordset(rs);
    const int n = ok ? static_cast<int>(rows.size()) : 0;
    SS1->SetMaxRows(0);
    // Three stored records give 4 grid rows, the last one blank for a new entry; a failed load
    // gives just the blank row.
    SS1->SetMaxRows(n + 1);
    for (int i = 1; i <= n; ++i) {
        const Stored& s = rows[static_cast<size_t>(i - 1)];
        SS1->SetDateValue(ColDate, i, s.date);
        SS1->SetText(ColTitle, i, s.title);
        SS1->SetText(ColText, i, s.text);
        SS1->SetText(ColOrder, i, QString::number(s.order));
        SS1->SetText(ColKey, i, s.key);
        SS1->SetRowItemData(i, static_cast<int32_t>(s.rowid));
    }
    Command1[2]->setEnabled(n > 0);
    Command1[0]->setEnabled(false);
}

// Works in three steps: check and copy the grid rows, write them inside one transaction, and
// update the grid only after the commit. A failure on the way returns false with the grid's
// numbers, keys and identities unchanged and the save button still enabled.
bool All_JyuyoIti::Save()
{
    const int n = dataRows();
    struct Taken {
        Value date;
        QString title, text, key;
    };
    std::vector<Taken> taken;
    for (int r = 1; r <= n; ++r) {
        // The date is required in each row up to the last one with data, so a blank row between
        // entries also stops the save.
        if (SS1->GetText(ColDate, r).trimmed().isEmpty()) {
            ShowErrorMessage(QStringLiteral("データを入力して下さい。"), vbCritical);
            FocusGridCell(SS1, ColDate, r);
            Command1[2]->setEnabled(RowHasData(SS1, SS1->ActiveRow()));
            return false;
        }
        if (!CheckGridDateCell(SS1, ColDate, r, false)) return false;
        // the stored date whole while its cell shows it; a typed one its day
        const Value date = SS1->DateValue(ColDate, r);
        taken.push_back({date.isString() ? Value(CDate(date).date()) : date, SS1->GetText(ColTitle, r), SS1->GetText(ColText, r), SS1->GetText(ColKey, r)});
    }
    const int32_t gyomu = SurveyContext.業務コード;
    std::vector<QString> keys;
    std::vector<int32_t> ids;
    RecordsetPtr rs;
    try {
        WorkspaceTransaction tx;
        tx.require();
        if (!OpenRecordset(kImportantLocationsTable, rs, QStringLiteral("SELECT * FROM T_重要な位置情報 WHERE 業務コード = ?"), true, kRsDefault, {gyomu}))
            return false;  // reported by OpenRecordset; nothing written
        for (int i = 1; i <= n; ++i) {
            Taken& t = taken[static_cast<size_t>(i - 1)];
            // Each grid row goes back onto the stored row it was read from; new rows are added with a new map key.
            const int32_t id = SS1->RowItemData(i);
            // A row with no identity, or one whose record can no longer be found, is treated as
            // new and added.
            const bool stored = id > 0 && rs->MoveToRowId(id);
            if (stored) {
                rs->Edit();
            } else {
                // A row whose record has gone still carries its old key, so the key is emptied
                // before a new one is drawn for the added record.
                t.key.clear();
                if (!NewGisLinkKey(kImportantLocationsTable, t.key, -1, gyomu, -1, -1, -1, -1, -1, -1, QString()) || t.key.isEmpty()) {
                    ShowErrorMessage(QStringLiteral("GISリンクキーを作成できませんでした。"), vbCritical);
                    CloseRecordset(rs);
                    return false;
                }
                rs->AddNew();
                rs->Fields(QStringLiteral("業務コード")) = Value(gyomu);
                rs->Fields(QStringLiteral("GISリンクキー")) = Value(t.key);
            }
            rs->Fields(QStringLiteral("調査年月日")) = t.date;
            rs->Fields(QStringLiteral("表題")) = TextOrNull(t.title);
            rs->Fields(QStringLiteral("内容")) = TextOrNull(t.text);
            // The order number is the grid position, so each save closes gaps: rows stored as 1, 2
            // and 4 become 1, 2 and 3.
            rs->Fields(QStringLiteral("整列番号")) = Value(i);
            rs->Update();
            ids.push_back(stored ? id : static_cast<int32_t>(rs->LastModified()));
            keys.push_back(t.key);
        }
        CloseRecordset(rs);
        if (!MarkTableUpdated(kImportantLocationsTable, -1)) return false;
        tx.commit();
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
    for (int i = 1; i <= n; ++i) {
        SS1->SetText(ColOrder, i, QString::number(i));
        SS1->SetText(ColKey, i, keys[static_cast<size_t>(i - 1)]);
        // The new identities must reach the grid: without them the next save would add the same
        // rows a second time.
        SS1->SetRowItemData(i, ids[static_cast<size_t>(i - 1)]);
    }
    Command1[0]->setEnabled(false);
    return true;
}

// A stored row is removed from the table first and from the grid only when that worked; a row not
// saved yet is just taken out of the grid. The order numbers of the remaining rows stay as they
// are until the next save.
void All_JyuyoIti::DeleteRow()
{
    const int a = SS1->ActiveRow();
    if (a < 1 || a > SS1->MaxRows()) return;
    if (MsgBox(QString::number(a) + QStringLiteral("行目を削除します。"), vbCritical | vbOKCancel, QStringLiteral("行削除")) != vbOK)
        return;
    const int n = dataRows();
    // Removing the last entry brings the blank row up to this position, where there is nothing to
    // delete.
    if (a == n) Command1[2]->setEnabled(false);
    if (SS1->MaxRows() == 2) Command1[0]->setEnabled(false);
    // A stored row goes at once, found by its identity (it may have no map key).
    const int32_t id = SS1->RowItemData(a);
    if (id > 0) {
        if (!DeleteRecords(kImportantLocationsTable, QStringLiteral("SELECT * FROM T_重要な位置情報 WHERE 業務コード = ? AND rowid = ?"), -1, true, -1,
                           {SurveyContext.業務コード, Value(id)}))
            return;
    }
    SS1->SetRow(a);
    SS1->SetRow2(a);
    SS1->SetAction(ActionDeleteRow);
    // Sets the grid back to the entries plus one blank row: deleting one of 3 entries leaves 2, so
    // MaxRows becomes 3.
    SS1->SetMaxRows(std::max(dataRows(), 0) + 1);
}

void All_JyuyoIti::Form_QueryUnload(bool& cancel)
{
    if (Command1[0]->isEnabled() && !ConfirmDiscardChanges()) cancel = true;
}

void RegisterJyuyouIchiWindows()
{
    RegisterModelessWindow(QStringLiteral("All_JyuyoIti"), [] { return new All_JyuyoIti(); });
}

}  // namespace fendle
