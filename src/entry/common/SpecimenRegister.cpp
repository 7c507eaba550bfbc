#include "entry/common/SpecimenRegister.h"

#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"

#include <QDate>

namespace fendle {

namespace {

Value identity(int64_t id) { return Value(static_cast<double>(id)); }

}  // namespace

long WriteRegister(const RegisterTable& t, const Value& project, std::vector<RegisterRow>& rows, const std::set<int64_t>& shown)
{
    Database& db = *AppDb.InputDb;
    std::set<int64_t> stored;
    RecordsetPtr rs;
    if (!OpenRecordset(t.table, rs, QStringLiteral("SELECT ") + t.idColumn + QStringLiteral(" FROM ") + t.table + QStringLiteral(" WHERE 業務コード = ?"), true,
                       kRsReadOnly, {project}))
        throw VbError(3011, t.table + QStringLiteral("を開けませんでした。"));
    for (; !rs->Eof(); rs->MoveNext()) stored.insert(static_cast<int64_t>(rs->Fields(0).Value().rawNumber()));
    CloseRecordset(rs);

    QStringList sets, marks;
    for (const QString& c : t.columns) {
        sets << c + QStringLiteral(" = ?");
        marks << QStringLiteral("?");
    }
    const QString update = QStringLiteral("UPDATE ") + t.table + QStringLiteral(" SET ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") +
                           t.idColumn + QStringLiteral(" = ? AND 業務コード = ?");
    const QString insert = QStringLiteral("INSERT INTO ") + t.table + QStringLiteral(" (業務コード, ") + t.columns.join(QStringLiteral(", ")) +
                           QStringLiteral(") VALUES (?, ") + marks.join(QStringLiteral(", ")) + QStringLiteral(")");
    long written = 0;
    std::set<int64_t> kept;
    for (RegisterRow& row : rows) {
        long n = 0;
        if (row.id > 0 && stored.count(row.id)) {
            SqlParams all = row.values;
            all.push_back(identity(row.id));
            all.push_back(project);
            n = db.Execute(update, all);
        }
        if (n == 0) {
            SqlParams all = {project};
            all.insert(all.end(), row.values.begin(), row.values.end());
            n = db.Execute(insert, all);
            if (n != 1) throw VbError(3021, t.table + QStringLiteral("の行を書き込めませんでした。"));
            row.id = static_cast<int64_t>(db.Scalar(QStringLiteral("SELECT Max(") + t.idColumn + QStringLiteral(") FROM ") + t.table).rawNumber());
        }
        kept.insert(row.id);
        written += n;
    }
    // Stored rows no grid row refers to any more (a register replaced by the
    // automatic fetch) leave with this save; a row emptied on screen keeps its.
    for (int64_t id : stored) {
        if (kept.count(id) || shown.count(id)) continue;
        written += db.Execute(QStringLiteral("DELETE FROM ") + t.table + QStringLiteral(" WHERE ") + t.idColumn + QStringLiteral(" = ? AND 業務コード = ?"),
                              {identity(id), project});
    }
    return written;
}

bool DeleteRegisterRow(const RegisterTable& t, const Value& project, int64_t id)
{
    return DeleteRecords(t.table, QStringLiteral("SELECT * FROM ") + t.table + QStringLiteral(" WHERE 業務コード = ? AND ") + t.idColumn + QStringLiteral(" = ?"),
                         -1, true, -1, {project, identity(id)});
}

bool ReadResultSpeciesNames(const QStringList& resultTables, const QString& settingTable, int32_t project, QStringList& names)
{
    names.clear();
    QStringList parts;
    SqlParams params;
    for (const QString& results : resultTables) {
        parts << QStringLiteral("SELECT ") + results + QStringLiteral(".種名 FROM ") + settingTable + QStringLiteral(" INNER JOIN ") + results +
                     QStringLiteral(" ON ") + settingTable + QStringLiteral(".調査設定ID = ") + results + QStringLiteral(".調査設定ID WHERE ") + settingTable +
                     QStringLiteral(".業務コード = ? AND ") + results + QStringLiteral(".種名 Is Not Null");
        params.push_back(Value(static_cast<int>(project)));
    }
    if (parts.isEmpty()) return true;
    RecordsetPtr rs;
    if (!OpenRecordset(resultTables.front(), rs, parts.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY 種名"), false, kRsReadOnly, params))
        return false;
    std::set<QString> seen;
    for (; !rs->Eof(); rs->MoveNext()) {
        const QString name = rs->Fields(0).StrOr();
        if (!name.isEmpty() && seen.insert(name).second) names << name;
    }
    CloseRecordset(rs);
    return true;
}

bool LoadRegisterStaff(int32_t project, std::vector<RegisterStaff>& staff)
{
    staff.clear();
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(QStringLiteral("T_調査担当者"), rs, QStringLiteral("SELECT 氏名, 所属 FROM T_調査担当者 WHERE 業務コード = ? ORDER BY 整列番号"),
                           false, kRsReadOnly, {Value(static_cast<int>(project))}))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) staff.push_back({rs->Fields(QStringLiteral("氏名")).StrOr(), rs->Fields(QStringLiteral("所属")).StrOr()});
        CloseRecordset(rs);
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return false;
    }
}

QString RegisterDateText(const Value& v)
{
    if (v.isNull() || v.isEmpty()) return QString();
    if (v.isDate()) return v.rawDate().date().toString(QStringLiteral("yyyy/MM/dd"));
    return vb::Format(v, QStringLiteral("yyyy/mm/dd"));
}

Value RegisterDateValue(const QString& text)
{
    if (text.isEmpty()) return Value();
    QDate d = QDate::fromString(text, QStringLiteral("yyyy/MM/dd"));
    if (!d.isValid()) d = QDate::fromString(text, QStringLiteral("yyyy/M/d"));
    if (!d.isValid()) throw VbError(13, QStringLiteral("日付を読めません: ") + text);
    return Value(QDateTime(d, QTime(0, 0)));
}

}  // namespace fendle
