#pragma once

#include <QPoint>
#include <QString>

#include <emscripten/val.h>
#include <vector>

class PageElement;
class QScreen;

// Where the page holds one screen's windows for assistive technologies: an element laid over
// the canvas that Qt draws the screen on, clear to the eye and to the pointer, with the windows'
// elements and a live region for what is announced. Keys and clipboard events that reach an
// element in it go on to the canvas, where Qt reads them; a click on an element or the page's
// focus moving to one is handed to Module.pageMirrorActivate or Module.pageMirrorFocus with the
// element's id, 0 for none (the canvas taking the focus back).
class PageOverlay {
public:
    explicit PageOverlay(const QScreen &screen);
    ~PageOverlay();
    PageOverlay(const PageOverlay &) = delete;
    PageOverlay &operator=(const PageOverlay &) = delete;

    // Where Qt's coordinates of the screen put the canvas's top left corner.
    QPoint origin() const;
    // Lies over the canvas again, where it is now, and holds these windows, in this order.
    void follow(const std::vector<PageElement *> &windows);
    // Screen readers speak the words once, after what they are speaking.
    void announce(const QString &words);
    // Whether the page's focus is the program's to move: on the canvas, on an element of the
    // overlay, or on no element at all; never where the canvas is not found.
    bool holdsPageFocus() const;

private:
    const QScreen &m_screen;
    emscripten::val m_canvas;
    emscripten::val m_root;
    emscripten::val m_windowsNode;
    emscripten::val m_live;
    std::vector<PageElement *> m_windows;
};
