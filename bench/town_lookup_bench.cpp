// links: cli_towns
// Looking up --town in the town list built into the tools, once per run of a tool: a
// name found by its beginning, and an unknown one, which also searches every name for it.
#include "common/town_lookup.h"
#include "tools/towns/town_option.h"

#include <benchmark/benchmark.h>

static void LookUp(benchmark::State& state, const char* typed)
{
    static TownLookup lookup;
    for (auto _ : state) {
        LookUpTown(kShippedTownList, kShippedTownListSize, typed, &lookup);
        benchmark::DoNotOptimize(lookup.result);
    }
}

static void BM_LookUpShippedTown(benchmark::State& state) { LookUp(state, "londo"); }
BENCHMARK(BM_LookUpShippedTown);

static void BM_LookUpUnknownTown(benchmark::State& state) { LookUp(state, "Nowhere at all"); }
BENCHMARK(BM_LookUpUnknownTown);
