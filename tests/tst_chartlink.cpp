// The chart as a link: the fragment written for a selection, read back to the same chart, and a
// fragment that cannot be read told in the command line's own words.
#include "drawing/SelectionRules.h"
#include "ui/ChartLink.h"
#include "ui/CommandLine.h"
#include "ui/RenderChart.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// The selection after ticking by the window's rules from the start-up selection.
ChartSelection after(std::initializer_list<SelectionAction> actions)
{
    SelectionState state = StartSelection();
    for (const SelectionAction &action : actions) {
        state = ApplySelectionAction(state, action).state;
    }
    return state.chart;
}

using Kind = SelectionAction::Kind;

// What the command line says of these chart options, as the reason alone.
QString commandLineSays(const QString &options)
{
    QStringList arguments{QStringLiteral("quorvane"), QStringLiteral("--describe")};
    arguments << options.split(QLatin1Char(' '));
    QString line = readCommandLine(arguments).fault.value_or(TFault{}).line;
    line.remove(QStringLiteral("; see 'quorvane --help'"));
    return line;
}

} // namespace

class ChartLinkTest : public QObject {
    Q_OBJECT

private slots:
    void written_data();
    void written();
    void readBackToTheSameChart();
    void readAsTheCommandLineReads_data();
    void readAsTheCommandLineReads();
    void unreadable_data();
    void unreadable();
};

void ChartLinkTest::written_data()
{
    QTest::addColumn<ChartSelection>("selection");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fragment");

    QTest::newRow("start-up") << after({}) << QString() << QString();
    QTest::newRow("start-up in German")
        << after({}) << QStringLiteral("de") << QStringLiteral("lang=de");
    QTest::newRow("two signs") << after({{Kind::None, SelectionList::Signs},
                                         {Kind::Tick, SelectionList::Signs, 0},
                                         {Kind::Tick, SelectionList::Signs, 4}})
                               << QString() << QStringLiteral("signs=aries,leo");
    QTest::newRow("no planet") << after({{Kind::None, SelectionList::Planets}}) << QString()
                               << QStringLiteral("planets=none");
    QTest::newRow("one system less")
        << after({{Kind::Untick, SelectionList::Rulers, 2}}) << QString()
        << QStringLiteral("systems=esoteric,hierarchical");
    QTest::newRow("no system") << after({{Kind::None, SelectionList::Rulers}}) << QString()
                               << QStringLiteral("systems=none");
    QTest::newRow("a decanate system")
        << after({{Kind::Tick, SelectionList::Decanates, 0}}) << QString()
        << QStringLiteral("decanates=chaldean-sepharial");
    // The command line would read it as Exoteric (Modern), Esoteric and Hierarchical.
    QTest::newRow("All after one")
        << after({{Kind::Tick, SelectionList::Rulers, 0}, {Kind::All, SelectionList::Rulers}})
        << QString()
        << QStringLiteral("systems=ancient-traditional,exoteric-modern,esoteric,hierarchical");
    QTest::newRow("all of it") << after({{Kind::None, SelectionList::Signs},
                                         {Kind::Tick, SelectionList::Signs, 11},
                                         {Kind::Untick, SelectionList::Planets, 1},
                                         {Kind::Tick, SelectionList::Decanates, 2}})
                               << QStringLiteral("pt_BR")
                               << QStringLiteral("lang=pt_BR&signs=pisces&planets=moon,vulcan,"
                                                 "mercury,venus,earth,mars,jupiter,saturn,"
                                                 "uranus,neptune,pluto&decanates=esoteric-dk");
}

void ChartLinkTest::written()
{
    QFETCH(ChartSelection, selection);
    QFETCH(QString, language);
    QFETCH(QString, fragment);
    QCOMPARE(chartLinkFragment(selection, language), fragment);
}

// Every selection the window reaches that the command line can give, written and read again, is
// that chart: a seeded walk of random ticks, unticks and buttons over every list. The command
// line ticks one of the first three systems at most; All after one of the first two keeps it
// beside Exoteric (Modern), which no line of options gives (see written(): All after one).
void ChartLinkTest::readBackToTheSameChart()
{
    QRandomGenerator random(33);
    SelectionState state = StartSelection();
    int checked = 0;
    for (int step = 0; step < 4000; ++step) {
        const auto list = static_cast<SelectionList>(random.bounded(int(SelectionListCount)));
        const auto kind = static_cast<Kind>(random.bounded(4));
        const auto item = static_cast<std::size_t>(random.bounded(int(SelectionItemCount(list))));
        state = ApplySelectionAction(state, {kind, list, item}).state;
        const auto &systems = state.chart.RulershipSelected;
        if (int(systems[0]) + int(systems[1]) + int(systems[2]) > 1) {
            continue;
        }
        const QString fragment = chartLinkFragment(state.chart);
        const LinkRequest read = readChartLink(fragment);
        QVERIFY2(read.failure.isEmpty(),
                 qPrintable(fragment + QStringLiteral(": ") + read.failure));
        QVERIFY2(selectionAfter(read.steps).chart == state.chart, qPrintable(fragment));
        ++checked;
    }
    QVERIFY(checked > 2000);
}

void ChartLinkTest::readAsTheCommandLineReads_data()
{
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("options");

    QTest::newRow("names, any case, beginnings") << QStringLiteral("signs=Aries,LEO,sagitt")
                                                 << QStringLiteral("--signs=aries,leo,sagittarius");
    QTest::newRow("percent-encoded") << QStringLiteral("systems=exoteric%20(DK)%2Cesoteric")
                                     << QStringLiteral("--systems=exoteric-dk,esoteric");
    QTest::newRow("all and none") << QStringLiteral("signs=none&planets=all")
                                  << QStringLiteral("--signs=none --planets=all");
    QTest::newRow("in the order given")
        << QStringLiteral("decanates=indian&systems=hierarchical")
        << QStringLiteral("--decanates=indian --systems=hierarchical");
    QTest::newRow("empty parts") << QStringLiteral("&planets=sun&&")
                                 << QStringLiteral("--planets=sun");
}

// The same steps as the command line's options.
void ChartLinkTest::readAsTheCommandLineReads()
{
    QFETCH(QString, fragment);
    QFETCH(QString, options);
    const LinkRequest read = readChartLink(fragment);
    QCOMPARE(read.failure, QString());
    const CommandLine expected =
        readCommandLine(QStringList{QStringLiteral("quorvane"), QStringLiteral("--describe")} +
                        options.split(QLatin1Char(' ')));
    QVERIFY(expected.render);
    QCOMPARE(selectionAfter(read.steps).chart, selectionAfter(expected.render->steps).chart);
}

void ChartLinkTest::unreadable_data()
{
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("says");

    QTest::newRow("a name no sign has")
        << QStringLiteral("signs=aries,ophiuchus")
        << commandLineSays(QStringLiteral("--signs=aries,ophiuchus"));
    QTest::newRow("a beginning of two")
        << QStringLiteral("signs=s") << commandLineSays(QStringLiteral("--signs=s"));
    QTest::newRow("two decanate systems")
        << QStringLiteral("decanates=indian,chaldean")
        << commandLineSays(QStringLiteral("--decanates=indian,chaldean"));
    QTest::newRow("given twice") << QStringLiteral("planets=sun&planets=moon")
                                 << QStringLiteral("--planets is given twice");
    QTest::newRow("no value") << QStringLiteral("planets")
                              << commandLineSays(QStringLiteral("--planets"));
    QTest::newRow("an option that draws no chart")
        << QStringLiteral("render=chart.png") << QStringLiteral("unknown option '--render'");
    QTest::newRow("no option at all")
        << QStringLiteral("colour=red") << QStringLiteral("unknown option '--colour'");
    QTest::newRow("a language there is not") << QStringLiteral("lang=xx&signs=aries")
                                             << commandLineSays(QStringLiteral("--language=xx"));
}

// Nothing of a fragment that cannot be read is taken: the start-up chart, and the reason.
void ChartLinkTest::unreadable()
{
    QFETCH(QString, fragment);
    QFETCH(QString, says);
    const LinkRequest read = readChartLink(fragment);
    QVERIFY(!says.isEmpty());
    QCOMPARE(read.failure, says);
    QVERIFY(read.steps.empty());
}

QTEST_GUILESS_MAIN(ChartLinkTest)
#include "tst_chartlink.moc"
