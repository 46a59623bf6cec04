#include "platform/widgets/colours/SystemColors.h"
#include "tests/support/ProgramWindows.h"
#include "tests/support/TestSupport.h"
#include "tests/support/UserActions.h"
#include "ui/Fonts.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <QApplication>
#include <QDesktopServices>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <functional>
#include <memory>
#include <optional>
#include <set>

class TestAboutBox : public QObject {
    Q_OBJECT

public:
    // Stands in for the desktop behind the real open action.
    Q_INVOKABLE void desktopOpen(const QUrl &url) { m_desktop.append(url); }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formSettings();
    void layout_data();
    void layout();
    void texts();
    void modalWhileOpen();
    void linkClickHandsItsCaptionToTheOpenAction_data();
    void linkClickHandsItsCaptionToTheOpenAction();
    void linksReachTheDesktopAsWebAndMailAddresses();
    void failingOpenChangesNothingAndShowsNothing();
    void enterClosesThroughOk_data();
    void enterClosesThroughOk();
    void ownedByTheMainWindow();
    void iconifiedAloneItComesBack_data();
    void iconifiedAloneItComesBack();

private:
    // Runs `inspect` inside the box's modal loop once it runs, then closes the box if `inspect`
    // left it open, so that a failed check does not leave the test waiting on the box.
    void inspectWhenOpen(const std::function<void()> &inspect, bool &ran);
    // Opens the box with the main window's About button and inspects it while it is open.
    void whileOpen(const std::function<void()> &inspect);
    QLabel *link(const QString &name) const { return m_windows->about->findChild<QLabel *>(name); }

    std::optional<test::ProgramWindows> m_windows;
    QList<QUrl> m_desktop;
};

void TestAboutBox::initTestCase()
{
    installUiFont();
}

// The program's start-up: main window, About box, Key window, then the main window shown.
void TestAboutBox::init()
{
    m_windows.emplace();
    QVERIFY(m_windows->ready);
}

void TestAboutBox::cleanup()
{
    m_windows.reset();
    m_desktop.clear();
}

void TestAboutBox::inspectWhenOpen(const std::function<void()> &inspect, bool &ran)
{
    QTimer::singleShot(0, m_windows->about.get(), [this, inspect, &ran] {
        ran = true;
        inspect();
        if (m_windows->about->isVisible()) {
            m_windows->about->reject();
        }
    });
}

void TestAboutBox::whileOpen(const std::function<void()> &inspect)
{
    bool ran = false;
    inspectWhenOpen(inspect, ran);
    test::clickOn(*m_windows->form->btnAbout);
    QVERIFY(ran);
    QVERIFY(!m_windows->about->isVisible());
}

void TestAboutBox::formSettings()
{
    QVERIFY(!m_windows->about->isVisible());
    QCOMPARE(m_windows->about->OKButton->text(), QStringLiteral("OK"));
    QVERIFY(m_windows->about->OKButton->isDefault());

    // Our own picture, at its own size, and drawn rather than left blank.
    const QImage logo = m_windows->about->ProgramIcon->pixmap().toImage();
    QCOMPARE(logo.size(), QSize(148, 68));
    QSet<QRgb> colours;
    for (int y = 0; y < logo.height(); y += 2) {
        for (int x = 0; x < logo.width(); x += 2) {
            colours.insert(logo.pixel(x, y));
        }
    }
    QVERIFY2(colours.size() > 8, "the logo is nearly blank");
}

void TestAboutBox::layout_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");

    // A width of 0 stands for "as wide as the text".
    QTest::newRow("Panel1") << "TAboutBox" << QRect(10, 6, 287, 169);
    QTest::newRow("ProgramIcon") << "Panel1" << QRect(10, 10, 148, 68);
    QTest::newRow("ProductName") << "Panel1" << QRect(12, 82, 0, 13);
    QTest::newRow("Version") << "Panel1" << QRect(12, 100, 0, 13);
    QTest::newRow("Copyright") << "Panel1" << QRect(12, 118, 0, 13);
    QTest::newRow("Comments") << "Panel1" << QRect(12, 136, 145, 13);
    QTest::newRow("Label1") << "Panel1" << QRect(174, 32, 103, 13);
    QTest::newRow("OKButton") << "TAboutBox" << QRect(115, 180, 75, 25);
}

void TestAboutBox::layout()
{
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);

    QWidget *control =
        m_windows->about->findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    if (geometry.width() == 0) {
        const auto *label = qobject_cast<QLabel *>(control);
        QVERIFY(!label->text().isEmpty());
        geometry.setWidth(label->fontMetrics().horizontalAdvance(label->text()));
    }
    QCOMPARE(control->geometry(), geometry);
}

void TestAboutBox::texts()
{
    QCOMPARE(m_windows->about->ProductName->text(), QStringLiteral("Quorvane Viewing Utility"));
    QCOMPARE(m_windows->about->Version->text(), QStringLiteral("Version 1.0"));
    QCOMPARE(m_windows->about->Copyright->text(),
             QStringLiteral("Copyright \u00a9 2026 The Quorvane authors"));
    for (const QLabel *plain :
         {m_windows->about->ProductName, m_windows->about->Version, m_windows->about->Copyright}) {
        QVERIFY(plain->toolTip().isEmpty());
        QVERIFY(!plain->wordWrap());
    }

    // Each link shows its target as it is: a whole mailto address, a host without a scheme.
    QCOMPARE(m_windows->about->Comments->text(), QStringLiteral("mailto:quorvane@example.org"));
    QVERIFY(m_windows->about->Comments->text().startsWith(QLatin1String("mailto:")));
    QVERIFY(m_windows->about->Comments->text().contains(QLatin1Char('@')));
    QCOMPARE(m_windows->about->Label1->text(), QStringLiteral("www.example.org"));
    QVERIFY(!m_windows->about->Label1->text().contains(QLatin1Char(':')));
    QVERIFY(m_windows->about->Label1->text().contains(QLatin1Char('.')));

    struct Link {
        QLabel *label;
        const char *tip;
    };
    for (const Link &row : {Link{m_windows->about->Comments, "Click to send email"},
                            Link{m_windows->about->Label1, "Click to visit website"}}) {
        QCOMPARE(row.label->toolTip(), QString::fromLatin1(row.tip));
        QCOMPARE(row.label->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(row.label->font().underline());
        QCOMPARE(row.label->palette().color(QPalette::WindowText), toQColor(clBlue));
        QVERIFY(row.label->wordWrap());
        // The whole text shows at the fixed width.
        QVERIFY(row.label->heightForWidth(row.label->width()) <= row.label->height());
    }
}

void TestAboutBox::modalWhileOpen()
{
    whileOpen([this] {
        QVERIFY(m_windows->about->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), m_windows->about.get());
        // The main window takes no input: Key opens no legend, a tick does not flip.
        test::clickOn(*m_windows->form->btnKey);
        test::clickTick(*m_windows->form->lstSigns, 0);
        QCoreApplication::processEvents();
        QVERIFY(!m_windows->key->isVisible());
        QVERIFY(m_windows->form->lstSigns->isChecked(0));
        QVERIFY(m_windows->about->isVisible());

        test::clickOn(*m_windows->about->OKButton);
    });
    QVERIFY(!m_windows->key->isVisible());
    // Once it is closed, the same click reaches the main window again.
    test::clickTick(*m_windows->form->lstSigns, 0);
    QVERIFY(!m_windows->form->lstSigns->isChecked(0));
}

void TestAboutBox::linkClickHandsItsCaptionToTheOpenAction_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("target");

    QTest::newRow("Comments") << "Comments" << QStringLiteral("mailto:quorvane@example.org");
    QTest::newRow("Label1") << "Label1" << QStringLiteral("www.example.org");
}

void TestAboutBox::linkClickHandsItsCaptionToTheOpenAction()
{
    QFETCH(QString, link);
    QFETCH(QString, target);
    QStringList opened;
    m_windows->about->setShellOpen([&opened](const QString &text) {
        opened.append(text);
        return true;
    });

    whileOpen([&] {
        test::clickOn(*this->link(link));
        QCOMPARE(opened, QStringList{target});
        QVERIFY(m_windows->about->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), m_windows->about.get());

        // Every click asks again.
        test::clickOn(*this->link(link));
        QCOMPARE(opened, QStringList({target, target}));
        QVERIFY(m_windows->about->isVisible());
    });
}

void TestAboutBox::linksReachTheDesktopAsWebAndMailAddresses()
{
    const QStringList schemes{QString(), QStringLiteral("http"), QStringLiteral("https"),
                              QStringLiteral("mailto"), QStringLiteral("file")};
    for (const QString &scheme : schemes) {
        QDesktopServices::setUrlHandler(scheme, this, "desktopOpen");
    }

    whileOpen([this] {
        test::clickOn(*m_windows->about->Comments);
        test::clickOn(*m_windows->about->Label1);
    });

    for (const QString &scheme : schemes) {
        QDesktopServices::unsetUrlHandler(scheme);
    }
    QCOMPARE(m_desktop,
             QList<QUrl>({QUrl(QStringLiteral("mailto:quorvane@example.org")),
                          QUrl(QStringLiteral("https://") + QStringLiteral("www.example.org"))}));
}

void TestAboutBox::failingOpenChangesNothingAndShowsNothing()
{
    int asked = 0;
    m_windows->about->setShellOpen([&asked](const QString &) {
        ++asked;
        return false;
    });

    // A message box would block the click that raised it: note it and close it.
    bool popUp = false;
    QTimer guard;
    guard.callOnTimeout([&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal != m_windows->about.get()) {
            popUp = true;
            modal->close();
        }
    });
    guard.start(50);

    whileOpen([&] {
        const QImage before = m_windows->about->grab().toImage();
        const std::set<QWidget *> windows = test::visibleWindows();

        test::clickOn(*m_windows->about->Comments);
        test::clickOn(*m_windows->about->Label1);
        QCoreApplication::processEvents();

        QCOMPARE(asked, 2);
        QVERIFY(!popUp);
        QCOMPARE(test::visibleWindows(), windows);
        QCOMPARE(QApplication::activeModalWidget(), m_windows->about.get());
        QCOMPARE(m_windows->about->grab().toImage(), before);
        // Still usable: OK closes it.
        test::clickOn(*m_windows->about->OKButton);
        QVERIFY(!m_windows->about->isVisible());
    });
}

void TestAboutBox::enterClosesThroughOk_data()
{
    QTest::addColumn<Qt::Key>("key");

    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Enter") << Qt::Key_Enter;
}

void TestAboutBox::enterClosesThroughOk()
{
    QFETCH(Qt::Key, key);
    QSignalSpy ok(m_windows->about->OKButton, &QPushButton::clicked);
    bool ran = false;
    inspectWhenOpen(
        [&] {
            // No cancel button, so Esc leaves it open.
            QTest::keyClick(m_windows->about->windowHandle(), Qt::Key_Escape);
            QVERIFY(m_windows->about->isVisible());
            QTest::keyClick(m_windows->about->windowHandle(), key);
        },
        ran);
    const int result = m_windows->about->exec();

    QVERIFY(ran);
    QCOMPARE(ok.count(), 1);
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(!m_windows->about->isVisible());
}

void TestAboutBox::ownedByTheMainWindow()
{
    QCOMPARE(m_windows->about->parentWidget(), m_windows->form.get());
    QVERIFY(m_windows->about->isWindow());
    whileOpen([this] {
        QCOMPARE(m_windows->about->windowHandle()->transientParent(),
                 m_windows->form->windowHandle());
        test::clickOn(*m_windows->about->OKButton);
    });
}

void TestAboutBox::iconifiedAloneItComesBack_data()
{
    QTest::addColumn<bool>("withTheMainWindow");

    QTest::newRow("the box alone") << false;
    QTest::newRow("with the main window") << true;
}

// A window manager that iconifies the modal box alone would leave a main window that ignores
// every click: the box comes back. When the whole program was minimised, it stays so.
void TestAboutBox::iconifiedAloneItComesBack()
{
    QFETCH(bool, withTheMainWindow);
    whileOpen([this, withTheMainWindow] {
        TAboutBox &about = *m_windows->about;
        if (withTheMainWindow) {
            m_windows->form->setWindowState(Qt::WindowMinimized);
        }
        about.setWindowState(Qt::WindowMinimized);
        // What the state change sets off is queued: delivered, the box is as it stays.
        QCoreApplication::sendPostedEvents();
        QTRY_COMPARE(about.isMinimized(), withTheMainWindow);
        QVERIFY(about.isVisible());
        QCOMPARE(QApplication::activeModalWidget(), &about);
        test::clickOn(*about.OKButton);
    });
    QVERIFY(!m_windows->about->isVisible());
}

QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
