/*
 * On Windows, borrows the parent's console when there is no standard output.
 */
#include "platform/widgets/system/StandardStreams.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <cstdio>

#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

void prepareStandardStreams()
{
#ifdef Q_OS_WIN
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if ((output == nullptr || output == INVALID_HANDLE_VALUE) &&
        AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
    }
    // Text mode would write each "\n" as "\r\n", which breaks a PNG.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
}
