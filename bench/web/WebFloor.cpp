// The web build's floor: a Qt Widgets program built with the same Qt and the same flags as the
// program (web/WebProgram.cmake), which shows one fixed 617 x 453 window filled with one colour
// and stays, as a page does. The web benchmark times the page to the frame that first shows
// that colour.
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class Filled : public QWidget {
protected:
    void paintEvent(QPaintEvent * /*event*/) override
    {
        QPainter(this).fillRect(rect(), QColor(0x2b, 0x5f, 0xd6));
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Filled window;
    window.setFixedSize(617, 453);
    window.show();
    return QApplication::exec();
}
