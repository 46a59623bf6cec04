#include "platform/widgets/controls/CheckListBox.h"

#include "platform/widgets/accessibility/AccessibleFactory.h"
#include "platform/widgets/colours/ControlColors.h"
#include "platform/widgets/controls/FocusFrame.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>

namespace {

// Fixed item heights; the current item is highlighted only while its list has the focus; and
// the delegate never flips a tick by itself, which Qt's views ask of it on a mouse release, a
// double click or Space: the list does that, through clickCheck.
class CheckItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), TCheckListBox::ItemHeight};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem shown(option);
        if (option.widget && !option.widget->hasFocus()) {
            shown.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        }
        QStyledItemDelegate::paint(painter, shown, index);
    }

protected:
    bool editorEvent(QEvent * /*event*/, QAbstractItemModel * /*model*/,
                     const QStyleOptionViewItem & /*option*/,
                     const QModelIndex & /*index*/) override
    {
        return false;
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

    // The flag changes first: whoever hears of the change through the model reads it.
    void setData(int role, const QVariant &value) override
    {
        if (role == Qt::CheckStateRole) {
            m_ticked = value.toInt() == Qt::Checked;
        }
        QListWidgetItem::setData(role, value);
    }

private:
    bool m_ticked = false;
};

} // namespace

TCheckListBox::TCheckListBox(QWidget *parent)
    : QListWidget(parent)
{
    // Installed with the application object already; the call keeps the factory linked into
    // every program that has a list.
    installAccessibleFactory();
    setItemDelegate(new CheckItemDelegate(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setAutoFillBackground(true);
    // The list lies on the button face, in every theme.
    viewport()->setBackgroundRole(QPalette::Button);
    setRoleColor(*this, QPalette::Text, m_fontColor);
    connect(model(), &QAbstractItemModel::dataChanged, this, &TCheckListBox::tellCheckedChanged);
}

void TCheckListBox::append(const QString &text, const QString &spokenName)
{
    auto *item = new TickItem(text);
    if (!spokenName.isEmpty()) {
        item->setData(Qt::AccessibleTextRole, spokenName);
    }
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    addItem(item);
}

QString TCheckListBox::spokenName(int index) const
{
    const QListWidgetItem *target = item(index);
    if (!target) {
        return {};
    }
    const QString spoken = target->data(Qt::AccessibleTextRole).toString();
    return spoken.isEmpty() ? target->text() : spoken;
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
    setRoleColor(*this, QPalette::Text, color);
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
    if (row < 0 || row >= count()) {
        return;
    }
    setCurrentRow(row);
    setChecked(row, !isChecked(row));
    emit clickCheck();
}

void TCheckListBox::tellCheckedChanged(const QModelIndex &first, const QModelIndex &last,
                                       const QList<int> &roles)
{
    if (!QAccessible::isActive() || !roles.contains(Qt::CheckStateRole)) {
        return;
    }
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(this);
    for (int row = first.row(); list && row <= last.row(); ++row) {
        if (QAccessibleInterface *item = list->child(row)) {
            QAccessible::State changed;
            changed.checked = true;
            QAccessibleStateChangeEvent event(item, changed);
            QAccessible::updateAccessibility(&event);
        }
    }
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
    // Whatever the modifiers: Qt's list would flip the tick, or the selection, by itself.
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Select) {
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

void TCheckListBox::focusInEvent(QFocusEvent *event)
{
    // Qt's view would make the first item current on focus; here the first arrow key does.
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
    // After Qt has told of the list's own focus, so that the item is what a screen reader
    // reads last: otherwise it names the list alone and the user's next Down skips an item
    // never heard of.
    if (currentRow() >= 0 && QAccessible::isActive()) {
        QMetaObject::invokeMethod(this, &TCheckListBox::tellCurrentItemFocused,
                                  Qt::QueuedConnection);
    }
}

void TCheckListBox::tellCurrentItemFocused()
{
    if (!hasFocus() || currentRow() < 0) {
        return;
    }
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(currentRow());
    QAccessible::updateAccessibility(&event);
}

void TCheckListBox::paintEvent(QPaintEvent *event)
{
    QListWidget::paintEvent(event);
    // With no current item nothing else would show where the focus is.
    if (hasFocus() && currentRow() < 0) {
        QPainter painter(viewport());
        paintFocusFrame(painter, *this, viewport()->rect(),
                        palette().color(viewport()->backgroundRole()));
    }
}
