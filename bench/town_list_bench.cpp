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

// Saving a town as "Save this Town info" does: the lock, the list read again, the
// duplicate search, the whole list written to a temporary file, flushed to the disk and
// renamed into place. Once into the shipped list, once into 100,000 towns.
static void SaveInto(benchmark::State& state, const std::string& path)
{
    int saved = 0;
    for (auto _ : state) {
        char name[32];
        snprintf(name, sizeof name, "Benchtown %d", saved++);
        if (AppendTownLine(path.c_str(), name, 12.5, 34.5) != kTownAppended) state.SkipWithError("not saved");
    }
    state.SetItemsProcessed(state.iterations());
    remove(path.c_str());
    remove((path + ".lock").c_str());
}

static void CopyFile(const std::string& from, const std::string& to)
{
    FILE* in = fopen(from.c_str(), "rb");
    FILE* out = fopen(to.c_str(), "wb");
    char buffer[65536];
    size_t got;
    while (in && out && (got = fread(buffer, 1, sizeof buffer, in)) > 0) fwrite(buffer, 1, got, out);
    if (in) fclose(in);
    if (out) fclose(out);
}

static void BM_SaveTownIntoShippedList(benchmark::State& state)
{
    std::string path = "/tmp/dovenar-bench-save-shipped.txt";
    CopyFile(std::string(DOVENAR_SOURCE_DIR) + "/dovenar/resources/ptdata.txt", path);
    SaveInto(state, path);
}
BENCHMARK(BM_SaveTownIntoShippedList)->Unit(benchmark::kMillisecond);

static void BM_SaveTownIntoLargeList(benchmark::State& state)
{
    std::string path = "/tmp/dovenar-bench-save-large.txt";
    FILE* file = fopen(path.c_str(), "wb");
    for (int i = 0; i < 100000; ++i) fprintf(file, "Town number %d;%.2f;%.2f;\r\n", i, (i % 180) - 89.5, (i % 360) - 179.5);
    fclose(file);
    SaveInto(state, path);
}
BENCHMARK(BM_SaveTownIntoLargeList)->Unit(benchmark::kMillisecond);
