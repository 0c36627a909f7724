// links: dovenar_shell
#include "dovenar/shell/data_path.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(DataPath, JoinsDirectoryAndFileWithABackslash)
{
    char path[260];
    ASSERT_TRUE(FormatDataFilePath(path, sizeof path, "C:\\Program Files\\Dovenar", "varkel.cfg"));
    EXPECT_STREQ(path, "C:\\Program Files\\Dovenar\\varkel.cfg");
}

TEST(DataPath, APathThatDoesNotFitIsEmptyNotCut)
{
    // 259 characters is the most a path may have; one more must not name a shorter file.
    char path[260];
    std::string directory(259 - std::strlen("\\ptdata.txt"), 'd');
    EXPECT_TRUE(FormatDataFilePath(path, sizeof path, directory.c_str(), "ptdata.txt"));
    EXPECT_EQ(std::strlen(path), 259u);
    directory += 'd';
    EXPECT_FALSE(FormatDataFilePath(path, sizeof path, directory.c_str(), "ptdata.txt"));
    EXPECT_STREQ(path, "");
}
