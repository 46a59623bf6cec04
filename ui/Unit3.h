// The Key window: a legend of the chart's line and stripe colours.
#pragma once

#include "platform/widgets/controls/Dialog.h"
#include "ui/ui_Unit3.h"

class TKeyBox : public TDialog, public Ui::TKeyBox {
    Q_OBJECT

public:
    explicit TKeyBox(QWidget *parent = nullptr);
    ~TKeyBox() override;

    // Writes the names and colours from the tables; runs each time the window becomes active.
    void FormActivate();
    void Button1Click();
};

// The one Key window, shown without blocking the main window.
extern TKeyBox *KeyBox;
