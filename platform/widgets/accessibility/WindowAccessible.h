#pragma once

#include <QAccessibleWidget>

// A top-level window built straight on QWidget, as assistive technologies see it: a window
// (a frame), not a filler. While a popup menu has the keyboard the window is not the active one:
// Qt would otherwise tell screen readers that it was activated anew as the popup takes the
// keyboard, and Orca would leave the popup's entry for the window's name and description.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget *window);

    QAccessible::State state() const override;
};
