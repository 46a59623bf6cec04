// A bitmap inside a block of guard memory, for drawing that must never write past its image:
// guard rows above and below it and guard columns right of every row, all holding a sentinel
// that no drawing uses. The block is allocated to its exact size, so AddressSanitizer sees a
// write past it, and a write that lands on a guard is found by looking. Needs Qt Gui only, so
// that the fuzzer shares it.
#pragma once

#include <QImage>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace test {

class GuardedBitmap {
public:
    static constexpr QRgb Sentinel = 0x5A5A5A5AU;

    GuardedBitmap(int width, int height, int guard)
        : m_guard(guard)
        , m_rowPixels(width + guard)
        , m_memory(static_cast<std::size_t>(m_rowPixels) * (height + 2 * guard), Sentinel)
        , m_image(reinterpret_cast<uchar *>(m_memory.data() + guard * m_rowPixels), width, height,
                  m_rowPixels * qsizetype{sizeof(QRgb)}, QImage::Format_RGB32)
    {
    }
    GuardedBitmap(const GuardedBitmap &) = delete;
    GuardedBitmap &operator=(const GuardedBitmap &) = delete;

    QImage &image() { return m_image; }
    const QImage &image() const { return m_image; }

    // The sentinel in every guard pixel again, and the image filled with `pixel`.
    void reset(QRgb pixel)
    {
        std::fill(m_memory.begin(), m_memory.end(), Sentinel);
        m_image.fill(pixel);
    }

    // Where a write past the bitmap's edges went, or an empty string.
    QString guardDamage() const
    {
        const auto rowPixels = static_cast<std::size_t>(m_rowPixels);
        const auto guard = static_cast<std::size_t>(m_guard);
        const auto width = static_cast<std::size_t>(m_image.width());
        const auto height = static_cast<std::size_t>(m_image.height());
        const auto intact = [this](std::size_t from, std::size_t to) {
            return std::all_of(m_memory.begin() + static_cast<std::ptrdiff_t>(from),
                               m_memory.begin() + static_cast<std::ptrdiff_t>(to),
                               [](QRgb value) { return value == Sentinel; });
        };
        if (!intact(0, guard * rowPixels)) {
            return QStringLiteral("written above the bitmap");
        }
        if (!intact((guard + height) * rowPixels, m_memory.size())) {
            return QStringLiteral("written below the bitmap");
        }
        for (std::size_t y = 0; y < height; ++y) {
            const std::size_t row = (guard + y) * rowPixels;
            if (!intact(row + width, row + rowPixels)) {
                return QStringLiteral("written past the right edge of row %1").arg(y);
            }
        }
        return {};
    }

private:
    int m_guard;
    int m_rowPixels;
    std::vector<QRgb> m_memory;
    QImage m_image;
};

} // namespace test
