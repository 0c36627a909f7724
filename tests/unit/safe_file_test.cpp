// links: common
// Replacing a file whole, as both programs save their files (the settings, the reports,
// the town list). Targets that are no plain file are left alone, nothing already lying
// beside the file is opened or followed, the file's permission bits stay, a full disk
// keeps the old file, and writers running at once never mix their files.
#include "common/safe_file.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The writer, its status as a number; the cases run it as a table of one, so that a
// second writer of the same promise can join them.
struct Writer {
    const char* name;
    int (*write)(const char* path, const void* data, std::size_t size);
    const char* (*text)(int status);
};

const Writer kWriters[] = {
    {"ReplaceFileSafely", [](const char* p, const void* d, std::size_t n) { return (int)ReplaceFileSafely(p, d, n); },
     [](int s) { return SafeFileStatusText((SafeFileStatus)s); }},
};

std::string FreshDirectory(const std::string& name)
{
    std::string dir = std::string(DOVENAR_BINARY_DIR) + "/test-scratch";
    mkdir(dir.c_str(), 0755);
    dir += "/safe_file_" + name + "_" + std::to_string(getpid());
    std::string command = "rm -rf '" + dir + "'";
    if (std::system(command.c_str()) != 0) ADD_FAILURE() << command;
    mkdir(dir.c_str(), 0755);
    return dir;
}

std::string ReadText(const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return "<missing>";
    std::string text;
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    std::fclose(file);
    return text;
}

void WriteText(const std::string& path, const std::string& text)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

}  // namespace

// What lies at the target decides: a plain file is replaced, anything else refused with
// the status that says so, and what was there stays as it was.
TEST(ReplaceFileSafely, TargetsThatAreNoPlainFileAreLeftAlone)
{
    struct Case {
        const char* what;
        void (*make)(const std::string& target, const std::string& victim);
        int status;
    };
    const Case cases[] = {
        {"nothing", [](const std::string&, const std::string&) {}, kSafeFileWritten},
        {"a plain file", [](const std::string& t, const std::string&) { WriteText(t, "old"); }, kSafeFileWritten},
        {"a folder", [](const std::string& t, const std::string&) { mkdir(t.c_str(), 0755); }, kSafeFileNotRegular},
        {"a FIFO", [](const std::string& t, const std::string&) { mkfifo(t.c_str(), 0644); }, kSafeFileNotRegular},
        {"a link to a file", [](const std::string& t, const std::string& v) { (void)!symlink(v.c_str(), t.c_str()); },
         kSafeFileNotRegular},
        {"a link to a device", [](const std::string& t, const std::string&) { (void)!symlink("/dev/null", t.c_str()); },
         kSafeFileNotRegular},
        {"a dangling link", [](const std::string& t, const std::string&) { (void)!symlink("gone", t.c_str()); },
         kSafeFileNotRegular},
    };
    for (const Writer& writer : kWriters) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(writer.name) + ": " + c.what);
            std::string dir = FreshDirectory("target");
            std::string target = dir + "/out.txt", victim = dir + "/victim.txt";
            WriteText(victim, "victim");
            c.make(target, victim);
            struct stat before;
            bool existed = lstat(target.c_str(), &before) == 0;
            EXPECT_EQ(writer.write(target.c_str(), "new", 3), c.status) << writer.text(writer.write(target.c_str(), "new", 3));
            struct stat after;
            if (c.status == kSafeFileWritten) {
                EXPECT_EQ(ReadText(target), "new");
            } else {
                ASSERT_TRUE(existed);
                ASSERT_EQ(lstat(target.c_str(), &after), 0);
                EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
                EXPECT_EQ(after.st_ino, before.st_ino);
            }
            EXPECT_EQ(ReadText(victim), "victim");
            std::vector<std::string> expected = {"out.txt", "victim.txt"};
            if (c.status == kSafeFileWritten || existed) {
                EXPECT_EQ(NamesIn(dir), expected);
            }
        }
    }
}

// Files that happen to lie where the old fixed temporary name was ("out.txt.tmp"), or a
// link planted there to another file, are neither followed nor consumed.
TEST(ReplaceFileSafely, NothingBesideTheFileIsOpenedOrFollowed)
{
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        std::string dir = FreshDirectory("beside");
        std::string target = dir + "/out.txt", victim = dir + "/victim.txt";
        WriteText(victim, "victim");
        ASSERT_EQ(symlink(victim.c_str(), (target + ".tmp").c_str()), 0);
        WriteText(target + ".12345678.tmp", "someone else's");
        EXPECT_EQ(writer.write(target.c_str(), "report", 6), kSafeFileWritten);
        EXPECT_EQ(ReadText(target), "report");
        EXPECT_EQ(ReadText(victim), "victim");
        EXPECT_EQ(ReadText(target + ".12345678.tmp"), "someone else's");
        struct stat link;
        EXPECT_TRUE(lstat((target + ".tmp").c_str(), &link) == 0 && S_ISLNK(link.st_mode));
        EXPECT_EQ(NamesIn(dir).size(), 4u);   // no temporary file of ours left
    }
}

// A file that exists keeps its permission bits; a new one gets the umask's.
TEST(ReplaceFileSafely, PermissionBitsOfAnExistingFileStay)
{
    const mode_t modes[] = {0600, 0640, 0604, 0755};
    for (const Writer& writer : kWriters) {
        for (mode_t mode : modes) {
            SCOPED_TRACE(std::string(writer.name) + " mode " + std::to_string(mode));
            std::string dir = FreshDirectory("mode");
            std::string target = dir + "/out.txt";
            WriteText(target, "old");
            ASSERT_EQ(chmod(target.c_str(), mode), 0);
            ASSERT_EQ(writer.write(target.c_str(), "new", 3), kSafeFileWritten);
            struct stat status;
            ASSERT_EQ(stat(target.c_str(), &status), 0);
            EXPECT_EQ(status.st_mode & 07777, mode);
        }
        std::string dir = FreshDirectory("mode_new");
        mode_t mask = umask(022);
        ASSERT_EQ(writer.write((dir + "/fresh.txt").c_str(), "x", 1), kSafeFileWritten);
        umask(mask);
        struct stat status;
        ASSERT_EQ(stat((dir + "/fresh.txt").c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0644u);
    }
}

// No room for the new file (the file size limit of the process, the portable stand-in
// for a full disk): the old file stays byte for byte, no temporary file is left, and
// the status says the disk is full.
TEST(ReplaceFileSafely, NoRoomKeepsTheOldFile)
{
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        std::string dir = FreshDirectory("full");
        std::string target = dir + "/out.txt";
        WriteText(target, "the old file");
        std::string big(100000, 'n');
        struct rlimit old;
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
        struct rlimit small = old;
        small.rlim_cur = 4096;
        void (*oldHandler)(int) = signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        int status = writer.write(target.c_str(), big.data(), big.size());
        setrlimit(RLIMIT_FSIZE, &old);
        signal(SIGXFSZ, oldHandler);
        EXPECT_EQ(status, kSafeFileNoRoom);
        EXPECT_STREQ(writer.text(status), "the disk is full");
        EXPECT_EQ(ReadText(target), "the old file");
        EXPECT_EQ(NamesIn(dir), std::vector<std::string>{"out.txt"});
    }
}

TEST(ReplaceFileSafely, MissingFolderIsNamed)
{
    for (const Writer& writer : kWriters) {
        std::string dir = FreshDirectory("nofolder");
        int status = writer.write((dir + "/no/such/out.txt").c_str(), "x", 1);
        EXPECT_EQ(status, kSafeFileNoFolder) << writer.name;
        EXPECT_STREQ(writer.text(status), "its folder does not exist");
    }
}

// Four processes replace one file 200 times each with files of their own (64 KB of one
// letter), while a fifth reads it: every read sees one whole file of one writer, never
// a mixture or a cut one, and no temporary file is left.
TEST(ReplaceFileSafely, WritersAtOnceNeverMixTheirFiles)
{
    const int kWriterCount = 4, kRounds = 200;
    const std::size_t kSize = 64 * 1024;
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        std::string dir = FreshDirectory("parallel");
        std::string target = dir + "/out.txt";
        ASSERT_EQ(writer.write(target.c_str(), std::string(kSize, 'a').data(), kSize), kSafeFileWritten);
        std::vector<pid_t> children;
        for (int w = 0; w < kWriterCount; ++w) {
            pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                std::string mine(kSize, (char)('a' + w));
                int failures = 0;
                for (int round = 0; round < kRounds; ++round)
                    failures += writer.write(target.c_str(), mine.data(), mine.size()) != kSafeFileWritten;
                _exit(failures == 0 ? 0 : 1);
            }
            children.push_back(child);
        }
        int mixed = 0, reads = 0, failedWriters = 0;
        for (;;) {
            bool running = false;
            for (pid_t& child : children) {
                if (child == 0) continue;
                int status = 0;
                if (waitpid(child, &status, WNOHANG) == 0) {
                    running = true;
                    continue;
                }
                failedWriters += !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
                child = 0;
            }
            std::string seen = ReadText(target);
            ++reads;
            bool whole = seen.size() == kSize && seen.find_first_not_of(seen[0]) == std::string::npos;
            mixed += !whole;
            if (!running) break;
        }
        EXPECT_EQ(failedWriters, 0);   // every replacement succeeded
        EXPECT_EQ(mixed, 0) << "of " << reads << " reads";
        std::string last = ReadText(target);
        EXPECT_TRUE(last.size() == kSize && last.find_first_not_of(last[0]) == std::string::npos);
        EXPECT_EQ(NamesIn(dir), std::vector<std::string>{"out.txt"});
    }
}

TEST(SafeFile, WritesReplacesAndFailsCleanly)
{
    std::string directory = DOVENAR_BINARY_DIR "/safe_file_test." + std::to_string(getpid());
    ASSERT_EQ(mkdir(directory.c_str(), 0755), 0);
    std::string path = directory + "/ptimes.dat";
    auto read = [](const std::string& file) {
        std::string text;
        FILE* f = std::fopen(file.c_str(), "rb");
        if (f == nullptr) return std::string("<missing>");
        char buffer[256];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
        std::fclose(f);
        return text;
    };

    EXPECT_TRUE(WriteFileReplacing(path.c_str(), "first\r\n", 7));
    EXPECT_TRUE(WriteFileReplacing(path.c_str(), "second", 6));
    EXPECT_EQ(read(path), "second");
    EXPECT_EQ(NamesIn(directory), std::vector<std::string>{"ptimes.dat"});   // no temporary of any name

    // A target that cannot be replaced (a directory) and a directory that does not exist.
    std::string blocked = directory + "/blocked";
    ASSERT_EQ(mkdir(blocked.c_str(), 0755), 0);
    EXPECT_FALSE(WriteFileReplacing(blocked.c_str(), "x", 1));
    EXPECT_FALSE(WriteFileReplacing((directory + "/no/such/ptimes.dat").c_str(), "x", 1));
    EXPECT_EQ(NamesIn(directory), (std::vector<std::string>{"blocked", "ptimes.dat"}));

    // Whatever lies under the old fixed temporary name is neither used nor in the way.
    std::string temporary = path + ".tmp";
    ASSERT_EQ(mkdir(temporary.c_str(), 0755), 0);
    EXPECT_TRUE(WriteFileReplacing(path.c_str(), "third", 5));
    EXPECT_EQ(read(path), "third");

    rmdir(temporary.c_str());
    rmdir(blocked.c_str());
    std::remove(path.c_str());
    rmdir(directory.c_str());
}
