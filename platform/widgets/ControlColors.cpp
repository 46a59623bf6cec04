#include "ControlColors.h"

#include "PaletteWatch.h"
#include "SystemColors.h"

#include <QPalette>
#include <QWidget>

#include <map>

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

} // namespace

void setRoleColor(QWidget &control, QPalette::ColorRole role, TColor color, TInks inks)
{
    ColorKeeper *keeper = keeperOf(control);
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
    setRoleColor(control, QPalette::Window, color, inks);
    control.setAutoFillBackground(true);
}

void setTextColor(QWidget &control, TColor color, TInks inks)
{
    setRoleColor(control, QPalette::WindowText, color, inks);
}

#include "ControlColors.moc"
