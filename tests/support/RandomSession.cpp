/*
 * Plays random user actions on the real windows, predicts what each must do and checks the
 * outcome. playSeed() draws one action at a time, because the choice can depend on the state the
 * earlier ones left. For each action, step() first works out the expectation, then carries the
 * action out, then compares redraws, ticks, highlights, windows and the chart image. A failure
 * ends the session and its windows are destroyed; shrink() then replays shorter lists on fresh
 * windows and keeps those that fail the same check. report() puts the result into words.
 */
#include "tests/support/RandomSession.h"

#include "platform/widgets/controls/Image.h"
#include "tests/support/ProgramWindows.h"
#include "tests/support/TestSupport.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>

namespace test {

namespace {

} // namespace

QString describe(const std::vector<Action> &actions)
{
    QStringList lines;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // Numbered from 1, as report() numbers the failing action.
        lines << QStringLiteral("  %1. %2").arg(i + 1).arg(describe(actions[i]));
    }
    return lines.join(QLatin1Char('\n'));
}

namespace {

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
        // Each request for a redraw stores the ticks as they are at that moment, so step() can
        // tell both how often the chart was redrawn and whether the last redraw saw the final
        // ticks.
        QObject::connect(m_windows.form->Image1, &TImage::canvasRequested, m_windows.form.get(),
                         [this] { m_redraws.push_back(m_windows.form->ticks()); });
    }
    // The body runs before the members are destroyed, so Form1 is already null while the windows
    // go.
    ~Session() { Form1 = nullptr; }
    // The connected lambda holds this session's address, so the session must stay where it was
    // built.
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    bool ready() const { return m_windows.ready; }

    // Plays the actions in order, checking after each one; stops at the first failure.
    std::optional<Failure> play(const std::vector<Action> &actions, const ExtraCheck &extra)
    {
        for (std::size_t i = 0; i < actions.size(); ++i) {
            if (std::optional<Failure> failure = step(actions[i], extra)) {
                // step() knows nothing of positions and leaves the index at 0; it is filled in
                // here.
                failure->actionIndex = i;
                return failure;
            }
        }
        return std::nullopt;
    }

    // The next action, chosen from those that make sense now.
    Action randomAction(std::mt19937_64 &random) const
    {
        // Both ends of the distribution are included, so the result runs from 0 to count - 1;
        // count must be at least 1.
        const auto pick = [&random](int count) {
            return std::uniform_int_distribution<int>(0, count - 1)(random);
        };
        // List and row are drawn before the roll even for actions that use neither. Adding,
        // removing or reordering a draw changes the session that a given seed produces.
        const int list = pick(ListCount);
        const int row = pick(listOf(*m_windows.form, list).count());
        const int roll = pick(1000);
        // The limits are cumulative, in thousandths: ticks get 400, Space on an item 60 (400 to
        // 459), Toggle 40, texts 80, buttons 200, keys 180, the Key window 35 and the About box
        // the last 5.
        if (roll < 400) {
            return {Action::Kind::Tick, list, row};
        }
        if (roll < 460) {
            return {Action::Kind::SpaceOnItem, list, row, pick(ModifierCount)};
        }
        if (roll < 500) {
            return {Action::Kind::Toggle, list, row};
        }
        if (roll < 580) {
            return {Action::Kind::Text, list, row};
        }
        if (roll < 780) {
            return {Action::Kind::Button, pick(ButtonCount)};
        }
        if (roll < 960) {
            return {Action::Kind::Key, pick(KeyCount)};
        }
        if (roll < 995) {
            // Closing is chosen only while the Key window is open, and opening only while it is
            // closed.
            return m_windows.key->isVisible() ? Action{Action::Kind::CloseKey, pick(CloseWayCount)}
                                              : Action{Action::Kind::OpenKey};
        }
        return {Action::Kind::About};
    }

private:
    // These are the buttons on which Space must cause one redraw; expect() asks this of the
    // focused widget, which may be null and then matches none.
    bool isSelectionButton(const QWidget *widget) const
    {
        const TForm1 &form = *m_windows.form;
        const std::array<const QWidget *, 6> all{form.btnSignAll,   form.btnSignClear,
                                                 form.btnPlanetAll, form.btnPlanetClear,
                                                 form.btnRulersAll, form.btnRulersNone};
        return std::find(all.begin(), all.end(), widget) != all.end();
    }

    // What an action must do, worked out before it is carried out.
    struct Expectation {
        // The defaults describe an action without effect: no redraw, no toggle, no list to check.
        int redraws = 0;
        TCheckListBox *toggledList = nullptr; // whose item `toggledRow` must flip
        int toggledRow = -1;
        bool tickBefore = false;
        TCheckListBox *clickedList = nullptr; // which must show no highlighted item afterwards
        bool keyWindowVisible = false;
    };

    // What the action must do, from the state before it.
    Expectation expect(const Action &action) const
    {
        Expectation expected;
        // The Key window is expected to stay as it is unless a case below says otherwise.
        expected.keyWindowVisible = m_windows.key->isVisible();
        TCheckListBox &list = listOf(*m_windows.form, action.target);
        // A toggle is due exactly one redraw, and its old tick is kept here because it can no
        // longer be read once the action has run.
        const auto toggles = [&](TCheckListBox &toggled, int row) {
            expected.redraws = 1;
            expected.toggledList = &toggled;
            expected.toggledRow = row;
            expected.tickBefore = toggled.isChecked(row);
        };
        switch (action.kind) {
        case Action::Kind::Tick:
            toggles(list, action.row);
            expected.clickedList = &list;
            break;
        case Action::Kind::Text:
            // A click on the text must leave the ticks alone: no redraw is due, and step() then
            // also requires unchanged ticks.
            expected.clickedList = &list;
            break;
        case Action::Kind::SpaceOnItem:
        case Action::Kind::Toggle:
            toggles(list, action.row);
            break;
        case Action::Kind::Key: {
            // Any other key is expected to change neither the ticks nor the Key window.
            if (action.target != SpaceKey) {
                break;
            }
            // Space: what it does is what the focused control does.
            QWidget *focus = m_windows.form->focusWidget();
            if (auto *focusedList = qobject_cast<TCheckListBox *>(focus)) {
                // Without a current row, Space has no item to flip and nothing is due.
                if (focusedList->currentRow() >= 0) {
                    toggles(*focusedList, focusedList->currentRow());
                }
            } else if (isSelectionButton(focus)) {
                expected.redraws = 1;
            } else if (focus == m_windows.form->btnKey) {
                expected.keyWindowVisible = true;
            }
            break;
        }
        case Action::Kind::Button:
            // One redraw is due even when the button leaves the ticks as they were, and even when
            // it changes many at once.
            expected.redraws = 1;
            break;
        case Action::Kind::OpenKey:
            expected.keyWindowVisible = true;
            break;
        case Action::Kind::CloseKey:
            expected.keyWindowVisible = false;
            break;
        case Action::Kind::About:
            break;
        }
        return expected;
    }

    std::optional<Failure> step(const Action &action, const ExtraCheck &extra)
    {
        // The order matters: the old ticks and the expectation must be taken before the action,
        // and the redraws of earlier actions cleared, or they would count towards this one.
        const std::vector<bool> ticksBefore = allTicks(*m_windows.form);
        m_redraws.clear();
        const Expectation expected = expect(action);
        // Actions that cannot be done now (closing a Key window that is not open, Space on
        // About or Exit) are left out: a shortened session can ask for them.
        test::play(*m_windows.form, action);

        // The detail ends with the ticked rows of all six lists. arg() applies to the literal
        // alone, so a percent sign in the detail is not taken for a placeholder.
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

        // The checks run in a fixed order and the first that fails names the failure. shrink()
        // compares that name, so renaming or reordering checks affects which shorter sessions
        // count as the same fault.
        if (static_cast<int>(m_redraws.size()) != expected.redraws) {
            return fail("redraw count", QStringLiteral("%1 redraws where %2 were due")
                                            .arg(m_redraws.size())
                                            .arg(expected.redraws));
        }
        if (expected.redraws == 0 && allTicks(*m_windows.form) != ticksBefore) {
            return fail("ticks without redraw",
                        QStringLiteral("ticks changed but the chart was not redrawn"));
        }
        // The count can be right while the redraw came too early, with a tick still to change; the
        // stored ticks then differ from the present ones.
        if (!m_redraws.empty() && m_redraws.back() != m_windows.form->ticks()) {
            return fail("redraw order",
                        QStringLiteral("the redraw ran before the last tick change"));
        }
        if (expected.toggledList &&
            expected.toggledList->isChecked(expected.toggledRow) == expected.tickBefore) {
            return fail("toggle", QStringLiteral("the toggled item did not change its tick"));
        }
        // Both are examined, since a list can have a current row without a selected item.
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
        // A comma in the row list means a second ticked row; one or none is allowed.
        if (tickedRows(*m_windows.form->lstDecans).contains(QLatin1Char(','))) {
            return fail("one decanate system",
                        QStringLiteral("more than one decanate system is ticked"));
        }
        if (m_windows.key->isVisible() != expected.keyWindowVisible) {
            return fail("Key window", expected.keyWindowVisible
                                          ? QStringLiteral("the Key window is not open")
                                          : QStringLiteral("the Key window is still open"));
        }
        // No action may leave the About box open, not even the one that opens it.
        if (m_windows.about->isVisible()) {
            return fail("About box", QStringLiteral("the About box is still open"));
        }
        // The bitmap on show is compared with a chart drawn anew from the present ticks, which
        // catches a redraw that was requested but left the wrong picture.
        if (m_windows.form->Image1->bitmap() != renderChart(m_windows.form->ticks())) {
            return fail("chart", QStringLiteral("the chart does not show the ticks"));
        }
        // An empty std::function would throw when called, so a session without an extra check
        // skips this.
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
    // A different check does not count, so that shortening cannot drift from one fault to another.
    return failure && failure->check == check;
}

namespace {

// Leaves out runs of actions, halving the run length down to single actions, as long as what
// is left still fails the same check; at the end no single action can be left out.
std::vector<Action> shrink(std::vector<Action> actions, const QString &check,
                           const ExtraCheck &extra)
{
    // Take eight actions of which only the sixth matters. Runs of four drop the first four, runs
    // of two drop the last two, and single actions drop the fifth, leaving the sixth alone. A list
    // of one action starts with a run of 1, as half of it would be 0.
    for (std::size_t run = std::max<std::size_t>(actions.size() / 2, 1); run >= 1;) {
        bool shortened = false;
        for (std::size_t start = 0; start < actions.size();) {
            std::vector<Action> candidate = actions;
            const auto first = candidate.begin() + static_cast<std::ptrdiff_t>(start);
            // The last run may be shorter than the others; min() keeps the erasure within the
            // list.
            candidate.erase(
                first, first + static_cast<std::ptrdiff_t>(std::min(run, actions.size() - start)));
            if (failsAgain(candidate, check, extra)) {
                // start stays put: the actions after the erased run have moved up to this
                // position.
                actions = std::move(candidate);
                shortened = true;
            } else {
                start += run;
            }
        }
        // After a success the same run length is tried again over the whole list, because an
        // action that was needed before may have become superfluous. Every repeat follows a
        // removal, so the loop ends.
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
        // The block destroys this session's windows before shrink() opens fresh ones.
        Session session;
        if (!session.ready()) {
            // No action has been played, so there is nothing to shorten and the reproduction stays
            // empty.
            result.failure = Failure{0, QStringLiteral("start"),
                                     QStringLiteral("the main window never became active")};
            return result;
        }
        for (std::size_t i = 0; i < count && !result.failure; ++i) {
            actions.push_back(session.randomAction(random));
            // Only the newest action is played, as the windows already hold the effect of the
            // earlier ones.
            result.failure = session.play({actions.back()}, extra);
            // The failing action counts as played too.
            ++result.played;
        }
    }
    if (result.failure) {
        // play() saw a list of one and reported index 0; the action's place in the session is the
        // last one drawn, so 41 after 42 actions.
        result.failure->actionIndex = actions.size() - 1;
        // If no shorter list fails the same check, the full list comes back.
        result.reproduction = shrink(actions, result.failure->check, extra);
    }
    return result;
}

// Call it only for a failed result: the failure is read without a test. The action number belongs
// to the full session, so "after action 42" can stand above a reproduction of three actions.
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
