// The Key window: a legend of the chart's line and stripe colours.
#pragma once

#include "platform/widgets/controls/Dialog.h"
#include "tables/ChartStyles.h"
#include "ui/ui_Unit3.h"

class TKeyBox : public TDialog, public Ui::TKeyBox {
    Q_OBJECT

public:
    explicit TKeyBox(QWidget *parent = nullptr);
    ~TKeyBox() override;

    // Writes the names, colours and patterns of the style from the tables; runs each time the
    // window becomes active.
    void FormActivate();
    void Button1Click();
    // Shows the chart's style from now on: its colours, its patterns and their words.
    void showStyle(ChartStyle style);
    ChartStyle style() const { return m_style; }

private:
    // The legend's background and text as the chart's own in the style.
    void colorPanels();

    ChartStyle m_style = ChartStyle::Original;
};

// The one Key window, shown without blocking the main window.
extern TKeyBox *KeyBox;
