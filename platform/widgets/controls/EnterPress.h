#pragma once

#include <QObject>

class QAbstractButton;

// Lets Enter and keypad Enter press a focused button as Space does, without making it a default
// button: Qt gives Enter to default buttons only, and no button of a plain window is one.
class EnterPress : public QObject {
    Q_OBJECT

public:
    // Owned by the button it watches.
    static void install(QAbstractButton &button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit EnterPress(QAbstractButton &button);
};
