#pragma once

#include <QAccessible>
#include <QRect>
#include <QString>

#include <array>
#include <cstddef>
#include <emscripten/val.h>
#include <vector>

// The element of the web page that stands for one accessible interface: its ARIA role, name,
// description and states, laid where Qt draws what it stands for. Each look writes to the page
// only what changed since the last one. The element leaves the page with this object.
class PageElement {
public:
    explicit PageElement(QAccessible::Id id);
    ~PageElement();
    PageElement(const PageElement &) = delete;
    PageElement &operator=(const PageElement &) = delete;

    // Reads the interface afresh; `box` is its rectangle, relative to the element it lies in.
    void show(QAccessibleInterface &interface, QRect box);
    // A window that blocks the others while it is open.
    void setModal(bool modal);
    // The elements inside this one, in this order.
    void setChildren(const std::vector<PageElement *> &children);
    // Puts these elements into `parent` in this order; its other elements are about to leave.
    static void arrange(const emscripten::val &parent, const std::vector<PageElement *> &children);
    QAccessible::Id id() const { return m_id; }
    // Gives it the page's focus.
    void focus();
    bool hasPageFocus() const;
    const emscripten::val &node() const { return m_node; }

private:
    enum Attribute : std::size_t { Role, Name, Description, Checked, Disabled, Modal, TabIndex };
    void set(Attribute attribute, const QString &value);
    void setText(const QString &text);
    void place(QRect box);

    QAccessible::Id m_id;
    emscripten::val m_node;
    // What the page holds: the attributes' values, by Attribute, empty where one is absent.
    std::array<QString, TabIndex + 1> m_attributes;
    QString m_text;
    QRect m_box;
    std::vector<PageElement *> m_children;
};
