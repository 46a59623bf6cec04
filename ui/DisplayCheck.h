// Why the window cannot open, found before Qt starts, in the program's words.
#pragma once

#include "platform/widgets/display/DisplayProbe.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct DisplayFailure {
    int exitStatus;
    std::string line; // for stderr, without its newline
};

struct DisplayCheck {
    std::optional<DisplayFailure> failure;
    // The X server's connection that the check made, to hold until Qt has made its own.
    std::unique_ptr<TX11Connection> connection;
};

// Asks the platform that Qt is to start (its -platform or QT_QPA_PLATFORM; by default X11, or on
// Windows its own) whether it can: its plugin installed, and for X11 and Wayland a display named
// that answers. `arguments` are the program's, Qt's own options among them.
DisplayCheck checkDisplay(const std::vector<char *> &arguments);
