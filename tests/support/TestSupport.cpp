#include "tests/support/TestSupport.h"

#include "drawing/Drawing.h"
#include "platform/canvas/BitmapCanvas.h"
#include "platform/widgets/colours/SystemColors.h"
#include "ui/Fonts.h"

#include <QApplication>

namespace test {

namespace {

QtMessageHandler previousHandler = nullptr;

void dropRaiseWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message != QLatin1String("This plugin does not support raise()")) {
        previousHandler(type, context, message);
    }
}

} // namespace

void dropRaiseWarnings()
{
    previousHandler = qInstallMessageHandler(dropRaiseWarning);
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

std::vector<bool> ticks(const TCheckListBox &list)
{
    std::vector<bool> result;
    for (int i = 0; i < list.count(); ++i) {
        result.push_back(list.isChecked(i));
    }
    return result;
}

QString tickedRows(const TCheckListBox &list)
{
    QStringList rows;
    for (int i = 0; i < list.count(); ++i) {
        if (list.isChecked(i)) {
            rows << QString::number(i);
        }
    }
    return rows.join(QLatin1Char(','));
}

QImage renderChart(const ChartSelection &selection, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    TBitmapCanvas canvas(image, uiFont(), systemColors());
    PaintChart(canvas, selection);
    return image;
}

QRgb rgb(TColor color)
{
    return toQRgb(color) | 0xFF000000U;
}

QSet<QRgb> colours(const QImage &image)
{
    QSet<QRgb> found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            found.insert(image.pixel(x, y));
        }
    }
    return found;
}

ChartSelection selection(std::initializer_list<int> signs, std::initializer_list<int> planets,
                         std::initializer_list<int> rulerships,
                         std::initializer_list<int> decanateSystems)
{
    const auto tick = [](auto &ticks, std::initializer_list<int> indices) {
        for (int i : indices) {
            ticks.at(static_cast<std::size_t>(i)) = true;
        }
    };
    ChartSelection s;
    tick(s.SignSelected, signs);
    tick(s.PlanetSelected, planets);
    tick(s.RulershipSelected, rulerships);
    tick(s.DecanateSystemSelected, decanateSystems);
    return s;
}

} // namespace test
