#pragma once

#include <QDialog>

class QWindow;

// A dialog without a cancel button: Esc leaves it open. OK, Enter on the default button and
// the close box still close it. Shown modally it cannot be lost: a desktop that minimises it
// alone, or lets the user activate a window it blocks, gets it back in front with the focus.
class TDialog : public QDialog {
    Q_OBJECT

public:
    explicit TDialog(QWidget *parent = nullptr);

    // Restored if minimised, raised and activated (on Wayland through the compositor's
    // activation, which the desktop may still refuse).
    void bringToFront();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void focusWindowChanged(const QWindow *window);
    void comeBackIfMinimisedAlone();
};
