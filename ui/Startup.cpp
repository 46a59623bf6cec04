#include "ui/Startup.h"

#include "platform/faces/Faces.h"
#include "platform/widgets/controls/Forms.h"
#include "platform/widgets/display/PlatformStart.h"
#include "platform/widgets/system/StandardStreams.h"
#include "ui/AppId.h"
#include "ui/CommandLine.h"
#include "ui/DisplayCheck.h"
#include "ui/Fault.h"
#include "ui/FontCheck.h"
#include "ui/Fonts.h"
#include "ui/Language.h"
#include "ui/Output.h"
#include "ui/PageLink.h"
#include "ui/RenderChart.h"
#include "ui/StyleSetting.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <QApplication>
#include <QHashFunctions>
#include <QIcon>

#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The platform starts inside the QApplication's constructor; a failure there ends the program.
std::unique_ptr<QApplication> startApplication(int &argc, char **&argv)
{
    const TPlatformStart platformStart("quorvane");
    return std::make_unique<QApplication>(argc, argv);
}

// Prints what the command line gave, or tells its fault, and returns its status.
int ended(const CommandLine &commandLine)
{
    if (commandLine.fault) {
        return tell(*commandLine.fault);
    }
    std::fputs(commandLine.out.toUtf8().constData(), stdout);
    return withOutputWritten(*commandLine.ended);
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

// The windows: the main window, shown, and owned by it, so that the window system keeps them
// with it and above it, the Key window and the About box; and the page's link. The first frame
// does not show the About box, the costliest to build: it is built after that frame, or at once
// when it is wanted sooner. The Key window is built with the main window: built after that
// frame, it was read by Orca with two captions as loose labels, and Orca's review found nothing
// in it.
struct TWindows {
    explicit TWindows(const TLanguage &language)
        : keyBox(&form1)
        , pageLink(form1)
        , checkTexts(uiFontIsStandIn() || language.code() != TLanguage::English)
    {
        // The style chosen last time; the selection starts afresh.
        form1.setChartStyle(rememberedStyle());
        QObject::connect(&form1, &TForm1::aboutBoxWanted, &form1, [this] { makeAboutBox(); });
        centerOnScreen(form1);
        form1.show();
        afterFirstPaint(form1, [this] { makeAboutBox(); });
    }

    void makeAboutBox()
    {
        if (aboutBox) {
            return;
        }
        aboutBox.emplace(&form1);
        if (checkTexts) {
            reportTextsCutOff(keyBox);
        }
    }

    TForm1 form1;
    TKeyBox keyBox;
    TPageLink pageLink;
    const bool checkTexts;
    std::optional<TAboutBox> aboutBox;
};

} // namespace

int runProgram(int &argc, char **argv)
{
    // A chart's PDF is the same bytes in every run: Qt's PDF writer lists its faces in the
    // order of a hash.
    QHashSeed::setDeterministicGlobalSeed();
    prepareStandardStreams();
    auto early = std::make_unique<TEarlyApplication>(argv[0]);
    const TArguments given(argumentBytes(argc, argv));
    TLanguage language;
    // --language, or in the browser the page's link.
    const std::optional<QString> asked = given.language();
    language.choose(asked ? asked : TPageLink::languageAsked());
    language.install();
    // The usage, the version, a fault, or a chart drawn or described: no display, no window.
    const CommandLine commandLine = given.read();
    if (commandLine.exitStatus()) {
        return ended(commandLine);
    }
    if (commandLine.render) {
        early.reset();
        return renderChart(*commandLine.render, argv[0], language);
    }
    std::vector<char *> arguments(argv, argv + argc);
    TQtPlatformOptions platform = commandLine.qt;
    QByteArray platformOption = QByteArrayLiteral("-platform");
    if (QByteArray chosen = TPlatformStart::platformToAsk(platform); !chosen.isEmpty()) {
        platform.platform = std::move(chosen);
        arguments.push_back(platformOption.data());
        arguments.push_back(platform.platform.data());
    }
    DisplayCheck display = checkDisplay(platform);
    if (display.fault) {
        return tell(*display.fault);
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
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    // Wayland matches the windows to the installed menu entry by this name.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(AppId));
    // From the installed icon theme; a build that is not installed has none.
    QApplication::setWindowIcon(QIcon::fromTheme(QString::fromLatin1(AppId)));
    installUiFont();
    // In the browser the faces of a script the program's face lacks come from the site first.
    std::optional<TWindows> windows;
    bringFaces(facesOfLanguage(language.code()),
               [&windows, &language](const QStringList &families) {
                   addScriptFaces(families);
                   windows.emplace(language);
               });
    return QApplication::exec();
}
