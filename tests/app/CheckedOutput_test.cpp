#include "CheckedOutput.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>

namespace {

namespace fs = std::filesystem;
using tellarby::flushOutput;
using tellarby::writeFileAtomically;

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

class Refusing : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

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
