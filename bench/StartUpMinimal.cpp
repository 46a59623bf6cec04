// The start-up floor: a Qt Widgets program that shows one fixed 617 x 453 window and quits
// from its first paint event, once that frame is finished and shown. Run as
// `startup_minimal text`, the window also shows one label, which is what any text costs.
#include "bench/StartUpProbe.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

namespace {

class QuitAtFirstPaint : public QWidget {
protected:
    void paintEvent(QPaintEvent * /*event*/) override { quitAfterThisFrame(); }
};

int showWindow(int &argc, char **argv)
{
    QApplication application(argc, argv);
    QuitAtFirstPaint window;
    window.setFixedSize(617, 453);
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QLatin1String("text")) {
        new QLabel(QStringLiteral("Quorvane"), &window); // owned by the window
    }
    window.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    const int status = showWindow(argc, argv);
    printPeakRss();
    return status;
}
