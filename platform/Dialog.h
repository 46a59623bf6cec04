#pragma once

#include <QDialog>

// A dialog without a cancel button: Esc leaves it open. OK, Enter on the default button and
// the close box still close it.
class TDialog : public QDialog {
    Q_OBJECT

public:
    explicit TDialog(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
