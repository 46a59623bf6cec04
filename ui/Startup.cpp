#include "Startup.h"

#include "AppId.h"
#include "CommandLine.h"
#include "DisplayCheck.h"
#include "FontCheck.h"
#include "Fonts.h"
#include "Forms.h"
#include "Language.h"
#include "Output.h"
#include "PlatformStart.h"
#include "RenderChart.h"
#include "StandardStreams.h"
#include "StyleSetting.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include <QApplication>
#include <QIcon>

#include <array>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The platform starts inside the QApplication's constructor; a failure there ends the program.
std::unique_ptr<QApplication> startApplication(int &argc, char **&argv)
{
    const TPlatformStart platformStart("quorvane");
    return std::make_unique<QApplication>(argc, argv);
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

// What is said before the application of the window or of the drawing starts (the usage, a
// fault in the command line, a display that does not answer) is said in the program's language
// too: translations need an application to be installed in, and the folder they are in is found
// from the program's, so one without a platform stands in meanwhile.
class TEarlyApplication {
public:
    explicit TEarlyApplication(char *programName)
        : m_argv{programName, nullptr}
        , m_application(m_argc, m_argv.data())
    {
    }

private:
    int m_argc = 1;
    std::array<char *, 2> m_argv;
    QCoreApplication m_application;
};

QtMessageHandler qtsHandler = nullptr;

// Drawing a script that the program's face lacks (Devanagari), Qt says that the face has no
// OpenType tables for it before it takes a face that has them: that fallback is what is meant,
// and nobody is to be told of it.
void withoutFallbackNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("  OpenType support missing for "))) {
        return;
    }
    if (qtsHandler) {
        qtsHandler(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
}

// The usage, the version, or a chart drawn or described: no display, no window.
int runWithoutWindow(int argc, char **argv, std::unique_ptr<TEarlyApplication> early,
                     TLanguage &language)
{
    const CommandLine commandLine = readCommandLine(argumentBytes(argc, argv));
    if (commandLine.exitStatus) {
        return ended(commandLine);
    }
    early.reset();
    return renderChart(*commandLine.render, argv[0], language);
}

} // namespace

int runProgram(int &argc, char **argv)
{
    prepareStandardStreams();
    auto early = std::make_unique<TEarlyApplication>(argv[0]);
    TLanguage language;
    language.choose(languageAsked(argumentBytes(argc, argv)));
    language.install();
    if (asksForNoWindow(argc, argv)) {
        return runWithoutWindow(argc, argv, std::move(early), language);
    }
    // A fault in our own options is told before any display is looked for.
    if (const CommandLine faults = readCommandLine(argumentBytes(argc, argv), QtOptions::Among);
        faults.exitStatus) {
        return ended(faults);
    }
    std::vector<char *> arguments =
        TPlatformStart::withPlatformChosen(std::vector<char *>(argv, argv + argc));
    DisplayCheck display = checkDisplay(arguments);
    if (display.failure) {
        std::fprintf(stderr, "%s\n", display.failure->line.c_str());
        return display.failure->exitStatus;
    }
    early.reset();
    qtsHandler = qInstallMessageHandler(withoutFallbackNotes);
    int argumentCount = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    char **argumentValues = arguments.data();
    const std::unique_ptr<QApplication> application =
        startApplication(argumentCount, argumentValues);
    display.connection.reset();
    language.install();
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
    // The style chosen last time; the selection starts afresh.
    form1.setChartStyle(rememberedStyle());
    if (uiFontIsStandIn() || language.code() != TLanguage::English) {
        reportTextsCutOff(keyBox);
    }
    centerOnScreen(form1);
    form1.show();
    return QApplication::exec();
}
