#include "platform/widgets/system/WholeFile.h"

#include <QRandomGenerator>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The C library's words for `error`, in the user's language; empty for none.
QString reason(int error)
{
    return error == 0 ? QString() : QString::fromLocal8Bit(std::strerror(error));
}

// Writes all of `bytes` to `fd`, as much at a time as the system takes; gives errno or 0.
int writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    std::size_t left = static_cast<std::size_t>(bytes.size());
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return written < 0 ? errno : EIO;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return 0;
}

// Closes `fd`, keeping the first failure of a sequence: errno or 0.
int closeKeeping(int fd, int failure)
{
    const int closed = ::close(fd) == 0 ? 0 : errno;
    return failure != 0 ? failure : closed;
}

// A name that reaches a descriptor of this process (/dev/stdout, /dev/fd/1, /proc/self/fd/1):
// what lies behind it belongs to whoever opened it, and is written, never replaced.
bool namesDescriptor(const QByteArray &path)
{
    if (path.startsWith("/dev/fd/") || path.startsWith("/proc/")) {
        return true;
    }
    std::array<char, 64> link{};
    const ssize_t length = ::readlink(path.constData(), link.data(), link.size() - 1);
    return length > 0 &&
           std::string_view(link.data(), static_cast<std::size_t>(length)).starts_with("/proc/");
}

// A device, a pipe or a terminal takes the bytes as they come; there is nothing to sync.
int writeThrough(const QByteArray &bytes, const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return errno;
    }
    return closeKeeping(fd, writeAll(fd, bytes));
}

// The file a name leads to, through symbolic links, so that a link stays a link.
QByteArray fileBehind(const QByteArray &path)
{
    struct stat link {};
    if (::lstat(path.constData(), &link) != 0 || !S_ISLNK(link.st_mode)) {
        return path;
    }
    char *resolved = ::realpath(path.constData(), nullptr);
    if (resolved == nullptr) {
        return path;
    }
    QByteArray file(resolved);
    std::free(resolved);
    return file;
}

// Writes a temporary file in the target's folder, syncs it, gives it the old file's owner and
// permissions, renames it over the target and syncs the folder, so that the target is either
// the old file or the whole new one. Gives errno or 0; on a failure before the rename the
// temporary file is removed.
int replace(const QByteArray &bytes, const QByteArray &path, const QByteArray &prefix)
{
    const QByteArray file = fileBehind(path);
    const qsizetype slash = file.lastIndexOf('/');
    const QByteArray folder = slash < 0    ? QByteArray(".")
                              : slash == 0 ? QByteArray("/")
                                           : file.left(slash);
    const QByteArray name = file.mid(slash + 1);
    struct stat old {};
    const bool replacing = ::stat(file.constData(), &old) == 0;

    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        return errno;
    }
    // A short name: a long target name leaves no room for a suffix.
    QByteArray temporary;
    int fd = -1;
    do {
        temporary = prefix + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        fd = ::openat(dir, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EEXIST);
    if (fd < 0) {
        return closeKeeping(dir, errno);
    }

    int failure = writeAll(fd, bytes);
    if (failure == 0 && ::fsync(fd) != 0) {
        failure = errno;
    }
    if (failure == 0 && replacing) {
        struct stat made {};
        // The owner first: a change of owner clears the set-user-ID bits that the mode restores.
        // Someone else's file in one's own folder cannot be given back to them but by root.
        if (::fstat(fd, &made) != 0 ||
            ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) &&
             ::fchown(fd, old.st_uid, old.st_gid) != 0 && errno != EPERM)) {
            failure = errno;
        }
        if (failure == 0 && ::fchmod(fd, old.st_mode & 07777) != 0) {
            failure = errno;
        }
    }
    failure = closeKeeping(fd, failure);
    if (failure == 0 && ::renameat(dir, temporary.constData(), dir, name.constData()) != 0) {
        failure = errno;
    }
    if (failure != 0) {
        ::unlinkat(dir, temporary.constData(), 0);
        return closeKeeping(dir, failure);
    }
    // The rename is lasting only once the folder is synced; some filesystems cannot sync one.
    if (::fsync(dir) != 0 && errno != EINVAL) {
        failure = errno;
    }
    return closeKeeping(dir, failure);
}

} // namespace

QString writeWhole(const QByteArray &bytes, const QByteArray &path,
                   const QByteArray &temporaryPrefix)
{
    if (path.isEmpty()) {
        return reason(ENOENT);
    }
    if (path == "-") {
        std::fflush(stdout);
        return reason(writeAll(STDOUT_FILENO, bytes));
    }
    struct stat target {};
    if (namesDescriptor(path) ||
        (::stat(path.constData(), &target) == 0 && !S_ISREG(target.st_mode))) {
        return reason(writeThrough(bytes, path));
    }
    return reason(replace(bytes, path, temporaryPrefix));
}
