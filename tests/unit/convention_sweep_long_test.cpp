// links: engine
// Every convention but classic, by its angles before its minutes and rounding, at the 40 places of the ephemeris table, on every day of
// 2026: the six times within 60 s of the independent computation of their definitions
// (reference_prayer_times.h), with the conventions' own high-latitude rules and the
// standard Asr, and on every fifth day the Hanafi Asr with each of the four rules in
// turn; classic itself with the middle, seventh and angle rules (its 300 m and margin).
//
// DOVENAR_WRITE_CASES=FILE writes the case table of convention_times_test.cpp from the
// independent computation instead.
#include "convention_places.h"
#include "reference_prayer_times.h"

#include "engine/convention_times.h"
#include "engine/hijri_calendar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

const char* const kTimeNames[6] = {"fajr", "sunrise", "dhuhr", "asr", "maghrib", "isha"};

bool IsRamadan(int y, int m, int d)
{
    int hy, hm, hd, weekday;
    return GregorianToHijri(y, m, d, &hy, &hm, &hd, &weekday) == 0 && hm == 9;
}

reference::Convention Definition(const ConventionChoice& c, double latitude, bool ramadan)
{
    const CalculationConvention* k = c.convention;
    reference::Convention d;
    d.fajr = k->fajrDegrees;
    d.isha = k->ishaDegrees;
    d.ishaMinutes = ramadan && k->ramadanIshaMinutes != 0 ? k->ramadanIshaMinutes : k->ishaMinutes;
    d.maghrib = k->maghribDegrees;
    d.shadow = c.asrSchool == kHanafiAsrSchool ? 2.0 : 1.0;
    d.rule = EffectiveHighLatitudeRule(&c, latitude);
    d.elevation = c.hasElevation ? c.elevationMetres : k->elevationMetres;
    d.offset = k->offsetHours;
    return d;
}

struct Worst {
    double seconds = 0;
    std::string where;
};

int compared = 0, atSwitch = 0;

void Check(const EphemerisDay& e, reference::Day& day, const ConventionChoice& c, Worst* worst, int* failures)
{
    // The independent computation knows the four rules of the angles alone, at the place itself.
    if (EffectiveHighLatitudeRule(&c, e.latitude) > kHighLatitudeAngle) return;
    if (c.convention->latitudeLimitDegrees > 0 && std::fabs(e.latitude) > c.convention->latitudeLimitDegrees) return;
    PrayerTimesOfDay t = {};
    ComputeConventionRawTimes(e.year, e.month, e.day, e.latitude, e.longitude, e.zone, &c, &t);
    reference::Times r = reference::Compute(e.year, day, Definition(c, e.latitude, IsRamadan(e.year, e.month, e.day)));
    const double* got = &t.fajr;
    for (int i = 0; i < 6; ++i) {
        bool bothMissing = got[i] != got[i] && r.t[i] != r.t[i];
        if (r.atSwitch[i]) {
            ++atSwitch;
            continue;
        }
        ++compared;
        double seconds = bothMissing ? 0.0 : std::fabs(got[i] - r.t[i]) * 3600.0;
        if (!(seconds <= 60.0)) {
            if (++*failures <= 20)
                ADD_FAILURE() << c.convention->name << " " << kAsrSchools[c.asrSchool].name << " rule "
                              << c.highLatitudeRule << " " << e.place << " " << e.month << "-" << e.day << " "
                              << kTimeNames[i] << ": engine " << got[i] << " independent " << r.t[i];
        } else if (seconds > worst->seconds) {
            worst->seconds = seconds;
            worst->where = std::string(c.convention->name) + " " + e.place + " " + kTimeNames[i];
        }
    }
}

void WriteTime(FILE* out, double hours)
{
    long seconds = std::lround(hours * 3600.0);
    long days = (long)std::floor(seconds / 86400.0);
    seconds -= days * 86400;
    std::fprintf(out, "\"%c%ld %02ld:%02ld:%02ld\"", days < 0 ? '-' : '+', days < 0 ? -days : days, seconds / 3600,
                 seconds / 60 % 60, seconds % 60);
}

void WriteCases(const char* path, const std::vector<EphemerisDay>& days)
{
    FILE* out = std::fopen(path, "w");
    ASSERT_NE(out, nullptr);
    std::fprintf(out, "// Made by convention_sweep_long_test with DOVENAR_WRITE_CASES: the independent\n"
                      "// computation of reference_prayer_times.h. method, asr, rule, place, date, six times.\n");
    const char* places[] = {"Makkah", "London", "Ushuaia", "Jakarta", "Oslo", "Tehran", "New York", "Cape Town"};
    struct Date { int month, day; } dates[] = {{1, 15}, {3, 20}, {6, 21}, {9, 1}, {12, 21}};
    int n = 0;
    for (int k = 1; k < kConventionCount; ++k) {
        for (int p = 0; p < 3; ++p) {
            const char* place = places[(k + p * 3) % 8];
            Date date = dates[(k + p) % 5];
            const char* asr = (k + p) % 4 == 0 ? "hanafi" : "standard";
            const char* rule = (k + p) % 3 == 0 ? kHighLatitudeRuleNames[(k / 3) % 4] : nullptr;
            if ((k + p) % 5 == 0) rule = "angle";
            for (const EphemerisDay& e : days) {
                if (e.place != place || e.month != date.month || e.day != date.day) continue;
                ConventionChoice c;
                SetDefaultConventionChoice(&c);
                c.convention = &kConventions[k];
                c.asrSchool = FindAsrSchool(asr);
                if (rule) c.highLatitudeRule = FindHighLatitudeRule(rule);
                reference::Day day(e.year, e.month, e.day, e.latitude, e.longitude, e.zone);
                reference::Times r =
                    reference::Compute(e.year, day, Definition(c, e.latitude, IsRamadan(e.year, e.month, e.day)));
                std::fprintf(out, "{\"%s\", \"%s\", %s%s%s, %.2f, %.2f, %g, %d, %d, %d, {", c.convention->name, asr,
                             rule ? "\"" : "", rule ? rule : "nullptr", rule ? "\"" : "", e.latitude, e.longitude,
                             e.zone, e.year, e.month, e.day);
                for (int i = 0; i < 6; ++i) {
                    if (i) std::fprintf(out, ", ");
                    WriteTime(out, r.t[i]);
                }
                std::fprintf(out, "}},  // %s\n", place);
                ++n;
            }
        }
    }
    std::fclose(out);
    std::printf("%d cases written to %s\n", n, path);
}

}  // namespace

TEST(ConventionSweep, EveryConventionEveryDayFortyPlaces)
{
    std::vector<EphemerisDay> days = ReadEphemerisTable();
    ASSERT_EQ(days.size(), 40u * 365u);
    if (const char* path = std::getenv("DOVENAR_WRITE_CASES")) {
        WriteCases(path, days);
        return;
    }
    Worst worst;
    int failures = 0;
    int index = 0;
    for (const EphemerisDay& e : days) {
        reference::Day day(e.year, e.month, e.day, e.latitude, e.longitude, e.zone);
        for (int k = 1; k < kConventionCount; ++k) {
            ConventionChoice c;
            SetDefaultConventionChoice(&c);
            c.convention = &kConventions[k];
            Check(e, day, c, &worst, &failures);
            if (index % 5 == k % 5) {
                c.asrSchool = kHanafiAsrSchool;
                c.highLatitudeRule = (index / 5 + k) % 4;   // reference, middle, seventh, angle in turn
                Check(e, day, c, &worst, &failures);
            }
        }
        if (index % 3 == 0) {
            ConventionChoice classic;
            SetDefaultConventionChoice(&classic);
            classic.highLatitudeRule = 1 + index / 3 % 3;
            Check(e, day, classic, &worst, &failures);
        }
        ++index;
    }
    EXPECT_EQ(failures, 0);
    std::printf("%d times compared (%d at the reference rule's switch left out); largest difference %.1f s (%s)\n",
                compared, atSwitch, worst.seconds, worst.where.c_str());
}
