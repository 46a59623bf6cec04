/*
 * Gives tests their inputs and readings: it builds selections from indices, paints them onto a new
 * image, and turns windows, lists and images into plain values that compare easily. The line and
 * hatch helpers work out pixel geometry without painting, for comparison with what a renderer
 * produced. The saved message handler is the one piece of state kept between calls.
 */
#include "tests/support/TestSupport.h"

#include "drawing/Drawing.h"
#include "platform/canvas/BitmapCanvas.h"
#include "platform/widgets/colours/SystemColors.h"
#include "ui/Fonts.h"

#include <QApplication>

#include <algorithm>
#include <cmath>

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
    // To be called once: a second call would get this filter back as the previous handler, and it
    // would then pass messages to itself.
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
    // Forcing the alpha byte makes the value equal to what QImage::pixel gives for an opaque RGB32
    // image, so it can be looked up in the set from colours().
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
            // A negative index becomes a huge one by the cast, so at() refuses it like any other
            // past the end.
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

std::vector<LineStep> lineSteps(int x0, int y0, int x1, int y1)
{
    const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
    const int major0 = steep ? y0 : x0;
    const int minor0 = steep ? x0 : y0;
    const int dMajor = steep ? y1 - y0 : x1 - x0;
    const int dMinor = steep ? x1 - x0 : y1 - y0;
    // Zero for a single point, where the divisions below use 1 instead and the loop still gives
    // one step.
    const int length = std::abs(dMajor);
    const int step = dMajor < 0 ? -1 : 1;
    std::vector<LineStep> steps;
    for (int t = 0; t <= length; ++t) {
        // Rounded to nearest, halves upward, as the canvas walks it.
        const auto offset =
            static_cast<int>(std::floor((2.0 * dMinor * t + length) / (2.0 * std::max(length, 1))));
        // From (0,0) to (4,2) the offsets are 0, 1, 1, 2, 2: at t = 1, (4 + 4) / 8 gives 1.
        const int major = major0 + step * t;
        const int minor = minor0 + offset;
        // The middle of the step's pixel along the line, half a pixel on in the line's direction.
        const double middleMinor = minor0 + double(dMinor) * (t + 0.5 * step) / std::max(length, 1);
        // Going backward, the centre of pixel major0 - t lies t - 0.5 from the start, hence the
        // signed half step above.
        const double middleMajor = major + 0.5;
        LineStep at;
        at.band[0] = steep ? QPoint(minor - 1, major) : QPoint(major, minor - 1);
        at.band[1] = steep ? QPoint(minor, major) : QPoint(major, minor);
        at.middle = steep ? QPointF(middleMinor, middleMajor) : QPointF(middleMajor, middleMinor);
        steps.push_back(at);
    }
    return steps;
}

std::vector<bool> shiftFreeHatch(const std::function<bool(int x, int y)> &covered)
{
    std::vector<bool> least;
    for (int dy = 0; dy < 8; ++dy) {
        for (int dx = 0; dx < 8; ++dx) {
            std::vector<bool> shifted;
            for (int y = 0; y < 8; ++y) {
                for (int x = 0; x < 8; ++x) {
                    // The modulo wraps the hatch round, so `covered` is asked only for coordinates
                    // 0 to 7.
                    shifted.push_back(covered((x + dx) % 8, (y + dy) % 8));
                }
            }
            // Vectors compare entry by entry with false before true, which gives equal hatches the
            // same least form.
            if (least.empty() || shifted < least) {
                least = shifted;
            }
        }
    }
    return least;
}

} // namespace test
