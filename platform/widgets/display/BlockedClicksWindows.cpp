#include "platform/widgets/display/BlockedClicks.h"

// Windows itself activates the modal window when the user clicks a window it blocks.
std::unique_ptr<QAbstractNativeEventFilter>
blockedClicksFilter(QWidget &, std::function<bool(const QWindow &)>, std::function<void()>)
{
    return nullptr;
}
