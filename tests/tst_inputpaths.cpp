// Every way a user can reach a tick goes through the list's tick-toggled event, and so through
// the selection rules and one redraw: Space with any modifier and on the keypad, the mouse
// (press, release, double click, drag) and the keyboard search. Also what the keyboard meets
// at start-up, which list shows a highlight, and Enter on buttons and links.
#include "platform/widgets/controls/Image.h"
#include "tests/support/ProgramWindows.h"
#include "tests/support/TestSupport.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QPalette>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <optional>

Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

// How often the chart was drawn, and how often each list raised its tick-toggled event.
struct Watch {
    explicit Watch(const TForm1 &form)
        : redraws(form.Image1, &TImage::canvasRequested)
        , decans(form.lstDecans, &TCheckListBox::clickCheck)
        , signs(form.lstSigns, &TCheckListBox::clickCheck)
    {
    }
    QSignalSpy redraws;
    QSignalSpy decans;
    QSignalSpy signs;
};

// Whether the list's viewport shows any pixel in the highlight colour.
bool showsHighlight(TCheckListBox &list)
{
    const QImage picture = list.viewport()->grab().toImage();
    const QRgb highlight = list.palette().color(QPalette::Active, QPalette::Highlight).rgb();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) == highlight) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

class InputPathsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUpHasNoCurrentItem();
    void spaceTicksThroughTheRules_data();
    void spaceTicksThroughTheRules();
    void spaceWithoutCurrentItemDoesNothing();
    void mouseTicksOnlyOnPress_data();
    void mouseTicksOnlyOnPress();
    void keyboardSearchMovesWithoutTicking();
    void onlyTheFocusedListShowsItsCurrentItem();
    void focusShowsWithoutCurrentItem();
    void enterPressesFocusedButtons_data();
    void enterPressesFocusedButtons();
    void linksOpenWithTheKeys_data();
    void linksOpenWithTheKeys();

private:
    TForm1 &form() { return *m_windows->form; }
    QWidget *focus() { return QApplication::focusWidget(); }

    std::optional<test::ProgramWindows> m_windows;
};

void InputPathsTest::initTestCase()
{
    installUiFont();
}

void InputPathsTest::init()
{
    m_windows.emplace();
    QVERIFY(m_windows->ready);
}

void InputPathsTest::cleanup()
{
    m_windows.reset();
}

// The signs list has the focus, but no list has a current item; the first arrow key makes
// the first item current.
void InputPathsTest::startUpHasNoCurrentItem()
{
    QCOMPARE(focus(), form().lstSigns);
    for (TCheckListBox *list : form().findChildren<TCheckListBox *>()) {
        QCOMPARE(list->currentRow(), -1);
    }
    QTest::keyClick(focus(), Qt::Key_Down);
    QCOMPARE(form().lstSigns->currentRow(), 0);
}

void InputPathsTest::spaceTicksThroughTheRules_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    const std::pair<const char *, Qt::KeyboardModifiers> modifiers[] = {
        {"", Qt::NoModifier},
        {"Shift+", Qt::ShiftModifier},
        {"Ctrl+", Qt::ControlModifier},
        {"Alt+", Qt::AltModifier},
        {"Meta+", Qt::MetaModifier},
        {"keypad ", Qt::KeypadModifier},
        {"keypad Shift+", Qt::KeypadModifier | Qt::ShiftModifier},
        {"Ctrl+Shift+", Qt::ControlModifier | Qt::ShiftModifier},
    };
    for (const auto &[name, held] : modifiers) {
        QTest::addRow("%sSpace", name) << Qt::Key_Space << held;
    }
    QTest::newRow("Select") << Qt::Key_Select << Qt::KeyboardModifiers(Qt::NoModifier);
}

// A decanate system ticked with the key unticks every rulership system, redraws once, and the
// same key unticks it again.
void InputPathsTest::spaceTicksThroughTheRules()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    TCheckListBox &decans = *form().lstDecans;
    decans.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&decans, Qt::Key_Down);
    QTest::keyClick(&decans, Qt::Key_Down);
    Watch watch(form());
    QTest::keyClick(&decans, key, modifiers);
    QCOMPARE(test::tickedRows(decans), QStringLiteral("1"));
    QCOMPARE(test::tickedRows(*form().lstRulers), QString());
    QCOMPARE(watch.decans.count(), 1);
    QCOMPARE(watch.redraws.count(), 1);
    QCOMPARE(form().Image1->bitmap(), test::renderChart(form().ticks()));

    QTest::keyClick(&decans, key, modifiers);
    QCOMPARE(test::tickedRows(decans), QString());
    QCOMPARE(watch.decans.count(), 2);
    QCOMPARE(watch.redraws.count(), 2);
}

void InputPathsTest::spaceWithoutCurrentItemDoesNothing()
{
    Watch watch(form());
    for (const Qt::KeyboardModifiers held :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
          Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::KeypadModifier)}) {
        QTest::keyClick(form().lstSigns, Qt::Key_Space, held);
    }
    QCOMPARE(test::tickedRows(*form().lstSigns), QStringLiteral("0,1,2,3,4,5,6,7,8,9,10,11"));
    QCOMPARE(watch.signs.count(), 0);
    QCOMPARE(watch.redraws.count(), 0);
    QCOMPARE(form().lstSigns->currentRow(), -1);
}

void InputPathsTest::mouseTicksOnlyOnPress_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("toggles"); // of Aries, each with its own event and redraw
    QTest::newRow("double click on the tick box") << "double" << 2;
    QTest::newRow("press on Aries' box, drag to Gemini's, release") << "drag" << 1;
    QTest::newRow("press on Gemini's text, release on Aries' box") << "release" << 0;
    QTest::newRow("right click on the tick box") << "right" << 0;
}

// Qt's list would flip a tick on a release or a double click by itself; here only a left
// press on a tick box does, through the event.
void InputPathsTest::mouseTicksOnlyOnPress()
{
    QFETCH(QString, gesture);
    QFETCH(int, toggles);
    TCheckListBox &signs = *form().lstSigns;
    QWidget *viewport = signs.viewport();
    const QPoint aries = signs.tickBoxRect(0).center();
    const QPoint gemini = signs.tickBoxRect(2).center();
    Watch watch(form());
    if (gesture == QLatin1String("double")) {
        // Through the window, so that Qt turns the second press into a double click.
        QTest::mouseDClick(form().windowHandle(), Qt::LeftButton, Qt::NoModifier,
                           viewport->mapTo(&form(), aries));
    } else if (gesture == QLatin1String("drag")) {
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, aries);
        QMouseEvent move(QEvent::MouseMove, gemini, viewport->mapToGlobal(gemini), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, gemini);
    } else if (gesture == QLatin1String("release")) {
        const QRect text = signs.visualItemRect(signs.item(2));
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier,
                          QPoint(text.right() - 4, text.center().y()));
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, aries);
    } else {
        QTest::mouseClick(viewport, Qt::RightButton, Qt::NoModifier, aries);
    }
    QCOMPARE(watch.signs.count(), toggles);
    QCOMPARE(watch.redraws.count(), toggles);
    QCOMPARE(signs.isChecked(0), toggles % 2 == 0);
    QVERIFY(signs.isChecked(2));
    QCOMPARE(signs.currentRow(), -1);
}

void InputPathsTest::keyboardSearchMovesWithoutTicking()
{
    Watch watch(form());
    QTest::keyClicks(form().lstSigns, QStringLiteral("le"));
    QCOMPARE(form().lstSigns->currentRow(), 4);
    QTest::keyClick(form().lstSigns, Qt::Key_Return);
    QTest::keyClick(form().lstSigns, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(test::tickedRows(*form().lstSigns), QStringLiteral("0,1,2,3,4,5,6,7,8,9,10,11"));
    QCOMPARE(watch.signs.count(), 0);
    QCOMPARE(watch.redraws.count(), 0);
}

// Items reached with the arrow keys keep their place when the focus moves on, but only the
// focused list highlights its current item.
void InputPathsTest::onlyTheFocusedListShowsItsCurrentItem()
{
    TCheckListBox &signs = *form().lstSigns;
    QTest::keyClick(&signs, Qt::Key_Down);
    QTest::keyClick(&signs, Qt::Key_Down);
    QVERIFY(showsHighlight(signs));
    QTest::keyClick(&signs, Qt::Key_Tab);
    QCOMPARE(focus(), form().btnSignAll);
    QCOMPARE(signs.currentRow(), 1);
    QVERIFY(!showsHighlight(signs));
    QTest::keyClick(focus(), Qt::Key_Backtab);
    QCOMPARE(focus(), &signs);
    QVERIFY(showsHighlight(signs));
}

// With no current item a focus frame shows where the keys will act.
void InputPathsTest::focusShowsWithoutCurrentItem()
{
    TCheckListBox &modes = *form().lstModes;
    const QImage unfocused = modes.viewport()->grab().toImage();
    modes.setFocus(Qt::TabFocusReason);
    QCOMPARE(modes.currentRow(), -1);
    QVERIFY(modes.viewport()->grab().toImage() != unfocused);
    QVERIFY(!showsHighlight(modes));
}

void InputPathsTest::enterPressesFocusedButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    for (const char *button : {"btnSignClear", "btnPlanetClear", "btnRulersNone", "btnKey"}) {
        QTest::addRow("%s, Return", button)
            << button << Qt::Key_Return << Qt::KeyboardModifiers(Qt::NoModifier);
        QTest::addRow("%s, keypad Enter", button)
            << button << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }
}

// As Space does; no button becomes a default button on the way.
void InputPathsTest::enterPressesFocusedButtons()
{
    QFETCH(QString, button);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    auto *pressed = form().findChild<QPushButton *>(button);
    pressed->setFocus(Qt::TabFocusReason);
    QSignalSpy clicks(pressed, &QPushButton::clicked);
    QTest::keyClick(focus(), key, modifiers);
    QCOMPARE(clicks.count(), 1);
    for (const QPushButton *any : form().findChildren<QPushButton *>()) {
        // The dialogs the main window owns keep their own buttons.
        if (any->window() == &form()) {
            QVERIFY2(!any->isDefault() && !any->autoDefault(), qPrintable(any->objectName()));
        }
    }
}

void InputPathsTest::linksOpenWithTheKeys_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::NoModifier);
    QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("Space") << Qt::Key_Space << Qt::KeyboardModifiers(Qt::NoModifier);
}

// Tab goes from OK to the website, then the mail address; the key opens the focused link as a
// click does and leaves the box open.
void InputPathsTest::linksOpenWithTheKeys()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    TAboutBox &about = *m_windows->about;
    QStringList opened;
    about.setShellOpen([&opened](const QString &target) {
        opened << target;
        return true;
    });
    about.show();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    // An owned dialog counts as active with its owner before the focus moves into it.
    QTRY_COMPARE(focus(), about.OKButton);
    QTest::keyClick(focus(), Qt::Key_Tab);
    QCOMPARE(focus(), about.Label1);
    QTest::keyClick(focus(), key, modifiers);
    QTest::keyClick(focus(), Qt::Key_Tab);
    QCOMPARE(focus(), about.Comments);
    QTest::keyClick(focus(), key, modifiers);
    QCOMPARE(opened, (QStringList{about.Label1->text(), about.Comments->text()}));
    QVERIFY(about.isVisible());
    QTest::keyClick(focus(), Qt::Key_Tab);
    QCOMPARE(focus(), about.OKButton);
    about.hide();
}

QTEST_MAIN(InputPathsTest)
#include "tst_inputpaths.moc"
