// The program's own start-up, then a script of user actions on its three windows, then Exit:
// one whole run, which scripts/memcheck.sh watches under valgrind and which every build runs as
// a test. Exits with the program's status, or 3 when a step did not do what it should.
#include "tables/AstroTables.h"
#include "tests/support/TestSupport.h"
#include "tests/support/UserActions.h"
#include "ui/Startup.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <set>

namespace {

bool failed = false;

void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "scripted_session: %s\n", what);
        failed = true;
    }
}

// About pressed as the script starts, before the box is built after the main window's first
// frame: it is built then and opens all the same.
void aboutAtOnce()
{
    QTimer::singleShot(0, qApp, [] {
        check(AboutBox && AboutBox->isVisible() && QApplication::activeModalWidget() == AboutBox,
              "About pressed at once opened no About box");
        if (AboutBox) {
            test::clickOn(*AboutBox->OKButton);
        }
    });
    test::clickOn(*Form1->btnAbout);
    check(AboutBox && !AboutBox->isVisible(), "OK did not close the About box opened at once");
}

void play()
{
    aboutAtOnce();
    check(QTest::qWaitForWindowExposed(Form1), "the main window never showed");
    TForm1 &form = *Form1;

    // Every item of every list: its tick box, its text, Space on it.
    for (TCheckListBox *list : {form.lstSigns, form.lstPlanets, form.lstModes, form.lstElements,
                                form.lstRulers, form.lstDecans}) {
        for (int row = 0; row < list->count(); ++row) {
            test::clickTick(*list, row);
            test::clickText(*list, row);
            test::pressSpace(*list, row);
        }
    }
    for (QPushButton *button : {form.btnSignClear, form.btnSignAll, form.btnPlanetClear,
                                form.btnPlanetAll, form.btnRulersNone, form.btnRulersAll}) {
        test::clickOn(*button);
    }
    check(form.Image1->bitmap() == test::renderChart(form.ticks()),
          "the chart does not show the ticks");

    test::clickOn(*form.btnKey);
    check(QTest::qWaitForWindowExposed(KeyBox), "Key did not open the Key window");
    // Whether or not the desktop ever activated the legend.
    const QImage legend = KeyBox->grab().toImage();
    check(KeyBox->Label0->text().endsWith(QLatin1String(" Rulerships")) &&
              legend.pixel(KeyBox->Shape0->mapTo(KeyBox, QPoint(1, 1))) ==
                  test::rgb(RulershipColors[0]),
          "the legend shows no captions or colours");
    test::clickOn(*KeyBox->Button1);
    check(!KeyBox->isVisible(), "OK did not close the Key window");

    // The About box runs its own modal loop; its links and OK are clicked from inside that loop.
    // Whether or not the desktop has a program to open them, the box stays open and nothing
    // else is shown.
    QTimer::singleShot(0, AboutBox, [] {
        test::clickOn(*AboutBox->Comments);
        test::clickOn(*AboutBox->Label1);
        QCoreApplication::processEvents();
        check(AboutBox->isVisible() && QApplication::activeModalWidget() == AboutBox,
              "a link closed the About box");
        check(test::visibleWindows() == std::set<QWidget *>{Form1, AboutBox},
              "a link showed a window");
        test::clickOn(*AboutBox->OKButton);
    });
    test::clickOn(*form.btnAbout);
    check(!AboutBox->isVisible(), "OK did not close the About box");

    test::clickOn(*form.btnExit);
}

// Runs as soon as the application object exists; the script starts with the event loop, once
// the main window has been shown.
void scheduleScript()
{
    // The start-up check makes a short-lived core application first, to find Qt's plugins.
    if (auto *application = qobject_cast<QApplication *>(QCoreApplication::instance())) {
        QTimer::singleShot(0, application, play);
    }
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(scheduleScript)

int main(int argc, char *argv[])
{
    const int status = runProgram(argc, argv);
    return failed ? 3 : status;
}
