/*
 * Predicts the device pixels of the chart's 24 boxes by scaling and rounding the layout's lengths
 * one by one.
 */
#include "tests/support/DeviceBoxes.h"

#include "drawing/Drawing.h"

#include <algorithm>
#include <cmath>

namespace test {

int device(double ratio, int length)
{
    return static_cast<int>(std::floor(length * ratio + 0.5));
}

QList<DeviceBox> deviceBoxes(double ratio, QSize chart)
{
    const ChartLayout layout = LayoutChart({0, 0, chart.width(), chart.height()});
    const int band = std::max(1, device(ratio, 1));
    QList<DeviceBox> boxes;
    for (const int top : {layout.signTop, layout.planetTop}) {
        for (int i = 0; i < 12; ++i) {
            // The 2 taken off is the outline's two sides. At ratio 1.5 a width of 20 gives 2 * 2 +
            // 27 = 31, not the 30 of scaling it whole.
            boxes << DeviceBox{device(ratio, layout.boxLeft(i)), device(ratio, top),
                               2 * band + device(ratio, layout.boxWidth - 2),
                               2 * band + device(ratio, layout.boxHeight - 2), band};
        }
    }
    return boxes;
}

} // namespace test
