// links: dovenar_shell common
// A newcomer's place: the built-in place is not taken for the user's until confirmed,
// and the town proposed at a first start is the listed town of the computer's zone
// nearest to the zone's principal city.
#include "dovenar/shell/first_place.h"

#include "common/settings_block.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {
std::string ScratchList(const char* name, const std::string& bytes)
{
    std::string dir = std::string(DOVENAR_BINARY_DIR) + "/test-scratch";
    mkdir(dir.c_str(), 0755);
    std::string path = dir + "/first_place_" + name + ".txt";
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
}

Location Place(double latitude, double longitude, const char* name)
{
    Location location;
    SetDefaultLocation(&location);
    location.latitude = latitude;
    location.longitude = longitude;
    std::snprintf(location.townName, sizeof location.townName, "%s", name);
    return location;
}
}  // namespace

TEST(PlaceIsChosen, TheBuiltInPlaceOnlyOnceConfirmed)
{
    SettingsBlock block;
    SetDefaultSettingsBlock(&block);
    Location builtIn;
    SetDefaultLocation(&builtIn);
    EXPECT_FALSE(PlaceIsChosen(builtIn, block));
    EXPECT_TRUE(PlaceIsChosen(Place(22.57, 88.37, "Kolkata, India"), block));
    // The same name elsewhere, or other coordinates, is a place of the user's.
    EXPECT_TRUE(PlaceIsChosen(Place(45.49, 15.6, "Sampletown"), block));
    EXPECT_TRUE(PlaceIsChosen(Place(45.49, 15.59, "Sampletown 2"), block));

    // Confirmed, the built-in place is chosen, and that survives the settings file.
    ConfirmPlace(builtIn, &block);
    EXPECT_TRUE(PlaceIsChosen(builtIn, block));
    std::vector<unsigned char> bytes;
    EncodeSettingsBlock(block, &bytes);
    ASSERT_FALSE(bytes.empty());
    SettingsBlock read;
    ASSERT_TRUE(DecodeSettingsBlock(bytes.data(), bytes.size(), &read));
    EXPECT_TRUE(PlaceIsChosen(builtIn, read));

    // Another place confirmed keeps nothing new: the block stays all defaults.
    ConfirmPlace(Place(51.5, -0.12, "London"), &block);
    EXPECT_TRUE(SettingsBlockIsDefault(block));
}

TEST(ZoneCentre, TheZonesPrincipalCity)
{
    // tzdata zone.tab: Asia/Kolkata +2232+08822, Europe/London +513030-0000731,
    // America/St_Johns +4734-05243.
    double latitude = 0, longitude = 0;
    ASSERT_TRUE(ZoneCentre("Asia/Kolkata", &latitude, &longitude));
    EXPECT_NEAR(latitude, 22 + 32 / 60.0, 1e-3);
    EXPECT_NEAR(longitude, 88 + 22 / 60.0, 1e-3);
    ASSERT_TRUE(ZoneCentre("Europe/London", &latitude, &longitude));
    EXPECT_NEAR(latitude, 51 + 30 / 60.0 + 30 / 3600.0, 1e-3);
    EXPECT_NEAR(longitude, -(7 / 60.0 + 31 / 3600.0), 1e-3);
    ASSERT_TRUE(ZoneCentre("America/St_Johns", &latitude, &longitude));
    EXPECT_NEAR(longitude, -(52 + 43 / 60.0), 1e-3);
    EXPECT_FALSE(ZoneCentre("Atlantis/Nowhere", &latitude, &longitude));
    // A zone that zone.tab lists and the zone data keeps as an old name of Rome's has its
    // own centre: Europe/Vatican +415408+0122711 (Rome +4154+01229).
    ASSERT_TRUE(ZoneCentre("Europe/Vatican", &latitude, &longitude));
    EXPECT_NEAR(latitude, 41 + 54 / 60.0 + 8 / 3600.0, 1e-3);
    EXPECT_NEAR(longitude, 12 + 27 / 60.0 + 11 / 3600.0, 1e-3);
}

TEST(NearestTownOfZone, TheListedTownOfTheZoneNearestItsCity)
{
    // Hobart is nearer Melbourne's zone centre than Sydney is, but it has another zone;
    // of the two Sydney towns, Parramatta lies nearer Sydney (33 52 S 151 13 E).
    std::string list = ScratchList("sydney",
                                   "Hobart;-42.88;147.33;Australia/Hobart;\r\n"
                                   "Parramatta;-33.81;151.00;Australia/Sydney;\r\n"
                                   "Newcastle;-32.93;151.78;Australia/Sydney;\r\n"
                                   "Canberra;-35.28;149.13;Australia/Canberra;\r\n"   // an old name
                                   "No zone;-33.87;151.21;\r\n");
    TownEntry town;
    ASSERT_TRUE(NearestTownOfZone(list.c_str(), "Australia/Sydney", &town));
    EXPECT_STREQ(town.name, "Parramatta");
    EXPECT_FALSE(NearestTownOfZone(list.c_str(), "Asia/Kolkata", &town));
    EXPECT_FALSE(NearestTownOfZone((list + ".missing").c_str(), "Australia/Sydney", &town));

    // The shipped list: each zone's own city.
    std::string shipped = std::string(DOVENAR_SOURCE_DIR) + "/dovenar/resources/ptdata.txt";
    struct Case {
        const char* zone;
        const char* town;
    } cases[] = {
        {"Asia/Kolkata", "Kolkata, India"},
        {"Europe/London", "London, United Kingdom"},
        {"Europe/Zagreb", "Zagreb, Croatia"},
        {"America/New_York", "New York, United States"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(NearestTownOfZone(shipped.c_str(), c.zone, &town)) << c.zone;
        EXPECT_STREQ(town.name, c.town) << c.zone;
    }
}
