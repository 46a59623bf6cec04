// SVG drawn by Qt SVG without antialiasing, so that it can be compared pixel for pixel.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace test {

// The SVG as Qt SVG draws it at 1x without antialiasing, on `background`; null when Qt SVG
// cannot read it.
QImage renderSvg(const QByteArray &svg, QSize size, QRgb background);

} // namespace test
