/*
 * Runs the main window as a round trip from the lists through the selection rules to the chart. A
 * tick or an All/None button becomes a SelectionAction; act reads the whole state out of the
 * lists, has the rules work out the next one, writes it back and redraws. The lists themselves
 * hold the selection, while m_snapshot records what was last drawn and feeds the spoken
 * description and shownChart. Whole states and style changes come in through showState and
 * setChartStyle and end in the same redraw.
 */
#include "ui/Unit1.h"

#include "drawing/ChartDescription.h"
#include "drawing/ChartHitTest.h"
#include "drawing/Drawing.h"
#include "drawing/SelectionRules.h"
#include "drawing/TableNames.h"
#include "platform/widgets/accessibility/Announcement.h"
#include "platform/widgets/colours/ControlColors.h"
#include "platform/widgets/colours/SystemColors.h"
#include "platform/widgets/controls/EnterPress.h"
#include "platform/widgets/controls/Forms.h"
#include "platform/widgets/controls/Modal.h"
#include "platform/widgets/controls/TextFit.h"
#include "ui/ChartActions.h"
#include "ui/ChartExport.h"
#include "ui/Fonts.h"
#include "ui/SelectionChange.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

TForm1 *Form1 = nullptr;

namespace {

// `spoken`, when given, names the items for screen readers where the list shows abbreviations.
void appendAll(TCheckListBox &list, NameTable shown, std::optional<NameTable> spoken = {})
{
    const std::span<const QString> names = TableNames(shown);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The two tables are paired by index, so `spoken` must follow the order of `shown`.
        list.append(names[i], spoken ? TableName(*spoken, i) : QString());
    }
}

constexpr TColor fontColorOf(bool emphasised)
{
    // selectionState reads this colour back as the emphasis, so the grey here and the grey tested
    // there must stay the same.
    return emphasised ? clWindowText : clGrayText;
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
    // The face and the colours to keep legible are set before FormCreate, so that the first
    // drawing already has them.
    Image1->setFace(uiFont());
    Image1->keepLegible(ChartLineColors);
    makeKeyboardFriendly();
    m_announcement = new TAnnouncement(this);
    m_chartActions = std::make_unique<TChartActions>(*this);
    // Asked before FormCreate, whose redraw describes the chart at once if a screen reader is
    // already on; the observer reports later changes.
    m_screenReaderListening = QAccessible::isActive();
    QAccessible::installActivationObserver(this);
    FormCreate();
    // A language whose words are longer than the English ones widens what holds them.
    fitTexts(*this);
}

TForm1::~TForm1()
{
    // Qt holds a plain pointer to the observer, so it is taken off before the window goes.
    QAccessible::removeActivationObserver(this);
    Form1 = nullptr;
}

void TForm1::accessibilityActiveChanged(bool active)
{
    m_screenReaderListening = active;
    // The description is made from m_snapshot, so nothing has to be redrawn. When listening ends,
    // the last description stays until a reader returns and it is built again.
    if (active) {
        describeChart();
    }
}

// Enter presses a focused button as Space does, and Tab reaches the chart last, after every
// list and button, so that a screen reader can read it.
void TForm1::makeKeyboardFriendly()
{
    // Finds only the buttons that exist by now, so this has to run after setupUi.
    for (QPushButton *button : findChildren<QPushButton *>()) {
        EnterPress::install(*button);
    }
    Image1->setFocusPolicy(Qt::TabFocus);
    setTabOrder(lstDecans, Image1);
    // Qt reads the chain as a ring, which still starts at the chart, created first.
    lstSigns->setFocus();
}

std::array<QStringList, SelectionListCount> TForm1::spokenNames() const
{
    std::array<QStringList, SelectionListCount> names;
    for (std::size_t l = 0; l < SelectionListCount; ++l) {
        const TCheckListBox &list = listOf(static_cast<SelectionList>(l));
        for (int i = 0; i < list.count(); ++i) {
            // Row i becomes entry i, so a name is found by the same list and item numbers that the
            // ticks use.
            names.at(l).push_back(list.spokenName(i));
        }
    }
    return names;
}

void TForm1::connectEvents()
{
    // clickCheck runs the selection rules, click only drops the highlight. The first must be
    // handled while the flipped row is still current: flipped reads that row, and the click
    // handler sets it to -1.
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

    for (const auto &[button, handler] : {std::pair{btnSignAll, &TForm1::btnSignAllClick},
                                          std::pair{btnSignClear, &TForm1::btnSignClearClick},
                                          std::pair{btnPlanetAll, &TForm1::btnPlanetAllClick},
                                          std::pair{btnPlanetClear, &TForm1::btnPlanetClearClick},
                                          std::pair{btnRulersAll, &TForm1::btnRulersAllClick},
                                          std::pair{btnRulersNone, &TForm1::btnRulersNoneClick}}) {
        connect(button, &QPushButton::clicked, this, handler);
    }
    connect(btnAbout, &QPushButton::clicked, this, &TForm1::btnAboutClick);
    connect(btnKey, &QPushButton::clicked, this, &TForm1::btnKeyClick);
    connect(btnExit, &QPushButton::clicked, this, &TForm1::btnExitClick);
    // A new screen ratio or new system colours: the chart is drawn again at once.
    connect(Image1, &TImage::pictureOutdated, this, &TForm1::RedrawChart);
}

void TForm1::FormCreate()
{
    // Rows are added in table order, which makes a row number the item index used by
    // selectionState and showSelection. The lists must be filled before showSelection ticks them,
    // and a second call would add every row again.
    appendAll(*lstSigns, NameTable::SignLabels, NameTable::Signs);
    appendAll(*lstPlanets, NameTable::Planets);
    appendAll(*lstModes, NameTable::Modes);
    appendAll(*lstElements, NameTable::Elements);
    appendAll(*lstRulers, NameTable::RulershipSystems);
    appendAll(*lstDecans, NameTable::DecanateSystems);
    showSelection(StartSelection());
    for (std::size_t l = 0; l < SelectionListCount; ++l) {
        listOf(static_cast<SelectionList>(l))
            .setAccessibleDescription(tr("No item is current; Down goes to the first."));
    }
    RedrawChart();
}

// The summary is heard on reaching the chart; the boxes and relations are there to review one
// by one, or to find under the pointer, each where it is drawn.
void TForm1::describeChart()
{
    std::vector<TImage::Area> areas;
    for (const ChartPart &part :
         ChartParts(TRect{0, 0, Image1->width(), Image1->height()}, m_snapshot)) {
        // The corners go round the outline; with the last two swapped the polygon would cross
        // itself. Top and bottom have their own left and right ends, so a part may be a slanted
        // shape and not only a rectangle.
        areas.push_back(
            {part.words, QPolygon({QPoint(part.topLeft, part.top), QPoint(part.topRight, part.top),
                                   QPoint(part.bottomRight, part.bottom),
                                   QPoint(part.bottomLeft, part.bottom)})});
    }
    Image1->setAccessibleAreas(std::move(areas));
    Image1->setAccessibleDescription(SummarizeRulershipChart(m_snapshot));
}

TCheckListBox &TForm1::listOf(SelectionList list) const
{
    // The order must be that of the SelectionList enumerators, whose value is the index. Constness
    // covers the window's pointers and not the lists behind them, so selectionState and
    // showSelection can share this method.
    const std::array<TCheckListBox *, SelectionListCount> lists{lstSigns,    lstPlanets, lstModes,
                                                                lstElements, lstRulers,  lstDecans};
    return *lists.at(static_cast<std::size_t>(list));
}

SelectionState TForm1::selectionState() const
{
    SelectionState state;
    for (std::size_t l = 0; l < SelectionListCount; ++l) {
        const auto list = static_cast<SelectionList>(l);
        const TCheckListBox &box = listOf(list);
        // The count comes from the rules and not from the list box, so each box must hold at least
        // that many rows.
        for (std::size_t i = 0; i < SelectionItemCount(list); ++i) {
            state.setTicked(list, i, box.isChecked(static_cast<int>(i)));
        }
        // Emphasis has no field of its own: it is kept in the list's font colour, and any colour
        // but clGrayText counts as emphasised.
        state.Emphasised.at(l) = box.fontColor() != clGrayText;
    }
    return state;
}

ChartSelection TForm1::ticks() const
{
    return selectionState().chart;
}

void TForm1::showSelection(const SelectionState &state)
{
    for (std::size_t l = 0; l < SelectionListCount; ++l) {
        const auto list = static_cast<SelectionList>(l);
        TCheckListBox &box = listOf(list);
        for (std::size_t i = 0; i < SelectionItemCount(list); ++i) {
            box.setChecked(static_cast<int>(i), state.isTicked(list, i));
        }
        const TColor color = fontColorOf(state.isEmphasised(list));
        // The sign and planet lists keep their colour whatever the state says, so an emphasis
        // given for them is not shown. The others are set only when the colour differs.
        if (list != SelectionList::Signs && list != SelectionList::Planets &&
            box.fontColor() != color) {
            box.setFontColor(color);
        }
    }
}

// What the rules changed beyond the item acted on is told as the rules themselves say it, for
// every list and button alike; the words are made only while a screen reader listens.
void TForm1::act(const SelectionAction &action)
{
    // After a tick the lists already hold the flipped item; after a button they are still as they
    // were. The rules get that state together with the action.
    const SelectionOutcome outcome = ApplySelectionAction(selectionState(), action);
    showSelection(outcome.state);
    RedrawChart();
    if (m_screenReaderListening) {
        m_announcement->announce(DescribeTicksChange(outcome.changes, spokenNames()));
    }
}

// The list has flipped the tick of its current item already; the rules follow from its new
// state.
void TForm1::flipped(SelectionList list)
{
    const TCheckListBox &box = listOf(list);
    const int row = box.currentRow();
    // Without a current row the item is the count, one past the last index, so it names no real
    // item: in a list of five, row 4 is passed as 4 and row -1 as 5. Casting -1 itself would give
    // a huge number.
    act({box.isChecked(row) ? SelectionAction::Kind::Tick : SelectionAction::Kind::Untick, list,
         row < 0 ? SelectionItemCount(list) : static_cast<std::size_t>(row)});
}

void TForm1::RedrawChart()
{
    // Copied first, so that the painting and the description below speak of the same selection.
    m_snapshot = ticks();
    PaintChart(Image1->Canvas(), m_snapshot, m_style);
    if (m_screenReaderListening) {
        describeChart();
    }
    // Sent last, so that a listener calling shownChart gets the new selection.
    emit chartRedrawn();
}

void TForm1::showState(const SelectionState &state)
{
    // The state is taken as it is: unlike act, this applies no selection rule and announces
    // nothing.
    showSelection(state);
    RedrawChart();
}

ChartView TForm1::shownChart() const
{
    // The selection is the one saved at the last drawing; the size, face, ratio and system colours
    // are asked for at the moment of the call.
    return {m_snapshot,     Image1->size(), Image1->face(), Image1->bitmap().devicePixelRatio(),
            systemColors(), m_style};
}

void TForm1::setChartStyle(ChartStyle style)
{
    // Choosing Original at start-up ends here, since the constructor has already drawn the chart
    // in it.
    if (style == m_style) {
        return;
    }
    m_style = style;
    Image1->keepLegible(ChartLineInks(style));
    // KeyBox is null while no legend exists; the chart still takes the new style then.
    if (KeyBox) {
        KeyBox->showStyle(style);
    }
    RedrawChart();
}

void RedrawChart()
{
    // Callers need a living main window: Form1 is null before its constructor and after its
    // destructor.
    Form1->RedrawChart();
}

void TForm1::lstSignsClickCheck()
{
    flipped(SelectionList::Signs);
}

void TForm1::lstPlanetsClickCheck()
{
    flipped(SelectionList::Planets);
}

void TForm1::lstModesClickCheck()
{
    flipped(SelectionList::Modes);
}

void TForm1::lstElementsClickCheck()
{
    flipped(SelectionList::Elements);
}

void TForm1::lstRulersClickCheck()
{
    flipped(SelectionList::Rulers);
}

void TForm1::lstDecansClickCheck()
{
    flipped(SelectionList::Decanates);
}

void TForm1::btnSignAllClick()
{
    // The All and None buttons act on a whole list, so they give no item.
    act({SelectionAction::Kind::All, SelectionList::Signs});
}

void TForm1::btnSignClearClick()
{
    act({SelectionAction::Kind::None, SelectionList::Signs});
}

void TForm1::btnPlanetAllClick()
{
    act({SelectionAction::Kind::All, SelectionList::Planets});
}

void TForm1::btnPlanetClearClick()
{
    act({SelectionAction::Kind::None, SelectionList::Planets});
}

void TForm1::btnRulersAllClick()
{
    act({SelectionAction::Kind::All, SelectionList::Rulers});
}

void TForm1::btnRulersNoneClick()
{
    act({SelectionAction::Kind::None, SelectionList::Rulers});
}

void TForm1::btnAboutClick()
{
    // The signal is handled within this call when the listener is connected directly, as start-up
    // does, so the box is built before the next line dereferences AboutBox. If it already exists,
    // that listener does nothing.
    emit aboutBoxWanted();
    showModal(*AboutBox);
}

// Showing the one legend again only brings it to the front, restored if it was minimised.
void TForm1::btnKeyClick()
{
    // Needs the legend to exist already; start-up builds it together with the main window.
    KeyBox->bringToFront();
}

void TForm1::btnExitClick()
{
    close();
}

void TForm1::lstSignsClick()
{
    // Row -1 means no current item. Here and in the five handlers below no rule is run and the
    // chart is not redrawn.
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
