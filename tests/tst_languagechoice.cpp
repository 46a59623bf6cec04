// Which language the program speaks: the translation that a locale's name asks for, and the
// one the desktop's variables ask for, in their order.
#include "ui/Language.h"

#include <QTest>

namespace {

const QStringList Available{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("en_XA"),
                            QStringLiteral("pt_BR"), QStringLiteral("zh_CN")};

constexpr std::array<const char *, 4> Variables{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

} // namespace

class LanguageChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void matching_data();
    void matching();
    void ofDesktop_data();
    void ofDesktop();
    void cleanup();
};

void LanguageChoiceTest::matching_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code"); // empty: none
    const auto row = [](const char *name, const char *code) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(code);
    };
    row("de", "de");
    row("de_AT.UTF-8", "de");
    row("de_DE@euro", "de");
    row("pt_BR", "pt_BR");
    // The same language in the same script, whatever the country.
    row("pt_PT.UTF-8", "pt_BR");
    row("pt", "pt_BR");
    row("zh_CN.UTF-8", "zh_CN");
    row("zh-Hans", "zh_CN");
    row("zh_SG", "zh_CN");
    // Traditional Chinese is another script: not Simplified, not English by a near match.
    row("zh_TW", "");
    row("zh_HK", "");
    // English needs no translation, in any country; the pseudo-language only by its name.
    row("en_US.UTF-8", "en");
    row("en", "en");
    row("en_XA", "en_XA");
    row("C", "en");
    row("C.UTF-8", "en");
    row("POSIX", "en");
    row("ja_JP.UTF-8", "");
    row("xx", "");
}

void LanguageChoiceTest::matching()
{
    QFETCH(QString, name);
    QFETCH(QString, code);
    QCOMPARE(TLanguage::matching(name, Available).value_or(QString()), code);
}

void LanguageChoiceTest::ofDesktop_data()
{
    // LANGUAGE, LC_ALL, LC_MESSAGES, LANG; an empty one is unset.
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("code");
    const auto row = [](const char *tag, std::array<const char *, 4> values, const char *code) {
        QStringList variables;
        for (const char *value : values) {
            variables << QString::fromLatin1(value);
        }
        QTest::newRow(tag) << variables << QString::fromLatin1(code);
    };
    row("none set", {"", "", "", ""}, "en");
    row("LANG", {"", "", "", "de_DE.UTF-8"}, "de");
    row("LC_MESSAGES before LANG", {"", "", "pt_BR.UTF-8", "de_DE.UTF-8"}, "pt_BR");
    row("LC_ALL before LC_MESSAGES", {"", "C.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8"}, "en");
    row("LANGUAGE first", {"de", "pt_BR.UTF-8", "", ""}, "de");
    row("LANGUAGE's first entry that matches", {"ja:fr:zh_CN:de", "", "", ""}, "zh_CN");
    row("LANGUAGE without a match", {"ja:fr", "", "", "de_DE.UTF-8"}, "de");
    row("English in LANGUAGE", {"en:de", "", "", "de_DE.UTF-8"}, "en");
    row("a locale without a translation", {"", "", "", "ja_JP.UTF-8"}, "en");
}

void LanguageChoiceTest::ofDesktop()
{
    QFETCH(QStringList, variables);
    QFETCH(QString, code);
    for (std::size_t i = 0; i < Variables.size(); ++i) {
        const QString &value = variables.at(static_cast<qsizetype>(i));
        if (value.isEmpty()) {
            qunsetenv(Variables.at(i));
        } else {
            qputenv(Variables.at(i), value.toLatin1());
        }
    }
    QCOMPARE(TLanguage::ofDesktop(Available), code);
}

void LanguageChoiceTest::cleanup()
{
    for (const char *variable : Variables) {
        qunsetenv(variable);
    }
}

QTEST_APPLESS_MAIN(LanguageChoiceTest)
#include "tst_languagechoice.moc"
