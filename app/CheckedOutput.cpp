#include "CheckedOutput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>

namespace tellarby {

namespace {

std::string cannotWrite(const std::string& path, int error, const std::string& detail = {}) {
    std::string text = "cannot write '" + path + "': " + std::strerror(error);
    if (!detail.empty()) text += " (" + detail + ")";
    return text;
}

// Writes all of `bytes`, going on after partial writes and interruptions.
// Returns 0 or the error number.
int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// Linux closes the descriptor even when close() is interrupted.
int closeChecked(int fd) {
    return ::close(fd) == 0 || errno == EINTR ? 0 : errno;
}

bool sameFile(const struct stat& file, int fd) {
    struct stat open;
    return ::fstat(fd, &open) == 0 && open.st_dev == file.st_dev && open.st_ino == file.st_ino;
}

// The target is standard output's or standard error's own file (for example
// /dev/stdout redirected to a file): write through that stream, after what
// is already buffered for it.
std::string writeToStandardStream(const std::string& path, int fd, std::string_view bytes) {
    std::cout.flush();
    std::fflush(fd == STDOUT_FILENO ? stdout : stderr);
    if (const int error = writeAll(fd, bytes)) return cannotWrite(path, error);
    return {};
}

// Devices, pipes and sockets cannot be replaced; they get the bytes as they are.
std::string writeDirectly(const std::string& path, std::string_view bytes, int flags) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | flags, 0666);
    if (fd < 0) return cannotWrite(path, errno);
    int error = writeAll(fd, bytes);
    if (const int closing = closeChecked(fd); error == 0) error = closing;
    if (error != 0) return cannotWrite(path, error);
    return {};
}

std::string replaceAtomically(const std::string& path, const struct stat* existing,
                              std::string_view bytes) {
    const std::size_t slash = path.rfind('/');
    const std::string folderPrefix = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string folder = slash == std::string::npos ? "."
                               : slash == 0               ? "/"
                                                          : path.substr(0, slash);
    std::string temporary = folderPrefix + "." + path.substr(folderPrefix.size()) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return cannotWrite(path, errno, "no new file can be made in '" + folder + "'");

    const std::string unchanged = existing ? "the file was left as it was" : "";
    auto fail = [&](int error) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return cannotWrite(path, error, unchanged);
    };
    if (existing) {
        // Keep the replaced file's owner (where we may) and permissions.
        if ((existing->st_uid != ::geteuid() || existing->st_gid != ::getegid()) &&
            ::fchown(fd, existing->st_uid, existing->st_gid) != 0) {
            // Only root may give a file away; anyone else's replacement is their own.
        }
        if (::fchmod(fd, existing->st_mode & 07777) != 0) return fail(errno);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        if (::fchmod(fd, 0666 & ~mask) != 0) return fail(errno);
    }
    if (const int error = writeAll(fd, bytes)) return fail(error);
    if (::fsync(fd) != 0) return fail(errno);
    if (const int error = closeChecked(fd)) {
        ::unlink(temporary.c_str());
        return cannotWrite(path, error, unchanged);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return cannotWrite(path, error, unchanged);
    }
    // The rename is done; syncing the folder only makes it durable sooner.
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

}  // namespace

std::string writeFileAtomically(const std::string& path, std::string_view bytes) {
    if (path.empty()) return "cannot write: no file name";
    struct stat link;
    if (::lstat(path.c_str(), &link) != 0) {
        if (errno != ENOENT) return cannotWrite(path, errno);
        return replaceAtomically(path, nullptr, bytes);
    }
    struct stat file;
    if (::stat(path.c_str(), &file) != 0) {
        // A link to a file not there yet: nothing to keep, so create it through the link.
        if (errno == ENOENT) return writeDirectly(path, bytes, O_CREAT | O_TRUNC);
        return cannotWrite(path, errno);
    }
    for (const int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        if (sameFile(file, fd)) return writeToStandardStream(path, fd, bytes);
    }
    if (!S_ISREG(file.st_mode)) return writeDirectly(path, bytes, 0);
    if (S_ISLNK(link.st_mode)) {
        // Replace the file the link points to, not the link.
        const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                               &std::free);
        if (!real) return cannotWrite(path, errno);
        return replaceAtomically(real.get(), &file, bytes);
    }
    return replaceAtomically(path, &file, bytes);
}

std::string flushOutput(std::ostream& out, const std::string& name) {
    errno = 0;
    out.flush();
    if (out) return {};
    const int error = errno;
    return "cannot write to " + name + (error ? ": " + std::string(std::strerror(error)) : "");
}

std::string closeStandardOutput() {
    errno = 0;
    std::cout.flush();
    int error = std::cout ? 0 : (errno ? errno : EIO);
    if (std::fflush(stdout) != 0 && error == 0) error = errno;
    if (std::ferror(stdout) && error == 0) error = errno ? errno : EIO;
    // Closing the descriptor rather than the FILE leaves stdout valid for
    // the library's own flush at exit (which then has nothing to write).
    if (::close(STDOUT_FILENO) != 0 && errno != EINTR && errno != EBADF && error == 0)
        error = errno;
    if (error == 0) return {};
    return "cannot write to standard output: " + std::string(std::strerror(error));
}

}  // namespace tellarby
