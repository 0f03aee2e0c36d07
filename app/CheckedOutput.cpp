#include "CheckedOutput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>

#include "ShownText.h"

namespace tellarby {

namespace {

// A stream that failed, with the reason where the system gave one.
std::string cannotWriteTo(const std::string& name, int error) {
    return "cannot write to " + name + (error ? ": " + std::string(std::strerror(error)) : "");
}

std::string cannotWrite(const std::string& path, int error, const std::string& detail = {}) {
    std::string text =
        "cannot write " + shown(path, kShownPathCharacters) + ": " + std::strerror(error);
    if (!detail.empty()) text += " (" + detail + ")";
    return text;
}

// Writes all of `bytes`, going on after partial writes and interruptions.
// Returns 0 or the error number. Written a megabyte at a time, so that a
// signal is taken between pieces rather than only at the end.
int writeAll(int fd, std::string_view bytes) {
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), std::min(bytes.size(), kPiece));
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
// Returns 0 or the error number.
int writeToStandardStream(int fd, std::string_view bytes) {
    std::cout.flush();
    std::fflush(fd == STDOUT_FILENO ? stdout : stderr);
    return writeAll(fd, bytes);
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

// A file size limit (ulimit -f) would kill the program with SIGXFSZ at the
// first byte past it; ignored, the write fails with EFBIG and is reported.
class FileSizeSignalIgnored {
public:
    FileSizeSignalIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGXFSZ, &ignore, &saved_);
    }
    ~FileSizeSignalIgnored() { ::sigaction(SIGXFSZ, &saved_, nullptr); }
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

private:
    struct sigaction saved_ {};
};

// The temporary file being written, for the handler of an interrupting
// signal. A signal handler reaches nothing but static storage, so this is
// the one place the name is kept while a temporary file exists.
char interruptedTemporary[PATH_MAX];
volatile std::sig_atomic_t temporaryExists = 0;

constexpr std::array<int, 3> kInterruptingSignals = {SIGINT, SIGTERM, SIGHUP};

// Removes the temporary file, then lets the signal do what it would have
// done: the default action, taken once the handler returns. Only
// async-signal-safe calls.
extern "C" void removeTemporaryAndResignal(int signal) {
    if (temporaryExists) ::unlink(interruptedTemporary);
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    ::sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    ::raise(signal);
}

// The temporary file beside the target, made and removed with the
// interrupting signals held back, so that it never exists unknown to their
// handler; an interrupted write removes it and leaves the target alone.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& pattern) {
        if (pattern.size() >= sizeof interruptedTemporary) {
            error_ = ENAMETOOLONG;
            return;
        }
        ::sigemptyset(&interrupting_);
        for (const int signal : kInterruptingSignals) ::sigaddset(&interrupting_, signal);
        Held held(interrupting_);
        for (std::size_t i = 0; i < kInterruptingSignals.size(); ++i) {
            struct sigaction current {};
            ::sigaction(kInterruptingSignals[i], nullptr, &current);
            saved_[i] = current;
            // A signal the user's shell ignores (nohup) stays ignored.
            if (current.sa_handler == SIG_IGN) continue;
            struct sigaction cleanup {};
            cleanup.sa_handler = removeTemporaryAndResignal;
            cleanup.sa_mask = interrupting_;  // one cleanup at a time
            ::sigaction(kInterruptingSignals[i], &cleanup, nullptr);
        }
        pattern.copy(interruptedTemporary, pattern.size());
        interruptedTemporary[pattern.size()] = '\0';
        fd_ = ::mkostemp(interruptedTemporary, O_CLOEXEC);
        if (fd_ < 0) {
            error_ = errno;
            restoreHandlers();
            return;
        }
        name_ = interruptedTemporary;
        temporaryExists = 1;
    }
    // Removes the file unless it was renamed over the target.
    ~TemporaryFile() {
        if (fd_ < 0 && name_.empty()) return;
        Held held(interrupting_);
        if (fd_ >= 0) ::close(fd_);
        if (temporaryExists) ::unlink(name_.c_str());
        temporaryExists = 0;
        restoreHandlers();
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return fd_; }
    int error() const { return error_; }

    // Closes the file; returns 0 or the error number.
    int close() {
        const int error = closeChecked(fd_);
        fd_ = -1;
        return error;
    }
    // Renames the closed file over `target`; returns 0 or the error number.
    int renameOver(const std::string& target) {
        Held held(interrupting_);
        if (::rename(name_.c_str(), target.c_str()) != 0) return errno;
        temporaryExists = 0;
        return 0;
    }

private:
    // The interrupting signals wait while an object of this lives.
    class Held {
    public:
        explicit Held(const sigset_t& signals) { ::sigprocmask(SIG_BLOCK, &signals, &before_); }
        ~Held() { ::sigprocmask(SIG_SETMASK, &before_, nullptr); }
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;

    private:
        sigset_t before_;
    };

    void restoreHandlers() {
        for (std::size_t i = 0; i < kInterruptingSignals.size(); ++i)
            ::sigaction(kInterruptingSignals[i], &saved_[i], nullptr);
    }

    sigset_t interrupting_{};
    std::array<struct sigaction, kInterruptingSignals.size()> saved_{};
    std::string name_;
    int fd_ = -1;
    int error_ = 0;
};

std::string replaceAtomically(const std::string& path, const struct stat* existing,
                              std::string_view bytes) {
    const std::size_t slash = path.rfind('/');
    const std::string folderPrefix = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string folder = slash == std::string::npos ? "."
                               : slash == 0               ? "/"
                                                          : path.substr(0, slash);
    TemporaryFile temporary(folderPrefix + "." + path.substr(folderPrefix.size()) + ".XXXXXX");
    if (temporary.fd() < 0)
        return cannotWrite(path, temporary.error(),
                           "no new file can be made in " + shown(folder, kShownPathCharacters));
    const int fd = temporary.fd();

    const std::string unchanged = existing ? "the file was left as it was" : "";
    auto fail = [&](int error) { return cannotWrite(path, error, unchanged); };
    if (existing) {
        // Keep the replaced file's owner and group where we may: only root
        // gives a file away, but anyone may keep a group they belong to.
        if ((existing->st_uid != ::geteuid() || existing->st_gid != ::getegid()) &&
            ::fchown(fd, existing->st_uid, existing->st_gid) != 0 &&
            ::fchown(fd, static_cast<uid_t>(-1), existing->st_gid) != 0) {
            // Neither: the replacement is the writer's own, as a new file is.
        }
        // After the owner, which may clear the set-id bits.
        if (::fchmod(fd, existing->st_mode & 07777) != 0) return fail(errno);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        if (::fchmod(fd, 0666 & ~mask) != 0) return fail(errno);
    }
    if (const int error = writeAll(fd, bytes)) return fail(error);
    if (::fsync(fd) != 0) return fail(errno);
    if (const int error = temporary.close()) return fail(error);
    if (const int error = temporary.renameOver(path)) return fail(error);
    // The rename is done; syncing the folder only makes it durable sooner.
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

}  // namespace

bool isStandardOutput(const std::string& path) {
    if (path == "-" || path == "/dev/stdout") return true;
    struct stat file;
    return ::stat(path.c_str(), &file) == 0 && sameFile(file, STDOUT_FILENO);
}

std::string writeFileAtomically(const std::string& path, std::string_view bytes) {
    if (path.empty()) return "cannot write: no file name";
    const FileSizeSignalIgnored fileSizeLimitReported;
    if (path == "-") {
        if (const int error = writeToStandardStream(STDOUT_FILENO, bytes))
            return cannotWriteTo("standard output", error);
        return {};
    }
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
        if (sameFile(file, fd)) {
            if (const int error = writeToStandardStream(fd, bytes)) return cannotWrite(path, error);
            return {};
        }
    }
    if (!S_ISREG(file.st_mode)) return writeDirectly(path, bytes, 0);
    // A file the user protected is refused, as cp refuses it, rather than
    // replaced behind its back (the folder would allow that).
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        return cannotWrite(path, errno, "the file was left as it was");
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
    return cannotWriteTo(name, errno);
}

std::string writeOutput(std::ostream& out, std::string_view text, const std::string& name) {
    // Cleared first, so the reason given is the failing write's own.
    errno = 0;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) return cannotWriteTo(name, errno);
    return flushOutput(out, name);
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
    return cannotWriteTo("standard output", error);
}

}  // namespace tellarby
