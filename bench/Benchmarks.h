// The program's benchmarks, registered with Google Benchmark, and the rows of the one table
// that the bench command prints from their results.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

// What a row shows and which goal it is held to.
enum class RowKind { Floor, Redraw, Latency, StartUp, Render, HoverHitTest, HoverWords };

struct TableRow {
    std::string benchmark; // the name it is registered under
    RowKind kind;
    std::string label; // what the table calls it
};

// Counters that the benchmarks report and the table reads.
inline constexpr const char *AllocationsCounter = "allocations";
inline constexpr const char *MedianCounter = "median_us";
inline constexpr const char *ProgramMsCounter = "program_ms";
inline constexpr const char *MinimalMsCounter = "minimal_ms";
inline constexpr const char *ProgramRssCounter = "program_rss_mb";
inline constexpr const char *MinimalRssCounter = "minimal_rss_mb";
inline constexpr const char *TextMsCounter = "text_ms";
inline constexpr const char *TextRssCounter = "text_rss_mb";

// The device pixel ratios of the offscreen screens that main sets up, side by side; the first
// is the primary screen.
inline constexpr std::array<double, 3> ScreenRatios{1, 1.5, 2};

// Moves the main window to the screen of that ratio, where the chart is drawn again at once.
void showAtRatio(double ratio);

// Each registers its benchmarks and appends their rows. The redraw and latency benchmarks
// drive Form1, which must exist and be shown; the start-up benchmark starts the programs
// found in `programs`.
void registerRedrawBenchmarks(std::vector<TableRow> &rows);
void registerLatencyBenchmarks(std::vector<TableRow> &rows);
// On Form1's chart as it was last drawn.
void registerHoverBenchmarks(std::vector<TableRow> &rows);
void registerStartUpBenchmark(std::vector<TableRow> &rows, const std::filesystem::path &programs);
// The program's --render, and the minimal render found in `programs`.
void registerRenderBenchmark(std::vector<TableRow> &rows, const std::filesystem::path &programs);
