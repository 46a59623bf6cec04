// The system's clipboard.
#pragma once

class QImage;
class QString;

// Puts a picture and its words on the clipboard, for programs that paste either. In the browser
// the page's clipboard takes them as PNG and plain text where the browser allows a page both,
// else the words alone; a browser that allows neither is told on the console.
void copyToClipboard(const QImage &picture, const QString &text);

// Puts words alone on the clipboard: a link, say.
void copyTextToClipboard(const QString &text);
