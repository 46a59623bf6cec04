// Why the window cannot open, found before Qt starts, in the program's words.
#pragma once

#include "platform/widgets/display/DisplayProbe.h"
#include "platform/widgets/display/QtOptions.h"
#include "ui/Fault.h"

#include <memory>
#include <optional>

struct DisplayCheck {
    std::optional<TFault> fault;
    // The X server's connection that the check made, to hold until Qt has made its own.
    std::unique_ptr<TX11Connection> connection;
};

// Asks the platform that Qt is to start (its -platform or QT_QPA_PLATFORM; by default X11, or on
// Windows its own) whether it can: its plugin installed, and for X11 and Wayland a display named
// that answers. `asked` is what Qt's own options among the arguments ask.
DisplayCheck checkDisplay(const TQtPlatformOptions &asked);
