/*
 * Turns one settings entry into a SELECT with bound values, choosing the form by the entry's table
 * name. For the unlisted masters and the literature catalog it first reads the project's keys
 * through gather or gatherPairs, then byList or byPairs turns them into a condition. Other tables
 * are selected by 業務コード, their own or that of a joined parent. The keys are read while the
 * selection is built, so the T_Exp rows must be staged before GetExportSql is called; rows staged
 * later do not reach a selection already returned.
 */
#include "checktool/exchange/ExportSql.h"

#include "foundation/DbAccess.h"
#include "platform/text/Vb.h"

namespace fendle::quandel {

namespace {

// Has to stay equal to kFirstUnlistedTaxonCode in ExportStaging.h: the staging climbs to ancestors
// from that bound on, and the selections here pick by this one. The bound is inclusive, so
// 90000001 is selected and 90000000 is not.
constexpr int kFirstUnlistedTaxon = 90000001;

// The values of column 0 of a staging query (no values when it cannot be opened).
QList<Value> gather(const QString& table, const QString& sql, const SqlParams& params)
{
    QList<Value> out;
    RecordsetPtr rs;
    if (!OpenRecordset(table, rs, sql, true, kRsReadOnly, params)) return out;
    while (!rs->Eof()) {
        out << rs->Fields(0).Value();
        rs->MoveNext();
    }
    CloseRecordset(rs);
    return out;
}

// Pairs of columns 0 and 1 of a staging query.
QList<std::pair<Value, Value>> gatherPairs(const QString& table, const QString& sql, const SqlParams& params)
{
    QList<std::pair<Value, Value>> out;
    RecordsetPtr rs;
    if (!OpenRecordset(table, rs, sql, true, kRsReadOnly, params)) return out;
    while (!rs->Eof()) {
        out << std::make_pair(rs->Fields(0).Value(), rs->Fields(1).Value());
        rs->MoveNext();
    }
    CloseRecordset(rs);
    return out;
}

// The 目録階層コード of an unlisted level table, or -1 for another table. The whole name is compared, so
// 亜科_未掲載 gives 2 and 科_未掲載 gives 3, while 異名_未掲載 gives -1.
int levelOf(const QString& table)
{
    const auto& words = CatalogLevelWords();
    for (int k = 0; k < 9; ++k)
        if (table == words[static_cast<size_t>(k)] + QStringLiteral("_未掲載")) return k;
    return -1;
}

// The staging table also holds listed taxa, which have no place in the user's masters, hence the
// lower bound on the code beside project and level.
QList<Value> unlistedTaxa(int32_t gcode, int level)
{
    return gather(QStringLiteral("T_Exp目録情報"),
                  QStringLiteral("SELECT 種コード FROM T_Exp目録情報 WHERE 業務コード = ? AND 目録階層コード = ? AND 種コード >= ? "
                                 "ORDER BY 種コード"),
                  {Value(static_cast<int>(gcode)), Value(level), Value(kFirstUnlistedTaxon)});
}

// "table.* WHERE key In (list)" or the fallback condition.
ExportSelection byList(const QString& table, const QString& key, const QList<Value>& keys, const QString& none)
{
    // The single ? stands for the whole key list. An empty list would leave nothing between the
    // brackets of In, so the caller's condition none takes its place. Table and key go into the
    // SQL as text and must be checked names or literals.
    ExportSelection s;
    if (keys.isEmpty()) {
        s.sql = QStringLiteral("SELECT * FROM [%1] WHERE %2").arg(table, none);
        return s;
    }
    s.sql = QStringLiteral("SELECT * FROM [%1] WHERE [%2] In (?)").arg(table, key);
    s.params.push_back(SqlParam::List(keys));
    return s;
}

// Keys of two columns cannot go into one In list, so each pair becomes its own term. Two pairs
// give "([A] = ? AND [B] = ?) OR ([A] = ? AND [B] = ?)" with four parameters, which must be pushed
// as a, b, a, b to meet their marks.
ExportSelection byPairs(const QString& table, const QString& keyA, const QString& keyB,
                        const QList<std::pair<Value, Value>>& pairs, const QString& none)
{
    ExportSelection s;
    if (pairs.isEmpty()) {
        s.sql = QStringLiteral("SELECT * FROM [%1] WHERE %2").arg(table, none);
        return s;
    }
    QStringList terms;
    for (const auto& [a, b] : pairs) {
        terms << QStringLiteral("([%1] = ? AND [%2] = ?)").arg(keyA, keyB);
        s.params.push_back(a);
        s.params.push_back(b);
    }
    s.sql = QStringLiteral("SELECT * FROM [%1] WHERE %2").arg(table, terms.join(QStringLiteral(" OR ")));
    return s;
}

}  // namespace

const std::array<QString, 9>& CatalogLevelWords()
{
    // The position is the level code and the next position is the parent level, so the order must
    // not change. The words also form the table names (属_未掲載) and column names (属コード, 属和名).
    static const std::array<QString, 9> words = {
        QStringLiteral("種"),   QStringLiteral("属"), QStringLiteral("亜科"), QStringLiteral("科"), QStringLiteral("目"),
        QStringLiteral("亜綱"), QStringLiteral("綱"), QStringLiteral("亜門"), QStringLiteral("門"),
    };
    return words;
}

ExportSelection GetExportSql(const ExportTblData& entry, int32_t gcode)
{
    Database* db = AppDb.InputDb.get();
    // Names are checked and staged keys read through this database, so a closed one ends the call
    // with an exception instead of an empty selection.
    if (!db) throw DbError(kJetObjectClosed, QStringLiteral("オブジェクトが無効か、既に設定されていません。"));
    const QString table = db->CheckedTableName(entry.テーブル名);
    const Value code(static_cast<int>(gcode));
    const QString& name = entry.テーブル名;

    // For 属_未掲載 the level is 1, the key column 属コード and the keys the unlisted codes staged at
    // level 1. With none staged the condition becomes [属コード] = 0.
    if (const int level = levelOf(name); level >= 0) {
        const QString key = db->CheckedColumnName(table, CatalogLevelWords()[static_cast<size_t>(level)] + QStringLiteral("コード"));
        return byList(table, key, unlistedTaxa(gcode, level), QStringLiteral("[%1] = 0").arg(key));
    }
    // Both lists are keyed by species, so only level 0 counts. The flags are set by
    // ExportMikeisaiInit and markOtherName. No lower bound on the code applies, because a listed
    // species can have an entry of the user's on these lists too.
    if (name == QStringLiteral("外来種_未掲載") || name == QStringLiteral("異名_未掲載")) {
        const QString flag = name == QStringLiteral("外来種_未掲載") ? QStringLiteral("外来種フラグ") : QStringLiteral("異名フラグ");
        const QList<Value> keys = gather(QStringLiteral("T_Exp目録情報"),
                                         QStringLiteral("SELECT 種コード FROM T_Exp目録情報 WHERE 業務コード = ? AND 目録階層コード = 0 "
                                                        "AND %1 = True ORDER BY 種コード")
                                             .arg(flag),
                                         {code});
        return byList(table, QStringLiteral("種コード"), keys, QStringLiteral("[種コード] = 0"));
    }
    // Both tables are selected by the same staged pairs, so the species entries and the
    // designations they belong to come out together.
    if (name == QStringLiteral("特定種_未掲載") || name == QStringLiteral("特定種地域指定_未掲載")) {
        const auto pairs = gatherPairs(QStringLiteral("T_Exp特定種地域指定_未掲載"),
                                       QStringLiteral("SELECT 特定種根拠文献コード, 特定種地域指定コード FROM T_Exp特定種地域指定_未掲載 "
                                                      "WHERE 業務コード = ? ORDER BY 特定種根拠文献コード, 特定種地域指定コード"),
                                       {code});
        return byPairs(table, QStringLiteral("特定種根拠文献コード"), QStringLiteral("特定種地域指定コード"), pairs,
                       QStringLiteral("[特定種地域指定コード] Is Null"));
    }
    if (name == QStringLiteral("河川_未掲載")) {
        const QList<Value> keys = gather(QStringLiteral("T_Exp河川_未掲載"),
                                         QStringLiteral("SELECT 河川Index FROM T_Exp河川_未掲載 WHERE 業務コード = ? ORDER BY 河川Index"), {code});
        return byList(table, QStringLiteral("河川Index"), keys, QStringLiteral("[河川Index] Is Null"));
    }
    // The water system is matched together with its 地整都道府県コード, so the same 水系コード under another
    // value of that column is not picked up.
    if (name == QStringLiteral("水系_未掲載")) {
        const auto pairs = gatherPairs(QStringLiteral("T_Exp水系_未掲載"),
                                       QStringLiteral("SELECT 地整都道府県コード, 水系コード FROM T_Exp水系_未掲載 WHERE 業務コード = ? "
                                                      "ORDER BY 地整都道府県コード, 水系コード"),
                                       {code});
        return byPairs(table, QStringLiteral("地整都道府県コード"), QStringLiteral("水系コード"), pairs,
                       QStringLiteral("[水系コード] Is Null"));
    }
    if (name == QStringLiteral("ダムマスタ_未掲載")) {
        QList<Value> keys = gather(QStringLiteral("T_Expダムマスタ_未掲載"),
                                   QStringLiteral("SELECT ダムコード FROM T_Expダムマスタ_未掲載 WHERE 業務コード = ? ORDER BY ダムコード"), {code});
        // Dam codes compare as text.
        for (Value& v : keys)
            if (!v.isNullOrEmpty()) v = Value(vb::CStr(v));
        return byList(table, QStringLiteral("ダムコード"), keys, QStringLiteral("[ダムコード] Is Null"));
    }
    if (name == QStringLiteral("植生群落_未掲載")) {
        const QList<Value> keys = gather(QStringLiteral("T_Exp植生群落_未掲載"),
                                         QStringLiteral("SELECT 植生群落コード FROM T_Exp植生群落_未掲載 WHERE 業務コード = ? ORDER BY 植生群落コード"),
                                         {code});
        return byList(table, QStringLiteral("植生群落コード"), keys, QStringLiteral("[植生群落コード] Is Null"));
    }
    if (name == QStringLiteral("T_同定文献カタログ")) {
        // Literature reaches the file in two ways: the project's identification literature, and
        // the sources named by the unlisted taxa staged at each level. A code found both ways
        // stands twice in the list, which does not repeat its row under In.
        QList<Value> keys = gather(QStringLiteral("T_同定文献調査"),
                                   QStringLiteral("SELECT 文献コード FROM T_同定文献調査 WHERE 業務コード = ? GROUP BY 文献コード"), {code});
        for (int k = 0; k < 9; ++k) {
            const QList<Value> taxa = unlistedTaxa(gcode, k);
            // Without taxa the level query would have an empty In list.
            if (taxa.isEmpty()) continue;
            const QString word = CatalogLevelWords()[static_cast<size_t>(k)];
            const QString levelTable = db->CheckedTableName(word + QStringLiteral("_未掲載"));
            const QString key = db->CheckedColumnName(levelTable, word + QStringLiteral("コード"));
            keys << gather(levelTable,
                           QStringLiteral("SELECT 文献コード FROM [%1] WHERE [%2] In (?) GROUP BY 文献コード").arg(levelTable, key),
                           {SqlParam::List(taxa)});
        }
        // A taxon may name no literature. Dropping such values before byList also lets a list made
        // up of nothing else take the fallback condition.
        QList<Value> clean;
        for (const Value& v : keys)
            if (!v.isNullOrEmpty()) clean << v;
        return byList(table, QStringLiteral("文献コード"), clean, QStringLiteral("[文献コード] = 0"));
    }

    // An ordinary table from here on; the branches above have all returned. The project code is
    // the only parameter, and both forms below use exactly one ? for it.
    ExportSelection s;
    s.params.push_back(code);
    s.projectRows = true;
    if (entry.親テーブル名.isEmpty()) {
        s.sql = QStringLiteral("SELECT * FROM [%1] WHERE [業務コード] = ?").arg(table);
    } else {
        const QString parent = db->CheckedTableName(entry.親テーブル名);
        const QString link = db->CheckedColumnName(table, entry.接続フィールド名);
        // Called for its exception only: the join uses the same field name on both sides, so the
        // parent must have it as well.
        db->CheckedColumnName(parent, entry.接続フィールド名);
        // The parent's project code comes first, then the identifying fields, then the table's own
        // columns.
        QStringList columns{QStringLiteral("[%1].[業務コード] AS [業務コード]").arg(parent)};
        const auto parentDef = db->TableDefinition(parent);
        const auto tableDef = db->TableDefinition(table);
        for (const QString& extra : entry.追加フィールド) {
            if (extra.isEmpty()) continue;
            // A parent's identifying field: a column of the parent or of the table.
            const bool known = (parentDef && parentDef->field(extra)) || (tableDef && tableDef->field(extra));
            // Neither table has the field, so this call is made to raise the unknown-name error.
            if (!known) db->CheckedColumnName(parent, extra);
            // Left without a table name because the field may belong to either side of the join.
            columns << QStringLiteral("[%1]").arg(extra);
        }
        columns << QStringLiteral("[%1].*").arg(table);
        s.sql = QStringLiteral("SELECT %1 FROM [%2] INNER JOIN [%3] ON ([%2].[%4] = [%3].[%4]) WHERE [%3].[業務コード] = ?")
                    .arg(columns.join(QStringLiteral(", ")), table, parent, link);
    }
    // The setting holds the column list alone: a value of 種コード ends the statement with " ORDER BY
    // 種コード".
    if (!entry.ORDER句.isEmpty()) s.sql += QStringLiteral(" ORDER BY ") + entry.ORDER句;
    return s;
}

}  // namespace fendle::quandel
