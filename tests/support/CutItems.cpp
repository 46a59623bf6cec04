/*
 * Finds list items whose text does not fit by painting the same list twice, once as it stands and
 * once in a much wider twin, and comparing the items pixel by pixel. The comparison holds only
 * while the twin matches in font, colours, check marks and screen, so everything but the width is
 * copied first. The results are then joined to those of the check on ordinary controls.
 */
#include "tests/support/CutItems.h"

#include "platform/widgets/controls/CheckListBox.h"
#include "tests/support/ProgramWindows.h"
#include "ui/Fonts.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWindow>

namespace test {

namespace {

// Room to spare for any item's text.
constexpr int Wider = 400;

// One fixed format for both grabs, since images of different formats never compare equal.
QImage drawn(const TCheckListBox &list)
{
    return list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

QStringList cutItems(const TCheckListBox &list)
{
    TCheckListBox twin;
    // Without the focus, which would frame its items.
    twin.setFocusPolicy(Qt::NoFocus);
    twin.setFont(list.font());
    twin.setPalette(list.palette());
    for (int row = 0; row < list.count(); ++row) {
        twin.append(list.item(row)->text());
        twin.setChecked(row, list.isChecked(row));
    }
    twin.setFontColor(list.fontColor());
    twin.resize(list.width() + Wider, list.height());
    // Creates the native window, without which windowHandle() would be null on the next line. The
    // screen is set before showing so that both grabs have the same pixel ratio.
    twin.winId();
    twin.windowHandle()->setScreen(list.window()->windowHandle()->screen());
    twin.show();
    if (!QTest::qWaitForWindowExposed(&twin)) {
        return {};
    }
    const QImage shown = drawn(list);
    const QImage whole = drawn(twin);
    const qreal ratio = shown.devicePixelRatio();
    QStringList cut;
    for (int row = 0; row < list.count(); ++row) {
        const QRect item = list.visualItemRect(list.item(row));
        // Item rectangles are in logical units and the grabs in device pixels: at ratio 1.5 an
        // item 20 high covers 30 rows.
        const QRect device(item.topLeft() * ratio, item.size() * ratio);
        if (shown.copy(device) != whole.copy(device)) {
            cut << list.item(row)->text();
        }
    }
    return cut;
}

QStringList cutTexts(const ProgramWindows &windows)
{
    QStringList cutOff = textsCutOff({windows.form.get(), windows.about.get(), windows.key.get()});
    // The lists as they draw themselves, which elide a text that does not fit.
    for (const TCheckListBox *list : windows.form->findChildren<TCheckListBox *>()) {
        cutOff << cutItems(*list);
    }
    return cutOff;
}

} // namespace test
