/*
 * Names a caption by its text and reports it as invisible even while it is on the screen; other
 * texts and state flags stay as Qt gives them.
 */
#include "platform/widgets/accessibility/CaptionAccessible.h"

#include "platform/widgets/controls/Caption.h"

CaptionAccessible::CaptionAccessible(TCaption *caption)
    : QAccessibleWidget(caption, QAccessible::StaticText)
{
}

QString CaptionAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name) {
        return static_cast<const TCaption *>(object())->text();
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State CaptionAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.invisible = true;
    return state;
}
