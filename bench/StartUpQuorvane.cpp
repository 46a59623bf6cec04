// The program's own start-up, stopped at its first frame: it runs the same runProgram as the
// program's main. Qt calls the pre-routine below as the application object is created; it
// installs an event filter that, when the main window receives its first paint event, asks
// the event loop to quit once that frame is finished and shown.
#include "bench/StartUpProbe.h"
#include "ui/Startup.h"
#include "ui/Unit1.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

class QuitAtFirstPaint : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched == Form1) {
            quitAfterThisFrame();
        }
        return false;
    }
};

void installQuitAtFirstPaint()
{
    QCoreApplication *application = QCoreApplication::instance();
    application->installEventFilter(new QuitAtFirstPaint(application));
}

} // namespace

int main(int argc, char *argv[])
{
    qAddPreRoutine(installQuitAtFirstPaint);
    const int status = runProgram(argc, argv);
    printPeakRss();
    return status;
}
