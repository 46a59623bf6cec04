// The chart explained, copied, saved and printed: real mouse moves with the tooltip read back,
// Ctrl+C, Ctrl+P and the chart's context menu by mouse and by keyboard, the file dialog with its
// file types and its failure, and the print dialog writing to a PDF file.
// Run at scale 1 and, as tst_chartactions_scale2, at scale 2.
#include "drawing/ChartDescription.h"
#include "drawing/ChartHitTest.h"
#include "tests/support/ExternalTools.h"
#include "tests/support/Prerequisite.h"
#include "tests/support/TestSupport.h"
#include "tests/support/UserActions.h"
#include "ui/ChartExport.h"
#include "ui/Fonts.h"
#include "ui/StyleSetting.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QProcess>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <span>

namespace {

const ChartLayout Layout = LayoutChart(TRect{0, 0, 607, 248});

// The point a fraction `t` of the way down a line.
QPointF along(const ChartLine &line, double t = 0.5)
{
    const ChartLineEnds ends = LineEnds(Layout, line);
    return {ends.startX + t * (ends.endX - ends.startX),
            ends.startY + t * (ends.endY - ends.startY)};
}

// Where two lines cross.
QPointF crossing(const ChartLine &a, const ChartLine &b)
{
    const ChartLineEnds p = LineEnds(Layout, a);
    const ChartLineEnds q = LineEnds(Layout, b);
    const double d1x = p.endX - p.startX;
    const double d1y = p.endY - p.startY;
    const double d2x = q.endX - q.startX;
    const double d2y = q.endY - q.startY;
    const double t =
        ((q.startX - p.startX) * d2y - (q.startY - p.startY) * d2x) / (d1x * d2y - d1y * d2x);
    return {p.startX + t * d1x, p.startY + t * d1y};
}

QPointF boxMiddle(std::int32_t index, std::int32_t top)
{
    return {(Layout.boxLeft(index) + Layout.boxRight(index)) / 2.0, top + Layout.boxHeight / 2.0};
}

ChartLine rulership(std::int32_t system, std::int32_t sign, std::uint8_t planet, std::int32_t place)
{
    return {ChartLine::Kind::Rulership, system, sign, planet, place};
}

// Answers the modal dialog of that type that `open` brings up with `answer`, once it shows.
template <typename Dialog>
void answerModal(const std::function<void()> &open, const std::function<void(Dialog &)> &answer)
{
    bool answered = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *modal = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (modal && !answered) {
            answered = true;
            answer(*modal);
            // A failed answer leaves the dialog open; closing it ends the wait, not the run.
            QTimer::singleShot(5000, modal, [modal] {
                if (modal->isVisible()) {
                    static_cast<QDialog *>(modal)->reject();
                }
            });
        }
    });
    poll.start(50);
    open();
    QVERIFY(answered);
}

// Puts the whole path in the dialog's name field and accepts it, as Enter there would; typed key
// by key, the field's completer may take the Enter on a loaded machine.
void typeName(QFileDialog &dialog, const QString &path)
{
    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(path);
    static_cast<QDialog &>(dialog).accept();
}

// Counts the tooltip requests that reach a widget. Installed last, it sees each one just before
// the program's own handler, so once the count moves the handler has had its turn.
class ToolTipRequests : public QObject {
public:
    explicit ToolTipRequests(QWidget &widget) { widget.installEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        m_count += event->type() == QEvent::ToolTip;
        return false;
    }

private:
    int m_count = 0;
};

// The PDF's first page as poppler draws it at a low resolution; a null image when it cannot.
QImage pageImage(const QString &pdf)
{
    const QString stem = pdf + QStringLiteral(".page");
    QProcess poppler;
    poppler.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"),
                   QStringLiteral("-singlefile"), pdf, stem});
    poppler.waitForFinished(60000);
    return QImage(stem + QStringLiteral(".png"));
}

} // namespace

class ChartActionsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void hover_data();
    void hover();
    void copy_data();
    void copy();
    void menuByKeyboard_data();
    void menuByKeyboard();
    void save();
    void saveDrawing_data();
    void saveDrawing();
    void saveFails();
    void print_data();
    void print();
    void printCancelled();
    void coloursByKeyboard_data();
    void coloursByKeyboard();
    void choiceSurvivesARestart();
    void greyscalePrintIsBlackAndWhite();

private:
    QPoint inWindow(QPointF onChart) const;
    // The desktop's settings store of this test's own.
    QTemporaryDir m_settings;
    void openMenuWithMouse();
    void choose(const QString &action);
    void checkClipboard();

    std::unique_ptr<TForm1> m_form;
};

void ChartActionsTest::init()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QGuiApplication::clipboard()->clear();
    m_form = std::make_unique<TForm1>();
    m_form->show();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    const int scale = std::max(1, qEnvironmentVariableIntValue("QT_SCALE_FACTOR"));
    QCOMPARE(m_form->Image1->bitmap().devicePixelRatio(), scale);
}

void ChartActionsTest::cleanup()
{
    QToolTip::hideText();
    m_form.reset();
}

QPoint ChartActionsTest::inWindow(QPointF onChart) const
{
    return m_form->Image1->mapTo(m_form.get(), onChart.toPoint());
}

void ChartActionsTest::hover_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QString>("tip");

    const QStringList oneSignEsoteric{"press SignNone", "tick S0", "tick S1", "press RulersNone",
                                      "tick R3"};
    QTest::newRow("a line") << oneSignEsoteric << along(rulership(3, 0, 3, 0), 0.25)
                            << QStringLiteral("Mercury rules Aries — Esoteric");
    QTest::newRow("two crossing lines")
        << oneSignEsoteric << crossing(rulership(3, 0, 3, 0), rulership(3, 1, 2, 0))
        << QStringLiteral("Mercury rules Aries — Esoteric\nVulcan rules Taurus — Esoteric");
    QTest::newRow("one relation under two systems")
        << QStringList{"press SignNone", "tick S7", "press RulersNone", "tick R0", "tick R3"}
        << (along(rulership(0, 7, 6, 0)) + along(rulership(3, 7, 6, 1))) / 2
        << QStringLiteral("Mars rules Scorpio — Ancient/Traditional, Esoteric");
    QTest::newRow("a decanate")
        << QStringList{"press SignNone", "tick S0", "tick D0"}
        << along({ChartLine::Kind::Decanate, 0, 0, 1, 1})
        << QStringLiteral("Sun rules the 2nd decanate of Aries — Chaldean (Sepharial)");
    QTest::newRow("a sign") << QStringList{} << boxMiddle(0, Layout.signTop)
                            << QStringLiteral("Aries — rays 1 (red) and 7 (magenta); takes part");
    QTest::newRow("a non-sacred planet")
        << QStringList{} << boxMiddle(6, Layout.planetTop)
        << QStringLiteral("Mars — ray 6 (light blue); non-sacred; takes part");
    QTest::newRow("a box that takes no part")
        << QStringList{"press PlanetNone"} << boxMiddle(8, Layout.signTop)
        << QStringLiteral("Sagittarius — rays 4 (yellow), 5 (orange) and 6 (light blue); "
                          "takes no part");
    QTest::newRow("empty space") << QStringList{} << QPointF(4, 4) << QString();
    QTest::newRow("between the rows, away from every line")
        << oneSignEsoteric << QPointF(580, 124) << QString();
}

// The mouse rests where a user points; the tooltip names what is there, and the chart is not
// drawn again for it.
void ChartActionsTest::hover()
{
    QFETCH(QStringList, clicks);
    QFETCH(QPointF, at);
    QFETCH(QString, tip);

    test::perform(*m_form, clicks);
    QSignalSpy redraws(m_form->Image1, &TImage::canvasRequested);
    // The last row's tooltip fades out on a timer of Qt's; each row starts with none shown.
    QTRY_VERIFY(!QToolTip::isVisible());
    ToolTipRequests requests(*m_form->Image1);
    QWindow *window = m_form->windowHandle();
    QTest::mouseMove(window, inWindow(at) + QPoint(12, 0));
    QTest::mouseMove(window, inWindow(at));
    if (tip.isEmpty()) {
        // Qt asks for the tooltip once the pointer has rested; the answer is then known.
        QVERIFY(QTest::qWaitFor([&] { return requests.count() > 0; }, 5000));
        QVERIFY2(!QToolTip::isVisible(), qPrintable(QToolTip::text()));
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 5000);
        QCOMPARE(QToolTip::text(), tip);
    }
    QCOMPARE(redraws.count(), 0);
}

void ChartActionsTest::checkClipboard()
{
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    QVERIFY(mime && mime->hasImage() && mime->hasText());
    const QImage copied = qvariant_cast<QImage>(mime->imageData());
    const QImage &bitmap = m_form->Image1->bitmap();
    QCOMPARE(copied.size(), bitmap.size());
    QVERIFY2(copied.convertToFormat(QImage::Format_RGB32) ==
                 bitmap.convertToFormat(QImage::Format_RGB32),
             "the copied image is not the chart");
    QCOMPARE(mime->text(), DescribeRulershipChart(m_form->ticks()));
}

void ChartActionsTest::openMenuWithMouse()
{
    QTest::mouseClick(m_form->windowHandle(), Qt::RightButton, {}, inWindow(QPointF(300, 120)));
}

void ChartActionsTest::choose(const QString &text)
{
    QMenu *menu = m_form->Image1->findChild<QMenu *>();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    const QList<QAction *> actions = menu->actions();
    const auto action = std::find_if(actions.begin(), actions.end(), [&](QAction *a) {
        return a->text().remove(QLatin1Char('&')) == text;
    });
    QVERIFY2(action != actions.end(), qPrintable(text));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(*action).center());
}

void ChartActionsTest::copy_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("Ctrl+C in a list") << QStringLiteral("lstSigns") << false;
    QTest::newRow("Ctrl+C on a button") << QStringLiteral("btnKey") << false;
    QTest::newRow("Ctrl+C on the chart") << QStringLiteral("Image1") << false;
    QTest::newRow("Copy Chart in the menu") << QStringLiteral("lstPlanets") << true;
}

// After a change of ticks, so that the chart copied is the one shown, not the first.
void ChartActionsTest::copy()
{
    QFETCH(QString, focus);
    QFETCH(bool, byMenu);

    test::perform(*m_form, {"tick D1", "tick S3"});
    m_form->findChild<QWidget *>(focus)->setFocus();
    if (byMenu) {
        openMenuWithMouse();
        choose(QStringLiteral("Copy Chart"));
    } else {
        QTest::keyClick(m_form->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    }
    checkClipboard();
}

void ChartActionsTest::menuByKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
}

// Tab reaches the chart; the key opens its menu with its first item highlighted, as screen
// readers need to hear that a menu opened, and Enter copies.
void ChartActionsTest::menuByKeyboard()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);

    m_form->Image1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(m_form->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QMenu *menu = m_form->Image1->findChild<QMenu *>();
    QTRY_VERIFY(menu && menu->isVisible());
    QCOMPARE(menu->activeAction(), menu->actions().constFirst());
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!menu->isVisible());
    checkClipboard();
}

void ChartActionsTest::save()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chart.png"));
    test::perform(*m_form, {"press RulersNone", "tick R3"});
    QString offered;
    answerModal<QFileDialog>(
        [&] {
            openMenuWithMouse();
            choose(QStringLiteral("Save Chart As…"));
        },
        [&](QFileDialog &dialog) {
            offered = QFileInfo(dialog.selectedFiles().value(0)).fileName();
            typeName(dialog, path);
        });
    QCOMPARE(offered, QStringLiteral("quorvane-esoteric.png"));
    const QImage read(path);
    QVERIFY(!read.isNull());
    QVERIFY2(read.convertToFormat(QImage::Format_RGB32) ==
                 m_form->Image1->bitmap().convertToFormat(QImage::Format_RGB32),
             "the saved image is not the chart");
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("chart.png")});
}

// The file type chosen in the dialog's own list, by keyboard, and the name typed decide the
// format; the file written is the drawing the window's chart makes.
void ChartActionsTest::saveDrawing_data()
{
    QTest::addColumn<int>("typeDownSteps"); // how far down the list of types to move
    QTest::addColumn<QString>("typed");     // empty: accept the name offered
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("written");
    QTest::newRow("SVG chosen, name offered")
        << 1 << QString() << QStringLiteral("quorvane-esoteric.svg")
        << QStringLiteral("quorvane-esoteric.svg");
    QTest::newRow("PDF chosen, name offered")
        << 2 << QString() << QStringLiteral("quorvane-esoteric.pdf")
        << QStringLiteral("quorvane-esoteric.pdf");
    QTest::newRow("PDF chosen, a name without suffix")
        << 2 << QStringLiteral("chart") << QStringLiteral("quorvane-esoteric.pdf")
        << QStringLiteral("chart.pdf");
    QTest::newRow("PNG left chosen, an SVG name typed")
        << 0 << QStringLiteral("Chart.SVG") << QStringLiteral("quorvane-esoteric.png")
        << QStringLiteral("Chart.SVG");
}

void ChartActionsTest::saveDrawing()
{
    QFETCH(int, typeDownSteps);
    QFETCH(QString, typed);
    QFETCH(QString, offered);
    QFETCH(QString, written);

    QTemporaryDir dir;
    test::perform(*m_form, {"press RulersNone", "tick R3"});
    QString offeredNow;
    answerModal<QFileDialog>(
        [&] {
            openMenuWithMouse();
            choose(QStringLiteral("Save Chart As…"));
        },
        [&](QFileDialog &dialog) {
            auto *types = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            QVERIFY(types);
            types->setFocus();
            for (int step = 0; step < typeDownSteps; ++step) {
                QTest::keyClick(types, Qt::Key_Down);
            }
            offeredNow = QFileInfo(dialog.selectedFiles().value(0)).fileName();
            typeName(dialog, dir.filePath(typed.isEmpty() ? offeredNow : typed));
        });
    QCOMPARE(offeredNow, offered);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{written});
    QFile file(dir.filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    if (chartFormatOf(written) == ChartFormat::Svg) {
        QCOMPARE(bytes, chartSvg(m_form->shownChart()));
    } else {
        QVERIFY2(bytes.startsWith("%PDF-"), bytes.left(16).constData());
        QVERIFY(test::pdfText(file.fileName()).contains(QStringLiteral("Scorpio")));
    }
}

// The tests run as root too, whom folder permissions do not stop: a folder that is a regular
// file fails for everyone.
void ChartActionsTest::saveFails()
{
    QTemporaryDir dir;
    QFile plain(dir.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString path = dir.filePath(QStringLiteral("plain/chart.png"));
    QString said;
    answerModal<QMessageBox>(
        [&] {
            answerModal<QFileDialog>(
                [&] {
                    openMenuWithMouse();
                    choose(QStringLiteral("Save Chart As…"));
                },
                [&](QFileDialog &dialog) { typeName(dialog, path); });
        },
        [&](QMessageBox &box) {
            said = box.text();
            box.accept();
        });
    QVERIFY2(said.startsWith(QStringLiteral("The chart could not be saved as %1: ")
                                 .arg(QDir::toNativeSeparators(path))),
             qPrintable(said));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("plain")});
}

void ChartActionsTest::print_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("Ctrl+P") << false;
    QTest::newRow("Print Chart in the menu") << true;
}

// With no printer on the machine the desktop's print dialog offers a PDF file; the page holds
// the chart's labels and its caption.
void ChartActionsTest::print()
{
    QFETCH(bool, byMenu);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    test::perform(*m_form, {"tick D0"});
    m_form->lstPlanets->setFocus();
    answerModal<QPrintDialog>(
        [&] {
            if (byMenu) {
                openMenuWithMouse();
                choose(QStringLiteral("Print Chart…"));
            } else {
                QTest::keyClick(m_form->windowHandle(), Qt::Key_P, Qt::ControlModifier);
            }
        },
        [&](QPrintDialog &dialog) {
            auto *file = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
            QVERIFY(file);
            file->setText(path);
            dialog.accept();
        });
    QTRY_VERIFY(QFile::exists(path));
    const QString caption = CaptionRulershipChart(m_form->ticks());
    QString errors;
    const auto info = test::pdfInfo(path, &errors);
    QVERIFY2(info, qPrintable(errors));
    QCOMPARE(info->value(QStringLiteral("Pages")), QStringLiteral("1"));
    QCOMPARE(info->value(QStringLiteral("Title")), caption);
    const QString text = test::pdfText(path).simplified();
    QVERIFY2(text.contains(caption), qPrintable(text));
    // The same page as the chart's PDF from the command line, as poppler draws them.
    const QString rendered = dir.filePath(QStringLiteral("rendered.pdf"));
    const std::optional<TFault> fault =
        writeChart(m_form->shownChart(), QFile::encodeName(rendered), ChartFormat::Pdf);
    QVERIFY2(!fault, fault ? qPrintable(fault->line) : "");
    const QImage page = pageImage(path);
    if (page.isNull() && !test::started(test::missingTool(QStringLiteral("pdftoppm"),
                                                          QStringLiteral("poppler-utils")))) {
        return;
    }
    QVERIFY(!page.isNull());
    const QImage same = pageImage(rendered);
    QCOMPARE(page.size(), same.size());
    // Alike but for the edges of a glyph: the two may place it a fraction of a dot apart.
    QStringList apart;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor a = page.pixelColor(x, y);
            const QColor b = same.pixelColor(x, y);
            if (std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                          std::abs(a.blue() - b.blue())}) > 64) {
                apart << QStringLiteral("(%1, %2)").arg(x).arg(y);
            }
        }
    }
    QVERIFY2(apart.isEmpty(), qPrintable(apart.join(QLatin1Char(' '))));
    for (const auto &names : {std::span<const std::string_view>(SignNames),
                              std::span<const std::string_view>(PlanetNames)}) {
        for (const std::string_view label : names) {
            QVERIFY2(text.contains(toQString(label)), qPrintable(text));
        }
    }
}

// Print to File offers the name Save offers, as a PDF in the documents folder (home when there
// is none), on every platform: Qt's own choice is "print.pdf" on X11 and the bare home folder,
// a folder, elsewhere.
void ChartActionsTest::printCancelled()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString offered =
        QDir(QFileInfo(documents).isDir() ? documents : QDir::homePath())
            .filePath(chartFileName(m_form->shownSelection(), ChartFormat::Pdf));
    answerModal<QPrintDialog>(
        [&] { QTest::keyClick(m_form->windowHandle(), Qt::Key_P, Qt::ControlModifier); },
        [&](QPrintDialog &dialog) {
            auto *file = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
            QVERIFY(file);
            QCOMPARE(file->text(), offered);
            file->setText(path);
            dialog.reject();
        });
    QVERIFY(QDir(dir.path()).isEmpty());
}

Q_DECLARE_METATYPE(ChartStyle)

void ChartActionsTest::coloursByKeyboard_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<ChartStyle>("style");
    QTest::newRow("Distinct Colours") << 1 << ChartStyle::Distinct;
    QTest::newRow("Black and White") << 2 << ChartStyle::Mono;
    QTest::newRow("Original again") << 0 << ChartStyle::Original;
}

// The menu key, then Up round to Colours, Right into it, Down to the entry and Enter: the chart
// is drawn afresh in the style, the entry is ticked the next time, and the desktop's store keeps
// it.
void ChartActionsTest::coloursByKeyboard()
{
    QFETCH(int, entry);
    QFETCH(ChartStyle, style);
    if (style == ChartStyle::Original) {
        m_form->setChartStyle(ChartStyle::Mono);
    }
    const auto openColours = [this] {
        m_form->Image1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(m_form->windowHandle(), Qt::Key_Menu);
        QMenu *menu = m_form->Image1->findChild<QMenu *>();
        QTRY_VERIFY(menu && menu->isVisible());
        QTest::keyClick(menu, Qt::Key_Up);
        QCOMPARE(menu->activeAction()->text(), QStringLiteral("C&olours"));
        QTest::keyClick(menu, Qt::Key_Right);
        QTRY_VERIFY(menu->activeAction()->menu()->isVisible());
    };
    openColours();
    QMenu *colours = m_form->Image1->findChild<QMenu *>()->activeAction()->menu();
    for (int step = 0; step < entry; ++step) {
        QTest::keyClick(colours, Qt::Key_Down);
    }
    QTest::keyClick(colours, Qt::Key_Return);
    QTRY_VERIFY(!colours->isVisible());

    QCOMPARE(m_form->chartStyle(), style);
    QCOMPARE(m_form->shownChart().style, style);
    QVERIFY(m_form->Image1->bitmap().convertToFormat(QImage::Format_RGB32) ==
            chartBitmap(m_form->shownChart()).convertToFormat(QImage::Format_RGB32));
    QCOMPARE(rememberedStyle(), style);
    QVERIFY(QFile::exists(m_settings.filePath(QStringLiteral("Quorvane/Quorvane.conf"))));
    openColours();
    QVERIFY(colours->actions().at(entry)->isChecked());
    QTest::keyClick(colours, Qt::Key_Escape);
    QTest::keyClick(m_form->Image1->findChild<QMenu *>(), Qt::Key_Escape);
}

// The program's own start-up, run twice with a settings store of the test's own: the style the
// first run chose is the chart's, the menu's and the Key's in the second; the lists start afresh.
void ChartActionsTest::choiceSurvivesARestart()
{
    QTemporaryDir store;
    for (const char *script : {"choose", "check"}) {
        QProcess session;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), store.path());
        environment.insert(QStringLiteral("STYLE_SESSION"), QLatin1String(script));
        session.setProcessEnvironment(environment);
        session.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        session.start(QStringLiteral(STYLE_SESSION), {});
        QVERIFY(session.waitForFinished(60000));
        QCOMPARE(session.exitStatus(), QProcess::NormalExit);
        QVERIFY2(session.exitCode() == 0, script);
    }
    QFile settings(store.filePath(QStringLiteral("Quorvane/Quorvane.conf")));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QVERIFY(settings.readAll().contains("mono"));
}

// Greys chosen in the print dialog give the black and white chart, whatever the window shows.
void ChartActionsTest::greyscalePrintIsBlackAndWhite()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    m_form->setChartStyle(ChartStyle::Distinct);
    answerModal<QPrintDialog>(
        [&] { QTest::keyClick(m_form->windowHandle(), Qt::Key_P, Qt::ControlModifier); },
        [&](QPrintDialog &dialog) {
            auto *file = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
            auto *greys = dialog.findChild<QRadioButton *>(QStringLiteral("grayscale"));
            QVERIFY(file && greys);
            file->setText(path);
            greys->click();
            dialog.accept();
        });
    QTRY_VERIFY(QFile::exists(path));
    const QImage page = pageImage(path);
    if (page.isNull() && !test::started(test::missingTool(QStringLiteral("pdftoppm"),
                                                          QStringLiteral("poppler-utils")))) {
        return;
    }
    QVERIFY(!page.isNull());
    ChartView mono = m_form->shownChart();
    mono.style = ChartStyle::Mono;
    const QString rendered = dir.filePath(QStringLiteral("mono.pdf"));
    const std::optional<TFault> fault =
        writeChart(mono, QFile::encodeName(rendered), ChartFormat::Pdf);
    QVERIFY2(!fault, fault ? qPrintable(fault->line) : "");
    const QImage same = pageImage(rendered);
    QCOMPARE(page.size(), same.size());
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor a = page.pixelColor(x, y);
            QVERIFY2(a.red() == a.green() && a.green() == a.blue(),
                     qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            QVERIFY2(std::abs(a.red() - same.pixelColor(x, y).red()) <= 64,
                     qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    installUiFont();
    ChartActionsTest test;
    return test::exitCode(QTest::qExec(&test, argc, argv));
}

#include "tst_chartactions.moc"
