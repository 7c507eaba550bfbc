/*
 * Drives a data-entry form that lists survey rounds by district, shows the season of the selected
 * one and saves, adds or deletes rounds. Form_Load fills the season combo, builds the list in
 * units_, draws it in SS_Kai and selects the first row. A row change runs through
 * SS_Kai_LeaveCell: it settles unsaved changes, takes the new row's keys into district_ and
 * round_, loads the stored row and, for a round not stored yet, looks up the season of its period.
 * Load and save queries work on those two members, so the keys must be taken before either runs.
 * The loading_ flag keeps showing a round from counting as an edit.
 */
#include "entry/common/RoundForm.h"

#include "foundation/ScrolledFrame.h"
#include "entry/common/FormHeader.h"

#include "foundation/ChangeTracking.h"
#include "foundation/ComboFillers.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/GeoLists.h"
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
#include "platform/ui/UnlistedCodes.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace fendle {

using vb::CLng;

namespace {

// Dereferenced afresh on each call instead of being held, so AppDb.InputDb must be set before the
// first query here.
Database& roundInputDb() { return *AppDb.InputDb; }

// One dialog for the whole process, built on first use. While it is an empty std::function it
// tests false, and Command2_Click then falls back to units_.AskNewRound.
RoundForm::AddRoundDialog& addDialog()
{
    static RoundForm::AddRoundDialog d;
    return d;
}

bool isDamEdition() { return AppConfig.Systemflag == 1; }

}  // namespace

void RoundForm::SetAddRoundDialog(AddRoundDialog dialog) { addDialog() = std::move(dialog); }

// Copies the tables and builds the controls, but reads no data. The lists wait for Form_Load
// because FillSeasons and PrepareLists are virtual: called from this constructor they would run
// the base versions instead of a derived form's overrides.
RoundForm::RoundForm(const RoundFormTables& tables, QWidget* parent) : EntryForm(tables.formName, tables.caption, parent)
{
    roundTable_ = tables.roundTable;
    districtTable_ = tables.districtTable;
    periodTable_ = tables.periodTable;
    flag_ = tables.flag;
    allDistricts_ = tables.allDistricts;
    periodItem_ = tables.periodItem;
    askSaveBeforeAdd_ = tables.askSaveBeforeAdd;
    noSeason_ = tables.noSeason;
    preselectsPeriodSeason_ = tables.preselectsPeriodSeason;
    bunya_ = tables.bunya;
    staffTable_ = tables.staffTable;
    build(tables.roundWidth);
}

void RoundForm::build(double roundWidth)
{
    auto* root = new QVBoxLayout(this);
    AddDistrictHeader(this, root, Label2, LblRiver, QStringLiteral("LblRiver"));

    auto* mid = new QHBoxLayout;
    root->addLayout(mid, 1);
    auto* pick = new QGroupBox(QStringLiteral("調査回選択"), this);
    auto* pickLayout = new QVBoxLayout(pick);
    SS_Kai = new UnitGrid(QStringLiteral("SS_Kai"), pick);
    // The keys stay in the hidden columns 1 and 2 for the handlers.
    auto round = [](const UnitRow& u) { return QString::number(u.round->調査回); };
    // The column order is a contract: takeRowKeys, FindRow and MarkStoredRounds read the district
    // from column 1 and the round from column 2, and selectRow puts the cursor in column 3, the
    // first one shown.
    SS_Kai->SetColumns({{QStringLiteral("地区"), 10, true, [](const UnitRow& u) { return QString::number(u.district->調査地区); }},
                        {QStringLiteral("回"), 10, true, round},
                        {QStringLiteral("地区番号"), 10, false, [](const UnitRow& u) { return u.district->地区番号; }},
                        {QStringLiteral("調査回"), roundWidth, false, round}});
    pickLayout->addWidget(SS_Kai, 1);
    Command2 = new QPushButton(QStringLiteral("追加"), pick);
    Command2->setObjectName(QStringLiteral("Command2"));
    pickLayout->addWidget(Command2);
    mid->addWidget(pick, 1);

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* fields = new QGridLayout(frame);
    fields->addWidget(new QLabel(QStringLiteral("季節"), frame), 0, 0);
    Combo3 = new QComboBox(frame);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    fields->addWidget(Combo3, 0, 1);
    fields->setRowStretch(1, 1);
    // The fields scroll on a screen too low for them all; the buttons stay.
    fieldsPart_ = new ScrolledFrame(frame, this);
    mid->addWidget(fieldsPart_, 1);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("削除")});

    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    // The handler answers through its bool& cancel. That reaches the grid because the connection
    // is direct, both objects living in the same thread; a queued connection could not carry the
    // answer back.
    connect(SS_Kai, &UnitGrid::UnitChanging, this, &RoundForm::SS_Kai_LeaveCell);
    // Both signals are needed: activated also fires when the user picks the entry that is already
    // current, while currentIndexChanged covers changes of index made by other means. Code that
    // sets the combo must therefore block its signals or hold loading_.
    connect(Combo3, qOverload<int>(&QComboBox::activated), this, [this] { MarkEdited(); });
    connect(Combo3, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { MarkEdited(); });
    // No form empties the season on Delete: the keeper's Delete drops a kept
    // season (and marks the round changed), and the save then asks for one.
    seasons_ = new UnlistedCodes(this, [this] { MarkEdited(); }, [this] { return loading_; });
    seasons_->Watch({Combo3});
    SetFormTabOrder(this, {Combo3});
    resize(640, 420);
}

void RoundForm::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::DeleteButton);
    InitRoundForm();
}

void RoundForm::ReleaseLists() { units_.districts.clear(); }

// --------------------------------------------------------------------------
// Set-up and lists

void RoundForm::InitRoundForm()
{
    // Held until the last line of the set-up, so that filling lists and showing the first round do
    // not mark the form as edited.
    loading_ = true;
    Command1[0]->setEnabled(false);
    Label2[0]->setText(QString::number(SurveyContext.業務コード));
    Label2[1]->setText(SurveyContext.業務名);
    Label2[4]->setText(QString::number(SurveyContext.調査年度) + QStringLiteral("年"));
    // A starting value for the shared context; takeRowKeys overwrites it once a row is selected,
    // and with an empty list it stays 1.
    SurveyContext.調査回 = 1;
    {
        // A QComboBox makes the first item added to it current by itself. The blocker hides that
        // change from the edit handlers, and the index is then put back to -1 so no season appears
        // chosen.
        const QSignalBlocker b(Combo3);
        FillSeasons();
        Combo3->setCurrentIndex(-1);
    }
    PrepareLists();
    LoadRoundDistricts();
    BuildRoundList();
    if (SS_Kai->MaxRows() > 0) {
        EnableEntryArea(true);
        // Goes through SS_Kai_LeaveCell, which loads and shows the round and its header; the
        // empty-list branch has to do the clearing and the header itself.
        selectRow(1);
    } else {
        ClearRoundFields();
        EnableEntryArea(false);
        showHeader(0);
    }
    loading_ = false;
}

void RoundForm::FillSeasons() { FillProjectSeasonCombo(Combo3); }

void RoundForm::EnableEntryArea(bool on) { Combo3->setEnabled(on); }

bool RoundForm::LoadRoundDistricts()
{
    // No value means no restriction by Flag, which differs from a flag of 0: with allDistricts_
    // false and flag_ 0 the optional holds 0, and the districts are still chosen by it.
    return units_.LoadDistricts(districtTable_, CurrentGyomu.業務コード, allDistricts_ ? std::nullopt : std::optional<int32_t>(flag_));
}

void RoundForm::BuildRoundList()
{
    // Works on the districts already in units_, so LoadRoundDistricts has to come first.
    units_.LoadPlannedRounds(periodTable_, roundTable_, periodItem_);
    FillRoundGrid();
    MarkStoredRounds();
}

// Redraws from units_ without reading the database again, which is why a round just added and not
// yet stored stays listed. The colours come from MarkStoredRounds, which has to follow a refill.
void RoundForm::FillRoundGrid()
{
    SS_Kai->Fill(units_.Rows(UnitList::Level::Round));
    EnableEntryArea(SS_Kai->MaxRows() > 0);
}

void RoundForm::MarkStoredRounds()
{
    ColourUnitRowsByTable(SS_Kai, roundTable_, SurveyContext.業務コード, {{QStringLiteral("調査地区"), 1}, {QStringLiteral("調査回"), 2}});
}

int RoundForm::FindRow(int32_t district, int32_t round) const { return SS_Kai->FindRow({{1, district}, {2, round}}); }

// --------------------------------------------------------------------------
// One round

bool RoundForm::LoadRound()
{
    // Reset first, so that a missing row or a failed read cannot leave the previous round's season
    // behind. Both cases return false, and the row change then clears the fields.
    season_ = -1;
    try {
        RecordsetPtr rs;
        if (!OpenRecordset(roundTable_, rs,
                           QStringLiteral("SELECT * FROM ") + roundTable_ + QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?"),
                           false, kRsReadOnly,
                           {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(district_)), Value(static_cast<int>(round_))}))
            return false;
        const bool found = !rs->Eof();
        // A Null season becomes -1. A stored 0 is read as 0, and IsNoSeason decides later whether
        // this form takes it as none.
        if (found) season_ = rs->Fields(QStringLiteral("季節コード")).LngOr(-1);
        CloseRecordset(rs);
        return found;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

void RoundForm::ShowRound() { ShowSeason(season_); }

// Puts a code into the combo and hands it to the keeper as well. With noSeason_ at 0, a code of 0
// turns into -1: no choice and nothing kept. A code of 7 missing from the list gives findData -1,
// so the combo looks empty, yet 7 is kept and ChosenSeason can still return it.
void RoundForm::ShowSeason(int32_t code)
{
    if (IsNoSeason(code)) code = -1;
    {
        // Needed even outside loading: after the last round is deleted, ClearRoundFields comes
        // here with loading_ false, and the change of index would count as an edit.
        const QSignalBlocker b(Combo3);
        Combo3->setCurrentIndex(code == -1 ? -1 : Combo3->findData(static_cast<int>(code)));
    }
    seasons_->Keep(Combo3, code);
}

// The keeper is asked first because a kept season leaves the combo empty, and RequireText would
// refuse it.
bool RoundForm::RequireSeason() { return seasons_->Keeps(Combo3) || RequireText(Combo3); }

int32_t RoundForm::ChosenSeason() const
{
    const int32_t code = seasons_->Code(Combo3);
    return IsNoSeason(code) ? -1 : code;
}

// The period the list offers as the round (one of the form's survey item
// where the form names one, as the list itself is built), read once while a
// row change shows the round: it asks twice (the round's load, the season a
// planned round takes).
RoundForm::RoundPeriod RoundForm::periodOf(int32_t round)
{
    if (holdPeriod_ && periodRead_ && periodRead_->first == round) return periodRead_->second;
    RoundPeriod p;
    try {
        // A column name cannot be bound as a parameter, so it is joined into the SQL text;
        // periodItem_ must stay a name fixed by the form's table and not become user input. When
        // it is empty the clause is left out.
        const QString item = periodItem_.isEmpty() ? QString() : QStringLiteral(" AND ") + periodItem_ + QStringLiteral(" = '1'");
        auto rs = roundInputDb().OpenRecordset(QStringLiteral("SELECT 季節コード FROM ") + periodTable_ + QStringLiteral(" WHERE 業務コード = ? AND 調査回 = ?") + item,
                                               kRsReadOnly, {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(round))});
        // Only the first matching row counts. A Null or empty season leaves the round offered but
        // without a season, which showPeriodSeason treats as nothing to show.
        if (!rs->Eof()) {
            p.offered = true;
            const Value s = rs->Fields(0).Value();
            if (!s.isNull() && !s.isEmpty()) p.season = CLng(s);
        }
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        p.unread = true;
    }
    // A failed read is remembered too, so its error message appears once per row change and not
    // once for each caller.
    if (holdPeriod_) periodRead_ = std::make_pair(round, p);
    return p;
}

// A planned round, a period the list offers as a round with no row stored
// yet, takes its period's season: shown chosen where the form preselects it,
// kept when the list does not offer it (the surveyor cannot choose it), and
// otherwise left to the surveyor to choose.
bool RoundForm::showPeriodSeason()
{
    // isHidden() is true for a combo that was hidden explicitly. Unlike !isVisible(), it does not
    // count one whose window has simply not been shown yet, as can be the case during Form_Load.
    if (SS_Kai->MaxRows() == 0 || Combo3->isHidden()) return false;
    const SqlParams key = {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(district_)), Value(static_cast<int>(round_))};
    try {
        // Asked again because LoadRound returns false for a failed read as well as for a missing
        // row. A stored round must not take its period's season.
        if (CLng(roundInputDb().Scalar(QStringLiteral("SELECT Count(*) FROM ") + roundTable_ +
                                           QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?"),
                                       key)) > 0)
            return false;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
    const RoundPeriod period = periodOf(round_);
    if (!period.offered || !period.season || IsNoSeason(*period.season)) return false;
    const int32_t code = *period.season;
    // With preselection off, a season 3 that the list offers stops here and is left to the
    // surveyor, while a season 9 it lacks goes on to be kept. With preselection on, both go on.
    if (!preselectsPeriodSeason_ && Combo3->findData(static_cast<int>(code)) >= 0) return false;
    ShowSeason(code);
    season_ = code;
    return true;
}

// Also used when no stored row was loaded, so showPeriodSeason has to run after it, or the season
// it shows would be wiped.
void RoundForm::ClearRoundFields()
{
    ShowSeason(-1);
    season_ = -1;
    Command1[0]->setEnabled(false);
    Command1[2]->setEnabled(false);
}

bool RoundForm::CheckRoundInput() { return RequireSeason(); }

bool RoundForm::ReadRoundFields()
{
    // ChosenSeason gives -1 when nothing is chosen or kept, so CheckRoundInput has to pass before
    // this value is saved.
    season_ = ChosenSeason();
    return true;
}

// Writes season_ under the keys in district_ and round_, so callers run takeRowKeys,
// CheckRoundInput and ReadRoundFields first. Any throw leaves before tx.commit(), and the caller
// gets false after the message is shown.
bool RoundForm::SaveRound()
{
    const SqlParams key = {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(district_)), Value(static_cast<int>(round_))};
    try {
        WorkspaceTransaction tx;
        tx.require();
        RecordsetPtr rs;
        // A table that cannot be opened is a failed save, never a quiet success.
        if (!OpenRecordset(roundTable_, rs,
                           QStringLiteral("SELECT * FROM ") + roundTable_ + QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?"),
                           false, kRsReadOnly, key))
            throw VbError(3021, roundTable_ + QStringLiteral("を開けませんでした。"));
        // Chooses between UPDATE and INSERT inside the same transaction. The UPDATE sets 季節コード
        // alone, so the row's other columns keep their values.
        const bool exists = !rs->Eof();
        CloseRecordset(rs);
        const Value season = Value(static_cast<int>(season_));
        long written = 0;
        if (exists)
            written = roundInputDb().Execute(QStringLiteral("UPDATE ") + roundTable_ +
                                            QStringLiteral(" SET 季節コード = ? WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?"),
                                        {season, key[0], key[1], key[2]});
        else
            written = roundInputDb().Execute(QStringLiteral("INSERT INTO ") + roundTable_ +
                                            QStringLiteral(" (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, ?, ?, ?)"),
                                        {key[0], key[1], key[2], season});
        // The three keys must name exactly one row: 0 rows written, or 2 when the key is stored
        // twice, fails the save. The update mark below comes before the commit, so failing to
        // record it fails the save as well.
        if (written != 1) throw VbError(3021, QStringLiteral("調査回の行を書き込めませんでした。"));
        if (!MarkTableUpdated(roundTable_, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

bool RoundForm::DeleteRound(int32_t district, int32_t round)
{
    const int p = static_cast<int>(SurveyContext.業務コード);
    try {
        WorkspaceTransaction tx;
        tx.require();
        if (!DeleteSurveyUnitCascade(bunya_, p, kLevelRound, district, round, -1, 0))
            throw VbError(3021, QStringLiteral("調査回を削除できませんでした。"));
        // The staff rows filed under the staff table's number go with the round.
        TableRegistryRow spots;
        // The staff rows can be told apart only by the table's number, so a lookup that does not
        // give exactly one entry stops the delete, although the cascade has already run within
        // this transaction. Staff rows of the same round filed under other numbers stay.
        if (LookupTableRegistry(staffTable_, spots) != 1)
            throw VbError(3021, QStringLiteral("テーブル名称マスタに") + staffTable_ + QStringLiteral("がありません。"));
        if (!DeleteRecords(QStringLiteral("T_調査担当者一覧"),
                           QStringLiteral("SELECT * FROM T_調査担当者一覧 WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ? AND テーブル番号 = ?"), -1,
                           true, -1, {Value(p), Value(static_cast<int>(district)), Value(static_cast<int>(round)), Value(static_cast<int>(spots.テーブル番号))}))
            throw VbError(3021, QStringLiteral("T_調査担当者一覧を削除できませんでした。"));
        tx.commit();
        return true;
    } catch (const VbError& e) {
        // Nothing of the round is removed unless all of it is.
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

bool RoundForm::isPeriodRound(int32_t round)
{
    const RoundPeriod p = periodOf(round);
    return p.offered || p.unread;  // keep the row listed when the periods cannot be read
}

void RoundForm::DropRoundWithoutSeason(int32_t district, int32_t round)
{
    // A round that a period offers goes back to being planned and keeps its row; another one
    // leaves the list. With periods 1 to 3 and a round 5 added by hand, deleting 2 keeps its row
    // and deleting 5 removes it.
    if (isPeriodRound(round)) return;
    units_.RemoveRound(district, round);
    FillRoundGrid();
}

void RoundForm::MarkEdited()
{
    // This flag is what separates showing from editing: combo signals raised while a round is
    // being put on screen end here.
    if (loading_) return;
    MarkUnsaved();
    Command1[2]->setEnabled(true);
}

// --------------------------------------------------------------------------
// Handlers

void RoundForm::takeRowKeys(int row)
{
    // Rows count from 1. A row outside the list leaves both the members and the shared context as
    // they were, so the previous keys stay in force.
    if (row < 1 || row > SS_Kai->MaxRows()) return;
    district_ = SS_Kai->Number(1, row);
    round_ = SS_Kai->Number(2, row);
    SurveyContext.調査地区 = static_cast<int32_t>(district_);
    SurveyContext.調査回 = static_cast<int32_t>(round_);
}

void RoundForm::showHeader(int row)
{
    ShowDistrictLineOf(LblRiver, Label2[2], Label2[3], isDamEdition(), units_.districts, SS_Kai->DistrictOfRow(row));
}

void RoundForm::selectRow(int row) { SS_Kai->Select(row, 3); }

void RoundForm::SS_Kai_LeaveCell(int oldRow, int newRow, bool& cancel)
{
    if (newRow == -1) return;
    // When the save runs, the keys are set back to the row being left, so the values on screen go
    // to their own round. If the save fails and the move is cancelled, the keys still match the
    // row that stays selected.
    const auto save = [&] {
        if (oldRow > 0) takeRowKeys(oldRow);
        return CheckRoundInput() && ReadRoundFields() && SaveRound();
    };
    if (!LeaveUnit(save, [this] { MarkStoredRounds(); }, cancel)) return;
    // LoadRound and showPeriodSeason query by these members, so the new keys must be in place
    // before them, but not before the save above has used the old ones.
    if (SS_Kai->MaxRows() > 0) takeRowKeys(newRow);
    // The first selection comes from InitRoundForm with loading_ already true. Restoring the
    // earlier value, instead of setting false, keeps edits shut out until that set-up ends.
    const bool wasLoading = loading_;
    loading_ = true;
    holdPeriod_ = true;  // the round's period is read once for its load and its season
    periodRead_.reset();
    if (LoadRound()) {
        ShowRound();
        Command1[2]->setEnabled(RoundDeletable());
    } else {
        ClearRoundFields();
        Command1[2]->setEnabled(false);
    }
    // Showing a round, stored or planned, changes nothing; a planned round
    // that shows the season it takes can be stored as shown, where the form
    // does not wait for a change.
    Command1[0]->setEnabled(false);
    // Comes after the load and after 保存 is switched off: clearing the fields would wipe the
    // season, and switching the button off later would take back the offer made here.
    if (showPeriodSeason() && !preselectsPeriodSeason_) OfferSaveAsShown();
    holdPeriod_ = false;
    periodRead_.reset();
    loading_ = wasLoading;
    showHeader(SS_Kai->MaxRows() > 0 ? newRow : 0);
    // The hook runs last, when the keys, fields, buttons and header already belong to the new
    // round.
    RoundShown(SS_Kai->MaxRows() > 0 ? newRow : 0);
}

void RoundForm::Command2_Click()
{
    bool dropped = false;
    if (askSaveBeforeAdd_ && HasUnsavedChanges()) {
        // The shown round is saved or its changes dropped first; Cancel, or a
        // save that fails, adds nothing.
        const int shown = SS_Kai->ActiveRow();
        const auto save = [&] {
            if (shown > 0) takeRowKeys(shown);
            return CheckRoundInput() && ReadRoundFields() && SaveRound();
        };
        const LeaveResult left = AskSaveBeforeLeaving(save);
        if (left == LeaveResult::Stay) return;
        if (left == LeaveResult::Saved) MarkStoredRounds();
        // The discarded edits are still on screen at this point. The flag makes the path where no
        // round is added load the shown round again.
        dropped = left == LeaveResult::Dropped;
        Command1[0]->setEnabled(false);
    }
    int32_t district = 0;
    int32_t round = 0;
    bool ok = false;
    if (AddRoundDialog& dialog = addDialog()) ok = dialog(this, units_.RoundDialogList(), district, round);
    else ok = units_.AskNewRound(this, district, round);
    // Short-circuiting means AddRound is reached only with an accepted dialog and a round above 0.
    // If it refuses, nothing is redrawn.
    if (!ok || round <= 0 || !units_.AddRound(district, round)) {
        // Changes dropped for a round that was not added: the shown round as stored.
        if (dropped && SS_Kai->ActiveRow() > 0) {
            bool cancel = false;
            // An old row of -1 means there is no row to leave; the call serves to reload the
            // active one.
            SS_Kai_LeaveCell(-1, SS_Kai->ActiveRow(), cancel);
        }
        return;
    }
    // Refilling can shift rows, so the shown round is remembered by its keys and not its number.
    // If the new round lands above row 3, that round becomes row 4 and FindRow still finds it.
    const int remembered = SS_Kai->ActiveRow();
    const int32_t oldDistrict = remembered >= 1 ? SS_Kai->Number(1, remembered) : 0;
    const int32_t oldRound = remembered >= 1 ? SS_Kai->Number(2, remembered) : 0;
    FillRoundGrid();
    MarkStoredRounds();
    const int oldRow = remembered >= 1 ? FindRow(oldDistrict, oldRound) : -1;
    const int newRow = FindRow(district, round);
    // The previous round's changes are offered for saving before the new one is selected.
    bool cancel = false;
    // Called directly, with the grid's selection set afterwards, since the answer decides which
    // row becomes active: the old one if the user cancels, otherwise the new one.
    SS_Kai_LeaveCell(oldRow > 0 ? oldRow : -1, newRow, cancel);
    SS_Kai->SetActiveQuietly(3, cancel && oldRow > 0 ? oldRow : newRow);
}

void RoundForm::Command1_Click(int index)
{
    Hourglass wait;
    // Taken again from the active row, so that saving and deleting act on the round highlighted in
    // the list.
    if (SS_Kai->MaxRows() > 0) takeRowKeys(SS_Kai->ActiveRow());
    switch (index) {
    case 0:
        if (CheckRoundInput() && ReadRoundFields() && SaveRound()) {
            // Only a save that went through clears the unsaved state.
            MarkStoredRounds();
            Command1[0]->setEnabled(false);
            Command1[2]->setEnabled(true);
        }
        break;
    case 1: close(); break;
    case 2: {
        if (SS_Kai->MaxRows() == 0) return;
        const int deletedRow = SS_Kai->ActiveRow();
        // Copies, because selecting another row changes the members; the question, the delete and
        // the list update all name the same round.
        const int32_t d = district_;
        const int32_t r = round_;
        if (!ConfirmParentDelete(SurveyParent::Round(roundTable_, SurveyContext.業務コード, d, r),
                                 QStringLiteral("調査地区[") + QString::number(d) + QStringLiteral("]の調査回[") + QString::number(r) +
                                     QStringLiteral("]を削除します。"),
                                 QStringLiteral("削除")))
            return;
        if (!DeleteRound(d, r)) return;
        // Runs once the delete has been committed, and before the recolouring, since it may refill
        // the grid.
        DropRoundWithoutSeason(d, r);
        MarkStoredRounds();
        // Switched off before selectRow, so that the row change does not offer to save the round
        // just deleted.
        Command1[0]->setEnabled(false);
        if (SS_Kai->MaxRows() > 0) {
            // RowAfterDelete may name a row that no longer exists: if a form returns the deleted
            // row 4 and 3 rows remain, row 3 is selected.
            selectRow(std::min(RowAfterDelete(deletedRow), SS_Kai->MaxRows()));
        } else {
            ClearRoundFields();
            EnableEntryArea(false);
        }
        break;
    }
    default: break;
    }
}

}  // namespace fendle
