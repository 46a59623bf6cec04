#include "Credits.h"
#include "Fonts.h"
#include "SystemColors.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include <QApplication>
#include <QDesktopServices>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <functional>
#include <memory>
#include <set>

namespace {

// A left click in the middle of the control, delivered to its window as the platform would,
// so that a window blocked by a modal one does not get it.
void clickOn(QWidget &control)
{
    QWidget *window = control.window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      control.mapTo(window, control.rect().center()));
}

// A left click on the tick box of a list item, delivered like clickOn.
void clickTick(TCheckListBox &list, int row)
{
    QWidget *window = list.window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      list.viewport()->mapTo(window, list.tickBoxRect(row).center()));
}

std::set<QWidget *> visibleWindows()
{
    std::set<QWidget *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            windows.insert(widget);
        }
    }
    return windows;
}

} // namespace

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

private:
    // Runs `inspect` inside the box's modal loop once it runs, then closes the box if `inspect`
    // left it open, so that a failed check does not leave the test waiting on the box.
    void inspectWhenOpen(const std::function<void()> &inspect, bool &ran);
    // Opens the box with the main window's About button and inspects it while it is open.
    void whileOpen(const std::function<void()> &inspect);
    QLabel *link(const QString &name) const { return m_about->findChild<QLabel *>(name); }

    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<TAboutBox> m_about;
    std::unique_ptr<TKeyBox> m_key;
    QList<QUrl> m_desktop;
};

void TestAboutBox::initTestCase()
{
    installUiFont();
}

// The program's start-up: main window, About box, Key window, then the main window shown.
void TestAboutBox::init()
{
    m_form = std::make_unique<TForm1>();
    m_about = std::make_unique<TAboutBox>();
    m_key = std::make_unique<TKeyBox>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void TestAboutBox::cleanup()
{
    m_key.reset();
    m_about.reset();
    m_form.reset();
    m_desktop.clear();
}

void TestAboutBox::inspectWhenOpen(const std::function<void()> &inspect, bool &ran)
{
    QTimer::singleShot(0, m_about.get(), [this, inspect, &ran] {
        ran = true;
        inspect();
        if (m_about->isVisible()) {
            m_about->reject();
        }
    });
}

void TestAboutBox::whileOpen(const std::function<void()> &inspect)
{
    bool ran = false;
    inspectWhenOpen(inspect, ran);
    clickOn(*m_form->btnAbout);
    QVERIFY(ran);
    QVERIFY(!m_about->isVisible());
}

void TestAboutBox::formSettings()
{
    QCOMPARE(AboutBox, m_about.get());
    QVERIFY(!m_about->isVisible());
    QCOMPARE(m_about->windowTitle(), QStringLiteral("About"));
    QCOMPARE(m_about->size(), QSize(309, 212));
    QCOMPARE(m_about->minimumSize(), m_about->maximumSize());
    const Qt::WindowFlags flags = m_about->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(m_about->palette().color(QPalette::Window), toQColor(clBtnFace));
    QCOMPARE(m_about->OKButton->text(), QStringLiteral("OK"));
    QVERIFY(m_about->OKButton->isDefault());

    // Our own picture, at its own size, and drawn rather than left blank.
    const QImage logo = m_about->ProgramIcon->pixmap().toImage();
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

    QWidget *control = m_about->findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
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
    QCOMPARE(m_about->ProductName->text(), QStringLiteral("Quorvane Viewing Utility"));
    QCOMPARE(m_about->Version->text(), QStringLiteral("Version 1.0"));
    QCOMPARE(m_about->Copyright->text(), QString::fromUtf8(CreditLine));
    for (const QLabel *plain : {m_about->ProductName, m_about->Version, m_about->Copyright}) {
        QVERIFY(plain->toolTip().isEmpty());
        QVERIFY(!plain->wordWrap());
    }

    // Each link shows its target as it is: a whole mailto address, a host without a scheme.
    QCOMPARE(m_about->Comments->text(), QString::fromUtf8(MailAddress));
    QVERIFY(m_about->Comments->text().startsWith(QLatin1String("mailto:")));
    QVERIFY(m_about->Comments->text().contains(QLatin1Char('@')));
    QCOMPARE(m_about->Label1->text(), QString::fromUtf8(WebsiteAddress));
    QVERIFY(!m_about->Label1->text().contains(QLatin1Char(':')));
    QVERIFY(m_about->Label1->text().contains(QLatin1Char('.')));

    struct Link {
        QLabel *label;
        const char *tip;
    };
    for (const Link &row : {Link{m_about->Comments, "Click to send email"},
                            Link{m_about->Label1, "Click to visit website"}}) {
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
        QVERIFY(m_about->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), m_about.get());
        // The main window takes no input: Key opens no legend, a tick does not flip.
        clickOn(*m_form->btnKey);
        clickTick(*m_form->lstSigns, 0);
        QCoreApplication::processEvents();
        QVERIFY(!m_key->isVisible());
        QVERIFY(m_form->lstSigns->isChecked(0));
        QVERIFY(m_about->isVisible());

        clickOn(*m_about->OKButton);
    });
    QVERIFY(!m_key->isVisible());
    // Once it is closed, the same click reaches the main window again.
    clickTick(*m_form->lstSigns, 0);
    QVERIFY(!m_form->lstSigns->isChecked(0));
}

void TestAboutBox::linkClickHandsItsCaptionToTheOpenAction_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("target");

    QTest::newRow("Comments") << "Comments" << QString::fromUtf8(MailAddress);
    QTest::newRow("Label1") << "Label1" << QString::fromUtf8(WebsiteAddress);
}

void TestAboutBox::linkClickHandsItsCaptionToTheOpenAction()
{
    QFETCH(QString, link);
    QFETCH(QString, target);
    QStringList opened;
    m_about->setShellOpen([&opened](const QString &text) {
        opened.append(text);
        return true;
    });

    whileOpen([&] {
        clickOn(*this->link(link));
        QCOMPARE(opened, QStringList{target});
        QVERIFY(m_about->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), m_about.get());

        // Every click asks again.
        clickOn(*this->link(link));
        QCOMPARE(opened, QStringList({target, target}));
        QVERIFY(m_about->isVisible());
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
        clickOn(*m_about->Comments);
        clickOn(*m_about->Label1);
    });

    for (const QString &scheme : schemes) {
        QDesktopServices::unsetUrlHandler(scheme);
    }
    QCOMPARE(m_desktop,
             QList<QUrl>({QUrl(QString::fromUtf8(MailAddress)),
                          QUrl(QStringLiteral("https://") + QString::fromUtf8(WebsiteAddress))}));
}

void TestAboutBox::failingOpenChangesNothingAndShowsNothing()
{
    int asked = 0;
    m_about->setShellOpen([&asked](const QString &) {
        ++asked;
        return false;
    });

    // A message box would block the click that raised it: note it and close it.
    bool popUp = false;
    QTimer guard;
    guard.callOnTimeout([&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal != m_about.get()) {
            popUp = true;
            modal->close();
        }
    });
    guard.start(50);

    whileOpen([&] {
        const QImage before = m_about->grab().toImage();
        const std::set<QWidget *> windows = visibleWindows();

        clickOn(*m_about->Comments);
        clickOn(*m_about->Label1);
        QCoreApplication::processEvents();

        QCOMPARE(asked, 2);
        QVERIFY(!popUp);
        QCOMPARE(visibleWindows(), windows);
        QCOMPARE(QApplication::activeModalWidget(), m_about.get());
        QCOMPARE(m_about->grab().toImage(), before);
        // Still usable: OK closes it.
        clickOn(*m_about->OKButton);
        QVERIFY(!m_about->isVisible());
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
    QSignalSpy ok(m_about->OKButton, &QPushButton::clicked);
    bool ran = false;
    inspectWhenOpen(
        [&] {
            // No cancel button, so Esc leaves it open.
            QTest::keyClick(m_about->windowHandle(), Qt::Key_Escape);
            QVERIFY(m_about->isVisible());
            QTest::keyClick(m_about->windowHandle(), key);
        },
        ran);
    const int result = m_about->exec();

    QVERIFY(ran);
    QCOMPARE(ok.count(), 1);
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(!m_about->isVisible());
}

QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
