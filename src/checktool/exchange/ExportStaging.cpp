/*
 * Gathers into the T_Exp tables the taxa and designations a project uses, so that the unlisted
 * masters can later be cut down to them. SaveExpTbl_Mok feeds the taxa of a species-check table
 * through stageTaxon, which keeps one row per project, level and code. ExportMikeisaiInit then
 * adds the unlisted ancestors through GetMikeisaisSyu and sets the flags that choose
 * important-species, synonym and alien entries. All steps share these tables of AppDb.InputDb, so
 * ExportInit must clear the project's rows first and ExportTableMi must come last.
 */
#include "checktool/exchange/ExportStaging.h"

#include "checktool/exchange/CsvWriter.h"
#include "checktool/exchange/ExportSql.h"
#include "checktool/shell/ProgressForm.h"
#include "checktool/shell/ToolState.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "platform/text/Vb.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <QHash>

namespace fendle::quandel {

namespace {

void report(const VbError& e, const QString& tag, bool always = false)
{
    // With always set the last argument is true whatever RunShowErrorFlag says; otherwise that
    // flag decides it.
    ShowErrorMessage(e.info(), tag, vbCritical, true, always || ToolState().RunShowErrorFlag);
}

// A species the data name otherwise than its staged name: when that name is
// one of its synonyms or its name on the alien list, the entry is marked to
// travel (the flags select the list rows of the unlisted file).
void markOtherName(Database& db, int32_t gcode, int32_t code, const QString& name)
{
    const SqlParams key{Value(static_cast<int>(gcode)), Value(static_cast<int>(code)), Value(name)};
    const Value same = db.Scalar(QStringLiteral("SELECT Count(*) FROM T_Exp目録情報 WHERE 業務コード = ? AND 目録階層コード = 0 AND 種コード = ? AND 種名 = ?"), key);
    // The staged name itself is looked up later by ExportMikeisaiInit, so only a differing name
    // needs handling here. That name is not stored anywhere, and without the mark its list entry
    // would be lost.
    if (vb::CLng(same) > 0) return;
    static const std::pair<const char16_t*, const char16_t*> lists[] = {{u"異名_未掲載", u"異名和名"}, {u"外来種_未掲載", u"種名"}};
    // Runs parallel to lists: entry i is the flag for table i, so both arrays must keep the same
    // order. If species 100 is staged as "A" and the data also say "B", a row (100, "B") in 異名_未掲載
    // sets 異名フラグ on the row of 100.
    static const char16_t* const flags[] = {u"異名フラグ", u"外来種フラグ"};
    for (size_t i = 0; i < 2; ++i) {
        const Value n = db.Scalar(QStringLiteral("SELECT Count(*) FROM [%1] WHERE 種コード = ? AND [%2] = ?")
                                      .arg(QString::fromUtf16(lists[i].first), QString::fromUtf16(lists[i].second)),
                                  {Value(static_cast<int>(code)), Value(name)});
        if (vb::CLng(n) > 0)
            db.Execute(QStringLiteral("UPDATE T_Exp目録情報 SET [%1] = True WHERE 業務コード = ? AND 目録階層コード = 0 AND 種コード = ?")
                           .arg(QString::fromUtf16(flags[i])),
                       {Value(static_cast<int>(gcode)), Value(static_cast<int>(code))});
    }
}

// Adds the staging row (project, level, code) unless it is there; the first
// name stays, and a species named otherwise too marks that name's list entry.
void stageTaxon(Database& db, int32_t gcode, int level, int32_t code, const QString& name)
{
    const SqlParams key{Value(static_cast<int>(gcode)), Value(static_cast<int>(code)), Value(level)};
    // The level belongs to the key, so one code may be staged once at each level. The values in
    // key follow the order of the marks: project, code, level.
    const Value n = db.Scalar(QStringLiteral("SELECT Count(*) FROM T_Exp目録情報 WHERE 業務コード = ? AND 種コード = ? AND 目録階層コード = ?"), key);
    if (vb::CLng(n) > 0) {
        // The synonym and alien lists are keyed by species, so another name of a higher taxon is
        // dropped.
        if (level == 0 && !name.isEmpty()) markOtherName(db, gcode, code, name);
        return;
    }
    // The flags start False and later steps only ever set them True, so a mark made by
    // markOtherName survives ExportMikeisaiInit.
    db.Execute(QStringLiteral("INSERT INTO T_Exp目録情報 (業務コード, 目録階層コード, 種コード, 種名, 特定種フラグ, 異名フラグ, 外来種フラグ) "
                              "VALUES (?, ?, ?, ?, False, False, False)"),
               {Value(static_cast<int>(gcode)), Value(level), Value(static_cast<int>(code)), TextOrNull(name)});
}

// One (code, name, level) of a species-check table as its grouped read
// gives it: the name Null or a text, compared by its UTF-8 bytes.
struct TaxonGroup {
    qint64 code = 0;
    bool nameNull = true;
    // Kept beside the value for sorting, since QString compares UTF-16 units: a character beyond
    // U+FFFF would come before U+FF01 there, but comes after it in UTF-8 bytes. Stays empty for a
    // Null name.
    QByteArray nameUtf8;
    qint64 level = 0;
    Value name;
};

// What makes a group: code, level and name (Null apart from any text).
struct TaxonKey {
    qint64 code = 0;
    qint64 level = 0;
    // Needed because a null QString equals an empty one; without it a Null name and an empty text
    // would fall into one group.
    bool nameNull = true;
    QString name;
    bool operator==(const TaxonKey&) const = default;
};

// Must hash the same members that operator== compares, or equal keys could land apart and a group
// be staged twice.
size_t qHash(const TaxonKey& k, size_t seed = 0) { return qHashMulti(seed, k.code, k.level, k.nameNull, k.name); }

// The order of the grouped read: code, then name (Null first, then by
// bytes), then level, all ascending.
bool taxonGroupBefore(const TaxonGroup& a, const TaxonGroup& b)
{
    if (a.code != b.code) return a.code < b.code;
    if (a.nameNull != b.nameNull) return a.nameNull;
    // Compares the bytes both names have. When these are equal the shorter name goes first: "ab"
    // and "abc" agree over two bytes, then 2 < 3 decides. Two Null names have no bytes and fall
    // through to the level.
    if (const int c = std::memcmp(a.nameUtf8.constData(), b.nameUtf8.constData(),
                                  static_cast<size_t>(std::min(a.nameUtf8.size(), b.nameUtf8.size())));
        c != 0)
        return c < 0;
    if (a.nameUtf8.size() != b.nameUtf8.size()) return a.nameUtf8.size() < b.nameUtf8.size();
    return a.level < b.level;
}

// A whole number within 32 bits read as a stored integer, as the grouped
// read's columns give it.
bool storedWholeNumber(const Value& v, qint64& out)
{
    // Other kinds are refused rather than converted. The range check is what lets SaveExpTbl_Mok
    // narrow code and level to 32 bits without loss.
    if (v.type() != Value::Type::Long && v.type() != Value::Type::Integer) return false;
    out = static_cast<qint64>(v.rawNumber());
    return out >= INT32_MIN && out <= INT32_MAX;
}

// The distinct (code, name, level) of rows (the export's read of the table:
// the project's rows), in the order of the grouped read, rows with a Null
// code or level left out. False when a value is of a kind whose grouping
// this does not repeat (a fraction, a code kept as text): the caller then
// reads the table grouped.
bool taxonGroupsOfRows(Recordset& rows, int codeCol, int nameCol, int levelCol, std::vector<TaxonGroup>& groups)
{
    groups.clear();
    // No rows is a valid result with no groups, and it leaves before MoveFirst, which would have
    // no row to go to.
    if (rows.RecordCount() == 0) return true;
    // Distinct first (equal texts are equal bytes), then in order.
    QHash<TaxonKey, bool> seen;
    // The export may have left the cursor anywhere, so the walk starts again from the first row.
    rows.MoveFirst();
    for (; !rows.Eof(); rows.MoveNext()) {
        TaxonGroup g;
        const Value code = rows.Fields(codeCol).Value();
        if (code.isNull()) continue;
        if (!storedWholeNumber(code, g.code)) return false;
        // A table without a level column passes -1, and its groups keep level 0, the species
        // level.
        if (levelCol >= 0) {
            const Value level = rows.Fields(levelCol).Value();
            if (level.isNull()) continue;
            if (!storedWholeNumber(level, g.level)) return false;
        }
        g.name = rows.Fields(nameCol).Value();
        g.nameNull = g.name.isNull();
        // As with the codes, one value of another kind gives up the whole grouping. The groups
        // gathered so far are then incomplete and must not be used.
        if (!g.nameNull && g.name.type() != Value::Type::String) return false;
        const QString text = g.nameNull ? QString() : g.name.rawString();
        // The lookup inserts false for a new key, so the first row of a group is kept and its
        // repeats are skipped.
        bool& known = seen[{g.code, g.level, g.nameNull, text}];
        if (known) continue;
        known = true;
        if (!g.nameNull) g.nameUtf8 = text.toUtf8();
        groups.push_back(std::move(g));
    }
    std::sort(groups.begin(), groups.end(), &taxonGroupBefore);
    return true;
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
    // stageTaxon leaves rows it finds as they are, so rows of an earlier export would otherwise
    // travel again with their old names and flags. The first failed delete ends the loop; tables
    // before it stay cleared.
    for (const char16_t* t : {u"T_Exp水系_未掲載", u"T_Exp河川_未掲載", u"T_Expダムマスタ_未掲載", u"T_Exp目録情報",
                              u"T_Exp特定種地域指定_未掲載", u"T_Exp植生群落_未掲載"})
        if (!DeleteWhere(AppDb.InputDb, QString::fromUtf16(t), QStringLiteral("業務コード = ?"), {Value(static_cast<int>(gcode))}))
            return false;
    return true;
}

// Two ways lead to the same staging: grouping the rows already read, or a grouped query on the
// table. The second is used when no rows were passed, when the name column is not text, when a
// needed column is not found in rows, or when taxonGroupsOfRows returns false.
bool SaveExpTbl_Mok(const GyomuData& g, const ExportTblData& entry, Recordset* rows)
{
    RecordsetPtr rs;
    try {
        Database& db = *AppDb.InputDb;
        const QString table = db.CheckedTableName(entry.テーブル名);
        const QString nameField = db.CheckedColumnName(table, entry.種名フィールド);
        const auto def = db.TableDefinition(table);
        // A table without this column holds species only, and its taxa are staged at level 0.
        const bool hasLevel = def && def->field(QStringLiteral("目録階層コード"));
        // The rows the export read already: grouped here instead of read again.
        // Only a name column of text (never holding numbers) groups here as
        // in the engine.
        const FieldInfo* nameInfo = def ? def->field(nameField) : nullptr;
        if (rows && nameInfo && nameInfo->type == dbText) {
            // The fields are looked up with the table's name because the joined selection can also
            // carry identifying fields of the same name.
            const int codeCol = rows->FieldIndex(table + QStringLiteral(".種コード"));
            const int nameCol = rows->FieldIndex(table + u'.' + nameField);
            const int levelCol = hasLevel ? rows->FieldIndex(table + QStringLiteral(".目録階層コード")) : -1;
            std::vector<TaxonGroup> groups;
            if (codeCol >= 0 && nameCol >= 0 && (!hasLevel || levelCol >= 0) &&
                taxonGroupsOfRows(*rows, codeCol, nameCol, levelCol, groups)) {
                // Nothing is staged before the grouping has succeeded, so the query below never
                // starts on a half-staged table. The order matters: with (100, "A") and (100, "B")
                // the row is created with "A", and "B" goes to markOtherName.
                for (const TaxonGroup& t : groups)
                    stageTaxon(db, g.GCode, static_cast<int>(t.level), static_cast<int32_t>(t.code), GetFieldText(t.name));
                return true;
            }
        }
        // The loop below reads these columns by position: code 0, name 1, level 2.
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
        // Both forms above end in a WHERE condition, so AND can follow. Grouping by exactly the
        // selected columns gives each code, name and level once, however many rows use it.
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

// Climbs from the given taxon to its parents, staging one level per turn. Species 90000005 with
// 属コード 90000002 stages (0, 90000005), then (1, 90000002); if that genus has 亜科コード 120, the climb
// ends, since 120 is a listed taxon.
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
                return true;
            }
            // For a taxon already staged this adds no row, but at level 0 a 和名 differing from the
            // staged name is still checked against the synonym and alien lists.
            stageTaxon(*AppDb.InputDb, gcode, level, code, GetFieldText(rs->Fields(word + QStringLiteral("和名"))));
            int32_t up = 0;
            // The parent's code stands in this row under the next level's word, so it is read
            // before the recordset closes. Level 8 has no parent and keeps 0; a blank parent also
            // reads as 0 and ends the climb.
            if (level < 8) up = rs->Fields(CatalogLevelWords()[static_cast<size_t>(level + 1)] + QStringLiteral("コード")).LngOr(0);
            CloseRecordset(rs);
            if (level == 8 || up < kFirstUnlistedTaxonCode) return true;
            ++level;
            code = up;
        } catch (const VbError& e) {
            CloseRecordset(rs);
            report(e, QStringLiteral("<GetMikeisaisSyu>"));
            return false;
        }
    }
    // Reached only with a level outside 0 to 8, for which there is no table and nothing is staged.
    return true;
}

bool SaveExpTbl_Tok(int32_t, int32_t code, bool& found)
{
    // The answer is in found and the return value only tells whether it could be read, so callers
    // must test both. Cleared first, so a failed read leaves it false.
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
        // First pass: each staged unlisted taxon is taken as the start of a climb. The listed ones
        // are left out because they have no row in the unlisted tables.
        if (!OpenRecordset(QStringLiteral("T_Exp目録情報"), rs,
                           QStringLiteral("SELECT * FROM T_Exp目録情報 WHERE 業務コード = ? AND 種コード >= ? ORDER BY 目録階層コード, 種コード"),
                           true, kRsReadOnly, {code, Value(kFirstUnlistedTaxonCode)}))
            return false;
        while (!rs->Eof()) {
            if (!GetMikeisaisSyu(g.GCode, rs->Fields(QStringLiteral("目録階層コード")).Lng(), rs->Fields(QStringLiteral("種コード")).Lng())) {
                CloseRecordset(rs);
                return false;
            }
            rs->MoveNext();
        }
        CloseRecordset(rs);

        setMessage(QStringLiteral("未掲載情報【特定種】の初期化中・・・"));
        // Second pass: listed species only, looking for those to which the user has added an
        // important-species entry.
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
        // The user's regional designations the project's important-species settings use.
        if (!OpenRecordset(QStringLiteral("T_重要種設定"), rs,
                           QStringLiteral("SELECT tm.特定種根拠文献コード, tm.特定種地域指定コード FROM T_重要種設定 ts INNER JOIN 特定種地域指定_未掲載 tm "
                                          "ON (ts.特定種地域指定コード = tm.特定種地域指定コード) WHERE ts.業務コード = ? "
                                          "ORDER BY tm.特定種根拠文献コード, tm.特定種地域指定コード"),
                           true, kRsReadOnly, {code}))
            return false;
        // The pairs staged here are the ones GetExportSql reads for both 特定種_未掲載 and 特定種地域指定_未掲載,
        // so without this loop those two tables would get the fallback condition.
        while (!rs->Eof()) {
            if (!SaveExpTbl_Key(g.GCode, QStringLiteral("特定種地域指定_未掲載"), QStringLiteral("特定種根拠文献コード"),
                                GetFieldText(rs->Fields(0)), QStringLiteral("特定種地域指定コード"), GetFieldText(rs->Fields(1)))) {
                CloseRecordset(rs);
                return false;
            }
            rs->MoveNext();
        }
        CloseRecordset(rs);

        // The synonym and alien passes differ only in these four texts. The table, column and flag
        // names go into the SQL as text, so they must remain literals.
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
            // Takes listed and unlisted species alike, since either kind can have an entry on
            // these lists.
            if (!OpenRecordset(QStringLiteral("T_Exp目録情報"), rs,
                               QStringLiteral("SELECT * FROM T_Exp目録情報 WHERE 業務コード = ? AND 目録階層コード = 0 ORDER BY 種コード"), true,
                               kRsReadOnly, {code}))
                return false;
            while (!rs->Eof()) {
                const Value species = rs->Fields(QStringLiteral("種コード")).Value();
                const Value name = rs->Fields(QStringLiteral("種名")).Value();
                // Code and name must both match, so this covers the staged name only; other names
                // in the data were marked by markOtherName during staging. A Null name equals
                // nothing in SQL, so such a species gets no flag here.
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
    // The unlisted file draws its keys from the staging tables, so a call before
    // ExportMikeisaiInit has succeeded would miss ancestors and the entries chosen by flag.
    return detail::WriteCsvFile(g, list, path, written, true);
}

}  // namespace fendle::quandel
