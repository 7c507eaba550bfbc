/*
 * Moves a round's depth and temperature rows between the database and an editable grid.
 * ReadProfile supplies the entries ShowEntries displays; CollectEntries turns the grid back into
 * entries numbered by position, the form WriteProfile stores. The hidden third column links a grid
 * row to its stored row, and DeleteActiveRow relies on it. The flag loading_ separates the grid's
 * own refills from user edits, so that only the latter add an empty row and emit ProfileEdited.
 */
#include "entry/common/TemperatureProfileGrid.h"

#include "platform/text/MeasuredValues.h"

#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"

#include <QPushButton>
#include <algorithm>

namespace fendle {

namespace {

// The three placeholders are filled by keyParams, so the column order here and the value order
// there must stay the same.
const QString kKeyWhere = QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?");

SqlParams keyParams(const ProfileKey& key)
{
    return {Value(static_cast<int>(key.業務コード)), Value(static_cast<int>(key.調査地区)), Value(static_cast<int>(key.調査回))};
}

}  // namespace

std::vector<ProfileEntry> ReadProfile(const ProfileKey& key)
{
    std::vector<ProfileEntry> rows;
    RecordsetPtr rs;
    if (!OpenRecordset(key.table, rs, QStringLiteral("SELECT * FROM ") + key.table + kKeyWhere + QStringLiteral(" ORDER BY 整列番号"), false, kRsReadOnly,
                       keyParams(key)))
        return rows;
    for (; !rs->Eof(); rs->MoveNext()) {
        ProfileEntry e;
        e.水温 = StoredMeasure(rs->Fields(QStringLiteral("水温")).Value());
        e.水深 = StoredMeasure(rs->Fields(QStringLiteral("水深")).Value());
        e.整列番号 = rs->Fields(QStringLiteral("整列番号")).LngOr(0);
        rows.push_back(e);
    }
    CloseRecordset(rs);
    return rows;
}

// The 整列番号 inside each entry is ignored and the position counts: entries carrying 2 and 5 are
// stored as 1 and 2.
void WriteProfile(const ProfileKey& key, const std::vector<ProfileEntry>& rows)
{
    const SqlParams k = keyParams(key);
    AppDb.InputDb->Execute(QStringLiteral("DELETE FROM ") + key.table + kKeyWhere, k);
    int32_t order = 0;
    // Each insert must report exactly one row. A throw comes after the old rows are deleted, so
    // only the caller's rollback brings them back.
    for (const ProfileEntry& e : rows)
        if (AppDb.InputDb->Execute(QStringLiteral("INSERT INTO ") + key.table + QStringLiteral(" (業務コード, 調査地区, 調査回, 水温, 水深, 整列番号) VALUES (?, ?, ?, ?, ?, ?)"),
                                  {k[0], k[1], k[2], e.水温, e.水深, Value(static_cast<int>(++order))}) != 1)
            throw VbError(3021, QStringLiteral("水温鉛直分布を書き込めませんでした。"));
}

bool DeleteProfileRow(const ProfileKey& key, int32_t order)
{
    SqlParams params = keyParams(key);
    // The number goes last because its placeholder is appended after the three of kKeyWhere.
    params.push_back(Value(static_cast<int>(order)));
    return DeleteRecords(key.table, QStringLiteral("SELECT * FROM ") + key.table + kKeyWhere + QStringLiteral(" AND 整列番号 = ?"), -1, true, -1, params);
}

// --------------------------------------------------------------------------

TemperatureProfileGrid::TemperatureProfileGrid(QWidget* parent) : SpreadGrid(parent)
{
    setObjectName(QStringLiteral("vaSpread1"));
    SetMaxCols(3);
    SetMaxRows(1);
    const QStringList heads = {QStringLiteral("水深(m)"), QStringLiteral("水温(℃)"), QStringLiteral("整列番号")};
    for (int c = 1; c <= 3; ++c) SetHeaderText(0, c, heads[c - 1]);
    // Three whole points in view, as the staff grid beside it shows three rows.
    SetShownRows(3);
    // Row -1 addresses the whole column, so both measured columns take one decimal place and the
    // range -9999.9 to 9999.9.
    for (int c = ColDepth; c <= ColTemperature; ++c) {
        SetCol(c);
        SetRow(-1);
        SetCellType(CellTypeFloat);
        SetTypeFloatDecimalPlaces(1);
        SetTypeNumberMin(-9999.9);
        SetTypeNumberMax(9999.9);
    }
    SetCol(ColStored);
    SetColHidden(true);

    // Runs on each Change. With three rows, typing into row 3 makes want 4 and a row is added;
    // clearing cells never removes rows here. The row is added before the signal, so listeners see
    // the extended grid.
    auto edited = [this](int, int) {
        if (loading_) return;
        // The grid always ends with one empty row.
        const int want = LastDataRow() + 1;
        if (MaxRows() < want) SetMaxRows(want);
        Q_EMIT ProfileEdited();
        UpdateRowDeleteButton();
    };
    connect(this, &SpreadGrid::Change, this, edited);
    connect(this, &SpreadGrid::LeaveCell, this, [this](int, int, int, int newRow, bool&) {
        if (newRow != -1) UpdateRowDeleteButton();
    });
}

void TemperatureProfileGrid::ShowEntries(const std::vector<ProfileEntry>& rows)
{
    // The previous flag is put back instead of false, so a caller that has called SetLoading(true)
    // stays in loading mode afterwards.
    const bool was = loading_;
    loading_ = true;
    // Passing through 0 rows discards the old rows, so no earlier text or stored number remains.
    // Two entries then give three rows, the last one empty.
    SetMaxRows(0);
    SetMaxRows(static_cast<int>(rows.size()) + 1);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        SetText(ColDepth, row, MeasuredCellText(rows[i].水深));
        SetText(ColTemperature, row, MeasuredCellText(rows[i].水温));
        SetText(ColStored, row, QString::number(rows[i].整列番号));
    }
    loading_ = was;
    UpdateRowDeleteButton();
}

void TemperatureProfileGrid::ClearEntries() { ShowEntries({}); }

int TemperatureProfileGrid::LastDataRow() const
{
    // Searches upward and ignores the hidden column. With rows 1 and 3 filled and row 2 blank the
    // result is 3.
    for (int r = MaxRows(); r >= 1; --r)
        for (int c = ColDepth; c <= ColTemperature; ++c)
            if (!GetText(c, r).trimmed().isEmpty()) return r;
    return 0;
}

std::vector<ProfileEntry> TemperatureProfileGrid::CollectEntries()
{
    std::vector<ProfileEntry> rows;
    const int last = LastDataRow();
    const bool was = loading_;
    loading_ = true;
    // A blank row between filled ones is collected too and takes its own number, so positions in
    // the grid and in the result agree.
    for (int row = 1; row <= last; ++row) {
        ProfileEntry e;
        e.水深 = MeasuredCellValue(GetText(ColDepth, row));
        e.水温 = MeasuredCellValue(GetText(ColTemperature, row));
        e.整列番号 = row;
        // WriteProfile counts from 1 in the same order, so after the save this hidden number is
        // the row's 整列番號.
        SetText(ColStored, row, QString::number(row));
        rows.push_back(e);
    }
    loading_ = was;
    return rows;
}

void TemperatureProfileGrid::UpdateRowDeleteButton()
{
    if (!rowDelete_) return;
    const int r = ActiveRow();
    rowDelete_->setEnabled(r >= 1 && r <= LastDataRow() && isEnabled());
}

bool TemperatureProfileGrid::DeleteActiveRow(const ProfileKey& key, const QString& question)
{
    const int row = ActiveRow();
    if (row < 1 || row > LastDataRow()) return false;
    if (!question.isEmpty() &&
        MsgBox(question + QStringLiteral("\r\n[ ") + QString::number(row) + QStringLiteral(" ] 行目を削除します。"), vbOKCancel | vbCritical,
               QStringLiteral("削除")) != vbOK)
        return false;
    const QString stored = GetText(ColStored, row).trimmed();
    // A row typed in but not yet saved has no stored number and skips the database. The stored row
    // goes first, so a failed delete leaves the grid untouched. Other rows keep their numbers:
    // removing 2 from 1, 2, 3 leaves 1 and 3 in the hidden column as well as in the table.
    if (!stored.isEmpty() && !DeleteProfileRow(key, vb::CLng(Value(stored)))) return false;
    const bool was = loading_;
    loading_ = true;
    SetRow(row);
    SetRow2(row);
    SetAction(ActionDeleteRow);
    // Restores the single empty row at the end: with two data rows left the grid gets three rows.
    SetMaxRows(std::max(1, LastDataRow() + 1));
    loading_ = was;
    UpdateRowDeleteButton();
    return true;
}

}  // namespace fendle
