/*
 * Both functions wait in a nested Qt event loop, so timers and repaints continue meanwhile.
 */
#include "platform/widgets/controls/Modal.h"

#include <QDialog>
#include <QMessageBox>

void showModal(QDialog &dialog)
{
    dialog.exec();
}

void warn(QWidget &parent, const QString &title, const QString &text)
{
    QMessageBox::warning(&parent, title, text);
}
