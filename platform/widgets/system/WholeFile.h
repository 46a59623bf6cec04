// Files that are written whole or not at all.
#pragma once

#include <QByteArray>
#include <QString>

// Writes `bytes` whole to the file named `path`, bytes as given (UTF-8 on Windows), and gives
// the reason of a failure in the user's language (the system's own words), or an empty string.
// A regular file, new or old, is written beside itself under a temporary name that starts with
// `temporaryPrefix`, flushed to the disk and renamed into place: a failure leaves the old file
// as it was and no other file behind. On POSIX systems the new file keeps the old one's
// permissions and owner, and a symbolic link stays a link; on Windows the new file takes the
// folder's. Anything else (a device, a pipe, a terminal, /dev/stdout, NUL) is written straight
// through; "-" is the standard output.
QString writeWhole(const QByteArray &bytes, const QByteArray &path,
                   const QByteArray &temporaryPrefix);
