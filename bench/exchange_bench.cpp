// Export and import of the large project (50 districts × 4 rounds × 300
// species, both editions; every group the generator writes) against the same tables copied as plain CSV
// through the SQLite C API, measured in the same run:
//  - Layer_*: the export run writes the project's survey data file set; the
//    import run reads it into a fresh database set (new keys, unlisted
//    entries, stamps), f_Check closed by its test hook; the fish project
//    (…River, …Dam), the benthic one (…BenthicRiver, …BenthicDam) and the
//    flora one (…FloraRiver, …FloraDam); the other groups' projects are
//    registered by kind (…PlanktonDam, …BirdsRiver, …AmphibiansDam,
//    …InsectsRiver, …BaseMapDam and so on);
//  - Raw_*: every table the set carries is selected and written as a CSV
//    file, then read back and inserted into a fresh input file, one prepared
//    statement per table in one transaction.
//  - Layer_ProjectCsvRiver: the main program's project CSV export
//    (m_ExportSub) writes the large river project's header and CSV file;
//  - Raw_ProjectCsvRiver: the same tables of the project (result tables
//    through their survey-setting rows) selected and written as one CSV file.
// Prints the ratios at the end (target <= 3), then the rows of the project's
// tables in the project, after the import and after the plain copy, naming
// every table where a side differs from the project.
// FENDLE_BENCH_KEEP_IMPORT=DIR keeps each import's input file (keepImported);
// FENDLE_BENCH_REPETITIONS=N runs each benchmark N times instead of three.

#include "bench/RatioReporter.h"
#include "bench/support/LargeProject.h"
#include "checktool/exchange/ExportRun.h"
#include "checktool/exchange/ExportSettings.h"
#include "checktool/exchange/ImportRun.h"
#include "checktool/shell/ToolState.h"
#include "checktool/verify/CheckSheet.h"
#include "export/ProjectCsvExport.h"
#include "foundation/DatabaseSet.h"
#include "foundation/DbAccess.h"
#include "foundation/Settings.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <tuple>

using namespace fendle;
using namespace fendle::bench;

namespace {

struct Made {
    QTemporaryDir dir;
    LargeProject project;
    QString fresh;  // a fresh database set (schema and shipped rows)
    QString error;
};
// A group and sub-item as one key: 分野コード × 10 + 種別コード.
int kindKey(int group, int subItem) { return group * 10 + subItem; }

Made& made(bool dam, int group = 1, int subItem = 1)
{
    static std::map<std::pair<bool, int>, std::unique_ptr<Made>> cache;
    auto& m = cache[{dam, kindKey(group, subItem)}];
    if (!m) {
        m = std::make_unique<Made>();
        LargeProjectSpec spec;
        spec.dam = dam;
        spec.group = group;
        spec.subItem = subItem;
        GenerateLargeProject(m->dir.filePath(QStringLiteral("set")), spec, m->project, &m->error);
        m->fresh = m->dir.filePath(QStringLiteral("fresh"));
        QString error;
        if (m->error.isEmpty() && !BuildDatabaseSet(m->fresh, FindDataFolder(), false, &error)) m->error = error;
    }
    return *m;
}

// The large project of the edition, or null after the benchmark is skipped.
Made* madeOrSkip(benchmark::State& state, bool dam, int group = 1, int subItem = 1)
{
    Made& m = made(dam, group, subItem);
    if (m.error.isEmpty()) return &m;
    state.SkipWithError(m.error.toStdString().c_str());
    return nullptr;
}

bool copySet(const QString& from, const QString& folder)
{
    QDir().mkpath(folder);
    for (DbRole role : DatabaseRoles()) {
        const QString name = DatabaseFileName(role);
        QFile::remove(folder + u'/' + name);
        if (!QFile::copy(from + u'/' + name, folder + u'/' + name)) return false;
    }
    return QDir().mkpath(folder + QStringLiteral("/Data"));
}

bool openTool(bool dam, const QString& folder)
{
    AppConfig = SystemConfig{};
    AppConfig.Systemflag = dam ? 1 : 0;
    AppConfig.InputDbPath = folder + u'/' + DatabaseFileName(DbRole::Input);
    AppConfig.OutputDbPath = folder + u'/' + DatabaseFileName(DbRole::Output);
    AppConfig.SyukeiDbPath = folder + u'/' + DatabaseFileName(DbRole::Aggregation);
    AppConfig.MasterDbPath = folder + u'/' + DatabaseFileName(DbRole::Master);
    AppConfig.MokurokuDbPath = folder + u'/' + DatabaseFileName(DbRole::Catalog);
    AppConfig.DataPath = folder + QStringLiteral("/Data/");
    OpenLinkingWorkspace();
    return OpenDatabase(AppDb.DbWorkspace, AppConfig.InputDbPath, AppDb.InputDb) &&
           OpenDatabase(AppDb.DbWorkspace, AppConfig.SyukeiDbPath, AppDb.SyukeiDb) &&
           OpenDatabase(AppDb.DbWorkspace, AppConfig.OutputDbPath, AppDb.OutputDb) &&
           OpenDatabase(AppDb.DbWorkspace, AppConfig.MasterDbPath, AppDb.MasterDb) &&
           OpenDatabase(AppDb.DbWorkspace, AppConfig.MokurokuDbPath, AppDb.MokurokuDb);
}

// Rows of each of the project's basic tables, by edition, kind (kindKey) and side (true: after the import).
using TableRows = std::map<QString, long>;
std::map<std::tuple<bool, int, bool>, TableRows>& Rows()
{
    static std::map<std::tuple<bool, int, bool>, TableRows> rows;
    return rows;
}

long total(const TableRows& rows)
{
    long n = 0;
    for (const auto& [table, count] : rows) n += count;
    return n;
}

// Rows of the project's basic tables in the input file of folder.
TableRows countRows(const QString& folder, bool dam, int group, int subItem = 1)
{
    sqlite3* db = nullptr;
    TableRows rows;
    if (sqlite3_open_v2((folder + u'/' + DatabaseFileName(DbRole::Input)).toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        for (const QString& t : LargeProjectTables(dam, group, subItem)) {
            if (t.startsWith(QStringLiteral("WT_")) || t == QStringLiteral("T_データ更新日") || t == QStringLiteral("T_発行済コード")) continue;
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, QStringLiteral("SELECT count(*) FROM [%1]").arg(t).toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK &&
                sqlite3_step(st) == SQLITE_ROW)
                rows[t] = static_cast<long>(sqlite3_column_int64(st, 0));
            sqlite3_finalize(st);
        }
    }
    sqlite3_close_v2(db);
    return rows;
}

// With FENDLE_BENCH_KEEP_IMPORT set to a folder, the input file an import
// wrote is copied there (one file per edition and kind, the last repetition's),
// and the import's log beside it (name.log), so the imported tables and the
// logs of two builds can be compared; the CSV files the export wrote, the
// set's header and its logs go to the folder name-csv/ beside them, and the
// exported project's input file (its staging tables) to name-csv/source.db.
void keepImported(const QString& folder, const QString& name, const QString& log, const QString& csvFolder, const QString& sourceFolder)
{
    const QString keep = qEnvironmentVariable("FENDLE_BENCH_KEEP_IMPORT");
    if (keep.isEmpty()) return;
    QDir().mkpath(keep);
    const QString csvKeep = keep + u'/' + name + QStringLiteral("-csv/");
    QDir(csvKeep).removeRecursively();
    QDir().mkpath(csvKeep);
    for (const QString& f : QDir(csvFolder).entryList(QDir::Files)) QFile::copy(csvFolder + u'/' + f, csvKeep + f);
    // the set's header and logs
    const QString setFolder = csvFolder + QStringLiteral("/../");
    for (const QString& f : QDir(setFolder).entryList(QDir::Files)) QFile::copy(setFolder + f, csvKeep + f);
    QFile::copy(sourceFolder + u'/' + DatabaseFileName(DbRole::Input), csvKeep + QStringLiteral("source.db"));
    const QString to = keep + u'/' + name + QStringLiteral(".db");
    QFile::remove(to);
    QFile::copy(folder + u'/' + DatabaseFileName(DbRole::Input), to);
    QFile::remove(keep + u'/' + name + QStringLiteral(".log"));
    QFile::copy(log, keep + u'/' + name + QStringLiteral(".log"));
}

void layer(benchmark::State& state, bool dam, int group = 1, int subItem = 1)
{
    Made* ready = madeOrSkip(state, dam, group, subItem);
    if (!ready) return;
    Made& m = *ready;
    QTemporaryDir dir;
    int n = 0;
    quandel::SetCheckSheetTicksForTest(std::array<bool, 5>{true, true, true, true, true});
    for (auto _ : state) {
        state.PauseTiming();
        const QString src = dir.filePath(QStringLiteral("src%1").arg(n)), dst = dir.filePath(QStringLiteral("dst%1").arg(n));
        const QString out = dir.filePath(QStringLiteral("out%1/").arg(n));
        ++n;
        QDir().mkpath(out);
        copySet(m.project.folder, src);
        copySet(m.fresh, dst);
        quandel::ResetToolState();
        if (!openTool(dam, src)) {
            state.SkipWithError("the large project's databases do not open");
            break;
        }
        QElapsedTimer t;
        t.start();
        state.ResumeTiming();
        bool ok = quandel::ExportMain(quandel::ExportCodeList{0, m.project.project}, out, nullptr, false);
        state.PauseTiming();
        state.counters["export_ms"] = static_cast<double>(t.elapsed());
        CloseInputDatabaseHandles();
        ok = ok && openTool(dam, dst);
        t.restart();
        state.ResumeTiming();
        ok = ok && quandel::InportMain(QStringList{QString(), out + m.project.kanri + u'/'}, nullptr);
        state.PauseTiming();
        state.counters["import_ms"] = static_cast<double>(t.elapsed());
        CloseInputDatabaseHandles();
        if (!ok) {
            state.SkipWithError("the export or the import failed");
            break;
        }
        Rows()[{dam, kindKey(group, subItem), true}] = countRows(dst, dam, group, subItem);
        keepImported(dst, QStringLiteral("%1-%2").arg(dam ? QStringLiteral("dam") : QStringLiteral("river")).arg(kindKey(group, subItem)),
                     out + m.project.kanri + u'/' + m.project.kanri + QStringLiteral("_Inp.log"), out + m.project.kanri + QStringLiteral("/Csv"), src);
        state.ResumeTiming();
    }
    quandel::SetCheckSheetTicksForTest(std::nullopt);
}

QString csvText(sqlite3_stmt* st, int i)
{
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_NULL: return QString();
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
    default: {
        QString s = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
        s.replace(u'"', QStringLiteral("\"\""));
        return u'"' + s + u'"';
    }
    }
}

// The records of a CSV text: fields split at commas, records at CR LF, both
// only outside quotes, so a value may hold a line break; quotes are doubled
// inside quoted values. An empty unquoted field is Null.
QList<QStringList> parseCsv(const QString& text)
{
    QList<QStringList> records;
    QStringList fields;
    QString cur;
    bool quoted = false, wasQuoted = false;
    auto endField = [&] {
        fields << (cur.isEmpty() && !wasQuoted ? QString() : cur);
        cur.clear();
        wasQuoted = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                cur += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cur += c;
            }
        } else if (c == u'"') {
            quoted = wasQuoted = true;
        } else if (c == u',') {
            endField();
        } else if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            endField();
            records << fields;
            fields.clear();
            ++i;
        } else {
            cur += c;
        }
    }
    if (!cur.isEmpty() || !fields.isEmpty()) {
        endField();
        records << fields;
    }
    return records;
}

bool rawCopy(bool dam, int group, int subItem, const QString& src, const QString& dst, const QString& out, QString& error)
{
    sqlite3* s = nullptr;
    sqlite3* d = nullptr;
    sqlite3_open_v2((src + u'/' + DatabaseFileName(DbRole::Input)).toUtf8().constData(), &s, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_open_v2((dst + u'/' + DatabaseFileName(DbRole::Input)).toUtf8().constData(), &d, SQLITE_OPEN_READWRITE, nullptr);
    const QStringList tables = LargeProjectTables(dam, group, subItem);
    // out: one CSV file per table
    for (const QString& t : tables) {
        if (t.startsWith(QStringLiteral("WT_")) || t == QStringLiteral("T_データ更新日") || t == QStringLiteral("T_発行済コード")) continue;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(s, QStringLiteral("SELECT * FROM [%1]").arg(t).toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
            error = QString::fromUtf8(sqlite3_errmsg(s));
            return false;
        }
        QFile f(out + t + QStringLiteral(".csv"));
        if (!f.open(QIODevice::WriteOnly)) return false;
        QTextStream ts(&f);
        QStringList head;
        for (int i = 0; i < sqlite3_column_count(st); ++i) head << QString::fromUtf8(sqlite3_column_name(st, i));
        ts << head.join(u',') << "\r\n";
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList row;
            for (int i = 0; i < sqlite3_column_count(st); ++i) row << csvText(st, i);
            ts << row.join(u',') << "\r\n";
        }
        sqlite3_finalize(st);
    }
    // in: every file into the fresh input file
    sqlite3_exec(d, "BEGIN", nullptr, nullptr, nullptr);
    for (const QString& t : tables) {
        QFile f(out + t + QStringLiteral(".csv"));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QList<QStringList> records = parseCsv(QString::fromUtf8(f.readAll()));
        if (records.isEmpty()) continue;
        const QStringList& cols = records.first();
        QStringList quoted, marks;
        for (const QString& c : cols) {
            quoted << u'[' + c + u']';
            marks << QStringLiteral("?");
        }
        sqlite3_stmt* ins = nullptr;
        if (sqlite3_prepare_v2(d, QStringLiteral("INSERT OR REPLACE INTO [%1] (%2) VALUES (%3)").arg(t, quoted.join(u','), marks.join(u',')).toUtf8().constData(), -1,
                               &ins, nullptr) != SQLITE_OK) {
            error = QString::fromUtf8(sqlite3_errmsg(d));
            return false;
        }
        for (qsizetype l = 1; l < records.size(); ++l) {
            const QStringList& v = records.at(l);
            for (int i = 0; i < cols.size(); ++i) {
                const QString& x = v.value(i);
                if (x.isNull())
                    sqlite3_bind_null(ins, i + 1);
                else {
                    const QByteArray b = x.toUtf8();
                    sqlite3_bind_text(ins, i + 1, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
                }
            }
            sqlite3_step(ins);
            sqlite3_reset(ins);
        }
        sqlite3_finalize(ins);
    }
    sqlite3_exec(d, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close_v2(s);
    sqlite3_close_v2(d);
    return true;
}

void raw(benchmark::State& state, bool dam, int group = 1, int subItem = 1)
{
    Made* ready = madeOrSkip(state, dam, group, subItem);
    if (!ready) return;
    Made& m = *ready;
    QTemporaryDir dir;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString dst = dir.filePath(QStringLiteral("dst%1").arg(n));
        const QString out = dir.filePath(QStringLiteral("out%1/").arg(n));
        ++n;
        QDir().mkpath(out);
        copySet(m.fresh, dst);
        QString error;
        state.ResumeTiming();
        const bool ok = rawCopy(dam, group, subItem, m.project.folder, dst, out, error);
        state.PauseTiming();
        if (!ok) {
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
        Rows()[{dam, kindKey(group, subItem), false}] = countRows(dst, dam, group, subItem);
        state.ResumeTiming();
    }
}

// The project CSV export of the large river project.
void Layer_ProjectCsvRiver(benchmark::State& state)
{
    Made* ready = madeOrSkip(state, false);
    if (!ready) return;
    Made& m = *ready;
    QTemporaryDir dir;
    if (!openTool(false, m.project.folder)) {
        state.SkipWithError("the large project's databases do not open");
        return;
    }
    CloseDatabase(AppDb.SyukeiDb);  // the export opens these for its run
    CloseDatabase(AppDb.OutputDb);
    AppConfig.ChkPath = dir.path() + u'/';
    m_ExportSub exporter;
    int n = 0;
    long lines = 0;
    for (auto _ : state) {
        QStringList messages;
        const QString name = QStringLiteral("large%1").arg(n++);
        if (!exporter.ExportGyomuCsv(m.project.project, 1, name, messages)) {
            state.SkipWithError("the project CSV export failed");
            break;
        }
        state.PauseTiming();
        QFile f(dir.path() + QStringLiteral("/Csv/") + name + QStringLiteral(".Csv"));
        if (f.open(QIODevice::ReadOnly)) lines = f.readAll().count('\n');
        state.ResumeTiming();
    }
    state.counters["lines"] = static_cast<double>(lines);
    CloseInputDatabaseHandles();
}

// The same tables of the project selected and written as CSV lines.
void Raw_ProjectCsvRiver(benchmark::State& state)
{
    Made* ready = madeOrSkip(state, false);
    if (!ready) return;
    Made& m = *ready;
    QTemporaryDir dir;
    int n = 0;
    for (auto _ : state) {
        sqlite3* s = nullptr;
        sqlite3_open_v2((m.project.folder + u'/' + DatabaseFileName(DbRole::Input)).toUtf8().constData(), &s, SQLITE_OPEN_READONLY, nullptr);
        QFile f(dir.filePath(QStringLiteral("raw%1.csv").arg(n++)));
        if (!f.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write");
            break;
        }
        QTextStream ts(&f);
        for (const QString& t : m_ExportSub::GetCsvTableList(1)) {
            if (t.isEmpty()) continue;
            const bool result = t == QStringLiteral("T_魚類調査結果") || t == QStringLiteral("T_魚類調査方法");
            const QString sql = result ? QStringLiteral("SELECT s.調査地区, s.調査回, s.箇所番号, r.* FROM [%1] r JOIN T_魚類調査設定 s ON r.調査設定ID = "
                                                        "s.調査設定ID WHERE s.業務コード = ?1")
                                             .arg(t)
                                       : QStringLiteral("SELECT * FROM [%1] WHERE 業務コード = ?1").arg(t);
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(s, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) continue;
            sqlite3_bind_int(st, 1, m.project.project);
            ts << "0,\"" << t << "\"\r\n";
            long row = 0;
            while (sqlite3_step(st) == SQLITE_ROW) {
                QStringList fields{QString::number(++row)};
                for (int i = 0; i < sqlite3_column_count(st); ++i) fields << csvText(st, i);
                ts << fields.join(u',') << "\r\n";
            }
            sqlite3_finalize(st);
        }
        ts.flush();
        sqlite3_close_v2(s);
    }
}

void Layer_ExchangeRiver(benchmark::State& state) { layer(state, false); }
void Raw_ExchangeRiver(benchmark::State& state) { raw(state, false); }
void Layer_ExchangeDam(benchmark::State& state) { layer(state, true); }
void Raw_ExchangeDam(benchmark::State& state) { raw(state, true); }
void Layer_ExchangeBenthicRiver(benchmark::State& state) { layer(state, false, 2); }
void Raw_ExchangeBenthicRiver(benchmark::State& state) { raw(state, false, 2); }
void Layer_ExchangeBenthicDam(benchmark::State& state) { layer(state, true, 2); }
void Raw_ExchangeBenthicDam(benchmark::State& state) { raw(state, true, 2); }
void Layer_ExchangeFloraRiver(benchmark::State& state) { layer(state, false, 3); }
void Raw_ExchangeFloraRiver(benchmark::State& state) { raw(state, false, 3); }
void Layer_ExchangeFloraDam(benchmark::State& state) { layer(state, true, 3); }
void Raw_ExchangeFloraDam(benchmark::State& state) { raw(state, true, 3); }

// Repetitions of every benchmark: 3, or FENDLE_BENCH_REPETITIONS (1 to 9) for
// a profile or an instruction count of one run under a slow tool.
int benchRepetitions()
{
    const int n = qEnvironmentVariableIntValue("FENDLE_BENCH_REPETITIONS");
    return n >= 1 && n <= 9 ? n : 3;
}

BENCHMARK(Layer_ProjectCsvRiver)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(benchRepetitions());
BENCHMARK(Raw_ProjectCsvRiver)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(benchRepetitions());
BENCHMARK(Layer_ExchangeRiver)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(benchRepetitions());
BENCHMARK(Raw_ExchangeRiver)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(benchRepetitions());
BENCHMARK(Layer_ExchangeDam)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(benchRepetitions());
BENCHMARK(Raw_ExchangeDam)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(benchRepetitions());
BENCHMARK(Layer_ExchangeBenthicRiver)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(benchRepetitions());
BENCHMARK(Raw_ExchangeBenthicRiver)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(benchRepetitions());
BENCHMARK(Layer_ExchangeBenthicDam)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(benchRepetitions());
BENCHMARK(Raw_ExchangeBenthicDam)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(benchRepetitions());
BENCHMARK(Layer_ExchangeFloraRiver)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(benchRepetitions());
BENCHMARK(Raw_ExchangeFloraRiver)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(benchRepetitions());
BENCHMARK(Layer_ExchangeFloraDam)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(benchRepetitions());
BENCHMARK(Raw_ExchangeFloraDam)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(benchRepetitions());

// The other groups' projects (plankton, birds, amphibians, insects, the base
// map), each edition the group is surveyed in, registered by kind.
void RegisterOtherGroups()
{
    for (bool dam : {false, true})
        for (const LargeProjectKind& k : LargeProjectKinds(dam)) {
            if (k.group <= 2 || (k.group == 3 && k.subItem == 1)) continue;  // registered above
            const std::string name = std::string("Exchange") + k.token + (dam ? "Dam" : "River");
            const int group = k.group, subItem = k.subItem;
            benchmark::RegisterBenchmark(("Layer_" + name).c_str(), [=](benchmark::State& st) { layer(st, dam, group, subItem); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1)
                ->Repetitions(benchRepetitions());
            benchmark::RegisterBenchmark(("Raw_" + name).c_str(), [=](benchmark::State& st) { raw(st, dam, group, subItem); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1)
                ->Repetitions(benchRepetitions());
        }
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int boxes = 0;
    MessageService::setHandler([&boxes](const MessageBoxCall& call) {
        ++boxes;
        std::fprintf(stderr, "box: %s\n", call.text.toStdString().c_str());
        return MessageService::defaultAnswer(call.style);
    });
    RegisterOtherGroups();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(3.0);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Both sides against the project itself, table by table: every row the
    // export writes arrives, and the plain copy is a fair baseline only when
    // it copies the rows as they are.
    for (const LargeProjectKind& k : LargeProjectKinds(true))
    for (bool dam : {false, true}) {
        const int group = k.group, subItem = k.subItem;
        const TableRows& imported = Rows()[{dam, kindKey(group, subItem), true}];
        const TableRows& copied = Rows()[{dam, kindKey(group, subItem), false}];
        if (imported.empty() && copied.empty()) continue;
        const TableRows source = countRows(made(dam, group, subItem).project.folder, dam, group, subItem);
        std::printf("%s edition, %s: rows of the project's tables %ld, after the import %ld, after the plain copy %ld\n", dam ? "dam" : "river",
                    k.name, total(source), total(imported), total(copied));
        auto count = [](const TableRows& rows, const QString& table) {
            const auto it = rows.find(table);
            return it == rows.end() ? 0L : it->second;
        };
        for (const auto& [table, n] : source)
            if (count(imported, table) != n || count(copied, table) != n)
                std::printf("  %s: %ld in the project, %ld after the import, %ld after the plain copy\n", table.toStdString().c_str(), n,
                            count(imported, table), count(copied, table));
    }
    if (boxes) std::printf("%d message boxes were shown\n", boxes);
    return 0;
}
