#include "translations/PseudoLanguage.h"

#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// A letter with a mark for each of some plain ones; the narrow face has them all.
QChar accented(QChar c)
{
    static const QHash<QChar, QChar> marked = [] {
        const QString plain = QString::fromLatin1(PseudoAccented);
        const QString marks = QStringLiteral("áçéîñóšúýžÁÉÎÑÓŠÚŽ");
        QHash<QChar, QChar> table;
        for (qsizetype i = 0; i < plain.size(); ++i) {
            table.insert(plain.at(i), marks.at(i));
        }
        return table;
    }();
    return marked.value(c, c);
}

// The length of a placeholder at `at` ("%1", "%n", "%L1"), or 0.
qsizetype placeholderAt(const QString &text, qsizetype at)
{
    if (text.at(at) != u'%' || at + 1 == text.size()) {
        return 0;
    }
    qsizetype end = at + 1;
    if (text.at(end) == u'L') {
        ++end;
    }
    if (end < text.size() && text.at(end) == u'n') {
        return end + 1 - at;
    }
    while (end < text.size() && text.at(end).isDigit()) {
        ++end;
    }
    return end - at > 1 && text.at(end - 1).isDigit() ? end - at : 0;
}

} // namespace

QString pseudoTranslation(const QString &source)
{
    qsizetype first = 0;
    qsizetype last = source.size();
    while (first < last && source.at(first).isSpace()) {
        ++first;
    }
    while (last > first && source.at(last - 1).isSpace()) {
        --last;
    }
    QString core;
    QString letters;
    qsizetype shown = 0;
    for (qsizetype i = first; i < last; ++i) {
        if (const qsizetype length = placeholderAt(source, i); length > 0) {
            core += source.sliced(i, length);
            i += length - 1;
            continue;
        }
        const QChar c = source.at(i);
        if (c == u'&' && i + 1 < last) {
            // The accelerator's marker stays before its letter, accented as every other.
            core += c;
            continue;
        }
        core += accented(c);
        if (c.isLetter()) {
            letters += accented(c);
        }
        shown += c == u'\n' ? 0 : 1;
    }
    const qsizetype padding = (shown + 2) / 3;
    // Set apart, so that it never runs on from a placeholder's word.
    QString more = padding > 0 ? QStringLiteral("\u00B7") : QString();
    for (qsizetype k = 1; k < padding; ++k) {
        more += letters.isEmpty() ? QChar(u'~') : letters.at((k - 1) % letters.size());
    }
    return source.first(first) + QChar(PseudoOpen) + core + more + QChar(PseudoClose) +
           source.sliced(last);
}

namespace {

// Copies a Qt Linguist file element by element, translating each <translation> by the <source>
// before it.
class TsRewriter {
public:
    explicit TsRewriter(const QByteArray &ts)
        : m_reader(ts)
        , m_writer(&m_out)
    {
        m_writer.setAutoFormatting(true);
        m_writer.setAutoFormattingIndent(4);
    }

    QByteArray rewrite()
    {
        m_writer.writeStartDocument();
        m_writer.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
        if (m_reader.readNextStartElement()) {
            element();
        }
        m_writer.writeEndDocument();
        return m_reader.hasError() ? QByteArray() : m_out;
    }

private:
    // The reader is at the element's start; leaves it after the element's end.
    void element()
    {
        const QString name = m_reader.name().toString();
        if (name == QLatin1String("translation")) {
            translation();
            return;
        }
        m_writer.writeStartElement(name);
        m_writer.writeAttributes(m_reader.attributes());
        QString text;
        while (m_reader.readNext() != QXmlStreamReader::EndElement && !m_reader.atEnd()) {
            if (m_reader.isStartElement()) {
                element();
            } else if (m_reader.isCharacters() && !m_reader.isWhitespace()) {
                text = m_reader.text().toString();
                m_writer.writeCharacters(text);
            }
        }
        if (name == QLatin1String("source")) {
            m_source = text;
        }
        m_writer.writeEndElement();
    }

    // Every form of a plural alike; what marked it unfinished, or vanished, goes.
    void translation()
    {
        const QString pseudo = pseudoTranslation(m_source);
        qsizetype forms = 0;
        while (m_reader.readNextStartElement()) {
            m_reader.skipCurrentElement();
            ++forms;
        }
        m_writer.writeStartElement(QStringLiteral("translation"));
        if (forms == 0) {
            m_writer.writeCharacters(pseudo);
        }
        for (qsizetype form = 0; form < forms; ++form) {
            m_writer.writeTextElement(QStringLiteral("numerusform"), pseudo);
        }
        m_writer.writeEndElement();
    }

    QXmlStreamReader m_reader;
    QByteArray m_out;
    QXmlStreamWriter m_writer;
    QString m_source;
};

} // namespace

QByteArray pseudoTranslated(const QByteArray &ts)
{
    return TsRewriter(ts).rewrite();
}
