// links: engine
// The prayer times by every convention, Asr school, high-latitude rule, adjustment and
// elevation, over arbitrary places, zones and dates: every call ends; for a place, zone
// and date the command line accepts, each time is a number near its day or NaN, and the
// times that exist come in the order of the day.
#include "engine/convention_times.h"
#include "engine/gregorian_calendar.h"
#include "fuzz/fuzz_input.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in = {data, size};
    double latitude = TakeDouble(&in, 90.0);
    double longitude = TakeDouble(&in, 180.0);
    double zone = TakeDouble(&in, 14.0);
    bool near = (TakeByte(&in) & 1) != 0;
    int year = near ? TakeIntIn(&in, 1, 9999) : TakeInt32(&in);
    int month = near ? TakeIntIn(&in, 1, 12) : TakeInt32(&in);
    int day = near ? TakeIntIn(&in, 1, 31) : TakeInt32(&in);
    ConventionChoice choice;
    SetDefaultConventionChoice(&choice);
    choice.convention = &kConventions[TakeIntIn(&in, 0, kConventionCount - 1)];
    choice.asrSchool = TakeIntIn(&in, 0, kAsrSchoolCount - 1);
    choice.highLatitudeRule = TakeIntIn(&in, kConventionHighLatitudeRule, kHighLatitudeRuleCount - 1);
    choice.hasElevation = (TakeByte(&in) & 1) != 0;
    choice.elevationMetres = TakeIntIn(&in, 0, 9000);
    bool adjusted = (TakeByte(&in) & 1) != 0;
    for (int i = 0; i < kAdjustedTimes && adjusted; ++i) choice.adjustMinutes[i] = TakeIntIn(&in, -120, 120);
    choice.rounding = TakeIntIn(&in, kConventionRounding, kRoundingDown);
    choice.shafaq = TakeIntIn(&in, kShafaqGeneral, kShafaqAbyad);
    choice.nearestLatitudeDegrees = TakeIntIn(&in, 0, 65);
    if ((TakeByte(&in) & 1) != 0) choice.fajrDegrees = TakeIntIn(&in, 1, 300) / 10.0;
    if ((TakeByte(&in) & 1) != 0) choice.ishaDegrees = TakeIntIn(&in, 1, 300) / 10.0;
    if ((TakeByte(&in) & 1) != 0) choice.ishaMinutes = TakeIntIn(&in, 0, 300);
    adjusted = adjusted || choice.fajrDegrees >= 0.0 || choice.ishaDegrees >= 0.0 || choice.ishaMinutes >= 0.0;

    FUZZ_DESCRIBE("latitude %.17g longitude %.17g zone %.17g date %d-%d-%d %s rule %d rounding %d nearest %g "
                  "fajr %g isha %g interval %g",
                  latitude, longitude, zone, year, month, day, choice.convention->name, choice.highLatitudeRule,
                  choice.rounding, choice.nearestLatitudeDegrees, choice.fajrDegrees, choice.ishaDegrees,
                  choice.ishaMinutes);
    PrayerTimesOfDay times = {};
    int result = ComputeConventionTimes(year, month, day, latitude, longitude, zone, &choice, &times);
    FUZZ_CHECK(result == kPrayerTimesExact || result == kAfternoonFallback);

    bool accepted = std::fabs(latitude) <= 90.0 && std::fabs(longitude) <= 180.0 && std::fabs(zone) <= 14.0 &&
                    year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                    day <= GregorianMonthLength(year, month);
    if (!accepted) return 0;
    const double* slots = &times.fajr;
    for (int i = 0; i < 9; ++i) FUZZ_CHECK(slots[i] != slots[i] || (slots[i] > -72.0 && slots[i] < 96.0));
    if (adjusted || std::fabs(zone - longitude / 15.0) > 3.0) return 0;
    // The classic engine keeps its own order rules (its reference latitude may move a
    // day's times about); the others put each time on its side of the transit.
    if (UsesClassicEngine(&choice, latitude)) return 0;
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6; ++j)
            if (slots[i] == slots[i] && slots[j] == slots[j]) FUZZ_CHECK(slots[i] <= slots[j]);
    return 0;
}
