// The language the program speaks, chosen from --language or from the desktop's locale
// variables, and the translations that make it.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <optional>

class TLanguage {
public:
    // English, the program's own language, which needs no translation.
    static inline const QString English = QStringLiteral("en");

    // The folder of the translations: share/quorvane/translations beside the folder of the
    // program (or of the test) that runs, as installed and as built.
    static QString folder();
    // English, then the code of every translation in folder(), in order: "de", "pt_BR"...
    static QStringList available();
    // The language of available() that a locale's name asks for ("de", "de_AT.UTF-8", "pt",
    // "zh-Hans"): the one of that name, else the first of the same language in the same script
    // (pt_PT finds pt_BR, zh_TW does not find zh_CN); English for English, C and POSIX. None
    // when none matches.
    static std::optional<QString> matching(const QString &name, const QStringList &available);
    // The language the desktop asks for: the first entry of LANGUAGE (a list, "de:fr") that
    // matches, else what the first set of LC_ALL, LC_MESSAGES and LANG matches; where none is
    // set, the first of the system's languages (Windows') that matches; else English.
    static QString ofDesktop(const QStringList &available);

    // Chooses the language that `asked` (--language's value) matches, else the desktop's, and
    // loads its translations: the program's, and Qt's own for its dialogs where Qt has one. Tells
    // fontconfig the language, unless FC_LANG says one: call it before any face is chosen.
    void choose(const std::optional<QString> &asked);
    // Puts the translations into the application that runs now, which holds them until it
    // ends, and looks the tables' names up again. Call it for each application made.
    void install();
    QString code() const { return m_code; }

private:
    QString m_code = English;
    QTranslator m_program;
    QTranslator m_qt;
};
