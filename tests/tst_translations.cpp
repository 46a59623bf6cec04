// The translations as lupdate and lrelease meet them: every Qt Linguist file in the repository
// is what lupdate makes of the sources now (no word added, none dropped), the pseudo-language's
// is what its generator makes of that, and every language is complete: no entry unfinished or
// empty, every placeholder and accelerator of the English kept, every file built; and each
// language keeps the words its style sheet chose for the program's terms.
#include "tests/support/ExternalTools.h"
#include "tests/support/Prerequisite.h"
#include "tests/support/ProgramRun.h"
#include "translations/PseudoLanguage.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>

namespace {

const QString Sources = QStringLiteral(TRANSLATIONS_SOURCE_DIR);
const QString Built = QStringLiteral(BUILT_TRANSLATIONS);
const QString Pseudo = QStringLiteral("quorvane_" PSEUDO_LANGUAGE ".ts");

QStringList tsFiles()
{
    return QDir(Sources).entryList({QStringLiteral("quorvane_*.ts")}, QDir::Files, QDir::Name);
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One message of a file as a translator sees it.
struct Message {
    QString context;
    QString source;
    QString type; // the translation's: "unfinished", "vanished", "obsolete" or none
    QStringList forms;
};

QList<Message> messages(const QByteArray &ts)
{
    QList<Message> found;
    QXmlStreamReader reader(ts);
    QString context;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) {
            continue;
        }
        if (reader.name() == QLatin1String("name")) {
            context = reader.readElementText();
        } else if (reader.name() == QLatin1String("message")) {
            found.push_back({context, {}, {}, {}});
        } else if (reader.name() == QLatin1String("source")) {
            found.back().source = reader.readElementText();
        } else if (reader.name() == QLatin1String("translation")) {
            found.back().type = reader.attributes().value(QLatin1String("type")).toString();
            if (reader.readNext() == QXmlStreamReader::Characters && !reader.isWhitespace()) {
                found.back().forms.push_back(reader.text().toString());
            }
        } else if (reader.name() == QLatin1String("numerusform")) {
            found.back().forms.push_back(reader.readElementText());
        }
    }
    return found;
}

// Each message of a Qt Linguist file as "context: source".
QSet<QString> keys(const QString &path)
{
    QSet<QString> keys;
    for (const Message &message : messages(contents(path))) {
        keys.insert(message.context + QLatin1String(": ") + message.source);
    }
    return keys;
}

QSet<QString> placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(L?[1-9][0-9]?|n)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text)) {
        found.insert(match.captured());
    }
    return found;
}

bool hasAccelerator(const QString &text)
{
    return text.contains(QRegularExpression(QStringLiteral("&[^&\\s]")));
}

// What is wrong with one translated message, or nothing.
QString faultOf(const Message &message)
{
    if (!message.type.isEmpty()) {
        return message.type;
    }
    if (message.forms.isEmpty() ||
        std::any_of(message.forms.begin(), message.forms.end(),
                    [](const QString &form) { return form.trimmed().isEmpty(); })) {
        return QStringLiteral("empty");
    }
    for (const QString &form : message.forms) {
        QSet<QString> expected = placeholders(message.source);
        // A plural form may leave the number out ("one sign"), but not stand for another.
        QSet<QString> given = placeholders(form);
        if (message.forms.size() > 1) {
            expected.remove(QStringLiteral("%n"));
            given.remove(QStringLiteral("%n"));
        }
        if (given != expected) {
            return QStringLiteral("placeholders differ in \"%1\"").arg(form);
        }
        if (hasAccelerator(form) != hasAccelerator(message.source)) {
            return QStringLiteral("accelerator differs in \"%1\"").arg(form);
        }
    }
    return {};
}

// The English words of each term of a style sheet, as the sources write them. "tick" is not
// "untick", and "rules" is the verb of a pattern, not the window's rules.
struct Term {
    const char *name;
    const char *english;
};

constexpr std::array Terms{
    Term{"chart", R"(\bcharts?\b)"},
    Term{"rulership", R"(\brulerships?\b)"},
    Term{"ray", R"(\brays?\b)"},
    Term{"decanate", R"(\bdecanates?\b)"},
    Term{"sacred", R"(\bsacred\b)"},
    Term{"tick", R"(\bti(ck|cks|cked|cking)\b)"},
    Term{"untick", R"(\bunti(ck|cks|cked|cking)\b)"},
    Term{"rules", R"(^%1 rules )"},
};

// The source of the message that joins a sign or a decanate to its ruler.
const QString Pair = QStringLiteral("%1 to %2");

QRegularExpression pattern(const QString &text)
{
    return QRegularExpression(text, QRegularExpression::CaseInsensitiveOption |
                                        QRegularExpression::UseUnicodePropertiesOption);
}

// A language's style sheet, translations/quorvane_CODE.style: for each term the pattern that
// its translation matches wherever the English has the term, the whole translation of a pair,
// and what no translation says. Lines are "name = value"; # begins a comment.
struct StyleSheet {
    QHash<QString, QRegularExpression> terms;
    QString pair;
    QList<QRegularExpression> avoided;
    QStringList faults; // what the file lacks or gets wrong
};

StyleSheet styleSheet(const QByteArray &text)
{
    StyleSheet sheet;
    bool hasPair = false;
    for (const QString &line : QString::fromUtf8(text).split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1String(" = "));
        const QString name = line.left(equals).trimmed();
        const QString value = line.mid(equals + 3).trimmed();
        const QRegularExpression expression = pattern(value);
        if (equals < 0 || value.isEmpty() || !expression.isValid()) {
            sheet.faults << QStringLiteral("cannot read \"%1\"").arg(line);
        } else if (name == QLatin1String("pair")) {
            sheet.pair = value;
            hasPair = true;
        } else if (name == QLatin1String("avoid")) {
            sheet.avoided << expression;
        } else if (std::any_of(
                       Terms.begin(), Terms.end(),
                       [&](const Term &term) { return name == QLatin1String(term.name); }) &&
                   !sheet.terms.contains(name)) {
            sheet.terms.insert(name, expression);
        } else {
            sheet.faults << QStringLiteral("unknown or repeated \"%1\"").arg(name);
        }
    }
    for (const Term &term : Terms) {
        if (!sheet.terms.contains(QLatin1String(term.name))) {
            sheet.faults << QStringLiteral("no word for \"%1\"").arg(QLatin1String(term.name));
        }
    }
    if (!hasPair) {
        sheet.faults << QStringLiteral("no pair");
    }
    return sheet;
}

// Where one translated form of a message leaves its style sheet: a term of the English that it
// does not carry, a pair written otherwise, a word it should avoid.
QStringList styleFaults(const QString &source, const QString &form, const StyleSheet &sheet)
{
    // Option names ("--decanates") and file names ("chart.png") are the same in every language.
    static const QRegularExpression names(QStringLiteral(R"(--[a-z]+|\S+\.(png|svg|pdf)\b)"));
    const QString words = QString(source).remove(names);
    QStringList faults;
    for (const Term &term : Terms) {
        const QRegularExpression word = sheet.terms.value(QLatin1String(term.name));
        if (words.contains(pattern(QLatin1String(term.english))) && !form.contains(word)) {
            faults << QStringLiteral("\"%1\" lacks %2 (%3)")
                          .arg(form, QLatin1String(term.name), word.pattern());
        }
    }
    if (source == Pair && form != sheet.pair) {
        faults << QStringLiteral("\"%1\" is not the pair \"%2\"").arg(form, sheet.pair);
    }
    for (const QRegularExpression &avoided : sheet.avoided) {
        if (form.contains(avoided)) {
            faults << QStringLiteral("\"%1\" says %2").arg(form, avoided.pattern());
        }
    }
    return faults;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void filesAreCurrent();
    void everyLanguageComplete_data();
    void everyLanguageComplete();
    void menuEntryAndMetainfo_data();
    void menuEntryAndMetainfo();
    void pseudoText_data();
    void pseudoText();
    void styleKept_data();
    void styleKept();
    void styleChecked_data();
    void styleChecked();
};

// lupdate run on copies of the files, as `cmake --build build --target translations` runs it
// on the files themselves, changes nothing.
void TranslationsTest::filesAreCurrent()
{
    const QString lupdate = QStringLiteral(LUPDATE);
    if (!test::started(QFile::exists(lupdate)
                           ? QString()
                           : QStringLiteral("lupdate is missing: scripts/setup.sh installs it"))) {
        return;
    }
    QTemporaryDir copies;
    QVERIFY(copies.isValid());
    QStringList copied;
    for (const QString &name : tsFiles()) {
        QVERIFY(QFile::copy(QDir(Sources).filePath(name), copies.filePath(name)));
        copied << copies.filePath(name);
    }
    QVERIFY2(copied.size() > 0, "no translation files");
    // Its output read once: the message of a check is made whether or not the check fails.
    const test::ProgramRun run =
        test::runProgram(lupdate,
                         QStringList{QStringLiteral("@" LUPDATE_SOURCES), QStringLiteral("-ts")}
                             << copied << QStringLiteral(LUPDATE_OPTIONS).split(QLatin1Char(' ')),
                         QProcessEnvironment::systemEnvironment());
    QVERIFY2(run.exitCode == 0, qPrintable(run.errorLines.join(QLatin1Char('\n'))));
    // lupdate names every file it updates and, indented, what it found and did there; anything
    // else is a warning about the sources (a translator's comment that no text takes, a tr() it
    // cannot read).
    const QStringList warnings =
        (run.errorLines +
         QString::fromLocal8Bit(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            .filter(QRegularExpression(QStringLiteral("^(?!Updating |    )")));
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    const QString pseudo = copies.filePath(Pseudo);
    QVERIFY(test::writeFile(pseudo, pseudoTranslated(contents(pseudo))));

    QStringList stale;
    for (const QString &name : tsFiles()) {
        const QSet<QString> now = keys(copies.filePath(name));
        const QSet<QString> before = keys(QDir(Sources).filePath(name));
        for (const QString &added : now - before) {
            stale << QStringLiteral("%1 lacks %2").arg(name, added);
        }
        for (const QString &dropped : before - now) {
            stale << QStringLiteral("%1 still has %2").arg(name, dropped);
        }
        if (contents(copies.filePath(name)) != contents(QDir(Sources).filePath(name))) {
            stale << QStringLiteral("%1 is not as lupdate writes it").arg(name);
        }
    }
    QVERIFY2(stale.isEmpty(),
             qPrintable(QStringLiteral("cmake --build build --target translations makes them "
                                       "current:\n") +
                        stale.join(QLatin1Char('\n'))));
}

void TranslationsTest::everyLanguageComplete_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &name : tsFiles()) {
        QTest::newRow(qPrintable(name)) << name;
    }
}

// Each language has every message translated, and each is built for the program to load.
void TranslationsTest::everyLanguageComplete()
{
    QFETCH(QString, file);
    const QList<Message> all = messages(contents(QDir(Sources).filePath(file)));
    QVERIFY(!all.isEmpty());
    QStringList faults;
    for (const Message &message : all) {
        if (const QString fault = faultOf(message); !fault.isEmpty()) {
            faults << QStringLiteral("%1: \"%2\": %3").arg(message.context, message.source, fault);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    const QString qm = QDir(Built).filePath(file.chopped(3) + QStringLiteral(".qm"));
    QVERIFY2(QFile::exists(qm),
             qPrintable(file + QStringLiteral(" is not built: translations/CMakeLists.txt must "
                                              "list its language")));
}

void TranslationsTest::menuEntryAndMetainfo_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &name : tsFiles()) {
        if (name != Pseudo) {
            const QString code = name.sliced(QStringLiteral("quorvane_").size()).chopped(3);
            QTest::newRow(qPrintable(code)) << code;
        }
    }
}

// The menu entry and the AppStream metainfo speak every language the program does: each of
// their texts for the user has the language's version beside the English one.
void TranslationsTest::menuEntryAndMetainfo()
{
    QFETCH(QString, code);
    const QString entry = QString::fromUtf8(contents(QStringLiteral(DESKTOP_ENTRY)));
    QVERIFY(!entry.isEmpty());
    for (const char *key : {"GenericName", "Comment", "Keywords"}) {
        const QRegularExpression line(
            QStringLiteral("^%1\\[%2\\]=\\S").arg(QLatin1String(key), code),
            QRegularExpression::MultilineOption);
        QVERIFY2(entry.contains(line),
                 qPrintable(QStringLiteral("%1[%2]").arg(QLatin1String(key), code)));
    }
    // Each element of the metainfo that has words, in English and in the language.
    QHash<QString, int> english;
    QHash<QString, int> translated;
    QXmlStreamReader reader(contents(QStringLiteral(METAINFO)));
    QStringList within;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement()) {
            within.removeLast();
            continue;
        }
        if (!reader.isStartElement()) {
            continue;
        }
        within << reader.name().toString();
        const QString path = within.join(QLatin1Char('/'));
        if (!path.endsWith(QLatin1String("summary")) && !path.endsWith(QLatin1String("caption")) &&
            !path.endsWith(QLatin1String("component/description/p"))) {
            continue;
        }
        const QStringView language = reader.attributes().value(QLatin1String("xml:lang"));
        if (language.isEmpty()) {
            ++english[path];
        } else if (language == code) {
            ++translated[path];
        }
    }
    QVERIFY(!reader.hasError());
    QVERIFY(!english.isEmpty());
    QCOMPARE(translated, english);
}

void TranslationsTest::pseudoText_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("pseudo");
    QTest::newRow("a third longer, accented")
        << QStringLiteral("Signs") << QStringLiteral("‹Šîgñš·Š›");
    QTest::newRow("placeholders kept")
        << QStringLiteral("%1 of %2") << QStringLiteral("‹%1 óf %2·ó›");
    QTest::newRow("plural number kept")
        << QStringLiteral("%n signs") << QStringLiteral("‹%n šîgñš·š›");
    QTest::newRow("accelerator kept, its letter accented")
        << QStringLiteral("&Save") << QStringLiteral("‹&Šávé·Š›");
    QTest::newRow("spaces at the ends outside")
        << QStringLiteral(" Signs ") << QStringLiteral(" ‹Šîgñš·Š› ");
    QTest::newRow("no letters") << QStringLiteral("%1, %2") << QStringLiteral("‹%1, %2·›");
}

void TranslationsTest::pseudoText()
{
    QFETCH(QString, source);
    QFETCH(QString, pseudo);
    QCOMPARE(pseudoTranslation(source), pseudo);
}

void TranslationsTest::styleKept_data()
{
    menuEntryAndMetainfo_data();
}

// Every language has a style sheet, and every message keeps it: the language's word wherever
// the English names a term, its own form of a sign and its ruler, none of the words it avoids.
void TranslationsTest::styleKept()
{
    QFETCH(QString, code);
    const QString name = QStringLiteral("quorvane_%1").arg(code);
    const QByteArray text = contents(QDir(Sources).filePath(name + QStringLiteral(".style")));
    QVERIFY2(!text.isEmpty(), qPrintable(name + QStringLiteral(".style is missing")));
    const StyleSheet sheet = styleSheet(text);
    QVERIFY2(sheet.faults.isEmpty(), qPrintable(sheet.faults.join(QLatin1Char('\n'))));
    QStringList faults;
    for (const Message &message :
         messages(contents(QDir(Sources).filePath(name + QStringLiteral(".ts"))))) {
        for (const QString &form : message.forms) {
            for (const QString &fault : styleFaults(message.source, form, sheet)) {
                faults << QStringLiteral("%1: %2").arg(message.context, fault);
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TranslationsTest::styleChecked_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("faults");
    QTest::newRow("the terms kept")
        << QStringLiteral("Rulership chart") << QStringLiteral("Herrscherdiagramm") << 0;
    QTest::newRow("a term lost") << QStringLiteral("Ray colours") << QStringLiteral("Farben") << 1;
    QTest::newRow("each term lost") << QStringLiteral("%1 rules the 1st decanate of %2 — %3")
                                    << QStringLiteral("%1 ist Herr über %2") << 2;
    QTest::newRow("unticking is not ticking")
        << QStringLiteral("%1 unticked.") << QStringLiteral("Kreuz bei %1 entfernt.") << 0;
    QTest::newRow("the window's rules are no verb")
        << QStringLiteral("by the window's rules") << QStringLiteral("nach den Fensterregeln") << 0;
    QTest::newRow("option and file names are no words")
        << QStringLiteral("--decanates goes with --render chart.png")
        << QStringLiteral("--decanates gehört zu --render") << 0;
    QTest::newRow("the pair") << Pair << QStringLiteral("%1 – %2") << 0;
    QTest::newRow("a pair word for word") << Pair << QStringLiteral("%1 zu %2") << 1;
    QTest::newRow("a word avoided, in any case")
        << QStringLiteral("Mutable") << QStringLiteral("Beweglich") << 1;
}

// The check itself, against a small sheet: a lost term, a pair written otherwise and an avoided
// word are each found, and nothing else is.
void TranslationsTest::styleChecked()
{
    QFETCH(QString, source);
    QFETCH(QString, form);
    QFETCH(int, faults);
    const StyleSheet sheet = styleSheet("# German\nchart = Diagramm\nrulership = Herrscher\n"
                                        "ray = Strahl\ndecanate = Dekanat\nsacred = heilig\n"
                                        "tick = kreuz\nuntick = Kreuz.*entfern\n"
                                        "rules = regiert\npair = %1 – %2\navoid = \\bbeweglich\n");
    QVERIFY2(sheet.faults.isEmpty(), qPrintable(sheet.faults.join(QLatin1Char('\n'))));
    const QStringList found = styleFaults(source, form, sheet);
    QVERIFY2(found.size() == faults, qPrintable(found.join(QLatin1Char('\n'))));
}

int main(int argc, char *argv[])
{
    TranslationsTest test;
    return test::exitCode(QTest::qExec(&test, argc, argv));
}
#include "tst_translations.moc"
