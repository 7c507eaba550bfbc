/*
 * Builds a tree of districts, rounds, spots and items from the database, flattens it into grid
 * rows and colours those rows by whether data is stored. LoadDistricts comes first, because it
 * sets the project number and the districts that the round loaders walk; spots are then loaded
 * into the rounds found. Rows hands out pointers into the tree, which UnitGrid::Fill turns into
 * cell text through the column functions. The grid announces row changes through UnitChanging
 * unless its quiet flag is set. Additions and removals change the tree alone, so the grid has to
 * be filled again to show them.
 */
#include "entry/common/UnitList.h"

#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/MasterCache.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"

#include <QColor>
#include <algorithm>

namespace fendle {

using vb::CLng;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kStored(192, 192, 255);

Value unitListInteger(int32_t v) { return Value(static_cast<int>(v)); }

// The list must already be ascending, since upper_bound relies on it. Adding 2 to {1, 3} gives {1,
// 2, 3}; adding 3 again changes nothing.
void insertSorted(std::vector<int32_t>& list, int32_t n)
{
    if (std::find(list.begin(), list.end(), n) == list.end()) list.insert(std::upper_bound(list.begin(), list.end(), n), n);
}

}  // namespace

// The old districts are dropped before the query runs, so after a failure the list is empty or
// holds just the rows read up to the error.
bool UnitList::LoadDistricts(const QString& table, int32_t project, std::optional<int32_t> flag)
{
    districts.clear();
    project_ = project;
    RecordsetPtr rs;
    try {
        SqlParams params = {unitListInteger(project)};
        QString sql = QStringLiteral("SELECT 調査地区, 河川コード, 地区番号 FROM ") + table + QStringLiteral(" WHERE 業務コード = ?");
        // The condition and its value are added together, so placeholders and parameters stay in
        // step.
        if (flag) {
            sql += QStringLiteral(" AND Flag = ?");
            params.push_back(unitListInteger(*flag));
        }
        if (!OpenRecordset(table, rs, sql + QStringLiteral(" ORDER BY 調査地区"), false, kRsReadOnly, params)) return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            UnitDistrict d;
            d.調査地区 = CLng(rs->Fields(QStringLiteral("調査地区")).Value());
            d.河川コード = rs->Fields(QStringLiteral("河川コード")).LngOr(0);
            d.地区番号 = rs->Fields(QStringLiteral("地区番号")).StrOr();
            districts.push_back(d);
        }
        CloseRecordset(rs);
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// Replaces the rounds of each district, and with them their spots and any rounds added by hand. If
// the table cannot be opened, loading stops there and later districts keep the rounds they had.
bool UnitList::LoadRounds(const QString& roundTable)
{
    RecordsetPtr rs;
    try {
        for (UnitDistrict& d : districts) {
            d.rounds.clear();
            if (!OpenRecordset(roundTable, rs,
                               QStringLiteral("SELECT 調査回, 季節コード FROM ") + roundTable + QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ? ORDER BY 調査回"),
                               false, kRsReadOnly, {unitListInteger(project_), unitListInteger(d.調査地区)}))
                return false;
            for (; !rs->Eof(); rs->MoveNext()) {
                UnitRound r;
                r.調査回 = CLng(rs->Fields(QStringLiteral("調査回")).Value());
                // A missing season becomes -1, the same value a planned or added round carries.
                r.季節コード = rs->Fields(QStringLiteral("季節コード")).LngOr(-1);
                d.rounds.push_back(r);
            }
            CloseRecordset(rs);
        }
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

bool UnitList::LoadPlannedRounds(const QString& periodTable, const QString& roundTable)
{
    return LoadPlannedRounds(periodTable, roundTable, QString());
}

// Merges the survey periods with each district's stored rounds. A table that cannot be opened
// makes the result false, yet the lists are still built from what could be read; a VbError instead
// stops at once, and districts not yet reached keep their old rounds.
bool UnitList::LoadPlannedRounds(const QString& periodTable, const QString& roundTable, const QString& itemColumn)
{
    std::vector<int32_t> periods;
    RecordsetPtr rs;
    bool ok = true;
    // A column name cannot be bound as a parameter, so it becomes part of the SQL text. The
    // comparison is with the text '1', not a number.
    const QString item = itemColumn.isEmpty() ? QString() : QStringLiteral(" AND ") + itemColumn + QStringLiteral(" = '1'");
    try {
        // A period table that cannot be read leaves every list to start empty.
        if (OpenRecordset(periodTable, rs,
                          QStringLiteral("SELECT 調査回 FROM ") + periodTable + QStringLiteral(" WHERE 業務コード = ?") + item + QStringLiteral(" ORDER BY 調査回"),
                          false, kRsReadOnly, {unitListInteger(project_)})) {
            for (; !rs->Eof(); rs->MoveNext()) periods.push_back(CLng(rs->Fields(QStringLiteral("調査回")).Value()));
            CloseRecordset(rs);
        } else {
            ok = false;
        }
        for (UnitDistrict& d : districts) {
            // Each district works on its own copy, so rounds stored for one do not appear under
            // the next. The sort gives insertSorted the ascending order it needs.
            std::vector<int32_t> numbers = periods;
            std::sort(numbers.begin(), numbers.end());
            if (OpenRecordset(roundTable, rs, QStringLiteral("SELECT 調査回 FROM ") + roundTable + QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ?"),
                              false, kRsReadOnly, {unitListInteger(project_), unitListInteger(d.調査地区)})) {
                for (; !rs->Eof(); rs->MoveNext()) insertSorted(numbers, CLng(rs->Fields(QStringLiteral("調査回")).Value()));
                CloseRecordset(rs);
            } else {
                ok = false;
            }
            // insertSorted skips numbers already present, but the period table itself may repeat
            // one. Periods 1, 2, 2, 4 with stored round 3 become 1, 2, 2, 3, 4 and then 1, 2, 3,
            // 4.
            numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
            d.rounds.clear();
            // The new rounds start without spots, so LoadSpots or SetSingleSpot has to run after
            // this.
            for (int32_t n : numbers) d.rounds.push_back(UnitRound{n, -1, {}});
        }
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
    return ok;
}

// Runs one query per round, so the rounds must be loaded first. A round whose query cannot be
// opened is left without spots and the others are still read, with false as the result.
bool UnitList::LoadSpots(const QString& spotTable)
{
    bool ok = true;
    RecordsetPtr rs;
    try {
        for (UnitDistrict& d : districts)
            for (UnitRound& r : d.rounds) {
                r.spots.clear();
                if (!OpenRecordset(spotTable, rs,
                                   QStringLiteral("SELECT 箇所番号 FROM ") + spotTable + QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?"),
                                   false, kRsReadOnly, {unitListInteger(project_), unitListInteger(d.調査地区), unitListInteger(r.調査回)})) {
                    ok = false;
                    continue;
                }
                for (; !rs->Eof(); rs->MoveNext()) r.spots.push_back(UnitSpot{CLng(rs->Fields(QStringLiteral("箇所番号")).Value()), {}});
                CloseRecordset(rs);
            }
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
    return ok;
}

// Covers just the rounds listed at the time of the call. A round added later by AddRound has no
// spot, and so no row at spot level, until it is given one.
void UnitList::SetSingleSpot(int32_t spot)
{
    for (UnitDistrict& d : districts)
        for (UnitRound& r : d.rounds) r.spots = {UnitSpot{spot, {}}};
}

// The pointer refers into districts and is valid only until that vector is reloaded or resized.
UnitDistrict* UnitList::District(int32_t district)
{
    for (UnitDistrict& d : districts)
        if (d.調査地区 == district) return &d;
    return nullptr;
}

const UnitDistrict* UnitList::District(int32_t district) const
{
    for (const UnitDistrict& d : districts)
        if (d.調査地区 == district) return &d;
    return nullptr;
}

UnitRound* UnitList::Round(int32_t district, int32_t round)
{
    UnitDistrict* d = District(district);
    if (!d) return nullptr;
    for (UnitRound& r : d->rounds)
        if (r.調査回 == round) return &r;
    return nullptr;
}

// A round already listed counts as success and keeps its season and spots. The new one goes before
// the first greater number, so 2 added to {1, 3} lands before 3. Inserting can move the other
// rounds in memory, so pointers taken earlier from Round or Rows must not be used afterwards.
bool UnitList::AddRound(int32_t district, int32_t round)
{
    UnitDistrict* d = District(district);
    if (!d) return false;
    if (Round(district, round)) return true;
    auto at = std::find_if(d->rounds.begin(), d->rounds.end(), [round](const UnitRound& r) { return r.調査回 > round; });
    d->rounds.insert(at, UnitRound{round, -1, {}});
    return true;
}

bool UnitList::AddSpot(int32_t district, int32_t round, int32_t spot)
{
    UnitRound* r = Round(district, round);
    if (!r) return false;
    auto same = [spot](const UnitSpot& s) { return s.箇所番号 == spot; };
    if (std::find_if(r->spots.begin(), r->spots.end(), same) == r->spots.end()) r->spots.push_back(UnitSpot{spot, {}});
    // The whole list is sorted, even when the spot was already there, because LoadSpots reads
    // without an ORDER BY. Spots 3, 1 with 2 added become 1, 2, 3.
    std::stable_sort(r->spots.begin(), r->spots.end(), [](const UnitSpot& a, const UnitSpot& b) { return a.箇所番号 < b.箇所番号; });
    return true;
}

// An unknown district or round is ignored, and rows stored in the database are not touched.
void UnitList::RemoveRound(int32_t district, int32_t round)
{
    if (UnitDistrict* d = District(district))
        d->rounds.erase(std::remove_if(d->rounds.begin(), d->rounds.end(), [round](const UnitRound& r) { return r.調査回 == round; }), d->rounds.end());
}

void UnitList::RemoveSpot(int32_t district, int32_t round, int32_t spot)
{
    if (UnitRound* r = Round(district, round))
        r->spots.erase(std::remove_if(r->spots.begin(), r->spots.end(), [spot](const UnitSpot& s) { return s.箇所番号 == spot; }), r->spots.end());
}

// A unit with nothing below it yields no row at the deeper levels. For one district whose round 1
// has spots 1 and 2 and whose round 2 has none, Level::Round gives two rows and Level::Spot also
// two, both of round 1. The rows point into this list, so use them before it changes.
std::vector<UnitRow> UnitList::Rows(Level level) const
{
    std::vector<UnitRow> rows;
    for (const UnitDistrict& d : districts) {
        if (level == Level::District) {
            rows.push_back({&d, nullptr, nullptr, nullptr});
            continue;
        }
        for (const UnitRound& r : d.rounds) {
            if (level == Level::Round) {
                rows.push_back({&d, &r, nullptr, nullptr});
                continue;
            }
            for (const UnitSpot& s : r.spots) {
                if (level == Level::Spot) {
                    rows.push_back({&d, &r, &s, nullptr});
                    continue;
                }
                for (const UnitItem& i : s.items) rows.push_back({&d, &r, &s, &i});
            }
        }
    }
    return rows;
}

std::vector<AddDataDistrict> UnitList::RoundDialogList() const
{
    std::vector<AddDataDistrict> list;
    for (const UnitDistrict& d : districts) {
        AddDataDistrict a;
        a.調査地区 = d.調査地区;
        a.表示 = d.地区番号;
        // Rounds 2 and 3 are passed as {0, 2, 3}.
        a.調査回.push_back(0);  // the dialog reads from element 1
        for (const UnitRound& r : d.rounds) a.調査回.push_back(r.調査回);
        list.push_back(a);
    }
    return list;
}

std::vector<AddDataDistrict> UnitList::SpotDialogList() const
{
    std::vector<AddDataDistrict> list;
    for (const UnitDistrict& d : districts) {
        AddDataDistrict a;
        a.調査地区 = d.調査地区;
        a.表示 = d.地区番号;
        a.回.resize(1);  // the dialog reads from element 1
        for (const UnitRound& r : d.rounds) {
            AddDataRound ar;
            ar.調査回 = r.調査回;
            ar.季節コード = r.季節コード;
            ar.箇所番号.push_back(0);
            for (const UnitSpot& s : r.spots) ar.箇所番号.push_back(s.箇所番号);
            a.回.push_back(ar);
        }
        list.push_back(a);
    }
    return list;
}

// Does not add the round to the list; the caller does that with AddRound. The outputs stay
// unchanged when the dialog is not accepted, but an accepted round number of 0 or less also
// returns false after both have been overwritten.
bool UnitList::AskNewRound(QWidget* owner, int32_t& district, int32_t& round) const
{
    AddDataState& state = AddData();
    state.Reset(1);
    const std::vector<AddDataDistrict> list = RoundDialogList();
    state.AddDataTikuKaiList.insert(state.AddDataTikuKaiList.end(), list.begin(), list.end());
    if (!RunAddDataDialog(owner) || !state.AddDataOk) return false;
    district = state.AddDataNewNos[0];
    round = state.AddDataNewNos[1];
    return round > 0;
}

bool UnitList::AskNewSpot(QWidget* owner, int32_t& district, int32_t& round, int32_t& spot) const
{
    AddDataState& state = AddData();
    // The mode has to match the list filled below: 2 goes with the spot list, 1 with the round
    // list in AskNewRound.
    state.Reset(2);
    const std::vector<AddDataDistrict> list = SpotDialogList();
    state.AddDataKaiKasyoList.insert(state.AddDataKaiKasyoList.end(), list.begin(), list.end());
    if (!RunAddDataDialog(owner) || !state.AddDataOk) return false;
    district = state.AddDataNewNos[0];
    round = state.AddDataNewNos[1];
    spot = state.AddDataNewNos[2];
    return spot > 0;
}

QString UnitList::RoundText(const UnitRound& round) { return RoundCaption(round.調査回, round.季節コード); }

UnitGrid::UnitGrid(const QString& name, QWidget* parent) : SpreadGrid(parent)
{
    setObjectName(name);
    SetMaxRows(0);
    SetOperationMode(OperationReadOnly);
    // A unit is told by all of its columns: none is scrolled out of view.
    SetShowsEveryColumn(true);
    connect(this, &SpreadGrid::LeaveCell, this, [this](int, int row, int, int newRow, bool& cancel) {
        // Moving between columns of one row stays on the same unit and is not announced. Since
        // cancel is passed on by reference, the form's answer reaches the grid directly.
        if (quiet_ || newRow == row) return;
        Q_EMIT UnitChanging(row, newRow, cancel);
    });
}

void UnitGrid::SetColumns(std::vector<Column> columns)
{
    // Fill takes its cell texts from columns_, so the columns must be set before the grid is
    // filled.
    columns_ = std::move(columns);
    SetMaxCols(static_cast<int>(columns_.size()));
    for (int c = 1; c <= static_cast<int>(columns_.size()); ++c) {
        const Column& col = columns_[static_cast<size_t>(c - 1)];
        SetHeaderText(0, c, col.header);
        SetColWidth(c, col.width);
        SetRow(-1);
        SetCol(c);
        SetColHidden(col.hidden);
    }
}

void UnitGrid::Fill(const std::vector<UnitRow>& rows)
{
    const bool was = quiet_;
    // Changing the row count can move the active cell, which must not reach the form as a user's
    // choice.
    quiet_ = true;
    SetMaxRows(0);
    SetMaxRows(static_cast<int>(rows.size()));
    int row = 0;
    for (const UnitRow& u : rows) {
        // Grid row n shows rows[n - 1], so a caller that keeps the vector can go from a grid row
        // back to its unit.
        ++row;
        for (int c = 1; c <= static_cast<int>(columns_.size()); ++c)
            if (const auto& text = columns_[static_cast<size_t>(c - 1)].text) SetText(c, row, text(u));
    }
    quiet_ = was;
}

void UnitGrid::SetActiveQuietly(int col, int row)
{
    const bool was = quiet_;
    quiet_ = true;
    SetActiveCell(col, row);
    quiet_ = was;
}

void UnitGrid::Select(int row, int col)
{
    SetActiveQuietly(col, row);
    bool cancel = false;
    // The signal is emitted by hand because the move itself was quiet. Whatever the form writes to
    // cancel is dropped, so the new row stays active.
    Q_EMIT UnitChanging(-1, row, cancel);
}

int32_t UnitGrid::Number(int col, int row) const
{
    const QString t = GetText(col, row).trimmed();
    return t.isEmpty() ? 0 : CLng(Value(t));
}

// All pairs must match: {{1, 5}, {2, 3}} finds the first row with 5 in column 1 and 3 in column 2.
// An empty cell counts as 0, and an empty key list matches row 1 of a grid that has rows.
int UnitGrid::FindRow(const std::vector<std::pair<int, int32_t>>& keys) const
{
    for (int row = 1; row <= MaxRows(); ++row) {
        bool all = true;
        for (const auto& key : keys) all = all && Number(key.first, row) == key.second;
        if (all) return row;
    }
    return 0;
}

UnitGrid::Column RoundUnitColumn(const QString& header)
{
    // Dereferences the round, so this column suits rows from Level::Round downward, not district
    // rows.
    return {header, 9, false, [](const UnitRow& u) { return UnitList::RoundText(*u.round); }};
}

// Needs rows of Level::Spot or Level::Item, as the spot is dereferenced. The numbers are repeated
// in hidden columns 1 to 3 because Number and FindRow need plain digits, while the visible round
// cell holds a caption such as "夏季[2]".
std::vector<UnitGrid::Column> SpotUnitColumns()
{
    auto spot = [](const UnitRow& u) { return QString::number(u.spot->箇所番号); };
    return {{QStringLiteral("調査地区"), 7, true, [](const UnitRow& u) { return QString::number(u.district->調査地区); }},
            {QStringLiteral("調査回"), 7, true, [](const UnitRow& u) { return QString::number(u.round->調査回); }},
            {QStringLiteral("箇所"), 7, true, spot},
            {QStringLiteral("地区番号"), 10, false, [](const UnitRow& u) { return u.district->地区番号; }},
            RoundUnitColumn(),
            {QStringLiteral("箇所番号"), 7, false, spot}};
}

void ColourUnitRows(SpreadGrid* grid, const std::function<bool(int row)>& stored)
{
    try {
        for (int row = 1; row <= grid->MaxRows(); ++row) {
            // The callback runs before the cell address is set, so it may move the grid's current
            // column and row without misdirecting the colour. Column -1 then addresses the whole
            // row.
            const bool hit = stored(row);
            grid->SetCol(-1);
            grid->SetRow(row);
            grid->SetBackColor(hit ? kStored : kWhite);
        }
    } catch (const VbError& e) {
        // The rows not reached keep their colours.
        ShowErrorMessage(&e.info(), QString());
    }
}

void ColourUnitRowsByTable(SpreadGrid* grid, const QString& table, int32_t project, const std::vector<std::pair<QString, int>>& keys)
{
    QString sql = QStringLiteral("SELECT Count(*) FROM ") + table + QStringLiteral(" WHERE 業務コード = ?");
    for (const auto& key : keys) sql += QStringLiteral(" AND ") + key.first + QStringLiteral(" = ?");
    // Runs one count query per grid row. Capturing by reference works because ColourUnitRows
    // finishes with the callback before it returns.
    ColourUnitRows(grid, [&](int row) {
        SqlParams params = {unitListInteger(project)};
        // Values follow the order of keys, the same order in which the conditions were appended.
        // With {"調査地区", 1} and {"調査回", 2}, a row holding 5 and 3 is counted with the project
        // number, 5 and 3.
        for (const auto& key : keys) params.push_back(unitListInteger(CLng(Value(grid->GetText(key.second, row)))));
        return CLng(AppDb.InputDb->Scalar(sql, params)) > 0;
    });
}

}  // namespace fendle
