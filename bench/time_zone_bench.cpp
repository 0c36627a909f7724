// links: common
// A zone's offset at an instant, as a report asks it twice a day of the month: zones with
// a yearly rule (London), with a long list of changes (Casablanca) and with none
// (Kolkata), at instants spread over 1970 to 2100.
#include "common/time_zone.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

static void BM_ZoneOffset(benchmark::State& state)
{
    static const std::int64_t kStep = 86400LL * 37 + 3607;  // over 130 years in 1,290 steps
    const int zones[] = {FindZone("Europe/London"), FindZone("Africa/Casablanca"), FindZone("Asia/Kolkata"),
                         FindZone("America/New_York"), FindZone("Australia/Lord_Howe")};
    std::vector<std::int64_t> instants;
    for (std::int64_t t = 0; t < 4133980800LL; t += kStep) instants.push_back(t);
    std::size_t i = 0;
    for (auto _ : state) {
        int zone = zones[i % 5];
        benchmark::DoNotOptimize(ZoneOffsetAtInstant(zone, instants[i % instants.size()]));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ZoneOffset);

static void BM_ZoneOffsetAtLocalNoon(benchmark::State& state)
{
    int zone = FindZone("Europe/Zagreb");
    int day = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ZoneOffsetAtLocalTime(zone, 1970 + day % 131, 1 + day % 12, 1 + day % 28, 12.0));
        ++day;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ZoneOffsetAtLocalNoon);
