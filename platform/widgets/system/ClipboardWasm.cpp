#include "platform/widgets/system/Clipboard.h"

#include <QBuffer>
#include <QImage>
#include <QString>

#include <emscripten.h>

namespace {

// The asynchronous clipboard takes one item of several types: Chromium and Safari, and
// Firefox from version 127, take a PNG with its text; an older Firefox takes the text alone.
// Over plain http from another host than this one there is no clipboard at all.
// clang-format off
EM_JS(void, writeClipboard, (const char *png, int pngSize, const char *text, int textSize), {
    const words = new TextDecoder().decode(HEAPU8.subarray(text, text + textSize));
    const picture = new Blob([HEAPU8.slice(png, png + pngSize)], {
        type:
            "image/png"
    });
    const clipboard = navigator.clipboard;
    if (!clipboard) {
        console.warn("Quorvane: this page has no clipboard (it needs https)");
        return;
    }
    const both = typeof ClipboardItem === "function"
                                               ? clipboard.write([new ClipboardItem({
                                                     "image/png" : picture,
                                                     "text/plain" : new Blob([words],
                                                                             {
                                                                                 type:
                                                                                     "text/plain"
                                                                             })
                                                 })])
                                               : Promise.reject(new Error("no ClipboardItem"));
    both.catch(function() { return clipboard.writeText(words); }).catch(function(error) {
        console.warn("Quorvane: the browser did not let the page copy: " + error);
    });
});
// clang-format on

// clang-format off
EM_JS(void, writeClipboardText, (const char *text), {
    const clipboard = navigator.clipboard;
    if (!clipboard) {
        console.warn("Quorvane: this page has no clipboard (it needs https)");
        return;
    }
    clipboard.writeText(UTF8ToString(text)).catch(function(error) {
        console.warn("Quorvane: the browser did not let the page copy: " + error);
    });
});
// clang-format on

} // namespace

void copyToClipboard(const QImage &picture, const QString &text)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    const QByteArray words = text.toUtf8();
    writeClipboard(png.constData(), static_cast<int>(png.size()), words.constData(),
                   static_cast<int>(words.size()));
}

void copyTextToClipboard(const QString &text)
{
    writeClipboardText(text.toUtf8().constData());
}
