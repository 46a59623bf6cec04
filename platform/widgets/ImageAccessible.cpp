/*
 * Offers the picture's details to assistive technologies as read-only text. The text queries all
 * go through words(), which builds the string anew at each call, so offsets, count and line bands
 * agree for as long as the details stay the same.
 */
#include "ImageAccessible.h"

#include "Image.h"

#include <algorithm>

ImageAccessible::ImageAccessible(TImage *image)
    : QAccessibleWidget(image, QAccessible::Graphic)
{
}

void *ImageAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface) {
        // The text interface is a second base at its own address, so the cast must come before the
        // pointer turns into void.
        return static_cast<QAccessibleTextInterface *>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString ImageAccessible::words() const
{
    QString lines = static_cast<const TImage *>(widget())->accessibleDetails();
    // Both strings are two characters long, so offsets into the details stay valid in the lines.
    return lines.replace(QLatin1String(". "), QLatin1String(".\n"));
}

// Nothing of the words can be selected or edited, and no caret moves through them.
void ImageAccessible::selection(int /*selectionIndex*/, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

int ImageAccessible::selectionCount() const
{
    return 0;
}

void ImageAccessible::addSelection(int /*startOffset*/, int /*endOffset*/) {}

void ImageAccessible::removeSelection(int /*selectionIndex*/) {}

void ImageAccessible::setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/)
{
}

int ImageAccessible::cursorPosition() const
{
    return 0;
}

void ImageAccessible::setCursorPosition(int /*position*/) {}

QString ImageAccessible::text(int startOffset, int endOffset) const
{
    const QString all = words();
    // A negative or too large end means the end of the text. It is settled first because the start
    // is clamped against it: of ten characters, (4, -1) gives the last six and (8, 3) gives none.
    if (endOffset < 0 || endOffset > all.size()) {
        endOffset = static_cast<int>(all.size());
    }
    startOffset = std::clamp(startOffset, 0, endOffset);
    return all.mid(startOffset, endOffset - startOffset);
}

int ImageAccessible::characterCount() const
{
    return static_cast<int>(words().size());
}

// The words are not drawn anywhere; each line stands on an equal band of the picture, in order.
QRect ImageAccessible::characterRect(int offset) const
{
    return lineBand(offset);
}

QRect ImageAccessible::lineBand(int offset) const
{
    const QString all = words();
    const QRect whole = rect();
    const auto lineCount = static_cast<int>(all.count(QLatin1Char('\n'))) + 1;
    const auto line = static_cast<int>(
        all.left(std::clamp(offset, 0, static_cast<int>(all.size()))).count(QLatin1Char('\n')));
    // Multiplying before dividing makes each band start where the last one ended: three lines on a
    // height of 100 get 33, 33 and 34 pixels.
    const int top = whole.top() + whole.height() * line / lineCount;
    const int bottom = whole.top() + whole.height() * (line + 1) / lineCount;
    // With more lines than pixels a band would be empty; it keeps one pixel.
    return {whole.left(), top, whole.width(), std::max(1, bottom - top)};
}

int ImageAccessible::offsetAtPoint(const QPoint & /*point*/) const
{
    return -1;
}

void ImageAccessible::scrollToSubstring(int /*startIndex*/, int /*endIndex*/) {}

QString ImageAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = std::clamp(offset, 0, characterCount());
    *endOffset = *startOffset;
    return {};
}
