// The program's own start-up with the desktop's settings store that the test gives it
// (XDG_CONFIG_HOME), and one of two scripts: "choose" ticks a sign, picks Black and White in the
// chart's menu by its keys and exits; "check" finds the chart, the menu and the Key window in
// that style and the lists as every run starts them. Exits with the program's status, or 3 when
// a step did not do what it should.
#include "drawing/SelectionRules.h"
#include "tables/ChartStyles.h"
#include "tests/support/UserActions.h"
#include "ui/ChartExport.h"
#include "ui/Startup.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

bool failed = false;

void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "style_session: %s\n", what);
        failed = true;
    }
}

QMenu *openChartMenu(TForm1 &form)
{
    form.Image1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form.windowHandle(), Qt::Key_Menu);
    auto *menu = form.Image1->findChild<QMenu *>();
    check(menu && QTest::qWaitFor([menu] { return menu->isVisible(); }), "no chart menu");
    return menu;
}

// The Colours entry is the menu's last: Up from its first entry goes round to it.
QMenu *openColours(TForm1 &form)
{
    QMenu *menu = openChartMenu(form);
    if (!menu) {
        return nullptr;
    }
    QTest::keyClick(menu, Qt::Key_Up);
    QTest::keyClick(menu, Qt::Key_Right);
    QMenu *colours = menu->activeAction() ? menu->activeAction()->menu() : nullptr;
    check(colours && QTest::qWaitFor([colours] { return colours->isVisible(); }),
          "Right did not open the Colours menu");
    return colours;
}

void choose(TForm1 &form)
{
    test::perform(form, {"tick S0"});
    QMenu *colours = openColours(form);
    if (!colours) {
        return;
    }
    QTest::keyClick(colours, Qt::Key_Down);
    QTest::keyClick(colours, Qt::Key_Down);
    QTest::keyClick(colours, Qt::Key_Return);
    check(form.chartStyle() == ChartStyle::Mono, "Black and White did not reach the chart");
}

void verify(TForm1 &form)
{
    check(form.chartStyle() == ChartStyle::Mono, "the chart did not start in black and white");
    check(KeyBox && KeyBox->style() == ChartStyle::Mono, "the Key did not start in it");
    check(form.ticks() == StartSelection().chart, "the lists did not start afresh");
    ChartView mono = form.shownChart();
    check(mono.style == ChartStyle::Mono &&
              form.Image1->bitmap().convertToFormat(QImage::Format_RGB32) ==
                  chartBitmap(mono).convertToFormat(QImage::Format_RGB32),
          "the chart shown is not drawn in black and white");
    QMenu *colours = openColours(form);
    if (!colours) {
        return;
    }
    const QList<QAction *> entries = colours->actions();
    check(entries.size() == 3 && entries.at(2)->isChecked() && !entries.at(0)->isChecked(),
          "the menu does not tick Black and White");
    QTest::keyClick(colours, Qt::Key_Escape);
    if (QWidget *menu = QApplication::activePopupWidget()) {
        QTest::keyClick(menu, Qt::Key_Escape);
    }
}

void play()
{
    check(QTest::qWaitForWindowExposed(Form1), "the main window never showed");
    TForm1 &form = *Form1;
    if (qgetenv("STYLE_SESSION") == "choose") {
        choose(form);
    } else {
        verify(form);
    }
    test::clickOn(*form.btnExit);
}

void scheduleScript()
{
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
