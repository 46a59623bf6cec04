#include "platform/widgets/controls/Modal.h"

#include <QDialog>
#include <QMessageBox>

// Qt's modal loop needs emscripten's asyncify, which makes the program half as large again:
// the dialog is shown modal instead, and the call returns to the browser.
void showModal(QDialog &dialog)
{
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setResult(0);
    dialog.show();
}

void warn(QWidget &parent, const QString &title, const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, &parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    showModal(*box);
}
