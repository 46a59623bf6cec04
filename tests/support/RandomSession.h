// Random sessions on the real windows: seeded mouse clicks on tick boxes, item texts and
// buttons, keyboard focus moves and Space with every modifier, an assistive technology's Toggle
// action, the Key window and the About box opened and closed. After every action the selection
// rules' invariants must hold, the action must have redrawn the chart exactly as often as it
// should, and the chart must equal a fresh render of the ticks. A failing session is cut down to
// the actions that still make it fail.
#pragma once

#include "tests/support/UserActions.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class TForm1;

namespace test {

// A check that the session adds to the built-in ones; it returns a description of what is
// wrong, or nothing.
using ExtraCheck = std::function<QString(const TForm1 &)>;

struct Failure {
    std::size_t actionIndex; // of the action after which the check failed
    QString check;           // which check, the same on every replay of the same fault
    QString detail;
};

struct SessionResult {
    std::size_t played = 0;
    std::optional<Failure> failure;
    std::vector<Action> reproduction; // the shortened actions, when it failed
};

// Plays one seeded session of `count` random actions on fresh windows; on failure, shortens it
// to a reproduction.
SessionResult playSeed(std::uint64_t seed, std::size_t count, const ExtraCheck &extra = {});

// Whether the actions, played on fresh windows, fail the same check again.
bool failsAgain(const std::vector<Action> &actions, const QString &check, const ExtraCheck &extra);

// The actions, one numbered line each.
QString describe(const std::vector<Action> &actions);

// The failed seed, its check, and the shortened reproduction.
QString report(std::uint64_t seed, const SessionResult &result);

} // namespace test
