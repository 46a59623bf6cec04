// The program on Wayland with Qt's wayland platform. Weston's headless backend has no input
// devices, so the program's own scripted session (start-up, the Key window, the About box, Exit,
// driven in-process) runs there. The desktops' compositors, mutter and KWin, run nested on a
// private Xvfb and the program's own binary meets real pointer and key input there. In both,
// WAYLAND_DEBUG=client shows what the program asked of the compositor and what the compositor
// answered: which surface the keyboard and the pointer are on.
#include "tests/support/NestedCompositor.h"
#include "tests/support/Patience.h"
#include "tests/support/Prerequisite.h"
#include "tests/support/Weston.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QMap>
#include <QPoint>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

using Compositor = test::NestedCompositor::Kind;

// Where the main window's buttons are, from its top-left corner.
const QPoint KeyButton(566, 349);
const QPoint AboutButton(566, 275);
// Right of where the compositors put the About box: over the main window's centre (KWin) or in
// the output's top-left corner (mutter).
const QPoint ChartRight(560, 120);
// The maximise button of Qt 6.4's own title bar, above the content's top-right corner.
const QPoint TitleBarMaximise(617 - 37, -15);

struct Toplevel {
    QString parent;
    QString minSize;
    QString maxSize;
    QString appId;
};

// The program's Wayland conversation as WAYLAND_DEBUG=client logs it, read as it goes.
class Conversation {
public:
    explicit Conversation(QProcess &program)
        : m_program(program)
    {
    }

    // Reads what came since; the lines that are not protocol are what the program said.
    void read();
    const QStringList &said() const { return m_said; }
    // The surface of the latest toplevel titled so, while it lives ("" otherwise).
    QString surface(const QString &title) const;
    QString parentTitle(const QString &title) const;
    QString minSize(const QString &title) const { return toplevel(title).minSize; }
    QString maxSize(const QString &title) const { return toplevel(title).maxSize; }
    // Where the window's own content starts in its surface (Qt's title bar when it draws one).
    QPoint contentOffset(const QString &title) const;
    const QString &keyboardFocus() const { return m_keyboard; }
    // Whether the program has taken the keyboard's last arrival: Qt makes the window active only
    // when a round trip to the compositor (wl_display.sync) comes back after the arrival, and
    // keys that come before go to no active window (Alt+X then ends nothing).
    bool keyboardTaken() const { return m_keyboardTaken; }
    // The surfaces the keyboard entered, in order.
    const QStringList &keyboardEntered() const { return m_entered; }
    // What the program asked of the window's state, in order ("set_maximized" ...).
    QStringList stateRequests(const QString &title) const { return toplevel(title).states; }
    // The size the compositor last configured the window with.
    QString configured(const QString &title) const { return toplevel(title).configured; }
    const QString &pointerSurface() const { return m_pointer; }
    QPoint pointerAt() const { return m_pointerAt; }
    // How many button presses the compositor passed on in the surface.
    int presses(const QString &surface) const { return m_presses.value(surface); }

private:
    struct Window {
        QString surface;
        QString xdgSurface;
        QString parent;
        QString title;
        QString minSize;
        QString maxSize;
        QStringList states;
        QString configured;
        bool live = true;
    };
    Window toplevel(const QString &title) const;
    void take(const QString &line);

    QProcess &m_program;
    QByteArray m_pending;
    QStringList m_said;
    QMap<QString, QString> m_surfaceOfXdg;
    QMap<QString, QString> m_geometryOfXdg;
    QMap<QString, Window> m_windows;
    QList<QString> m_order;
    QString m_keyboard;
    QStringList m_entered;
    // The round trips asked for and not answered yet.
    QSet<QString> m_syncs;
    bool m_keyboardTaken = false;
    QString m_pointer;
    QPoint m_pointerAt;
    QMap<QString, int> m_presses;
};

void Conversation::read()
{
    m_pending += m_program.readAllStandardError();
    qsizetype end = m_pending.indexOf('\n');
    while (end >= 0) {
        take(QString::fromLocal8Bit(m_pending.left(end)));
        m_pending.remove(0, end + 1);
        end = m_pending.indexOf('\n');
    }
}

void Conversation::take(const QString &line)
{
    if (!line.startsWith(QLatin1Char('['))) {
        m_said << line;
        return;
    }
    static const QRegularExpression call(
        QStringLiteral("\\]\\s+(-> )?([a-z_0-9]+@\\d+)\\.([a-z_]+)\\((.*)\\)$"));
    const QRegularExpressionMatch match = call.match(line);
    if (!match.hasMatch()) {
        return;
    }
    const QString object = match.captured(2);
    const QString what = match.captured(3);
    const QStringList values = match.captured(4).split(QStringLiteral(", "));
    const auto newId = [](const QString &value) { return value.section(QLatin1Char(' '), -1); };
    if (object == QLatin1String("wl_display@1") && what == QLatin1String("sync")) {
        m_syncs.insert(newId(values.value(0)));
    } else if (what == QLatin1String("done") && m_syncs.remove(object)) {
        m_keyboardTaken = !m_keyboard.isEmpty();
    } else if (what == QLatin1String("get_xdg_surface")) {
        m_surfaceOfXdg[newId(values.value(0))] = values.value(1);
    } else if (what == QLatin1String("get_toplevel")) {
        const QString id = newId(values.value(0));
        Window window;
        window.surface = m_surfaceOfXdg.value(object);
        window.xdgSurface = object;
        m_windows[id] = window;
        m_order.removeAll(id);
        m_order << id;
    } else if (what == QLatin1String("set_window_geometry")) {
        m_geometryOfXdg[object] = match.captured(4);
    } else if (m_windows.contains(object)) {
        Window &window = m_windows[object];
        if (what == QLatin1String("set_parent")) {
            window.parent = values.value(0);
        } else if (what == QLatin1String("set_title")) {
            window.title = values.value(0).mid(1).chopped(1);
        } else if (what == QLatin1String("set_min_size")) {
            window.minSize = match.captured(4);
        } else if (what == QLatin1String("set_max_size")) {
            window.maxSize = match.captured(4);
        } else if (what == QLatin1String("destroy")) {
            window.live = false;
        } else if (what.endsWith(QLatin1String("maximized"))) {
            window.states << what;
        } else if (what == QLatin1String("configure")) {
            window.configured = values.value(0) + QStringLiteral(", ") + values.value(1);
        }
    } else if (object.startsWith(QLatin1String("wl_keyboard@"))) {
        if (what == QLatin1String("enter")) {
            m_keyboard = values.value(1);
            m_entered << m_keyboard;
            m_keyboardTaken = false;
        } else if (what == QLatin1String("leave")) {
            m_keyboard.clear();
            m_keyboardTaken = false;
        }
    } else if (object.startsWith(QLatin1String("wl_pointer@"))) {
        if (what == QLatin1String("enter") || what == QLatin1String("motion")) {
            if (what == QLatin1String("enter")) {
                m_pointer = values.value(1);
            }
            m_pointerAt = QPoint(qRound(values.value(values.size() - 2).toDouble()),
                                 qRound(values.value(values.size() - 1).toDouble()));
        } else if (what == QLatin1String("leave")) {
            m_pointer.clear();
        } else if (what == QLatin1String("button") && values.value(3) == QLatin1String("1")) {
            ++m_presses[m_pointer];
        }
    }
}

Conversation::Window Conversation::toplevel(const QString &title) const
{
    for (auto it = m_order.crbegin(); it != m_order.crend(); ++it) {
        const Window &window = m_windows[*it];
        if (window.title == title) {
            return window.live ? window : Window{};
        }
    }
    return {};
}

QString Conversation::surface(const QString &title) const
{
    return toplevel(title).surface;
}

QString Conversation::parentTitle(const QString &title) const
{
    const QString parent = toplevel(title).parent;
    return m_windows.contains(parent) ? m_windows[parent].title : QString();
}

// Qt's own title bar and border (drawn where the compositor draws none) surround the content
// evenly left, right and below.
QPoint Conversation::contentOffset(const QString &title) const
{
    const Window window = toplevel(title);
    const QStringList geometry =
        m_geometryOfXdg.value(window.xdgSurface).split(QStringLiteral(", "));
    const QStringList size = window.minSize.split(QStringLiteral(", "));
    if (geometry.size() != 4 || size.size() != 2) {
        return {};
    }
    const int side = (geometry[2].toInt() - size[0].toInt()) / 2;
    return {side, geometry[3].toInt() - size[1].toInt() - side};
}

} // namespace

class WaylandTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowsAsTheCompositorIsAskedForThem();
    void desktop_data();
    void desktop();
    void cleanup();

private:
    template <typename Condition> [[nodiscard]] bool waitFor(Condition condition)
    {
        return QTest::qWaitFor(
            [&] {
                m_conversation->read();
                return condition();
            },
            test::Patience);
    }
    [[nodiscard]] bool locateMainWindow();
    [[nodiscard]] bool click(QPoint at);
    [[nodiscard]] bool focused(const QString &title);
    QByteArray why() const;

    std::optional<test::Weston> m_weston;
    std::optional<test::NestedCompositor> m_desktop;
    std::unique_ptr<QProcess> m_program;
    std::unique_ptr<Conversation> m_conversation;
    // Where the main window's content starts on the compositor's output.
    QPoint m_main;
};

void WaylandTest::initTestCase()
{
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/platforms"));
    if (platforms.entryList({QStringLiteral("libqwayland*")}).isEmpty() &&
        !test::started(QStringLiteral(
            "Qt's Wayland plugin is missing: scripts/setup.sh qt6-wayland installs it"))) {
        return;
    }
    m_weston.emplace();
    if (!test::started(m_weston->failure())) {
        return;
    }
}

void WaylandTest::windowsAsTheCompositorIsAskedForThem()
{
    // The About box's links go to a stand-in that opens nothing.
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    QFile opener(bin.filePath(QStringLiteral("xdg-open")));
    QVERIFY(opener.open(QIODevice::WriteOnly));
    opener.write("#!/bin/sh\nexit 0\n");
    opener.close();
    QVERIFY(opener.setPermissions(opener.permissions() | QFileDevice::ExeOwner));

    QProcessEnvironment environment = m_weston->environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    environment.insert(QStringLiteral("PATH"), bin.path());
    QProcess session;
    session.setProcessEnvironment(environment);
    session.start(QStringLiteral(SCRIPTED_SESSION), {});
    QVERIFY(session.waitForFinished(120000));

    // Wayland gives a destroyed object's number to the next new one (as soon as the compositor
    // has confirmed the deletion), so each toplevel is a record of its own from its creation.
    struct Record {
        QString id;
        Toplevel asked;
    };
    std::vector<Record> toplevels;
    QMap<QString, std::size_t> latest;
    QStringList said;
    const QRegularExpression created(
        QStringLiteral("\\.get_toplevel\\(new id xdg_toplevel@(\\d+)\\)$"));
    const QRegularExpression request(
        QStringLiteral("-> xdg_toplevel@(\\d+)\\.(set_parent|set_min_size|set_max_size|set_app_id)"
                       "\\((.*)\\)$"));
    const QStringList lines = QString::fromLocal8Bit(session.readAllStandardError())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        if (!line.startsWith(QLatin1Char('['))) {
            said << line;
            continue;
        }
        if (const QRegularExpressionMatch match = created.match(line); match.hasMatch()) {
            latest[match.captured(1)] = toplevels.size();
            toplevels.push_back({match.captured(1), {}});
            continue;
        }
        const QRegularExpressionMatch match = request.match(line);
        if (!match.hasMatch() || !latest.contains(match.captured(1))) {
            continue;
        }
        Toplevel &toplevel = toplevels[latest[match.captured(1)]].asked;
        const QString what = match.captured(2);
        const QString value = match.captured(3);
        (what == QLatin1String("set_parent")     ? toplevel.parent
         : what == QLatin1String("set_min_size") ? toplevel.minSize
         : what == QLatin1String("set_max_size") ? toplevel.maxSize
                                                 : toplevel.appId) = value;
    }
    // Nothing of ours or of Qt's: no placing attempted, nothing printed.
    QVERIFY2(said.isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
    QCOMPARE(session.exitStatus(), QProcess::NormalExit);
    QCOMPARE(session.exitCode(), 0);

    const auto named = [&toplevels](const char *size) -> const Record * {
        for (const Record &record : toplevels) {
            if (record.asked.minSize == QLatin1String(size)) {
                return &record;
            }
        }
        return nullptr;
    };
    const Record *main = named("617, 453");
    const Record *key = named("359, 303");
    const Record *about = named("309, 212");
    QVERIFY(main && key && about);
    QCOMPARE(main->asked.parent, QString());
    for (const Record *dialog : {key, about}) {
        QCOMPARE(dialog->asked.parent, QStringLiteral("xdg_toplevel@") + main->id);
    }
    for (const Record *window : {main, key, about}) {
        QCOMPARE(window->asked.maxSize, window->asked.minSize);
        QCOMPARE(window->asked.appId, QStringLiteral("\"org.example.Quorvane\""));
    }
}

void WaylandTest::cleanup()
{
    if (m_program && m_program->state() != QProcess::NotRunning) {
        m_program->kill();
        m_program->waitForFinished();
    }
    m_conversation.reset();
    m_program.reset();
    m_desktop.reset();
}

QByteArray WaylandTest::why() const
{
    return QStringLiteral("keyboard on %1, pointer on %2 at %3,%4; said: %5")
        .arg(m_conversation->keyboardFocus(), m_conversation->pointerSurface())
        .arg(m_conversation->pointerAt().x())
        .arg(m_conversation->pointerAt().y())
        .arg(m_conversation->said().join(QLatin1Char('\n')))
        .toLocal8Bit();
}

// A client learns where its window is only from the pointer: the compositor reports where in
// the surface it is. Two readings that agree on where the surface starts are taken for it (a
// compositor may hold a motion back or pass on an old position).
bool WaylandTest::locateMainWindow()
{
    const QString surface = m_conversation->surface(QStringLiteral("Quorvane"));
    const QPoint offset = m_conversation->contentOffset(QStringLiteral("Quorvane"));
    // Where the pointer was last moved and where the program was then told it is. The report of
    // an earlier move can still be on its way, so the window is found when a report moved just
    // as the pointer did since the last one.
    std::optional<std::pair<QPoint, QPoint>> last;
    // The compositors centre the main window on their 800 x 600 output.
    for (int step = 0; step < 24; ++step) {
        const QPoint at = QPoint(400, 300) + QPoint(5, 5) * step;
        const QPoint before = m_conversation->pointerAt();
        m_desktop->x(
            {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
        if (!QTest::qWaitFor(
                [&] {
                    m_conversation->read();
                    const QPoint told = m_conversation->pointerAt();
                    return m_conversation->pointerSurface() == surface && told != before &&
                           (!last || told - last->second == at - last->first);
                },
                5000)) {
            last.reset();
            continue;
        }
        if (last) {
            m_main = at - m_conversation->pointerAt() + offset;
            return true;
        }
        last = {at, m_conversation->pointerAt()};
    }
    return false;
}

// A click on the main window, `at` from its content's top-left corner, once the compositor has
// told the program that the pointer is there. Nested mutter's pointer does not always land where
// the X server's did (it may pass on a position on the way, or none): the pointer is moved on
// by what the compositor reports is still missing.
bool WaylandTest::click(QPoint at)
{
    const QString surface = m_conversation->surface(QStringLiteral("Quorvane"));
    const QPoint offset = m_conversation->contentOffset(QStringLiteral("Quorvane"));
    const QPoint target = m_main + at;
    m_desktop->x({QStringLiteral("mousemove"), QString::number(target.x() - 7),
                  QString::number(target.y() - 7)});
    m_desktop->x(
        {QStringLiteral("mousemove"), QString::number(target.x()), QString::number(target.y())});
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QPoint before = m_conversation->pointerAt();
        const bool reported = QTest::qWaitFor(
            [&] {
                m_conversation->read();
                return m_conversation->pointerSurface() == surface &&
                       (m_conversation->pointerAt() - offset == at ||
                        m_conversation->pointerAt() != before);
            },
            3000);
        const QPoint missing = at - (m_conversation->pointerAt() - offset);
        if (reported && missing.isNull()) {
            m_desktop->x({QStringLiteral("click"), QStringLiteral("1")});
            return true;
        }
        // Nothing came, or the pointer is elsewhere: it goes on by what is missing, or a step
        // off and back when nothing is.
        const QPoint by = missing.isNull() ? QPoint(1, 0) : missing;
        m_desktop->x({QStringLiteral("mousemove_relative"), QStringLiteral("--"),
                      QString::number(by.x()), QString::number(by.y())});
    }
    return false;
}

// The compositor gave the keyboard to the window titled so, and the program has taken it.
bool WaylandTest::focused(const QString &title)
{
    return waitFor([&] {
        const QString surface = m_conversation->surface(title);
        return !surface.isEmpty() && m_conversation->keyboardFocus() == surface &&
               m_conversation->keyboardTaken();
    });
}

void WaylandTest::desktop_data()
{
    QTest::addColumn<Compositor>("compositor");
    // Whether Qt draws the title bar (the compositor draws none: mutter).
    QTest::addColumn<bool>("qtTitleBar");
    QTest::newRow("mutter") << Compositor::Mutter << true;
    QTest::newRow("kwin") << Compositor::KWin << false;
}

void WaylandTest::desktop()
{
    QFETCH(Compositor, compositor);
    QFETCH(bool, qtTitleBar);
    for (const auto &[tool, package] :
         {std::pair{"xdotool", "xdotool"}, std::pair{"dbus-daemon", "dbus"},
          std::pair{"gdbus", "libglib2.0-bin"}}) {
        if (!test::started(
                test::missingTool(QString::fromLatin1(tool), QString::fromLatin1(package)))) {
            return;
        }
    }
    m_desktop.emplace(compositor);
    if (!test::started(m_desktop->failure())) {
        return;
    }
    QProcessEnvironment environment = m_desktop->environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    m_program = std::make_unique<QProcess>();
    m_program->setProcessEnvironment(environment);
    m_conversation = std::make_unique<Conversation>(*m_program);
    // Nested mutter passes on no motion after an enter that a motion caused until a button is
    // pressed (measured): one is, on the bare output's corner.
    m_desktop->x({QStringLiteral("mousemove"), QStringLiteral("4"), QStringLiteral("4"),
                  QStringLiteral("click"), QStringLiteral("1")});
    m_program->start(QStringLiteral(QUORVANE_PROGRAM), {});
    const QString main = QStringLiteral("Quorvane");
    QVERIFY2(focused(main), why().constData());
    QCOMPARE(m_conversation->minSize(main), QStringLiteral("617, 453"));
    QCOMPARE(m_conversation->maxSize(main), QStringLiteral("617, 453"));
    QVERIFY2(locateMainWindow(), why().constData());
    if (qtTitleBar) {
        // Qt 6.4's title bar offers maximise on a fixed-size window too; pressed, the window
        // goes back to its size and place.
        QVERIFY(click(TitleBarMaximise));
        const QStringList backAgain{QStringLiteral("set_maximized"),
                                    QStringLiteral("unset_maximized")};
        QVERIFY2(waitFor([&] {
                     return m_conversation->stateRequests(main) == backAgain &&
                            m_conversation->configured(main) == QLatin1String("617, 453");
                 }),
                 why().constData());
        QVERIFY2(locateMainWindow(), why().constData());
    }

    // Key: a dialog the main window owns; once minimised alone, Key brings it back, owned still
    // and with the keyboard.
    const QString key = QStringLiteral("Key");
    QVERIFY(click(KeyButton));
    QVERIFY2(focused(key), why().constData());
    QCOMPARE(m_conversation->parentTitle(key), main);
    QCOMPARE(m_conversation->minSize(key), QStringLiteral("359, 303"));
    QCOMPARE(m_conversation->maxSize(key), QStringLiteral("359, 303"));
    const QString minimisedKey = m_conversation->surface(key);
    m_desktop->minimise(key);
    QVERIFY2(waitFor([&] { return m_conversation->keyboardFocus() != minimisedKey; }),
             why().constData());
    QVERIFY(click(KeyButton));
    QVERIFY2(focused(key), why().constData());
    QCOMPARE(m_conversation->parentTitle(key), main);
    m_desktop->x({QStringLiteral("key"), QStringLiteral("Return")});
    QVERIFY2(focused(main), why().constData());

    // About: modal and owned. Minimised alone, it leaves the keyboard to the main window it
    // blocks, which shows it anew; every click on the blocked window brings it back again.
    const QString about = QStringLiteral("About");
    QVERIFY(click(AboutButton));
    QVERIFY2(focused(about), why().constData());
    QCOMPARE(m_conversation->parentTitle(about), main);
    QCOMPARE(m_conversation->minSize(about), QStringLiteral("309, 212"));
    QCOMPARE(m_conversation->maxSize(about), QStringLiteral("309, 212"));
    const QString mainSurface = m_conversation->surface(main);
    const qsizetype entered = m_conversation->keyboardEntered().size();
    m_desktop->minimise(about);
    QVERIFY2(waitFor([&] {
                 return m_conversation->keyboardEntered().indexOf(mainSurface, entered) >= 0 &&
                        m_conversation->keyboardFocus() == m_conversation->surface(about);
             }),
             why().constData());
    QCOMPARE(m_conversation->parentTitle(about), main);
    const int pressed = m_conversation->presses(mainSurface);
    QVERIFY(click(ChartRight));
    QVERIFY2(waitFor([&] {
                 return m_conversation->presses(mainSurface) > pressed &&
                        m_conversation->keyboardFocus() == m_conversation->surface(about);
             }),
             why().constData());
    m_desktop->x({QStringLiteral("key"), QStringLiteral("Return")});
    QVERIFY2(focused(main), why().constData());
    // The main window answers a click again.
    QVERIFY(click(KeyButton));
    QVERIFY2(focused(key), why().constData());
    m_desktop->x({QStringLiteral("key"), QStringLiteral("Return")});
    QVERIFY2(focused(main), why().constData());

    m_desktop->x({QStringLiteral("key"), QStringLiteral("alt+x")});
    QVERIFY(m_program->waitForFinished(test::Patience));
    m_conversation->read();
    QCOMPARE(m_program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program->exitCode(), 0);
    QVERIFY2(m_conversation->said().isEmpty(), why().constData());
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    WaylandTest test;
    return test::exitCode(QTest::qExec(&test, argc, argv));
}
#include "tst_wayland.moc"
