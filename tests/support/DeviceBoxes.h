// Where the chart's boxes lie on a device of a given ratio, worked out from the layout alone.
#pragma once

#include <QList>
#include <QSize>

namespace test {

// The device pixels that one canvas length covers: rounded half up.
int device(double ratio, int length);

// Where a box lies on the device: its corner rounded, and its size made of an outline as wide
// as a one-pixel pen and an inside of its own scaled size.
struct DeviceBox {
    int left, top, width, height, band;
};

// The twelve sign boxes, then the twelve planet boxes, of a chart of that size.
QList<DeviceBox> deviceBoxes(double ratio, QSize chart = {607, 248});

} // namespace test
