#include "Startup.h"

#include "AppId.h"
#include "CommandLine.h"
#include "Display.h"
#include "FontCheck.h"
#include "Fonts.h"
#include "Forms.h"
#include "RenderChart.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include <QApplication>
#include <QIcon>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// The platform starts inside the QApplication's constructor; a failure there ends the program.
std::unique_ptr<QApplication> startApplication(int &argc, char **&argv)
{
    const TPlatformStart platformStart;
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

} // namespace

int runProgram(int &argc, char **argv)
{
    const CommandLine commandLine = readCommandLine(argc, argv);
    if (commandLine.exitStatus) {
        return withOutputWritten(*commandLine.exitStatus);
    }
    if (commandLine.render) {
        return withOutputWritten(renderChart(*commandLine.render, argv[0]));
    }
    std::vector<char *> arguments =
        TPlatformStart::withPlatformChosen(std::vector<char *>(argv, argv + argc));
    int argumentCount = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    char **argumentValues = arguments.data();
    const std::unique_ptr<QApplication> application =
        startApplication(argumentCount, argumentValues);
    // The layout is drawn for reading from left to right; neither -reverse nor a right-to-left
    // language mirrors it.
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
