// Runs every benchmark of the program and prints one table. Google Benchmark's own flags
// work, for example --benchmark_filter=Redraw or --benchmark_out=results.json.
#include "bench/Benchmarks.h"
#include "bench/TableReporter.h"
#include "tests/support/OffscreenScreens.h"
#include "ui/Fonts.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char *argv[])
{
    // No display is needed; the numbers are taken on the platform the tests use too, with a
    // screen of each ratio measured.
    QTemporaryDir folder;
    if (!test::useOffscreenScreens(folder, ScreenRatios)) {
        std::cerr << "quorvane_bench: cannot write the screens' configuration\n";
        return 1;
    }
    // Repetitions run in random order, interleaved with other benchmarks; a flag on the
    // command line still overrides this.
    std::vector<char *> arguments(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        return 2;
    }

    std::vector<TableRow> rows;
    const std::filesystem::path programs =
        std::filesystem::read_symlink("/proc/self/exe").parent_path();
    registerStartUpBenchmark(rows, programs);
    registerRenderBenchmark(rows, programs);

    QApplication application(count, arguments.data());
    // The programs whose start-up is measured get the plain platform, one screen at ratio 1.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    installUiFont();
    TForm1 form;
    form.show();
    QApplication::setActiveWindow(&form);
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::cerr << "quorvane_bench: the main window was never shown\n";
        return 1;
    }
    registerRedrawBenchmarks(rows);
    registerLatencyBenchmarks(rows);
    registerHoverBenchmarks(rows);

    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const bool allMet = reporter.print(rows, std::cout);
    std::cout << (allMet ? "\nEvery goal is met.\n" : "\nSome goals are missed.\n");
    return 0;
}
