#pragma once

#include "platform/widgets/display/BlockedClicks.h"

#include <QDialog>
#include <QPoint>

#include <memory>
#include <optional>

class QWindow;

// A dialog without a cancel button: Esc leaves it open. OK, Enter on the default button and
// the close box still close it. Shown again, it lands where it was left. Shown modally it cannot be
// lost: a desktop that minimises it alone, or lets the user activate a window it blocks, gets it
// back in front with the focus.
class TDialog : public QDialog {
    Q_OBJECT

public:
    explicit TDialog(QWidget *parent = nullptr);

    // Restored if minimised, raised and activated; shown anew on Wayland when it is shown.
    void bringToFront();
    void setVisible(bool visible) override;

protected:
    bool event(QEvent *event) override;

    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Restored if minimised, shown and raised.
    void bringBack();
    bool blocks(const QWindow &window) const;
    void focusWindowChanged(const QWindow *window);
    void comeBackIfMinimisedAlone();
    void showAnew();

    // Where the dialog was when it was last hidden, while it is being shown there again.
    std::optional<QPoint> m_leftAt;
    bool m_settling = false;
    std::unique_ptr<QAbstractNativeEventFilter> m_blockedClicks;
};
