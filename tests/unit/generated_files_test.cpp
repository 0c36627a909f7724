// links: dovenar_shell
// The files shipped beside the program that scripts make: each must be what its script
// makes now (run the script named in the failure to bring it up to date).
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string>
#include <unistd.h>

static void ExpectUpToDate(const char* script)
{
    if (access("/usr/bin/python3", X_OK) != 0) GTEST_SKIP() << "no python3 to run " << script;
    std::string command = std::string("/usr/bin/python3 ") + DOVENAR_SOURCE_DIR + "/scripts/" + script +
                          " --check";
    EXPECT_EQ(system(command.c_str()), 0) << "run scripts/" << script;
}

TEST(GeneratedFiles, ManualFollowsTheReadme) { ExpectUpToDate("make-manual"); }

TEST(GeneratedFiles, TownListFollowsItsData)
{
    if (access("/usr/share/libgweather-4/Locations.xml", R_OK) != 0)
        GTEST_SKIP() << "libgweather-4-common is not installed (scripts/setup installs it)";
    ExpectUpToDate("make-town-list");
}
