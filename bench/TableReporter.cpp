/*
 * Gathers benchmark results without printing them as they arrive, then writes one Markdown table
 * with a verdict for each goal. ReportRuns fills two maps keyed by function name, one of results
 * and one of errors, and print only reads them, so print has to come after the runs. The order of
 * the rows given to print matters too, because a Redraw row is measured against the Floor row
 * before it. A row's kind decides which counters are read, which goal applies and how many table
 * lines it yields.
 */
#include "bench/TableReporter.h"

#include <cstdio>
#include <optional>

namespace {

// The limit is inclusive: with a floor of 50 us, a redraw of 140 us has ratio 2.80 and passes, one
// of 160 us has 3.20 and misses.
constexpr double RedrawGoal = 3.0;       // times the floor
constexpr double LatencyGoalUs = 1000.0; // toggle to paint
constexpr double StartUpTimeGoal = 1.15; // times the minimal window
constexpr double StartUpMemoryGoal = 1.10;
constexpr double RenderGoal = 1.15; // wall time and peak memory, times the minimal render

// The pattern must hold exactly one floating-point conversion, since a single double is passed.
// Text beyond 63 characters is cut off rather than written past the buffer.
std::string format(const char *pattern, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// A counter the benchmark never set reads as 0.0. The run is const, so find is used; operator[]
// would have to insert the missing name.
double counter(const benchmark::BenchmarkReporter::Run &run, const char *name)
{
    const auto found = run.counters.find(name);
    return found == run.counters.end() ? 0.0 : found->second.value;
}

// The cells of one table row, already turned into text. Callers fill them by position, so the
// fields must stay in the order of the table's columns.
struct Line {
    std::string what, measured, against, ratio, allocations, goal;
    std::string met; // "yes", "**no**", or "" for a row shown for comparison only
};

std::string verdict(bool met)
{
    return met ? "yes" : "**no**";
}

// Writes seven cells in the order of the header in print; an empty string leaves its cell blank.
void printLine(std::ostream &out, const Line &line)
{
    out << "| " << line.what << " | " << line.measured << " | " << line.against << " | "
        << line.ratio << " | " << line.allocations << " | " << line.goal << " | " << line.met
        << " |\n";
}

} // namespace

// Returning true lets the library go on to run the benchmarks; false would stop it before the
// first one.
bool TableReporter::ReportContext(const Context & /*context*/)
{
    return true;
}

// A later run replaces an earlier one of the same name, so after several repetitions the median,
// which the library reports after them, is what stays. Other aggregates, such as the mean, are
// dropped.
void TableReporter::ReportRuns(const std::vector<Run> &runs)
{
    for (const Run &run : runs) {
        const std::string name = run.run_name.function_name;
        if (run.error_occurred) {
            m_errors[name] = run.error_message;
        } else if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
            m_results.insert_or_assign(name, run);
        }
    }
    // One progress dot for each call, sent to stderr so that it stays out of a table written to
    // stdout.
    std::fputc('.', stderr);
}

// A row with neither an error nor a result is left out and does not count as a miss, so a run
// filtered down to a few benchmarks can still return true.
bool TableReporter::print(const std::vector<TableRow> &rows, std::ostream &out) const
{
    out << "\n| what | measured | against | ratio | heap allocations | goal | met |\n"
        << "|---|---|---|---|---|---|---|\n";
    bool allMet = true;
    // Stays empty until a Floor row with a result is reached. A Redraw row met before that has no
    // ratio and so misses its goal.
    std::optional<double> floorUs;
    for (const TableRow &row : rows) {
        // Errors are looked up first because a benchmark can be in both maps, when one repetition
        // failed and another gave a result; the failure then decides the row.
        if (const auto error = m_errors.find(row.benchmark); error != m_errors.end()) {
            printLine(out, {row.label, "failed: " + error->second, "", "", "", "", verdict(false)});
            allMet = false;
            continue;
        }
        const auto found = m_results.find(row.benchmark);
        if (found == m_results.end()) {
            continue; // filtered out
        }
        const Run &run = found->second;
        // Verdicts compare this with exactly zero, not with the rounded text: 0.004 is shown as
        // 0.00 and still misses a goal of 0 allocations.
        const double allocations = counter(run, AllocationsCounter);
        switch (row.kind) {
        // The floor is its own reference, so its ratio is the fixed text 1.00 and only its
        // allocations are judged.
        case RowKind::Floor:
            floorUs = counter(run, MedianCounter);
            printLine(out,
                      {row.label, format("%.1f us", *floorUs), "", "1.00",
                       format("%.2f", allocations), "0 allocations", verdict(allocations == 0)});
            allMet = allMet && allocations == 0;
            break;
        case RowKind::Redraw: {
            const double us = counter(run, MedianCounter);
            const std::optional<double> ratio =
                floorUs ? std::optional<double>(us / *floorUs) : std::nullopt;
            // The ratio is tested for presence before it is read, so a missing floor gives a miss
            // instead of reading an empty optional.
            const bool met = allocations == 0 && ratio && *ratio <= RedrawGoal;
            printLine(out, {row.label, format("%.1f us", us),
                            floorUs ? format("%.1f us floor", *floorUs) : "no floor",
                            ratio ? format("%.2f", *ratio) : "", format("%.2f", allocations),
                            format("<= %.0f x floor, 0 allocations", RedrawGoal), verdict(met)});
            allMet = allMet && met;
            break;
        }
        case RowKind::Latency: {
            const double us = counter(run, MedianCounter);
            // Unlike the ratio goals, this limit is exclusive. The cell is rounded to whole
            // microseconds, so 999.6 is shown as 1000 us and still passes.
            const bool met = us < LatencyGoalUs;
            printLine(out, {row.label, format("%.0f us", us), "", "", "",
                            format("< %.0f us", LatencyGoalUs), verdict(met)});
            allMet = allMet && met;
            break;
        }
        case RowKind::HoverHitTest:
        case RowKind::HoverWords: {
            // Only the hit-test is held to a goal; the words allocate their text.
            const bool words = row.kind == RowKind::HoverWords;
            const bool met = words || allocations == 0;
            // The time comes from the run itself, not from a counter, and is in the run's own time
            // unit; the "us" printed here is right only if the benchmark reports in microseconds.
            printLine(out, {row.label, format("%.2f us", run.GetAdjustedRealTime()), "", "",
                            format("%.2f", allocations), words ? "for comparison" : "0 allocations",
                            words ? "" : verdict(met)});
            allMet = allMet && met;
            break;
        }
        // One result gives two table lines, time and memory, each with its own verdict; both must
        // pass. Against a minimal 40 ms, 45 ms passes and 47 ms misses.
        case RowKind::Render: {
            const double ms = counter(run, ProgramMsCounter);
            const double minimalMs = counter(run, MinimalMsCounter);
            const double rss = counter(run, ProgramRssCounter);
            const double minimalRss = counter(run, MinimalRssCounter);
            const bool timeMet = ms <= RenderGoal * minimalMs;
            const bool memoryMet = rss <= RenderGoal * minimalRss;
            const std::string goal = format("<= %.2f x minimal", RenderGoal);
            printLine(out, {row.label + ", wall time (median)", format("%.1f ms", ms),
                            format("%.1f ms minimal render", minimalMs),
                            format("%.2f", ms / minimalMs), "", goal, verdict(timeMet)});
            printLine(out, {row.label + ", peak RSS (median)", format("%.1f MB", rss),
                            format("%.1f MB minimal render", minimalRss),
                            format("%.2f", rss / minimalRss), "", goal, verdict(memoryMet)});
            allMet = allMet && timeMet && memoryMet;
            break;
        }
        // Gives four table lines, of which only the first two are judged. Memory has the tighter
        // limit: 68 MB against 60 MB is 1.13, which would do for time but misses the 1.10 for
        // memory.
        case RowKind::StartUp: {
            const double ms = counter(run, ProgramMsCounter);
            const double minimalMs = counter(run, MinimalMsCounter);
            const double textMs = counter(run, TextMsCounter);
            const double rss = counter(run, ProgramRssCounter);
            const double minimalRss = counter(run, MinimalRssCounter);
            const double textRss = counter(run, TextRssCounter);
            const std::string minimalTime = format("%.1f ms minimal window", minimalMs);
            const std::string minimalMemory = format("%.1f MB minimal window", minimalRss);
            const bool timeMet = ms <= StartUpTimeGoal * minimalMs;
            const bool memoryMet = rss <= StartUpMemoryGoal * minimalRss;
            printLine(out, {row.label + ", wall time (median)", format("%.1f ms", ms), minimalTime,
                            format("%.2f", ms / minimalMs), "",
                            format("<= %.2f x minimal", StartUpTimeGoal), verdict(timeMet)});
            printLine(out, {row.label + ", peak RSS (median)", format("%.1f MB", rss),
                            minimalMemory, format("%.2f", rss / minimalRss), "",
                            format("<= %.2f x minimal", StartUpMemoryGoal), verdict(memoryMet)});
            // These two lines set the cost of text beside the program's figures. Their verdict is
            // blank and they leave allMet alone.
            printLine(out, {"the minimal window with one text label, wall time (median)",
                            format("%.1f ms", textMs), minimalTime,
                            format("%.2f", textMs / minimalMs), "", "for comparison", ""});
            printLine(out, {"the minimal window with one text label, peak RSS (median)",
                            format("%.1f MB", textRss), minimalMemory,
                            format("%.2f", textRss / minimalRss), "", "for comparison", ""});
            allMet = allMet && timeMet && memoryMet;
            break;
        }
        }
    }
    return allMet;
}
