// The aggregation run over the large project (50 districts × 4 rounds × 300
// species, both editions) against the same work written as plain SQL through
// the SQLite C API, measured in the same run:
//  - the collect phase (SyukeiMain): every copy 集計設定 prescribes for the
//    fish group, names looked up as 集計マスタ設定 says; first run into an
//    empty aggregation file and a rerun over the copies of the first;
//  - the baseline: per copy one transaction of DELETE and INSERT … SELECT
//    from the same source statement, names by correlated look-ups.
//  - the project species catalogue (built at the end of SyukeiMain) and the
//    numbering of important and alien species in the result rows
//    (Syo_SyuDataGet, Idou_SyuDataGet); the baseline: the distinct taxa of the
//    results joined up the nine rank tables, numbered by the catalog order, and
//    the numbers written by one statement per result table.
//  - the edit phase (HensyuMain): the common report tables, the summary and
//    confirmation-status lists and the fish sheets of the edition; the
//    baseline: per table one DELETE of the project's rows and one INSERT …
//    SELECT from the same copies, views and masters, all in one transaction
//    (the fishery sheets pivoted by year).
//  - the summary lists of the edit phase (confirmed-species catalogue,
//    important species, multi-year and longitudinal lists), also alone; the
//    baseline: the same tallies as grouped INSERT … SELECT statements.
//  - the plankton sheets (identification record, dominant-species,
//    confirmation-status and multi-year lists) of a plankton project seeded
//    into the dam edition's copies with as many result rows as the large
//    project; the baseline: the same rows numbered by window functions.
//  - the dispatchers of the base map, plants, amphibians, birds and insects
//    over projects of those groups seeded into the copies at the large
//    project's size, both editions (bird census results and colonies, insect
//    collections and their results among them); the baseline: per table one
//    DELETE and one INSERT … SELECT from the same sources, numbered in their
//    order, the colony multi-year tables and the insect identification
//    records as grouped statements; in the river edition also the bird
//    longitudinal distribution tables (spots on a main river and a tributary
//    × 4 rounds × 300 species by three methods, moving birds, four seasons)
//    and the vegetation areas by section and at 1 km pitch (500 points of
//    this survey, 250 of the previous one), the baseline the same tallies as
//    grouped INSERT … SELECT.
// Later aggregation steps extend both sides. Prints the ratios at the end
// (target: the whole run ≤ 3×) and checks that both sides leave the same
// number of rows in every copy and in the catalogue.

#include "aggregation/benthic/BenthicSheets.h"
#include "aggregation/birds/BirdLongitudinalTables.h"
#include "aggregation/core/AggregationCommon.h"
#include "aggregation/core/CatalogueNumbering.h"
#include "aggregation/core/CollectPhase.h"
#include "aggregation/core/EditPhase.h"
#include "aggregation/core/GroupDispatch.h"
#include "aggregation/core/LongitudinalSheets.h"
#include "aggregation/core/MultiYearSheets.h"
#include "aggregation/core/ResultNumbering.h"
#include "aggregation/core/SheetCopyMembers.h"
#include "aggregation/core/SheetLookups.h"
#include "aggregation/core/SpeciesListSheets.h"
#include "aggregation/core/StatusLists.h"
#include "aggregation/fish/FishStatusLists.h"
#include "aggregation/plankton/PlanktonSheets.h"
#include "bench/support/LargeProject.h"
#include "foundation/DatabaseSet.h"
#include "foundation/DbAccess.h"
#include "foundation/MasterCache.h"
#include "foundation/ProgressWindow.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <sqlite3.h>

using namespace fendle;
using namespace fendle::bench;

namespace {

// The large project of an edition, generated once.
struct Made {
    // Owns the folder that holds the generated database files. QTemporaryDir deletes it when this
    // object goes, so Made has to outlive every copySet that copies out of project.folder. The
    // static cache in made() sees to that by keeping the object until the process ends.
    QTemporaryDir dir;
    LargeProject project;
    // Empty when the generation went well. runSide tests it before it touches anything else and
    // skips the benchmark with this text, and main prints the row count of an edition only while
    // it is empty.
    QString error;
};
// Hands out a reference into a static cache with one slot per edition. The first call for an
// edition does the slow generation, later calls only look it up. The benchmarks call it before or
// outside the timed stretch, through runSide's first check at the latest, so the generation does
// not land in a measured time.
Made& made(bool dam)
{
    static std::map<bool, std::unique_ptr<Made>> cache;
    // A reference to the slot, not a copy: for a new edition operator[] creates an empty pointer,
    // and the assignment below fills the cache itself. The pointer also keeps the address of Made
    // fixed while the map grows, so references returned earlier stay valid.
    auto& m = cache[dam];
    if (!m) {
        m = std::make_unique<Made>();
        LargeProjectSpec spec;
        spec.dam = dam;
        // The outcome is read from error, not from the return value. The set goes into a subfolder
        // of the temporary folder and is used as a template only: the benchmarks work on copies
        // made by copySet, so each iteration starts from the same data.
        GenerateLargeProject(m->dir.filePath(QStringLiteral("set")), spec, m->project, &m->error);
    }
    return *m;
}

// A fresh copy of the edition's database set in folder.
bool copySet(bool dam, const QString& folder)
{
    // Creates missing parents too and is content with a folder that already exists.
    QDir().mkpath(folder);
    for (DbRole role : DatabaseRoles()) {
        const QString name = DatabaseFileName(role);
        // QFile::copy refuses to overwrite, so a file left under this name has to go first. For a
        // new folder there is nothing to remove and the failed removal does not matter.
        QFile::remove(folder + u'/' + name);
        if (!QFile::copy(made(dam).project.folder + u'/' + name, folder + u'/' + name)) return false;
    }
    return true;
}

// Brings the program's global state to the point where a phase can run on the copied set: edition
// flag, the five file paths, open input databases, loaded masters and a current project. The paths
// come first because the open and load calls take no arguments. Handles opened here are released
// by the finish step of the program sides, or by a direct CloseInputDatabaseHandles call where
// plain SQL is to work on the files next.
void openProgram(bool dam, const QString& folder)
{
    AppConfig.Systemflag = dam ? 1 : 0;
    AppConfig.InputDbPath = folder + QStringLiteral("/") + DatabaseFileName(DbRole::Input);
    AppConfig.OutputDbPath = folder + QStringLiteral("/") + DatabaseFileName(DbRole::Output);
    AppConfig.SyukeiDbPath = folder + QStringLiteral("/") + DatabaseFileName(DbRole::Aggregation);
    AppConfig.MasterDbPath = folder + QStringLiteral("/") + DatabaseFileName(DbRole::Master);
    AppConfig.MokurokuDbPath = folder + QStringLiteral("/") + DatabaseFileName(DbRole::Catalog);
    OpenInputDatabases();
    LoadMasters();
    // Starts from an empty project record, because other benchmarks change its group and kind
    // codes while they run and the record is global. Without this a fish run could inherit the
    // codes of the last insect chain.
    CurrentGyomu = GyomuInfo{};
    // The same code the plain-SQL side binds as ?1, so both sides delete, write and count the rows
    // of one project.
    CurrentGyomu.業務コード = made(dam).project.project;
    CurrentGyomu.業務名 = QStringLiteral("大規模業務");
    // Fish is only the starting value. The benthic, plankton and later-group benchmarks overwrite
    // the group after this call, so a new benchmark for another group has to set it after
    // openProgram, not before.
    CurrentGyomu.分野コード = kBunyaFish;
    CurrentGyomu.種別コード = 1;
    // The baselines write this year, and the project name above, as literals in their statements.
    // Change the two places together, or the two sides store different values in the same report
    // tables.
    CurrentGyomu.調査年度 = 2016;
    SyukeiRun().reset();
}

// ---- the baseline: the same copies as plain SQL

struct Sql {
    // Null until sqlite3_open_v2 fills it. Each baseline function keeps its connection in a local
    // Sql, so attached files, temporary tables and any open transaction end with that function.
    sqlite3* db = nullptr;
    // Closing a null handle does nothing, so a failed open needs no special case. Closing with a
    // transaction still open rolls it back, which is why the baselines can return in the middle of
    // their work after an error and leave no half-written transaction.
    ~Sql() { sqlite3_close_v2(db); }
    // Cannot bind parameters: an unbound ?1 would read as NULL and match no project. Statements
    // sent through here carry their project code as text; statements with ?1 go through prepare,
    // bind and step instead.
    bool exec(const QString& sql) { return sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK; }
    // Describes the most recent failure on this connection, so it has to be read before the next
    // call on it.
    QString error() const { return QString::fromUtf8(sqlite3_errmsg(db)); }
};

// NULL becomes a null QString, which also counts as empty in the tests of the callers. The bytes
// are copied out, so the result stays valid after the next step or finalize of the statement.
QString text(sqlite3_stmt* st, int i)
{
    const auto* p = sqlite3_column_text(st, i);
    return p ? QString::fromUtf8(reinterpret_cast<const char*>(p)) : QString();
}
// Brackets let any of the schema's names stand as an identifier; one that begins with a digit,
// such as 200m超, would not parse bare.
QString q(const QString& name) { return u'[' + name + u']'; }

// One row of the look-up settings. codes and masterCodes are parallel: codes[i] of the source row
// is compared with masterCodes[i] of table. masterNames lists the columns whose texts make up the
// name.
struct NameRule {
    QStringList codes, masterCodes, masterNames;
    QString table;
};

// The expression of a name column over the source row s.
QString nameExpression(const NameRule& r)
{
    // Three lists are built side by side: equalities joined by AND, null tests joined by OR, and
    // name parts joined by a space. For codes A,B, master codes X,Y, name N and table T the result
    // is: CASE WHEN s.[A] IS NULL OR s.[B] IS NULL THEN '' ELSE coalesce((SELECT ifnull(m.[N], '')
    // FROM [T] AS m WHERE m.[X] = s.[A] AND m.[Y] = s.[B] LIMIT 1), '') END. The caller must give
    // the source row the alias s.
    QStringList conds, nulls, names;
    for (int i = 0; i < r.codes.size(); ++i) {
        conds << QStringLiteral("m.%1 = s.%2").arg(q(r.masterCodes.value(i)), q(r.codes[i]));
        nulls << QStringLiteral("s.%1 IS NULL").arg(q(r.codes[i]));
    }
    // Each part gets its own ifnull because || yields NULL as soon as one operand is NULL; one
    // empty name column would otherwise wipe out the whole text.
    for (const QString& n : r.masterNames) names << QStringLiteral("ifnull(m.%1, '')").arg(q(n));
    const QString value = names.join(QStringLiteral(" || ' ' || "));
    // The table is named without a schema, so SQLite looks for it in the input file first and then
    // in the attached files in the order they were attached. LIMIT 1 takes one name where several
    // master rows fit the codes.
    QString lookup = QStringLiteral("(SELECT %1 FROM %2 AS m WHERE %3 LIMIT 1)").arg(value, q(r.table), conds.join(QStringLiteral(" AND ")));
    // Rivers have a second source. The added text turns the argument into two look-ups, so
    // coalesce falls through to 河川_未掲載 only when the master has no matching row. A master row with
    // a NULL name still wins, since its ifnull has already made it ''.
    if (r.table == QStringLiteral("河川マスタ"))
        lookup += QStringLiteral(", (SELECT %1 FROM [河川_未掲載] AS m WHERE %2 LIMIT 1)").arg(value, conds.join(QStringLiteral(" AND ")));
    // The several-argument form of arg fills all markers in one pass, so a percent sign inside a
    // substituted text is not taken for a marker. Chained single calls would not give that.
    return QStringLiteral("CASE WHEN %1 THEN '' ELSE coalesce(%2, '') END").arg(nulls.join(QStringLiteral(" OR ")), lookup);
}

// Works in three stages on one connection with the input file as main: read the look-up rules,
// read the list of copies, then build and run one DELETE and one INSERT … SELECT per copy. The
// column list of each INSERT is worked out from the live schema, so a new column in a target table
// is picked up without a change here. Copies finished before a failure stay committed; the failing
// one is rolled back when s closes.
bool baselineCollect(const QString& folder, int32_t project, QString& error)
{
    Sql s;
    if (sqlite3_open_v2((folder + QStringLiteral("/") + DatabaseFileName(DbRole::Input)).toUtf8().constData(), &s.db,
                        SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return false;
    // Source tables are written without a schema and resolve to main, the input file, first.
    // Targets need the agg prefix, since a name present in both files would otherwise mean the
    // input table.
    s.exec(QStringLiteral("ATTACH '%1' AS agg").arg(folder + QStringLiteral("/") + DatabaseFileName(DbRole::Aggregation)));
    s.exec(QStringLiteral("ATTACH '%1' AS mas").arg(folder + QStringLiteral("/") + DatabaseFileName(DbRole::Master)));

    QHash<QString, NameRule> rules;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(s.db, "SELECT 名称フィールド名, コードフィールド, マスタテーブル, マスタコードフィールド, マスタ名称フィールド FROM mas.集計マスタ設定",
                       -1, &st, nullptr);
    // The three list columns are comma-separated texts. Splitting keeps their order, which is what
    // pairs the code fields with the master code fields in nameExpression.
    while (sqlite3_step(st) == SQLITE_ROW)
        rules.insert(text(st, 0), NameRule{text(st, 1).split(u','), text(st, 3).split(u','), text(st, 4).split(u','), text(st, 2)});
    sqlite3_finalize(st);

    struct Row {
        QString src, dst, srcSql;
    };
    // The whole list is read and its statement finalized before the first copy begins, so no
    // reader is open on the settings while the transactions run.
    QList<Row> rows;
    sqlite3_prepare_v2(s.db, "SELECT Srcテーブル名, Dstテーブル名, SrcSQL FROM 集計設定 WHERE 魚類 <> 0 ORDER BY 分類, TableNo", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) rows << Row{text(st, 0), text(st, 1), text(st, 2)};
    sqlite3_finalize(st);

    for (const Row& r : rows) {
        // A copy without its own SQL takes all rows of the project from its source table. The
        // default is written with the same two markers as the stored texts, so both go through the
        // one replacement below.
        QString src = r.srcSql.trimmed().isEmpty() ? QStringLiteral("SELECT * FROM [Table] WHERE 業務コード=[GCode]") : r.srcSql;
        // For source table T_X the default becomes SELECT * FROM [T_X] WHERE 業務コード=?1. The marker
        // includes its brackets and q puts them back. A numbered parameter may occur many times in
        // the final statement and is still bound once.
        src.replace(QStringLiteral("[Table]"), q(r.src)).replace(QStringLiteral("[GCode]"), QStringLiteral("?1"));
        QStringList sourceColumns;
        // Prepared only to learn the column names, never stepped. Preparing expands SELECT * and
        // applies aliases, so the names are exactly those the outer statement can reach through s.
        if (sqlite3_prepare_v2(s.db, src.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
            error = s.error();
            return false;
        }
        for (int i = 0; i < sqlite3_column_count(st); ++i) sourceColumns << QString::fromUtf8(sqlite3_column_name(st, i));
        sqlite3_finalize(st);
        QStringList targets, values;
        // Column 1 of table_info is the column name. The loop follows the target's columns and
        // picks a value for each by precedence: same name in the source, then a look-up rule, then
        // the one computed column. Target columns that fit none of these are left out of the
        // INSERT and take their default.
        sqlite3_prepare_v2(s.db, QStringLiteral("PRAGMA agg.table_info(%1)").arg(q(r.dst)).toUtf8().constData(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const QString c = text(st, 1);
            if (sourceColumns.contains(c)) {
                // A source column of the same name wins over a rule, so a name already stored with
                // the row is copied as it is and not looked up again.
                targets << q(c);
                values << QStringLiteral("s.") + q(c);
            } else if (rules.contains(c)) {
                targets << q(c);
                values << nameExpression(rules.value(c));
            } else if (c == QStringLiteral("特定種区分名")) {
                // The source holds several codes in one text, separated by CR LF. Both the text
                // and each configured code are wrapped in CR LF before instr compares them, so
                // only whole entries match: code 1 is not found in an entry 12. The abbreviations
                // found are joined with 、 in code order. No match makes group_concat NULL, which
                // ifnull turns into ''.
                targets << q(c);
                values << QStringLiteral(
                    "CASE WHEN ifnull(s.[特定種区分], '') = '' THEN '' ELSE ifnull((SELECT group_concat(a, '、') FROM "
                    "(SELECT k.[指定区分略字] AS a FROM [T_重要種設定] AS k WHERE k.[業務コード] = ?1 AND "
                    "instr(char(13, 10) || s.[特定種区分] || char(13, 10), char(13, 10) || k.[特定種地域指定コード] || char(13, 10)) > 0 "
                    "ORDER BY k.[特定種地域指定コード])), '') END");
            }
        }
        sqlite3_finalize(st);
        // The source statement becomes a subquery under the alias s that the values refer to.
        // targets and values were appended in pairs, so their positions agree; anything added to
        // one list must be added to the other.
        const QString insert = QStringLiteral("INSERT INTO agg.%1 (%2) SELECT %3 FROM (%4) AS s")
                                   .arg(q(r.dst), targets.join(u','), values.join(u','), src);
        const QString remove = QStringLiteral("DELETE FROM agg.%1 WHERE [業務コード] = ?1").arg(q(r.dst));
        // One transaction per copy, so the DELETE and its INSERT stand or fall together and a
        // rerun replaces the project's rows instead of doubling them.
        s.exec(QStringLiteral("BEGIN"));
        for (const QString& sql : {remove, insert}) {
            if (sqlite3_prepare_v2(s.db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
                // The SQL text goes with the message because these statements are generated and
                // the SQLite text alone would not tell which copy failed.
                error = s.error() + QStringLiteral(": ") + sql;
                return false;
            }
            sqlite3_bind_int(st, 1, project);
            // The code is kept because the statement no longer exists after finalize, and finalize
            // has to run on success and failure alike. Neither statement returns rows, so anything
            // but SQLITE_DONE is an error.
            const int rc = sqlite3_step(st);
            sqlite3_finalize(st);
            if (rc != SQLITE_DONE) {
                error = s.error() + QStringLiteral(": ") + sql;
                return false;
            }
        }
        s.exec(QStringLiteral("COMMIT"));
    }
    return true;
}

// Runs the statements in one transaction, ?1 bound to the project.
bool runStatements(Sql& s, const QStringList& statements, int32_t project, QString& error)
{
    // All statements share one transaction, unlike the per-copy ones of baselineCollect. After an
    // error the function returns with the transaction open, and it is the caller's Sql going out
    // of scope that rolls everything back.
    s.exec(QStringLiteral("BEGIN"));
    for (const QString& sql : statements) {
        sqlite3_stmt* st = nullptr;
        // Each string is prepared just before it runs, because later ones name temporary tables
        // that earlier ones create. Only the first statement of a string is prepared, so every
        // list element must hold exactly one.
        if (sqlite3_prepare_v2(s.db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
            error = s.error() + QStringLiteral(": ") + sql;
            return false;
        }
        // Statements such as DROP TABLE or CREATE INDEX have no parameter, so the bind is left out
        // for them.
        if (sqlite3_bind_parameter_count(st) > 0) sqlite3_bind_int(st, 1, project);
        const int rc = sqlite3_step(st);
        sqlite3_finalize(st);
        // A statement that yields a row counts as failed here. Lists that may contain such
        // statements need a loop that accepts SQLITE_ROW as well, as the plankton and later-group
        // baselines have.
        if (rc != SQLITE_DONE) {
            error = s.error() + QStringLiteral(": ") + sql;
            return false;
        }
    }
    s.exec(QStringLiteral("COMMIT"));
    return true;
}

// The catalogue and the result numbering of the baseline.
bool baselineCatalogueAndNumbers(const QString& folder, int32_t project, QString& error)
{
    // Builds a handful of SQL fragments and joins them into five statements: delete and rebuild
    // the catalogue, then number three result tables. The results are read and numbered in the
    // input file, which is main here, while the catalogue is written to agg.
    Sql s;
    if (sqlite3_open_v2((folder + QStringLiteral("/") + DatabaseFileName(DbRole::Input)).toUtf8().constData(), &s.db,
                        SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return false;
    s.exec(QStringLiteral("ATTACH '%1' AS agg").arg(folder + QStringLiteral("/") + DatabaseFileName(DbRole::Aggregation)));
    s.exec(QStringLiteral("ATTACH '%1' AS mas").arg(folder + QStringLiteral("/") + DatabaseFileName(DbRole::Master)));
    s.exec(QStringLiteral("ATTACH '%1' AS cat").arg(folder + QStringLiteral("/") + DatabaseFileName(DbRole::Catalog)));
    // A correlated test that refers to the alias r, as does the alien test below. Every query that
    // embeds either must call its result rows r and offer both 目録階層コード and 種コード on them.
    const QString important = QStringLiteral(
        "EXISTS (SELECT 1 FROM [T_重要種一覧表] AS k WHERE k.[業務コード] = ?1 AND k.[目録階層コード] = r.[目録階層コード] AND "
        "k.[種コード] = r.[種コード])");
    // A species counts as alien from either of two lists: the master's fish entries or the
    // unlisted ones with class code 1. Entries marked deleted count in neither.
    const QString alien = QStringLiteral(
        "(EXISTS (SELECT 1 FROM mas.[外来種生物名マスタ] AS a WHERE a.[種コード] = r.[種コード] AND a.[魚類] <> 0 AND a.[削除フラグ] = 0) OR "
        "EXISTS (SELECT 1 FROM [外来種_未掲載] AS a WHERE a.[種コード] = r.[種コード] AND a.[外来種区分コード] = 1 AND a.[削除フラグ] = 0))");
    // The two survey result tables carry the project only through their setting, hence the join;
    // the finds outside the districts have the project code themselves. Repeated taxa do not
    // matter, because the catalogue groups them.
    const QString results = QStringLiteral(
        "(SELECT x.[種コード], x.[種名], x.[目録階層コード] FROM (SELECT [調査設定ID], [種コード], [種名], [目録階層コード] FROM [T_魚類調査結果] "
        "UNION ALL SELECT [調査設定ID], [種コード], [種名], [目録階層コード] FROM [T_魚類調査結果_ダム湖]) AS x "
        "INNER JOIN [T_魚類調査設定] AS st ON st.[調査設定ID] = x.[調査設定ID] WHERE st.[業務コード] = ?1 "
        "UNION ALL SELECT [種コード], [種名], [目録階層コード] FROM [T_調査地区外確認状況] WHERE [業務コード] = ?1)");
    // One row per species code at level 0, with its flags set when any of its result rows has them
    // (max over 0 and 1). Inner joins climb from species up to 門, so a species whose chain breaks
    // at any rank gets no catalogue row. The running number and the confirmed-species code are the
    // same row_number over the catalogue order. Marker 1 takes the result rows, marker 2 the alien
    // test and marker 3 the important test.
    const QString catalogue = QStringLiteral(
        "INSERT INTO agg.[T_業務別目録] ([業務コード], [分野コード], [門コード], [亜門コード], [綱コード], [亜綱コード], [目コード], [科コード], "
        "[亜科コード], [属コード], [目録階層コード], [種コード], [門名], [亜門名], [綱名], [亜綱名], [目名], [科名], [亜科名], [属名], [種名], [学名], "
        "[種小名], [亜種小名], [変種小名], [品種小名], [特定外来生物], [重要種], [未掲載フラグ], [初めて確認された種], [今回確認種], [整列番号], "
        "[生物確認種コード]) "
        "SELECT ?1, 1, p.[門コード], sp.[亜門コード], c.[綱コード], sc.[亜綱コード], o.[目コード], f.[科コード], sf.[亜科コード], g.[属コード], 0, "
        "s.[種コード], p.[門和名], sp.[亜門和名], c.[綱和名], sc.[亜綱和名], o.[目和名], f.[科和名], sf.[亜科和名], g.[属和名], t.[種名], s.[学名], "
        "s.[種小名], s.[亜種小名], s.[変種小名], s.[品種小名], t.ali, t.imp, 0, 1, 1, row_number() OVER (ORDER BY s.[整列番号]), "
        "row_number() OVER (ORDER BY s.[整列番号]) "
        "FROM (SELECT r.[種コード], min(r.[種名]) AS [種名], max(%2) AS ali, max(%3) AS imp FROM %1 AS r "
        "WHERE r.[目録階層コード] = 0 GROUP BY r.[種コード]) AS t "
        "INNER JOIN cat.[種] AS s ON s.[種コード] = t.[種コード] INNER JOIN cat.[属] AS g ON g.[属コード] = s.[属コード] "
        "INNER JOIN cat.[亜科] AS sf ON sf.[亜科コード] = g.[亜科コード] INNER JOIN cat.[科] AS f ON f.[科コード] = sf.[科コード] "
        "INNER JOIN cat.[目] AS o ON o.[目コード] = f.[目コード] INNER JOIN cat.[亜綱] AS sc ON sc.[亜綱コード] = o.[亜綱コード] "
        "INNER JOIN cat.[綱] AS c ON c.[綱コード] = sc.[綱コード] INNER JOIN cat.[亜門] AS sp ON sp.[亜門コード] = c.[亜門コード] "
        "INNER JOIN cat.[門] AS p ON p.[門コード] = sp.[門コード]")
                                  .arg(results, alien, important);
    // One statement per table: running counts per setting (or across the project) in 入力順1 order.
    const auto numbering = [&](const QString& table, bool perSetting) {
        // With perSetting the rows of the project are found through the settings table and the
        // counts restart for each setting. Without it the table has its own project column and one
        // count runs through the whole project, which is why the partition is the constant 0.
        const QString rows = perSetting ? QStringLiteral("SELECT r.* FROM %1 AS r INNER JOIN [T_魚類調査設定] AS st ON st.[調査設定ID] = r.[調査設定ID] "
                                                         "WHERE st.[業務コード] = ?1")
                                              .arg(q(table))
                                        : QStringLiteral("SELECT r.* FROM %1 AS r WHERE r.[業務コード] = ?1").arg(q(table));
        // The inner query marks each row, the window keeps running totals, and the outer CASE
        // shows a number only on marked rows; the others get 0 and ''. Alien numbers are letters:
        // 1 gives a, 26 gives z, 27 gives char(96 + 1) and char(97 + 0), so aa, and 53 gives ba.
        // Rows are found again by 入力順1 alone, so that value has to be unique in the table. The
        // final replace turns the doubled percent back into the modulo operator.
        return QStringLiteral(
                   "UPDATE %1 SET [重要種No] = n.imp, [外来種No] = n.ali FROM (SELECT k, CASE WHEN imp THEN cimp ELSE 0 END AS imp, "
                   "CASE WHEN NOT ali THEN '' WHEN cali <= 26 THEN char(96 + cali) ELSE char(96 + (cali - 1) / 26) || char(97 + (cali - 1) %% 26) END AS ali "
                   "FROM (SELECT k, imp, ali, sum(imp) OVER w AS cimp, sum(ali) OVER w AS cali FROM (SELECT r.[入力順1] AS k, %4 AS part, "
                   "%2 AS imp, (r.[種コード] IS NOT NULL AND %3) AS ali FROM (%5) AS r) WINDOW w AS (PARTITION BY part ORDER BY k))) AS n "
                   "WHERE %1.[入力順1] = n.k")
            .arg(q(table), important, alien, perSetting ? QStringLiteral("r.[調査設定ID]") : QStringLiteral("0"), rows)
            .replace(QStringLiteral("%%"), QStringLiteral("%"));
    };
    // The order inside the list matters only for the first two, where the old catalogue has to go
    // before the new one is inserted. The numbering statements recompute the flags from the lists
    // themselves and do not read the catalogue.
    const QStringList statements{QStringLiteral("DELETE FROM agg.[T_業務別目録] WHERE [業務コード] = ?1"), catalogue,
                                 numbering(QStringLiteral("T_魚類調査結果"), true), numbering(QStringLiteral("T_魚類調査結果_ダム湖"), true),
                                 numbering(QStringLiteral("T_調査地区外確認状況"), false)};
    return runStatements(s, statements, project, error);
}

// The common report tables of the edit phase as plain SQL: one transaction,
// per table the project's rows deleted and written again by INSERT … SELECT.
bool baselineEditCommon(const QString& folder, int32_t project, QString& error)
{
    // Here the output file is main, so the target tables need no schema, while the copies, the
    // input, the masters and the catalogue are attached and named with one.
    Sql s;
    if (sqlite3_open_v2((folder + QStringLiteral("/") + DatabaseFileName(DbRole::Output)).toUtf8().constData(), &s.db,
                        SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return false;
    s.exec(QStringLiteral("ATTACH '%1' AS inp").arg(folder + QStringLiteral("/") + DatabaseFileName(DbRole::Input)));
    s.exec(QStringLiteral("ATTACH '%1' AS agg").arg(folder + QStringLiteral("/") + DatabaseFileName(DbRole::Aggregation)));
    s.exec(QStringLiteral("ATTACH '%1' AS mas").arg(folder + QStringLiteral("/") + DatabaseFileName(DbRole::Master)));
    s.exec(QStringLiteral("ATTACH '%1' AS cat").arg(folder + QStringLiteral("/") + DatabaseFileName(DbRole::Catalog)));
    // A template whose marker takes the sort column. The filled text is then put into a SELECT,
    // sometimes twice, so that 出力順 and No of a row hold the same number.
    const QString n = QStringLiteral("row_number() OVER (ORDER BY %1)");
    // target, its columns, the SELECT (?1 = the project)
    const std::vector<std::array<QString, 3>> copies = {
        {QStringLiteral("T_調査基本情報"), QStringLiteral("業務コード, 業務名, 調査年度, 分野コード, 分野名, 種別コード"),
         QStringLiteral("SELECT ?1, '大規模業務', 2016, 1, '魚類', 1")},
        {QStringLiteral("T_調査基本情報_ダム湖"), QStringLiteral("業務コード, 業務名, 調査年度, 分野コード, 分野名, 種別コード"),
         QStringLiteral("SELECT ?1, '大規模業務', 2016, 1, '魚類', 1")},
        {QStringLiteral("T_調査担当者一覧"), QStringLiteral("業務コード, 調査地区, 調査回, 箇所番号, テーブル番号, 区分, 氏名, 所属, 整列番号"),
         QStringLiteral("SELECT 業務コード, 調査地区, 調査回, 箇所番号, テーブル番号, 区分, 氏名, 所属, 整列番号 FROM inp.T_調査担当者一覧 "
                        "WHERE 業務コード = ?1 ORDER BY 整列番号")},
        {QStringLiteral("T_文献概要記録票"), QStringLiteral("業務コード, 出力順, 整列番号, 文献名, 著者名, 発行年1, 発行元, 文献の概要"),
         QStringLiteral("SELECT 業務コード, %1, 整列番号, 文献名, 著者名, 発行年1, 発行元, 文献の概要 FROM agg.T_文献概要記録票 WHERE 業務コード = ?1")
             .arg(n.arg(QStringLiteral("整列番号")))},
        {QStringLiteral("T_既往文献一覧表"), QStringLiteral("業務コード, 出力順, 文献No, 文献名, 著者名, 発行年, 発行元, 入手先"),
         QStringLiteral("SELECT 業務コード, %1, 整列番号, 文献名, 著者名, 発行年1, 発行元, 文献の入手先 FROM agg.T_文献概要記録票 WHERE 業務コード = ?1")
             .arg(n.arg(QStringLiteral("整列番号")))},
        {QStringLiteral("T_助言聞き取り等調査票"), QStringLiteral("業務コード, 出力順, 整列番号, 相手氏名, 相手所属, 年月日, 場所, 指導助言の内容"),
         QStringLiteral("SELECT 業務コード, %1, 整列番号, 相手氏名, 相手所属, 年月日, 場所, 指導助言の内容 FROM agg.T_助言聞き取り WHERE 業務コード = ?1")
             .arg(n.arg(QStringLiteral("整列番号")))},
        {QStringLiteral("T_現地調査結果の概要"), QStringLiteral("業務コード, 出力順, 概要, 重要種に関する情報"),
         QStringLiteral("SELECT 業務コード, %1, 概要, 重要種に関する情報 FROM agg.T_現地調査結果の概要 WHERE 業務コード = ?1").arg(n.arg(QStringLiteral("rowid")))},
        {QStringLiteral("T_写真一覧表"), QStringLiteral("業務コード, 出力順, 整列番号, 写真区分名, 写真表題, 説明, 撮影年月日, 地区番号, 地区名, 距離1, 距離2, 対象位置, 対象位置その他, 左右岸コード, ファイル名"),
         QStringLiteral("SELECT p.業務コード, %1, p.整列番号, p.写真区分名, p.写真表題, p.説明, p.撮影年月日, p.地区番号, p.地区名, p.距離1, p.距離2, b.左右岸, "
                        "p.対象位置その他, p.対象位置, p.ファイル名 FROM agg.T_写真表 AS p LEFT JOIN mas.左右岸マスタ AS b ON b.左右岸コード = p.対象位置 "
                        "WHERE p.業務コード = ?1").arg(n.arg(QStringLiteral("p.整列番号")))},
        {QStringLiteral("T_写真票"), QStringLiteral("業務コード, 出力順, 整列番号, 写真区分名, 写真表題, 説明, 撮影年月日, 地区番号, 地区名, 距離1, 距離2, 左右岸, 対象位置, 対象位置その他, ファイル名"),
         QStringLiteral("SELECT p.業務コード, %1, p.整列番号, p.写真区分名, p.写真表題, p.説明, p.撮影年月日, p.地区番号, p.地区名, p.距離1, p.距離2, b.左右岸, "
                        "p.対象位置, p.対象位置その他, p.ファイル名 FROM agg.T_写真表 AS p LEFT JOIN mas.左右岸マスタ AS b ON b.左右岸コード = p.対象位置 "
                        "WHERE p.業務コード = ?1").arg(n.arg(QStringLiteral("p.整列番号")))},
        {QStringLiteral("T_同定文献一覧表"), QStringLiteral("業務コード, 出力順, 整列番号, 文献番号, 文献名, 著者名, 発刊年, 発行機関, 分類群"),
         QStringLiteral("SELECT u.業務コード, %1, u.整列番号, ifnull(c.文献番号, 0), ifnull(c.文献名, ''), ifnull(c.著者名, ''), ifnull(c.発刊年1, 0), "
                        "ifnull(c.発行機関, ''), ifnull(c.分類群, '') FROM agg.T_同定文献調査 AS u LEFT JOIN inp.T_同定文献カタログ AS c "
                        "ON c.文献コード = u.文献コード WHERE u.業務コード = ?1").arg(n.arg(QStringLiteral("u.rowid")))},
        {QStringLiteral("T_その他の生物確認状況一覧表"), QStringLiteral("業務コード, 出力順, No, 調査項目名, 目名, 科名, 種名, 学名, 地区番号, 河川名, 距離, 確認日, 確認状況"),
         QStringLiteral("SELECT r.業務コード, %1, %1, r.調査項目名, ifnull(m.目和名, ''), ifnull(m.科和名, ''), r.種名, ifnull(m.学名, ''), r.地区番号, "
                        "r.河川名, r.距離, r.確認日, r.確認状況 FROM agg.T_その他の生物確認 AS r LEFT JOIN cat.目録 AS m ON r.目録階層コード = 0 "
                        "AND m.種コード = r.種コード WHERE r.業務コード = ?1").arg(n.arg(QStringLiteral("r.入力順2")))},
        {QStringLiteral("T_移動中等における確認状況一覧表"), QStringLiteral("業務コード, 出力順, No, 種コード, 種名, 重要種, 特定外来生物, 河川名, 距離, 左右岸, 調査年月日, 確認状況"),
         QStringLiteral("SELECT r.業務コード, %1, r.入力順2, r.種コード, r.種名, -EXISTS (SELECT 1 FROM agg.T_重要種一覧表 AS j WHERE j.業務コード = r.業務コード "
                        "AND j.種コード = r.種コード), -EXISTS (SELECT 1 FROM mas.外来種生物名マスタ AS g WHERE g.種コード = r.種コード AND g.外来種区分コード = 1 "
                        "AND g.削除フラグ = 0), r.河川名, r.距離, r.左右岸, r.調査年月日, r.確認状況 FROM agg.T_調査地区外確認状況 AS r WHERE r.業務コード = ?1")
             .arg(n.arg(QStringLiteral("r.入力順2")))},
        {QStringLiteral("T_種名変更状況一覧表"), QStringLiteral("業務コード, 出力順, 原記載種名_和名, 変更種名_和名, 整列番号"),
         QStringLiteral("SELECT 業務コード, %1, 原記載種名_和名, 変更種名_和名, 整列番号 FROM agg.T_種名変更 WHERE 業務コード = ?1").arg(n.arg(QStringLiteral("整列番号")))},
        {QStringLiteral("T_外来種凡例"), QStringLiteral("業務コード, 整列番号, 外来種区分コード, 外来種区分, 備考"),
         QStringLiteral("SELECT ?1, %1, %1, 外来種区分略名, 備考 FROM mas.外来種区分マスタ").arg(n.arg(QStringLiteral("外来種区分コード")))},
        {QStringLiteral("T_重要種凡例"), QStringLiteral("業務コード, 整列番号, 重要種指定区分コード, 重要種指定区分, 備考"),
         QStringLiteral("SELECT k.業務コード, %1, %1, k.指定区分略字, trim(d.特定種根拠文献名 || ' ' || d.指定区分名) FROM agg.T_重要種設定 AS k "
                        "LEFT JOIN mas.特定種地域指定マスタ AS r ON r.特定種地域指定コード = k.特定種地域指定コード LEFT JOIN mas.特定種根拠文献マスタ AS d "
                        "ON d.特定種根拠文献コード = r.特定種根拠文献コード WHERE k.業務コード = ?1").arg(n.arg(QStringLiteral("k.特定種地域指定コード")))},
    };
    // The literature catalogue is handled apart from the table-driven copies because it has no
    // project column: the whole table is emptied and filled again.
    QStringList statements{QStringLiteral("DELETE FROM T_同定文献カタログ"),
                           QStringLiteral("INSERT INTO T_同定文献カタログ (文献コード, 文献番号, 文献名, 著者名, 発刊年1, 発行機関, 分類群, 整列番号) "
                                          "SELECT 文献コード, 文献番号, 文献名, 著者名, 発刊年1, 発行機関, 分類群, 整列番号 FROM inp.T_同定文献カタログ "
                                          "ORDER BY 整列番号, 文献コード")};
    // Each entry expands into a DELETE and an INSERT. The column text and the SELECT of an entry
    // must list the same columns in the same order, as nothing but position links them.
    for (const auto& [table, columns, select] : copies)
        statements << QStringLiteral("DELETE FROM %1 WHERE 業務コード = ?1").arg(q(table))
                   << QStringLiteral("INSERT INTO %1 (%2) %3").arg(q(table), columns, select);
    return runStatements(s, statements, project, error);
}

// The summary lists of the edit phase (confirmed-species catalogue, important
// species, multi-year and longitudinal lists of fish) as plain SQL: the same
// tallies grouped by statement, per table one DELETE and one INSERT … SELECT.
bool baselineEditSummary(const QString& folder, int32_t project, bool dam, QString& error)
{
    // Ten report tables are rewritten, and some are computed from others written just before: the
    // second multi-year table counts the first, and the fourth longitudinal table sums the third.
    // Such a pair must keep its order in the list.
    Sql s;
    if (sqlite3_open_v2((folder + QStringLiteral("/") + DatabaseFileName(DbRole::Output)).toUtf8().constData(), &s.db,
                        SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return false;
    s.exec(QStringLiteral("ATTACH '%1' AS agg").arg(folder + QStringLiteral("/") + DatabaseFileName(DbRole::Aggregation)));
    // The tables of the previous survey have their own names in the dam edition and differ from
    // the river ones only in this suffix.
    const QString prev = dam ? QStringLiteral("_ダム湖") : QString();
    const QString rowNo = QStringLiteral("row_number() OVER (ORDER BY m.生物確認種コード)");
    // The rows of the previous survey, found through its catalogue entry. It is embedded both
    // where only the taxa matter, which makes them distinct, and where their distance places them
    // in a section.
    const QString previous = QStringLiteral("SELECT d.目録階層コード, d.種コード, d.種名, d.確認距離, d.河川コード FROM agg.[T_前回調査%1] AS p "
                                            "INNER JOIN agg.[T_前回調査データ%1] AS d ON p.カタログコード = d.カタログコード AND p.業務コード = d.業務コード "
                                            "WHERE p.業務コード = ?1")
                                 .arg(prev);
    // sections: index, river, division and range
    const QString sections = dam ? QStringLiteral("SELECT row_number() OVER (ORDER BY rowid) AS k, 河川コード AS river, 河川環境縦断区分 AS division, "
                                                  "調査地区 AS district, 距離1 AS d1, 距離2 AS d2 FROM agg.T_魚類地区 WHERE 業務コード = ?1")
                                 : QStringLiteral("SELECT row_number() OVER (ORDER BY 整列番号) AS k, 河川コード AS river, 区分コード AS division, "
                                                  "0 AS district, 距離1 AS d1, 距離2 AS d2 FROM agg.T_区間設定 WHERE 業務コード = ?1");
    // Numbers all named catalogue rows of the project, including those not confirmed this time,
    // because the multi-year and longitudinal lists show taxa known only from the earlier survey
    // as well. The number n ties the cells of the third longitudinal table to their taxon.
    const QString listed = QStringLiteral("SELECT %1 AS n, m.* FROM agg.T_業務別目録 AS m WHERE m.業務コード = ?1 AND m.種名 IS NOT NULL").arg(rowNo);
    // River and lake results are read together in both editions; an edition without rows in one of
    // the two views simply gets nothing from it.
    const QString results = QStringLiteral("SELECT 目録階層コード, 種コード, 河川コード, 河川環境縦断区分, 調査地区 FROM agg.Q_魚類_調査結果_2 WHERE 業務コード = ?1 "
                                           "UNION ALL SELECT 目録階層コード, 種コード, 河川コード, 河川環境縦断区分, 調査地区 FROM agg.Q_魚類_調査結果_ダム湖 "
                                           "WHERE 業務コード = ?1");
    // A find of this survey is assigned to a section by river and division, in the dam edition by
    // district too: marker 4 is 1 for the river edition, which switches the district test off, and
    // 0 for the dam. Finds of the previous survey are placed by distance with d1 <= x < d2, so a
    // find at 2.0 belongs to the section from 2.0 to 3.0 and not to the one ending there. Flags
    // without an ELSE stay NULL, so count() counts only set ones.
    const QStringList statements = {
        QStringLiteral("DELETE FROM T_魚類_確認種目録 WHERE 業務コード = ?1"),
        QStringLiteral("INSERT INTO T_魚類_確認種目録 (業務コード, 出力順, 目録階層コード, 種コード, 綱名, 目名, 科名, 種名, 学名, 重要種区分, 外来種区分コード, "
                       "初めて確認された種) SELECT m.業務コード, %1, m.目録階層コード, m.種コード, m.綱名, m.目名, m.科名, m.種名, m.学名, "
                       "CASE WHEN m.重要種 THEN 1 END, CASE WHEN m.特定外来生物 THEN 1 END, m.初めて確認された種 FROM agg.T_業務別目録 AS m "
                       "WHERE m.業務コード = ?1 AND m.今回確認種 <> 0")
            .arg(rowNo),
        QStringLiteral("DELETE FROM T_魚類_確認種目録_2 WHERE 業務コード = ?1"),
        QStringLiteral("INSERT INTO T_魚類_確認種目録_2 (業務コード, 出力順, 重要種, 外来種, 初めて確認された種, 未掲載種) SELECT ?1, 1, "
                       "total(重要種 <> 0), total(特定外来生物 <> 0), total(初めて確認された種 <> 0), total(未掲載フラグ <> 0) FROM agg.T_業務別目録 "
                       "WHERE 業務コード = ?1 AND 今回確認種 <> 0"),
        QStringLiteral("DELETE FROM T_魚類_重要種一覧表 WHERE 業務コード = ?1"),
        QStringLiteral("INSERT INTO T_魚類_重要種一覧表 (業務コード, 出力順, 整列番号, 目録階層コード, 種コード, 種名, 河川コード, 河川名, 距離, 年度1) "
                       "SELECT 業務コード, 整列番号, dense_rank() OVER (ORDER BY 種名), 目録階層コード, 種コード, 種名, 河川コード, 河川名, "
                       "距離1 || '～' || 距離2, ifnull(今回情報, 0) FROM agg.T_重要種一覧表 WHERE 業務コード = ?1"),
        QStringLiteral("DELETE FROM T_魚類_経年確認状況一覧表_1 WHERE 業務コード = ?1"),
        QStringLiteral("WITH v AS MATERIALIZED (SELECT DISTINCT 目録階層コード, 種コード, 種名 FROM (%1)) "
                       "INSERT INTO T_魚類_経年確認状況一覧表_1 (業務コード, 出力順, 種名, 種コード, 年度1, 年度2) SELECT l.業務コード, l.n, l.種名, l.n, "
                       "CASE WHEN v.種名 IS NOT NULL THEN '1' END, CASE WHEN l.今回確認種 <> 0 THEN '1' END FROM (%2) AS l LEFT JOIN v "
                       "ON v.目録階層コード = l.目録階層コード AND v.種コード = l.種コード AND v.種名 = l.種名")
            .arg(previous, listed),
        QStringLiteral("DELETE FROM T_魚類_経年確認状況一覧表_2 WHERE 業務コード = ?1"),
        QStringLiteral("INSERT INTO T_魚類_経年確認状況一覧表_2 (業務コード, 出力順, 整列番号, 年度1, 年度1種数, 年度2種数) SELECT ?1, 1, 1, 2016, "
                       "count(年度1), count(年度2) FROM T_魚類_経年確認状況一覧表_1 WHERE 業務コード = ?1"),
        QStringLiteral("DELETE FROM T_魚類_縦断確認状況一覧表_2 WHERE 業務コード = ?1"),
        QStringLiteral("INSERT INTO T_魚類_縦断確認状況一覧表_2 (業務コード, 横出力順, 河川コード, 河川環境縦断区分コード, 距離1, 距離2) "
                       "SELECT ?1, k, river, division, d1, d2 FROM (%1)")
            .arg(sections),
        QStringLiteral("DELETE FROM T_魚類_縦断確認状況一覧表_3 WHERE 業務コード = ?1"),
        QStringLiteral("WITH s AS MATERIALIZED (%3), l AS MATERIALIZED (%1), "
                       "r AS MATERIALIZED (SELECT 目録階層コード, 種コード, 河川コード, 河川環境縦断区分, 調査地区 FROM (%2) "
                       "GROUP BY 目録階層コード, 種コード, 河川コード, 河川環境縦断区分, 調査地区), "
                       "v AS MATERIALIZED (SELECT 目録階層コード, 種コード, 確認距離, 河川コード FROM (%5) WHERE 確認距離 IS NOT NULL), "
                       "t AS (SELECT r.目録階層コード AS lv, r.種コード AS code, s.k AS k, 1 AS now, 0 AS before FROM r INNER JOIN s "
                       "ON s.river = r.河川コード AND s.division = r.河川環境縦断区分 AND (%4 OR s.district = r.調査地区) "
                       "UNION ALL SELECT v.目録階層コード, v.種コード, s.k, 0, 1 FROM v INNER JOIN s "
                       "ON s.river = v.河川コード AND s.d1 <= v.確認距離 AND v.確認距離 < s.d2) "
                       "INSERT INTO T_魚類_縦断確認状況一覧表_3 (業務コード, 出力順, 河川コード, 河川環境縦断区分コード, 今回種, 前回種) "
                       "SELECT ?1, l.n, s.river, s.division, max(t.now), max(t.before) FROM l INNER JOIN t ON t.lv = l.目録階層コード "
                       "AND t.code = l.種コード INNER JOIN s ON s.k = t.k GROUP BY l.n, s.k ORDER BY l.n, s.k")
            .arg(listed, results, sections, dam ? QStringLiteral("0") : QStringLiteral("1"), previous),
        QStringLiteral("DELETE FROM T_魚類_縦断確認状況一覧表_4 WHERE 業務コード = ?1"),
        QStringLiteral("INSERT INTO T_魚類_縦断確認状況一覧表_4 (業務コード, 横出力順, 河川コード, 河川環境縦断区分コード, 既往種数, 今回種数, 種数合計) "
                       "SELECT ?1, s.k, s.river, s.division, total(m.前回種), total(m.今回種), count(m.出力順) FROM (%1) AS s "
                       "LEFT JOIN T_魚類_縦断確認状況一覧表_3 AS m ON m.業務コード = ?1 AND m.河川コード = s.river AND m.河川環境縦断区分コード = s.division "
                       "GROUP BY s.k")
            .arg(sections),
    };
    return runStatements(s, statements, project, error);
}

// ---- the confirmation-status lists of fish

// The baseline of the fish confirmation-status list and the per-district
// detail list: the same tallies as grouped statements, one INSERT … SELECT
// per column kind from the same saved queries, in one transaction.
bool baselineStatusLists(const QString& folder, int32_t project, QString& error)
{
    // Works through temporary tables: the taxa of the catalogue, the result rows, the column
    // headings and the summed cells. The nine report tables are then simple reads of these.
    // Temporary tables belong to this connection, so they leave nothing in the files.
    Sql s;
    if (sqlite3_open_v2((folder + QStringLiteral("/") + DatabaseFileName(DbRole::Output)).toUtf8().constData(), &s.db,
                        SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return false;
    s.exec(QStringLiteral("ATTACH '%1' AS agg").arg(folder + QStringLiteral("/") + DatabaseFileName(DbRole::Aggregation)));
    // The class name shown to the reader: where the class is その他 its free text takes its place.
    // The same expression builds the headings and the rows, because cells are matched by code and
    // name together and would be lost if the two differed.
    const QString klass = QStringLiteral("CASE WHEN 水域環境区分 = 'その他' THEN ifnull(水域環境区分その他, '') ELSE ifnull(水域環境区分, '') END");
    const QString list = QStringLiteral("T_魚類_確認状況一覧表_"), detail = QStringLiteral("T_魚類_調査地区別詳細確認状況一覧表_");
    // st_taxa picks the code column that fits the taxon's level, so one pair of level and code
    // matches results of any rank. st_cols numbers all headings in one sequence, ordered by kind:
    // 0 rounds, 1 districts, 2 water classes, 3 methods. st_cells sums individuals per taxon and
    // heading in four branches, one per kind. The indexes are created before the cells, which join
    // on exactly those columns.
    QStringList st{
        QStringLiteral("DROP TABLE IF EXISTS temp.st_taxa"), QStringLiteral("DROP TABLE IF EXISTS temp.st_rows"),
        QStringLiteral("DROP TABLE IF EXISTS temp.st_cols"), QStringLiteral("DROP TABLE IF EXISTS temp.st_cells"),
        QStringLiteral("DROP TABLE IF EXISTS temp.st_dcols"),
        QStringLiteral("CREATE TEMP TABLE st_taxa AS SELECT row_number() OVER (ORDER BY 生物確認種コード) AS p, CAST(目録階層コード AS INTEGER) AS lv, "
                       "CASE CAST(目録階層コード AS INTEGER) WHEN 0 THEN 種コード WHEN 1 THEN 属コード WHEN 2 THEN 亜科コード WHEN 3 THEN 科コード "
                       "WHEN 4 THEN 目コード WHEN 5 THEN 亜綱コード WHEN 6 THEN 綱コード WHEN 7 THEN 亜門コード ELSE 門コード END AS code, 目名, 科名, 種名 "
                       "FROM agg.T_業務別目録 WHERE 業務コード = ?1 AND 今回確認種 <> 0"),
        QStringLiteral("CREATE TEMP TABLE st_rows AS SELECT 目録階層コード AS lv, 種コード AS code, 調査回 AS rd, 調査地区 AS ds, "
                       "魚類調査方法コード AS me, 水域環境区分コード AS cl, %1 AS cn, 個体数 AS n FROM agg.Q_魚類_調査結果_2 WHERE 業務コード = ?1 "
                       "UNION ALL SELECT 目録階層コード, 種コード, 調査回, 調査地区, 魚類調査方法コード, 999, 'ダム湖域', 個体数 "
                       "FROM agg.Q_魚類_調査結果_ダム湖 WHERE 業務コード = ?1").arg(klass),
        QStringLiteral("CREATE TEMP TABLE st_cols AS SELECT row_number() OVER (ORDER BY g, a, b, c) AS k, g AS kind, a AS key, c AS name FROM ("
                       "SELECT DISTINCT 0 AS g, 調査回 AS a, 季節コード AS b, 季節 AS c FROM agg.T_魚類回 WHERE 業務コード = ?1 "
                       "UNION SELECT 1, 調査地区, 0, 地区番号 FROM agg.T_魚類地区 WHERE 業務コード = ?1 "
                       "UNION SELECT DISTINCT 2, 水域環境区分コード, 0, %1 FROM agg.T_魚類箇所 WHERE 業務コード = ?1 "
                       "UNION SELECT DISTINCT 3, 魚類調査方法コード, 0, 調査方法 FROM agg.T_魚類方法 WHERE 業務コード = ?1)").arg(klass),
        QStringLiteral("CREATE INDEX temp.st_rows_taxon ON st_rows (lv, code)"),
        QStringLiteral("CREATE INDEX temp.st_cols_key ON st_cols (kind, key)"),
        QStringLiteral("CREATE TEMP TABLE st_cells AS "
                       "SELECT t.p, c.kind, c.k, sum(r.n) AS n FROM st_rows r JOIN st_taxa t ON t.lv = r.lv AND t.code = r.code "
                       "JOIN st_cols c ON c.kind = 0 AND c.key = r.rd GROUP BY t.p, c.k "
                       "UNION ALL SELECT t.p, c.kind, c.k, sum(r.n) FROM st_rows r JOIN st_taxa t ON t.lv = r.lv AND t.code = r.code "
                       "JOIN st_cols c ON c.kind = 1 AND c.key = r.ds GROUP BY t.p, c.k "
                       "UNION ALL SELECT t.p, c.kind, c.k, sum(r.n) FROM st_rows r JOIN st_taxa t ON t.lv = r.lv AND t.code = r.code "
                       "JOIN st_cols c ON c.kind = 2 AND c.key = r.cl AND c.name = r.cn GROUP BY t.p, c.k "
                       "UNION ALL SELECT t.p, c.kind, c.k, sum(r.n) FROM st_rows r JOIN st_taxa t ON t.lv = r.lv AND t.code = r.code "
                       "JOIN st_cols c ON c.kind = 3 AND c.key = r.me GROUP BY t.p, c.k"),
        // the detail list's columns per district: the district, per round count, largest and smallest, classes, methods
        QStringLiteral("CREATE TEMP TABLE st_dcols AS SELECT row_number() OVER (ORDER BY ds, grp, a, kind) AS k, ds, kind, a AS key, name FROM ("
                       "SELECT 調査地区 AS ds, 0 AS grp, 1 AS kind, 0 AS a, 地区番号 AS name FROM agg.T_魚類地区 WHERE 業務コード = ?1 "
                       "UNION SELECT DISTINCT r.調査地区, 1, v.kind, r.調査回, r.季節 FROM agg.T_魚類回 r, (SELECT 2 AS kind UNION SELECT 3 UNION SELECT 4) v "
                       "WHERE r.業務コード = ?1 "
                       "UNION SELECT DISTINCT 調査地区, 2, 5, 水域環境区分コード, CASE WHEN ifnull(水域環境区分その他, '') <> '' THEN 水域環境区分その他 "
                       "ELSE ifnull(水域環境区分, '') END FROM agg.T_魚類箇所 WHERE 業務コード = ?1 "
                       "UNION SELECT DISTINCT 調査地区, 3, 6, 魚類調査方法コード, 調査方法 FROM agg.T_魚類方法 WHERE 業務コード = ?1)"),
    };
    // The project's old rows go before anything is inserted. The two loops cover the five tables
    // of the status list and the four of the per-district list.
    for (int n = 1; n <= 5; ++n) st << QStringLiteral("DELETE FROM %1%2 WHERE 業務コード = ?1").arg(list).arg(n);
    for (int n = 1; n <= 4; ++n) st << QStringLiteral("DELETE FROM %1%2 WHERE 業務コード = ?1").arg(detail).arg(n);
    // The column number k serves as both order and code, so cells and totals join on it. In the
    // detail list the kinds are 1 district total, 2 round count, 3 largest, 4 smallest, 5 class
    // and 6 method; a smallest length of 0 is turned into NULL so that it cannot win the minimum.
    // The fourth detail table is summed from the third and therefore has to come last.
    st << QStringLiteral("INSERT INTO %1 (業務コード, 出力順, 種コード, 目名, 科名, 和名, 総合計, 移動中等) SELECT ?1, p, p, 目名, 科名, 種名, "
                         "ifnull((SELECT sum(n) FROM st_rows r WHERE r.lv = t.lv AND r.code = t.code), 0), "
                         "ifnull((SELECT sum(個体数) FROM agg.T_調査地区外確認状況 o WHERE o.業務コード = ?1 AND o.目録階層コード = t.lv "
                         "AND o.種コード = t.code), 0) FROM st_taxa t ORDER BY p").arg(list + u'1')
       << QStringLiteral("INSERT INTO %1 (業務コード, 横出力順, 分類, 名称, コード) SELECT ?1, k, kind, name, k FROM st_cols ORDER BY k").arg(list + u'2')
       << QStringLiteral("INSERT INTO %1 (業務コード, 出力順, 分類, コード, 個体数) SELECT ?1, p, kind, k, n FROM st_cells WHERE n > 0 ORDER BY p, k")
              .arg(list + u'3')
       << QStringLiteral("INSERT INTO %1 (業務コード, 出力順, 分類, コード, 個体数, 種数) SELECT ?1, c.k, c.kind, c.k, ifnull(sum(x.n), 0), "
                         "count(x.p) FROM st_cols c LEFT JOIN st_cells x ON x.k = c.k AND x.n > 0 GROUP BY c.k ORDER BY c.k").arg(list + u'4')
       << QStringLiteral("INSERT INTO %1 (業務コード, 移動中等の個体数合計, 移動中等の種数合計) SELECT ?1, ifnull(sum(個体数), 0), count(DISTINCT 種コード) "
                         "FROM agg.T_調査地区外確認状況 WHERE 業務コード = ?1").arg(list + u'5')
       << QStringLiteral("INSERT INTO %1 (業務コード, 出力順, 種コード, 目名, 科名, 和名, 合計) SELECT ?1, p, p, 目名, 科名, 種名, "
                         "(SELECT sum(n) FROM st_rows r WHERE r.lv = t.lv AND r.code = t.code) FROM st_taxa t "
                         "WHERE EXISTS (SELECT 1 FROM st_rows r WHERE r.lv = t.lv AND r.code = t.code) ORDER BY p").arg(detail + u'1')
       << QStringLiteral("INSERT INTO %1 (業務コード, 横出力順, 分類, 調査地区, 調査回, コード, 名称) SELECT ?1, k, kind, ds, key, key, name FROM st_dcols "
                         "ORDER BY k").arg(detail + u'2')
       << QStringLiteral("DROP TABLE IF EXISTS temp.st_agg")
       << QStringLiteral("CREATE TEMP TABLE st_agg AS SELECT t.p, a.調査地区 AS ds, a.調査回 AS rd, a.水域環境区分コード AS cl, a.水域環境区分名 AS cn, "
                         "a.魚類調査方法コード AS me, a.個体数の合計 AS n, a.最大長の最大 AS big, a.最小長の最小 AS small "
                         "FROM agg.Q_魚類_調査結果_2_集計 a JOIN st_taxa t ON t.lv = a.目録階層コード AND t.code = a.種コード WHERE a.業務コード = ?1")
       << QStringLiteral("CREATE INDEX temp.st_dcols_key ON st_dcols (ds, kind, key)")
       << QStringLiteral("INSERT INTO %1 (業務コード, 出力順, 分類, 調査地区, 調査回, コード, 個体数) "
                         "SELECT ?1, a.p, c.kind, c.ds, c.key, c.key, sum(a.n) FROM st_agg a JOIN st_dcols c ON c.ds = a.ds AND c.kind = 1 GROUP BY a.p, c.k "
                         "UNION ALL SELECT ?1, a.p, c.kind, c.ds, c.key, c.key, CASE c.kind WHEN 2 THEN sum(a.n) WHEN 3 THEN max(a.big) "
                         "ELSE min(NULLIF(a.small, 0)) END FROM st_agg a JOIN st_dcols c ON c.ds = a.ds AND c.kind IN (2, 3, 4) AND c.key = a.rd "
                         "GROUP BY a.p, c.k "
                         "UNION ALL SELECT ?1, a.p, c.kind, c.ds, c.key, c.key, sum(a.n) FROM st_agg a JOIN st_dcols c ON c.ds = a.ds AND c.kind = 5 "
                         "AND c.key = a.cl AND c.name = a.cn GROUP BY a.p, c.k "
                         "UNION ALL SELECT ?1, a.p, c.kind, c.ds, c.key, c.key, sum(a.n) FROM st_agg a JOIN st_dcols c ON c.ds = a.ds AND c.kind = 6 "
                         "AND c.key = a.me GROUP BY a.p, c.k").arg(detail + u'3')
       << QStringLiteral("INSERT INTO %1 (業務コード, 出力順, 分類, 調査地区, 調査回, コード, 個体数, 種数) SELECT ?1, c.k, c.kind, c.ds, c.key, c.key, "
                         "ifnull(x.n, 0), ifnull(x.m, 0) FROM st_dcols c LEFT JOIN (SELECT 調査地区, 分類, 調査回, sum(個体数) AS n, count(*) AS m FROM %2 "
                         "WHERE 業務コード = ?1 GROUP BY 調査地区, 分類, 調査回) x ON x.調査地区 = c.ds AND x.分類 = c.kind AND x.調査回 = c.key "
                         "ORDER BY c.k").arg(detail + u'4', detail + u'3');
    return runStatements(s, st, project, error);
}

// The columns of a table of the connection (schema "main" or an attached one).
QStringList tableColumns(Sql& s, const QString& schema, const QString& table)
{
    // Returns an empty list for a table the schema does not have, and baselineEditFish relies on
    // that to notice a source it cannot read. The names are bound as values, so they are passed
    // without brackets.
    QStringList out;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(s.db, "SELECT name FROM pragma_table_info(?1, ?2)", -1, &st, nullptr);
    // Named variables keep the bytes alive through the bind calls, where pointers into a temporary
    // would dangle. SQLITE_TRANSIENT makes SQLite take its own copy.
    const QByteArray t = table.toUtf8(), sc = schema.toUtf8();
    sqlite3_bind_text(st, 1, t.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, sc.constData(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(st) == SQLITE_ROW) out << text(st, 0);
    sqlite3_finalize(st);
    return out;
}

// The fish sheets of the edit phase as plain SQL, in one transaction: per
// sheet copy of the edition the project's rows deleted and written again by
// INSERT … SELECT of the columns source and target share, numbered in the
// source order (the computed texts of the sheets that have them stand as
// their source values); the fishery sheets pivoted by year; the river
// profile (river edition) grouped from the results and copied from the input.
bool baselineEditFish(const QString& folder, int32_t project, bool dam, QString& error)
{
    // The list of sheets is not written out here: it is taken from the program's own chain of
    // steps and its table of sheet copies, so both sides cover the same targets. The fishery
    // sheets and, for rivers, the eight tables of the flow chart follow as hand-written
    // statements.
    Sql s;
    if (sqlite3_open_v2((folder + QStringLiteral("/") + DatabaseFileName(DbRole::Output)).toUtf8().constData(), &s.db,
                        SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return false;
    s.exec(QStringLiteral("ATTACH '%1' AS inp").arg(folder + QStringLiteral("/") + DatabaseFileName(DbRole::Input)));
    s.exec(QStringLiteral("ATTACH '%1' AS agg").arg(folder + QStringLiteral("/") + DatabaseFileName(DbRole::Aggregation)));
    s.exec(QStringLiteral("ATTACH '%1' AS mas").arg(folder + QStringLiteral("/") + DatabaseFileName(DbRole::Master)));
    QStringList statements;
    for (const QString& name : HensyuChainNames(GyoMainSteps(), dam)) {
        const SheetCopyMember* m = FindSheetCopyMember(name);
        // Steps of the chain that are not plain sheet copies have no entry; they are either
        // covered by the statements further down or by another baseline function.
        if (!m) continue;
        // The dam edition falls back to the river source when it has none of its own, and the sort
        // order below does the same independently.
        const QString source = dam && !m->damSource.isEmpty() ? m->damSource : m->riverSource;
        const QString order = dam && !m->damSourceOrder.isEmpty() ? m->damSourceOrder : m->sourceOrder;
        QStringList from = tableColumns(s, QStringLiteral("agg"), source);
        QString sourceSql = QStringLiteral("agg.") + q(source);
        // An empty column list means the view could not be read through this connection. Only the
        // sheet 5 sources are rebuilt here, recognised by the start or the end of their names.
        if (from.isEmpty() && (source.startsWith(QStringLiteral("Q_魚類_現地調査票5")) || source.endsWith(QStringLiteral("（ダム湖）_5")))) {
            // the catch of sheet 5 is a view of the linked file (its marks read the master)
            const bool lake = source.contains(QStringLiteral("ダム湖"));
            const QString results = lake ? QStringLiteral("T_魚類結果_ダム湖") : QStringLiteral("T_魚類結果");
            const QString methods = lake ? QStringLiteral("T_魚類方法_ダム湖") : QStringLiteral("T_魚類方法");
            // Replaces the view by a subquery with the same column names. EXISTS gives 1 or 0 and
            // the minus sign makes the mark -1 or 0. For sources ending in _河川域 the added
            // condition keeps districts whose Flag is 0 or missing. The method is joined from the
            // outside, so a catch without a method row is still listed.
            sourceSql = QStringLiteral(
                "(SELECT R.業務コード, R.調査地区, R.調査回, R.箇所番号, R.方法ID, M.魚類調査方法コード, R.種名, -EXISTS (SELECT 1 FROM "
                "agg.T_重要種一覧表 AS J WHERE J.業務コード = R.業務コード AND J.目録階層コード = R.目録階層コード AND J.種コード = R.種コード) "
                "AS 重要種, -EXISTS (SELECT 1 FROM mas.外来種生物名マスタ AS G WHERE R.目録階層コード = 0 AND G.種コード = R.種コード AND "
                "G.外来種区分コード = 1 AND G.削除フラグ = 0) AS 特定外来生物, -(ifnull(R.写真, 0) <> 0) AS 写真, -(ifnull(R.標本, 0) <> 0) "
                "AS 標本, ifnull(R.個体数, 0) AS 個体数, R.最大長, R.最小長, R.備考, R.入力順2 FROM agg.%1 AS R LEFT JOIN agg.%2 AS M "
                "ON M.方法ID = R.方法ID LEFT JOIN agg.T_魚類地区 AS D ON D.業務コード = R.業務コード AND D.調査地区 = R.調査地区%3)")
                            .arg(results, methods, source.endsWith(QStringLiteral("_河川域")) ? QStringLiteral(" WHERE ifnull(D.Flag, 0) = 0") : QString());
            // A subquery has no schema entry to ask, so its columns are listed by hand. The list
            // must match the SELECT above: a name missing here is silently not copied, and one
            // that is only here makes the INSERT fail.
            from = {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回"), QStringLiteral("箇所番号"),
                    QStringLiteral("方法ID"), QStringLiteral("魚類調査方法コード"), QStringLiteral("種名"), QStringLiteral("重要種"),
                    QStringLiteral("特定外来生物"), QStringLiteral("写真"), QStringLiteral("標本"), QStringLiteral("個体数"),
                    QStringLiteral("最大長"), QStringLiteral("最小長"), QStringLiteral("備考"), QStringLiteral("入力順2")};
        }
        // Only columns that both sides have are copied. 出力順 is kept out because the statement
        // computes it, and naming it twice would be an error.
        QStringList shared;
        for (const QString& c : tableColumns(s, QStringLiteral("main"), m->target))
            if (c != QStringLiteral("出力順") && from.contains(c)) shared << q(c);
        // Empty parts are dropped, so a sheet without an order leaves this list empty. The
        // statement then sorts by the project code, which is the same for all rows, and the
        // numbering follows whatever order SQLite reads them in.
        QStringList by;
        for (const QString& c : order.split(u',', Qt::SkipEmptyParts)) by << q(c);
        statements << QStringLiteral("DELETE FROM %1 WHERE 業務コード = ?1").arg(q(m->target))
                   << QStringLiteral("INSERT INTO %1 (出力順, %2) SELECT row_number() OVER (ORDER BY %3), %2 FROM %4 WHERE 業務コード = ?1")
                          .arg(q(m->target), shared.join(u','), by.isEmpty() ? QStringLiteral("業務コード") : by.join(u','), sourceSql);
    }
    // fishery: the cooperatives, the amounts by (5 × (1 − 分類) + year position), the years
    const QString years = QStringLiteral(
        "WITH y AS (SELECT 整理番号, 年度, row_number() OVER (PARTITION BY 整理番号 ORDER BY 年度 DESC) AS k FROM "
        "(SELECT DISTINCT 整理番号, 年度 FROM agg.T_漁業実態調査整理2 WHERE 業務コード = ?1 AND 年度 IS NOT NULL)), "
        "p AS (SELECT y.整理番号, y.年度, (SELECT count(*) FROM y AS z WHERE z.整理番号 = y.整理番号 AND z.k <= 5) - y.k + 1 AS pos "
        "FROM y WHERE y.k <= 5) ");
    // The year ranks keep the five newest years of a cooperative and place them from old to new:
    // with 2010 to 2016 on record 2016 gets position 5, 2012 gets 1, and 2011 drops out; with
    // three years the newest gets 3. The amount column is 5 * (1 - 分類) + position, so 分類 1 fills
    // columns 1 to 5, 0 fills 6 to 10, -1 fills 11 to 15 and -2 fills 16 to 20.
    QStringList amounts, amountCols, yearCols, yearValues;
    for (int c = 1; c <= 20; ++c) {
        amountCols << QStringLiteral("漁獲量放流量%1").arg(c);
        // Pivot by conditional maximum: within a group only the rows for column c give a value,
        // the others give NULL, which max ignores. A column without a matching row stays NULL.
        amounts << QStringLiteral("max(CASE WHEN 5 * (1 - a.分類) + p.pos = %1 THEN a.漁獲量 END)").arg(c);
    }
    for (int c = 1; c <= 5; ++c) {
        yearCols << QStringLiteral("年度%1").arg(c);
        yearValues << QStringLiteral("max(CASE WHEN p.pos = %1 THEN p.年度 END)").arg(c);
    }
    // In the statements that follow, the shared WITH text is put in front of an INSERT that reads
    // its table p. The species text of the first sheet appends a comma to each name and joins
    // without a separator, so A and B become "A,B," with a comma at the end.
    for (int k = 1; k <= 3; ++k) statements << QStringLiteral("DELETE FROM T_魚類_漁業実態調査票_%1 WHERE 業務コード = ?1").arg(k);
    statements << QStringLiteral("INSERT INTO T_魚類_漁業実態調査票_1 (業務コード, 出力順, 整理番号, 協同組合名, 所在地, 代表者名, 共同漁場番号, "
                                 "設定区間, 特記事項, 対象魚介類名) SELECT 業務コード, row_number() OVER (ORDER BY 整理番号), 整理番号, 協同組合名, "
                                 "所在地, 代表者名, 共同漁場番号, 設定区間, 特記事項, (SELECT group_concat(魚介類名 || ',', '') FROM (SELECT DISTINCT "
                                 "Y.魚介類名 FROM agg.T_漁業実態調査整理2 AS Y WHERE Y.業務コード = C.業務コード AND Y.整理番号 = C.整理番号)) "
                                 "FROM agg.Q_漁業実態調査票1 AS C WHERE 業務コード = ?1")
               << years + QStringLiteral("INSERT INTO T_魚類_漁業実態調査票_2 (業務コード, 整理番号, 出力順, 魚介類名, 単位コード, 単位, 単位その他, %1) "
                                         "SELECT ?1, a.整理番号, a.出力順, min(a.魚介類名), min(a.単位コード), min(a.単位), min(a.単位その他), %2 "
                                         "FROM agg.Q_漁業実態調査票2 AS a INNER JOIN p ON p.整理番号 = a.整理番号 AND p.年度 = a.年度 "
                                         "WHERE a.業務コード = ?1 GROUP BY a.整理番号, a.出力順")
                                 .arg(amountCols.join(u','), amounts.join(u','))
               << years + QStringLiteral("INSERT INTO T_魚類_漁業実態調査票_3 (業務コード, 整理番号, 出力順, %1) SELECT ?1, p.整理番号, "
                                         "row_number() OVER (ORDER BY p.整理番号), %2 FROM p GROUP BY p.整理番号")
                                 .arg(yearCols.join(u','), yearValues.join(u','));
    // The flow chart exists in the river edition only. Its first three tables are derived from the
    // results, the next four are copied from the input file, and the last comes from a view over
    // the districts.
    if (!dam) {
        const QString chart = QStringLiteral("T_魚類_魚類流程分布図_");
        for (int k = 1; k <= 8; ++k) statements << QStringLiteral("DELETE FROM %1%2 WHERE 業務コード = ?1").arg(chart).arg(k);
        statements
            << QStringLiteral("INSERT INTO %1 (業務コード, 種コード, 種名, 魚類生活型コード, 魚類生活型, 順序) SELECT r.業務コード, r.種コード, r.種名, "
                              "r.魚類生活型コード, r.魚類生活型, min(c.整列番号) FROM agg.T_魚類結果 AS r INNER JOIN agg.T_業務別目録 AS c "
                              "ON c.業務コード = r.業務コード AND c.目録階層コード = r.目録階層コード AND c.種コード = r.種コード WHERE r.業務コード = ?1 "
                              "AND r.魚類生活型コード IS NOT NULL GROUP BY r.目録階層コード, r.種コード, r.種名, r.魚類生活型コード, r.魚類生活型")
                   .arg(chart + QStringLiteral("1"))
            << QStringLiteral("INSERT INTO %1 (業務コード, 調査地区, 種コード) SELECT DISTINCT 業務コード, 調査地区, 種コード FROM agg.T_魚類結果 "
                              "WHERE 業務コード = ?1 ORDER BY 調査地区").arg(chart + QStringLiteral("2"))
            << QStringLiteral("INSERT INTO %1 (業務コード, 調査地区, 種数) SELECT 業務コード, 調査地区, count(種コード) FROM agg.Q_魚類_流程分布_3 "
                              "WHERE 業務コード = ?1 GROUP BY 業務コード, 調査地区 ORDER BY 調査地区").arg(chart + QStringLiteral("3"))
            << QStringLiteral("INSERT INTO %1 (業務コード, 分野コード, 整列番号, 河川コード, 流域面積, 流路延長, 調査対象河川区間1, 調査対象河川区間2, "
                              "河川区分コード) SELECT 業務コード, 分野コード, 整列番号, 河川コード, 流域面積, 流路延長, 調査対象河川区間1, "
                              "調査対象河川区間2, 河川区分コード FROM inp.T_調査対象河川流域 WHERE 業務コード = ?1").arg(chart + QStringLiteral("4"))
            << QStringLiteral("INSERT INTO %1 (業務コード, 河川コード, 距離1, 距離2, 合流先分派元左右岸, 合流先分派元河川コード, 合流分派フラグ, 整列番号) "
                              "SELECT 業務コード, 河川コード, 距離1, 距離2, 合流先分派元左右岸, 合流先分派元河川コード, 合流分派フラグ, 整列番号 "
                              "FROM inp.T_河川基本設定 WHERE 業務コード = ?1").arg(chart + QStringLiteral("5"))
            << QStringLiteral("INSERT INTO %1 (業務コード, 河川コード, 距離, 標高) SELECT 業務コード, 河川コード, 距離, 標高 FROM inp.T_河川標高 "
                              "WHERE 業務コード = ?1").arg(chart + QStringLiteral("6"))
            << QStringLiteral("INSERT INTO %1 (業務コード, 河川コード, 作図コード, 名称, 距離, 左右岸コード) SELECT 業務コード, 河川コード, 作図コード, "
                              "名称, 距離, 左右岸コード FROM inp.T_河川工作物 WHERE 業務コード = ?1").arg(chart + QStringLiteral("7"))
            << QStringLiteral("INSERT INTO %1 (業務コード, 調査地区, 全体調査地区, 河川コード, 地区番号, 距離1, 河川形態, 河床勾配) SELECT 業務コード, "
                              "調査地区, 総合調査地区, 河川コード, 地区番号, 距離1, 河川形態, 河床勾配 FROM agg.Q_魚類_流程分布_8 WHERE 業務コード = ?1")
                   .arg(chart + QStringLiteral("8"));
    }
    return runStatements(s, statements, project, error);
}

// Rows of the project in every copy the fish group writes.
std::map<QString, long> copyCounts(const QString& folder, int32_t project)
{
    // Counts the project's rows for each table that either side is expected to fill. It runs once
    // per side on that side's own folder, and main compares the two maps table by table.
    std::map<QString, long> out;
    Sql s;
    sqlite3_open_v2((folder + QStringLiteral("/") + DatabaseFileName(DbRole::Input)).toUtf8().constData(), &s.db, SQLITE_OPEN_READONLY, nullptr);
    s.exec(QStringLiteral("ATTACH '%1' AS agg").arg(folder + QStringLiteral("/") + DatabaseFileName(DbRole::Aggregation)));
    sqlite3_stmt* st = nullptr;
    QStringList tables;
    // The list of copies is read from the same settings that drive baselineCollect, so a copy
    // added there is counted without a change here.
    sqlite3_prepare_v2(s.db, "SELECT Dstテーブル名 FROM 集計設定 WHERE 魚類 <> 0", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) tables << text(st, 0);
    sqlite3_finalize(st);
    tables << QStringLiteral("T_業務別目録");
    s.exec(QStringLiteral("ATTACH '%1' AS outp").arg(folder + QStringLiteral("/") + DatabaseFileName(DbRole::Output)));
    QStringList reports = {QStringLiteral("T_調査担当者一覧"), QStringLiteral("T_同定文献一覧表"), QStringLiteral("T_その他の生物確認状況一覧表"),
                                 QStringLiteral("T_移動中等における確認状況一覧表"), QStringLiteral("T_写真一覧表"), QStringLiteral("T_外来種凡例"),
                                 QStringLiteral("T_重要種凡例")};
    // the fish sheets of either edition (both sides must write the same rows)
    QStringList fish;
    // Sheets of both editions are gathered whatever edition ran, and a target shared by several
    // entries is listed once. For an edition that does not write a sheet both sides should give
    // the same count.
    for (const SheetCopyMember& m : SheetCopyMembers())
        if (m.group == kBunyaFish && !fish.contains(m.target)) fish << m.target;
    for (int k = 1; k <= 3; ++k) fish << QStringLiteral("T_魚類_漁業実態調査票_%1").arg(k);
    for (int k = 1; k <= 8; ++k) fish << QStringLiteral("T_魚類_魚類流程分布図_%1").arg(k);
    reports += fish;
    for (const QString& t : tables + reports) {
        // A name found in both lists is counted in the output file, since the report list is asked
        // first.
        const QString schema = reports.contains(t) ? QStringLiteral("outp") : QStringLiteral("agg");
        sqlite3_prepare_v2(s.db, QStringLiteral("SELECT count(*) FROM %2.%1 WHERE [業務コード] = ?1").arg(q(t), schema).toUtf8().constData(), -1, &st,
                           nullptr);
        sqlite3_bind_int(st, 1, project);
        sqlite3_step(st);
        out[t] = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
    }
    return out;
}

// Mean seconds per run, keyed by label(). Filled by runSide and read by main with operator[],
// which yields 0 for a benchmark that did not run; main takes 0 as absent and prints no ratio. A
// later repetition overwrites the value of the one before.
std::map<std::string, double>& Seconds()
{
    static std::map<std::string, double> s;
    return s;
}
// Per edition, first holds the counts of the program side and second those of plain SQL. Only the
// pair named "program" and "sql" writes here.
std::map<bool, std::pair<std::map<QString, long>, std::map<QString, long>>>& Counts()
{
    static std::map<bool, std::pair<std::map<QString, long>, std::map<QString, long>>> c;
    return c;
}

// Gives for example "river first program" or "dam rerun edit sql". runSide writes and main reads
// under these keys, so a side's name in its benchmark and in main have to be spelled alike, or the
// ratio quietly disappears from the output.
std::string label(bool dam, bool rerun, const char* side)
{
    return std::string(dam ? "dam" : "river") + (rerun ? " rerun " : " first ") + side;
}

// One side of the comparison: prepare (not timed) and run (timed) on a fresh
// copy of the edition's set per iteration; true when the run succeeded.
struct Side {
    // Has three uses: part of the folder name, part of the result key, and the test for whether
    // the table counts are taken. Renaming "program" or "sql" would switch the count comparison
    // off.
    const char* name;
    // Brings the copied set to the state the measured part starts from. It is called once per
    // iteration, also for a rerun.
    std::function<void(const QString& folder)> prepare;
    // For a rerun this is called twice on the same folder, the first time untimed. It therefore
    // has to set up its own run state and must leave the files closed or reusable for the second
    // call.
    std::function<bool(const QString& folder, QString& error)> run;
    // Called after every iteration, failed ones included, and always before the tables are
    // counted, so that the program's handles are closed by then.
    std::function<void()> finish;
    // True for the program's side: the progress window is opened around the timed run, and the
    // counts go to the program's half of the pair.
    bool program;
};

// Common frame of all benchmarks here. Per iteration it copies the set, prepares, optionally does
// an untimed first run, times one run, closes up and counts, with the benchmark's timer stopped
// for everything but the run. It keeps its own mean next to the library's figures, because main
// needs both sides of a pair after all benchmarks are done.
void runSide(benchmark::State& state, const Side& side)
{
    // The positions follow the argument lists at the registrations: first the edition, then first
    // run or rerun. Both arguments have to be registered even where only one value is used.
    const bool dam = state.range(0) != 0, rerun = state.range(1) != 0;
    if (!made(dam).error.isEmpty()) {
        state.SkipWithError(made(dam).error.toStdString().c_str());
        return;
    }
    // Holds the copies of all iterations and is removed when the function returns, so disk space
    // for as many sets as there are iterations is needed at once.
    QTemporaryDir dir;
    double total = 0;
    int n = 0;
    for (auto _ : state) {
        // The loop hands over with the timer running, so copying and preparing have to stop it
        // first.
        state.PauseTiming();
        // The number keeps the folders apart: the second iteration of the program side works in
        // program1, not on the files the first one changed.
        const QString folder = dir.filePath(QStringLiteral("%1%2").arg(QString::fromLatin1(side.name)).arg(n));
        copySet(dam, folder);
        side.prepare(folder);
        QString error;
        // Fills the tables once, so the timed run finds the project's rows in place and has to
        // delete and rewrite them. Its outcome is not looked at; the timed run decides.
        if (rerun) side.run(folder, error);
        // the program runs with its progress window open, as the aggregation
        // form runs it: the steps' row-by-row progress texts and the window's
        // painting are part of what the surveyor waits for
        if (side.program) MsgFrm::Open(nullptr);
        // A second clock beside the benchmark's. It is started before the timer resumes and read
        // after it pauses, so it covers the same call.
        QElapsedTimer t;
        t.start();
        state.ResumeTiming();
        const bool ok = side.run(folder, error);
        state.PauseTiming();
        total += t.nsecsElapsed() / 1e9;
        if (side.program) MsgFrm::CloseRun();
        // Counted before the outcome is tested, so the mean below divides by every run whose time
        // went into total.
        ++n;
        if (!ok) {
            // a skipped run must leave the loop with the timer stopped
            std::fprintf(stderr, "%s: %s\n", side.name, error.toStdString().c_str());
            state.SkipWithError(error.toStdString().c_str());
            // The failure path has to close up by itself, because break passes over the normal
            // finish call below.
            side.finish();
            break;
        }
        side.finish();
        // Only the whole collect-and-edit pair copies every table: the other
        // pairs run a part of it, and with interleaved repetitions their
        // counts would overwrite the pair's.
        if (std::strcmp(side.name, "program") == 0 || std::strcmp(side.name, "sql") == 0) {
            // Reads the files after finish, when the program no longer holds them. Each iteration
            // overwrites the counts of the one before, so the last one is what main compares.
            auto& counts = Counts()[dam];
            (side.program ? counts.first : counts.second) = copyCounts(folder, made(dam).project.project);
        }
        // The next turn of the loop expects a running timer, as the benchmark library stops it
        // itself when the iterations are used up.
        state.ResumeTiming();
    }
    // The lower bound of 1 avoids a division by zero when no iteration ran.
    Seconds()[label(dam, rerun, side.name)] = total / std::max(n, 1);
    state.counters["result_rows"] = static_cast<double>(made(dam).project.resultRows);
}

// The full program side: collect, number the important and alien species in two steps, then edit.
// The calls are chained with &&, so a failing step ends the run and the message names the three
// phases together. Each step reports success as 1.
void BM_CollectPhase(benchmark::State& state)
{
    const bool dam = state.range(0) != 0;
    runSide(state, Side{"program", [dam](const QString& folder) { openProgram(dam, folder); },
                        [](const QString&, QString& error) {
                            // Reset here as well as in openProgram, since for a rerun this
                            // function is entered twice after one openProgram and the second pass
                            // must not start with the state of the first.
                            SyukeiRun().reset();
                            const bool ok = SyukeiMain() == 1 && Syo_SyuDataGet() == 1 && Idou_SyuDataGet() == 1 && HensyuMain() == 1;
                            if (!ok) error = QStringLiteral("the collect phase, the numbering or the edit phase failed");
                            return ok;
                        },
                        [] { CloseInputDatabaseHandles(); }, true});
}

// The six baseline functions match the program's phases and depend on their order: collect fills
// the copies, the catalogue is built next, and the edit functions read both. The first failure
// stops the chain with its message in error. Each function opens and closes its own connection, so
// nothing has to be prepared or closed outside.
void BM_CollectPhaseSql(benchmark::State& state)
{
    const bool dam = state.range(0) != 0;
    runSide(state, Side{"sql", [](const QString&) {},
                        [dam](const QString& folder, QString& error) {
                            const int32_t project = made(dam).project.project;
                            return baselineCollect(folder, project, error) && baselineCatalogueAndNumbers(folder, project, error) &&
                                   baselineEditCommon(folder, project, error) && baselineEditSummary(folder, project, dam, error) &&
                                   baselineStatusLists(folder, project, error) && baselineEditFish(folder, project, dam, error);
                        },
                        [] {}, false});
}

// The edit phase's common tables alone, after a collect phase that is not timed.
void BM_EditCommon(benchmark::State& state)
{
    // Only HensyuMain is timed. The collect phase and the numbering run in prepare, because the
    // edit phase reads what they leave in the aggregation file.
    const bool dam = state.range(0) != 0;
    runSide(state, Side{"edit program",
                        [dam](const QString& folder) {
                            openProgram(dam, folder);
                            SyukeiMain();
                            Syo_SyuDataGet();
                            Idou_SyuDataGet();
                        },
                        [](const QString&, QString& error) {
                            const bool ok = HensyuMain() == 1;
                            if (!ok) error = QStringLiteral("the edit phase failed");
                            return ok;
                        },
                        [] { CloseInputDatabaseHandles(); }, true});
}

void BM_EditCommonSql(benchmark::State& state)
{
    const bool dam = state.range(0) != 0;
    // Taken before runSide so that the lambdas can hold a plain number. As made() generates the
    // edition on its first call, this may also be where the project comes into being, still
    // outside the timed loop.
    const int32_t project = made(dam).project.project;
    runSide(state, Side{"edit sql",
                        [project](const QString& folder) {
                            // Here the copies and the catalogue are made by the baseline itself,
                            // not by the program, so this benchmark does not depend on the
                            // program's collect phase.
                            QString error;
                            baselineCollect(folder, project, error);
                            baselineCatalogueAndNumbers(folder, project, error);
                        },
                        [project, dam](const QString& folder, QString& error) {
                            return baselineEditCommon(folder, project, error) && baselineEditSummary(folder, project, dam, error) &&
                                   baselineStatusLists(folder, project, error) && baselineEditFish(folder, project, dam, error);
                        },
                        [] {}, false});
}

// The summary lists alone (catalogue, important species, multi-year and
// longitudinal lists) after a collect phase and the common tables that are not timed.
void BM_EditSummary(benchmark::State& state)
{
    // Calls the four list functions directly instead of the whole edit phase, and so has to do the
    // surrounding work itself: open the output, load the catalogue, hold a transaction and close
    // both files.
    const bool dam = state.range(0) != 0;
    runSide(state, Side{"summary program",
                        [dam](const QString& folder) {
                            openProgram(dam, folder);
                            SyukeiMain();
                            Syo_SyuDataGet();
                            Idou_SyuDataGet();
                        },
                        [](const QString&, QString& error) {
                            bool ok = OutDBOpen();
                            if (ok) {
                                GyomuMokList catalogue;
                                const int32_t code = CurrentGyomu.業務コード;
                                // The catalogue is read before the transaction starts and is then
                                // shared by three of the four lists; the list of important species
                                // works from the project code alone.
                                ok = LoadGyomuMokData(code, catalogue);
                                WorkspaceTransaction tx(AppDb.DbWorkspace);
                                // ok stands first, so no list runs when the catalogue could not be
                                // loaded, and each list runs only after the one before it answered
                                // 1.
                                ok = ok && Hensyu_All_JudanKakunin(code, catalogue) == 1 && Hensyu_All_KeinenKakunin(code, catalogue) == 1 &&
                                     Hensyu_All_JyuyoIchiran(code) == 1 && Hensyu_All_KakuninSyu(code, catalogue) == 1;
                                // The transaction is ended by hand because tx lives until the end
                                // of this block, which is after the two files are closed below.
                                // The outcome has to be settled while they are still open.
                                if (ok)
                                    tx.commit();
                                else
                                    tx.rollback();
                                CloseDatabase(AppDb.SyukeiDb);
                                CloseDatabase(AppDb.OutputDb);
                            }
                            if (!ok) error = QStringLiteral("the summary lists failed");
                            return ok;
                        },
                        [] { CloseInputDatabaseHandles(); }, true});
}

// The timed part is one baseline function, but it reads the copies and the catalogue, so both are
// built first in prepare.
void BM_EditSummarySql(benchmark::State& state)
{
    const bool dam = state.range(0) != 0;
    const int32_t project = made(dam).project.project;
    runSide(state, Side{"summary sql",
                        [project](const QString& folder) {
                            QString error;
                            baselineCollect(folder, project, error);
                            baselineCatalogueAndNumbers(folder, project, error);
                        },
                        [project, dam](const QString& folder, QString& error) { return baselineEditSummary(folder, project, dam, error); },
                        [] {}, false});
}

// The fish confirmation-status list and per-district list alone, after the
// program's collect phase (not timed) on both sides.
void collectForStatus(bool dam, const QString& folder)
{
    // Leaves the program's databases open. A side that goes on with plain SQL has to call
    // CloseInputDatabaseHandles afterwards, as the SQL benchmark below and the prepare functions
    // of the plankton and later groups do.
    openProgram(dam, folder);
    SyukeiMain();
    Syo_SyuDataGet();
    Idou_SyuDataGet();
}

void BM_StatusLists(benchmark::State& state)
{
    const bool dam = state.range(0) != 0;
    runSide(state, Side{"status program", [dam](const QString& folder) { collectForStatus(dam, folder); },
                        [dam](const QString&, QString& error) {
                            GyomuMokList catalogue;
                            // The output has to be open and the catalogue loaded before either
                            // list is called; && leaves the second out when the first fails.
                            bool ok = OutDBOpen() && LoadGyomuMokData(made(dam).project.project, catalogue);
                            if (ok) {
                                WorkspaceTransaction tx;
                                const int32_t code = made(dam).project.project;
                                // The edition chooses the per-district list, while the
                                // confirmation-status list is shared. commit stands last in the
                                // chain and is reached only when both lists answered 1. tx ends
                                // with this block, before the files are closed.
                                ok = (dam ? Hensyu_Gyo_ChikuGyohou_Dam(code, catalogue) : Hensyu_Gyo_SyousaiKakunin(code, catalogue)) == 1 &&
                                     Hensyu_Gyo_KakuninJyokyo(code, catalogue) == 1 && tx.commit();
                            }
                            CloseDatabase(AppDb.SyukeiDb);
                            CloseDatabase(AppDb.OutputDb);
                            if (!ok) error = QStringLiteral("the confirmation-status lists failed");
                            return ok;
                        },
                        [] { CloseInputDatabaseHandles(); }, true});
}

void BM_StatusListsSql(benchmark::State& state)
{
    const bool dam = state.range(0) != 0;
    const int32_t project = made(dam).project.project;
    // Unlike the summary benchmark, this one lets the program collect for both sides, so the two
    // work from identical copies and differ only in the timed lists.
    runSide(state, Side{"status sql",
                        [dam](const QString& folder) {
                            collectForStatus(dam, folder);
                            CloseInputDatabaseHandles();
                        },
                        [project](const QString& folder, QString& error) { return baselineStatusLists(folder, project, error); },
                        [] {}, false});
}

// ---- the benthic sheets of the edit phase
// A benthic project of the same size as the large project (its districts and
// rounds, 8 qualitative classes and 2 quadrats a round, 30 taxa a sample),
// written into the aggregation copies before the timed part; the program's
// checklist and identification sheet 3 against the same rows written by plain
// SQL (classes joined to the spots grouped; the taxa of each sample numbered
// by their catalogue order).
constexpr int kBenthicTaxa = 300;
// With 4 samples a round, 50 districts and 4 rounds this makes 4 * 30 * 200 = 24,000 result rows.
constexpr int kBenthicTaxaPerSample = 30;

// Writes straight into the aggregation file, with no collect phase behind it. It must therefore
// run before the program opens that file, and both benthic benchmarks call it on a fresh copy, so
// the plain INSERTs meet no rows of an earlier call.
void fillBenthicProject(const QString& folder, int32_t project)
{
    Sql s;
    sqlite3_open_v2((folder + QStringLiteral("/") + DatabaseFileName(DbRole::Aggregation)).toUtf8().constData(), &s.db, SQLITE_OPEN_READWRITE,
                    nullptr);
    // One transaction around all rows; without it SQLite would commit each of the many thousand
    // INSERTs on its own.
    s.exec(QStringLiteral("BEGIN"));
    const int districts = LargeProjectSpec{}.districts, rounds = LargeProjectSpec{}.rounds;
    // Pairs of 水域環境区分コード and 底生環境区分コード, one spot each. Their position gives the spot number, and
    // results and quadrats below count on there being exactly eight.
    const int classes[][2] = {{1010, 101}, {1010, 102}, {2010, 103}, {3010, 105}, {3040, 106}, {4050, 109}, {4060, 112}, {5010, 201}};
    QStringList rows;
    for (int d = 1; d <= districts; ++d) {
        s.exec(QStringLiteral("INSERT INTO T_底生地区 (業務コード, 調査地区, 地区番号, Flag) VALUES (%1, %2, 'B-%2', 0)").arg(project).arg(d));
        for (int r = 1; r <= rounds; ++r) {
            s.exec(QStringLiteral("INSERT INTO T_底生回 (業務コード, 調査地区, 調査回) VALUES (%1, %2, %3)").arg(project).arg(d).arg(r));
            int spot = 0;
            for (const auto& c : classes) {
                ++spot;
                // Spots with an odd number are marked as collected (spot % 2), so the first and
                // the third class, 1010 and 2010, which receive results below, are among them.
                s.exec(QStringLiteral("INSERT INTO T_底生箇所 (業務コード, 調査地区, 調査回, 箇所番号, 底生調査区分コード, 水域環境区分コード, 底生環境区分コード, "
                                      "環境の有無, 採集の実施, 理由, 採集面積, 全体の面積) VALUES (%1, %2, %3, %4, 1, %5, %6, 1, %7, NULL, 1.5, 10)")
                           .arg(project).arg(d).arg(r).arg(spot).arg(c[0]).arg(c[1]).arg(spot % 2));
            }
            // The counter goes on from the classes, so the two quadrats become spots 9 and 10. The
            // results refer to them as 8 + quadrat number.
            for (int k = 1; k <= 2; ++k)
                s.exec(QStringLiteral("INSERT INTO T_底生箇所 (業務コード, 調査地区, 調査回, 箇所番号, 底生調査区分コード, コドラート番号, 底生環境区分コード, "
                                      "調査対象環境区分コード) VALUES (%1, %2, %3, %4, 2, %5, 101, 1010)")
                           .arg(project).arg(d).arg(r).arg(++spot).arg(k));
            // results: the two collected qualitative classes 1010 and 2010 and the two quadrats
            const int samples[][3] = {{1, 1010, 0}, {1, 2010, 0}, {2, 0, 1}, {2, 0, 2}};
            // Counts through all four samples of a round while t restarts in each, so that the
            // samples begin at different taxa.
            int n = 0;
            for (const auto& sm : samples)
                for (int t = 0; t < kBenthicTaxaPerSample; ++t) {
                    // Spreads the taxa over 1 to 300 without a random source, so every run seeds
                    // the same rows. For district 1, round 1 the first is 1 + 20 % 300 = 21 and
                    // the next 1 + (20 + 31 + 1) % 300 = 53. Within a sample the value moves on by
                    // 32 each time and does not repeat within 30 steps, so a sample holds 30
                    // different taxa.
                    const int taxon = 1 + (d * 7 + r * 13 + n * 31 + t) % kBenthicTaxa;
                    // The name is built from the same number as the code, 種21 for taxon 21, and
                    // benthicCatalogue names its records the same way. The count of individuals
                    // runs from 1 to 30 within a sample and is never 0.
                    s.exec(QStringLiteral("INSERT INTO T_底生結果 (業務コード, 調査地区, 調査回, 箇所番号, 底生調査区分コード, 水域環境区分コード, コドラート番号, "
                                          "目録階層コード, 種コード, 種名, 個体数) VALUES (%1, %2, %3, %4, %5, %6, %7, 0, %8, '種%8', %9)")
                               .arg(project).arg(d).arg(r).arg(sm[0] == 2 ? 8 + sm[2] : 1).arg(sm[0]).arg(sm[1]).arg(sm[2]).arg(taxon).arg(t + 1));
                    ++n;
                }
        }
    }
    s.exec(QStringLiteral("COMMIT"));
}

// The catalogue of the benthic project: every taxon confirmed, level 0.
GyomuMokList benthicCatalogue()
{
    // Made in memory rather than read from a table, because the benthic taxa are not part of the
    // seeded project's catalogue. Both sides use this list, so they agree on names, order and
    // numbers.
    GyomuMokList list;
    for (int i = 1; i <= kBenthicTaxa; ++i) {
        GyomuMokRecord r;
        r.目録階層コード = 0;
        // Code, confirmed-species code and sort key are one number. Sorting by species code, as
        // the plain SQL does, therefore gives the same order as the catalogue order the program
        // receives.
        r.levelCode = r.種コード = r.生物確認種コード = r.sortKey = i;
        r.種名 = QStringLiteral("種%1").arg(i);
        r.今回確認種 = true;
        list.push_back(r);
    }
    // Numbers the finished list in one go. The loop above leaves numberText alone, and
    // baselineBenthic copies it into its own table as the No column.
    NumberGyomuMokData(list, true);
    return list;
}

// Row totals of the two sides under the keys "program" and "sql", printed side by side by main.
std::map<std::string, long>& BenthicRows()
{
    static std::map<std::string, long> rows;
    return rows;
}

// Adds up the rows of both benthic tables. It opens its own connection, so it sees only what the
// side under test has committed.
long benthicRowCount(const QString& folder, int32_t project)
{
    Sql s;
    sqlite3_open_v2((folder + QStringLiteral("/") + DatabaseFileName(DbRole::Output)).toUtf8().constData(), &s.db, SQLITE_OPEN_READONLY, nullptr);
    long n = 0;
    for (const char* t : {"T_底生動物_現地調査票1_4", "T_底生動物_同定結果記録票_3"}) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(s.db, (QStringLiteral("SELECT count(*) FROM [%1] WHERE 業務コード = ?1").arg(QString::fromUtf8(t))).toUtf8().constData(), -1,
                           &st, nullptr);
        sqlite3_bind_int(st, 1, project);
        sqlite3_step(st);
        n += sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
    }
    return n;
}

// Rebuilds the two sheets with statements that carry the project code as text, since they go
// through Sql::exec. The in-memory catalogue is first written to a temporary table so that the
// second sheet can join it.
bool baselineBenthic(const QString& folder, int32_t project, QString& error)
{
    Sql s;
    if (sqlite3_open_v2((folder + QStringLiteral("/") + DatabaseFileName(DbRole::Output)).toUtf8().constData(), &s.db, SQLITE_OPEN_READWRITE,
                        nullptr) != SQLITE_OK)
        return false;
    s.exec(QStringLiteral("ATTACH '%1' AS agg").arg(folder + QStringLiteral("/") + DatabaseFileName(DbRole::Aggregation)));
    s.exec(QStringLiteral("ATTACH '%1' AS mas").arg(folder + QStringLiteral("/") + DatabaseFileName(DbRole::Master)));
    // As INTEGER PRIMARY KEY the species code is the row's own key, which makes the join by code a
    // direct look-up.
    s.exec(QStringLiteral("CREATE TEMP TABLE cat (種コード INTEGER PRIMARY KEY, No TEXT, 種名 TEXT)"));
    for (const GyomuMokRecord& r : benthicCatalogue())
        s.exec(QStringLiteral("INSERT INTO temp.cat VALUES (%1, '%2', '%3')").arg(r.種コード).arg(r.numberText, r.種名));
    // The checklist crosses each round with every class in use and attaches the grouped spots by
    // LEFT JOIN, so a class without a spot still gets a row, filled with 0. The identification
    // sheet groups by sample and species; row_number restarts in each sample and goes into both
    // 出力順 and 種コード, while the catalogue's number text goes into No.
    const QStringList statements = {
        QStringLiteral("BEGIN"),
        QStringLiteral("DELETE FROM [T_底生動物_現地調査票1_4] WHERE 業務コード = %1").arg(project),
        QStringLiteral("INSERT INTO [T_底生動物_現地調査票1_4] (業務コード, 出力順, 調査地区, 調査回, 底生環境区分コード, 底生環境区分, 底生環境区分その他, "
                       "水域環境区分コード, 水域環境区分, 環境の有無, 採集の実施, 理由, 採集面積, 全体面積) "
                       "SELECT L.業務コード, row_number() OVER (), L.調査地区, L.調査回, C.底生環境区分コード, C.底生環境区分, ifnull(G.oth, ''), "
                       "C.調査対象環境区分コード, T.水域環境区分, ifnull(G.f1, 0), ifnull(G.f2, 0), G.f3, ifnull(G.f4, 0), ifnull(G.f5, 0) "
                       "FROM agg.Q_底生箇所 AS L CROSS JOIN mas.底生環境区分 AS C "
                       "INNER JOIN mas.調査対象環境区分マスタ AS T ON T.水域環境区分コード = C.調査対象環境区分コード AND T.利用_底 <> 0 "
                       "LEFT JOIN (SELECT 調査地区, 調査回, 水域環境区分コード AS w, 底生環境区分コード AS b, 底生環境区分その他 AS oth, MAX(環境の有無) AS f1, "
                       "MAX(採集の実施) AS f2, MIN(理由) AS f3, SUM(採集面積) AS f4, SUM(全体の面積) AS f5 FROM agg.T_底生箇所 "
                       "WHERE 業務コード = %1 AND 底生調査区分コード = 1 GROUP BY 調査地区, 調査回, 水域環境区分コード, 底生環境区分コード, 底生環境区分その他) AS G "
                       "ON G.調査地区 = L.調査地区 AND G.調査回 = L.調査回 AND G.w = C.調査対象環境区分コード AND G.b = C.底生環境区分コード "
                       "WHERE L.業務コード = %1")
            .arg(project),
        QStringLiteral("DELETE FROM [T_底生動物_同定結果記録票_3] WHERE 業務コード = %1").arg(project),
        QStringLiteral("INSERT INTO [T_底生動物_同定結果記録票_3] (業務コード, 出力順, No, 種コード, 種名, 個体数, 備考, 調査地区, 調査回, コドラート番号, "
                       "底生調査区分コード, 水域環境区分コード_集計用) "
                       "SELECT 業務コード, n, No, n, 種名, c, b, 調査地区, 調査回, コドラート番号, 底生調査区分コード, 水域環境区分コード_集計用 FROM ("
                       "SELECT S.業務コード, row_number() OVER (PARTITION BY S.調査地区, S.調査回, S.コドラート番号, S.底生調査区分コード, "
                       "S.水域環境区分コード_集計用 ORDER BY S.種コード) AS n, K.No, K.種名, Sum(S.個体数) AS c, Max(S.備考) AS b, S.調査地区, S.調査回, "
                       "S.コドラート番号, S.底生調査区分コード, S.水域環境区分コード_集計用 FROM agg.Q_底生動物_同定結果記録票_3 AS S "
                       "INNER JOIN temp.cat AS K ON K.種コード = S.種コード WHERE S.業務コード = %1 AND S.目録階層コード = 0 "
                       "GROUP BY S.調査地区, S.調査回, S.コドラート番号, S.底生調査区分コード, S.水域環境区分コード_集計用, S.種コード)")
            .arg(project),
        QStringLiteral("COMMIT")};
    // Stops at the first failure with BEGIN still open; the connection's end then undoes the rows
    // already deleted.
    for (const QString& st : statements)
        if (!s.exec(st)) {
            error = s.error();
            return false;
        }
    return true;
}

void BM_BenthicSheets(benchmark::State& state)
{
    const int32_t project = made(false).project.project;
    runSide(state, Side{"benthic program",
                        [project](const QString& folder) {
                            // Seeded before openProgram, while this folder's files are not yet
                            // held by the program, and through a connection that is closed again
                            // when the function returns.
                            fillBenthicProject(folder, project);
                            openProgram(false, folder);
                            CurrentGyomu.分野コード = kBunyaBenthos;
                        },
                        [project](const QString& folder, QString& error) {
                            // Built inside the timed part, as the baseline also builds it in its
                            // own timed part.
                            const GyomuMokList catalogue = benthicCatalogue();
                            bool ok = OutDBOpen();
                            if (ok) {
                                WorkspaceTransaction tx;
                                ok = Hensyu_Tei_GentiCyosa1_4(project) == 1 && Hensyu_Tei_DoteiKekka3(project, catalogue) == 1 && tx.commit();
                            }
                            CloseDatabase(AppDb.SyukeiDb);
                            CloseDatabase(AppDb.OutputDb);
                            if (!ok) error = QStringLiteral("the benthic sheets failed");
                            // Taken after both files are closed, so it reads the committed state.
                            // The count falls into the timed stretch on both sides alike.
                            BenthicRows()["program"] = benthicRowCount(folder, project);
                            return ok;
                        },
                        [] { CloseInputDatabaseHandles(); }, true});
}

// Needs no openProgram: the seeding and the baseline work on the files alone, so there is nothing
// to close either.
void BM_BenthicSheetsSql(benchmark::State& state)
{
    const int32_t project = made(false).project.project;
    runSide(state, Side{"benthic sql", [project](const QString& folder) { fillBenthicProject(folder, project); },
                        [project](const QString& folder, QString& error) {
                            const bool ok = baselineBenthic(folder, project, error);
                            BenthicRows()["sql"] = benthicRowCount(folder, project);
                            return ok;
                        },
                        [] {}, false});
}

// ---- the plankton sheets

// The large project's catalogue under a plankton project of the same size
// (dam edition): ten districts of four rounds, each round sampled three
// times (phytoplankton at two depths, zooplankton by net), each sample with
// as many catalogued taxa as make the fish project's result rows.
bool seedPlankton(const QString& folder, int32_t project, long resultRows)
{
    // Takes its species from T_業務別目録, so a collect phase must have built the project's catalogue
    // in this folder beforehand. On an empty catalogue the statements would succeed and leave no
    // result rows.
    Sql s;
    if (sqlite3_open_v2((folder + QStringLiteral("/") + DatabaseFileName(DbRole::Aggregation)).toUtf8().constData(), &s.db,
                        SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return false;
    // 10 districts * 4 rounds * 3 samples make 120 samples; 60,000 rows for example give 500
    // species each. The species query can deliver no more than the catalogue holds, so a small
    // catalogue sets the real number.
    const long perSample = std::max(1L, resultRows / 120);
    // Districts, rounds, methods and results are inserted in this order because each reads the
    // rows of the one before. Samples 1 and 2 get kind 1 and method 1, sample 3 gets kind 0 and
    // method 2. The individuals, (code % 997) * round + district, are at least 1 and differ
    // between rounds, so the ranking by share has something to sort.
    const QStringList st = {
        QStringLiteral("DELETE FROM T_プランクトン地区 WHERE 業務コード = %1"), QStringLiteral("DELETE FROM T_プランクトン回 WHERE 業務コード = %1"),
        QStringLiteral("DELETE FROM T_プランクトン方法 WHERE 業務コード = %1"), QStringLiteral("DELETE FROM T_プランクトン結果 WHERE 業務コード = %1"),
        QStringLiteral("INSERT INTO T_プランクトン地区 (業務コード, 調査地区, 地区番号, 地区名, 距離1, 距離2) WITH RECURSIVE d(i) AS (SELECT 1 UNION ALL "
                       "SELECT i + 1 FROM d WHERE i < 10) SELECT %1, i, 'PL-' || i, '地区' || i, i, i + 1 FROM d"),
        QStringLiteral("INSERT INTO T_プランクトン回 (業務コード, 調査地区, 調査回, 調査年月日1, 気温, 水温, DO) WITH RECURSIVE r(j) AS (SELECT 1 UNION ALL "
                       "SELECT j + 1 FROM r WHERE j < 4) SELECT %1, 調査地区, j, '2016-0' || (j + 4) || '-10 00:00:00', 15, 12.5, 8 FROM T_プランクトン地区, r "
                       "WHERE 業務コード = %1"),
        QStringLiteral("INSERT INTO T_プランクトン方法 (業務コード, 調査地区, 調査回, 採集番号, 区分, 調査方法コード, 採取層コード, 試料採取深1, 試料採取量1, "
                       "プランクトン採集方法) SELECT 業務コード, 調査地区, 調査回, n, CASE WHEN n < 3 THEN 1 ELSE 0 END, CASE WHEN n < 3 THEN 1 ELSE 2 END, n, "
                       "CASE n WHEN 1 THEN '0.5' WHEN 2 THEN '5' ELSE '0-10' END, 1, CASE WHEN n < 3 THEN '採水法' ELSE 'ネット法' END "
                       "FROM T_プランクトン回, (SELECT 1 AS n UNION ALL SELECT 2 UNION ALL SELECT 3) WHERE 業務コード = %1"),
        QStringLiteral("INSERT INTO T_プランクトン結果 (業務コード, 調査地区, 調査回, 採集番号, 目録階層コード, 種コード, 入力順1, 入力順2, 個体数) "
                       "SELECT m.業務コード, m.調査地区, m.調査回, m.採集番号, 0, c.種コード, c.k, c.k, (c.種コード % 997) * m.調査回 + m.調査地区 "
                       "FROM T_プランクトン方法 AS m, (SELECT 種コード, row_number() OVER (ORDER BY 生物確認種コード) AS k FROM T_業務別目録 "
                       "WHERE 業務コード = %1 AND 目録階層コード = 0 AND 種コード IS NOT NULL LIMIT %2) AS c WHERE m.業務コード = %1"),
    };
    // x is a copy, because replace changes the string in place. Plain replacement puts the project
    // code at each occurrence of the first marker and leaves the modulo sign in the SQL alone.
    for (QString x : st)
        if (!s.exec(x.replace(QStringLiteral("%1"), QString::number(project)).replace(QStringLiteral("%2"), QString::number(perSample))))
            return false;
    return true;
}

// The twelve tables of the four sheets, built once. The baseline deletes by this list and
// countPlankton counts by it, so a table added to the inserts belongs here too.
const QStringList& planktonTables()
{
    static const QStringList t = [] {
        QStringList out;
        for (int k = 1; k <= 2; ++k) out << QStringLiteral("T_プランクトン_同定結果記録票_%1").arg(k);
        for (int k = 1; k <= 3; ++k) out << QStringLiteral("T_プランクトン_優先種一覧表_%1").arg(k);
        for (int k = 1; k <= 4; ++k) out << QStringLiteral("T_プランクトン_確認状況一覧表_%1").arg(k);
        for (int k = 1; k <= 3; ++k) out << QStringLiteral("T_プランクトン_経年確認状況一覧表_%1").arg(k);
        return out;
    }();
    return t;
}

// The order is fixed: the program's collect phase builds the catalogue, its handles are closed,
// the seeding writes through its own connection, and only the program side opens the set again.
// Both sides so start from the same rows.
void preparePlankton(const QString& folder, bool program)
{
    collectForStatus(true, folder);
    CloseInputDatabaseHandles();
    seedPlankton(folder, made(true).project.project, made(true).project.resultRows);
    if (!program) return;
    openProgram(true, folder);
    // openProgram has just set the fish group, so the plankton group has to be set after it.
    CurrentGyomu.分野コード = kBunyaPlankton;
}

// The same rows as plain SQL: the identification record, the linked lists
// of this survey (numbered by window functions), in one transaction.
bool baselinePlankton(const QString& folder, int32_t project, QString& error)
{
    // Three temporary tables carry the links between the sheets: ps numbers the sampling series,
    // pt the taxa within a series and py the taxa within a kind. Headings, rows and cells of a
    // list all take their numbers from these, so they fit together without further look-ups.
    Sql s;
    if (sqlite3_open_v2((folder + QStringLiteral("/") + DatabaseFileName(DbRole::Output)).toUtf8().constData(), &s.db,
                        SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return false;
    s.exec(QStringLiteral("ATTACH '%1' AS agg").arg(folder + QStringLiteral("/") + DatabaseFileName(DbRole::Aggregation)));
    // The project's species as a subquery with a short code name and the catalogue order as sk.
    // The join is an inner one, so results whose species is not in the catalogue do not appear in
    // the lists.
    const QString cat = QStringLiteral("(SELECT 種コード AS code, 綱名, 目名, 科名, 種名, 学名, 門名, 生物確認種コード AS sk FROM agg.T_業務別目録 "
                                       "WHERE 業務コード = ?1 AND 目録階層コード = 0)");
    // BEGIN and COMMIT are elements of the list itself, as this function runs its own loop. New
    // statements have to go between them.
    QStringList st{QStringLiteral("BEGIN")};
    for (const QString& t : planktonTables()) st << QStringLiteral("DELETE FROM [%1] WHERE 業務コード = ?1").arg(t);
    // The index i stands for one combination of kind, district, sample number and method, and is
    // written to the [Index] column of the linked tables. In the identification record both 出力順
    // and No count through the entries of one sample in their input order.
    st << QStringLiteral("DROP TABLE IF EXISTS temp.ps")
       << QStringLiteral("CREATE TEMP TABLE ps AS SELECT row_number() OVER (ORDER BY 区分, 調査地区, 採集番号, 調査方法コード) AS i, * "
                         "FROM agg.Q_プランクトン_優先種一覧表_1 WHERE 業務コード = ?1")
       << QStringLiteral("INSERT INTO T_プランクトン_同定結果記録票_1 (業務コード, 出力順, 区分, 調査地区, 地区番号, 地区名, 調査回, 調査年月日, 採集番号, "
                         "調査方法コード, 調査方法, 採水層) SELECT ?1, row_number() OVER (ORDER BY 区分, 調査地区, 調査回, 採集番号), 区分, 調査地区, 地区番号, "
                         "地区名, 調査回, strftime('%Y年%m月%d日', 調査年月日1), 採集番号, 調査方法コード, プランクトン調査方法, 試料採取深1 "
                         "FROM agg.Q_プランクトン_同定結果記録票_1 WHERE 業務コード = ?1")
       << QStringLiteral("INSERT INTO T_プランクトン_同定結果記録票_2 (業務コード, 区分, 調査地区, 調査回, 採集番号, 出力順, 目録階層コード, 種コード, No, "
                         "門名, 綱名, 目名, 科名, 種名, 個体数, 備考) SELECT ?1, m.区分, q.調査地区, q.調査回, q.採集番号, row_number() OVER (PARTITION BY "
                         "m.区分, q.調査地区, q.調査回, q.採集番号 ORDER BY q.入力順2), 0, c.code, row_number() OVER (PARTITION BY m.区分, q.調査地区, "
                         "q.調査回, q.採集番号 ORDER BY q.入力順2), c.門名, c.綱名, c.目名, c.科名, c.種名, q.個体数の合計, ifnull(q.備考, '') "
                         "FROM agg.Q_プランクトン_同定結果記録票_2 AS q JOIN agg.T_プランクトン方法 AS m ON m.業務コード = q.業務コード AND "
                         "m.調査地区 = q.調査地区 AND m.調査回 = q.調査回 AND m.採集番号 = q.採集番号 JOIN %1 AS c ON c.code = q.種コード "
                         "WHERE q.業務コード = ?1 AND q.目録階層コード = 0")
                .arg(cat);
    // The dominant-species and the confirmation-status list open with the same heading table, so
    // one statement is written for both names.
    for (const char* list : {"優先種一覧表", "確認状況一覧表"})
        st << QStringLiteral("INSERT INTO T_プランクトン_%1_1 (業務コード, [Index], 区分, 調査地区, 地区番号, 地区名, 調査方法コード, プランクトン調査方法, 採取層) "
                             "SELECT ?1, i, 区分, 調査地区, 地区番号, 地区名, 調査方法コード, プランクトン調査方法, 試料採取深1 FROM ps")
                  .arg(QString::fromUtf8(list));
    // Links a series to its rounds by kind, district, method and depth. A missing depth in ps is
    // compared as '', because NULL would equal nothing and the series would lose its rounds.
    const QString roundJoin = QStringLiteral("FROM ps JOIN agg.Q_プランクトン_優先種一覧表_2 AS r ON r.業務コード = ?1 AND r.区分 = ps.区分 AND "
                                             "r.調査地区 = ps.調査地区 AND r.調査方法コード = ps.調査方法コード AND r.試料採取深 = ifnull(ps.試料採取深1, '')");
    // Dominant species are those with a share of at least 5.0, ranked by share and, where equal,
    // by code. The share is stored as text such as 12.5%; the percent signs of the printf format
    // pass through arg untouched, since no digit follows them directly. pt and py must be created
    // before the inserts that read them. The yearly counts are written for kinds 0 and 1 even if a
    // kind has no species, which then shows 0.
    st << QStringLiteral("INSERT INTO T_プランクトン_優先種一覧表_2 (業務コード, [Index], 出力順, 調査回, 調査時期, 合計) SELECT ?1, ps.i, row_number() OVER "
                         "(PARTITION BY ps.i ORDER BY r.調査回), r.調査回, CAST(strftime('%m', r.調査年月日1) AS INTEGER) || '月', r.調査回合計 ") + roundJoin
       << QStringLiteral("INSERT INTO T_プランクトン_確認状況一覧表_3 (業務コード, [Index], 出力順, 調査回, 調査時期) SELECT ?1, ps.i, row_number() OVER "
                         "(PARTITION BY ps.i ORDER BY r.調査回), r.調査回, CAST(strftime('%m', r.調査年月日1) AS INTEGER) || '月' ") + roundJoin
       << QStringLiteral("INSERT INTO T_プランクトン_優先種一覧表_3 (業務コード, [Index], 調査回, 出力順, 目録階層コード, 種コード, 学名, 個体数, 割合) "
                         "SELECT ?1, ps.i, d.調査回, row_number() OVER (PARTITION BY ps.i, d.調査回 ORDER BY d.割合 DESC, d.種コード), 0, d.種コード, c.学名, "
                         "d.個体数合計, printf('%.1f%%', d.割合) FROM ps JOIN agg.Q_プランクトン_優先種一覧表_3 AS d ON d.業務コード = ?1 AND d.区分 = ps.区分 "
                         "AND d.調査地区 = ps.調査地区 AND d.調査方法コード = ps.調査方法コード AND d.試料採取深 = ifnull(ps.試料採取深1, '') AND d.割合 >= 5.0 "
                         "JOIN %1 AS c ON c.code = d.種コード")
                .arg(cat)
       << QStringLiteral("DROP TABLE IF EXISTS temp.pt")
       << QStringLiteral("CREATE TEMP TABLE pt AS SELECT ps.i, c.code, row_number() OVER (PARTITION BY ps.i ORDER BY c.sk) AS p, c.綱名, c.目名, c.科名, "
                         "c.種名 FROM ps JOIN agg.Q_プランクトン_確認状況一覧表_2 AS t ON t.業務コード = ?1 AND t.区分 = ps.区分 AND t.調査地区 = ps.調査地区 "
                         "AND t.調査方法コード = ps.調査方法コード AND t.試料採取深1 = ifnull(ps.試料採取深1, '') JOIN %1 AS c ON c.code = t.種コード")
                .arg(cat)
       << QStringLiteral("INSERT INTO T_プランクトン_確認状況一覧表_2 (業務コード, [Index], 出力順, 目録階層コード, 種コード, No, 綱名, 目名, 科名, 和名) "
                         "SELECT ?1, i, p, 0, code, p, 綱名, 目名, 科名, 種名 FROM pt")
       << QStringLiteral("INSERT INTO T_プランクトン_確認状況一覧表_4 (業務コード, [Index], 出力順, 調査回, 個体数) SELECT ?1, ps.i, pt.p, f.調査回, f.個体数の合計 "
                         "FROM ps JOIN agg.Q_プランクトン_確認状況一覧表_4 AS f ON f.業務コード = ?1 AND f.区分 = ps.区分 AND f.調査地区 = ps.調査地区 AND "
                         "f.調査方法コード = ps.調査方法コード AND f.試料採取深1 = ifnull(ps.試料採取深1, '') JOIN pt ON pt.i = ps.i AND pt.code = f.種コード")
       << QStringLiteral("DROP TABLE IF EXISTS temp.py")
       << QStringLiteral("CREATE TEMP TABLE py AS SELECT k.区分, c.code, row_number() OVER (PARTITION BY k.区分 ORDER BY c.sk) AS p, c.綱名, c.目名, "
                         "c.科名, c.種名 FROM (SELECT DISTINCT 区分, 種コード FROM agg.Q_プランクトン_経年確認状況一覧表_1 WHERE 業務コード = ?1) AS k "
                         "JOIN %1 AS c ON c.code = k.種コード")
                .arg(cat)
       << QStringLiteral("INSERT INTO T_プランクトン_経年確認状況一覧表_1 (業務コード, 区分, 出力順, 目録階層コード, 種コード, No, 綱名, 目名, 科名, 種名) "
                         "SELECT ?1, 区分, p, 0, code, p, 綱名, 目名, 科名, 種名 FROM py")
       << QStringLiteral("INSERT INTO T_プランクトン_経年確認状況一覧表_2 (業務コード, 区分, 横出力順, 年度, 種数) SELECT ?1, k, 1, 2016, "
                         "(SELECT count(*) FROM py WHERE py.区分 = k) FROM (SELECT 0 AS k UNION ALL SELECT 1)")
       << QStringLiteral("INSERT INTO T_プランクトン_経年確認状況一覧表_3 (業務コード, 区分, 出力順, 年度, 種数) SELECT ?1, 区分, p, 2016, '●' FROM py")
       << QStringLiteral("COMMIT");
    // Prepared one at a time, because ps, pt and py do not exist until their statements have run.
    for (const QString& x : st) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(s.db, x.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK) {
            error = s.error() + QStringLiteral(" in ") + x.left(80);
            return false;
        }
        if (sqlite3_bind_parameter_count(stmt) > 0) sqlite3_bind_int(stmt, 1, project);
        const int rc = sqlite3_step(stmt);
        sqlite3_finalize(stmt);
        // Both codes count as success here, so a statement that returns a row does not end the
        // run.
        if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
            error = s.error();
            return false;
        }
    }
    return true;
}

// Row counts by table, one map per side, true for the program. Returned by reference, so
// countPlankton can fill it.
std::map<QString, long>& PlanktonRows(bool program)
{
    static std::map<bool, std::map<QString, long>> rows;
    return rows[program];
}

// Overwrites the counts on each call, which leaves those of the last iteration for main. It reads
// through a read-only connection after the side has closed its files or finished its transaction.
void countPlankton(const QString& folder, bool program)
{
    Sql s;
    sqlite3_open_v2((folder + QStringLiteral("/") + DatabaseFileName(DbRole::Output)).toUtf8().constData(), &s.db, SQLITE_OPEN_READONLY, nullptr);
    for (const QString& t : planktonTables()) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(s.db, QStringLiteral("SELECT count(*) FROM [%1] WHERE 業務コード = ?1").arg(t).toUtf8().constData(), -1, &st, nullptr);
        sqlite3_bind_int(st, 1, made(true).project.project);
        sqlite3_step(st);
        PlanktonRows(program)[t] = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
    }
}

void BM_PlanktonSheets(benchmark::State& state)
{
    const int32_t project = made(true).project.project;
    runSide(state, Side{"plankton program", [](const QString& folder) { preparePlankton(folder, true); },
                        [project](const QString& folder, QString& error) {
                            GyomuMokList catalogue;
                            bool ok = OutDBOpen() && LoadGyomuMokData(project, catalogue);
                            if (ok) {
                                WorkspaceTransaction tx(AppDb.DbWorkspace);
                                // The four sheets share one transaction, and commit is the last
                                // link of the chain: if any sheet answers something other than 1,
                                // nothing is committed here. The catalogue is loaded once and
                                // handed to all four.
                                ok = Hensyu_Ptn_KakuninJyokyo(project, catalogue) == 1 && Hensyu_Ptn_DoteiKekka(project, catalogue) == 1 &&
                                     Hensyu_Ptn_KeinenKakunin(project, catalogue) == 1 && Hensyu_Ptn_YusenSyu(project, catalogue) == 1 &&
                                     tx.commit();
                            }
                            CloseDatabase(AppDb.SyukeiDb);
                            CloseDatabase(AppDb.OutputDb);
                            if (!ok) error = QStringLiteral("the plankton sheets failed");
                            // Counted after both databases are closed. As on the SQL side this is
                            // part of the timed call, and it also runs after a failure, when it
                            // shows what was left in the tables.
                            countPlankton(folder, true);
                            return ok;
                        },
                        [] { CloseInputDatabaseHandles(); }, true});
}

void BM_PlanktonSheetsSql(benchmark::State& state)
{
    const int32_t project = made(true).project.project;
    runSide(state, Side{"plankton sql", [](const QString& folder) { preparePlankton(folder, false); },
                        [project](const QString& folder, QString& error) {
                            const bool ok = baselinePlankton(folder, project, error);
                            countPlankton(folder, false);
                            return ok;
                        },
                        [] {}, false});
}

// ---- the sheets of the base map, plants, amphibians, birds and insects

// Projects of these groups under the large project's code and catalogue, of
// its size: 50 districts of 4 rounds for every group, the result rows of the
// flora, the composition quadrats, the two amphibian surveys, the birds seen
// while moving, the bird census results and the insect results as many as
// the fish project's, 500 rows of each water-area and structure list, two
// spots per bird round and round marks in every class, 500 bird colonies
// with twelve years of survey information each, three insect collections
// per district and round.
bool seedLaterGroups(const QString& folder, int32_t project, long resultRows, bool dam)
{
    // Collects all statements in one list and runs them at the end. Their order carries meaning:
    // deletions first, then districts, rounds, spots and results, each reading rows of the step
    // before, and for the river edition a last group that changes some of those rows again. The
    // species come from the project's catalogue, so the collect phase must have run in this
    // folder.
    Sql s;
    if (sqlite3_open_v2((folder + QStringLiteral("/") + DatabaseFileName(DbRole::Aggregation)).toUtf8().constData(), &s.db,
                        SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return false;
    // 50 districts * 4 rounds are 200 rounds, so 60,000 rows for example give 300 species a round.
    // The lower bound keeps a very small project from seeding nothing.
    const long perRound = std::max(1L, resultRows / 200);
    // A leading WITH that is put in front of an INSERT and counts the districts 1 to 50; n500 does
    // the same for list rows. r4 is a subquery instead, so it can stand in the FROM of a statement
    // that has no WITH.
    const QString d50 = QStringLiteral("WITH RECURSIVE d(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM d WHERE i < 50) ");
    const QString r4 = QStringLiteral("(SELECT 1 AS j UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4)");
    const QString n500 = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) ");
    // Catalogue species with a running number k, limited to the wanted amount. Its markers are
    // filled with the project and the limit before the text goes into a larger statement, which
    // numbers its own markers from 1 again.
    const QString species = QStringLiteral("(SELECT 種コード, 種名, row_number() OVER (ORDER BY 生物確認種コード) AS k FROM T_業務別目録 "
                                           "WHERE 業務コード = %1 AND 目録階層コード = 0 AND 種コード IS NOT NULL LIMIT %2)");
    QStringList st;
    // Clears the project's rows from every table seeded below, so rows the collect phase may have
    // brought along do not mix with the seeded ones.
    for (const char* t : {"T_植物相地区", "T_植物相回", "T_植物相結果", "T_植物組成地区", "T_植物組成回", "T_植物組成結果", "T_植生断面地区",
                          "T_植生断面回", "T_植物_早瀬淵干潟", "T_植物_止水域湧水", "T_植物_流入支川等", "T_植物_護岸等", "T_植物_河川横断工作物",
                          "T_植物_観測所", "T_植物水域調査_水辺環境", "T_植物水域調査_河床型", "T_鳥類地区", "T_鳥類回", "T_鳥類箇所", "T_鳥類移動",
                          "T_鳥類使用調査機器一覧", "T_鳥類狩猟", "T_両爬哺地区", "T_両爬哺回T", "T_両爬哺回F", "T_両爬哺種類T", "T_両爬哺結果T",
                          "T_両爬哺結果F", "T_両爬哺調査手法", "T_昆虫地区", "T_昆虫回", "T_昆虫調査方法規格", "T_鳥類結果",
                          "T_鳥類集団分布地一覧表", "T_鳥類集団分布地_現地調査情報", "T_昆虫採集", "T_昆虫結果"})
        st << QStringLiteral("DELETE FROM [%1] WHERE 業務コード = %2").arg(QString::fromUtf8(t)).arg(project);
    // districts and rounds of every group
    for (const char* t : {"T_植物相地区", "T_植物組成地区", "T_植生断面地区", "T_両爬哺地区", "T_昆虫地区"})
        st << d50 + QStringLiteral("INSERT INTO [%1] (業務コード, 調査地区, 地区番号, 地区名, 河川コード, 河川名, 距離1, 距離2, 河川環境縦断区分) "
                                   "SELECT %2, i, 'D-' || i, '地区' || i, 1, '石狩川', i, i + 0.5, 1 FROM d")
                        .arg(QString::fromUtf8(t))
                        .arg(project);
    // Method and 区分 follow the district number: district 1 gets method 2 and 区分 2, district 2 gets
    // 1 and 3, district 3 gets 2 and 1. With 50 districts each value occurs, so each bird view
    // that selects by one of them finds rows.
    st << d50 + QStringLiteral("INSERT INTO T_鳥類地区 (業務コード, 調査地区, 地区番号, 地区名, 河川コード, 河川名, 距離1, 距離2, 方法コード, 区分) "
                               "SELECT %1, i, 'B-' || i, '地区' || i, 1, '石狩川', i, i + 0.5, i % 2 + 1, i % 3 + 1 FROM d")
              .arg(project);
    // The district table's name is derived from the round table's name by swapping the ending:
    // T_植物相回 reads T_植物相地区, and both T_両爬哺回T and T_両爬哺回F read T_両爬哺地区. Each replacement fits one
    // kind of ending only. The season code equals the round number, and the month runs from 05 to
    // 08.
    for (const char* t : {"T_植物相回", "T_植物組成回", "T_植生断面回", "T_両爬哺回T", "T_両爬哺回F", "T_昆虫回"})
        st << QStringLiteral("INSERT INTO [%1] (業務コード, 調査地区, 調査回, 季節コード, 季節, 調査年月日1) SELECT 業務コード, 調査地区, j, j, '季節' || j, "
                             "'2016/0' || (j + 4) || '/10' FROM [%2], %3 WHERE 業務コード = %4")
                  .arg(QString::fromUtf8(t), QString::fromUtf8(t).replace(QStringLiteral("回T"), QStringLiteral("地区"))
                                                 .replace(QStringLiteral("回F"), QStringLiteral("地区")).replace(QStringLiteral("相回"), QStringLiteral("相地区"))
                                                 .replace(QStringLiteral("組成回"), QStringLiteral("組成地区")).replace(QStringLiteral("断面回"), QStringLiteral("断面地区"))
                                                 .replace(QStringLiteral("昆虫回"), QStringLiteral("昆虫地区")), r4)
                  .arg(project);
    // Builds the 21 mark columns 調査箇所101 to 調査箇所121 and their values in step. The padding to two
    // digits matters: k = 1 must give 101, not 11. Odd positions hold '+', even ones their own
    // number, so both sorts of mark occur.
    QStringList marks, values;
    for (int k = 1; k <= 21; ++k) {
        marks << QStringLiteral("調査箇所1%1").arg(k, 2, 10, QChar(u'0'));
        values << (k % 2 ? QStringLiteral("'+'") : QStringLiteral("'%1'").arg(k));
    }
    // Bird rounds are inserted apart from the others because of the mark columns and the start
    // time. The two spots per round are then read from the rounds just written.
    st << QStringLiteral("INSERT INTO T_鳥類回 (業務コード, 調査地区, 調査回, 季節コード, 季節, 調査年月日1, 調査時刻1, %1) SELECT 業務コード, 調査地区, j, j, "
                         "'季節' || j, '2016/05/10', '06:30', %2 FROM T_鳥類地区, %3 WHERE 業務コード = %4")
              .arg(marks.join(u','), values.join(u','), r4)
              .arg(project)
       << QStringLiteral("INSERT INTO T_鳥類箇所 (業務コード, 調査地区, 調査回, 箇所番号, 調査年月日1, 調査時刻1, 気温, 天候コード, 天候) SELECT 業務コード, "
                         "調査地区, 調査回, n, 調査年月日1, '07:00', 12.5, 1, '晴' FROM T_鳥類回, (SELECT 1 AS n UNION ALL SELECT 2) WHERE 業務コード = %1")
              .arg(project);
    // result rows
    for (const char* t : {"T_植物相結果", "T_植物組成結果"})
        st << QStringLiteral("INSERT INTO [%1] (業務コード, 調査地区, 調査回, 目録階層コード, 種コード, 種名, 入力順1, 入力順2, 植生階層コード) "
                             "SELECT R.業務コード, R.調査地区, R.調査回, 0, c.種コード, c.種名, c.k, c.k, c.k % 4 + 1 FROM [%2] AS R, %3 AS c "
                             "WHERE R.業務コード = %4")
                  .arg(QString::fromUtf8(t), QString::fromUtf8(t).replace(QStringLiteral("結果"), QStringLiteral("回")),
                       species.arg(project).arg(perRound))
                  .arg(project)
                  .replace(QStringLiteral(", 植生階層コード) SELECT"), std::string(t) == "T_植物相結果" ? QStringLiteral(", 入力順3) SELECT")
                                                                                                    : QStringLiteral(", 植生階層コード) SELECT"));
    // The trap place number (district * 10 + round) * 10 + trap is unique while round and trap
    // stay below 10: district 12, round 3, trap 2 gives 1232. The two amphibian surveys share the
    // amount between them: with 300 species a round, two trap places take 75 each and the
    // field-sign survey 150.
    st << QStringLiteral("INSERT INTO T_両爬哺種類T (業務コード, 調査地区, 調査回, 設置場所ID, トラップ箇所番号, トラップ種類コード, 設置数) SELECT 業務コード, "
                         "調査地区, 調査回, (調査地区 * 10 + 調査回) * 10 + n, n, 1, 10 FROM T_両爬哺回T, (SELECT 1 AS n UNION ALL SELECT 2) "
                         "WHERE 業務コード = %1")
              .arg(project)
       << QStringLiteral("INSERT INTO T_両爬哺結果T (業務コード, 調査地区, 調査回, 設置場所ID, 目録階層コード, 種コード, 種名, 入力順1, 入力順2) "
                         "SELECT P.業務コード, P.調査地区, P.調査回, P.設置場所ID, 0, c.種コード, c.種名, c.k, c.k FROM T_両爬哺種類T AS P, %1 AS c "
                         "WHERE P.業務コード = %2")
              .arg(species.arg(project).arg(std::max(1L, perRound / 4)))
              .arg(project)
       << QStringLiteral("INSERT INTO T_両爬哺結果F (業務コード, 調査地区, 調査回, 目録階層コード, 種コード, 種名, 入力順1, 入力順2, 個体数) "
                         "SELECT R.業務コード, R.調査地区, R.調査回, 0, c.種コード, c.種名, c.k, c.k, 1 FROM T_両爬哺回F AS R, %1 AS c "
                         "WHERE R.業務コード = %2")
              .arg(species.arg(project).arg(std::max(1L, perRound / 2)))
              .arg(project)
       << QStringLiteral("INSERT INTO T_鳥類移動 (業務コード, 目録階層コード, 種コード, 種名, 入力順2, 入力順3, 個体数, 距離1) SELECT %1, 0, c.種コード, "
                         "c.種名, n.i, 1, 2, '12.5' FROM %2 AS c, (WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
                         "SELECT i FROM n) AS n")
              .arg(project)
              .arg(species.arg(project).arg(std::max(1L, resultRows / 400)));
    // Bird census results (field record sheets), as many as the fish
    // project's: every round's species over its two spots, with ages, means
    // of identification, some breeding behaviours and remarks; the colony
    // districts' uses.
    st << QStringLiteral("INSERT INTO T_鳥類結果 (業務コード, 調査地区, 調査回, 箇所番号, 目録階層コード, 種コード, 種名, 入力順1, 入力順2, 入力順3, 個体数, "
                         "年齢コード, 調査箇所コード, 確認位置コード, 同定手段1, 同定手段2, 繁殖行動コード, 繁殖行動コード3, 備考) SELECT R.業務コード, "
                         "R.調査地区, R.調査回, c.k % 2 + 1, 0, c.種コード, c.種名, c.k, c.k, c.k, c.k % 7 + 1, c.k % 3 + 1, 1, 1, -1, "
                         "CASE WHEN c.k % 2 = 0 THEN -1 ELSE 0 END, CASE WHEN c.k % 4 = 0 THEN 1 END, CASE WHEN c.k % 8 = 0 THEN 3 END, "
                         "CASE WHEN c.k % 10 = 0 THEN '幼鳥を含む' END FROM T_鳥類回 AS R, %1 AS c WHERE R.業務コード = %2")
              .arg(species.arg(project).arg(perRound))
              .arg(project)
       << QStringLiteral("UPDATE T_鳥類地区 SET 集団繁殖地 = CASE WHEN 調査地区 % 3 = 0 THEN 1 END, 集団ねぐら = CASE WHEN 調査地区 % 3 = 1 THEN 1 END, "
                         "集団採餌場 = 1, その他 = CASE WHEN 調査地区 % 5 = 0 THEN 1 END, 利用形態その他 = CASE WHEN 調査地区 % 10 = 0 THEN '水浴び' END, "
                         "主な種類 = 'サギ類' WHERE 業務コード = %1")
              .arg(project)
    // 500 colonies out of 分布ID order, with distances of a range, one
    // point and none, the reed classes among the vegetation codes, interview
    // and literature marks of each kind; twelve years of survey information each.
       << n500 + QStringLiteral("INSERT INTO T_鳥類集団分布地一覧表 (分布ID, 業務コード, 整列番号, 河川コード, 河川名, 箇所番号, 調査対象, 距離1, 距離2, "
                                "左右岸コード, 左右岸その他, 植生区分コード, 聞き取り情報, 聞き取り状況, 文献情報, 文献状況, 河川環境縦断区分) SELECT i, %1, "
                                "501 - i, 1, '石狩川', 'C-' || i, 'サギ類', CASE WHEN i % 5 = 0 THEN NULL ELSE 0.5 * i END, CASE WHEN i % 3 = 0 THEN "
                                "0.5 * i + 0.75 ELSE 0 END, i % 3 + 1, CASE WHEN i % 3 = 0 THEN '中州' END, i % 12 + 1, CAST(i % 3 AS TEXT), "
                                "'聞き取りで営巣を確認', CAST((i + 1) % 3 AS TEXT), '文献に記録あり', 1 FROM n")
                     .arg(project)
       << n500 + QStringLiteral("INSERT INTO T_鳥類集団分布地_現地調査情報 (業務コード, 整理番号, 整列番号, 箇所番号, 情報の有無, 年度, 状況) SELECT %1, "
                                "(i - 1) * 12 + y.j, 501 - i, 'C-' || i, CAST((i + y.j) % 3 AS TEXT), 2004 + y.j, '営巣数 ' || (i % 40) FROM n, "
                                "(WITH RECURSIVE y(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM y WHERE j < 12) SELECT j FROM y) AS y")
                     .arg(project)
    // Insect collections (three a district and round, each its method and a
    // community of its own) and their results, as many as the fish
    // project's: every species in each collection of a round.
       << QStringLiteral("INSERT INTO T_昆虫採集 (業務コード, 調査地区, 調査回, 採集番号, 採集方法コード, 箇所番号, 調査年月日1, 調査年月日2, 調査時刻1, "
                         "調査時刻2, 群落コード, 回収個数, 備考, 整列番号, 採集方法) SELECT R.業務コード, R.調査地区, R.調査回, n, n, n, '2016/05/10', "
                         "'2016/05/11', '09:00', '15:00', (R.調査地区 + n) % 6 + 1, 10 * n, CASE WHEN n = 3 THEN '雨で一部流失' END, n, "
                         "CASE n WHEN 1 THEN 'ライトトラップ法' WHEN 2 THEN 'ピットフォールトラップ法' ELSE '任意採集法' END FROM T_昆虫回 AS R, "
                         "(SELECT 1 AS n UNION ALL SELECT 2 UNION ALL SELECT 3) WHERE R.業務コード = %1")
              .arg(project)
       << QStringLiteral("INSERT INTO T_昆虫結果 (業務コード, 調査地区, 調査回, 採集番号, 目録階層コード, 種コード, 種名, 入力順1, 入力順2, 入力順3, 個体数, "
                         "備考) SELECT C.業務コード, C.調査地区, C.調査回, C.採集番号, 0, c.種コード, c.種名, c.k, c.k, 1, c.k % 9 + 1, "
                         "CASE WHEN c.k % 15 = 0 THEN '破損個体' END FROM T_昆虫採集 AS C, %1 AS c WHERE C.業務コード = %2")
              .arg(species.arg(project).arg(std::max(1L, perRound / 3)))
              .arg(project);
    // lists
    for (const char* t : {"T_植物_早瀬淵干潟", "T_植物_止水域湧水", "T_植物_流入支川等", "T_植物_護岸等", "T_植物_河川横断工作物", "T_植物水域調査_水辺環境",
                          "T_植物水域調査_河床型"})
        st << n500 + QStringLiteral("INSERT INTO [%1] (業務コード, 整列番号) SELECT %2, i FROM n")
                         .arg(QString::fromUtf8(t))
                         .arg(project);
    // Copies river names from the riffle list, so it has to follow the loop that fills that list.
    // It takes the first 50 of the 500 rows.
    st << QStringLiteral("INSERT INTO T_植物_観測所 (業務コード, 整列番号, 河川名, 名称) SELECT 業務コード, 整列番号, 河川名, '観測所' || 整列番号 "
                         "FROM T_植物_早瀬淵干潟 WHERE 業務コード = %1 AND 整列番号 <= 50")
              .arg(project);
    // The district numbers are stored as a list in one text, for instance D-1、B-2. This is the
    // form the method numbers of the district tables are later looked up in, entry by entry.
    for (const char* t : {"T_鳥類使用調査機器一覧", "T_両爬哺調査手法", "T_昆虫調査方法規格"})
        st << QStringLiteral("INSERT INTO [%1] (業務コード, 整列番号, 地区番号, 調査回) SELECT %2, i, 'D-' || i || '、B-' || (i + 1), '1、2' FROM "
                             "(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20) SELECT i FROM n)")
                  .arg(QString::fromUtf8(t))
                  .arg(project);
    // River edition: the bird spots on the project's first river and on a
    // tributary added to the target rivers, results of 300 species by three
    // methods in every round, the moving birds on the river by round and
    // season, four seasons; 500 vegetation-area points of this survey (both
    // levee classes, both banks) and 250 of the previous one.
    if (!dam) st << QStringLiteral("ATTACH '%1' AS inp").arg(folder + QStringLiteral("/") + DatabaseFileName(DbRole::Input))
       << QStringLiteral("ATTACH '%1' AS mas").arg(folder + QStringLiteral("/") + DatabaseFileName(DbRole::Master));
    // Uses the two files attached just above; the rows written to inp change the copied input file
    // of this folder only. It works on bird rows seeded earlier, so it has to stay behind them.
    if (!dam) {
        // A scalar subquery for the first main river of the project. It is NULL when there is
        // none, and the districts placed on it then have no river.
        const QString mainRiver = QStringLiteral("(SELECT 河川コード FROM inp.T_調査対象河川流域 WHERE 業務コード = %1 AND 河川区分コード = 1 ORDER BY 整列番号 LIMIT 1)")
                                      .arg(project);
        // The tributary 999901 is added only if the project has a main river. Districts 1 to 25 go
        // to the main river and 26 to 50 to the tributary, so both river kinds get spots. The bird
        // results seeded above are deleted and written anew with a method code of 1 to 3 from k %
        // 3 + 1, as the longitudinal tables are split by method; 300 species in 200 rounds make up
        // to 60,000 rows.
        st << QStringLiteral("INSERT INTO inp.T_調査対象河川流域 (業務コード, 分野コード, 整列番号, 河川コード, 河川区分コード) SELECT %1, 4, 9, 999901, 2 "
                             "WHERE EXISTS (SELECT 1 FROM inp.T_調査対象河川流域 WHERE 業務コード = %1 AND 河川区分コード = 1)")
                  .arg(project)
           << QStringLiteral("UPDATE T_鳥類地区 SET 河川コード = CASE WHEN 調査地区 <= 25 THEN %1 ELSE 999901 END, 河川環境縦断区分 = 1 WHERE 業務コード = %2")
                  .arg(mainRiver)
                  .arg(project)
           << QStringLiteral("DELETE FROM T_鳥類結果 WHERE 業務コード = %1").arg(project)
           << QStringLiteral("INSERT INTO T_鳥類結果 (業務コード, 調査地区, 調査回, 目録階層コード, 種コード, 種名, 方法コード, 鳥類調査方法, 個体数, 入力順2) "
                             "SELECT R.業務コード, R.調査地区, R.調査回, 0, c.種コード, c.種名, c.k % 3 + 1, '方法', (c.k + R.調査地区) % 7 + 1, c.k "
                             "FROM T_鳥類回 AS R, %1 AS c WHERE R.業務コード = %2")
                  .arg(species.arg(project).arg(300))
                  .arg(project)
           << QStringLiteral("UPDATE T_鳥類移動 SET 河川コード = %1, 調査回 = 入力順2 % 4 + 1, 季節コード = 入力順2 % 4 + 1 WHERE 業務コード = %2")
                  .arg(mainRiver)
                  .arg(project)
           << QStringLiteral("DELETE FROM T_鳥類時期設定 WHERE 業務コード = %1").arg(project)
           << QStringLiteral("INSERT INTO T_鳥類時期設定 (業務コード, 調査回, 季節コード, 季節, 時期) SELECT %1, j, j, '季節' || j, '2016年' || (j + 3) || '月' "
                             "FROM %2")
                  .arg(project)
                  .arg(r4);
        // Points lie 0.2 apart, so 500 reach to 100 and 250 to 50. Bank is i % 2 + 1 and levee
        // class (i / 2) % 2 + 1 with integer division: i = 1 to 4 give bank and class 2 1, 1 2, 2
        // 2 and 1 1, so all four combinations occur in turn. The plant community goes round the
        // first 40 entries of the master; a point whose position the master does not reach is
        // dropped by the join.
        for (const auto& [table, count] : {std::pair{"T_植生面積", 500}, std::pair{"T_植生前回面積", 250}})
            st << QStringLiteral("DELETE FROM [%1] WHERE 業務コード = %2").arg(QString::fromUtf8(table)).arg(project)
               << QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                 "INSERT INTO [%2] (業務コード, 面積ID, 整列番号, 河川コード, 河川名, 植生群落コード, 左右岸コード, 距離, 堤防区分コード, 面積) "
                                 "SELECT %3, i, i, %4, '本川', g.植生群落コード, i % 2 + 1, i * 0.2, (i / 2) % 2 + 1, (i % 10) * 0.1 + 0.05 FROM n "
                                 "JOIN (SELECT 植生群落コード, row_number() OVER (ORDER BY 整列番号, 植生群落コード) - 1 AS r FROM mas.植生群落マスタ) AS g "
                                 "ON g.r = n.i % 40")
                      .arg(count)
                      .arg(QString::fromUtf8(table))
                      .arg(project)
                      .arg(mainRiver);
    }
    // Runs strictly in list order and stops at the first failure. The message goes to stderr,
    // because prepareLater, the caller, has no error text to pass on.
    for (QString x : st)
        if (!s.exec(x)) {
            std::fprintf(stderr, "seed: %s in %s\n", s.error().toStdString().c_str(), x.left(120).toStdString().c_str());
            return false;
        }
    return true;
}

// The dispatchers of these groups in the edition, each with its group.
struct LaterChain {
    // The group and kind codes that BM_LaterGroupSheets puts into the current project before it
    // runs the chain.
    int group, kind;
    // A function that returns the program's own step list by reference, not a copy. timeLaterSteps
    // and skipLaterLongitudinalSteps rely on this: they exchange the run function of a step in
    // place, and RunHensyuChain then executes the exchanged one.
    std::vector<HensyuChainStep>& (*steps)();
};
const std::vector<LaterChain>& laterChains()
{
    // Base map and plants share one group and differ only in kind. The order here is the order in
    // which the program side runs the chains.
    static const std::vector<LaterChain> chains = {{kBunyaPlant, kSyubetuKihonzu, KizuMainSteps}, {kBunyaPlant, 1, SyoMainSteps},
                                                   {kBunyaRyohaho, 1, RyoMainSteps},          {kBunyaBird, 1, CyoMainSteps},
                                                   {kBunyaInsect, 1, KonMainSteps}};
    return chains;
}

// The report tables the copies of these chains fill, with their members; the
// header-row tables and the district maps beside them.
std::vector<const SheetCopyMember*> laterMembers(bool dam)
{
    // Besides building the list this sets the program's global edition flag, so a caller ends up
    // in the edition it asked for.
    AppConfig.Systemflag = dam ? 1 : 0;
    std::vector<const SheetCopyMember*> out;
    // A sheet reached through several chains is listed once. Otherwise the baseline would delete
    // and write it twice and be charged for work the result does not show.
    for (const LaterChain& c : laterChains())
        for (const QString& name : HensyuChainNames(c.steps(), dam))
            if (const SheetCopyMember* m = FindSheetCopyMember(name); m && std::find(out.begin(), out.end(), m) == out.end()) out.push_back(m);
    return out;
}

// FENDLE_BENCH_STEP_TIMES set: every step of these chains timed, seconds
// summed by group and step name over all runs (printed at the end).
std::map<QString, double>& LaterStepSeconds()
{
    // Keys have the form group/kind step. Stays empty unless the environment variable is set, and
    // main prints the table only when there is something in it.
    static std::map<QString, double> seconds;
    return seconds;
}

void timeLaterSteps()
{
    // The step lists live as long as the process, while this is called in every run. Without the
    // flag each call would wrap the steps once more and the same time would be added several
    // times.
    static bool wrapped = false;
    if (wrapped || qEnvironmentVariableIsEmpty("FENDLE_BENCH_STEP_TIMES")) return;
    wrapped = true;
    for (const LaterChain& c : laterChains())
        for (HensyuChainStep& step : c.steps()) {
            const QString name = QStringLiteral("%1/%2 %3").arg(c.group).arg(c.kind).arg(step.name);
            // The init-capture copies the step's present function into the wrapper before the
            // assignment replaces it, so the wrapper calls the former function and not itself. The
            // return code is passed through, since the chain judges a step by it.
            step.run = [name, run = step.run](int32_t code, GyomuMokList& catalogue) {
                QElapsedTimer t;
                t.start();
                const int rc = run(code, catalogue);
                LaterStepSeconds()[name] += t.nsecsElapsed() / 1e9;
                return rc;
            };
        }
}

// FENDLE_BENCH_LATER_WITHOUT_LONGITUDINAL set: both sides leave out the
// river edition's bird longitudinal and vegetation-area tables (the
// program's steps answer 1 without writing, the baseline skips their
// statements), so the ratio of the river edition's other sheets shows
// apart from the longitudinal tables, whose grouped statements are the
// baseline's slowest part.
bool laterWithoutLongitudinal() { return !qEnvironmentVariableIsEmpty("FENDLE_BENCH_LATER_WITHOUT_LONGITUDINAL"); }

void skipLaterLongitudinalSteps()
{
    // As with the timing wrappers, the exchange is done once per process and stays in force for
    // all later runs.
    static bool skipped = false;
    if (skipped || !laterWithoutLongitudinal()) return;
    skipped = true;
    for (const LaterChain& c : laterChains())
        for (HensyuChainStep& step : c.steps())
            if (step.name == QStringLiteral("Hensyu_Cyo_Ryutei") || step.name == QStringLiteral("Hensyu_Kizu_KukanMenseki") ||
                step.name == QStringLiteral("Hensyu_Kizu_1kmPitch"))
                step.run = [](int32_t, GyomuMokList&) { return 1; };
}

// First key the side (true for the program), then the edition, then the table. main walks the
// program's map and looks up the same table on the SQL side.
std::map<bool, std::map<QString, long>>& LaterRows(bool program)
{
    static std::map<bool, std::map<bool, std::map<QString, long>>> rows;
    return rows[program];
}

// The table list is derived from the chains, so it follows the program; the tables written by
// steps that are not plain sheet copies are added by name in the second loop.
void countLater(const QString& folder, bool dam, bool program)
{
    Sql s;
    sqlite3_open_v2((folder + QStringLiteral("/") + DatabaseFileName(DbRole::Output)).toUtf8().constData(), &s.db, SQLITE_OPEN_READONLY, nullptr);
    for (const SheetCopyMember* m : laterMembers(dam)) {
        sqlite3_stmt* st = nullptr;
        // Copies of master tables have no project column and are counted whole. Their statement
        // has no ?1, so the bind below has nothing to set and its result is not read.
        const bool whole = m->variant == CopyVariant::MasterTable;
        sqlite3_prepare_v2(s.db, QStringLiteral("SELECT count(*) FROM %1%2").arg(q(m->target), whole ? QString() : QStringLiteral(" WHERE 業務コード = ?1"))
                                     .toUtf8().constData(), -1, &st, nullptr);
        sqlite3_bind_int(st, 1, made(dam).project.project);
        sqlite3_step(st);
        LaterRows(program)[dam][m->target] = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
    }
    // the tables the colony and identification-record drivers write
    for (const char* t : {"T_鳥類_集団分布地経年確認状況一覧表_1", "T_鳥類_集団分布地経年確認状況一覧表_2", "T_鳥類_集団分布地経年確認状況一覧表_3",
                          "T_昆虫_同定結果記録票_1", "T_昆虫_同定結果記録票_2", "T_昆虫_同定結果記録票_3", "T_昆虫_同定結果記録票_4"}) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(s.db, QStringLiteral("SELECT count(*) FROM %1 WHERE 業務コード = ?1").arg(q(QString::fromUtf8(t))).toUtf8().constData(), -1,
                           &st, nullptr);
        sqlite3_bind_int(st, 1, made(dam).project.project);
        sqlite3_step(st);
        LaterRows(program)[dam][QString::fromUtf8(t)] = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
    }
}

// The collect phase provides the catalogue the seeding draws its species from. The handles are
// closed before the seeding writes to the same files, and only the program side opens them again.
void prepareLater(const QString& folder, bool dam, bool program)
{
    collectForStatus(dam, folder);
    CloseInputDatabaseHandles();
    seedLaterGroups(folder, made(dam).project.project, made(dam).project.resultRows, dam);
    if (program) openProgram(dam, folder);
}

// The sources that read the master file, as the plain-SQL side sees them (the
// program creates them as temporary views of the aggregation file).
const QStringList& linkedSourceViews()
{
    // The texts are built once, but a temporary view lives only as long as its connection, so
    // baselineLater has to create them all in every run. They are temporary because an ordinary
    // SQLite view cannot reach into another attached file, and these join the aggregation file
    // with the masters.
    static const QStringList views = [] {
        // Like the alien mark below it refers to the alias R, so each view that embeds it must
        // give that alias to the rows carrying project, level and species code.
        const QString important = QStringLiteral("CASE WHEN EXISTS (SELECT 1 FROM agg.T_重要種一覧表 AS J WHERE J.業務コード = R.業務コード AND "
                                                 "J.目録階層コード = R.目録階層コード AND J.種コード = R.種コード) THEN '1' ELSE '0' END");
        // The marker is the value for "not alien", as some sheets want '' there and others '0'.
        // Only rows at level 0 can be alien, since the master is matched by species code.
        const QString alien = QStringLiteral("CASE WHEN R.目録階層コード = 0 AND EXISTS (SELECT 1 FROM mas.外来種生物名マスタ AS G WHERE G.種コード = "
                                             "R.種コード AND G.外来種区分コード = 1 AND G.削除フラグ = 0) THEN '1' ELSE '%1' END");
        QStringList v;
        // Later views read earlier ones, for example the lake plant sheet reads Q_植物_現地調査票_3, so
        // the order has to be kept. An unqualified name is looked up among the temporary objects
        // first, so such a reference finds the view created here even if the aggregation file has
        // one of the same name.
        v << QStringLiteral("CREATE TEMP VIEW Q_植物_現地調査票_3 AS SELECT R.業務コード, R.調査地区, R.調査回, R.入力順2, R.種名, %1 AS 重要種, %2 AS 特定外来生物, "
                            "R.備考 FROM agg.T_植物相結果 AS R")
                 .arg(important, alien.arg(QString()))
          << QStringLiteral("CREATE TEMP VIEW [Q_植物_現地調査票1（ダム湖）_3] AS SELECT R.業務コード, R.調査地区, R.調査回, R.入力順2, R.種名, "
                            "CASE WHEN R.重要種 = '1' THEN '○' ELSE '0' END AS 重要種, "
                            "CASE WHEN R.特定外来生物 = '1' THEN '○' ELSE '' END AS 特定外来生物, R.備考 FROM Q_植物_現地調査票_3 AS R")
          << QStringLiteral("CREATE TEMP VIEW Q_植物_特定外来生物確認状況調査票 AS SELECT R.業務コード, R.調査地区, R.調査回, R.入力順2, R.種名, R.備考 "
                            "FROM agg.T_植物相結果 AS R WHERE %1 = '1'")
                 .arg(alien.arg(QString()))
          << QStringLiteral("CREATE TEMP VIEW Q_植物_特定外来生物確認状況調査票1_1 AS SELECT D.* FROM agg.Q_植物_現地調査票_1 AS D WHERE EXISTS "
                            "(SELECT 1 FROM Q_植物_特定外来生物確認状況調査票 AS R WHERE R.業務コード = D.業務コード AND R.調査地区 = D.調査地区)")
          << QStringLiteral("CREATE TEMP VIEW Q_植物_特定外来生物確認状況調査票1_2 AS SELECT K.* FROM agg.Q_植物_現地調査票_2 AS K WHERE EXISTS "
                            "(SELECT 1 FROM Q_植物_特定外来生物確認状況調査票 AS R WHERE R.業務コード = K.業務コード AND R.調査地区 = K.調査地区 AND "
                            "R.調査回 = K.調査回)")
          << QStringLiteral("CREATE TEMP VIEW Q_両爬哺_トラップ法調査票1_2 AS SELECT R.業務コード, R.調査地区, R.調査回, R.季節, R.季節コード, R.設置年月日, "
                            "W.天候 AS 設置天候, F.風の状況 AS 設置風の状況, R.特記事項 FROM agg.T_両爬哺回T AS R LEFT JOIN mas.天候マスタ AS W ON W.天候コード = "
                            "R.設置天候コード LEFT JOIN mas.風の状況マスタ AS F ON F.風の状況コード = R.設置風の状況コード")
          << QStringLiteral("CREATE TEMP VIEW Q_両爬哺_トラップ法調査票1_3 AS SELECT T.業務コード, T.調査地区, T.調査回, T.設置場所ID, T.トラップ箇所番号, "
                            "T.トラップ種類 AS トラップ種類, E.備考 AS 環境, T.設置数, T.回収数 FROM agg.T_両爬哺種類T AS T LEFT JOIN mas.環境類型マスタ AS E "
                            "ON E.環境類型コード = T.設置環境")
          << QStringLiteral("CREATE TEMP VIEW Q_両爬哺_トラップ法調査票1_4 AS SELECT R.業務コード, R.調査地区, R.調査回, R.設置場所ID, P.トラップ箇所番号, R.入力順2, "
                            "R.種名, P.トラップ種類, %1 AS 重要種, %2 AS 特定外来生物, R.備考 FROM agg.T_両爬哺結果T AS R LEFT JOIN Q_両爬哺_トラップ法調査票1_3 "
                            "AS P ON P.設置場所ID = R.設置場所ID")
                 .arg(important, alien.arg(QStringLiteral("0")))
          << QStringLiteral("CREATE TEMP VIEW Q_両爬輔_目撃法フィールドサイン法調査票1_3 AS SELECT R.業務コード, R.調査地区, R.調査回, R.調査設定ID, R.入力順2, "
                            "R.種名, R.個体数, %1 AS 重要種, %2 AS 特定外来生物, R.備考 FROM agg.T_両爬哺結果F AS R")
                 .arg(important, alien.arg(QStringLiteral("0")))
          << QStringLiteral("CREATE TEMP VIEW Q_鳥類_移動中等の確認 AS SELECT R.業務コード, ifnull(R.入力順3, 0) AS 整列番号, R.入力順2 AS No, R.入力順2, "
                            "R.種コード, R.種名, %1 = '1' AS 重要種, %2 = '1' AS 特定外来生物, ifnull(R.個体数, 0) AS 個体数, R.河川名, R.距離1 AS 距離 "
                            "FROM agg.T_鳥類移動 AS R")
                 .arg(important, alien.arg(QString()))
          // the plant and base-map sheets that compute columns
          << QStringLiteral("CREATE TEMP VIEW Q_植物_特定外来生物確認状況調査票2 AS SELECT K.* FROM agg.Q_植物_現地調査票2 AS K WHERE EXISTS "
                            "(SELECT 1 FROM Q_植物_特定外来生物確認状況調査票 AS R WHERE R.業務コード = K.業務コード AND R.調査地区 = K.調査地区 AND "
                            "R.調査回 = K.調査回)")
          << QStringLiteral("CREATE TEMP VIEW Q_基図_調査実施状況一覧表_1 AS SELECT D.業務コード, D.調査地区, D.河川名, K.環境区分 AS 河川環境縦断区分, "
                            "D.ダム湖環境エリア区分名 AS ダム湖環境エリア区分, D.地区番号, D.距離1, D.距離2, D.左右岸, D.左右岸その他, "
                            "nullif(D.左右岸コード, -1) AS 左右岸コード, nullif(D.植生基本分類コード, -1) AS 植生群落コード, "
                            "ifnull(G.植生群落名, '') AS 植生群落, D.設置理由 FROM agg.T_植物組成地区 AS D LEFT JOIN agg.T_区間設定 AS K ON "
                            "K.業務コード = D.業務コード AND K.区分コード = D.河川環境縦断区分 LEFT JOIN mas.植生群落マスタ AS G ON "
                            "G.植生群落コード = D.植生基本分類コード")
          << QStringLiteral("CREATE TEMP VIEW Q_植物_群落組成調査票1_1 AS SELECT D.*, D.左右岸 AS 位置, D.左右岸その他 AS 位置その他, "
                            "nullif(D.植生基本分類コード, -1) AS 植生群落コード, ifnull(G.植生群落名, '') AS 群落名 FROM agg.T_植物組成地区 AS D "
                            "LEFT JOIN mas.植生群落マスタ AS G ON G.植生群落コード = D.植生基本分類コード")
          << QStringLiteral("CREATE TEMP VIEW Q_植物_群落組成調査票2 AS SELECT R.業務コード, R.調査地区, R.調査回, S.調査設定ID, D.河川名, "
                            "D.ダム湖環境エリア区分名 AS ダム湖環境エリア区分, D.市区町村名, D.距離1, D.距離2, D.左右岸 AS 位置, D.左右岸その他 AS 位置その他, "
                            "nullif(D.左右岸コード, -1) AS 左右岸コード, D.地区番号, D.地区名, R.調査年月日1, R.調査年月日2, R.ファイル名, nullif(D.植生基本分類コード, -1) AS 植生群落コード, ifnull(G.植生群落名, '') AS 群落名 "
                            "FROM agg.T_植物組成回 AS R INNER JOIN (SELECT DISTINCT 業務コード, 調査地区, 調査回, 調査設定ID FROM agg.T_植物組成結果) AS S "
                            "ON S.業務コード = R.業務コード AND S.調査地区 = R.調査地区 AND S.調査回 = R.調査回 LEFT JOIN agg.T_植物組成地区 AS D ON "
                            "D.業務コード = R.業務コード AND D.調査地区 = R.調査地区 LEFT JOIN mas.植生群落マスタ AS G ON G.植生群落コード = D.植生基本分類コード")
          << QStringLiteral("CREATE TEMP VIEW Q_植物_群落組成調査票3 AS SELECT R.業務コード, R.調査地区, R.調査回, R.季節, D.地区番号, D.地区名, "
                            "D.市区町村名, D.ダム湖環境エリア区分名 AS ダム湖環境エリア区分, D.左右岸 AS 位置, "
                            "nullif(D.植生基本分類コード, -1) AS 植生群落コード, ifnull(G.植生群落名, '') AS 群落名 FROM agg.T_植物組成回 AS R "
                            "LEFT JOIN agg.T_植物組成地区 AS D ON D.業務コード = R.業務コード AND D.調査地区 = R.調査地区 LEFT JOIN mas.植生群落マスタ AS G "
                            "ON G.植生群落コード = D.植生基本分類コード")
          << QStringLiteral("CREATE TEMP VIEW Q_植物_群落組成調査票3_ダム湖 AS SELECT * FROM Q_植物_群落組成調査票3");
        // the field sheets and maps of insects and birds
        const auto pad = [](const QString& c) {
            // Brings a time to hours, minutes and seconds: 06:30 has five characters and becomes
            // 06:30:00, anything of another length stays as it is.
            return QStringLiteral("CASE WHEN length(%1) = 5 THEN %1 || ':00' ELSE %1 END").arg(c);
        };
        // One mark of a list, with its comma in front, or '' when the flag is 0 or NULL. The view
        // below joins four of these and cuts off the first character, so flags 1 and 2 give ,V,S
        // and then V,S, and no flag gives ''.
        const auto flag = [](const char* c, const char* t) {
            return QStringLiteral("CASE WHEN ifnull(R.%1, 0) <> 0 THEN '%2' ELSE '' END").arg(QString::fromUtf8(c), QString::fromUtf8(t));
        };
        // The bird view gathers everything the five sheet views below share: marks, names of age,
        // spot, position and breeding behaviour, and the district's method and 区分 under names of
        // their own for filtering. The names are attached by LEFT JOIN, so a code without a master
        // entry gives '' and does not drop the row.
        v << QStringLiteral("CREATE TEMP VIEW Q_昆虫_現地調査票_3 AS SELECT C.業務コード, C.調査地区, C.調査回, C.採集番号, C.採集方法コード, C.採集方法, "
                            "C.箇所番号, C.調査年月日1, C.調査年月日2, C.調査時刻1, C.調査時刻2, ifnull(C.備考, '') AS 状況備考, "
                            "ifnull(V.植生基本分類名, '') AS 設置環境, C.回収個数 FROM agg.T_昆虫採集 AS C LEFT JOIN mas.植生基本分類マスタ AS V "
                            "ON V.植生基本分類コード = C.群落コード")
          << QStringLiteral("CREATE TEMP VIEW Q_鳥類_現地調査票_種 AS SELECT R.業務コード, R.調査地区, R.調査回, R.箇所番号, R.入力順2, R.入力順2 AS 整列番号, "
                            "R.目録階層コード, R.種コード, R.種名, %1 AS 重要種, %2 AS 特定外来生物, ifnull(R.個体数, 0) AS 個体数, R.[200m超], R.観察時間, "
                            "R.観察時間外, R.重複個体, R.巣の数, R.備考, ifnull(A.年齢, '') AS 年齢, ifnull(P.調査箇所S, '') AS 調査箇所, "
                            "ifnull(K.確認位置区分, '') AS 確認位置, substr(%3 || %4 || %5 || %6, 2) AS 同定手段, ifnull(B1.繁殖行動, '') AS 鳥類繁殖行動, "
                            "ifnull(B2.繁殖行動, '') AS 鳥類繁殖行動2, ifnull(B3.繁殖行動, '') AS 鳥類繁殖行動3, D.方法コード AS 地区方法コード, "
                            "D.区分 AS 地区区分 FROM agg.T_鳥類結果 AS R JOIN agg.T_鳥類地区 AS D ON D.業務コード = R.業務コード AND D.調査地区 = R.調査地区 "
                            "LEFT JOIN mas.鳥類年齢マスタ AS A ON A.年齢コード = R.年齢コード LEFT JOIN mas.調査箇所区分マスタ AS P ON P.箇所コード = "
                            "R.調査箇所コード LEFT JOIN mas.確認位置区分マスタ AS K ON K.確認位置コード = R.確認位置コード LEFT JOIN mas.鳥類繁殖行動マスタ AS B1 "
                            "ON B1.繁殖行動コード = R.繁殖行動コード LEFT JOIN mas.鳥類繁殖行動マスタ AS B2 ON B2.繁殖行動コード = R.繁殖行動コード2 "
                            "LEFT JOIN mas.鳥類繁殖行動マスタ AS B3 ON B3.繁殖行動コード = R.繁殖行動コード3")
                 .arg(important, alien.arg(QString()), flag("同定手段1", ",V"), flag("同定手段2", ",S"), flag("同定手段3", ",C"), flag("同定手段4", ",他"));
        // The five field sheets differ only in which districts they cover: two select by survey
        // method and three by 区分. The names hold full-width brackets and are therefore quoted in
        // the statement.
        for (const auto& [name, where] : std::vector<std::pair<const char*, const char*>>{
                 {"Q_鳥類_現地調査票（スポットセンサス法）_3", "地区方法コード = 1"}, {"Q_鳥類_現地調査票（集団分布地）_3", "地区方法コード = 2"},
                 {"Q_鳥類_現地調査票（ダム湖）_4", "地区区分 = 1"}, {"Q_鳥類_現地調査票（ダム湖以外）_4", "地区区分 = 2"},
                 {"Q_鳥類_現地調査票（集団分布地）_ダム湖_4", "地区区分 = 3"}})
            v << QStringLiteral("CREATE TEMP VIEW [%1] AS SELECT * FROM Q_鳥類_現地調査票_種 WHERE %2").arg(QString::fromUtf8(name), QString::fromUtf8(where));
        // Uses 1 to 5 take their wording from the master's code table when the district's flag is
        // set. Use 6 is free text, with その他 in its place when the flag is set and the text is
        // empty. Several views after this one join it, so it has to be created first. The overview
        // of colony sites marks each of the rounds 1 to 5 that exists with ○.
        v << QStringLiteral("CREATE TEMP VIEW Q_鳥類_集団分布地_利用形態 AS SELECT D.業務コード, D.調査地区, D.地区番号, D.地区名, D.方法コード, D.区分, "
                            "D.主な種類, D.干潟の広さ, "
                            "CASE WHEN ifnull(D.集団繁殖地, 0) <> 0 THEN ifnull((SELECT U.鳥類利用形態区分 FROM mas.鳥類利用形態区分コード AS U "
                            "WHERE U.鳥類利用形態区分コード = 1), '') ELSE '' END AS 利用形態1, "
"CASE WHEN ifnull(D.集団ねぐら, 0) <> 0 THEN ifnull((SELECT U.鳥類利用形態区分 FROM mas.鳥類利用形態区分コード AS U "
                            "WHERE U.鳥類利用形態区分コード = 2), '') ELSE '' END AS 利用形態2, "
"CASE WHEN ifnull(D.集団越冬地, 0) <> 0 THEN ifnull((SELECT U.鳥類利用形態区分 FROM mas.鳥類利用形態区分コード AS U "
                            "WHERE U.鳥類利用形態区分コード = 3), '') ELSE '' END AS 利用形態3, "
"CASE WHEN ifnull(D.集団中継地, 0) <> 0 THEN ifnull((SELECT U.鳥類利用形態区分 FROM mas.鳥類利用形態区分コード AS U "
                            "WHERE U.鳥類利用形態区分コード = 4), '') ELSE '' END AS 利用形態4, "
"CASE WHEN ifnull(D.集団採餌場, 0) <> 0 THEN ifnull((SELECT U.鳥類利用形態区分 FROM mas.鳥類利用形態区分コード AS U "
                            "WHERE U.鳥類利用形態区分コード = 5), '') ELSE '' END AS 利用形態5, "
                            "CASE WHEN ifnull(D.その他, 0) <> 0 THEN CASE WHEN ifnull(D.利用形態その他, '') = '' THEN 'その他' ELSE D.利用形態その他 END "
                            "ELSE '' END AS 利用形態6, D.調査環境1, D.調査環境2, D.調査環境3, D.調査環境4, D.調査環境5, D.調査環境6, D.調査環境7, D.調査環境8, D.調査環境9, D.調査環境10, D.調査環境11, D.調査環境12, D.調査環境13, D.調査環境14, D.調査環境15, D.調査環境16, D.調査環境17, D.調査環境18 FROM agg.T_鳥類地区 AS D")
          << QStringLiteral("CREATE TEMP VIEW [Q_鳥類_現地調査票（集団分布地）_2] AS SELECT R.業務コード, R.調査地区, R.調査回, R.季節, NULLIF(R.天候コード, -1) "
                            "AS 天候コード, R.天候, R.天候その他, R.風力, (SELECT min(S.箇所番号) FROM agg.T_鳥類箇所 AS S WHERE S.業務コード = R.業務コード "
                            "AND S.調査地区 = R.調査地区 AND S.調査回 = R.調査回) AS 箇所番号, U.主な種類, U.利用形態1, U.利用形態2, U.利用形態3, U.利用形態4, "
                            "U.利用形態5, U.利用形態6, R.調査年月日1 AS 調査年月日, %1 AS 調査時刻1, %2 AS 調査時刻2, R.干潟の広さ, R.特記事項 "
                            "FROM agg.T_鳥類回 AS R JOIN Q_鳥類_集団分布地_利用形態 AS U ON U.業務コード = R.業務コード AND U.調査地区 = R.調査地区 "
                            "WHERE U.方法コード = 2")
                 .arg(pad(QStringLiteral("R.調査時刻1")), pad(QStringLiteral("R.調査時刻2")))
          << QStringLiteral("CREATE TEMP VIEW [Q_鳥類_現地調査票（集団分布地）_ダム湖_1] AS SELECT * FROM Q_鳥類_集団分布地_利用形態 WHERE 区分 = 3")
          << QStringLiteral("CREATE TEMP VIEW Q_鳥類_集団分布地調査の調査箇所一覧表 AS SELECT D.業務コード, ifnull((SELECT min(V.整列番号) FROM "
                            "agg.T_調査対象河川流域 AS V WHERE V.業務コード = D.業務コード AND V.河川コード = D.河川コード), 0) AS 整列番号, D.調査地区, "
                            "D.河川コード, D.河川名, D.河川環境縦断区分, K.環境区分 AS 河川環境縦断区分名, D.地区番号 AS 箇所番号, D.距離1, D.距離2, "
                            "ifnull(D.左右岸, '') AS 左右岸, D.位置その他 AS 左右岸その他, NULLIF(D.左右岸コード, -1) AS 左右岸コード, D.横断方向位置, "
                            "U.主な種類, U.利用形態1, U.利用形態2, U.利用形態3, U.利用形態4, U.利用形態5, U.利用形態6, "
                            "CASE WHEN EXISTS (SELECT 1 FROM agg.T_鳥類回 AS R WHERE R.業務コード = D.業務コード AND R.調査地区 = D.調査地区 AND R.調査回 = 1) "
                            "THEN '○' ELSE '' END AS 時期1, " "CASE WHEN EXISTS (SELECT 1 FROM agg.T_鳥類回 AS R WHERE R.業務コード = D.業務コード AND R.調査地区 = D.調査地区 AND R.調査回 = 2) "
                            "THEN '○' ELSE '' END AS 時期2, " "CASE WHEN EXISTS (SELECT 1 FROM agg.T_鳥類回 AS R WHERE R.業務コード = D.業務コード AND R.調査地区 = D.調査地区 AND R.調査回 = 3) "
                            "THEN '○' ELSE '' END AS 時期3, " "CASE WHEN EXISTS (SELECT 1 FROM agg.T_鳥類回 AS R WHERE R.業務コード = D.業務コード AND R.調査地区 = D.調査地区 AND R.調査回 = 4) "
                            "THEN '○' ELSE '' END AS 時期4, " "CASE WHEN EXISTS (SELECT 1 FROM agg.T_鳥類回 AS R WHERE R.業務コード = D.業務コード AND R.調査地区 = D.調査地区 AND R.調査回 = 5) "
                            "THEN '○' ELSE '' END AS 時期5, "
                            "D.備考 FROM agg.T_鳥類地区 AS D JOIN Q_鳥類_集団分布地_利用形態 AS U ON U.業務コード = D.業務コード AND U.調査地区 = D.調査地区 "
                            "LEFT JOIN agg.T_区間設定 AS K ON K.業務コード = D.業務コード AND K.区分コード = D.河川環境縦断区分 WHERE D.方法コード = 2 OR D.区分 = 3")
          << QStringLiteral("CREATE TEMP VIEW [Q_鳥類_調査位置図（集団分布地）] AS SELECT D.業務コード, D.調査地区, S.調査回, D.地区番号, D.地区名, D.距離1, "
                            "D.距離2, U.主な種類, U.利用形態1, U.利用形態2, U.利用形態3, U.利用形態4, U.利用形態5, U.利用形態6 FROM agg.T_鳥類地区 AS D "
                            "JOIN Q_鳥類_集団分布地_利用形態 AS U ON U.業務コード = D.業務コード AND U.調査地区 = D.調査地区 LEFT JOIN agg.T_鳥類回 AS S "
                            "ON S.業務コード = D.業務コード AND S.調査地区 = D.調査地区 WHERE D.区分 = 3")
          << QStringLiteral("CREATE TEMP VIEW Q_鳥類_調査位置図_箇所 AS SELECT S.業務コード, S.調査地区, S.調査回, S.箇所番号, D.地区番号, D.地区名, D.区分, "
                            "S.調査年月日1, S.調査年月日2, %1 AS 調査開始時刻, %2 AS 調査終了時刻, NULLIF(S.天候コード, -1) AS 天候コード, S.天候, "
                            "S.天候その他, NULLIF(S.風の状況コード, -1) AS 風の状況コード, S.風の状況, S.風の状況その他, S.気温 FROM agg.T_鳥類箇所 AS S "
                            "JOIN agg.T_鳥類地区 AS D ON D.業務コード = S.業務コード AND D.調査地区 = S.調査地区")
                 .arg(pad(QStringLiteral("S.調査時刻1")), pad(QStringLiteral("S.調査時刻2")))
          << QStringLiteral("CREATE TEMP VIEW Q_鳥類_集団分布地一覧表 AS SELECT C.*, K.環境区分 AS 河川環境縦断区分名, B.左右岸 AS 左右岸, "
                            "V.植生基本分類名 AS 植生区分名 FROM agg.T_鳥類集団分布地一覧表 AS C LEFT JOIN agg.T_区間設定 AS K ON K.業務コード = "
                            "C.業務コード AND K.区分コード = C.河川環境縦断区分 LEFT JOIN mas.左右岸マスタ AS B ON B.左右岸コード = C.左右岸コード "
                            "LEFT JOIN mas.植生基本分類マスタ AS V ON V.植生基本分類コード = C.植生区分コード")
          << QStringLiteral("CREATE TEMP VIEW Q_昆虫_同定結果記録票_2 AS SELECT K.*, ifnull(V.植生基本分類名, '') AS 設置環境 FROM (SELECT DISTINCT "
                            "C.業務コード, C.調査地区, C.調査回, max(ifnull(C.採集方法コード, 0), 0) AS 採集方法コード, max(ifnull(C.群落コード, 0), 0) "
                            "AS 群落コード FROM agg.T_昆虫採集 AS C) AS K LEFT JOIN mas.植生基本分類マスタ AS V ON V.植生基本分類コード = K.群落コード")
          << QStringLiteral("CREATE TEMP VIEW [Q_鳥類_調査位置図（ダム湖）] AS SELECT * FROM Q_鳥類_調査位置図_箇所 WHERE 区分 = 1")
          << QStringLiteral("CREATE TEMP VIEW [Q_鳥類_調査位置図（ダム湖以外）] AS SELECT * FROM Q_鳥類_調査位置図_箇所 WHERE 区分 = 2");
        return v;
    }();
    return views;
}

// The same tables as plain SQL: per table one DELETE of the project's rows and
// one INSERT … SELECT of the columns both sides have, numbered in the
// source's order; the header rows and district maps likewise.
// The longitudinal bird tables and the vegetation-area tables (river
// edition) as grouped INSERT … SELECT statements over the same views: the
// same row grains and tallies (the habitat ranks of the spot columns left out).
QStringList longitudinalAndAreaBaseline()
{
    // Two nested loops write the bird tables: kind 1 and 2 are the river classes, path 1 covers
    // the whole survey and path 2 the single rounds. The vegetation tables follow. The caller runs
    // these inside its own transaction, with the views created and the input file attached.
    QStringList st;
    // Classes 1 to 3 stand for the methods and 4 for all of them together. The joins on m.m = 4 OR
    // m.m = method count a row once in its method and once in the total, so one grouped statement
    // gives both.
    const QString classes = QStringLiteral("(SELECT 1 AS m UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4)");
    for (int kind = 1; kind <= 2; ++kind) {
        const QString rivers = QStringLiteral("(SELECT 河川コード FROM inp.T_調査対象河川流域 WHERE 業務コード = ?1 AND 河川区分コード = %1 "
                                              "AND 河川コード IS NOT NULL)").arg(kind);
        for (int path = 1; path <= 2; ++path) {
            // The names come from the program itself, so both sides write the same tables. The
            // entries are used by position: 0 taxa, 1 spots, 2 cells, 3 totals by spot, 4 totals
            // by class, and for path 1 also 5 seasons, 6 cells by season and 7 totals by season.
            const QStringList t = Hensyu_Cyo_Ryutei_TableNames(path, kind);
            for (const QString& name : t) st << QStringLiteral("DELETE FROM [%1] WHERE 業務コード = ?1").arg(name);
            const bool all = path == 1;
            // the period columns and their partition
            const QString pc = all ? QString() : QStringLiteral("調査回, 季節コード, ");
            // Path 2 restarts its numbering for each round and season. For path 1 the text is
            // empty and the window runs over all rows. pc, part and px must stay in step: the
            // columns added, their partition and their prefixed form.
            const QString part = all ? QString() : QStringLiteral("PARTITION BY x.調査回, x.季節コード ");
            const QString px = all ? QString() : QStringLiteral("x.調査回, x.季節コード, ");
            const QString where = QStringLiteral("業務コード = ?1 AND 河川コード IN %1").arg(rivers);
            // Path 1 sums the individuals per season first and keeps the largest season: sums of
            // 3, 8 and 5 give 8. Path 2 keeps the sum of each round and takes only rounds above 0.
            // The unary plus before the project column keeps SQLite from using an index on it, so
            // the join is driven by the taxon columns instead.
            st << (all ? QStringLiteral("INSERT INTO [%1] (業務コード, 出力順, No, 種コード, 科名, 種名, 調査方法コード, 調査方法, 最大期) "
                                        "SELECT ?1, row_number() OVER (ORDER BY c.生物確認種コード, x.方法コード), row_number() OVER (ORDER BY "
                                        "c.生物確認種コード, x.方法コード), x.種コード, c.科名, c.種名, x.方法コード, x.方法, x.v FROM (SELECT 目録階層コード, "
                                        "種コード, 方法コード, 方法, max(s) AS v FROM (SELECT 目録階層コード, 種コード, 方法コード, 方法, 季節コード, sum(個体数) "
                                        "AS s FROM agg.Q_鳥類_流程分布_1 WHERE %2 GROUP BY 1, 2, 3, 4, 5) GROUP BY 1, 2, 3, 4) AS x JOIN agg.T_業務別目録 AS c "
                                        "ON +c.業務コード = ?1 AND c.目録階層コード = x.目録階層コード AND c.種コード = x.種コード")
                             .arg(t[0], where)
                       : QStringLiteral("INSERT INTO [%1] (業務コード, 調査回, 季節コード, 出力順, No, 種コード, 科名, 種名, 調査方法コード, 調査方法, 小計) "
                                        "SELECT ?1, x.調査回, x.季節コード, row_number() OVER (%3ORDER BY c.生物確認種コード, x.方法コード), row_number() "
                                        "OVER (%3ORDER BY c.生物確認種コード, x.方法コード), x.種コード, c.科名, c.種名, x.方法コード, x.方法, x.v FROM "
                                        "(SELECT 調査回, 季節コード, 目録階層コード, 種コード, 方法コード, 方法, sum(個体数) AS v FROM agg.Q_鳥類_流程分布_1 "
                                        "WHERE %2 AND 調査回 > 0 GROUP BY 1, 2, 3, 4, 5, 6) AS x JOIN agg.T_業務別目録 AS c ON +c.業務コード = ?1 AND "
                                        "c.目録階層コード = x.目録階層コード AND c.種コード = x.種コード")
                             .arg(t[0], where, part))
               << QStringLiteral("INSERT INTO [%1] (業務コード, %2横出力順, 河川コード, 河川名, 河川環境縦断区分コード, 河川環境縦断区分, 箇所番号, 縦断距離) "
                                 "SELECT ?1, %3row_number() OVER (%4ORDER BY x.河川コード, ifnull(x.距離1, 0), ifnull(x.距離2, 0), x.調査地区), x.河川コード, "
                                 "x.河川名, x.河川環境縦断区分, x.河川環境縦断区分名, x.地区番号, CASE WHEN x.距離2 > x.距離1 THEN x.距離1 || '～' || x.距離2 || 'km' "
                                 "ELSE ifnull(x.距離1, 0) || 'km' END FROM (SELECT DISTINCT %2河川コード, 河川名, 河川環境縦断区分, 河川環境縦断区分名, 調査地区, "
                                 "地区番号, 距離1, 距離2 FROM agg.Q_鳥類_流程分布_2 WHERE %5%6) AS x")
                      .arg(t[1], pc, px, part, where, all ? QString() : QStringLiteral(" AND 調査回 > 0"));
            // For path 2 the links to the taxon and the spot table need round and season as well,
            // since the numbers in those tables start again in each period; without them a cell
            // would match the same number of every period.
            const QString periodJoin = all ? QString() : QStringLiteral(" AND r.調査回 = x.調査回 AND r.季節コード = x.季節コード");
            const QString spotJoin = all ? QString() : QStringLiteral(" AND s.調査回 = x.調査回 AND s.季節コード = x.季節コード");
            // These three read the taxon and spot tables written just before, so they cannot move
            // ahead of them. A cell takes the maximum over the rows of its spot, taxon and method.
            // A spot without a column number still yields a cell, with 0 as its column. The spot
            // totals leave out groups whose sum is below 1.
            st << QStringLiteral("INSERT INTO [%1] (業務コード, %2出力順, 横出力順, 箇所番号, 種数) SELECT ?1, %3r.出力順, ifnull(s.横出力順, 0), x.地区番号, x.v "
                                 "FROM (SELECT %2河川コード, 調査地区, 地区番号, 距離1, 距離2, 目録階層コード, 種コード, 方法コード, max(個体数) AS v FROM "
                                 "agg.Q_鳥類_流程分布_3 WHERE %4 GROUP BY %2河川コード, 調査地区, 地区番号, 距離1, 距離2, 目録階層コード, 種コード, 方法コード) "
                                 "AS x JOIN [%5] AS r ON +r.業務コード = ?1 AND r.種コード = x.種コード AND r.調査方法コード = x.方法コード%6 LEFT JOIN [%7] AS s "
                                 "ON +s.業務コード = ?1 AND s.河川コード = x.河川コード AND s.箇所番号 = x.地区番号%8")
                      .arg(t[2], pc, px, where, t[0], periodJoin, t[1], spotJoin)
               << QStringLiteral("INSERT INTO [%1] (業務コード, %2出力順, 箇所番号, 分類, 個体数, 種数, 備考) SELECT ?1, %3s.横出力順, x.地区番号, m.m, "
                                 "sum(x.v), count(*), '' FROM (SELECT %2河川コード, 調査地区, 地区番号, 方法コード, sum(個体数) AS v FROM agg.Q_鳥類_流程分布_3 "
                                 "WHERE %4 GROUP BY %2河川コード, 調査地区, 地区番号, 距離1, 距離2, 方法コード, 目録階層コード, 種コード) AS x JOIN [%5] AS s "
                                 "ON +s.業務コード = ?1 AND s.河川コード = x.河川コード AND s.箇所番号 = x.地区番号%6 JOIN %7 AS m ON m.m = 4 OR m.m = x.方法コード "
                                 "GROUP BY %3s.横出力順, m.m HAVING sum(x.v) >= 1")
                      .arg(t[3], pc, px, where, t[1], spotJoin, classes)
               << QStringLiteral("INSERT INTO [%1] (業務コード, %2出力順, 分類, 科名, 種名, 個体数, 種数, 備考) SELECT ?1, %3m.m, m.m, count(DISTINCT c.科コード), "
                                 "count(DISTINCT x.種コード), %4, count(DISTINCT x.種コード), '' FROM agg.Q_鳥類_流程分布_1 AS x JOIN %5 AS m ON m.m = 4 OR "
                                 "m.m = x.方法コード LEFT JOIN agg.T_業務別目録 AS c ON +c.業務コード = ?1 AND c.目録階層コード = x.目録階層コード AND c.種コード = "
                                 "x.種コード WHERE x.%6 GROUP BY %3m.m")
                      .arg(t[4], pc, px,
                           all ? QStringLiteral("(SELECT max(v) FROM (SELECT sum(y.個体数) AS v FROM agg.Q_鳥類_流程分布_3 AS y WHERE y.業務コード = ?1 "
                                                "AND y.河川コード IN %1 AND (m.m = 4 OR y.方法コード = m.m) GROUP BY y.季節コード))").arg(rivers)
                               : QStringLiteral("sum(x.個体数)"),
                           classes, where + (all ? QString() : QStringLiteral(" AND x.調査回 > 0")));
            // The season tables belong to the whole-survey path only, so path 2 ends here with its
            // five tables.
            if (!all) continue;
            // The season table comes first, because the other two take their column number from
            // it. Rounds of one season share a row, with their periods joined by 、. In the totals
            // the order number is the column and the class written side by side: column 2, class 4
            // gives 24.
            st << QStringLiteral("INSERT INTO [%1] (業務コード, 横出力順, 調査回, 季節コード, 季節, 時期) SELECT ?1, row_number() OVER (ORDER BY min(調査回)), "
                                 "row_number() OVER (ORDER BY min(調査回)), 季節コード, 季節, group_concat(時期, '、') FROM agg.T_鳥類時期設定 "
                                 "WHERE 業務コード = ?1 GROUP BY 季節コード, 季節")
                      .arg(t[5])
               << QStringLiteral("INSERT INTO [%1] (業務コード, 出力順, 調査回, 種数) SELECT ?1, r.出力順, s.横出力順, sum(x.個体数) FROM agg.Q_鳥類_流程分布_3 "
                                 "AS x JOIN [%2] AS r ON +r.業務コード = ?1 AND r.種コード = x.種コード AND r.調査方法コード = x.方法コード JOIN [%3] AS s ON "
                                 "s.業務コード = ?1 AND s.季節コード = x.季節コード WHERE x.%4 GROUP BY r.出力順, s.横出力順")
                      .arg(t[6], t[0], t[5], where)
               << QStringLiteral("INSERT INTO [%1] (業務コード, 出力順, 調査回, 分類, 個体数, 種数, 備考) SELECT ?1, CAST(s.横出力順 || m.m AS INTEGER), "
                                 "s.横出力順, m.m, sum(x.個体数), count(DISTINCT x.目録階層コード || '|' || x.種コード), '' FROM agg.Q_鳥類_流程分布_3 AS x "
                                 "JOIN [%2] AS s ON +s.業務コード = ?1 AND s.季節コード = x.季節コード JOIN %3 AS m ON m.m = 4 OR m.m = x.方法コード "
                                 "WHERE x.%4 GROUP BY s.横出力順, m.m HAVING sum(x.個体数) >= 1")
                      .arg(t[7], t[5], classes, where);
        }
    }
    // vegetation areas by section
    const QString k = QStringLiteral("T_植物_区間別植生面積変動状況一覧表_"), p = QStringLiteral("T_植物_1kmピッチ植生面積集計一覧表_");
    for (int n = 1; n <= 3; ++n)
        st << QStringLiteral("DELETE FROM [%1%2] WHERE 業務コード = ?1").arg(k).arg(n) << QStringLiteral("DELETE FROM [%1%2] WHERE 業務コード = ?1").arg(p).arg(n);
    // Places an area point in a section by d1 <= distance < d2, so a point on the border of two
    // sections is counted once, in the one that begins there. Points outside every section are
    // left out.
    const QString inSection = QStringLiteral("FROM agg.T_区間設定 AS k JOIN agg.Q_基図_植生面積 AS a ON a.業務コード = ?1 AND a.河川コード = k.河川コード AND "
                                             "a.距離 >= k.距離1 AND a.距離 < k.距離2 WHERE k.業務コード = ?1");
    // Left, right and total for this survey and the same for the previous one, in one pass. In
    // this survey the right bank is code 2 exactly, and any other code enters the total only; in
    // the previous survey every code except 1 counts as right.
    const QString sums = QStringLiteral("sum(CASE WHEN a.前回フラグ = 0 AND a.左右岸コード = 1 THEN a.面積 ELSE 0 END) AS l1, sum(CASE WHEN "
                                        "a.前回フラグ = 0 AND a.左右岸コード = 2 THEN a.面積 ELSE 0 END) AS r1, sum(CASE WHEN a.前回フラグ = 0 THEN a.面積 ELSE 0 "
                                        "END) AS t1, sum(CASE WHEN a.前回フラグ <> 0 AND a.左右岸コード = 1 THEN a.面積 ELSE 0 END) AS l2, sum(CASE WHEN "
                                        "a.前回フラグ <> 0 AND a.左右岸コード <> 1 THEN a.面積 ELSE 0 END) AS r2, sum(CASE WHEN a.前回フラグ <> 0 THEN a.面積 "
                                        "ELSE 0 END) AS t2");
    // Inserts the join to the community names just before the WHERE. It works on a copy, because
    // replace changes the string in place and the plain form is still needed for the class list.
    const QString withNames = QString(inSection).replace(QStringLiteral("WHERE k.業務コード"), QStringLiteral("LEFT JOIN mas.植生群落マスタ AS m ON "
                                                                                                            "m.植生群落コード = a.植生群落コード WHERE k.業務コード"));
    // The third section table stacks three groupings: kind 1 per community, 2 the 小計 per
    // vegetation class and 3 the 合計 per section. o1 and o2 put each subtotal after its communities
    // and the total, with 999999, at the end. In the 1 km tables distance code 7 is labelled 7～8km
    // and code 0 of kind 1 holds the whole river. The last table takes its order numbers from the
    // first 1 km table and must follow it.
    st << QStringLiteral("INSERT INTO [%1] (業務コード, 出力順, 河川コード, 河川名, 距離1, 距離2, 河川環境横断区分コード, 河川環境横断区分) SELECT ?1, "
                         "row_number() OVER (ORDER BY 整列番号), 河川コード, 河川名, 距離1, 距離2, 区分コード, 環境区分 FROM agg.T_区間設定 WHERE 業務コード = ?1")
              .arg(k + u'1')
       << QStringLiteral("INSERT INTO [%1] (業務コード, 出力順, 河川コード, 河川環境横断区分コード, 植生基本分類コード, 植生基本分類) SELECT ?1, row_number() "
                         "OVER (PARTITION BY x.整列番号 ORDER BY x.c), x.河川コード, x.区分コード, x.c, ifnull(v.植生基本分類名, '') FROM (SELECT DISTINCT "
                         "k.整列番号, k.河川コード, k.区分コード, a.植生基本分類コード AS c %2) AS x LEFT JOIN mas.植生基本分類マスタ AS v ON "
                         "v.植生基本分類コード = x.c")
              .arg(k + u'2', inSection)
       << QStringLiteral("INSERT INTO [%1] (業務コード, 出力順, 河川コード, 河川環境横断区分コード, 分類, 植生基本分類コード, 植生群落コード, 植生群落, 左岸1, 右岸1, "
                         "合計1, 左岸2, 右岸2, 合計2, 特記事項) SELECT ?1, row_number() OVER (PARTITION BY x.s ORDER BY x.o1, x.o2, x.g), x.河川コード, "
                         "x.区分コード, x.kind, x.c, x.g, x.name, x.l1, x.r1, x.t1, x.l2, x.r2, x.t2, '' FROM (SELECT k.整列番号 AS s, k.河川コード, "
                         "k.区分コード, 1 AS kind, a.植生基本分類コード AS c, a.植生群落コード AS g, ifnull(m.植生群落名, '') AS name, a.植生基本分類コード "
                         "AS o1, 1 AS o2, %3 %2 GROUP BY 1, 2, 3, 4, 5, 6 UNION ALL SELECT k.整列番号, k.河川コード, k.区分コード, 2, a.植生基本分類コード, 0, "
                         "'小計', a.植生基本分類コード, 2, %3 %2 GROUP BY 1, 2, 3, 4, 5 UNION ALL SELECT k.整列番号, k.河川コード, k.区分コード, 3, 0, 0, "
                         "'合計', 999999, 3, %3 %2 GROUP BY 1, 2, 3) AS x")
              .arg(k + u'3', withNames, sums)
       // 1 km pitch
       << QStringLiteral("INSERT INTO [%1] (業務コード, 堤防区分コード, 出力順, 植生基本分類コード, 植生基本分類, 植生群落コード, 植生群落, 区分番号) SELECT ?1, "
                         "x.堤防区分コード, row_number() OVER (PARTITION BY x.堤防区分コード ORDER BY x.植生基本分類コード, x.植生群落コード), "
                         "x.植生基本分類コード, ifnull(v.植生基本分類名, ''), x.植生群落コード, ifnull(m.植生群落名, ''), ifnull(m.備考, '') FROM (SELECT "
                         "DISTINCT 堤防区分コード, 植生基本分類コード, 植生群落コード FROM agg.Q_基図_植生面積 WHERE 業務コード = ?1 AND 前回フラグ = 0) AS x "
                         "LEFT JOIN mas.植生基本分類マスタ AS v ON v.植生基本分類コード = x.植生基本分類コード LEFT JOIN mas.植生群落マスタ AS m ON "
                         "m.植生群落コード = x.植生群落コード")
              .arg(p + u'1')
       << QStringLiteral("INSERT INTO [%1] (業務コード, 堤防区分コード, 横出力順, 分類, 河川コード, 河川名, 距離コード, 距離, 合計面積左岸, 合計面積右岸) "
                         "SELECT ?1, x.堤防区分コード, row_number() OVER (PARTITION BY x.堤防区分コード ORDER BY x.河川コード, x.kind, x.d), x.kind, "
                         "x.河川コード, x.河川名, x.code, x.label, x.l, x.r FROM (SELECT 堤防区分コード, 河川コード, min(河川名) AS 河川名, 1 AS kind, -1 AS d, "
                         "'0' AS code, '合計' AS label, sum(CASE WHEN 左右岸コード = 1 THEN 面積の合計 ELSE 0 END) AS l, sum(CASE WHEN 左右岸コード = 1 "
                         "THEN 0 ELSE 面積の合計 END) AS r FROM agg.Q_基図_1kmピッチ植生面積_2 WHERE 業務コード = ?1 GROUP BY 1, 2 UNION ALL SELECT "
                         "堤防区分コード, 河川コード, min(河川名), 2, CAST(距離コード AS INTEGER), 距離コード, 距離コード || '～' || (CAST(距離コード AS "
                         "INTEGER) + 1) || 'km', sum(CASE WHEN 左右岸コード = 1 THEN 面積の合計 ELSE 0 END), sum(CASE WHEN 左右岸コード = 1 THEN 0 ELSE "
                         "面積の合計 END) FROM agg.Q_基図_1kmピッチ植生面積_2 WHERE 業務コード = ?1 GROUP BY 堤防区分コード, 河川コード, 距離コード) AS x")
              .arg(p + u'2')
       << QStringLiteral("INSERT INTO [%1] (業務コード, 堤防区分コード, 出力順, 植生群落コード, 分類, 河川コード, 距離コード, 左岸, 右岸) SELECT ?1, "
                         "a.堤防区分コード, c.出力順, a.植生群落コード, 2, a.河川コード, a.距離コード, max(CASE WHEN a.左右岸コード = 1 THEN a.面積の合計 END), "
                         "max(CASE WHEN a.左右岸コード = 1 THEN NULL ELSE a.面積の合計 END) FROM agg.Q_基図_1kmピッチ植生面積_3 AS a JOIN [%2] AS c ON "
                         "c.業務コード = ?1 AND c.堤防区分コード = a.堤防区分コード AND c.植生群落コード = a.植生群落コード WHERE a.業務コード = ?1 GROUP BY "
                         "a.堤防区分コード, a.河川コード, a.植生群落コード, a.距離コード UNION ALL SELECT ?1, a.堤防区分コード, c.出力順, a.植生群落コード, 1, "
                         "a.河川コード, '0', sum(CASE WHEN a.左右岸コード = 1 THEN a.面積の合計 ELSE 0 END), sum(CASE WHEN a.左右岸コード = 1 THEN 0 ELSE "
                         "a.面積の合計 END) FROM agg.Q_基図_1kmピッチ植生面積_3 AS a JOIN [%2] AS c ON +c.業務コード = ?1 AND c.堤防区分コード = "
                         "a.堤防区分コード AND c.植生群落コード = a.植生群落コード WHERE a.業務コード = ?1 GROUP BY a.堤防区分コード, a.河川コード, "
                         "a.植生群落コード")
              .arg(p + u'3', p + u'1');
    return st;
}

// Builds one list of statements from the program's table of sheet copies, adds the hand-written
// ones, and runs it as one transaction. The temporary views have to exist before the list is
// built, because the shared columns of each sheet are read from them.
bool baselineLater(const QString& folder, bool dam, int32_t project, QString& error)
{
    Sql s;
    if (sqlite3_open_v2((folder + QStringLiteral("/") + DatabaseFileName(DbRole::Output)).toUtf8().constData(), &s.db, SQLITE_OPEN_READWRITE,
                        nullptr) != SQLITE_OK)
        return false;
    s.exec(QStringLiteral("ATTACH '%1' AS agg").arg(folder + QStringLiteral("/") + DatabaseFileName(DbRole::Aggregation)));
    s.exec(QStringLiteral("ATTACH '%1' AS mas").arg(folder + QStringLiteral("/") + DatabaseFileName(DbRole::Master)));
    s.exec(QStringLiteral("ATTACH '%1' AS inp").arg(folder + QStringLiteral("/") + DatabaseFileName(DbRole::Input)));
    // Created outside the transaction and one by one, as later views refer to earlier ones. The
    // message shows the start of the text, which contains the view's name.
    for (const QString& v : linkedSourceViews())
        if (!s.exec(v)) {
            error = s.error() + QStringLiteral(" in ") + v.left(80);
            return false;
        }
    // An unknown table gives an empty list, and that is how the loop below finds out whether a
    // source exists as a temporary view.
    const auto columns = [&s](const QString& schema, const QString& table) {
        QStringList out;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(s.db, QStringLiteral("PRAGMA %1.table_info(%2)").arg(schema, q(table)).toUtf8().constData(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) out << text(st, 1);
        sqlite3_finalize(st);
        return out;
    };
    QStringList st{QStringLiteral("BEGIN")};
    for (const SheetCopyMember* m : laterMembers(dam)) {
        const SheetProcedure p = SheetProcedureOf(*m);
        const bool master = m->variant == CopyVariant::MasterTable;
        // A source that exists as a temporary view is read from there; only otherwise the
        // aggregation file's own table or view is taken. Checking the other way round would pick
        // up the file's view of the same name.
        const bool temp = !columns(QStringLiteral("temp"), p.source).isEmpty();
        const QString schema = master ? QStringLiteral("mas") : temp ? QStringLiteral("temp") : QStringLiteral("agg");
        const QStringList from = columns(schema, p.source);
        QStringList cols;
        for (const QString& c : columns(QStringLiteral("main"), p.target))
            if (from.contains(c) && c != QStringLiteral("出力順")) cols << q(c);
        // Master copies are not tied to a project, so the whole target is emptied and filled,
        // without an order number or a project filter.
        if (master) {
            st << QStringLiteral("DELETE FROM %1").arg(q(p.target))
               << QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM mas.%3").arg(q(p.target), cols.join(u','), q(p.source));
            continue;
        }
        QString extra, extraValue;
        // Lists the numbers of the survey methods used in a district. The stored district list and
        // the district are both wrapped in 、 before they are compared, so D-1 is found in D-1、B-2
        // but not in D-10、B-11. A full-width comma in the list is first turned into 、.
        if (m->variant == CopyVariant::DistrictMethods) {
            extra = QStringLiteral(", 調査方法No");
            extraValue = QStringLiteral(", (SELECT group_concat(h.整列番号, ',') FROM agg.%1 AS h WHERE h.業務コード = s.業務コード AND ('、' || "
                                        "replace(h.地区番号, '，', '、') || '、') LIKE '%、' || s.地区番号 || '、%')")
                             .arg(MethodTableOfGroup(m->group));
        }
        // The prefix is needed because the statement may hold the method subquery, whose table has
        // columns of the same names.
        QStringList values;
        for (const QString& c : cols) values << QStringLiteral("s.") + c;
        // The sheet's sort order is used as stored, except that a full-width 2 in 入力順２ is replaced
        // so that it names the real column. The replacement works on a copy and leaves the
        // program's table untouched.
        st << QStringLiteral("DELETE FROM %1 WHERE 業務コード = ?1").arg(q(p.target))
           << QStringLiteral("INSERT INTO %1 (%2, 出力順%3) SELECT %4, row_number() OVER (ORDER BY %5)%6 FROM %7.%8 AS s WHERE s.業務コード = ?1")
                  .arg(q(p.target), cols.join(u','), extra, values.join(u','),
                       QString(p.sourceOrder).replace(QStringLiteral("入力順２"), QStringLiteral("入力順2")), extraValue, schema, q(p.source));
    }
    // These two maps get one fixed row per project instead of a copy of source rows.
    for (const char* t : {"T_河床型及び水辺環境分布図", "T_植生図"})
        st << QStringLiteral("DELETE FROM %1 WHERE 業務コード = ?1").arg(q(QString::fromUtf8(t)))
           << QStringLiteral("INSERT INTO %1 (業務コード, 出力順, KNo, 調査年度) VALUES (?1, 1, 'L', 2016)").arg(q(QString::fromUtf8(t)));
    // Goes by the same switch as skipLaterLongitudinalSteps, so both sides leave out the same
    // tables and the ratio stays comparable.
    if (!dam && !laterWithoutLongitudinal()) st << longitudinalAndAreaBaseline();
    // The colony multi-year tables and the insect identification records:
    // the same rows as grouped statements (names by correlated look-ups).
    const QString mark = QStringLiteral("CASE %1 WHEN '1' THEN '○' WHEN '2' THEN '×' ELSE '－' END");
    // Numbers the rounds over all districts: with rounds 1 and 2 in district 1 the first round of
    // district 2 gets 3. All rows of a round share the number, and the three insect tables that
    // use it agree as long as each has rows for the same rounds.
    const QString sample = QStringLiteral("dense_rank() OVER (ORDER BY 調査地区, 調査回)");
    for (int k = 1; k <= 3; ++k)
        st << QStringLiteral("DELETE FROM [T_鳥類_集団分布地経年確認状況一覧表_%1] WHERE 業務コード = ?1").arg(k);
    for (int k = 1; k <= 4; ++k) st << QStringLiteral("DELETE FROM [T_昆虫_同定結果記録票_%1] WHERE 業務コード = ?1").arg(k);
    // The distance text has three forms: 1.5 and 2.25 give 1.5～2.25km, 0.5 without a larger second
    // value gives 0.5km, and a missing or zero first value gives 0km. Vegetation codes 7 to 10 get
    // their reed or grass class added in brackets. In the fourth insect table the smallest input
    // number of a taxon is carried along as f, so that its rows rank in the order in which the
    // third table lists the taxa.
    st << QStringLiteral("INSERT INTO [T_鳥類_集団分布地経年確認状況一覧表_1] (業務コード, 出力順, No, 河川コード, 河川名, 河川環境縦断区分コード, "
                         "河川環境縦断区分名, 箇所番号, 主な種類と利用形態, 縦断距離, 左右岸コード, 左右岸, 位置その他, 植生区分コード, 植生区分名, 聞き取り情報, "
                         "文献情報, 聞き取り状況, 文献状況) SELECT 業務コード, 分布ID, row_number() OVER (ORDER BY 整列番号, 分布ID), 河川コード, 河川名, "
                         "河川環境縦断区分, 河川環境縦断区分名, 箇所番号, 調査対象, CASE WHEN ifnull(距離2, 0) <> 0 AND ifnull(距離1, 0) < 距離2 THEN "
                         "ifnull(距離1, 0) || '～' || 距離2 || 'km' WHEN ifnull(距離1, 0) = 0 THEN '0km' ELSE 距離1 || 'km' END, 左右岸コード, 左右岸, "
                         "左右岸その他, 植生区分コード, ifnull(植生区分名, '') || CASE 植生区分コード WHEN 7 THEN '(ヨシ群落)' WHEN 8 THEN '(ツルヨシ群落)' "
                         "WHEN 9 THEN '(オギ群落)' WHEN 10 THEN '(その他の単子葉草本群落)' ELSE '' END, %1, %2, 聞き取り状況, 文献状況 "
                         "FROM Q_鳥類_集団分布地一覧表 WHERE 業務コード = ?1")
              .arg(mark.arg(QStringLiteral("聞き取り情報")), mark.arg(QStringLiteral("文献情報")))
       << QStringLiteral("INSERT INTO [T_鳥類_集団分布地経年確認状況一覧表_2] (業務コード, 横出力順, 年度) SELECT ?1, row_number() OVER (ORDER BY 年度), "
                         "年度 FROM (SELECT DISTINCT 年度 FROM agg.T_鳥類集団分布地_現地調査情報 WHERE 業務コード = ?1)")
       << QStringLiteral("INSERT INTO [T_鳥類_集団分布地経年確認状況一覧表_3] (業務コード, 出力順, 年度, 情報の有無, 状況) SELECT 業務コード, 整理番号, 年度, "
                         "情報の有無, 状況 FROM agg.T_鳥類集団分布地_現地調査情報 WHERE 業務コード = ?1")
       << QStringLiteral("INSERT INTO [T_昆虫_同定結果記録票_1] (業務コード, 出力順, 調査地区, 地区番号, 地区名, 調査回, 調査年月日, 特記事項) SELECT 業務コード, "
                         "row_number() OVER (ORDER BY 調査地区, 調査回), 調査地区, 地区番号, 地区名, 調査回, CASE WHEN 調査年月日1 IS NULL THEN '' ELSE "
                         "substr(調査年月日1, 1, 4) || '年' || substr(調査年月日1, 6, 2) || '月' || substr(調査年月日1, 9, 2) || '日～' || "
                         "substr(ifnull(調査年月日2, 調査年月日1), 1, 4) || '年' || substr(ifnull(調査年月日2, 調査年月日1), 6, 2) || '月' || "
                         "substr(ifnull(調査年月日2, 調査年月日1), 9, 2) || '日' END, 特記事項 FROM agg.Q_昆虫_同定結果記録票_1 WHERE 業務コード = ?1")
       << QStringLiteral("INSERT INTO [T_昆虫_同定結果記録票_2] (業務コード, 出力順, 整理番号, 調査地区, 調査回, 採集方法コード, 採集方法, 群落コード, 設置環境) "
                         "SELECT 業務コード, row_number() OVER (ORDER BY 調査地区, 調査回, 採集方法コード, 群落コード), %1, 調査地区, 調査回, 採集方法コード, "
                         "'①', 群落コード, 設置環境 FROM Q_昆虫_同定結果記録票_2 WHERE 業務コード = ?1")
              .arg(sample)
       << QStringLiteral("INSERT INTO [T_昆虫_同定結果記録票_3] (業務コード, 出力順, 整理番号, 調査地区, 調査回, 目録階層コード, 種コード, 種名, 個体数, 備考) "
                         "SELECT ?1, row_number() OVER (ORDER BY 調査地区, 調査回, min(入力順2), 目録階層コード, 種コード), %1, 調査地区, 調査回, "
                         "目録階層コード, 種コード, (SELECT M.種名 FROM agg.T_業務別目録 AS M WHERE M.業務コード = ?1 AND M.目録階層コード = "
                         "R.目録階層コード AND M.種コード = R.種コード), sum(個体数), group_concat(nullif(備考, ''), char(13) || char(10)) "
                         "FROM agg.Q_昆虫_同定結果記録票_3 AS R WHERE 業務コード = ?1 GROUP BY 調査地区, 調査回, 目録階層コード, 種コード")
              .arg(sample)
       << QStringLiteral("INSERT INTO [T_昆虫_同定結果記録票_4] (業務コード, 出力順, 整理番号, 調査地区, 調査回, 採集方法コード, 群落コード, 個体数) "
                         "SELECT ?1, dense_rank() OVER (ORDER BY 調査地区, 調査回, f, 目録階層コード, 種コード), %1, 調査地区, 調査回, 採集方法コード, "
                         "群落コード, n FROM (SELECT *, min(m) OVER (PARTITION BY 調査地区, 調査回, 目録階層コード, 種コード) AS f FROM (SELECT 調査地区, "
                         "調査回, 目録階層コード, 種コード, 採集方法コード, 群落コード, sum(個体数) AS n, min(入力順2) AS m FROM agg.Q_昆虫_同定結果記録票_3 "
                         "WHERE 業務コード = ?1 GROUP BY 調査地区, 調査回, 目録階層コード, 種コード, 採集方法コード, 群落コード)) WHERE n > 0")
              .arg(sample);
    // COMMIT closes the list, so further statements have to be added before this point. Ending
    // early through an error skips it, and the connection's end undoes the whole run.
    st << QStringLiteral("DELETE FROM T_調査地区位置図 WHERE 業務コード = ?1")
       << QStringLiteral("INSERT INTO T_調査地区位置図 (業務コード, 出力順, ファイル名) SELECT 業務コード, row_number() OVER (), ファイル名 "
                         "FROM agg.T_調査地区位置図 WHERE 業務コード = ?1")
       << QStringLiteral("COMMIT");
    // Preparation happens in list order, right before each step. The longitudinal statements read
    // tables filled earlier in the same list and see those rows, as they run on the same
    // connection.
    for (const QString& x : st) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(s.db, x.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK) {
            error = s.error() + QStringLiteral(" in ") + x.left(120);
            return false;
        }
        if (sqlite3_bind_parameter_count(stmt) > 0) sqlite3_bind_int(stmt, 1, project);
        const int rc = sqlite3_step(stmt);
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
            error = s.error() + QStringLiteral(" in ") + x.left(120);
            return false;
        }
    }
    return true;
}

// Runs the five chains one after another on a single loaded catalogue and under a single
// transaction. The handlers for skipping and timing are installed on the first run only.
void BM_LaterGroupSheets(benchmark::State& state)
{
    const bool dam = state.range(0) != 0;
    runSide(state, Side{"later program", [dam](const QString& folder) { prepareLater(folder, dam, true); },
                        [dam](const QString& folder, QString& error) {
                            const int32_t code = made(dam).project.project;
                            GyomuMokList catalogue;
                            bool ok = OutDBOpen() && LoadGyomuMokData(code, catalogue);
                            if (ok) {
                                // Skipping comes before timing, so that the exchanged steps are
                                // wrapped like all others. In the other order the exchange would
                                // throw away the timing wrappers of those steps.
                                skipLaterLongitudinalSteps();
                                timeLaterSteps();
                                WorkspaceTransaction tx(AppDb.DbWorkspace);
                                for (const LaterChain& c : laterChains()) {
                                    // Group and kind have to change with each chain, as
                                    // openProgram left the fish codes in the project record. They
                                    // stay changed afterwards; the next openProgram resets them.
                                    CurrentGyomu.分野コード = static_cast<int16_t>(c.group);
                                    CurrentGyomu.種別コード = static_cast<int16_t>(c.kind);
                                    // ok stands first, so the remaining chains are passed over
                                    // after a failure, and the commit below is then not reached
                                    // either.
                                    ok = ok && RunHensyuChain(c.steps(), code, catalogue) == 1;
                                }
                                ok = ok && tx.commit();
                            }
                            CloseDatabase(AppDb.SyukeiDb);
                            CloseDatabase(AppDb.OutputDb);
                            if (!ok) error = QStringLiteral("the sheets of the later groups failed");
                            // Taken after the output is closed and also after a failure. It counts
                            // as part of the timed call, as it does on the SQL side.
                            countLater(folder, dam, true);
                            return ok;
                        },
                        [] { CloseInputDatabaseHandles(); }, true});
}

// The prepare step is the same as the program's, apart from opening the program at its end, so
// both sides rewrite their sheets from equally seeded files.
void BM_LaterGroupSheetsSql(benchmark::State& state)
{
    const bool dam = state.range(0) != 0;
    runSide(state, Side{"later sql", [dam](const QString& folder) { prepareLater(folder, dam, false); },
                        [dam](const QString& folder, QString& error) {
                            const bool ok = baselineLater(folder, dam, made(dam).project.project, error);
                            countLater(folder, dam, false);
                            return ok;
                        },
                        [] {}, false});
}

// The argument lists give four runs: each edition as first run and as rerun. The fixed three
// iterations keep the library from choosing a number by itself, so both sides of a pair have the
// same count and at most three copied sets lie on disk at a time.
BENCHMARK(BM_CollectPhase)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"dam", "rerun"})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CollectPhaseSql)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"dam", "rerun"})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EditCommon)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"dam", "rerun"})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EditCommonSql)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"dam", "rerun"})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EditSummary)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"dam", "rerun"})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EditSummarySql)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"dam", "rerun"})->Unit(benchmark::kMillisecond)->Iterations(3);
// Only the first run is measured here, and main accordingly looks up no rerun label for this pair.
// Adding the rerun argument would need a matching line there.
BENCHMARK(BM_StatusLists)->ArgsProduct({{0, 1}, {0}})->ArgNames({"dam", "rerun"})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StatusListsSql)->ArgsProduct({{0, 1}, {0}})->ArgNames({"dam", "rerun"})->Unit(benchmark::kMillisecond)->Iterations(3);
// River edition and first run only: fillBenthicProject and both bodies use made(false) whatever
// the arguments say, so another edition must not be added here alone.
BENCHMARK(BM_BenthicSheets)->ArgsProduct({{0}, {0}})->ArgNames({"dam", "rerun"})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BenthicSheetsSql)->ArgsProduct({{0}, {0}})->ArgNames({"dam", "rerun"})->Unit(benchmark::kMillisecond)->Iterations(3);
// Dam edition only, since the preparation seeds into the dam set and takes its project code from
// there.
BENCHMARK(BM_PlanktonSheets)->ArgsProduct({{1}, {0, 1}})->ArgNames({"dam", "rerun"})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlanktonSheetsSql)->ArgsProduct({{1}, {0, 1}})->ArgNames({"dam", "rerun"})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LaterGroupSheets)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"dam", "rerun"})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LaterGroupSheetsSql)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"dam", "rerun"})->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// Sets up Qt without a display, runs the benchmarks, and then prints one ratio per pair from the
// means runSide stored. Differences in row counts are printed as extra lines; they do not change
// the exit code, which is 0 in any case.
int main(int argc, char** argv)
{
    // Has to be set before QApplication is constructed, because the platform plugin is chosen
    // there. With the offscreen plugin the progress window can be opened and painted without a
    // screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int boxes = 0;
    // Answers each message box with the default for its style, so a run never waits for a click.
    // The text goes to stderr and the number is reported at the end, since a box during a
    // benchmark hints that a step met something unexpected. boxes is captured by reference and
    // lives until main returns.
    MessageService::setHandler([&boxes](const MessageBoxCall& call) {
        ++boxes;
        std::fprintf(stderr, "box: %s\n", call.text.toStdString().c_str());
        return MessageService::defaultAnswer(call.style);
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (bool dam : {false, true}) {
        // made() generates the edition if no benchmark has done so yet, so after a filtered run
        // this call can take a while before anything is printed.
        if (made(dam).error.isEmpty())
            std::printf("large project, %s edition: %ld result rows\n", dam ? "dam" : "river", made(dam).project.resultRows);
        for (bool rerun : {false, true}) {
            // Looking up a missing label adds it with the value 0, and the test below then leaves
            // the ratio out. That is how a filtered run prints only the pairs of which both halves
            // ran.
            const double p = Seconds()[label(dam, rerun, "program")], s = Seconds()[label(dam, rerun, "sql")];
            if (p > 0 && s > 0)
                std::printf("collect phase with catalogue and numbering and the edit phase (common and fish tables), %s edition, %s: program %.3f s, plain SQL %.3f s, ratio %.2f (target <= 3)\n",
                            dam ? "dam" : "river", rerun ? "rerun" : "first run", p, s, p / s);
        }
        for (bool rerun : {false, true}) {
            const double p = Seconds()[label(dam, rerun, "edit program")], s = Seconds()[label(dam, rerun, "edit sql")];
            if (p > 0 && s > 0)
                std::printf("edit phase alone (common and fish tables), %s edition, %s: program %.3f s, plain SQL %.3f s, ratio %.2f\n",
                            dam ? "dam" : "river", rerun ? "rerun" : "first run", p, s, p / s);
        }
        for (bool rerun : {false, true}) {
            const double p = Seconds()[label(dam, rerun, "summary program")], s = Seconds()[label(dam, rerun, "summary sql")];
            if (p > 0 && s > 0)
                std::printf("summary lists alone, %s edition, %s: program %.3f s, plain SQL %.3f s, ratio %.2f\n", dam ? "dam" : "river",
                            rerun ? "rerun" : "first run", p, s, p / s);
        }
        {
            const double p = Seconds()[label(dam, false, "status program")], s = Seconds()[label(dam, false, "status sql")];
            if (p > 0 && s > 0)
                std::printf("fish confirmation-status and per-district lists alone, %s edition: program %.3f s, plain SQL %.3f s, ratio %.2f\n",
                            dam ? "dam" : "river", p, s, p / s);
        }
        // Walks the program's tables and reports only differing counts. If the SQL side did not
        // run its map is empty, and the test for the key keeps the output free of meaningless
        // lines.
        const auto& [ours, sql] = Counts()[dam];
        for (const auto& [table, rows] : ours)
            if (sql.count(table) && sql.at(table) != rows)
                std::printf("  %s: the program copied %ld rows, plain SQL %ld\n", table.toStdString().c_str(), rows, sql.at(table));
    }
    {
        // Stored under the river edition and first run, the only arguments this pair is registered
        // with. The row totals are printed always, not only when they differ.
        const double p = Seconds()[label(false, false, "benthic program")], s = Seconds()[label(false, false, "benthic sql")];
        if (p > 0 && s > 0)
            std::printf("benthic checklist and identification sheet 3, river edition: program %.3f s, plain SQL %.3f s, ratio %.2f (target <= 3); "
                        "rows %ld and %ld\n",
                        p, s, p / s, BenthicRows()["program"], BenthicRows()["sql"]);
    }
    for (bool rerun : {false, true}) {
        const double p = Seconds()[label(true, rerun, "plankton program")], s = Seconds()[label(true, rerun, "plankton sql")];
        if (p > 0 && s > 0)
            std::printf("plankton identification record and linked lists, dam edition, %s: program %.3f s, plain SQL %.3f s, ratio %.2f (target <= 3)\n",
                        rerun ? "rerun" : "first run", p, s, p / s);
    }
    // Reads the SQL side with operator[], so a table it has not counted is compared as 0 rows.
    // After a run of the program half alone each table with rows is therefore listed.
    for (const auto& [table, rows] : PlanktonRows(true))
        if (PlanktonRows(false)[table] != rows)
            std::printf("  %s: the program wrote %ld rows, plain SQL %ld\n", table.toStdString().c_str(), rows, PlanktonRows(false)[table]);
    for (bool dam : {false, true}) {
        for (bool rerun : {false, true}) {
            const double p = Seconds()[label(dam, rerun, "later program")], s = Seconds()[label(dam, rerun, "later sql")];
            if (p > 0 && s > 0)
                std::printf("sheets of the base map, plants, amphibians, birds and insects, %s edition, %s: program %.3f s, plain SQL %.3f s, "
                            "ratio %.2f (target <= 3)\n",
                            dam ? "dam" : "river", rerun ? "rerun" : "first run", p, s, p / s);
        }
        for (const auto& [table, rows] : LaterRows(true)[dam])
            if (LaterRows(false)[dam][table] != rows)
                std::printf("  %s: the program wrote %ld rows, plain SQL %ld\n", table.toStdString().c_str(), rows, LaterRows(false)[dam][table]);
    }
    if (!LaterStepSeconds().empty()) {
        // The map is ordered by name, so the pairs are turned round, with seconds first, to let
        // the default comparison sort by time.
        std::vector<std::pair<double, QString>> steps;
        for (const auto& [name, sec] : LaterStepSeconds()) steps.emplace_back(sec, name);
        // Sorting through reverse iterators puts the slowest step first.
        std::sort(steps.rbegin(), steps.rend());
        std::printf("steps of the later groups' chains, seconds over all runs (group/kind step):\n");
        // Steps that took less than 0.05 s over all runs are left out to keep the list short.
        for (const auto& [sec, name] : steps)
            if (sec >= 0.05) std::printf("  %7.3f  %s\n", sec, name.toStdString().c_str());
    }
    if (boxes) std::printf("%d message boxes were shown\n", boxes);
    return 0;
}
