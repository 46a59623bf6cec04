// What a test needs from the machine (a server, a window manager, a tool) and could not start.
// In CI that is a failure; on a developer's machine the test is skipped, and CTest counts it as
// skipped rather than passed: main hands QtTest's result to exitCode().
#pragma once

#include <QString>

#include <source_location>

namespace test {

// True when `failure` is empty. Otherwise records the failure (CI) or a skip whose message
// begins "cannot start:"; the caller must then return at once.
[[nodiscard]] bool started(const QString &failure,
                           std::source_location where = std::source_location::current());

// What main returns for QtTest's count of failures: that count, or when nothing failed and
// started() skipped, the exit status that CTest counts as a skip (QUORVANE_SKIP_EXIT_CODE,
// which quorvane_add_test sets). A skip never handed on here fails the test at exit.
[[nodiscard]] int exitCode(int failures);

// Empty when the tool is on PATH; otherwise a reason for started() naming the Debian package
// that brings it (the tool's own name when `package` is empty).
QString missingTool(const QString &tool, const QString &package = {});

} // namespace test
