// Whole-process start-up: the program's own start-up path up to the first painted frame of
// its main window, against a minimal Qt Widgets program that shows one window of the same
// size and quits at its first paint; and, to show what any text costs, the same window with
// one label. All run on the offscreen platform, one after the other, many times; the table
// takes the medians.
#include "Benchmarks.h"
#include "Median.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

extern char **environ;

namespace {

constexpr int Runs = 21;

struct ProcessCost {
    double wallMs = 0;
    double peakRssMb = 0;
};

// Starts the program, reads the peak memory it reports on stdout and waits for it; nothing
// when it could not be started, did not report, or did not exit with status 0.
std::optional<ProcessCost> runOnce(const std::filesystem::path &program, const char *argument)
{
    int output[2];
    if (pipe(output) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addclose(&actions, output[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string path = program.string();
    std::string extra = argument ? argument : "";
    char *argv[] = {path.data(), argument ? extra.data() : nullptr, nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    std::string report;
    char buffer[256];
    for (ssize_t got; spawned == 0 && (got = read(output[0], buffer, sizeof buffer)) > 0;) {
        report.append(buffer, static_cast<std::size_t>(got));
    }
    close(output[0]);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid) {
        return std::nullopt;
    }
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
    const std::size_t peak = report.find("VmHWM:");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || peak == std::string::npos) {
        return std::nullopt;
    }
    const double peakKb = std::strtod(report.c_str() + peak + 6, nullptr);
    return ProcessCost{wall.count(), peakKb / 1024.0};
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
