#include "platform/widgets/accessibility/PageOverlay.h"

#include "platform/widgets/accessibility/PageElement.h"

#include <QScreen>

#include <emscripten/emscripten.h>

namespace {

using emscripten::val;

// Qt reads keys and the clipboard on its canvas alone; there they go, and what Qt did with them
// (a key it took, the clipboard it filled) is done with the page's own event. A copy that Qt's
// listener on the whole document has taken already is not sent twice. In pure script: a key can
// open a modal window, whose wait may unwind Qt's stack up to the page's event.
// clang-format off
EM_JS(void, listenOnOverlay, (emscripten::EM_VAL overlayHandle, emscripten::EM_VAL canvasHandle), {
    const overlay = Emval.toValue(overlayHandle);
    const canvas = Emval.toValue(canvasHandle);
    const forward = function(copy) {
        return function(event) {
            if (!event.defaultPrevented && !canvas.dispatchEvent(copy(event))) {
                event.preventDefault();
            }
        };
    };
    const key = forward(function(event) { return new KeyboardEvent(event.type, event); });
    const clipboard = forward(function(event) { return new ClipboardEvent(event.type, event); });
    overlay.addEventListener('keydown', key);
    overlay.addEventListener('keyup', key);
    overlay.addEventListener('copy', clipboard);
    overlay.addEventListener('cut', clipboard);
    overlay.addEventListener('paste', clipboard);
    overlay.addEventListener('contextmenu', function(event) { event.preventDefault(); });
    const node = function(event) {
        const element = event.target.closest('[data-node]');
        return element ? Number(element.getAttribute('data-node')) : 0;
    };
    overlay.addEventListener('click', function(event) {
        event.preventDefault();
        Module.pageMirrorActivate(node(event));
    });
    overlay.addEventListener('focusin', function(event) { Module.pageMirrorFocus(node(event)); });
    canvas.addEventListener('focus', function() { Module.pageMirrorFocus(0); });
});
// clang-format on

val document()
{
    return val::global("document");
}

val newElement()
{
    return document().call<val>("createElement", std::string("div"));
}

val pixels(const val &length)
{
    return val(std::to_string(length.as<int>()) + "px");
}

} // namespace

PageOverlay::PageOverlay(const QScreen &screen)
    : m_screen(screen)
    , m_canvas(document().call<val>("getElementById", screen.name().toStdString()))
    , m_root(newElement())
    , m_windowsNode(newElement())
    , m_live(newElement())
{
    // Clear to the eye and to the pointer, which reaches the canvas beneath; the text inside
    // is there to be read, not seen.
    val style = m_root["style"];
    style.set("position", std::string("absolute"));
    style.set("pointerEvents", std::string("none"));
    style.set("color", std::string("transparent"));
    style.set("overflow", std::string("hidden"));
    style.set("userSelect", std::string("none"));
    m_live.call<void>("setAttribute", std::string("aria-live"), std::string("polite"));
    m_root.call<void>("appendChild", m_windowsNode);
    m_root.call<void>("appendChild", m_live);
    // Qt names a screen by its canvas's id; a canvas the page gave without one is not found: the
    // windows are still there to read and act on, at the end of the page, but the page's focus
    // is left where it is, as keys on the overlay could reach no canvas.
    if (m_canvas.isNull()) {
        document()["body"].call<void>("appendChild", m_root);
        return;
    }
    m_canvas["parentNode"].call<void>("insertBefore", m_root, m_canvas["nextSibling"]);
    listenOnOverlay(m_root.as_handle(), m_canvas.as_handle());
}

PageOverlay::~PageOverlay()
{
    m_root.call<void>("remove");
}

QPoint PageOverlay::origin() const
{
    return m_screen.geometry().topLeft();
}

// The overlay and the canvas are siblings: the same offsets place them alike.
void PageOverlay::follow(const std::vector<PageElement *> &windows)
{
    if (!m_canvas.isNull()) {
        val style = m_root["style"];
        style.set("left", pixels(m_canvas["offsetLeft"]));
        style.set("top", pixels(m_canvas["offsetTop"]));
        style.set("width", pixels(m_canvas["offsetWidth"]));
        style.set("height", pixels(m_canvas["offsetHeight"]));
    }
    if (windows != m_windows) {
        PageElement::arrange(m_windowsNode, windows);
        m_windows = windows;
    }
}

// A new element in the region each time: the same words twice are spoken twice.
void PageOverlay::announce(const QString &words)
{
    val said = newElement();
    said.set("textContent", words.toStdString());
    m_live.call<void>("replaceChildren", said);
}

bool PageOverlay::holdsPageFocus() const
{
    if (m_canvas.isNull()) {
        return false;
    }
    const val active = document()["activeElement"];
    return active.isNull() || active.strictlyEquals(document()["body"]) ||
           active.strictlyEquals(m_canvas) || m_root.call<bool>("contains", active);
}
