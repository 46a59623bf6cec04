// The chart drawn from the command line, as a whole process: `quorvane --render FILE.png`
// against a minimal Qt Gui program that draws on an image of the same size and saves it as a
// PNG file. Both report their peak memory through the preloaded probe and run one after the
// other, many times; the table takes the medians.
#include "bench/Benchmarks.h"
#include "bench/Median.h"
#include "bench/ProcessCost.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int Runs = 21;

struct Contender {
    std::filesystem::path program;
    std::vector<std::string> arguments;
};

void render(benchmark::State &state, const std::filesystem::path &programs)
{
    const QTemporaryDir folder;
    const std::string output = folder.filePath(QStringLiteral("chart.png")).toStdString();
    const std::array<Contender, 2> contenders{
        Contender{QUORVANE_PROGRAM, {"--render", output}},
        Contender{programs / "render_minimal", {output}},
    };
    const std::vector<std::string> probe{std::string("LD_PRELOAD=") + PEAK_PROBE};
    std::array<std::vector<double>, 2> wallMs, peakRssMb;
    // One untimed run each, so that neither pays alone for loading files from disk.
    for (const Contender &contender : contenders) {
        if (!folder.isValid() || !runProcess(contender.program, contender.arguments, probe)) {
            state.SkipWithError("a render program failed to run");
            return;
        }
    }
    for (auto _ : state) {
        for (std::size_t i = 0; i < contenders.size(); ++i) {
            const std::optional<ProcessCost> cost =
                runProcess(contenders[i].program, contenders[i].arguments, probe);
            if (!cost) {
                state.SkipWithError("a render program failed to run");
                return;
            }
            if (i == 0) {
                state.SetIterationTime(cost->wallMs / 1000.0);
            }
            wallMs[i].push_back(cost->wallMs);
            peakRssMb[i].push_back(cost->peakRssMb);
        }
    }
    state.counters[ProgramMsCounter] = median(wallMs[0]);
    state.counters[ProgramRssCounter] = median(peakRssMb[0]);
    state.counters[MinimalMsCounter] = median(wallMs[1]);
    state.counters[MinimalRssCounter] = median(peakRssMb[1]);
}

} // namespace

void registerRenderBenchmark(std::vector<TableRow> &rows, const std::filesystem::path &programs)
{
    const std::string name = "Render";
    benchmark::RegisterBenchmark(name.c_str(), render, programs)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(Runs);
    rows.push_back({name, RowKind::Render, "--render of a PNG at scale 1"});
}
