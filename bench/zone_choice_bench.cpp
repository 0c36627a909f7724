// links: common
// What the zone chooser does on every key the user types: the matching zones found and
// each listed with its offset now (an empty text lists them all).
#include "common/zone_choice.h"

#include "common/time_zone.h"

#include <benchmark/benchmark.h>

static const int kListedZones = 600;
static const std::int64_t kJune2024 = 1718452800;

static void ListMatches(benchmark::State& state, const char* typed)
{
    static int zones[kListedZones];
    for (auto _ : state) {
        int count = MatchZones(typed, zones, kListedZones);
        char item[kZoneItemSize];
        for (int i = 0; i < count; ++i) FormatZoneItem(zones[i], kJune2024, item, sizeof item);
        benchmark::DoNotOptimize(item);
        benchmark::DoNotOptimize(count);
    }
}

static void BM_ZoneChooserKeyEmpty(benchmark::State& state) { ListMatches(state, ""); }
static void BM_ZoneChooserKeyKolk(benchmark::State& state) { ListMatches(state, "kolk"); }
BENCHMARK(BM_ZoneChooserKeyEmpty);
BENCHMARK(BM_ZoneChooserKeyKolk);
