// A chart's SVG as this program writes it, read back with Qt XML.
#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

namespace test {

// The SVG's shapes, read back with their painted areas in pixels.
struct SvgRect {
    QRect area; // the pixels it paints, outline included
    QString fill;
    QString stroke;
    int strokeWidth = 0;
};

struct SvgLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QString stroke;
    int width = 0;
    friend bool operator==(const SvgLine &, const SvgLine &) = default;
};

struct SvgText {
    QString words;
    int x = 0, y = 0;
    QString fill;
    bool italic = false;
    // The nine outline copies drawn just before it, when there are.
    QList<SvgText> outline;
};

struct SvgChart {
    QString title;
    QString description;
    QList<SvgRect> rects;
    QList<SvgLine> lines;
    QList<SvgText> texts;
    int clipPaths = 0;
    // What could not be read as this program writes it.
    QStringList problems;
};

// The shapes of the SVG, with what could not be read in `problems`.
SvgChart readSvg(const QByteArray &svg);

// "(x1,y1)-(x2,y2) colour width w", for failure messages.
QString describe(const SvgLine &line);

} // namespace test
