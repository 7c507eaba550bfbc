/*
 * Shows a project's survey units in one grid and the species rows of the chosen unit in another,
 * and lets the user edit, reorder, delete and save those rows. Choosing another unit first settles
 * unsaved edits, then finds or creates the new unit's survey setting and loads its rows. A save
 * runs check, collect and write in that order, the write in one transaction. What a row contains
 * is left to AddStoredRow, ShowRow, TakeGridRows and WriteRow. SurveyContext is shared with other
 * result forms, so this form keeps its own unit_ and enters it again before it saves or deletes
 * stored rows.
 */
#include "entry/common/ResultForm.h"

#include "entry/common/FormHeader.h"
#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/GridOps.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/SurveySetting.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/UnlistedCells.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <tuple>

namespace fendle {

namespace {

// The number travels as a double, which holds whole numbers exactly up to 2^53.
Value resultInteger(int64_t v) { return Value(static_cast<double>(v)); }
// A blank cell gives 0, which deleteActiveRow takes as a row that was never stored.
int64_t cellId(const QString& t) { return t.trimmed().isEmpty() ? 0 : static_cast<int64_t>(vb::Val(t)); }

}  // namespace

ResultForm::ResultForm(const QString& formName, const QString& caption, const ResultFrameLayout& layout, const ResultStorage& storage,
                       QWidget* parent)
    : EntryForm(formName, caption, parent), storage_(storage)
{
    build(layout);
}

bool ResultForm::damEdition() const { return AppConfig.Systemflag == 1; }

void ResultForm::build(const ResultFrameLayout& layout)
{
    auto* root = new QVBoxLayout(this);
    AddDistrictHeader(this, root, Label2, Label1_3, QStringLiteral("Label1(3)"), 80);

    auto* mid = new QHBoxLayout;
    root->addLayout(mid, 1);

    // The units: district, round, spot and method.
    unitFrame_ = new QGroupBox(layout.unitFrameTitle, this);
    unitFrame_->setObjectName(layout.unitFrameName);
    auto* unitLayout = new QVBoxLayout(unitFrame_);
    SS_Kasyo = new UnitGrid(QStringLiteral("SS_Kasyo"), unitFrame_);
    unitLayout->addWidget(SS_Kasyo, 1);
    mid->addWidget(unitFrame_, layout.unitStretch);

    // The species of the chosen unit, with the move buttons below them (in
    // the frame around the grid, or beside the commands).
    QWidget* gridParent = this;
    QVBoxLayout* right = nullptr;
    // With a named result frame the move buttons sit under the grid inside that frame, and the
    // commands get a line of their own across the form. Without one, both groups share a single
    // line below the grid.
    if (!layout.resultFrameName.isEmpty()) {
        resultFrame_ = new QGroupBox(this);
        resultFrame_->setObjectName(layout.resultFrameName);
        right = new QVBoxLayout(resultFrame_);
        mid->addWidget(resultFrame_, layout.resultStretch);
        gridParent = resultFrame_;
    } else {
        right = new QVBoxLayout;
        mid->addLayout(right, layout.resultStretch);
    }
    vaSpread1 = new ResultGrid(gridParent);
    vaSpread1->SetSpeciesColumn(layout.speciesColumn);
    vaSpread1->SetMaxCols(layout.columnCount);
    vaSpread1->SetMaxRows(1);
    vaSpread1->FollowLoadingFlag(&loading_);
    right->addWidget(vaSpread1, 1);

    const QStringList moveCaptions = {QStringLiteral("上へ移動"), QStringLiteral("下へ移動")};
    for (int i = 0; i < 2; ++i) {
        Command2[i] = new QPushButton(moveCaptions[i], gridParent);
        Command2[i]->setObjectName(QStringLiteral("Command2(%1)").arg(i));
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }
    auto* buttons = new QHBoxLayout;
    if (resultFrame_) {
        auto* moves = new QHBoxLayout;
        moves->addWidget(Command2[0]);
        moves->addWidget(Command2[1]);
        moves->addStretch();
        right->addLayout(moves);
        root->addLayout(buttons);
    } else {
        buttons->addWidget(Command2[0]);
        buttons->addWidget(Command2[1]);
        right->addLayout(buttons);
    }
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")});
    ShowTitlePictures();
    vaSpread1->SetMoveButtons(Command2[0], Command2[1]);

    // The handler runs before the unit changes and can stop the move through its cancel reference,
    // so the connection has to stay a direct one.
    connect(SS_Kasyo, &UnitGrid::UnitChanging, this, &ResultForm::SS_Kasyo_LeaveCell);
    connect(vaSpread1, &ResultGrid::CellEdited, this, [this] { MarkEdited(); });
    connect(vaSpread1, &ResultGrid::ActiveRowChanged, this, [this](int, int newRow) {
        // The last grid row is the empty spare one and cannot be deleted: with three stored rows
        // MaxRows is 4, and only rows 1 to 3 enable 行削除.
        Command1[2]->setEnabled(newRow >= 1 && newRow < vaSpread1->MaxRows() && RowHasData(vaSpread1, newRow));
    });
    connect(vaSpread1, &SpreadGrid::KeyDown, this, [this](int& keyCode, int shift) { onKeyDown(keyCode, shift); });
    // Stored codes the list columns do not offer, kept by the row's 入力順1;
    // Delete drops one where the form lets Delete clear the cell.
    unlistedCells_ = new UnlistedCells(vaSpread1, {}, [this](int row) { return cellId(vaSpread1->GetText(storage_.identityColumn, row)); },
                                       [this] { return vaSpread1->Loading(); });
    unlistedCells_->Watch([this](int col, int row) { return ClearsChoiceOnDelete(col, row); });
    resize(layout.size);
}

void ResultForm::ReleaseLists()
{
    ClearRows();
    units_.districts.clear();
}

void ResultForm::setLoading(bool on)
{
    // Two separate flags: loading_ makes MarkEdited ignore changes, and the grid was given its
    // address in build. SetLoading passes on quiet_, so the end of a load does not end a quiet
    // stretch that is still running.
    loading_ = on;
    vaSpread1->SetLoading(quiet_);
}

void ResultForm::setQuiet(bool on)
{
    quiet_ = on;
    vaSpread1->SetLoading(quiet_);
}

void ResultForm::setActiveQuietly(int col, int row)
{
    // The earlier state is put back instead of false, so a call made inside a quiet stretch leaves
    // it quiet.
    const bool was = quiet_;
    setQuiet(true);
    vaSpread1->SetActiveCell(col, row);
    setQuiet(was);
}

void ResultForm::ShowProjectLabels()
{
    const bool dam = damEdition();
    Label1_3->setText(dam ? QStringLiteral("ダム名") : QStringLiteral("河川名"));
    Label2[0]->setText(QString::number(CurrentGyomu.業務コード));
    Label2[1]->setText(CurrentGyomu.業務名);
    Label2[4]->setText(QString::number(CurrentGyomu.調査年度) + QStringLiteral("年"));
    // Only the dam edition can fill this label from the project alone. The label is also handed to
    // ShowDistrictLineOf each time a unit is chosen.
    if (dam) Label2[2]->setText(CurrentGyomu.ダム名);
}

void ResultForm::HideGridColumns(int first, int last)
{
    for (int c = first; c <= last; ++c) {
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(c);
        vaSpread1->SetColHidden(true);
    }
}

// --------------------------------------------------------------------------
// The unit list

int32_t ResultForm::SpotOfUnitRow(int row) const { return SS_Kasyo->Number(UnitSpot, row); }

void ResultForm::ShowUnitList()
{
    SS_Kasyo->Fill(units_.Rows(UnitList::Level::Item));
    const bool any = SS_Kasyo->MaxRows() > 0;
    vaSpread1->setEnabled(any);
    // With no unit there is nothing a species row could belong to, so the grid is emptied as well
    // as disabled.
    if (!any) ClearResultGrid();
}

int ResultForm::FindUnit(int32_t district, int32_t round, int32_t spot) const
{
    return SS_Kasyo->FindRow({{UnitDistrict, district}, {UnitRound, round}, {UnitSpot, spot}});
}

void ResultForm::ColourUnitList()
{
    RecordsetPtr rs;
    const QString& settingTable = storage_.settingTable;
    try {
        // Every setting of the project, by its district, round and spot (the first one of a unit).
        std::map<std::tuple<int32_t, int32_t, int32_t>, int32_t> settings;
        if (!OpenRecordset(settingTable, rs,
                           QStringLiteral("SELECT 調査設定ID, 調査地区, 調査回, ") + storage_.settingSpotColumn + QStringLiteral(" FROM ") + settingTable +
                               QStringLiteral(" WHERE 業務コード = ? ORDER BY 調査設定ID"),
                           false, kRsReadOnly, {resultInteger(CurrentGyomu.業務コード)}))
            return;
        // emplace ignores a key that is already there, and the rows come in 調査設定ID order, so the
        // lowest ID wins: of settings 5 and 9 for one unit, 5 is kept. A Null key column counts as
        // 0.
        for (; !rs->Eof(); rs->MoveNext())
            settings.emplace(std::make_tuple(rs->Fields(QStringLiteral("調査地区")).LngOr(0), rs->Fields(QStringLiteral("調査回")).LngOr(0),
                                             rs->Fields(storage_.settingSpotColumn).LngOr(0)),
                             rs->Fields(QStringLiteral("調査設定ID")).Lng());
        CloseRecordset(rs);
        const QString count = QStringLiteral("SELECT Count(*) FROM ") + storage_.resultTable + QStringLiteral(" WHERE 調査設定ID = ?");
        // A unit without a setting has no results, so it needs no query. With colourByUnitColumn
        // the count also takes the row's method, so two methods at one spot are coloured
        // independently.
        ColourUnitRows(SS_Kasyo, [&](int row) {
            const auto it = settings.find(std::make_tuple(SS_Kasyo->Number(UnitDistrict, row), SS_Kasyo->Number(UnitRound, row), SpotOfUnitRow(row)));
            if (it == settings.end()) return false;
            if (storage_.colourByUnitColumn)
                return vb::CLng(AppDb.InputDb->Scalar(count + QStringLiteral(" AND ") + storage_.unitColumn + QStringLiteral(" = ?"),
                                                      {resultInteger(it->second), resultInteger(SS_Kasyo->Number(UnitMethodId, row))})) > 0;
            return vb::CLng(AppDb.InputDb->Scalar(count, {resultInteger(it->second)})) > 0;
        });
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
    }
}

// Builds the condition and its parameters together, so the question marks and the values stay in
// step. Loading and saving both use it and therefore address the same set of rows. For a unit
// without a method, method_ is -1, and SaveResultRows stores that same value in the unit column.
QString ResultForm::unitWhere(int32_t setting, SqlParams& params) const
{
    params = {resultInteger(setting)};
    if (storage_.unitColumn.isEmpty()) return QStringLiteral(" WHERE 調査設定ID = ?");
    params.push_back(resultInteger(method_));
    return QStringLiteral(" WHERE 調査設定ID = ? AND ") + storage_.unitColumn + QStringLiteral(" = ?");
}

QString ResultForm::ReadUnitMapKey(const QString& table, bool withSpot) const
{
    QString sql = QStringLiteral("SELECT GISリンクキー FROM ") + table + QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?");
    SqlParams params = {resultInteger(CurrentGyomu.業務コード), resultInteger(unit_.調査地区), resultInteger(unit_.調査回)};
    if (withSpot) {
        sql += QStringLiteral(" AND 箇所番号 = ?");
        params.push_back(resultInteger(unit_.箇所番号));
    }
    RecordsetPtr rs;
    // Thrown instead of returning an empty text, because an empty key is also the answer for a
    // unit that has none.
    if (!OpenRecordset(table, rs, sql, false, kRsReadOnly, params)) throw VbError(3078, table + QStringLiteral("を開けませんでした。"));
    QString key;
    // If several rows match, the last one read gives the key. No row, or a Null, gives an empty
    // text.
    for (; !rs->Eof(); rs->MoveNext()) key = rs->Fields(QStringLiteral("GISリンクキー")).StrOr();
    CloseRecordset(rs);
    return key;
}

// --------------------------------------------------------------------------
// The species grid

void ResultForm::ClearResultGrid()
{
    const bool was = quiet_;
    setQuiet(true);
    // Going down to 0 drops the rows together with their contents; going back to 1 leaves a single
    // empty row for entry.
    vaSpread1->SetMaxRows(0);
    vaSpread1->SetMaxRows(1);
    // The grid always has an active cell, so the first move is a move too.
    vaSpread1->SetActiveCell(vaSpread1->SpeciesColumn(), 1);
    setQuiet(was);
    Command1[0]->setEnabled(false);
    Command1[2]->setEnabled(false);
    Command2[0]->setEnabled(false);
    Command2[1]->setEnabled(false);
}

void ResultForm::MarkEdited()
{
    // Changes made while rows are being loaded are not the user's edits and must not enable 保存.
    if (loading_) return;
    Command1[0]->setEnabled(true);
    const int row = vaSpread1->ActiveRow();
    Command1[2]->setEnabled(row >= 1 && row < vaSpread1->MaxRows() && RowHasData(vaSpread1, row));
}

// Delete and the move buttons follow the active row.
void ResultForm::followActiveRow()
{
    const int row = vaSpread1->ActiveRow();
    Command1[2]->setEnabled(row >= 1 && row < vaSpread1->MaxRows() && RowHasData(vaSpread1, row));
    vaSpread1->FollowActiveRow();
}

// Returns false both when the unit has no rows and when reading failed; the row list is empty in
// either case.
bool ResultForm::LoadResultRows()
{
    ClearRows();
    unlistedCells_->Clear();
    RecordsetPtr rs;
    const QString& table = storage_.resultTable;
    try {
        SqlParams unit;
        const QString where = unitWhere(unit_.調査設定ID, unit);
        // Within one 入力順3, rows follow 入力順2, which SaveResultRows writes from the grid position,
        // so a saved order comes back as it was. 入力順1 settles ties.
        if (!OpenRecordset(table, rs, QStringLiteral("SELECT * FROM ") + table + where + QStringLiteral(" ORDER BY 入力順3, 入力順2, 入力順1"), false,
                           kRsReadOnly, unit))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) AddStoredRow(*rs);
        CloseRecordset(rs);
        return RowCount() > 0;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        ClearRows();
        return false;
    }
}

void ResultForm::ShowResultRows()
{
    const bool was = quiet_;
    setQuiet(true);
    vaSpread1->SetReDraw(false);
    const int n = RowCount();
    // One row more than is stored, for the next entry: three stored rows give four grid rows. Grid
    // rows count from 1 and the row list from 0, hence r - 1 below.
    vaSpread1->SetMaxRows(n + 1);
    for (int r = 1; r <= n; ++r) {
        // The row's 入力順1 first: what the form keeps for the row goes under it.
        vaSpread1->SetText(storage_.identityColumn, r, QString::number(RowIdentity(r - 1)));
        ShowRow(r, r - 1);
    }
    vaSpread1->SetReDraw(true);
    setQuiet(was);
    followActiveRow();
}

bool ResultForm::CollectResultRows()
{
    try {
        // The rows the checks covered: every row up to the last one holding data.
        TakeGridRows(vaSpread1->DataRowCnt());
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

bool ResultForm::SaveResultRows()
{
    RecordsetPtr rs;
    const QString& table = storage_.resultTable;
    // Kept so that a failed save leaves the shared context as the other forms knew it. After a
    // successful one it stays on this form's unit.
    const SurveyContextRecord before = SurveyContext;
    try {
        WorkspaceTransaction tx;
        tx.require();
        // The setting is found (or made again, after a row delete took the
        // emptied one away) inside the save, for this form's unit whatever
        // unit another result form chose since.
        unit_.Enter();
        if (!FindOrCreateSurveySetting(QString())) {
            SurveyContext = before;
            return false;
        }
        const int32_t setting = SurveyContext.調査設定ID;
        const QString mapKey = UnitMapKey();
        // The condition is built from the setting just found, which may be a new one, and not from
        // the ID that unit_ still holds.
        SqlParams unit;
        const QString where = unitWhere(setting, unit);
        for (int i = 0; i < RowCount(); ++i) {
            // Each grid row goes back onto the stored row it was read from;
            // a row never stored (or stored no more) is added.
            if (!EditOrAddByIdentity(rs, table, where, unit, QStringLiteral("入力順1"), RowIdentity(i))) {
                // Only an added row needs its setting and keys written. An existing one was looked
                // up under the same condition and has them already.
                rs->Fields(QStringLiteral("調査設定ID")) = resultInteger(setting);
                WriteNewRowKeys(*rs);
            }
            if (!storage_.unitColumn.isEmpty()) rs->Fields(storage_.unitColumn) = resultInteger(method_);
            WriteRow(*rs, i);
            // The grid position becomes the stored order, and this is how a move of rows gets
            // saved. Rows with 入力順1 of 7, 9 and 8 from top to bottom get 入力順2 of 1, 2 and 3.
            rs->Fields(QStringLiteral("入力順2")) = resultInteger(i + 1);
            rs->Fields(storage_.mapKeyColumn) = storage_.emptyMapKeyAsNull ? TextOrNull(mapKey) : Value(mapKey);
            rs->Update();
            CloseRecordset(rs);
        }
        // Raising an error here skips the commit, so rows are not saved without their update date.
        if (!MarkTableUpdated(table, setting)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
        // Taken over only after the commit, so unit_ does not keep the ID of a setting that was
        // never committed.
        unit_.調査設定ID = setting;
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        SurveyContext = before;
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// --------------------------------------------------------------------------
// Handlers

void ResultForm::onKeyDown(int& keyCode, int)
{
    // Ctrl+E in the name column is the species grid's own.
    const int col = vaSpread1->ActiveCol();
    const int row = vaSpread1->ActiveRow();
    if (keyCode != 46 || !ClearsChoiceOnDelete(col, row)) return;
    // (A cell that shows no choice but keeps a stored code: the grid keeper's.)
    if (ClearSelectionOnDelete(this, keyCode)) {
        // Setting the code to 0 marks the key as used. Change is then emitted by hand, so the
        // cleared choice goes the same way as a typed edit.
        keyCode = 0;
        Q_EMIT vaSpread1->Change(col, row);
    }
}

void ResultForm::SS_Kasyo_LeaveCell(int, int newRow, bool& cancel)
{
    if (newRow < 1 || newRow > SS_Kasyo->MaxRows()) return;
    // The three steps are chained, so a failed check or collect prevents the save. When the unit
    // may not be left, unit_ and method_ are still untouched and the rows on screen keep belonging
    // to them.
    if (!LeaveUnit([this] { return CheckResultGrid() && CollectResultRows() && SaveResultRows(); }, [this] { ColourUnitList(); }, cancel)) {
        followActiveRow();
        return;
    }
    // The new unit's setting is secured before unit_ is overwritten; afterwards there would be no
    // previous unit to stay on.
    if (storage_.stayOnFailedSetting && !settingOfUnitRow(newRow)) {
        // The previous unit stays chosen, with its setting and rows.
        cancel = true;
        followActiveRow();
        return;
    }
    unit_ = unitOfRow(newRow);
    // A blank method cell becomes -1, which keeps a unit without a method apart from one whose
    // method number is 0.
    method_ = SS_Kasyo->GetText(UnitMethodId, newRow).trimmed().isEmpty() ? -1 : SS_Kasyo->Number(UnitMethodId, newRow);
    unit_.Enter(true);
    // Emptied before the setting is looked up, so that if none can be had, the previous unit's
    // species do not stand under the new one.
    ClearResultGrid();
    UnitChosen();
    ClearRows();
    const bool ready = FindOrCreateSurveySetting(QString());
    // 0 stands for no setting; in that case no rows are loaded.
    unit_.調査設定ID = ready ? SurveyContext.調査設定ID : 0;
    if (ready) {
        setLoading(true);
        if (LoadResultRows()) ShowResultRows();
        else ClearResultGrid();
        setLoading(false);
    }
    // Without its setting the unit's rows cannot be told apart: no entry.
    if (storage_.gridOnlyWithSetting) vaSpread1->setEnabled(ready);
    Command1[0]->setEnabled(false);
    Command1[2]->setEnabled(vaSpread1->DataRowCnt() > 0);
    // ClearResultGrid put the active cell in row 1, so there is nothing above to move to, and
    // moving down needs a second row with data.
    Command2[0]->setEnabled(false);
    Command2[1]->setEnabled(vaSpread1->DataRowCnt() > 1);
    ShowDistrictLineOf(Label1_3, Label2[2], Label2[3], damEdition(), units_.districts, unit_.調査地区);
}

SurveyUnitKeys ResultForm::unitOfRow(int row) const
{
    SurveyUnitKeys unit;
    unit.調査地区 = SS_Kasyo->Number(UnitDistrict, row);
    unit.調査回 = SS_Kasyo->Number(UnitRound, row);
    unit.箇所番号 = SpotOfUnitRow(row);
    return unit;
}

// On success SurveyContext is left on the new row's unit, which the caller goes on to enter. On
// failure the earlier context is put back, as the form stays where it was.
bool ResultForm::settingOfUnitRow(int row)
{
    const SurveyContextRecord before = SurveyContext;
    unitOfRow(row).Enter(true);
    if (FindOrCreateSurveySetting(QString())) return true;
    SurveyContext = before;
    return false;
}

void ResultForm::Command2_Click(int index)
{
    const int row = vaSpread1->ActiveRow();
    const int target = index == 1 ? row + 1 : row - 1;
    // The target must be a row up to the last one holding data, so the spare row is never swapped
    // in. With three data rows, moving row 3 down gives 4 and is refused, as is moving row 1 up to
    // 0.
    if (row < 1 || target < 1 || target > vaSpread1->DataRowCnt()) return;
    // A move changes only the grid. 保存 is enabled here because the new order reaches the table
    // with the next save.
    MarkEdited();
    vaSpread1->SetReDraw(false);
    // Both hooks get the count taken before the move, so they work on the same range of rows.
    const int last = vaSpread1->DataRowCnt();
    BeforeRowMove(last);
    vaSpread1->MoveActiveRow(index == 1);
    AfterRowMove(last);
    vaSpread1->SetReDraw(true);
    followActiveRow();
}

void ResultForm::deleteActiveRow()
{
    const int n = vaSpread1->ActiveRow();
    if (n < 1 || n >= vaSpread1->MaxRows()) return;
    if (MsgBox(QString::number(n) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) return;
    const int64_t key = cellId(vaSpread1->GetText(storage_.identityColumn, n));
    // The stored row and, with the last one, the setting are this form's
    // unit's, whatever unit another result form chose since.
    if (key != 0) unit_.Enter();
    // A row with key 0 exists only in the grid, so the table is not touched. A stored row leaves
    // the grid only once its deletion has succeeded, and that deletion takes effect at once,
    // without 保存.
    if (key == 0 || DeleteResultRow(storage_.resultTable, unit_.調査設定ID, QStringLiteral("入力順1"), key)) vaSpread1->RemoveGridRow(n);
    followActiveRow();
    // With the last row gone nothing is left to save or delete.
    if (vaSpread1->DataRowCnt() == 0) {
        Command1[0]->setEnabled(false);
        Command1[2]->setEnabled(false);
    }
    // Deleting the last row leaves the unit without results, which changes its colour in the list.
    ColourUnitList();
}

void ResultForm::Command1_Click(int index)
{
    Hourglass wait;
    switch (index) {
    case 0: {
        // Checked first, then collected: SaveResultRows writes the collected list and does not
        // look at the grid again.
        if (!CheckResultGrid() || !CollectResultRows()) {
            followActiveRow();
            return;
        }
        // A failed save keeps the grid as typed and 保存 enabled.
        if (!SaveResultRows()) return;
        // The position is noted before the reload rebuilds the grid and is then limited to the
        // rows there are: row 6 becomes 5 when MaxRows is 5, and 0 becomes 1.
        const int col = std::max(1, vaSpread1->ActiveCol());
        const int row = vaSpread1->ActiveRow();
        setLoading(true);
        // The reload brings the stored 入力順1 of newly added rows into the grid. A row whose
        // identity cell stayed blank would still count as never stored.
        if (LoadResultRows()) ShowResultRows();
        setLoading(false);
        setActiveQuietly(col, std::min(std::max(row, 1), vaSpread1->MaxRows()));
        followActiveRow();
        ColourUnitList();
        Command1[0]->setEnabled(false);
        break;
    }
    case 1: close(); break;
    case 2: deleteActiveRow(); break;
    default: break;
    }
}

}  // namespace fendle
