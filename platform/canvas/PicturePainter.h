#pragma once

#include "platform/canvas/VectorPicture.h"

#include <QString>

class QPainter;
class QRectF;

// Paints the picture with `painter` in the picture's own coordinates, shape by shape, as
// vectors and real text: for PDF documents and printers.
void paintPicture(QPainter &painter, const VectorPicture &picture);

// Paints the picture as large as fits across `area`, at its top, with `caption` on one line
// below it when there is one.
void paintPictureOnPage(QPainter &painter, const QRectF &area, const VectorPicture &picture,
                        const QString &caption);
