// How the lists and the All/None buttons of the main window change each other's ticks and
// colours, driven as a user drives them: mouse clicks on tick boxes and buttons, Space on the
// current item. Every action is checked for exactly one redraw that shows the final ticks.
#include "platform/widgets/colours/SystemColors.h"
#include "platform/widgets/controls/Image.h"
#include "tests/support/TestSupport.h"
#include "tests/support/UserActions.h"
#include "ui/Fonts.h"
#include "ui/Unit1.h"

#include <QTest>

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace {

// The six-argument arg() fills every placeholder in one pass, so text from one list is never
// searched for the placeholders of another. The failure messages below use the result to show all
// six lists, even when just one is wrong.
QString describe(const TForm1 &form)
{
    return QStringLiteral("signs [%1] planets [%2] modes [%3] elements [%4] rulers [%5] "
                          "decans [%6]")
        .arg(test::tickedRows(*form.lstSigns), test::tickedRows(*form.lstPlanets),
             test::tickedRows(*form.lstModes), test::tickedRows(*form.lstElements),
             test::tickedRows(*form.lstRulers), test::tickedRows(*form.lstDecans));
}

// How many redraws the action must cause: one for each that flips a tick or presses a button.
// In these scripts a key is Space after a click on an item's text, which leaves no current
// item to toggle.
int redrawsDue(const test::Action &action)
{
    switch (action.kind) {
    case test::Action::Kind::Tick:
    case test::Action::Kind::SpaceOnItem:
    case test::Action::Kind::Toggle:
    case test::Action::Kind::Button:
        return 1;
    // A kind that is not named above counts as no redraw. A new kind of action that flips a tick
    // must be added to the cases, or scriptedActions will fail its first use for redrawing once
    // too often.
    default:
        return 0;
    }
}

// "all" stands for every item of the list, as tickedRows would print it.
QString expandAll(const QString &rows, const TCheckListBox &list)
{
    // Anything but "all" is returned as it stands, including the empty string for a list without
    // ticks. The result is compared as text, so rows must be written in ascending order with bare
    // commas, as in "0,3,6".
    if (rows != QLatin1String("all")) {
        return rows;
    }
    // The numbers come from the list's own count, so a list of three items gives "0,1,2".
    QStringList every;
    for (int i = 0; i < list.count(); ++i) {
        every << QString::number(i);
    }
    return every.join(QLatin1Char(','));
}

// Window text or grey text, both as the list remembers it and as its palette will paint it.
QString colourProblem(const char *name, const TCheckListBox &list, TColor expected)
{
    // The remembered colour is checked first. If it is wrong, the message can name both colours in
    // words, and the palette is not looked at.
    if (list.fontColor() != expected) {
        return QStringLiteral("%1 is in %2 where %3 was expected")
            .arg(QLatin1String(name),
                 list.fontColor() == clGrayText ? QStringLiteral("grey text")
                                                : QStringLiteral("window text"),
                 expected == clGrayText ? QStringLiteral("grey text")
                                        : QStringLiteral("window text"));
    }
    // A list can remember the right colour and still paint with the old one if its palette was not
    // updated, so the palette is compared separately.
    if (list.palette().color(QPalette::Text).rgb() != test::rgb(expected)) {
        // Eight hex digits are needed because the value holds an alpha byte before red, green and
        // blue.
        return QStringLiteral("%1 paints its items in #%2, not in #%3")
            .arg(QLatin1String(name))
            .arg(list.palette().color(QPalette::Text).rgb(), 8, 16, QLatin1Char('0'))
            .arg(test::rgb(expected), 8, 16, QLatin1Char('0'));
    }
    // An empty string means that both checks passed. Callers test for that and add their own
    // context to any other result.
    return {};
}

} // namespace

// Qt Test calls init and cleanup around every data row of scriptedActions, so each script starts
// on a new window in its start state and no row depends on the one before it.
class SelectionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void scriptedActions_data();
    void scriptedActions();

private:
    // Owned by the fixture and valid only between init and cleanup. The lambda connected in init
    // reads it on each redraw.
    std::unique_ptr<TForm1> form;
    // The ticks that each redraw found, in the order of the redraws.
    std::vector<ChartSelection> redraws;
};

void SelectionTest::initTestCase()
{
    // The font is installed before init builds the first form.
    installUiFont();
    // Otherwise the colour checks could not tell the two cues apart.
    QVERIFY(test::rgb(clWindowText) != test::rgb(clGrayText));
}

void SelectionTest::init()
{
    form = std::make_unique<TForm1>();
    form->show();
    // The window must be on screen before a script sends it mouse clicks and keys. If it is not
    // exposed in time, the row fails here and not with a puzzling tick error later.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // Entries of the previous row are dropped, and the connection is made only after the window is
    // exposed, so redraws caused by showing it are not recorded.
    redraws.clear();
    // The ticks are read at the moment of the redraw, which lets scriptedActions find a redraw
    // that ran halfway through a change. The form is the context object, so the connection ends
    // when the form is destroyed.
    connect(form->Image1, &TImage::canvasRequested, form.get(),
            [this] { redraws.push_back(form->ticks()); });
}

void SelectionTest::cleanup()
{
    form.reset();
    // Form1 is a global that outlives the fixture's form, so it is cleared to leave no pointer to
    // a destroyed window for the next row.
    Form1 = nullptr;
}

void SelectionTest::scriptedActions_data()
{
    // A script is a list of steps joined by a comma and a space. The next six columns hold the
    // ticks expected after the last step, not after each one.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("signs");
    QTest::addColumn<QString>("planets");
    QTest::addColumn<QString>("modes");
    QTest::addColumn<QString>("elements");
    QTest::addColumn<QString>("rulers");
    QTest::addColumn<QString>("decans");
    // Font colours of modes, elements, rulers and decans: W window text, G grey text.
    QTest::addColumn<QString>("colours");

    const QString all = QStringLiteral("all");
    // A null string compares equal to an empty one, so this matches a list in which nothing is
    // ticked.
    const QString none;
    // The rulership systems ticked in a new window. Rows that touch neither rulerships nor
    // decanates expect this value unchanged.
    const QString startRulers = QStringLiteral("2,3,4");

    // All columns are strings, so Qt Test's type check cannot notice two that are swapped. The
    // order of the values streamed here must be kept the same as that of the addColumn calls.
    const auto row = [](const char *name, const char *script, const QString &signs,
                        const QString &planets, const QString &modes, const QString &elements,
                        const QString &rulers, const QString &decans, const char *colours) {
        QTest::newRow(name) << QString::fromLatin1(script) << signs << planets << modes << elements
                            << rulers << decans << QString::fromLatin1(colours);
    };

    // Modes and elements as shortcuts for the signs.
    row("mode 0 ticks exactly its signs", "tick M0", "0,3,6,9", all, "0", none, startRulers, none,
        "WGWG");
    // Mode m stands for signs m, m+3, m+6 and m+9, so mode 2 gives 2, 5, 8 and 11. The signs start
    // fully ticked, so the row also shows that the others are unticked.
    row("mode 2 by Space", "space M2", "2,5,8,11", all, "2", none, startRulers, none, "WGWG");
    row("mode 1 adds its signs", "tick M0, tick M1", "0,1,3,4,6,7,9,10", all, "0,1", none,
        startRulers, none, "WGWG");
    row("unticking mode 0 leaves mode 1's signs", "tick M0, tick M1, space M0", "1,4,7,10", all,
        "1", none, startRulers, none, "WGWG");
    // A "tick" step clicks the box, so it unticks an item that is already ticked. The third and
    // fourth steps here take modes 0 and 1 away again.
    row("unticking the last mode leaves no sign", "tick M0, tick M1, tick M0, tick M1", none, all,
        none, none, startRulers, none, "WGWG");
    // Element e stands for signs e, e+4 and e+8. Toggling an element moves the window text colour
    // from the modes to the elements.
    row("element 0 ticks exactly its signs", "tick E0", "0,4,8", all, none, "0", startRulers, none,
        "GWWG");
    row("element 2 adds its signs", "tick E0, space E2", "0,2,4,6,8,10", all, none, "0,2",
        startRulers, none, "GWWG");
    row("unticking element 0 leaves element 2's signs", "tick E0, tick E2, tick E0", "2,6,10", all,
        none, "2", startRulers, none, "GWWG");
    row("unticking the last element leaves no sign", "tick E3, space E3", none, all, none, none,
        startRulers, none, "GWWG");
    // The signs of the modes go with their ticks: the result is 0,4,8 alone, not joined with the
    // 0,1,3,4,6,7,9,10 that the two modes had set.
    row("element after modes unticks every mode", "tick M0, tick M1, tick E0", "0,4,8", all, none,
        "0", startRulers, none, "GWWG");
    row("mode after an element unticks every element", "tick E1, tick M2", "2,5,8,11", all, "2",
        none, startRulers, none, "WGWG");

    // Hand toggles of signs, and the next shortcut toggle overwriting them.
    row("sign toggle turns both shortcut lists grey", "tick M0, tick S3", "0,6,9", all, "0", none,
        startRulers, none, "GGWG");
    // Sign 5 joins 0,4,8. Element 0 stays ticked although the signs no longer match it, and the
    // grey colour is what shows the mismatch.
    row("sign toggle by Space after an element", "tick E0, space S5", "0,4,5,8", all, none, "0",
        startRulers, none, "GGWG");
    // The two hand toggles turn 0,3,6,9 into 0,1,6,9. Mode 2 then rebuilds the signs from modes 0
    // and 2, so sign 1 is lost and sign 3 comes back.
    row("mode toggle overwrites hand-made sign ticks", "tick M0, tick S3, tick S1, tick M2",
        "0,2,3,5,6,8,9,11", all, "0,2", none, startRulers, none, "WGWG");
    row("element toggle overwrites hand-made sign ticks", "tick E0, tick S4, tick S2, tick E1",
        "0,1,4,5,8,9", all, none, "0,1", startRulers, none, "GWWG");
    // Unticking rebuilds the signs as well. Sign 2, ticked by hand, belongs to mode 1 no more than
    // to mode 0, and it disappears when only mode 0 is left.
    row("unticking a mode overwrites hand-made sign ticks",
        "tick M0, tick M1, tick S1, tick S2, space M1", "0,3,6,9", all, "0", none, startRulers,
        none, "WGWG");

    // Signs All and None.
    row("signs All after a mode", "tick M0, press SignAll", all, all, none, none, startRulers, none,
        "GGWG");
    row("signs All after an element", "tick E2, tick S0, press SignAll", all, all, none, none,
        startRulers, none, "GGWG");
    // None unticks the mode but leaves its list in window text, whereas All turns both shortcut
    // lists grey. The next rows check the same for elements and for All pressed after None.
    row("signs None after a mode keeps the colours", "tick M1, press SignNone", none, all, none,
        none, startRulers, none, "WGWG");
    row("signs None after an element keeps the colours", "tick E1, press SignNone", none, all, none,
        none, startRulers, none, "GWWG");
    row("signs All after None", "tick M0, press SignNone, press SignAll", all, all, none, none,
        startRulers, none, "GGWG");

    // Sign rulership systems: at most one of 0 to 2 by hand, 3 and 4 free.
    row("rulership 0 replaces 2", "tick R0", all, all, none, none, "0,3,4", none, "GGWG");
    row("rulership 1 replaces 0", "tick R0, tick R1", all, all, none, none, "1,3,4", none, "GGWG");
    // Unticking does not bring back the system that was replaced: neither 0 nor 2 returns.
    row("unticking rulership 1 leaves 3 and 4", "tick R0, tick R1, space R1", all, all, none, none,
        "3,4", none, "GGWG");
    row("unticking rulership 2 leaves 3 and 4", "tick R2", all, all, none, none, "3,4", none,
        "GGWG");
    row("unticking rulership 3", "tick R3", all, all, none, none, "2,4", none, "GGWG");
    row("unticking rulership 4 by Space", "space R4", all, all, none, none, "2,3", none, "GGWG");
    row("ticking 3 again keeps 0", "tick R0, tick R3, tick R3", all, all, none, none, "0,3,4", none,
        "GGWG");
    // The All button leaves 0 and 2 ticked together, giving 0,2,3,4. Unticking 0 then removes just
    // that one, because the exclusion acts when a system is ticked, not when it is unticked.
    row("unticking 0 that All left keeps 2", "tick R0, press RulersAll, tick R0", all, all, none,
        none, "2,3,4", none, "GGWG");
    row("unticking 2 that All ticked keeps 1", "tick R1, press RulersAll, space R2", all, all, none,
        none, "1,3,4", none, "GGWG");
    // All gives 0,2,3,4, the first click on 2 leaves 0,3,4, and the second ticks 2 again, which
    // removes 0.
    row("ticking 2 unticks 0 that All left", "tick R0, press RulersAll, tick R2, tick R2", all, all,
        none, none, "2,3,4", none, "GGWG");

    // Rulerships and decanates exclude each other.
    row("rulership toggle unticks the decanate system", "tick D1, tick R0", all, all, none, none,
        "0", none, "GGWG");
    // Decanate system 2 had already unticked the starting 2,3,4, so rulership 4 ends up alone.
    row("rulership 4 by Space unticks the decanate system", "tick D2, space R4", all, all, none,
        none, "4", none, "GGWG");
    row("decanate system unticks every rulership", "tick D1", all, all, none, none, none, "1",
        "GGGW");
    row("decanate system after rulership 0", "tick R0, space D0", all, all, none, none, none, "0",
        "GGGW");
    row("second decanate system replaces the first", "tick D0, tick D2", all, all, none, none, none,
        "2", "GGGW");
    row("third decanate system by Space replaces the second", "tick D2, space D1", all, all, none,
        none, none, "1", "GGGW");
    // The rulerships unticked by the first click do not return, and the decanates keep the window
    // text colour with nothing ticked.
    row("unticking the decanate system leaves no system", "tick D1, tick D1", all, all, none, none,
        none, none, "GGGW");

    // Rulerships All and None.
    row("rulerships All keeps 0", "tick R0, press RulersAll", all, all, none, none, "0,2,3,4", none,
        "GGWG");
    row("rulerships All keeps 1", "tick R1, press RulersAll", all, all, none, none, "1,2,3,4", none,
        "GGWG");
    row("rulerships All after a decanate system", "tick D2, press RulersAll", all, all, none, none,
        "2,3,4", none, "GGWG");
    // The decanates hold no tick when All is pressed, so this shows that the button takes the
    // colour back even with nothing to untick.
    row("rulerships All after an unticked decanate system", "tick D0, tick D0, press RulersAll",
        all, all, none, none, "2,3,4", none, "GGWG");
    row("rulerships None", "press RulersNone", all, all, none, none, none, none, "GGWG");
    // With no rulership ticked, None has nothing to change, and it must not take the colour from
    // the decanates as All does.
    row("rulerships None leaves decanates and colours", "tick D0, press RulersNone", all, all, none,
        none, none, "0", "GGGW");
    row("rulerships All after None", "press RulersNone, press RulersAll", all, all, none, none,
        "2,3,4", none, "GGWG");

    // Planets: only planet ticks change.
    row("planet toggle changes only that planet", "tick M0, tick D1, tick P3", "0,3,6,9",
        "0,1,2,4,5,6,7,8,9,10,11", "0", none, none, "1", "WGGW");
    // The element and decanate steps put other lists into states that differ from the start, so a
    // button that reset them would be noticed.
    row("planets None changes only planets", "tick E0, tick D1, press PlanetNone", "0,4,8", none,
        none, "0", none, "1", "GWGW");
    row("planets All changes only planets", "press PlanetNone, space P5, tick M2, press PlanetAll",
        "2,5,8,11", all, "2", none, startRulers, none, "WGWG");
    row("planets by hand after None", "press PlanetNone, tick P0, space P11", all, "0,11", none,
        none, startRulers, none, "GGWG");

    // Presses that toggle nothing redraw nothing.
    row("text clicks toggle nothing", "text S0, text P4, text M1, text E3, text R2, text D0", all,
        all, none, none, startRulers, none, "GGWG");
    // A click on an item's text must not make that item current, otherwise the Space after it
    // would toggle the item.
    row("Space after a text click toggles nothing", "text D1, key Space, text R0, key Space", all,
        all, none, none, startRulers, none, "GGWG");
}

void SelectionTest::scriptedActions()
{
    QFETCH(QString, script);

    for (const QString &step : script.split(QStringLiteral(", "))) {
        // Cleared for each step, so the count below belongs to this action alone.
        redraws.clear();
        const std::optional<test::Action> action = test::parseAction(step);
        // The test on action comes first, so an unreadable step is reported and not dereferenced.
        // A step that play() could not carry out fails the same way.
        QVERIFY2(action && test::play(*form, *action),
                 qPrintable(QStringLiteral("bad action: ") + step));
        const int expectedRedraws = redrawsDue(*action);
        // Built after the action has run, so the message shows the ticks that it left behind.
        const QString where = QStringLiteral("after \"%1\": %2").arg(step, describe(*form));

        QVERIFY2(static_cast<int>(redraws.size()) == expectedRedraws,
                 qPrintable(QStringLiteral("%1 redraws, not %2, %3")
                                .arg(redraws.size())
                                .arg(expectedRedraws)
                                .arg(where)));
        // Steps that toggle nothing record no redraw, and back() on an empty vector would be
        // undefined.
        if (!redraws.empty()) {
            // If an element click redrew before the modes were unticked, the recorded ticks would
            // still hold the old mode and differ from the form's ticks now.
            QVERIFY2(
                redraws.back() == form->ticks(),
                qPrintable(QStringLiteral("the redraw ran before the last tick change ") + where));
        }
        // This runs even after a step that should not redraw, so a chart that no longer matches
        // the ticks is found at the first step that leaves it so.
        QVERIFY2(form->Image1->bitmap() == test::renderChart(form->ticks()),
                 qPrintable(QStringLiteral("the chart does not show the ticks ") + where));
        // These two lists never change colour.
        for (const QString &problem :
             {colourProblem("lstSigns", *form->lstSigns, clWindowText),
              colourProblem("lstPlanets", *form->lstPlanets, clWindowText)}) {
            QVERIFY2(problem.isEmpty(), qPrintable(problem + QLatin1Char(' ') + where));
        }
    }

    QFETCH(QString, signs);
    QFETCH(QString, planets);
    QFETCH(QString, modes);
    QFETCH(QString, elements);
    QFETCH(QString, rulers);
    QFETCH(QString, decans);
    const QString state = describe(*form);
    // Each entry pairs a name for the message with the list and its expected rows. The pointers
    // are borrowed from the form, which lives until cleanup.
    const std::tuple<const char *, const TCheckListBox *, QString> ticked[] = {
        {"signs", form->lstSigns, signs},    {"planets", form->lstPlanets, planets},
        {"modes", form->lstModes, modes},    {"elements", form->lstElements, elements},
        {"rulers", form->lstRulers, rulers}, {"decans", form->lstDecans, decans},
    };
    for (const auto &[name, list, rows] : ticked) {
        const QString expected = expandAll(rows, *list);
        QVERIFY2(
            test::tickedRows(*list) == expected,
            qPrintable(QStringLiteral("%1 ticks [%2], expected [%3], at the end: %4")
                           .arg(QLatin1String(name), test::tickedRows(*list), expected, state)));
    }

    QFETCH(QString, colours);
    // The loop below indexes both this string and the four cued lists, so a code of any other
    // length must stop the row here.
    QCOMPARE(colours.size(), 4);
    const std::pair<const char *, const TCheckListBox *> cued[] = {
        {"lstModes", form->lstModes},
        {"lstElements", form->lstElements},
        {"lstRulers", form->lstRulers},
        {"lstDecans", form->lstDecans},
    };
    for (int i = 0; i < 4; ++i) {
        // The position in the code picks the list, so "WGWG" means modes and rulers in window
        // text. Any letter other than W is read as grey.
        const TColor expected = colours[i] == QLatin1Char('W') ? clWindowText : clGrayText;
        const QString problem = colourProblem(cued[i].first, *cued[i].second, expected);
        QVERIFY2(problem.isEmpty(), qPrintable(problem + QStringLiteral(" at the end: ") + state));
    }
}

// The form needs an application object with an event loop, which this main function creates before
// the tests run.
QTEST_MAIN(SelectionTest)
#include "tst_selection.moc"
