/*
 * Runs one child with its stdout on a pipe, gathers what it writes until end of file, then reaps
 * it and turns the elapsed time and the VmHWM line into a ProcessCost. The pipe is drained before
 * the wait, because a child blocked on a full pipe would never exit.
 */
#include "bench/ProcessCost.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

extern char **environ;

namespace {

// The pointers lead into the strings themselves, so the vector must outlive them and stay
// unchanged until the spawn.
std::vector<char *> pointersTo(std::vector<std::string> &strings)
{
    std::vector<char *> pointers;
    for (std::string &text : strings) {
        pointers.push_back(text.data());
    }
    return pointers;
}

} // namespace

std::optional<ProcessCost> runProcess(const std::filesystem::path &program,
                                      const std::vector<std::string> &arguments,
                                      const std::vector<std::string> &extraEnvironment)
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
    std::vector<std::string> argumentTexts{program.string()};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    std::vector<char *> argv = pointersTo(argumentTexts);
    argv.push_back(nullptr);
    // An inherited variable of the same name is not removed: the child then gets both entries, the
    // extra one first.
    std::vector<std::string> extra = extraEnvironment;
    std::vector<char *> envp = pointersTo(extra);
    for (char **variable = environ; *variable; ++variable) {
        envp.push_back(*variable);
    }
    envp.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this write end open, read() would never report end of file and the
    // loop below would hang.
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
    // Taken after the wait, so it covers the spawn, the run and the exit.
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
    const std::size_t peak = report.find("VmHWM:");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || peak == std::string::npos) {
        return std::nullopt;
    }
    // The 6 skips "VmHWM:"; strtod passes over the blanks and stops at the unit, so "VmHWM:  51200
    // kB" gives 51200, returned as 50 MB.
    const double peakKb = std::strtod(report.c_str() + peak + 6, nullptr);
    return ProcessCost{wall.count(), peakKb / 1024.0};
}
