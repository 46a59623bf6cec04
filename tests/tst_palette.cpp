// A switch of the desktop's colour scheme while the program runs, with the schemes Debian ships
// for qt6ct: every window takes it at once. The chart is redrawn in the new colours unless they
// would make its lines unreadable, when it keeps a light window of its own; the Key window's
// panels go with the chart; the lists keep grey for the lists not worked in. A drawing saved or
// printed stays white with black outlines.
#include "drawing/Drawing.h"
#include "platform/canvas/Legibility.h"
#include "tests/support/ProgramWindows.h"
#include "tests/support/TestSupport.h"
#include "tests/support/UserActions.h"
#include "ui/ChartExport.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

const QString SchemeFolder = QStringLiteral("/usr/share/qt6ct/colors/");

// A qt6ct colour scheme: for each colour group a list of the palette's colours in role order.
QPalette readScheme(const QString &name)
{
    QFile file(SchemeFolder + name + QStringLiteral(".conf"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QPalette palette;
    const QList<std::pair<QString, QPalette::ColorGroup>> groups{
        {QStringLiteral("active_colors="), QPalette::Active},
        {QStringLiteral("inactive_colors="), QPalette::Inactive},
        {QStringLiteral("disabled_colors="), QPalette::Disabled}};
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        for (const auto &[key, group] : groups) {
            if (!line.startsWith(key)) {
                continue;
            }
            const QStringList colours = line.mid(key.size()).split(QLatin1Char(','));
            for (int role = 0; role < colours.size() && role < QPalette::NColorRoles; ++role) {
                palette.setColor(group, QPalette::ColorRole(role),
                                 QColor::fromString(colours[role].trimmed()));
            }
        }
    }
    return palette;
}

TColor toTColor(QColor color)
{
    return TColor(color.red()) | TColor(color.green()) << 8 | TColor(color.blue()) << 16;
}

int distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

// How many pixels inside the rectangle are nearer the ink than the paper: the text's own,
// antialiased or not.
int inked(const QImage &image, const QRect &rect, QRgb ink, QRgb paper)
{
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            n += distance(image.pixel(x, y), ink) < distance(image.pixel(x, y), paper) ? 1 : 0;
        }
    }
    return n;
}

} // namespace

class PaletteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void switchReachesEveryWindowAtOnce_data();
    void switchReachesEveryWindowAtOnce();

private:
    QPalette m_original;
    std::unique_ptr<test::ProgramWindows> m_windows;
};

void PaletteTest::initTestCase()
{
    installUiFont();
    m_original = QApplication::palette();
    QVERIFY2(QFile::exists(SchemeFolder + QStringLiteral("darker.conf")),
             "qt6ct's colour schemes are missing: scripts/setup.sh qt6ct installs them");
}

void PaletteTest::init()
{
    m_windows = std::make_unique<test::ProgramWindows>();
    QVERIFY(m_windows->ready);
    test::clickOn(*m_windows->form->btnKey);
    QVERIFY(QTest::qWaitForWindowExposed(m_windows->key.get()));
}

void PaletteTest::cleanup()
{
    QApplication::setPalette(m_original);
    m_windows.reset();
}

void PaletteTest::switchReachesEveryWindowAtOnce_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<bool>("chartKeepsLight");
    // Dark schemes, and a mid-grey one whose window colour is the grey line's own.
    QTest::newRow("darker") << QStringLiteral("darker") << true;
    QTest::newRow("waves") << QStringLiteral("waves") << true;
    QTest::newRow("dusk") << QStringLiteral("dusk") << true;
    // Light ones that keep every line readable.
    QTest::newRow("sand") << QStringLiteral("sand") << false;
    QTest::newRow("simple") << QStringLiteral("simple") << false;
}

void PaletteTest::switchReachesEveryWindowAtOnce()
{
    QFETCH(QString, scheme);
    QFETCH(bool, chartKeepsLight);
    const QPalette palette = readScheme(scheme);
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    const QColor button = palette.color(QPalette::Active, QPalette::Button);
    QVERIFY(base != QColor(Qt::white) || !chartKeepsLight);

    TForm1 &form = *m_windows->form;
    TKeyBox &key = *m_windows->key;
    QSignalSpy redraws(form.Image1, &TImage::canvasRequested);
    QApplication::setPalette(palette);
    // No event loop between the switch and these checks.
    QCOMPARE(redraws.size(), 1);

    // The chart: background, then a box's outline, in the colours it now uses.
    const QRgb window = chartKeepsLight ? qRgb(255, 255, 255) : base.rgb();
    const QRgb windowText = chartKeepsLight ? qRgb(0, 0, 0) : text.rgb();
    const QImage &chart = form.Image1->bitmap();
    const ChartLayout layout = LayoutChart({0, 0, 607, 248});
    QCOMPARE(chart.pixel(0, 0), window);
    QCOMPARE(chart.pixel(layout.boxRight(0) - 1, layout.signTop + 3), windowText);
    // Every line colour that reads on white reads on the chart's window.
    for (const TColor line : ChartLineColors) {
        if (contrastRatio(line, clWhite) >= 3) {
            QVERIFY2(contrastRatio(line, toTColor(QColor(window))) >= 3,
                     qPrintable(QString::number(line, 16)));
        }
    }

    // What is saved as a drawing or printed is on paper, whatever the desktop's colours.
    const VectorPicture drawing = vectorChart(form.shownChart());
    QVERIFY(!drawing.shapes.empty());
    QCOMPARE(std::get<VectorRect>(drawing.shapes.front()),
             VectorRect::filled({0, 0, 607, 248}, 0xFFFFFFFFU));
    int outlines = 0;
    for (const VectorShape &shape : drawing.shapes) {
        if (const auto *box = std::get_if<VectorRect>(&shape); box && box->outline) {
            QCOMPARE(*box->outline, 0xFF000000U);
            ++outlines;
        }
        if (const auto *label = std::get_if<VectorText>(&shape)) {
            QCOMPARE(label->ring, std::optional<std::uint32_t>(0xFF000000U));
            QCOMPARE(label->fill, std::optional<std::uint32_t>(0xFFFFFFFFU));
        }
    }
    QCOMPARE(outlines, 24);

    // The windows take the palette from the events Qt has queued for them, before they next
    // paint. The Key window: its own background is the new button colour, its panels are the
    // chart's window, and their captions are written in the chart's text colour.
    QCoreApplication::sendPostedEvents();
    const QImage legend = key.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(legend.pixel(4, 4), button.rgb());
    const QPoint panel = key.Panel1->geometry().topLeft();
    QCOMPARE(legend.pixel(panel + QPoint(4, 4)), window);
    QCOMPARE(legend.pixel(key.Panel2->geometry().topLeft() + QPoint(4, 4)), window);
    const QRect caption = key.Label0->geometry().translated(panel);
    QVERIFY2(inked(legend, caption, windowText, window) > 20,
             "the caption's text is not in the chart's "
             "text colour");

    // The lists: ticked ones in the text colour, the grey ones in the new grey.
    QCOMPARE(form.lstSigns->palette().color(QPalette::Text), text);
    QCOMPARE(form.lstModes->palette().color(QPalette::Text),
             palette.color(QPalette::Disabled, QPalette::Text));
    const QImage list = form.lstSigns->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(list.pixel(list.width() - 5, list.height() - 5), button.rgb());
}

QTEST_MAIN(PaletteTest)
#include "tst_palette.moc"
