// The program's three windows as its start-up makes them, for tests that drive all of them.
#pragma once

#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <memory>

namespace test {

// The main window, the About box and the Key window (both owned by the main window), created in
// that order, then the main window shown; they are destroyed in the reverse order.
struct ProgramWindows {
    ProgramWindows();

    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();
    std::unique_ptr<TAboutBox> about = std::make_unique<TAboutBox>(form.get());
    std::unique_ptr<TKeyBox> key = std::make_unique<TKeyBox>(form.get());
    // Whether the main window became active after it was shown.
    bool ready = false;
};

} // namespace test
