#include "platform/canvas/RowFill.h"

#include <array>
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
