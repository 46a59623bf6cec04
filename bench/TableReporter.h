// Collects the results of every benchmark quietly and prints them as one table, with the
// ratios to their floors and the goals each figure is held to.
#pragma once

#include "bench/Benchmarks.h"

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

class TableReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context &context) override;
    void ReportRuns(const std::vector<Run> &runs) override;

    // A Markdown table; returns false when a benchmark failed or a goal is missed.
    bool print(const std::vector<TableRow> &rows, std::ostream &out) const;

private:
    std::map<std::string, Run> m_results; // by benchmark name: the median, or the only run
    std::map<std::string, std::string> m_errors;
};
