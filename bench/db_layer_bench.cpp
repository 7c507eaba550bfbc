// The database layer against the raw SQLite API on the same work:
//  - 100k rows added with AddNew/Update in one transaction,
//  - 100k rows added by one parameterised INSERT run through Execute,
//  - a forward walk reading every field of those rows back,
//  - 100k read-only recordsets of one SELECT, each with another key,
//  - a 3-table join ordered by Japanese text (the raw side uses the same
//    Japanese collation, so both sort alike).
// Prints the layer/raw ratio of each pair at the end (target <= 1.5).
// Each benchmark runs five repetitions unless --benchmark_repetitions names
// another count (the ratio compares medians). FENDLE_DB_BENCH_KEEP=<folder>
// writes the databases there and keeps them (b1.mdb, b2.mdb, … in the order
// the benchmarks make them), e.g. to compare what each side wrote with
// sqlite3's .dump.

#include "RatioReporter.h"
#include "platform/db/Db.h"
#include "platform/db/DbText.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <sqlite3.h>

using namespace fendle;

namespace {

// Builds SQLite test files with repeatable content, then times pairs of functions that do the same
// work through the database layer and through the SQLite C API. One lazily made Files object hands
// out the databases: the insert benchmarks take a new file per iteration, while the reading ones
// share a single filled file and must leave its rows alone. Row content follows from the loop
// index alone, so both sides handle the same values. Read results are added up and handed to
// DoNotOptimize, so the reading cannot be dropped as unused. main sets the repetition count before
// the library parses the arguments.
constexpr int kRows = 100000;

// Column order matters here: the forward walk reads SELECT * by position, and the two lookup
// tables are filled by INSERTs that name no columns. The text columns carry NOCASE, which is the
// order a plain ORDER BY gets from SQLite unless the query names another collation.
const QString kSchema = QStringLiteral(R"(
CREATE TABLE T_行 (ID INTEGER PRIMARY KEY AUTOINCREMENT, 業務コード INTEGER, 名前 TEXT(50) COLLATE NOCASE,
                   種コード INTEGER, 値 DOUBLE);
CREATE TABLE T_業務 (業務コード INTEGER PRIMARY KEY, 業務名 TEXT(50) COLLATE NOCASE);
CREATE TABLE T_種 (種コード INTEGER PRIMARY KEY, 種名 TEXT(50) COLLATE NOCASE);
)");

// Makes a repeatable six-character name from i: the multiplication scatters neighbouring indexes,
// then each step picks a character by remainder and advances x. Unsigned overflow wraps by
// definition, so the result is the same on each run. For i = 0, x is 0 and picks ア; x then becomes
// 12345, and 12345 % 59 = 14 picks ソ.
QString nameOf(int i)
{
    static const QString pool = QStringLiteral("アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモ"
                                               "あいうえおかきくけこ魚鳥虫草木川湖山谷上下中大小");
    QString s;
    unsigned x = static_cast<unsigned>(i) * 2654435761u;
    for (int k = 0; k < 6; ++k) {
        s += pool[static_cast<int>(x % pool.size())];
        x = x * 1103515245u + 12345u;
    }
    return s;
}

// Owns the folder of the databases. Without a keep folder the files live in dir, which
// QTemporaryDir deletes when the object is destroyed at program exit.
struct Files {
    QTemporaryDir dir;
    const QString keep = qEnvironmentVariable("FENDLE_DB_BENCH_KEEP");
    int n = 0;
    // Creates the next database, with T_行 empty and both lookup tables filled, and returns its
    // path. The connection is closed before returning, so the caller opens the file anew.
    QString fresh()
    {
        const QString name = QStringLiteral("b%1.mdb").arg(++n);
        const QString path = keep.isEmpty() ? dir.filePath(name) : keep + u'/' + name;
        // A kept folder can still hold a file of this name from an earlier run; CREATE TABLE would
        // then fail and the old rows would stay.
        if (!keep.isEmpty()) QFile::remove(path);
        sqlite3* db = nullptr;
        sqlite3_open(path.toUtf8().constData(), &db);
        const QString all = QStringLiteral("PRAGMA application_id=%1;").arg(DbRoleApplicationId(DbRole::Input)) + kSchema;
        sqlite3_exec(db, all.toUtf8().constData(), nullptr, nullptr, nullptr);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* g = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO T_業務 VALUES (?1, ?2)", -1, &g, nullptr);
        // Codes 1 to 50 here and 1 to 500 below cover what the row inserts produce with i % 50 + 1
        // and i % 500 + 1, so the inner joins drop no row.
        for (int i = 1; i <= 50; ++i) {
            sqlite3_bind_int(g, 1, i);
            const QByteArray b = (QStringLiteral("業務") + nameOf(i)).toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, because b ends with this pass while
            // the binding stays on the statement.
            sqlite3_bind_text(g, 2, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
            sqlite3_step(g);
            // A stepped statement has to be reset before new values can be bound to it.
            sqlite3_reset(g);
        }
        sqlite3_finalize(g);
        sqlite3_prepare_v2(db, "INSERT INTO T_種 VALUES (?1, ?2)", -1, &g, nullptr);
        for (int i = 1; i <= 500; ++i) {
            sqlite3_bind_int(g, 1, i);
            const QByteArray b = nameOf(i * 7).toUtf8();
            sqlite3_bind_text(g, 2, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
            sqlite3_step(g);
            sqlite3_reset(g);
        }
        sqlite3_finalize(g);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return path;
    }
    // Fills one file on the first call and returns the same path afterwards. The cost falls on
    // whichever reading benchmark runs first, and they all call this ahead of their timed loop.
    QString filled()
    {
        static QString path;
        if (!path.isEmpty()) return path;
        path = fresh();
        rawInsert(path);
        return path;
    }
    // Adds the kRows rows with one prepared statement in one transaction. It serves both as the
    // timed raw side of the insert benchmarks and as the filler of the shared file. In a new file
    // the IDs run from 1 to 100000, so row i gets ID i + 1.
    static void rawInsert(const QString& path)
    {
        sqlite3* db = nullptr;
        sqlite3_open(path.toUtf8().constData(), &db);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO T_行 (業務コード, 名前, 種コード, 値) VALUES (?1, ?2, ?3, ?4)", -1, &s, nullptr);
        for (int i = 0; i < kRows; ++i) {
            // The codes cycle: i = 49 gives 50 and i = 50 gives 1 again. With 100000 rows, each of
            // the 50 codes gets 2000 rows, and each of the 500 codes below gets 200.
            sqlite3_bind_int(s, 1, i % 50 + 1);
            const QByteArray b = nameOf(i).toUtf8();
            sqlite3_bind_text(s, 2, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(s, 3, i % 500 + 1);
            sqlite3_bind_double(s, 4, i * 0.5);
            sqlite3_step(s);
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
};

Files& files()
{
    static Files f;
    return f;
}

void Layer_AddNew100k(benchmark::State& state)
{
    for (auto _ : state) {
        // Schema and lookup rows are made with the clock stopped. A new file per iteration means
        // that the inserts start from an empty T_行 each time.
        state.PauseTiming();
        const QString path = files().fresh();
        state.ResumeTiming();
        DbWorkspace ws;
        auto db = ws.OpenDatabase(path);
        ws.BeginTrans();
        // IDs start at 1, so this condition matches nothing and the recordset opens empty, just to
        // take new rows.
        auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM T_行 WHERE ID = 0"));
        // The fields are looked up by name once, ahead of the loop, and assigned for each record
        // between AddNew and Update.
        Field code = rs->Fields(QStringLiteral("業務コード"));
        Field name = rs->Fields(QStringLiteral("名前"));
        Field kind = rs->Fields(QStringLiteral("種コード"));
        Field value = rs->Fields(QStringLiteral("値"));
        for (int i = 0; i < kRows; ++i) {
            rs->AddNew();
            code = Value(i % 50 + 1);
            name = Value(nameOf(i));
            kind = Value(i % 500 + 1);
            value = Value(i * 0.5);
            rs->Update();
        }
        ws.CommitTrans();
    }
}

void Raw_AddNew100k(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = files().fresh();
        state.ResumeTiming();
        // Opening, committing and closing happen inside rawInsert and are timed, as they are on
        // the layer side.
        Files::rawInsert(path);
    }
}

// The plain ? marks are numbered from left to right, so the value list given to Execute must keep
// this column order.
const QString kInsert = QStringLiteral("INSERT INTO T_行 (業務コード, 名前, 種コード, 値) VALUES (?, ?, ?, ?)");

void Layer_ExecuteInsert100k(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = files().fresh();
        state.ResumeTiming();
        DbWorkspace ws;
        auto db = ws.OpenDatabase(path);
        ws.BeginTrans();
        // The SQL text and a new value list are passed on each call, so the layer's cost per call
        // is part of the time.
        for (int i = 0; i < kRows; ++i)
            db->Execute(kInsert, {Value(i % 50 + 1), Value(nameOf(i)), Value(i % 500 + 1), Value(i * 0.5)});
        ws.CommitTrans();
    }
}

// The same rows through one prepared statement (rawInsert, as Raw_AddNew100k).
void Raw_ExecuteInsert100k(benchmark::State& state) { Raw_AddNew100k(state); }

// Keys spread over the table, so neither side reads neighbouring pages only.
int keyOf(int i) { return static_cast<int>((static_cast<long long>(i) * 7919) % kRows) + 1; }

void Layer_SelectByKey100k(benchmark::State& state)
{
    const QString path = files().filled();
    const QString sql = QStringLiteral("SELECT ID, 名前, 種コード, 値 FROM T_行 WHERE ID = ?");
    for (auto _ : state) {
        DbWorkspace ws;
        auto db = ws.OpenDatabase(path);
        double sum = 0;
        qsizetype chars = 0;
        // 7919 shares no factor with 100000, so keyOf visits each ID from 1 to 100000 once, in
        // scattered order: i = 0 gives 1, i = 1 gives 7920 and i = 13 gives 2948.
        for (int i = 0; i < kRows; ++i) {
            auto rs = db->OpenRecordset(sql, kRsReadOnly, {Value(keyOf(i))});
            // All the keys exist in the filled file; a miss ends the program rather than timing
            // lookups that find nothing.
            if (rs->Eof()) std::abort();
            sum += rs->Fields(0).Lng() + rs->Fields(2).Lng() + rs->Fields(3).Dbl();
            chars += rs->Fields(1).Str().size();
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(chars);
    }
}

void Raw_SelectByKey100k(benchmark::State& state)
{
    const QString path = files().filled();
    for (auto _ : state) {
        sqlite3* db = nullptr;
        // Without SQLITE_OPEN_CREATE a missing file is an error and is not replaced by a new empty
        // one.
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT ID, 名前, 種コード, 値 FROM T_行 WHERE ID = ?1", -1, &s, nullptr);
        double sum = 0;
        qsizetype chars = 0;
        for (int i = 0; i < kRows; ++i) {
            sqlite3_bind_int(s, 1, keyOf(i));
            if (sqlite3_step(s) != SQLITE_ROW) std::abort();
            sum += sqlite3_column_int(s, 0) + sqlite3_column_int(s, 2) + sqlite3_column_double(s, 3);
            // The text is turned into a QString although just its length is used, so the raw side
            // also pays for the conversion from UTF-8.
            chars += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)),
                                       sqlite3_column_bytes(s, 1))
                         .size();
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
        sqlite3_close(db);
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(chars);
    }
}

void Layer_ForwardWalk(benchmark::State& state)
{
    const QString path = files().filled();
    for (auto _ : state) {
        DbWorkspace ws;
        auto db = ws.OpenDatabase(path);
        auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM T_行"), kRsReadOnly);
        double sum = 0;
        qsizetype chars = 0;
        while (!rs->Eof()) {
            // Positions follow the schema: 0 ID, 1 業務コード, 2 名前, 3 種コード, 4 値.
            sum += rs->Fields(0).Lng() + rs->Fields(1).Lng() + rs->Fields(3).Lng() + rs->Fields(4).Dbl();
            chars += rs->Fields(2).Str().size();
            rs->MoveNext();
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(chars);
    }
}

void Raw_ForwardWalk(benchmark::State& state)
{
    const QString path = files().filled();
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM T_行", -1, &s, nullptr);
        double sum = 0;
        qsizetype chars = 0;
        while (sqlite3_step(s) == SQLITE_ROW) {
            sum += sqlite3_column_int(s, 0) + sqlite3_column_int(s, 1) + sqlite3_column_int(s, 3) +
                   sqlite3_column_double(s, 4);
            chars += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 2)),
                                       sqlite3_column_bytes(s, 2))
                         .size();
        }
        sqlite3_finalize(s);
        sqlite3_close(db);
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(chars);
    }
}

const char* kJoin =
    "SELECT T_行.ID, T_業務.業務名, T_種.種名, T_行.名前 FROM (T_行 INNER JOIN T_業務 ON T_行.業務コード = T_業務.業務コード) "
    "INNER JOIN T_種 ON T_行.種コード = T_種.種コード ORDER BY T_種.種名, T_行.名前";
// COLLATE JA overrides the NOCASE of the columns. The layer's query above names no collation.
const char* kJoinRaw =
    "SELECT T_行.ID, T_業務.業務名, T_種.種名, T_行.名前 FROM T_行 INNER JOIN T_業務 ON T_行.業務コード = T_業務.業務コード "
    "INNER JOIN T_種 ON T_行.種コード = T_種.種コード ORDER BY T_種.種名 COLLATE JA, T_行.名前 COLLATE JA";

void Layer_JoinOrderByJapanese(benchmark::State& state)
{
    const QString path = files().filled();
    for (auto _ : state) {
        DbWorkspace ws;
        auto db = ws.OpenDatabase(path);
        auto rs = db->OpenRecordset(QString::fromUtf8(kJoin), kRsReadOnly);
        qsizetype chars = 0;
        while (!rs->Eof()) {
            // Adding the ID to the text lengths makes the loop read all four columns, as the raw
            // side does.
            chars += rs->Fields(1).Str().size() + rs->Fields(2).Str().size() + rs->Fields(3).Str().size() +
                     rs->Fields(0).Lng();
            rs->MoveNext();
        }
        benchmark::DoNotOptimize(chars);
    }
}

void Raw_JoinOrderByJapanese(benchmark::State& state)
{
    const QString path = files().filled();
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        // JA is not built into SQLite, and prepare resolves collation names, so this has to come
        // first on the new connection.
        dbtext::RegisterFunctions(db);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, kJoinRaw, -1, &s, nullptr);
        qsizetype chars = 0;
        while (sqlite3_step(s) == SQLITE_ROW) {
            for (int c = 1; c <= 3; ++c)
                chars += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)),
                                           sqlite3_column_bytes(s, c))
                             .size();
            chars += sqlite3_column_int(s, 0);
        }
        sqlite3_finalize(s);
        sqlite3_close(db);
        benchmark::DoNotOptimize(chars);
    }
}

// A fixed iteration count keeps the library from choosing its own. With five repetitions, each
// insert benchmark makes 15 database files.
BENCHMARK(Layer_AddNew100k)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Raw_AddNew100k)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Layer_ExecuteInsert100k)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Raw_ExecuteInsert100k)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Layer_SelectByKey100k)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Raw_SelectByKey100k)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Layer_ForwardWalk)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Raw_ForwardWalk)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Layer_JoinOrderByJapanese)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Raw_JoinOrderByJapanese)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    std::vector<char*> args(argv, argv + argc);
    // A writable array, because Initialize takes char** and not pointers to const text.
    static char defaultRepetitions[] = "--benchmark_repetitions=5";
    bool named = false;
    // 23 is the length of the flag's name, so the test matches whatever value follows it.
    for (int i = 1; i < argc; ++i) named = named || std::strncmp(argv[i], "--benchmark_repetitions", 23) == 0;
    if (!named) args.insert(args.begin() + 1, defaultRepetitions);
    // Counted before the closing null pointer is added, so that count covers just the real
    // arguments, as argc does.
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter(1.5);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
