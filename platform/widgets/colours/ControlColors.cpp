#include "platform/widgets/colours/ControlColors.h"

#include "platform/widgets/colours/PaletteWatch.h"
#include "platform/widgets/colours/SystemColors.h"

#include <QPalette>
#include <QWidget>

#include <map>
#include <optional>

namespace {

// Remembers which colour each palette role of its control was given, and resolves them again
// when the application palette changes: otherwise a control given the window colour keeps the
// old one while the text around it takes the new palette's, white on white after a switch to
// a dark theme.
class ColorKeeper : public QObject {
    Q_OBJECT

public:
    explicit ColorKeeper(QWidget &control)
        : QObject(&control)
        , m_control(control)
    {
        whenPaletteChanges(*this, [this] { apply(); });
    }

    void set(QPalette::ColorRole role, TColor color, TInks inks)
    {
        m_roles[role] = {color, inks};
        apply();
    }

    void forget(QPalette::ColorRole role) { m_roles.erase(role); }

private:
    struct Choice {
        TColor color;
        TInks inks;
    };

    void apply()
    {
        const ColorTable system = systemColors();
        QPalette colors = m_control.palette();
        for (const auto &[role, choice] : m_roles) {
            colors.setColor(role, toQColor(legibleColor(system, choice.color, choice.inks)));
        }
        m_control.setPalette(colors);
    }

    QWidget &m_control;
    std::map<QPalette::ColorRole, Choice> m_roles;
};

ColorKeeper *keeperOf(const QWidget &control)
{
    return control.findChild<ColorKeeper *>(QString(), Qt::FindDirectChildrenOnly);
}

// The palette role whose colour a system colour is, where there is one. The grey text is the
// disabled group's text, which no role of the active group gives.
std::optional<QPalette::ColorRole> roleOf(TColor color)
{
    switch (color) {
    case clWindow:
        return QPalette::Base;
    case clWindowText:
        return QPalette::Text;
    case clBtnFace:
        return QPalette::Button;
    default:
        return std::nullopt;
    }
}

// The control takes the role's colour from its parent or the application again, in every theme.
void inheritRole(QWidget &control, QPalette::ColorRole role)
{
    QPalette colors = control.palette();
    QPalette::ResolveMask mask = colors.resolveMask();
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        mask &= ~(QPalette::ResolveMask(1) << (group * QPalette::NColorRoles + role));
    }
    colors.setResolveMask(mask);
    control.setPalette(colors);
}

// A system colour that a role gives as it is is shown by naming the role: the control then
// follows every palette by itself. Says whether it was.
bool namedByRole(QWidget &control, QPalette::ColorRole role, TColor color, TInks inks,
                 void (QWidget::*useRole)(QPalette::ColorRole))
{
    const std::optional<QPalette::ColorRole> own = roleOf(color);
    if (!own || !inks.empty()) {
        (control.*useRole)(role);
        return false;
    }
    if (ColorKeeper *keeper = keeperOf(control)) {
        keeper->forget(role);
    }
    inheritRole(control, role);
    (control.*useRole)(*own);
    return true;
}

} // namespace

void setRoleColor(QWidget &control, QPalette::ColorRole role, TColor color, TInks inks)
{
    ColorKeeper *keeper = keeperOf(control);
    if (inks.empty() && roleOf(color) == role) {
        if (keeper) {
            keeper->forget(role);
        }
        inheritRole(control, role);
        return;
    }
    if (isSystemColor(color)) {
        (keeper ? *keeper : *new ColorKeeper(control)).set(role, color, inks);
        return;
    }
    // A colour of its own is the same in every theme: set once, nothing to keep.
    if (keeper) {
        keeper->forget(role);
    }
    QPalette colors = control.palette();
    colors.setColor(role, toQColor(color));
    control.setPalette(colors);
}

void setControlColor(QWidget &control, TColor color, TInks inks)
{
    control.setAutoFillBackground(true);
    if (!namedByRole(control, QPalette::Window, color, inks, &QWidget::setBackgroundRole)) {
        setRoleColor(control, QPalette::Window, color, inks);
    }
}

void setTextColor(QWidget &control, TColor color, TInks inks)
{
    if (!namedByRole(control, QPalette::WindowText, color, inks, &QWidget::setForegroundRole)) {
        setRoleColor(control, QPalette::WindowText, color, inks);
    }
}

#include "ControlColors.moc"
