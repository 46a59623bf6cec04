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

void TDialog::showEvent(QShowEvent *event)
{
    // Some X11 window managers (openbox among them) ignore the Motif hint for no minimise box
    // and leave out the minimise and full-screen actions only for a window typed as a toolbar;
    // the dialog type follows it for those that do not know that type. Qt writes the type only
    // onto a window that exists, and the window manager reads it when the window is first
    // mapped: here, between the two.
    setAttribute(Qt::WA_X11NetWmWindowTypeToolBar);
    QDialog::showEvent(event);
}
