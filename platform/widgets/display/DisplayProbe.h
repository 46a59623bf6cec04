// Asking a display whether it answers, before Qt starts its platform on it.
#pragma once

#include <QByteArray>
#include <QStringList>

struct xcb_connection_t;

// A connection to the X server at `display` (as DISPLAY names it), to ask whether it answers and
// lets this program in. Keep it until Qt has connected: an X server that resets when its last
// client leaves (Xvfb, as xvfb-run starts it) refuses the next one for a moment.
class TX11Connection {
public:
    explicit TX11Connection(const QByteArray &display);
    ~TX11Connection();
    TX11Connection(const TX11Connection &) = delete;
    TX11Connection &operator=(const TX11Connection &) = delete;

    bool answers() const;

private:
    // Unused where there is no X11 (Windows, the browser).
    [[maybe_unused]] xcb_connection_t *m_connection;
};

// Whether a Wayland compositor listens at `socket`: a path, or a name in XDG_RUNTIME_DIR.
bool waylandCompositorAnswers(const QByteArray &socket);

// The names of the platform plugins that Qt would find: those linked into the program, those in
// `folders`, then in its own plugin folders (QT_PLUGIN_PATH, qt.conf and the built-in one).
QStringList platformPluginNames(const QStringList &folders);
