/*
 * Runs the list of rounds and the species grid beside it, leaving the row type to the derived
 * form. Selecting a round lets the old one be saved first, then finds or makes the new round's
 * survey setting, loads its rows and shows them. This class fixes the order of steps, the
 * transaction and the button states, and calls virtual methods for the work on single rows.
 * district_ and round_ name the round on display and are copied to SurveyContext before its
 * setting is looked up, since the setting's ID is read from there. loading_ keeps the form's own
 * grid changes from counting as edits.
 */
#include "entry/plants/PlantRoundResultForm.h"

#include "entry/common/FormHeader.h"

#include "foundation/DbAccess.h"
#include "foundation/ChangeTracking.h"
#include "foundation/ErrorBox.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/SurveySetting.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace fendle {

namespace {

Database& plantRoundResultInputDb() { return *AppDb.InputDb; }

}  // namespace

// The inner join gives 0 for a round that has a setting but no species rows, so such a round stays
// unshaded. Columns 1 and 2 of the list must hold the district and round numbers.
void ColourPlantRoundsWithResults(UnitGrid* grid, const QString& settingTable, const QString& resultTable)
{
    // A round is shaded once its setting has species rows.
    ColourUnitRows(grid, [&](int row) {
        return vb::CLng(plantRoundResultInputDb().Scalar(QStringLiteral("SELECT Count(*) FROM ") + resultTable + QStringLiteral(" r JOIN ") + settingTable +
                                             QStringLiteral(" s ON r.調査設定ID = s.調査設定ID WHERE s.業務コード = ? AND s.調査地区 = ? AND s.調査回 = ?"),
                                         {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(grid->Number(1, row))),
                                          Value(static_cast<int>(grid->Number(2, row)))})) > 0;
    });
}

PlantRoundResultForm::PlantRoundResultForm(const QString& formName, const QString& caption, const PlantRoundTables& tables, QWidget* parent)
    : EntryForm(formName, caption, parent), tables_(tables)
{
}

bool PlantRoundResultForm::isDamEdition() { return AppConfig.Systemflag == 1; }

// A blank cell counts as 0, which callers take as no identity. The parsed number is cut to a whole
// one, so 12.7 gives 12.
int64_t PlantRoundResultForm::cellNumber(const QString& text) { return text.trimmed().isEmpty() ? 0 : static_cast<int64_t>(vb::Val(text)); }

QHBoxLayout* PlantRoundResultForm::buildHeaderAndRounds(QVBoxLayout* root, bool keysHidden)
{
    AddDistrictHeader(this, root, Label2, Label1_3, QStringLiteral("Label1(3)"), 80);
    auto* mid = new QHBoxLayout;
    root->addLayout(mid, 1);
    auto* pick = new QGroupBox(QStringLiteral("調査回選択"), this);
    auto* pickLayout = new QVBoxLayout(pick);
    SS_Kai = new UnitGrid(QStringLiteral("SS_Kai"), pick);
    // The column order matters beyond display: FindRow and SS_Kai_LeaveCell take the district from
    // column 1 and the round from column 2. The cells read both u.district and u.round, so the
    // list must be filled with round-level rows, as Form_Load does.
    SS_Kai->SetColumns({{QStringLiteral("地区"), 5, keysHidden, [](const UnitRow& u) { return QString::number(u.district->調査地区); }},
                        {QStringLiteral("回"), 4, keysHidden, [](const UnitRow& u) { return QString::number(u.round->調査回); }},
                        {QStringLiteral("地区番号"), 12, false, [](const UnitRow& u) { return u.district->地区番号; }},
                        RoundUnitColumn()});
    pickLayout->addWidget(SS_Kai, 1);
    mid->addWidget(pick, 2);
    return mid;
}

void PlantRoundResultForm::addMoveButtons(QBoxLayout* row, QWidget* owner)
{
    const QStringList moveCaptions = {QStringLiteral("上へ移動"), QStringLiteral("下へ移動")};
    for (int i = 0; i < 2; ++i) {
        Command2[i] = new QPushButton(moveCaptions[i], owner);
        Command2[i]->setObjectName(QStringLiteral("Command2(%1)").arg(i));
        row->addWidget(Command2[i]);
        // The index doubles as the direction: Command2_Click passes index == 1 on to the grid, so
        // button 1 has to be 下へ移動.
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }
}

void PlantRoundResultForm::connectFrame()
{
    vaSpread1->SetMoveButtons(Command2[0], Command2[1]);
    // Has to remain a direct connection, because the slot answers through its bool reference and a
    // queued call could not do so in time.
    connect(SS_Kai, &UnitGrid::UnitChanging, this, &PlantRoundResultForm::SS_Kai_LeaveCell);
    connect(vaSpread1, &ResultGrid::CellEdited, this, [this] { markEdited(); });
}

void PlantRoundResultForm::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::RowDeleteButton);
    loading_ = true;
    Command1[0]->setEnabled(false);
    Command2[0]->setEnabled(false);
    Label2[0]->setText(QString::number(SurveyContext.業務コード));
    Label2[1]->setText(SurveyContext.業務名);
    Label2[4]->setText(QString::number(SurveyContext.調査年度) + QStringLiteral("年"));
    PrepareGrid();
    units_.LoadDistricts(tables_.districtTable, CurrentGyomu.業務コード, std::nullopt);
    units_.LoadRounds(tables_.roundTable);
    SS_Kai->Fill(units_.Rows(UnitList::Level::Round));
    colourRounds();
    loading_ = false;
    if (SS_Kai->MaxRows() > 0) {
        // Column 3 is 地区番号, the first column that stays visible when keysHidden hides the two
        // number columns. loading_ is already off at this point.
        SS_Kai->Select(1, 3);
    } else {
        // Without a round there is nothing to file rows under, so entry is locked and the district
        // line names no district. Command1[1] is left alone, so the form can still be closed.
        ShowDistrictLine(Label1_3, Label2[2], Label2[3], isDamEdition(), nullptr, QString());
        (entryArea_ ? entryArea_ : vaSpread1)->setEnabled(false);
        Command1[2]->setEnabled(false);
        Command2[1]->setEnabled(false);
    }
}

void PlantRoundResultForm::ReleaseLists()
{
    ClearRowList();
    units_.districts.clear();
}

int PlantRoundResultForm::FindRow(int32_t district, int32_t round) const { return SS_Kai->FindRow({{1, district}, {2, round}}); }

void PlantRoundResultForm::colourRounds() { ColourPlantRoundsWithResults(SS_Kai, tables_.settingTable, tables_.resultTable); }

// The move is made with loading_ raised, so it does not count as an edit. The old value is
// restored, not false, since the caller may be loading too.
void PlantRoundResultForm::setActiveQuietly(int col, int row)
{
    const bool was = loading_;
    loading_ = true;
    vaSpread1->SetActiveCell(col, row);
    loading_ = was;
}

void PlantRoundResultForm::markEdited()
{
    if (loading_) return;
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(true);
}

// Brings the buttons in line after the form itself has moved, removed or reloaded rows. In an
// empty grid row 1 is the blank row and DataRowCnt is 0, so 行削除 stays off.
void PlantRoundResultForm::followActiveRow()
{
    const int row = vaSpread1->ActiveRow();
    Command1[2]->setEnabled(vaSpread1->DataRowCnt() > 0 && row >= 1 && row != vaSpread1->MaxRows());
    vaSpread1->FollowActiveRow();
}

// Queried anew at each call, by district_ and round_, so it gives the key as the round's row holds
// it at that moment.
QString PlantRoundResultForm::roundMapKey() const
{
    return vb::CStr(plantRoundResultInputDb().Scalar(QStringLiteral("SELECT GISリンクキー FROM ") + tables_.roundTable +
                                         QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?"),
                                     {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(district_)),
                                      Value(static_cast<int>(round_))}));
}

// Reads by SurveyContext.調査設定ID, so FindOrCreateSurveySetting must have succeeded for this round
// beforehand. The list is emptied first because the rows are added one by one.
bool PlantRoundResultForm::LoadResults()
{
    ClearRowList();
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(tables_.resultTable, rs,
                           QStringLiteral("SELECT * FROM ") + tables_.resultTable +
                               QStringLiteral(" WHERE 調査設定ID = ? ORDER BY 入力順3, 入力順2, 入力順1"),
                           false, kRsReadOnly, {Value(static_cast<int>(SurveyContext.調査設定ID))}))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) AddStoredRow(*rs);
        CloseRecordset(rs);
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        // Rows read before the error are dropped, as a partial list would pass for the whole
        // round.
        ClearRowList();
        return false;
    }
}

void PlantRoundResultForm::ShowResults()
{
    const bool was = loading_;
    loading_ = true;
    vaSpread1->SetReDraw(false);
    vaSpread1->SetMaxRows(0);
    const int n = RowCount();
    // One row beyond the loaded ones stays blank for a new species: 12 stored rows give 13 grid
    // rows, and an empty round gives 1. Row 1 therefore exists when the active cell is set below.
    vaSpread1->SetMaxRows(n + 1);
    for (int r = 1; r <= n; ++r) ShowRow(r, r - 1);
    RowsShown(n);
    vaSpread1->SetReDraw(true);
    // The grid always has an active cell, so the first move is a move too.
    vaSpread1->SetActiveCell(vaSpread1->SpeciesColumn(), 1);
    loading_ = was;
}

bool PlantRoundResultForm::SaveResults()
{
    // Declared outside the try block so that the catch can close it when WriteRows throws with a
    // record open.
    RecordsetPtr rs;
    try {
        WorkspaceTransaction tx;
        tx.require();
        // The rows go under the chosen round's own setting, or nowhere.
        SurveyContext.調査地区 = district_;
        SurveyContext.調査回 = round_;
        // The setting may have gone with the last deleted row, so it is found or made again in the
        // same transaction as the rows. Its ID is read only after this call.
        if (!FindOrCreateSurveySetting(tables_.settingTable)) throw VbError(3021, QStringLiteral("調査設定が見つかりません。"));
        const int32_t setting = SurveyContext.調査設定ID;
        WriteRows(rs, setting);
        if (!MarkTableUpdated(tables_.resultTable, setting)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

void PlantRoundResultForm::SS_Kai_LeaveCell(int, int newRow, bool& cancel)
{
    if (newRow < 1 || newRow > SS_Kai->MaxRows()) return;
    // The chain stops at the first step that fails. district_ and round_ still name the old round
    // here, which is where SaveResults must write, so they are changed only after this line.
    if (!LeaveUnit([this] { return CheckResults() && ReadResults() && SaveResults(); }, [this] { colourRounds(); }, cancel)) return;
    district_ = SS_Kai->Number(1, newRow);
    round_ = SS_Kai->Number(2, newRow);
    SurveyContext.調査地区 = district_;
    SurveyContext.調査回 = round_;
    // The round's setting exists from here on, even when no species is saved.
    settingReady_ = FindOrCreateSurveySetting(tables_.settingTable);
    loading_ = true;
    // Without a setting the ID in SurveyContext cannot be relied on to belong to this round, so
    // the load is skipped and an empty grid is shown.
    if (!settingReady_ || !LoadResults()) ClearRowList();
    ShowResults();
    loading_ = false;
    // Without its setting the round's rows could land elsewhere: no entry.
    vaSpread1->setEnabled(settingReady_);
    Command1[0]->setEnabled(false);
    // Row 1 is active after ShowResults, so there is nothing above to move to; moving down needs a
    // second filled row.
    Command2[0]->setEnabled(false);
    Command1[2]->setEnabled(vaSpread1->DataRowCnt() > 0);
    Command2[1]->setEnabled(vaSpread1->DataRowCnt() > 1);
    ShowDistrictLineOf(Label1_3, Label2[2], Label2[3], isDamEdition(), units_.districts, district_);
}

void PlantRoundResultForm::Command2_Click(int index)
{
    // The grid order is stored with the rows, so a move has to enable saving just as typing does.
    markEdited();
    vaSpread1->MoveActiveRow(index == 1);
    followActiveRow();
}

void PlantRoundResultForm::deleteActiveRow()
{
    const int n = vaSpread1->ActiveRow();
    if (n < 1 || n > vaSpread1->MaxRows()) return;
    if (MsgBox(QString::number(n) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) return;
    // An identity of 0 means a row not yet stored: only the grid row goes. With 15, the record
    // whose 入力順1 is 15 is deleted first, and if that fails the grid row stays.
    const int64_t identity = cellNumber(vaSpread1->GetText(identityColumn_, n));
    SurveyContext.調査地区 = district_;
    SurveyContext.調査回 = round_;
    // The stored row of its own identity goes at once, the setting with the last one.
    if (identity > 0 && !DeleteResultRow(tables_.resultTable, SurveyContext.調査設定ID, QStringLiteral("入力順1"), identity)) return;
    vaSpread1->RemoveGridRow(n);
    followActiveRow();
    if (vaSpread1->DataRowCnt() == 0) {
        Command1[0]->setEnabled(false);
        Command1[2]->setEnabled(false);
        // The next save makes the setting again when the last row went with it.
        settingReady_ = false;
    }
    // The round loses its shading once its last stored row is gone.
    colourRounds();
}

void PlantRoundResultForm::Command1_Click(int index)
{
    Hourglass wait;
    switch (index) {
    case 0: {
        if (SS_Kai->MaxRows() == 0) return;
        // A failed check or save keeps the grid as typed and 保存 enabled.
        if (!CheckResults() || !ReadResults() || !SaveResults()) return;
        // ShowResults moves the active cell to row 1, so the position is noted before the reload
        // and limited afterwards: row 9 in a grid of 6 rows becomes 6, and row 0 becomes 1.
        const int col = std::max(1, vaSpread1->ActiveCol());
        const int row = vaSpread1->ActiveRow();
        settingReady_ = true;
        loading_ = true;
        // The reload brings the stored identities and keys of newly added rows into the grid.
        // Without it a later deletion would take such a row for one that was never stored.
        if (LoadResults()) ShowResults();
        loading_ = false;
        setActiveQuietly(col, std::min(std::max(row, 1), vaSpread1->MaxRows()));
        followActiveRow();
        colourRounds();
        Command1[0]->setEnabled(false);
        break;
    }
    case 1: close(); break;
    case 2: deleteActiveRow(); break;
    default: break;
    }
}

}  // namespace fendle
