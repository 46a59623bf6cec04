/*
 * Answers every query from the image's current list of areas, looked up by index. The image may be
 * destroyed or its list may shrink while this object exists, so text(), rect() and state() ask
 * isValid() first.
 */
#include "platform/widgets/accessibility/ImageAreaAccessible.h"

#include "platform/widgets/controls/Image.h"

ImageAreaAccessible::ImageAreaAccessible(TImage *image, int index)
    : m_image(image)
    , m_index(index)
{
}

bool ImageAreaAccessible::isValid() const
{
    // The QPointer turns null once the image is destroyed, so it is tested first. With three
    // areas, index 2 is valid and 3 is not.
    return m_image && m_index < static_cast<int>(m_image->accessibleAreas().size());
}

QObject *ImageAreaAccessible::object() const
{
    return nullptr;
}

QWindow *ImageAreaAccessible::window() const
{
    return m_image ? m_image->window()->windowHandle() : nullptr;
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
ImageAreaAccessible::relations(QAccessible::Relation /*match*/) const
{
    return {};
}

QAccessibleInterface *ImageAreaAccessible::focusChild() const
{
    return nullptr;
}

QAccessibleInterface *ImageAreaAccessible::parent() const
{
    return m_image ? QAccessible::queryAccessibleInterface(m_image.data()) : nullptr;
}

QString ImageAreaAccessible::text(QAccessible::Text type) const
{
    if (type != QAccessible::Name || !isValid()) {
        return {};
    }
    return m_image->accessibleAreas().at(static_cast<std::size_t>(m_index)).name;
}

QRect ImageAreaAccessible::rect() const
{
    if (!isValid()) {
        return {};
    }
    const QRect local =
        m_image->accessibleAreas().at(static_cast<std::size_t>(m_index)).outline.boundingRect();
    // Outlines are in the image's coordinates: a box at (10, 5) in an image at (200, 100) on the
    // screen is given at (210, 105).
    return local.translated(m_image->mapToGlobal(QPoint(0, 0)));
}

QAccessible::Role ImageAreaAccessible::role() const
{
    return QAccessible::Graphic;
}

QAccessible::State ImageAreaAccessible::state() const
{
    QAccessible::State state;
    state.invisible = !isValid() || !m_image->isVisible();
    state.readOnly = true;
    return state;
}
