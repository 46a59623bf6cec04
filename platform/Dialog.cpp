#include "Dialog.h"

#include <QKeyEvent>

TDialog::TDialog(QWidget *parent)
    : QDialog(parent)
{
}

void TDialog::keyPressEvent(QKeyEvent *event)
{
    // QDialog would reject on Esc; with no cancel button there is nothing for Esc to press.
    if (event->matches(QKeySequence::Cancel)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
