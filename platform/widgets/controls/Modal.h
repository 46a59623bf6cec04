// Dialogs shown modally, as each system can: the desktop waits inside the call, the browser
// cannot.
#pragma once

class QString;
class QDialog;
class QWidget;

// Shows the dialog modal to the whole program. On the desktop it returns once the dialog has
// closed, as QDialog::exec() does; in the browser, whose page cannot wait inside a call, at
// once, while the dialog stays modal until it closes.
void showModal(QDialog &dialog);

// A warning with an OK button, modal to `parent`'s window, shown as showModal() shows it.
void warn(QWidget &parent, const QString &title, const QString &text);
