// Colours of a control, given as TColor so that system colours follow the application palette
// at the time they are set.
#pragma once

#include "Color.h"

class QWidget;

// Fills the control's background with the colour; its children show it where they are
// transparent.
void setControlColor(QWidget &control, TColor color);

// The colour the control draws its text in.
void setFontColor(QWidget &control, TColor color);
