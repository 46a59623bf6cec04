#include "platform/widgets/accessibility/PageMirror.h"

#include "platform/widgets/accessibility/PageElement.h"
#include "platform/widgets/accessibility/PageOverlay.h"

#include <QAccessibleInterface>
#include <QApplication>
#include <QWidget>
#include <QWindow>
// Qt keeps the switch that tells its widgets a screen reader listens to its platform plugins.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <emscripten/bind.h>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

// The one mirror, while it lives.
PageMirror *instance = nullptr;

// Runs the first of `actions` that the interface offers, if it still exists.
void runAction(QAccessible::Id id, std::initializer_list<QString> actions)
{
    QAccessibleInterface *interface = QAccessible::accessibleInterface(id);
    QAccessibleActionInterface *actionInterface =
        interface && interface->isValid() ? interface->actionInterface() : nullptr;
    if (!actionInterface) {
        return;
    }
    const QStringList offered = actionInterface->actionNames();
    for (const QString &action : actions) {
        if (offered.contains(action)) {
            actionInterface->doAction(action);
            return;
        }
    }
}

} // namespace

void PageMirror::start()
{
    if (instance) {
        return;
    }
    QPlatformIntegration *integration = QGuiApplicationPrivate::platformIntegration();
    if (QPlatformAccessibility *accessibility =
            integration ? integration->accessibility() : nullptr) {
        new PageMirror(*accessibility);
    }
}

// Owned by the application object, as Qt's own bridges are by their platform.
PageMirror::PageMirror(QPlatformAccessibility &accessibility)
    : QObject(QCoreApplication::instance())
    , m_switch(&accessibility)
{
    instance = this;
    QAccessible::installUpdateHandler(&PageMirror::receive);
    qGuiApp->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::screenRemoved, this,
            [this](QScreen *screen) { m_overlays.erase(screen); });
}

PageMirror::~PageMirror()
{
    QAccessible::installUpdateHandler(nullptr);
    instance = nullptr;
}

void PageMirror::receive(QAccessibleEvent *event)
{
    if (instance) {
        instance->note(event);
    }
}

// The words of a notification are read as it is shown: the next one replaces them.
void PageMirror::note(QAccessibleEvent *event)
{
    QAccessibleInterface *target = event->accessibleInterface();
    if (target && event->type() == QAccessible::ObjectShow &&
        target->role() == QAccessible::Notification) {
        QWindow *window = target->window();
        m_announcements.emplace_back(window ? window->screen() : QGuiApplication::primaryScreen(),
                                     target->text(QAccessible::Name));
    }
    requestSync();
}

// The first picture is painted before the program is told of a listener: the words it then
// makes for the chart, and the first mirroring, come after it, once the browser has shown it.
bool PageMirror::eventFilter(QObject *watched, QEvent *event)
{
    if (m_switch) {
        if (event->type() == QEvent::Paint) {
            QMetaObject::invokeMethod(this, &PageMirror::switchOn, Qt::QueuedConnection);
        }
    } else if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        requestSync();
    }
    return QObject::eventFilter(watched, event);
}

void PageMirror::switchOn()
{
    if (QPlatformAccessibility *accessibility = std::exchange(m_switch, nullptr)) {
        accessibility->setActive(true);
        requestSync();
    }
}

void PageMirror::requestSync()
{
    if (!m_syncRequested) {
        m_syncRequested = true;
        QMetaObject::invokeMethod(this, &PageMirror::sync, Qt::QueuedConnection);
    }
}

// Tooltips are left out: they repeat what the element under the pointer says, and Qt tells
// screen readers nothing of them either.
void PageMirror::sync()
{
    m_syncRequested = false;
    m_shown.clear();
    std::map<const QScreen *, std::vector<PageElement *>> windows;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        QAccessibleInterface *root = window->accessibleRoot();
        if (!root || !window->isVisible() || window->type() == Qt::ToolTip || !window->screen()) {
            continue;
        }
        PageOverlay &overlay = overlayOf(*window->screen());
        PageElement &element = mirror(*root, overlay.origin());
        element.setModal(window->modality() != Qt::NonModal);
        windows[window->screen()].push_back(&element);
    }
    std::erase_if(m_elements, [this](const auto &entry) { return !m_shown.contains(entry.first); });
    for (const auto &[screen, overlay] : m_overlays) {
        overlay->follow(windows[screen]);
    }
    moveFocus();
    for (const auto &[screen, words] : m_announcements) {
        if (screen) {
            overlayOf(*screen).announce(words);
        }
    }
    m_announcements.clear();
}

// A notification is heard from the live region, not read among the controls.
PageElement &PageMirror::mirror(QAccessibleInterface &interface, QPoint parentOrigin)
{
    const QAccessible::Id id = QAccessible::uniqueId(&interface);
    m_shown.insert(id);
    std::unique_ptr<PageElement> &element = m_elements[id];
    if (!element) {
        element = std::make_unique<PageElement>(id);
    }
    const QRect rect = interface.rect();
    element->show(interface, rect.translated(-parentOrigin));
    std::vector<PageElement *> children;
    for (int i = 0; i < interface.childCount(); ++i) {
        QAccessibleInterface *child = interface.child(i);
        if (child && child->isValid() && !child->state().invisible &&
            child->role() != QAccessible::Notification) {
            children.push_back(&mirror(*child, rect.topLeft()));
        }
    }
    element->setChildren(children);
    return *element;
}

// Where the keys go: the entry that an open popup highlights, or what has the focus window's
// focus. Qt's focus events are not followed: an item view tells of a new current item as focused
// even while another control has the keys.
PageElement *PageMirror::focusElement() const
{
    QAccessibleInterface *focused = nullptr;
    if (QWidget *popup = QApplication::activePopupWidget()) {
        focused = QAccessible::queryAccessibleInterface(popup);
        for (int i = 0; focused && i < focused->childCount(); ++i) {
            QAccessibleInterface *entry = focused->child(i);
            if (entry && entry->state().focused) {
                focused = entry;
                break;
            }
        }
    } else if (QWindow *window = QGuiApplication::focusWindow()) {
        QAccessibleInterface *root = window->accessibleRoot();
        focused = root && root->focusChild() ? root->focusChild() : root;
    }
    const auto found = m_elements.find(focused ? QAccessible::uniqueId(focused) : 0);
    return found == m_elements.end() ? nullptr : found->second.get();
}

// Only while the page's focus is the program's: a page may hold more than the program.
void PageMirror::moveFocus()
{
    PageElement *target = focusElement();
    const bool ours = std::any_of(m_overlays.begin(), m_overlays.end(),
                                  [](const auto &entry) { return entry.second->holdsPageFocus(); });
    if (!target || !ours || target->hasPageFocus()) {
        return;
    }
    m_pageFocus = target->id();
    target->focus();
}

PageOverlay &PageMirror::overlayOf(const QScreen &screen)
{
    std::unique_ptr<PageOverlay> &overlay = m_overlays[&screen];
    if (!overlay) {
        overlay = std::make_unique<PageOverlay>(screen);
    }
    return *overlay;
}

// As a screen reader's action over AT-SPI: later, from Qt's event loop, never inside the page's
// event.
void PageMirror::pageActivated(QAccessible::Id id)
{
    if (instance) {
        QMetaObject::invokeMethod(
            instance,
            [id] {
                runAction(id, {QAccessibleActionInterface::toggleAction(),
                               QAccessibleActionInterface::pressAction()});
            },
            Qt::QueuedConnection);
    }
}

// The page's focus on the element that has Qt's is the mirror's own doing; on the canvas, it is
// given back to that element.
void PageMirror::pageFocused(QAccessible::Id id)
{
    if (instance && id == 0) {
        instance->requestSync();
    }
    if (!instance || id == 0 || id == instance->m_pageFocus) {
        return;
    }
    instance->m_pageFocus = id;
    QMetaObject::invokeMethod(
        instance, [id] { runAction(id, {QAccessibleActionInterface::setFocusAction()}); },
        Qt::QueuedConnection);
}

EMSCRIPTEN_BINDINGS(page_mirror)
{
    emscripten::function("pageMirrorActivate", &PageMirror::pageActivated);
    emscripten::function("pageMirrorFocus", &PageMirror::pageFocused);
}
