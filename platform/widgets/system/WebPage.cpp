#include "platform/widgets/system/WebPage.h"

#include <emscripten.h>

namespace {

// The browser reads a blob's address only while it lives: it is let go once the download or
// the tab has had time to take it.
// clang-format off
EM_JS(void, handOver, (const char *bytes, int size, const char *type, const char *name, int show), {
    const blob = new Blob([HEAPU8.slice(bytes, bytes + size)], {
        type:
            UTF8ToString(type)
    });
    const address = URL.createObjectURL(blob);
    if (!show || !window.open(address, "_blank")) {
        const link = document.createElement("a");
        link.href = address;
        link.download = UTF8ToString(name);
        document.body.appendChild(link);
        link.click();
        link.remove();
    }
    setTimeout(
        function() { URL.revokeObjectURL(address); }, 60000);
});
// clang-format on

// clang-format off
EM_JS(void, openInBrowser, (const char *address), {
    const target = UTF8ToString(address);
    if (target.startsWith("mailto:")) {
        window.location.href = target;
    } else {
        window.open(target, "_blank", "noopener,noreferrer");
    }
});
// clang-format on

} // namespace

void downloadFile(const QByteArray &bytes, const QString &name)
{
    handOver(bytes.constData(), static_cast<int>(bytes.size()), "application/octet-stream",
             name.toUtf8().constData(), 0);
}

void openDocument(const QByteArray &bytes, const QByteArray &type, const QString &name)
{
    handOver(bytes.constData(), static_cast<int>(bytes.size()), type.constData(),
             name.toUtf8().constData(), 1);
}

void openAddress(const QString &address)
{
    openInBrowser(address.toUtf8().constData());
}
