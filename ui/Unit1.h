// The main window: the chart and the lists that choose what it shows.
#pragma once

#include "ui_Unit1.h"

#include <QAccessible>
#include <QWidget>

class TForm1 : public QWidget, public Ui::TForm1, private QAccessible::ActivationObserver {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    void FormCreate();

    // Selection rules: each ends by redrawing the chart once.
    void lstSignsClickCheck();
    void lstPlanetsClickCheck();
    void lstModesClickCheck();
    void lstElementsClickCheck();
    void lstRulersClickCheck();
    void lstDecansClickCheck();
    void btnSignAllClick();
    void btnSignClearClick();
    void btnPlanetAllClick();
    void btnPlanetClearClick();
    void btnRulersAllClick();
    void btnRulersNoneClick();

    void btnAboutClick();
    void btnKeyClick();
    void btnExitClick();

    // A click in a list leaves no item highlighted.
    void lstSignsClick();
    void lstPlanetsClick();
    void lstModesClick();
    void lstElementsClick();
    void lstRulersClick();
    void lstDecansClick();

private:
    void connectEvents();
    void makeKeyboardFriendly();
    // A screen reader that starts after the chart was drawn still gets its description.
    void accessibilityActiveChanged(bool active) override;
};

// The one main window, set before FormCreate runs so that the first redraw can reach it.
extern TForm1 *Form1;

// Clears the chart and draws it afresh from the ticks of the lists.
void RedrawChart();
