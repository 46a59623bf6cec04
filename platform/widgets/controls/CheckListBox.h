#pragma once

#include "platform/canvas/Color.h"

#include <QListWidget>

// A list of ticked items with the events a selection form needs:
//  - clickCheck: the user flipped one tick, with the mouse on its tick box, with Space (any
//    modifiers, keypad too) on the current item, or with an assistive technology's Toggle
//    action; while it runs, the toggled item is the current item. No other path flips a tick:
//    Qt's own toggling (release, double click, keys) never runs.
//  - click: the user clicked an item; after a click that flips a tick it comes after clickCheck.
//    Moving the current item with the keys raises nothing, so the keyboard can reach every item.
// Ticks and current items set by code raise neither. Focus gives no item the current place: the
// first arrow key does, and until then a focus frame shows around the items. Only the focused
// list shows its current item. Items are 13 pixels high; every change of a tick is told to
// assistive technologies as a change of the item's checked state, and focus coming back to a list
// with a current item is told as focus on that item.
class TCheckListBox : public QListWidget {
    Q_OBJECT

public:
    static constexpr int ItemHeight = 13;

    explicit TCheckListBox(QWidget *parent = nullptr);

    // `spokenName`, when given, is what assistive technologies call the item instead of its text.
    void append(const QString &text, const QString &spokenName = {});
    // What assistive technologies call the item: its spoken name, or else its text.
    QString spokenName(int index) const;
    // An index outside the list reads as unticked.
    bool isChecked(int index) const;
    // Setting a tick to the value it has, or of an index outside the list, does nothing.
    void setChecked(int index, bool checked);
    TColor fontColor() const { return m_fontColor; }
    void setFontColor(TColor color);
    // Where the tick box of an item is drawn, in viewport coordinates.
    QRect tickBoxRect(int index) const;
    // Flips the tick of `row` as Space on it would: the item becomes current, then clickCheck.
    // For the accessible Toggle action; an index outside the list does nothing.
    void userToggle(int row);

signals:
    void clickCheck();
    void click();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void userPress(QMouseEvent *event);
    void tellCheckedChanged(const QModelIndex &first, const QModelIndex &last,
                            const QList<int> &roles);
    void tellCurrentItemFocused();

    TColor m_fontColor = clWindowText;
};
