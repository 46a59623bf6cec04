/*
 * Copies through Qt's clipboard, a picture and its words together as one QMimeData.
 */
#include "platform/widgets/system/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <memory>

void copyToClipboard(const QImage &picture, const QString &text)
{
    auto mime = std::make_unique<QMimeData>();
    mime->setImageData(picture);
    mime->setText(text);
    // The clipboard takes ownership of the data, hence release().
    QGuiApplication::clipboard()->setMimeData(mime.release());
}

void copyTextToClipboard(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}
