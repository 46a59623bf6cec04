#include "platform/canvas/SvgDocument.h"

#include "platform/faces/LabelFont.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamWriter>

#include <array>
#include <utility>
#include <vector>

namespace {

// Faces made to the measures of the usual narrow sans, then a condensed one of another design.
constexpr std::array<const char *, 5> NarrowFaces{"Liberation Sans Narrow", "Arial Narrow",
                                                  "Nimbus Sans Narrow", "Helvetica Narrow",
                                                  "DejaVu Sans Condensed"};

// The face's family as people know it: a width asked of a family ("DejaVu Sans" at 87) is a
// family of its own elsewhere, named by the face's style ("DejaVu Sans Condensed").
QString faceName(const QFont &face)
{
    const QString family = face.family();
    if (face.stretch() == QFont::AnyStretch || face.stretch() == QFont::Unstretched) {
        return family;
    }
    static const QRegularExpression width(
        QStringLiteral("\\b((Ultra|Extra|Semi)[ -]?)?(Condensed|Expanded)\\b|\\bNarrow\\b"));
    const QRegularExpressionMatch named = width.match(QFontInfo(face).styleName());
    return named.hasMatch() && !family.contains(named.captured())
               ? family + QLatin1Char(' ') + named.captured()
               : family;
}

bool isNarrow(const QFont &face)
{
    const QString name = faceName(face);
    return name.contains(QStringLiteral("Narrow")) || name.contains(QStringLiteral("Condensed"));
}

// The rule for every text: the face first, faces of its measures after it, a generic family
// last, and its width. Browsers, librsvg and Inkscape let it outweigh the text's attribute.
QString textRule(const QFont &face)
{
    QStringList families{faceName(face)};
    if (isNarrow(face)) {
        for (const char *narrow : NarrowFaces) {
            if (!families.contains(QLatin1String(narrow))) {
                families << QLatin1String(narrow);
            }
        }
    }
    QString rule = QStringLiteral("text { font-family: '%1', sans-serif")
                       .arg(families.join(QStringLiteral("', '")));
    if (isNarrow(face)) {
        rule += QStringLiteral("; font-stretch: condensed");
    }
    return rule + QStringLiteral(" }");
}

QString colorName(std::uint32_t pixel)
{
    return QStringLiteral("#%1").arg(pixel & 0xFFFFFFU, 6, 16, QLatin1Char('0'));
}

class SvgWriter {
public:
    explicit SvgWriter(QByteArray &out)
        : m_xml(&out)
    {
        m_xml.setAutoFormatting(true);
        m_xml.setAutoFormattingIndent(1);
    }

    void write(const VectorPicture &picture, const QString &title, const QString &description);

private:
    void shape(const VectorRect &rect);
    void shape(const VectorLine &line);
    void shape(const VectorText &text);
    // The id of the pattern that lays the hatch, written where it is first needed.
    QString pattern(const VectorHatch &hatch);
    // The text's place moved by (dx, dy), and its style.
    void textAttributes(const VectorText &text, std::int64_t dx, std::int64_t dy);
    void number(const QString &name, std::int64_t value)
    {
        m_xml.writeAttribute(name, QString::number(value));
    }

    QXmlStreamWriter m_xml;
    QFont m_face;
    QString m_family;
    int m_clips = 0;
    std::vector<std::pair<VectorHatch, QString>> m_patterns;
};

void SvgWriter::write(const VectorPicture &picture, const QString &title,
                      const QString &description)
{
    m_face = picture.face;
    m_family = faceName(picture.face);
    const TRect &b = picture.bounds;
    const std::int64_t width = std::int64_t{b.Right} - b.Left;
    const std::int64_t height = std::int64_t{b.Bottom} - b.Top;
    m_xml.writeStartDocument();
    m_xml.writeStartElement(QStringLiteral("svg"));
    m_xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    m_xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    number(QStringLiteral("width"), width);
    number(QStringLiteral("height"), height);
    m_xml.writeAttribute(
        QStringLiteral("viewBox"),
        QStringLiteral("%1 %2 %3 %4").arg(b.Left).arg(b.Top).arg(width).arg(height));
    m_xml.writeTextElement(QStringLiteral("title"), title);
    m_xml.writeTextElement(QStringLiteral("desc"), description);
    m_xml.writeTextElement(
        QStringLiteral("style"),
        QStringLiteral(".outline { user-select: none; -webkit-user-select: none }\n") +
            textRule(picture.face));

    // Each label is placed by its middle, so that a wider face stays centred.
    m_xml.writeStartElement(QStringLiteral("g"));
    m_xml.writeAttribute(QStringLiteral("text-anchor"), QStringLiteral("middle"));
    number(QStringLiteral("font-size"), picture.face.pixelSize());
    for (const VectorShape &item : picture.shapes) {
        std::visit([this](const auto &s) { shape(s); }, item);
    }
    m_xml.writeEndElement();
    m_xml.writeEndElement();
    m_xml.writeEndDocument();
}

// An outline is a stroke along the middle of its band, half a band in from the edges: the shift
// goes into a transform so that the rectangle keeps the pixel coordinates it was drawn at.
void SvgWriter::shape(const VectorRect &rect)
{
    const TRect &r = rect.rect;
    const std::int64_t band = rect.outline ? rect.outlineWidth : 0;
    m_xml.writeEmptyElement(QStringLiteral("rect"));
    number(QStringLiteral("x"), r.Left);
    number(QStringLiteral("y"), r.Top);
    number(QStringLiteral("width"), std::int64_t{r.Right} - r.Left - band);
    number(QStringLiteral("height"), std::int64_t{r.Bottom} - r.Top - band);
    m_xml.writeAttribute(QStringLiteral("fill"),
                         rect.fill ? colorName(*rect.fill) : QStringLiteral("none"));
    if (rect.outline) {
        m_xml.writeAttribute(QStringLiteral("stroke"), colorName(*rect.outline));
        number(QStringLiteral("stroke-width"), band);
        const QString half = QString::number(static_cast<double>(band) / 2);
        m_xml.writeAttribute(QStringLiteral("transform"),
                             QStringLiteral("translate(%1 %1)").arg(half));
    }
    // The hatch lies over the fill inside the outline, as a pattern of its own colour alone: a
    // renderer that knows no patterns (Qt SVG 6.4) still shows the fill.
    if (rect.fill && rect.hatch) {
        const QString id = pattern(*rect.hatch);
        m_xml.writeEmptyElement(QStringLiteral("rect"));
        const std::int64_t inset = rect.outline ? rect.outlineWidth : 0;
        number(QStringLiteral("x"), r.Left + inset);
        number(QStringLiteral("y"), r.Top + inset);
        number(QStringLiteral("width"), std::int64_t{r.Right} - r.Left - 2 * inset);
        number(QStringLiteral("height"), std::int64_t{r.Bottom} - r.Top - 2 * inset);
        m_xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("url(#%1)").arg(id));
    }
}

// One tile of the hatch from the picture's origin, its cells as rectangles.
QString SvgWriter::pattern(const VectorHatch &hatch)
{
    for (const auto &[known, id] : m_patterns) {
        if (known == hatch) {
            return id;
        }
    }
    const QString id = QStringLiteral("hatch-%1").arg(m_patterns.size() + 1);
    m_patterns.emplace_back(hatch, id);
    constexpr std::int32_t Size = THatch::Size;
    m_xml.writeStartElement(QStringLiteral("defs"));
    m_xml.writeStartElement(QStringLiteral("pattern"));
    m_xml.writeAttribute(QStringLiteral("id"), id);
    m_xml.writeAttribute(QStringLiteral("patternUnits"), QStringLiteral("userSpaceOnUse"));
    number(QStringLiteral("width"), Size);
    number(QStringLiteral("height"), Size);
    m_xml.writeAttribute(QStringLiteral("fill"), colorName(hatch.color));
    for (const TRect &cell : hatchRects(hatch, {0, 0, Size, Size})) {
        m_xml.writeEmptyElement(QStringLiteral("rect"));
        number(QStringLiteral("x"), cell.Left);
        number(QStringLiteral("y"), cell.Top);
        number(QStringLiteral("width"), cell.Right - cell.Left);
        number(QStringLiteral("height"), cell.Bottom - cell.Top);
    }
    m_xml.writeEndElement();
    m_xml.writeEndElement();
    return id;
}

void SvgWriter::shape(const VectorLine &line)
{
    m_xml.writeEmptyElement(QStringLiteral("line"));
    number(QStringLiteral("x1"), line.x1);
    number(QStringLiteral("y1"), line.y1);
    number(QStringLiteral("x2"), line.x2);
    number(QStringLiteral("y2"), line.y2);
    m_xml.writeAttribute(QStringLiteral("stroke"), colorName(line.color));
    number(QStringLiteral("stroke-width"), line.width);
    if (!line.dashes.solid()) {
        QStringList runs;
        for (std::size_t i = 0; i < line.dashes.count(); ++i) {
            runs << QString::number(line.dashes.runs.at(i));
        }
        m_xml.writeAttribute(QStringLiteral("stroke-dasharray"), runs.join(QLatin1Char(' ')));
    }
}

void SvgWriter::textAttributes(const VectorText &text, std::int64_t dx, std::int64_t dy)
{
    const QFontMetricsF metrics(labelFont(m_face, m_face.pixelSize(), text.style));
    const qreal middle = static_cast<qreal>(text.x + dx) + metrics.horizontalAdvance(text.text) / 2;
    m_xml.writeAttribute(QStringLiteral("x"), QString::number(middle));
    // Qt SVG reads a single family and lets a text's own attribute outweigh the style sheet,
    // where the others read the list; both name the face first.
    m_xml.writeAttribute(QStringLiteral("font-family"), m_family);
    number(QStringLiteral("y"), text.baseline + dy);
    if (text.style.contains(TFontStyle::fsItalic)) {
        m_xml.writeAttribute(QStringLiteral("font-style"), QStringLiteral("italic"));
    }
    if (text.style.contains(TFontStyle::fsBold)) {
        m_xml.writeAttribute(QStringLiteral("font-weight"), QStringLiteral("bold"));
    }
}

// The outline is the nine-position rule itself: the text in the outline's colour at every
// offset of one pixel round its place, so that every renderer draws it alike, whatever it makes
// of stroked text. Those copies are hidden from screen readers and from selection, so that the
// words are read and copied once.
void SvgWriter::shape(const VectorText &text)
{
    if (text.clipped) {
        // The clip's rectangle goes in <defs>: renderers that know no clip paths (Qt SVG 6.4)
        // would otherwise paint it as a black box over the label.
        const QString id = QStringLiteral("clip-%1").arg(++m_clips);
        m_xml.writeStartElement(QStringLiteral("defs"));
        m_xml.writeStartElement(QStringLiteral("clipPath"));
        m_xml.writeAttribute(QStringLiteral("id"), id);
        shape(VectorRect::filled(text.clip, 0U));
        m_xml.writeEndElement();
        m_xml.writeEndElement();
        m_xml.writeStartElement(QStringLiteral("g"));
        m_xml.writeAttribute(QStringLiteral("clip-path"), QStringLiteral("url(#%1)").arg(id));
    }
    const QString &words = text.text;
    if (text.ring) {
        m_xml.writeStartElement(QStringLiteral("g"));
        m_xml.writeAttribute(QStringLiteral("class"), QStringLiteral("outline"));
        m_xml.writeAttribute(QStringLiteral("aria-hidden"), QStringLiteral("true"));
        m_xml.writeAttribute(QStringLiteral("fill"), colorName(*text.ring));
        for (std::int64_t dx = -1; dx <= 1; ++dx) {
            for (std::int64_t dy = -1; dy <= 1; ++dy) {
                m_xml.writeStartElement(QStringLiteral("text"));
                textAttributes(text, dx, dy);
                m_xml.writeCharacters(words);
                m_xml.writeEndElement();
            }
        }
        m_xml.writeEndElement();
    }
    if (text.fill) {
        m_xml.writeStartElement(QStringLiteral("text"));
        textAttributes(text, 0, 0);
        m_xml.writeAttribute(QStringLiteral("fill"), colorName(*text.fill));
        m_xml.writeCharacters(words);
        m_xml.writeEndElement();
    }
    if (text.clipped) {
        m_xml.writeEndElement();
    }
}

} // namespace

QByteArray svgDocument(const VectorPicture &picture, const QString &title,
                       const QString &description)
{
    QByteArray out;
    SvgWriter(out).write(picture, title, description);
    return out;
}
