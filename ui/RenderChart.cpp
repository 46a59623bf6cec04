#include "RenderChart.h"

#include "ChartDescription.h"
#include "ChartExport.h"
#include "ChartFile.h"
#include "Fonts.h"
#include "Unit1.h"

#include <QApplication>

#include <cstdio>

namespace {

// Ticks `item` as a click on its tick box would, unless it is ticked already.
void tick(TCheckListBox &list, std::size_t item)
{
    const int row = static_cast<int>(item);
    if (!list.isChecked(row)) {
        list.userToggle(row);
    }
}

void applyStep(TForm1 &form, const SelectionStep &step)
{
    using Choice = SelectionStep::Choice;
    switch (step.list) {
    case SelectionStep::List::Signs:
        (step.choice == Choice::All ? form.btnSignAll : form.btnSignClear)->click();
        break;
    case SelectionStep::List::Planets:
        (step.choice == Choice::All ? form.btnPlanetAll : form.btnPlanetClear)->click();
        break;
    case SelectionStep::List::Systems:
        (step.choice == Choice::All ? form.btnRulersAll : form.btnRulersNone)->click();
        break;
    case SelectionStep::List::Decanates:
        // Unticking a decanate system is a click on it too, with all that follows.
        for (int row = 0; row < form.lstDecans->count(); ++row) {
            if (step.choice == Choice::None && form.lstDecans->isChecked(row)) {
                form.lstDecans->userToggle(row);
            }
        }
        break;
    }
    TCheckListBox *const lists[] = {form.lstSigns, form.lstPlanets, form.lstRulers, form.lstDecans};
    for (const std::size_t item : step.items) {
        tick(*lists[static_cast<int>(step.list)], item);
    }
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

void applySelectionSteps(TForm1 &form, const std::vector<SelectionStep> &steps)
{
    for (const SelectionStep &step : steps) {
        applyStep(form, step);
    }
}

int renderChart(const RenderRequest &request, char *programName)
{
    // No display is needed or looked for; the screen's scale is the one asked for.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(request.scale));
    for (const char *variable : {"QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
                                 "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_USE_PHYSICAL_DPI"}) {
        qunsetenv(variable);
    }
    qInstallMessageHandler(quietMessages);
    int argc = 1;
    char *argv[] = {programName, nullptr};
    const QApplication application(argc, argv);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    installUiFont();

    TForm1 form;
    applySelectionSteps(form, request.steps);
    if (!request.imagePath.empty()) {
        const QByteArray path = QByteArray::fromStdString(request.imagePath);
        const QString failure = writeChart(
            form, path, chartFormatOf(QString::fromLocal8Bit(path)).value_or(ChartFormat::Png));
        if (!failure.isEmpty()) {
            std::fprintf(stderr, "quorvane: cannot write '%s': %s\n", request.imagePath.c_str(),
                         failure.toLocal8Bit().constData());
            return 1;
        }
    }
    if (request.describe) {
        std::printf("%s\n", DescribeRulershipChart(form.ticks()).c_str());
    }
    return 0;
}
