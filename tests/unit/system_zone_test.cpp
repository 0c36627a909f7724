// links: common
// The computer's zone as Windows reports it (the figures are those Wine gives with TZ
// set, and real Windows alike), and the Windows key names CLDR maps to tz zones.
#include "common/system_zone.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
const std::int64_t kJune2024 = 1718452800;   // 2024-06-15 12:00 UTC

SystemZoneReport Report(int answer, long bias, long standardBias, long daylightBias, const char* key,
                        const char* territory = "")
{
    SystemZoneReport report;
    std::memset(&report, 0, sizeof report);
    report.answer = answer;
    report.bias = bias;
    report.standardBias = standardBias;
    report.daylightBias = daylightBias;
    std::strncpy(report.keyName, key, sizeof report.keyName - 1);
    std::strncpy(report.territory, territory, sizeof report.territory - 1);
    return report;
}
}  // namespace

TEST(ReadSystemZone, OffsetKeepsTheMinutesAndSummerTimeCounts)
{
    struct Case {
        const char* what;
        SystemZoneReport report;
        std::int32_t offsetMinutes;
        bool daylight;
        const char* zone;
    };
    const Case cases[] = {
        {"Kolkata, no daylight rule", Report(kSystemZoneNoRule, -330, 0, 0, "India Standard Time"), 330, false, "Asia/Kolkata"},
        {"Kathmandu", Report(kSystemZoneNoRule, -345, 0, 0, "Nepal Standard Time"), 345, false, "Asia/Kathmandu"},
        {"Zagreb in summer", Report(kSystemZoneDaylight, -60, 0, -60, "Central European Standard Time"), 120, true, "Europe/Warsaw"},
        {"Zagreb in winter", Report(kSystemZoneStandard, -60, 0, -60, "Central European Standard Time"), 60, false, "Europe/Warsaw"},
        {"St. John's in winter", Report(kSystemZoneStandard, 210, 0, -60, "Newfoundland Standard Time"), -210, false, "America/St_Johns"},
        {"Adelaide in January", Report(kSystemZoneDaylight, -570, 0, -60, "Cen. Australia Standard Time"), 630, true, "Australia/Adelaide"},
        {"a standard bias", Report(kSystemZoneStandard, -300, -30, -60, ""), 330, false, nullptr},
        {"no key name (older Windows)", Report(kSystemZoneNoRule, 0, 0, 0, ""), 0, false, nullptr},
        {"a key name CLDR lacks", Report(kSystemZoneNoRule, -60, 0, 0, "Nowhere Standard Time"), 60, false, nullptr},
        {"a key name in other case", Report(kSystemZoneNoRule, -330, 0, 0, "india standard time"), 330, false, nullptr},
    };
    for (const Case& c : cases) {
        SystemZone zone = {0, false, nullptr};
        ASSERT_TRUE(ReadSystemZone(c.report, nullptr, kJune2024, &zone)) << c.what;
        EXPECT_EQ(zone.offsetMinutes, c.offsetMinutes) << c.what;
        EXPECT_EQ(zone.daylight, c.daylight) << c.what;
        if (c.zone == nullptr) {
            EXPECT_EQ(zone.zoneName, nullptr) << c.what;
        } else {
            EXPECT_STREQ(zone.zoneName, c.zone) << c.what;
        }
    }
}

// Of the zones CLDR lists for the Windows zone: the one already chosen, else the user's
// country's, else the Windows zone's own.
TEST(ReadSystemZone, TheKeptZoneThenTheCountrysThenTheWholeZones)
{
    struct Case {
        const char* what;
        const char* key;
        const char* territory;
        const char* kept;
        const char* zone;
    } cases[] = {
        {"Croatia", "Central European Standard Time", "HR", nullptr, "Europe/Zagreb"},
        {"Bosnia", "Central European Standard Time", "BA", "", "Europe/Sarajevo"},
        {"a country the Windows zone does not cover", "Central European Standard Time", "US", nullptr, "Europe/Warsaw"},
        {"no country", "Central European Standard Time", "", nullptr, "Europe/Warsaw"},
        {"Zagreb kept, though the user's country is Poland", "Central European Standard Time", "PL", "Europe/Zagreb",
         "Europe/Zagreb"},
        {"a kept zone the Windows zone does not list", "Central European Standard Time", "HR", "Asia/Kolkata",
         "Europe/Zagreb"},
        {"the country's second zone kept", "Central Standard Time", "US", "America/Indiana/Knox",
         "America/Indiana/Knox"},
        {"the country's first zone", "Central Standard Time", "US", nullptr, "America/Chicago"},
    };
    for (const Case& c : cases) {
        SystemZone zone = {0, false, nullptr};
        ASSERT_TRUE(ReadSystemZone(Report(kSystemZoneStandard, -60, 0, -60, c.key, c.territory), c.kept, kJune2024, &zone))
            << c.what;
        ASSERT_NE(zone.zoneName, nullptr) << c.what;
        EXPECT_STREQ(zone.zoneName, c.zone) << c.what;
    }
    EXPECT_TRUE(WindowsZoneListsTzZone("Central European Standard Time", "Europe/Skopje"));
    EXPECT_FALSE(WindowsZoneListsTzZone("Central European Standard Time", "Europe/Skop"));
    EXPECT_FALSE(WindowsZoneListsTzZone("Nowhere Standard Time", "Europe/Zagreb"));
    EXPECT_STREQ(TzZoneOfWindowsZoneIn("India Standard Time", "IN"), "Asia/Kolkata");
}

// Windows may name another zone of the same rules (Wine calls Zagreb "Central Europe
// Standard Time", CLDR's Budapest): a kept zone on the same clock stays.
TEST(ReadSystemZone, AKeptZoneOnWindowsClockStays)
{
    struct Case {
        const char* what;
        SystemZoneReport report;
        const char* kept;
        const char* zone;
    } cases[] = {
        {"Zagreb in summer", Report(kSystemZoneDaylight, -60, 0, -60, "Central Europe Standard Time"), "Europe/Zagreb",
         "Europe/Zagreb"},
        {"Kolkata is not on Central Europe's clock", Report(kSystemZoneDaylight, -60, 0, -60, "Central Europe Standard Time"),
         "Asia/Kolkata", "Europe/Budapest"},
        {"Lagos: +1 now, but no summer time", Report(kSystemZoneDaylight, -60, 0, -60, "Central Europe Standard Time"),
         "Africa/Lagos", "Europe/Budapest"},
        {"Chennai's zone for India", Report(kSystemZoneNoRule, -330, 0, 0, "India Standard Time"), "Asia/Kolkata",
         "Asia/Kolkata"},
        {"Colombo: +5:30 all year too", Report(kSystemZoneNoRule, -330, 0, 0, "India Standard Time"), "Asia/Colombo",
         "Asia/Colombo"},
    };
    for (const Case& c : cases) {
        SystemZone zone = {0, false, nullptr};
        ASSERT_TRUE(ReadSystemZone(c.report, c.kept, kJune2024, &zone)) << c.what;
        ASSERT_NE(zone.zoneName, nullptr) << c.what;
        EXPECT_STREQ(zone.zoneName, c.zone) << c.what;
    }
}

TEST(ReadSystemZone, AnInvalidAnswerLeavesTheZone)
{
    SystemZone zone = {77, true, "Asia/Kolkata"};
    EXPECT_FALSE(ReadSystemZone(Report(kSystemZoneInvalid, -330, 0, 0, "India Standard Time"), nullptr, kJune2024, &zone));
    EXPECT_EQ(zone.offsetMinutes, 77);
    EXPECT_TRUE(zone.daylight);
    EXPECT_STRNE(kSystemZoneUnknownMessage, "");
}

TEST(TimeZoneFromBias, HoursWithTheMinutesKept)
{
    EXPECT_EQ(TimeZoneFromBias(-330), 5.5);
    EXPECT_EQ(TimeZoneFromBias(-345), 5.75);
    EXPECT_EQ(TimeZoneFromBias(210), -3.5);
    EXPECT_EQ(TimeZoneFromBias(-60), 1.0);
    EXPECT_EQ(TimeZoneFromBias(0), 0.0);
    EXPECT_EQ(TimeZoneFromBias(-825), 13.75);
    EXPECT_EQ(OffsetMinutesFromBias(300), -300);
}

// The first key name in byte order, the last (checked below), names with dots and signs, and names
// close to others: the binary search finds each, and nothing in between.
TEST(TzZoneOfWindowsZone, CldrPairs)
{
    EXPECT_STREQ(TzZoneOfWindowsZone("AUS Central Standard Time"), "Australia/Darwin");
    EXPECT_STREQ(TzZoneOfWindowsZone("W. Europe Standard Time"), "Europe/Berlin");
    EXPECT_STREQ(TzZoneOfWindowsZone("UTC"), "Etc/UTC");
    EXPECT_STREQ(TzZoneOfWindowsZone("UTC+12"), "Etc/GMT-12");
    EXPECT_STREQ(TzZoneOfWindowsZone("Iran Standard Time"), "Asia/Tehran");
    EXPECT_STREQ(TzZoneOfWindowsZone("Pacific SA Standard Time"), "America/Santiago");
    EXPECT_STREQ(TzZoneOfWindowsZone("Morocco Standard Time"), "Africa/Casablanca");
    EXPECT_STREQ(TzZoneOfWindowsZone("Chatham Islands Standard Time"), "Pacific/Chatham");
    EXPECT_STREQ(TzZoneOfWindowsZone("GMT Standard Time"), "Europe/London");
    EXPECT_STREQ(TzZoneOfWindowsZone("Yukon Standard Time"), "America/Whitehorse");
    EXPECT_EQ(TzZoneOfWindowsZone("India Standard"), nullptr);
    EXPECT_EQ(TzZoneOfWindowsZone(""), nullptr);
    EXPECT_EQ(TzZoneOfWindowsZone(nullptr), nullptr);
}
