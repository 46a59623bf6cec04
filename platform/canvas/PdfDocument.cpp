/*
 * Draws a picture on one PDF page through Qt's writer, then adds a subject by editing the finished
 * bytes. The page comes from the locale's paper, and the writer fills a byte array through a
 * buffer. The last step appends a second copy of the information object, a one-entry
 * cross-reference table and a trailer that points back to the earlier table. It works with byte
 * offsets, so it can run only once the writer has finished the document.
 */
#include "platform/canvas/PdfDocument.h"

#include "platform/canvas/PicturePainter.h"

#include <QBuffer>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <clocale>
#include <cstdint>
#include <cstring>

#ifdef __GLIBC__
#include <langinfo.h>
#endif

namespace {

constexpr qreal MarginMillimetres = 15;

// A PDF text string that holds any character: UTF-16, big-endian, with its byte order mark.
QByteArray pdfTextString(const QString &text)
{
    // The hex form needs no escaping of brackets or backslashes: "A" becomes <FEFF0041>. A
    // character beyond 16 bits arrives as two QChars and is written as its surrogate pair, as
    // UTF-16 requires.
    QByteArray hex = "<FEFF";
    for (const QChar c : text) {
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    }
    return hex + '>';
}

// The number the pattern's first group matches in `text`, or -1.
qint64 numberAfter(const QByteArray &text, const char *pattern)
{
    // Latin-1 gives one character per byte, so binary data in the document decodes without error.
    // The patterns capture digits alone, which leaves -1 free to mean no match.
    const QRegularExpressionMatch match =
        QRegularExpression(QString::fromLatin1(pattern)).match(QString::fromLatin1(text));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

// The locale named for paper by the environment, as the C library reads it.
QByteArray paperLocaleName()
{
    // The first variable with a value wins; one that is set but empty counts as unset.
    for (const char *variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const QByteArray name = qgetenv(variable);
        if (!name.isEmpty()) {
            return name;
        }
    }
    return {};
}

} // namespace

QPageSize localePaper()
{
#ifdef __GLIBC__
    // Set by the application at start-up; "C" when the named locale is not installed.
    const char *installed = std::setlocale(LC_PAPER, nullptr);
    if (installed != nullptr && std::strcmp(installed, "C") != 0 &&
        std::strcmp(installed, "POSIX") != 0) {
        // These items are numbers of millimetres in the pointer's place, as locale(1) reads them.
        const auto millimetres = [](nl_item item) {
            // The item is a 32-bit number while a pointer may have 64 bits, so the upper half is
            // masked off.
            return static_cast<int>(reinterpret_cast<std::uintptr_t>(nl_langinfo(item)) &
                                    0xFFFFFFFFU);
        };
        const QSize size(millimetres(_NL_PAPER_WIDTH), millimetres(_NL_PAPER_HEIGHT));
        if (!size.isEmpty()) {
            // The locale gives whole millimetres, such as 216 x 279 for Letter's 215.9 x 279.4, so
            // the match has to be fuzzy.
            return QPageSize(QPageSize::id(size, QPageSize::Millimeter, QPageSize::FuzzyMatch));
        }
    }
#endif
    // The encoding is cut off before Qt reads the name: "de_DE.UTF-8" becomes "de_DE".
    const QLocale locale(QString::fromLocal8Bit(paperLocaleName()).section(QLatin1Char('.'), 0, 0));
    // With none of the variables set, Qt's default locale decides instead.
    const QLocale::MeasurementSystem system =
        paperLocaleName().isEmpty() ? QLocale().measurementSystem() : locale.measurementSystem();
    return QPageSize(system == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

QPageLayout landscapePage()
{
    return QPageLayout(
        localePaper(), QPageLayout::Landscape,
        QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
        QPageLayout::Millimeter);
}

QByteArray pdfDocument(const VectorPicture &picture, const PdfInformation &information,
                       const QPageLayout &page)
{
    QByteArray pdf;
    {
        // The inner block matters: at its end the painter, the writer and the buffer are destroyed
        // in that order, which ends the page and writes the PDF's closing part. Only then is `pdf`
        // complete enough to be searched.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(information.title);
        writer.setCreator(information.creator);
        writer.setPageLayout(page);
        QPainter painter;
        if (!painter.begin(&writer)) {
            return {};
        }
        // The writer's width and height are those of the area inside the margins, in its own dots,
        // so the layout must be set before they are read.
        paintPictureOnPage(painter, QRectF(0, 0, writer.width(), writer.height()), picture,
                           information.title);
    }
    return withPdfSubject(pdf, information.subject);
}

QByteArray withPdfSubject(const QByteArray &pdf, const QString &subject)
{
    // The last trailer is the one in force when a document has been updated before.
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    if (trailer < 0 || startxref < trailer) {
        return pdf;
    }
    const QByteArray dictionary = pdf.mid(trailer, startxref - trailer);
    const qint64 size = numberAfter(dictionary, R"(/Size\s+(\d+))");
    const qint64 info = numberAfter(dictionary, R"(/Info\s+(\d+)\s+0\s+R)");
    const qint64 root = numberAfter(dictionary, R"(/Root\s+(\d+)\s+0\s+R)");
    const qint64 previous = numberAfter(pdf.mid(startxref), R"(startxref\s+(\d+))");
    const QByteArray opening = QByteArray::number(info) + " 0 obj";
    // The line break in front keeps object 5 from being found inside "15 0 obj".
    const qsizetype object = pdf.indexOf("\n" + opening);
    const qsizetype open = pdf.indexOf("<<", object);
    const qsizetype close = pdf.indexOf(">>", open);
    // One check covers all the searches: a failed one yields a negative number, and nothing has
    // been changed yet.
    if (size < 0 || info < 0 || root < 0 || previous < 0 || object < 0 || open < 0 || close < 0) {
        return pdf;
    }

    QByteArray updated = pdf;
    if (!updated.endsWith('\n')) {
        updated += '\n';
    }
    // Taken after the line break is added, so that it is the exact position of the object's first
    // digit.
    const qsizetype offset = updated.size();
    // The object keeps its number and its old entries, so the trailer's reference to it still
    // holds and this later copy replaces the first. The line break after the subject keeps the
    // string's closing ">" apart from the dictionary's ">>".
    updated += opening + "\n<<" + pdf.mid(open + 2, close - open - 2) + "/Subject " +
               pdfTextString(subject) + "\n>>\nendobj\n";
    const qsizetype xref = updated.size();
    // Each entry of the table is exactly twenty bytes, its end of line included.
    updated += "xref\n" + QByteArray::number(info) + " 1\n" +
               QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    // No object number is new, so the size stays as it was. Readers find every other object by
    // following /Prev to the earlier table.
    updated += "trailer\n<<\n/Size " + QByteArray::number(size) + "\n/Info " +
               QByteArray::number(info) + " 0 R\n/Root " + QByteArray::number(root) +
               " 0 R\n/Prev " + QByteArray::number(previous) + "\n>>\nstartxref\n" +
               QByteArray::number(xref) + "\n%%EOF\n";
    return updated;
}
