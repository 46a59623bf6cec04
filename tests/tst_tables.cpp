// The tables' own rules, checked against each other, so that a mistyped cell shows up.
#include "tables/AstroTables.h"

#include <QTest>

#include <algorithm>
#include <set>

namespace {

// Planet indices as the tables store them, where 1 is the Sun. The Chaldean cycle below is made of
// the same seven.
constexpr std::array<std::uint8_t, 7> ClassicalPlanets{0, 1, 3, 4, 6, 7, 8};

bool isClassical(std::uint8_t planet)
{
    return std::find(ClassicalPlanets.begin(), ClassicalPlanets.end(), planet) !=
           ClassicalPlanets.end();
}

} // namespace

class TablesTest : public QObject {
    Q_OBJECT

private slots:
    void groupsPartitionTheSigns();
    void indicesAndSetsStayInRange();
    void chaldeanFollowsTheSevenPlanetCycle();
    void indianTakesTheTraditionalRulerFourSignsOn();
    void decanatesAndTraditionalNameOnlyTheSevenPlanets();
    void esotericAndHierarchicalGiveEachPlanetOneSign_data();
    void esotericAndHierarchicalGiveEachPlanetOneSign();
    void leoIsRuledByTheSunEverywhere();
};

void TablesTest::groupsPartitionTheSigns()
{
    // Copying into vectors gives both tables one type, whatever their lengths, so that one loop
    // can check them.
    for (const auto &groups : {std::vector<TSignSet>(ModeSigns.begin(), ModeSigns.end()),
                               std::vector<TSignSet>(ElementSigns.begin(), ElementSigns.end())}) {
        unsigned seen = 0;
        for (const TSignSet group : groups) {
            // A sign in two groups fails here, before its bit is merged; a sign in none leaves its
            // bit clear and fails the comparison with the twelve set bits below.
            QCOMPARE(seen & group, 0U);
            seen |= group;
        }
        QCOMPARE(seen, 0x0FFFU);
    }
}

void TablesTest::indicesAndSetsStayInRange()
{
    // A ray set uses bits 0 to 6, so bit 7 must stay clear.
    for (const TRaySet rays : SignRays) {
        QCOMPARE(rays & 0x80, 0);
        QVERIFY(CountRays(rays) >= 1 && CountRays(rays) <= 3);
    }
    for (const std::uint8_t ray : PlanetRay) {
        QVERIFY(ray < RayCount);
    }
    QCOMPARE(NonSacredPlanets & 0xF000, 0);
    for (const auto &row : SignRulers) {
        for (const std::uint8_t planet : row) {
            QVERIFY(planet < PlanetCount);
        }
    }
    // Sagittarius and Capricorn are the only signs with three rays.
    std::set<std::size_t> threeRays;
    for (std::size_t s = 0; s < SignCount; ++s) {
        if (CountRays(SignRays[s]) == 3) {
            threeRays.insert(s);
        }
    }
    QCOMPARE(threeRays, (std::set<std::size_t>{8, 9}));
}

void TablesTest::chaldeanFollowsTheSevenPlanetCycle()
{
    constexpr std::array<std::uint8_t, 7> cycle{6, 1, 4, 3, 0, 8, 7};
    for (std::size_t s = 0; s < SignCount; ++s) {
        for (std::size_t k = 0; k < DecanateCount; ++k) {
            // The cycle runs on from sign to sign, three decanates each: sign 0 takes 6, 1, 4 and
            // sign 1 goes on with 3, 0, 8. The last decanate, s = 11 and k = 2, gives 35 % 7 = 0,
            // so it has the same ruler as the first, 6.
            QCOMPARE(DecanateRulers[0][s][k], cycle[(3 * s + k) % cycle.size()]);
        }
    }
}

void TablesTest::indianTakesTheTraditionalRulerFourSignsOn()
{
    for (std::size_t s = 0; s < SignCount; ++s) {
        for (std::size_t k = 0; k < DecanateCount; ++k) {
            // Column 0 holds the traditional rulers. The remainder wraps past the last sign: for s
            // = 10 and k = 1, 14 % 12 = 2.
            QCOMPARE(DecanateRulers[1][s][k], SignRulers[(s + 4 * k) % SignCount][0]);
        }
    }
}

void TablesTest::decanatesAndTraditionalNameOnlyTheSevenPlanets()
{
    for (const auto &table : DecanateRulers) {
        for (const auto &row : table) {
            for (const std::uint8_t planet : row) {
                QVERIFY(isClassical(planet));
            }
        }
    }
    // Only column 0 is held to the seven; the other systems may name further planets.
    for (const auto &row : SignRulers) {
        QVERIFY(isClassical(row[0]));
    }
}

void TablesTest::esotericAndHierarchicalGiveEachPlanetOneSign_data()
{
    QTest::addColumn<int>("system");
    // The numbers are columns of SignRulers.
    QTest::newRow("Esoteric") << 3;
    QTest::newRow("Hierarchical") << 4;
}

void TablesTest::esotericAndHierarchicalGiveEachPlanetOneSign()
{
    QFETCH(int, system);
    std::set<std::uint8_t> planets;
    for (const auto &row : SignRulers) {
        planets.insert(row[static_cast<std::size_t>(system)]);
    }
    // A set drops duplicates, so a planet that rules two signs leaves it short of PlanetCount.
    QCOMPARE(planets.size(), PlanetCount);
}

void TablesTest::leoIsRuledByTheSunEverywhere()
{
    // Row 4 is Leo, counting from Aries at 0, and its columns are the systems.
    for (const std::uint8_t planet : SignRulers[4]) {
        QCOMPARE(planet, std::uint8_t{1});
    }
}

// The tables are plain data, so the tests need no application object.
QTEST_APPLESS_MAIN(TablesTest)
#include "tst_tables.moc"
