#include "platform/widgets/accessibility/ImageAccessible.h"

#include "platform/widgets/accessibility/ImageAreaAccessible.h"
#include "platform/widgets/controls/Image.h"

ImageAccessible::ImageAccessible(TImage *image)
    : QAccessibleWidget(image, QAccessible::Graphic)
{
}

ImageAccessible::~ImageAccessible()
{
    for (const QAccessible::Id id : m_children) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

const TImage &ImageAccessible::image() const
{
    return *static_cast<const TImage *>(widget());
}

// The areas alone: the picture has no child widgets worth telling.
int ImageAccessible::childCount() const
{
    return static_cast<int>(image().accessibleAreas().size());
}

QAccessibleInterface *ImageAccessible::child(int index) const
{
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    while (static_cast<int>(m_children.size()) <= index) {
        auto *area = new ImageAreaAccessible(static_cast<TImage *>(widget()),
                                             static_cast<int>(m_children.size()));
        m_children.push_back(QAccessible::registerAccessibleInterface(area));
    }
    return QAccessible::accessibleInterface(m_children.at(static_cast<std::size_t>(index)));
}

int ImageAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *area = dynamic_cast<const ImageAreaAccessible *>(child);
    return area && area->parent() == this && area->index() < childCount() ? area->index() : -1;
}

// The first area whose outline holds the point: a line is found by its own band, not by the
// rectangle around it, which overlaps its neighbours'.
QAccessibleInterface *ImageAccessible::childAt(int x, int y) const
{
    const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
    const std::vector<TImage::Area> &areas = image().accessibleAreas();
    for (std::size_t i = 0; i < areas.size(); ++i) {
        if (areas[i].outline.containsPoint(local, Qt::OddEvenFill)) {
            return child(static_cast<int>(i));
        }
    }
    return nullptr;
}

// No event tells of the change: screen readers ask for the areas afresh each time they review
// them (Orca 43 and libatspi read Qt's objects uncached), and an event for each of a hundred areas
// floods Orca 43's queue, which then drops every event but focus changes, the spoken
// announcement of the same action among them.
void ImageAccessible::forgetAreasFrom(std::size_t count)
{
    while (m_children.size() > count) {
        QAccessible::deleteAccessibleInterface(m_children.back());
        m_children.pop_back();
    }
}
