// What the window system under the program lets it know and do with its own windows.
#pragma once

// On Wayland the compositor places every window, tells a client nothing when it minimises one,
// and may turn down a client's request to activate one.
bool onWayland();
