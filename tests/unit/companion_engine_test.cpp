// links: varkel_core
#include "varkel/companion_engine.h"
#include "varkel/daylight_saving.h"
#include "varkel/degrees_minutes.h"
#include "varkel/qiblah.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// The place and rules of "Create Times": decimal degrees, east positive.
CompanionEngineSettings Place(double latitude, double eastLongitude, double timeZone, int daylightSaving = 1)
{
    CompanionEngineSettings settings = CompanionFixedSettings();
    settings.latitude = DegreesToRadians(latitude);
    settings.westLongitude = DegreesToRadians(-eastLongitude);
    settings.timeZone = timeZone;
    settings.daylightSavingSwitch = daylightSaving;
    return settings;
}

CompanionDayTable Table;

// |actual - expected| within one unit in the last place of the 32-bit float.
::testing::AssertionResult WithinFloatUlp(float actual, float expected)
{
    float ulp = std::nextafter(std::fabs(expected), INFINITY) - std::fabs(expected);
    if (std::fabs(actual - expected) <= ulp) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is more than one ulp from " << expected;
}

void FillTable(float value)
{
    for (auto& entry : Table.entries)
        for (float& slot : entry) slot = value;
}

}  // namespace

TEST(CompanionYearConstants, Year2013)
{
    CompanionYearConstants c = ComputeCompanionYearConstants(2013);
    EXPECT_DOUBLE_EQ(c.cosObliquity, 0.917493867592024);
    EXPECT_DOUBLE_EQ(c.sinObliquity, 0.3977499251175661);
    EXPECT_DOUBLE_EQ(c.perigeeLongitude, 4.942144889542459);
    EXPECT_DOUBLE_EQ(c.meanAnomalyRate, 0.0172019697666459);
    EXPECT_DOUBLE_EQ(c.meanAnomalyAtYearStart, 6.224937720301941);
    EXPECT_DOUBLE_EQ(c.centreTerm1, 0.03340612682099086);
    EXPECT_DOUBLE_EQ(c.centreTerm2, 0.00034876473606278684);
    EXPECT_DOUBLE_EQ(c.siderealRate, 0.06570982235911477);
    EXPECT_DOUBLE_EQ(c.siderealAtYearStart, 6.654708872119858);
}

TEST(DaylightSavingDays, FirstSundayOfAprilToSaturdayBeforeLastSundayOfOctober)
{
    struct Case { int year, leap, first, last; } cases[] = {
        {2012, 1, 92, 301}, {2013, 0, 97, 299}, {2014, 0, 96, 298},
        {2024, 1, 98, 300}, {2000, 1, 93, 302}, {2100, 0, 94, 303},
    };
    for (const Case& c : cases) {
        DaylightSavingSpan span = DaylightSavingDays(c.year, 1);
        EXPECT_EQ(span.leap, c.leap) << c.year;
        EXPECT_EQ(span.firstDay, c.first) << c.year;
        EXPECT_EQ(span.lastDay, c.last) << c.year;
    }
    DaylightSavingSpan off = DaylightSavingDays(2013, 0);
    EXPECT_EQ(off.firstDay, 367);
    EXPECT_EQ(off.lastDay, 0);
}

TEST(ComputeCompanionTimes, FirstOfJuneAtMidLatitude)
{
    ComputeCompanionTimes(Place(45.49, 15.59, 1.0), 2013, 151, 181, &Table);
    const float expected[6] = {2.752105712890625f, 5.206653594970703f, 12.924825668334961f,
                               17.065725326538086f, 20.65056037902832f, 23.120166778564453f};
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_TRUE(WithinFloatUlp(Table.entries[151][slot], expected[slot])) << "slot " << slot;
}

TEST(ComputeCompanionTimes, DaylightHourStopsOnTheLastSundayOfOctober)
{
    ComputeCompanionTimes(Place(45.49, 15.59, 1.0), 2013, 273, 304, &Table);
    EXPECT_TRUE(WithinFloatUlp(Table.entries[298][kCompanionNoon], 12.692805290222168f));
    EXPECT_TRUE(WithinFloatUlp(Table.entries[299][kCompanionNoon], 11.69123649597168f));
}

// The whole year with and without the rule: exactly the entries of 7 April to
// 26 October (96 to 298) get the hour, added to the stored values.
TEST(ComputeCompanionTimes, DaylightHourOnTheSpanOnly)
{
    static float withHour[kCompanionTableDays][kCompanionEntrySlots];
    ComputeCompanionTimes(Place(45.49, 15.59, 1.0, 1), 2013, 0, 365, &Table);
    std::memcpy(withHour, Table.entries, sizeof withHour);
    ComputeCompanionTimes(Place(45.49, 15.59, 1.0, 0), 2013, 0, 365, &Table);
    for (int i = 0; i < 365; ++i) {
        float hour = (i >= 96 && i <= 298) ? 1.0f : 0.0f;
        for (int slot = 0; slot < 6; ++slot)
            ASSERT_EQ(withHour[i][slot], Table.entries[i][slot] + hour) << "entry " << i << " slot " << slot;
    }
}

TEST(ComputeCompanionTimes, MidsummerBeyondTheArcticCircleHasMarkers)
{
    ComputeCompanionTimes(Place(66.0, 20.0, 1.0), 2013, 151, 181, &Table);
    const float* day = Table.entries[171];
    for (int slot : {kCompanionDawn, kCompanionSunrise, kCompanionSunset, kCompanionNight})
        EXPECT_EQ(day[slot], 10000001.0f) << "slot " << slot;
    EXPECT_TRUE(WithinFloatUlp(day[kCompanionNoon], 12.69678020477295f));
    EXPECT_TRUE(WithinFloatUlp(day[kCompanionAfternoon], 17.67300033569336f));
}

TEST(ComputeCompanionTimes, WritesOnlyItsOwnRun)
{
    const float kUntouched = -7.0f;
    FillTable(kUntouched);
    ComputeCompanionTimes(Place(45.49, 15.59, 1.0), 2013, 151, 181, &Table);
    for (int i = 0; i < kCompanionTableDays; ++i) {
        bool inRun = i >= 151 && i < 181;
        for (int slot = 0; slot < kCompanionEntrySlots; ++slot) {
            bool written = inRun && slot < 6;
            ASSERT_EQ(Table.entries[i][slot] != kUntouched, written) << "entry " << i << " slot " << slot;
        }
    }
    // Runs reaching outside the table are clipped to it; an empty run writes nothing.
    FillTable(kUntouched);
    CompanionEngineSettings place = Place(45.49, 15.59, 1.0);
    ComputeCompanionTimes(place, 2013, 10, 10, &Table);
    ComputeCompanionTimes(place, 2013, 20, 5, &Table);
    for (int i = 0; i < kCompanionTableDays; ++i) ASSERT_EQ(Table.entries[i][0], kUntouched) << i;
    ComputeCompanionTimes(place, 2024, -5, 400, &Table);
    EXPECT_NE(Table.entries[0][kCompanionNoon], kUntouched);
    EXPECT_NE(Table.entries[365][kCompanionNoon], kUntouched);
}

// A zone a whole day away from the place's longitude (Kiribati's +14 at 157 W, against
// the -10 of its neighbours) gives the same clock times, still inside 0..24.
TEST(ComputeCompanionTimes, TimesStayOnTheClockForAFarZone)
{
    static float neighbours[kCompanionTableDays][kCompanionEntrySlots];
    ComputeCompanionTimes(Place(1.87, -157.4, -10.0, 0), 2013, 0, 365, &Table);
    std::memcpy(neighbours, Table.entries, sizeof neighbours);
    ComputeCompanionTimes(Place(1.87, -157.4, 14.0, 0), 2013, 0, 365, &Table);
    for (int i = 0; i < 365; ++i) {
        for (int slot = 0; slot < 6; ++slot) {
            float t = Table.entries[i][slot];
            ASSERT_TRUE(t >= 0.0f && t <= 24.0f) << "entry " << i << " slot " << slot << ": " << t;
            float apart = std::fabs(t - neighbours[i][slot]);
            ASSERT_LT(std::fmin(apart, 24.0f - apart), 1e-4f) << "entry " << i << " slot " << slot;
        }
    }
}

TEST(ComputeCompanionTimes, FixedIntervalRulePutsDawnAndNightAroundTheSun)
{
    CompanionEngineSettings place = Place(45.49, 15.59, 1.0, 0);
    place.fixedIntervalSwitch = 1;
    ComputeCompanionTimes(place, 2013, 151, 181, &Table);
    const float* day = Table.entries[160];
    EXPECT_NEAR(day[kCompanionDawn], day[kCompanionSunrise] - 1.5f, 1e-5);
    EXPECT_NEAR(day[kCompanionNight], day[kCompanionSunset] + 1.5f, 1e-5);
}

TEST(QiblahDirection, BearingsFromFivePlaces)
{
    struct Case { double latitude, eastLongitude, degrees; } cases[] = {
        {45.49, 15.59, 132.43280326773709}, {51.5, -0.1, 119.01348125640749},
        {40.7, -74.0, 58.48758195504854},   {-33.9, 18.4, 23.379715118892708},
        {-10.0, 100.0, -61.41252812720303},
    };
    for (const Case& c : cases) {
        double bearing = QiblahDirection(DegreesToRadians(c.latitude), DegreesToRadians(-c.eastLongitude));
        EXPECT_NEAR(RadiansToDegrees(bearing), c.degrees, 1e-9) << c.latitude << " " << c.eastLongitude;
    }
}

TEST(SplitDegreesMinutes, WholeAndRoundedMinutesOfTheMagnitude)
{
    struct Case { double value; int whole, minutes; } cases[] = {
        {1.9999, 2, 0}, {-5.5, 5, 30}, {132.43280326773709, 132, 26}, {-61.41252812720303, 61, 25},
        {0.25, 0, 15}, {1.0, 1, 0}, {0.0, 0, 0}, {NAN, 0, 0}, {1e300, 0, 0},
    };
    for (const Case& c : cases) {
        int whole = -1, minutes = -1;
        SplitDegreesMinutes(c.value, &whole, &minutes);
        EXPECT_EQ(whole, c.whole) << c.value;
        EXPECT_EQ(minutes, c.minutes) << c.value;
    }
}
