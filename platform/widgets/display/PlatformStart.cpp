#include "platform/widgets/display/PlatformStart.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

const char *environment(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// The program's name and what Qt said while its platform started, in order.
std::string program;
std::vector<std::string> heldMessages;
QtMessageHandler previousHandler = nullptr;
int savedStderr = -1;
std::FILE *heldStderr = nullptr;

void restoreStderr()
{
    if (savedStderr < 0) {
        return;
    }
    std::fflush(stderr);
    dup2(savedStderr, STDERR_FILENO);
    close(savedStderr);
    savedStderr = -1;
    std::fclose(heldStderr);
    heldStderr = nullptr;
}

void holdMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    heldMessages.push_back(message.toStdString());
    if (type == QtFatalMsg) {
        restoreStderr();
        const std::string &first = heldMessages.front();
        std::fprintf(stderr, "%s: cannot start: %s\n", program.c_str(),
                     first.substr(0, first.find('\n')).c_str());
        std::_Exit(1);
    }
}

} // namespace

TPlatformStart::TPlatformStart(std::string programName)
{
    program = std::move(programName);
    heldMessages.clear();
    previousHandler = qInstallMessageHandler(holdMessage);
    // Libraries beneath Qt (libwayland) write to stderr directly.
    std::fflush(stderr);
    heldStderr = std::tmpfile();
    savedStderr = heldStderr ? dup(STDERR_FILENO) : -1;
    if (savedStderr >= 0) {
        dup2(fileno(heldStderr), STDERR_FILENO);
    } else if (heldStderr) {
        std::fclose(heldStderr);
        heldStderr = nullptr;
    }
}

TPlatformStart::~TPlatformStart()
{
    restoreStderr();
    qInstallMessageHandler(previousHandler);
    heldMessages.clear();
}

const char *TPlatformStart::defaultPlatform()
{
#if defined(Q_OS_WIN)
    return "windows";
#elif defined(Q_OS_WASM)
    return "wasm";
#else
    return "xcb";
#endif
}

QByteArray TPlatformStart::platformToAsk(const TQtPlatformOptions &asked)
{
    if (environment("QT_QPA_PLATFORM") || !asked.platform.isEmpty()) {
        return {};
    }
#ifdef Q_OS_WIN
    // Qt's FreeType engine, not GDI's or DirectWrite's: the glyphs are then FreeType's own, as
    // on Linux, and the chart's labels the same pixels on both.
    return QByteArrayLiteral("windows:fontengine=freetype");
#else
    if (!environment("DISPLAY") && asked.display.isEmpty() && environment("WAYLAND_DISPLAY")) {
        return QByteArrayLiteral("wayland");
    }
    return {};
#endif
}
