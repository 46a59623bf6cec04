// What the tests share: driving the lists as a user does, and rendering a chart afresh.
#pragma once

#include "ChartSelection.h"
#include "CheckListBox.h"
#include "Color.h"

#include <QImage>
#include <QMap>
#include <QRgb>
#include <QSet>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <set>
#include <vector>

class QWidget;
class TForm1;

namespace test {

// The offscreen platform cannot raise windows and says so each time Key is pressed; from now
// on that warning is dropped and every other message goes where it went.
void dropRaiseWarnings();

// A left click in the middle of the control, delivered to its window as the platform would,
// so that a window blocked by a modal one does not get it.
void clickOn(QWidget &control);
// The top-level windows that are shown.
std::set<QWidget *> visibleWindows();

// Left click in the middle of an item's tick box.
void clickTick(TCheckListBox &list, int row);
// Left click on an item's text, away from its tick box.
void clickText(TCheckListBox &list, int row);
// Makes `row` current, as the arrow keys would, then presses Space.
void pressSpace(TCheckListBox &list, int row);

// Carries out steps on the main window as a user does, each one of "click <button>",
// "tick <list> <row>" (a mouse click on the tick box) or "space <list> <row>".
void perform(TForm1 &form, const QStringList &steps);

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

// Every colour the image holds.
QSet<QRgb> colours(const QImage &image);

// The text of a PDF file as poppler's pdftotext reads it, in reading order; what pdftotext said
// on failure, or that it is missing.
QString pdfText(const QString &path);

// pdfinfo's fields of the document at `path`, by name ("Title", "Pages", "Page size"...); none
// when pdfinfo fails or is missing, with what it said in `errors`.
std::optional<QMap<QString, QString>> pdfInfo(const QString &path, QString *errors = nullptr);

} // namespace test
