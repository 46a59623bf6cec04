/*
 * Checks the chart's legend window, TKeyBox, against the name and colour tables and the chart
 * style functions. init() builds the program's windows afresh; tests that need the legend on
 * screen open it through openWithKeyButton() and read back properties or grabbed pixels. legend()
 * and patterns() hold the expected captions, colours, dashes and hatches, while overwriteLegend()
 * plants stale content so that a new write can be told from the first fill. Focus arrives
 * asynchronously, so hasFocus() waits for it, and tests that expect a second activation first hand
 * the focus back to the main window.
 */
#include "drawing/Drawing.h"
#include "platform/widgets/colours/SystemColors.h"
#include "platform/widgets/controls/Caption.h"
#include "platform/widgets/controls/Shape.h"
#include "tables/AstroTables.h"
#include "tables/ChartStyles.h"
#include "tests/support/ProgramWindows.h"
#include "tests/support/TestSupport.h"
#include "tests/support/UserActions.h"
#include "ui/Fonts.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <QAccessible>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <memory>
#include <optional>
#include <vector>

namespace {

// A key pressed while the window has the keyboard; it goes to whatever has the focus there.
void pressKey(QWidget &window, Qt::Key key)
{
    // A widget has a window handle only once its native window exists, so callers must have shown
    // the window first.
    QTest::keyClick(window.windowHandle(), key);
}

// Whether the window itself gets the keyboard. Qt counts a modeless dialog as active while its
// owner is, and the owner while its dialog is, so activation says less.
bool hasFocus(const QWidget &window)
{
    // Focus changes come back from the window system later, so this polls while events are
    // processed and gives false once QTest's default timeout has passed. A plain comparison could
    // run too early.
    return QTest::qWaitFor(
        [&window] { return QGuiApplication::focusWindow() == window.windowHandle(); });
}

// Counts the legends on screen across the whole application, so a second TKeyBox opened beside the
// first would give 2 even if nothing in m_windows points to it.
int visibleKeyWindows()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // The && binds tighter than the ?:, so 1 is added only for a widget that is both a TKeyBox
        // and visible; for other types the cast gives null.
        count += qobject_cast<TKeyBox *>(widget) && widget->isVisible() ? 1 : 0;
    }
    return count;
}

// One legend entry as activation should leave it. The label is null for the ray bars, so code that
// walks these rows must test it before looking the label up.
struct Sample {
    const char *shape;
    const char *label;
    TColor color;
    QString caption;
};

// Joins a table name and a fixed ending: system 0 gives "Ancient/Traditional Rulerships". The
// index must be valid for RulershipSystemNames.
QString rulerships(std::size_t system)
{
    return toQString(RulershipSystemNames[system]) + QStringLiteral(" Rulerships");
}

// What activation must write: each shape's brush and the caption of the label beside it
// (empty where the caption is the form's own).
std::vector<Sample> legend()
{
    // Object numbers and table indexes part ways after Shape4: Shape14 to Shape16 take decanate
    // entries 0 to 2, because the numbers from 5 to 11 belong to the ray bars.
    std::vector<Sample> rows{
        {"Shape0", "Label0", RulershipColors[0], rulerships(0)},
        {"Shape1", "Label1", RulershipColors[1], rulerships(1)},
        {"Shape2", "Label2", RulershipColors[2], rulerships(2)},
        {"Shape3", "Label3", RulershipColors[3], rulerships(3)},
        {"Shape4", "Label4", RulershipColors[4], rulerships(4)},
        {"Shape14", "Label14", DecanateColors[0], toQString(DecanateNames[0])},
        {"Shape15", "Label15", DecanateColors[1], toQString(DecanateNames[1])},
        {"Shape16", "Label16", DecanateColors[2], toQString(DecanateNames[2])},
    };
    const char *rayShapes[] = {"Shape5", "Shape6",  "Shape7", "Shape8",
                               "Shape9", "Shape10", "Shape11"};
    // Ray 0 maps to Shape5 and ray 6 to Shape11. The name list holds seven entries, so RayCount
    // must not exceed 7 unless the list grows with it.
    for (std::size_t ray = 0; ray < RayCount; ++ray) {
        rows.push_back({rayShapes[ray], nullptr, RayColors[ray], {}});
    }
    return rows;
}

// A line's sample and a ray's bar: the shape, and the line or ray it stands for.
struct Pattern {
    const char *shape;
    // Empty for a ray's bar. showsTheChartsStyle() chooses between the dash check and the hatch
    // check by whether this holds a value.
    std::optional<ChartLine> line;
    // Counted from zero and meaningful only when line is empty; rows for lines keep the default 0,
    // which is also a real ray's index.
    std::size_t ray = 0;
};

// Lists the same shapes as legend(), but with the key each style function needs: a ChartLine for
// LineColor() and LineDashes(), a ray index for RayHatch().
std::vector<Pattern> patterns()
{
    std::vector<Pattern> rows;
    const char *systemShapes[] = {"Shape0", "Shape1", "Shape2", "Shape3", "Shape4"};
    // The index goes into ChartLine's second value for a rulership and its fifth for a decanate:
    // Shape3 carries r = 3, Shape16 carries k = 2. Swapping the positions would ask for another
    // line's style.
    for (int r = 0; r < 5; ++r) {
        rows.push_back({systemShapes[r], ChartLine{ChartLine::Kind::Rulership, r, 0, 0, 0}});
    }
    const char *decanateShapes[] = {"Shape14", "Shape15", "Shape16"};
    for (int k = 0; k < 3; ++k) {
        rows.push_back({decanateShapes[k], ChartLine{ChartLine::Kind::Decanate, 0, 0, 0, k}});
    }
    const char *rayShapes[] = {"Shape5", "Shape6",  "Shape7", "Shape8",
                               "Shape9", "Shape10", "Shape11"};
    for (std::size_t ray = 0; ray < RayCount; ++ray) {
        rows.push_back({rayShapes[ray], std::nullopt, ray});
    }
    return rows;
}

} // namespace

// Lets QTest carry a ChartStyle through addColumn and QFETCH. The macro has to stand at global
// scope, hence after the unnamed namespace has closed.
Q_DECLARE_METATYPE(ChartStyle)

class TestKeyWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formSettings();
    void layout_data();
    void layout();
    void activationWritesCaptionsAndColoursFromTables();
    void everyActivationWritesThemAgain();
    void keyAgainBringsTheSameWindowToTheFront();
    void closing_data();
    void closing();
    void centredFirstThenKeepsThePlaceTheUserLeftItAt();
    void tickingInTheMainWindowLeavesTheLegendAlone();
    void filledBeforeAnyActivation();
    void keyRestoresAMinimisedLegend();
    void showsTheChartsStyle_data();
    void showsTheChartsStyle();
    void captionsAreLeftToTheirShapes();

private:
    [[nodiscard]] bool openWithKeyButton();
    void overwriteLegend();
    // Finds the shape by object name at any depth below the legend; null if no TShape has that
    // name. Valid only between init() and cleanup(), while m_windows holds a value.
    TShape *shape(const char *name) const { return m_windows->key->findChild<TShape *>(name); }
    QLabel *label(const char *name) const { return m_windows->key->findChild<QLabel *>(name); }

    // Filled by init() and emptied by cleanup() around each test function and each data row, so no
    // moved window, chosen style or stale text carries over. Being optional, it also puts off
    // building the windows until initTestCase() has installed the font.
    std::optional<test::ProgramWindows> m_windows;
};

void TestKeyWindow::initTestCase()
{
    test::dropRaiseWarnings();
    installUiFont();
}

// The program's start-up: main window, About box, Key window, then the main window shown.
void TestKeyWindow::init()
{
    m_windows.emplace();
    // A failure here makes QTest skip the test function, so the tests can use the windows without
    // asking again.
    QVERIFY(m_windows->ready);
}

void TestKeyWindow::cleanup()
{
    m_windows.reset();
}

// Returns a bool instead of verifying here, because QVERIFY in a helper would leave only the
// helper and let the test run on. Callers wrap the call in their own QVERIFY.
bool TestKeyWindow::openWithKeyButton()
{
    test::clickOn(*m_windows->form->btnKey);
    return hasFocus(*m_windows->key);
}

// Stale content that no table holds, so that only a fresh write can replace it.
void TestKeyWindow::overwriteLegend()
{
    // The ray captions stay as they are, since legend() names no label for those rows; only their
    // bars get the stale colour.
    for (const Sample &row : legend()) {
        shape(row.shape)->setBrushColor(0x123456);
        if (row.label) {
            label(row.label)->setText(QStringLiteral("stale"));
        }
    }
}

void TestKeyWindow::formSettings()
{
    QVERIFY(!m_windows->key->isVisible());
    QCOMPARE(m_windows->key->Panel1->palette().color(QPalette::Window), toQColor(clWindow));
    QCOMPARE(m_windows->key->Panel2->palette().color(QPalette::Window), toQColor(clWindow));
    QCOMPARE(m_windows->key->Button1->text(), QStringLiteral("OK"));
    QVERIFY(m_windows->key->Button1->isDefault());

    struct Caption {
        QLabel *label;
        const char *caption;
        bool italic;
    };
    for (const Caption &row : {Caption{m_windows->key->Label12, "Sacred Planet", false},
                               Caption{m_windows->key->Label13, "Non-sacred Planet", true}}) {
        QCOMPARE(row.label->text(), QString::fromLatin1(row.caption));
        QCOMPARE(row.label->font().pixelSize(), 13);
        QVERIFY(row.label->font().bold());
        QCOMPARE(row.label->font().italic(), row.italic);
        QCOMPARE(row.label->palette().color(QPalette::WindowText), toQColor(clGray));
        // alignment() also carries the vertical flags, so they are masked off and only the
        // horizontal centring is compared.
        QCOMPARE(row.label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
}

void TestKeyWindow::layout_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");

    // Each row's tag is also the object name that layout() searches for, so renaming a row makes
    // the lookup fail.
    QTest::newRow("Button1") << "TKeyBox" << QRect(146, 269, 75, 25) << "OK";
    QTest::newRow("Panel1") << "TKeyBox" << QRect(12, 6, 335, 135) << "";
    QTest::newRow("Panel2") << "TKeyBox" << QRect(12, 148, 335, 111) << "";

    const int lineRows[] = {0, 1, 2, 3, 4, 14, 15, 16};
    const int lineTops[] = {12, 26, 40, 54, 68, 90, 104, 118};
    for (int i = 0; i < 8; ++i) {
        const QByteArray n = QByteArray::number(lineRows[i]);
        // A label starts 6 pixels above its 4-pixel line so that their middles meet: Shape0 spans
        // 12 to 16 with its middle at 14, Label0 spans 6 to 23 with its middle at 14.5.
        QTest::newRow("Shape" + n) << "Panel1" << QRect(16, lineTops[i], 87, 4) << "";
        QTest::newRow("Label" + n) << "Panel1" << QRect(120, lineTops[i] - 6, 193, 17) << "";
    }
    // Rays step by 14 pixels and their object numbers start at 5: ray 6 gives Shape11 at top 92
    // and Label11 at top 90, captioned "Ray 7".
    for (int ray = 0; ray < 7; ++ray) {
        const QByteArray n = QByteArray::number(ray + 5);
        QTest::newRow("Shape" + n) << "Panel2" << QRect(14, 8 + 14 * ray, 87, 8) << "";
        QTest::newRow("Label" + n) << "Panel2" << QRect(118, 6 + 14 * ray, 50, 17)
                                   << QStringLiteral("Ray %1").arg(ray + 1);
    }
    QTest::newRow("Label12") << "Panel2" << QRect(178, 28, 140, 21) << "Sacred Planet";
    QTest::newRow("Label13") << "Panel2" << QRect(178, 54, 140, 21) << "Non-sacred Planet";
}

void TestKeyWindow::layout()
{
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);

    const QWidget *control =
        m_windows->key->findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), geometry);
    // An empty caption means "not checked here", not "must be empty": the rulership and decanate
    // labels take their text from the tables and are compared in the activation tests.
    if (!caption.isEmpty()) {
        // Reading the text as a property serves both the button and the labels without a cast to
        // either type.
        QCOMPARE(control->property("text").toString(), caption);
    }
}

void TestKeyWindow::activationWritesCaptionsAndColoursFromTables()
{
    // The legend is already filled when it is constructed, so without stale content first this
    // test would pass even if activation wrote nothing.
    overwriteLegend();
    QVERIFY(openWithKeyButton());

    // Spelled out once, so that a wrong joining text cannot hide behind the tables.
    QCOMPARE(m_windows->key->Label0->text(), QStringLiteral("Ancient/Traditional Rulerships"));
    QCOMPARE(m_windows->key->Label16->text(), QStringLiteral("3rd Decanate"));

    const QImage shown = m_windows->key->grab().toImage();
    for (const Sample &row : legend()) {
        const TShape *bar = shape(row.shape);
        QVERIFY2(bar, row.shape);
        QCOMPARE(bar->brushColor(), row.color);
        if (row.label) {
            QCOMPARE(label(row.label)->text(), row.caption);
        }
        // The user sees the colour: inside an outline, or filling a bar without one.
        const QPoint inside = bar->mapTo(m_windows->key.get(), QPoint(1, 1));
        // Widget coordinates serve directly as image coordinates, which holds while the grab has
        // one image pixel per widget pixel.
        QCOMPARE(shown.pixel(inside), test::rgb(row.color));
        const QPoint corner = bar->mapTo(m_windows->key.get(), QPoint(0, 0));
        QCOMPARE(shown.pixel(corner), bar->outlined() ? test::rgb(clBlack) : test::rgb(row.color));
    }
}

void TestKeyWindow::everyActivationWritesThemAgain()
{
    QVERIFY(openWithKeyButton());
    // The legend must lose the keyboard first; activating a window that already has it would bring
    // no new activation to test.
    m_windows->form->activateWindow();
    QVERIFY(hasFocus(*m_windows->form));
    // Done while the main window has the focus, so the only thing left to restore the content is
    // the activation that follows.
    overwriteLegend();

    // The user switches back to the legend.
    m_windows->key->activateWindow();
    QVERIFY(hasFocus(*m_windows->key));
    for (const Sample &row : legend()) {
        QCOMPARE(shape(row.shape)->brushColor(), row.color);
        if (row.label) {
            QCOMPARE(label(row.label)->text(), row.caption);
        }
    }
}

void TestKeyWindow::keyAgainBringsTheSameWindowToTheFront()
{
    QVERIFY(openWithKeyButton());
    const QRect place = m_windows->key->geometry();
    m_windows->form->activateWindow();
    QVERIFY(hasFocus(*m_windows->form));
    // Counted after the first opening and including hidden windows, so even a second legend that
    // was created but never shown would change the number. visibleKeyWindows() alone would miss
    // it.
    const qsizetype windows = QApplication::topLevelWidgets().size();

    test::clickOn(*m_windows->form->btnKey);

    QVERIFY(hasFocus(*m_windows->key));
    QCOMPARE(QApplication::activeWindow(), m_windows->key.get());
    QCOMPARE(QApplication::topLevelWidgets().size(), windows);
    QCOMPARE(visibleKeyWindows(), 1);
    QCOMPARE(m_windows->key->geometry(), place);
    // The main window is still there to work in.
    QVERIFY(m_windows->form->isVisible());
}

void TestKeyWindow::closing_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("hidden");

    QTest::newRow("OK clicked") << "ok" << true;
    QTest::newRow("Enter") << "enter" << true;
    QTest::newRow("Return") << "return" << true;
    QTest::newRow("close box") << "close" << true;
    // The one row where the legend stays open, so the later click on Key meets a window that is
    // still on screen.
    QTest::newRow("Esc") << "escape" << false;
}

void TestKeyWindow::closing()
{
    QFETCH(QString, action);
    QFETCH(bool, hidden);
    QVERIFY(openWithKeyButton());

    if (action == QLatin1String("ok")) {
        test::clickOn(*m_windows->key->Button1);
    } else if (action == QLatin1String("enter")) {
        pressKey(*m_windows->key, Qt::Key_Enter);
    } else if (action == QLatin1String("return")) {
        pressKey(*m_windows->key, Qt::Key_Return);
    } else if (action == QLatin1String("close")) {
        m_windows->key->windowHandle()->close();
    } else {
        pressKey(*m_windows->key, Qt::Key_Escape);
    }
    // Delivers whatever the action left queued before visibility is read. This matters most for
    // Esc, where a hide that came late would otherwise go unnoticed.
    QCoreApplication::processEvents();

    QCOMPARE(m_windows->key->isVisible(), !hidden);
    QVERIFY(m_windows->form->isVisible());
    // Hidden, not gone: Key shows it again.
    QVERIFY(openWithKeyButton());
    QCOMPARE(visibleKeyWindows(), 1);
}

void TestKeyWindow::centredFirstThenKeepsThePlaceTheUserLeftItAt()
{
    QVERIFY(openWithKeyButton());
    const QPoint screenCentre = m_windows->key->screen()->availableGeometry().center();
    const QPoint offCentre = m_windows->key->frameGeometry().center() - screenCentre;
    // Allows 3 pixels on each axis for rounding and window frames: an offset of (2, -3) passes,
    // (4, 0) fails.
    QVERIFY2(
        qAbs(offCentre.x()) <= 3 && qAbs(offCentre.y()) <= 3,
        qPrintable(
            QStringLiteral("%1 px, %2 px off the centre").arg(offCentre.x()).arg(offCentre.y())));

    // The user drags it away: the move comes from the window system, not from the program.
    const QPoint moved(30, 40);
    m_windows->key->windowHandle()->setPosition(moved);
    // The window system confirms the move later, so the widget's geometry is polled until it
    // agrees. Closing earlier could store the old place.
    QTRY_COMPARE(m_windows->key->geometry().topLeft(), moved);
    m_windows->key->windowHandle()->close();
    QVERIFY(!m_windows->key->isVisible());

    // Centring belongs to the first opening only; if Key centred the legend each time, the
    // position would no longer be (30, 40).
    QVERIFY(openWithKeyButton());
    QCOMPARE(m_windows->key->geometry().topLeft(), moved);
}

void TestKeyWindow::tickingInTheMainWindowLeavesTheLegendAlone()
{
    QVERIFY(openWithKeyButton());
    m_windows->form->activateWindow();
    QVERIFY(hasFocus(*m_windows->form));
    QVERIFY(m_windows->key->isVisible());
    const QImage before = m_windows->key->grab().toImage();
    // Kept to prove further down that the clicks changed the selection. Without that proof, an
    // unchanged legend could simply mean that no click had landed.
    const ChartSelection selection = m_windows->form->ticks();

    test::clickTick(*m_windows->form->lstSigns, 0);
    test::clickTick(*m_windows->form->lstPlanets, 3);
    test::clickTick(*m_windows->form->lstRulers, 0);
    // Comes last because ticking a decanate system unticks the rulership systems, so the tick from
    // the line above does not survive to be compared.
    test::clickTick(*m_windows->form->lstDecans, 1);
    QVERIFY(m_windows->form->ticks().DecanateSystemSelected != selection.DecanateSystemSelected);
    QVERIFY(m_windows->form->ticks().SignSelected != selection.SignSelected);

    QVERIFY(m_windows->key->isVisible());
    QCOMPARE(m_windows->key->grab().toImage(), before);
}

// A desktop that never gives the legend the keyboard still shows its captions and colours.
void TestKeyWindow::filledBeforeAnyActivation()
{
    // Has the form as parent and a unique_ptr as owner. The pointer deletes it at the end of this
    // function, before cleanup() destroys the form, and a deleted child leaves its parent's list,
    // so it is not deleted twice.
    const auto legendAlone = std::make_unique<TKeyBox>(m_windows->form.get());
    QVERIFY(!legendAlone->isVisible());
    QVERIFY(!legendAlone->isActiveWindow());
    for (const Sample &row : legend()) {
        QCOMPARE(legendAlone->findChild<TShape *>(row.shape)->brushColor(), row.color);
        if (row.label) {
            QCOMPARE(legendAlone->findChild<QLabel *>(row.label)->text(), row.caption);
        }
    }
}

void TestKeyWindow::keyRestoresAMinimisedLegend()
{
    QVERIFY(openWithKeyButton());
    // Taken before minimising, so that the last checks can show that Key restores the old place
    // and size and does not open the legend anew.
    const QRect place = m_windows->key->geometry();
    m_windows->key->setWindowState(Qt::WindowMinimized);
    QVERIFY(m_windows->key->isMinimized());
    m_windows->form->activateWindow();
    QVERIFY(hasFocus(*m_windows->form));

    QVERIFY(openWithKeyButton());
    QVERIFY(!m_windows->key->isMinimized());
    QVERIFY(m_windows->key->isVisible());
    QCOMPARE(m_windows->key->geometry(), place);
    QCOMPARE(m_windows->key->parentWidget(), m_windows->form.get());
}

void TestKeyWindow::showsTheChartsStyle_data()
{
    QTest::addColumn<ChartStyle>("style");
    QTest::addColumn<QStringList>("names"); // Shape0, Shape1, Shape5 and Shape11
    // The spoken words follow the style: distinct colours give colour and pattern, black and white
    // the pattern alone, the original the colour alone. Shape1 is thus "black, long dashes", then
    // "long dashes", then "grey".
    QTest::newRow("distinct colours")
        << ChartStyle::Distinct
        << QStringList{"Ancient/Traditional Rulerships, grey, solid line",
                       "Exoteric (DK) Rulerships, black, long dashes", "Ray 1, red, upright lines",
                       "Ray 7, magenta, dots"};
    QTest::newRow("black and white") << ChartStyle::Mono
                                     << QStringList{"Ancient/Traditional Rulerships, solid line",
                                                    "Exoteric (DK) Rulerships, long dashes",
                                                    "Ray 1, upright lines", "Ray 7, dots"};
    QTest::newRow("back to the original")
        << ChartStyle::Original
        << QStringList{"Ancient/Traditional Rulerships, light grey",
                       "Exoteric (DK) Rulerships, grey", "Ray 1, red", "Ray 7, magenta"};
}

// A style chosen in the main window reaches the open legend: each line's sample in its colour
// and dashes along it, each ray's bar hatched, and what a listener is told of each.
void TestKeyWindow::showsTheChartsStyle()
{
    QFETCH(ChartStyle, style);
    QFETCH(QStringList, names);
    QVERIFY(openWithKeyButton());
    // Puts another style on first, so that this row tests a real change back to the original and
    // not a legend that was never altered.
    if (style == ChartStyle::Original) {
        m_windows->form->setChartStyle(ChartStyle::Mono);
    }
    m_windows->form->setChartStyle(style);
    const QImage shown = m_windows->key->grab().toImage();
    const TChartStyleTable &table = StyleTable(style);
    for (const Pattern &row : patterns()) {
        const TShape *sample = shape(row.shape);
        const QPoint origin = sample->mapTo(m_windows->key.get(), QPoint(0, 0));
        // Sampled one pixel above the shape, where the bare panel shows. Gaps between dashes must
        // match this colour, whatever the panel's colour is in the style.
        const QRgb background = shown.pixel(sample->mapTo(m_windows->key.get(), QPoint(0, -1)));
        if (row.line) {
            const TDashPattern dashes = LineDashes(style, *row.line);
            const TColor color = LineColor(style, *row.line);
            for (int x = 0; x < sample->width() - 1; ++x) {
                // Pixel x covers the stretch from x to x + 1, so the pattern is asked at the
                // middle: pixel 0 at 0.5, pixel 85 at 85.5. Asking at whole numbers would land on
                // the edges between dash and gap.
                const QRgb expected = dashes.draws(x + 0.5) ? test::rgb(color) : background;
                QVERIFY2(shown.pixel(origin + QPoint(x, 1)) == expected,
                         qPrintable(QStringLiteral("%1 at %2").arg(row.shape).arg(x)));
            }
        } else {
            const THatch hatch = RayHatch(style, row.ray);
            const QRgb fill = test::rgb(table.rayColors.at(row.ray).color);
            // Skips the outermost pixels, where an outline may lie. For a bar of 87 by 8 that
            // leaves x from 1 to 85 and y from 1 to 6, counted from the bar's corner as the hatch
            // expects.
            for (int y = 1; y < sample->height() - 1; ++y) {
                for (int x = 1; x < sample->width() - 1; ++x) {
                    const QRgb expected = hatch.covers(x, y) ? test::rgb(hatch.color) : fill;
                    QVERIFY2(
                        shown.pixel(origin + QPoint(x, y)) == expected,
                        qPrintable(QStringLiteral("%1 at %2, %3").arg(row.shape).arg(x).arg(y)));
                }
            }
        }
    }
    // The order must match the names column: Shape0, Shape1, Shape5, Shape11.
    const QStringList spoken{shape("Shape0")->accessibleName(), shape("Shape1")->accessibleName(),
                             shape("Shape5")->accessibleName(), shape("Shape11")->accessibleName()};
    QCOMPARE(spoken, names);
    for (const QString &name : names) {
        QVERIFY2(m_windows->key->accessibleDescription().contains(name), qPrintable(name));
    }
    // In black and white the legend is drawn as on paper, whatever the desktop's window colour.
    if (table.paper) {
        QCOMPARE(m_windows->key->Panel1->palette().color(QPalette::Window), QColor(Qt::white));
    }
}

// A screen reader meets each entry once: the shape, named with its caption's words; the caption
// beside it is left to the shape.
void TestKeyWindow::captionsAreLeftToTheirShapes()
{
    QVERIFY(openWithKeyButton());
    const QList<TCaption *> captions = m_windows->key->findChildren<TCaption *>();
    // Eight line entries and seven rays. The fixed number also keeps the loop below from passing
    // on an empty list.
    QCOMPARE(captions.size(), 15);
    for (TCaption *caption : captions) {
        QAccessibleInterface *captionInterface = QAccessible::queryAccessibleInterface(caption);
        QVERIFY(captionInterface);
        QVERIFY2(captionInterface->state().invisible, qPrintable(caption->objectName()));
        // Null both when the caption has no buddy and when the buddy is not a TShape, so one check
        // covers both.
        auto *owner = qobject_cast<TShape *>(caption->buddy());
        QVERIFY2(owner, qPrintable(caption->objectName()));
        QAccessibleInterface *shapeInterface = QAccessible::queryAccessibleInterface(owner);
        QVERIFY(!shapeInterface->state().invisible);
        // The comma makes sure the caption is matched as a whole and is followed by the style's
        // words: "Ray 1" must lead into "Ray 1, red", and a name such as "Ray 10, red" would not
        // pass for it.
        QVERIFY(shapeInterface->text(QAccessible::Name).startsWith(caption->text() + u','));
    }
}

QTEST_MAIN(TestKeyWindow)
#include "tst_keywindow.moc"
