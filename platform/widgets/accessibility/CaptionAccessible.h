#pragma once

#include <QAccessibleWidget>

class TCaption;

// A shape's caption as assistive technologies see it: static text that is not shown to them,
// since its shape says its words (TCaption).
class CaptionAccessible : public QAccessibleWidget {
public:
    explicit CaptionAccessible(TCaption *caption);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
};
