// The main window on a screen of device pixel ratio 2: the chart is drawn at the screen's own
// resolution, sharp, and in the same places and colours as at ratio 1; the layout stays in
// logical pixels.
#include "drawing/Drawing.h"
#include "tests/support/TestSupport.h"
#include "tests/support/UserActions.h"
#include "ui/Fonts.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QSet>
#include <QTest>

#include <memory>

namespace {

constexpr int Ratio = 2;

bool blockIsUniform(const QImage &image, int x, int y)
{
    const QRgb first = image.pixel(Ratio * x, Ratio * y);
    for (int dy = 0; dy < Ratio; ++dy) {
        for (int dx = 0; dx < Ratio; ++dx) {
            if (image.pixel(Ratio * x + dx, Ratio * y + dy) != first) {
                return false;
            }
        }
    }
    return true;
}

// The canvas pixels that neither a line nor a label touches: everything above the sign row and
// below the planet row, and in every box its outline columns and the three rows at its top and
// at its bottom (the label sits between them).
QList<QPoint> boxAndMarginPixels(const QImage &oneX)
{
    const ChartLayout layout = LayoutChart({0, 0, oneX.width(), oneX.height()});
    QList<QPoint> points;
    for (int y = 0; y < oneX.height(); ++y) {
        if (y >= layout.signTop && y < layout.planetBottom) {
            continue;
        }
        for (int x = 0; x < oneX.width(); ++x) {
            points << QPoint(x, y);
        }
    }
    for (const int top : {layout.signTop, layout.planetTop}) {
        const int bottom = top + layout.boxHeight;
        for (int i = 0; i < 12; ++i) {
            const int left = layout.boxLeft(i);
            const int right = layout.boxRight(i);
            for (const int y : {top, top + 1, top + 2, bottom - 3, bottom - 2, bottom - 1}) {
                for (int x = left; x < right; ++x) {
                    points << QPoint(x, y);
                }
            }
            for (int y = top; y < bottom; ++y) {
                points << QPoint(left, y) << QPoint(left + 1, y) << QPoint(right - 1, y);
            }
        }
    }
    return points;
}

} // namespace

class HiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installUiFont(); }
    void init();
    void cleanup() { m_form.reset(); }

    void layoutStaysInLogicalPixels();
    void chartIsShownPixelForPixel();
    void sharpAndInTheSamePlaces_data();
    void sharpAndInTheSamePlaces();
    void boxEdgeIsCrisp();

private:
    std::unique_ptr<TForm1> m_form;
};

void HiDpiTest::init()
{
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QCOMPARE(m_form->devicePixelRatioF(), qreal(Ratio));
}

void HiDpiTest::layoutStaysInLogicalPixels()
{
    QCOMPARE(m_form->size(), QSize(617, 453));
    QCOMPARE(m_form->Image1->geometry(), QRect(1, 1, 607, 248));
    QCOMPARE(m_form->lstSigns->geometry(), QRect(10, 19, 80, 160));
    QCOMPARE(m_form->btnExit->geometry(), QRect(532, 422, 73, 23));
}

// The bitmap has a pixel for every device pixel and the window shows it without resampling.
void HiDpiTest::chartIsShownPixelForPixel()
{
    const QImage &bitmap = m_form->Image1->bitmap();
    QCOMPARE(bitmap.size(), QSize(607 * Ratio, 248 * Ratio));
    QCOMPARE(bitmap.devicePixelRatio(), qreal(Ratio));
    const QImage shown = m_form->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), bitmap.size());
    QVERIFY(shown == bitmap);
}

void HiDpiTest::sharpAndInTheSamePlaces_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("start-up, every box striped") << QStringList{};
    QTest::newRow("no planet, every box plain") << QStringList{"press PlanetNone"};
    QTest::newRow("all signs, Esoteric decanates") << QStringList{"tick D2"};
}

// No pixel is a blend: the 2x chart uses only the colours of the 1x one. Boxes and margins are
// the 1x picture with each pixel doubled; lines and labels are drawn finer than that, so the 2x
// chart is no 1x bitmap stretched.
void HiDpiTest::sharpAndInTheSamePlaces()
{
    QFETCH(QStringList, steps);
    test::perform(*m_form, steps);
    const QImage &twoX = m_form->Image1->bitmap();
    const QImage oneX = test::renderChart(m_form->ticks());

    const QSet<QRgb> oneXColours = test::colours(oneX);
    const QSet<QRgb> twoXColours = test::colours(twoX);
    QVERIFY2(oneXColours.contains(twoXColours),
             qPrintable(QStringLiteral("%1 colours at 2x that 1x does not use")
                            .arg((twoXColours - oneXColours).size())));

    for (const QPoint &p : boxAndMarginPixels(oneX)) {
        QVERIFY2(blockIsUniform(twoX, p.x(), p.y()),
                 qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
        QVERIFY2(twoX.pixel(p * Ratio) == oneX.pixel(p),
                 qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
    }

    int finerBlocks = 0;
    for (int y = 0; y < oneX.height(); ++y) {
        for (int x = 0; x < oneX.width(); ++x) {
            finerBlocks += blockIsUniform(twoX, x, y) ? 0 : 1;
        }
    }
    QVERIFY2(finerBlocks > 1000, qPrintable(QString::number(finerBlocks)));
}

// The outline of a plain box is two device pixels of window text, exactly on the canvas
// pixel's boundary, between the background and the white inside.
void HiDpiTest::boxEdgeIsCrisp()
{
    test::perform(*m_form, {"press PlanetNone"});
    const QImage &twoX = m_form->Image1->bitmap();
    const ChartLayout layout = LayoutChart({0, 0, 607, 248});
    const int y = Ratio * (layout.planetTop + 2) + 1;
    for (int i = 0; i < 12; ++i) {
        const int left = Ratio * layout.boxLeft(i);
        QCOMPARE(twoX.pixel(left - 1, y), test::rgb(clWindow));
        QCOMPARE(twoX.pixel(left, y), test::rgb(clWindowText));
        QCOMPARE(twoX.pixel(left + 1, y), test::rgb(clWindowText));
        QCOMPARE(twoX.pixel(left + 2, y), test::rgb(clWhite));
    }
}

int main(int argc, char *argv[])
{
    // Before the application exists, as a user's environment sets it.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(Ratio));
    QApplication application(argc, argv);
    HiDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
