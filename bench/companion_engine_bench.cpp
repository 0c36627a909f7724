// links: varkel_core
// One report's worth of the companion engine: the times of a 31-day month.
#include "varkel/companion_engine.h"
#include "varkel/degrees_minutes.h"

#include <benchmark/benchmark.h>

static void BM_CompanionMonth(benchmark::State& state)
{
    SetCompanionFixedSettings(&CompanionSettings);
    CompanionSettings.latitude = DegreesToRadians(45.49);
    CompanionSettings.westLongitude = DegreesToRadians(-15.59);
    CompanionSettings.timeZone = 1.0;
    CompanionSettings.daylightSavingSwitch = 1;
    for (auto _ : state) {
        ComputeCompanionTimes(2013, 181, 212);  // July
        benchmark::DoNotOptimize(CompanionDayTable[181][0]);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 31);  // days
}
BENCHMARK(BM_CompanionMonth)->Unit(benchmark::kMicrosecond);
