// How long the large project of the benchmarks takes to build: 50 districts
// × 4 rounds × 300 species in each edition and group (fish, benthic
// animals, flora), a fresh database set each time (the shipped schema and rows
// included). The other benchmarks build it as their fixture; this one only
// says what that costs. Prints the seconds of each edition and group and the
// rows written.

#include "bench/support/LargeProject.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

using namespace fendle::bench;

namespace {

std::map<std::pair<bool, int>, double>& Seconds()
{
    static std::map<std::pair<bool, int>, double> s;
    return s;
}

void BM_LargeProject(benchmark::State& state)
{
    const bool dam = state.range(0) != 0;
    const int group = static_cast<int>(state.range(1));
    long rows = 0;
    for (auto _ : state) {
        QTemporaryDir dir;
        LargeProjectSpec spec;
        spec.dam = dam;
        spec.group = group;
        LargeProject made;
        QString error;
        if (!GenerateLargeProject(dir.path(), spec, made, &error)) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
        rows = made.resultRows;
        Seconds()[{dam, group}] = made.seconds;
    }
    state.counters["result_rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_LargeProject)->ArgsProduct({{0, 1}, {1, 2, 3}})->ArgNames({"dam", "group"})->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& [key, s] : Seconds())
        std::printf("large project, %s edition, %s: built in %.2f s (last run)\n", key.first ? "dam" : "river",
                    key.second == 3 ? "flora" : key.second == 2 ? "benthic animals" : "fish", s);
    return 0;
}
