#pragma once

#include "platform/canvas/Color.h"

#include <QWidget>

// A filled rectangle of its own size, with a one-pixel black outline or without one.
class TShape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool outlined READ outlined WRITE setOutlined)

public:
    explicit TShape(QWidget *parent = nullptr);

    TColor brushColor() const { return m_brushColor; }
    void setBrushColor(TColor color);
    bool outlined() const { return m_outlined; }
    void setOutlined(bool outlined);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TColor m_brushColor = clWhite;
    bool m_outlined = true;
};
