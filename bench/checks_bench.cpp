// The checking tool's species-code check over the large fish project
// (50 districts × 4 rounds × 500 species: 100,000 result rows) against the
// same work done directly through the SQLite C API, in the same run:
//  - Layer_SpeciesCodeCheck100k: ChkSCode_Check into a new workbook's sheet,
//    as the check runner calls it (settings, every listed table, each level's
//    codes read once, the finding rows written and the columns fitted);
//  - Raw_SpeciesCodeCheck100k: the project's result rows read with one
//    prepared statement, and per row one indexed look-up of its code in the
//    catalog table of its level (and, when missing there, in the level's
//    _未掲載 table).
// One row in 97 carries a code the catalog does not know and one in 101 an
// unresolved name, so both sides find the same records. Prints the
// layer/raw ratio (target <= 1).

#include "RatioReporter.h"
#include "bench/support/LargeProject.h"
#include "checktool/checks/SpeciesCodeCheck.h"
#include "checktool/shell/ProjectRecord.h"
#include "foundation/DatabaseSet.h"
#include "foundation/DbAccess.h"
#include "foundation/Settings.h"
#include "platform/ui/MessageService.h"
#include "platform/xlsx/Workbook.h"
#include "species/CatalogRanks.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>

using namespace fendle;
using namespace fendle::bench;

namespace {

// With the spec's other fields left at their defaults, this just reaches the 100,000 rows that
// made() and the raw side insist on, so a smaller value stops the run.
constexpr int kSpecies = 500;
// Both intervals count in rowids. They are different primes, so the two faults meet only on
// multiples of 97 × 101 = 9797.
constexpr int kUnknownEvery = 97;
constexpr int kUnresolvedEvery = 101;

// Because std::exit still destroys statics, the generated project's temporary directory is removed
// even when setup fails.
[[noreturn]] void die(const QString& what)
{
    std::fprintf(stderr, "%s\n", qPrintable(what));
    std::exit(1);
}

// The large project with its seeded faults, generated once.
struct Made {
    QTemporaryDir dir;
    LargeProject project;
    int findings = 0;  // rows the check must list
};

// Builds the project on the first call and hands back the same object afterwards. main makes that
// first call before the benchmarks run, which keeps generation out of every timing.
Made& made()
{
    static std::unique_ptr<Made> m;
    if (m) return *m;
    m = std::make_unique<Made>();
    LargeProjectSpec spec;
    spec.species = kSpecies;
    QString error;
    if (!GenerateLargeProject(m->dir.filePath(QStringLiteral("set")), spec, m->project, &error)) die(error);
    if (m->project.resultRows < 100000) die(QStringLiteral("the large project has only %1 result rows").arg(m->project.resultRows));
    sqlite3* db = nullptr;
    sqlite3_open(QString(m->project.folder + u'/' + DatabaseFileName(DbRole::Input)).toUtf8().constData(), &db);
    // QString::arg fills %1 with 97 and %2 with 101 but does not treat a doubled percent sign as
    // an escape, so the final replace turns it into SQL's modulo operator. The order of the
    // updates matters: rowid 97 gets level 0 and code 99999991, rowid 101 gets two NULLs, and
    // rowid 9797 gets the code first and then NULLs, so it ends as one unresolved row.
    const QString faults =
        QStringLiteral("UPDATE T_魚類調査結果 SET 目録階層コード = 0, 種コード = 99999991 WHERE rowid %% %1 = 0; "
                       "UPDATE T_魚類調査結果 SET 目録階層コード = NULL, 種コード = NULL WHERE rowid %% %2 = 0;")
            .arg(kUnknownEvery)
            .arg(kUnresolvedEvery)
            .replace(QStringLiteral("%%"), QStringLiteral("%"));
    char* err = nullptr;
    if (sqlite3_exec(db, faults.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) die(QString::fromUtf8(err));
    sqlite3_stmt* count = nullptr;
    // The expected number is counted from the table instead of worked out from the intervals,
    // because a faulted row without a name must not count and a row hit by both updates must count
    // once.
    sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM T_魚類調査結果 WHERE 種名 IS NOT NULL AND (種コード IS NULL OR 種コード = 99999991)", -1,
                       &count, nullptr);
    if (sqlite3_step(count) == SQLITE_ROW) m->findings = sqlite3_column_int(count, 0);
    sqlite3_finalize(count);
    sqlite3_close(db);
    return *m;
}

// Gives each run its own copy of every database, so nothing written during one run can reach the
// next run or the other side.
void copySet(const QString& folder)
{
    for (DbRole role : DatabaseRoles()) {
        const QString name = DatabaseFileName(role);
        if (!QFile::copy(made().project.folder + u'/' + name, folder + u'/' + name)) die(QStringLiteral("cannot copy ") + name);
    }
}

// Holds the count from the latest layer run for main's closing line; it stays 0 if a benchmark
// filter leaves that side out.
int g_layerFindings = 0;

void Layer_SpeciesCodeCheck100k(benchmark::State& state)
{
    QList<MessageBoxCall> boxes;
    // Answers each message box with its default, so no run waits for a user, and records it, since
    // any box makes the run fail below. The handler refers to the local list and must be removed
    // before this function returns.
    MessageService::setHandler([&](const MessageBoxCall& c) {
        boxes << c;
        return MessageService::defaultAnswer(c.style);
    });
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir run;
        copySet(run.path());
        // The check works through global settings, so they are pointed at this run's copy before
        // the databases are opened.
        AppConfig.Systemflag = 0;
        AppConfig.InputDbPath = run.filePath(DatabaseFileName(DbRole::Input));
        AppConfig.OutputDbPath = run.filePath(DatabaseFileName(DbRole::Output));
        AppConfig.SyukeiDbPath = run.filePath(DatabaseFileName(DbRole::Aggregation));
        AppConfig.MasterDbPath = run.filePath(DatabaseFileName(DbRole::Master));
        AppConfig.MokurokuDbPath = run.filePath(DatabaseFileName(DbRole::Catalog));
        if (!OpenInputDatabases()) {
            state.SkipWithError("the database set could not be opened");
            // Once SkipWithError is called the loop has to be left with break; that also leads to
            // the handler reset at the end.
            break;
        }
        quandel::GyomuData g;
        if (!quandel::GetDBGyomuData(made().project.project, g)) {
            state.SkipWithError("the project could not be read");
            break;
        }
        auto wb = xlsx::Workbook::create();
        state.ResumeTiming();

        // Only this call lies between the resumed and the paused clock; opening the databases,
        // reading the project and creating the workbook come before it.
        const bool ok = quandel::ChkSCode_Check(g, wb->activeSheet());

        state.PauseTiming();
        int findings = 0;
        xlsx::Worksheet* ws = wb->activeSheet();
        // Counts the finding rows from the sheet itself: from row 5 down, each row with text in
        // column 5 adds one.
        for (int r = 5; r <= ws->lastRow(); ++r) findings += !ws->text(r, 5).isEmpty();
        g_layerFindings = findings;
        CloseInputDatabaseHandles();
        if (!ok || !boxes.isEmpty() || findings != made().findings) {
            for (const MessageBoxCall& c : boxes) std::fprintf(stderr, "box: %s\n", qPrintable(c.text));
            std::fprintf(stderr, "findings %d, expected %d\n", findings, made().findings);
            state.SkipWithError("the check did not do its work");
            break;
        }
        // The library stops the clock itself when the loop ends, so each completed iteration must
        // hand it back running.
        state.ResumeTiming();
    }
    MessageService::setHandler({});
}

void Raw_SpeciesCodeCheck100k(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir run;
        copySet(run.path());
        const std::string input = run.filePath(DatabaseFileName(DbRole::Input)).toStdString();
        const std::string attach =
            "ATTACH DATABASE '" + run.filePath(DatabaseFileName(DbRole::Catalog)).toStdString() + "' AS cat";
        state.ResumeTiming();

        // From here the clock covers opening, attaching and preparing as well as the row loop and
        // the closing.
        sqlite3* db = nullptr;
        sqlite3_open_v2(input.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_exec(db, attach.c_str(), nullptr, nullptr, nullptr);
        // per level: the catalog table and the user's table, each by its code column
        std::vector<sqlite3_stmt*> catalog(9, nullptr), unlisted(9, nullptr);
        // Levels 0 to 8 index the nine slots directly, and each level's name yields both its table
        // name and its code column.
        for (int level = 0; level <= 8; ++level) {
            const QString name = GetLevelName(level);
            const QString column = name + QStringLiteral("コード");
            sqlite3_prepare_v2(db, QStringLiteral("SELECT 1 FROM cat.\"%1\" WHERE \"%2\" = ?1").arg(name, column).toUtf8().constData(), -1,
                               &catalog[size_t(level)], nullptr);
            sqlite3_prepare_v2(db,
                               QStringLiteral("SELECT 1 FROM main.\"%1_未掲載\" WHERE \"%2\" = ?1").arg(name, column).toUtf8().constData(),
                               -1, &unlisted[size_t(level)], nullptr);
        }
        sqlite3_stmt* rows = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT r.目録階層コード, r.種コード, r.種名 FROM T_魚類調査結果 AS r INNER JOIN T_魚類調査設定 AS s "
                           "ON r.調査設定ID = s.調査設定ID WHERE s.業務コード = ?1 AND r.種名 IS NOT NULL "
                           "ORDER BY s.調査地区, s.調査回, s.箇所番号, r.入力順1",
                           -1, &rows, nullptr);
        sqlite3_bind_int(rows, 1, made().project.project);
        int findings = 0;
        long seen = 0;
        std::vector<std::string> names;
        while (sqlite3_step(rows) == SQLITE_ROW) {
            ++seen;
            // The level needs an explicit NULL test because SQLite would read NULL as 0, a valid
            // level. For the code, comparing with 0 covers NULL as well.
            if (sqlite3_column_type(rows, 0) == SQLITE_NULL || sqlite3_column_int(rows, 1) == 0) {
                ++findings;
                // The text is copied because SQLite's pointer lasts only until the next step; the
                // query's name filter keeps it from being null.
                names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(rows, 2)));
                continue;
            }
            const int level = sqlite3_column_int(rows, 0);
            // Guards the vector index; a row with a level outside the range is passed over without
            // counting as a finding.
            if (level < 0 || level > 8) continue;
            const sqlite3_int64 code = sqlite3_column_int64(rows, 1);
            sqlite3_stmt* look = catalog[size_t(level)];
            sqlite3_bind_int64(look, 1, code);
            bool known = sqlite3_step(look) == SQLITE_ROW;
            // A stepped statement must be reset before it can take a new value, so this is done
            // right after each look-up.
            sqlite3_reset(look);
            // The second table is asked only after a miss. Rowid 97, with level 0 and code
            // 99999991, misses in both and becomes a finding.
            if (!known) {
                look = unlisted[size_t(level)];
                sqlite3_bind_int64(look, 1, code);
                known = sqlite3_step(look) == SQLITE_ROW;
                sqlite3_reset(look);
            }
            if (!known) {
                ++findings;
                names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(rows, 2)));
            }
        }
        // Every statement is finalized first, since sqlite3_close refuses to close a connection
        // that still has one.
        sqlite3_finalize(rows);
        for (sqlite3_stmt* s : catalog) sqlite3_finalize(s);
        for (sqlite3_stmt* s : unlisted) sqlite3_finalize(s);
        sqlite3_close(db);

        state.PauseTiming();
        // Checking the row count too catches a query that returned too few rows.
        if (seen < 100000 || findings != made().findings) {
            std::fprintf(stderr, "rows %ld, findings %d, expected %d\n", seen, findings, made().findings);
            state.SkipWithError("the baseline did not do its work");
            break;
        }
        state.ResumeTiming();
    }
}

// One iteration per repetition gives five separate timings per side, each from a fresh call of the
// function with its own database copy.
BENCHMARK(Layer_SpeciesCodeCheck100k)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(Raw_SpeciesCodeCheck100k)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

}  // namespace

int main(int argc, char** argv)
{
    // Must be set before QApplication is constructed, which reads it; a platform chosen by the
    // caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    made();
    RatioReporter reporter(1.0);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("%ld result rows, %d with a finding (the check listed %d)\n", made().project.resultRows, made().findings,
                g_layerFindings);
    return 0;
}
