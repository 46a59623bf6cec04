// From a real left press on an item's tick box (the list toggles on the press) to the
// moment the chart image receives its next paint event, one toggle per iteration.
#include "bench/Benchmarks.h"
#include "bench/Median.h"
#include "bench/Selection.h"
#include "ui/Unit1.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// This fixes the iteration count and reserves the samples. Each iteration presses once, so after
// an even number of toggles a complete run leaves the box as it started.
constexpr int Toggles = 1000;
constexpr qint64 PaintTimeoutMs = 2000;

// Notes when the watched widget is next sent a paint event.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget &widget)
        : m_widget(widget)
    {
        m_widget.installEventFilter(this);
    }
    ~PaintWatch() override { m_widget.removeEventFilter(this); }
    PaintWatch(const PaintWatch &) = delete;
    PaintWatch &operator=(const PaintWatch &) = delete;

    void reset() { m_painted = false; }
    bool painted() const { return m_painted; }
    Clock::time_point paintedAt() const { return m_paintedAt; }

    // The filter sees the event before the widget does, so the time noted excludes the widget's
    // own painting. Only the first paint since reset() is stamped, and returning false lets the
    // widget paint as usual.
    bool eventFilter(QObject * /*watched*/, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_paintedAt = Clock::now();
            m_painted = true;
        }
        return false;
    }

private:
    QWidget &m_widget;
    bool m_painted = false;
    Clock::time_point m_paintedAt;
};

struct ToggleCase {
    const char *list; // the group box caption
    // A pointer to member lets the table be constexpr although Form1 exists only at run time;
    // toggleToPaint applies it to Form1.
    TCheckListBox *Ui::TForm1::*member;
    int row;
};

constexpr ToggleCase ToggleCases[] = {
    {"Signs", &Ui::TForm1::lstSigns, 0},
    {"Planets", &Ui::TForm1::lstPlanets, 3},
    {"Sign Rulerships", &Ui::TForm1::lstRulers, 0},
    {"Decanate Rulerships", &Ui::TForm1::lstDecans, 0},
};

void toggleToPaint(benchmark::State &state, ToggleCase toggle)
{
    // Benchmarks that run earlier may leave the window on another screen and the lists ticked
    // differently, so each run sets both again.
    showAtRatio(1);
    applySelection(startUpSelection().ticks);
    // Setting ticks from code draws nothing, so the chart is redrawn here, and its paint is
    // handled before the watch is installed.
    RedrawChart();
    QCoreApplication::processEvents();

    TCheckListBox &list = *(Form1->*toggle.member);
    QWidget &viewport = *list.viewport();
    const QPoint tick = list.tickBoxRect(toggle.row).center();
    PaintWatch watch(*Form1->Image1);
    std::vector<double> samples;
    samples.reserve(Toggles);

    for (auto _ : state) {
        watch.reset();
        const Clock::time_point start = Clock::now();
        QTest::mousePress(&viewport, Qt::LeftButton, Qt::NoModifier, tick);
        QElapsedTimer waited;
        waited.start();
        // If the press already led to a paint, the loop is skipped; otherwise events are pumped
        // until the paint arrives or 2000 ms have passed.
        while (!watch.painted() && waited.elapsed() < PaintTimeoutMs) {
            QCoreApplication::processEvents();
        }
        if (!watch.painted()) {
            state.SkipWithError("the chart was not repainted after a toggle");
            break;
        }
        // The end is the time stamped in the filter, so whatever processEvents() does after the
        // paint is not counted. Manual time is in seconds and the samples in microseconds: 0.004 s
        // is stored as 4000.
        const std::chrono::duration<double> latency = watch.paintedAt() - start;
        state.SetIterationTime(latency.count());
        samples.push_back(latency.count() * 1e6);
        // The release and the events it leaves are handled outside the measured span, before the
        // next reset().
        QTest::mouseRelease(&viewport, Qt::LeftButton, Qt::NoModifier, tick);
        QCoreApplication::processEvents();
    }
    // A timeout on the first toggle leaves no samples, and then no median is reported.
    if (!samples.empty()) {
        state.counters[MedianCounter] = median(samples);
    }
}

} // namespace

void registerLatencyBenchmarks(std::vector<TableRow> &rows)
{
    for (const ToggleCase &toggle : ToggleCases) {
        const std::string name = std::string("ToggleToPaint/") + toggle.list;
        benchmark::RegisterBenchmark(name.c_str(), toggleToPaint, toggle)
            ->Unit(benchmark::kMicrosecond)
            ->UseManualTime()
            ->Iterations(Toggles);
        rows.push_back({name, RowKind::Latency,
                        std::string("toggle to paint, a tick in ") + toggle.list + " (median)"});
    }
}
