#include "Startup.h"

#include "AppId.h"
#include "CommandLine.h"
#include "DisplayCheck.h"
#include "FontCheck.h"
#include "Fonts.h"
#include "Forms.h"
#include "PlatformStart.h"
#include "RenderChart.h"
#include "StandardStreams.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include <QApplication>
#include <QIcon>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

// The platform starts inside the QApplication's constructor; a failure there ends the program.
std::unique_ptr<QApplication> startApplication(int &argc, char **&argv)
{
    const TPlatformStart platformStart("quorvane");
    return std::make_unique<QApplication>(argc, argv);
}

// What was printed must have reached its file: a full disk is a failure, not a success.
int withOutputWritten(int status)
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::fprintf(stderr, "quorvane: cannot write to the standard output: %s\n",
                     std::strerror(errno));
        return 1;
    }
    return status;
}

// Prints what the command line gave and returns its status.
int ended(const CommandLine &commandLine)
{
    std::fputs(commandLine.out.c_str(), stdout);
    if (!commandLine.error.empty()) {
        std::fprintf(stderr, "%s\n", commandLine.error.c_str());
    }
    return withOutputWritten(*commandLine.exitStatus);
}

// The usage, the version, or a chart drawn or described: no display, no window.
int runWithoutWindow(int argc, char **argv)
{
    const CommandLine commandLine = readCommandLine(argumentBytes(argc, argv));
    if (commandLine.exitStatus) {
        return ended(commandLine);
    }
    return withOutputWritten(renderChart(*commandLine.render, argv[0]));
}

} // namespace

int runProgram(int &argc, char **argv)
{
    prepareStandardStreams();
    if (asksForNoWindow(argc, argv)) {
        return runWithoutWindow(argc, argv);
    }
    // A fault in our own options is told before any display is looked for.
    if (const CommandLine early = readCommandLine(argumentBytes(argc, argv), QtOptions::Among);
        early.exitStatus) {
        return ended(early);
    }
    std::vector<char *> arguments =
        TPlatformStart::withPlatformChosen(std::vector<char *>(argv, argv + argc));
    DisplayCheck display = checkDisplay(arguments);
    if (display.failure) {
        std::fprintf(stderr, "%s\n", display.failure->line.c_str());
        return display.failure->exitStatus;
    }
    int argumentCount = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    char **argumentValues = arguments.data();
    const std::unique_ptr<QApplication> application =
        startApplication(argumentCount, argumentValues);
    display.connection.reset();
    // Qt has taken its own options out of the arguments; what is left is ours.
    const CommandLine commandLine = readCommandLine(argumentBytes(argumentCount, argumentValues));
    if (commandLine.exitStatus) {
        return ended(commandLine);
    }
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    // Wayland matches the windows to the installed menu entry by this name.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(AppId));
    // From the installed icon theme; a build that is not installed has none.
    QApplication::setWindowIcon(QIcon::fromTheme(QString::fromLatin1(AppId)));
    installUiFont();

    TForm1 form1;
    // Owned by the main window: the window system keeps them with it and above it.
    TAboutBox aboutBox(&form1);
    TKeyBox keyBox(&form1);
    if (uiFontIsStandIn()) {
        reportTextsCutOff(keyBox);
    }
    centerOnScreen(form1);
    form1.show();
    return QApplication::exec();
}
