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
static const double kHoursPerDay = 24.0;

// A day's result while it is a clock time, else the start value.
static double ResultOrStart(double result, double startValue)
{
    return result < kLatestEstimate ? result : startValue;
}

// The next day's estimate from a day's result: kept on its event's side of that day's
// noon, counted around the clock, so that a night after midnight (0.4) goes on as 24.4
// and a dawn before midnight (23.8) as -0.2; the sun is then evaluated at the event's
// real moment, on the neighbouring day where it falls. A marker gives the start value.
static void Carry(double result, double startValue, double noon, CompanionSunSide side, double* estimate)
{
    if (!(result < kLatestEstimate)) {
        *estimate = startValue;
        return;
    }
    if (side == kEveningSide && result < noon) result += kHoursPerDay;   // into [noon, noon + 24)
    if (side == kMorningSide && result > noon) result -= kHoursPerDay;   // into (noon - 24, noon]
    *estimate = result;
}

// Where the sun does not reach the twilight angle (summer nights from about 48.5 degrees),
// dawn and night come a share of the night before sunrise and after sunset, the night
// being sunset to the next sunrise: one seventh, a half (both at the middle of the
// night) or the angle over 60 degrees; from this latitude on, as the main program's
// default rule. Where the sun does not rise or set, nothing can be said: the markers stay.
static const double kHighLatitudeRuleFromDegrees = 48.0;
static const double kSeventhShare = 1.0 / 7.0;
static const double kMiddleShare = 0.5;
static const double kAngleShareDegrees = 60.0;   // the angle over this is the share

static double NightShare(const CompanionEngineSettings& s)
{
    switch (s.highLatitudeSwitch) {
    case kCompanionRuleSeventh: return kSeventhShare;
    case kCompanionRuleMiddle: return kMiddleShare;
    case kCompanionRuleAngle: return s.twilightAngle / kAngleShareDegrees;
    default: return 0.0;
    }
}

static void ApplyHighLatitudeRule(const CompanionEngineSettings& s, double times[kCompanionTimesPerDay])
{
    double share = NightShare(s);
    if (!(share > 0.0) || s.fixedIntervalSwitch == 1) return;
    if (std::fabs(s.latitude) < DegreesToRadians(kHighLatitudeRuleFromDegrees)) return;
    double sunrise = times[kCompanionSunrise], sunset = times[kCompanionSunset];
    if (!(sunrise < kLatestEstimate) || !(sunset < kLatestEstimate)) return;
    double night = sunrise + kHoursPerDay - sunset;
    if (night > kHoursPerDay) night -= kHoursPerDay;
    if (!(night > 0.0)) return;
    if (!(times[kCompanionDawn] < kLatestEstimate)) {
        double dawn = sunrise - night * share;
        times[kCompanionDawn] = dawn < 0.0 ? dawn + kHoursPerDay : dawn;
    }
    if (!(times[kCompanionNight] < kLatestEstimate)) {
        double late = sunset + night * share;
        times[kCompanionNight] = late >= kHoursPerDay ? late - kHoursPerDay : late;
    }
}

// One day's six times, in the order that carries the estimates on; slot order as in
// CompanionTimeSlot.
static void ComputeDay(const CompanionYearConstants& year, const CompanionEngineSettings& s, int n,
                       CompanionEstimates* e, double times[kCompanionTimesPerDay])
{
    double riseSetZenith = DegreesToRadians(kRiseSetZenithDegrees);
    double twilightZenith = DegreesToRadians(90.0 + s.twilightAngle);

    double noonDistance = 0.0;
    double noon = CompanionSunNoon(year, s, n, &noonDistance);
    times[kCompanionNoon] = noon;
    // The afternoon begins when an object's shadow is its noon shadow plus
    // asrShadowFactor times its height.
    double afternoonZenith = std::atan(std::tan(noonDistance) + s.asrShadowFactor);

    times[kCompanionSunrise] = CompanionSunTime(year, s, n, riseSetZenith, e->sunrise, kMorningSide);
    Carry(times[kCompanionSunrise], kStartEstimates.sunrise, noon, kMorningSide, &e->sunrise);
    times[kCompanionAfternoon] = CompanionSunTime(year, s, n, afternoonZenith, e->afternoon, kEveningSide);
    Carry(times[kCompanionAfternoon], kStartEstimates.afternoon, noon, kEveningSide, &e->afternoon);
    times[kCompanionSunset] = CompanionSunTime(year, s, n, riseSetZenith, e->sunset, kEveningSide);
    Carry(times[kCompanionSunset], kStartEstimates.sunset, noon, kEveningSide, &e->sunset);
    if (s.fixedIntervalSwitch == 1) {
        // Around today's sunrise and sunset as the clock shows them (or their start values).
        times[kCompanionDawn] = ResultOrStart(times[kCompanionSunrise], kStartEstimates.sunrise) - s.fixedInterval;
        times[kCompanionNight] = ResultOrStart(times[kCompanionSunset], kStartEstimates.sunset) + s.fixedInterval;
    } else {
        times[kCompanionDawn] = CompanionSunTime(year, s, n, twilightZenith, e->dawn, kMorningSide);
        times[kCompanionNight] = CompanionSunTime(year, s, n, twilightZenith, e->night, kEveningSide);
    }
    Carry(times[kCompanionDawn], kStartEstimates.dawn, noon, kMorningSide, &e->dawn);
    Carry(times[kCompanionNight], kStartEstimates.night, noon, kEveningSide, &e->night);
    // After the carry: the next day starts from the angle's own estimates, so the days
    // whose angle is reached keep their times.
    ApplyHighLatitudeRule(s, times);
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
