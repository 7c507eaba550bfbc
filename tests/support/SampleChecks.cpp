/*
 * Checks the survey rows a project has left in the input database and returns each finding as a
 * line of text, so an empty list means nothing was found. ProjectFilter turns a table name into
 * the FROM and WHERE text that ties its rows to one project. Count and Rows run the queries built
 * on it, and the Check functions compare the results with the rules of keys, numbering, catalog
 * codes and stamps. A check whose query raises VbError reports that as a line too, so a check that
 * could not run never looks like a pass. CheckSurveyTables runs five of the checks in turn;
 * CheckMasterCodes is called separately.
 */
#include "support/SampleChecks.h"

#include "foundation/DbAccess.h"
#include "foundation/RecordKeys.h"
#include "foundation/Settings.h"
#include "platform/text/Vb.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <vector>

namespace fendle::test {

namespace {

// The survey-setting table of a table keyed by 調査設定ID, by its group word.
QString SettingTableOf(const QString& table)
{
    // Each pair is a table-name prefix and the setting table that holds 調査設定ID together with
    // 業務コード. For example T_魚類調査結果_ダム湖 starts with T_魚類 and so leads to T_魚類調査設定. A group missing
    // here makes ProjectFilter return empty for its tables that lack 業務コード, and the checks then
    // skip them without a message.
    static const char16_t* const words[][2] = {
        {u"T_魚類", u"T_魚類調査設定"},         {u"T_底生", u"T_底生調査設定"},   {u"T_植物相", u"T_植物相調査設定"},
        {u"T_植物組成", u"T_植物組成調査設定"}, {u"T_鳥類", u"T_鳥類調査設定"},   {u"T_両爬哺", u"T_両爬哺調査設定"},
        {u"T_昆虫", u"T_昆虫調査設定"},         {u"T_プランクトン", u"T_プランクトン調査設定"},
    };
    // The longest matching prefix wins, whatever the order of the list. None of the present
    // prefixes begins another, so this matters only once a shorter or longer variant is added.
    // With no match the result stays empty.
    QString best;
    int bestLength = 0;
    for (const auto& w : words) {
        const QString prefix = QString::fromUtf16(w[0]);
        if (table.startsWith(prefix) && prefix.size() > bestLength) {
            best = QString::fromUtf16(w[1]);
            bestLength = static_cast<int>(prefix.size());
        }
    }
    return best;
}

// "FROM … WHERE …" selecting the project's rows of a table (one parameter:
// the project code); empty for a table without a tie to a project. Rows tied
// through a previous-survey entry go with the catalogue of their table's
// edition (the update queue of literature with the catalogue of the edition).
QString ProjectFilter(Database& in, const QString& table, bool dam)
{
    // The three ties are tried from the most direct to the least: the project code in the row
    // itself, then the survey setting, then the catalogue entry. A table with both 業務コード and
    // 調査設定ID is therefore filtered by 業務コード. Views, linked tables and tables not in the database
    // give an empty text.
    const auto def = in.TableDefinition(table);
    if (!def || def->isView || def->isLinked) return QString();
    const QString t = in.CheckedTableName(table);
    // The returned text begins with a space and ends in a single WHERE condition. Callers rely on
    // both: they put a SELECT list directly before it, and CheckEntryOrder appends a further AND
    // condition or a closing bracket.
    if (def->field(QStringLiteral("業務コード"))) return QStringLiteral(" FROM [%1] WHERE [業務コード] = ?").arg(t);
    if (def->field(QStringLiteral("調査設定ID"))) {
        const QString setting = SettingTableOf(t);
        // A setting table that lacks 業務コード would be looked up through itself, so it counts as
        // having no tie, as does a group whose setting table is not in this database.
        if (setting.isEmpty() || setting == t || !in.TableExists(setting)) return QString();
        return QStringLiteral(" FROM [%1] WHERE [調査設定ID] IN (SELECT [調査設定ID] FROM [%2] WHERE [業務コード] = ?)").arg(t, setting);
    }
    if (def->field(QStringLiteral("カタログコード"))) {
        // Names ending in _ダム湖 go with the lake catalogue in both editions. Other tables follow
        // the edition, except those starting with T_前回調査: in the dam edition T_前回調査データ still uses
        // T_前回調査, while a table of another name uses T_前回調査_ダム湖.
        const bool damTable = t.endsWith(QStringLiteral("_ダム湖")) || (dam && !t.startsWith(QStringLiteral("T_前回調査")));
        const QString catalog = damTable ? QStringLiteral("T_前回調査_ダム湖") : QStringLiteral("T_前回調査");
        return QStringLiteral(" FROM [%1] WHERE [カタログコード] IN (SELECT [カタログコード] FROM [%2] WHERE [業務コード] = ?)").arg(t, catalog);
    }
    return QString();
}

// Runs a query for a single number. A Null result counts as 0, so callers can compare the count
// without testing for it.
long Count(Database& in, const QString& sql, const SqlParams& params)
{
    const Value v = in.Scalar(sql, params);
    return v.isNull() ? 0 : static_cast<long>(vb::CLng(v));
}

// The rows of a query as lists of values.
std::vector<std::vector<Value>> Rows(Database& in, const QString& sql, const SqlParams& params)
{
    // The whole result is read into memory before it is returned, so callers can run further
    // queries while looping over the rows without a recordset being open. If no recordset comes
    // back, the list is empty.
    std::vector<std::vector<Value>> out;
    auto rs = in.OpenRecordset(sql, kRsReadOnly, params);
    for (; rs && !rs->Eof(); rs->MoveNext()) {
        std::vector<Value> row;
        for (int i = 0; i < rs->FieldCount(); ++i) row.push_back(rs->Fields(i).Value());
        out.push_back(std::move(row));
    }
    return out;
}

// Null becomes the word Null, so it stays visible in messages and forms a group of its own when
// CheckEntryOrder joins these texts into a key.
QString Text(const Value& v) { return v.isNull() ? QStringLiteral("Null") : vb::CStr(v); }

}  // namespace

// Gives each row as one line with its cells joined by a bar and Null written as NULL, so an empty
// string and a Null remain distinguishable. The lines come in the order the query returns them; a
// caller comparing lists needs an ORDER BY in its SQL.
QStringList RowTexts(Database& in, const QString& sql, const SqlParams& params)
{
    QStringList out;
    for (const auto& row : Rows(in, sql, params)) {
        QStringList cells;
        for (const Value& v : row) cells << (v.isNull() ? QStringLiteral("NULL") : vb::CStr(v));
        out << cells.join(u'|');
    }
    return out;
}

// Returns -1 for a table that cannot be tied to a project and 0 for one that can but holds no rows
// for it. CheckUpdateStamps needs the difference: it skips the first kind, but expects the second
// to have no stamp.
long ProjectRows(Database& in, const QString& table, int32_t project, bool dam)
{
    const QString from = ProjectFilter(in, table, dam);
    if (from.isEmpty()) return -1;
    return Count(in, QStringLiteral("SELECT Count(*)") + from, {Value(project)});
}

// Keeps only tables with at least one row of the project, so an absent name means either no rows
// or no tie. A VbError is not caught here and reaches the caller.
std::map<QString, long> ProjectRowCounts(Database& in, int32_t project, bool dam)
{
    std::map<QString, long> out;
    for (const QString& table : in.TableNames(false)) {
        const long n = ProjectRows(in, table, project, dam);
        if (n > 0) out[table] = n;
    }
    return out;
}

// Lists, in the order of the table definition, the columns with a value in at least one of the
// project's rows. Count on a column skips Null, so a column holding 0 throughout is listed and one
// holding only Null is not. It runs one query per column.
QStringList FilledColumns(Database& in, const QString& table, int32_t project, bool dam)
{
    QStringList out;
    const QString from = ProjectFilter(in, table, dam);
    const auto def = in.TableDefinition(table);
    if (from.isEmpty() || !def) return out;
    for (const FieldInfo& f : def->fields)
        if (Count(in, QStringLiteral("SELECT Count([%1])").arg(f.name) + from, {Value(project)}) > 0) out << f.name;
    return out;
}

// --------------------------------------------------------------------------
// Keys of the unit tree

QStringList CheckSurveyKeys(Database& in, int32_t project, bool dam)
{
    QStringList out;
    // This one parameter list serves every rule below, so each rule's SQL must contain exactly one
    // placeholder, the project code.
    const SqlParams p{Value(project)};
    struct Rule {
        QString table, what, sql;
    };
    // Both conditions refer to the outer query's alias s, so they fit only into queries that name
    // T_魚類調査設定 as s. They bring no placeholder of their own, which keeps the rules at one
    // parameter each.
    const QString riverSpot = QStringLiteral("EXISTS (SELECT 1 FROM T_魚類調査箇所 k WHERE k.業務コード = s.業務コード AND k.調査地区 = s.調査地区 "
                                             "AND k.調査回 = s.調査回 AND k.箇所番号 = s.箇所番号)");
    const QString lakeSpot = QStringLiteral("EXISTS (SELECT 1 FROM T_魚類調査箇所_ダム湖 k WHERE k.業務コード = s.業務コード AND k.調査地区 = s.調査地区 "
                                            "AND k.調査回 = s.調査回 AND k.箇所番号 = s.箇所番号)");
    // Each rule counts offending rows, so zero means the rule holds. The allowed Flag values are 0
    // and 1 in the dam edition; in the river edition the list becomes (0, 0), which makes a lake
    // district an offence. For lakes two rules work together: every lake round needs a spot 1, and
    // every lake spot must be number 1 of a stored lake round. A survey setting may rest on either
    // kind of spot.
    const std::vector<Rule> rules = {
        {QStringLiteral("T_魚類調査地区"), QStringLiteral("a district kind (Flag) other than 0 or 1, or a lake in the river edition"),
         QStringLiteral("SELECT Count(*) FROM T_魚類調査地区 WHERE 業務コード = ? AND (Flag IS NULL OR Flag NOT IN (0, %1))").arg(dam ? 1 : 0)},
        {QStringLiteral("T_魚類調査回"), QStringLiteral("a round of no river-type district"),
         QStringLiteral("SELECT Count(*) FROM T_魚類調査回 r WHERE r.業務コード = ? AND NOT EXISTS (SELECT 1 FROM T_魚類調査地区 t "
                        "WHERE t.業務コード = r.業務コード AND t.調査地区 = r.調査地区 AND t.Flag = 0)")},
        {QStringLiteral("T_魚類調査回_ダム湖"), QStringLiteral("a lake round of no lake district"),
         QStringLiteral("SELECT Count(*) FROM T_魚類調査回_ダム湖 r WHERE r.業務コード = ? AND NOT EXISTS (SELECT 1 FROM T_魚類調査地区 t "
                        "WHERE t.業務コード = r.業務コード AND t.調査地区 = r.調査地区 AND t.Flag = 1)")},
        {QStringLiteral("T_魚類調査回_ダム湖"), QStringLiteral("a lake round without its spot 1"),
         QStringLiteral("SELECT Count(*) FROM T_魚類調査回_ダム湖 r WHERE r.業務コード = ? AND NOT EXISTS (SELECT 1 FROM T_魚類調査箇所_ダム湖 k "
                        "WHERE k.業務コード = r.業務コード AND k.調査地区 = r.調査地区 AND k.調査回 = r.調査回 AND k.箇所番号 = 1)")},
        {QStringLiteral("T_魚類調査箇所"), QStringLiteral("a spot of no stored round"),
         QStringLiteral("SELECT Count(*) FROM T_魚類調査箇所 k WHERE k.業務コード = ? AND NOT EXISTS (SELECT 1 FROM T_魚類調査回 r "
                        "WHERE r.業務コード = k.業務コード AND r.調査地区 = k.調査地区 AND r.調査回 = k.調査回)")},
        {QStringLiteral("T_魚類調査箇所_ダム湖"), QStringLiteral("a lake spot other than 1 or of no lake round"),
         QStringLiteral("SELECT Count(*) FROM T_魚類調査箇所_ダム湖 k WHERE k.業務コード = ? AND (k.箇所番号 <> 1 OR NOT EXISTS (SELECT 1 FROM "
                        "T_魚類調査回_ダム湖 r WHERE r.業務コード = k.業務コード AND r.調査地区 = k.調査地区 AND r.調査回 = k.調査回))")},
        {QStringLiteral("T_魚類調査設定"), QStringLiteral("a survey setting of no stored spot"),
         QStringLiteral("SELECT Count(*) FROM T_魚類調査設定 s WHERE s.業務コード = ? AND NOT (%1 OR %2)").arg(riverSpot, lakeSpot)},
        {QStringLiteral("T_魚類調査設定"), QStringLiteral("two survey settings of one unit"),
         QStringLiteral("SELECT Count(*) FROM (SELECT 調査地区 FROM T_魚類調査設定 WHERE 業務コード = ? GROUP BY 調査地区, 調査回, 箇所番号 "
                        "HAVING Count(*) > 1)")},
        {QStringLiteral("T_魚類調査方法"), QStringLiteral("a method of no river-type spot"),
         QStringLiteral("SELECT Count(*) FROM T_魚類調査方法 m INNER JOIN T_魚類調査設定 s ON s.調査設定ID = m.調査設定ID WHERE s.業務コード = ? "
                        "AND NOT %1")
             .arg(riverSpot)},
        {QStringLiteral("T_魚類調査方法_ダム湖"), QStringLiteral("a lake method of no lake round"),
         QStringLiteral("SELECT Count(*) FROM T_魚類調査方法_ダム湖 m INNER JOIN T_魚類調査設定 s ON s.調査設定ID = m.調査設定ID WHERE s.業務コード = ? "
                        "AND NOT %1")
             .arg(lakeSpot)},
        {QStringLiteral("T_魚類調査結果"), QStringLiteral("a result whose method is not a method of its survey setting"),
         QStringLiteral("SELECT Count(*) FROM T_魚類調査結果 r INNER JOIN T_魚類調査設定 s ON s.調査設定ID = r.調査設定ID WHERE s.業務コード = ? "
                        "AND NOT EXISTS (SELECT 1 FROM T_魚類調査方法 m WHERE m.方法ID = r.方法ID AND m.調査設定ID = r.調査設定ID)")},
        {QStringLiteral("T_魚類調査結果_ダム湖"), QStringLiteral("a lake result whose method is not a method of its survey setting"),
         QStringLiteral("SELECT Count(*) FROM T_魚類調査結果_ダム湖 r INNER JOIN T_魚類調査設定 s ON s.調査設定ID = r.調査設定ID WHERE s.業務コード = ? "
                        "AND NOT EXISTS (SELECT 1 FROM T_魚類調査方法_ダム湖 m WHERE m.方法ID = r.方法ID AND m.調査設定ID = r.調査設定ID)")},
        {QStringLiteral("T_魚類調査回状況"), QStringLiteral("a temperature profile of no lake round"),
         QStringLiteral("SELECT Count(*) FROM T_魚類調査回状況 x WHERE x.業務コード = ? AND NOT EXISTS (SELECT 1 FROM T_魚類調査回_ダム湖 r "
                        "WHERE r.業務コード = x.業務コード AND r.調査地区 = x.調査地区 AND r.調査回 = x.調査回)")},
        {QStringLiteral("T_漁業実態調査整理2"), QStringLiteral("yearly figures of no cooperative"),
         QStringLiteral("SELECT Count(*) FROM T_漁業実態調査整理2 y WHERE y.業務コード = ? AND NOT EXISTS (SELECT 1 FROM T_漁業実態調査整理1 c "
                        "WHERE c.業務コード = y.業務コード AND c.整理番号 = y.整理番号)")},
    };
    for (const Rule& r : rules) {
        // Each rule has its own try block, so a query that fails, for instance on a table this
        // database lacks, costs only that rule and the remaining ones still run.
        try {
            const long n = Count(in, r.sql, p);
            if (n > 0) out << QStringLiteral("%1: %2 (%3 rows)").arg(r.table, r.what).arg(n);
        } catch (const VbError& e) {
            out << QStringLiteral("%1: %2 could not be checked: %3").arg(r.table, r.what, e.info().description);
        }
    }

    // Staff rows of a unit: the unit of their table (by its registry number) exists.
    try {
        // The LEFT JOIN keeps table numbers that テーブル名称マスタ does not hold. Their name arrives as
        // Null, matches no unit table below and is reported, where an inner join would drop those
        // staff rows unseen.
        for (const auto& row : Rows(in,
                                    QStringLiteral("SELECT DISTINCT a.テーブル番号, m.テーブル名称 FROM T_調査担当者一覧 a LEFT JOIN テーブル名称マスタ m "
                                                   "ON m.テーブル番号 = a.テーブル番号 WHERE a.業務コード = ?"),
                                    p)) {
            // The table name selects the condition a staff row, alias a, must meet. Tables whose
            // unit is a whole round require 箇所番号 to be Null, so a staff row that names a spot
            // there is an offence even if its round exists.
            const QString table = Text(row[1]);
            QString unit;
            if (table == QStringLiteral("T_魚類調査箇所"))
                unit = QStringLiteral("EXISTS (SELECT 1 FROM T_魚類調査箇所 k WHERE k.業務コード = a.業務コード AND k.調査地区 = a.調査地区 "
                                      "AND k.調査回 = a.調査回 AND k.箇所番号 = a.箇所番号)");
            else if (table == QStringLiteral("T_魚類調査回_ダム湖"))
                unit = QStringLiteral("a.箇所番号 IS NULL AND EXISTS (SELECT 1 FROM T_魚類調査回_ダム湖 r WHERE r.業務コード = a.業務コード "
                                      "AND r.調査地区 = a.調査地区 AND r.調査回 = a.調査回)");
            else if (table == QStringLiteral("T_底生調査回") || table == QStringLiteral("T_底生調査回_ダム湖"))
                unit = QStringLiteral("a.箇所番号 IS NULL AND EXISTS (SELECT 1 FROM [%1] r WHERE r.業務コード = a.業務コード "
                                      "AND r.調査地区 = a.調査地区 AND r.調査回 = a.調査回)")
                           .arg(table);
            else if (table == QStringLiteral("T_植物相調査回"))
                unit = QStringLiteral("a.箇所番号 IS NULL AND EXISTS (SELECT 1 FROM T_植物相調査回 r WHERE r.業務コード = a.業務コード "
                                      "AND r.調査地区 = a.調査地区 AND r.調査回 = a.調査回)");
            else if (table == QStringLiteral("T_指導助言聞き取り"))
                // An interview record's persons: 調査地区 is the record's number.
                unit = QStringLiteral("a.調査回 IS NULL AND a.箇所番号 IS NULL AND EXISTS (SELECT 1 FROM T_指導助言聞き取り r "
                                      "WHERE r.業務コード = a.業務コード AND r.整列番号 = a.調査地区)");
            else if (const auto def = in.TableDefinition(table);
                     def && def->field(QStringLiteral("業務コード")) && def->field(QStringLiteral("調査地区")) && def->field(QStringLiteral("調査回"))) {
                // Any other group's round or spot table: the staff name one of its stored rows.
                const QString spot = def->field(QStringLiteral("箇所番号")) ? QStringLiteral("r.箇所番号 = a.箇所番号") : QStringLiteral("a.箇所番号 IS NULL");
                // The name comes from a registry row and goes into the SQL text, so it passes
                // through CheckedTableName first. Where the table has no 箇所番号 column the staff row
                // must leave that field Null; otherwise the two numbers must be equal.
                unit = QStringLiteral("EXISTS (SELECT 1 FROM [%1] r WHERE r.業務コード = a.業務コード AND r.調査地区 = a.調査地区 AND r.調査回 = a.調査回 AND %2)")
                           .arg(in.CheckedTableName(table), spot);
            }
            // Without a condition there is nothing to put into the count below, so the table
            // number itself is the finding and the loop moves on.
            if (unit.isEmpty()) {
                out << QStringLiteral("T_調査担当者一覧: staff filed under table number %1 (%2), which is no unit table").arg(Text(row[0]), table);
                continue;
            }
            // EXISTS gives true or false even where a compared column is Null. A staff row with a
            // Null round in a table that needs one is therefore counted as an offender instead of
            // falling out of the result.
            const long n = Count(in, QStringLiteral("SELECT Count(*) FROM T_調査担当者一覧 a WHERE a.業務コード = ? AND a.テーブル番号 = ? AND NOT (%1)").arg(unit),
                                 {Value(project), row[0]});
            if (n > 0) out << QStringLiteral("T_調査担当者一覧: %1 staff rows of %2 name no stored unit").arg(n).arg(table);
        }
    } catch (const VbError& e) {
        out << QStringLiteral("T_調査担当者一覧: could not be checked: %1").arg(e.info().description);
    }
    return out;
}

// --------------------------------------------------------------------------
// Map link keys

QStringList CheckMapLinkKeys(Database& in, int32_t project, bool dam)
{
    QStringList out;
    const SqlParams p{Value(project)};
    // One or more capital letters, then at least four digits, with nothing before or after. AB0012
    // fits and gives the prefix AB; AB012 and ab0012 do not fit.
    static const QRegularExpression shape(QStringLiteral("^([A-Z]+)([0-9]{4,})$"));
    try {
        // Spots: a key each, of one shape and one prefix, never given twice in the file.
        QSet<QString> prefixes;
        for (const QString& table : {QStringLiteral("T_魚類調査箇所"), QStringLiteral("T_魚類調査箇所_ダム湖")}) {
            for (const auto& row : Rows(in, QStringLiteral("SELECT 調査地区, 調査回, 箇所番号, GISリンクキー FROM [%1] WHERE 業務コード = ?").arg(table), p)) {
                // A Null key becomes an empty string, which fails the shape test, so missing and
                // malformed keys are reported in the same way. Neither adds a prefix to the set
                // compared further down.
                const QString key = row[3].isNull() ? QString() : vb::CStr(row[3]);
                const auto m = shape.match(key);
                if (!m.hasMatch()) {
                    out << QStringLiteral("%1: spot %2-%3-%4 has the map link key \"%5\"").arg(table, Text(row[0]), Text(row[1]), Text(row[2]), key);
                    continue;
                }
                prefixes.insert(m.captured(1));
            }
            // Looks for repeated keys over the whole file, not only this project, and over both
            // spot tables together. UNION ALL is needed because a plain UNION would merge the very
            // duplicates sought. The result counts keys, not rows: three spots sharing one key
            // give 1. The query covers both tables on either pass, so only the first pass reports
            // it.
            const long twice = Count(in,
                                     QStringLiteral("SELECT Count(*) FROM (SELECT GISリンクキー FROM (SELECT GISリンクキー FROM T_魚類調査箇所 UNION ALL "
                                                    "SELECT GISリンクキー FROM T_魚類調査箇所_ダム湖) GROUP BY GISリンクキー HAVING Count(*) > 1)"),
                                     {});
            if (twice > 0 && table == QStringLiteral("T_魚類調査箇所")) out << QStringLiteral("T_魚類調査箇所: %1 map link keys given twice").arg(twice);
        }
        if (prefixes.size() > 1) out << QStringLiteral("T_魚類調査箇所: spot keys of several prefixes (%1)").arg(QStringList(prefixes.values()).join(u','));
        // The prefix the spot form draws its keys with (when the program's handles are on this file).
        QString next;
        // The order of these conditions matters. NewGisLinkKey is reached only when one prefix was
        // found and the program's own database handle and edition flag match the arguments. Only
        // the letters of the drawn key are compared; its number plays no part. The single prefix
        // also makes reading the first element of the set valid.
        if (prefixes.size() == 1 && AppDb.InputDb.get() == &in && AppConfig.Systemflag == (dam ? 1 : 0) &&
            NewGisLinkKey(QStringLiteral("T_魚類調査箇所"), next, -1, project, 1, 1, 1, -1, -1, -1, QString())) {
            const QString expected = shape.match(next).captured(1);
            if (*prefixes.begin() != expected) out << QStringLiteral("T_魚類調査箇所: spot keys start %1, not %2").arg(*prefixes.begin(), expected);
        }

        // Results carry the key of their spot.
        const struct {
            QString results, spots;
        } pairs[] = {{QStringLiteral("T_魚類調査結果"), QStringLiteral("T_魚類調査箇所")}, {QStringLiteral("T_魚類調査結果_ダム湖"), QStringLiteral("T_魚類調査箇所_ダム湖")}};
        for (const auto& pr : pairs) {
            // The LEFT JOIN keeps results whose spot is not stored; their spot key is Null and
            // they count as offenders. The Null tests are written out because comparing with Null
            // yields neither true nor false, and such rows would otherwise be missed.
            const long n = Count(in,
                                 QStringLiteral("SELECT Count(*) FROM ([%1] r INNER JOIN T_魚類調査設定 s ON s.調査設定ID = r.調査設定ID) "
                                                "LEFT JOIN [%2] k ON k.業務コード = s.業務コード AND k.調査地区 = s.調査地区 AND k.調査回 = s.調査回 "
                                                "AND k.箇所番号 = s.箇所番号 WHERE s.業務コード = ? AND (k.GISリンクキー IS NULL OR r.GISリンクキー IS NULL "
                                                "OR r.GISリンクキー <> k.GISリンクキー)")
                                     .arg(pr.results, pr.spots),
                                 p);
            if (n > 0) out << QStringLiteral("%1: %2 rows without their spot's map link key").arg(pr.results).arg(n);
        }

        // Important locations: a key each, none twice.
        QSet<QString> seen;
        // Repeats are looked for within this project's rows only, unlike the spot keys above. The
        // shape is tested first, so a malformed key that occurs twice is reported twice as
        // malformed and not as a repeat.
        for (const auto& row : Rows(in, QStringLiteral("SELECT 整列番号, GISリンクキー FROM T_重要な位置情報 WHERE 業務コード = ?"), p)) {
            const QString key = row[1].isNull() ? QString() : vb::CStr(row[1]);
            if (!shape.match(key).hasMatch()) out << QStringLiteral("T_重要な位置情報: row %1 has the map link key \"%2\"").arg(Text(row[0]), key);
            else if (seen.contains(key)) out << QStringLiteral("T_重要な位置情報: key %1 given twice").arg(key);
            seen.insert(key);
        }
    } catch (const VbError& e) {
        out << QStringLiteral("map link keys could not be checked: %1").arg(e.info().description);
    }
    return out;
}

// --------------------------------------------------------------------------
// Entry-order numbers

QStringList CheckEntryOrder(Database& in, int32_t project, bool dam)
{
    QStringList out;
    // Numbers running 1..n within each group of rows, as the grids number their rows.
    struct Sequence {
        QString table, column;
        // The columns within which the numbering starts again at 1. An empty list makes all the
        // project's rows of the table one group.
        QStringList groups;
    };
    const std::vector<Sequence> sequences = {
        {QStringLiteral("T_魚類調査結果"), QStringLiteral("入力順2"), {QStringLiteral("調査設定ID"), QStringLiteral("方法ID")}},
        {QStringLiteral("T_魚類調査結果_ダム湖"), QStringLiteral("入力順2"), {QStringLiteral("調査設定ID"), QStringLiteral("方法ID")}},
        {QStringLiteral("T_魚類調査方法"), QStringLiteral("整列番号"), {QStringLiteral("調査設定ID")}},
        {QStringLiteral("T_魚類調査方法_ダム湖"), QStringLiteral("整列番号"), {QStringLiteral("調査設定ID")}},
        {QStringLiteral("T_調査担当者一覧"), QStringLiteral("整列番号"),
         {QStringLiteral("テーブル番号"), QStringLiteral("調査地区"), QStringLiteral("調査回"), QStringLiteral("箇所番号")}},
        {QStringLiteral("T_魚類調査回状況"), QStringLiteral("整列番号"), {QStringLiteral("調査地区"), QStringLiteral("調査回")}},
        {QStringLiteral("T_魚類標本管理表"), QStringLiteral("整列番号"), {}},
        {QStringLiteral("T_調査担当者"), QStringLiteral("整列番号"), {}},
        {QStringLiteral("T_魚類方法"), QStringLiteral("整列番号"), {}},
        {QStringLiteral("T_調査対象河川流域"), QStringLiteral("整列番号"), {}},
        {QStringLiteral("T_回遊性魚類の遡上降河"), QStringLiteral("整列番号"), {}},
        {QStringLiteral("T_重要種一覧表"), QStringLiteral("整列番号"), {}},
        {QStringLiteral("T_重要な位置情報"), QStringLiteral("整列番号"), {}},
        {QStringLiteral("T_同定文献調査"), QStringLiteral("整列番号"), {}},
        {QStringLiteral("T_漁業実態調査整理1"), QStringLiteral("整理番号"), {}},
        {QStringLiteral("T_漁業実態調査整理2"), QStringLiteral("整列番号"), {QStringLiteral("整理番号")}},
        {QStringLiteral("T_調査地区外確認状況"), QStringLiteral("入力順2"), {}},
        {QStringLiteral("T_その他の生物確認状況"), QStringLiteral("入力順2"), {}},
        // 入力順1 names a stored row; the position in the entry grid is 入力順2.
        {QStringLiteral("T_前回調査データ"), QStringLiteral("入力順2"), {QStringLiteral("カタログコード")}},
        {QStringLiteral("T_前回調査データ_ダム湖"), QStringLiteral("入力順2"), {QStringLiteral("カタログコード")}},
    };
    for (const Sequence& s : sequences) {
        // An empty filter covers a table that is not in this database as well as one without a
        // tie, so the one list serves both editions and inapplicable entries are passed over.
        const QString from = ProjectFilter(in, s.table, dam);
        if (from.isEmpty()) continue;
        try {
            // The group columns are selected first and the number last. The loop below depends on
            // this: it builds the key from all cells but the last and takes the last as the
            // number.
            QStringList cols = s.groups;
            cols << s.column;
            for (QString& c : cols) c = QStringLiteral("[%1]").arg(c);
            std::map<QString, std::vector<long>> groups;
            for (const auto& row : Rows(in, QStringLiteral("SELECT ") + cols.join(QStringLiteral(", ")) + from, {Value(project)})) {
                QStringList key;
                for (size_t i = 0; i + 1 < row.size(); ++i) key << Text(row[i]);
                // A missing number is stored as -1. It sorts to the front, where 1 is expected, so
                // a group with a Null always fails.
                groups[key.join(u'/')].push_back(row.back().isNull() ? -1 : static_cast<long>(vb::CLng(row.back())));
            }
            for (auto& [key, numbers] : groups) {
                // After sorting, position i must hold i + 1, which catches gaps, repeats and a
                // wrong start at once. The numbers 3, 1, 2 pass; 1, 2, 2 fail at the third place
                // and 2, 3 at the first. The first mismatch ends the group, so each group gives at
                // most one message.
                std::sort(numbers.begin(), numbers.end());
                for (size_t i = 0; i < numbers.size(); ++i)
                    if (numbers[i] != static_cast<long>(i) + 1) {
                        out << QStringLiteral("%1: %2 of %3 is not 1..%4").arg(s.table, s.column, key.isEmpty() ? QStringLiteral("the project") : key)
                                   .arg(numbers.size());
                        break;
                    }
            }
        } catch (const VbError& e) {
            out << QStringLiteral("%1: %2 could not be checked: %3").arg(s.table, s.column, e.info().description);
        }
    }
    // A row's own number: present and never given twice.
    for (const QString& table : {QStringLiteral("T_魚類調査結果"), QStringLiteral("T_魚類調査結果_ダム湖"), QStringLiteral("T_調査地区外確認状況"),
                                 QStringLiteral("T_その他の生物確認状況")}) {
        const QString from = ProjectFilter(in, table, dam);
        if (from.isEmpty()) continue;
        try {
            const long missing = Count(in, QStringLiteral("SELECT Count(*)") + from + QStringLiteral(" AND [入力順1] IS NULL"), {Value(project)});
            const long rows = Count(in, QStringLiteral("SELECT Count(*)") + from, {Value(project)});
            // DISTINCT drops repeats, so the two counts agree only if no number occurs twice: 1,
            // 2, 7, 7 gives 3 against 4 rows. Gaps are allowed here, unlike in the sequences
            // above.
            const long distinct = Count(in, QStringLiteral("SELECT Count(*) FROM (SELECT DISTINCT [入力順1]") + from + u')', {Value(project)});
            if (missing > 0) out << QStringLiteral("%1: %2 rows without 入力順1").arg(table).arg(missing);
            if (distinct != rows) out << QStringLiteral("%1: 入力順1 given twice").arg(table);
        } catch (const VbError& e) {
            out << QStringLiteral("%1: 入力順1 could not be checked: %2").arg(table, e.info().description);
        }
    }
    return out;
}

// --------------------------------------------------------------------------
// Catalog codes

QStringList CheckCatalogCodes(Database& in, int32_t project, int group, bool dam)
{
    QStringList out;
    // The index is the value of 目録階層コード, so the order must not change. Each word serves as the
    // catalog table's name, as the start of its code column and, with _未掲載 added, as the name of
    // the unlisted table. Level 1 with code 25 is looked up as 属コード = 25 in 属 and 属_未掲載.
    static const char16_t* const ranks[] = {u"種", u"属", u"亜科", u"科", u"目", u"亜綱", u"綱", u"亜門", u"門"};
    QSet<QString> known;  // "level/code" found in the catalog or the unlisted tables
    try {
        // Every table the species-name check covers for the group and edition.
        const auto settings = Rows(in,
                                   QStringLiteral("SELECT 結果テーブル, 種名フィールド FROM エラーチェック設定 WHERE モード = ? AND 分野コード = ? "
                                                  "AND [Check] <> 0 ORDER BY TableNo"),
                                   {Value(dam ? 1 : 0), Value(group)});
        // With no settings the loop below would not run and the check would pass without having
        // looked at anything, so this is a finding in itself.
        if (settings.empty()) out << QStringLiteral("エラーチェック設定: no tables for group %1").arg(group);
        for (const auto& s : settings) {
            const QString table = vb::CStr(s[0]);
            const QString from = ProjectFilter(in, table, dam);
            if (from.isEmpty()) continue;
            const QString name = in.CheckedColumnName(table, vb::CStr(s[1]));
            for (const auto& row : Rows(in, QStringLiteral("SELECT [%1], 目録階層コード, 種コード").arg(name) + from, {Value(project)})) {
                const QString species = row[0].isNull() ? QString() : vb::CStr(row[0]);
                // A row without a species name needs no codes, so blank names are passed over
                // before the codes are tested.
                if (species.trimmed().isEmpty()) continue;
                if (row[1].isNull() || row[2].isNull()) {
                    out << QStringLiteral("%1: \"%2\" has no catalog codes").arg(table, species);
                    continue;
                }
                const long level = static_cast<long>(vb::CLng(row[1]));
                const long code = static_cast<long>(vb::CLng(row[2]));
                const QString key = QStringLiteral("%1/%2").arg(level).arg(code);
                // Only codes that were found are remembered, which saves repeated queries for
                // common species. A code that was not found is looked up again and reported for
                // each row that carries it.
                if (known.contains(key)) continue;
                // This must come before the array is read, since the level is taken from the data
                // and ranks has entries for 0 to 8 only.
                if (level < 0 || level > 8) {
                    out << QStringLiteral("%1: \"%2\" has the level %3").arg(table, species).arg(level);
                    continue;
                }
                const QString rank = QString::fromUtf16(ranks[level]);
                // The code may be in either table, so the two counts are added and one hit in
                // either is enough.
                const long found = Count(in, QStringLiteral("SELECT Count(*) FROM [%1] WHERE [%1コード] = ?").arg(rank), {Value(code)}) +
                                   Count(in, QStringLiteral("SELECT Count(*) FROM [%1_未掲載] WHERE [%1コード] = ?").arg(rank), {Value(code)});
                if (found == 0) out << QStringLiteral("%1: \"%2\" has the code %3, which no %4 table holds").arg(table, species).arg(code).arg(rank);
                else known.insert(key);
            }
        }
    } catch (const VbError& e) {
        out << QStringLiteral("catalog codes could not be checked: %1").arg(e.info().description);
    }
    return out;
}

// --------------------------------------------------------------------------
// Update stamps

QStringList CheckUpdateStamps(Database& in, int32_t project, int group, bool dam)
{
    QStringList out;
    const SqlParams p{Value(project)};
    // Saved with another table and stamped under that one's number by its form:
    // the lake round's temperature profile goes with the lake round.
    static const QStringList stampedWithAnother = {QStringLiteral("T_魚類調査回状況")};
    try {
        QSet<QString> checkedTables;  // the tables the species-name check covers for the group and edition
        for (const auto& row : Rows(in, QStringLiteral("SELECT 結果テーブル FROM エラーチェック設定 WHERE モード = ? AND 分野コード = ? AND [Check] <> 0"),
                                    {Value(dam ? 1 : 0), Value(group)}))
            checkedTables.insert(vb::CStr(row[0]));
        QSet<QString> registered;  // "number/class"
        for (const auto& reg : Rows(in, QStringLiteral("SELECT テーブル番号, テーブル名称, 様式分類コード, 種のチェックの有無 FROM テーブル名称マスタ"), {})) {
            const long number = static_cast<long>(vb::CLng(reg[0]));
            const QString table = vb::CStr(reg[1]);
            const long cls = static_cast<long>(vb::CLng(reg[2]));
            const long check = static_cast<long>(vb::CLng(reg[3]));  // 2: the check's own tables, never queued
            // Entered before any of the skips below, because the last loop of this check must
            // recognise the stamps of every registry row, including tables that are not examined
            // here.
            registered.insert(QStringLiteral("%1/%2").arg(number).arg(cls));
            if (cls == 0 && number != 1) continue;  // never stamped
            if (!in.TableExists(table) || stampedWithAnother.contains(table)) continue;
            const long rows = ProjectRows(in, table, project, dam);
            if (rows < 0) continue;
            const long stamps = Count(in, QStringLiteral("SELECT Count(*) FROM T_データ更新日 WHERE 業務コード = ? AND テーブル番号 = ? AND 様式分類コード = ?"),
                                      {Value(project), Value(static_cast<int>(number)), Value(static_cast<int>(cls))});
            // A table with rows of the project must have exactly one stamp under its number and
            // class, and a table without rows must have none. Two stamps are as wrong as a missing
            // one.
            if (rows > 0 && stamps != 1) out << QStringLiteral("%1: %2 rows and %3 stamps under %4").arg(table).arg(rows).arg(stamps).arg(number);
            if (rows == 0 && stamps > 0) out << QStringLiteral("%1: a stamp under %2 without rows").arg(table).arg(number);
            // From here on only tables with rows matter, since an empty one needs neither a queued
            // change nor a species check.
            if (rows == 0 || check == 2) continue;
            // The change is queued for the notices, and a species table is checked after its last change.
            const int kind = cls == 0 ? 3 : 1;
            const Value changed = in.Scalar(QStringLiteral("SELECT Max(更新日) FROM WT_業務更新テーブル WHERE 業務コード = ? AND テーブル番号 = ? AND 更新区分 = ?"),
                                            {Value(project), Value(static_cast<int>(number)), Value(kind)});
            if (changed.isNull()) {
                out << QStringLiteral("%1: no queued change under %2").arg(table).arg(number);
                continue;
            }
            if (!checkedTables.contains(table)) continue;
            const Value checked = in.Scalar(QStringLiteral("SELECT Max(更新日) FROM WT_業務更新テーブル WHERE 業務コード = ? AND テーブル番号 = ? AND 更新区分 = 2"),
                                            {Value(project), Value(static_cast<int>(number))});
            // The Null test comes first so that only a real date is converted. Equal times pass: a
            // check stamped at the same moment as the change is accepted, and only an earlier one
            // is reported.
            if (checked.isNull() || vb::CDate(checked) < vb::CDate(changed))
                out << QStringLiteral("%1: not species-checked since its last change").arg(table);
        }
        // The reverse direction: the loop above starts from the registry and cannot see a stamp
        // whose number is not in it. Number and class are compared as a pair, so a known number
        // under the wrong class is reported as well.
        for (const auto& row : Rows(in, QStringLiteral("SELECT テーブル番号, 様式分類コード FROM T_データ更新日 WHERE 業務コード = ?"), p)) {
            const QString key = QStringLiteral("%1/%2").arg(Text(row[0]), Text(row[1]));
            if (!registered.contains(key)) out << QStringLiteral("T_データ更新日: a stamp under %1, which the registry does not hold").arg(key);
        }
    } catch (const VbError& e) {
        out << QStringLiteral("update stamps could not be checked: %1").arg(e.info().description);
    }
    return out;
}

// Checks that the codes stored in the project's rows exist in their master tables. Which column
// belongs to which master is read from the export settings, so a field added there is covered
// without a change here.
QStringList CheckMasterCodes(Database& in, int32_t project, bool dam)
{
    QStringList out;
    try {
        // Takes only fields that lead to a master through a single column: no image fields, none
        // with a second field name and none with a key field. Coalesce makes Null and an empty
        // string count alike as not set.
        const auto rules = Rows(in,
                                QStringLiteral("SELECT DISTINCT e.テーブル名, f.フィールド名1, f.マスタテーブル, f.コードフィールド1 FROM エクスポートフィールド設定 f "
                                               "INNER JOIN エクスポート設定 e ON e.分類 = f.分類 AND e.TableNo = f.TableNo WHERE f.画像 = 0 "
                                               "AND Coalesce(f.フィールド名2, '') = '' AND Coalesce(f.キーフィールド名, '') = '' AND f.マスタテーブル IS NOT NULL"),
                                {});
        for (const auto& rule : rules) {
            const QString table = vb::CStr(rule[0]), field = vb::CStr(rule[1]), master = vb::CStr(rule[2]), code = vb::CStr(rule[3]);
            if (!in.TableExists(table) || !in.TableExists(master)) continue;
            const QString from = ProjectFilter(in, table, dam);
            const auto def = in.TableDefinition(table);
            if (from.isEmpty() || !def || !def->field(field)) continue;
            const QString column = in.CheckedColumnName(table, field);
            // DISTINCT means each code is looked up and reported once per column, however many
            // rows use it.
            for (const auto& row : Rows(in, QStringLiteral("SELECT DISTINCT [%1]").arg(column) + from, {Value(project)})) {
                // The export names positive codes only (Null, 0 and -1 stand for none).
                if (row[0].isNull() || !vb::IsNumeric(row[0]) || vb::CDbl(row[0]) <= 0) continue;
                const long n = Count(in, QStringLiteral("SELECT Count(*) FROM [%1] WHERE [%2] = ?").arg(in.CheckedTableName(master), code), {row[0]});
                if (n == 0) out << QStringLiteral("%1: %2 %3 is no code of %4").arg(table, field, vb::CStr(row[0]), master);
            }
        }
    } catch (const VbError& e) {
        out << QStringLiteral("master codes could not be checked: %1").arg(e.info().description);
    }
    return out;
}

// Joins the findings of the five checks in a fixed order. The order affects only the sequence of
// the messages, as none of the checks uses another's result. The group matters only to the catalog
// codes and the update stamps.
QStringList CheckSurveyTables(Database& in, int32_t project, int group, bool dam)
{
    QStringList out;
    out << CheckSurveyKeys(in, project, dam);
    out << CheckMapLinkKeys(in, project, dam);
    out << CheckEntryOrder(in, project, dam);
    out << CheckCatalogCodes(in, project, group, dam);
    out << CheckUpdateStamps(in, project, group, dam);
    return out;
}

}  // namespace fendle::test
