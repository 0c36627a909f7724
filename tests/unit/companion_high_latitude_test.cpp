// links: varkel_core common
// The companion's high-latitude rule: where the sun does not reach 18 degrees below the
// horizon (Paris in June), dawn and night come one seventh of the night before sunrise
// and after sunset, as an independent sun (reference_sun.h) gives them; where the angle
// is reached the times are the engine's own, rule or not.
#include "tests/unit/reference_sun.h"
#include "varkel/companion_engine.h"
#include "varkel/companion_location.h"
#include "varkel/degrees_minutes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
const double kParisLatitude = 48.0 + 51.0 / 60.0;
const double kParisLongitude = 2.0 + 21.0 / 60.0;

CompanionEngineSettings Paris(int highLatitude)
{
    CompanionEngineSettings settings = CompanionFixedSettings();
    settings.latitude = DegreesToRadians(kParisLatitude);
    settings.westLongitude = DegreesToRadians(-kParisLongitude);
    settings.timeZone = 1.0;
    settings.daylightSavingSwitch = 0;
    settings.highLatitudeSwitch = highLatitude;
    return settings;
}

// The independent sun's sunrise, sunset and lowest altitude of a date, clock hours UTC+1.
struct ReferenceDay {
    double sunrise, sunset, lowest;
};

ReferenceDay Reference(int month, int day)
{
    using namespace reference_sun;
    double midnight = JulianDateAt0h(2024, month, day) - 1.0 / 24.0;
    double transit = Transit(midnight + 0.5, kParisLongitude);
    const double targets[2] = {-0.833, -18.0};
    HalfDay morning = FindCrossings(transit, targets, false, kParisLatitude, kParisLongitude);
    HalfDay evening = FindCrossings(transit, targets, true, kParisLatitude, kParisLongitude);
    ReferenceDay result = {(morning.crossings[0].jd - midnight) * 24.0, (evening.crossings[0].jd - midnight) * 24.0,
                           std::fmin(morning.lowest, evening.lowest)};
    return result;
}
}  // namespace

TEST(CompanionHighLatitude, ParisInJuneBySeventhOfTheNight)
{
    static CompanionDayTable with, without;
    const int kJune21 = 172;   // day of the year 2024, 0-based
    ComputeCompanionTimes(Paris(1), 2024, 150, 190, &with);
    ComputeCompanionTimes(Paris(0), 2024, 150, 190, &without);
    ReferenceDay sun = Reference(6, 21);
    ASSERT_GT(sun.lowest, -18.0) << "the sun reaches 18 degrees on 21 June at Paris";
    // Without the rule there is no dawn nor night that day; with it, a seventh of the
    // night from sunset to the next sunrise.
    EXPECT_GT(without.entries[kJune21][kCompanionDawn], 1000.0f);
    EXPECT_GT(without.entries[kJune21][kCompanionNight], 1000.0f);
    double night = sun.sunrise + 24.0 - sun.sunset;
    const double kSlackHours = 3.0 / 60.0;
    EXPECT_NEAR(with.entries[kJune21][kCompanionDawn], sun.sunrise - night / 7.0, kSlackHours);
    EXPECT_NEAR(with.entries[kJune21][kCompanionNight], sun.sunset + night / 7.0, kSlackHours);

    // Every day of the run: the rule only fills what the angle leaves empty.
    int filled = 0;
    for (int i = 150; i < 190; ++i) {
        for (int slot = 0; slot < kCompanionTimesPerDay; ++slot) {
            float a = with.entries[i][slot], b = without.entries[i][slot];
            if (b > 1000.0f && (slot == kCompanionDawn || slot == kCompanionNight)) {
                EXPECT_LT(a, 24.0f) << "day " << i << " slot " << slot;
                ++filled;
            } else {
                EXPECT_EQ(a, b) << "day " << i << " slot " << slot;
            }
        }
    }
    EXPECT_GT(filled, 20);
}

TEST(CompanionHighLatitude, BelowFortyEightDegreesNothingChanges)
{
    static CompanionDayTable with, without;
    CompanionEngineSettings south = Paris(1), off = Paris(0);
    south.latitude = off.latitude = DegreesToRadians(47.9);
    ComputeCompanionTimes(south, 2024, 0, 366, &with);
    ComputeCompanionTimes(off, 2024, 0, 366, &without);
    for (int i = 0; i < 366; ++i)
        for (int slot = 0; slot < kCompanionTimesPerDay; ++slot) ASSERT_EQ(with.entries[i][slot], without.entries[i][slot]);
}

// Each rule the user may choose, on Paris's shortest night, against the independent sun:
// dawn and night a share of the night from sunrise and sunset (the middle of the night
// for both with a half; 18/60 of it by the angle), and "none" leaving the markers.
TEST(CompanionHighLatitude, EachChosenRuleOnParisShortestNight)
{
    const struct {
        const char* name;
        double share;   // 0: no time
    } kCases[] = {{"seventh", 1.0 / 7.0}, {"middle", 0.5}, {"angle", 18.0 / 60.0}, {"none", 0.0}};
    const int kJune21 = 172;
    ReferenceDay sun = Reference(6, 21);
    double night = sun.sunrise + 24.0 - sun.sunset;
    const double kSlackHours = 3.0 / 60.0;
    for (const auto& c : kCases) {
        int choice = FindCompanionHighLatitudeChoice(c.name);
        ASSERT_GE(choice, 0) << c.name;
        static CompanionDayTable table;
        ComputeCompanionTimes(Paris(kCompanionHighLatitudeChoiceRules[choice]), 2024, 170, 175, &table);
        float dawn = table.entries[kJune21][kCompanionDawn], late = table.entries[kJune21][kCompanionNight];
        if (c.share == 0.0) {
            EXPECT_GT(dawn, 1000.0f) << c.name;
            EXPECT_GT(late, 1000.0f) << c.name;
            continue;
        }
        double expectedDawn = std::fmod(sun.sunrise - night * c.share + 24.0, 24.0);
        double expectedNight = std::fmod(sun.sunset + night * c.share, 24.0);
        EXPECT_NEAR(dawn, expectedDawn, kSlackHours) << c.name;
        EXPECT_NEAR(late, expectedNight, kSlackHours) << c.name;
    }
    EXPECT_EQ(FindCompanionHighLatitudeChoice("nearest-day"), -1);
}

// A place's choice reaches the engine; the default (0, a place remembered before the
// choice existed) and a choice out of range are one seventh.
TEST(CompanionHighLatitude, PlaceChoiceGivesTheEngineItsRule)
{
    CompanionLocationRecord place = kBuiltInCompanionLocation;
    EXPECT_EQ(CompanionSettingsForLocation(place).highLatitudeSwitch, kCompanionRuleSeventh);
    place.highLatitudeChoice = FindCompanionHighLatitudeChoice("none");
    EXPECT_EQ(CompanionSettingsForLocation(place).highLatitudeSwitch, kCompanionRuleNone);
    place.highLatitudeChoice = FindCompanionHighLatitudeChoice("middle");
    EXPECT_EQ(CompanionSettingsForLocation(place).highLatitudeSwitch, kCompanionRuleMiddle);
    place.highLatitudeChoice = FindCompanionHighLatitudeChoice("angle");
    EXPECT_EQ(CompanionSettingsForLocation(place).highLatitudeSwitch, kCompanionRuleAngle);
    place.highLatitudeChoice = 99;
    EXPECT_EQ(CompanionSettingsForLocation(place).highLatitudeSwitch, kCompanionRuleSeventh);
}
