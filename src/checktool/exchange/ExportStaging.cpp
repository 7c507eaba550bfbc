#include "checktool/exchange/ExportStaging.h"

#include "checktool/exchange/CsvWriter.h"
#include "checktool/exchange/ExportSql.h"
#include "checktool/shell/ProgressForm.h"
#include "checktool/shell/ToolState.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "platform/text/Vb.h"

namespace fendle::quandel {

namespace {

void report(const VbError& e, const QString& tag, bool always = false)
{
    ShowErrorMessage(e.info(), tag, vbCritical, true, always || ToolState().RunShowErrorFlag);
}

// Adds the staging row (project, level, code) unless it is there; the first name stays.
void stageTaxon(Database& db, int32_t gcode, int level, int32_t code, const QString& name)
{
    const SqlParams key{Value(static_cast<int>(gcode)), Value(static_cast<int>(code)), Value(level)};
    const Value n = db.Scalar(QStringLiteral("SELECT Count(*) FROM T_Exp目録情報 WHERE 業務コード = ? AND 種コード = ? AND 目録階層コード = ?"), key);
    if (vb::CLng(n) > 0) return;
    db.Execute(QStringLiteral("INSERT INTO T_Exp目録情報 (業務コード, 目録階層コード, 種コード, 種名, 特定種フラグ, 異名フラグ, 外来種フラグ) "
                              "VALUES (?, ?, ?, ?, False, False, False)"),
               {Value(static_cast<int>(gcode)), Value(level), Value(static_cast<int>(code)), TextOrNull(name)});
}

void setMessage(const QString& text)
{
    if (f_Prog* p = ExportProgress()) {
        p->SetTblName(QString());
        p->SetMsg(text);
    }
}

}  // namespace

bool ExportInit(int32_t gcode)
{
    for (const char16_t* t : {u"T_Exp水系_未掲載", u"T_Exp河川_未掲載", u"T_Expダムマスタ_未掲載", u"T_Exp目録情報",
                              u"T_Exp特定種地域指定_未掲載", u"T_Exp植生群落_未掲載"})
        if (!DeleteWhere(AppDb.InputDb, QString::fromUtf16(t), QStringLiteral("業務コード = ?"), {Value(static_cast<int>(gcode))}))
            return false;
    return true;
}

bool SaveExpTbl_Mok(const GyomuData& g, const ExportTblData& entry)
{
    RecordsetPtr rs;
    try {
        Database& db = *AppDb.InputDb;
        const QString table = db.CheckedTableName(entry.テーブル名);
        const QString nameField = db.CheckedColumnName(table, entry.種名フィールド);
        const auto def = db.TableDefinition(table);
        const bool hasLevel = def && def->field(QStringLiteral("目録階層コード"));
        QString columns = QStringLiteral("[%1].[種コード], [%1].[%2]").arg(table, nameField);
        if (hasLevel) columns += QStringLiteral(", [%1].[目録階層コード]").arg(table);
        QString sql;
        if (entry.親テーブル名.isEmpty()) {
            sql = QStringLiteral("SELECT %1 FROM [%2] WHERE [%2].[業務コード] = ? ").arg(columns, table);
        } else {
            const QString parent = db.CheckedTableName(entry.親テーブル名);
            const QString link = db.CheckedColumnName(table, entry.接続フィールド名);
            sql = QStringLiteral("SELECT %1 FROM [%2] INNER JOIN [%3] ON ([%2].[%4] = [%3].[%4]) WHERE [%3].[業務コード] = ? ")
                      .arg(columns, table, parent, link);
        }
        if (hasLevel) sql += QStringLiteral("AND [%1].[目録階層コード] Is Not Null ").arg(table);
        sql += QStringLiteral("AND [%1].[種コード] Is Not Null GROUP BY %2").arg(table, columns);
        if (!OpenRecordset(entry.テーブル名, rs, sql, true, kRsReadOnly, {Value(static_cast<int>(g.GCode))})) return false;
        while (!rs->Eof()) {
            const int level = hasLevel ? rs->Fields(2).LngOr(0) : 0;
            stageTaxon(db, g.GCode, level, rs->Fields(0).Lng(), GetFieldText(rs->Fields(1)));
            rs->MoveNext();
        }
        CloseRecordset(rs);
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        report(e, QStringLiteral("<SaveExpTbl_Mok>"));
        return false;
    }
}

bool GetMikeisaisSyu(int32_t gcode, int level, int32_t code)
{
    // The chain climbs at most the nine levels.
    for (; level >= 0 && level <= 8;) {
        const QString word = CatalogLevelWords()[static_cast<size_t>(level)];
        const QString table = word + QStringLiteral("_未掲載");
        RecordsetPtr rs;
        if (!OpenRecordset(table, rs, QStringLiteral("SELECT * FROM [%1] WHERE [%2] = ?").arg(table, word + QStringLiteral("コード")),
                           true, kRsReadOnly, {Value(static_cast<int>(code))}))
            return false;
        try {
            if (rs->Eof()) {
                CloseRecordset(rs);
                return false;
            }
            stageTaxon(*AppDb.InputDb, gcode, level, code, GetFieldText(rs->Fields(word + QStringLiteral("和名"))));
            int32_t up = 0;
            if (level < 8) up = rs->Fields(CatalogLevelWords()[static_cast<size_t>(level + 1)] + QStringLiteral("コード")).LngOr(0);
            CloseRecordset(rs);
            if (level == 8 || up < kFirstUnlistedTaxonCode) return true;
            ++level;
            code = up;
        } catch (const VbError& e) {
            CloseRecordset(rs);
            report(e, QStringLiteral("<GetMikeisaisSyu>"));
            return true;
        }
    }
    return true;
}

bool SaveExpTbl_Tok(int32_t, int32_t code, bool& found)
{
    found = false;
    try {
        const Value n = AppDb.InputDb->Scalar(QStringLiteral("SELECT Count(*) FROM 特定種_未掲載 WHERE 種コード = ?"), {Value(static_cast<int>(code))});
        found = vb::CLng(n) > 0;
        return true;
    } catch (const VbError& e) {
        report(e, QStringLiteral("<SaveExpTbl_Tok>"), true);
        return false;
    }
}

bool ExportMikeisaiInit(const GyomuData& g)
{
    try {
        Database& db = *AppDb.InputDb;
        const Value code(static_cast<int>(g.GCode));
        setMessage(QStringLiteral("未掲載情報【目録】の初期化中・・・"));
        RecordsetPtr rs;
        if (!OpenRecordset(QStringLiteral("T_Exp目録情報"), rs,
                           QStringLiteral("SELECT * FROM T_Exp目録情報 WHERE 業務コード = ? AND 種コード >= ? ORDER BY 目録階層コード, 種コード"),
                           true, kRsReadOnly, {code, Value(kFirstUnlistedTaxonCode)}))
            return false;
        while (!rs->Eof()) {
            GetMikeisaisSyu(g.GCode, rs->Fields(QStringLiteral("目録階層コード")).Lng(), rs->Fields(QStringLiteral("種コード")).Lng());
            rs->MoveNext();
        }
        CloseRecordset(rs);

        setMessage(QStringLiteral("未掲載情報【特定種】の初期化中・・・"));
        if (!OpenRecordset(QStringLiteral("T_Exp目録情報"), rs,
                           QStringLiteral("SELECT * FROM T_Exp目録情報 WHERE 業務コード = ? AND 目録階層コード = 0 AND 種コード < ? ORDER BY 種コード"),
                           true, kRsReadOnly, {code, Value(kFirstUnlistedTaxonCode)}))
            return false;
        while (!rs->Eof()) {
            const int32_t species = rs->Fields(QStringLiteral("種コード")).Lng();
            bool found = false;
            if (!SaveExpTbl_Tok(g.GCode, species, found)) {
                CloseRecordset(rs);
                return false;
            }
            if (found)
                db.Execute(QStringLiteral("UPDATE T_Exp目録情報 SET 特定種フラグ = True WHERE 業務コード = ? AND 目録階層コード = 0 AND 種コード = ?"),
                           {code, Value(static_cast<int>(species))});
            rs->MoveNext();
        }
        CloseRecordset(rs);
        if (OpenRecordset(QStringLiteral("T_重要種設定"), rs,
                          QStringLiteral("SELECT tm.特定種根拠文献コード, tm.特定種地域指定コード FROM T_重要種設定 ts INNER JOIN 特定種地域指定_未掲載 tm "
                                         "ON (ts.特定種地域指定コード = tm.特定種地域指定コード) WHERE ts.業務コード = ? "
                                         "ORDER BY tm.特定種根拠文献コード, tm.特定種地域指定コード"),
                          true, kRsReadOnly, {code})) {
            while (!rs->Eof()) {
                if (!SaveExpTbl_Key(g.GCode, QStringLiteral("特定種地域指定_未掲載"), QStringLiteral("特定種根拠文献コード"),
                                    GetFieldText(rs->Fields(0)), QStringLiteral("特定種地域指定コード"), GetFieldText(rs->Fields(1)))) {
                    CloseRecordset(rs);
                    return false;
                }
                rs->MoveNext();
            }
            CloseRecordset(rs);
        }

        struct FlagStep {
            const char16_t* message;
            const char16_t* table;
            const char16_t* nameField;
            const char16_t* flag;
        };
        const FlagStep steps[] = {
            {u"未掲載情報【異名】の初期化中・・・", u"異名_未掲載", u"異名和名", u"異名フラグ"},
            {u"未掲載情報【外来種】の初期化中・・・", u"外来種_未掲載", u"種名", u"外来種フラグ"},
        };
        for (const FlagStep& s : steps) {
            setMessage(QString::fromUtf16(s.message));
            if (!OpenRecordset(QStringLiteral("T_Exp目録情報"), rs,
                               QStringLiteral("SELECT * FROM T_Exp目録情報 WHERE 業務コード = ? AND 目録階層コード = 0 ORDER BY 種コード"), true,
                               kRsReadOnly, {code}))
                return false;
            while (!rs->Eof()) {
                const Value species = rs->Fields(QStringLiteral("種コード")).Value();
                const Value name = rs->Fields(QStringLiteral("種名")).Value();
                const Value n = db.Scalar(QStringLiteral("SELECT Count(*) FROM [%1] WHERE 種コード = ? AND [%2] = ?")
                                              .arg(QString::fromUtf16(s.table), QString::fromUtf16(s.nameField)),
                                          {species, name});
                if (vb::CLng(n) > 0)
                    db.Execute(QStringLiteral("UPDATE T_Exp目録情報 SET [%1] = True WHERE 業務コード = ? AND 目録階層コード = 0 AND 種コード = ?")
                                   .arg(QString::fromUtf16(s.flag)),
                               {code, species});
                rs->MoveNext();
            }
            CloseRecordset(rs);
        }
        setMessage(QString());
        return true;
    } catch (const VbError& e) {
        report(e, QStringLiteral("<ExportMikeisaiInit>"));
        return false;
    }
}

bool ExportTableMi(const GyomuData& g, const std::vector<ExportTblData>& list, const QString& path, bool& written)
{
    return detail::WriteCsvFile(g, list, path, written, true);
}

}  // namespace fendle::quandel
