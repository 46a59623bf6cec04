#include "Unit1.h"

#include "AstroTables.h"
#include "ChartActions.h"
#include "ChartDescription.h"
#include "ControlColors.h"
#include "Drawing.h"
#include "EnterPress.h"
#include "Fonts.h"
#include "Forms.h"
#include "Strings.h"
#include "Unit2.h"
#include "Unit3.h"

#include <array>
#include <cstdint>

TForm1 *Form1 = nullptr;

namespace {

template <std::size_t N>
void appendAll(TCheckListBox &list, const std::array<std::string_view, N> &names)
{
    for (const std::string_view name : names) {
        list.append(toQString(name));
    }
}

void setAll(TCheckListBox &list, bool checked, int first = 0)
{
    for (int i = first; i < list.count(); ++i) {
        list.setChecked(i, checked);
    }
}

// Ticks every sign from the groups it belongs to; the last group in table order decides.
template <std::size_t N>
void applySignGroups(TCheckListBox &signs, const TCheckListBox &groups,
                     const std::array<TSignSet, N> &groupSigns)
{
    for (std::size_t s = 0; s < SignCount; ++s) {
        for (std::size_t g = 0; g < N; ++g) {
            if ((groupSigns[g] >> s) & 1U) {
                signs.setChecked(static_cast<int>(s), groups.isChecked(static_cast<int>(g)));
            }
        }
    }
}

// Unticks items 0..2 other than `keep`.
void untickFirstThreeBut(TCheckListBox &list, std::uint8_t keep)
{
    for (std::uint8_t i = 0; i <= 2; ++i) {
        if (i != keep) {
            list.setChecked(i, false);
        }
    }
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
{
    // Set first: FormCreate already redraws through it.
    Form1 = this;
    setupUi(this);
    makeMainWindowFrame(*this);
    setControlColor(*this, clBtnFace);
    keepUiFont(*this);
    connectEvents();
    Image1->setFace(uiFont());
    Image1->keepLegible(ChartLineColors);
    makeKeyboardFriendly();
    m_chartActions = std::make_unique<TChartActions>(*this);
    m_screenReaderListening = QAccessible::isActive();
    QAccessible::installActivationObserver(this);
    FormCreate();
}

TForm1::~TForm1()
{
    QAccessible::removeActivationObserver(this);
    Form1 = nullptr;
}

void TForm1::accessibilityActiveChanged(bool active)
{
    m_screenReaderListening = active;
    if (active) {
        describeChart();
    }
}

// Enter presses a focused button as Space does, and Tab reaches the chart last, after every
// list and button, so that a screen reader can read it.
void TForm1::makeKeyboardFriendly()
{
    for (QPushButton *button : findChildren<QPushButton *>()) {
        EnterPress::install(*button);
    }
    Image1->setFocusPolicy(Qt::TabFocus);
    setTabOrder(lstDecans, Image1);
    // Qt reads the chain as a ring, which still starts at the chart, created first.
    lstSigns->setFocus();
}

void TForm1::connectEvents()
{
    const auto bindList = [this](TCheckListBox *list, void (TForm1::*clickCheck)(),
                                 void (TForm1::*click)()) {
        connect(list, &TCheckListBox::clickCheck, this, clickCheck);
        connect(list, &TCheckListBox::click, this, click);
    };
    bindList(lstSigns, &TForm1::lstSignsClickCheck, &TForm1::lstSignsClick);
    bindList(lstPlanets, &TForm1::lstPlanetsClickCheck, &TForm1::lstPlanetsClick);
    bindList(lstModes, &TForm1::lstModesClickCheck, &TForm1::lstModesClick);
    bindList(lstElements, &TForm1::lstElementsClickCheck, &TForm1::lstElementsClick);
    bindList(lstRulers, &TForm1::lstRulersClickCheck, &TForm1::lstRulersClick);
    bindList(lstDecans, &TForm1::lstDecansClickCheck, &TForm1::lstDecansClick);

    connect(btnSignAll, &QPushButton::clicked, this, &TForm1::btnSignAllClick);
    connect(btnSignClear, &QPushButton::clicked, this, &TForm1::btnSignClearClick);
    connect(btnPlanetAll, &QPushButton::clicked, this, &TForm1::btnPlanetAllClick);
    connect(btnPlanetClear, &QPushButton::clicked, this, &TForm1::btnPlanetClearClick);
    connect(btnRulersAll, &QPushButton::clicked, this, &TForm1::btnRulersAllClick);
    connect(btnRulersNone, &QPushButton::clicked, this, &TForm1::btnRulersNoneClick);
    connect(btnAbout, &QPushButton::clicked, this, &TForm1::btnAboutClick);
    connect(btnKey, &QPushButton::clicked, this, &TForm1::btnKeyClick);
    connect(btnExit, &QPushButton::clicked, this, &TForm1::btnExitClick);
    // A new screen ratio or new system colours: the chart is drawn again at once.
    connect(Image1, &TImage::pictureOutdated, this, &TForm1::RedrawChart);
}

void TForm1::FormCreate()
{
    appendAll(*lstSigns, SignNames);
    setAll(*lstSigns, true);
    appendAll(*lstPlanets, PlanetNames);
    setAll(*lstPlanets, true);
    appendAll(*lstModes, ModeNames);
    appendAll(*lstElements, ElementNames);
    appendAll(*lstRulers, RulershipSystemNames);
    setAll(*lstRulers, true, 2);
    appendAll(*lstDecans, DecanateSystemNames);
    lstModes->setFontColor(clGrayText);
    lstElements->setFontColor(clGrayText);
    lstDecans->setFontColor(clGrayText);
    RedrawChart();
}

void TForm1::describeChart()
{
    Image1->setAccessibleDescription(toQString(DescribeRulershipChart(m_snapshot)));
}

ChartSelection TForm1::ticks() const
{
    ChartSelection selection;
    const auto read = [](const TCheckListBox &list, auto &ticks) {
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            ticks[i] = list.isChecked(static_cast<int>(i));
        }
    };
    read(*lstSigns, selection.SignSelected);
    read(*lstPlanets, selection.PlanetSelected);
    read(*lstRulers, selection.RulershipSelected);
    read(*lstDecans, selection.DecanateSystemSelected);
    return selection;
}

void TForm1::RedrawChart()
{
    m_snapshot = ticks();
    PaintChart(Image1->Canvas(), m_snapshot);
    if (m_screenReaderListening) {
        describeChart();
    }
}

void RedrawChart()
{
    Form1->RedrawChart();
}

void TForm1::lstSignsClickCheck()
{
    lstModes->setFontColor(clGrayText);
    lstElements->setFontColor(clGrayText);
    RedrawChart();
}

void TForm1::lstPlanetsClickCheck()
{
    RedrawChart();
}

void TForm1::lstModesClickCheck()
{
    lstModes->setFontColor(clWindowText);
    lstElements->setFontColor(clGrayText);
    setAll(*lstElements, false);
    applySignGroups(*lstSigns, *lstModes, ModeSigns);
    RedrawChart();
}

void TForm1::lstElementsClickCheck()
{
    lstModes->setFontColor(clGrayText);
    lstElements->setFontColor(clWindowText);
    setAll(*lstModes, false);
    applySignGroups(*lstSigns, *lstElements, ElementSigns);
    RedrawChart();
}

void TForm1::btnSignAllClick()
{
    setAll(*lstSigns, true);
    setAll(*lstModes, false);
    setAll(*lstElements, false);
    lstModes->setFontColor(clGrayText);
    lstElements->setFontColor(clGrayText);
    RedrawChart();
}

void TForm1::btnSignClearClick()
{
    setAll(*lstSigns, false);
    setAll(*lstModes, false);
    setAll(*lstElements, false);
    RedrawChart();
}

void TForm1::btnPlanetAllClick()
{
    setAll(*lstPlanets, true);
    RedrawChart();
}

void TForm1::btnPlanetClearClick()
{
    setAll(*lstPlanets, false);
    RedrawChart();
}

void TForm1::lstRulersClickCheck()
{
    lstRulers->setFontColor(clWindowText);
    lstDecans->setFontColor(clGrayText);
    setAll(*lstDecans, false);
    // No current item reads as 255, which is none of the first three systems.
    const auto n = static_cast<std::uint8_t>(lstRulers->currentRow());
    if (n <= 2 && lstRulers->isChecked(n)) {
        untickFirstThreeBut(*lstRulers, n);
    }
    RedrawChart();
}

void TForm1::btnRulersAllClick()
{
    lstRulers->setFontColor(clWindowText);
    setAll(*lstRulers, true, 2);
    lstDecans->setFontColor(clGrayText);
    setAll(*lstDecans, false);
    RedrawChart();
}

void TForm1::btnRulersNoneClick()
{
    setAll(*lstRulers, false);
    RedrawChart();
}

void TForm1::lstDecansClickCheck()
{
    lstDecans->setFontColor(clWindowText);
    lstRulers->setFontColor(clGrayText);
    setAll(*lstRulers, false);
    // Without a current item (255) no item reads as ticked, so no other tick changes.
    const auto n = static_cast<std::uint8_t>(lstDecans->currentRow());
    if (lstDecans->isChecked(n)) {
        untickFirstThreeBut(*lstDecans, n);
    }
    RedrawChart();
}

void TForm1::btnAboutClick()
{
    AboutBox->exec();
}

// Showing the one legend again only brings it to the front, restored if it was minimised.
void TForm1::btnKeyClick()
{
    KeyBox->bringToFront();
}

void TForm1::btnExitClick()
{
    close();
}

void TForm1::lstSignsClick()
{
    lstSigns->setCurrentRow(-1);
}
void TForm1::lstPlanetsClick()
{
    lstPlanets->setCurrentRow(-1);
}
void TForm1::lstModesClick()
{
    lstModes->setCurrentRow(-1);
}
void TForm1::lstElementsClick()
{
    lstElements->setCurrentRow(-1);
}
void TForm1::lstRulersClick()
{
    lstRulers->setCurrentRow(-1);
}
void TForm1::lstDecansClick()
{
    lstDecans->setCurrentRow(-1);
}
