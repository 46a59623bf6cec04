#include "ui/ChartActions.h"

#include "drawing/ChartDescription.h"
#include "drawing/ChartHitTest.h"
#include "ui/ChartExport.h"
#include "ui/ChartFile.h"
#include "ui/Unit1.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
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

void TChartActions::copyChart()
{
    auto mime = std::make_unique<QMimeData>();
    mime->setImageData(m_form.Image1->bitmap());
    mime->setText(DescribeRulershipChart(m_form.shownSelection()));
    QGuiApplication::clipboard()->setMimeData(mime.release());
}

namespace {

// The file types offered, in the order of ChartFormat.
QStringList chartFilters()
{
    return {TChartActions::tr("PNG image (*.png)"), TChartActions::tr("SVG drawing (*.svg)"),
            TChartActions::tr("PDF document (*.pdf)")};
}

ChartFormat formatOfFilter(const QString &filter)
{
    const qsizetype found = chartFilters().indexOf(filter);
    return found < 0 ? ChartFormat::Png : static_cast<ChartFormat>(found);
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
    QFileDialog dialog(&m_form, tr("Save Chart As"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(chartFilters());
    dialog.setDefaultSuffix(chartSuffix(ChartFormat::Png));
    dialog.selectFile(chartFileName(m_form.shownSelection()));
    // Choosing another file type changes the suffix of the name to match.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &filter) {
        const QString suffix = chartSuffix(formatOfFilter(filter));
        dialog.setDefaultSuffix(suffix);
        const QFileInfo name(dialog.selectedFiles().value(0));
        if (chartFormatOf(name.fileName())) {
            dialog.selectFile(name.completeBaseName() + QLatin1Char('.') + suffix);
        }
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = dialog.selectedFiles().constFirst();
    // A suffix typed by hand says what the user wants, whatever type is chosen.
    const ChartFormat format =
        chartFormatOf(path).value_or(formatOfFilter(dialog.selectedNameFilter()));
    if (const std::optional<TFault> fault =
            writeChart(m_form.shownChart(), QFile::encodeName(path), format)) {
        QMessageBox::warning(&m_form, tr("Save Chart As"),
                             //: The file's name, then the reason in the C library's words.
                             tr("The chart could not be saved as %1: %2")
                                 .arg(QDir::toNativeSeparators(path), fault->line));
    }
}

void TChartActions::printChart()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(landscapePage());
    printer.setDocName(CaptionRulershipChart(m_form.shownSelection()));
    printer.setOutputFileName(printFilePath(m_form.shownSelection()));
    // The file name makes the printer a PDF writer; a print queue, where there is one, stays
    // the first choice, and the name waits for Print to File.
    printer.setOutputFormat(QPrinter::NativeFormat);
    QPrintDialog dialog(&printer, &m_form);
    dialog.setWindowTitle(tr("Print Chart"));
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // A file named in the dialog is the chart's PDF on the paper chosen, written as every chart
    // file is: whole, or not at all.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const QString path = printer.outputFileName();
        if (const std::optional<TFault> fault = writeChartDocument(
                chartPdf(m_form.shownChart(), printer.pageLayout()), QFile::encodeName(path))) {
            QMessageBox::warning(&m_form, tr("Print Chart"),
                                 tr("The chart could not be printed to %1: %2")
                                     .arg(QDir::toNativeSeparators(path), fault->line));
        }
        return;
    }
    if (!::printChart(m_form.shownChart(), printer)) {
        QMessageBox::warning(&m_form, tr("Print Chart"),
                             //: The printer's name, or the file it prints to.
                             tr("The chart could not be printed on %1.")
                                 .arg(printer.outputFileName().isEmpty()
                                          ? printer.printerName()
                                          : QDir::toNativeSeparators(printer.outputFileName())));
    }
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
