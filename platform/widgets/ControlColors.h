// Colours of a control, given as TColor so that system colours follow the application palette:
// they are resolved when set, and again whenever the application palette changes. A colour
// that is not a system colour is set once.
#pragma once

#include "Color.h"
#include "Legibility.h"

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
