/*
 * Records changes of survey data in two places: a dated stamp in T_データ更新日 and a row in a queue
 * table, WT_業務更新テーブル for projects or WT_文献更新テーブル for catalogue entries. A change comes in by table
 * name, is resolved to its registry row, and a check for remaining rows then decides whether stamp
 * and queue row are written or removed. MarkTableUpdated runs the queue step inside its own
 * savepoint, so the two stand or fall together. The checks return an empty optional when they
 * could not run, and callers must not read that as "no rows", because "no rows" deletes stamps.
 */
#include "foundation/ChangeTracking.h"

#include "foundation/ErrorBox.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/SharedState.h"
#include "foundation/TrackingCommon.h"
#include "platform/db/Recordset.h"

#include <QStringList>

namespace fendle {

namespace {

// The open calls take these names beside the SQL, and the SQL texts spell the tables out again, so
// a rename has to reach both.
const QString kRegistry = QStringLiteral("テーブル名称マスタ");
const QString kStamps = QStringLiteral("T_データ更新日");
const QString kGyomuQueue = QStringLiteral("WT_業務更新テーブル");
const QString kBunkenQueue = QStringLiteral("WT_文献更新テーブル");

void changeTrackingReport(const VbError& e) { ShowErrorMessage(&e.info(), QString()); }

// テーブル番号 is read without a fallback, unlike the other columns; it is the number under which stamps
// and queue rows are kept.
TableRegistryRow readRegistryRow(Recordset& rs)
{
    TableRegistryRow row;
    row.テーブル名称 = rs.Fields(QStringLiteral("テーブル名称")).StrOr();
    row.テーブル番号 = rs.Fields(QStringLiteral("テーブル番号")).Lng();
    row.様式分類コード = rs.Fields(QStringLiteral("様式分類コード")).IntOr(0);
    row.種のチェックの有無 = rs.Fields(QStringLiteral("種のチェックの有無")).IntOr(0);
    row.対応データ名 = rs.Fields(QStringLiteral("対応データ名")).StrOr();
    return row;
}

// Takes the first row of the query, so the ORDER BY of the caller's SQL decides which registration
// wins when several match. The row is reset on entry and again after an error, so with 0 or -1 it
// holds the defaults and no values of an earlier lookup.
int lookup(const QString& sql, const SqlParams& params, TableRegistryRow& row)
{
    row = TableRegistryRow();
    RecordsetPtr rs;
    try {
        if (!OpenRecordsetDb(AppDb.MasterDb, kRegistry, rs, sql, true, kRsReadOnly, params)) return -1;
        if (rs->Eof()) {
            CloseRecordset(rs);
            return 0;
        }
        row = readRegistryRow(*rs);
        CloseRecordset(rs);
        return 1;
    } catch (const VbError& e) {
        changeTrackingReport(e);
        CloseRecordset(rs);
        row = TableRegistryRow();
        return -1;
    }
}

// The survey-setting table of the open project's group, for result tables
// that hang off a setting.
QString settingTableFor(const QString& table)
{
    switch (GroupDigit(CurrentGyomu.分野コード)) {
    case 1: return QStringLiteral("T_魚類調査設定");
    case 2: return QStringLiteral("T_底生調査設定");
    case 3:
        // Group 3 has two setting tables: T_植物相調査結果 hangs off the first, every other table name of
        // the group falls to the second.
        return table == QStringLiteral("T_植物相調査結果") ? QStringLiteral("T_植物相調査設定")
                                                           : QStringLiteral("T_植物組成調査設定");
    case 4: return QStringLiteral("T_鳥類調査設定");
    case 5: return QStringLiteral("T_両爬哺調査設定");
    case 6: return QStringLiteral("T_昆虫調査設定");
    case 7: return QStringLiteral("T_プランクトン調査設定");
    // The empty name makes HasProjectRows raise an error instead of answering that there are no
    // rows.
    default: return QString();
    }
}

// A table name cannot be bound to a ? parameter, so it is put into the SQL text. Callers pass
// names that have been through CheckedInputTable.
QString changeTrackingBracket(const QString& name) { return QLatin1Char('[') + name + QLatin1Char(']'); }

}  // namespace

// A negative sheetClass drops the class condition; the lowest number then wins, and within it the
// lowest class. With rows (12, class 3) and (12, class 1) for one name, the result is class 1.
int LookupTableRegistry(const QString& tableName, TableRegistryRow& row, int sheetClass)
{
    const QString name = CanonicalTableText(tableName);
    if (sheetClass < 0)
        return lookup(QStringLiteral("SELECT * FROM テーブル名称マスタ WHERE テーブル名称 = ? ORDER BY テーブル番号, 様式分類コード"),
                      {Value(name)}, row);
    return lookup(QStringLiteral("SELECT * FROM テーブル名称マスタ WHERE テーブル名称 = ? AND 様式分類コード = ? ORDER BY テーブル番号"),
                  {Value(name), Value(sheetClass)}, row);
}

// A number registered under several sheet classes gives the row of the lowest class.
int LookupTableNumber(int32_t tableNo, TableRegistryRow& row)
{
    return lookup(QStringLiteral("SELECT * FROM テーブル名称マスタ WHERE テーブル番号 = ? ORDER BY 様式分類コード"),
                  {Value(static_cast<int>(tableNo))}, row);
}

// key chooses the query. -1 searches the table's own 業務コード column and is tested first, whatever
// the table; for T_植生断面調査結果 another key is the 調査断面ID to look for; for the remaining tables its
// value is not used, since the join to the setting table covers the whole project. So key 57 and
// key 0 give the same answer for a fish result table.
std::optional<bool> HasProjectRows(const QString& tableName, int32_t key)
{
    const int32_t p = CurrentGyomu.業務コード;
    RecordsetPtr rs;
    try {
        const QString table = CheckedInputTable(tableName);
        QString sql;
        SqlParams params;
        if (key == -1) {
            sql = QStringLiteral("SELECT 業務コード FROM %1 WHERE 業務コード = ?").arg(changeTrackingBracket(table));
            params = {Value(static_cast<int>(p))};
        } else if (table == QStringLiteral("T_植生断面調査結果")) {
            sql = QStringLiteral("SELECT 調査断面ID FROM T_植生断面調査結果 WHERE 調査断面ID = ?");
            params = {Value(static_cast<int>(key))};
        } else {
            const QString settingName = settingTableFor(table);
            // Without a setting table there is no way to reach the project. Answering false here
            // would make MarkTableUpdated delete a stamp whose rows may still exist.
            if (settingName.isEmpty())
                throw DbError(kJetTableNotFound, QStringLiteral("調査設定テーブルが決まりません（分野コード %1）。").arg(CurrentGyomu.分野コード));
            const QString setting = CheckedInputTable(settingName);
            sql = QStringLiteral("SELECT %1.調査設定ID FROM %1 INNER JOIN %2 ON %1.調査設定ID = %2.調査設定ID WHERE %2.業務コード = ?")
                      .arg(changeTrackingBracket(table), changeTrackingBracket(setting));
            params = {Value(static_cast<int>(p))};
        }
        if (!OpenRecordset(table, rs, sql, true, kRsReadOnly, params)) return std::nullopt;
        // One row settles the question, so the set is neither walked nor counted.
        const bool any = !rs->Eof();
        CloseRecordset(rs);
        return any;
    } catch (const VbError& e) {
        changeTrackingReport(e);
        CloseRecordset(rs);
        return std::nullopt;
    }
}

std::optional<int32_t> ProjectStampKey(const QString& tableName)
{
    RecordsetPtr rs;
    try {
        const QString table = CheckedInputTable(tableName);
        const auto def = AppDb.InputDb->TableDefinition(table);
        // The table's definition is asked before its name, so a 業務コード column leads to -1 for
        // whatever table has it. A table without a definition falls through to the tests below.
        if (def && def->field(QStringLiteral("業務コード"))) return -1;
        if (table != QStringLiteral("T_植生断面調査結果")) return 0;
        // The join leaves sections that belong to the project and still have result rows, and the
        // ordering makes the smallest ID the answer: sections 8 and 5 give 5. One such section is
        // enough for HasProjectRows to find the table still in use.
        if (!OpenRecordset(table, rs,
                           QStringLiteral("SELECT R.調査断面ID FROM T_植生断面調査結果 AS R INNER JOIN T_植生断面調査回 AS K "
                                          "ON R.調査断面ID = K.調査断面ID WHERE K.業務コード = ? ORDER BY R.調査断面ID"),
                           true, kRsReadOnly, {Value(static_cast<int>(CurrentGyomu.業務コード))}))
            return std::nullopt;
        const int32_t section = rs->Eof() ? 0 : rs->Fields(0).Lng();
        CloseRecordset(rs);
        return section;
    } catch (const VbError& e) {
        changeTrackingReport(e);
        CloseRecordset(rs);
        return std::nullopt;
    }
}

// True means either that the stamp and queue are up to date or that the table needs none; false
// means that nothing of this call stands. The project comes from CurrentGyomu, and the sheet class
// is that of the first registry row, since the lookup is given no class.
bool MarkTableUpdated(const QString& tableName, int32_t key)
{
    TableRegistryRow reg;
    const int found = LookupTableRegistry(tableName, reg);
    if (found < 0) return false;
    if (found == 0 || reg.テーブル番号 == -1) return true;
    // Sheet class 0 is stamped for table number 1 alone. Class 0 with number 7 ends here; class 0
    // with number 1 goes on, and SetGyomuUpdate files it under kUpdateClassZero.
    if (reg.様式分類コード == 0 && reg.テーブル番号 != 1) return true;

    const int32_t p = CurrentGyomu.業務コード;
    RecordsetPtr rs;
    try {
        // Each return before sp.commit() leaves this scope uncommitted, which withdraws a stamp
        // already written when the queue step fails.
        WorkspaceTransaction sp;
        sp.require();
        // A check that could not run leaves the stamps as they are.
        const std::optional<bool> remaining = HasProjectRows(tableName, key);
        if (!remaining) return false;
        if (!OpenRecordset(kStamps, rs,
                           QStringLiteral("SELECT * FROM T_データ更新日 WHERE 業務コード = ? AND テーブル番号 = ? AND 様式分類コード = ?"),
                           true, kRsDefault,
                           {Value(static_cast<int>(p)), Value(static_cast<int>(reg.テーブル番号)), Value(static_cast<int>(reg.様式分類コード))}))
            return false;
        if (*remaining) {
            if (rs->Eof()) {
                // A new stamp needs all three key columns of the query above, or the next call
                // would not find it and would add another. An existing one keeps its key and gets
                // a new date.
                rs->AddNew();
                rs->Fields(QStringLiteral("業務コード")) = Value(static_cast<int>(p));
                rs->Fields(QStringLiteral("テーブル番号")) = Value(static_cast<int>(reg.テーブル番号));
                rs->Fields(QStringLiteral("様式分類コード")) = Value(static_cast<int>(reg.様式分類コード));
            } else {
                rs->Edit();
            }
            // The stamp holds the date alone, whereas the queue row written by SetGyomuUpdate
            // holds date and time.
            rs->Fields(QStringLiteral("更新日")) = Value(TrackingNow().date());
            rs->Update();
        } else {
            // No rows are left, so each stamp matching the key goes, duplicates included. The
            // guard keeps MoveFirst off an empty set.
            if (!rs->Eof()) rs->MoveFirst();
            while (!rs->Eof()) {
                rs->Delete();
                rs->MoveNext();
            }
        }
        CloseRecordset(rs);
        // The same verdict goes to the queue: rows remaining add or refresh the queue row, none
        // remaining removes it. The commit has to wait for this result.
        if (!QueueGyomuUpdate(p, reg.様式分類コード, reg.種のチェックの有無, reg.テーブル番号, kUpdateData, *remaining))
            return false;
        sp.commit();
        return true;
    } catch (const VbError& e) {
        changeTrackingReport(e);
        CloseRecordset(rs);
        return false;
    }
}

// Filters, then hands over in a different order: kind is the fifth argument here and the second of
// SetGyomuUpdate. All the numbers convert to each other silently, so a swapped pair would still
// compile. MarkSpeciesChecked calls SetGyomuUpdate directly and so records check setting 2 past
// this filter.
bool QueueGyomuUpdate(int32_t gyomuCode, int sheetClass, int checkSetting, int32_t tableNo, int kind, bool add)
{
    if (checkSetting == 2) return true;  // such tables are never queued
    return SetGyomuUpdate(gyomuCode, kind, sheetClass, tableNo, checkSetting, add);
}

// A queue row is identified by project, kind, sheet class, table number and check setting.
// Repeating an event refreshes 更新日 of its row instead of adding a second one.
bool SetGyomuUpdate(int32_t gyomuCode, int kind, int sheetClass, int32_t tableNo, int checkSetting, bool add)
{
    // The kind is replaced before the query, so search and insert use the same key: kUpdateData
    // with class 0 is both looked up and stored as kUpdateClassZero. Moving this below the query
    // would break that match.
    if (sheetClass == 0) kind = kUpdateClassZero;
    RecordsetPtr rs;
    try {
        WorkspaceTransaction sp;
        sp.require();
        if (!OpenRecordset(kGyomuQueue, rs,
                           QStringLiteral("SELECT * FROM WT_業務更新テーブル WHERE 業務コード = ? AND 更新区分 = ? AND 様式分類コード = ? "
                                          "AND テーブル番号 = ? AND 種のチェックの有無 = ?"),
                           true, kRsDefault,
                           {Value(static_cast<int>(gyomuCode)), Value(kind), Value(sheetClass), Value(static_cast<int>(tableNo)),
                            Value(checkSetting)}))
            return false;  // nothing could be written
        if (add) {
            if (rs->Eof()) {
                rs->AddNew();
                rs->Fields(QStringLiteral("業務コード")) = Value(static_cast<int>(gyomuCode));
                rs->Fields(QStringLiteral("更新区分")) = Value(kind);
                rs->Fields(QStringLiteral("様式分類コード")) = Value(sheetClass);
                rs->Fields(QStringLiteral("テーブル番号")) = Value(static_cast<int>(tableNo));
                rs->Fields(QStringLiteral("種のチェックの有無")) = Value(checkSetting);
            } else {
                rs->Edit();
            }
            rs->Fields(QStringLiteral("更新日")) = Value(TrackingNow());
            rs->Update();
        } else if (!rs->Eof()) {
            // One Delete does for a unique key: the branch above inserts only when no row matches
            // the same five columns.
            rs->MoveFirst();
            rs->Delete();
        }
        CloseRecordset(rs);
        sp.commit();
        return true;
    } catch (const VbError& e) {
        changeTrackingReport(e);
        CloseRecordset(rs);
        return false;
    }
}

// An empty name and an unregistered table both count as success with nothing queued. The check
// setting is stored as 2 whatever the registry row says.
bool MarkSpeciesChecked(int32_t gyomuCode, const QString& tableName)
{
    if (tableName.isEmpty()) return true;
    TableRegistryRow reg;
    const int found = LookupTableRegistry(tableName, reg);
    if (found < 0) return false;
    if (found == 0) return true;
    return SetGyomuUpdate(gyomuCode, kUpdateChecked, reg.様式分類コード, reg.テーブル番号, 2, true);
}

// Aggregation concerns no single table, so number and check setting are 0 and the sheet class
// tells the project's rows apart.
bool MarkAggregated(int32_t gyomuCode, int sheetClass)
{
    return SetGyomuUpdate(gyomuCode, kUpdateAggregated, sheetClass, 0, 0, true);
}

// A sectionId other than 0 moves the search to 区間ID, and catalogCode is then not looked at: (7, 0)
// searches カタログコード 7, (7, 31) searches 区間ID 31.
std::optional<bool> HasCatalogRows(const QString& tableName, int32_t catalogCode, int32_t sectionId)
{
    RecordsetPtr rs;
    try {
        const QString table = CheckedInputTable(tableName);
        const bool bySection = sectionId != 0;
        const QString sql = bySection ? QStringLiteral("SELECT 区間ID FROM %1 WHERE 区間ID = ?").arg(changeTrackingBracket(table))
                                      : QStringLiteral("SELECT カタログコード FROM %1 WHERE カタログコード = ?").arg(changeTrackingBracket(table));
        if (!OpenRecordset(table, rs, sql, true, kRsReadOnly, {Value(static_cast<int>(bySection ? sectionId : catalogCode))}))
            return std::nullopt;
        const bool any = !rs->Eof();
        CloseRecordset(rs);
        return any;
    } catch (const VbError& e) {
        changeTrackingReport(e);
        CloseRecordset(rs);
        return std::nullopt;
    }
}

// Tables with check setting 2 are queued here under kUpdateChecked, where QueueGyomuUpdate would
// leave them out. The queue row is kept under catalogCode even when a section decided the check.
bool MarkLiteratureUpdated(const QString& tableName, int32_t catalogCode, int32_t sectionId)
{
    TableRegistryRow reg;
    const int found = LookupTableRegistry(tableName, reg);
    if (found < 0) return false;
    if (found == 0) return true;
    const int kind = reg.種のチェックの有無 == 2 ? kUpdateChecked : kUpdateData;
    const std::optional<bool> add = HasCatalogRows(tableName, catalogCode, sectionId);
    if (!add) return false;
    return SetLiteratureUpdate(QString::number(catalogCode), reg.種のチェックの有無, reg.テーブル番号, kind, *add);
}

// The whole list is parsed before the savepoint opens, so one bad part refuses the call with
// nothing written. "12, 15,,20" gives 12, 15 and 20: empty parts are skipped and blanks trimmed,
// but a part made of blanks alone is refused.
bool SetLiteratureUpdate(const QString& catalogCodes, int checkSetting, int32_t tableNo, int kind, bool add)
{
    QList<Value> codes;
    for (const QString& part : catalogCodes.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const long code = part.trimmed().toLong(&ok);
        if (!ok) {
            ShowErrorMessage(QStringLiteral("カタログコードが不正です：") + part.trimmed());
            return false;
        }
        codes.append(Value(code));
    }
    if (codes.isEmpty()) return true;  // no catalogue entry: nothing to record
    RecordsetPtr rs;
    try {
        WorkspaceTransaction sp;
        sp.require();
        if (!OpenRecordset(kBunkenQueue, rs,
                           QStringLiteral("SELECT * FROM WT_文献更新テーブル WHERE カタログコード IN (?) AND 更新区分 = ? "
                                          "AND テーブル番号 = ? AND 種のチェックの有無 = ?"),
                           true, kRsDefault,
                           {SqlParam::List(codes), Value(kind), Value(static_cast<int>(tableNo)), Value(checkSetting)}))
            return false;  // nothing could be written
        if (add) {
            // Taken once, so all codes of one call carry the same time.
            const QDateTime now = TrackingNow();
            for (const Value& code : codes) {
                // The query has already fixed kind, table number and check setting, so the code
                // alone identifies a row within this set.
                rs->FindFirst(QStringLiteral("カタログコード = ?"), {code});
                if (rs->NoMatch()) {
                    rs->AddNew();
                    rs->Fields(QStringLiteral("カタログコード")) = code;
                    rs->Fields(QStringLiteral("更新区分")) = Value(kind);
                    rs->Fields(QStringLiteral("テーブル番号")) = Value(static_cast<int>(tableNo));
                    rs->Fields(QStringLiteral("種のチェックの有無")) = Value(checkSetting);
                } else {
                    rs->Edit();
                }
                rs->Fields(QStringLiteral("更新日")) = Value(now);
                rs->Update();
            }
        } else {
            // The set holds just the rows of the listed codes, so emptying it removes them all.
            if (!rs->Eof()) rs->MoveFirst();
            while (!rs->Eof()) {
                rs->Delete();
                rs->MoveNext();
            }
        }
        CloseRecordset(rs);
        sp.commit();
        return true;
    } catch (const VbError& e) {
        changeTrackingReport(e);
        CloseRecordset(rs);
        return false;
    }
}

// Queues a finished species check for each catalogue entry of the project's previous survey. The
// codes are collected and their recordset closed before the write, then joined to the text
// SetLiteratureUpdate expects: 12 and 15 become "12,15".
bool MarkPreviousSurveyChecked(int32_t gyomuCode, const QString& tableName)
{
    if (tableName.isEmpty()) return true;
    // One of two literals, which is why it goes into the SQL without CheckedInputTable.
    const QString catalogTable = IsDamEdition() ? QStringLiteral("T_前回調査_ダム湖") : QStringLiteral("T_前回調査");
    QStringList codes;
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(catalogTable, rs,
                           QStringLiteral("SELECT カタログコード FROM %1 WHERE 業務コード = ?").arg(catalogTable), true,
                           kRsReadOnly, {Value(static_cast<int>(gyomuCode))}))
            return false;
        while (!rs->Eof()) {
            codes << QString::number(rs->Fields(0).Lng());
            rs->MoveNext();
        }
        CloseRecordset(rs);
    } catch (const VbError& e) {
        changeTrackingReport(e);
        CloseRecordset(rs);
        return false;
    }
    TableRegistryRow reg;
    const int found = LookupTableRegistry(tableName, reg);
    if (found < 0) return false;
    // The registry is asked even when the project has no catalogue entries, so an unreadable
    // registry still returns false.
    if (found == 0 || codes.isEmpty()) return true;
    return SetLiteratureUpdate(codes.join(QLatin1Char(',')), 2, reg.テーブル番号, kUpdateChecked, true);
}

// Does the stamp half of MarkTableUpdated on a set the caller owns: it is neither opened nor
// closed here, and no savepoint is taken, so undoing a failed deletion is up to the caller's
// transaction. The registry is searched for the menu stage only; a table registered under other
// classes alone returns true without a stamp.
bool StampUpdateDateInSet(Recordset* stamps, const QString& tableName, int32_t key)
{
    const int stage = SurveyContext.MenuStage;
    TableRegistryRow reg;
    const int found = LookupTableRegistry(tableName, reg, stage);
    if (found < 0) return false;
    if (found == 0) return true;
    // Tested after the registry, so an unregistered table succeeds even without a set.
    if (!stamps) return false;
    try {
        const std::optional<bool> remaining = HasProjectRows(tableName, key);
        if (!remaining) return false;  // the stamps stay as they are
        // 業務コード is missing from the criterion because the set holds one project's rows; with a
        // wider set, stamps of other projects would be changed or deleted.
        const SqlParams match = {Value(static_cast<int>(reg.テーブル番号)), Value(stage)};
        const QString criterion = QStringLiteral("テーブル番号 = ? AND 様式分類コード = ?");
        if (*remaining) {
            stamps->FindFirst(criterion, match);
            if (stamps->NoMatch()) {
                stamps->AddNew();
                stamps->Fields(QStringLiteral("業務コード")) = Value(static_cast<int>(CurrentGyomu.業務コード));
                stamps->Fields(QStringLiteral("テーブル番号")) = Value(static_cast<int>(reg.テーブル番号));
                stamps->Fields(QStringLiteral("様式分類コード")) = Value(stage);
            } else {
                stamps->Edit();
            }
            stamps->Fields(QStringLiteral("更新日")) = Value(TrackingNow().date());
            stamps->Update();
        } else {
            // The set also holds the stamps of the project's other tables, so the deletion moves
            // by criterion. The plain MoveNext loop of MarkTableUpdated would clear them all here.
            stamps->FindFirst(criterion, match);
            while (!stamps->NoMatch()) {
                stamps->Delete();
                stamps->FindNext(criterion, match);
            }
        }
        return true;
    } catch (const VbError& e) {
        changeTrackingReport(e);
        return false;
    }
}

// False also covers an unregistered table and a failed read. The sheet class is not compared, so a
// stamp of any class under the table's number counts.
bool HasTableStamp(const QString& tableName, int32_t gyomuCode)
{
    TableRegistryRow reg;
    if (LookupTableRegistry(tableName, reg) != 1) return false;
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(kStamps, rs, QStringLiteral("SELECT 業務コード FROM T_データ更新日 WHERE 業務コード = ? AND テーブル番号 = ?"),
                           true, kRsReadOnly, {Value(static_cast<int>(gyomuCode)), Value(static_cast<int>(reg.テーブル番号))}))
            return false;
        const bool any = !rs->Eof();
        CloseRecordset(rs);
        return any;
    } catch (const VbError& e) {
        changeTrackingReport(e);
        CloseRecordset(rs);
        return false;
    }
}

}  // namespace fendle
