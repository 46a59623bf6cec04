#include "ui/RenderChart.h"

#include "drawing/ChartDescription.h"
#include "ui/ChartExport.h"
#include "ui/ChartFile.h"
#include "ui/Fault.h"
#include "ui/Fonts.h"
#include "ui/Language.h"
#include "ui/Output.h"

#include <QGuiApplication>
#include <QPalette>

#include <cstdio>

namespace {

using Kind = SelectionAction::Kind;

SelectionList listOf(SelectionStep::List list)
{
    switch (list) {
    case SelectionStep::List::Signs:
        return SelectionList::Signs;
    case SelectionStep::List::Planets:
        return SelectionList::Planets;
    case SelectionStep::List::Systems:
        return SelectionList::Rulers;
    case SelectionStep::List::Decanates:
        break;
    }
    return SelectionList::Decanates;
}

SelectionState applyStep(SelectionState state, const SelectionStep &step)
{
    const SelectionList list = listOf(step.list);
    const auto act = [&state](const SelectionAction &action) {
        state = ApplySelectionAction(state, action).state;
    };
    // Names replace what the list held: its None button first, then each name ticked.
    if (list != SelectionList::Decanates) {
        act({step.choice == SelectionStep::Choice::All ? Kind::All : Kind::None, list});
    } else if (step.choice == SelectionStep::Choice::None) {
        // The decanate systems have no None button: each ticked one is unticked by hand, with
        // all that follows.
        for (std::size_t item = 0; item < SelectionItemCount(list); ++item) {
            if (state.isTicked(list, item)) {
                act({Kind::Untick, list, item});
            }
        }
    }
    for (const std::size_t item : step.items) {
        if (!state.isTicked(list, item)) {
            act({Kind::Tick, list, item});
        }
    }
    return state;
}

// The one line of a failure is the program's own: what Qt says along the way (a runtime folder
// that is not set, a font that is looked for) is dropped.
void quietMessages(QtMsgType type, const QMessageLogContext & /*context*/, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    }
}

} // namespace

SelectionState selectionAfter(const std::vector<SelectionStep> &steps)
{
    SelectionState state = StartSelection();
    for (const SelectionStep &step : steps) {
        state = applyStep(state, step);
    }
    return state;
}

int renderChart(const RenderRequest &request, char *programName, TLanguage &language)
{
    // No display is needed or looked for, and the picture depends on the options alone: the
    // screen's scale is the one asked for (Qt hints glyphs only on an unscaled screen, and the
    // picture must be the window's at that scale), and nothing the environment says about
    // scales, styles or themes reaches it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(request.scale));
    for (const char *variable :
         {"QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING", "QT_AUTO_SCREEN_SCALE_FACTOR",
          "QT_USE_PHYSICAL_DPI", "QT_FONT_DPI", "QT_SCALE_FACTOR_ROUNDING_POLICY",
          "QT_STYLE_OVERRIDE", "QT_QPA_PLATFORMTHEME", "QT_QPA_GENERIC_PLUGINS"}) {
        qunsetenv(variable);
    }
    qInstallMessageHandler(quietMessages);
    int argc = 1;
    char *argv[] = {programName, nullptr};
    const QGuiApplication application(argc, argv);
    language.install();
    if (!canDrawLabels()) {
        //: The face's name follows.
        const QString line = QCoreApplication::translate(
            "RenderChart",
            "no face can draw the chart's labels: install %1 (Debian package fonts-liberation)");
        return tell({1, line.arg(QString::fromLatin1(UiFontFamily))});
    }
    chooseUiFont();

    const ChartView chart{selectionAfter(request.steps).chart,
                          ChartPixelSize,
                          uiFont(),
                          static_cast<qreal>(request.scale),
                          ColorTable::fromPalette(QGuiApplication::palette()),
                          request.style};
    if (!request.imageFile.isEmpty()) {
        if (const std::optional<TFault> fault =
                writeChart(chart, request.imageFile, request.format)) {
            //: The file's name as given, then the reason.
            const QString line =
                QCoreApplication::translate("RenderChart", "cannot write '%1': %2")
                    .arg(shown(QString::fromLatin1(request.imageFile)), fault->line);
            return tell({1, line});
        }
    }
    if (request.describe) {
        std::printf("%s\n", DescribeRulershipChart(chart.selection).toUtf8().constData());
    }
    return withOutputWritten(0);
}
