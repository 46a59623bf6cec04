#include "RandomSession.h"

#include "Image.h"
#include "ProgramWindows.h"
#include "TestSupport.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>

namespace test {

namespace {

constexpr std::array<const char *, 6> ListNames{"S", "P", "M", "E", "R", "D"};
constexpr std::array<const char *, 6> ButtonNames{"SignAll",    "SignNone",  "PlanetAll",
                                                  "PlanetNone", "RulersAll", "RulersNone"};
constexpr std::array<Qt::Key, 5> Keys{Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Up, Qt::Key_Down,
                                      Qt::Key_Space};
constexpr std::array<const char *, 5> KeyNames{"Tab", "Shift+Tab", "Up", "Down", "Space"};
constexpr std::array<const char *, 3> CloseNames{"OK", "Enter", "close box"};
constexpr std::array<Qt::KeyboardModifiers::Int, 6> SpaceModifiers{
    Qt::NoModifier,  Qt::ShiftModifier, Qt::ControlModifier,
    Qt::AltModifier, Qt::MetaModifier,  Qt::KeypadModifier};
constexpr std::array<const char *, 6> ModifierNames{"",     "Shift+", "Ctrl+",
                                                    "Alt+", "Meta+",  "keypad "};

QString describe(const Action &action)
{
    const auto item = [&action] {
        return QStringLiteral("%1%2")
            .arg(QLatin1String(ListNames.at(action.target)))
            .arg(action.row);
    };
    switch (action.kind) {
    case Action::Kind::Tick:
        return QStringLiteral("tick ") + item();
    case Action::Kind::Text:
        return QStringLiteral("text ") + item();
    case Action::Kind::SpaceOnItem:
        return QLatin1String(ModifierNames.at(action.modifiers)) + QStringLiteral("space ") +
               item();
    case Action::Kind::Toggle:
        return QStringLiteral("Toggle action on ") + item();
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

} // namespace

QString describe(const std::vector<Action> &actions)
{
    QStringList lines;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        lines << QStringLiteral("  %1. %2").arg(i + 1).arg(describe(actions[i]));
    }
    return lines.join(QLatin1Char('\n'));
}

namespace {

// A left click in the middle of `point` of the control, delivered to its window as the
// platform would.
void clickAt(QWidget &control, QPoint point)
{
    QWidget *window = control.window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      control.mapTo(window, point));
}

// Every tick of the six lists, in list order.
std::vector<bool> allTicks(const TForm1 &form)
{
    std::vector<bool> result;
    for (const TCheckListBox *list : {form.lstSigns, form.lstPlanets, form.lstModes,
                                      form.lstElements, form.lstRulers, form.lstDecans}) {
        const std::vector<bool> listTicks = ticks(*list);
        result.insert(result.end(), listTicks.begin(), listTicks.end());
    }
    return result;
}

bool anyTicked(const TCheckListBox &list)
{
    return !tickedRows(list).isEmpty();
}

// The program's three windows, as start-up creates them, with the main window shown, active
// and watched for redraws.
class Session {
public:
    Session()
    {
        QObject::connect(m_windows.form->Image1, &TImage::canvasRequested, m_windows.form.get(),
                         [this] { m_redraws.push_back(m_windows.form->ticks()); });
    }
    ~Session() { Form1 = nullptr; }
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    bool ready() const { return m_windows.ready; }

    // Plays the actions in order, checking after each one; stops at the first failure.
    std::optional<Failure> play(const std::vector<Action> &actions, const ExtraCheck &extra)
    {
        for (std::size_t i = 0; i < actions.size(); ++i) {
            if (std::optional<Failure> failure = step(actions[i], extra)) {
                failure->actionIndex = i;
                return failure;
            }
        }
        return std::nullopt;
    }

    // The next action, chosen from those that make sense now.
    Action randomAction(std::mt19937_64 &random) const
    {
        const auto pick = [&random](int count) {
            return std::uniform_int_distribution<int>(0, count - 1)(random);
        };
        const int list = pick(static_cast<int>(ListNames.size()));
        const int row = pick(lists().at(static_cast<std::size_t>(list))->count());
        const int roll = pick(1000);
        if (roll < 400) {
            return {Action::Kind::Tick, list, row};
        }
        if (roll < 460) {
            return {Action::Kind::SpaceOnItem, list, row,
                    pick(static_cast<int>(SpaceModifiers.size()))};
        }
        if (roll < 500) {
            return {Action::Kind::Toggle, list, row};
        }
        if (roll < 580) {
            return {Action::Kind::Text, list, row};
        }
        if (roll < 780) {
            return {Action::Kind::Button, pick(static_cast<int>(ButtonNames.size()))};
        }
        if (roll < 960) {
            return {Action::Kind::Key, pick(static_cast<int>(Keys.size()))};
        }
        if (roll < 995) {
            return m_windows.key->isVisible()
                       ? Action{Action::Kind::CloseKey, pick(static_cast<int>(CloseNames.size()))}
                       : Action{Action::Kind::OpenKey};
        }
        return {Action::Kind::About};
    }

private:
    std::array<TCheckListBox *, 6> lists() const
    {
        return {m_windows.form->lstSigns,    m_windows.form->lstPlanets, m_windows.form->lstModes,
                m_windows.form->lstElements, m_windows.form->lstRulers,  m_windows.form->lstDecans};
    }
    std::array<QPushButton *, 6> buttons() const
    {
        return {m_windows.form->btnSignAll,   m_windows.form->btnSignClear,
                m_windows.form->btnPlanetAll, m_windows.form->btnPlanetClear,
                m_windows.form->btnRulersAll, m_windows.form->btnRulersNone};
    }
    bool isSelectionButton(const QWidget *widget) const
    {
        const std::array<QPushButton *, 6> all = buttons();
        return std::find(all.begin(), all.end(), widget) != all.end();
    }

    // What an action must do, worked out before it is carried out.
    struct Expectation {
        int redraws = 0;
        TCheckListBox *toggledList = nullptr; // whose item `toggledRow` must flip
        int toggledRow = -1;
        bool tickBefore = false;
        TCheckListBox *clickedList = nullptr; // which must show no highlighted item afterwards
        bool keyWindowVisible = false;
    };

    // Carries out the action and says what it must have done.
    Expectation perform(const Action &action)
    {
        Expectation expected;
        expected.keyWindowVisible = m_windows.key->isVisible();
        TCheckListBox *list = lists().at(static_cast<std::size_t>(action.target));
        switch (action.kind) {
        case Action::Kind::Tick:
            expected = {
                1, list, action.row, list->isChecked(action.row), list, expected.keyWindowVisible};
            clickAt(*list->viewport(), list->tickBoxRect(action.row).center());
            break;
        case Action::Kind::Text: {
            expected.clickedList = list;
            const QRect item = list->visualItemRect(list->item(action.row));
            clickAt(*list->viewport(), QPoint(item.right() - 4, item.center().y()));
            break;
        }
        case Action::Kind::SpaceOnItem:
            expected = {1,          list,
                        action.row, list->isChecked(action.row),
                        nullptr,    expected.keyWindowVisible};
            list->setCurrentRow(action.row);
            QTest::keyClick(list, Qt::Key_Space,
                            Qt::KeyboardModifiers(SpaceModifiers.at(action.modifiers)));
            break;
        case Action::Kind::Toggle: {
            expected = {1,          list,
                        action.row, list->isChecked(action.row),
                        nullptr,    expected.keyWindowVisible};
            QAccessibleInterface *item =
                QAccessible::queryAccessibleInterface(list)->child(action.row);
            item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            break;
        }
        case Action::Kind::Key: {
            const Qt::Key key = Keys.at(static_cast<std::size_t>(action.target));
            QWidget *focus = m_windows.form->focusWidget();
            if (key == Qt::Key_Space) {
                if (auto *focusedList = qobject_cast<TCheckListBox *>(focus)) {
                    if (focusedList->currentRow() >= 0) {
                        expected.redraws = 1;
                        expected.toggledList = focusedList;
                        expected.toggledRow = focusedList->currentRow();
                        expected.tickBefore = focusedList->isChecked(expected.toggledRow);
                    }
                } else if (isSelectionButton(focus)) {
                    expected.redraws = 1;
                } else if (focus == m_windows.form->btnKey) {
                    expected.keyWindowVisible = true;
                } else {
                    // Space on About would block in its modal loop and on Exit would end the
                    // session; those buttons have actions of their own.
                    break;
                }
            }
            QTest::keyClick(m_windows.form->windowHandle(), key);
            break;
        }
        case Action::Kind::Button:
            expected.redraws = 1;
            clickOn(*buttons().at(static_cast<std::size_t>(action.target)));
            break;
        case Action::Kind::OpenKey:
            expected.keyWindowVisible = true;
            clickOn(*m_windows.form->btnKey);
            break;
        case Action::Kind::CloseKey:
            // Shortened sessions can ask to close a window that is not open.
            if (!m_windows.key->isVisible()) {
                break;
            }
            expected.keyWindowVisible = false;
            if (action.target == 0) {
                clickOn(*m_windows.key->Button1);
            } else if (action.target == 1) {
                QTest::keyClick(m_windows.key->windowHandle(), Qt::Key_Enter);
            } else {
                m_windows.key->windowHandle()->close();
            }
            break;
        case Action::Kind::About:
            QTimer::singleShot(0, m_windows.about.get(), [this] {
                if (m_windows.about->isVisible()) {
                    clickOn(*m_windows.about->OKButton);
                }
            });
            clickOn(*m_windows.form->btnAbout);
            break;
        }
        QCoreApplication::processEvents();
        return expected;
    }

    std::optional<Failure> step(const Action &action, const ExtraCheck &extra)
    {
        const std::vector<bool> ticksBefore = allTicks(*m_windows.form);
        m_redraws.clear();
        const Expectation expected = perform(action);

        const auto fail = [this](const char *check, const QString &detail) {
            return Failure{0, QLatin1String(check),
                           detail + QStringLiteral("; signs [%1] planets [%2] modes [%3] "
                                                   "elements [%4] rulers [%5] decans [%6]")
                                        .arg(tickedRows(*m_windows.form->lstSigns),
                                             tickedRows(*m_windows.form->lstPlanets),
                                             tickedRows(*m_windows.form->lstModes),
                                             tickedRows(*m_windows.form->lstElements),
                                             tickedRows(*m_windows.form->lstRulers),
                                             tickedRows(*m_windows.form->lstDecans))};
        };

        if (static_cast<int>(m_redraws.size()) != expected.redraws) {
            return fail("redraw count", QStringLiteral("%1 redraws where %2 were due")
                                            .arg(m_redraws.size())
                                            .arg(expected.redraws));
        }
        if (expected.redraws == 0 && allTicks(*m_windows.form) != ticksBefore) {
            return fail("ticks without redraw",
                        QStringLiteral("ticks changed but the chart was not redrawn"));
        }
        if (!m_redraws.empty() && m_redraws.back() != m_windows.form->ticks()) {
            return fail("redraw order",
                        QStringLiteral("the redraw ran before the last tick change"));
        }
        if (expected.toggledList &&
            expected.toggledList->isChecked(expected.toggledRow) == expected.tickBefore) {
            return fail("toggle", QStringLiteral("the toggled item did not change its tick"));
        }
        if (expected.clickedList && (expected.clickedList->currentRow() != -1 ||
                                     !expected.clickedList->selectedItems().isEmpty())) {
            return fail("highlight", QStringLiteral("an item is still highlighted after a click"));
        }
        if (anyTicked(*m_windows.form->lstModes) && anyTicked(*m_windows.form->lstElements)) {
            return fail("modes or elements", QStringLiteral("modes and elements both hold ticks"));
        }
        if (anyTicked(*m_windows.form->lstRulers) && anyTicked(*m_windows.form->lstDecans)) {
            return fail("rulerships or decanates",
                        QStringLiteral("rulership and decanate systems both hold ticks"));
        }
        if (tickedRows(*m_windows.form->lstDecans).contains(QLatin1Char(','))) {
            return fail("one decanate system",
                        QStringLiteral("more than one decanate system is ticked"));
        }
        if (m_windows.key->isVisible() != expected.keyWindowVisible) {
            return fail("Key window", expected.keyWindowVisible
                                          ? QStringLiteral("the Key window is not open")
                                          : QStringLiteral("the Key window is still open"));
        }
        if (m_windows.about->isVisible()) {
            return fail("About box", QStringLiteral("the About box is still open"));
        }
        if (m_windows.form->Image1->bitmap() != renderChart(m_windows.form->ticks())) {
            return fail("chart", QStringLiteral("the chart does not show the ticks"));
        }
        if (extra) {
            if (const QString problem = extra(*m_windows.form); !problem.isEmpty()) {
                return fail("extra", problem);
            }
        }
        return std::nullopt;
    }

    ProgramWindows m_windows;
    std::vector<ChartSelection> m_redraws;
};

} // namespace

// Whether the actions, played on fresh windows, fail the same check again.
bool failsAgain(const std::vector<Action> &actions, const QString &check, const ExtraCheck &extra)
{
    Session session;
    const std::optional<Failure> failure = session.play(actions, extra);
    return failure && failure->check == check;
}

namespace {

// Leaves out runs of actions, halving the run length down to single actions, as long as what
// is left still fails the same check; at the end no single action can be left out.
std::vector<Action> shrink(std::vector<Action> actions, const QString &check,
                           const ExtraCheck &extra)
{
    for (std::size_t run = std::max<std::size_t>(actions.size() / 2, 1); run >= 1;) {
        bool shortened = false;
        for (std::size_t start = 0; start < actions.size();) {
            std::vector<Action> candidate = actions;
            const auto first = candidate.begin() + static_cast<std::ptrdiff_t>(start);
            candidate.erase(
                first, first + static_cast<std::ptrdiff_t>(std::min(run, actions.size() - start)));
            if (failsAgain(candidate, check, extra)) {
                actions = std::move(candidate);
                shortened = true;
            } else {
                start += run;
            }
        }
        if (!shortened) {
            if (run == 1) {
                break;
            }
            run /= 2;
        }
    }
    return actions;
}

} // namespace

// Plays one seeded session of random actions; on failure, shortens it to a reproduction.
SessionResult playSeed(std::uint64_t seed, std::size_t count, const ExtraCheck &extra)
{
    SessionResult result;
    std::mt19937_64 random(seed);
    std::vector<Action> actions;
    {
        Session session;
        if (!session.ready()) {
            result.failure = Failure{0, QStringLiteral("start"),
                                     QStringLiteral("the main window never became active")};
            return result;
        }
        for (std::size_t i = 0; i < count && !result.failure; ++i) {
            actions.push_back(session.randomAction(random));
            result.failure = session.play({actions.back()}, extra);
            ++result.played;
        }
    }
    if (result.failure) {
        result.failure->actionIndex = actions.size() - 1;
        result.reproduction = shrink(actions, result.failure->check, extra);
    }
    return result;
}

QString report(std::uint64_t seed, const SessionResult &result)
{
    return QStringLiteral("seed %1 failed \"%2\" after action %3: %4\n"
                          "Shortest reproduction found (%5 actions, from a fresh window):\n%6")
        .arg(seed)
        .arg(result.failure->check)
        .arg(result.failure->actionIndex + 1)
        .arg(result.failure->detail)
        .arg(result.reproduction.size())
        .arg(describe(result.reproduction));
}

} // namespace test
