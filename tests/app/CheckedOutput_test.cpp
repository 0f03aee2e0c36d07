#include "CheckedOutput.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <streambuf>

namespace {

namespace fs = std::filesystem;
using tellarby::flushOutput;
using tellarby::isStandardOutput;
using tellarby::writeFileAtomically;
using tellarby::writeOutput;

// Runs `body` in a child process and returns its wait status, so that a
// signal, a limit or another account's credentials stay the child's.
int inChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(body());
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

// Anyone may write into the folder, as the sticky /tmp lets them.
constexpr fs::perms kOpenFolder = fs::perms(0777);

// A fresh folder for each test, removed afterwards.
class CheckedOutput : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = (fs::temp_directory_path() / "checked_output.XXXXXX").string();
        ASSERT_NE(nullptr, ::mkdtemp(name.data()));
        dir = name;
    }
    void TearDown() override {
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.is_directory() && !entry.is_symlink())
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
        }
        fs::remove_all(dir);
    }
    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void write(const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    // The folder's entries, so a left-over temporary file shows.
    std::vector<std::string> entries(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path dir;
};

TEST_F(CheckedOutput, NewFileGetsTheBytesAndTheUsualPermissions) {
    const mode_t mask = ::umask(027);
    const std::string error = writeFileAtomically((dir / "new.pdf").string(), "%PDF whole");
    ::umask(mask);
    EXPECT_EQ("", error);
    EXPECT_EQ("%PDF whole", read(dir / "new.pdf"));
    EXPECT_EQ(fs::perms(0640), fs::status(dir / "new.pdf").permissions());
    EXPECT_EQ(std::vector<std::string>{"new.pdf"}, entries(dir));
}

TEST_F(CheckedOutput, ExistingFileIsReplacedKeepingItsPermissions) {
    write(dir / "old.pdf", std::string(5000, 'o'));
    fs::permissions(dir / "old.pdf", fs::perms(0604));
    EXPECT_EQ("", writeFileAtomically((dir / "old.pdf").string(), "new"));
    EXPECT_EQ("new", read(dir / "old.pdf"));
    EXPECT_EQ(fs::perms(0604), fs::status(dir / "old.pdf").permissions());
    EXPECT_EQ(std::vector<std::string>{"old.pdf"}, entries(dir));
}

TEST_F(CheckedOutput, ALinkIsFollowedNotReplaced) {
    fs::create_directory(dir / "real");
    write(dir / "real" / "chart.pdf", "old");
    fs::create_symlink("real/chart.pdf", dir / "link.pdf");
    EXPECT_EQ("", writeFileAtomically((dir / "link.pdf").string(), "new"));
    EXPECT_TRUE(fs::is_symlink(dir / "link.pdf"));
    EXPECT_EQ("new", read(dir / "real" / "chart.pdf"));
    EXPECT_EQ(std::vector<std::string>{"chart.pdf"}, entries(dir / "real"));
}

TEST_F(CheckedOutput, FailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    const std::string good(20000, 'g');
    write(dir / "old.pdf", good);
    // The file size limit of `ulimit -f 4`, with its signal ignored as a
    // shell's trap "" XFSZ does: writes past it fail with EFBIG.
    struct rlimit saved;
    ASSERT_EQ(0, ::getrlimit(RLIMIT_FSIZE, &saved));
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(0, ::setrlimit(RLIMIT_FSIZE, &small));
    const std::string error =
        writeFileAtomically((dir / "old.pdf").string(), std::string(9000, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ("cannot write '" + (dir / "old.pdf").string() +
                  "': File too large (the file was left as it was)",
              error);
    EXPECT_EQ(good, read(dir / "old.pdf"));
    EXPECT_EQ(std::vector<std::string>{"old.pdf"}, entries(dir));
}

TEST_F(CheckedOutput, TargetsThatCannotBeWrittenAreReported) {
    fs::create_directory(dir / "folder");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/dev/full", "cannot write '/dev/full': No space left on device"},
        {(dir / "folder").string(),
         "cannot write '" + (dir / "folder").string() + "': Is a directory"},
        {(dir / "missing" / "c.pdf").string(),
         "cannot write '" + (dir / "missing" / "c.pdf").string() +
             "': No such file or directory (no new file can be made in '" +
             (dir / "missing").string() + "')"}};
    for (const auto& [path, message] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(message, writeFileAtomically(path, "bytes"));
    }
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
    EXPECT_TRUE(fs::is_empty(dir / "folder"));
}

TEST_F(CheckedOutput, ReadOnlyFolderKeepsItsFile) {
    fs::create_directory(dir / "ro");
    write(dir / "ro" / "old.pdf", "old");
    fs::permissions(dir / "ro" / "old.pdf", fs::perms(0666));
    fs::permissions(dir / "ro", fs::perms(0555));
    fs::permissions(dir, fs::perms(0755));
    // Root writes anywhere: act as an ordinary account for the write.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(0, ::seteuid(65534));
    }
    const std::string error = writeFileAtomically((dir / "ro" / "old.pdf").string(), "new");
    if (root) {
        ASSERT_EQ(0, ::seteuid(0));
    }
    EXPECT_NE(std::string::npos, error.find("Permission denied (no new file can be made in '"))
        << error;
    EXPECT_EQ("old", read(dir / "ro" / "old.pdf"));
}

TEST_F(CheckedOutput, APipeIsWrittenDirectly) {
    const fs::path fifo = dir / "pipe";
    ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_LE(0, reader);
    EXPECT_EQ("", writeFileAtomically(fifo.string(), "through the pipe"));
    char buffer[64] = {};
    EXPECT_EQ(16, ::read(reader, buffer, sizeof buffer));
    ::close(reader);
    EXPECT_EQ(std::string("through the pipe"), buffer);
    struct stat st;
    ASSERT_EQ(0, ::lstat(fifo.c_str(), &st));
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// `ulimit -f 4` with SIGXFSZ as the shell leaves it: the write must fail and
// be reported, not kill the program.
TEST_F(CheckedOutput, AFileSizeLimitIsReportedNotFatal) {
    const std::string good(20000, 'g');
    write(dir / "old.pdf", good);
    const int status = inChild([&] {
        std::signal(SIGXFSZ, SIG_DFL);
        struct rlimit small;
        ::getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = 4096;
        ::setrlimit(RLIMIT_FSIZE, &small);
        const std::string error =
            writeFileAtomically((dir / "old.pdf").string(), std::string(9000, 'n'));
        return error.find("File too large (the file was left as it was)") != std::string::npos ? 0
                                                                                               : 1;
    });
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(0, WEXITSTATUS(status));
    EXPECT_EQ(good, read(dir / "old.pdf"));
    EXPECT_EQ(std::vector<std::string>{"old.pdf"}, entries(dir));
}

// A write killed while its temporary file exists: the signal takes its
// course, the temporary file goes and the target stays as it was.
class InterruptedWrite : public CheckedOutput, public ::testing::WithParamInterface<int> {};

TEST_P(InterruptedWrite, RemovesTheTemporaryFileAndKeepsTheTarget) {
    int status = 0;
    // A busy machine may leave the child to finish before the signal is
    // sent; then it is tried again.
    for (int attempt = 0; attempt < 5; ++attempt) {
        write(dir / "old.pdf", "old");
        const pid_t child = ::fork();
        if (child == 0) {
            // Enough to be still writing (and then syncing) when the signal comes.
            writeFileAtomically((dir / "old.pdf").string(),
                                std::string(std::size_t{96} << 20, 'n'));
            ::_exit(0);
        }
        bool seen = false;
        while (!seen && ::waitpid(child, &status, WNOHANG) == 0) {
            for (const std::string& name : entries(dir))
                seen = seen || name.rfind(".old.pdf.", 0) == 0;
        }
        if (!seen) continue;  // already done: no temporary file was seen
        ::kill(child, GetParam());
        ::waitpid(child, &status, 0);
        if (WIFSIGNALED(status)) break;
    }
    ASSERT_TRUE(WIFSIGNALED(status)) << "the write always ended before the signal came";
    EXPECT_EQ(GetParam(), WTERMSIG(status));
    EXPECT_EQ("old", read(dir / "old.pdf"));
    EXPECT_EQ(std::vector<std::string>{"old.pdf"}, entries(dir));
}

INSTANTIATE_TEST_SUITE_P(Signals, InterruptedWrite, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& info) {
                             return std::string(info.param == SIGINT    ? "SIGINT"
                                                : info.param == SIGTERM ? "SIGTERM"
                                                                        : "SIGHUP");
                         });

// Credentials of an ordinary account for a child: its user, its group and
// the supplementary groups it belongs to.
int becomeAccount(uid_t user, gid_t group, std::vector<gid_t> groups) {
    if (::setgroups(groups.size(), groups.data()) != 0 || ::setegid(group) != 0 ||
        ::seteuid(user) != 0)
        return 90;
    return 0;
}

// A file the user made read-only is not theirs to replace, even in a folder
// that would allow it: refused as cp refuses it, and left alone.
TEST_F(CheckedOutput, AProtectedFileIsRefusedAndUntouched) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as an ordinary account";
    fs::permissions(dir, kOpenFolder);
    write(dir / "kept.pdf", "kept");
    ASSERT_EQ(0, ::chown((dir / "kept.pdf").c_str(), 65534, 65534));
    fs::permissions(dir / "kept.pdf", fs::perms(0444));
    const std::string expected = "cannot write '" + (dir / "kept.pdf").string() +
                                 "': Permission denied (the file was left as it was)";
    const int status = inChild([&] {
        if (const int failed = becomeAccount(65534, 65534, {})) return failed;
        return writeFileAtomically((dir / "kept.pdf").string(), "new") == expected ? 0 : 1;
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status));
    EXPECT_EQ("kept", read(dir / "kept.pdf"));
    EXPECT_EQ(fs::perms(0444), fs::status(dir / "kept.pdf").permissions());
    EXPECT_EQ(std::vector<std::string>{"kept.pdf"}, entries(dir));
}

// Who replaces a file, and whose file it stays.
struct OwnerCase {
    const char* name;
    uid_t writer;
    std::vector<gid_t> writerGroups;  // the first is the writer's own group
    uid_t fileOwner;
    gid_t fileGroup;
    uid_t keptOwner;  // the replacement's
    gid_t keptGroup;
};

void PrintTo(const OwnerCase& c, std::ostream* os) {
    *os << c.name;
}

class ReplacedOwner : public CheckedOutput, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(ReplacedOwner, KeepsOwnerAndGroupWhereAllowed) {
    const OwnerCase& c = GetParam();
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to set up the owners";
    fs::permissions(dir, kOpenFolder);
    write(dir / "shared.pdf", "old");
    ASSERT_EQ(0, ::chown((dir / "shared.pdf").c_str(), c.fileOwner, c.fileGroup));
    fs::permissions(dir / "shared.pdf", fs::perms(0664 | (c.writer != 0 ? 0002 : 0)));
    const fs::perms mode = fs::status(dir / "shared.pdf").permissions();
    const int status = inChild([&] {
        if (c.writer != 0) {
            if (const int failed = becomeAccount(c.writer, c.writerGroups.front(), c.writerGroups))
                return failed;
        }
        return writeFileAtomically((dir / "shared.pdf").string(), "new").empty() ? 0 : 1;
    });
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(0, WEXITSTATUS(status));
    struct stat st;
    ASSERT_EQ(0, ::stat((dir / "shared.pdf").c_str(), &st));
    EXPECT_EQ("new", read(dir / "shared.pdf"));
    EXPECT_EQ(c.keptOwner, st.st_uid);
    EXPECT_EQ(c.keptGroup, st.st_gid);
    EXPECT_EQ(mode, fs::status(dir / "shared.pdf").permissions());
}

INSTANTIATE_TEST_SUITE_P(
    Owners, ReplacedOwner,
    ::testing::Values(
        // Root may give the replacement to the file's owner and group.
        OwnerCase{"RootKeepsBoth", 0, {0}, 65534, 100, 65534, 100},
        // Anyone else keeps the group when they belong to it; the file is theirs.
        OwnerCase{"MemberKeepsTheGroup", 65534, {65534, 100}, 0, 100, 65534, 100},
        // A group they do not belong to cannot be kept.
        OwnerCase{"OutsiderKeepsNeither", 65534, {65534}, 0, 100, 65534, 65534}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CheckedOutput, KnowsWhatWritesToStandardOutput) {
    write(dir / "other.pdf", "");
    EXPECT_TRUE(isStandardOutput("-"));
    EXPECT_TRUE(isStandardOutput("/dev/stdout"));
    EXPECT_FALSE(isStandardOutput((dir / "other.pdf").string()));
    EXPECT_FALSE(isStandardOutput((dir / "missing.pdf").string()));
    // Standard output sent to a file: that file by its own name.
    const int saved = ::dup(STDOUT_FILENO);
    const int file = ::open((dir / "out.pdf").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_LE(0, file);
    std::fflush(stdout);
    ::dup2(file, STDOUT_FILENO);
    const bool redirected = isStandardOutput((dir / "out.pdf").string());
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    ::close(file);
    EXPECT_TRUE(redirected);
}

class Refusing : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// A stream refusing bytes as a full disk does, with the reason in errno.
class Full : public std::streambuf {
protected:
    int_type overflow(int_type) override {
        errno = ENOSPC;
        return traits_type::eof();
    }
    std::streamsize xsputn(const char*, std::streamsize) override {
        errno = ENOSPC;
        return 0;
    }
};

// The reason is the failed write's own: a stream that gives none gets none,
// whatever errno held before.
TEST(WriteOutput, GivesTheReasonOfTheWriteThatFailed) {
    std::ostringstream fine;
    errno = ENOENT;
    EXPECT_EQ("", writeOutput(fine, "table", "standard output"));
    EXPECT_EQ("table", fine.str());
    Full full;
    std::ostream toFull(&full);
    EXPECT_EQ("cannot write to standard output: No space left on device",
              writeOutput(toFull, std::string(100000, 't'), "standard output"));
    Refusing refusing;
    std::ostream toRefusing(&refusing);
    errno = ENOENT;
    EXPECT_EQ("cannot write to standard output",
              writeOutput(toRefusing, "table", "standard output"));
}

TEST(FlushOutput, ReportsAStreamThatRefusedBytes) {
    std::ostringstream fine;
    fine << "table";
    EXPECT_EQ("", flushOutput(fine, "standard output"));
    Refusing refusing;
    std::ostream out(&refusing);
    out << "table";
    EXPECT_EQ("cannot write to standard output", flushOutput(out, "standard output"));
}

}  // namespace
