// Preloaded into a program that says nothing of its memory (the program's --render): as the
// process exits it writes its peak resident memory on stdout, as the VmHWM line of
// /proc/self/status. The parent cannot take it from wait4: a child started by posix_spawn
// begins in the parent's memory, whose peak would then count as the child's.
#include <fcntl.h>
#include <unistd.h>

#include <cstring>

namespace {

void writePeak()
{
    char status[4096];
    const int file = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    const ssize_t size = file < 0 ? -1 : read(file, status, sizeof status - 1);
    if (file >= 0) {
        close(file);
    }
    if (size <= 0) {
        return;
    }
    status[size] = '\0';
    const char *line = std::strstr(status, "VmHWM:");
    if (!line) {
        return;
    }
    const char *end = std::strchr(line, '\n');
    const std::size_t length = end ? static_cast<std::size_t>(end - line + 1) : std::strlen(line);
    [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, line, length);
}

// Destroyed after main has returned, when the process's peak is reached.
struct AtExit {
    AtExit() = default;
    AtExit(const AtExit &) = delete;
    AtExit &operator=(const AtExit &) = delete;
    ~AtExit() { writePeak(); }
} atExit;

} // namespace
