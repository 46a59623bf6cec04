// The page the program runs in, in the browser's build: what the other ...Wasm.cpp files hand
// the browser.
#pragma once

#include <QByteArray>
#include <QString>

// Hands the bytes to the browser as a download of the file `name`.
void downloadFile(const QByteArray &bytes, const QString &name);

// Opens the bytes, of the MIME type given, in a new tab, where the browser shows them with its
// own viewer; downloads them as `name` where the browser blocks the tab.
void openDocument(const QByteArray &bytes, const QByteArray &type, const QString &name);

// Opens a web address in a new tab, which gets no hold on this page; a mailto address in the
// user's mail program, leaving the page as it is.
void openAddress(const QString &address);
