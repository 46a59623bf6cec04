#include "ui/Language.h"

#include "drawing/TableNames.h"
#include "ui/TranslationsFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

namespace {

constexpr QLatin1StringView Prefix("quorvane_");

// "de_AT.UTF-8@euro" is de_AT: the encoding and the modifier choose no language.
QString localeName(const QString &name)
{
    QString bare = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    return bare.replace(QLatin1Char('-'), QLatin1Char('_'));
}

} // namespace

QString TLanguage::folder()
{
    // The browser's build carries them in its resources.
    if (TranslationsFolder[0] == ':') {
        return QString::fromLatin1(TranslationsFolder);
    }
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QLatin1String(TranslationsFolder));
}

QStringList TLanguage::available()
{
    // Told apart by hand: a name filter would build a regular expression, a start-up's
    // noticeable share in the browser.
    constexpr QLatin1StringView Suffix(".qm");
    QStringList codes{English};
    for (const QString &file : QDir(folder()).entryList(QDir::Files, QDir::Name)) {
        if (file.size() > Prefix.size() + Suffix.size() &&
            file.startsWith(Prefix, Qt::CaseInsensitive) &&
            file.endsWith(Suffix, Qt::CaseInsensitive)) {
            codes.push_back(file.sliced(Prefix.size()).chopped(Suffix.size()));
        }
    }
    return codes;
}

std::optional<QString> TLanguage::matching(const QString &name, const QStringList &available)
{
    const QString bare = localeName(name);
    for (const QString &code : available) {
        if (code.compare(bare, Qt::CaseInsensitive) == 0) {
            return code;
        }
    }
    const QLocale asked(bare);
    if (bare.isEmpty() || bare == QLatin1String("C") || bare == QLatin1String("POSIX") ||
        asked.language() == QLocale::English) {
        return English;
    }
    // QLocale knows nothing of a name it cannot read and makes it C.
    if (asked.language() == QLocale::C) {
        return std::nullopt;
    }
    for (const QString &code : available) {
        const QLocale translation(code);
        if (code != English && translation.language() == asked.language() &&
            translation.script() == asked.script()) {
            return code;
        }
    }
    return std::nullopt;
}

QString TLanguage::ofDesktop(const QStringList &available)
{
    for (const QString &entry :
         qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (const std::optional<QString> code = matching(entry, available)) {
            return *code;
        }
    }
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty()) {
            return matching(value, available).value_or(English);
        }
    }
    // Windows says the user's languages otherwise, and Qt asks it.
    for (const QString &name : QLocale::system().uiLanguages()) {
        if (const std::optional<QString> code = matching(name, available)) {
            return *code;
        }
    }
    return English;
}

void TLanguage::choose(const std::optional<QString> &asked)
{
    const QStringList codes = available();
    const std::optional<QString> chosen = asked ? matching(*asked, codes) : std::nullopt;
    m_code = chosen.value_or(ofDesktop(codes));
    if (m_code == English) {
        return;
    }
    if (!m_program.load(Prefix + m_code, folder())) {
        m_code = English;
        return;
    }
    // Fontconfig chooses the faces of a script the program's face lacks by the language it is
    // told (Simplified forms for Chinese); it reads this before it first chooses one.
    if (qEnvironmentVariableIsEmpty("FC_LANG")) {
        qputenv("FC_LANG", m_code.toLower().replace(QLatin1Char('_'), QLatin1Char('-')).toLatin1());
    }
    // Qt has no translation of its own for some languages (Hindi): its dialogs stay English.
    (void)m_qt.load(QLocale(m_code), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void TLanguage::install()
{
    if (!m_qt.isEmpty()) {
        QCoreApplication::installTranslator(&m_qt);
    }
    if (!m_program.isEmpty()) {
        QCoreApplication::installTranslator(&m_program);
    }
    TranslateTableNames();
}
