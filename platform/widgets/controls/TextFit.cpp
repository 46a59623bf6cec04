#include "platform/widgets/controls/TextFit.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A button's text stays inside its bevel, a group's title clear of the frame's corners.
constexpr int ButtonBevel = 6;
constexpr int GroupTitleRoom = 16;
// Within this many pixels of its box's middle, a control counts as centred in it.
constexpr int CentredWithin = 5;
// Each pass widens every control that needs it; one that grew may make its box need more.
constexpr int Passes = 8;

int textWidth(const QWidget &widget, const QString &text)
{
    return widget.fontMetrics().horizontalAdvance(text);
}

// A list lays its items' texts out in fractions of a pixel and elides one that runs past its
// room by any fraction: in whole pixels, rounded up.
int itemTextWidth(const QWidget &list, const QString &text)
{
    return static_cast<int>(std::ceil(QFontMetricsF(list.font()).horizontalAdvance(text)));
}

void listOverruns(const QListWidget &list, QList<TextOverrun> &overruns)
{
    // Inside the list's frame, from its own width: a hidden list that was widened gets its new
    // viewport and items' rectangles only when it is shown.
    const int inside = list.contentsRect().width();
    for (int row = 0; row < list.count(); ++row) {
        QStyleOptionViewItem option;
        option.initFrom(&list);
        option.rect = list.visualItemRect(list.item(row));
        option.rect.setWidth(inside - option.rect.left());
        option.features |=
            QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        option.text = list.item(row)->text();
        const QRect room =
            list.style()->subElementRect(QStyle::SE_ItemViewItemText, &option, &list);
        const int right = std::min(room.right(), inside - 1);
        // The style draws the text a focus frame's margin and a pixel inside that rectangle on
        // either side, and elides what does not fit there.
        const int margin =
            list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
        const int over =
            room.left() + margin + itemTextWidth(list, option.text) - (right + 1 - margin);
        if (over > 0) {
            overruns.push_back({option.text, over});
        }
    }
}

QList<QWidget *> childWidgets(const QWidget &parent)
{
    QList<QWidget *> children;
    for (QWidget *child : parent.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow()) {
            children.push_back(child);
        }
    }
    return children;
}

int rightmost(const QList<QWidget *> &children)
{
    int right = 0;
    for (const QWidget *child : children) {
        right = std::max(right, child->geometry().right() + 1);
    }
    return right;
}

// The control and what stands wholly to its right in its box, which moves along as it widens.
QList<QWidget *> rowFrom(const QWidget &control, const QWidget &box)
{
    QList<QWidget *> row;
    for (QWidget *sibling : childWidgets(box)) {
        if (sibling == &control || sibling->x() > control.geometry().right()) {
            row.push_back(sibling);
        }
    }
    return row;
}

// Widens `widget`; `moved` are its children that already grew or moved to make it need more.
void widen(QWidget &widget, int pixels, const QList<QWidget *> &moved = {})
{
    QList<QWidget *> centred;
    for (QWidget *child : childWidgets(widget)) {
        if (!moved.contains(child) && std::abs(child->geometry().center().x() -
                                               widget.rect().center().x()) <= CentredWithin) {
            centred.push_back(child);
        }
    }
    QWidget *box = widget.isWindow() ? nullptr : widget.parentWidget();
    const QList<QWidget *> row = box ? rowFrom(widget, *box) : QList<QWidget *>();
    // The room the row leaves at the box's right edge, kept as the box grows.
    const int margin = box ? box->width() - rightmost(row) : 0;
    if (widget.isWindow()) {
        widget.setFixedSize(widget.width() + pixels, widget.height());
    } else {
        widget.resize(widget.width() + pixels, widget.height());
    }
    for (QWidget *child : centred) {
        child->move(child->x() + pixels / 2, child->y());
    }
    if (!box) {
        return;
    }
    for (QWidget *sibling : row) {
        if (sibling != &widget) {
            sibling->move(sibling->x() + pixels, sibling->y());
        }
    }
    if (const int needed = rightmost(row) + std::max(margin, 0) - box->width(); needed > 0) {
        widen(*box, needed, row);
    }
}

int overrun(const QWidget &control)
{
    int most = 0;
    for (const TextOverrun &cut : textOverruns(control)) {
        most = std::max(most, cut.pixels);
    }
    return most;
}

} // namespace

QList<TextOverrun> textOverruns(const QWidget &control)
{
    QList<TextOverrun> overruns;
    const auto measure = [&](const QString &text, int room) {
        if (const int over = textWidth(control, text) - room; over > 0) {
            overruns.push_back({text, over});
        }
    };
    if (const auto *label = qobject_cast<const QLabel *>(&control)) {
        if (!label->text().isEmpty() && !label->wordWrap()) {
            measure(label->text(), label->contentsRect().width());
        }
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(&control)) {
        measure(button->text(), button->width() - ButtonBevel);
    } else if (const auto *group = qobject_cast<const QGroupBox *>(&control)) {
        measure(group->title(), group->width() - GroupTitleRoom);
    } else if (const auto *list = qobject_cast<const QListWidget *>(&control)) {
        listOverruns(*list, overruns);
    }
    return overruns;
}

void fitTexts(QWidget &window)
{
    for (int pass = 0; pass < Passes; ++pass) {
        bool grew = false;
        for (QWidget *control : window.findChildren<QWidget *>()) {
            if (const int pixels = overrun(*control); pixels > 0) {
                widen(*control, pixels);
                grew = true;
            }
        }
        if (!grew) {
            return;
        }
    }
}
