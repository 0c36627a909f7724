// links: engine
// The Hijri conversions: one Gregorian day (what the monthly report asks per printed
// day) and one Hijri date back.
#include "engine/gregorian_calendar.h"
#include "engine/hijri_calendar.h"

#include <benchmark/benchmark.h>

static void BM_GregorianToHijri(benchmark::State& state)
{
    int y = 1882, m = 11, d = 12;
    for (auto _ : state) {
        int hy, hm, hd, w;
        benchmark::DoNotOptimize(GregorianToHijri(y, m, d, &hy, &hm, &hd, &w));
        benchmark::DoNotOptimize(hd);
        if (++d > 28) {   // walk the span so every branch of the correction occurs
            d = 1;
            if (++m > 12) {
                m = 1;
                y = y < 2173 ? y + 1 : 1883;
            }
        }
    }
}
BENCHMARK(BM_GregorianToHijri);

static void BM_HijriToGregorian(benchmark::State& state)
{
    int i = 0;
    for (auto _ : state) {
        int hy = kHijriTableFirstYear + i % kHijriTableYears, hm = 1 + i % 12, hd = 1 + i % 30;
        int gy, gm, gd, w;
        benchmark::DoNotOptimize(HijriToGregorian(&hy, &hm, &hd, &gy, &gm, &gd, &w));
        benchmark::DoNotOptimize(gd);
        ++i;
    }
}
BENCHMARK(BM_HijriToGregorian);
