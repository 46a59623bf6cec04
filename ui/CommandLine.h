// The program's command line, read before any display is touched.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One --signs, --planets, --systems or --decanates, applied in the order given.
struct SelectionStep {
    enum class List : std::uint8_t { Signs, Planets, Systems, Decanates };
    enum class Choice : std::uint8_t { Names, All, None };
    List list = List::Signs;
    Choice choice = Choice::Names;
    // Indices into the list, in the order typed.
    std::vector<std::size_t> items;
};

// A chart to draw without a window: to a PNG, SVG or PDF file, as words on stdout, or both.
struct RenderRequest {
    std::string imagePath; // empty: no image
    bool describe = false;
    int scale = 1;
    std::vector<SelectionStep> steps;
};

struct CommandLine {
    // Set: the program ends at once with this status.
    std::optional<int> exitStatus;
    // Set: the chart is drawn without a display and the program ends.
    std::optional<RenderRequest> render;
};

// Reads the arguments (Qt's own options, such as -platform or -display, pass through to Qt).
// Prints the usage or the version on stdout, or one line naming a wrong argument on stderr, and
// gives the exit status then; gives neither status nor render when the window is to open.
CommandLine readCommandLine(int argc, char **argv);
