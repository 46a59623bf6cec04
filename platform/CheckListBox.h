#pragma once

#include "Color.h"

#include <QListWidget>

// A list of ticked items with the events a selection form needs:
//  - clickCheck: the user flipped one tick, with the mouse on its tick box or with Space on the
//    current item; while it runs, the toggled item is the current item.
//  - click: the user clicked an item; after a click that flips a tick it comes after clickCheck.
//    Moving the current item with the keys raises nothing, so the keyboard can reach every item.
// Ticks and current items set by code raise neither. Items are 13 pixels high.
class TCheckListBox : public QListWidget {
    Q_OBJECT

public:
    static constexpr int ItemHeight = 13;

    explicit TCheckListBox(QWidget *parent = nullptr);

    void append(const QString &text);
    // An index outside the list reads as unticked.
    bool isChecked(int index) const;
    // Setting a tick to the value it has, or of an index outside the list, does nothing.
    void setChecked(int index, bool checked);
    TColor fontColor() const { return m_fontColor; }
    void setFontColor(TColor color);
    // Where the tick box of an item is drawn, in viewport coordinates.
    QRect tickBoxRect(int index) const;

signals:
    void clickCheck();
    void click();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void userPress(QMouseEvent *event);
    void userToggle(int row);
    void applyColors();

    TColor m_fontColor = clWindowText;
};
