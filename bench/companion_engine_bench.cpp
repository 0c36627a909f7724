// links: varkel_core
// One report's worth of the companion engine: the times of a 31-day month.
#include "varkel/companion_engine.h"
#include "varkel/degrees_minutes.h"

#include <benchmark/benchmark.h>

static void BM_CompanionMonth(benchmark::State& state)
{
    CompanionEngineSettings settings = CompanionFixedSettings();
    settings.latitude = DegreesToRadians(45.49);
    settings.westLongitude = DegreesToRadians(-15.59);
    settings.timeZone = 1.0;
    settings.daylightSavingSwitch = 1;
    static CompanionDayTable table;
    for (auto _ : state) {
        ComputeCompanionTimes(settings, 2013, 181, 212, &table);  // July
        benchmark::DoNotOptimize(table.entries[181][0]);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 31);  // days
}
BENCHMARK(BM_CompanionMonth)->Unit(benchmark::kMicrosecond);
