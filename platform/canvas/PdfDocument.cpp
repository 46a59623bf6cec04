#include "PdfDocument.h"

#include "PicturePainter.h"

#include <QBuffer>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

namespace {

constexpr qreal MarginMillimetres = 15;

QPageSize localePaper()
{
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                : QPageSize::A4);
}

// A PDF text string that holds any character: UTF-16, big-endian, with its byte order mark.
QByteArray pdfTextString(const QString &text)
{
    QByteArray hex = "<FEFF";
    for (const QChar c : text) {
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    }
    return hex + '>';
}

// The number the pattern's first group matches in `text`, or -1.
qint64 numberAfter(const QByteArray &text, const char *pattern)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QString::fromLatin1(pattern)).match(QString::fromLatin1(text));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

} // namespace

QByteArray pdfDocument(const VectorPicture &picture, const QString &title, const QString &subject)
{
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Quorvane"));
        writer.setPageLayout(QPageLayout(
            localePaper(), QPageLayout::Landscape,
            QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
            QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer)) {
            return {};
        }
        paintPictureOnPage(painter, QRectF(0, 0, writer.width(), writer.height()), picture, {});
    }
    return withPdfSubject(pdf, subject);
}

QByteArray withPdfSubject(const QByteArray &pdf, const QString &subject)
{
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
    const qsizetype object = pdf.indexOf("\n" + opening);
    const qsizetype open = pdf.indexOf("<<", object);
    const qsizetype close = pdf.indexOf(">>", open);
    if (size < 0 || info < 0 || root < 0 || previous < 0 || object < 0 || open < 0 || close < 0) {
        return pdf;
    }

    QByteArray updated = pdf;
    if (!updated.endsWith('\n')) {
        updated += '\n';
    }
    const qsizetype offset = updated.size();
    updated += opening + "\n<<" + pdf.mid(open + 2, close - open - 2) + "/Subject " +
               pdfTextString(subject) + "\n>>\nendobj\n";
    const qsizetype xref = updated.size();
    // Each entry of the table is exactly twenty bytes, its end of line included.
    updated += "xref\n" + QByteArray::number(info) + " 1\n" +
               QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    updated += "trailer\n<<\n/Size " + QByteArray::number(size) + "\n/Info " +
               QByteArray::number(info) + " 0 R\n/Root " + QByteArray::number(root) +
               " 0 R\n/Prev " + QByteArray::number(previous) + "\n>>\nstartxref\n" +
               QByteArray::number(xref) + "\n%%EOF\n";
    return updated;
}
