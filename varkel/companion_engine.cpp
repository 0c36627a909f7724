#include "varkel/companion_engine.h"

#include "varkel/daylight_saving.h"
#include "varkel/degrees_minutes.h"

#include <cmath>

float CompanionDayTable[kCompanionTableDays][kCompanionEntrySlots];

// The estimates a day starts from: the previous day's results, or these start values
// (clock hours) when that day had no such time.
struct CompanionEstimates {
    double dawn, sunrise, afternoon, sunset, night;
};
static const CompanionEstimates kStartEstimates = {4.0, 6.0, 15.0, 18.0, 20.0};

static const double kRiseSetZenithDegrees = 90.83;  // refraction and the sun's radius
static const double kLatestEstimate = 24.0;         // a result at or past it is not reused

// The next day's estimate: the result while it is a clock time, else the start value.
static void Carry(double result, double startValue, double* estimate)
{
    *estimate = result < kLatestEstimate ? result : startValue;
}

// One day's six times, in the order that carries the estimates on; slot order as in
// CompanionTimeSlot.
static void ComputeDay(const CompanionYearConstants& year, const CompanionEngineSettings& s, int n,
                       CompanionEstimates* e, double times[kCompanionTimesPerDay])
{
    double riseSetZenith = DegreesToRadians(kRiseSetZenithDegrees);
    double twilightZenith = DegreesToRadians(90.0 + s.twilightAngle);

    double noonDistance = 0.0;
    times[kCompanionNoon] = CompanionSunNoon(year, s, n, &noonDistance);
    // The afternoon begins when an object's shadow is its noon shadow plus
    // asrShadowFactor times its height.
    double afternoonZenith = std::atan(std::tan(noonDistance) + s.asrShadowFactor);

    times[kCompanionSunrise] = CompanionSunTime(year, s, n, riseSetZenith, e->sunrise);
    Carry(times[kCompanionSunrise], kStartEstimates.sunrise, &e->sunrise);
    times[kCompanionAfternoon] = CompanionSunTime(year, s, n, afternoonZenith, e->afternoon);
    Carry(times[kCompanionAfternoon], kStartEstimates.afternoon, &e->afternoon);
    times[kCompanionSunset] = CompanionSunTime(year, s, n, riseSetZenith, e->sunset);
    Carry(times[kCompanionSunset], kStartEstimates.sunset, &e->sunset);
    if (s.fixedIntervalSwitch == 1) {
        // The estimates now hold today's sunrise and sunset (or their start values).
        times[kCompanionDawn] = e->sunrise - s.fixedInterval;
        times[kCompanionNight] = e->sunset + s.fixedInterval;
    } else {
        times[kCompanionDawn] = CompanionSunTime(year, s, n, twilightZenith, e->dawn);
        times[kCompanionNight] = CompanionSunTime(year, s, n, twilightZenith, e->night);
    }
    Carry(times[kCompanionDawn], kStartEstimates.dawn, &e->dawn);
    Carry(times[kCompanionNight], kStartEstimates.night, &e->night);
}

void ComputeCompanionTimes(int year, int firstDay, int endDay)
{
    static const float kDaylightHour = 1.0f;
    if (firstDay < 0) firstDay = 0;
    if (endDay > kCompanionTableDays) endDay = kCompanionTableDays;
    if (firstDay >= endDay) return;

    const CompanionEngineSettings& s = CompanionSettings;
    CompanionYearConstants constants = ComputeCompanionYearConstants(year);
    DaylightSavingSpan daylight = DaylightSavingDays(year, s.daylightSavingSwitch);

    CompanionEstimates estimates = kStartEstimates;
    double times[kCompanionTimesPerDay];
    // Warm-up on the day before the run (day number firstDay): only the estimates count.
    ComputeDay(constants, s, firstDay, &estimates, times);
    for (int i = firstDay; i < endDay; ++i) {
        ComputeDay(constants, s, i + 1, &estimates, times);
        for (int slot = 0; slot < kCompanionTimesPerDay; ++slot)
            CompanionDayTable[i][slot] = static_cast<float>(times[slot]);
    }

    // The hour goes on the stored 32-bit values: entry i is day i + 1, so the span's
    // first day through its last day inclusive. A marker gets it too.
    if (daylight.lastDay == 0 || firstDay >= daylight.lastDay) return;
    int from = daylight.firstDay - 1 > firstDay ? daylight.firstDay - 1 : firstDay;
    for (int i = from; i < daylight.lastDay && i < endDay; ++i) {
        for (int slot = 0; slot < kCompanionTimesPerDay; ++slot) CompanionDayTable[i][slot] += kDaylightHour;
    }
}
