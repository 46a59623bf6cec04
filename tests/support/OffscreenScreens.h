// Screens of several device pixel ratios on Qt's offscreen platform, side by side, as a
// desktop with mixed monitors offers them.
#pragma once

#include <span>

class QTemporaryDir;

namespace test {

// Describes one 1600 x 1200 screen per ratio in a configuration file in `folder` and makes the
// offscreen platform read it; call it before the application object is made. False when the
// file cannot be written.
bool useOffscreenScreens(const QTemporaryDir &folder, std::span<const double> ratios);

} // namespace test
