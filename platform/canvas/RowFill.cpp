#include "platform/canvas/RowFill.h"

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

// `count` pixels from `from` to `row`, four at a time where it can: a stripe's row is a few dozen
// pixels, which a call to the C library would cost more than.
void copyRow(QRgb *row, const QRgb *from, std::size_t count)
{
    constexpr std::size_t Four = 4 * sizeof(QRgb);
    std::size_t k = 0;
    for (; k + 4 <= count; k += 4) {
        std::memcpy(row + k, from + k, Four);
    }
    for (; k < count; ++k) {
        row[k] = from[k];
    }
}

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
    constexpr std::int64_t Last = THatch::Size - 1;
    // At a ratio whose tile is not a whole number of device pixels wide, pixel by pixel.
    const double tileWidth = static_cast<double>(THatch::Size) * ratio;
    constexpr std::size_t Longest = 64;
    if (std::floor(tileWidth) != tileWidth || tileWidth > static_cast<double>(Longest)) {
        for (std::int64_t y = r.top; y < r.bottom; ++y) {
            QRgb *row = image.at(r.left, y);
            const std::int64_t tileY = tileIndex(y, ratio);
            for (std::size_t k = 0; k < count; ++k) {
                const std::int64_t x = r.left + static_cast<std::int64_t>(k);
                row[k] = hatch.covers(tileIndex(x, ratio), tileY) ? ink : brush;
            }
        }
        return;
    }
    // Otherwise a row repeats every tile's width: each of the tile's rows is laid out once, as
    // wide as the rectangle up to a whole number of tiles, the first time a device row needs it,
    // and copied into every row it lies under.
    const auto period = static_cast<std::size_t>(tileWidth);
    std::array<std::uint8_t, Longest> columns{};
    for (std::size_t k = 0; k < period; ++k) {
        columns.at(k) = static_cast<std::uint8_t>(
            tileIndex(r.left + static_cast<std::int64_t>(k), ratio) & Last);
    }
    constexpr std::size_t Widest = 256;
    const std::size_t width = std::min(count, Widest / period * period);
    std::array<std::array<QRgb, Widest>, THatch::Size> laidOut;
    std::array<bool, THatch::Size> made{};
    // At a whole ratio the tile's row moves on every `whole` rows, with no division per row.
    const auto whole = static_cast<std::int64_t>(ratio);
    const bool wholeRatio = static_cast<double>(whole) == ratio;
    std::int64_t rowInTile = wholeRatio ? r.top % whole : 0;
    auto tileY = static_cast<std::size_t>((wholeRatio ? r.top / whole : 0) & Last);
    for (std::int64_t y = r.top; y < r.bottom; ++y) {
        QRgb *row = image.at(r.left, y);
        if (wholeRatio) {
            if (y > r.top && ++rowInTile == whole) {
                rowInTile = 0;
                tileY = (tileY + 1) & static_cast<std::size_t>(Last);
            }
        } else {
            tileY = static_cast<std::size_t>(tileIndex(y, ratio) & Last);
        }
        const std::uint8_t bits = hatch.rows.at(tileY);
        if (bits == 0) {
            fillRow(row, count, brush);
            continue;
        }
        std::array<QRgb, Widest> &pixels = laidOut.at(tileY);
        if (!made.at(tileY)) {
            for (std::size_t k = 0; k < std::min(period, width); ++k) {
                pixels.at(k) = ((bits >> columns.at(k)) & 1U) != 0 ? ink : brush;
            }
            for (std::size_t k = period; k < width; ++k) {
                pixels.at(k) = pixels.at(k - period);
            }
            made.at(tileY) = true;
        }
        for (std::size_t k = 0; k < count; k += width) {
            copyRow(row + k, pixels.data(), std::min(width, count - k));
        }
    }
}
