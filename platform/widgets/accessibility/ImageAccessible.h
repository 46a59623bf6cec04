#pragma once

#include <QAccessibleWidget>

#include <cstddef>
#include <vector>

class TImage;

// A picture as assistive technologies see it: an image with its name and a short description,
// and a child for each of its areas (TImage::Area), each where it lies on the picture, so that a
// screen reader's review of the screen moves through them and its mouse review finds the one
// under the pointer.
class ImageAccessible : public QAccessibleWidget {
public:
    explicit ImageAccessible(TImage *image);
    ~ImageAccessible() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    // The image now has `count` areas: the interfaces of those beyond go. The others read their
    // area afresh, by index.
    void forgetAreasFrom(std::size_t count);

private:
    const TImage &image() const;
    // Each area's interface once asked for, by index; Qt's registry owns them, this forgets them.
    mutable std::vector<QAccessible::Id> m_children;
};
