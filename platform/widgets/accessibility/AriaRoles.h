#pragma once

#include <QAccessible>

#include <string_view>

// The WAI-ARIA role by which a browser tells a screen reader what Qt's role and states tell one
// on the desktop; empty for what the page shows as a plain element (a pane, a client area) or as
// text.
std::string_view ariaRole(QAccessible::Role role, QAccessible::State state);
