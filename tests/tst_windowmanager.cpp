// The program under a real window manager: openbox on a private Xvfb, both started here. Real
// pointer and key input (XTest, through xdotool) drives the program's own binary, and the test
// reads what openbox made of its windows: frame extents, allowed actions, transient-for, map
// and window state, the active window.
#include "tests/support/Patience.h"
#include "tests/support/Prerequisite.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/XServer.h"

#include <QApplication>
#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <memory>
#include <optional>

namespace {

const QSize Screen(1024, 768);

// Where the main window's buttons are, from its top-left corner.
const QPoint KeyButton(566, 349);
const QPoint AboutButton(566, 275);
const QPoint ExitButton(568, 433);
// Left of where the centred legend covers the chart.
const QPoint Chart(60, 120);

// The window that xprop names ("window id # 0x400006"), as xdotool writes it: in decimal.
QString windowId(const QString &text)
{
    const QString hex =
        QRegularExpression(QStringLiteral("# 0x([0-9a-f]+)")).match(text).captured(1);
    return hex.isEmpty() ? QString() : QString::number(hex.toULongLong(nullptr, 16));
}

} // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void mainWindow();
    void keyWindow();
    void keyBringsBackTheLegendAfterTheProgramWasMinimised();
    void aboutBox();
    void windowLargerThanTheScreenGoesToItsTopLeft();

private:
    [[nodiscard]] bool start(const QStringList &variables = {});
    QString x(const QString &program, const QStringList &arguments) const
    {
        return m_server->run(program, arguments);
    }
    QString property(const QString &window, const char *name) const;
    QString findShown(const QString &title) const;
    QRect client(const QString &window) const;
    QRect frame(const QString &window) const;
    bool viewable(const QString &window) const;
    QString activeWindow() const;
    void click(const QString &window, QPoint at) const;
    void key(const char *keys) const;
    QString describe(const QString &window) const;
    QString offCentre(const QString &window) const;
    void verifyDialogFrame(const QString &window) const;

    std::optional<test::XServer> m_server;
    std::unique_ptr<QProcess> m_program;
    QString m_main;
};

void WindowManagerTest::initTestCase()
{
    if (!test::started(test::missingTool(QStringLiteral("xdotool"))) ||
        !test::started(test::missingTool(QStringLiteral("xprop"), QStringLiteral("x11-utils")))) {
        return;
    }
    m_server.emplace(Screen, test::XServer::Manager::Openbox);
    if (!test::started(m_server->failure())) {
        return;
    }
}

void WindowManagerTest::init()
{
    QVERIFY2(start(),
             qPrintable(QStringLiteral("main window %1, active %2, stderr: %3")
                            .arg(m_main, activeWindow(),
                                 QString::fromLocal8Bit(m_program->readAllStandardError()))));
}

void WindowManagerTest::cleanup()
{
    if (m_program && m_program->state() != QProcess::NotRunning) {
        m_program->kill();
        m_program->waitForFinished();
    }
    m_program.reset();
}

bool WindowManagerTest::start(const QStringList &variables)
{
    cleanup();
    QProcessEnvironment environment = m_server->environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    test::setVariables(environment, variables);
    m_program = std::make_unique<QProcess>();
    m_program->setProcessEnvironment(environment);
    m_program->start(QStringLiteral(QUORVANE_PROGRAM), {});
    return QTest::qWaitFor(
               [this] { return !(m_main = findShown(QStringLiteral("Quorvane"))).isEmpty(); },
               20000) &&
           QTest::qWaitFor([this] { return activeWindow() == m_main; }, 10000);
}

QString WindowManagerTest::property(const QString &window, const char *name) const
{
    return m_server->property(window, name);
}

QString WindowManagerTest::findShown(const QString &title) const
{
    return m_server->findShown(title);
}

QRect WindowManagerTest::client(const QString &window) const
{
    return m_server->geometry(window);
}

// The client with the frame openbox put around it (_NET_FRAME_EXTENTS: left, right, top, bottom).
QRect WindowManagerTest::frame(const QString &window) const
{
    const QStringList extents = property(window, "_NET_FRAME_EXTENTS").split(QStringLiteral(", "));
    if (extents.size() != 4) {
        return {};
    }
    return client(window).marginsAdded(
        QMargins(extents[0].toInt(), extents[2].toInt(), extents[1].toInt(), extents[3].toInt()));
}

bool WindowManagerTest::viewable(const QString &window) const
{
    return x(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window})
        .contains(QLatin1String("IsViewable"));
}

QString WindowManagerTest::activeWindow() const
{
    return windowId(x(QStringLiteral("xprop"),
                      {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")}));
}

void WindowManagerTest::click(const QString &window, QPoint at) const
{
    const QPoint screen = client(window).topLeft() + at;
    x(QStringLiteral("xdotool"),
      {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(screen.x()),
       QString::number(screen.y()), QStringLiteral("click"), QStringLiteral("1")});
}

void WindowManagerTest::key(const char *keys) const
{
    x(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(keys)});
}

QString WindowManagerTest::describe(const QString &window) const
{
    return x(QStringLiteral("xprop"), {QStringLiteral("-id"), window}) +
           x(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
}

// Empty when the frame's centre is the screen's (no panel: the available area is the whole
// screen); otherwise what openbox reports of the window.
QString WindowManagerTest::offCentre(const QString &window) const
{
    const QPoint off = frame(window).center() - QRect(QPoint(), Screen).center();
    return qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1 ? QString() : describe(window);
}

void WindowManagerTest::mainWindow()
{
    const QString actions = property(m_main, "_NET_WM_ALLOWED_ACTIONS");
    for (const char *offered : {"_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_MINIMIZE"}) {
        QVERIFY2(actions.contains(QLatin1String(offered)), qPrintable(actions));
    }
    for (const char *withheld : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
                                 "_NET_WM_ACTION_RESIZE"}) {
        QVERIFY2(!actions.contains(QLatin1String(withheld)), qPrintable(actions));
    }
    QCOMPARE(client(m_main).size(), QSize(617, 453));
    QVERIFY2(frame(m_main).height() > client(m_main).height(), "openbox gave no title bar");
    QVERIFY2(offCentre(m_main).isEmpty(), qPrintable(offCentre(m_main)));
}

// Owned by the main window, a close box alone, centred once framed.
void WindowManagerTest::verifyDialogFrame(const QString &window) const
{
    QCOMPARE(windowId(x(QStringLiteral("xprop"),
                        {QStringLiteral("-id"), window, QStringLiteral("WM_TRANSIENT_FOR")})),
             m_main);
    const QString actions = property(window, "_NET_WM_ALLOWED_ACTIONS");
    QVERIFY2(actions.contains(QLatin1String("_NET_WM_ACTION_CLOSE")), qPrintable(actions));
    // Openbox offers minimise and full screen to every dialog; tst_desktops covers both.
    for (const char *withheld : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
                                 "_NET_WM_ACTION_RESIZE"}) {
        QVERIFY2(!actions.contains(QLatin1String(withheld)), qPrintable(actions));
    }
    QVERIFY2(offCentre(window).isEmpty(), qPrintable(offCentre(window)));
}

void WindowManagerTest::keyWindow()
{
    QString legend;
    click(m_main, KeyButton);
    QVERIFY(QTest::qWaitFor([&] { return !(legend = findShown(QStringLiteral("Key"))).isEmpty(); },
                            test::Patience));
    verifyDialogFrame(legend);
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), legend, test::Patience);

    // Behind the main window's activation, then Key again: the same legend, in front and active.
    click(m_main, Chart);
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), m_main, test::Patience);
    click(m_main, KeyButton);
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), legend, test::Patience);
    QCOMPARE(findShown(QStringLiteral("Key")), legend);

    // Enter presses its OK.
    key("Return");
    QTRY_VERIFY_WITH_TIMEOUT(!viewable(legend), test::Patience);
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), m_main, test::Patience);
}

// Minimising the main window takes the legend along; once the program is back, Key shows it in
// front and active.
void WindowManagerTest::keyBringsBackTheLegendAfterTheProgramWasMinimised()
{
    QString legend;
    click(m_main, KeyButton);
    QVERIFY(QTest::qWaitFor([&] { return !(legend = findShown(QStringLiteral("Key"))).isEmpty(); },
                            test::Patience));
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), legend, test::Patience);
    x(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), m_main});
    QTRY_VERIFY_WITH_TIMEOUT(!viewable(m_main), test::Patience);
    QTRY_VERIFY_WITH_TIMEOUT(!viewable(legend), test::Patience);

    // Openbox brings the legend back with the main window; Key then brings it to the front.
    x(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), m_main});
    QTRY_VERIFY_WITH_TIMEOUT(viewable(legend), test::Patience);
    click(m_main, Chart);
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), m_main, test::Patience);
    click(m_main, KeyButton);
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), legend, test::Patience);
    QVERIFY2(x(QStringLiteral("xprop"), {QStringLiteral("-id"), legend, QStringLiteral("WM_STATE")})
                 .contains(QLatin1String("Normal")),
             qPrintable(describe(legend)));
}

void WindowManagerTest::aboutBox()
{
    QString about;
    click(m_main, AboutButton);
    QVERIFY(QTest::qWaitFor([&] { return !(about = findShown(QStringLiteral("About"))).isEmpty(); },
                            test::Patience));
    verifyDialogFrame(about);
    QVERIFY2(property(about, "_NET_WM_STATE").contains(QLatin1String("_NET_WM_STATE_MODAL")),
             qPrintable(describe(about)));
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), about, test::Patience);

    // The main window waits for it rather than ending: Return, which comes after the click on
    // Exit, still finds the box open and the program running.
    click(m_main, ExitButton);
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), about, test::Patience);
    key("Return");
    QTRY_VERIFY_WITH_TIMEOUT(!viewable(about), test::Patience);
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), m_main, test::Patience);
    key("alt+x");
    QVERIFY(m_program->waitForFinished(10000));
    QCOMPARE(m_program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program->exitCode(), 0);
    QCOMPARE(m_program->readAllStandardError(), QByteArray());
}

// At twice the size the main window is larger than the screen: its frame's top-left corner goes
// to the screen's, so that the title bar and Exit stay reachable.
void WindowManagerTest::windowLargerThanTheScreenGoesToItsTopLeft()
{
    QVERIFY(start({QStringLiteral("QT_SCALE_FACTOR=2")}));
    QVERIFY2(client(m_main).width() > Screen.width(), qPrintable(describe(m_main)));
    QTRY_COMPARE_WITH_TIMEOUT(frame(m_main).topLeft(), QPoint(0, 0), test::Patience);
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    WindowManagerTest test;
    return test::exitCode(QTest::qExec(&test, argc, argv));
}
#include "tst_windowmanager.moc"
