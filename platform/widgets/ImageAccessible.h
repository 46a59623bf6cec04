#pragma once

#include <QAccessibleWidget>

class TImage;

// A picture as assistive technologies see it: an image with its name and a short description,
// and its details offered as read-only text, a sentence a line, each line laid over its own band
// of the picture from top to bottom, so that a screen reader's review of the screen moves through
// them line by line.
class ImageAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ImageAccessible(TImage *image);

    void *interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    using QAccessibleWidget::text;

private:
    QString words() const;
    QRect lineBand(int offset) const;
};
