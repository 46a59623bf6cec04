#pragma once

#include <QLabel>

// A label that reports a left click, as a button does: pressed and released over the label.
// Given keyboard focus it is a link: Enter, keypad Enter and Space click it too, and a focus
// frame shows while it has the focus.
class TLabel : public QLabel {
    Q_OBJECT

public:
    explicit TLabel(QWidget *parent = nullptr);

    // Clicks the label, as the mouse or the keys do; for assistive technologies.
    void activate();

signals:
    void click();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_pressed = false;
};
