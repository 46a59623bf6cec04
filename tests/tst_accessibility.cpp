// What a screen reader and a keyboard user get from the windows: names, ticks, the chart in
// words and what each action changed, read back through QAccessible as an assistive technology
// reads them.
#include "drawing/Drawing.h"
#include "platform/widgets/accessibility/Announcement.h"
#include "platform/widgets/colours/SystemColors.h"
#include "platform/widgets/controls/Panel.h"
#include "tables/AstroTables.h"
#include "tests/support/TestSupport.h"
#include "tests/support/UserActions.h"
#include "ui/Fonts.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QTest>

#include <memory>

namespace {

// Never returns null: qFatal ends the run with the object's name, so callers use the result
// unchecked. Qt owns the interface and keeps it in its cache, so no caller deletes it.
QAccessibleInterface *accessible(QObject *object)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(object);
    if (!interface) {
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    }
    return interface;
}

// The chart in full words, as Copy Chart puts them on the clipboard beside the picture.
QString readDescription(TForm1 &form)
{
    // The words come through the real shortcut and the system clipboard, not from a getter. Each
    // call replaces what the clipboard held; if the shortcut copied nothing, the text of an
    // earlier call would come back.
    QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text();
}

// The chart's parts as a screen reader reviews them, its children one a line.
QString readParts(const TForm1 &form)
{
    // The children come as sign boxes, then relations, then planet boxes, so a chart with 3
    // relations gives 27 lines. Unlike readDescription, this leaves the clipboard alone.
    QAccessibleInterface *chart = accessible(form.Image1);
    QStringList names;
    for (int i = 0; i < chart->childCount(); ++i) {
        names.push_back(chart->child(i)->text(QAccessible::Name));
    }
    return names.join(QLatin1Char('\n'));
}

// Accessible rectangles and childAt work in screen coordinates, the chart layout in those of the
// widget; this takes a point from the second to the first.
QPoint global(const QWidget &widget, QPoint local)
{
    return widget.mapToGlobal(local);
}

// The short sentence set as the chart's accessible description, such as "No lines are drawn."; the
// full wording comes from readDescription.
QString readSummary(const TForm1 &form)
{
    return accessible(form.Image1)->text(QAccessible::Description);
}

// The part of the description between `from` and the first of the later headings.
QString section(const QString &text, const QString &from)
{
    // A missing heading gives an empty string, in which no box name is found, so the caller reads
    // it as "nothing striped".
    const qsizetype start = text.indexOf(from);
    if (start < 0) {
        return {};
    }
    // The nearest later heading wins. In "Striped signs: Aries with rays 1 and 7. Striped planets:
    // Mercury with ray 4. Non-sacred planets…", asking for the signs stops before "Striped
    // planets: ", though "Non-sacred planets" is found as well.
    qsizetype end = text.size();
    for (const QString &next :
         {QStringLiteral("Striped planets: "), QStringLiteral("Non-sacred planets")}) {
        // The search starts behind `from` itself; otherwise asking for "Striped planets: " would
        // find that same heading again and return nothing.
        const qsizetype at = text.indexOf(next, start + from.size());
        if (at >= 0) {
            end = std::min(end, at);
        }
    }
    return text.mid(start, end - start);
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyControlHasItsOwnName();
    void listItemsExposeTheirTicks();
    void chartDescription_data();
    void chartDescription();
    void chartSummary_data();
    void chartSummary();
    void chartPartsAreWhereTheyAreDrawn_data();
    void chartPartsAreWhereTheyAreDrawn();
    void announcesWhatAnActionChanged_data();
    void announcesWhatAnActionChanged();
    void startUpDescription();
    void describedStripesAreTheDrawnOnes_data();
    void describedStripesAreTheDrawnOnes();
    void everyRedrawRenewsTheDescription();
    void aScreenReaderStartingLaterIsToldTheChart();
    void keyboardAloneTicksAnyItem();
    void anItemTakesTheKeyboardByItsAction();
    void menuEntriesTellTheirPlace_data();
    void menuEntriesTellTheirPlace();

private:
    // A step is a verb and a target. The letter picks a list and the number a row counted from 0:
    // "tick S0" acts on Aries, "tick P3" on Mercury, "tick R3" on Esoteric. "tick" flips, so on an
    // item that is ticked at start-up it takes the tick away.
    void perform(const QStringList &steps) { test::perform(*m_form, steps); }

    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<TAboutBox> m_about;
    std::unique_ptr<TKeyBox> m_key;
};

void AccessibilityTest::initTestCase()
{
    // Runs once, before init builds the first form, so that all windows are made with the same
    // font.
    installUiFont();
}

void AccessibilityTest::init()
{
    m_form = std::make_unique<TForm1>();
    m_about = std::make_unique<TAboutBox>();
    m_key = std::make_unique<TKeyBox>();
    // As when a screen reader starts; the offscreen platform has no bridge to start one.
    QAccessible::setActive(true);
    // Focus and key tests need an active window, and activation arrives through the event loop,
    // hence the wait. If it times out, the failed check in init makes QtTest skip the test
    // function.
    m_form->show();
    QApplication::setActiveWindow(m_form.get());
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void AccessibilityTest::cleanup()
{
    // The reverse of the order in init, so that here the form outlives the two boxes.
    m_key.reset();
    m_about.reset();
    m_form.reset();
}

// A screen reader announces each control by its name; three buttons all called "All" or a
// nameless list would leave its user guessing.
void AccessibilityTest::everyControlHasItsOwnName()
{
    for (QWidget *window :
         std::initializer_list<QWidget *>{m_form.get(), m_about.get(), m_key.get()}) {
        // Starts empty for each window: names must differ within a window, while two windows may
        // both have a button of the same name.
        QStringList names;
        // Buttons and lists are gathered together, so a list may not share its name with a button
        // either.
        QList<QWidget *> controls;
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            controls << button;
        }
        for (QListWidget *list : window->findChildren<QListWidget *>()) {
            controls << list;
        }
        for (QWidget *control : controls) {
            const QString name = accessible(control)->text(QAccessible::Name);
            // Trimmed first, as a name made of spaces is as good as none to a listener.
            QVERIFY2(!name.trimmed().isEmpty(), qPrintable(control->objectName()));
            QVERIFY2(!names.contains(name), qPrintable(name));
            names << name;
        }
        // Group boxes are held to their visible title, less any spaces around it, and are not part
        // of the uniqueness check.
        for (QGroupBox *group : window->findChildren<QGroupBox *>()) {
            QCOMPARE(accessible(group)->text(QAccessible::Name), group->title().trimmed());
        }
        // A panel is a named grouping: a nameless one reads as a window inside the window.
        for (TPanel *panel : window->findChildren<TPanel *>()) {
            QCOMPARE(accessible(panel)->role(), QAccessible::Grouping);
            QVERIFY2(!accessible(panel)->text(QAccessible::Name).isEmpty(),
                     qPrintable(panel->objectName()));
        }
    }
    // The loop proves only that names exist and differ; these pin the exact words for a few
    // controls. "All signs" is the case where the spoken name says more than the button's caption.
    QCOMPARE(accessible(m_form->btnSignAll)->text(QAccessible::Name), QStringLiteral("All signs"));
    QCOMPARE(accessible(m_form->btnExit)->text(QAccessible::Name), QStringLiteral("Exit"));
    QCOMPARE(accessible(m_form->Image1)->text(QAccessible::Name),
             QStringLiteral("Rulership chart"));
    QCOMPARE(accessible(m_key->Panel2)->text(QAccessible::Name), QStringLiteral("Ray colours"));
}

// Each item is a checkable check box whose checked state follows its tick, also after the
// user flips it.
void AccessibilityTest::listItemsExposeTheirTicks()
{
    // The flips below add up, as all lists belong to one form and a tick in one can change
    // another. The checks therefore compare with what the list holds now, not with the start-up
    // ticks.
    for (TCheckListBox *list : m_form->findChildren<TCheckListBox *>()) {
        QAccessibleInterface *listInterface = accessible(list);
        QCOMPARE(listInterface->role(), QAccessible::List);
        QCOMPARE(listInterface->childCount(), list->count());
        // Asks for the child anew on each call, so the state read after a flip is the current one.
        // A missing child gives a state with all flags clear, which fails the checkable test
        // instead of crashing.
        const auto itemState = [&](int row) {
            QAccessibleInterface *item = listInterface->child(row);
            return item ? item->state() : QAccessible::State();
        };
        for (int row = 0; row < list->count(); ++row) {
            QAccessibleInterface *item = listInterface->child(row);
            QVERIFY(item);
            QCOMPARE(item->role(), QAccessible::CheckBox);
            QCOMPARE(item->text(QAccessible::Name), list->spokenName(row));
            // Rows count from 0 and the spoken place from 1: row 8 of the 12 signs is "9 of 12".
            QCOMPARE(item->text(QAccessible::Description),
                     QStringLiteral("%1 of %2").arg(row + 1).arg(list->count()));
            QVERIFY(itemState(row).checkable);
            // The flag is a one-bit field of an integer type; the cast gives QCOMPARE the same
            // type on both sides.
            QCOMPARE(bool(itemState(row).checked), list->isChecked(row));
        }
        // Flipped from the keyboard, and read from both the widget and its interface, so a list
        // that updates only one of them fails.
        const bool before = list->isChecked(0);
        test::pressSpace(*list, 0);
        QCOMPARE(list->isChecked(0), !before);
        QCOMPARE(bool(itemState(0).checked), !before);
    }
    // Shown abbreviated, named in full.
    QCOMPARE(m_form->lstSigns->item(8)->text(), QStringLiteral("Sagitt."));
    QCOMPARE(accessible(m_form->lstSigns)->child(8)->text(QAccessible::Name),
             QStringLiteral("Sagittarius"));
    QCOMPARE(accessible(m_form->lstSigns)->child(9)->text(QAccessible::Name),
             QStringLiteral("Capricorn"));
}

void AccessibilityTest::chartDescription_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected");
    // Closes every description, whatever is ticked, since it explains the lettering of the picture
    // and not its lines.
    const QString nonSacred =
        QStringLiteral("Non-sacred planets, named in italics: Moon, Sun, Earth, Mars and Pluto.");
    // At start-up all 12 signs are ticked, so they are cleared first and Aries, row 0, is then
    // ticked alone.
    const QStringList onlyAries{"press SignNone", "tick S0"};

    QTest::newRow("Aries, Esoteric")
        << (onlyAries + QStringList{"press RulersNone", "tick R3"})
        << "Esoteric Rulerships: Aries to Mercury. Striped signs: Aries with rays 1 and 7. "
           "Striped planets: Mercury with ray 4. " +
               nonSacred;
    // Start-up has Modern, Esoteric and Hierarchical ticked. Mercury is the Esoteric ruler of
    // Aries, so without it that system has no line left and its whole sentence drops out, leaving
    // Mars and Uranus.
    QTest::newRow("Aries, systems 2 to 4, Mercury unticked")
        << (onlyAries + QStringList{"tick P3"})
        << "Exoteric (Modern) Rulerships: Aries to Mars. Hierarchical Rulerships: Aries to "
           "Uranus. Striped signs: Aries with rays 1 and 7. Striped planets: Mars with ray 6; "
           "Uranus with ray 7. " +
               nonSacred;
    // The three systems each keep a sentence, but the Sun's box is striped once and so is listed
    // once.
    QTest::newRow("Leo, one planet under three systems")
        << QStringList{"press SignNone", "space S4", "press RulersNone",
                       "tick R0",        "tick R3",  "tick R4"}
        << "Ancient/Traditional Rulerships: Leo to Sun. Esoteric Rulerships: Leo to Sun. "
           "Hierarchical Rulerships: Leo to Sun. Striped signs: Leo with rays 1 and 5. "
           "Striped planets: Sun with ray 2. " +
               nonSacred;
    // No "press RulersNone" is needed, as ticking a decanate system unticks the rulerships. The
    // lines follow the decanates (Mars, Sun, Venus), the striped planets the order of the planet
    // list (Sun, Venus, Mars).
    QTest::newRow("Aries, Chaldean decanates")
        << (onlyAries + QStringList{"tick D0"})
        << "Chaldean (Sepharial) decanates: Aries, 1st Decanate to Mars, 2nd Decanate to Sun "
           "and 3rd Decanate to Venus. Striped signs: Aries with rays 1 and 7. Striped "
           "planets: Sun with ray 2; Venus with ray 5; Mars with ray 6. " +
               nonSacred;
    // The Sun rules the 2nd decanate of Aries here, so unticking it leaves a gap: "1st" and "3rd"
    // keep their numbers instead of closing up, and the Sun is missing from the striped planets.
    QTest::newRow("Aries and Taurus, Indian decanates, Sun unticked")
        << (onlyAries + QStringList{"tick S1", "tick P1", "tick D1"})
        << "Indian (Leo) decanates: Aries, 1st Decanate to Mars and 3rd Decanate to Jupiter; "
           "Taurus, 1st Decanate to Venus, 2nd Decanate to Mercury and 3rd Decanate to "
           "Saturn. Striped signs: Aries with rays 1 and 7; Taurus with ray 4. Striped "
           "planets: Mercury with ray 4; Venus with ray 5; Mars with ray 6; Jupiter with ray 2; "
           "Saturn with ray 3. " +
               nonSacred;
    // All 12 signs are still ticked, yet none is striped: a tick alone does not stripe a box that
    // has no line. The next row reaches the same words by clearing the systems.
    QTest::newRow("no planet") << QStringList{"press PlanetNone"}
                               << "No lines are drawn and no box is striped. " + nonSacred;
    QTest::newRow("no system") << QStringList{"press RulersNone"}
                               << "No lines are drawn and no box is striped. " + nonSacred;
}

void AccessibilityTest::chartDescription()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    perform(steps);
    QCOMPARE(readDescription(*m_form), expected);
}

void AccessibilityTest::chartSummary_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected");
    // Three systems times 12 signs make 36 lines. The next row holds the singular forms, "line",
    // "joins", "sign" and "planet", which one common plural sentence would get wrong.
    QTest::newRow("start-up") << QStringList{}
                              << "36 lines of Exoteric (Modern), Esoteric and Hierarchical "
                                 "Rulerships join 12 signs to 12 planets.";
    QTest::newRow("one line") << QStringList{"press SignNone", "tick S0", "press RulersNone",
                                             "tick R3"}
                              << "1 line of Esoteric Rulerships joins 1 sign to 1 planet.";
    QTest::newRow("decanates")
        << QStringList{"press SignNone", "tick S0", "tick D0"}
        << "3 lines of Chaldean (Sepharial) decanates join 1 sign to 3 planets.";
    QTest::newRow("no planet") << QStringList{"press PlanetNone"} << "No lines are drawn.";
}

// Heard first on reaching the chart: short, whatever the chart holds.
void AccessibilityTest::chartSummary()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    perform(steps);
    QCOMPARE(readSummary(*m_form), expected);
}

void AccessibilityTest::chartPartsAreWhereTheyAreDrawn_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("relations");
    const QStringList onlyAries{"press SignNone", "tick S0"};
    QTest::newRow("Aries, Esoteric") << (onlyAries + QStringList{"press RulersNone", "tick R3"})
                                     << QStringList{"Mercury rules Aries — Esoteric"};
    // Three systems that join the same pair make one relation with the systems listed after the
    // dash, so this row expects one child between the boxes and not three.
    QTest::newRow("Leo, one planet under three systems")
        << QStringList{"press SignNone", "space S4", "press RulersNone",
                       "tick R0",        "tick R3",  "tick R4"}
        << QStringList{"Sun rules Leo — Ancient/Traditional, Esoteric, Hierarchical"};
    QTest::newRow("Aries, Chaldean decanates")
        << (onlyAries + QStringList{"tick D0"})
        << QStringList{"Mars rules the 1st decanate of Aries — Chaldean (Sepharial)",
                       "Sun rules the 2nd decanate of Aries — Chaldean (Sepharial)",
                       "Venus rules the 3rd decanate of Aries — Chaldean (Sepharial)"};
    QTest::newRow("no planet") << QStringList{"press PlanetNone"} << QStringList{};
}

// The chart's children are its 12 sign boxes, its relations in the order they are drawn and its
// 12 planet boxes, each where the picture shows it: a screen reader's review finds them by
// place, and its mouse review finds the one under the pointer.
void AccessibilityTest::chartPartsAreWhereTheyAreDrawn()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, relations);
    perform(steps);
    QAccessibleInterface *chart = accessible(m_form->Image1);
    const auto relationCount = static_cast<int>(relations.size());
    // 24 is 12 signs and 12 planets, present even when no line is drawn. The Chaldean row has 3
    // relations and so 27 children.
    QCOMPARE(chart->childCount(), 24 + relationCount);
    const QImage &bitmap = m_form->Image1->bitmap();
    // Worked out from the size of the bitmap in use, so that the expected places follow the
    // picture and are not fixed numbers.
    const ChartLayout layout = LayoutChart({0, 0, bitmap.width(), bitmap.height()});
    for (int i = 0; i < chart->childCount(); ++i) {
        QAccessibleInterface *part = chart->child(i);
        // Index, parent and place must agree with one another: each part is found again by its
        // index and by the point at its centre. With several lines, that centre must yield the
        // line itself and not a neighbour.
        QCOMPARE(chart->indexOfChild(part), i);
        QCOMPARE(part->parent(), chart);
        QVERIFY(chart->rect().contains(part->rect()));
        QCOMPARE(chart->childAt(part->rect().center().x(), part->rect().center().y()), part);
    }
    for (int s = 0; s < 12; ++s) {
        QAccessibleInterface *sign = chart->child(s);
        QVERIFY(sign->text(QAccessible::Name)
                    .startsWith(QString::fromLatin1(SignFullNames.at(s)) + QStringLiteral(" — ")));
        // A QRect made from two corners includes both, so its width is right minus left plus 1:
        // boxRight and signBottom count as part of the box.
        const QRect box(QPoint(layout.boxLeft(s), layout.signTop),
                        QPoint(layout.boxRight(s), layout.signBottom));
        QCOMPARE(sign->rect(), QRect(global(*m_form->Image1, box.topLeft()), box.size()));
        // The planets follow the relations, so their index shifts with the number of lines: with 3
        // relations the first planet is child 15, with none it is child 12.
        QAccessibleInterface *planet = chart->child(12 + relationCount + s);
        QVERIFY(planet->text(QAccessible::Name)
                    .startsWith(QString::fromLatin1(PlanetNames.at(s)) + QStringLiteral(" — ")));
    }
    for (int r = 0; r < relationCount; ++r) {
        QAccessibleInterface *relation = chart->child(12 + r);
        QCOMPARE(relation->text(QAccessible::Name), relations.at(r));
        QCOMPARE(relation->role(), QAccessible::Graphic);
        // A line's middle is its rectangle's; the picture has ink there.
        const QPoint middle = m_form->Image1->mapFromGlobal(relation->rect().center());
        // The centre is rounded to whole pixels and a line is narrow, so one pixel to either side
        // counts too. The probe goes sideways because the lines run down from the sign row to the
        // planet row.
        bool inked = false;
        for (int dx = -1; dx <= 1; ++dx) {
            inked = inked || bitmap.pixel(middle + QPoint(dx, 0)) != test::rgb(clWhite);
        }
        QVERIFY2(inked, qPrintable(relations.at(r)));
    }
    // Between the rows and away from every line, nothing.
    const QPoint empty =
        global(*m_form->Image1, QPoint(1, (layout.signBottom + layout.planetTop) / 2));
    // Null is the answer for a gap between parts; returning the chart itself would not pass.
    QCOMPARE(chart->childAt(empty.x(), empty.y()), nullptr);
}

void AccessibilityTest::announcesWhatAnActionChanged_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected");
    // The decanate item that was acted on is left out of the expected words; only what changed as
    // a result is told.
    QTest::newRow("a decanate system unticks the rulerships")
        << QStringList{"space D0"} << "Exoteric (Modern), Esoteric and Hierarchical unticked.";
    // Ancient/Traditional and Modern exclude each other, while Esoteric and Hierarchical keep
    // their ticks and go unmentioned.
    QTest::newRow("a rulership system unticks another")
        << QStringList{"tick R0"} << "Exoteric (Modern) unticked.";
    QTest::newRow("None of the signs") << QStringList{"press SignNone"} << "All 12 signs unticked.";
    QTest::newRow("All signs") << QStringList{"press SignNone", "press SignAll"}
                               << "All 12 signs ticked.";
    // From 12 ticked signs to the mode's 4, so 8 lose their tick. That many are given as a number;
    // the next row, with three and two, names them.
    QTest::newRow("a mode ticks its signs and unticks the others")
        << QStringList{"tick M0"} << "8 signs unticked.";
    // Cardinal leaves Aries, Cancer, Libra and Capricorn; the element then wants Aries, Leo and
    // Sagittarius. Aries is in both and so is not mentioned, and the mode loses its own tick. The
    // words cover the last step only.
    QTest::newRow("an element after a mode")
        << QStringList{"tick M0", "tick E0"}
        << "Cancer, Libra and Capricorn unticked. Leo and Sagittarius ticked. Cardinal unticked.";
    // The button brings back three systems; Ancient/Traditional is not among them, as it excludes
    // Modern.
    QTest::newRow("All rulerships after a decanate system")
        << QStringList{"tick D1", "press RulersAll"}
        << "Exoteric (Modern), Esoteric and Hierarchical ticked. Indian (Leo) unticked.";
}

// Beyond the item acted on, which tells its own tick, each change is announced once, in full
// names; an action that changes nothing else announces nothing.
void AccessibilityTest::announcesWhatAnActionChanged()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    auto *announcement = m_form->findChild<TAnnouncement *>();
    QVERIFY(announcement);
    QCOMPARE(accessible(announcement)->role(), QAccessible::Notification);
    QVERIFY(announcement->isHidden());
    perform(steps);
    // It must count as visible for its words to be read out, yet have no size, so that sighted
    // users see nothing and the layout does not move.
    QVERIFY(announcement->isVisible());
    QCOMPARE(accessible(announcement)->text(QAccessible::Name), expected);
    QCOMPARE(announcement->size(), QSize(0, 0));

    // A planet of its own changes nothing else: the last words are not shown again.
    announcement->hide();
    // Hidden by hand just before, so that the announcement left from the steps above cannot be
    // taken for a new one.
    perform({"tick P3"});
    QVERIFY(announcement->isHidden());
}

// The start-up chart: 36 lines in three systems, in the Key's order, every box striped.
void AccessibilityTest::startUpDescription()
{
    const QString text = readDescription(*m_form);
    const qsizetype modern = text.indexOf(QLatin1String("Exoteric (Modern) Rulerships: Aries to "
                                                        "Mars, Taurus to Venus, Gemini to "));
    const qsizetype esoteric = text.indexOf(QLatin1String("Esoteric Rulerships: Aries to Mercury"));
    const qsizetype hierarchical =
        text.indexOf(QLatin1String("Hierarchical Rulerships: Aries to Uranus"));
    // indexOf gives -1 for a missing text, so a start at 0 followed by rising positions proves
    // that all three sentences are there as well as their order.
    QVERIFY2(modern == 0, qPrintable(text));
    QVERIFY2(modern < esoteric && esoteric < hierarchical, qPrintable(text));
    // Each line is worded "sign to planet", so 3 systems times 12 signs give 36. This holds only
    // while no other part of the description contains " to ".
    QCOMPARE(text.count(QLatin1String(" to ")), 36);
    QVERIFY(!text.contains(QLatin1String("Ancient")));
    QVERIFY(!text.contains(QLatin1String("decanates")));
    QVERIFY(text.contains(QLatin1String("and Pisces to Pluto. Striped signs: Aries with rays 1 "
                                        "and 7; Taurus with ray 4; ")));
    QVERIFY(text.contains(QLatin1String("Sagittarius with rays 4, 5 and 6; Capricorn with")));
    QVERIFY(!text.contains(QLatin1String("Sagitt.")));
    QVERIFY(text.contains(QLatin1String("Neptune with ray 6; Pluto with ray 1. Non-sacred")));
}

void AccessibilityTest::describedStripesAreTheDrawnOnes_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("start-up") << QStringList{};
    QTest::newRow("fire signs, Esoteric decanates") << QStringList{"tick E0", "tick D2"};
    QTest::newRow("mutable signs, no Moon or Jupiter")
        << QStringList{"tick M2", "tick P0", "tick P7"};
    // Ticking R0 after the All button trades Modern for Ancient/Traditional. The odd rows are then
    // unticked, which leaves six planets, so plain and striped boxes can stand side by side.
    QTest::newRow("all systems, half the planets")
        << QStringList{"press RulersAll", "tick R0", "tick P1", "tick P3",
                       "tick P5",         "tick P7", "tick P9", "tick P11"};
}

// The words name exactly the boxes that the bitmap shows striped.
void AccessibilityTest::describedStripesAreTheDrawnOnes()
{
    QFETCH(QStringList, steps);
    perform(steps);
    const QString text = readDescription(*m_form);
    const QImage &bitmap = m_form->Image1->bitmap();
    const ChartLayout layout = LayoutChart({0, 0, bitmap.width(), bitmap.height()});
    // Cut down to their own sentences, because the lines earlier in the text name signs and
    // planets too, striped or not.
    const QString signs = section(text, QStringLiteral("Striped signs: "));
    const QString planets = section(text, QStringLiteral("Striped planets: "));
    for (std::int32_t i = 0; i < 12; ++i) {
        // Stripes paint over the outline's top-left corner; a plain box keeps it.
        const QPoint signCorner(layout.boxLeft(i) + 1, layout.signTop + 1);
        const QPoint planetCorner(layout.boxLeft(i) + 1, layout.planetTop + 1);
        const bool signStriped = bitmap.pixel(signCorner) != test::rgb(clWhite);
        const bool planetStriped = bitmap.pixel(planetCorner) != test::rgb(clWhite);
        // With " with" added, the name must stand before its rays, as in "Aries with rays 1 and
        // 7".
        const QString sign = QString::fromLatin1(SignFullNames.at(i)) + QLatin1String(" with");
        const QString planet = QString::fromLatin1(PlanetNames.at(i)) + QLatin1String(" with");
        // Comparing the two truth values catches both errors: a striped box left out of the words,
        // and a plain one named in them.
        QVERIFY2(signs.contains(sign) == signStriped, qPrintable(sign + QLatin1Char('\n') + text));
        QVERIFY2(planets.contains(planet) == planetStriped,
                 qPrintable(planet + QLatin1Char('\n') + text));
    }
}

// Every redraw leaves words for the new picture.
void AccessibilityTest::everyRedrawRenewsTheDescription()
{
    QString previous = readParts(*m_form);
    // The steps build on one another, each starting from the chart the last one left, and each
    // must change at least one part. The comparison is with the step just before, not with the
    // start.
    const QStringList steps{"tick S0", "tick P6", "tick D1", "press RulersAll", "press SignNone"};
    for (const QString &step : steps) {
        perform({step});
        const QString now = readParts(*m_form);
        QVERIFY2(now != previous, qPrintable(step));
        previous = now;
    }
}

// Without a screen reader a redraw builds no words; one that starts later is told the chart
// as it stands.
void AccessibilityTest::aScreenReaderStartingLaterIsToldTheChart()
{
    // init switched accessibility on, so it goes off before the new form is made; otherwise the
    // form would already build words while it is constructed.
    QAccessible::setActive(false);
    // Released first, since the assignment below builds the new form before it drops the old one,
    // and two would exist for a moment.
    m_form.reset();
    m_form = std::make_unique<TForm1>();
    // Unticks Esoteric, which forces a redraw with no reader listening. The chart then differs
    // from the start-up one, so words left from start-up would show up below.
    test::clickTick(*m_form->lstRulers, 3);
    QVERIFY(m_form->Image1->accessibleDescription().isEmpty());

    QVERIFY(m_form->Image1->accessibleAreas().empty());

    // No redraw comes between this call and the checks: switching accessibility on must itself
    // produce the words. Two systems times 12 signs make the 24 lines.
    QAccessible::setActive(true);
    QVERIFY(m_form->Image1->accessibleDescription().startsWith(
        QLatin1String("24 lines of Exoteric (Modern) and Hierarchical Rulerships")));
    const QString parts = readParts(*m_form);
    // The line break closes the name, which proves that Modern is the only system listed for this
    // pair.
    QVERIFY2(parts.contains(QStringLiteral("Mars rules Aries — Exoteric (Modern)\n")),
             qPrintable(parts));
    QVERIFY(parts.contains(QStringLiteral("Uranus rules Aries — Hierarchical\n")));
    QVERIFY(!parts.contains(QLatin1String("Esoteric")));
}

// Tab into a list, arrow down to an item and Space ticks that item, as a mouse click would.
void AccessibilityTest::keyboardAloneTicksAnyItem()
{
    // The Tab presses go to whichever widget has the focus at that moment, so this also fixes the
    // tab order from the signs to the planets.
    m_form->lstSigns->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // to All
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // to None
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // to the modes
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // to the elements
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // to the planets
    QCOMPARE(QApplication::focusWidget(), m_form->lstPlanets);
    // Held by value: a reference to the form's bitmap would show the new picture as well, and the
    // comparison below could not fail or pass for the right reason.
    const QImage before = m_form->Image1->bitmap();
    // The first arrow key makes Moon current, four more reach Venus.
    QCOMPARE(m_form->lstPlanets->currentRow(), -1);
    // No row is current at first (-1), so five presses end on row 4: one to enter at row 0, four
    // to move on.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(m_form->lstPlanets, Qt::Key_Down);
    }
    QTest::keyClick(m_form->lstPlanets, Qt::Key_Space);
    // Only row 4 is missing: arrowing past rows 0 to 3 moved through them without changing their
    // ticks.
    QCOMPARE(test::tickedRows(*m_form->lstPlanets), QStringLiteral("0,1,2,3,5,6,7,8,9,10,11"));
    QVERIFY(m_form->Image1->bitmap() != before);
    // Libra keeps its line to Saturn while no line to Venus is left, so the tick took away one
    // planet's lines and not the sign's.
    QVERIFY(readDescription(*m_form).contains(QLatin1String("Libra to Saturn")));
    QVERIFY(!readDescription(*m_form).contains(QLatin1String("to Venus")));
}

// A screen reader that moves to an item (AT-SPI's grab focus, the browser's focus on its element)
// gives it the keyboard: its list takes the focus with that item current and ticks nothing, and
// Space then ticks it.
void AccessibilityTest::anItemTakesTheKeyboardByItsAction()
{
    m_form->lstSigns->setFocus(Qt::TabFocusReason);
    QAccessibleInterface *venus = accessible(m_form->lstPlanets)->child(4);
    QVERIFY(venus->actionInterface());
    venus->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    QCOMPARE(QApplication::focusWidget(), m_form->lstPlanets);
    QCOMPARE(m_form->lstPlanets->currentRow(), 4);
    QVERIFY(venus->state().focused);
    QCOMPARE(test::tickedRows(*m_form->lstPlanets), QStringLiteral("0,1,2,3,4,5,6,7,8,9,10,11"));
    QTest::keyClick(m_form->lstPlanets, Qt::Key_Space);
    QCOMPARE(test::tickedRows(*m_form->lstPlanets), QStringLiteral("0,1,2,3,5,6,7,8,9,10,11"));
}

void AccessibilityTest::menuEntriesTellTheirPlace_data()
{
    // A menu's name, its entries ("-" a separator, "*" before a hidden one, ">" before one that
    // opens a submenu), and each entry's name and description as a screen reader reads them.
    QTest::addColumn<QString>("menuName");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("descriptions");
    QTest::newRow("the chart's menu")
        << QStringLiteral("Chart") << QStringList{"&Copy Chart", "&Save Chart As…", "&Print Chart…"}
        << QStringList{"Copy Chart", "Save Chart As…", "Print Chart…"}
        << QStringList{"Chart menu, 1 of 3", "Chart menu, 2 of 3", "Chart menu, 3 of 3"};
    // Only visible entries that can be chosen are counted, hence "2 of 2" for the fourth one. A
    // hidden entry keeps its name but has no description. A single "&" marks the access key and is
    // not read; "&&" reads as "&". With no menu name, the description is the place alone.
    QTest::newRow("separators and hidden entries take no place")
        << QString() << QStringList{"&One", "-", "*Hidden", "T&wo && more"}
        << QStringList{"One", "", "Hidden", "Two & more"}
        << QStringList{"1 of 2", "", "", "2 of 2"};
    // The submenu entry raises the total, so Undo is "1 of 2", but its own description stays
    // empty.
    QTest::newRow("an entry that opens a submenu counts, and is Qt's own")
        << QStringLiteral("Edit") << QStringList{"&Undo", ">&More"} << QStringList{"Undo", "More"}
        << QStringList{"Edit menu, 1 of 2", ""};
}

// Orca 43 says nothing of a popup menu as its first entry takes the focus, nor where an entry
// lies in it; each entry's description says both, and is spoken with the entry.
void AccessibilityTest::menuEntriesTellTheirPlace()
{
    QFETCH(QString, menuName);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, names);
    QFETCH(QStringList, descriptions);
    QMenu menu;
    menu.setAccessibleName(menuName);
    // addMenu takes no ownership. Declared after `menu`, the submenu is destroyed first and is
    // gone from the menu by the time that one is destroyed.
    QMenu submenu;
    for (const QString &entry : entries) {
        if (entry == QLatin1String("-")) {
            menu.addSeparator();
        } else if (entry.startsWith(QLatin1Char('>'))) {
            submenu.setTitle(entry.mid(1));
            menu.addMenu(&submenu);
        } else {
            // The "*" belongs to the table's notation and is cut off before the text reaches the
            // menu; the action is created first and hidden afterwards.
            QAction *action =
                menu.addAction(entry.startsWith(QLatin1Char('*')) ? entry.mid(1) : entry);
            action->setVisible(!entry.startsWith(QLatin1Char('*')));
        }
    }
    QAccessibleInterface *menuInterface = accessible(&menu);
    // Separators and hidden entries remain children, so child i matches row i of the table even
    // where the spoken place skips them.
    QCOMPARE(menuInterface->childCount(), entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        QAccessibleInterface *entry = menuInterface->child(i);
        QVERIFY(entry);
        QCOMPARE(entry->text(QAccessible::Name), names[i]);
        QCOMPARE(entry->text(QAccessible::Description), descriptions[i]);
        // Going up from an entry must lead back to this menu, and its index down to the same
        // child, or a reader could not move between neighbours.
        QCOMPARE(entry->parent()->object(), &menu);
        QCOMPARE(menuInterface->indexOfChild(entry), i);
    }
}

// Makes the main function, with a QApplication, that runs the private slots as tests. As the class
// is declared in a .cpp file, the moc output has to be included below it.
QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
