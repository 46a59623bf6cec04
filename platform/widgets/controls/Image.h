#pragma once

#include "platform/canvas/BitmapCanvas.h"

#include <QFont>
#include <QImage>
#include <QPolygon>
#include <QRegion>
#include <QWidget>

#include <memory>
#include <vector>

// Shows an off-screen bitmap of its own size, in device pixels. The bitmap and its canvas are
// created the first time the canvas is asked for, and made again at the new size when the
// window's device pixel ratio changes; whatever is drawn on it appears at the next paint.
// Given keyboard focus, it shows a focus frame over the picture while it has it.
class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget *parent = nullptr);
    ~TImage() override;

    // Schedules a repaint, since the caller is about to draw.
    TBitmapCanvas &Canvas();
    // The face the canvas writes in, at its pixel size; until given, the application's.
    void setFace(const QFont &face);
    const QFont &face() const { return m_face; }
    // The inks that the picture's window colour must keep readable (TBitmapCanvas::keepLegible).
    void keepLegible(TInks inks);
    const QImage &bitmap() const { return m_bitmap; }
    // A part of the picture that assistive technologies can point at, like an image map's
    // area: what it shows in words, and its outline in the widget's coordinates.
    struct Area {
        QString name;
        QPolygon outline;
    };
    // The picture's details, in reading order, for assistive technologies to review one by one
    // or to find under the pointer; the accessible description is its short summary.
    void setAccessibleAreas(std::vector<Area> areas);
    const std::vector<Area> &accessibleAreas() const { return m_areas; }

signals:
    // Raised each time the canvas is handed out, before the caller draws, so that whoever
    // watches the picture can tell how often it is redrawn.
    void canvasRequested();
    // The picture no longer fits the screen: its device pixel ratio or the system colours
    // have changed. Whoever draws it should draw it again.
    void pictureOutdated();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void makeBitmap(qreal ratio);
    // The window has moved to another screen, perhaps of another device pixel ratio.
    void screenChanged();

    QImage m_bitmap;
    std::unique_ptr<TBitmapCanvas> m_canvas;
    QFont m_face;
    TInks m_inks;
    std::vector<Area> m_areas;
    // The whole widget, built once: update() with no argument builds a new region, on the
    // heap, at every redraw.
    QRegion m_whole;
};
