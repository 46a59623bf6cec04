#include "Startup.h"

#include "AppId.h"
#include "Display.h"
#include "FontCheck.h"
#include "Fonts.h"
#include "Forms.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include <QApplication>
#include <QIcon>

int runProgram(int &argc, char **argv)
{
    if (!checkDisplay()) {
        return 1;
    }
    installDisplayGuard();
    QApplication application(argc, argv);
    removeDisplayGuard();
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    // Wayland matches the windows to the installed menu entry by this name.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(AppId));
    // From the installed icon theme; a build that is not installed has none.
    QApplication::setWindowIcon(QIcon::fromTheme(QString::fromLatin1(AppId)));
    installUiFont();

    TForm1 form1;
    TAboutBox aboutBox;
    TKeyBox keyBox;
    if (uiFontIsStandIn()) {
        reportTextsCutOff(keyBox);
    }
    centerOnScreen(form1);
    form1.show();
    return QApplication::exec();
}
