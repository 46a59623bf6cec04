#pragma once

#include <QDialog>

// A dialog without a cancel button: Esc leaves it open. OK, Enter on the default button and
// the close box still close it. On X11 it asks the window manager for a close box alone.
class TDialog : public QDialog {
    Q_OBJECT

public:
    explicit TDialog(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
};
