// links: varkel_core
// The companion's dawn, sunrise, sunset and night against a sun computed apart from it
// (tests/unit/reference_sun.h), at places from 48 to 64 degrees north and at 55 south,
// for runs started on 1 January, 1 July and 1 August. The runs from July and August
// are where a night found after midnight (or a sunset, at Reykjavik) used to be carried
// on as the next day's morning estimate and turned into a dawn for months. A clock far
// from the place's mean time puts morning times after 12 and evening times before it:
// each is still found on its own side of the meridian.
#include "tests/unit/companion_sun_reference.h"

#include <gtest/gtest.h>

namespace {

struct Place {
    const char* name;
    double latitude, eastLongitude, timeZone;
};

const Place kPlaces[] = {
    {"London", 51.5, -0.1, 0.0},     {"Paris", 48.85, 2.35, 1.0},   {"Moscow", 55.75, 37.62, 3.0},
    {"Reykjavik", 64.13, -21.9, 0.0}, {"55 S", -55.0, -68.0, -3.0},
    {"London on a clock 7 hours ahead", 51.5, -0.1, 7.0},   // sunrise after 12, night after 4
};
const int kRunStarts[] = {0, 181, 212};   // 1 January, 1 July, 1 August (not a leap year)
const int kYear = 2025;

TEST(CompanionSunTimes, WithinTwoMinutesOfAnIndependentSun)
{
    for (const Place& place : kPlaces) {
        ReferenceDays reference = ComputeReferenceDays(place.latitude, place.eastLongitude, place.timeZone, kYear);
        for (int first : kRunStarts) {
            Comparison c = CompareRun(reference, place.latitude, place.eastLongitude, place.timeZone, kYear, first);
            EXPECT_LE(c.largestMinutes, kAllowedMinutes)
                << place.name << " from day " << first << ": " << c.worst;
            EXPECT_EQ(c.missing, 0) << place.name << " from day " << first << ": " << c.firstMissing;
            EXPECT_EQ(c.spurious, 0) << place.name << " from day " << first << ": " << c.firstSpurious;
            EXPECT_GT(c.compared, 4 * (365 - first) / 2) << place.name << " from day " << first;
        }
    }
}

}  // namespace
