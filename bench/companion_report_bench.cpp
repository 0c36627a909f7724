// links: varkel_core engine_calendar
// The companion's Hijri date of one day (one to four new-moon series) and a whole
// "ptimes.dat" of 31 days built in memory.
#include "varkel/companion_report.h"
#include "varkel/moon_hijri_calendar.h"

#include <benchmark/benchmark.h>

static void BM_HijriDateByMoonPhases(benchmark::State& state)
{
    int day = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GregorianToHijriByMoonPhases(2026, 3, day).day);
        day = day % 31 + 1;
    }
}
BENCHMARK(BM_HijriDateByMoonPhases)->Unit(benchmark::kNanosecond);

static void BM_CompanionReportOfAMonth(benchmark::State& state)
{
    static CompanionReportText report;
    CompanionDate date = {2026, 3, 5};
    for (auto _ : state) {
        WriteCompanionReport(kBuiltInCompanionLocation, date, &report);
        benchmark::DoNotOptimize(report.length);
    }
}
BENCHMARK(BM_CompanionReportOfAMonth)->Unit(benchmark::kMicrosecond);
