// The program in the made-up language of the tests, where every translated text stands within
// ‹ › and is a third longer than the English: on the running windows, in what a screen reader
// is given, in the tooltips, the menu and the chart, and in the command line's output, a word
// outside the markers escaped translation, and a text that its box cuts off is a layout that a
// longer language will break.
#include "platform/widgets/accessibility/Announcement.h"
#include "tests/support/CutItems.h"
#include "tests/support/Prerequisite.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ProgramWindows.h"
#include "tests/support/SvgChart.h"
#include "tests/support/TestSupport.h"
#include "tests/support/UserActions.h"
#include "translations/PseudoLanguage.h"
#include "ui/ChartExport.h"
#include "ui/Credits.h"
#include "ui/Fonts.h"
#include "ui/Language.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QToolTip>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

const QString Code = QStringLiteral(PSEUDO_LANGUAGE);

// The words of `text` that the pseudo-language did not write: outside every pair of markers, or
// within them but with a letter it would have accented (an English word put into a translated
// sentence), unless `allowed` names them (a name typed on the command line, the C library's
// reason). Empty when every word is the pseudo-language's.
QStringList untranslated(const QString &text, const QSet<QString> &allowed = {})
{
    const QString plain = QString::fromLatin1(PseudoAccented);
    QStringList found;
    int depth = 0;
    QString word;
    bool english = false;
    const auto endWord = [&] {
        if (!word.isEmpty() && (depth == 0 || english) && !allowed.contains(word)) {
            found << word;
        }
        word.clear();
        english = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!c.isLetter()) {
            endWord();
            depth += c == QChar(PseudoOpen) ? 1 : c == QChar(PseudoClose) ? -1 : 0;
            continue;
        }
        word += c;
        english = english || plain.contains(c);
    }
    endWord();
    return found;
}

// Qt's own parts of a control (a list's scroll bars) speak Qt's words, from Qt's translations.
bool qtsOwn(const QObject *object)
{
    for (; object; object = object->parent()) {
        if (qobject_cast<const QScrollBar *>(object)) {
            return true;
        }
    }
    return false;
}

// What a screen reader is given of a window and everything in it.
void spoken(QAccessibleInterface *accessible, QStringList &texts)
{
    if (!accessible || qtsOwn(accessible->object())) {
        return;
    }
    for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description}) {
        texts << accessible->text(kind);
    }
    for (int i = 0; i < accessible->childCount(); ++i) {
        spoken(accessible->child(i), texts);
    }
}

// What the window shows: its title, captions, buttons, group titles, list items and tooltips.
void shown(const QWidget &window, QStringList &texts)
{
    texts << window.windowTitle();
    for (const QWidget *widget : window.findChildren<const QWidget *>()) {
        texts << widget->toolTip();
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            texts << label->text();
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            texts << button->text();
        } else if (const auto *group = qobject_cast<const QGroupBox *>(widget)) {
            texts << group->title();
        } else if (const auto *list = qobject_cast<const QListWidget *>(widget)) {
            for (int row = 0; row < list->count(); ++row) {
                texts << list->item(row)->text();
            }
        }
    }
}

// Each text that has words the pseudo-language did not write, with those words; the addresses
// of the About box's links are the same in every language.
QStringList escaped(const QStringList &texts, const QSet<QString> &allowed = {})
{
    QStringList found;
    for (const QString &text : texts) {
        if (text == QLatin1String(MailAddress) || text == QLatin1String(WebsiteAddress)) {
            continue;
        }
        if (const QStringList words = untranslated(text, allowed); !words.isEmpty()) {
            found << QStringLiteral("%1 in \"%2\"").arg(words.join(QLatin1Char(' ')), text);
        }
    }
    return found;
}

// The command line's lines without what is the same in every language: the program's name
// before a message, and in the usage each option's own syntax before its description.
QStringList words(const QString &output)
{
    static const QRegularExpression syntax(
        QStringLiteral("^(quorvane: |  -[a-z], --[a-z]+ +|      --[a-z]+( [A-Z]+)? +)"));
    QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString &line : lines) {
        line.remove(syntax);
    }
    return {lines.join(QLatin1Char('\n'))};
}

} // namespace

class PseudoLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowsShowAndSpeakOnlyTranslatedWords();
    void noTextIsCutOff();
    void tooltipsAndAnnouncementsAreTranslated();
    void chartIsTranslated();
    void commandLineIsTranslated_data();
    void commandLineIsTranslated();

private:
    TLanguage m_language;
    std::unique_ptr<test::ProgramWindows> m_windows;
};

void PseudoLanguageTest::initTestCase()
{
    test::dropRaiseWarnings();
    installUiFont();
    m_language.choose(Code);
    QVERIFY2(
        m_language.code() == Code,
        qPrintable(QStringLiteral("the pseudo-language is not in %1").arg(TLanguage::folder())));
    m_language.install();
    m_windows = std::make_unique<test::ProgramWindows>();
    QVERIFY(m_windows->ready);
    // As when a screen reader starts: the chart's parts and the announcements are made for it.
    QAccessible::setActive(true);
    m_windows->key->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_windows->key.get()));
}

void PseudoLanguageTest::windowsShowAndSpeakOnlyTranslatedWords()
{
    QStringList texts;
    for (QWidget *window : {static_cast<QWidget *>(m_windows->form.get()),
                            static_cast<QWidget *>(m_windows->about.get()),
                            static_cast<QWidget *>(m_windows->key.get())}) {
        shown(*window, texts);
        spoken(QAccessible::queryAccessibleInterface(window), texts);
    }
    const auto *menu = m_windows->form->Image1->findChild<QMenu *>();
    QVERIFY(menu);
    texts << menu->accessibleName();
    spoken(QAccessible::queryAccessibleInterface(const_cast<QMenu *>(menu)), texts);
    for (const QAction *action : menu->actions()) {
        texts << action->text();
    }
    QVERIFY2(texts.size() > 100, "too few texts found to judge");
    const QStringList found = escaped(texts);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void PseudoLanguageTest::noTextIsCutOff()
{
    const QStringList cutOff = test::cutTexts(*m_windows);
    QVERIFY2(cutOff.isEmpty(), qPrintable(cutOff.join(QLatin1Char('\n'))));
}

// Pointing at a box and at a line, and an action that changes other ticks.
void PseudoLanguageTest::tooltipsAndAnnouncementsAreTranslated()
{
    TForm1 &form = *m_windows->form;
    // Tooltips show over the active window.
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QStringList texts;
    // The first sign's box, then the middle of the Sun's three lines to Leo.
    for (const QPoint onChart : {QPoint(40, 35), QPoint(250, 120)}) {
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        const QPoint at = form.Image1->mapTo(&form, onChart);
        QTest::mouseMove(form.windowHandle(), at + QPoint(12, 0));
        QTest::mouseMove(form.windowHandle(), at);
        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 5000);
        texts << QToolTip::text();
    }
    QVERIFY(test::play(form, *test::parseAction(QStringLiteral("press RulersNone"))));
    auto *announcement = form.findChild<TAnnouncement *>();
    QVERIFY(announcement);
    const QString announced =
        QAccessible::queryAccessibleInterface(announcement)->text(QAccessible::Name);
    QVERIFY2(!announced.isEmpty(), "the action announced nothing");
    texts << announced;
    const QStringList found = escaped(texts);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

// The chart's labels as another program reads them: the real text of its SVG drawing, with
// its caption and its description in words.
void PseudoLanguageTest::chartIsTranslated()
{
    const test::SvgChart chart = test::readSvg(chartSvg(m_windows->form->shownChart()));
    QVERIFY2(chart.problems.isEmpty(), qPrintable(chart.problems.join(QLatin1Char('\n'))));
    QStringList texts{chart.title, chart.description};
    for (const test::SvgText &label : chart.texts) {
        texts << label.words;
    }
    // Each box's label, the title and the description.
    QCOMPARE(texts.size(), 24 + 2);
    const QStringList found = escaped(texts);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void PseudoLanguageTest::commandLineIsTranslated_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<int>("exitCode");
    const auto row = [](const char *tag, const QString &arguments, int exitCode,
                        const QStringList &variables = {}) {
        QTest::newRow(tag) << (QStringList{QStringLiteral("--language"), Code} +
                               arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                           << variables << exitCode;
    };
    row("the usage", QStringLiteral("--help"), 0);
    row("the chart in words", QStringLiteral("--describe --systems all"), 0);
    row("decanates in words", QStringLiteral("--describe --decanates chaldean"), 0);
    row("no lines", QStringLiteral("--describe --systems none"), 0);
    row("an unknown option", QStringLiteral("--describe --bogus"), 2);
    row("a name of several", QStringLiteral("--describe --signs s"), 2);
    row("a name of none", QStringLiteral("--describe --decanates bogus"), 2);
    row("an unknown suffix", QStringLiteral("--render chart.jpg"), 2);
    row("an option that does not apply", QStringLiteral("--describe --scale 2"), 2);
    row("a file that cannot be written", QStringLiteral("--render /nonexistent/chart.png"), 1);
    row("no display", QString(), 1, {QStringLiteral("QT_QPA_PLATFORM=xcb")});
    // The desktop's language, where no --language is given; a wrong --language is told in it.
    QTest::newRow("the desktop's language") << QStringList{QStringLiteral("--describe")}
                                            << QStringList{QStringLiteral("LANGUAGE=") + Code} << 0;
    QTest::newRow("a wrong --language, told in the desktop's")
        << QStringList{QStringLiteral("--language"), QStringLiteral("ja"),
                       QStringLiteral("--describe")}
        << QStringList{QStringLiteral("LANGUAGE=") + Code} << 2;
}

void PseudoLanguageTest::commandLineIsTranslated()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, variables);
    QFETCH(int, exitCode);
    const test::ProgramRun result = test::runProgram(QStringLiteral(QUORVANE_PROGRAM), arguments,
                                                     test::withoutDisplay(variables));
    QCOMPARE(result.exitCode, exitCode);
    const QString said =
        exitCode == 0 ? QString::fromUtf8(result.out) : result.errorLines.join(QLatin1Char('\n'));
    QVERIFY2(!said.trimmed().isEmpty(), "the program said nothing");
    // What the line echoes or names as it is in every language: the values given, the options'
    // names and syntax, the languages' codes, and the C library's reason.
    QSet<QString> allowed;
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    for (const QString &source : arguments + variables +
                                     QStringList{QString::fromLocal8Bit(std::strerror(ENOENT)),
                                                 TLanguage::available().join(QLatin1Char(' '))}) {
        for (const QRegularExpressionMatch &match : word.globalMatch(source)) {
            allowed.insert(match.captured());
        }
    }
    for (const char *name : {"help", "version", "render", "format", "describe", "signs", "planets",
                             "systems", "decanates", "scale", "language", "FILE", "FORMAT", "LIST",
                             "NAME", "N", "CODE", "all", "none"}) {
        allowed.insert(QString::fromLatin1(name));
    }
    const QStringList found = escaped(words(said), allowed);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

QTEST_MAIN(PseudoLanguageTest)
#include "tst_pseudolanguage.moc"
