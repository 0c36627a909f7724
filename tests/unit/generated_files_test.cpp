// links: dovenar_shell common
// The files shipped beside the program that scripts make: each must be what its script
// makes now (run the script named in the failure to bring it up to date).
#include "common/time_zone.h"

#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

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

// The zone data is what tools/tzgen makes from the host's tzdata, when the host has the
// version the data was made from.
TEST(GeneratedFiles, ZoneDataFollowsTzdata)
{
    std::string tzgen = std::string(DOVENAR_BINARY_DIR) + "/tools/tzgen/tzgen";
    if (access(tzgen.c_str(), X_OK) != 0) GTEST_SKIP() << "tzgen is not built";
    std::string host;
    FILE* zi = fopen("/usr/share/zoneinfo/tzdata.zi", "r");
    if (zi) {
        char line[64] = "";
        if (fgets(line, sizeof line, zi) && strncmp(line, "# version ", 10) == 0) host.assign(line + 10, strcspn(line + 10, "\n"));
        fclose(zi);
    }
    if (host != ZoneDataVersion())
        GTEST_SKIP() << "host tzdata " << (host.empty() ? "unknown" : host) << ", zone data " << ZoneDataVersion();
    EXPECT_EQ(system((tzgen + " --check").c_str()), 0) << "run scripts/make-zone-data";
}

TEST(GeneratedFiles, WindowsZoneTableFollowsCldr)
{
    if (access("/usr/share/unicode/cldr/common/supplemental/windowsZones.xml", R_OK) != 0)
        GTEST_SKIP() << "unicode-cldr-core is not installed (scripts/setup installs it)";
    ExpectUpToDate("make-windows-zones");
}

TEST(GeneratedFiles, ZoneSearchWordsFollowCldrAndTzdata)
{
    if (access("/usr/share/unicode/cldr/common/bcp47/timezone.xml", R_OK) != 0 ||
        access("/usr/share/zoneinfo/zone1970.tab", R_OK) != 0)
        GTEST_SKIP() << "unicode-cldr-core or tzdata is not installed (scripts/setup installs them)";
    ExpectUpToDate("make-zone-search");
}

TEST(GeneratedFiles, CldrNamesFollowCldr)
{
    if (access("/usr/share/unicode/cldr/common/main/root.xml", R_OK) != 0)
        GTEST_SKIP() << "unicode-cldr-core is not installed (scripts/setup installs it)";
    ExpectUpToDate("make-cldr-names");
}

TEST(GeneratedFiles, TranslationTemplateFollowsTheSources)
{
    if (access("/usr/bin/xgettext", X_OK) != 0) GTEST_SKIP() << "gettext is not installed (scripts/setup installs it)";
    ExpectUpToDate("make-pot");
}
