// How long the large project of the benchmarks takes to build: 50 districts
// × 4 rounds × 300 species in each edition, a fresh database set each time
// (the shipped schema and rows included). The other benchmarks build it as
// their fixture; this one only says what that costs. Prints the seconds of
// each edition and the rows written.

#include "bench/support/LargeProject.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

using namespace fendle::bench;

namespace {

std::map<bool, double>& Seconds()
{
    static std::map<bool, double> s;
    return s;
}

void BM_LargeProject(benchmark::State& state)
{
    const bool dam = state.range(0) != 0;
    long rows = 0;
    for (auto _ : state) {
        QTemporaryDir dir;
        LargeProjectSpec spec;
        spec.dam = dam;
        LargeProject made;
        QString error;
        if (!GenerateLargeProject(dir.path(), spec, made, &error)) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
        rows = made.resultRows;
        Seconds()[dam] = made.seconds;
    }
    state.counters["result_rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_LargeProject)->Arg(0)->Arg(1)->ArgName("dam")->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& [dam, s] : Seconds())
        std::printf("large project, %s edition: built in %.2f s (last run)\n", dam ? "dam" : "river", s);
    return 0;
}
