// links: engine dovenar_report
// ComputePrayerTimes (and the precise engine of the other conventions) over 1,000 fixed (place, date) pairs mixing low (below 30 deg),
// middle (30 to 48 deg) and high (48 to 72 deg, polar days and nights included)
// latitudes of both hemispheres; items per second are days per second.
#include "dovenar/report/report_parameters.h"
#include "engine/convention_fit.h"
#include "engine/convention_times.h"
#include "engine/gregorian_calendar.h"
#include "engine/prayer_times.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

struct DayCase {
    int year, month, day;
    PrayerParameters parameters;
};

std::vector<DayCase> MakeCases()
{
    const int kCount = 1000;
    // Latitude bands (degrees) taken in turn, so every third day is a high-latitude one.
    const double kBandLow[] = {0.0, 30.0, 48.0};
    const double kBandWidth[] = {30.0, 18.0, 24.0};
    std::vector<DayCase> cases;
    unsigned state = 12345u;   // a fixed linear congruential sequence: the same pairs every run
    auto next = [&state]() {
        state = state * 1103515245u + 12345u;
        return (state >> 8) / 16777216.0;   // 0 to under 1
    };
    for (int i = 0; i < kCount; ++i) {
        int band = i % 3;
        double latitude = kBandLow[band] + kBandWidth[band] * next();
        if (next() < 0.5) latitude = -latitude;
        double longitude = -180.0 + 360.0 * next();
        double zone = (double)(int)(longitude / 15.0);
        DayCase c;
        c.year = 2000 + (int)(30 * next());
        c.month = 1 + (int)(12 * next());
        c.day = 1 + (int)(28 * next());
        FillReportPrayerParameters(latitude, longitude, zone, &c.parameters);
        cases.push_back(c);
    }
    return cases;
}

void BM_ComputePrayerTimes(benchmark::State& state)
{
    const std::vector<DayCase> cases = MakeCases();
    PrayerTimesOfDay times = {};
    for (auto _ : state) {
        for (const DayCase& c : cases) {
            ComputePrayerTimes(c.year, c.month, c.day, &c.parameters, &times);
            benchmark::DoNotOptimize(times);
        }
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)cases.size());
}

// The same days by the Muslim World League's convention: the sun at each time's own
// moment, the middle or seventh rule by latitude.
void BM_ComputePrayerTimesPrecise(benchmark::State& state)
{
    const std::vector<DayCase> cases = MakeCases();
    std::vector<PrayerParameters> parameters;
    std::vector<PreciseRules> rules;
    ConventionChoice choice;
    SetDefaultConventionChoice(&choice);
    choice.convention = FindConvention("mwl");
    for (const DayCase& c : cases) {
        PrayerParameters p;
        PreciseRules r;
        double latitude = c.parameters.latitude / 0.017453292519943295;
        double longitude = c.parameters.longitude / 0.017453292519943295;
        FillConventionParameters(&choice, latitude, longitude, c.parameters.timeZone, c.year, c.month, c.day, &p, &r);
        parameters.push_back(p);
        rules.push_back(r);
    }
    PrayerTimesOfDay times = {};
    for (auto _ : state) {
        for (size_t i = 0; i < cases.size(); ++i) {
            const DayCase& c = cases[i];
            ComputePrayerTimesPrecise(c.year, c.month, c.day, &parameters[i], &rules[i], &times);
            benchmark::DoNotOptimize(times);
        }
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)cases.size());
}

// The same days by each convention in turn (the argument is its index), through
// ComputeConventionTimes: its rule, minutes and rounding included.
void BM_ComputeConventionTimes(benchmark::State& state)
{
    const std::vector<DayCase> cases = MakeCases();
    ConventionChoice choice;
    SetDefaultConventionChoice(&choice);
    choice.convention = &kConventions[state.range(0)];
    state.SetLabel(choice.convention->name);
    PrayerTimesOfDay times = {};
    for (auto _ : state) {
        for (const DayCase& c : cases) {
            ComputeConventionTimes(c.year, c.month, c.day, c.parameters.latitude / 0.017453292519943295,
                                   c.parameters.longitude / 0.017453292519943295, c.parameters.timeZone, &choice,
                                   &times);
            benchmark::DoNotOptimize(times);
        }
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)cases.size());
}

// "Match my mosque" over a year of daily times at Ankara made with Diyanet's method and
// moved by a minute here and there, so that every step of the search runs.
void BM_FitYear(benchmark::State& state)
{
    std::vector<FitDay> days;
    ConventionChoice turkey;
    SetDefaultConventionChoice(&turkey);
    turkey.convention = FindConvention("turkey");
    for (int n = 0; n < 365; ++n) {
        FitDay d;
        JulianDayToGregorian(GregorianToJulianDay(2026, 1, 1.0) + n, &d.year, &d.month, &d.day);
        d.zoneHours = 3.0;
        PrayerTimesOfDay t = {};
        ComputeConventionTimes(d.year, d.month, d.day, 39.93, 32.86, 3.0, &turkey, &t);
        for (int i = 0; i < 6; ++i) d.givenMinutes[i] = std::floor((&t.fajr)[i] * 60.0) + (n % 5 == i ? 1 : 0);
        days.push_back(d);
    }
    FitResult result;
    for (auto _ : state) {
        FitConvention(39.93, 32.86, days.data(), (int)days.size(), &result, nullptr);
        benchmark::DoNotOptimize(result);
    }
}

}  // namespace

BENCHMARK(BM_ComputePrayerTimes);
BENCHMARK(BM_ComputePrayerTimesPrecise);
BENCHMARK(BM_ComputeConventionTimes)->DenseRange(0, kConventionCount - 1);
BENCHMARK(BM_FitYear)->Unit(benchmark::kMillisecond);
