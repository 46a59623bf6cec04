#include "platform/widgets/accessibility/AccessibleFactory.h"

#include "platform/widgets/accessibility/Announcement.h"
#include "platform/widgets/accessibility/CaptionAccessible.h"
#include "platform/widgets/accessibility/CheckListAccessible.h"
#include "platform/widgets/accessibility/ImageAccessible.h"
#include "platform/widgets/accessibility/LinkAccessible.h"
#include "platform/widgets/accessibility/MenuItemAccessible.h"
#include "platform/widgets/accessibility/PlatformBridge.h"
#include "platform/widgets/accessibility/WindowAccessible.h"
#include "platform/widgets/controls/Caption.h"
#include "platform/widgets/controls/CheckListBox.h"
#include "platform/widgets/controls/Image.h"
#include "platform/widgets/controls/Label.h"
#include "platform/widgets/controls/Panel.h"
#include "platform/widgets/controls/Shape.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace {

// A window built straight on QWidget would otherwise be a filler, not a frame.
bool isPlainWindow(const QString &className, QObject *object)
{
    const QMetaObject *type = object->metaObject();
    auto *widget = qobject_cast<QWidget *>(object);
    return widget && widget->isWindow() && type->superClass() == &QWidget::staticMetaObject &&
           className == QLatin1String(type->className());
}

// An entry of a popup menu that runs a command: separators and entries that open a submenu, and
// actions in no menu, are left to Qt.
QAccessibleInterface *menuEntryInterface(QAction *action)
{
    if (action->isSeparator() || action->menu() != nullptr) {
        return nullptr;
    }
    for (QObject *owner : action->associatedObjects()) {
        if (auto *menu = qobject_cast<QMenu *>(owner)) {
            return new MenuItemAccessible(menu, action);
        }
    }
    return nullptr;
}

QAccessibleInterface *ourInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("QAction")) {
        return menuEntryInterface(static_cast<QAction *>(object));
    }
    if (className == QLatin1String("TCheckListBox")) {
        return new CheckListAccessible(static_cast<TCheckListBox *>(object));
    }
    if (className == QLatin1String("TImage")) {
        return new ImageAccessible(static_cast<TImage *>(object));
    }
    if (className == QLatin1String("TLabel")) {
        auto *label = static_cast<TLabel *>(object);
        // A label that takes no focus is plain text; Qt's own interface tells it.
        return label->focusPolicy() != Qt::NoFocus ? new LinkAccessible(label) : nullptr;
    }
    if (className == QLatin1String("TCaption")) {
        return new CaptionAccessible(static_cast<TCaption *>(object));
    }
    if (className == QLatin1String("TShape")) {
        return new QAccessibleWidget(static_cast<TShape *>(object), QAccessible::Graphic);
    }
    if (className == QLatin1String("TAnnouncement")) {
        return new QAccessibleWidget(static_cast<TAnnouncement *>(object),
                                     QAccessible::Notification);
    }
    if (className == QLatin1String("TPanel")) {
        return new QAccessibleWidget(static_cast<TPanel *>(object), QAccessible::Grouping);
    }
    if (isPlainWindow(className, object)) {
        return new WindowAccessible(static_cast<QWidget *>(object));
    }
    return nullptr;
}

} // namespace

void installAccessibleFactory()
{
    QAccessible::installFactory(ourInterface);
    startPlatformBridge();
}

// Before any window exists, so that no control is first seen through Qt's own interfaces.
Q_COREAPP_STARTUP_FUNCTION(installAccessibleFactory)
