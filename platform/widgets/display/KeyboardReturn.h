#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <vector>

// A window that closes hands the keyboard to the one beneath it, as a desktop's window manager
// does: its parent where it has one, else the window shown last. Qt's platform for the browser
// leaves no window active then, and the keys reach nothing until a click. Owned by the
// application object; starting it again does nothing.
class KeyboardReturn : public QObject {
public:
    static void start();
    ~KeyboardReturn() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyboardReturn();
    void handBack(QPointer<QWindow> parent);

    // The shown windows that can take the keyboard, the last shown last.
    std::vector<QPointer<QWindow>> m_shown;
};
