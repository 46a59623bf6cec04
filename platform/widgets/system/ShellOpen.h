// Opening a link with the user's default web browser or mail program.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// An action that opens a link and says whether the desktop took it.
using TShellOpen = std::function<bool(const QString &target)>;

// Opens a web address (http, https) or a mailto address through the desktop. A text without a
// scheme is taken as a web address and opened over https: the desktop would take it for a
// file path. Anything else, and a text that is no valid address, is refused and never reaches
// the desktop; refusing returns false.
bool shellOpen(const QString &target);

// Hands a web or mailto address that shellOpen() found valid to the system: the desktop's
// browser or mail program; in the browser, a new tab, or the mail program.
bool openOnSystem(const QUrl &url);
