// links: common
// The computer's zone as Windows reports it (the figures are those Wine gives with TZ
// set, and real Windows alike), and the Windows key names CLDR maps to tz zones.
#include "common/system_zone.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
SystemZoneReport Report(int answer, long bias, long standardBias, long daylightBias, const char* key)
{
    SystemZoneReport report;
    std::memset(&report, 0, sizeof report);
    report.answer = answer;
    report.bias = bias;
    report.standardBias = standardBias;
    report.daylightBias = daylightBias;
    std::strncpy(report.keyName, key, sizeof report.keyName - 1);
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
        ASSERT_TRUE(ReadSystemZone(c.report, &zone)) << c.what;
        EXPECT_EQ(zone.offsetMinutes, c.offsetMinutes) << c.what;
        EXPECT_EQ(zone.daylight, c.daylight) << c.what;
        if (c.zone == nullptr) {
            EXPECT_EQ(zone.zoneName, nullptr) << c.what;
        } else {
            EXPECT_STREQ(zone.zoneName, c.zone) << c.what;
        }
    }
}

TEST(ReadSystemZone, AnInvalidAnswerLeavesTheZone)
{
    SystemZone zone = {77, true, "Asia/Kolkata"};
    EXPECT_FALSE(ReadSystemZone(Report(kSystemZoneInvalid, -330, 0, 0, "India Standard Time"), &zone));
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
