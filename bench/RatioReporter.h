#pragma once
// Console reporter of the layer-against-baseline benchmarks: reports as the
// console does, then prints for every pair Layer_X / Raw_X the ratio of the
// medians of their iteration times over the repetitions, and the peak
// resident memory of the layer's benchmark (the kernel's high-water mark,
// reset after each benchmark where the kernel allows it). bench/run_all
// reads these lines.

#include "bench/PeakMemory.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(double target) : target_(target) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration) times_[r.run_name.function_name].push_back(r.GetAdjustedRealTime());
        ConsoleReporter::ReportRuns(runs);
        if (!runs.empty()) {
            long& peak = peakKb_[runs.front().run_name.function_name];
            peak = std::max(peak, PeakResidentKb());
            ResetPeakResident();
        }
    }

    static long PeakResidentKb() { return fendle::bench::PeakResidentKb(); }
    static void ResetPeakResident() { fendle::bench::ResetPeakResident(); }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto median = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            return v[v.size() / 2];
        };
        std::printf("\nlayer / raw, medians (target <= %.1f):\n", target_);
        for (const auto& [name, t] : times_) {
            if (name.rfind("Layer_", 0) != 0) continue;
            const auto raw = times_.find("Raw_" + name.substr(6));
            if (raw == times_.end()) continue;
            const double ratio = median(t) / median(raw->second);
            const auto peak = peakKb_.find(name);
            const double peakMb = peak == peakKb_.end() || peak->second < 0 ? -1 : peak->second / 1024.0;
            std::printf("  %-24s layer %8.1f ms  raw %8.1f ms  ratio %.2f  peak %.0f MB%s\n", name.substr(6).c_str(),
                        median(t), median(raw->second), ratio, peakMb, ratio <= target_ ? "" : "  ABOVE TARGET");
        }
    }

private:
    double target_;
    std::map<std::string, std::vector<double>> times_;
    std::map<std::string, long> peakKb_;
};
