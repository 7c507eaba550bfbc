// The species-name check of a large fish project against the same work done
// directly through the SQLite C API, each on its own fresh copy of one
// database set (the shipped schema, masters and catalog):
//  - Layer_NameCheck100k: LoadErrList (place view), RunErrCheck (a normal
//    run), LoadErrList again, as the check window runs them;
//  - Raw_NameCheck100k: per result row one indexed look-up of its name in
//    the catalog (the run stops when the plan is not an index search) and
//    one UPDATE of the row's codes, prepared statements.
// The project has 50 districts x 4 rounds x 5 spots with 100 result rows
// each (100,000 rows); the names are the catalog's fish species, one row in
// ten carries a name the catalog does not know.
// Every other group the large-project generator writes is measured over its
// large project (50 districts x 4 rounds x 300 species, each edition the
// group is surveyed in), one row in ten of each checked table misspelled:
//  - Layer_NameCheck<Group><Edition> (…BenthicRiver, …PlanktonDam,
//    …BaseMapRiver and so on): the same three steps as the check window
//    runs them with the group's own settings;
//  - Raw_NameCheck<Group><Edition>: per row of every table the group's check
//    covers (the project's rows, through its setting table where the table
//    has one) one indexed catalog look-up and one UPDATE of its codes.
// Prints the layer/raw ratio (target <= 3) and the peak resident memory of
// the check (target < 300 MB).

#include "RatioReporter.h"
#include "bench/support/LargeProject.h"
#include "foundation/DatabaseSet.h"
#include "foundation/DbAccess.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/ui/MessageService.h"
#include "species/NameCheck.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>

using namespace fendle;

namespace {

constexpr int32_t kProject = 40001;
constexpr int kRounds = 4;
constexpr int kSpots = 5;
constexpr int kRowsPerSpot = 100;

// 50 districts; NAMECHECK_DISTRICTS sets fewer for a profiler run.
int districts()
{
    static const int n = [] {
        const int v = qEnvironmentVariableIntValue("NAMECHECK_DISTRICTS");
        return v > 0 ? v : 50;
    }();
    return n;
}
int rowCount() { return districts() * kRounds * kSpots * kRowsPerSpot; }
constexpr int kUnknownNames = 200;

const DbRole kRoles[] = {DbRole::Input, DbRole::Output, DbRole::Aggregation, DbRole::Master, DbRole::Catalog};

void execOrDie(sqlite3* db, const char* sql)
{
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, err ? err : "?");
        std::exit(1);
    }
}

sqlite3_stmt* prepareOrDie(sqlite3* db, const char* sql)
{
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
        std::exit(1);
    }
    return s;
}

// The paths of a copied database set's input database and the statement
// attaching its catalog as "cat", made before the timing resumes; open()
// is the baseline's timed opening.
struct RawInput {
    explicit RawInput(const QTemporaryDir& run)
        : input(run.filePath(DatabaseFileName(DbRole::Input)).toStdString()),
          attach("ATTACH DATABASE '" + run.filePath(DatabaseFileName(DbRole::Catalog)).toStdString() + "' AS cat")
    {
    }
    sqlite3* open() const
    {
        sqlite3* db = nullptr;
        sqlite3_open_v2(input.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        execOrDie(db, attach.c_str());
        return db;
    }
    std::string input, attach;
};

// Whether SQLite answers sql by searching an index (not by scanning the table).
bool usesIndex(sqlite3* db, const char* sql)
{
    sqlite3_stmt* plan = prepareOrDie(db, (std::string("EXPLAIN QUERY PLAN ") + sql).c_str());
    bool indexed = false, scanned = false;
    while (sqlite3_step(plan) == SQLITE_ROW) {
        const std::string step = reinterpret_cast<const char*>(sqlite3_column_text(plan, 3));
        indexed = indexed || step.find("USING INDEX") != std::string::npos || step.find("USING COVERING INDEX") != std::string::npos;
        scanned = scanned || step.rfind("SCAN", 0) == 0;
    }
    sqlite3_finalize(plan);
    return indexed && !scanned;
}

void stepOrDie(sqlite3* db, sqlite3_stmt* s)
{
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
    sqlite3_reset(s);
}

// The database set with the project, built once; every run works on a copy.
class ProjectSet {
public:
    ProjectSet()
    {
        QString error;
        if (!BuildDatabaseSet(dir_.path(), QStringLiteral(FENDLE_DATA_DIR), false, &error)) {
            std::fprintf(stderr, "database set: %s\n", qPrintable(error));
            std::exit(1);
        }
        fill();
    }

    // A fresh copy of the whole set in folder.
    void copyTo(const QString& folder) const
    {
        for (DbRole r : kRoles) {
            const QString name = DatabaseFileName(r);
            QFile::remove(folder + u'/' + name);
            if (!QFile::copy(dir_.filePath(name), folder + u'/' + name)) {
                std::fprintf(stderr, "cannot copy %s\n", qPrintable(name));
                std::exit(1);
            }
        }
    }

private:
    void fill()
    {
        sqlite3* db = nullptr;
        sqlite3_open(dir_.filePath(DatabaseFileName(DbRole::Input)).toUtf8().constData(), &db);
        const std::string attach =
            "ATTACH DATABASE '" + dir_.filePath(DatabaseFileName(DbRole::Catalog)).toStdString() + "' AS cat";
        execOrDie(db, attach.c_str());
        std::vector<std::string> fish;
        {
            sqlite3_stmt* s = prepareOrDie(
                db, "SELECT 種和名 FROM cat.種 WHERE 魚類 <> 0 AND 削除フラグ = 0 AND 種和名 IS NOT NULL ORDER BY 種コード");
            while (sqlite3_step(s) == SQLITE_ROW) fish.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
            sqlite3_finalize(s);
        }
        if (fish.empty()) {
            std::fprintf(stderr, "the catalog has no fish species\n");
            std::exit(1);
        }
        execOrDie(db, "BEGIN");
        sqlite3_stmt* district = prepareOrDie(db, "INSERT INTO T_魚類調査地区 (業務コード, 調査地区, 地区番号) VALUES (?1, ?2, ?3)");
        sqlite3_stmt* round =
            prepareOrDie(db, "INSERT INTO T_魚類調査回 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?1, ?2, ?3, ?4)");
        sqlite3_stmt* setting =
            prepareOrDie(db, "INSERT INTO T_魚類調査設定 (業務コード, 調査地区, 調査回, 箇所番号) VALUES (?1, ?2, ?3, ?4)");
        sqlite3_stmt* result = prepareOrDie(db, "INSERT INTO T_魚類調査結果 (調査設定ID, 種名, 入力順2) VALUES (?1, ?2, ?3)");
        int row = 0;
        for (int d = 1; d <= districts(); ++d) {
            const std::string no = "魚St." + std::to_string(d);
            sqlite3_bind_int(district, 1, kProject);
            sqlite3_bind_int(district, 2, d);
            sqlite3_bind_text(district, 3, no.c_str(), -1, SQLITE_TRANSIENT);
            stepOrDie(db, district);
            for (int r = 1; r <= kRounds; ++r) {
                sqlite3_bind_int(round, 1, kProject);
                sqlite3_bind_int(round, 2, d);
                sqlite3_bind_int(round, 3, r);
                sqlite3_bind_int(round, 4, r);
                stepOrDie(db, round);
                for (int s = 1; s <= kSpots; ++s) {
                    sqlite3_bind_int(setting, 1, kProject);
                    sqlite3_bind_int(setting, 2, d);
                    sqlite3_bind_int(setting, 3, r);
                    sqlite3_bind_int(setting, 4, s);
                    stepOrDie(db, setting);
                    const sqlite3_int64 id = sqlite3_last_insert_rowid(db);
                    for (int k = 1; k <= kRowsPerSpot; ++k, ++row) {
                        const std::string name = row % 10 == 9
                                                     ? "ミシラヌウオ" + std::to_string(row / 10 % kUnknownNames + 1)
                                                     : fish[static_cast<size_t>(row * 31) % fish.size()];
                        sqlite3_bind_int64(result, 1, id);
                        sqlite3_bind_text(result, 2, name.c_str(), -1, SQLITE_TRANSIENT);
                        sqlite3_bind_int(result, 3, k);
                        stepOrDie(db, result);
                    }
                }
            }
        }
        for (sqlite3_stmt* s : {district, round, setting, result}) sqlite3_finalize(s);
        execOrDie(db, "COMMIT");
        sqlite3_close(db);
    }

    QTemporaryDir dir_;
};

ProjectSet& projectSet()
{
    static ProjectSet set;
    return set;
}

long g_peakKb = 0;
int g_findings = 0;

// A result row of the baseline: its rowid and the name it holds.
using NamedRow = std::pair<sqlite3_int64, std::string>;

// The baseline's work on the rows of one table: one indexed catalog look-up
// (find, prepared) and one UPDATE of the codes per row; the rows whose name
// the catalog does not hold.
long resolveRows(sqlite3* db, sqlite3_stmt* find, const std::string& table, const std::vector<NamedRow>& rows)
{
    sqlite3_stmt* update = prepareOrDie(db, ("UPDATE [" + table + "] SET 種コード = ?1, 目録階層コード = ?2 WHERE rowid = ?3").c_str());
    long unknown = 0;
    for (const auto& [rowid, name] : rows) {
        sqlite3_bind_text(find, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
        if (sqlite3_step(find) == SQLITE_ROW) {
            sqlite3_bind_int64(update, 1, sqlite3_column_int64(find, 0));
            sqlite3_bind_int(update, 2, 0);
        } else {
            sqlite3_bind_null(update, 1);
            sqlite3_bind_null(update, 2);
            ++unknown;
        }
        sqlite3_reset(find);
        sqlite3_bind_int64(update, 3, rowid);
        stepOrDie(db, update);
    }
    sqlite3_finalize(update);
    return unknown;
}

// Opens the program's handles on the set in run and starts the check of the
// project as the check window does; the reason when that failed, else null.
const char* openCheck(const QTemporaryDir& run, bool dam, int32_t project, int group, int subItem, NameCheckSession& session)
{
    AppConfig.Systemflag = dam ? 1 : 0;
    AppConfig.InputDbPath = run.filePath(DatabaseFileName(DbRole::Input));
    AppConfig.OutputDbPath = run.filePath(DatabaseFileName(DbRole::Output));
    AppConfig.SyukeiDbPath = run.filePath(DatabaseFileName(DbRole::Aggregation));
    AppConfig.MasterDbPath = run.filePath(DatabaseFileName(DbRole::Master));
    AppConfig.MokurokuDbPath = run.filePath(DatabaseFileName(DbRole::Catalog));
    if (!OpenInputDatabases() || !LoadMasters()) return "the database set could not be opened";
    CurrentGyomu = GyomuInfo();
    CurrentGyomu.業務コード = project;
    CurrentGyomu.分野コード = group;
    CurrentGyomu.種別コード = subItem;
    CurrentGyomu.調査年度 = 2026;
    SurveyContext = SurveyContextRecord();
    SurveyContext.業務コード = project;
    SurveyContext.分野コード = group;
    if (!InitErrCheck(session, false)) return "the check settings could not be loaded";
    return nullptr;
}

// Every message box of a measured check answers by default and is kept in
// `boxes`: a run that showed one is not a clean run.
void keepMessageBoxes(QList<MessageBoxCall>& boxes)
{
    MessageService::setHandler([&boxes](const MessageBoxCall& c) {
        boxes << c;
        return MessageService::defaultAnswer(c.style);
    });
}

// The measured step of a check: the error list, the check and the list
// again, each one's time on stderr after the label.
bool timedNameCheck(NameCheckSession& session, std::vector<ErrCheckRow>& rows, const QString& label)
{
    QElapsedTimer timer;
    timer.start();
    bool ok = LoadErrList(session, true, rows);
    const qint64 loaded = timer.elapsed();
    ok = ok && RunErrCheck(session, rows, true, false, nullptr);
    const qint64 checked = timer.elapsed();
    ok = ok && LoadErrList(session, true, rows);
    std::fprintf(stderr, "  %sLoadErrList %lld ms, RunErrCheck %lld ms, LoadErrList %lld ms\n", label.toUtf8().constData(), loaded,
                 checked - loaded, timer.elapsed() - checked);
    return ok;
}

void Layer_NameCheck100k(benchmark::State& state)
{
    QList<MessageBoxCall> boxes;
    keepMessageBoxes(boxes);
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir run;
        projectSet().copyTo(run.path());
        NameCheckSession session;
        if (const char* why = openCheck(run, false, kProject, 1, 1, session)) {
            state.SkipWithError(why);
            break;
        }
        RatioReporter::ResetPeakResident();
        state.ResumeTiming();

        std::vector<ErrCheckRow> rows;
        const bool ok = timedNameCheck(session, rows, QString());

        state.PauseTiming();
        g_peakKb = std::max(g_peakKb, RatioReporter::PeakResidentKb());
        int findings = 0;
        for (const ErrCheckRow& r : rows) findings += r.errClass != 0;
        g_findings = findings;
        ClearMasterCache();
        CloseInputDatabaseHandles();
        if (!ok || !boxes.isEmpty() || static_cast<int>(rows.size()) != rowCount() || findings < rowCount() / 10) {
            for (const MessageBoxCall& c : boxes) std::fprintf(stderr, "box: %s\n", qPrintable(c.text));
            state.SkipWithError("the check did not do its work");
            break;
        }
        state.ResumeTiming();
    }
    MessageService::setHandler({});
}

void Raw_NameCheck100k(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir run;
        projectSet().copyTo(run.path());
        const RawInput raw(run);
        state.ResumeTiming();

        sqlite3* db = raw.open();
        std::vector<NamedRow> rows;
        {
            sqlite3_stmt* s = prepareOrDie(db,
                                           "SELECT r.rowid, r.種名 FROM T_魚類調査結果 AS r INNER JOIN T_魚類調査設定 AS s "
                                           "ON r.調査設定ID = s.調査設定ID WHERE s.業務コード = ?1 AND r.種名 IS NOT NULL");
            sqlite3_bind_int(s, 1, kProject);
            while (sqlite3_step(s) == SQLITE_ROW)
                rows.emplace_back(sqlite3_column_int64(s, 0), reinterpret_cast<const char*>(sqlite3_column_text(s, 1)));
            sqlite3_finalize(s);
        }
        execOrDie(db, "BEGIN");
        const char* findSql = "SELECT 種コード FROM cat.種 WHERE 種和名 = ?1 AND 削除フラグ = 0";
        if (!usesIndex(db, findSql)) {
            state.SkipWithError("the catalog look-up of the baseline does not use an index");
            sqlite3_close(db);
            break;
        }
        sqlite3_stmt* find = prepareOrDie(db, findSql);
        const long unknown = resolveRows(db, find, "T_魚類調査結果", rows);
        sqlite3_finalize(find);
        execOrDie(db, "COMMIT");
        sqlite3_close(db);

        if (static_cast<int>(rows.size()) != rowCount() || unknown < rowCount() / 10) {
            state.SkipWithError("the baseline did not do its work");
            break;
        }
    }
}

BENCHMARK(Layer_NameCheck100k)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(Raw_NameCheck100k)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// --------------------------------------------------------------------------
// The other groups, over the large project of each

using fendle::bench::LargeProjectKind;

// A table the group's check covers, as its check settings name it.
struct CheckedTable {
    std::string results, setting, id, name;
    // The project's rows of the table: rowid and name (?1 is the project).
    std::string rowsSql() const
    {
        if (!setting.empty() && !id.empty())
            return "SELECT r.rowid, r.[" + name + "] FROM [" + results + "] AS r INNER JOIN [" + setting + "] AS s ON r.[" + id + "] = s.[" + id +
                   "] WHERE s.業務コード = ?1 AND r.[" + name + "] IS NOT NULL";
        return "SELECT rowid, [" + name + "] FROM [" + results + "] WHERE 業務コード = ?1 AND [" + name + "] IS NOT NULL";
    }
};

// The tables the check of a group covers in an edition, as the check window
// chooses its settings (the base map its own, the literature left out).
std::vector<CheckedTable> checkedTables(sqlite3* db, bool dam, const LargeProjectKind& k)
{
    std::string sql = "SELECT 結果テーブル, Coalesce(設定テーブル, ''), Coalesce(IDフィールド, ''), 種名フィールド FROM エラーチェック設定 "
                      "WHERE モード = ?1 AND [Check] <> 0 AND 分野コード = ?2 AND TableNo NOT IN (99, 1099)";
    if (k.group == 3) sql += k.subItem == 2 ? " AND TableNo > 1000" : " AND TableNo < 1000";
    sqlite3_stmt* s = prepareOrDie(db, sql.c_str());
    sqlite3_bind_int(s, 1, dam ? 1 : 0);
    sqlite3_bind_int(s, 2, k.group);
    std::vector<CheckedTable> out;
    while (sqlite3_step(s) == SQLITE_ROW) {
        auto text = [&](int i) { return std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, i))); };
        out.push_back({text(0), text(1), text(2), text(3)});
    }
    sqlite3_finalize(s);
    return out;
}

// The large project of a group and edition, built once, one row in ten of
// every checked table misspelled; every run works on a copy.
struct GroupSet {
    QTemporaryDir dir;
    fendle::bench::LargeProject project;
    long rows = 0, misspelled = 0;
    QString error;
};

GroupSet& groupSet(bool dam, const LargeProjectKind& k)
{
    static std::map<std::pair<bool, int>, std::unique_ptr<GroupSet>> sets;
    auto& g = sets[{dam, k.group * 10 + k.subItem}];
    if (g) return *g;
    g = std::make_unique<GroupSet>();
    fendle::bench::LargeProjectSpec spec;
    spec.dam = dam;
    spec.group = k.group;
    spec.subItem = k.subItem;
    spec.dataDir = QStringLiteral(FENDLE_DATA_DIR);
    if (!fendle::bench::GenerateLargeProject(g->dir.path(), spec, g->project, &g->error)) return *g;
    sqlite3* db = nullptr;
    sqlite3_open(g->dir.filePath(DatabaseFileName(DbRole::Input)).toUtf8().constData(), &db);
    execOrDie(db, "BEGIN");
    for (const CheckedTable& t : checkedTables(db, dam, k)) {
        const std::string misspell = "UPDATE [" + t.results + "] SET [" + t.name + "] = [" + t.name + "] || 'ｘ' WHERE rowid % 10 = 9 AND rowid IN (SELECT rowid FROM (" +
                                     t.rowsSql() + "))";
        sqlite3_stmt* u = prepareOrDie(db, misspell.c_str());
        sqlite3_bind_int(u, 1, g->project.project);
        stepOrDie(db, u);
        sqlite3_finalize(u);
        g->misspelled += sqlite3_changes(db);
        sqlite3_stmt* c = prepareOrDie(db, ("SELECT Count(*) FROM (" + t.rowsSql() + ")").c_str());
        sqlite3_bind_int(c, 1, g->project.project);
        if (sqlite3_step(c) == SQLITE_ROW) g->rows += sqlite3_column_int64(c, 0);
        sqlite3_finalize(c);
    }
    execOrDie(db, "COMMIT");
    sqlite3_close(db);
    if (g->misspelled == 0) g->error = QStringLiteral("no checked rows of the group");
    return *g;
}

void copySet(const QString& from, const QString& to)
{
    for (DbRole r : kRoles) {
        const QString name = DatabaseFileName(r);
        if (!QFile::copy(from + u'/' + name, to + u'/' + name)) {
            std::fprintf(stderr, "cannot copy %s\n", qPrintable(name));
            std::exit(1);
        }
    }
}

void layerGroup(benchmark::State& state, bool dam, const LargeProjectKind& k)
{
    GroupSet& set = groupSet(dam, k);
    if (!set.error.isEmpty()) {
        state.SkipWithError(set.error.toStdString().c_str());
        return;
    }
    QList<MessageBoxCall> boxes;
    keepMessageBoxes(boxes);
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir run;
        copySet(set.dir.path(), run.path());
        NameCheckSession session;
        if (const char* why = openCheck(run, dam, set.project.project, k.group, k.subItem, session)) {
            state.SkipWithError(why);
            break;
        }
        state.ResumeTiming();

        std::vector<ErrCheckRow> rows;
        const bool ok = timedNameCheck(session, rows, QString::fromUtf8(k.name) + QStringLiteral(": "));

        state.PauseTiming();
        long findings = 0;
        for (const ErrCheckRow& r : rows) findings += r.errClass != 0;
        ClearMasterCache();
        CloseInputDatabaseHandles();
        if (!ok || !boxes.isEmpty() || static_cast<long>(rows.size()) != set.rows || findings < set.misspelled) {
            for (const MessageBoxCall& c : boxes) std::fprintf(stderr, "box: %s\n", qPrintable(c.text));
            std::fprintf(stderr, "%s: %zu rows listed of %ld, %ld findings of %ld misspelled\n", k.name, rows.size(), set.rows, findings, set.misspelled);
            state.SkipWithError("the check did not do its work");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(set.rows);
    MessageService::setHandler({});
}

void rawGroup(benchmark::State& state, bool dam, const LargeProjectKind& k)
{
    GroupSet& set = groupSet(dam, k);
    if (!set.error.isEmpty()) {
        state.SkipWithError(set.error.toStdString().c_str());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir run;
        copySet(set.dir.path(), run.path());
        const RawInput raw(run);
        state.ResumeTiming();

        sqlite3* db = raw.open();
        const char* findSql = "SELECT 種コード FROM cat.種 WHERE 種和名 = ?1 AND 削除フラグ = 0";
        if (!usesIndex(db, findSql)) {
            state.SkipWithError("the catalog look-up of the baseline does not use an index");
            sqlite3_close(db);
            break;
        }
        long rowsSeen = 0, unknown = 0;
        execOrDie(db, "BEGIN");
        sqlite3_stmt* find = prepareOrDie(db, findSql);
        for (const CheckedTable& t : checkedTables(db, dam, k)) {
            std::vector<NamedRow> rows;
            sqlite3_stmt* s = prepareOrDie(db, t.rowsSql().c_str());
            sqlite3_bind_int(s, 1, set.project.project);
            while (sqlite3_step(s) == SQLITE_ROW) rows.emplace_back(sqlite3_column_int64(s, 0), reinterpret_cast<const char*>(sqlite3_column_text(s, 1)));
            sqlite3_finalize(s);
            if (rows.empty()) continue;
            unknown += resolveRows(db, find, t.results, rows);
            rowsSeen += static_cast<long>(rows.size());
        }
        sqlite3_finalize(find);
        execOrDie(db, "COMMIT");
        sqlite3_close(db);
        if (rowsSeen != set.rows || unknown < set.misspelled) {
            state.SkipWithError("the baseline did not do its work");
            break;
        }
    }
}

void RegisterOtherGroups()
{
    for (bool dam : {false, true})
        for (const LargeProjectKind& k : fendle::bench::LargeProjectKinds(dam)) {
            if (k.group == 1) continue;  // fish: the 100,000-row project above
            const std::string name = std::string("NameCheck") + k.token + (dam ? "Dam" : "River");
            benchmark::RegisterBenchmark(("Layer_" + name).c_str(), [dam, k](benchmark::State& st) { layerGroup(st, dam, k); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1)
                ->Repetitions(3);
            benchmark::RegisterBenchmark(("Raw_" + name).c_str(), [dam, k](benchmark::State& st) { rawGroup(st, dam, k); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1)
                ->Repetitions(3);
        }
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterOtherGroups();
    benchmark::Initialize(&argc, argv);
    projectSet();
    RatioReporter reporter(3.0);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (g_peakKb > 0)  // the 100,000-row fish check ran
        std::printf("peak resident memory of the check: %.1f MB (target < 300 MB); %d rows, %d with a finding\n",
                    g_peakKb / 1024.0, rowCount(), g_findings);
    return 0;
}
