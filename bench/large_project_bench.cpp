// How long the large project of the benchmarks takes to build: 50 districts
// × 4 rounds × 300 species in each edition and group the generator writes
// (fish, benthic animals, flora, plankton in the dam edition, birds,
// amphibians, insects, the base map), a fresh database set each time (the shipped schema and rows
// included). The other benchmarks build it as their fixture; this one only
// says what that costs. Prints the seconds of each edition and group and the
// rows written.

#include "bench/support/LargeProject.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <tuple>

using namespace fendle::bench;

namespace {

// Seconds of the last build by edition, group and sub-item.
std::map<std::tuple<bool, int, int>, double>& Seconds()
{
    static std::map<std::tuple<bool, int, int>, double> s;
    return s;
}

void BM_LargeProject(benchmark::State& state)
{
    const bool dam = state.range(0) != 0;
    const int group = static_cast<int>(state.range(1));
    const int subItem = static_cast<int>(state.range(2));
    long rows = 0;
    for (auto _ : state) {
        QTemporaryDir dir;
        LargeProjectSpec spec;
        spec.dam = dam;
        spec.group = group;
        spec.subItem = subItem;
        LargeProject made;
        QString error;
        if (!GenerateLargeProject(dir.path(), spec, made, &error)) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
        rows = made.resultRows;
        Seconds()[{dam, group, subItem}] = made.seconds;
    }
    state.counters["result_rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_LargeProject)
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (int dam : {0, 1})
            for (const LargeProjectKind& k : LargeProjectKinds(dam != 0)) b->Args({dam, k.group, k.subItem});
    })
    ->ArgNames({"dam", "group", "sub"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& [key, s] : Seconds())
        std::printf("large project, %s edition, %s: built in %.2f s (last run)\n", std::get<0>(key) ? "dam" : "river",
                    LargeProjectKindName(std::get<1>(key), std::get<2>(key)), s);
    return 0;
}
