// Whether a list draws each item's text whole, as the list itself paints it.
#pragma once

#include <QStringList>

class TCheckListBox;

namespace test {

struct ProgramWindows;

// The items of a shown list whose text the list draws cut or elided: each item as the list
// paints it against the same item in a twin list, alike but far wider, on the same screen. An
// item whose text is whole looks the same in both. Empty when the twin cannot be shown.
QStringList cutItems(const TCheckListBox &list);

// Every text of the three windows that its box cuts off: each control's measured against its
// box, and the lists' items as the lists draw them.
QStringList cutTexts(const ProgramWindows &windows);

} // namespace test
