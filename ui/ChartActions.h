// What the user can do with the main window's chart besides looking at it: point at it for a
// tooltip in words, copy it (Ctrl+C, or the context menu), save it as a PNG image or an SVG or
// PDF drawing (context menu), print it (Ctrl+P, or the context menu), choose its colours (the
// context menu's Colours), and copy a link to it where a page shows it (context menu).
#pragma once

#include "tables/ChartStyles.h"

#include <QObject>

#include <array>

class QAction;
class QMenu;
class TForm1;

class TChartActions : public QObject {
    Q_OBJECT

public:
    explicit TChartActions(TForm1 &form);
    ~TChartActions() override;

    // The chart at the screen's resolution as an image, and its description as text.
    void copyChart();
    // Asks for a file in the desktop's file dialog and writes the chart there in the format
    // of the file type chosen, or of the suffix typed; a failure is told in a message box.
    void saveChartAs();
    // Asks for a printer and its settings in the desktop's print dialog and prints the chart.
    void printChart();
    // Draws the chart in the style from now on, in this run and the next ones.
    void chooseStyle(ChartStyle style);
    // The address of a page that shows the chart (ChartLink.h), as text; offered only where
    // there is such a page.
    void copyLink();
    // The menu the chart opens, for tests to look at.
    QMenu &menu() const { return *m_menu; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool showToolTip(QEvent *event);
    void showMenu(QPoint at, bool byKey);

    void addColoursMenu();

    TForm1 &m_form;
    QMenu *m_menu; // owned by the chart image
    // The Colours submenu's entries, by ChartStyle; owned by their group, in the menu.
    std::array<QAction *, ChartStyleCount> m_styles{};
};
