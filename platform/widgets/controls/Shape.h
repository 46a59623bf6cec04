#pragma once

#include "platform/canvas/Color.h"
#include "platform/canvas/Patterns.h"

#include <QWidget>

// A filled rectangle of its own size, with a one-pixel black outline or without one. Like the
// canvas's pen and brush, its fill can show a pattern besides its colour: a hatch laid from the
// shape's top left corner, or, for a fill without an outline that stands for a line, dashes
// along its length.
class TShape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool outlined READ outlined WRITE setOutlined)

public:
    explicit TShape(QWidget *parent = nullptr);

    TColor brushColor() const { return m_brushColor; }
    void setBrushColor(TColor color);
    bool outlined() const { return m_outlined; }
    void setOutlined(bool outlined);
    const TDashPattern &dashes() const { return m_dashes; }
    void setDashes(const TDashPattern &dashes);
    const THatch &hatch() const { return m_hatch; }
    void setHatch(const THatch &hatch);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TColor m_brushColor = clWhite;
    bool m_outlined = true;
    TDashPattern m_dashes;
    THatch m_hatch;
};
