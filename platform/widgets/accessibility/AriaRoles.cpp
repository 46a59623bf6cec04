#include "platform/widgets/accessibility/AriaRoles.h"

#include <algorithm>
#include <array>
#include <utility>

using namespace std::string_view_literals;

namespace {

constexpr std::array AriaRoleOf{
    // The page is the browser's window; a window of the program is a region of it, named by its
    // title, which screen readers list among the page's landmarks.
    std::pair{QAccessible::Window, "region"sv},
    std::pair{QAccessible::Dialog, "dialog"sv},
    std::pair{QAccessible::Grouping, "group"sv},
    // A list of check boxes: ARIA's list may hold list items alone, a group any control.
    std::pair{QAccessible::List, "group"sv},
    std::pair{QAccessible::CheckBox, "checkbox"sv},
    std::pair{QAccessible::RadioButton, "radio"sv},
    std::pair{QAccessible::Button, "button"sv},
    std::pair{QAccessible::Link, "link"sv},
    std::pair{QAccessible::Graphic, "img"sv},
    std::pair{QAccessible::PopupMenu, "menu"sv},
    std::pair{QAccessible::MenuItem, "menuitem"sv},
    std::pair{QAccessible::Separator, "separator"sv},
};

} // namespace

// A menu's entry that can be ticked is one of ARIA's own, which alone may say it is ticked.
std::string_view ariaRole(QAccessible::Role role, QAccessible::State state)
{
    if (role == QAccessible::MenuItem && state.checkable) {
        return "menuitemcheckbox"sv;
    }
    const auto *found = std::find_if(AriaRoleOf.begin(), AriaRoleOf.end(),
                                     [role](const auto &entry) { return entry.first == role; });
    return found == AriaRoleOf.end() ? std::string_view() : found->second;
}
