#include "platform/faces/Faces.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace {

enum class Width { Any, Narrow };

// What fontconfig makes of a pattern such as "Liberation Sans Narrow" or "sans-serif:width=75":
// the best face that Qt can draw (TrueType or CFF; fontconfig may rank a Type 1 copy of the
// same face first). Fontconfig ranks family before width: asked for a condensed sans, it puts
// the desktop's first sans (Noto Sans, say) ahead of an installed condensed face, so a narrow
// one is looked for down the list.
InstalledFace bestMatch(const QByteArray &name, Width wanted = Width::Any)
{
    const auto release = [](FcPattern *pattern) { FcPatternDestroy(pattern); };
    const std::unique_ptr<FcPattern, decltype(release)> pattern(
        FcNameParse(reinterpret_cast<const FcChar8 *>(name.constData())), release);
    if (!pattern) {
        return {};
    }
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const auto releaseSet = [](FcFontSet *set) { FcFontSetDestroy(set); };
    const std::unique_ptr<FcFontSet, decltype(releaseSet)> ranked(
        FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result), releaseSet);
    for (int i = 0; ranked && i < ranked->nfont; ++i) {
        const FcPattern *font = ranked->fonts[i];
        FcChar8 *format = nullptr;
        FcChar8 *family = nullptr;
        if (FcPatternGetString(font, FC_FONTFORMAT, 0, &format) != FcResultMatch ||
            FcPatternGetString(font, FC_FAMILY, 0, &family) != FcResultMatch) {
            continue;
        }
        const QByteArray kind(reinterpret_cast<const char *>(format));
        if (kind != "TrueType" && kind != "CFF") {
            continue;
        }
        InstalledFace face;
        face.family = QString::fromUtf8(reinterpret_cast<const char *>(family));
        // Fontconfig's widths are Qt's stretches.
        int width = FC_WIDTH_NORMAL;
        FcPatternGetInteger(font, FC_WIDTH, 0, &width);
        face.width = QFont::Stretch(width);
        if (wanted == Width::Narrow && !face.narrow()) {
            continue;
        }
        face.name = face.family;
        for (int k = 1; FcPatternGetString(font, FC_FAMILY, k, &family) == FcResultMatch; ++k) {
            face.name = QString::fromUtf8(reinterpret_cast<const char *>(family));
        }
        return face;
    }
    return {};
}

} // namespace

InstalledFace matchFace(const QString &family)
{
    return bestMatch(family.toUtf8());
}

InstalledFace condensedSans()
{
    return bestMatch("sans-serif:width=75", Width::Narrow);
}

bool anyFaceInstalled()
{
    // Qt names generic families and draws boxes even where fontconfig has no face at all.
    return !bestMatch("sans-serif").family.isEmpty();
}
