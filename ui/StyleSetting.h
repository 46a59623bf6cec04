// The chart's style as the user last chose it, kept in the desktop's usual store of settings
// (a file under ~/.config on Linux, the registry on Windows): a new run starts in it, though
// every run still starts with the window's own selection.
#pragma once

#include "tables/ChartStyles.h"

#include <QString>

#include <optional>

// The style named as the command line names it ("original", "distinct", "mono"), in any case.
std::optional<ChartStyle> styleNamed(const QString &key);

// The style last chosen; Original when none was, or the store holds a name it does not know.
ChartStyle rememberedStyle();
// Keeps the style for the next run.
void rememberStyle(ChartStyle style);
