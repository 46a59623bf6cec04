// Colours of a control, given as TColor so that system colours follow the application palette.
// A system colour that a palette role gives as it is (window, window text, button face) is
// shown by naming that role, which follows every palette by itself; one that the legibility
// rule may change (with inks), or that no role gives, is resolved when set and again whenever
// the application palette changes. A colour that is not a system colour is set once.
#pragma once

#include "platform/canvas/Color.h"
#include "platform/canvas/Legibility.h"

#include <QPalette>

class QWidget;

// The colour of one palette role of the control. With inks, a system colour resolves as
// legibleColor() has it.
void setRoleColor(QWidget &control, QPalette::ColorRole role, TColor color, TInks inks = {});

// Fills the control's background with the colour; its children show it where they are
// transparent. With inks, a system colour resolves as legibleColor() has it.
void setControlColor(QWidget &control, TColor color, TInks inks = {});

// The colour the control, and its children, draw their text in.
void setTextColor(QWidget &control, TColor color, TInks inks = {});
