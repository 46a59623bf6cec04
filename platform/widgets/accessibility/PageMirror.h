#pragma once

#include <QAccessible>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QScreen>
#include <QString>

#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class PageElement;
class PageOverlay;
class QPlatformAccessibility;

// The program's accessible tree mirrored into the web page, where Qt 6.4 has no bridge from its
// accessibility to the browser's: the interfaces of every shown window, the same ones the
// desktop's bridges read, become elements with ARIA roles, names, descriptions and states, each
// where Qt draws what it stands for, and the browser tells screen readers of them. Qt's focus
// moves the page's; a click on an element (a screen reader's activation) runs its interface's
// Toggle or Press action, and the page's focus moving to one runs its SetFocus action. What a
// notification says is spoken from a live region. Qt's accessibility events, and windows and
// widgets that move or change size, which Qt tells screen readers nothing of, say that
// something changed; after each batch of them the whole tree is mirrored again.
class PageMirror : public QObject {
public:
    // Turns Qt's accessibility on once the first picture is painted, as a screen reader's
    // arrival does on the desktop: the page cannot know whether one listens. Needs the GUI
    // application object, which owns the mirror; calling it again does nothing.
    static void start();
    ~PageMirror() override;

    // From the page's elements, by id; 0 is none.
    static void pageActivated(QAccessible::Id id);
    static void pageFocused(QAccessible::Id id);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit PageMirror(QPlatformAccessibility &accessibility);
    void switchOn();
    static void receive(QAccessibleEvent *event);
    void note(QAccessibleEvent *event);
    void requestSync();
    void sync();
    PageElement &mirror(QAccessibleInterface &interface, QPoint parentOrigin);
    PageElement *focusElement() const;
    void moveFocus();
    PageOverlay &overlayOf(const QScreen &screen);

    std::unordered_map<QAccessible::Id, std::unique_ptr<PageElement>> m_elements;
    // The interfaces the last mirroring reached.
    std::unordered_set<QAccessible::Id> m_shown;
    std::map<const QScreen *, std::unique_ptr<PageOverlay>> m_overlays;
    // Words of notifications shown since the last mirroring, with the screen they were shown on.
    std::vector<std::pair<QPointer<QScreen>, QString>> m_announcements;
    // Qt's switch for its accessibility, until the mirror has turned it on.
    QPlatformAccessibility *m_switch;
    // The element that last got the page's focus.
    QAccessible::Id m_pageFocus = 0;
    bool m_syncRequested = false;
};
