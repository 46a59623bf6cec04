#pragma once

#include <QWidget>

// Words for screen reader users about what an action did beyond the control acted on, such as
// the ticks a rule took away. It draws nothing and takes no input; each announce() shows it
// anew, which screen readers speak as a notification.
class TAnnouncement : public QWidget {
    Q_OBJECT

public:
    explicit TAnnouncement(QWidget *parent);

    // Empty words say nothing.
    void announce(const QString &words);
};
