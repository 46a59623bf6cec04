#pragma once

#include <QLabel>

// The caption beside a shape, the shape being its buddy. Assistive technologies meet the shape,
// whose accessible name says the caption's words with what the shape shows, and not the caption
// a second time: a screen reader reviewing the window line by line says each entry once.
class TCaption : public QLabel {
    Q_OBJECT

public:
    explicit TCaption(QWidget *parent = nullptr);
};
