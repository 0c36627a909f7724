#include "varkel/moon_phase.h"

#include "engine/angles.h"

#include <cmath>

static const double kTwoRadiansPerDegree = 0.03490658503988659;   // 2F straight in radians
static const double kCenturiesPerLunation = 0.0008085054776246109;  // 1 / 1236.85
static const double kDaysPerMinute = 0.0006944444444444445;        // 1 / 1440

// Mean phase: JDE of lunation 0 (days), synodic month (days), T^2 and T^3 terms (days).
static const double kMeanPhaseEpoch = 2415020.75933;
static const double kSynodicMonth = 29.53058868;
static const double kMeanPhaseT2 = -0.0001178;
static const double kMeanPhaseT3 = -0.000000155;
// Its long-period term: amplitude (days) and argument (degrees; per century, per century^2).
static const double kLongPeriodAmplitude = 0.00033;
static const double kLongPeriodArgument[3] = {166.56, 132.87, -0.009173};

// Sun's mean anomaly, moon's mean anomaly, moon's argument of latitude, degrees:
// at lunation 0, per lunation, per century^2, per century^3.
static const double kSunAnomaly[4] = {359.2242, 29.10535608, -0.0000333, -0.00000347};
static const double kMoonAnomaly[4] = {306.0253, 385.81691806, 0.0107306, 0.00001236};
static const double kMoonLatitudeArgument[4] = {21.2964, 390.67050646, -0.0016528, -0.00000239};

// ET - UT in minutes: constant, per century, per century^2.
static const double kDeltaTMinutes[3] = {0.41, 1.2053, 0.4992};

// One periodic term: (c + cT T) sin(m M + mp M' + f 2F), in days.
struct PhaseTerm {
    double c, cT;
    int m, mp, f;
};

static const PhaseTerm kNewFullTerms[] = {
    {0.1734, -0.000393, 1, 0, 0}, {0.0021, 0, 2, 0, 0},    {-0.4068, 0, 0, 1, 0},
    {0.0161, 0, 0, 2, 0},         {-0.0004, 0, 0, 3, 0},   {0.0104, 0, 0, 0, 1},
    {-0.0051, 0, 1, 1, 0},        {-0.0074, 0, 1, -1, 0},  {0.0004, 0, 1, 0, 1},
    {-0.0004, 0, -1, 0, 1},       {-0.0006, 0, 0, 1, 1},   {0.001, 0, 0, -1, 1},
    {0.0005, 0, 1, 2, 0},
};

static const PhaseTerm kQuarterTerms[] = {
    {0.1721, -0.0004, 1, 0, 0}, {0.0021, 0, 2, 0, 0},   {-0.628, 0, 0, 1, 0},
    {0.0089, 0, 0, 2, 0},       {-0.0004, 0, 0, 3, 0},  {0.0079, 0, 0, 0, 1},
    {-0.0119, 0, 1, 1, 0},      {-0.0047, 0, 1, -1, 0}, {0.0003, 0, 1, 0, 1},
    {-0.0004, 0, -1, 0, 1},     {-0.0006, 0, 0, 1, 1},  {0.0021, 0, 0, -1, 1},
    {0.0003, 0, 1, 2, 0},       {0.0004, 0, 1, -2, 0},  {-0.0003, 0, 2, 1, 0},
};

// The quarters' extra terms: constant and cosine amplitudes of M and M' (days); the
// first quarter takes them as they stand, the last quarter negated.
static const double kQuarterOffset[3] = {0.0028, -0.0004, 0.0003};

static double SumTerms(const PhaseTerm* terms, int count, double t, double m, double mp,
                       double twiceF)
{
    double sum = 0.0;
    for (int i = 0; i < count; ++i) {
        const PhaseTerm& term = terms[i];
        sum += (term.c + term.cT * t) * std::sin(term.m * m + term.mp * mp + term.f * twiceF);
    }
    return sum;
}

MoonPhaseStatus tmoonphase(int n, int phase, double* julianDate)
{
    if (phase != kNewMoon && phase != kFirstQuarter && phase != kFullMoon && phase != kLastQuarter)
        return kIllegalMoonPhase;
    double k = n + 0.25 * phase;
    double t = k * kCenturiesPerLunation;
    double t2 = t * t;
    double t3 = t2 * t;

    double jde = kMeanPhaseEpoch + kSynodicMonth * k + kMeanPhaseT2 * t2 + kMeanPhaseT3 * t3 +
                 kLongPeriodAmplitude *
                     std::sin(DegreesToRadians(kLongPeriodArgument[0] + kLongPeriodArgument[1] * t +
                                               kLongPeriodArgument[2] * t2));
    double m = DegreesToRadians(kSunAnomaly[0] + kSunAnomaly[1] * k + kSunAnomaly[2] * t2 + kSunAnomaly[3] * t3);
    double mp = DegreesToRadians(kMoonAnomaly[0] + kMoonAnomaly[1] * k + kMoonAnomaly[2] * t2 +
                                 kMoonAnomaly[3] * t3);
    double twiceF = (kMoonLatitudeArgument[0] + kMoonLatitudeArgument[1] * k +
                     kMoonLatitudeArgument[2] * t2 + kMoonLatitudeArgument[3] * t3) *
                    kTwoRadiansPerDegree;

    double correction;
    if (phase == kNewMoon || phase == kFullMoon) {
        correction = SumTerms(kNewFullTerms, sizeof kNewFullTerms / sizeof kNewFullTerms[0], t, m,
                              mp, twiceF);
    } else {
        correction = SumTerms(kQuarterTerms, sizeof kQuarterTerms / sizeof kQuarterTerms[0], t, m,
                              mp, twiceF);
        double offset = kQuarterOffset[0] + kQuarterOffset[1] * std::cos(m) +
                        kQuarterOffset[2] * std::cos(mp);
        correction += phase == kFirstQuarter ? offset : -offset;
    }

    double deltaT = kDeltaTMinutes[0] + kDeltaTMinutes[1] * t + kDeltaTMinutes[2] * t2;
    *julianDate = jde + correction - deltaT * kDaysPerMinute;
    return kMoonPhaseFound;
}
