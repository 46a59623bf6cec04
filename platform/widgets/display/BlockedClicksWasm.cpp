#include "platform/widgets/display/BlockedClicks.h"

// In the browser Qt's own window stack raises the modal window; the page has no native events.
std::unique_ptr<QAbstractNativeEventFilter>
blockedClicksFilter(QWidget &, std::function<bool(const QWindow &)>, std::function<void()>)
{
    return nullptr;
}
