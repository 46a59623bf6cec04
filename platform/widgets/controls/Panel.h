#pragma once

#include <QFrame>

// A bordered area that holds other controls. Assistive technologies see it as a grouping named
// by its accessible name, never as a window of its own.
class TPanel : public QFrame {
    Q_OBJECT

public:
    explicit TPanel(QWidget *parent = nullptr);
};
