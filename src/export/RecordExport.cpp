// The record export: the rows of one input table of a project read into the
// texts of CSV record lines, by the export column catalogue, and the value
// conversion by column kind.

#include "export/ProjectCsvExport.h"

#include "export/ExportCommon.h"
#include "export/SchemaColumns.h"
#include "foundation/DbAccess.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"

#include <limits>

namespace fendle {

namespace {

// Result tables read through their survey-setting table, with the unit keys
// the catalogue lists ahead of the table's own columns.
struct JoinRow {
    const char16_t* tables;   // separated by blanks
    const char16_t* setting;
    const char16_t* head;
};

// The benthic collection's environment detail is not a column of the setting
// table; the schema columns read it from the collection's spot row.
const JoinRow kJoins[] = {
    {u"T_魚類調査結果 T_魚類調査方法", u"T_魚類調査設定", u"SELECT 調査地区, 調査回, 箇所番号, "},
    {u"T_底生調査結果", u"T_底生調査設定", u"SELECT 調査地区, 調査回, 箇所番号, 底生調査区分コード, コドラート番号, "},
    {u"T_植物相調査結果", u"T_植物相調査設定", u"SELECT 調査地区, 調査回, "},
    {u"T_植物組成調査結果", u"T_植物組成調査設定", u"SELECT 調査地区, 調査回, "},
    {u"T_鳥類調査結果", u"T_鳥類調査設定", u"SELECT 調査地区, 調査回, 箇所番号, "},
    {u"T_両爬哺調査結果F T_両爬哺調査結果T T_両爬哺調査種類T", u"T_両爬哺調査設定", u"SELECT 調査地区, 調査回, "},
    {u"T_昆虫調査結果", u"T_昆虫調査設定", u"SELECT 調査地区, 調査回, 採集番号, "},
};

// Lone CR and LF break a line of the file as CR LF does: each becomes "\\" too.
QString escapeBreaks(const QString& text)
{
    QString out = EscapeLineBreaks(text, 0).rawString();
    out.replace(u'\r', QStringLiteral("\\\\"));
    out.replace(u'\n', QStringLiteral("\\\\"));
    return out;
}

}  // namespace

QString GetCsvJoinSql(const QString& table, int32_t gyomuCode, int selector, SqlParams& params)
{
    params.clear();
    if (table == u"T_前回調査") {
        params.emplace_back(Value(gyomuCode));
        return QStringLiteral("SELECT * FROM T_前回調査 WHERE 業務コード = ?");
    }
    if (table == u"T_前回調査データ") {
        // The records belong to the project through their previous survey.
        params.emplace_back(Value(gyomuCode));
        return QStringLiteral("SELECT T_前回調査データ.* FROM T_前回調査データ INNER JOIN T_前回調査 ON T_前回調査データ.カタログコード = "
                              "T_前回調査.カタログコード WHERE T_前回調査.業務コード = ?");
    }
    for (const JoinRow& j : kJoins) {
        if (!QString::fromUtf16(j.tables).split(u' ').contains(table)) continue;
        const QString setting = QString::fromUtf16(j.setting);
        params.emplace_back(Value(gyomuCode));
        return QString::fromUtf16(j.head) + QStringLiteral("%1.* FROM %1 INNER JOIN %2 ON %1.調査設定ID = %2.調査設定ID WHERE 業務コード = ?").arg(table, setting);
    }
    const bool fishCheck = table == u"T_魚類種名エラーチェック情報";
    if ((fishCheck || table == u"T_底生種名エラーチェック情報") && selector == 1) {
        const QString d = fishCheck ? QStringLiteral("T_魚類調査地区") : QStringLiteral("T_底生調査地区");
        const QString r = fishCheck ? QStringLiteral("T_魚類調査回") : QStringLiteral("T_底生調査回");
        params.emplace_back(Value(selector));
        params.emplace_back(Value(gyomuCode));
        // (Our benthic check rows keep no collection kind or quadrat, so the
        // combined 区分コドラート column has nothing to be made of.)
        return QStringLiteral("SELECT %1.地区番号, %2.季節コード, %3.* FROM (%1 INNER JOIN %3 ON (%1.業務コード = %3.業務コード) AND (%1.調査地区 = "
                              "%3.調査地区)) INNER JOIN %2 ON (%3.業務コード = %2.業務コード) AND (%3.調査地区 = %2.調査地区) AND (%3.調査回 = "
                              "%2.調査回) Where ((%3.調査分類) = ?) AND ((%3.業務コード) = ?) ORDER BY %3.調査地区, %3.調査回, %3.箇所番号")
            .arg(d, r, table);
    }
    return QString();
}

bool CsvTableQuery(const QString& table, const CsvGyomuRecord& gyomu, int selector, CsvColumnList& columns, QString& sql, SqlParams& params,
                   QHash<QString, QString>& sources)
{
    QString where, orderBy;
    SqlParams whereParams;
    params.clear();
    sources.clear();
    GetCsvTableFields(table, columns, where, orderBy, whereParams, gyomu);
    if (columns.empty()) return false;
    // The catalogue's columns our rows hold under another name come in
    // through expressions.
    QStringList extra;
    for (const CsvColumnSource& s : CsvColumnSources(table)) {
        const QString alias = QStringLiteral("CsvSource%1").arg(extra.size() + 1);
        extra << s.expression + QStringLiteral(" AS ") + alias;
        sources.insert(s.column, alias);
        params.insert(params.end(), s.params.begin(), s.params.end());
    }
    SqlParams joinParams;
    sql = GetCsvJoinSql(table, gyomu.業務コード, selector, joinParams);
    if (sql.isEmpty()) {
        sql = (extra.isEmpty() ? QStringLiteral("SELECT * FROM ") : QStringLiteral("SELECT %1.* FROM ").arg(table)) + table + u' ' + where;
        joinParams = whereParams;
    }
    if (!extra.isEmpty()) sql = QStringLiteral("SELECT ") + extra.join(QStringLiteral(", ")) + QStringLiteral(", ") + sql.mid(7);
    sql += u' ' + orderBy;
    params.insert(params.end(), joinParams.begin(), joinParams.end());
    return true;
}

bool CsvHeldPositions(const QString& table, CsvColumnList& held)
{
    held.clear();
    try {
        CsvGyomuRecord none;
        none.業務コード = std::numeric_limits<int32_t>::min();  // no project: the columns without rows
        CsvColumnList columns;
        QString sql;
        SqlParams params;
        QHash<QString, QString> sources;
        if (!CsvTableQuery(table, none, 0, columns, sql, params, sources)) return false;
        RecordsetPtr rs;
        if (!OpenRecordset(table, rs, sql, true, kRsReadOnly, params)) return false;
        QStringList quiet;
        const std::vector<int> at = CsvPositionSources(*rs, columns, sources, QString(), quiet);
        for (size_t c = 0; c < columns.size(); ++c)
            if (at[c] >= 0) held.push_back(columns[c]);
        CloseRecordset(rs);
        return true;
    } catch (const VbError&) {
        return false;
    }
}

void m_ExportSub::FormatCsvValue(int16_t bunyaCode, const QString& table, const QString& column, int32_t row, const Value& value,
                                 CsvCell& cell, const QString& kind, QStringList& messages, const QString& mode)
{
    if (kind == kCsvKindText) {
        cell.masterName.clear();
        if (value.isNullOrEmpty()) {
            cell.value = QStringLiteral("\"\"");
            return;
        }
        const QString text = escapeBreaks(vb::CStr(value));
        // The reader splits a line at commas and joins quoted pieces again:
        // a text holding `",` or `,"` would not come back as written.
        if (text.contains(QStringLiteral("\",")) || text.contains(QStringLiteral(",\"")))
            throw CsvUnwritableValue(kErrInvalidArgument, QStringLiteral("「\",」または「,\"」を含む値は出力できません。"));
        const QStringList missing = Cp932MissingCharacters(text);
        if (!missing.isEmpty())
            AppendMessageLine(messages, (table.startsWith(QStringLiteral("T_")) ? table.mid(2) : table) + u' ' + QString::number(row) + QStringLiteral("行目 ") + column +
                                            QStringLiteral(": シフトJISにない文字を「?」で出力しました。(") + missing.join(u' ') + u')');
        cell.value = u'"' + text + u'"';
    } else if (kind == kCsvKindNumber) {
        cell.value = value.isNullOrEmpty() ? QStringLiteral("Null") : vb::CStr(value);
        cell.masterName.clear();
    } else if (kind == kCsvKindCode) {
        ConvertCsvCode(bunyaCode, table, column, value, cell, row, messages, mode);
    } else {
        cell.value = value.isNullOrEmpty() ? QString() : vb::CStr(value);
    }
}

bool m_ExportSub::GetCsvTableData(const CsvGyomuRecord& gyomu, const QString& table, std::vector<CsvFieldDef>& fields, CsvTableData& data,
                                  QString& shortName, QStringList& messages, const QString& mode, int selector)
{
    data.clear();
    const bool read = ReadCsvTableRecords(gyomu, table, fields, shortName, messages, mode, selector,
                                          [&data](const std::vector<CsvCell>& cells) { data.push_back(cells); });
    if (!read) data.clear();
    return read;
}

bool m_ExportSub::ReadCsvTableRecords(const CsvGyomuRecord& gyomu, const QString& table, std::vector<CsvFieldDef>& fields,
                                      QString& shortName, QStringList& messages, const QString& mode, int selector,
                                      const std::function<void(const std::vector<CsvCell>&)>& record)
{
    shortName = table.mid(2);
    RecordsetPtr rs;
    int32_t row = 0;
    QString column;
    try {
        QString sql;
        SqlParams params;
        QHash<QString, QString> sources;
        if (!CsvTableQuery(table, gyomu, selector, fields, sql, params, sources)) return false;

        // A table that cannot be opened (the retry question declined) stops the run.
        if (!OpenRecordset(table, rs, sql, true, kRsReadOnly, params)) {
            AddLogLine(shortName, QStringLiteral("S"), messages);
            stopRun(cannotOpen(table), messages);
            return false;
        }
        if (rs->Eof()) {
            CloseRecordset(rs);
            return false;
        }
        AddLogLine(shortName, QStringLiteral("S"), messages);

        // Each position by its column; a position without a name, or a
        // column our rows do not hold, is an empty value of its kind.
        const std::vector<int> source = CsvPositionSources(*rs, fields, sources, shortName, messages);

        std::vector<CsvCell> cells(fields.size());
        for (; !rs->Eof(); rs->MoveNext()) {
            ++row;
            for (size_t c = 0; c < fields.size(); ++c) {
                column = fields[c].name;
                const Value v = source[c] >= 0 ? rs->Fields(source[c]).Value() : Value::null();
                cells[c] = CsvCell();
                FormatCsvValue(gyomu.分野コード, table, column, row, v, cells[c], fields[c].kind, messages, mode);
            }
            // A name that could not be looked up stops the run (said): the
            // record is not given out with "" in its place.
            if (ReadFailed()) {
                CloseRecordset(rs);
                return false;
            }
            record(cells);
        }
        CloseRecordset(rs);
        return true;
    } catch (const VbError& e) {
        // A reading that fails on its way (a text the file cannot carry
        // among them) stops the run: the table is never written in part.
        CloseRecordset(rs);
        stopAtTable(table, row, column, e, messages);
        return false;
    }
}

}  // namespace fendle
