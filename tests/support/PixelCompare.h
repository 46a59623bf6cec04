// Comparing two drawings of the same chart pixel by pixel, with failure messages that say where.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <cstddef>
#include <functional>
#include <vector>

struct VectorPicture;

namespace test {

// A set of pixels of an image.
class Mask {
public:
    Mask(int width, int height)
        : m_width(width)
        , m_height(height)
        , m_bits(static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    {
    }
    bool contains(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < m_width && y < m_height && m_bits[index(x, y)];
    }
    void insert(int x, int y)
    {
        if (x >= 0 && y >= 0 && x < m_width && y < m_height) {
            m_bits[index(x, y)] = true;
        }
    }
    void insert(const QRect &rect)
    {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                insert(x, y);
            }
        }
    }

private:
    std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
               static_cast<std::size_t>(x);
    }
    int m_width, m_height;
    std::vector<bool> m_bits;
};

// "#rrggbb".
QString colorName(QRgb pixel);

// Where each text of the picture has ink, outline included, as the bitmap canvas paints it where
// nothing cuts it off: the box round that ink, `grow` pixels larger on every side.
Mask textPixels(const VectorPicture &picture, int grow = 0);

// Where two images differ inside `where`, as a failure message: how many pixels and the first
// few with both colours. Empty when they agree.
QString differences(const QImage &actual, const QImage &expected,
                    const std::function<bool(int, int)> &where);

// Painted pixels (not `background`) inside `where` of either image that have no painted pixel
// of the other within `reach` across and down, as a failure message; empty when there are none.
QString unmatched(const QImage &pixelChart, const QImage &svg, QRgb background, const QRect &where,
                  int reach);

} // namespace test
