// One run of a program as a whole process: its wall time and the peak memory it reports.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct ProcessCost {
    double wallMs = 0;
    double peakRssMb = 0;
};

// Starts the program with the arguments, the environment plus `extraEnvironment` (NAME=VALUE
// entries), reads the peak memory it reports on stdout as a VmHWM line and waits for it;
// nothing when it could not be started, did not report, or did not exit with status 0.
std::optional<ProcessCost> runProcess(const std::filesystem::path &program,
                                      const std::vector<std::string> &arguments,
                                      const std::vector<std::string> &extraEnvironment = {});
