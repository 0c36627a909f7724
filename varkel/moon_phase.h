// Times of the moon's phases from the lunation number (mean phase plus periodic terms).
#pragma once

// The four phases a lunation is asked for.
enum MoonPhase { kNewMoon = 0, kFirstQuarter = 1, kFullMoon = 2, kLastQuarter = 3 };

enum MoonPhaseStatus { kMoonPhaseFound = 0, kIllegalMoonPhase = 1 };

// tmoonphase: *julianDate receives the Julian date (universal time, days beginning at
// noon) of phase `phase` (0 new moon, 1 first quarter, 2 full moon, 3 last quarter) of
// lunation n, counted from the new moon of 1 January 1900 (n = 0, about 13:50 UT). Mean
// phase of the 1900 theory, the periodic terms of the sun's and moon's anomalies and the
// argument of latitude, then ephemeris time turned into universal time. Good to a few
// minutes for recent centuries. Any other phase gives kIllegalMoonPhase and leaves
// *julianDate as it was.
MoonPhaseStatus tmoonphase(int n, int phase, double* julianDate);
