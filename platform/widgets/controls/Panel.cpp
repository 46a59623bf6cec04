#include "platform/widgets/controls/Panel.h"

#include "platform/widgets/accessibility/AccessibleFactory.h"

TPanel::TPanel(QWidget *parent)
    : QFrame(parent)
{
    // Installed with the application object already; the call keeps the factory linked in.
    installAccessibleFactory();
}
