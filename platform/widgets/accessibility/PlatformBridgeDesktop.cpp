#include "platform/widgets/accessibility/PlatformBridge.h"

// Qt's own bridge starts with its platform plugin and finds the screen reader itself.
void startPlatformBridge() {}
