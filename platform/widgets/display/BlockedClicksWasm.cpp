#include "platform/widgets/display/BlockedClicks.h"

// In the browser Qt's own window stack raises the modal window; the page has no native events.
bool TBlockedClicks::nativeEventFilter(const QByteArray &, void *, qintptr *)
{
    return false;
}
