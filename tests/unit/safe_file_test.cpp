// links: common
// Whole-file replacement, as both programs save their files (here a companion report).
#include "common/safe_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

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
    EXPECT_EQ(read(path + ".tmp"), "<missing>");

    // A target that cannot be replaced (a directory) and a directory that does not exist.
    std::string blocked = directory + "/blocked";
    ASSERT_EQ(mkdir(blocked.c_str(), 0755), 0);
    EXPECT_FALSE(WriteFileReplacing(blocked.c_str(), "x", 1));
    EXPECT_EQ(read(blocked + ".tmp"), "<missing>");
    EXPECT_FALSE(WriteFileReplacing((directory + "/no/such/ptimes.dat").c_str(), "x", 1));

    // The temporary file cannot be made: the old report stays as it was.
    std::string temporary = path + ".tmp";
    ASSERT_EQ(mkdir(temporary.c_str(), 0755), 0);
    EXPECT_FALSE(WriteFileReplacing(path.c_str(), "third", 5));
    EXPECT_EQ(read(path), "second");

    rmdir(temporary.c_str());
    rmdir(blocked.c_str());
    std::remove(path.c_str());
    rmdir(directory.c_str());
}
