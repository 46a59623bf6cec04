// The main window moved across screens of fractional device pixel ratios, as on a desktop at
// 125 %, 150 % and 175 %: the chart is drawn again at once at each screen's own resolution, and
// is no enlarged 1x picture. Boxes keep one size and outline, stripes tile them, labels fit.
#include "drawing/Drawing.h"
#include "tests/support/DeviceBoxes.h"
#include "tests/support/OffscreenScreens.h"
#include "tests/support/TestSupport.h"
#include "tests/support/UserActions.h"
#include "ui/Fonts.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <memory>

namespace {

using test::device;
using test::DeviceBox;
using test::deviceBoxes;

// The screens side by side, the first at ratio 1.
constexpr std::array<double, 5> ScreenRatios{1, 1.25, 1.5, 1.75, 2};

// Lengths of the runs of equal pixels along a row or a column of a box.
QList<int> runs(const QImage &image, QPoint from, QPoint step, int count)
{
    QList<int> lengths;
    QRgb last = 0;
    for (int k = 0; k < count; ++k) {
        const QRgb pixel = image.pixel(from + k * step);
        if (k == 0 || pixel != last) {
            lengths << 0;
            last = pixel;
        }
        ++lengths.back();
    }
    return lengths;
}

// The share of the columns (or rows) at the phase of the period that repeat the one before
// them, among those that hold more than one colour: near one at some phase is the mark of a
// picture enlarged by whole pixels.
double repeatedShare(const QImage &image, int period, int phase, bool columns)
{
    const int lines = columns ? image.width() : image.height();
    const int length = columns ? image.height() : image.width();
    const auto at = [&](int line, int k) {
        return columns ? image.pixel(line, k) : image.pixel(k, line);
    };
    int varied = 0;
    int repeated = 0;
    for (int line = phase == 0 ? period : phase; line < lines; line += period) {
        bool uniform = true;
        bool same = true;
        for (int k = 0; k < length; ++k) {
            uniform = uniform && at(line, k) == at(line, 0);
            same = same && at(line, k) == at(line - 1, k);
        }
        varied += uniform ? 0 : 1;
        repeated += !uniform && same ? 1 : 0;
    }
    return varied == 0 ? 0 : double(repeated) / varied;
}

double mostRepeatedShare(const QImage &image, int period, bool columns)
{
    double most = 0;
    for (int phase = 0; phase < period; ++phase) {
        most = std::max(most, repeatedShare(image, period, phase, columns));
    }
    return most;
}

} // namespace

class ScalingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { m_form.reset(); }

    void redrawnOnEachScreen_data();
    void redrawnOnEachScreen();
    void plainBoxesAlikeWithLabelsInside_data();
    void plainBoxesAlikeWithLabelsInside();
    void stripesTileEveryBoxAlike_data();
    void stripesTileEveryBoxAlike();
    void logoAtTheScreensRatio();

private:
    // Moves the main window to the screen of that ratio, as the desktop does when the user
    // drags it there.
    void moveToScreen(double ratio);

    std::unique_ptr<TForm1> m_form;
};

void ScalingTest::initTestCase()
{
    installUiFont();
    QCOMPARE(QGuiApplication::screens().size(), qsizetype(ScreenRatios.size()));
}

void ScalingTest::init()
{
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QCOMPARE(m_form->Image1->bitmap().devicePixelRatio(), 1.0);
}

void ScalingTest::moveToScreen(double ratio)
{
    const auto at = std::find(ScreenRatios.begin(), ScreenRatios.end(), ratio);
    QScreen *screen = QGuiApplication::screens().at(at - ScreenRatios.begin());
    QCOMPARE(screen->devicePixelRatio(), ratio);
    m_form->windowHandle()->setScreen(screen);
    QCOMPARE(m_form->devicePixelRatioF(), ratio);
}

void ScalingTest::redrawnOnEachScreen_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QStringList>("steps");
    for (const double ratio : {1.25, 1.5, 1.75, 2.0}) {
        const QByteArray at = QByteArray::number(ratio);
        QTest::newRow("start-up at " + at) << ratio << QStringList{};
        QTest::newRow("decanates at " + at) << ratio << QStringList{"tick D0"};
        QTest::newRow("every rulership at " + at) << ratio << QStringList{"press RulersAll"};
    }
}

// The move alone redraws the chart at the new ratio; the window shows the bitmap pixel for
// pixel, in the colours of the 1x chart only, and at no phase does a column or row merely
// repeat the one before it.
void ScalingTest::redrawnOnEachScreen()
{
    QFETCH(double, ratio);
    QFETCH(QStringList, steps);
    test::perform(*m_form, steps);
    QSignalSpy redraws(m_form->Image1, &TImage::canvasRequested);
    moveToScreen(ratio);
    QCOMPARE(redraws.size(), 1);

    const QImage &bitmap = m_form->Image1->bitmap();
    QCOMPARE(bitmap.devicePixelRatio(), ratio);
    QCOMPARE(bitmap.size(), QSize(device(ratio, 607), device(ratio, 248)));
    const QImage shown = m_form->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(shown == bitmap);

    const QImage oneX = test::renderChart(m_form->ticks());
    const QSet<QRgb> extra = test::colours(bitmap) - test::colours(oneX);
    QVERIFY2(
        extra.isEmpty(),
        qPrintable(QStringLiteral("%1 colours that the 1x chart does not use").arg(extra.size())));

    // The fewest device pixels that cover a whole number of canvas pixels: 5 at 1.25, 3 at 1.5.
    int period = 1;
    while (std::fmod(period / ratio, 1.0) != 0) {
        ++period;
    }
    // The 1x chart enlarged repeats most columns and rows at one phase.
    const QImage enlarged = oneX.transformed(QTransform::fromScale(ratio, ratio));
    for (const bool columns : {true, false}) {
        QVERIFY(mostRepeatedShare(bitmap, period, columns) < 0.5);
        QVERIFY(mostRepeatedShare(enlarged, period, columns) > 0.9);
    }
}

void ScalingTest::plainBoxesAlikeWithLabelsInside_data()
{
    QTest::addColumn<double>("ratio");
    for (const double ratio : {1.25, 1.5, 1.75, 2.0}) {
        QTest::newRow(QByteArray::number(ratio)) << ratio;
    }
}

// With no planet ticked no box is striped: each is an outline one pen wide on every side
// around a white inside, all 24 the same size, and each label's ring keeps a white column and
// row from the outline: no label is cut by its box.
void ScalingTest::plainBoxesAlikeWithLabelsInside()
{
    QFETCH(double, ratio);
    test::perform(*m_form, {"press PlanetNone"});
    moveToScreen(ratio);
    const QImage &bitmap = m_form->Image1->bitmap();
    const QRgb text = test::rgb(clWindowText);
    const QRgb inside = test::rgb(clWhite);
    const QRgb background = test::rgb(clWindow);
    const QStringList labels = [] {
        QStringList names;
        for (const auto &table : {SignNames, PlanetNames}) {
            for (const std::string_view name : table) {
                names << toQString(name);
            }
        }
        return names;
    }();
    const QList<DeviceBox> boxes = deviceBoxes(ratio);
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        const DeviceBox &b = boxes[i];
        const QString where = QStringLiteral(" in the %1 box").arg(labels[i]);
        QCOMPARE(b.width, boxes[0].width);
        int labelPixels = 0;
        for (int y = b.top - 1; y <= b.top + b.height; ++y) {
            for (int x = b.left - 1; x <= b.left + b.width; ++x) {
                const int dx = std::min(x - b.left, b.left + b.width - 1 - x);
                const int dy = std::min(y - b.top, b.top + b.height - 1 - y);
                const int fromEdge = std::min(dx, dy);
                const QRgb pixel = bitmap.pixel(x, y);
                if (fromEdge < 0) {
                    QVERIFY2(pixel == background,
                             qPrintable(QStringLiteral("(%1, %2) around").arg(x).arg(y) + where));
                } else if (fromEdge < b.band) {
                    QVERIFY2(pixel == text,
                             qPrintable(QStringLiteral("(%1, %2) outline").arg(x).arg(y) + where));
                } else if (fromEdge == b.band) {
                    QVERIFY2(
                        pixel == inside,
                        qPrintable(QStringLiteral("(%1, %2) touches the outline").arg(x).arg(y) +
                                   where));
                } else {
                    labelPixels += pixel == text ? 1 : 0;
                }
            }
        }
        QVERIFY2(labelPixels > 20 * ratio, qPrintable(QStringLiteral("no label") + where));
    }
}

void ScalingTest::stripesTileEveryBoxAlike_data()
{
    plainBoxesAlikeWithLabelsInside_data();
}

// At start-up every box is striped. Along its top row the stripes meet without a gap and end
// at the right outline, one pen wide; down its left column a stripe runs to the bottom outline.
// Boxes with as many rays have stripes of the same widths.
void ScalingTest::stripesTileEveryBoxAlike()
{
    QFETCH(double, ratio);
    moveToScreen(ratio);
    const QImage &bitmap = m_form->Image1->bitmap();
    const QRgb text = test::rgb(clWindowText);
    QMap<int, QList<int>> widthsByCount;
    for (const DeviceBox &b : deviceBoxes(ratio)) {
        const QList<int> across = runs(bitmap, {b.left, b.top}, {1, 0}, b.width);
        const QList<int> down = runs(bitmap, {b.left, b.top}, {0, 1}, b.height);
        QCOMPARE(down, QList<int>({b.height - b.band, b.band}));
        QCOMPARE(bitmap.pixel(b.left + b.width - 1, b.top), text);
        QCOMPARE(across.back(), b.band);
        const QList<int> stripes = across.first(across.size() - 1);
        const auto known = widthsByCount.constFind(int(stripes.size()));
        if (known != widthsByCount.cend()) {
            QCOMPARE(stripes, *known);
        }
        widthsByCount.insert(int(stripes.size()), stripes);
    }
    // Signs of one, two and three rays.
    QCOMPARE(widthsByCount.size(), 3);
}

// The About box's logo has a pixel for every device pixel of the screen the box is on, also
// after the box moves to a screen of another ratio, and is shown without resampling.
void ScalingTest::logoAtTheScreensRatio()
{
    TAboutBox about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    for (const double ratio : {1.5, 2.0, 1.25}) {
        const auto at = std::find(ScreenRatios.begin(), ScreenRatios.end(), ratio);
        about.windowHandle()->setScreen(QGuiApplication::screens().at(at - ScreenRatios.begin()));
        const QPixmap logo = about.ProgramIcon->pixmap();
        QCOMPARE(logo.devicePixelRatio(), ratio);
        QCOMPARE(logo.size(), QSize(device(ratio, 148), device(ratio, 68)));
        const QImage shown =
            about.ProgramIcon->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(shown == logo.toImage().convertToFormat(QImage::Format_RGB32));
    }
}

int main(int argc, char *argv[])
{
    QTemporaryDir folder;
    if (!test::useOffscreenScreens(folder, ScreenRatios)) {
        return 1;
    }
    QApplication application(argc, argv);
    ScalingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scaling.moc"
