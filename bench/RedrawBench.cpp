// RedrawChart through the real main window at its design size, on screens of device pixel
// ratio 1, 1.5 and 2, and the floor it is held against at each: clearing the same bitmap and
// nothing else. After each call the event loop shows
// the new picture, as it does in use, outside the timed part. Each redraw starts as it does in
// the program, where it always follows a change to a list or a button that has already
// scheduled the window's repaint; the redraw's own request then joins that one. Each call is
// timed on its own and the table takes the median.
#include "bench/AllocationCounter.h"
#include "bench/Benchmarks.h"
#include "bench/Median.h"
#include "bench/Selection.h"
#include "ui/Unit1.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Repetitions of each benchmark are spread through the run, between those of the others, so
// that a slow spell of the machine does not fall on one of them only.
constexpr int Repetitions = 9;
constexpr int Calls = 300;

// Untimed, calls `prepare`; times the call of `work` and counts the heap allocations it makes;
// then, untimed, calls `beforePaint` and lets the event loop paint.
template <typename Prepare, typename Work, typename BeforePaint>
void measureEachCall(benchmark::State &state, Prepare prepare, Work work, BeforePaint beforePaint)
{
    std::vector<double> samples;
    samples.reserve(Calls);
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        prepare();
        const std::uint64_t before = allocationCount();
        const Clock::time_point start = Clock::now();
        work();
        const Clock::time_point end = Clock::now();
        allocations += allocationCount() - before;
        beforePaint();
        QCoreApplication::processEvents();

        const std::chrono::duration<double> elapsed = end - start;
        state.SetIterationTime(elapsed.count());
        samples.push_back(elapsed.count() * 1e6);
    }
    state.counters[MedianCounter] = median(samples);
    state.counters[AllocationsCounter] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void clearBitmap(benchmark::State &state, double ratio)
{
    showAtRatio(ratio);
    TImage &image = *Form1->Image1;
    TBitmapCanvas &canvas = image.Canvas();
    QCoreApplication::processEvents();
    measureEachCall(
        state, [] {},
        [&] {
            canvas.Brush.setStyle(TBrushStyle::bsSolid);
            canvas.Brush.setColor(clWindow);
            canvas.FillRect(canvas.ClipRect());
        },
        // Shown like a redraw, so that both start from the same state of the caches.
        [&] { image.update(); });
}

void redrawChart(benchmark::State &state, double ratio, const NamedSelection &selection)
{
    showAtRatio(ratio);
    applySelection(selection.ticks);
    Form1->setChartStyle(selection.style);
    // The first redraw of a selection may allocate; the steady state is what is counted.
    RedrawChart();
    QCoreApplication::processEvents();
    // What a tick change does before its handler redraws: the list schedules its repaint.
    const auto changeTheList = [] { Form1->lstSigns->viewport()->update(); };
    measureEachCall(state, changeTheList, RedrawChart, [] {});
    // The other benchmarks, whose runs come between these, measure the original chart.
    Form1->setChartStyle(ChartStyle::Original);
}

std::vector<NamedSelection> redrawCases()
{
    std::vector<NamedSelection> cases;
    NamedSelection startUp = startUpSelection();
    startUp.name += " (36 lines)";
    cases.push_back(startUp);

    NamedSelection allRulerships = startUpSelection();
    allRulerships.name = "all five rulership systems (60 lines)";
    allRulerships.ticks.RulershipSelected.fill(true);
    cases.push_back(allRulerships);

    for (std::size_t d = 0; d < DecanateSystemCount; ++d) {
        NamedSelection decanates = startUpSelection();
        decanates.name = "decanates: " + std::string(DecanateSystemNames[d]) + " (36 lines)";
        decanates.ticks.RulershipSelected.fill(false);
        decanates.ticks.DecanateSystemSelected[d] = true;
        cases.push_back(decanates);
    }

    // The patterned styles: every line dashed and every stripe hatched.
    NamedSelection distinct = startUp;
    distinct.name += ", distinct colours";
    distinct.style = ChartStyle::Distinct;
    cases.push_back(distinct);
    NamedSelection mono = allRulerships;
    mono.name += ", black and white";
    mono.style = ChartStyle::Mono;
    cases.push_back(mono);

    cases.push_back(NamedSelection{.name = "nothing ticked (no lines)", .ticks = {}});
    return cases;
}

void configure(benchmark::internal::Benchmark &benchmark)
{
    benchmark.Unit(benchmark::kMicrosecond)
        ->UseManualTime()
        ->Iterations(Calls)
        ->Repetitions(Repetitions)
        ->ReportAggregatesOnly(true);
}

} // namespace

void showAtRatio(double ratio)
{
    const auto *at = std::find(ScreenRatios.begin(), ScreenRatios.end(), ratio);
    QScreen *screen = QGuiApplication::screens().value(at - ScreenRatios.begin());
    if (screen && Form1->windowHandle()->screen() != screen) {
        Form1->windowHandle()->setScreen(screen);
        QCoreApplication::processEvents();
    }
}

void registerRedrawBenchmarks(std::vector<TableRow> &rows)
{
    for (const double ratio : ScreenRatios) {
        // Every selection at ratio 1; at the others, the start-up one, the most lines, the
        // patterned styles and none.
        std::vector<NamedSelection> selections = redrawCases();
        if (ratio != 1) {
            const std::size_t last = selections.size() - 1;
            selections = {selections[0], selections[1], selections[last - 2], selections[last - 1],
                          selections[last]};
        }
        const std::string at =
            ratio == 1 ? "" : "/" + QByteArray::number(ratio).toStdString() + "x";
        const std::string where =
            ratio == 1 ? "" : ", at ratio " + QByteArray::number(ratio).toStdString();
        const std::string floor = "ClearBitmap" + at;
        configure(*benchmark::RegisterBenchmark(floor.c_str(), clearBitmap, ratio));
        const QSize size = QSize(607, 248) * ratio;
        rows.push_back({floor, RowKind::Floor,
                        "clear the " + std::to_string(size.width()) + " x " +
                            std::to_string(size.height()) + " bitmap (the floor" + where + ")"});
        int index = 0;
        for (const NamedSelection &selection : selections) {
            const std::string name = "RedrawChart" + at + "/" + std::to_string(index++);
            configure(*benchmark::RegisterBenchmark(name.c_str(), redrawChart, ratio, selection));
            rows.push_back({name, RowKind::Redraw, "RedrawChart, " + selection.name + where});
        }
    }
}
