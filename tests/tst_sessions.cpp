// Long random sessions on the real main window: mouse clicks on tick boxes, item texts and
// buttons, keyboard focus moves and Space with every modifier, an assistive technology's Toggle
// action on any item, the Key window opened and closed, the About box opened and closed. After
// every action the selection rules' invariants must hold, the action must have redrawn the chart
// exactly as often as it should, and the chart must equal a fresh render of the ticks. A failing
// session is cut down to the actions that still make it fail and printed with its seed.
//
// QUORVANE_SESSION_SEEDS (default 5) sessions of QUORVANE_SESSION_ACTIONS (default 4000) actions
// each are played, seeds counting up from QUORVANE_SESSION_FIRST_SEED (default 1);
// scripts/soak.sh plays many more.
#include "tests/support/RandomSession.h"
#include "tests/support/TestSupport.h"
#include "ui/Fonts.h"
#include "ui/Unit1.h"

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
#include <vector>

namespace {

std::uint64_t environmentNumber(const char *name, std::uint64_t fallback)
{
    bool ok = false;
    const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

bool anyTicked(const TCheckListBox &list)
{
    return !test::tickedRows(list).isEmpty();
}

} // namespace

class SessionsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void randomSessions_data();
    void randomSessions();
    void failingSessionIsCutToWhatMatters();

private:
    std::uint64_t m_played = 0;
    std::uint64_t m_seeds = 0;
};

void SessionsTest::initTestCase()
{
    test::dropRaiseWarnings();
    installUiFont();
}

void SessionsTest::cleanupTestCase()
{
    qInfo("played %llu actions in %llu seeded sessions", static_cast<unsigned long long>(m_played),
          static_cast<unsigned long long>(m_seeds));
}

void SessionsTest::randomSessions_data()
{
    QTest::addColumn<quint64>("seed");
    const std::uint64_t first = environmentNumber("QUORVANE_SESSION_FIRST_SEED", 1);
    const std::uint64_t seeds = environmentNumber("QUORVANE_SESSION_SEEDS", 5);
    for (std::uint64_t seed = first; seed < first + seeds; ++seed) {
        QTest::addRow("seed %llu", static_cast<unsigned long long>(seed)) << quint64{seed};
    }
}

void SessionsTest::randomSessions()
{
    QFETCH(quint64, seed);
    const std::size_t count = environmentNumber("QUORVANE_SESSION_ACTIONS", 4000);
    const test::SessionResult result = test::playSeed(seed, count);
    m_played += result.played;
    ++m_seeds;
    QVERIFY2(!result.failure, result.failure ? qPrintable(test::report(seed, result)) : "");
    QCOMPARE(result.played, count);
}

// A property that the program is not meant to keep, checked as though it were: a random
// session breaks it, and the shortened reproduction must still break it while no single
// action of it can be left out.
void SessionsTest::failingSessionIsCutToWhatMatters()
{
    const test::ExtraCheck planted = [](const TForm1 &form) {
        return form.lstRulers->isChecked(0) && !anyTicked(*form.lstPlanets)
                   ? QStringLiteral("rulership 0 ticked with no planet")
                   : QString();
    };
    constexpr std::uint64_t Seed = 7;
    const test::SessionResult result = test::playSeed(Seed, 20000, planted);
    QVERIFY2(result.failure, "no session broke the planted property");
    QCOMPARE(result.failure->check, QStringLiteral("extra"));
    const QString text = test::report(Seed, result);
    QVERIFY2(text.startsWith(QStringLiteral("seed 7 failed \"extra\"")), qPrintable(text));

    const std::vector<test::Action> &cut = result.reproduction;
    QVERIFY2(cut.size() < result.played, qPrintable(text));
    QVERIFY2(test::failsAgain(cut, result.failure->check, planted), qPrintable(text));
    for (std::size_t i = 0; i < cut.size(); ++i) {
        std::vector<test::Action> without = cut;
        without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
        QVERIFY2(
            !test::failsAgain(without, result.failure->check, planted),
            qPrintable(QStringLiteral("action %1 could be left out of:\n%2").arg(i + 1).arg(text)));
    }
}

QTEST_MAIN(SessionsTest)
#include "tst_sessions.moc"
