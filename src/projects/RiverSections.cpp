/*
 * Edits the sections of one project in a grid, for both the river and the dam edition, with a
 * column descriptor deciding which cells exist. Form_Load reads the stored rows into Row records
 * and fillGrid shows them with one empty row for new input; onChange then marks edited rows and
 * enables saving. SaveClicked runs validate, takeRows and saveSections in that order and writes
 * the resulting keys back into the grid, whose hidden key column ties each row to its stored
 * record. While loading_ is set, the form's own grid writes are not taken for user edits.
 */
#include "projects/RiverSections.h"

#include "foundation/ChangeTracking.h"
#include "foundation/ComboFillers.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/FormPictures.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/SpreadGrid.h"
#include "platform/ui/WindowForward.h"
#include "projects/PlanningCommon.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace fendle {

using planning::WorkspaceTransaction;

namespace {
// Marks a distance that was not entered, in the table as well as in Row: an empty cell is saved as
// 10000 and 10000 is shown as an empty cell. It lies just outside the cell limits of -9999.9 to
// 9999.9, so it cannot clash with a distance the cell accepts.
constexpr double kNoDistance = 10000;
const QString kRiverSectionsTable = QStringLiteral("T_区間設定");

// A stored distance as it is, every place kept (the cell shows one decimal).
QString distanceText(double d) { return d == kNoDistance ? QString() : vb::NumberText(d); }

// Ties the wait cursor to a scope, so each early return of the caller also restores it. Qt stacks
// override cursors, so every set needs exactly one restore.
struct HourGlass {
    HourGlass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~HourGlass() { QApplication::restoreOverrideCursor(); }
};
}  // namespace

SectionColumns SectionColumns::River() { return SectionColumns(); }

// This layout has no distance columns. Their numbers are 0, and the form tests dist1 before it
// touches either of them. The other columns close up, name first and river second, which leaves
// five.
SectionColumns SectionColumns::Dam()
{
    SectionColumns c;
    c.dam = true;
    c.name = 1;
    c.river = 2;
    c.dist1 = 0;
    c.dist2 = 0;
    c.order = 3;
    c.mark = 4;
    c.key = 5;
    c.count = 5;
    return c;
}

GyomuKukan::GyomuKukan(bool damEdition, QWidget* parent)
    : FormStackWindow(parent), cols_(damEdition ? SectionColumns::Dam() : SectionColumns::River())
{
    setObjectName(damEdition ? QStringLiteral("GyomuKukan2") : QStringLiteral("GyomuKukan"));
    setWindowTitle(damEdition ? QStringLiteral("ダム湖環境エリア区分") : QStringLiteral("河川環境縦断区分設定"));
    auto* top = new QVBoxLayout(this);
    // The header line names what it shows: the survey item (its code, as
    // 11 for fish, and its name), then the project (code, name, year).
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("調査項目"), this));
    for (int i = 0; i < 2; ++i) {
        Label2[i] = new QLabel(this);
        Label2[i]->setObjectName(QStringLiteral("Label2_%1").arg(i));
        head->addWidget(Label2[i]);
    }
    head->addSpacing(16);
    head->addWidget(new QLabel(QStringLiteral("業務"), this));
    Label_Header = new QLabel(this);
    head->addWidget(Label_Header, 1);
    top->addLayout(head);
    vaSpread1 = new SpreadGrid(this);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->SetMaxCols(cols_.count);
    vaSpread1->SetHeaderText(0, cols_.river, QStringLiteral("河川名"));
    // dist1 and dist2 exist together or not at all, so testing dist1 is enough here and in the
    // methods below.
    if (cols_.dist1) {
        vaSpread1->SetHeaderText(0, cols_.dist1, QStringLiteral("距離１"));
        vaSpread1->SetHeaderText(0, cols_.dist2, QStringLiteral("距離２"));
    }
    vaSpread1->SetHeaderText(0, cols_.name, damEdition ? QStringLiteral("ダム湖環境エリア区分") : QStringLiteral("河川環境縦断区分"));
    vaSpread1->SetHeaderText(0, cols_.order, QStringLiteral("整列番号"));
    vaSpread1->SetHeaderText(0, cols_.mark, QStringLiteral("更新フラグ"));
    vaSpread1->SetHeaderText(0, cols_.key, QStringLiteral("区分コード"));
    // Row -1 addresses a whole column, so the types and limits below are set per column and not
    // per cell.
    vaSpread1->SetRow(-1);
    vaSpread1->SetCol(cols_.river);
    vaSpread1->SetCellType(CellTypeComboBox);
    vaSpread1->SetColWidth(cols_.river, 20);
    if (cols_.dist1) {
        for (int c : {cols_.dist1, cols_.dist2}) {
            vaSpread1->SetCol(c);
            vaSpread1->SetCellType(CellTypeFloat);
            vaSpread1->SetTypeFloatDecimalPlaces(1);
            vaSpread1->SetTypeNumberMin(-9999.9);
            vaSpread1->SetTypeNumberMax(9999.9);
            vaSpread1->SetColWidth(c, 9);
        }
    }
    vaSpread1->SetCol(cols_.name);
    vaSpread1->SetTypeMaxEditLen(60);
    vaSpread1->SetColWidth(cols_.name, 30);
    // Static text keeps the user from typing here; onChange puts the "*" in.
    vaSpread1->SetCol(cols_.mark);
    vaSpread1->SetCellType(CellTypeStaticText);
    vaSpread1->SetColWidth(cols_.mark, 4);
    // Both columns are hidden but carry data: the order number, and the key by which saving and
    // deleting find the stored record.
    for (int c : {cols_.order, cols_.key}) {
        vaSpread1->SetCol(c);
        vaSpread1->SetColHidden(true);
    }
    top->addWidget(vaSpread1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const int pictures[3] = {PictureStore::SaveButton, PictureStore::ExitButton, PictureStore::RowDeleteButton};
    const QString tips[3] = {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")};
    // This order is the one on screen: save, delete row, close. The indices themselves stay fixed
    // because the connections below depend on them.
    for (int i : {0, 2, 1}) {
        Command1[i] = new QPushButton(this);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        planning::DressButton(Command1[i], pictures[i], tips[i]);
        buttons->addWidget(Command1[i]);
    }
    top->addLayout(buttons);
    AddTitlePictures(this);
    connect(Command1[0], &QPushButton::clicked, this, [this] { SaveClicked(); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { close(); });
    connect(Command1[2], &QPushButton::clicked, this, [this] { DeleteClicked(); });
    connect(vaSpread1, &SpreadGrid::Change, this, &GyomuKukan::onChange);
    connect(vaSpread1, &SpreadGrid::LeaveCell, this, &GyomuKukan::onLeaveCell);
    // Enter without Shift moves the focus on, but only while no cell is being edited; during an
    // edit the key is left to the grid. Setting key to 0 consumes the key press.
    connect(vaSpread1, &SpreadGrid::KeyDown, this, [this](int& key, int shift) {
        if (key == 13 && !(shift & 1) && !vaSpread1->EditMode()) {
            key = 0;
            MoveFocusNext(this);
        }
    });
    AttachGridEditMenu(vaSpread1, QStringLiteral("S"));
    resize(damEdition ? 560 : 720, 420);
}

void GyomuKukan::showEvent(QShowEvent* e)
{
    // outside the child-window protocol: the opener stays enabled and the depth unchanged
    QWidget::showEvent(e);
    // Qt sends a show event each time the window is shown again. Loading only on the first one
    // keeps unsaved edits in the grid.
    if (loadedOnce_) return;
    loadedOnce_ = true;
    Form_Load();
}

void GyomuKukan::Form_Load()
{
    loading_ = true;
    vaSpread1->SetMaxRows(0);
    Command1[0]->setEnabled(false);
    const bool damFlag = AppConfig.Systemflag == 1;
    // Title and name heading follow Systemflag from here on, while the columns follow the
    // constructor's damEdition.
    setWindowTitle(damFlag ? QStringLiteral("ダム湖環境エリア区分設定") : QStringLiteral("河川環境縦断区分設定"));
    vaSpread1->SetHeaderText(0, cols_.name, damFlag ? QStringLiteral("ダム湖環境エリア区分") : QStringLiteral("河川環境縦断区分"));
    // Kept for the life of the form: the window is not modal, so CurrentGyomu may change while it
    // is open, and saves and deletes must stay with the project that was loaded.
    gyomuCode_ = CurrentGyomu.業務コード;
    // The first named entry that matches both codes wins; without a match the labels stay empty.
    // The digits are joined, not added, so codes 1 and 2 show as 12.
    for (const SurveyItemRecord& it : SurveyItemCache()) {
        if (it.分野コード == CurrentGyomu.分野コード && it.システム使用種別コード == CurrentGyomu.種別コード && !it.分野名.isEmpty()) {
            Label2[0]->setText(QString::number(it.分野コード) + QString::number(it.システム使用種別コード));
            Label2[1]->setText(it.分野名);
            break;
        }
    }
    Label_Header->setText(planning::ProjectHeaderText(gyomuCode_));
    loading_ = false;
    std::vector<Row> rows;
    // A project without sections still goes through fillGrid, which provides the empty input row.
    // After a failed load the grid keeps no rows and saving stays disabled.
    if (loadRows(rows)) fillGrid(rows);
}

// Returns true also for no rows. On an error, rows may hold the records read so far, so use it
// only when the result is true.
bool GyomuKukan::loadRows(std::vector<Row>& rows)
{
    rows.clear();
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(kRiverSectionsTable, rs, QStringLiteral("SELECT * FROM T_区間設定 WHERE 業務コード = ? ORDER BY 整列番号"), false,
                           kRsDefault, {Value(static_cast<int>(gyomuCode_))}))
            return false;
        while (!rs->Eof()) {
            Row r;
            r.riverCode = rs->Fields(QStringLiteral("河川コード")).LngOr(0);
            // A Null distance becomes kNoDistance and so shows as an empty cell.
            r.dist1 = rs->Fields(QStringLiteral("距離1")).DblOr(kNoDistance);
            r.dist2 = rs->Fields(QStringLiteral("距離2")).DblOr(kNoDistance);
            r.name = rs->Fields(QStringLiteral("環境区分")).StrOr();
            r.order = rs->Fields(QStringLiteral("整列番号")).LngOr(0);
            // Unlike the fields above, the key has no replacement for Null, since saving could not
            // find the record without it.
            r.key = rs->Fields(QStringLiteral("区分コード")).Lng();
            rows.push_back(r);
            rs->MoveNext();
        }
        CloseRecordset(rs);
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return false;
    }
}

void GyomuKukan::fillGrid(const std::vector<Row>& rows)
{
    loading_ = true;
    vaSpread1->SetMaxRows(0);
    // One row more than the data: three records give four rows, the last for new input. takeRows
    // counts on this and leaves the last row out.
    vaSpread1->SetMaxRows(static_cast<int>(rows.size()) + 1);
    // The river list must be in the cells before an entry can be selected below.
    SetRiverComboCell(vaSpread1, cols_.river, -1);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const Row& row = rows[i];
        vaSpread1->SetCol(cols_.river);
        vaSpread1->SetRow(r);
        // The cell holds a list position, not the river code; takeRows turns the position back
        // into the code.
        vaSpread1->SetTypeComboBoxCurSel(FindProjectRiverIndex(row.riverCode));
        if (cols_.dist1) {
            vaSpread1->SetText(cols_.dist1, r, distanceText(row.dist1));
            vaSpread1->SetText(cols_.dist2, r, distanceText(row.dist2));
        }
        vaSpread1->SetText(cols_.name, r, row.name);
        vaSpread1->SetText(cols_.order, r, QString::number(row.order));
        vaSpread1->SetText(cols_.key, r, QString::number(row.key));
    }
    vaSpread1->SetActiveCell(1, 1);
    loading_ = false;
    Command1[2]->setEnabled(RowHasData(vaSpread1, vaSpread1->ActiveRow()));
}

void GyomuKukan::onChange(int /*col*/, int row)
{
    if (loading_) return;
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(RowHasData(vaSpread1, vaSpread1->ActiveRow()));
    vaSpread1->SetText(cols_.mark, row, QStringLiteral("*"));
    // An edit in the last row uses up the input row, so a new one follows it. With two data rows
    // and MaxRows 3, typing in row 3 raises MaxRows to 4. The new row needs its own river list.
    if (row == vaSpread1->MaxRows()) {
        loading_ = true;
        vaSpread1->SetMaxRows(vaSpread1->DataRowCnt() + 1);
        SetRiverComboCell(vaSpread1, cols_.river, vaSpread1->MaxRows());
        loading_ = false;
    }
}

void GyomuKukan::onLeaveCell(int, int, int, int newRow, bool& cancel)
{
    if (loading_) return;
    // the cursor goes no further than the empty row after the data
    if (newRow > vaSpread1->DataRowCnt() + 1) {
        cancel = true;
        return;
    }
    // A newRow below 1 names no row, so the delete button then stays as it is.
    if (newRow >= 1) Command1[2]->setEnabled(RowHasData(vaSpread1, newRow));
}

// Checks each data row by itself, then compares the rows in pairs. The first failure ends the
// check and leaves row deletion enabled, so the row can be corrected or removed.
bool GyomuKukan::validate()
{
    const int last = vaSpread1->DataRowCnt();
    for (int r = 1; r <= last; ++r) {
        bool ok = CheckGridTextLength(vaSpread1, cols_.river, r, true);
        if (ok && cols_.dist1) ok = CheckGridDistanceRange(vaSpread1, r, cols_.dist1, true, cols_.dist2, true, true, false);
        if (ok) ok = CheckGridTextLength(vaSpread1, cols_.name, r, true);
        if (!ok) {
            Command1[2]->setEnabled(true);
            return false;
        }
    }
    // Rows are duplicates only when all these texts agree. In the river edition the same river and
    // name may therefore occur twice with different distances; in the dam edition they may not.
    QList<int> compared = {cols_.river, cols_.name};
    if (cols_.dist1) compared << cols_.dist1 << cols_.dist2;
    for (int i = 1; i <= last; ++i) {
        // Starting after i visits each pair once: three rows give 1-2, 1-3 and 2-3. The cursor
        // goes to the later row of the pair.
        for (int k = i + 1; k <= last; ++k) {
            bool same = true;
            for (int c : compared) same = same && vaSpread1->GetText(c, i) == vaSpread1->GetText(c, k);
            if (same) {
                ShowErrorMessage(QStringLiteral("河川名が重複しています。"));
                Command1[2]->setEnabled(true);
                vaSpread1->SetActiveCell(1, k);
                vaSpread1->setFocus();
                return false;
            }
        }
    }
    return true;
}

bool GyomuKukan::takeRows(std::vector<Row>& rows)
{
    rows.clear();
    // Leaves out the input row at the end: MaxRows 4 gives rows 1 to 3. The lower bound covers a
    // grid without rows.
    const int n = std::max(0, vaSpread1->MaxRows() - 1);
    for (int r = 1; r <= n; ++r) {
        Row row;
        bool ok = false;
        // A selection that gives no numeric code stops the save before the database is touched.
        row.riverCode = GetProjectRiverCode(vaSpread1->ComboCurSelAt(cols_.river, r)).toInt(&ok);
        if (!ok) {
            ShowErrorMessage(QStringLiteral("河川コードが正しくありません。"));
            return false;
        }
        if (cols_.dist1) {
            const QString a = vaSpread1->GetText(cols_.dist1, r), b = vaSpread1->GetText(cols_.dist2, r);
            row.dist1 = a.isEmpty() ? kNoDistance : a.toDouble();
            row.dist2 = b.isEmpty() ? kNoDistance : b.toDouble();
        }
        row.name = vaSpread1->GetText(cols_.name, r);
        // The position on screen becomes the order number, so gaps left by deletions close with
        // the next save.
        row.order = r;
        // An empty key cell gives 0, which saveSections takes as a new record.
        row.key = vaSpread1->GetText(cols_.key, r).toLongLong();
        rows.push_back(row);
    }
    return true;
}

// Each row goes back onto the record it was loaded from (its 区分コード), so
// the districts that refer to a section keep pointing at it; new rows are added.
bool GyomuKukan::saveSections(std::vector<Row>& rows)
{
    RecordsetPtr rs;
    try {
        // The commit comes only after all rows and the table stamp have gone through; every
        // earlier exit leaves the transaction uncommitted.
        WorkspaceTransaction tx;
        if (!OpenRecordset(kRiverSectionsTable, rs, QStringLiteral("SELECT * FROM T_区間設定 WHERE 業務コード = ?"), true, kRsDefault,
                           {Value(static_cast<int>(gyomuCode_))}))
            return false;  // reported; nothing written, the save is not done
        QHash<qint64, qint64> byKey;
        while (!rs->Eof()) {
            byKey.insert(rs->Fields(QStringLiteral("区分コード")).Lng(), rs->RowId());
            rs->MoveNext();
        }
        int written = 0;
        // Stored records that no grid row claims are left alone here, as removing them is up to
        // DeleteClicked.
        for (Row& row : rows) {
            // take() uses up the key, so should two rows carry the same one, the first edits the
            // record and the second is added. A key whose record has gone meanwhile also leads to
            // a new record.
            if (row.key > 0 && byKey.contains(row.key) && rs->MoveToRowId(byKey.take(row.key))) {
                rs->Edit();
            } else {
                rs->AddNew();
                rs->Fields(QStringLiteral("業務コード")) = Value(static_cast<int>(gyomuCode_));
                // The new record has its key before Update. It goes back to the caller through
                // rows, so that the next save edits this record and does not add it again.
                row.key = rs->Fields(QStringLiteral("区分コード")).Lng();
            }
            rs->Fields(QStringLiteral("河川コード")) = Value(static_cast<int>(row.riverCode));
            // Without distance columns the stored distances are not touched.
            if (cols_.dist1) {
                rs->Fields(QStringLiteral("距離1")) = Value(row.dist1);
                rs->Fields(QStringLiteral("距離2")) = Value(row.dist2);
            }
            rs->Fields(QStringLiteral("環境区分")) = TextOrNull(row.name);
            rs->Fields(QStringLiteral("整列番号")) = Value(static_cast<int>(row.order));
            rs->Update();
            ++written;
        }
        CloseRecordset(rs);
        // The stamp belongs to the same transaction: if it fails, the rows are not committed
        // either. An empty list writes no stamp.
        if (written > 0 && !MarkTableUpdated(kRiverSectionsTable, -1)) return false;
        tx.commit();
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return false;
    }
}

// After a failure the marks and the save button stay as they were, so the user can correct the row
// and save again.
bool GyomuKukan::SaveClicked()
{
    HourGlass wait;
    std::vector<Row> rows;
    if (!validate() || !takeRows(rows)) return false;
    if (!saveSections(rows)) return false;
    loading_ = true;
    // takeRows takes the rows from 1 on without skipping, so rows[i] belongs to grid row i + 1.
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        vaSpread1->SetText(cols_.order, r, QString::number(rows[i].order));
        vaSpread1->SetText(cols_.key, r, QString::number(rows[i].key));
        vaSpread1->SetText(cols_.mark, r, QString());
    }
    loading_ = false;
    Command1[0]->setEnabled(false);
    return true;
}

bool GyomuKukan::anyMark() const
{
    for (int r = 1; r <= vaSpread1->MaxRows(); ++r)
        if (!vaSpread1->GetText(cols_.mark, r).isEmpty()) return true;
    return false;
}

// Deletes the stored record at once, without waiting for a save; edits in other rows stay pending.
void GyomuKukan::DeleteClicked()
{
    HourGlass wait;
    const int row = vaSpread1->ActiveRow();
    if (row >= 1 &&
        MsgBox(QString::number(row) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical) == vbOK) {
        const qint64 key = vaSpread1->GetText(cols_.key, row).toLongLong();
        // a section never saved matches no stored row (the table is still stamped)
        const bool ok = DeleteRecords(kRiverSectionsTable, QStringLiteral("SELECT * FROM T_区間設定 WHERE 業務コード = ? AND 区分コード = ?"), -1,
                                      true, -1, {Value(static_cast<int>(gyomuCode_)), Value(static_cast<double>(key))});
        // The grid row goes only after the database has accepted the deletion, so a failure leaves
        // both as they were.
        if (ok) {
            loading_ = true;
            vaSpread1->SetRow(row);
            vaSpread1->SetRow2(row);
            vaSpread1->SetAction(ActionDeleteRow);
            vaSpread1->SetMaxRows(vaSpread1->DataRowCnt() + 1);
            loading_ = false;
        }
    }
    if (RowHasData(vaSpread1, vaSpread1->ActiveRow())) {
        Command1[2]->setEnabled(true);
    } else {
        Command1[2]->setEnabled(false);
        Command1[0]->setEnabled(false);
    }
    // A mark on a remaining row is an edit not yet stored, so saving comes back on even if the
    // block above switched it off.
    if (anyMark()) Command1[0]->setEnabled(true);
}

void GyomuKukan::Form_QueryUnload(bool& cancel)
{
    // The save button's enabled state doubles as the flag for unsaved changes, so any code that
    // switches it also decides whether closing asks.
    if (Command1[0]->isEnabled() && !ConfirmDiscardChanges()) cancel = true;
}

FormStackWindow* OpenSectionWindow(bool damEdition)
{
    // One slot per edition. QPointer turns null when its window is destroyed, so a deleted window
    // is not touched; one that is merely hidden gets replaced by a new form.
    static QPointer<GyomuKukan> open[2];
    QPointer<GyomuKukan>& w = open[damEdition ? 1 : 0];
    if (w && w->isVisible()) {
        BringWindowForward(w);
        return w;
    }
    w = new GyomuKukan(damEdition);
    return w;
}

}  // namespace fendle
