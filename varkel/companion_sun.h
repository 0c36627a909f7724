// The companion engine's sun: a classical solar model whose elements are fixed once per
// year, evaluated at a moment of that year to give the clock times of noon and of the
// sun at a given zenith distance.
//
// Conventions: the year's elements hold at 0h UT of 0 January (31 December of the year
// before), with time counted in Julian centuries from 1900 January 0.5; a moment of the
// year is fractional days after that instant. Day number n is 1 for 1 January. Angles
// are radians, times hours. Longitude is positive WEST; the time zone is hours east.
// Clock times come back wrapped into 0..24; a time that does not exist is the marker
// kCompanionNoTime.
#pragma once

#include "varkel/companion_settings.h"

// A time whose hour-angle cosine lies outside -1..1.
static const double kCompanionNoTime = 10000000.0;

struct CompanionYearConstants {
    double cosObliquity;            // cosine and sine of the obliquity of the ecliptic
    double sinObliquity;
    double perigeeLongitude;        // longitude of the perigee, radians, 0..2pi
    double meanAnomalyRate;         // radians per day
    double meanAnomalyAtYearStart;  // radians, 0..2pi, at 0h UT of 0 January
    double centreTerm1;             // coefficient of sin M in the equation of the centre, rad
    double centreTerm2;             // coefficient of sin 2M, radians
    double siderealRate;            // hours of mean sidereal time per day
    double siderealAtYearStart;     // Greenwich mean sidereal time at 0h UT of 0 January, h
};

// The elements of `year` (the day count truncates toward zero; years within five million
// of 1900 keep it inside int).
CompanionYearConstants ComputeCompanionYearConstants(int year);

// Where the sun stands at moment t of the year (days after 0h UT of 0 January).
struct CompanionSunPlace {
    double rightAscension;  // hours, 0..24
    double sinDeclination;
};
CompanionSunPlace CompanionSunAt(const CompanionYearConstants& year, double t);

// Clock time of the sun's transit on day n at the place of `settings`, wrapped into
// 0..24. *noonDistance receives |latitude - declination| at that moment, radians: the
// sun's zenith distance at noon.
double CompanionSunNoon(const CompanionYearConstants& year, const CompanionEngineSettings& settings,
                        int n, double* noonDistance);

// Which side of the meridian a time lies on: dawn and sunrise before it, afternoon,
// sunset and night after it.
enum CompanionSunSide { kMorningSide, kEveningSide };

// Clock time at which the sun's centre stands at zenith distance z (radians) on `side`
// of the meridian, the sun taken at the estimate x: clock hours of day n, taken as
// local mean time to place the moment (below 0 or from 24 on, a moment of the day
// before or after). Wrapped into 0..24, or kCompanionNoTime when the sun does not
// reach z at that moment.
double CompanionSunTime(const CompanionYearConstants& year, const CompanionEngineSettings& settings,
                        int n, double z, double x, CompanionSunSide side);
