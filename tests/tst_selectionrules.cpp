// The selection rules on their own, without a window: each row plays a few user actions from the
// start state, then one more, and checks the six lists' ticks, which lists show in window text,
// and what that last action changed beyond the item acted on. The expected ticks are written out
// as sets, not computed, so that a rule that goes wrong shows up as a wrong set.
#include "drawing/SelectionRules.h"

#include <QStringList>
#include <QTest>

#include <array>
#include <cstdint>

namespace {

using Kind = SelectionAction::Kind;

// One bit set per list, in the order of SelectionList: signs, planets, modes, elements,
// rulership systems, decanate systems.
using Lists = std::array<std::uint16_t, SelectionListCount>;

// Bits 0 to 11, one for each item of the sign list or the planet list.
constexpr std::uint16_t AllTwelve = 0x0FFF;

// Bit i of entry l is item i of list l, so rulership systems 2, 3 and 4 become 4 + 8 + 16 = 0x1C.
Lists ticksOf(const SelectionState &state)
{
    Lists ticks{};
    for (std::size_t l = 0; l < SelectionListCount; ++l) {
        // Runs over all sixteen bits whatever the length of the list. Reading past the end of a
        // list gives false, so the spare bits stay zero, and a stray tick there would show up as
        // an extra bit.
        for (std::size_t i = 0; i < 16; ++i) {
            if (state.isTicked(static_cast<SelectionList>(l), i)) {
                ticks.at(l) |= static_cast<std::uint16_t>(1U << i);
            }
        }
    }
    return ticks;
}

// Bit l for list l shown in window text.
int emphasisOf(const SelectionState &state)
{
    // In the start state lists 0, 1 and 4 are emphasised, which gives 1 + 2 + 16 = 19.
    int emphasis = 0;
    for (std::size_t l = 0; l < SelectionListCount; ++l) {
        if (state.isEmphasised(static_cast<SelectionList>(l))) {
            emphasis |= 1 << l;
        }
    }
    return emphasis;
}

// Each value is 1 shifted by the list's place in SelectionList, so these must follow that order to
// match emphasisOf.
constexpr int Signs = 1, Planets = 2, Modes = 4, Elements = 8, Rulers = 16, Decanates = 32;

// "+M0" ticks mode 0, "-R1" unticks rulership system 1, "+D?" flips a decanate system whose
// item is not known (and leaves it unticked), "S*" and "S/" are the signs' All and None.
SelectionAction actionNamed(const QString &word)
{
    // The position of a letter here is cast straight to SelectionList, so the string must keep the
    // order of that enum. A letter outside it would give -1.
    const QString lists = QStringLiteral("SPMERD");
    // Button words have two characters with the list letter first. Item words are longer and have
    // the list letter second.
    if (word.size() == 2) {
        return {word[1] == u'*' ? Kind::All : Kind::None,
                static_cast<SelectionList>(lists.indexOf(word[0]))};
    }
    const auto list = static_cast<SelectionList>(lists.indexOf(word[1]));
    // The item count is one past the last valid index, which is how an unknown item reaches the
    // rules.
    const std::size_t item =
        word[2] == u'?' ? SelectionItemCount(list) : static_cast<std::size_t>(word.mid(2).toInt());
    return {word[0] == u'+' ? Kind::Tick : Kind::Untick, list, item};
}

} // namespace

namespace QTest {

// Lets QCOMPARE print both values when they differ. The specialisation has to come before the
// first comparison of Lists, and qstrdup is used because Qt Test frees the text with delete[].
template <> char *toString(const Lists &lists)
{
    QStringList sets;
    for (const std::uint16_t set : lists) {
        // Three hex digits are enough for the twelve bits of the longest lists.
        sets.append(QStringLiteral("0x%1").arg(set, 3, 16, QLatin1Char('0')));
    }
    return qstrdup(sets.join(u' ').toLatin1().constData());
}

} // namespace QTest

// The fixture has no members of its own, so the test functions and data rows share no state.
class SelectionRulesTest : public QObject {
    Q_OBJECT

private slots:
    void startState();
    void rules_data();
    void rules();
    void ticksSetAndReadInRangeOnly();
};

void SelectionRulesTest::startState()
{
    const SelectionState start = StartSelection();
    // Everything is ticked in signs and planets, and systems 2, 3 and 4 in the rulerships. Most
    // rows below are easier to read as differences from this.
    QCOMPARE(ticksOf(start), (Lists{AllTwelve, AllTwelve, 0, 0, 0x1C, 0}));
    QCOMPARE(emphasisOf(start), Signs | Planets | Rulers);
}

void SelectionRulesTest::rules_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("action");
    QTest::addColumn<Lists>("ticks");
    QTest::addColumn<int>("emphasis");
    // The last two columns hold the ticks that the action turned on and off in any list, leaving
    // out the item that was itself toggled.
    QTest::addColumn<Lists>("ticked");
    QTest::addColumn<Lists>("unticked");

    // The lists emphasised at the start. Rows add Modes or Elements to it, or write out a set with
    // Decanates in place of Rulers.
    constexpr int Base = Signs | Planets | Rulers;
    // Signs 0, 3, 6 and 9 give 1 + 8 + 64 + 512 = 0x249. The second set is the same shifted by one
    // sign, and the third holds signs 0, 4 and 8.
    constexpr std::uint16_t Cardinal = 0x0249, Fixed = 0x0492, Fire = 0x0111;
    // clang-format off
    QTest::newRow("a mode sets the signs to its own")
        << "" << "+M0" << Lists{Cardinal, AllTwelve, 1, 0, 0x1C, 0} << (Base | Modes)
        << Lists{} << Lists{AllTwelve & ~Cardinal};
    // Mode 1 is in the expected ticks as bit 1 of 3, but not in the changes, because it is the
    // item acted on.
    QTest::newRow("a second mode adds its signs")
        << "+M0" << "+M1" << Lists{Cardinal | Fixed, AllTwelve, 3, 0, 0x1C, 0} << (Base | Modes)
        << Lists{Fixed} << Lists{};
    QTest::newRow("unticking a mode takes its signs away")
        << "+M0 +M1" << "-M0" << Lists{Fixed, AllTwelve, 2, 0, 0x1C, 0} << (Base | Modes)
        << Lists{} << Lists{Cardinal};
    QTest::newRow("the last mode unticked leaves no sign")
        << "+M0" << "-M0" << Lists{0, AllTwelve, 0, 0, 0x1C, 0} << (Base | Modes)
        << Lists{} << Lists{Cardinal};
    // Sign 0 belongs to both sets, so it appears in neither change. Signs 4 and 8 are turned on,
    // signs 3, 6 and 9 are turned off, and so is mode 0.
    QTest::newRow("an element unticks the modes and sets its signs")
        << "+M0" << "+E0" << Lists{Fire, AllTwelve, 0, 1, 0x1C, 0} << (Base | Elements)
        << Lists{Fire & ~Cardinal} << Lists{Cardinal & ~Fire, 0, 1};
    // Sign 0 is the item acted on, so both change sets are empty although the ticks differ.
    QTest::newRow("a sign by hand greys the shortcuts and keeps their ticks")
        << "+M0" << "-S0" << Lists{Cardinal & ~1, AllTwelve, 1, 0, 0x1C, 0} << Base
        << Lists{} << Lists{};
    // Sign 0 was unticked by hand and comes back with mode 0's signs, hence the extra bit beside
    // Fixed.
    QTest::newRow("the next mode toggle overwrites the hand-made sign")
        << "+M0 -S0" << "+M1" << Lists{Cardinal | Fixed, AllTwelve, 3, 0, 0x1C, 0}
        << (Base | Modes) << Lists{Fixed | 1} << Lists{};
    // A button has no item of its own, so every tick it flips is listed, here four signs and mode
    // 0.
    QTest::newRow("signs None unticks signs and shortcuts and keeps colours")
        << "+M0" << "S/" << Lists{0, AllTwelve, 0, 0, 0x1C, 0} << (Base | Modes)
        << Lists{} << Lists{Cardinal, 0, 1};
    QTest::newRow("signs All unticks the shortcuts and greys them")
        << "+E0" << "S*" << Lists{AllTwelve, AllTwelve, 0, 0, 0x1C, 0} << Base
        << Lists{AllTwelve & ~Fire} << Lists{0, 0, 0, 1};
    // From 0x1C, bit 0 is set and bit 2 cleared, giving 0x19. System 1 was not ticked, so it is
    // not listed as a change.
    QTest::newRow("one of the first three systems unticks the other two")
        << "" << "+R0" << Lists{AllTwelve, AllTwelve, 0, 0, 0x19, 0} << Base
        << Lists{} << Lists{0, 0, 0, 0, 0x04};
    QTest::newRow("system 1 after system 0")
        << "+R0" << "+R1" << Lists{AllTwelve, AllTwelve, 0, 0, 0x1A, 0} << Base
        << Lists{} << Lists{0, 0, 0, 0, 0x01};
    // The steps go from 0x19 to 0x1A to 0x18, so neither system 0 nor system 2 comes back.
    QTest::newRow("unticking one of the first three changes no other")
        << "+R0 +R1" << "-R1" << Lists{AllTwelve, AllTwelve, 0, 0, 0x18, 0} << Base
        << Lists{} << Lists{};
    QTest::newRow("system 3 toggled changes no other system")
        << "" << "-R3" << Lists{AllTwelve, AllTwelve, 0, 0, 0x14, 0} << Base
        << Lists{} << Lists{};
    // The decanate step had already cleared the rulerships, so only system 4 is left, as 0x10.
    QTest::newRow("a system toggled unticks the decanates and takes the colour")
        << "+D2" << "+R4" << Lists{AllTwelve, AllTwelve, 0, 0, 0x10, 0} << Base
        << Lists{} << Lists{0, 0, 0, 0, 0, 0x04};
    QTest::newRow("a decanate system unticks every rulership system")
        << "" << "+D1" << Lists{AllTwelve, AllTwelve, 0, 0, 0, 0x2}
        << (Signs | Planets | Decanates) << Lists{} << Lists{0, 0, 0, 0, 0x1C};
    QTest::newRow("a decanate system unticks the other decanate systems")
        << "+D1" << "+D0" << Lists{AllTwelve, AllTwelve, 0, 0, 0, 0x1}
        << (Signs | Planets | Decanates) << Lists{} << Lists{0, 0, 0, 0, 0, 0x2};
    QTest::newRow("the decanate system unticked leaves no system at all")
        << "+D1" << "-D1" << Lists{AllTwelve, AllTwelve, 0, 0, 0, 0}
        << (Signs | Planets | Decanates) << Lists{} << Lists{};
    // System 0 stays ticked and system 2 returns beside it. Just 0x04 is listed, because 3 and 4
    // were ticked already.
    QTest::newRow("rulerships All keeps systems 0 and 1")
        << "+R0" << "R*" << Lists{AllTwelve, AllTwelve, 0, 0, 0x1D, 0} << Base
        << Lists{0, 0, 0, 0, 0x04} << Lists{};
    QTest::newRow("rulerships All clears the decanates and takes the colour")
        << "+D0" << "R*" << Lists{AllTwelve, AllTwelve, 0, 0, 0x1C, 0} << Base
        << Lists{0, 0, 0, 0, 0x1C} << Lists{0, 0, 0, 0, 0, 0x1};
    // Ticking system 3 had already cleared the decanate and moved the emphasis back, so None finds
    // a single tick to remove.
    QTest::newRow("rulerships None unticks every system")
        << "+D0 +R3" << "R/" << Lists{AllTwelve, AllTwelve, 0, 0, 0, 0} << Base
        << Lists{} << Lists{0, 0, 0, 0, 0x08};
    QTest::newRow("rulerships None leaves the decanates alone")
        << "+D0" << "R/" << Lists{AllTwelve, AllTwelve, 0, 0, 0, 0x1}
        << (Signs | Planets | Decanates) << Lists{} << Lists{};
    QTest::newRow("planets None changes only planets")
        << "+M0" << "P/" << Lists{Cardinal, 0, 1, 0, 0x1C, 0} << (Base | Modes)
        << Lists{} << Lists{0, AllTwelve};
    // The planets are emptied first so that All has something to tick, and the decanate step
    // checks that the emphasis stays where it was.
    QTest::newRow("planets All changes only planets")
        << "P/ +D0" << "P*" << Lists{AllTwelve, AllTwelve, 0, 0, 0, 1}
        << (Signs | Planets | Decanates) << Lists{0, AllTwelve} << Lists{};
    QTest::newRow("a planet toggled changes nothing else")
        << "+M0" << "-P5" << Lists{Cardinal, AllTwelve & ~0x20, 1, 0, 0x1C, 0} << (Base | Modes)
        << Lists{} << Lists{};
    // Neither the tick nor the emphasis may change, although the action names the decanate list.
    QTest::newRow("a list without buttons ignores None")
        << "+D0" << "D/" << Lists{AllTwelve, AllTwelve, 0, 0, 0, 1}
        << (Signs | Planets | Decanates) << Lists{} << Lists{};
    // The effects on other lists and on the emphasis do not depend on the item, so they happen
    // although no decanate gets a tick.
    QTest::newRow("a decanate toggle with no known item still unticks the systems")
        << "" << "+D?" << Lists{AllTwelve, AllTwelve, 0, 0, 0, 0}
        << (Signs | Planets | Decanates) << Lists{} << Lists{0, 0, 0, 0, 0x1C};
    QTest::newRow("a system toggle with no known item still unticks the decanates")
        << "+D2" << "+R?" << Lists{AllTwelve, AllTwelve, 0, 0, 0, 0} << Base
        << Lists{} << Lists{0, 0, 0, 0, 0, 0x4};
    // clang-format on
}

void SelectionRulesTest::rules()
{
    QFETCH(QString, before);
    QFETCH(QString, action);
    QFETCH(Lists, ticks);
    QFETCH(int, emphasis);
    QFETCH(Lists, ticked);
    QFETCH(Lists, unticked);

    SelectionState state = StartSelection();
    // Splitting an empty string would otherwise give one empty word, and actionNamed would index
    // past its end.
    for (const QString &word : before.split(u' ', Qt::SkipEmptyParts)) {
        state = ApplySelectionAction(state, actionNamed(word)).state;
    }
    // The setup actions keep only their resulting state, so the changes compared below come from
    // this one action.
    const SelectionOutcome outcome = ApplySelectionAction(state, actionNamed(action));
    QCOMPARE(ticksOf(outcome.state), ticks);
    QCOMPARE(emphasisOf(outcome.state), emphasis);
    Lists changedOn{}, changedOff{};
    // The changes are gathered into the same form as the expected columns, so that one comparison
    // covers all six lists.
    for (std::size_t l = 0; l < SelectionListCount; ++l) {
        changedOn.at(l) = outcome.changesOf(static_cast<SelectionList>(l)).ticked;
        changedOff.at(l) = outcome.changesOf(static_cast<SelectionList>(l)).unticked;
    }
    QCOMPARE(changedOn, ticked);
    QCOMPARE(changedOff, unticked);
}

void SelectionRulesTest::ticksSetAndReadInRangeOnly()
{
    SelectionState state;
    // One index just past the end and one far beyond it. Both writes must be ignored, leaving a
    // state equal to a default one.
    state.setTicked(SelectionList::Modes, ModeCount, true);
    state.setTicked(SelectionList::Decanates, 200, true);
    QCOMPARE(state, SelectionState{});
    // The last valid index must work, so that the range check is not one item too strict.
    state.setTicked(SelectionList::Decanates, DecanateSystemCount - 1, true);
    QVERIFY(state.isTicked(SelectionList::Decanates, DecanateSystemCount - 1));
    QVERIFY(!state.isTicked(SelectionList::Decanates, DecanateSystemCount));
    // The decanate tick must not have spilled into the last rulership flag.
    QVERIFY(!state.chart.RulershipSelected.back());
}

// The rules work on plain values, so no application object is needed.
QTEST_APPLESS_MAIN(SelectionRulesTest)
#include "tst_selectionrules.moc"
