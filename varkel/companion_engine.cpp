#include "varkel/companion_engine.h"

#include "varkel/companion_daylight_hour.h"
#include "varkel/degrees_minutes.h"

#include <cmath>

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

void ComputeCompanionTimes(const CompanionEngineSettings& settings, int year, int firstDay, int endDay,
                           CompanionDayTable* table)
{
    if (firstDay < 0) firstDay = 0;
    if (endDay > kCompanionTableDays) endDay = kCompanionTableDays;
    if (firstDay >= endDay) return;

    CompanionYearConstants constants = ComputeCompanionYearConstants(year);
    CompanionEstimates estimates = kStartEstimates;
    double times[kCompanionTimesPerDay];
    // Warm-up on the day before the run (day number firstDay): only the estimates count.
    ComputeDay(constants, settings, firstDay, &estimates, times);
    for (int i = firstDay; i < endDay; ++i) {
        ComputeDay(constants, settings, i + 1, &estimates, times);
        for (int slot = 0; slot < kCompanionTimesPerDay; ++slot)
            table->entries[i][slot] = static_cast<float>(times[slot]);
    }
    AddCompanionDaylightHour(settings, year, firstDay, endDay, table);
}
