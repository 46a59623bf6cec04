#include "Startup.h"

#include "Display.h"
#include "Fonts.h"
#include "Forms.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include <QApplication>

int runProgram(int &argc, char **argv)
{
    if (!checkDisplay()) {
        return 1;
    }
    installDisplayGuard();
    QApplication application(argc, argv);
    removeDisplayGuard();
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    installUiFont();

    TForm1 form1;
    TAboutBox aboutBox;
    TKeyBox keyBox;
    centerOnScreen(form1);
    form1.show();
    return QApplication::exec();
}
