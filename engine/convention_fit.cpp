#include "engine/convention_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

static const double kMinutesPerHour = 60.0;
static const int kMinutesPerDay = 24 * 60;
static const int kHalfDayMinutes = 12 * 60;
// Adjustments tried on either side of the median difference of each time (minutes).
static const int kAdjustSpread = 2;
// Custom angles: tenths of a degree from 10 to 20; intervals: whole minutes.
static const int kLeastAngleTenths = 100, kMostAngleTenths = 200;
static const double kTenthsPerDegree = 10.0;
static const int kLeastIntervalMinutes = 60, kMostIntervalMinutes = 150;
// A custom angle or interval replaces the method's only where it saves at least this
// many minutes per day given (a tenth: noise of a minute does not buy an angle).
static const double kCustomSavingPerDay = 0.1;

static const char* const kKeys[kMinuteTimes] = {"fajr", "sunrise", "dhuhr", "asr", "maghrib", "isha"};

// Computed minus given minutes of one time, across midnight the short way.
static int MinuteDifference(double hours, double givenMinutes)
{
    long shown = (long)std::floor(hours * kMinutesPerHour);
    long d = (shown - (long)givenMinutes) % kMinutesPerDay;
    if (d < -kHalfDayMinutes) d += kMinutesPerDay;
    if (d >= kHalfDayMinutes) d -= kMinutesPerDay;
    return (int)d;
}

struct Place {
    double latitude, longitude;
    const FitDay* days;
    int count;
};

static void RawTimes(const Place& place, const ConventionChoice* choice, std::vector<PrayerTimesOfDay>* raw)
{
    raw->resize(place.count);
    for (int d = 0; d < place.count; ++d) {
        const FitDay& day = place.days[d];
        ComputeConventionRawTimes(day.year, day.month, day.day, place.latitude, place.longitude, day.zoneHours, choice,
                                  &(*raw)[d]);
    }
}

// The sum of absolute differences of each time for a choice over raw times (NaN times
// count a day's worth of minutes, so that a method without them loses).
static void TimeErrors(const Place& place, const std::vector<PrayerTimesOfDay>& raw, const ConventionChoice* choice,
                       double errors[kMinuteTimes])
{
    for (int i = 0; i < kMinuteTimes; ++i) errors[i] = 0.0;
    for (int d = 0; d < place.count; ++d) {
        PrayerTimesOfDay t = raw[d];
        ApplyConventionMinutes(choice, &t);
        const double* slots = &t.fajr;
        for (int i = 0; i < kMinuteTimes; ++i) {
            double given = place.days[d].givenMinutes[i];
            if (given != given) continue;
            errors[i] += std::isfinite(slots[i]) ? std::abs(MinuteDifference(slots[i], given)) : kMinutesPerDay;
        }
    }
}

static double Median(std::vector<double>* values)
{
    if (values->empty()) return 0.0;
    size_t middle = values->size() / 2;
    std::nth_element(values->begin(), values->begin() + middle, values->end());
    return (*values)[middle];
}

struct Candidate {
    ConventionChoice choice;
    double errors[kMinuteTimes];
    double total;
    int options;   // how many options beyond --method it takes
};

static int CountOptions(const ConventionChoice& c)
{
    int n = c.asrSchool != kStandardAsrSchool ? 1 : 0;
    for (int i = 0; i < kMinuteTimes; ++i) n += c.adjustMinutes[i] != 0.0 ? 1 : 0;
    n += c.rounding != kConventionRounding ? 1 : 0;
    n += c.fajrDegrees >= 0.0 ? 1 : 0;
    n += c.ishaDegrees >= 0.0 || c.ishaMinutes >= 0.0 ? 1 : 0;
    return n;
}

static void Finish(Candidate* c)
{
    c->total = 0.0;
    for (int i = 0; i < kMinuteTimes; ++i) c->total += c->errors[i];
    c->options = CountOptions(c->choice);
}

static bool Better(const Candidate& a, const Candidate& b)
{
    if (a.total != b.total) return a.total < b.total;
    return a.options < b.options;
}

// The best whole-minute adjustment of each time under one rounding.
static void FitAdjustments(const Place& place, const std::vector<PrayerTimesOfDay>& raw, ConventionChoice base,
                           Candidate* out)
{
    // The median difference of each time with no adjustment, rounded to the nearest minute.
    double centre[kMinuteTimes];
    ConventionChoice plain = base;
    plain.rounding = kRoundingNearest;
    for (int i = 0; i < kMinuteTimes; ++i) plain.adjustMinutes[i] = 0.0;
    for (int i = 0; i < kMinuteTimes; ++i) {
        std::vector<double> residuals;
        for (int d = 0; d < place.count; ++d) {
            double given = place.days[d].givenMinutes[i];
            if (given != given) continue;
            PrayerTimesOfDay t = raw[d];
            ApplyConventionMinutes(&plain, &t);
            double v = (&t.fajr)[i];
            if (std::isfinite(v)) residuals.push_back(-(double)MinuteDifference(v, given));
        }
        centre[i] = std::round(Median(&residuals));
    }
    double best[kMinuteTimes];
    double bestAdjust[kMinuteTimes] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < kMinuteTimes; ++i) best[i] = -1.0;
    for (int delta = -kAdjustSpread; delta <= kAdjustSpread; ++delta) {
        ConventionChoice c = base;
        for (int i = 0; i < kMinuteTimes; ++i) {
            double a = centre[i] + delta;
            if (a > kMostAdjustMinutes) a = kMostAdjustMinutes;
            if (a < -kMostAdjustMinutes) a = -kMostAdjustMinutes;
            c.adjustMinutes[i] = a;
        }
        double errors[kMinuteTimes];
        TimeErrors(place, raw, &c, errors);
        for (int i = 0; i < kMinuteTimes; ++i) {
            // On a tie the adjustment nearer zero.
            bool tie = errors[i] == best[i] && std::fabs(c.adjustMinutes[i]) < std::fabs(bestAdjust[i]);
            if (best[i] < 0.0 || errors[i] < best[i] || tie) {
                best[i] = errors[i];
                bestAdjust[i] = c.adjustMinutes[i];
            }
        }
    }
    out->choice = base;
    for (int i = 0; i < kMinuteTimes; ++i) {
        out->choice.adjustMinutes[i] = bestAdjust[i];
        out->errors[i] = best[i];
    }
    Finish(out);
}

// Fajr (slot 0) or Isha (slot 5) by each custom angle or interval on `base`: the best
// choice and its error of that time.
static void FitCustomTime(const Place& place, const ConventionChoice& base, int slot, ConventionChoice* bestChoice,
                          double* bestError)
{
    std::vector<PrayerTimesOfDay> raw;
    *bestError = -1.0;
    int tries = kMostAngleTenths - kLeastAngleTenths + 1;
    if (slot == kMinuteTimes - 1) tries += kMostIntervalMinutes - kLeastIntervalMinutes + 1;
    for (int k = 0; k < tries; ++k) {
        ConventionChoice c = base;
        c.adjustMinutes[slot] = 0.0;
        bool angle = k <= kMostAngleTenths - kLeastAngleTenths;
        // Tenths divided by ten: the same double as the printed "16.3" reads back to.
        double value = angle ? (kLeastAngleTenths + k) / kTenthsPerDegree
                             : (double)(kLeastIntervalMinutes + k - (kMostAngleTenths - kLeastAngleTenths + 1));
        if (slot == 0) {
            c.fajrDegrees = value;
        } else if (angle) {
            c.ishaDegrees = value;
            c.ishaMinutes = kConventionValue;
        } else {
            c.ishaDegrees = kConventionValue;
            c.ishaMinutes = value;
        }
        RawTimes(place, &c, &raw);
        double errors[kMinuteTimes];
        TimeErrors(place, raw, &c, errors);
        if (*bestError < 0.0 || errors[slot] < *bestError) {
            *bestError = errors[slot];
            *bestChoice = c;
        }
    }
}

static void Differences(const Place& place, const ConventionChoice* choice, FitResult* result, int* differences)
{
    std::vector<PrayerTimesOfDay> raw;
    RawTimes(place, choice, &raw);
    result->choice = *choice;
    result->timesCompared = result->timesOnTheMinute = result->timesWithinAMinute = 0;
    result->sumOfDifferences = 0.0;
    result->largestDifference = 0;
    for (int d = 0; d < place.count; ++d) {
        PrayerTimesOfDay t = raw[d];
        ApplyConventionMinutes(choice, &t);
        for (int i = 0; i < kMinuteTimes; ++i) {
            double given = place.days[d].givenMinutes[i];
            int difference = 0;
            if (given == given) {
                double v = (&t.fajr)[i];
                difference = std::isfinite(v) ? MinuteDifference(v, given) : kHalfDayMinutes;
                ++result->timesCompared;
                if (difference == 0) ++result->timesOnTheMinute;
                if (std::abs(difference) <= 1) ++result->timesWithinAMinute;
                result->sumOfDifferences += std::abs(difference);
                if (std::abs(difference) > result->largestDifference) result->largestDifference = std::abs(difference);
            }
            if (differences != nullptr) differences[d * kMinuteTimes + i] = difference;
        }
    }
}

void ConventionDifferences(double latitudeDegrees, double longitudeDegrees, const FitDay* days, int count,
                           const ConventionChoice* choice, FitResult* result, int* differences)
{
    Place place = {latitudeDegrees, longitudeDegrees, days, count};
    Differences(place, choice, result, differences);
}

bool FitConvention(double latitudeDegrees, double longitudeDegrees, const FitDay* days, int count, FitResult* result,
                   int* differences)
{
    int given = 0;
    for (int d = 0; d < count; ++d) {
        bool any = false;
        for (int i = 0; i < kMinuteTimes; ++i) any = any || days[d].givenMinutes[i] == days[d].givenMinutes[i];
        given += any ? 1 : 0;
    }
    if (given < kLeastFitDays) return false;
    Place place = {latitudeDegrees, longitudeDegrees, days, count};

    static const int kRoundings[] = {kConventionRounding, kRoundingNearest, kRoundingUp, kRoundingDown};
    Candidate best;
    bool haveBest = false;
    std::vector<PrayerTimesOfDay> raw;
    for (int k = 0; k < kConventionCount; ++k) {
        for (int school = 0; school < kAsrSchoolCount; ++school) {
            ConventionChoice base;
            SetDefaultConventionChoice(&base);
            base.convention = &kConventions[k];
            base.asrSchool = school;
            RawTimes(place, &base, &raw);
            Candidate published;
            published.choice = base;
            TimeErrors(place, raw, &base, published.errors);
            Finish(&published);
            if (!haveBest || Better(published, best)) {
                best = published;
                haveBest = true;
            }
            if (published.total == 0.0) continue;
            for (int rounding : kRoundings) {
                ConventionChoice c = base;
                c.rounding = rounding;
                Candidate adjusted;
                FitAdjustments(place, raw, c, &adjusted);
                if (Better(adjusted, best)) best = adjusted;
            }
        }
    }
    // Custom Fajr and Isha on the best method, where they save enough.
    double saving = kCustomSavingPerDay * given;
    if (best.total > 0.0) {
        const int slots[2] = {0, kMinuteTimes - 1};
        for (int slot : slots) {
            if (best.errors[slot] == 0.0) continue;
            ConventionChoice custom;
            double error = 0.0;
            FitCustomTime(place, best.choice, slot, &custom, &error);
            if (error >= 0.0 && error <= best.errors[slot] - saving) {
                best.choice = custom;
                best.errors[slot] = error;
            }
        }
    }
    Differences(place, &best.choice, result, differences);
    return true;
}

void ConventionOptionsText(const ConventionChoice* c, char* text, std::size_t size)
{
    std::string line = std::string("--method ") + c->convention->name;
    if (c->asrSchool != kStandardAsrSchool) line += std::string(" --asr ") + kAsrSchools[c->asrSchool].name;
    char number[32];
    if (c->fajrDegrees >= 0.0) {
        std::snprintf(number, sizeof number, "%g", c->fajrDegrees);
        line += std::string(" --fajr-angle ") + number;
    }
    if (c->ishaMinutes >= 0.0) {
        std::snprintf(number, sizeof number, "%g", c->ishaMinutes);
        line += std::string(" --isha-interval ") + number;
    } else if (c->ishaDegrees >= 0.0) {
        std::snprintf(number, sizeof number, "%g", c->ishaDegrees);
        line += std::string(" --isha-angle ") + number;
    }
    std::string adjust;
    for (int i = 0; i < kMinuteTimes; ++i) {
        if (c->adjustMinutes[i] == 0.0) continue;
        std::snprintf(number, sizeof number, "%s=%d", kKeys[i], (int)c->adjustMinutes[i]);
        adjust += std::string(adjust.empty() ? "" : ",") + number;
    }
    if (!adjust.empty()) line += " --adjust " + adjust;
    if (c->rounding != kConventionRounding) line += std::string(" --rounding ") + kRoundingNames[c->rounding];
    if (c->highLatitudeRule != kConventionHighLatitudeRule)
        line += std::string(" --high-lat ") + kHighLatitudeRuleNames[c->highLatitudeRule];
    if (c->nearestLatitudeDegrees != kDefaultNearestLatitude) {
        std::snprintf(number, sizeof number, "%g", c->nearestLatitudeDegrees);
        line += std::string(" --high-lat-latitude ") + number;
    }
    if (c->shafaq != kShafaqGeneral) line += std::string(" --shafaq ") + kShafaqNames[c->shafaq];
    if (c->hasElevation) {
        std::snprintf(number, sizeof number, "%g", c->elevationMetres);
        line += std::string(" --elevation ") + number;
    }
    std::snprintf(text, size, "%s", line.c_str());
}
