#pragma once

#include "platform/canvas/VectorPicture.h"

#include <QByteArray>
#include <QString>

// The picture as an SVG document of its own size: one <rect> per rectangle, one <line> per line
// and each text as real text in the picture's face, over its outline, anchored at its middle.
// Where that face is missing a renderer takes one of its measures, or a condensed sans. The
// title and description go first, for screen readers and search.
QByteArray svgDocument(const VectorPicture &picture, const QString &title,
                       const QString &description);
