#include "CheckListBox.h"

#include "PaletteWatch.h"
#include "SystemColors.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyledItemDelegate>

namespace {

class FixedHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), TCheckListBox::ItemHeight};
    }
};

// An item that remembers whether it is ticked: every change of its tick, from our code, the
// model or an assistive technology, passes through setData, and reading a bool costs far less
// than reading the tick through a QVariant at every redraw.
class TickItem : public QListWidgetItem {
public:
    static constexpr int Type = QListWidgetItem::UserType + 1;

    explicit TickItem(const QString &text)
        : QListWidgetItem(text, nullptr, Type)
    {
    }

    bool ticked() const { return m_ticked; }

    void setData(int role, const QVariant &value) override
    {
        QListWidgetItem::setData(role, value);
        if (role == Qt::CheckStateRole) {
            m_ticked = value.toInt() == Qt::Checked;
        }
    }

private:
    bool m_ticked = false;
};

} // namespace

TCheckListBox::TCheckListBox(QWidget *parent)
    : QListWidget(parent)
{
    setItemDelegate(new FixedHeightDelegate(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setAutoFillBackground(true);
    applyColors();
    // System colours follow a change of the application palette.
    whenPaletteChanges(*this, [this] { applyColors(); });
}

void TCheckListBox::append(const QString &text)
{
    auto *item = new TickItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    addItem(item);
}

bool TCheckListBox::isChecked(int index) const
{
    const QListWidgetItem *target = item(index);
    if (target && target->type() == TickItem::Type) {
        return static_cast<const TickItem *>(target)->ticked();
    }
    return target && target->checkState() == Qt::Checked;
}

void TCheckListBox::setChecked(int index, bool checked)
{
    QListWidgetItem *target = item(index);
    const Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
    if (target && target->checkState() != state) {
        target->setCheckState(state);
    }
}

void TCheckListBox::setFontColor(TColor color)
{
    m_fontColor = color;
    applyColors();
}

void TCheckListBox::applyColors()
{
    QPalette colors = palette();
    colors.setColor(QPalette::Text, toQColor(m_fontColor));
    colors.setColor(QPalette::Base, toQColor(clBtnFace));
    setPalette(colors);
}

QRect TCheckListBox::tickBoxRect(int index) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(model()->index(index, 0));
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    return style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
}

void TCheckListBox::userToggle(int row)
{
    setChecked(row, !isChecked(row));
    emit clickCheck();
}

// A press on a tick box makes its item current, flips the tick and reports both; a press on
// the text only makes the item current. Qt's own toggling on release is never reached.
void TCheckListBox::userPress(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint position = event->position().toPoint();
    const QModelIndex index = indexAt(position);
    if (!index.isValid()) {
        return;
    }
    setFocus(Qt::MouseFocusReason);
    setCurrentRow(index.row());
    if (tickBoxRect(index.row()).contains(position)) {
        userToggle(index.row());
    }
    emit click();
}

void TCheckListBox::mousePressEvent(QMouseEvent *event)
{
    userPress(event);
}

void TCheckListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    userPress(event);
}

void TCheckListBox::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void TCheckListBox::mouseMoveEvent(QMouseEvent *event)
{
    // Dragging with a button held would move the current item behind the handlers' backs.
    if (event->buttons() == Qt::NoButton) {
        QListWidget::mouseMoveEvent(event);
    }
}

void TCheckListBox::keyPressEvent(QKeyEvent *event)
{
    const bool toggleKey = event->key() == Qt::Key_Space || event->key() == Qt::Key_Select;
    if (toggleKey && event->modifiers() == Qt::NoModifier) {
        if (currentRow() >= 0) {
            userToggle(currentRow());
        }
        event->accept();
        return;
    }
    // Moving with the keys raises no click, whose handlers would take the current item away
    // again: a keyboard user walks to an item and ticks it with Space.
    QListWidget::keyPressEvent(event);
}
