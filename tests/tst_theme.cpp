// Start-up under the qt6ct platform theme, configured as a user would in a home of its own:
// a font of its own, the Windows style and the "sand" colour scheme. The theme sets the
// application's font, style and colours; the windows keep the face and size they were laid out
// for, and so every list item and caption still fits, while style and colours follow the user.
#include "tests/support/ProgramWindows.h"
#include "tests/support/TestSupport.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProxyStyle>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A face and size far from the program's, for the theme's own font.
const QString ThemeFamily = QStringLiteral("DejaVu Serif");

} // namespace

class ThemeTest : public QObject {
    Q_OBJECT

private slots:
    void windowsKeepTheirFace();
};

void ThemeTest::windowsKeepTheirFace()
{
    installUiFont();
    test::ProgramWindows windows;
    QVERIFY(windows.ready);
    // qt6ct applies its settings once the event loop runs, and widgets that were given no
    // face of their own take its font.
    QTRY_COMPARE(QApplication::font().family(), ThemeFamily);
    QWidget bystander;
    QTRY_COMPARE(bystander.font().family(), ThemeFamily);
    QCoreApplication::processEvents();
    // qt6ct wraps the style the user chose in a proxy of its own.
    const auto *proxy = qobject_cast<QProxyStyle *>(QApplication::style());
    QVERIFY(proxy);
    QCOMPARE(proxy->baseStyle()->name(), QStringLiteral("windows"));
    QCOMPARE(QApplication::palette().color(QPalette::Base), QColor(0xff, 0xff, 0xdc));

    windows.key->FormActivate();
    const QFont expected = uiFont();
    for (const QWidget *control : std::initializer_list<const QWidget *>{
             windows.form->lstSigns, windows.form->lstRulers, windows.form->GroupBox3,
             windows.form->btnAbout, windows.about->ProductName, windows.key->Label0}) {
        QCOMPARE(control->font().family(), expected.family());
        QCOMPARE(control->font().pixelSize(), UiFontPixelSize);
    }
    const QStringList cutOff =
        textsCutOff({windows.form.get(), windows.about.get(), windows.key.get()});
    QVERIFY2(cutOff.isEmpty(), qPrintable(cutOff.join(QStringLiteral(", "))));
    // The chart is drawn in the scheme's colours.
    QCOMPARE(windows.form->Image1->bitmap().pixel(0, 0), qRgb(0xff, 0xff, 0xdc));
}

int main(int argc, char *argv[])
{
    // The user's qt6ct settings, in a home of the test's own.
    QTemporaryDir home;
    const QString config = home.filePath(QStringLiteral(".config"));
    QDir().mkpath(config + QStringLiteral("/qt6ct"));
    QFile file(config + QStringLiteral("/qt6ct/qt6ct.conf"));
    if (!file.open(QIODevice::WriteOnly)) {
        return 1;
    }
    file.write(QStringLiteral("[Appearance]\n"
                              "custom_palette=true\n"
                              "color_scheme_path=/usr/share/qt6ct/colors/sand.conf\n"
                              "style=Windows\n"
                              "[Fonts]\n"
                              "general=\"%1,14,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\"\n")
                   .arg(ThemeFamily)
                   .toUtf8());
    file.close();
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("NOTHEME"))
        qputenv("QT_QPA_PLATFORMTHEME", "qt6ct");
    QApplication application(argc, argv);
    ThemeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_theme.moc"
