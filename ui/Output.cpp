/*
 * Flushes standard output and turns a failed write into a fault passed to tell(), otherwise
 * handing the caller's status back.
 */
#include "ui/Output.h"

#include "ui/Fault.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>

int withOutputWritten(int status)
{
    // The flush forces out text still buffered; ferror also catches a write that failed earlier.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        // Saved before the translation calls, which may overwrite errno.
        const int error = errno;
        //: The C library's reason follows.
        const QString why =
            QCoreApplication::translate("Output", "cannot write to the standard output: %1")
                .arg(QString::fromLocal8Bit(std::strerror(error)));
        return tell({1, why});
    }
    return status;
}
