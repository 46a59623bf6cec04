// The main window as the user meets it: layout, start-up state, the lists' events and Exit.
#include "drawing/Drawing.h"
#include "tests/support/TestSupport.h"
#include "tests/support/UserActions.h"
#include "ui/Fonts.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using test::rgb;

namespace {

// What a clickCheck handler saw at the moment of the event. It is copied there because the click
// handler that follows a mouse press sets the current row back to -1, so reading the list
// afterwards would be too late.
struct Toggle {
    int currentRow;
    bool checked;
};

} // namespace

// Qt Test calls init and cleanup around each test function, and around each data row of one, so
// each starts with a new window in its start-up state. Tests may therefore leave ticks changed,
// but whatever belongs to the application, such as its palette, they must put back themselves.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first init, so the font is in place when the first window is built and
    // its texts are measured.
    void initTestCase() { installUiFont(); }
    void init();
    // Runs after a failed test too, so no window outlives its own test.
    void cleanup() { m_form.reset(); }

    void controls_data();
    void controls();
    void tabOrderFollowsTheLayout();
    void listsShowEveryItemWithoutScrolling();
    void startUpState();
    void startUpChart();
    void chartFollowsAChangedPalette();
    void tickToggledEvent_data();
    void tickToggledEvent();
    void clickOnTextTogglesNothing();
    void ticksSetByCodeRaiseNothing();
    void ticksChangedThroughTheModelReadBack();
    void exitClosesTheWindow_data();
    void exitClosesTheWindow();
    void backgroundIsButtonFace();

private:
    // Finds a list by its object name at any depth in the window. A name that matches no list
    // gives null, and the callers dereference the result unchecked, so a renamed list needs its
    // name changed here as well.
    TCheckListBox *list(const char *name) const
    {
        return m_form->findChild<TCheckListBox *>(QLatin1String(name));
    }

    // Owns the window and, through it, its controls: a list pointer taken from it is dead once
    // cleanup has run.
    std::unique_ptr<TForm1> m_form;
};

void MainWindowTest::init()
{
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QApplication::setActiveWindow(m_form.get());
    // Without an active window there is no focus widget, which the Tab and key tests rely on. A
    // failure here makes Qt Test skip the test function.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

// Each geometry is x, y, width and height relative to the parent named in the row, not to the
// window. Image1, for one, leaves a pixel free on each side of Panel1: 1 + 607 + 1 = 609 and 1 +
// 248 + 1 = 250.
void MainWindowTest::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    // The name serves both as the row's tag and as the object name to look up. The caption may be
    // left out for controls that are neither buttons nor group boxes, as it is not compared for
    // them.
    const auto row = [](const char *name, const char *parent, QRect geometry,
                        const char *caption = "") {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << geometry
                            << QString::fromLatin1(caption);
    };
    row("Panel1", "TForm1", {4, 4, 609, 250});
    row("Image1", "Panel1", {1, 1, 607, 248});
    row("GroupBox1", "TForm1", {6, 256, 193, 189}, " Signs ");
    // List heights follow from their rows: 13 pixels each and 4 more for the list, so twelve signs
    // give 12 * 13 + 4 = 160. listsShowEveryItemWithoutScrolling checks the same sum, so adding an
    // item changes the height here.
    row("lstSigns", "GroupBox1", {10, 19, 80, 160});
    row("btnSignAll", "GroupBox1", {142, 20, 40, 19}, "All");
    row("btnSignClear", "GroupBox1", {142, 44, 40, 19}, "None");
    row("lstModes", "GroupBox1", {102, 72, 80, 43});
    row("lstElements", "GroupBox1", {102, 122, 80, 56});
    row("GroupBox2", "TForm1", {206, 256, 151, 189}, " Planets ");
    row("lstPlanets", "GroupBox2", {10, 19, 80, 160});
    row("btnPlanetAll", "GroupBox2", {100, 20, 40, 19}, "All");
    row("btnPlanetClear", "GroupBox2", {100, 44, 40, 19}, "None");
    row("GroupBox4", "TForm1", {364, 256, 151, 123}, " Sign Rulerships ");
    row("lstRulers", "GroupBox4", {10, 43, 129, 69});
    row("btnRulersAll", "GroupBox4", {50, 18, 40, 19}, "All");
    row("btnRulersNone", "GroupBox4", {98, 18, 40, 19}, "None");
    row("btnAbout", "TForm1", {530, 264, 73, 23}, "About...");
    // text() keeps the ampersand, so it belongs in the expected caption. It makes X the mnemonic
    // that exitClosesTheWindow presses with Alt.
    row("btnExit", "TForm1", {532, 422, 73, 23}, "E&xit");
    row("btnKey", "TForm1", {530, 338, 73, 23}, "Key...");
    row("GroupBox3", "TForm1", {364, 380, 151, 65}, " Decanate Rulerships ");
    row("lstDecans", "GroupBox3", {12, 16, 129, 43});
}

void MainWindowTest::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    // The search goes through all levels of the window; the parent's name is then compared to pin
    // the control to its place.
    const QWidget *control = m_form->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), geometry);
    // A child counts as visible only while its window is shown, which init has seen to.
    QVERIFY(control->isVisible());
    if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        QCOMPARE(button->text(), caption);
        QVERIFY(!button->isDefault());
    } else if (const auto *group = qobject_cast<const QGroupBox *>(control)) {
        QCOMPARE(group->title(), caption);
    }
}

// Tab, pressed as the user does, walks the controls in the layout's order, then the chart, and
// comes back.
void MainWindowTest::tabOrderFollowsTheLayout()
{
    // The first name is repeated at the end, so the 17 entries make 16 presses of Tab and the last
    // check proves that the focus comes round.
    const QStringList order{"lstSigns",    "btnSignAll",   "btnSignClear",  "lstModes",
                            "lstElements", "lstPlanets",   "btnPlanetAll",  "btnPlanetClear",
                            "lstRulers",   "btnRulersAll", "btnRulersNone", "btnAbout",
                            "btnExit",     "btnKey",       "lstDecans",     "Image1",
                            "lstSigns"};
    m_form->lstSigns->setFocus(Qt::TabFocusReason);
    // The loop dereferences the focus widget, so it must not start while there is none.
    QVERIFY(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }));
    for (qsizetype i = 0; i + 1 < order.size(); ++i) {
        QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget()->objectName(), order.last());
}

void MainWindowTest::listsShowEveryItemWithoutScrolling()
{
    for (TCheckListBox *list : m_form->findChildren<TCheckListBox *>()) {
        const QString name = list->objectName();
        QVERIFY2(list->count() > 0, qPrintable(name));
        QCOMPARE(list->height(), 13 * list->count() + 4);
        // The viewport is the list without its 4 extra pixels: 39 of 43 for a list of three rows.
        QCOMPARE(list->viewport()->height(), 13 * list->count());
        QVERIFY2(!list->verticalScrollBar()->isVisible(), qPrintable(name));
        QVERIFY2(!list->horizontalScrollBar()->isVisible(), qPrintable(name));
        for (int i = 0; i < list->count(); ++i) {
            const QListWidgetItem *item = list->item(i);
            const QRect rect = list->visualItemRect(item);
            QCOMPARE(rect.height(), 13);
            // Rows follow each other without gaps, and the first one at 0 shows that the list is
            // not scrolled.
            QCOMPARE(rect.top(), 13 * i);
            // The text fits beside the tick box.
            const int textRight = list->tickBoxRect(i).right() + 4 +
                                  list->fontMetrics().horizontalAdvance(item->text());
            QVERIFY2(textRight < list->viewport()->width(), qPrintable(item->text()));
        }
    }
}

void MainWindowTest::startUpState()
{
    const QStringList signs{"Aries", "Taurus",  "Gemini",  "Cancer",  "Leo",      "Virgo",
                            "Libra", "Scorpio", "Sagitt.", "Capric.", "Aquarius", "Pisces"};
    for (int i = 0; i < signs.size(); ++i) {
        QCOMPARE(m_form->lstSigns->item(i)->text(), signs[i]);
    }
    // Two lists hold the same word, as a planet in row 5 and as an element in row 1.
    QCOMPARE(m_form->lstPlanets->item(5)->text(), QStringLiteral("Earth"));
    QCOMPARE(m_form->lstElements->item(1)->text(), QStringLiteral("Earth"));
    QCOMPARE(m_form->lstDecans->item(0)->text(), QStringLiteral("Chaldean (Sepharial)"));

    QCOMPARE(test::tickedRows(*m_form->lstSigns), QStringLiteral("0,1,2,3,4,5,6,7,8,9,10,11"));
    QCOMPARE(test::tickedRows(*m_form->lstPlanets), QStringLiteral("0,1,2,3,4,5,6,7,8,9,10,11"));
    QCOMPARE(test::tickedRows(*m_form->lstModes), QString());
    QCOMPARE(test::tickedRows(*m_form->lstElements), QString());
    QCOMPARE(test::tickedRows(*m_form->lstRulers), QStringLiteral("2,3,4"));
    QCOMPARE(test::tickedRows(*m_form->lstDecans), QString());

    // At start-up the lists with ticks have the window text colour and the three without any are
    // grey.
    QCOMPARE(m_form->lstSigns->fontColor(), clWindowText);
    QCOMPARE(m_form->lstPlanets->fontColor(), clWindowText);
    QCOMPARE(m_form->lstRulers->fontColor(), clWindowText);
    QCOMPARE(m_form->lstModes->fontColor(), clGrayText);
    QCOMPARE(m_form->lstElements->fontColor(), clGrayText);
    QCOMPARE(m_form->lstDecans->fontColor(), clGrayText);
    // The palette is checked besides fontColor(), as it is what the widget's text is painted from.
    QCOMPARE(m_form->lstModes->palette().color(QPalette::Text).rgb(), rgb(clGrayText));
    QCOMPARE(m_form->lstSigns->palette().color(QPalette::Text).rgb(), rgb(clWindowText));

    for (TCheckListBox *list : m_form->findChildren<TCheckListBox *>()) {
        QVERIFY(list->selectedItems().isEmpty());
    }
}

void MainWindowTest::startUpChart()
{
    const QImage &chart = m_form->Image1->bitmap();
    QCOMPARE(chart.size(), QSize(607, 248));
    // The expected chart is drawn afresh from the window's own ticks, so this proves that the two
    // agree; startUpState checks which ticks those are.
    QCOMPARE(chart, test::renderChart(m_form->ticks()));
    // The image shows the bitmap as it is.
    QCOMPARE(m_form->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32), chart);
}

// The chart's window and text colours are the palette's at the time of each redraw (a light
// palette: a dark one gives the chart a light window of its own, tst_palette).
void MainWindowTest::chartFollowsAChangedPalette()
{
    const QPalette original = QApplication::palette();
    QPalette changed = original;
    changed.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xF0));
    changed.setColor(QPalette::Text, QColor(0x30, 0x20, 0x10));
    QApplication::setPalette(changed);
    // A user's click is needed to get a redraw: a tick set by code raises no event, as
    // ticksSetByCodeRaiseNothing shows.
    test::clickTick(*list("lstSigns"), 0);
    const QImage chart = m_form->Image1->bitmap();
    // Must be drawn while the changed palette is still set, or it would have the original colours.
    const QImage expected = test::renderChart(m_form->ticks());
    // Restored before the first comparison, because a failing QCOMPARE returns at once and would
    // leave the changed palette to the tests that follow.
    QApplication::setPalette(original);

    QCOMPARE(chart.pixel(0, 0), qRgb(0xFF, 0xFF, 0xF0));
    // A point on the left edge of the first box, whose position comes from the layout of a chart
    // of Image1's size, 607 by 248.
    const QRgb outline = chart.pixel(LayoutChart(TRect{0, 0, 607, 248}).boxLeft(0), 24);
    QCOMPARE(outline, qRgb(0x30, 0x20, 0x10));
    QCOMPARE(chart, expected);
}

// A tick may also change through the item model (an assistive technology's toggle does); the
// list reads it back like any other.
void MainWindowTest::ticksChangedThroughTheModelReadBack()
{
    TCheckListBox &signs = *list("lstSigns");
    QAbstractItemModel &model = *signs.model();
    QVERIFY(signs.isChecked(3));
    // Two ways round setChecked are tried: the model's check-state role for row 3 and the item
    // itself for row 4. Row 5 is left alone and must stay ticked.
    QVERIFY(model.setData(model.index(3, 0), Qt::Unchecked, Qt::CheckStateRole));
    QVERIFY(!signs.isChecked(3));
    signs.item(4)->setCheckState(Qt::Unchecked);
    QVERIFY(!signs.isChecked(4));
    QVERIFY(model.setData(model.index(3, 0), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(signs.isChecked(3));
    QVERIFY(signs.isChecked(5));
}

// Rows 1 and 2 exist in every list, the shortest having three. In lstRulers they also cover both
// directions: row 2 starts ticked and row 1 does not.
void MainWindowTest::tickToggledEvent_data()
{
    QTest::addColumn<QString>("listName");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("bySpace");
    for (const char *name :
         {"lstSigns", "lstPlanets", "lstModes", "lstElements", "lstRulers", "lstDecans"}) {
        QTest::addRow("%s, mouse", name) << QString::fromLatin1(name) << 2 << false;
        QTest::addRow("%s, space", name) << QString::fromLatin1(name) << 1 << true;
    }
}

// The tick flips first; the event runs while the toggled item is current; the click event
// follows a mouse press and leaves no highlight.
void MainWindowTest::tickToggledEvent()
{
    QFETCH(QString, listName);
    QFETCH(int, row);
    QFETCH(bool, bySpace);
    TCheckListBox *list = m_form->findChild<TCheckListBox *>(listName);
    // Only the list's own events are watched here.
    list->disconnect(m_form.get());
    // The start state differs from list to list, so the test expects the opposite of what it
    // finds, not a fixed value.
    const bool before = list->isChecked(row);

    QList<Toggle> toggles;
    QStringList events;
    connect(list, &TCheckListBox::clickCheck, this, [&] {
        toggles.append({list->currentRow(), list->isChecked(list->currentRow())});
        events << QStringLiteral("clickCheck");
    });
    connect(list, &TCheckListBox::click, this, [&] {
        events << QStringLiteral("click");
        // With the window's handlers disconnected, the test clears the current row itself; the
        // checks after a mouse press depend on it.
        list->setCurrentRow(-1);
    });

    if (bySpace) {
        test::pressSpace(*list, row);
    } else {
        test::clickTick(*list, row);
    }

    QCOMPARE(toggles.size(), 1);
    QCOMPARE(toggles[0].currentRow, row);
    QCOMPARE(toggles[0].checked, !before);
    QCOMPARE(list->isChecked(row), !before);
    // The space key raises clickCheck alone. For the mouse the order counts too: the toggle must
    // be reported before click clears the current row.
    const QStringList expected =
        bySpace ? QStringList{"clickCheck"} : QStringList{"clickCheck", "click"};
    QCOMPARE(events, expected);
    if (!bySpace) {
        QCOMPARE(list->currentRow(), -1);
        QVERIFY(list->selectedItems().isEmpty());
    }
}

void MainWindowTest::clickOnTextTogglesNothing()
{
    TCheckListBox *list = m_form->lstPlanets;
    QSignalSpy toggled(list, &TCheckListBox::clickCheck);
    QSignalSpy clicked(list, &TCheckListBox::click);
    const QImage chart = m_form->Image1->bitmap();
    test::clickText(*list, 4);
    QCOMPARE(toggled.count(), 0);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(list->isChecked(4));
    // The window's own handlers are still connected here, and after the click no row is current.
    QCOMPARE(list->currentRow(), -1);
    QVERIFY(list->selectedItems().isEmpty());
    QCOMPARE(m_form->Image1->bitmap(), chart);
}

void MainWindowTest::ticksSetByCodeRaiseNothing()
{
    for (TCheckListBox *list : m_form->findChildren<TCheckListBox *>()) {
        QSignalSpy toggled(list, &TCheckListBox::clickCheck);
        QSignalSpy clicked(list, &TCheckListBox::click);
        list->setChecked(0, !list->isChecked(0));
        // Sets the value the tick already has, so both a real change and a repeated one are shown
        // to be silent.
        list->setChecked(0, list->isChecked(0));
        list->setCurrentRow(1);
        list->setCurrentRow(-1);
        QCOMPARE(toggled.count(), 0);
        QCOMPARE(clicked.count(), 0);
    }
}

void MainWindowTest::exitClosesTheWindow_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Exit button") << QStringLiteral("button");
    QTest::newRow("Alt+X") << QStringLiteral("alt+x");
    QTest::newRow("close box") << QStringLiteral("close");
}

void MainWindowTest::exitClosesTheWindow()
{
    QFETCH(QString, how);
    QVERIFY(m_form->isVisible());
    if (how == QLatin1String("button")) {
        QTest::mouseClick(m_form->btnExit, Qt::LeftButton);
    } else if (how == QLatin1String("alt+x")) {
        // The key goes to the window and not to the button, so the mnemonic has to find Exit.
        QTest::keyClick(m_form.get(), Qt::Key_X, Qt::AltModifier);
    } else {
        m_form->close();
    }
    // A mnemonic presses its button with a short animation.
    QTRY_VERIFY(!m_form->isVisible());
}

// Between its controls the window shows the button-face colour, as its lists and dialogs do,
// also where a theme gives windows a colour of their own.
void MainWindowTest::backgroundIsButtonFace()
{
    const QPalette original = QApplication::palette();
    QPalette distinct = original;
    // Window and button face get clearly different colours, red and green, so that a background
    // painted with the wrong one cannot pass.
    distinct.setColor(QPalette::Window, QColor(0xC0, 0x20, 0x20));
    distinct.setColor(QPalette::Button, QColor(0x20, 0xA0, 0x40));
    QApplication::setPalette(distinct);
    // A second window is built under the changed palette; grab() renders it without its being
    // shown.
    const auto form = std::make_unique<TForm1>();
    const QImage shown = form->grab().toImage();
    // Put back before the comparisons, which leave the function when they fail.
    QApplication::setPalette(original);

    // Left of Panel1 and between the group boxes.
    for (const QPoint at : {QPoint(1, 100), QPoint(202, 300), QPoint(560, 300)}) {
        // The points lie clear of the controls: Panel1 starts at x = 4; GroupBox1 ends at 6 + 193
        // = 199 and GroupBox2 starts at 206; and at x = 560 the About button ends at y = 264 + 23
        // = 287 with the Key button starting at 338.
        QCOMPARE(QColor(shown.pixel(at)), QColor(0x20, 0xA0, 0x40));
    }
}

// Creates the QApplication that widgets need before it runs the tests.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
