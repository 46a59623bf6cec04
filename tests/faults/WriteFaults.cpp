// Preloaded into the program by tst_filewrites: every call that writes, syncs, renames or
// closes a file in one folder is counted and logged, and the Nth fails with a chosen errno.
//   QUORVANE_FAULT_DIR    the folder watched (absolute)
//   QUORVANE_FAULT_CALL   which call fails, from 1; 0 or unset: none, the calls are only logged
//   QUORVANE_FAULT_ERRNO  the error it fails with (ENOSPC when unset)
//   QUORVANE_FAULT_LOG    a file outside the folder: one line per call, "!" after the failed one
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// The settings, read from the environment when the one instance is built, and the state the calls
// below share: their counter and a mark for each descriptor opened in the folder. Calls that take
// a path are matched by its text, calls on a descriptor by the mark that openIn() sets and close()
// clears.
struct Faults {
    std::string folder;
    // The count starts at 1, so 0 matches no call.
    long failing = 0;
    int error = ENOSPC;
    int log = -1;
    std::atomic<long> calls{0};
    // Indexed by descriptor. One of 4096 or more is never marked, so calls on it pass uncounted.
    std::array<std::atomic<bool>, 4096> watched{};

    Faults()
    {
        const char *dir = std::getenv("QUORVANE_FAULT_DIR");
        folder = dir != nullptr ? dir : "";
        if (const char *call = std::getenv("QUORVANE_FAULT_CALL")) {
            failing = std::atol(call);
        }
        if (const char *code = std::getenv("QUORVANE_FAULT_ERRNO")) {
            error = std::atoi(code);
        }
        if (const char *file = std::getenv("QUORVANE_FAULT_LOG")) {
            // Not through our own open(), which would come back here.
            using OpenAt = int (*)(int, const char *, int, ...);
            const auto next = reinterpret_cast<OpenAt>(::dlsym(RTLD_NEXT, "openat"));
            log = next(AT_FDCWD, file, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        }
    }

    // Compares text alone; no link or relative path is resolved. With the folder /tmp/out, both
    // /tmp/out and /tmp/out/a match and /tmp/outer does not, as the character after the prefix has
    // to be a slash; hence the folder is to be given without a closing slash.
    bool inFolder(const char *path) const
    {
        const std::string_view p(path != nullptr ? path : "");
        return !folder.empty() && p.starts_with(folder) &&
               (p.size() == folder.size() || p[folder.size()] == '/');
    }
    bool isWatched(int fd) const
    {
        return fd >= 0 && static_cast<std::size_t>(fd) < watched.size() && watched[fd];
    }
    // A relative name counts when its directory descriptor is marked, which is how replace()
    // reaches its temporary file. AT_FDCWD is negative and so never marked: a name relative to the
    // working directory is not matched.
    bool inFolder(int dirfd, const char *path) const
    {
        return inFolder(path) || (path != nullptr && path[0] != '/' && isWatched(dirfd));
    }
    void watch(int fd, bool on)
    {
        if (fd >= 0 && static_cast<std::size_t>(fd) < watched.size()) {
            watched[fd] = on;
        }
    }

    // Counts a call on the folder; true when this one is to fail.
    bool fails(const char *name)
    {
        // For a new file that replace() writes in one go, the numbers run open 1, openat 2, write
        // 3, fsync 4, close 5, renameat 6, then fsync 7 and close 8 on the folder; 6 thus fails
        // the rename. The increment is atomic, so no two threads get the same number.
        const long call = ++calls;
        const bool fail = call == failing;
        if (log >= 0) {
            const std::string line = std::string(name) + (fail ? "!\n" : "\n");
            using Write = ssize_t (*)(int, const void *, size_t);
            static const auto next = reinterpret_cast<Write>(::dlsym(RTLD_NEXT, "write"));
            [[maybe_unused]] const ssize_t written = next(log, line.data(), line.size());
        }
        return fail;
    }
};

// Built on the first intercepted call, which may come before this library's own static objects
// would have been constructed.
Faults &faults()
{
    static Faults instance;
    return instance;
}

// RTLD_NEXT finds the definition after this library in the search order, the one that would have
// run without it.
template <typename Function> Function real(const char *name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// Where the real call is made as well, as in close(), it has to come first, or its errno could
// replace the chosen one.
int refuse()
{
    errno = faults().error;
    return -1;
}

mode_t modeOf(int flags, va_list arguments)
{
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

// Every opening function below ends here, in the real openat(): with AT_FDCWD it resolves names as
// open() does. A refused call creates no file and no descriptor.
int openIn(const char *name, int dirfd, const char *path, int flags, mode_t mode)
{
    using OpenAt = int (*)(int, const char *, int, ...);
    static const auto next = real<OpenAt>("openat");
    Faults &f = faults();
    const bool mine = f.inFolder(dirfd, path);
    if (mine && f.fails(name)) {
        return refuse();
    }
    const int fd = next(dirfd, path, flags, mode);
    if (mine) {
        // A failed open gives -1, which watch() ignores.
        f.watch(fd, true);
    }
    return fd;
}

// An unwatched descriptor skips fails() and leaves the count alone. Arguments is deduced both from
// the pointer and from the values passed, and the two have to agree exactly.
template <typename... Arguments>
ssize_t onWatched(const char *name, int fd, ssize_t (*next)(int, Arguments...),
                  Arguments... arguments)
{
    Faults &f = faults();
    if (f.isWatched(fd) && f.fails(name)) {
        return refuse();
    }
    return next(fd, arguments...);
}

} // namespace

extern "C" {

// C linkage and the C library's own signature let the dynamic linker bind the program's calls
// here.
int open(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return openIn("open", AT_FDCWD, path, flags, mode);
}

// Logged as open too, so the log reads the same whichever of the two names a program calls.
int open64(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return openIn("open", AT_FDCWD, path, flags, mode);
}

int openat(int dirfd, const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return openIn("openat", dirfd, path, flags, mode);
}

int openat64(int dirfd, const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return openIn("openat", dirfd, path, flags, mode);
}

int creat(const char *path, mode_t mode)
{
    return openIn("creat", AT_FDCWD, path, O_WRONLY | O_CREAT | O_TRUNC, mode);
}

ssize_t write(int fd, const void *data, size_t size)
{
    static const auto next = real<ssize_t (*)(int, const void *, size_t)>("write");
    return onWatched("write", fd, next, data, size);
}

ssize_t pwrite(int fd, const void *data, size_t size, off_t offset)
{
    static const auto next = real<ssize_t (*)(int, const void *, size_t, off_t)>("pwrite");
    return onWatched("pwrite", fd, next, data, size, offset);
}

ssize_t writev(int fd, const struct iovec *pieces, int count)
{
    static const auto next = real<ssize_t (*)(int, const struct iovec *, int)>("writev");
    return onWatched("writev", fd, next, pieces, count);
}

int fsync(int fd)
{
    static const auto next = real<int (*)(int)>("fsync");
    Faults &f = faults();
    return f.isWatched(fd) && f.fails("fsync") ? refuse() : next(fd);
}

int fdatasync(int fd)
{
    static const auto next = real<int (*)(int)>("fdatasync");
    Faults &f = faults();
    return f.isWatched(fd) && f.fails("fdatasync") ? refuse() : next(fd);
}

int ftruncate(int fd, off_t length)
{
    static const auto next = real<int (*)(int, off_t)>("ftruncate");
    Faults &f = faults();
    return f.isWatched(fd) && f.fails("ftruncate") ? refuse() : next(fd, length);
}

int fchmod(int fd, mode_t mode)
{
    static const auto next = real<int (*)(int, mode_t)>("fchmod");
    Faults &f = faults();
    return f.isWatched(fd) && f.fails("fchmod") ? refuse() : next(fd, mode);
}

int fchown(int fd, uid_t owner, gid_t group)
{
    static const auto next = real<int (*)(int, uid_t, gid_t)>("fchown");
    Faults &f = faults();
    return f.isWatched(fd) && f.fails("fchown") ? refuse() : next(fd, owner, group);
}

// The descriptor is gone whatever close() says, as on Linux.
int close(int fd)
{
    static const auto next = real<int (*)(int)>("close");
    Faults &f = faults();
    const bool fail = f.isWatched(fd) && f.fails("close");
    // Cleared before the real close: once the number is free, another thread may open a file under
    // it, and clearing afterwards would wipe that file's mark.
    f.watch(fd, false);
    const int closed = next(fd);
    return fail ? refuse() : closed;
}

int rename(const char *from, const char *to)
{
    static const auto next = real<int (*)(const char *, const char *)>("rename");
    Faults &f = faults();
    // One call counts once, even with both names in the folder.
    return (f.inFolder(from) || f.inFolder(to)) && f.fails("rename") ? refuse() : next(from, to);
}

int renameat(int fromDir, const char *from, int toDir, const char *to)
{
    static const auto next = real<int (*)(int, const char *, int, const char *)>("renameat");
    Faults &f = faults();
    return (f.inFolder(fromDir, from) || f.inFolder(toDir, to)) && f.fails("renameat")
               ? refuse()
               : next(fromDir, from, toDir, to);
}

int linkat(int fromDir, const char *from, int toDir, const char *to, int flags)
{
    static const auto next = real<int (*)(int, const char *, int, const char *, int)>("linkat");
    Faults &f = faults();
    return (f.inFolder(fromDir, from) || f.inFolder(toDir, to)) && f.fails("linkat")
               ? refuse()
               : next(fromDir, from, toDir, to, flags);
}

} // extern "C"
