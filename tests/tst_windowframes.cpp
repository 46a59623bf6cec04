// What each of the three windows asks of the window system: its title, its fixed client size,
// the buttons of its title bar and its background; and the reference through which the rest of
// the program reaches it.
#include "platform/widgets/colours/SystemColors.h"
#include "tests/support/ProgramWindows.h"
#include "ui/Fonts.h"

#include <QTest>

#include <optional>

class WindowFramesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { m_windows.reset(); }

    void frame_data();
    void frame();
    void referencesLiveAsLongAsTheirWindows();

private:
    std::optional<test::ProgramWindows> m_windows;
};

void WindowFramesTest::initTestCase()
{
    installUiFont();
    m_windows.emplace();
    QVERIFY(m_windows->ready);
}

void WindowFramesTest::frame_data()
{
    QTest::addColumn<QWidget *>("window");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("minimise");
    QTest::newRow("main window") << static_cast<QWidget *>(m_windows->form.get())
                                 << QStringLiteral("Quorvane") << QSize(617, 453) << true;
    QTest::newRow("About box") << static_cast<QWidget *>(m_windows->about.get())
                               << QStringLiteral("About") << QSize(309, 212) << false;
    QTest::newRow("Key window") << static_cast<QWidget *>(m_windows->key.get())
                                << QStringLiteral("Key") << QSize(359, 303) << false;
}

// Every window has a close box and a fixed size; only the main window can be minimised.
void WindowFramesTest::frame()
{
    QFETCH(QWidget *, window);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QFETCH(bool, minimise);
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(window->size(), size);
    QCOMPARE(window->minimumSize(), size);
    QCOMPARE(window->maximumSize(), size);
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), minimise);
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(window->palette().color(QPalette::Window), toQColor(clBtnFace));
}

// Each reference names its window from the window's construction and is cleared with it, so
// that nothing reaches a window that is gone.
void WindowFramesTest::referencesLiveAsLongAsTheirWindows()
{
    QCOMPARE(Form1, m_windows->form.get());
    QCOMPARE(AboutBox, m_windows->about.get());
    QCOMPARE(KeyBox, m_windows->key.get());
    m_windows.reset();
    // Compared as plain pointers: a reference left dangling must not be followed even to say so.
    QVERIFY(Form1 == nullptr);
    QVERIFY(AboutBox == nullptr);
    QVERIFY(KeyBox == nullptr);
    // A second program run in the same process sets them afresh.
    m_windows.emplace();
    QCOMPARE(Form1, m_windows->form.get());
    QCOMPARE(AboutBox, m_windows->about.get());
    QCOMPARE(KeyBox, m_windows->key.get());
}

QTEST_MAIN(WindowFramesTest)
#include "tst_windowframes.moc"
