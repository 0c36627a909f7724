// links: dovenar_shell
// Reading the town list as the options page does on every visit: the shipped list, and
// a hand-grown list of 100,000 towns.
#include "dovenar/shell/town_list.h"

#include <benchmark/benchmark.h>

#include <stdio.h>
#include <string>

static bool CountTown(const TownEntry&, void* context)
{
    ++*static_cast<int*>(context);
    return true;
}

static void ReadAndFind(benchmark::State& state, const std::string& path)
{
    int towns = 0;
    for (auto _ : state) {
        towns = 0;
        ReadTownList(path.c_str(), CountTown, &towns);
        benchmark::DoNotOptimize(FindLastEqualTown(path.c_str(), "Sampletown", 45.49, 15.59));
    }
    state.SetItemsProcessed(state.iterations() * towns);
}

static void BM_ReadShippedTownList(benchmark::State& state)
{
    ReadAndFind(state, std::string(DOVENAR_SOURCE_DIR) + "/dovenar/resources/ptdata.txt");
}
BENCHMARK(BM_ReadShippedTownList);

static void BM_ReadLargeTownList(benchmark::State& state)
{
    std::string path = "/tmp/dovenar-bench-ptdata.txt";
    FILE* file = fopen(path.c_str(), "wb");
    for (int i = 0; i < 100000; ++i) fprintf(file, "Town number %d;%.2f;%.2f;\r\n", i, (i % 180) - 89.5, (i % 360) - 179.5);
    fclose(file);
    ReadAndFind(state, path);
    remove(path.c_str());
}
BENCHMARK(BM_ReadLargeTownList)->Unit(benchmark::kMillisecond);
