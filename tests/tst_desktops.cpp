// The program's own binary on the X11 desktops its users run: each row starts a private Xvfb
// with that window manager, drives the program with real pointer and key input (XTest, through
// xdotool) and judges by what the window manager reports: window type, frame, allowed actions,
// transient-for, map and window state, the active window, where the frame landed.
#include "tests/support/Patience.h"
#include "tests/support/Prerequisite.h"
#include "tests/support/XServer.h"

#include <QApplication>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QTest>

#include <memory>
#include <optional>

namespace {

using Manager = test::XServer::Manager;

const QSize Screen(1024, 768);

// Where the main window's buttons are, from its top-left corner.
const QPoint KeyButton(566, 349);
const QPoint AboutButton(566, 275);
// Left of where the centred legend covers the chart.
const QPoint Chart(60, 120);

// The window that xprop names ("window id # 0x400006"), as xdotool writes it: in decimal.
QString windowId(const QString &text)
{
    const QString hex =
        QRegularExpression(QStringLiteral("# 0x([0-9a-f]+)")).match(text).captured(1);
    return hex.isEmpty() ? QString() : QString::number(hex.toULongLong(nullptr, 16));
}

// Waits for an event from another process, patiently: a loaded machine is slow.
template <typename Condition> [[nodiscard]] bool waitFor(Condition condition)
{
    return QTest::qWaitFor(condition, test::Patience);
}

QString sizeActions()
{
    return QStringLiteral("_NET_WM_ACTION_MAXIMIZE_HORZ _NET_WM_ACTION_MAXIMIZE_VERT "
                          "_NET_WM_ACTION_RESIZE _NET_WM_ACTION_FULLSCREEN");
}

} // namespace

class DesktopsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void desktop_data();
    void desktop();

private:
    QString x(const QString &program, const QStringList &arguments) const
    {
        return m_server->run(program, arguments);
    }
    QString property(const QString &window, const char *name) const;
    QString findShown(const QString &title) const;
    QRect geometry(const QString &window) const;
    QRect frame(const QString &window) const;
    QRect workArea() const;
    bool viewable(const QString &window) const;
    QString activeWindow() const;
    void click(QPoint at) const;
    void key(const char *keys) const;
    QString describe(const QString &window) const;
    // What the manager reports of the window, worked out only for a failure.
    QByteArray why(bool ok, const QString &window) const
    {
        return ok ? QByteArray() : describe(window).toLocal8Bit();
    }
    QString showByButton(QPoint button, const QString &title) const;
    void minimise(const QString &window) const;

    void verifyOwnedDialog(const QString &window, const QStringList &offeredAnyway) const;
    void verifyEveryShowingLandsAlike(QPoint button, const QString &title) const;

    std::optional<test::XServer> m_server;
    std::unique_ptr<QProcess> m_program;
    QString m_main;
};

void DesktopsTest::initTestCase()
{
    for (const auto &[tool, package] :
         {std::pair{"xdotool", "xdotool"}, std::pair{"xprop", "x11-utils"},
          std::pair{"dbus-run-session", "dbus"}}) {
        if (!test::started(
                test::missingTool(QString::fromLatin1(tool), QString::fromLatin1(package)))) {
            return;
        }
    }
}

void DesktopsTest::cleanup()
{
    if (m_program && m_program->state() != QProcess::NotRunning) {
        m_program->kill();
        m_program->waitForFinished();
    }
    m_program.reset();
    m_server.reset();
    m_main.clear();
}

QString DesktopsTest::property(const QString &window, const char *name) const
{
    return m_server->property(window, name);
}

QString DesktopsTest::findShown(const QString &title) const
{
    return m_server->findShown(title);
}

QRect DesktopsTest::geometry(const QString &window) const
{
    return m_server->geometry(window);
}

// The window the manager put around the client: its ancestor just below the root window.
// Empty when the manager left the client unframed, a child of the root.
QRect DesktopsTest::frame(const QString &window) const
{
    const QRegularExpression ids(QStringLiteral("(Root|Parent) window id: (0x[0-9a-f]+)"));
    QString current = window;
    for (int depth = 0; depth < 8; ++depth) {
        QString root;
        QString parent;
        auto found =
            ids.globalMatch(x(QStringLiteral("xwininfo"),
                              {QStringLiteral("-children"), QStringLiteral("-id"), current}));
        while (found.hasNext()) {
            const QRegularExpressionMatch match = found.next();
            (match.captured(1) == QLatin1String("Root") ? root : parent) = match.captured(2);
        }
        if (parent.isEmpty()) {
            return {};
        }
        if (parent == root) {
            return current == window ? QRect() : geometry(current);
        }
        current = parent;
    }
    return {};
}

// The screen less the panels, as the manager publishes it; the whole screen when it does not.
QRect DesktopsTest::workArea() const
{
    const QStringList area =
        x(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")})
            .section(QLatin1Char('='), 1)
            .split(QLatin1Char(','));
    if (area.size() < 4) {
        return QRect(QPoint(), Screen);
    }
    return {area[0].trimmed().toInt(), area[1].trimmed().toInt(), area[2].trimmed().toInt(),
            area[3].trimmed().toInt()};
}

bool DesktopsTest::viewable(const QString &window) const
{
    return x(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window})
        .contains(QLatin1String("IsViewable"));
}

QString DesktopsTest::activeWindow() const
{
    return windowId(x(QStringLiteral("xprop"),
                      {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")}));
}

// A click on the main window, `at` from its top-left corner.
void DesktopsTest::click(QPoint at) const
{
    const QPoint screen = geometry(m_main).topLeft() + at;
    const QString target = QStringLiteral("x:%1 y:%2 ").arg(screen.x()).arg(screen.y());
    // A synchronous move waits for the pointer to move: it must not be there already.
    QStringList arguments{QStringLiteral("click"), QStringLiteral("1")};
    if (!x(QStringLiteral("xdotool"), {QStringLiteral("getmouselocation")}).startsWith(target)) {
        arguments = QStringList{QStringLiteral("mousemove"), QStringLiteral("--sync"),
                                QString::number(screen.x()), QString::number(screen.y())} +
                    arguments;
    }
    x(QStringLiteral("xdotool"), arguments);
}

void DesktopsTest::key(const char *keys) const
{
    x(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(keys)});
}

QString DesktopsTest::describe(const QString &window) const
{
    return x(QStringLiteral("xprop"), {QStringLiteral("-id"), window}) +
           x(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
}

// Clicks a main window's button and waits for the window it shows to be mapped and active;
// empty when it did not come.
QString DesktopsTest::showByButton(QPoint button, const QString &title) const
{
    click(button);
    QString window;
    const bool shown = waitFor([&] {
        window = findShown(title);
        return !window.isEmpty() && activeWindow() == window;
    });
    return shown ? window : QString();
}

// Asks the manager to minimise the window as its title bar would. Where the manager takes the
// main window down with it, the user brings the program back as from a task bar.
void DesktopsTest::minimise(const QString &window) const
{
    x(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), window});
    if (QTest::qWaitFor([&] { return !viewable(window); }, 2000) && !viewable(m_main)) {
        x(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), m_main});
        QVERIFY(waitFor([&] { return viewable(m_main); }));
    }
}

// Typed as a dialog, framed with a title bar, owned by the main window, a close box offered and
// no resizing of any kind beyond what the manager offers whatever a window asks.
void DesktopsTest::verifyOwnedDialog(const QString &window, const QStringList &offeredAnyway) const
{
    const QString type = property(window, "_NET_WM_WINDOW_TYPE");
    const bool typed = type.startsWith(QLatin1String("_NET_WM_WINDOW_TYPE_DIALOG")) &&
                       !type.contains(QLatin1String("TOOLBAR"));
    QVERIFY2(typed, why(typed, window).constData());
    QCOMPARE(windowId(x(QStringLiteral("xprop"),
                        {QStringLiteral("-id"), window, QStringLiteral("WM_TRANSIENT_FOR")})),
             m_main);
    const QRect framed = frame(window);
    const bool titled = framed.height() > geometry(window).height();
    QVERIFY2(titled, why(titled, window).constData());
    const QString actions = property(window, "_NET_WM_ALLOWED_ACTIONS");
    if (!actions.isEmpty()) {
        QVERIFY2(actions.contains(QLatin1String("_NET_WM_ACTION_CLOSE")), qPrintable(actions));
        QVERIFY2(actions.contains(QLatin1String("_NET_WM_ACTION_MOVE")), qPrintable(actions));
        for (const QString &withheld : sizeActions().split(QLatin1Char(' '))) {
            QVERIFY2(!actions.contains(withheld) || offeredAnyway.contains(withheld),
                     qPrintable(actions));
        }
    }
    // Centred, frame included, on the area the panels leave. The dialog may still be settling
    // its place as the manager reports its frame (a loaded machine tells it late): it is judged
    // where it comes to rest.
    QPoint off;
    const bool centred = waitFor([&] {
        off = frame(window).center() - workArea().center();
        return qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1;
    });
    QVERIFY2(centred,
             qPrintable(QStringLiteral("off centre by (%1, %2)\n").arg(off.x()).arg(off.y()) +
                        QString::fromLocal8Bit(why(centred, window))));
}

// Shown ten times, closed with Enter in between, the window lands where it was first; moved
// by the user, it comes back where it was left.
void DesktopsTest::verifyEveryShowingLandsAlike(QPoint button, const QString &title) const
{
    QString window = findShown(title);
    QRect first = frame(window);
    for (int showing = 2; showing <= 12; ++showing) {
        if (showing == 11) {
            // The user drags it elsewhere; the manager moves it as it moves any window.
            x(QStringLiteral("xdotool"),
              {QStringLiteral("windowmove"), window, QString::number(first.x() - 60),
               QString::number(first.y() + 40)});
            QVERIFY(waitFor([&] { return frame(window).topLeft() != first.topLeft(); }));
            first = frame(window);
        }
        key("Return");
        QVERIFY2(waitFor([&] { return !viewable(window); }), qPrintable(title));
        window = showByButton(button, title);
        QVERIFY2(!window.isEmpty(), qPrintable(title));
        const QRect now = frame(window);
        const QPoint moved = now.topLeft() - first.topLeft();
        const bool still =
            qAbs(moved.x()) <= 1 && qAbs(moved.y()) <= 1 && QRect(QPoint(), Screen).contains(now);
        QVERIFY2(still, qPrintable(QStringLiteral("%1, showing %2: moved by %3,%4\n")
                                       .arg(title)
                                       .arg(showing)
                                       .arg(moved.x())
                                       .arg(moved.y()) +
                                   QString::fromLocal8Bit(why(still, window))));
    }
}

void DesktopsTest::desktop_data()
{
    QTest::addColumn<Manager>("manager");
    // What the manager offers on a fixed-size window whatever the window asks (measured).
    QTest::addColumn<QStringList>("offeredAnyway");

    const QString fullScreen = QStringLiteral("_NET_WM_ACTION_FULLSCREEN");
    QTest::newRow("openbox") << Manager::Openbox << QStringList{fullScreen};
    QTest::newRow("mutter") << Manager::Mutter << QStringList{};
    QTest::newRow("kwin") << Manager::KWin << QStringList{};
    QTest::newRow("xfwm4") << Manager::Xfwm4 << QStringList{fullScreen};
    QTest::newRow("i3") << Manager::I3 << QStringList{};
    QTest::newRow("icewm") << Manager::IceWM
                           << QStringList{QStringLiteral("_NET_WM_ACTION_RESIZE"), fullScreen};
    QTest::newRow("fluxbox") << Manager::Fluxbox << QStringList{};
}

void DesktopsTest::desktop()
{
    QFETCH(Manager, manager);
    QFETCH(QStringList, offeredAnyway);

    m_server.emplace(Screen, manager);
    if (!test::started(m_server->failure())) {
        return;
    }
    QProcessEnvironment environment = m_server->environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    m_program = std::make_unique<QProcess>();
    m_program->setProcessEnvironment(environment);
    m_program->start(QStringLiteral(QUORVANE_PROGRAM), {});
    const bool shown = waitFor([this] {
        m_main = findShown(QStringLiteral("Quorvane"));
        return !m_main.isEmpty();
    });
    QVERIFY2(shown, qPrintable(QString::fromLocal8Bit(m_program->readAllStandardError())));
    // Not every manager focuses a new window (xfwm4 and fluxbox may not): the user clicks it.
    click(Chart);
    const bool active = waitFor([this] { return activeWindow() == m_main; });
    QVERIFY2(active, why(active, m_main).constData());

    // The fixed main window: no resizing offered beyond what the manager offers anyway.
    QCOMPARE(geometry(m_main).size(), QSize(617, 453));
    const QString mainActions = property(m_main, "_NET_WM_ALLOWED_ACTIONS");
    for (const QString &withheld : sizeActions().split(QLatin1Char(' '))) {
        QVERIFY2(!mainActions.contains(withheld) || offeredAnyway.contains(withheld),
                 qPrintable(mainActions));
    }

    // About: a modal dialog; blocked, the main window's click brings it back to the front with
    // the keyboard, even after the manager minimised it alone.
    QString about = showByButton(AboutButton, QStringLiteral("About"));
    QVERIFY2(!about.isEmpty(), why(!about.isEmpty(), m_main).constData());
    verifyOwnedDialog(about, offeredAnyway);
    if (QTest::currentTestFailed()) {
        return;
    }
    const bool modal =
        property(about, "_NET_WM_STATE").contains(QLatin1String("_NET_WM_STATE_MODAL"));
    QVERIFY2(modal, why(modal, about).constData());
    minimise(about);
    click(KeyButton);
    const bool aboutBack = waitFor([&] { return viewable(about) && activeWindow() == about; });
    QVERIFY2(aboutBack, why(aboutBack, about).constData());
    QVERIFY2(findShown(QStringLiteral("Key")).isEmpty(), "the blocked main window took a click");
    verifyEveryShowingLandsAlike(AboutButton, QStringLiteral("About"));
    if (QTest::currentTestFailed()) {
        return;
    }
    key("Return");

    // Key: a dialog the main window owns, not modal; Key brings it back once minimised alone.
    QVERIFY(waitFor([&] { return activeWindow() == m_main; }));
    const QString legend = showByButton(KeyButton, QStringLiteral("Key"));
    QVERIFY2(!legend.isEmpty(), why(!legend.isEmpty(), m_main).constData());
    verifyOwnedDialog(legend, offeredAnyway);
    if (QTest::currentTestFailed()) {
        return;
    }
    minimise(legend);
    click(KeyButton);
    const bool legendBack =
        waitFor([&] { return viewable(legend) && activeWindow() == legend; }) &&
        x(QStringLiteral("xprop"), {QStringLiteral("-id"), legend, QStringLiteral("WM_STATE")})
            .contains(QLatin1String("Normal"));
    QVERIFY2(legendBack, why(legendBack, legend).constData());
    verifyEveryShowingLandsAlike(KeyButton, QStringLiteral("Key"));
    if (QTest::currentTestFailed()) {
        return;
    }
    key("Return");

    QVERIFY(waitFor([&] { return activeWindow() == m_main; }));
    key("alt+x");
    QVERIFY(m_program->waitForFinished(10000));
    QCOMPARE(m_program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program->exitCode(), 0);
    QCOMPARE(QString::fromLocal8Bit(m_program->readAllStandardError()), QString());
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    DesktopsTest test;
    return test::exitCode(QTest::qExec(&test, argc, argv));
}
#include "tst_desktops.moc"
