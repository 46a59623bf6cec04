// The floor of a render from the command line: a Qt Gui program that draws a few lines and a
// text on an image of the chart's size and saves it as a PNG file, named by its argument.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

int main(int argc, char *argv[])
{
    if (argc < 2) {
        return 2;
    }
    const QGuiApplication application(argc, argv);
    QImage image(607, 248, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::red, 2));
    for (int x = 10; x < 600; x += 50) {
        painter.drawLine(x, 40, 600 - x, 200);
    }
    painter.setPen(Qt::black);
    painter.drawRect(10, 10, 40, 20);
    painter.drawText(14, 24, QStringLiteral("Aries"));
    painter.end();
    return image.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
