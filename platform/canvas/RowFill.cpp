#include "RowFill.h"

#include <array>
#include <cmath>
#include <cstring>

// Eight pixels a turn, then four: the compiler makes each copy of `four` one 16-byte store.
void fillRow(QRgb *row, std::size_t count, QRgb pixel)
{
    struct Four {
        std::array<QRgb, 4> pixels;
    };
    const Four four{{pixel, pixel, pixel, pixel}};
    for (; count >= 8; count -= 8, row += 8) {
        std::memcpy(row, &four, sizeof four);
        std::memcpy(row + 4, &four, sizeof four);
    }
    if (count >= 4) {
        std::memcpy(row, &four, sizeof four);
        count -= 4;
        row += 4;
    }
    std::fill_n(row, count, pixel);
}

void fillRect(const PixelRows &image, DeviceRect rect, QRgb pixel)
{
    const DeviceRect r = image.clipped(rect);
    if (r.empty()) {
        return;
    }
    QRgb *first = image.at(r.left, r.top);
    const auto count = static_cast<std::size_t>(r.right - r.left);
    fillRow(first, count, pixel);
    // Wide rows are copies of the first, which the C library makes at full memory speed; a
    // narrow one (a box, a stripe) costs less to fill than to copy.
    constexpr std::size_t CopiedRow = 128;
    for (std::int64_t y = r.top + 1; y < r.bottom; ++y) {
        QRgb *line = image.at(r.left, y);
        if (count >= CopiedRow) {
            std::memcpy(line, first, count * sizeof(QRgb));
        } else {
            fillRow(line, count, pixel);
        }
    }
}

void fillFramed(const PixelRows &image, DeviceRect outer, std::int64_t penWidth, QRgb pen,
                bool filled, QRgb brush)
{
    const auto width = static_cast<std::size_t>(outer.right - outer.left);
    const auto side = static_cast<std::size_t>(penWidth);
    for (std::int64_t y = outer.top; y < outer.bottom; ++y) {
        QRgb *row = image.at(outer.left, y);
        if (y < outer.top + penWidth || y >= outer.bottom - penWidth) {
            fillRow(row, width, pen);
        } else {
            // The sides are a pixel or two: plain stores cost less than a call each.
            for (std::size_t k = 0; k < side; ++k) {
                row[k] = pen;
                row[width - 1 - k] = pen;
            }
            if (filled) {
                fillRow(row + side, width - 2 * side, brush);
            }
        }
    }
}

namespace {

// The tile's row or column under a device row or column.
std::int64_t tileIndex(std::int64_t device, double ratio)
{
    return static_cast<std::int64_t>(std::floor((static_cast<double>(device) + 0.5) / ratio));
}

} // namespace

void fillHatched(const PixelRows &image, DeviceRect rect, QRgb brush, const THatch &hatch, QRgb ink,
                 double ratio)
{
    const DeviceRect r = image.clipped(rect);
    if (r.empty()) {
        return;
    }
    const auto count = static_cast<std::size_t>(r.right - r.left);
    // A row repeats every tile's width of device pixels when that is whole, as it is at every
    // ratio of quarters: the tile's columns under one period are found once, and each row's
    // period is copied along it.
    const double width = static_cast<double>(THatch::Size) * ratio;
    constexpr std::size_t Longest = 64;
    const bool periodic = std::floor(width) == width && width <= static_cast<double>(Longest);
    const std::size_t made = periodic ? std::min(static_cast<std::size_t>(width), count) : 0;
    std::array<std::uint8_t, Longest> columns{};
    for (std::size_t k = 0; k < made; ++k) {
        columns[k] = static_cast<std::uint8_t>(
            tileIndex(r.left + static_cast<std::int64_t>(k), ratio) & (THatch::Size - 1));
    }
    std::array<QRgb, Longest> period{};
    for (std::int64_t y = r.top; y < r.bottom; ++y) {
        QRgb *row = image.at(r.left, y);
        const std::int64_t tileY = tileIndex(y, ratio);
        const std::uint8_t bits = hatch.rows[static_cast<std::size_t>(tileY & (THatch::Size - 1))];
        if (bits == 0) {
            fillRow(row, count, brush);
        } else if (periodic) {
            for (std::size_t k = 0; k < made; ++k) {
                period[k] = ((bits >> columns[k]) & 1U) != 0 ? ink : brush;
            }
            for (std::size_t k = 0; k < count; k += made) {
                std::copy_n(period.begin(), std::min(made, count - k), row + k);
            }
        } else {
            for (std::size_t k = 0; k < count; ++k) {
                row[k] =
                    hatch.covers(tileIndex(r.left + static_cast<std::int64_t>(k), ratio), tileY)
                        ? ink
                        : brush;
            }
        }
    }
}
