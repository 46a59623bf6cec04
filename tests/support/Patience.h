// How long a test waits for an event from another process (a server, a window manager, the
// program itself) before it calls it lost: long, since a loaded machine is slow, and waiting for
// an event costs nothing once it comes.
#pragma once

namespace test {

inline constexpr int Patience = 30000;

} // namespace test
