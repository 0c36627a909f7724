// links: varkel_core
// The companion's dawn, sunrise, sunset and night against the independent sun over the
// latitudes 48 to 66 north and south, every day of a common and a leap year, for runs
// started on the first of every month and on days in between, with clocks near the
// place's mean time, an hour behind it and two ahead (as in Spain or western China).
#include "tests/unit/companion_sun_reference.h"

#include <gtest/gtest.h>

#include <cstdio>

TEST(CompanionSunTimes, WithinTwoMinutesFrom48To66Degrees)
{
    const double kLatitudes[] = {48.0, 51.0, 54.0, 57.0, 60.0, 63.0, 65.0, 66.0};
    const double kLongitudes[] = {-123.1, 15.0, 87.6};   // zones around them below
    const int kRunStarts[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 17, 140, 199, 260, 350};
    double largest = 0.0;
    std::string worst;
    long compared = 0;
    for (int year : {2025, 2024}) {
        for (double magnitude : kLatitudes) {
            for (double latitude : {magnitude, -magnitude}) {
                for (double longitude : kLongitudes) {
                    for (double zoneOffset : {-1.0, 0.0, 2.0}) {
                        double zone = std::round(longitude / 15.0) + zoneOffset;
                        ReferenceDays reference = ComputeReferenceDays(latitude, longitude, zone, year);
                        for (int first : kRunStarts) {
                            Comparison c = CompareRun(reference, latitude, longitude, zone, year, first);
                            char place[96];
                            std::snprintf(place, sizeof place, "%d at %.1f %.1f zone %.0f from day %d: ", year,
                                          latitude, longitude, zone, first);
                            ASSERT_LE(c.largestMinutes, kAllowedMinutes) << place << c.worst;
                            ASSERT_EQ(c.missing, 0) << place << c.firstMissing;
                            ASSERT_EQ(c.spurious, 0) << place << c.firstSpurious;
                            compared += c.compared;
                            if (c.largestMinutes > largest) {
                                largest = c.largestMinutes;
                                worst = place + c.worst;
                            }
                        }
                    }
                }
            }
        }
    }
    std::printf("largest difference %.3f minutes over %ld times (%s)\n", largest, compared, worst.c_str());
}
