// What the tests share: reading the lists' ticks, rendering a chart afresh, and reading an
// image's colours. Driving the windows as a user does is in UserActions.h.
#pragma once

#include "drawing/ChartSelection.h"
#include "platform/canvas/Color.h"
#include "platform/widgets/controls/CheckListBox.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRgb>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <set>
#include <string_view>
#include <vector>

// A name of the tables, which hold their names as UTF-8 literals.
inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

class QWidget;

namespace test {

// The offscreen platform cannot raise windows and says so each time Key is pressed; from now
// on that warning is dropped and every other message goes where it went.
void dropRaiseWarnings();

// The top-level windows that are shown.
std::set<QWidget *> visibleWindows();

std::vector<bool> ticks(const TCheckListBox &list);
// The ticked rows, as a compact string for failure messages: "0,3,4".
QString tickedRows(const TCheckListBox &list);

// A selection with the given signs, planets, rulership systems and decanate systems ticked.
ChartSelection selection(std::initializer_list<int> signs, std::initializer_list<int> planets,
                         std::initializer_list<int> rulerships,
                         std::initializer_list<int> decanateSystems);
inline const std::initializer_list<int> AllTwelve = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

// The chart as a freshly created canvas draws it, on a cleared image of the given size.
QImage renderChart(const ChartSelection &selection, int width = 607, int height = 248);

QRgb rgb(TColor color);

// One step of a line from (x0, y0) to (x1, y1) as the bitmap canvas paints it with a pen two
// pixels wide, one step per pixel along its longer axis: the band's two pixels across it, and
// the ideal line's middle at that step, where a renderer that strokes the exact band covers.
struct LineStep {
    QPoint band[2];
    QPointF middle;
};
std::vector<LineStep> lineSteps(int x0, int y0, int x1, int y1);

// An 8 x 8 hatch, the pixels that `covered` says it covers, in its least form among all 64 of
// its shifts: the same for one hatch wherever it is laid from, different for two hatches.
std::vector<bool> shiftFreeHatch(const std::function<bool(int x, int y)> &covered);

// Every colour the image holds.
QSet<QRgb> colours(const QImage &image);

} // namespace test
