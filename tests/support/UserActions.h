// What a user does to the program's windows, in one vocabulary for every test: scripts are
// written in its words, random sessions pick from it, and a failed session's reproduction is
// printed in it, ready to paste into a script.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QPoint;
class QWidget;
class TCheckListBox;
class TForm1;

namespace test {

// `target` picks a list, a button or a key, `row` an item of a list. Lists are counted as
// S(igns), P(lanets), M(odes), E(lements), R(ulership systems), D(ecanate systems); buttons as
// SignAll, SignNone, PlanetAll, PlanetNone, RulersAll, RulersNone.
struct Action {
    enum class Kind {
        Tick,        // "tick S3": left click on the tick box of an item
        Text,        // "text S3": left click on the text of an item, away from its tick box
        SpaceOnItem, // "space S3", "Shift+space S3"...: make an item current, as the arrow
                     // keys would, and press Space with the modifiers `modifiers` picks
        Toggle,      // "toggle S3": an assistive technology's Toggle action on an item
        Key,         // "key Tab": Tab, Shift+Tab, Up, Down or Space pressed in the main window
        Button,      // "press SignAll": left click on an All or None button
        OpenKey,     // "open Key": left click on Key
        CloseKey,    // "close Key by OK": OK, Enter or the close box of the Key window
        About,       // "About and OK": left click on About, then on the box's OK
    };
    Kind kind;
    int target = 0;
    int row = 0;
    int modifiers = 0;

    friend bool operator==(const Action &, const Action &) = default;
};

inline constexpr int ListCount = 6;
inline constexpr int ButtonCount = 6;
inline constexpr int KeyCount = 5;
inline constexpr int SpaceKey = 4; // the target of "key Space"
inline constexpr int CloseWayCount = 3;
inline constexpr int ModifierCount = 6;

// The action in words.
QString describe(const Action &action);
// The action that `describe` puts in these words; none for words it never uses.
std::optional<Action> parseAction(const QString &words);

// The list that `target` counts.
TCheckListBox &listOf(const TForm1 &form, int target);

// Carries out the action on the main window, its Key window and its About box, and lets the
// events it posts run. False, doing nothing, where it cannot be done: an item the list does
// not have, Space with the focus on About or Exit (whose modal box or quitting would stop the
// test; they have actions of their own), closing a Key window that is not open.
bool play(TForm1 &form, const Action &action);

// Plays the steps in order; a step that is not an action, or cannot be done, is a fault of the
// test, which stops at it.
void perform(TForm1 &form, const QStringList &steps);

// A left click at `point` of the control, delivered to its window as the platform would, so
// that a window blocked by a modal one does not get it; straight to the control while its
// window is hidden, since the platform delivers nothing to a window it does not show.
void clickAt(QWidget &control, QPoint point);
// A left click in the middle of the control.
void clickOn(QWidget &control);
// Left click in the middle of an item's tick box.
void clickTick(TCheckListBox &list, int row);
// Left click on an item's text, away from its tick box.
void clickText(TCheckListBox &list, int row);
// Makes `row` current, as the arrow keys would, then presses Space.
void pressSpace(TCheckListBox &list, int row);

} // namespace test
