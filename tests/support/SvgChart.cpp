/*
 * Reads a chart's SVG into plain lists of rectangles, lines and texts in whole pixels, so that
 * tests can compare it with the pixel chart. readSvg() parses the XML and hands the root to
 * SvgReader, which walks the tree in document order. That order matters, because outline texts are
 * held back until the text they surround arrives. What does not fit is added to the chart's
 * problems and reading goes on, except that input which is not XML ends it at once; a caller
 * should therefore look at the problems before relying on the values.
 */
#include "tests/support/SvgChart.h"

#include "platform/faces/LabelFont.h"
#include "ui/Fonts.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFontMetricsF>
#include <QRegularExpression>

#include <cmath>

namespace test {

namespace {

// Fills the chart it is given by reference, so the chart must outlive the reader.
class SvgReader {
public:
    explicit SvgReader(SvgChart &chart)
        : m_chart(chart)
    {
    }

    // Any tag not named here is treated as a container and its children are visited; inOutline
    // tells them whether an ancestor has the class "outline".
    void element(const QDomElement &e, bool inOutline)
    {
        const QString tag = e.tagName();
        if (tag == QLatin1String("title")) {
            m_chart.title = e.text();
        } else if (tag == QLatin1String("desc")) {
            m_chart.description = e.text();
        } else if (tag == QLatin1String("clipPath")) {
            // Counted but not entered, so the shapes inside do not appear among the drawn
            // rectangles.
            ++m_chart.clipPaths;
        } else if (tag == QLatin1String("rect")) {
            rect(e);
        } else if (tag == QLatin1String("line")) {
            m_chart.lines << SvgLine{whole(e, "x1"),        whole(e, "y1"),
                                     whole(e, "x2"),        whole(e, "y2"),
                                     e.attribute("stroke"), whole(e, "stroke-width")};
        } else if (tag == QLatin1String("text")) {
            text(e, inOutline);
        } else {
            const bool outline = inOutline || e.attribute("class") == QLatin1String("outline");
            // Only the outermost outline group starts a new collection; a group nested in it adds
            // to the same one.
            if (outline && !inOutline) {
                m_outline.clear();
                // Kept for outline texts that have no fill of their own.
                m_outlineFill = e.attribute("fill");
            }
            for (QDomElement child = e.firstChildElement(); !child.isNull();
                 child = child.nextSiblingElement()) {
                element(child, outline);
            }
        }
    }

private:
    // A text is placed by its middle: its left edge, where the pixel chart starts it, lies half
    // its advance in the chart's face before that, on a whole pixel.
    int leftEdge(const QDomElement &e, bool italic)
    {
        bool ok = false;
        const double middle = e.attribute(QStringLiteral("x")).toDouble(&ok);
        const TFontStyles style = italic ? TFontStyles(TFontStyle::fsItalic) : TFontStyles();
        const double edge =
            middle -
            QFontMetricsF(labelFont(uiFont(), UiFontPixelSize, style)).horizontalAdvance(e.text()) /
                2;
        // With the middle at 50, an advance of 20 gives the edge 40, while 21 gives 39.5 and is
        // reported. The tolerance of a thousandth leaves room for decimals rounded in the file.
        if (!ok || std::abs(edge - std::round(edge)) > 1e-3) {
            m_chart.problems << QStringLiteral(
                                    "<text x=\"%1\"> does not start \"%2\" on a whole pixel")
                                    .arg(e.attribute(QStringLiteral("x")), e.text());
        }
        return static_cast<int>(std::lround(edge));
    }

    // An attribute that must be a whole number of pixels.
    int whole(const QDomElement &e, const char *name)
    {
        bool ok = false;
        // A missing attribute or "12.0" fails here as well; the value is then 0 and the problem is
        // noted.
        const int value = e.attribute(QLatin1String(name)).toInt(&ok);
        if (!ok) {
            m_chart.problems << QStringLiteral("<%1 %2=\"%3\"> is not a whole number")
                                    .arg(e.tagName(), QLatin1String(name),
                                         e.attribute(QLatin1String(name)));
        }
        return value;
    }

    void rect(const QDomElement &e)
    {
        if (e.parentNode().toElement().tagName() == QLatin1String("clipPath")) {
            return;
        }
        SvgRect r;
        r.fill = e.attribute("fill");
        const int x = whole(e, "x");
        const int y = whole(e, "y");
        const int w = whole(e, "width");
        const int h = whole(e, "height");
        // Without a stroke the area is the rectangle itself, with no band to add.
        if (!e.hasAttribute("stroke")) {
            if (e.hasAttribute("transform")) {
                m_chart.problems << QStringLiteral("a filled rectangle is moved");
            }
            r.area = QRect(x, y, w, h);
            m_chart.rects << r;
            return;
        }
        // A stroke runs along the middle of its band: the band's outer edge lies half a band
        // outside the rectangle as it is moved.
        r.stroke = e.attribute("stroke");
        r.strokeWidth = whole(e, "stroke-width");
        const QRegularExpressionMatch move =
            QRegularExpression(R"(^translate\(\s*([-\d.]+)[\s,]+([-\d.]+)\s*\)$)")
                .match(e.attribute("transform"));
        const double dx = move.hasMatch() ? move.captured(1).toDouble() : 0;
        const double dy = move.hasMatch() ? move.captured(2).toDouble() : 0;
        // For x 10, width 20, a stroke of 1 and a move by 0.5, the band runs from 10 + 0.5 - 0.5 =
        // 10 to 10 + 0.5 + 20 + 0.5 = 31, so it covers pixels 10 to 30.
        const double half = r.strokeWidth / 2.0;
        const double left = x + dx - half;
        const double top = y + dy - half;
        const double right = x + dx + w + half;
        const double bottom = y + dy + h + half;
        if (left != qRound(left) || top != qRound(top) || right != qRound(right) ||
            bottom != qRound(bottom)) {
            m_chart.problems << QStringLiteral("an outline's band does not end on whole pixels");
        }
        // A QRect made from two points includes both corners, hence the 1 taken off right and
        // bottom.
        r.area =
            QRect(QPoint(qRound(left), qRound(top)), QPoint(qRound(right) - 1, qRound(bottom) - 1));
        m_chart.rects << r;
    }

    // Texts inside an outline group are collected, and the next text outside one takes them all:
    // four outline texts and then a plain one make a single entry with four outlines.
    void text(const QDomElement &e, bool inOutline)
    {
        const bool italic = e.attribute("font-style") == QLatin1String("italic");
        SvgText t{e.text(),      leftEdge(e, italic),
                  whole(e, "y"), e.hasAttribute("fill") ? e.attribute("fill") : m_outlineFill,
                  italic,        {}};
        if (inOutline) {
            m_outline << t;
            return;
        }
        t.outline = m_outline;
        // Emptied so that the following text does not inherit this outline.
        m_outline.clear();
        m_chart.texts << t;
    }

    SvgChart &m_chart;
    QList<SvgText> m_outline;
    QString m_outlineFill;
};

} // namespace

SvgChart readSvg(const QByteArray &svg)
{
    SvgChart chart;
    QDomDocument document;
    QString error;
    int line = 0;
    // The true turns on namespace processing, without which namespaceURI() below would be empty.
    if (!document.setContent(svg, true, &error, &line)) {
        chart.problems << QStringLiteral("not XML: %1 at line %2").arg(error).arg(line);
        return chart;
    }
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("svg") ||
        root.namespaceURI() != QLatin1String("http://www.w3.org/2000/svg")) {
        chart.problems << QStringLiteral("the root is not an SVG element");
    }
    SvgReader reader(chart);
    // The root matches none of the named tags, so element() goes straight on to its children.
    reader.element(root, false);
    return chart;
}

// Gives, for example, "(10,20)-(110,20) #000000 width 1".
QString describe(const SvgLine &line)
{
    return QStringLiteral("(%1,%2)-(%3,%4) %5 width %6")
        .arg(line.x1)
        .arg(line.y1)
        .arg(line.x2)
        .arg(line.y2)
        .arg(line.stroke)
        .arg(line.width);
}

} // namespace test
