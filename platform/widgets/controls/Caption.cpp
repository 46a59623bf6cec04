#include "platform/widgets/controls/Caption.h"

#include "platform/widgets/accessibility/AccessibleFactory.h"

TCaption::TCaption(QWidget *parent)
    : QLabel(parent)
{
    // Installed with the application object already; the call keeps the factory linked in.
    installAccessibleFactory();
}
