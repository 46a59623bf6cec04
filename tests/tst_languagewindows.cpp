// Each language the program speaks, as its users meet it: the three windows with no text cut
// off and the chart's labels inside their boxes on screens of ratio 1, 1.5 and 2; the usage and
// the chart in words from the command line in that language; and the language's names of signs
// and systems taken on the command line as the English ones are.
#include "drawing/ChartDescription.h"
#include "drawing/Drawing.h"
#include "drawing/SelectionRules.h"
#include "drawing/TableNames.h"
#include "tests/support/CutItems.h"
#include "tests/support/DeviceBoxes.h"
#include "tests/support/OffscreenScreens.h"
#include "tests/support/Prerequisite.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ProgramWindows.h"
#include "tests/support/TestSupport.h"
#include "tests/support/UserActions.h"
#include "ui/CommandLine.h"
#include "ui/Fonts.h"
#include "ui/Language.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <cmath>

namespace {

using test::device;
using test::DeviceBox;
using test::deviceBoxes;

constexpr std::array<double, 3> ScreenRatios{1, 1.5, 2};

// The languages there are translations for, English and the test's own made-up one apart.
QStringList languages()
{
    QStringList codes = TLanguage::available();
    codes.removeAll(TLanguage::English);
    codes.removeAll(QStringLiteral(PSEUDO_LANGUAGE));
    return codes;
}

// A few names of a language and the English names they stand for, as a user types them: whole,
// begun, in another case, without their accents.
struct Names {
    const char *code;
    const char *signs;
    const char *englishSigns;
    const char *systems;
    const char *englishSystems;
};

constexpr std::array LanguageNames{
    Names{"de", "Widder,löwe,Steinb,fische", "aries,leo,capricorn,pisces",
          "esoterisch,HIERARCHISCH", "esoteric,hierarchical"},
    Names{"es", "escorpio,Géminis,acuario", "scorpio,gemini,aquarius", "jerarquico,exoterico-dk",
          "hierarchical,exoteric-dk"},
    Names{"fr", "bélier,Poissons,gemeaux", "aries,pisces,gemini", "ésotérique,ancien",
          "esoteric,ancient"},
    Names{"hi", "मेष,तुला,मीन", "aries,libra,pisces", "गूढ़,पदानुक्रमिक", "esoteric,hierarchical"},
    Names{"it", "ariete,bilancia,pesci", "aries,libra,pisces", "gerarchico,essoterico-moderno",
          "hierarchical,exoteric-modern"},
    Names{"nl", "ram,maagd,steenbok", "aries,virgo,capricorn", "oud,esoterisch",
          "ancient,esoteric"},
    Names{"pt_BR", "áries,leao,Peixes", "aries,leo,pisces", "hierárquico,antigo",
          "hierarchical,ancient"},
    Names{"ru", "овен,ВЕСЫ,рыб", "aries,libra,pisces", "эзотерический,иерарх",
          "esoteric,hierarchical"},
    Names{"tr", "koç,ikizler,balik", "aries,gemini,pisces", "ezoterik,antik", "esoteric,ancient"},
    Names{"zh_CN", "白羊座,天秤,双鱼座", "aries,libra,pisces", "秘传,层级",
          "esoteric,hierarchical"},
};

const Names *namesOf(const QString &code)
{
    const auto found =
        std::find_if(LanguageNames.begin(), LanguageNames.end(),
                     [&](const Names &names) { return code == QLatin1String(names.code); });
    return found == LanguageNames.end() ? nullptr : &*found;
}

// Arguments as the program gets them: each one's UTF-8 bytes.
QStringList arguments(const QStringList &words)
{
    QStringList bytes{QStringLiteral("quorvane")};
    for (const QString &word : words) {
        bytes << QString::fromLatin1(word.toUtf8());
    }
    return bytes;
}

// The boxes of a chart drawn without stripes whose label touches the outline (a label that the
// box cuts off is drawn up to it), or that show no label at all.
QStringList labelsNotInside(const QImage &bitmap, double ratio, const QSize &chart)
{
    QStringList faults;
    const QRgb text = test::rgb(clWindowText);
    const QRgb inside = test::rgb(clWhite);
    const QList<DeviceBox> boxes = deviceBoxes(ratio, chart);
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        const DeviceBox &b = boxes[i];
        const QString &label = TableName(i < 12 ? NameTable::SignLabels : NameTable::PlanetLabels,
                                         static_cast<std::size_t>(i % 12));
        int labelPixels = 0;
        bool touches = false;
        for (int y = b.top + b.band; y < b.top + b.height - b.band; ++y) {
            for (int x = b.left + b.band; x < b.left + b.width - b.band; ++x) {
                const int fromEdge = std::min(std::min(x - b.left, b.left + b.width - 1 - x),
                                              std::min(y - b.top, b.top + b.height - 1 - y));
                const QRgb pixel = bitmap.pixel(x, y);
                touches = touches || (fromEdge == b.band && pixel != inside);
                labelPixels += fromEdge > b.band && pixel == text ? 1 : 0;
            }
        }
        if (touches || labelPixels < 10 * ratio) {
            faults << label;
        }
    }
    return faults;
}

test::ProgramRun run(const QStringList &arguments)
{
    return test::runProgram(QStringLiteral(QUORVANE_PROGRAM), arguments);
}

// A language in a script that the program's face lacks needs a face of its own installed.
QString faceMissingFor(const QString &code)
{
    struct Needed {
        const char *code;
        QFontDatabase::WritingSystem script;
        const char *package;
    };
    for (const Needed &needed :
         {Needed{"zh_CN", QFontDatabase::SimplifiedChinese, "fonts-noto-cjk"},
          Needed{"hi", QFontDatabase::Devanagari, "fonts-noto-core"}}) {
        if (code == QLatin1String(needed.code) &&
            QFontDatabase::families(needed.script).isEmpty()) {
            return QStringLiteral("no face writes %1: scripts/setup.sh %2 installs one")
                .arg(code, QLatin1String(needed.package));
        }
    }
    return {};
}

} // namespace

class LanguageWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowsAndLabelsFit_data();
    void windowsAndLabelsFit();
    void commandLineSpeaksIt_data();
    void commandLineSpeaksIt();
    void namesTakenAsTheEnglishOnes_data();
    void namesTakenAsTheEnglishOnes();
    void qtsDialogsSpeakIt_data();
    void qtsDialogsSpeakIt();

private:
    // Installs the language's translations for one test; they go with it.
    std::unique_ptr<TLanguage> speak(const QString &code);
};

void LanguageWindowsTest::initTestCase()
{
    test::dropRaiseWarnings();
    QCOMPARE(QGuiApplication::screens().size(), qsizetype(ScreenRatios.size()));
    QVERIFY2(!languages().isEmpty(),
             qPrintable(QStringLiteral("no translation in %1").arg(TLanguage::folder())));
    installUiFont();
}

std::unique_ptr<TLanguage> LanguageWindowsTest::speak(const QString &code)
{
    auto language = std::make_unique<TLanguage>();
    language->choose(code);
    language->install();
    return language;
}

void LanguageWindowsTest::windowsAndLabelsFit_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("screen");
    for (const QString &code : languages()) {
        for (std::size_t s = 0; s < ScreenRatios.size(); ++s) {
            QTest::newRow(qPrintable(QStringLiteral("%1 at %2").arg(code).arg(ScreenRatios.at(s))))
                << code << static_cast<int>(s);
        }
    }
}

// On the screen of each ratio: no caption, button, group title or list item cut off in the main
// window, the About box or the Key window; and with no box striped, each chart label drawn
// whole, clear of its box's outline.
void LanguageWindowsTest::windowsAndLabelsFit()
{
    QFETCH(QString, code);
    QFETCH(int, screen);
    if (!test::started(faceMissingFor(code))) {
        return;
    }
    const std::unique_ptr<TLanguage> language = speak(code);
    QCOMPARE(language->code(), code);
    test::ProgramWindows windows;
    QVERIFY(windows.ready);
    windows.about->show();
    windows.key->show();
    QScreen *target = QGuiApplication::screens().at(screen);
    for (QWidget *window :
         {static_cast<QWidget *>(windows.form.get()), static_cast<QWidget *>(windows.about.get()),
          static_cast<QWidget *>(windows.key.get())}) {
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->windowHandle()->setScreen(target);
        QCOMPARE(window->devicePixelRatioF(), ScreenRatios.at(static_cast<std::size_t>(screen)));
    }
    const QStringList cutOff = test::cutTexts(windows);
    QVERIFY2(cutOff.isEmpty(), qPrintable(cutOff.join(QLatin1Char('\n'))));

    test::perform(*windows.form, {QStringLiteral("press PlanetNone")});
    const QImage &bitmap = windows.form->Image1->bitmap();
    QCOMPARE(bitmap.devicePixelRatio(), ScreenRatios.at(static_cast<std::size_t>(screen)));
    const QStringList outside =
        labelsNotInside(bitmap, bitmap.devicePixelRatio(), windows.form->Image1->size());
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1Char('\n'))));
}

void LanguageWindowsTest::commandLineSpeaksIt_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : languages()) {
        QTest::newRow(qPrintable(code)) << code;
    }
}

// The program run with --language gives its usage and the chart in words in that language: the
// usage begins with the language's own words for it, and the words are the language's
// description of the chart, which names the signs as the language does.
void LanguageWindowsTest::commandLineSpeaksIt()
{
    QFETCH(QString, code);
    const test::ProgramRun help =
        run({QStringLiteral("--language"), code, QStringLiteral("--help")});
    const test::ProgramRun words =
        run({QStringLiteral("--language"), code, QStringLiteral("--describe")});
    const test::ProgramRun english = run({QStringLiteral("--describe")});
    QCOMPARE(help.exitCode, 0);
    QCOMPARE(words.exitCode, 0);
    QCOMPARE(english.exitCode, 0);
    const QString wordsOut = QString::fromUtf8(words.out);

    const std::unique_ptr<TLanguage> language = speak(code);
    const QString usage = readCommandLine(arguments({QStringLiteral("--help")})).out;
    QVERIFY(!usage.startsWith(QLatin1String("Usage:")));
    QCOMPARE(QString::fromUtf8(help.out), usage);
    const QString described = DescribeRulershipChart(StartSelection().chart) + QLatin1Char('\n');
    QCOMPARE(wordsOut, described);
    QVERIFY(words.out != english.out);
    for (const QString &sign : TableNames(NameTable::Signs)) {
        QVERIFY2(wordsOut.contains(sign), qPrintable(sign));
    }
}

void LanguageWindowsTest::namesTakenAsTheEnglishOnes_data()
{
    commandLineSpeaksIt_data();
}

// The language's names, whole or begun, with or without their accents and in any case, pick
// the signs and systems that the English names pick; a list may mix the two.
void LanguageWindowsTest::namesTakenAsTheEnglishOnes()
{
    QFETCH(QString, code);
    const Names *names = namesOf(code);
    QVERIFY2(names, "the test has no names of this language");
    const std::unique_ptr<TLanguage> language = speak(code);
    const auto steps = [](const char *signs, const char *systems) {
        const CommandLine line = readCommandLine(arguments(
            {QStringLiteral("--describe"), QStringLiteral("--signs"), QString::fromUtf8(signs),
             QStringLiteral("--systems"), QString::fromUtf8(systems)}));
        std::vector<std::vector<std::size_t>> items;
        if (line.render) {
            for (const SelectionStep &step : line.render->steps) {
                items.push_back(step.items);
            }
        }
        return std::pair{items, line.fault ? line.fault->line : QString()};
    };
    const auto [translated, translatedError] = steps(names->signs, names->systems);
    const auto [english, englishError] = steps(names->englishSigns, names->englishSystems);
    QVERIFY2(translatedError.isEmpty(), qPrintable(translatedError));
    QVERIFY2(englishError.isEmpty(), qPrintable(englishError));
    QCOMPARE(translated.size(), std::size_t(2));
    QCOMPARE(translated, english);
    const std::string mixed = std::string(names->signs) + "," + "sagittarius";
    const auto [both, bothError] = steps(mixed.c_str(), names->englishSystems);
    QVERIFY2(bothError.isEmpty(), qPrintable(bothError));
    QCOMPARE(both.front().back(), std::size_t(8));
}

void LanguageWindowsTest::qtsDialogsSpeakIt_data()
{
    commandLineSpeaksIt_data();
}

// Qt's own dialogs (files, printing, a message's buttons) speak the language through Qt's
// translations, where Qt has one: for Hindi it has none.
void LanguageWindowsTest::qtsDialogsSpeakIt()
{
    QFETCH(QString, code);
    const QString qts = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const bool qtHasIt = code != QLatin1String("hi");
    if (!test::started(
            !qtHasIt || QFile::exists(QDir(qts).filePath(QStringLiteral("qtbase_%1.qm").arg(code)))
                ? QString()
                : QStringLiteral("Qt's translations are missing: scripts/setup.sh "
                                 "qt6-translations-l10n installs them"))) {
        return;
    }
    const std::unique_ptr<TLanguage> language = speak(code);
    const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    const QString cancel = buttons.button(QDialogButtonBox::Cancel)->text();
    QCOMPARE(cancel != QLatin1String("Cancel"), qtHasIt);
}

int main(int argc, char *argv[])
{
    QTemporaryDir folder;
    if (!test::useOffscreenScreens(folder, ScreenRatios)) {
        return 1;
    }
    QApplication application(argc, argv);
    LanguageWindowsTest test;
    return test::exitCode(QTest::qExec(&test, argc, argv));
}

#include "tst_languagewindows.moc"
