// Whether a control's text fits the room its box gives it, and boxes that grow to their texts.
#pragma once

#include <QList>
#include <QString>

class QWidget;

// One text of a control and how many pixels of it the box cuts off.
struct TextOverrun {
    QString text;
    int pixels = 0;
};

// The texts of a label (one that does not wrap), a button, a group box's title or a list's
// items that their box cuts off, measured as the style lays each out; none when all fit.
QList<TextOverrun> textOverruns(const QWidget &control);

// Widens each control of the window whose text its box cuts off, by as much as it needs: what
// stands wholly to its right in the same box moves along, and the box and in the end the window
// grow to hold it all with the room they had at their right; what was centred in a box that
// grew stays centred. Where every text fits, nothing moves.
void fitTexts(QWidget &window);
