/*
 * Turns a chart already drawn into a file's bytes, names the file and writes it. chartPng() and
 * chartDocument() give either bytes or a fault, and writeChartBytes() takes that result, so a
 * chart that could not be made is reported before the disk is touched. The suffixes come from
 * chartSuffix() alone, for reading names as well as for making them.
 */
#include "ui/ChartFile.h"

#include "platform/widgets/system/WholeFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>

#include <cctype>
#include <string_view>

QString slug(std::string_view name)
{
    QString text;
    for (const char c : name) {
        // The cast matters: isalnum() and tolower() are undefined for a negative char.
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            text += QLatin1Char(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        } else if (!text.isEmpty() && !text.endsWith(u'-')) {
            text += u'-';
        }
    }
    // In "Exoteric (DK)" the space adds a dash, the bracket after it adds none because one is
    // already there, and the closing bracket adds a last one, which goes here.
    if (text.endsWith(u'-')) {
        text.chop(1);
    }
    return text;
}

std::optional<ChartFormat> chartFormatOf(const QString &path)
{
    for (const ChartFormat format : {ChartFormat::Png, ChartFormat::Svg, ChartFormat::Pdf}) {
        // The dot is part of the match: "chart.PNG" is a PNG, "chartpng" has no format.
        if (path.endsWith(QLatin1Char('.') + chartSuffix(format), Qt::CaseInsensitive)) {
            return format;
        }
    }
    return std::nullopt;
}

QString chartSuffix(ChartFormat format)
{
    switch (format) {
    case ChartFormat::Svg:
        return QStringLiteral("svg");
    case ChartFormat::Pdf:
        return QStringLiteral("pdf");
    case ChartFormat::Png:
        break;
    }
    return QStringLiteral("png");
}

std::optional<TFault> writeFileWhole(const QByteArray &bytes, const QByteArray &path)
{
    QString reason = writeWhole(bytes, path, TemporaryPrefix);
    // writeWhole() reports success as an empty reason.
    if (reason.isEmpty()) {
        return std::nullopt;
    }
    return TFault{1, std::move(reason)};
}

ChartBytes chartPng(const QImage &chart)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!chart.save(&buffer, "PNG")) {
        return {
            {},
            TFault{1, QCoreApplication::translate("ChartFile", "the image could not be encoded")}};
    }
    return {png, std::nullopt};
}

ChartBytes chartDocument(const QByteArray &document)
{
    if (document.isEmpty()) {
        return {
            {},
            TFault{1, QCoreApplication::translate("ChartFile", "the drawing could not be made")}};
    }
    return {document, std::nullopt};
}

std::optional<TFault> writeChartBytes(const ChartBytes &chart, const QByteArray &path)
{
    // The fault comes first, so a file already at the path stays as it was when the chart could
    // not be made.
    return chart.fault ? chart.fault : writeFileWhole(chart.bytes, path);
}

QString chartFileName(const ChartSelection &selection, ChartFormat format)
{
    QString name = QStringLiteral("quorvane");
    for (std::size_t r = 0; r < RulershipSystemCount; ++r) {
        if (selection.RulershipSelected.at(r)) {
            name += u'-' + slug(RulershipSystemNames.at(r));
        }
    }
    for (std::size_t d = 0; d < DecanateSystemCount; ++d) {
        if (selection.DecanateSystemSelected.at(d)) {
            name += u'-' + slug(DecanateSystemNames.at(d)) + QStringLiteral("-decanates");
        }
    }
    // Still the bare prefix, so neither loop found a ticked system.
    if (name == u"quorvane") {
        name += QStringLiteral("-no-system");
    }
    return name + QLatin1Char('.') + chartSuffix(format);
}
