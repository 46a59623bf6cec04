#pragma once

// Where Qt's platform leaves out what a desktop gives screen reader and keyboard users, as in the
// browser, brings it: a bridge between Qt's accessibility and the system's, and the keyboard
// handed back to the window beneath one that closes. Elsewhere Qt's own bridge (AT-SPI, UI
// Automation) and the window manager do both, and this does nothing. Needs the application
// object; calling it again does nothing.
void startPlatformBridge();
