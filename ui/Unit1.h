// The main window: the chart and the lists that choose what it shows.
#pragma once

#include "drawing/ChartSelection.h"
#include "drawing/SelectionRules.h"
#include "tables/ChartStyles.h"
#include "ui/SelectionChange.h"
#include "ui/ui_Unit1.h"

#include <QAccessible>
#include <QWidget>

#include <array>
#include <memory>

class TAnnouncement;
class TChartActions;
struct ChartView;

class TForm1 : public QWidget, public Ui::TForm1, private QAccessible::ActivationObserver {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    void FormCreate();

    // Clears the chart and draws it afresh from the ticks of the lists.
    void RedrawChart();
    // The ticks of the sign, planet, rulership and decanate lists.
    ChartSelection ticks() const;
    // The ticks and font colours of all six lists.
    SelectionState selectionState() const;
    // The selection the chart was last drawn for.
    const ChartSelection &shownSelection() const { return m_snapshot; }
    // The chart as it was last drawn: its selection, size, face, ratio, colours and style.
    ChartView shownChart() const;
    // The style the chart is drawn in, and the Key window shows; Original until one is chosen.
    ChartStyle chartStyle() const { return m_style; }
    // Draws the chart afresh in the style and has the Key window show it.
    void setChartStyle(ChartStyle style);
    // Gives the lists the ticks and font colours of `state`, then redraws the chart.
    void showState(const SelectionState &state);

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

signals:
    // The chart has been drawn afresh.
    void chartRedrawn();
    // The About box is about to be shown: whoever builds it builds it now if it has not yet.
    void aboutBoxWanted();

private:
    void connectEvents();
    TCheckListBox &listOf(SelectionList list) const;
    // Gives the lists the ticks and font colours of `state`.
    void showSelection(const SelectionState &state);
    // Applies a selection rule to the lists, then redraws the chart once.
    void act(const SelectionAction &action);
    void flipped(SelectionList list);
    // What a listener calls each list's items, by SelectionList.
    std::array<QStringList, SelectionListCount> spokenNames() const;
    // Tells screen readers what the chart now shows.
    void describeChart();
    void makeKeyboardFriendly();
    // A screen reader that starts after the chart was drawn still gets its description.
    void accessibilityActiveChanged(bool active) override;

    // Written only by RedrawChart, read only by the chart it draws.
    ChartSelection m_snapshot;
    ChartStyle m_style = ChartStyle::Original;
    // Whether an assistive technology listens; only then are the chart's words built, so that
    // a redraw for nobody allocates nothing.
    bool m_screenReaderListening = false;
    // What a rule or a button changed, for screen readers; owned by the window.
    TAnnouncement *m_announcement = nullptr;
    // Tooltips, copy and save on the chart.
    std::unique_ptr<TChartActions> m_chartActions;
};

// The one main window, set before FormCreate runs so that the first redraw can reach it, and
// cleared when it goes.
extern TForm1 *Form1;

// Redraws the main window's chart.
void RedrawChart();
