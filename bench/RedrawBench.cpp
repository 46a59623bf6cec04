// RedrawChart through the real main window at its design size, and the floor it is held
// against: clearing the same bitmap and nothing else. Between two redraws the event loop
// shows the new picture, as it does in use, outside the timed part; so every redraw starts
// with nothing pending, and a redraw pays for scheduling its own repaint.
#include "AllocationCounter.h"
#include "Benchmarks.h"
#include "Selection.h"
#include "Unit1.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int Repetitions = 5;
constexpr double MinSeconds = 0.2;

void reportAllocations(benchmark::State &state, std::uint64_t allocations) {
    state.counters[AllocationsCounter] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void clearBitmap(benchmark::State &state) {
    TImage &image = *Form1->Image1;
    TCanvas &canvas = image.Canvas();
    QCoreApplication::processEvents();
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = allocationCount();
        canvas.Brush.setStyle(TBrushStyle::bsSolid);
        canvas.Brush.setColor(clWindow);
        canvas.FillRect(canvas.ClipRect());
        allocations += allocationCount() - before;

        state.PauseTiming();
        image.update();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    reportAllocations(state, allocations);
}

void redrawChart(benchmark::State &state, const Selection &selection) {
    applySelection(selection);
    // The first redraw of a selection may allocate; the steady state is what is counted.
    RedrawChart();
    QCoreApplication::processEvents();
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = allocationCount();
        RedrawChart();
        allocations += allocationCount() - before;

        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    reportAllocations(state, allocations);
}

std::vector<Selection> redrawCases() {
    std::vector<Selection> cases;
    Selection startUp = startUpSelection();
    startUp.name += " (36 lines)";
    cases.push_back(startUp);

    Selection allRulerships = startUpSelection();
    allRulerships.name = "all five rulership systems (60 lines)";
    allRulerships.rulerships.fill(true);
    cases.push_back(allRulerships);

    for (std::size_t d = 0; d < DecanateSystemCount; ++d) {
        Selection decanates = startUpSelection();
        decanates.name = "decanates: " + std::string(DecanateSystemNames[d]) + " (36 lines)";
        decanates.rulerships.fill(false);
        decanates.decanateSystems[d] = true;
        cases.push_back(decanates);
    }

    cases.push_back(Selection{.name = "nothing ticked (no lines)"});
    return cases;
}

void configure(benchmark::internal::Benchmark &benchmark) {
    benchmark.Unit(benchmark::kMicrosecond)
        ->MinTime(MinSeconds)
        ->Repetitions(Repetitions)
        ->ReportAggregatesOnly(true);
}

} // namespace

void registerRedrawBenchmarks(std::vector<TableRow> &rows) {
    const std::string floor = "ClearBitmap";
    configure(*benchmark::RegisterBenchmark(floor.c_str(), clearBitmap));
    rows.push_back({floor, RowKind::Floor, "clear the 607 x 248 bitmap (the floor)"});

    int index = 0;
    for (const Selection &selection : redrawCases()) {
        const std::string name = "RedrawChart/" + std::to_string(index++);
        configure(*benchmark::RegisterBenchmark(name.c_str(), redrawChart, selection));
        rows.push_back({name, RowKind::Redraw, "RedrawChart, " + selection.name});
    }
}
