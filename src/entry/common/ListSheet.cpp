#include "entry/common/ListSheet.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"

#include <algorithm>
#include <map>
#include <set>

namespace fendle {

namespace {

QString keyWhere(const ListSheetKey& key, SqlParams& params)
{
    QString where;
    params.clear();
    for (const auto& [column, value] : key.key) {
        where += (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + column + QStringLiteral(" = ?");
        params.push_back(value);
    }
    return where;
}

}  // namespace

void WriteListSheet(const ListSheetKey& key, const std::vector<ListSheetRow>& rows)
{
    SqlParams params;
    const QString where = keyWhere(key, params);
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(key.table, rs, QStringLiteral("SELECT * FROM ") + key.table + where + QStringLiteral(" ORDER BY 整列番号"), true, kRsDefault,
                           params))
            throw VbError(3011, key.table + QStringLiteral("を開けませんでした。"));
        // The stored rows by the number they carry, each used once.
        std::map<int32_t, std::vector<qint64>> byOrder;
        for (; !rs->Eof(); rs->MoveNext())
            if (!rs->Fields(QStringLiteral("整列番号")).IsNull()) byOrder[rs->Fields(QStringLiteral("整列番号")).Lng()].push_back(rs->RowId());
        int32_t position = 0;
        for (const ListSheetRow& row : rows) {
            ++position;
            auto it = row.storedOrder > 0 ? byOrder.find(row.storedOrder) : byOrder.end();
            if (it != byOrder.end() && !it->second.empty()) {
                const qint64 rowid = it->second.front();
                it->second.erase(it->second.begin());
                if (!rs->MoveToRowId(rowid)) throw VbError(3021, key.table + QStringLiteral("の行が見つかりません。"));
                rs->Edit();
            } else {
                rs->AddNew();
                for (const auto& [column, value] : key.key) rs->Fields(column) = value;
            }
            if (row.write) row.write(*rs);
            rs->Fields(QStringLiteral("整列番号")) = Value(static_cast<int>(position));
            rs->Update();
        }
        CloseRecordset(rs);
    } catch (...) {
        CloseRecordset(rs);
        throw;
    }
}

bool DeleteListSheetRow(const ListSheetKey& key, int32_t order)
{
    SqlParams params;
    const QString where = keyWhere(key, params);
    SqlParams withOrder = params;
    withOrder.push_back(Value(static_cast<int>(order)));
    try {
        WorkspaceTransaction tx;
        tx.require();
        // DeleteRecords shows its own box.
        if (!DeleteRecords(key.table, QStringLiteral("SELECT * FROM ") + key.table + where + QStringLiteral(" AND 整列番号 = ?"), -1, true, -1, withOrder))
            return false;
        AppDb.InputDb->Execute(QStringLiteral("UPDATE ") + key.table + QStringLiteral(" SET 整列番号 = 整列番号 - 1") + where + QStringLiteral(" AND 整列番号 > ?"),
                               withOrder);
        if (!MarkTableUpdated(key.table, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return false;
    }
}

void RemoveListGridRow(SpreadGrid* grid, int row, int activeCol, const std::function<int()>& lastDataRow)
{
    grid->SetRow(row);
    grid->SetRow2(row);
    grid->SetAction(ActionDeleteRow);
    grid->SetMaxRows(lastDataRow() + 1);
    for (int c = 1; c <= grid->MaxCols(); ++c) grid->SetText(c, grid->MaxRows(), QString());
    grid->SetActiveCell(activeCol, std::min(row, grid->MaxRows()));
}

void CloseOrderGap(SpreadGrid* grid, int col, int32_t order)
{
    for (int r = 1; r <= grid->MaxRows(); ++r) {
        const int32_t k = grid->GetText(col, r).toInt();
        if (k > order) grid->SetText(col, r, QString::number(k - 1));
    }
}

std::vector<int32_t> StoredOrders(const SpreadGrid* grid, int col, int last)
{
    std::vector<int32_t> orders;
    std::set<int32_t> taken;
    for (int r = 1; r <= last; ++r) {
        const int32_t stored = grid->GetText(col, r).toInt();
        // A stored number names one row; a second grid row showing it is a new one.
        orders.push_back(stored > 0 && taken.insert(stored).second ? stored : 0);
    }
    return orders;
}

int FindDuplicateRow(const SpreadGrid* grid, int firstCol, int lastCol, int last)
{
    for (int j = 2; j <= last; ++j)
        for (int i = 1; i < j; ++i) {
            bool same = true;
            for (int c = firstCol; c <= lastCol && same; ++c) same = grid->GetText(c, i) == grid->GetText(c, j);
            if (same) return j;
        }
    return 0;
}

void CodeChoiceList::Add(const QString& name, int32_t code)
{
    names_ << name;
    codes_.push_back(code);
}

void CodeChoiceList::Clear()
{
    names_.clear();
    codes_.clear();
}

QString CodeChoiceList::Joined(bool trailingTab) const
{
    QString list = names_.join(QLatin1Char('\t'));
    if (trailingTab && !names_.isEmpty()) list += QLatin1Char('\t');
    return list;
}

int CodeChoiceList::PositionOfCode(int32_t code) const
{
    for (size_t i = 0; i < codes_.size(); ++i)
        if (codes_[i] == code) return static_cast<int>(i);
    return -1;
}

int32_t CodeChoiceList::CodeAtPosition(int pos) const { return pos >= 0 && pos < Count() ? codes_[static_cast<size_t>(pos)] : -1; }

}  // namespace fendle
