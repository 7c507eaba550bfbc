/*
 * Finds key combinations of a child table that no parent table holds and writes the verdict and
 * the orphans to the result sheet. ChkDataComp_Check first loads the settings rows; GetDataCompSet
 * validates each one against the input database as it is read, so the later SQL is assembled from
 * names already checked. Each child table is then read as distinct key combinations, and each
 * combination costs one lookup built by GetDataCompSql. Findings stay in memory until the last
 * table is done, so a stopped or failed run leaves no verdict in row 4.
 */
#include "checktool/checks/ConsistencyCheck.h"

#include "checktool/checks/RunCheck.h"
#include "checktool/shell/ProgressForm.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/Settings.h"
#include "platform/db/DbError.h"
#include "platform/text/Vb.h"

namespace fendle::quandel {

namespace {

const QString kCode = QStringLiteral("業務コード");

// Quotes an identifier for SQL. Only table and column names go through here; values are bound as
// parameters.
QString consistencyCheckBr(const QString& name)
{
    return QLatin1Char('[') + name + QLatin1Char(']');
}

QString bracketedList(const QStringList& names)
{
    QStringList out;
    for (const QString& n : names) out << consistencyCheckBr(n);
    return out.join(QStringLiteral(", "));
}

// Throws instead of returning null, so callers use the reference without a test. GetDataCompSet
// and ChkDataComp_Check catch VbError and show it in a box.
Database& consistencyCheckInputDb()
{
    if (!AppDb.InputDb) throw DbError(3024, QStringLiteral("入力DBが開かれていません。"));
    return *AppDb.InputDb;
}

// A table without a definition gives false, the same answer as a missing column.
bool consistencyCheckHasColumn(const QString& table, const QString& column)
{
    const auto def = consistencyCheckInputDb().TableDefinition(table);
    return def && def->field(column) != nullptr;
}

// Every name of a settings row checked against the input file; names come
// back canonical.
void validate(DataCompSet& s)
{
    // Works in place and throws at the first name that fails, so a row enters the list complete or
    // not at all. The child table is settled first because the column tests below use its checked
    // name.
    Database& db = consistencyCheckInputDb();
    s.テーブル名 = db.CheckedTableName(s.テーブル名);
    if (!consistencyCheckHasColumn(s.テーブル名, kCode))
        throw DbError(3265, QStringLiteral("業務コードがありません: ") + s.テーブル名);
    // Without a parent the lookup would have no SELECT, and without a key its select list would be
    // empty.
    if (s.Parents().isEmpty()) throw DbError(3265, QStringLiteral("親テーブルが設定されていません: ") + s.テーブル名);
    if (s.Keys().isEmpty()) throw DbError(3265, QStringLiteral("キーフィールドが設定されていません: ") + s.テーブル名);
    for (size_t p = 1; p <= 2; ++p) {
        if (s.親テーブル名[p].isEmpty()) continue;
        s.親テーブル名[p] = db.CheckedTableName(s.親テーブル名[p]);
        // A parent need not carry the project code. This flag decides whether GetDataCompSql
        // filters that parent by project or searches it by the keys alone.
        s.親業務コード[p] = consistencyCheckHasColumn(s.親テーブル名[p], kCode);
    }
    for (size_t k = 1; k <= 4; ++k) {
        QString& key = s.キーフィールド名[k];
        if (key.isEmpty()) continue;
        // The child's form of the key name is kept and also used in the parents' SQL. The call for
        // each parent is made for its check alone; its result is dropped.
        key = db.CheckedColumnName(s.テーブル名, key);
        for (size_t p = 1; p <= 2; ++p)
            if (!s.親テーブル名[p].isEmpty()) db.CheckedColumnName(s.親テーブル名[p], key);
    }
}

}  // namespace

// Slot 0 is unused so that indexes match the numbered settings columns. Gaps close up: with slot 1
// empty and slot 2 set, the list has one entry.
QStringList DataCompSet::Parents() const
{
    QStringList out;
    for (size_t p = 1; p <= 2; ++p)
        if (!親テーブル名[p].isEmpty()) out << 親テーブル名[p];
    return out;
}

QStringList DataCompSet::Keys() const
{
    QStringList out;
    for (size_t k = 1; k <= 4; ++k)
        if (!キーフィールド名[k].isEmpty()) out << キーフィールド名[k];
    return out;
}

// Replaces the list. One bad row discards the rows read before it, so the check never runs on part
// of the settings.
bool GetDataCompSet(const GyomuData& g, std::vector<DataCompSet>& list)
{
    list.clear();
    QString sql = QStringLiteral("SELECT * FROM [データ整合性チェック設定] WHERE [SystemFlag] = ? AND [分野コード] = ? ");
    // Group 3 is split at No 100: a row numbered 99 belongs to 種別コード 1, one numbered 101 to any
    // other 種別コード, and 100 itself to neither.
    if (g.BCode == 3) sql += g.SCode == 1 ? QStringLiteral("AND [No] < 100 ") : QStringLiteral("AND [No] > 100 ");
    sql += QStringLiteral("ORDER BY [No]");
    // Any nonzero edition flag is folded to 1 before it is compared with SystemFlag.
    const SqlParams params{Value(AppConfig.Systemflag != 0 ? 1 : 0), Value(int(g.BCode))};
    RecordsetPtr rs;
    try {
        if (OpenRecordsetDb(AppDb.MasterDb.get(), QStringLiteral("データ整合性チェック設定"), rs, sql, true, kRsReadOnly,
                            params)) {
            for (; !rs->Eof(); rs->MoveNext()) {
                DataCompSet s;
                s.テーブル名 = rs->Fields(QStringLiteral("テーブル名")).StrOr().trimmed();
                for (size_t p = 1; p <= 2; ++p)
                    s.親テーブル名[p] = rs->Fields(QStringLiteral("親テーブル名") + QString::number(p)).StrOr().trimmed();
                for (size_t k = 1; k <= 4; ++k)
                    s.キーフィールド名[k] = rs->Fields(QStringLiteral("キーフィールド名") + QString::number(k)).StrOr().trimmed();
                validate(s);
                list.push_back(std::move(s));
            }
            CloseRecordset(rs);
        }
    } catch (const VbError& e) {
        CloseRecordset(rs);
        list.clear();
        ShowErrorMessage(e.info(), QStringLiteral("<GetDataCompSet>"));
        return false;
    }
    // An open that returned false also ends here, since the list is still empty.
    if (list.empty()) {
        ShowErrorMessage(QStringLiteral("調査データ整合性チェックの対象テーブルがありません。\r\n\r\n<GetDataCompSet>"), vbCritical);
        return false;
    }
    return true;
}

// For keys K1 and K2 with values 5 and Null, project 7 and one parent P that has the project code,
// the text is SELECT [K1], [K2] FROM [P] WHERE [業務コード] = ? AND [K1] = ? AND [K2] Is Null GROUP BY
// [K1], [K2], with parameters 7 and 5.
DataCompQuery GetDataCompSql(const DataCompSet& s, int32_t gcode, const QList<Value>& values)
{
    const QStringList keys = s.Keys();
    const QString keyList = bracketedList(keys);
    DataCompQuery q;
    QStringList parts;
    for (size_t p = 1; p <= 2; ++p) {
        const QString& parent = s.親テーブル名[p];
        if (parent.isEmpty()) continue;
        QStringList conditions;
        if (s.親業務コード[p]) {
            conditions << consistencyCheckBr(kCode) + QStringLiteral(" = ?");
            q.params.push_back(Value(int(gcode)));
        }
        for (int k = 0; k < keys.size(); ++k) {
            // A value list shorter than the key list is read as Null for the missing keys.
            const Value v = k < values.size() ? values[k] : Value::null();
            // In SQL an = comparison with Null is never true, so a bound Null would match no
            // parent row. This branch adds no parameter, which keeps placeholders and parameters
            // in step.
            if (v.isNull()) {
                conditions << consistencyCheckBr(keys[k]) + QStringLiteral(" Is Null");
            } else {
                conditions << consistencyCheckBr(keys[k]) + QStringLiteral(" = ?");
                q.params.push_back(v);
            }
        }
        parts << QStringLiteral("SELECT ") + keyList + QStringLiteral(" FROM ") + consistencyCheckBr(parent) + QStringLiteral(" WHERE ") +
                     conditions.join(QStringLiteral(" AND ")) + QStringLiteral(" GROUP BY ") + keyList;
    }
    // A row from either parent makes the union non-empty, which is all the caller tests.
    q.sql = parts.join(QStringLiteral(" UNION "));
    return q;
}

// With K1 = 5, K2 Null and parents P1 and P2, the second text reads "K1 = 5: K2 = のデータがP1 OR
// P2にありません。"
QStringList DataCompFinding(const DataCompSet& s, const QList<Value>& values)
{
    const QStringList keys = s.Keys();
    QStringList pieces;
    for (int k = 0; k < keys.size(); ++k) {
        const Value v = k < values.size() ? values[k] : Value::null();
        pieces << keys[k] + QStringLiteral(" = ") + (v.isNull() ? QString() : vb::CStr(v));
    }
    const QString parents = s.Parents().join(QStringLiteral(" OR "));
    return {s.テーブル名 + QStringLiteral(" > ") + parents,
            pieces.join(QStringLiteral(": ")) + QStringLiteral("のデータが") + parents + QStringLiteral("にありません。")};
}

bool ChkDataComp_Check(const GyomuData& g, xlsx::Worksheet* ws)
{
    WriteResultHead(ws, g);
    std::vector<DataCompSet> list;
    if (!GetDataCompSet(g, list)) {
        FitResultColumns(ws, 2, 4);
        return false;
    }
    f_Prog* prog = CheckProgress();
    if (prog) prog->SetTblMax(long(list.size()));
    QList<QStringList> findings;
    try {
        for (const DataCompSet& s : list) {
            if (CheckStopped()) return false;
            if (prog) prog->SetTblName(s.テーブル名);
            const QStringList keys = s.Keys();
            // The project code goes first, so key k is found in field k + 1 below. Grouping by the
            // same columns gives each combination once, however many child rows share it.
            const QString columns = bracketedList(QStringList{kCode} + keys);
            RecordsetPtr child;
            if (!OpenRecordset(s.テーブル名, child,
                               QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + consistencyCheckBr(s.テーブル名) +
                                   QStringLiteral(" WHERE [業務コード] = ? GROUP BY ") + columns + QStringLiteral(" ORDER BY ") +
                                   columns,
                               true, kRsReadOnly, {Value(int(g.GCode))}))
                return false;
            long combinations = 0;
            for (; !child->Eof(); child->MoveNext()) {
                // The stop request is polled at every 200th combination as well as once per table,
                // so one large table can still be cancelled.
                if (++combinations % 200 == 0 && CheckStopped()) {
                    CloseRecordset(child);
                    return false;
                }
                QList<Value> values;
                for (int k = 0; k < keys.size(); ++k) values << child->Fields(k + 1).Value();
                const DataCompQuery q = GetDataCompSql(s, child->Fields(0).LngOr(g.GCode), values);
                RecordsetPtr parent;
                // The first parent may be the empty slot; validate has made sure that at least one
                // of the two is set.
                if (!OpenRecordset(s.親テーブル名[1].isEmpty() ? s.親テーブル名[2] : s.親テーブル名[1], parent, q.sql, true,
                                   kRsReadOnly, q.params)) {
                    CloseRecordset(child);
                    return false;
                }
                if (parent->Eof()) findings << DataCompFinding(s, values);
                CloseRecordset(parent);
            }
            CloseRecordset(child);
            if (prog) prog->TableValCntUp();
        }
        // Reached only after every table was looked up, so an empty list here really means that no
        // orphan was found.
        ws->setText(4, 2, QStringLiteral("【テーブル間整合検査】"));
        ws->setText(4, 3, findings.isEmpty() ? QStringLiteral("合格") : QStringLiteral("不合格"));
        int row = 5;
        for (const QStringList& f : findings) {
            ws->setText(row, 3, f.value(0));
            ws->setText(row, 4, f.value(1));
            ++row;
        }
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<ChkDataComp_Check>"));
        return false;
    }
    FitResultColumns(ws, 2, 4);
    return true;
}

}  // namespace fendle::quandel
