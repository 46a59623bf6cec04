/*
 * Builds a text's font from a face: hinting first, then pixel size, bold and italic, with
 * antialiasing off.
 */
#include "platform/faces/LabelFont.h"

#if defined(Q_OS_WIN) || defined(Q_OS_WASM)
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

// Whether Qt scales the screens: then fontconfig, as Debian sets it up, leaves glyphs unhinted.
bool screensScaled()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    // One scaled screen is enough; with no screens the answer is false, and vertical hinting is
    // chosen.
    return std::any_of(screens.begin(), screens.end(),
                       [](const QScreen *screen) { return screen->devicePixelRatio() != 1.0; });
}

} // namespace
#endif

QFont labelFont(const QFont &face, int pixelSize, TFontStyles style)
{
    QFont font = hintedAsOnLinux(face);
    font.setPixelSize(pixelSize);
    font.setBold(style.contains(TFontStyle::fsBold));
    font.setItalic(style.contains(TFontStyle::fsItalic));
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Works on its own copy, so the caller's face keeps its hinting; on other platforms it comes back
// unchanged.
QFont hintedAsOnLinux(QFont face)
{
#if defined(Q_OS_WIN) || defined(Q_OS_WASM)
    face.setHintingPreference(screensScaled() ? QFont::PreferNoHinting
                                              : QFont::PreferVerticalHinting);
#endif
    return face;
}
