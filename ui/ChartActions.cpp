#include "ChartActions.h"

#include "ChartDescription.h"
#include "ChartFile.h"
#include "ChartHitTest.h"
#include "Strings.h"
#include "Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QShortcut>
#include <QToolTip>

TChartActions::TChartActions(TForm1 &form)
    : m_form(form)
    , m_menu(new QMenu(form.Image1))
{
    QAction *copy =
        m_menu->addAction(QStringLiteral("&Copy Chart"), this, &TChartActions::copyChart);
    copy->setShortcut(QKeySequence::Copy);
    m_menu->addAction(QStringLiteral("&Save Chart As…"), this, &TChartActions::saveChartAs);
    // Anywhere in the main window, whatever control has the focus.
    auto *shortcut = new QShortcut(QKeySequence::Copy, &form);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &TChartActions::copyChart);
    form.Image1->installEventFilter(this);
}

TChartActions::~TChartActions() = default;

void TChartActions::copyChart()
{
    auto mime = std::make_unique<QMimeData>();
    mime->setImageData(m_form.Image1->bitmap());
    mime->setText(toQString(DescribeRulershipChart(m_form.shownSelection())));
    QGuiApplication::clipboard()->setMimeData(mime.release());
}

void TChartActions::saveChartAs()
{
    const QString path = QFileDialog::getSaveFileName(&m_form, QStringLiteral("Save Chart As"),
                                                      chartFileName(m_form.shownSelection()),
                                                      QStringLiteral("PNG images (*.png)"));
    if (path.isEmpty()) {
        return;
    }
    const QString failure = writeChartPng(m_form.Image1->bitmap(), path);
    if (!failure.isEmpty()) {
        QMessageBox::warning(&m_form, QStringLiteral("Save Chart As"),
                             QStringLiteral("The chart could not be saved as %1: %2")
                                 .arg(QDir::toNativeSeparators(path), failure));
    }
}

void TChartActions::showMenu(QPoint at)
{
    m_menu->popup(m_form.Image1->mapToGlobal(at));
}

// Asks the chart what lies under the pointer; a hover draws nothing.
bool TChartActions::showToolTip(QEvent *event)
{
    const auto *help = static_cast<QHelpEvent *>(event);
    const TImage &image = *m_form.Image1;
    const ChartHit hit = HitTestChart(TRect{0, 0, image.width(), image.height()},
                                      m_form.shownSelection(), help->pos().x(), help->pos().y());
    const std::string words = DescribeChartHit(hit, m_form.shownSelection());
    if (words.empty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), toQString(words), m_form.Image1);
    }
    return true;
}

bool TChartActions::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ToolTip:
        return showToolTip(event);
    case QEvent::ContextMenu:
        showMenu(static_cast<QContextMenuEvent *>(event)->pos());
        return true;
    case QEvent::KeyPress: {
        // The menu key, and Shift+F10 as on other desktops, open the menu at the chart's middle.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Menu ||
            (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier)) {
            showMenu(m_form.Image1->rect().center());
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
