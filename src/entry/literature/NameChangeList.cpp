/*
 * Edits one project's species-name changes in a grid and writes them back as a whole. InitHData
 * fills the grid through LoadHData; edits and moves change the grid and enable 保存; a save checks
 * text lengths, deletes the project's stored rows and inserts the grid rows again. A row deletion
 * goes to the database at once, so the grid remembers how a row is stored: by row id after a load,
 * by hidden name and number after a save. loading_ keeps the form's own cell writes from counting
 * as edits.
 */
#include "entry/literature/NameChangeList.h"

#include "entry/common/FormHeader.h"
#include "entry/common/ResultGrid.h"
#include "entry/literature/LiteratureCommon.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace fendle {

namespace {
const QString kNameChangeListTable = QStringLiteral("T_種名変更");
}

Bun_HData::Bun_HData(QWidget* parent) : EntryForm(QStringLiteral("Bun_HData"), QStringLiteral("種名変更状況一覧表"), parent)
{
    SetRefreshMenuOnClose(false);
    build();
}

void Bun_HData::build()
{
    auto* root = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    root->addLayout(head);
    for (int i = 0; i < 3; ++i) {
        Label1[i] = new QLabel(this);
        Label1[i]->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        Label1[i]->setFrameShape(QFrame::Panel);
        Label1[i]->setFrameShadow(QFrame::Sunken);
    }
    head->addWidget(new QLabel(QStringLiteral("調査項目"), this));
    head->addWidget(Label1[0]);
    head->addWidget(Label1[1]);
    head->addWidget(new QLabel(QStringLiteral("調査年度"), this));
    head->addWidget(Label1[2]);
    head->addStretch();

    vaSpread1 = new ResultGrid(this);
    vaSpread1->SetSpeciesColumn(ColNewName);
    vaSpread1->SetScientificColumn(ColNewScientific);
    vaSpread1->SetMaxCols(ColCount);
    const QStringList heads = {QStringLiteral("元和名"),       QStringLiteral("元学名"), QStringLiteral("変更和名"),       QStringLiteral("変更学名"),
                               QStringLiteral("調査実施年度"), QStringLiteral("備考"),   QStringLiteral("原記載種名キー"), QStringLiteral("目録階層コード"),
                               QStringLiteral("種コード"),     QStringLiteral("整列番号")};
    const double widths[ColCount] = {19.62, 19.62, 20.62, 20.62, 17.87, 24.12, 4, 4, 4, 4};
    const int lengths[ColCount] = {160, 160, 160, 160, 4, 100, 50, 0, 0, 0};
    // Row -1 addresses the whole column. A length of 0 sets no limit, and columns 7 (ColNameKey)
    // to 10 (ColOrder) are hidden because they carry keys and codes for saving and deleting, not
    // input.
    for (int c = 1; c <= ColCount; ++c) {
        vaSpread1->SetHeaderText(0, c, heads[c - 1]);
        vaSpread1->SetColWidth(c, widths[c - 1]);
        vaSpread1->SetCol(c);
        vaSpread1->SetRow(-1);
        if (lengths[c - 1] > 0) vaSpread1->SetTypeMaxEditLen(lengths[c - 1]);
        if (c >= ColNameKey) vaSpread1->SetColHidden(true);
    }
    root->addWidget(vaSpread1, 1);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    Command2[0] = new QPushButton(QStringLiteral("上へ移動"), this);
    Command2[0]->setObjectName(QStringLiteral("Command2(0)"));
    Command2[1] = new QPushButton(QStringLiteral("下へ移動"), this);
    Command2[1]->setObjectName(QStringLiteral("Command2(1)"));
    buttons->addWidget(Command2[0]);
    buttons->addWidget(Command2[1]);
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")});
    vaSpread1->SetMoveButtons(Command2[0], Command2[1]);
    for (int i = 0; i < 2; ++i) connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    connect(vaSpread1, &ResultGrid::CellEdited, this, [this] {
        // InitHData and SaveHData write cells themselves; without this return a freshly loaded or
        // saved list would count as changed and offer 保存 again.
        if (loading_) return;
        Command1[0]->setEnabled(true);
        Command1[2]->setEnabled(true);
    });
    connect(vaSpread1, &ResultGrid::ActiveRowChanged, this, [this](int, int row) {
        // The last grid row is the blank entry row and cannot be deleted. With three stored rows
        // MaxRows is 4, so rows 1 to 3 enable 行削除 and row 4 disables it.
        if (lastDataRow() > 0 && row != -1) Command1[2]->setEnabled(row < vaSpread1->MaxRows());
    });
    // 変更学名 takes the picked species' 学名 (the grid's scientific column):
    // on entering it with input assist on, and on Ctrl+E.
    resize(1100, 560);
}

void Bun_HData::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::RowDeleteButton);
    InitHData();
}

int Bun_HData::lastDataRow() const
{
    // The range runs to ColOrder, so a row whose visible cells were emptied still counts as data
    // while a hidden key or number remains in it.
    return LastRowWithDataIn(vaSpread1, ColOldName, ColOrder);
}

void Bun_HData::InitHData()
{
    // Both flags must be up before the first cell is written and come down only after the active
    // cell is set.
    loading_ = true;
    vaSpread1->SetLoading(true);
    Label1[0]->setText(QString::number(CurrentGyomu.分野コード));
    Label1[1]->setText(SurveyItemName(CurrentGyomu.分野コード, CurrentGyomu.種別コード));
    Label1[2]->setText(QString::number(SurveyContext.調査年度) + QStringLiteral("年"));
    // LoadHData answers false for an empty list and for a failed read alike. Going through zero
    // rows drops whatever a broken-off load left behind, then one blank row is given for input.
    if (!LoadHData()) {
        vaSpread1->SetMaxRows(0);
        vaSpread1->SetMaxRows(1);
        Command1[2]->setEnabled(false);
    }
    vaSpread1->SetActiveCell(1, 1);
    vaSpread1->SetLoading(false);
    loading_ = false;
    vaSpread1->FollowActiveRow();
    // Comes last, so that the form opens with nothing to save whatever the steps above did to the
    // button.
    Command1[0]->setEnabled(false);
}

bool Bun_HData::LoadHData()
{
    RecordsetPtr rs;
    int n = 0;
    try {
        if (!OpenRecordset(kNameChangeListTable, rs, QStringLiteral("SELECT * FROM T_種名変更 WHERE 業務コード = ? ORDER BY 整列番号"), true, kRsDefault,
                           {Value(static_cast<int>(SurveyContext.業務コード))}))
            return false;
        vaSpread1->SetMaxRows(1);
        for (; !rs->Eof(); rs->MoveNext()) {
            ++n;
            // Keeps one more row than was read, which leaves a blank entry row under the last
            // record.
            vaSpread1->SetMaxRows(n + 1);
            const QStringList cols = {QStringLiteral("原記載種名_和名"), QStringLiteral("原記載種名_学名"), QStringLiteral("変更種名_和名"),
                                      QStringLiteral("変更種名_学名"), QStringLiteral("調査実施年度"), QStringLiteral("備考")};
            // The list order must match the enum: entry c goes to column c + 1, so 備考 at index 5
            // lands in ColRemarks, 6.
            for (int c = 0; c < cols.size(); ++c) vaSpread1->SetText(c + 1, n, rs->Fields(cols[c]).StrOr());
            // Second copy of the old name as stored. The visible cell may be edited before a
            // delete, and the stored row must still be found by its former name.
            vaSpread1->SetText(ColNameKey, n, rs->Fields(QStringLiteral("原記載種名_和名")).StrOr());
            const Value rank = rs->Fields(QStringLiteral("目録階層コード")).Value();
            const Value species = rs->Fields(QStringLiteral("種コード")).Value();
            vaSpread1->SetText(ColRank, n, rank.isNull() ? QString() : vb::CStr(rank));
            vaSpread1->SetText(ColSpecies, n, species.isNull() ? QString() : vb::CStr(species));
            vaSpread1->SetText(ColOrder, n, QString::number(rs->Fields(QStringLiteral("整列番号")).LngOr()));
            // The stored row's identity goes with the grid row (a list written
            // elsewhere may hold two rows of one 元和名 and number).
            const qint64 rowId = rs->RowId();
            // Row item data holds 32 bits. An id that is not positive or does not fit is kept as
            // 0, which makes DeleteHDataRow fall back to name and number.
            vaSpread1->SetRowItemData(n, rowId > 0 && rowId <= std::numeric_limits<int32_t>::max() ? static_cast<int32_t>(rowId) : 0);
        }
        CloseRecordset(rs);
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    return n > 0;
}

bool Bun_HData::CheckHData()
{
    const int last = lastDataRow();
    // Stops at the first cell that fails, so one save attempt deals with one cell. The other
    // columns are not checked here.
    for (int r = 1; r <= last; ++r)
        for (int c : {ColOldName, ColNewName, ColNewScientific})
            if (!CheckGridTextLength(vaSpread1, c, r, true)) return false;
    return true;
}

bool Bun_HData::SaveHData()
{
    const int last = lastDataRow();
    const int32_t project = SurveyContext.業務コード;
    try {
        WorkspaceTransaction tx;
        tx.require();
        // The delete and the inserts share one transaction, so a failing insert leaves before the
        // commit. With no data rows the loop does not run and a save empties the project's list.
        AppDb.InputDb->Execute(QStringLiteral("DELETE FROM T_種名変更 WHERE 業務コード = ?"), {Value(static_cast<int>(project))});
        for (int r = 1; r <= last; ++r) {
            const QString rank = vaSpread1->GetText(ColRank, r);
            const QString species = vaSpread1->GetText(ColSpecies, r);
            // An empty or "-1" 目録階層コード and an empty or "0" 種コード are written as Null. 整列番号 is the
            // grid row r, so moved rows take their new place: a row moved from 3 to 1 is stored
            // with 1.
            AppDb.InputDb->Execute(QStringLiteral("INSERT INTO T_種名変更 (業務コード, 目録階層コード, 種コード, 原記載種名_和名, 原記載種名_学名, "
                                                  "変更種名_和名, 変更種名_学名, 調査実施年度, 備考, 整列番号) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                   {Value(static_cast<int>(project)), rank.isEmpty() || rank == QStringLiteral("-1") ? Value() : Value(rank.toInt()),
                                    species.isEmpty() || species == QStringLiteral("0") ? Value() : Value(species.toInt()),
                                    TextOrNull(vaSpread1->GetText(ColOldName, r)), TextOrNull(vaSpread1->GetText(ColOldScientific, r)),
                                    TextOrNull(vaSpread1->GetText(ColNewName, r)), TextOrNull(vaSpread1->GetText(ColNewScientific, r)),
                                    TextOrNull(vaSpread1->GetText(ColYear, r)), TextOrNull(vaSpread1->GetText(ColRemarks, r)), Value(r)});
        }
        // A failure to record the update is thrown, which skips the commit and ends in the same
        // message path as a database error.
        if (!MarkTableUpdated(kNameChangeListTable, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    // The delete keys name the rows as now stored.
    loading_ = true;
    // The hidden keys change only after the commit. Were they set earlier, a failed save would
    // leave keys that match no stored row.
    vaSpread1->SetLoading(true);
    for (int r = 1; r <= last; ++r) {
        vaSpread1->SetText(ColOrder, r, QString::number(r));
        vaSpread1->SetText(ColNameKey, r, vaSpread1->GetText(ColOldName, r));
        vaSpread1->SetRowItemData(r, 0);  // rewritten: named by 元和名 and number now
    }
    vaSpread1->SetLoading(false);
    loading_ = false;
    return true;
}

bool Bun_HData::DeleteHDataRow()
{
    const int n = vaSpread1->ActiveRow();
    // Refuses the blank entry row at the bottom as well as a missing active row.
    if (n < 1 || n >= vaSpread1->MaxRows()) return false;
    if (MsgBox(QString::number(n) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) return false;
    if (n == lastDataRow()) Command1[2]->setEnabled(false);
    // The number comes from the hidden cell and not from n, because the row may have been moved
    // since it was stored.
    const QString order = vaSpread1->GetText(ColOrder, n);
    const Value project(static_cast<int>(SurveyContext.業務コード));
    // Three cases: a loaded row goes by its id, a row saved in this session by name and number,
    // and a row never stored has no number and leaves only the grid. If the database delete fails,
    // the grid row stays.
    if (const int32_t rowId = vaSpread1->RowItemData(n); rowId > 0) {
        // The stored row shown, and no twin of its 元和名 and number.
        if (!DeleteRecordById(kNameChangeListTable, QStringLiteral("SELECT * FROM T_種名変更 WHERE 業務コード = ?"), {project}, rowId, -1)) return false;
    } else if (!order.isEmpty() &&
        !DeleteRecords(kNameChangeListTable, QStringLiteral("SELECT * FROM T_種名変更 WHERE 業務コード = ? AND 原記載種名_和名 = ? AND 整列番号 = ?"), -1, true, -1,
                       {Value(static_cast<int>(SurveyContext.業務コード)), Value(vaSpread1->GetText(ColNameKey, n)), Value(order.toInt())}))
        return false;
    vaSpread1->RemoveGridRow(n);
    return true;
}

void Bun_HData::Command1_Click(int index)
{
    switch (index) {
    case 0:
        // 保存 stays enabled when the check or the write fails, so the user can correct the cell and
        // try again.
        if (CheckHData() && SaveHData()) Command1[0]->setEnabled(false);
        break;
    case 1: close(); break;
    case 2:
        DeleteHDataRow();
        // Looks at the grid and not at the result of the delete, so a cancelled delete leaves the
        // buttons as they were while data rows remain.
        if (lastDataRow() == 0) {
            Command1[0]->setEnabled(false);
            Command1[2]->setEnabled(false);
        }
        break;
    default: break;
    }
}

void Bun_HData::Command2_Click(int index)
{
    // A refused move changes nothing, so the buttons stay untouched. A successful one counts as an
    // edit, since the row order is what a save stores.
    if (!vaSpread1->MoveActiveRow(index == 1)) return;
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(true);
}

}  // namespace fendle
