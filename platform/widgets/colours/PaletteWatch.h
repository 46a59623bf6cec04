// Telling the program's own controls that the application palette has changed.
#pragma once

#include <functional>

class QObject;

// Calls `react` whenever the application palette changes, right away, for as long as
// `context` lives. Qt tells only the application object at once: top-level windows hear of it
// on the next pass of the event loop, and child widgets only through a plain PaletteChange,
// which their own setPalette raises too.
void whenPaletteChanges(QObject &context, std::function<void()> react);
