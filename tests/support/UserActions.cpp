/*
 * Translates between short phrases and user actions, and carries the actions out on the program's
 * windows. Each phrase is made by describe from tables indexed by the action's numbers, and
 * parseAction finds an action by describing the candidates until one matches. A script goes
 * through perform, which parses each step and hands it to play; play refuses what cannot be done
 * before it sends any input. The mouse helpers all end in clickAt, which picks the window or the
 * control as receiver.
 */
#include "tests/support/UserActions.h"

#include "platform/widgets/controls/CheckListBox.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <array>

namespace test {

namespace {

// Indexed by target in the same order as the array in listOf; if only one of them changes, a
// phrase acts on another list.
constexpr std::array<const char *, ListCount> ListNames{"S", "P", "M", "E", "R", "D"};
// Same order as the array in buttonOf, for the same reason.
constexpr std::array<const char *, ButtonCount> ButtonNames{
    "SignAll", "SignNone", "PlanetAll", "PlanetNone", "RulersAll", "RulersNone"};
// Parallel to KeyNames. Qt reports Shift+Tab as a key of its own, Backtab. Space has to stay at
// the index that SpaceKey holds.
constexpr std::array<Qt::Key, KeyCount> Keys{Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Up, Qt::Key_Down,
                                             Qt::Key_Space};
constexpr std::array<const char *, KeyCount> KeyNames{"Tab", "Shift+Tab", "Up", "Down", "Space"};
// play tests these indices as plain numbers, with the last one as its else branch, so a new way to
// close needs a branch there.
constexpr std::array<const char *, CloseWayCount> CloseNames{"OK", "Enter", "close box"};
// Index 0 is no modifier and pairs with the empty name, so an action that leaves `modifiers` at 0
// reads "space S3".
constexpr std::array<Qt::KeyboardModifiers::Int, ModifierCount> SpaceModifiers{
    Qt::NoModifier,  Qt::ShiftModifier, Qt::ControlModifier,
    Qt::AltModifier, Qt::MetaModifier,  Qt::KeypadModifier};
constexpr std::array<const char *, ModifierCount> ModifierNames{"",     "Shift+", "Ctrl+",
                                                                "Alt+", "Meta+",  "Keypad+"};
// More rows than any list has: words name items that a list may lack, and play refuses them.
constexpr int MaxRows = 12;

QPushButton *buttonOf(const TForm1 &form, int target)
{
    const std::array<QPushButton *, ButtonCount> buttons{form.btnSignAll,   form.btnSignClear,
                                                         form.btnPlanetAll, form.btnPlanetClear,
                                                         form.btnRulersAll, form.btnRulersNone};
    return buttons.at(static_cast<std::size_t>(target));
}

// Every action there are words for, in the order of Action::Kind.
std::vector<Action> everyAction()
{
    // 6 lists x 12 rows x 9 variants (six for Space, one for each other kind) make 648 actions on
    // items; 16 others follow.
    std::vector<Action> all;
    for (const Action::Kind kind : {Action::Kind::Tick, Action::Kind::Text,
                                    Action::Kind::SpaceOnItem, Action::Kind::Toggle}) {
        // Repeating the other kinds for each modifier would give several actions the same words.
        const int modifiers = kind == Action::Kind::SpaceOnItem ? ModifierCount : 1;
        for (int list = 0; list < ListCount; ++list) {
            for (int row = 0; row < MaxRows; ++row) {
                for (int m = 0; m < modifiers; ++m) {
                    all.push_back({kind, list, row, m});
                }
            }
        }
    }
    for (int key = 0; key < KeyCount; ++key) {
        all.push_back({Action::Kind::Key, key});
    }
    for (int button = 0; button < ButtonCount; ++button) {
        all.push_back({Action::Kind::Button, button});
    }
    all.push_back({Action::Kind::OpenKey});
    for (int way = 0; way < CloseWayCount; ++way) {
        all.push_back({Action::Kind::CloseKey, way});
    }
    all.push_back({Action::Kind::About});
    return all;
}

} // namespace

QString describe(const Action &action)
{
    // Worked out for every kind, so `target` must be a valid index here even when it means a key
    // or a button. That holds while no other table is longer than ListNames.
    const QString item =
        QStringLiteral("%1%2").arg(QLatin1String(ListNames.at(action.target))).arg(action.row);
    switch (action.kind) {
    case Action::Kind::Tick:
        return QStringLiteral("tick ") + item;
    case Action::Kind::Text:
        return QStringLiteral("text ") + item;
    case Action::Kind::SpaceOnItem:
        return QLatin1String(ModifierNames.at(action.modifiers)) + QStringLiteral("space ") + item;
    case Action::Kind::Toggle:
        return QStringLiteral("toggle ") + item;
    case Action::Kind::Key:
        return QStringLiteral("key ") + QLatin1String(KeyNames.at(action.target));
    case Action::Kind::Button:
        return QStringLiteral("press ") + QLatin1String(ButtonNames.at(action.target));
    case Action::Kind::OpenKey:
        return QStringLiteral("open Key");
    case Action::Kind::CloseKey:
        return QStringLiteral("close Key by ") + QLatin1String(CloseNames.at(action.target));
    case Action::Kind::About:
        return QStringLiteral("About and OK");
    }
    return {};
}

// Read back by describing every action: the two can never disagree.
std::optional<Action> parseAction(const QString &words)
{
    // Built on the first call and kept. No two entries share their words, so the first match is
    // the only one.
    static const std::vector<Action> all = everyAction();
    for (const Action &action : all) {
        if (describe(action) == words) {
            return action;
        }
    }
    return std::nullopt;
}

TCheckListBox &listOf(const TForm1 &form, int target)
{
    const std::array<TCheckListBox *, ListCount> lists{form.lstSigns,  form.lstPlanets,
                                                       form.lstModes,  form.lstElements,
                                                       form.lstRulers, form.lstDecans};
    return *lists.at(static_cast<std::size_t>(target));
}

bool play(TForm1 &form, const Action &action)
{
    TCheckListBox &list = listOf(form, action.target);
    // Null when the form has no such child, which CloseKey below treats like a Key window that is
    // not open.
    auto *key = form.findChild<TKeyBox *>();
    auto *about = form.findChild<TAboutBox *>();
    switch (action.kind) {
    case Action::Kind::Tick:
    case Action::Kind::Text:
    case Action::Kind::SpaceOnItem:
    case Action::Kind::Toggle:
        // parseAction accepts rows up to 11 for every list, so the real length is checked here,
        // before any input is sent.
        if (action.row >= list.count()) {
            return false;
        }
        break;
    default:
        break;
    }
    switch (action.kind) {
    case Action::Kind::Tick:
        clickTick(list, action.row);
        break;
    case Action::Kind::Text:
        clickText(list, action.row);
        break;
    case Action::Kind::SpaceOnItem:
        list.setCurrentRow(action.row);
        // Sent to the list itself, so it arrives there whichever widget has the focus.
        QTest::keyClick(&list, Qt::Key_Space,
                        Qt::KeyboardModifiers(SpaceModifiers.at(action.modifiers)));
        break;
    case Action::Kind::Toggle:
        QAccessible::queryAccessibleInterface(&list)
            ->child(action.row)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::toggleAction());
        break;
    case Action::Kind::Key: {
        const Qt::Key pressed = Keys.at(static_cast<std::size_t>(action.target));
        // For a window this is the child that gets the focus once the window is active, so the
        // test also works while it is inactive.
        const QWidget *focus = form.focusWidget();
        if (pressed == Qt::Key_Space && (focus == form.btnAbout || focus == form.btnExit)) {
            return false;
        }
        // Sent to the window, which passes it on to the focused widget, so Tab moves the focus as
        // it does for a user.
        QTest::keyClick(form.windowHandle(), pressed);
        break;
    }
    case Action::Kind::Button:
        clickOn(*buttonOf(form, action.target));
        break;
    case Action::Kind::OpenKey:
        clickOn(*form.btnKey);
        break;
    case Action::Kind::CloseKey:
        if (!key || !key->isVisible()) {
            return false;
        }
        if (action.target == 0) {
            clickOn(*key->Button1);
        } else if (action.target == 1) {
            // Qt::Key_Enter is the keypad's key; the main one is Qt::Key_Return.
            QTest::keyClick(key->windowHandle(), Qt::Key_Enter);
        } else {
            key->windowHandle()->close();
        }
        break;
    case Action::Kind::About:
        // The box is modal: its OK is clicked from inside its own event loop.
        QTimer::singleShot(0, about, [about] {
            if (about->isVisible()) {
                clickOn(*about->OKButton);
            }
        });
        // Does not return until the box closes, so the timer has to be set before this click.
        clickOn(*form.btnAbout);
        break;
    }
    QCoreApplication::processEvents();
    return true;
}

void perform(TForm1 &form, const QStringList &steps)
{
    for (const QString &step : steps) {
        const std::optional<Action> action = parseAction(step);
        if (!action || !play(form, *action)) {
            // Unknown words and refused actions both end the program here, so no later step runs
            // from the wrong state.
            qFatal("cannot do \"%s\"", qPrintable(step));
        }
    }
}

void clickAt(QWidget &control, QPoint point)
{
    QWidget *window = control.window();
    if (!window->isVisible() || !window->windowHandle()) {
        QTest::mouseClick(&control, Qt::LeftButton, Qt::NoModifier, point);
        return;
    }
    // The point is moved into window coordinates: (5,5) in a control at (100,40) becomes (105,45).
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      control.mapTo(window, point));
}

void clickOn(QWidget &control)
{
    clickAt(control, control.rect().center());
}

void clickTick(TCheckListBox &list, int row)
{
    // A list view's items lie on its viewport, so the click goes there, in viewport coordinates.
    clickAt(*list.viewport(), list.tickBoxRect(row).center());
}

void clickText(TCheckListBox &list, int row)
{
    const QRect item = list.visualItemRect(list.item(row));
    // With an item from x = 0 and 120 wide, right() is 119 and the click lands at x = 115.
    clickAt(*list.viewport(), QPoint(item.right() - 4, item.center().y()));
}

void pressSpace(TCheckListBox &list, int row)
{
    // Space acts on the current item, so the row must be made current first.
    list.setCurrentRow(row);
    QTest::keyClick(&list, Qt::Key_Space);
}

} // namespace test
