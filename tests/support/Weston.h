// A private Wayland compositor (weston's headless backend) for one test, with its socket in a
// runtime folder of its own; it ends with the object.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace test {

class Weston {
public:
    Weston();
    ~Weston();
    Weston(const Weston &) = delete;
    Weston &operator=(const Weston &) = delete;

    // Empty when the compositor is up; otherwise why it is not.
    const QString &failure() const { return m_failure; }
    // This environment with the compositor's socket and runtime folder, and no X11 display.
    QProcessEnvironment environment() const;

private:
    QTemporaryDir m_runtime;
    QProcess m_compositor;
    QString m_failure;
};

} // namespace test
