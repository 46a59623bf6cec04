#include "platform/widgets/accessibility/Announcement.h"

#include "platform/widgets/accessibility/AccessibleFactory.h"

TAnnouncement::TAnnouncement(QWidget *parent)
    : QWidget(parent)
{
    installAccessibleFactory();
    // No pixels, no clicks, no focus: it exists only to be heard.
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

// Screen readers speak a notification when it is shown, not when its words change.
void TAnnouncement::announce(const QString &words)
{
    if (words.isEmpty()) {
        return;
    }
    hide();
    setAccessibleName(words);
    show();
}
