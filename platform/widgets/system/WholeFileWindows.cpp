#include "platform/widgets/system/WholeFile.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <string>

#include <windows.h>

namespace {

// The system's words for `error`, in the user's language, without the closing full stop that
// the line it goes into has no room for; empty for none.
QString reason(DWORD error)
{
    if (error == ERROR_SUCCESS) {
        return {};
    }
    wchar_t *text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    QString words = length > 0 ? QString::fromWCharArray(text, int(length)).trimmed()
                               : QStringLiteral("system error %1").arg(error);
    LocalFree(text);
    if (words.endsWith(QLatin1Char('.'))) {
        words.chop(1);
    }
    return words;
}

std::wstring wide(const QString &path)
{
    return path.toStdWString();
}

// Writes all of `bytes`, as much at a time as the system takes; gives the error or 0.
DWORD writeAll(HANDLE file, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        DWORD written = 0;
        const DWORD chunk = DWORD(std::min<qsizetype>(left, 1 << 30));
        if (!WriteFile(file, data, chunk, &written, nullptr)) {
            return GetLastError();
        }
        if (written == 0) {
            return ERROR_WRITE_FAULT;
        }
        data += written;
        left -= written;
    }
    return ERROR_SUCCESS;
}

// Closes `file`, keeping the first failure of a sequence.
DWORD closeKeeping(HANDLE file, DWORD failure)
{
    const DWORD closed = CloseHandle(file) ? ERROR_SUCCESS : GetLastError();
    return failure != ERROR_SUCCESS ? failure : closed;
}

// Whether the name leads to something other than a file on a disk: NUL, CON, a pipe.
bool namesDevice(const QString &path)
{
    const HANDLE file = CreateFileW(wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    const bool device = GetFileType(file) != FILE_TYPE_DISK;
    CloseHandle(file);
    return device;
}

DWORD writeThrough(const QByteArray &bytes, const QString &path)
{
    const HANDLE file =
        CreateFileW(wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return GetLastError();
    }
    return closeKeeping(file, writeAll(file, bytes));
}

// Writes a temporary file in the target's folder, flushes it to the disk and moves it over the
// target, the move itself written through, so that the target is either the old file or the
// whole new one. On a failure the temporary file is removed.
DWORD replace(const QByteArray &bytes, const QString &path, const QByteArray &prefix)
{
    const qsizetype slash =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const QString folder = slash < 0 ? QString() : path.left(slash + 1);
    QString temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    do {
        temporary = folder + QString::fromLatin1(prefix) +
                    QString::number(QRandomGenerator::global()->generate(), 36);
        file = CreateFileW(wide(temporary).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    } while (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS);
    if (file == INVALID_HANDLE_VALUE) {
        return GetLastError();
    }
    DWORD failure = writeAll(file, bytes);
    if (failure == ERROR_SUCCESS && !FlushFileBuffers(file)) {
        failure = GetLastError();
    }
    failure = closeKeeping(file, failure);
    if (failure == ERROR_SUCCESS &&
        !MoveFileExW(wide(temporary).c_str(), wide(path).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        failure = GetLastError();
    }
    if (failure != ERROR_SUCCESS) {
        DeleteFileW(wide(temporary).c_str());
    }
    return failure;
}

} // namespace

QString writeWhole(const QByteArray &bytes, const QByteArray &path,
                   const QByteArray &temporaryPrefix)
{
    if (path.isEmpty()) {
        return reason(ERROR_PATH_NOT_FOUND);
    }
    if (path == "-") {
        std::fflush(stdout);
        return reason(writeAll(GetStdHandle(STD_OUTPUT_HANDLE), bytes));
    }
    const QString name = QString::fromUtf8(path);
    if (namesDevice(name)) {
        return reason(writeThrough(bytes, name));
    }
    return reason(replace(bytes, name, temporaryPrefix));
}
