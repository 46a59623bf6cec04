// Boxes that grow to their texts: a window laid out for short words, given longer ones, widens
// what holds each by as much as it needs and no more; where every text fits, nothing moves.
#include "platform/widgets/controls/TextFit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// A window of fixed size in the manner of the program's: a list and a button side by side in a
// group box, a button beside the group, and a banner centred across the top.
struct Fixture {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QGroupBox *group = new QGroupBox(QStringLiteral("Group"), window.get());
    QListWidget *list = new QListWidget(group);
    QPushButton *inGroup = new QPushButton(QStringLiteral("All"), group);
    QPushButton *beside = new QPushButton(QStringLiteral("OK"), window.get());
    QWidget *banner = new QWidget(window.get());

    explicit Fixture(const QString &item)
    {
        window->setFixedSize(300, 200);
        group->setGeometry(10, 60, 180, 130);
        list->setGeometry(10, 20, 80, 100);
        list->addItem(item);
        inGroup->setGeometry(100, 20, 40, 20);
        beside->setGeometry(200, 60, 80, 24);
        banner->setGeometry(10, 5, 280, 40);
    }
};

int overrunOf(const QWidget &control)
{
    int most = 0;
    for (const TextOverrun &cut : textOverruns(control)) {
        most = std::max(most, cut.pixels);
    }
    return most;
}

} // namespace

class TextFitTest : public QObject {
    Q_OBJECT

private slots:
    void wordsThatFitMoveNothing();
    void aLongerWordWidensItsBoxes();
};

void TextFitTest::wordsThatFitMoveNothing()
{
    Fixture fixture(QStringLiteral("Leo"));
    QCOMPARE(overrunOf(*fixture.list), 0);
    fitTexts(*fixture.window);
    QCOMPARE(fixture.window->size(), QSize(300, 200));
    QCOMPARE(fixture.group->geometry(), QRect(10, 60, 180, 130));
    QCOMPARE(fixture.list->geometry(), QRect(10, 20, 80, 100));
    QCOMPARE(fixture.inGroup->geometry(), QRect(100, 20, 40, 20));
    QCOMPARE(fixture.beside->geometry(), QRect(200, 60, 80, 24));
    QCOMPARE(fixture.banner->geometry(), QRect(10, 5, 280, 40));
}

// Measured while the window is hidden, as the program's windows are when they are made; shown,
// the list has just the room its text needs.
void TextFitTest::aLongerWordWidensItsBoxes()
{
    Fixture fixture(QStringLiteral("Sagittarius and Capricorn"));
    const int pixels = overrunOf(*fixture.list);
    QVERIFY(pixels > 10);
    fitTexts(*fixture.window);

    QCOMPARE(fixture.list->geometry(), QRect(10, 20, 80 + pixels, 100));
    QCOMPARE(fixture.inGroup->geometry(), QRect(100 + pixels, 20, 40, 20));
    QCOMPARE(fixture.group->geometry(), QRect(10, 60, 180 + pixels, 130));
    QCOMPARE(fixture.beside->geometry(), QRect(200 + pixels, 60, 80, 24));
    QCOMPARE(fixture.window->size(), QSize(300 + pixels, 200));
    // Centred before, centred still, as wide as it was.
    QCOMPARE(fixture.banner->geometry(), QRect(10 + pixels / 2, 5, 280, 40));

    fixture.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(fixture.window.get()));
    QCOMPARE(overrunOf(*fixture.list), 0);
    // One pixel less, and the text would be cut.
    fixture.list->resize(fixture.list->width() - 1, fixture.list->height());
    QCOMPARE(overrunOf(*fixture.list), 1);
}

QTEST_MAIN(TextFitTest)
#include "tst_textfit.moc"
