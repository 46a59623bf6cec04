#include "Caption.h"

#include "AccessibleFactory.h"

TCaption::TCaption(QWidget *parent)
    : QLabel(parent)
{
    // Installed with the application object already; the call keeps the factory linked in.
    installAccessibleFactory();
}
