// What a program's start costs to settle what cut-off runs left, when it
// finds nothing (foundation/CutOffRuns.h), against what the start does anyway
// in the same run:
//  - Layer_SettleNothing: SettleDatabaseFolders and SettleDataFolders over a
//    data folder of 200 projects (each with 100 pictures, 20 map files and 20
//    report workbooks) and an exchange folder of 100 survey data file sets,
//    none of which a cut-off run left anything in;
//  - Raw_SettleNothing: what the main program's start does anyway around
//    it: the opening of the three long-lived databases (OpenInputDatabases),
//    the master cache loaded (LoadMasters), and both given back.
// Prints the settle/start ratio (target <= 0.2: a start that finds nothing
// costs a fifth of the start's database work or less). Measured on the
// shared 15-core machine, load 8: 1.9 ms against 21.4 ms, 0.09; with each
// project's GIS/ and output/ listed too, as the start once did, 7.4 ms
// against 20.1 ms, 0.37.

#include "RatioReporter.h"
#include "foundation/CutOffRuns.h"
#include "foundation/DefaultSetup.h"
#include "foundation/DbAccess.h"
#include "foundation/MasterCache.h"
#include "foundation/Startup.h"
#include "foundation/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace fendle;

namespace {

constexpr int kProjects = 200;
constexpr int kPictures = 100;
constexpr int kMapFiles = 20;
constexpr int kWorkbooks = 20;
constexpr int kSets = 100;

[[noreturn]] void die(const QString& what)
{
    std::fprintf(stderr, "%s\n", qPrintable(what));
    std::exit(1);
}

void touch(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write("x") != 1) die(QStringLiteral("cannot write ") + path);
}

// The folders a start settles, as a surveyor's machine holds them after
// years of work, with nothing left by a cut-off run.
struct Folders {
    QTemporaryDir dir;
    int entries = 0;
};

Folders& folders()
{
    static std::unique_ptr<Folders> f;
    if (f) return *f;
    f = std::make_unique<Folders>();
    // The default setup: a database set, Data/ and Chk/ beside it, AppConfig naming them.
    const QString root = f->dir.path();
    QString error;
    QDir().mkpath(root + QStringLiteral("/programs"));
    if (CreateDefaultSetup(root + QStringLiteral("/set"), root + QStringLiteral("/programs"), &error) != DefaultSetupResult::Created) die(error);
    for (int p = 0; p < kProjects; ++p) {
        const QString project = AppConfig.DataPath + QStringLiteral("R2026-%1/").arg(p, 3, 10, QLatin1Char('0'));
        for (const char* sub : {"Photo", "GIS", "output"}) QDir().mkpath(project + QString::fromLatin1(sub));
        for (int i = 0; i < kPictures; ++i) touch(project + QStringLiteral("Photo/%1.jpg").arg(i));
        for (int i = 0; i < kMapFiles; ++i) touch(project + QStringLiteral("GIS/layer%1.shp").arg(i));
        for (int i = 0; i < kWorkbooks; ++i) touch(project + QStringLiteral("output/report%1.xlsx").arg(i));
        f->entries += kPictures + kMapFiles + kWorkbooks;
    }
    QDir().mkpath(AppConfig.ChkPath + QStringLiteral("Csv"));
    for (int s = 0; s < kSets; ++s) {
        QDir().mkpath(AppConfig.ChkPath + QStringLiteral("R2026-%1/Csv").arg(s, 3, 10, QLatin1Char('0')));
        touch(AppConfig.ChkPath + QStringLiteral("Csv/R2026-%1.Csv").arg(s, 3, 10, QLatin1Char('0')));
    }
    return *f;
}

void Layer_SettleNothing(benchmark::State& state)
{
    folders();
    if (!OpenInputDatabases()) die(QStringLiteral("the databases do not open"));
    for (auto _ : state) {
        os::Settling told;
        const bool ok = SettleDatabaseFolders(told) && SettleDataFolders(told);
        if (!ok || !told.said.isEmpty() || !told.inUse.isEmpty()) {
            state.SkipWithError("the settle found something to say");
            break;
        }
    }
    CloseInputDatabaseHandles();
}

void Raw_SettleNothing(benchmark::State& state)
{
    folders();
    for (auto _ : state) {
        if (!OpenInputDatabases() || !LoadMasters()) {
            state.SkipWithError("the databases or the masters do not open");
            break;
        }
        CloseInputDatabases();
    }
}

BENCHMARK(Layer_SettleNothing)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(Raw_SettleNothing)->Unit(benchmark::kMillisecond)->Repetitions(7);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    folders();
    RatioReporter reporter(0.2);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("%d projects with %d files below them, %d survey data file sets\n", kProjects, folders().entries, kSets);
    return 0;
}
