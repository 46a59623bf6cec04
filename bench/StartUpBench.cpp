// Whole-process start-up: the program's own start-up path up to the first painted frame of
// its main window, against a minimal Qt Widgets program that shows one window of the same
// size and quits at its first paint; and, to show what any text costs, the same window with
// one label. All run on the offscreen platform, one after the other, many times; the table
// takes the medians.
#include "bench/Benchmarks.h"
#include "bench/Median.h"
#include "bench/ProcessCost.h"

#include <benchmark/benchmark.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int Runs = 21;

std::optional<ProcessCost> runOnce(const std::filesystem::path &program, const char *argument)
{
    return runProcess(program,
                      argument ? std::vector<std::string>{argument} : std::vector<std::string>{});
}

// The programs raced, each run once per iteration, one after the other.
struct Contender {
    const char *program;
    const char *argument; // or none
    const char *msCounter;
    const char *rssCounter;
};

constexpr Contender Contenders[] = {
    {"startup_quorvane", nullptr, ProgramMsCounter, ProgramRssCounter},
    {"startup_minimal", nullptr, MinimalMsCounter, MinimalRssCounter},
    {"startup_minimal", "text", TextMsCounter, TextRssCounter},
};

void startUp(benchmark::State &state, const std::filesystem::path &programs)
{
    constexpr std::size_t Count = std::size(Contenders);
    std::array<std::vector<double>, Count> wallMs, peakRssMb;
    // One untimed run each, so that none pays alone for loading files from disk.
    for (const Contender &contender : Contenders) {
        if (!runOnce(programs / contender.program, contender.argument)) {
            state.SkipWithError("a start-up program failed to run");
            return;
        }
    }
    for (auto _ : state) {
        for (std::size_t i = 0; i < Count; ++i) {
            const std::optional<ProcessCost> cost =
                runOnce(programs / Contenders[i].program, Contenders[i].argument);
            if (!cost) {
                state.SkipWithError("a start-up program failed to run");
                return;
            }
            if (i == 0) {
                state.SetIterationTime(cost->wallMs / 1000.0);
            }
            wallMs[i].push_back(cost->wallMs);
            peakRssMb[i].push_back(cost->peakRssMb);
        }
    }
    for (std::size_t i = 0; i < Count; ++i) {
        state.counters[Contenders[i].msCounter] = median(wallMs[i]);
        state.counters[Contenders[i].rssCounter] = median(peakRssMb[i]);
    }
}

} // namespace

void registerStartUpBenchmark(std::vector<TableRow> &rows, const std::filesystem::path &programs)
{
    const std::string name = "StartUp";
    benchmark::RegisterBenchmark(name.c_str(), startUp, programs)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(Runs);
    rows.push_back({name, RowKind::StartUp, "start-up to the first painted frame"});
}
