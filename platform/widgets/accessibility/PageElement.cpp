#include "platform/widgets/accessibility/PageElement.h"

#include "platform/widgets/accessibility/AriaRoles.h"

#include <QAccessibleInterface>

#include <string>
#include <unordered_set>

namespace {

using emscripten::val;

// The attributes' names, by PageElement's Attribute.
constexpr std::array AttributeNames{"role",         "aria-label",    "aria-description",
                                    "aria-checked", "aria-disabled", "aria-modal",
                                    "tabindex"};

QString checkedWord(QAccessible::State state)
{
    if (!state.checkable) {
        return {};
    }
    if (state.checkStateMixed) {
        return QStringLiteral("mixed");
    }
    return state.checked ? QStringLiteral("true") : QStringLiteral("false");
}

QString flag(bool on)
{
    return on ? QStringLiteral("true") : QString();
}

val pixels(int length)
{
    return val(std::to_string(length) + "px");
}

} // namespace

PageElement::PageElement(QAccessible::Id id)
    : m_id(id)
    , m_node(val::global("document").call<val>("createElement", std::string("div")))
{
    m_node.call<void>("setAttribute", std::string("data-node"), std::to_string(id));
    // Laid out by its box alone, clipped to it, and never drawn over what Qt draws.
    val style = m_node["style"];
    style.set("position", std::string("absolute"));
    style.set("overflow", std::string("hidden"));
    style.set("whiteSpace", std::string("nowrap"));
    style.set("outline", std::string("none"));
}

PageElement::~PageElement()
{
    m_node.call<void>("remove");
}

// The name of a text is its words, which the page shows as text; any other element is named.
void PageElement::show(QAccessibleInterface &interface, QRect box)
{
    const QAccessible::Role role = interface.role();
    const QAccessible::State state = interface.state();
    const QString name = interface.text(QAccessible::Name);
    const bool text = role == QAccessible::StaticText;
    const std::string_view aria = ariaRole(role, state);
    set(Role, QString::fromLatin1(aria.data(), static_cast<qsizetype>(aria.size())));
    set(Name, text ? QString() : name);
    setText(text ? name : QString());
    set(Description, interface.text(QAccessible::Description));
    set(Checked, checkedWord(state));
    set(Disabled, flag(state.disabled));
    // Focus is given by the mirror, never by the browser's Tab: Qt's keys move it. A menu's entry
    // takes it as it is highlighted.
    set(TabIndex, state.focusable || state.focused ? QStringLiteral("-1") : QString());
    place(box);
}

void PageElement::setModal(bool modal)
{
    set(Modal, flag(modal));
}

void PageElement::setChildren(const std::vector<PageElement *> &children)
{
    if (children != m_children) {
        arrange(m_node, children);
        m_children = children;
    }
}

// An element that is moved loses the page's focus, and a screen reader would hear it anew: only
// those out of place are moved.
void PageElement::arrange(const val &parent, const std::vector<PageElement *> &children)
{
    std::unordered_set<std::string> ids;
    for (const PageElement *child : children) {
        ids.insert(std::to_string(child->m_id));
    }
    const auto among = [&ids](const val &node) {
        const val id = node.call<val>("getAttribute", std::string("data-node"));
        return id.isString() && ids.contains(id.as<std::string>());
    };
    val next = parent["firstElementChild"];
    for (const PageElement *child : children) {
        while (!next.isNull() && !among(next)) {
            next = next["nextElementSibling"];
        }
        if (next.strictlyEquals(child->m_node)) {
            next = next["nextElementSibling"];
        } else {
            parent.call<void>("insertBefore", child->m_node, next);
        }
    }
}

void PageElement::focus()
{
    val options = val::object();
    options.set("preventScroll", true);
    m_node.call<void>("focus", options);
}

bool PageElement::hasPageFocus() const
{
    return val::global("document")["activeElement"].strictlyEquals(m_node);
}

void PageElement::set(Attribute attribute, const QString &value)
{
    QString &held = m_attributes.at(attribute);
    if (value == held) {
        return;
    }
    const std::string name = AttributeNames.at(attribute);
    if (value.isEmpty()) {
        m_node.call<void>("removeAttribute", name);
    } else {
        m_node.call<void>("setAttribute", name, value.toStdString());
    }
    held = value;
}

void PageElement::setText(const QString &text)
{
    if (text != m_text) {
        m_node.set("textContent", text.toStdString());
        m_text = text;
    }
}

void PageElement::place(QRect box)
{
    if (box == m_box) {
        return;
    }
    val style = m_node["style"];
    style.set("left", pixels(box.x()));
    style.set("top", pixels(box.y()));
    style.set("width", pixels(box.width()));
    style.set("height", pixels(box.height()));
    m_box = box;
}
