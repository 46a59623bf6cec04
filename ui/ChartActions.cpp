#include "ui/ChartActions.h"

#include "drawing/ChartDescription.h"
#include "drawing/ChartHitTest.h"
#include "drawing/SelectionRules.h"
#include "platform/widgets/controls/Modal.h"
#include "platform/widgets/system/Clipboard.h"
#include "platform/widgets/system/FileSave.h"
#include "platform/widgets/system/Printing.h"
#include "ui/ChartExport.h"
#include "ui/ChartFile.h"
#include "ui/ChartLink.h"
#include "ui/StyleSetting.h"
#include "ui/Unit1.h"

#include <QAccessible>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QShortcut>
#include <QStandardPaths>
#include <QToolTip>

#include <utility>

TChartActions::TChartActions(TForm1 &form)
    : m_form(form)
    , m_menu(new QMenu(form.Image1))
{
    m_menu->setAccessibleName(tr("Chart"));
    // Closing the menu leaves the focus on the chart without a focus change of its own; screen
    // readers would stay on the closed menu and say nothing.
    connect(m_menu, &QMenu::aboutToHide, this, [this] {
        if (QAccessible::isActive() && m_form.Image1->hasFocus()) {
            QAccessibleEvent focus(m_form.Image1, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    });
    QAction *copy = m_menu->addAction(tr("&Copy Chart"), this, &TChartActions::copyChart);
    copy->setShortcut(QKeySequence::Copy);
    m_menu->addAction(tr("&Save Chart As…"), this, &TChartActions::saveChartAs);
    QAction *print = m_menu->addAction(tr("&Print Chart…"), this, &TChartActions::printChart);
    print->setShortcut(QKeySequence::Print);
    // Where a page shows the chart: in the browser, or the site a desktop build names.
    if (!chartLink(StartSelection().chart).isEmpty()) {
        m_menu->addAction(tr("Copy &Link"), this, &TChartActions::copyLink);
    }
    addColoursMenu();
    // Anywhere in the main window, whatever control has the focus.
    for (const auto &[keys, slot] : {std::pair{QKeySequence::Copy, &TChartActions::copyChart},
                                     std::pair{QKeySequence::Print, &TChartActions::printChart}}) {
        auto *shortcut = new QShortcut(keys, &form);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, slot);
    }
    form.Image1->installEventFilter(this);
}

TChartActions::~TChartActions() = default;

// One entry per style, the chart's own ticked, each opened by its letter as well.
void TChartActions::addColoursMenu()
{
    m_menu->addSeparator();
    QMenu *colours = m_menu->addMenu(tr("C&olours"));
    colours->setAccessibleName(tr("Colours"));
    auto *group = new QActionGroup(colours);
    const std::array<QString, ChartStyleCount> names{tr("&Original"), tr("&Distinct Colours"),
                                                     tr("&Black and White")};
    for (std::size_t s = 0; s < ChartStyleCount; ++s) {
        const auto style = static_cast<ChartStyle>(s);
        QAction *entry = colours->addAction(names.at(s));
        entry->setCheckable(true);
        group->addAction(entry);
        connect(entry, &QAction::triggered, this, [this, style] { chooseStyle(style); });
        m_styles.at(s) = entry;
    }
    // The window's style may have been set without the menu, as at start-up.
    connect(colours, &QMenu::aboutToShow, this, [this] {
        m_styles.at(static_cast<std::size_t>(m_form.chartStyle()))->setChecked(true);
    });
}

void TChartActions::chooseStyle(ChartStyle style)
{
    m_form.setChartStyle(style);
    rememberStyle(style);
}

void TChartActions::copyChart()
{
    copyToClipboard(m_form.Image1->bitmap(), DescribeRulershipChart(m_form.shownSelection()));
}

void TChartActions::copyLink()
{
    copyTextToClipboard(chartLink(m_form.shownSelection()));
}

namespace {

// The file types offered, in the order of ChartFormat.
QStringList chartFilters()
{
    return {TChartActions::tr("PNG image (*.png)"), TChartActions::tr("SVG drawing (*.svg)"),
            TChartActions::tr("PDF document (*.pdf)")};
}

// Print to File offers the name Save would, as a PDF in the user's documents (or home) folder:
// left to itself, Qt's dialog offers "print.pdf" on X11 and the bare home folder on Wayland.
QString printFilePath(const ChartSelection &selection)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QDir folder(QFileInfo(documents).isDir() ? documents : QDir::homePath());
    return folder.filePath(chartFileName(selection, ChartFormat::Pdf));
}

} // namespace

void TChartActions::saveChartAs()
{
    const SaveQuestion question{tr("Save Chart As"), chartFilters(),
                                chartFileName(m_form.shownSelection()), m_menu->pos()};
    askWhereToSave(m_form, question, [this](const SaveTarget &target) {
        // A suffix typed by hand says what the user wants, whatever type is chosen.
        const ChartFormat format =
            chartFormatOf(target.path).value_or(static_cast<ChartFormat>(target.type));
        const ChartBytes chart = chartFile(m_form.shownChart(), format);
        const QString failure =
            chart.fault ? chart.fault->line : saveFile(chart.bytes, target, TemporaryPrefix);
        if (!failure.isEmpty()) {
            warn(m_form, tr("Save Chart As"),
                 //: The file's name, then the reason in the C library's words.
                 tr("The chart could not be saved as %1: %2")
                     .arg(QDir::toNativeSeparators(target.path), failure));
        }
    });
}

void TChartActions::printChart()
{
    const ChartView chart = m_form.shownChart();
    const PrintJob job{tr("Print Chart"),
                       CaptionRulershipChart(chart.selection),
                       printFilePath(chart.selection),
                       landscapePage(),
                       [chart](const QPageLayout &page, bool inGreys) {
                           return chartPdf(printedChart(chart, inGreys), page);
                       },
                       [chart](bool inGreys) { return vectorChart(printedChart(chart, inGreys)); },
                       TemporaryPrefix};
    print(m_form, job, [this](const PrintOutcome &outcome) {
        switch (outcome.result) {
        case PrintOutcome::Result::FileFailed:
            warn(m_form, tr("Print Chart"),
                 tr("The chart could not be printed to %1: %2")
                     .arg(QDir::toNativeSeparators(outcome.where),
                          outcome.reason.isEmpty() ? chartDocument({}).fault->line
                                                   : outcome.reason));
            break;
        case PrintOutcome::Result::PrinterFailed:
            warn(m_form, tr("Print Chart"),
                 //: The printer's name, or the file it prints to.
                 tr("The chart could not be printed on %1.")
                     .arg(QDir::toNativeSeparators(outcome.where)));
            break;
        case PrintOutcome::Result::Printed:
        case PrintOutcome::Result::Cancelled:
            break;
        }
    });
}

void TChartActions::showMenu(QPoint at, bool byKey)
{
    m_menu->popup(m_form.Image1->mapToGlobal(at));
    // Opened by key, its first entry is highlighted at once: screen readers follow the highlight,
    // and so say that a menu is open and what it offers.
    if (byKey) {
        m_menu->setActiveAction(m_menu->actions().constFirst());
    }
}

// Asks the chart what lies under the pointer; a hover draws nothing.
bool TChartActions::showToolTip(QEvent *event)
{
    const auto *help = static_cast<QHelpEvent *>(event);
    const TImage &image = *m_form.Image1;
    const ChartHit hit = HitTestChart(TRect{0, 0, image.width(), image.height()},
                                      m_form.shownSelection(), help->pos().x(), help->pos().y());
    const QString words = DescribeChartHit(hit, m_form.shownSelection());
    if (words.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), words, m_form.Image1);
    }
    return true;
}

bool TChartActions::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ToolTip:
        return showToolTip(event);
    case QEvent::MouseButtonPress:
        // The press that opens the menu is the chart's: one nobody takes makes Qt in the
        // browser close every open menu, the one it opens among them.
        if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
            event->accept();
            return true;
        }
        break;
    case QEvent::ContextMenu:
        showMenu(static_cast<QContextMenuEvent *>(event)->pos(),
                 static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard);
        return true;
    case QEvent::KeyPress: {
        // The menu key, and Shift+F10 as on other desktops, open the menu at the chart's middle.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Menu ||
            (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier)) {
            showMenu(m_form.Image1->rect().center(), true);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
