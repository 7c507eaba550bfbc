/*
 * Edits the survey periods of the current project: a grid lists them and a set of fields holds the
 * details of one row. Load fills the grid, Show copies a row into the fields, and Check and Save
 * take the fields back to the database, after which Init reads everything again. A row's position
 * is the number its period gets on saving, while its item data keeps the number it is stored
 * under, 0 for a new row. When the two differ, Save rewrites the list and carries dependent rows
 * along. tracking_ and quietGrid_ keep the code's own changes from counting as the user's.
 */
#include "projects/PeriodList.h"

#include "foundation/ChangeTracking.h"
#include "foundation/CollectionNumberSeries.h"
#include "foundation/ComboFillers.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/MethodLists.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/SharedState.h"
#include "foundation/TrackingCommon.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"
#include "platform/ui/UnlistedCells.h"
#include "platform/ui/UnlistedCodes.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>

namespace fendle {

namespace period_list {

// Columns 1 to 4 hold the season, the text for another season, the dates and the reason. Item
// columns, where the table has them, follow as 5 to 9.
constexpr int kTextColumns = 4;

Database& inputDb() { return *AppDb.InputDb; }

}  // namespace period_list

using period_list::inputDb;
using period_list::kTextColumns;

// Pairs each item column of the table with the index of its check box, in the order of grid
// columns 5 to 9. The two orders differ: 調査項目コード4 is in grid column 7 but belongs to box 3, and
// 調査項目コード5 is in column 8 with box 2. Loops that walk the grid and the boxes together depend on
// this order.
const std::array<std::pair<const char*, int>, 5>& PlantPeriodItems()
{
    static const std::array<std::pair<const char*, int>, 5> items = {
        {{"調査項目コード1", 0}, {"調査項目コード2", 1}, {"調査項目コード4", 3}, {"調査項目コード5", 2}, {"調査項目コード6", 4}}};
    return items;
}

PeriodList::PeriodList(QWidget* owner, PeriodTableSpec spec, const PeriodListWidgets& widgets)
    : QObject(owner), spec_(std::move(spec)), w_(widgets)
{
    SpreadGrid* list = w_.list;
    list->SetMaxCols(ColumnCount());
    if (spec_.itemBoxes) {
        const QStringList headers = {QStringLiteral("植生図作成調査"), QStringLiteral("群落組成調査"), QStringLiteral("植生断面調査"),
                                     QStringLiteral("水域調査"), QStringLiteral("構造物調査")};
        for (int c = kTextColumns + 1; c <= ColumnCount(); ++c) {
            list->SetHeaderText(0, c, headers[c - kTextColumns - 1]);
            list->SetColWidth(c, 10);
            // Of the item columns only 植生断面調査 is shown.
            if (c != kTextColumns + 3) {
                // Hidden columns still hold their values, and Save needs them when it writes the
                // whole list again.
                list->SetCol(c);
                list->SetColHidden(true);
            }
        }
    }
    // The season cells are never edited (a row's season comes from the
    // fields, and a save reads the list again), so they are not watched; the
    // keeper still tells the list which rows hold a kept season.
    const auto loading = [this] { return !tracking_; };
    // Kept seasons are filed under the row's stored number, not its position, so they stay with a
    // period when its row moves.
    cells_ = new UnlistedCells(list, {1}, [list](int row) { return static_cast<int64_t>(list->RowItemData(row)); }, loading);
    chosen_ = new UnlistedCodes(this, [this] { edited(); }, loading);

    // quietGrid_ is set while the code itself moves the active cell, which must not bring up the
    // question about saving. Moves within one row need no action.
    connect(list, &SpreadGrid::LeaveCell, this, [this](int, int row, int, int newRow, bool& cancel) {
        if (quietGrid_ || newRow == row) return;
        leaveCell(row, newRow, cancel);
    });
    // The rule runs first because it may clear the text for another season, and that belongs to
    // the same edit.
    connect(w_.season, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        if (!tracking_) return;
        otherRule();
        edited();
    });
    chosen_->Watch({w_.season}, [this] { otherRule(); });
    for (QLineEdit* e : {w_.other, w_.dates, w_.reason}) connect(e, &QLineEdit::textChanged, this, [this] { edited(); });
    if (spec_.itemBoxes)
        for (QCheckBox* box : w_.items)
            if (box) connect(box, &QCheckBox::toggled, this, [this] { edited(); });
}

int PeriodList::ColumnCount() const { return spec_.itemBoxes ? kTextColumns + 5 : kTextColumns; }

bool PeriodList::isOther(const QString& season) const
{
    return season == QStringLiteral("その他") || (spec_.shortOther && season == QStringLiteral("他"));
}

// A kept season the list does not offer leaves the text beside it as stored.
void PeriodList::otherRule()
{
    const bool other = isOther(w_.season->currentText()) || chosen_->Keeps(w_.season);
    // Clearing fires textChanged, which counts as an edit only while tracking_ is on.
    if (!other) w_.other->clear();
    w_.other->setEnabled(other);
    if (w_.otherLabel) w_.otherLabel->setEnabled(other);
}

void PeriodList::edited()
{
    if (!tracking_) return;
    dirty_ = true;
    UpdateSaveButton();
}

// A pending renumbering alone does not enable the button; it is carried out with the next save.
void PeriodList::UpdateSaveButton() { w_.save->setEnabled(dirty_ || moved_); }

void PeriodList::setActive(int row)
{
    quietGrid_ = true;
    w_.list->SetActiveCell(1, row);
    quietGrid_ = false;
}

void PeriodList::setMoveButtons(int row)
{
    quietGrid_ = true;
    SetMoveButtons(row, w_.list, {w_.moves[0], w_.moves[1]}, lastPeriodRow());
    quietGrid_ = false;
}

// A stored period is a period whatever it holds; a row not stored yet is one
// when it holds data (a kept season too).
bool PeriodList::isPeriod(int row) const { return w_.list->RowItemData(row) > 0 || RowHasData(w_.list, row); }

int PeriodList::lastPeriodRow() const { return LastRowWhere(w_.list, [this](int32_t r) { return isPeriod(r); }); }

// Reads everything again and shows the given row, or row 1 when it is out of range. The season
// combo is filled before Load, which looks up season names in it. Tracking stays off until Show
// turns it on at its end, so the filling does not mark the fields as edited.
void PeriodList::Init(int row)
{
    tracking_ = false;
    FillSeasonCombo(w_.season);
    w_.season->setCurrentIndex(-1);
    // Cleared before Load, because Load raises renumber_ again when the stored numbers have gaps.
    dirty_ = moved_ = renumber_ = false;
    otherRule();
    Load();
    setActive(row > 0 && row <= w_.list->MaxRows() ? row : 1);
    Show(w_.list->ActiveRow());
    setMoveButtons(w_.list->ActiveRow());
    UpdateSaveButton();
}

// A season the combo offers is shown by its text. A code it does not offer leaves the cell empty
// and is kept aside, so that saving can write it back; a Null season leaves the cell empty with
// nothing kept.
void PeriodList::setStoredSeason(int row, const Value& season)
{
    const int i = season.isNull() ? -1 : w_.season->findData(static_cast<int>(season.rawNumber()));
    w_.list->SetText(1, row, i >= 0 ? w_.season->itemText(i) : QString());
    if (i < 0 && !season.isNull()) cells_->Keep(row, 1, static_cast<int32_t>(season.rawNumber()));
    else cells_->Drop(row, 1);
}

// Returns whether at least one period was read. Both keepers are emptied first, so no season from
// the earlier content is left under a number that now means another period.
bool PeriodList::Load()
{
    SpreadGrid* list = w_.list;
    bool result = false;
    quietGrid_ = true;
    list->SetReDraw(false);
    list->SetMaxRows(0);
    cells_->Clear();
    chosen_->Clear();
    int b = 0;
    try {
        RecordsetPtr rs;
        if (OpenRecordset(spec_.table, rs, QStringLiteral("SELECT * FROM [") + spec_.table + QStringLiteral("] WHERE 業務コード = ? ORDER BY 調査回"), false,
                          kRsReadOnly, {Value(static_cast<int>(CurrentGyomu.業務コード))})) {
            for (; !rs->Eof(); rs->MoveNext()) {
                ++b;
                list->SetMaxRows(b);
                const int32_t stored = rs->Fields(QStringLiteral("調査回")).LngOr(0);
                // Stored numbers 1, 2 and 4 land in rows 1, 2 and 3; the third differs from its
                // row, so the next save renumbers the list.
                if (stored != b) renumber_ = true;
                // Set before the season, since the keeper files a kept code under this number.
                list->SetRowItemData(b, stored);
                setStoredSeason(b, rs->Fields(QStringLiteral("季節コード")).Value());
                list->SetText(2, b, rs->Fields(QStringLiteral("季節その他")).StrOr());
                list->SetText(3, b, rs->Fields(spec_.dateColumn).StrOr());
                list->SetText(4, b, rs->Fields(QStringLiteral("選定根拠")).StrOr());
                if (spec_.itemBoxes) {
                    int c = kTextColumns;
                    for (const auto& [column, box] : PlantPeriodItems()) list->SetText(++c, b, rs->Fields(QString::fromUtf8(column)).StrOr());
                }
                result = true;
            }
            CloseRecordset(rs);
        }
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
    }
    // Every stored period, and one empty row below the last.
    list->SetMaxRows(lastPeriodRow() + 1);
    // Item data 0 marks the bottom row as not stored, which makes it the place for a new period.
    list->SetRowItemData(list->MaxRows(), 0);
    list->SetReDraw(true);
    quietGrid_ = false;
    return result;
}

// Copies a list row into the fields and makes it the shown row, dropping what the fields held.
// Callers deal with unsaved edits beforehand.
void PeriodList::Show(int row)
{
    tracking_ = false;
    shownRow_ = row;
    SpreadGrid* list = w_.list;
    const QString shown = list->GetText(1, row);
    w_.season->setCurrentIndex(shown.isEmpty() ? -1 : w_.season->findText(shown));
    // A kept season has an empty cell, so the combo shows nothing and its code is handed over
    // here; -1 stands for no kept code.
    chosen_->Keep(w_.season, cells_->Code(row, 1, -1));
    // Runs before the stored text is set, so it can clear nothing but the previous row's text.
    otherRule();
    w_.other->setText(list->GetText(2, row));
    w_.dates->setText(list->GetText(3, row));
    w_.reason->setText(list->GetText(4, row));
    if (spec_.itemBoxes) {
        int c = kTextColumns;
        for (const auto& [column, box] : PlantPeriodItems()) w_.items[box]->setChecked(list->GetText(++c, row).toInt() != 0);
    }
    dirty_ = false;
    w_.moves[0]->setEnabled(true);
    w_.moves[1]->setEnabled(true);
    w_.deleteRow->setEnabled(isPeriod(row));
    tracking_ = true;
}

int32_t PeriodList::season() const { return chosen_->Code(w_.season); }

// Works from the code, so a kept season behind an empty cell still has its value. The result is -1
// when the row has no season.
int32_t PeriodList::rowSeason(int row) const
{
    const int i = w_.season->findText(w_.list->GetText(1, row));
    return cells_->Code(row, 1, i >= 0 ? w_.season->itemData(i).toInt() : -1);
}

// The item texts of a list row ("1"/"0" each); only items 1, 2 and 4 for the duplicate rule.
QString PeriodList::itemsOfRow(int row, bool duplicateOnly) const
{
    QString out;
    for (int c = kTextColumns + 1; c <= kTextColumns + (duplicateOnly ? 3 : 5); ++c)
        out += w_.list->GetText(c, row).toInt() != 0 ? QLatin1Char('1') : QLatin1Char('0');
    return out;
}

// Whether the list row repeats the fields (items: the fields' items 1, 2 and 4).
bool PeriodList::duplicateOf(int row, const QString& items) const
{
    const SpreadGrid* list = w_.list;
    const bool sameDates = list->GetText(3, row) == w_.dates->text();
    const bool sameReason = list->GetText(4, row) == w_.reason->text();
    // The strictest rule tests the reason and the items and then falls through to the season and
    // dates. Seasons are compared by code, so two different kept seasons do not match through
    // their empty cells.
    switch (spec_.duplicate) {
    case PeriodTableSpec::Duplicate::ReasonAndDates: return sameReason && sameDates;
    case PeriodTableSpec::Duplicate::SeasonDatesReasonAndItems:
        if (!sameReason || (spec_.itemBoxes && itemsOfRow(row, true) != items)) return false;
        [[fallthrough]];
    case PeriodTableSpec::Duplicate::SeasonAndDates: return sameDates && rowSeason(row) == season();
    }
    return false;
}

// Validates the fields and stops at the first failure. It does not write anything, so callers run
// it before Save.
bool PeriodList::Check()
{
    // A kept season leaves the combo without a selection, yet it counts as filled in.
    if (!chosen_->Keeps(w_.season) && !RequireText(w_.season)) return false;
    if (!CheckTextLength(w_.dates, true)) return false;
    if (!CheckTextLength(w_.reason, spec_.reasonRequired)) return false;
    QString items;
    if (spec_.itemBoxes)
        for (int i : {0, 1, 3}) items += w_.items[i]->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    const bool byReason = spec_.duplicate == PeriodTableSpec::Duplicate::ReasonAndDates;
    for (int r = 1; r <= w_.list->MaxRows(); ++r) {
        // The shown row is passed over because the fields are its newer content and would often
        // match it. Rows without data are no rivals either.
        if (r == shownRow_ || !RowHasData(w_.list, r) || !duplicateOf(r, items)) continue;
        ShowErrorMessage(byReason ? QStringLiteral("内容が重複している行があります。") : QStringLiteral("その調査時期はすでに登録されています。"));
        FocusField(byReason ? static_cast<QWidget*>(w_.reason) : w_.season);
        return false;
    }
    return true;
}

// Describes one period to the functions that look for rows naming it. carryRounds passes -1 to get
// the rows of all the list's periods at once.
SurveyParent PeriodList::periodParent(int32_t number) const
{
    SurveyParent period;
    period.kind = ParentKind::Period;
    period.table = spec_.table;
    period.group = GroupDigit(CurrentGyomu.分野コード);
    period.project = static_cast<int32_t>(CurrentGyomu.業務コード);
    period.round = number;
    period.districts = spec_.districts;
    period.districtTable = spec_.districtTable;
    return period;
}

// Moves every row that names a period from the old number to the new one. It must run inside the
// transaction opened by Save: a refusal shows its message and returns false, a failed write
// throws, and in both cases the caller's rollback undoes what was done.
bool PeriodList::carryRounds(const std::map<int32_t, int32_t>& oldToNew)
{
    const int p = static_cast<int>(CurrentGyomu.業務コード);
    const bool lake = spec_.districts == PeriodTableSpec::Districts::Lake;
    // A number no stored period had that rows name (the list's own rounds,
    // the rows of a period deleted before): they keep it, so no period may
    // move onto it.
    for (const auto& [from, to] : oldToNew) {
        // A target that is itself an old number is given up or kept by its own period, so the swap
        // 1 to 2 and 2 to 1 needs no check. For 3 to 2 with no stored period 2, rows that still
        // name 2 would be mixed with those of period 3, so they are looked for.
        if (from == to || oldToNew.count(to)) continue;
        const QString lines = RowsNamingLines(RowsNamingParent(inputDb(), periodParent(to)), ParentRowsRule::Refused);
        if (lines.isEmpty()) continue;
        ShowErrorMessage(QStringLiteral("調査時期のない調査回[") + QString::number(to) + QStringLiteral("]が登録されているため、調査時期の番号を[") +
                         QString::number(from) + QStringLiteral("]から[") + QString::number(to) + QStringLiteral("]に付け直せません。") + QStringLiteral("\r\n") +
                         lines + QStringLiteral("\r\n") + QStringLiteral("調査回を確認してください。"));
        return false;
    }
    // The rows the list carries: every row that names one of its periods.
    const std::vector<RowsNaming> carried = RowsNamingParent(inputDb(), periodParent(-1));
    // A method list's row of districts of both lists cannot follow both renumberings.
    for (const RowsNaming& t : carried)
        for (const RowsNaming::BothLists& row : t.bothLists)
            if (RenumberMethodList(row.rounds, oldToNew) != row.rounds) {
                ShowErrorMessage(t.table.table.mid(t.table.table.startsWith(QStringLiteral("T_")) ? 2 : 0) + QStringLiteral("の行（地区番号「") + row.districts +
                                 QStringLiteral("」、調査回「") + row.rounds +
                                 QStringLiteral("」）はダム湖の調査地区とそれ以外の調査地区を共に指しているため、調査回を付け直せません。") + QStringLiteral("\r\n") +
                                 QStringLiteral("先にこの行をダム湖の調査地区の行とそれ以外の調査地区の行に分けてください。"));
                return false;
            }
    // The lake districts, whose rounds' collection-number series a lake list carries.
    std::set<int32_t> lakeDistricts;
    // A list for all districts needs no division, and the set stays empty. Otherwise the number
    // series follow by district: a lake list carries those of the districts found here, and the
    // other list carries the rest.
    if (spec_.districts != PeriodTableSpec::Districts::All) {
        auto rs = inputDb().OpenRecordset(QStringLiteral("SELECT 調査地区 FROM [") + inputDb().CheckedTableName(spec_.districtTable) +
                                              QStringLiteral("] WHERE 業務コード = ? AND Flag = 1"),
                                          kRsReadOnly, {Value(p)});
        for (; !rs->Eof(); rs->MoveNext()) lakeDistricts.insert(rs->Fields(0).LngOr(0));
    }
    for (const RowsNaming& t : carried) {
        // RowsNamingParent read every carried table by a name that brackets can hold
        const QString table = u'[' + inputDb().CheckedTableName(t.table.table) + u']';
        long moved = 0;
        if (t.table.numberList) {
            // the numbers of a list of rounds, each row rewritten where they change
            auto rs = inputDb().OpenRecordset(QStringLiteral("SELECT 調査回 FROM ") + table + QStringLiteral(" WHERE ") + t.where, kRsDefault, t.params);
            for (; !rs->Eof(); rs->MoveNext()) {
                // A Null list names no round, so there is nothing to renumber.
                if (rs->Fields(0).Value().isNull()) continue;
                const QString stored = rs->Fields(0).StrOr();
                const QString renumbered = RenumberMethodList(stored, oldToNew);
                // Unchanged rows are left alone, so moved counts real changes and an untouched
                // table gets no new update mark.
                if (renumbered == stored) continue;
                rs->Edit();
                rs->Fields(0) = Value(renumbered);
                rs->Update();
                ++moved;
            }
        } else {
            // Two steps through numbers below every stored one (a finding
            // without a round keeps its -1), so a permutation never meets
            // itself nor a stored row.
            const Value least = inputDb().Scalar(QStringLiteral("SELECT Min(調査回) FROM ") + table);
            // To swap 1 and 2 with a smallest stored number of 1, below is min(0, 1) - 1 = -1.
            // Rows of 1 go to -1 - 2 = -3 and rows of 2 to -1 - 1 = -2; the second pass turns -3
            // into 2 and -2 into 1. Changed directly, the rows of 1 would join those of 2 and
            // could not be told apart again.
            const long long below = std::min(0LL, least.isNullOrEmpty() ? 0LL : static_cast<long long>(least.rawNumber())) - 1;
            for (const auto& [from, to] : oldToNew) {
                if (from == to) continue;
                // The new and old numbers come first and the values for t.where after them, in the
                // order of the question marks.
                SqlParams params = {Value(below - to), Value(static_cast<int>(from))};
                params.insert(params.end(), t.params.begin(), t.params.end());
                moved += inputDb().Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET 調査回 = ? WHERE 調査回 = ? AND ") + t.where, params);
            }
            for (const auto& [from, to] : oldToNew) {
                if (from == to || moved == 0) continue;
                SqlParams params = {Value(static_cast<int>(to)), Value(below - to)};
                params.insert(params.end(), t.params.begin(), t.params.end());
                inputDb().Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET 調査回 = ? WHERE 調査回 = ? AND ") + t.where, params);
            }
        }
        // the collection-number series of the table's rounds (a collection table's) follow them
        if (t.table.project == QStringLiteral("業務コード = ?"))
            RenumberRoundNumberSeries(t.table.table, p, oldToNew,
                                      spec_.districts == PeriodTableSpec::Districts::All
                                          ? std::function<bool(int32_t)>()
                                          : [&](int32_t d) { return (lakeDistricts.count(d) > 0) == lake; });
        // A table whose rows changed must also record its update; if that fails, the exception
        // takes the renumbering back with it.
        if (moved > 0) {
            const std::optional<int32_t> key = ProjectStampKey(t.table.table);
            if (!key || !MarkTableUpdated(t.table.table, *key)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        }
    }
    return true;
}

// Writes the shown row, and before it the whole list when rows have moved or numbers have gaps, in
// one transaction. It returns false after showing an error or a refusal, with nothing committed.
// The flags and the grid are left as they are, so callers run Init after a success.
bool PeriodList::Save()
{
    const SpreadGrid* list = w_.list;
    const int p = static_cast<int>(CurrentGyomu.業務コード);
    // The row's position serves as its number. This agrees with the table because Load raises
    // renumber_ when a stored number differs from its position, and the rewrite below then brings
    // them together.
    const int t = shownRow_ > 0 ? shownRow_ : list->ActiveRow();
    const QString table = QStringLiteral("[") + spec_.table + QStringLiteral("]");
    // Columns, question marks and assignments are built side by side and must keep the same order
    // as the values bound to them. The assignments leave out project and number, which the UPDATE
    // takes in its WHERE clause.
    QString columns = QStringLiteral("業務コード, 調査回, 季節コード, 季節その他, ") + spec_.dateColumn + QStringLiteral(", 選定根拠");
    QString marks = QStringLiteral("?, ?, ?, ?, ?, ?");
    QString sets = QStringLiteral("季節コード = ?, 季節その他 = ?, ") + spec_.dateColumn + QStringLiteral(" = ?, 選定根拠 = ?");
    if (spec_.itemBoxes)
        for (const auto& [column, box] : PlantPeriodItems()) {
            columns += QStringLiteral(", ") + QString::fromUtf8(column);
            marks += QStringLiteral(", ?");
            sets += QStringLiteral(", ") + QString::fromUtf8(column) + QStringLiteral(" = ?");
        }
    // A negative code means no season and is stored as Null.
    const auto code = [](int32_t c) { return c < 0 ? Value::null() : Value(c); };
    try {
        WorkspaceTransaction tx;
        tx.require();
        if (moved_ || renumber_) {
            // Every period (a stored row that holds nothing but its number
            // too) is written again at its place in the list, 1 … the last;
            // a stored one takes its rounds from its stored number.
            std::map<int32_t, int32_t> oldToNew;
            const int last = lastPeriodRow();
            // Rows stored as 1, 4 and 2 from top to bottom give the map 1 to 1, 4 to 2 and 2 to 3.
            // New rows have no old number and no entry.
            for (int i = 1; i <= last; ++i)
                if (list->RowItemData(i) > 0) oldToNew[list->RowItemData(i)] = i;
            if (!carryRounds(oldToNew)) return false;  // the guard rolls back
            // All periods are removed before they are inserted again, so a changed number cannot
            // meet a row still stored under it. The dependent rows were moved before this, while a
            // refusal could still leave the periods untouched.
            inputDb().Execute(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE 業務コード = ?"), {Value(p)});
            for (int i = 1; i <= last; ++i) {
                if (!isPeriod(i)) continue;
                // a season the list does not offer shows an empty cell and is written back as stored
                SqlParams row = {Value(p), Value(i), code(rowSeason(i)), TextOrNull(list->GetText(2, i)), TextOrNull(list->GetText(3, i)),
                                 TextOrNull(list->GetText(4, i))};
                // the items as stored ("1", "0", or none)
                if (spec_.itemBoxes)
                    for (int c = kTextColumns + 1; c <= kTextColumns + 5; ++c)
                        row.push_back(list->GetText(c, i).isEmpty() ? Value::null()
                                                                    : Value(list->GetText(c, i).toInt() != 0 ? QStringLiteral("1") : QStringLiteral("0")));
                inputDb().Execute(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns + QStringLiteral(") VALUES (") + marks + QStringLiteral(")"),
                                  row);
            }
        }
        // the shown row's season, the kept one while the combo keeps it
        SqlParams values = {code(season()), TextOrNull(w_.other->text()), Value(w_.dates->text()), TextOrNull(w_.reason->text())};
        // A project whose item frame is hidden stores "0" for every item.
        if (spec_.itemBoxes)
            for (const auto& [column, box] : PlantPeriodItems())
                values.push_back(Value(spec_.itemBoxesShown && w_.items[box]->isChecked() ? QStringLiteral("1") : QStringLiteral("0")));
        // Asked after the rewrite, which has already inserted the shown row with its list values
        // if it counted as a period; the fields then replace them through UPDATE. A new row that
        // exists only in the fields is not found and is inserted.
        const bool exists = vb::CLng(inputDb().Scalar(QStringLiteral("SELECT Count(*) FROM ") + table + QStringLiteral(" WHERE 業務コード = ? AND 調査回 = ?"),
                                                      {Value(p), Value(t)})) > 0;
        long written = 0;
        if (exists) {
            SqlParams all = values;
            all.push_back(Value(p));
            all.push_back(Value(t));
            written = inputDb().Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + sets + QStringLiteral(" WHERE 業務コード = ? AND 調査回 = ?"),
                                        all);
        } else {
            SqlParams all = {Value(p), Value(t)};
            all.insert(all.end(), values.begin(), values.end());
            written = inputDb().Execute(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns + QStringLiteral(") VALUES (") + marks +
                                            QStringLiteral(")"),
                                        all);
        }
        // Anything but one written row is treated as a failure and leaves through the catch below,
        // without a commit.
        if (written != 1) throw VbError(3021, QStringLiteral("調査時期の行を書き込めませんでした。"));
        if (!MarkTableUpdated(spec_.table, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

bool PeriodList::SaveClicked()
{
    // The row is remembered because Init loads the list again; passing it on brings the user back
    // to the period just saved.
    const int row = shownRow_;
    if (!Check() || !Save()) return false;
    Init(row);
    return true;
}

// Removes the active row from the table and the grid. False means that nothing was removed: the
// user declined, the period is in use, or the database reported an error.
bool PeriodList::deleteRow()
{
    SpreadGrid* list = w_.list;
    const int row = list->ActiveRow();
    if (row < 1) return false;
    if (MsgBox(QString::number(row) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) return false;
    const int32_t stored = list->RowItemData(row);
    const SqlParams key = {Value(static_cast<int>(CurrentGyomu.業務コード)), Value(static_cast<int>(stored))};
    // A row that is not stored has nothing in the database and is just taken out of the grid.
    if (stored > 0) {
        // A period rows name is in use: its rounds, and every other row that names it.
        try {
            const std::vector<RowsNaming> rows = RowsNamingParent(inputDb(), periodParent(stored));
            const QString lines = RowsNamingLines(rows, ParentRowsRule::Refused);
            if (!lines.isEmpty()) {
                // The table's own message is used when rows of its round tables name the period;
                // otherwise the message lists the rows that stand in the way.
                const bool rounds = std::any_of(rows.begin(), rows.end(), [&](const RowsNaming& r) {
                    return r.count > 0 && std::find(spec_.roundTables.begin(), spec_.roundTables.end(), r.table.table) != spec_.roundTables.end();
                });
                ShowErrorMessage(rounds ? spec_.inUseMessage
                                        : QStringLiteral("この調査時期は次の一覧の行で使われているため削除できません。") + QStringLiteral("\r\n") + lines +
                                              QStringLiteral("\r\n") + QStringLiteral("先にこれらの行を削除するか、別の調査回に直してください。"));
                return false;
            }
        } catch (const VbError& e) {
            ShowErrorMessage(&e.info(), QString());
            return false;
        }
        if (!DeleteRecords(spec_.table, QStringLiteral("SELECT * FROM [") + spec_.table + QStringLiteral("] WHERE 業務コード = ? AND 調査回 = ?"), -1, true, -1,
                           key))
            return false;
    }
    // The rows below move up with their stored numbers (and the seasons kept under them).
    quietGrid_ = true;
    const int max = list->MaxRows();
    // With periods in rows 1 to 3 and the empty row 4, deleting row 2 copies row 3 to 2 and row 4
    // to 3, then clears row 4. The last period is then row 2, so the list is cut to 3 rows with
    // the empty one at the bottom.
    for (int r = row; r < max; ++r) {
        for (int c = 1; c <= ColumnCount(); ++c) list->SetText(c, r, list->GetText(c, r + 1));
        list->SetRowItemData(r, list->RowItemData(r + 1));
    }
    for (int c = 1; c <= ColumnCount(); ++c) list->SetText(c, max, QString());
    list->SetRowItemData(max, 0);
    list->SetMaxRows(lastPeriodRow() + 1);
    list->SetRowItemData(list->MaxRows(), 0);
    // After deleting at the end of the list the old position may no longer exist, so it is limited
    // to the last row.
    list->SetActiveCell(1, std::min(row, list->MaxRows()));
    quietGrid_ = false;
    return true;
}

bool PeriodList::DeleteClicked()
{
    if (!deleteRow()) return false;
    // The periods below keep their stored numbers for now, although their positions changed. The
    // flag makes the next save close the gap.
    renumber_ = true;
    Show(w_.list->ActiveRow());
    UpdateSaveButton();
    setMoveButtons(w_.list->ActiveRow());
    return true;
}

// Moves the row in the grid alone; the numbers in the database change when Save runs.
void PeriodList::MoveClicked(int index)
{
    const int from = w_.list->ActiveRow();
    quietGrid_ = true;
    MoveGridRow(index == 1, w_.list, {w_.moves[0], w_.moves[1]}, lastPeriodRow());
    quietGrid_ = false;
    // An unchanged active row means that the move did not take place, for instance at the edge of
    // the list, so there is nothing to save.
    if (w_.list->ActiveRow() == from) return;
    // The shown details travel with their row.
    if (shownRow_ == from) shownRow_ = w_.list->ActiveRow();
    moved_ = true;
    UpdateSaveButton();
}

// Decides what happens to edited fields when the user goes to another row. Yes saves first and
// stays on the row if that fails, Cancel stays, and No goes on, where Show overwrites the fields.
// Moved rows alone raise no question, since they remain in the grid.
void PeriodList::leaveCell(int oldRow, int newRow, bool& cancel)
{
    if (oldRow <= 0 || newRow <= 0 || oldRow == newRow) return;
    if (dirty_) {
        const int answer = AskSaveChanges();
        if (answer == vbYes) {
            if (!(Check() && Save())) {
                cancel = true;
                return;
            }
            // Loads the saved state and lands on row 1, so the row the user was heading for is set
            // again after it.
            Init(-1);
            setActive(newRow);
        } else if (answer == vbCancel) {
            cancel = true;
            return;
        }
    }
    Show(newRow);
    UpdateSaveButton();
    setMoveButtons(newRow);
}

}  // namespace fendle
