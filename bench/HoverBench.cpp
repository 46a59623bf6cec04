// A hover over the main window's chart: finding what is under the pointer, which allocates
// nothing, and the tooltip's words made of it, which allocate their text only. On the start-up
// selection, at points where many lines cross, on a box and on empty space.
#include "bench/AllocationCounter.h"
#include "bench/Benchmarks.h"
#include "drawing/ChartHitTest.h"
#include "ui/Unit1.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

struct HoverPoint {
    const char *name;
    double x;
    double y;
};

TRect chartRect()
{
    return {0, 0, Form1->Image1->width(), Form1->Image1->height()};
}

// The point of the chart where the most lines are within reach: the dearest hover.
HoverPoint busiestPoint()
{
    const TRect rect = chartRect();
    HoverPoint busiest{"most lines within reach", 0, 0};
    std::size_t most = 0;
    for (std::int32_t y = rect.Top; y < rect.Bottom; ++y) {
        for (std::int32_t x = rect.Left; x < rect.Right; ++x) {
            const ChartHit hit = HitTestChart(rect, Form1->shownSelection(), x, y);
            if (hit.lineCount > most) {
                most = hit.lineCount;
                busiest.x = x;
                busiest.y = y;
            }
        }
    }
    return busiest;
}

template <typename Work> void countEachCall(benchmark::State &state, Work work)
{
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = allocationCount();
        work();
        allocations += allocationCount() - before;
    }
    state.counters[AllocationsCounter] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void hitTest(benchmark::State &state, HoverPoint point)
{
    const ChartSelection &selection = Form1->shownSelection();
    const TRect rect = chartRect();
    countEachCall(state, [&] {
        const ChartHit hit = HitTestChart(rect, selection, point.x, point.y);
        benchmark::DoNotOptimize(hit.lineCount);
    });
}

void hoverWords(benchmark::State &state, HoverPoint point)
{
    const ChartSelection &selection = Form1->shownSelection();
    const TRect rect = chartRect();
    countEachCall(state, [&] {
        const QString words =
            DescribeChartHit(HitTestChart(rect, selection, point.x, point.y), selection);
        benchmark::DoNotOptimize(words.data());
    });
}

} // namespace

void registerHoverBenchmarks(std::vector<TableRow> &rows)
{
    // In the chart's logical pixels, at its design size of 607 x 248.
    const std::array<HoverPoint, 3> points{{
        busiestPoint(),
        {"on a box", 60, 37},
        {"empty space", 4, 4},
    }};
    for (const HoverPoint &point : points) {
        const std::string hit = std::string("HoverHitTest/") + point.name;
        benchmark::RegisterBenchmark(hit.c_str(), hitTest, point)->Unit(benchmark::kMicrosecond);
        rows.push_back(
            {hit, RowKind::HoverHitTest, std::string("hover hit-test, ") + point.name + " (mean)"});
        const std::string words = std::string("HoverWords/") + point.name;
        benchmark::RegisterBenchmark(words.c_str(), hoverWords, point)
            ->Unit(benchmark::kMicrosecond);
        rows.push_back(
            {words, RowKind::HoverWords,
             std::string("hover hit-test and tooltip words, ") + point.name + " (mean)"});
    }
}
