// An independent computation of the prayer times of the conventions, to check the
// engine against. It shares no code with the engine: the sun's apparent place is
// computed afresh at every moment it is asked for (Meeus, "Astronomical Algorithms",
// 2nd ed.: chapter 25 with the true distance, aberration from it, the nutation of
// chapter 22 to four terms, dynamical time 69 s ahead of universal time; sidereal time
// of chapter 12), and each event is found by bisection on the sun's altitude itself
// between the lower and the upper transit, not by iterating an hour angle. The
// high-latitude rules are applied as their definitions say.
#pragma once

#include <cmath>
#include <limits>
#include <map>
#include <utility>

namespace reference {

const double kPi = 3.14159265358979323846;
const double kRad = kPi / 180.0;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

inline double JulianDayAt0hUt(int y, int m, int d)
{
    if (m <= 2) {
        y -= 1;
        m += 12;
    }
    int a = y / 100;
    int b = 2 - a + a / 4;
    return std::floor(365.25 * (y + 4716)) + std::floor(30.6001 * (m + 1)) + d + b - 1524.5;
}

struct Sky {
    double rightAscension;   // degrees
    double declination;      // degrees
    double siderealTime;     // apparent, Greenwich, degrees
};

inline Sky SunAt(double jdUt)
{
    const double kDeltaT = 69.0 / 86400.0;
    double t = (jdUt + kDeltaT - 2451545.0) / 36525.0;
    double l0 = 280.46646 + t * (36000.76983 + t * 0.0003032);
    double m = 357.52911 + t * (35999.05029 - t * 0.0001537);
    double e = 0.016708634 - t * (0.000042037 + t * 0.0000001267);
    double mr = m * kRad;
    double c = (1.914602 - t * (0.004817 + t * 0.000014)) * std::sin(mr) + (0.019993 - 0.000101 * t) * std::sin(2 * mr) +
               0.000289 * std::sin(3 * mr);
    double trueLongitude = l0 + c;
    double nu = (m + c) * kRad;
    double r = 1.000001018 * (1 - e * e) / (1 + e * std::cos(nu));
    double omega = (125.04452 - 1934.136261 * t) * kRad;
    double lSun = (280.4665 + 36000.7698 * t) * kRad;
    double lMoon = (218.3165 + 481267.8813 * t) * kRad;
    double dPsi = (-17.20 * std::sin(omega) - 1.32 * std::sin(2 * lSun) - 0.23 * std::sin(2 * lMoon) +
                   0.21 * std::sin(2 * omega)) / 3600.0;
    double dEps = (9.20 * std::cos(omega) + 0.57 * std::cos(2 * lSun) + 0.10 * std::cos(2 * lMoon) -
                   0.09 * std::cos(2 * omega)) / 3600.0;
    double aberration = -20.4898 / 3600.0 / r;
    double lambda = (trueLongitude + dPsi + aberration) * kRad;
    double eps0 = 23.0 + 26.0 / 60.0 + (21.448 - t * (46.8150 + t * (0.00059 - t * 0.001813))) / 3600.0;
    double eps = (eps0 + dEps) * kRad;
    Sky sky;
    sky.rightAscension = std::atan2(std::cos(eps) * std::sin(lambda), std::cos(lambda)) / kRad;
    sky.declination = std::asin(std::sin(eps) * std::sin(lambda)) / kRad;
    double tu = (jdUt - 2451545.0) / 36525.0;
    double gmst = 280.46061837 + 360.98564736629 * (jdUt - 2451545.0) + tu * tu * (0.000387933 - tu / 38710000.0);
    sky.siderealTime = gmst + dPsi * std::cos(eps);
    return sky;
}

// One place on one civil day; times are local clock hours from midnight of the date.
struct Day {
    double latitude, longitude, zone;   // degrees north, east; hours east
    double midnightUt;                  // JD of local midnight
    std::map<std::pair<long, int>, double> found;   // events already found

    Day(int y, int m, int d, double lat, double lon, double tz)
        : latitude(lat), longitude(lon), zone(tz), midnightUt(JulianDayAt0hUt(y, m, d) - tz / 24.0)
    {
    }

    double HourAngle(double hour) const   // degrees, -180..180
    {
        Sky s = SunAt(midnightUt + hour / 24.0);
        double h = std::fmod(s.siderealTime + longitude - s.rightAscension, 360.0);
        if (h > 180) h -= 360;
        if (h < -180) h += 360;
        return h;
    }
    double Declination(double hour) const { return SunAt(midnightUt + hour / 24.0).declination; }
    double Altitude(double hour) const
    {
        Sky s = SunAt(midnightUt + hour / 24.0);
        double h = (s.siderealTime + longitude - s.rightAscension) * kRad;
        double phi = latitude * kRad, dec = s.declination * kRad;
        return std::asin(std::sin(phi) * std::sin(dec) + std::cos(phi) * std::cos(dec) * std::cos(h)) / kRad;
    }
    // The upper transit: the hour angle's zero near noon, by bisection.
    double Transit()
    {
        auto key = std::make_pair(0L, 0);
        auto it = found.find(key);
        if (it != found.end()) return it->second;
        double guess = 12.0 + zone - longitude / 15.0;
        guess -= 24.0 * std::floor(guess / 24.0);   // the transit that lies in the date
        double lo = guess - 1.0, hi = guess + 1.0;
        for (int i = 0; i < 50; ++i) {
            double mid = 0.5 * (lo + hi);
            (HourAngle(mid) < 0 ? lo : hi) = mid;
        }
        return found[key] = 0.5 * (lo + hi);
    }
    // The moment the sun's centre is at `altitude` degrees before (-1) or after (+1) the
    // upper transit, between it and the lower transit; NaN when it is not there.
    double AtAltitude(double altitude, int side)
    {
        auto key = std::make_pair(std::lround(altitude * 1e9), side);
        auto it = found.find(key);
        if (it != found.end()) return it->second;
        double noon = Transit();
        double low = noon + side * 12.0;   // the lower transit, near enough
        double lowest = low, lowestAltitude = Altitude(low);
        double result = kNaN;
        if (Altitude(noon) >= altitude && lowestAltitude <= altitude) {
            double near = noon, far = lowest;   // altitude(near) >= target >= altitude(far)
            for (int i = 0; i < 44; ++i) {
                double mid = 0.5 * (near + far);
                (Altitude(mid) >= altitude ? near : far) = mid;
            }
            result = 0.5 * (near + far);
        }
        return found[key] = result;
    }
};

// A convention as its definition reads.
struct Convention {
    double fajr, isha, ishaMinutes, maghrib;   // degrees below the horizon; minutes
    double shadow;                             // Asr shadow factor
    int rule;                                  // 0 reference, 1 middle, 2 seventh, 3 angle
    double elevation;                          // metres
    double offset;                             // hours added to every time but sunrise
};

struct Times {
    double t[6];         // fajr, sunrise, dhuhr, asr, maghrib, isha
    bool atSwitch[6];    // the reference rule's switch lies within kSwitchMargin: either side is right
};
// How near (in the hour angle's cosine) the reference rule's threshold a time must lie
// for both of its sides to count: the two computations' suns differ by far less.
const double kSwitchMargin = 1e-4;

// The times by the angles alone, at one latitude.
struct AngleTimes {
    double noon, sunrise, sunset, dawn, dawnCosine, maghrib, nightfall, nightCosine, asr;
};

inline AngleTimes FindAngleTimes(Day& day, const Convention& c)
{
    const double kStandard = -50.0 / 60.0;
    const double kEarthRadius = 6378140.0;
    double dip = c.elevation > 0 ? std::acos(kEarthRadius / (kEarthRadius + c.elevation)) / kRad : 0.0;
    AngleTimes a;
    a.noon = day.Transit();
    a.sunrise = day.AtAltitude(kStandard - dip, -1);
    a.sunset = day.AtAltitude(kStandard - dip, +1);
    a.dawn = day.AtAltitude(-c.fajr, -1);
    a.dawnCosine = std::cos(day.HourAngle(a.dawn) * kRad);
    a.maghrib = c.maghrib != 0 ? day.AtAltitude(-c.maghrib, +1) : a.sunset;
    a.nightfall = c.isha != 0 ? day.AtAltitude(-c.isha, +1) : a.maghrib + c.ishaMinutes / 60.0;
    a.nightCosine = c.isha != 0 ? std::cos(day.HourAngle(a.nightfall) * kRad) : 0.0;
    double noonDeclination = day.Declination(a.noon);
    double asrAltitude = std::atan(1.0 / (c.shadow + std::tan(std::fabs(day.latitude - noonDeclination) * kRad))) / kRad;
    a.asr = std::fabs(day.latitude - noonDeclination) < 90.0 ? day.AtAltitude(asrAltitude, +1) : kNaN;
    return a;
}

// The reference rule: a day of 1 hour or less, 23 hours or more, or none at all is taken
// at 45 degrees (the place's hemisphere); from 48 degrees on a dawn or night whose hour
// angle's cosine exceeds 0.45 + 1.3369 x the dawn angle (radians) in size, and anywhere
// one the sun does not reach, lies the share of the night that it takes at 45 degrees on
// 21 June (north) or 21 December (south).
inline void ReferenceRule(int year, Day& day, const Convention& c, AngleTimes* a, double* fajr, double* isha,
                          bool* fajrAtSwitch, bool* ishaAtSwitch)
{
    double reference = day.latitude >= 0 ? 45.0 : -45.0;
    double length = a->sunset - a->sunrise;
    if (!(length > 1.0 && length < 23.0)) {
        Day there = day;
        there.latitude = reference;
        there.found.clear();
        *a = FindAngleTimes(there, c);
    }
    double night = 24.0 - (a->sunset - a->sunrise);
    double threshold = 0.45 + 1.3369 * c.fajr * kRad;
    bool shareLatitude = std::fabs(day.latitude) >= 48.0;
    auto solstice = [&](double* fajrShare, double* ishaShare) {
        Day there(year, reference > 0 ? 6 : 12, 21, reference, day.longitude, day.zone);
        AngleTimes s = FindAngleTimes(there, c);
        double n = 24.0 - (s.sunset - s.sunrise);
        *fajrShare = s.dawn == s.dawn ? (s.sunrise - s.dawn) / n : 0.5;
        *ishaShare = s.nightfall == s.nightfall ? (s.nightfall - s.sunset) / n : 0.5;
    };
    double fajrShare, ishaShare;
    *fajrAtSwitch = shareLatitude && std::fabs(std::fabs(a->dawnCosine) - threshold) < kSwitchMargin;
    *ishaAtSwitch = shareLatitude && c.isha != 0 && std::fabs(std::fabs(a->nightCosine) - threshold) < kSwitchMargin;
    *fajr = a->dawn;
    if (a->dawn != a->dawn || (shareLatitude && std::fabs(a->dawnCosine) > threshold)) {
        solstice(&fajrShare, &ishaShare);
        *fajr = a->sunrise - night * fajrShare;
    }
    *isha = a->nightfall;
    if (c.isha != 0 && (a->nightfall != a->nightfall || (shareLatitude && std::fabs(a->nightCosine) > threshold))) {
        solstice(&fajrShare, &ishaShare);
        *isha = a->sunset + night * ishaShare;
    }
}

inline Times Compute(int year, Day& day, const Convention& c)
{
    AngleTimes a = FindAngleTimes(day, c);
    double fajr = a.dawn, isha = a.nightfall;
    Times out = {};
    if (c.rule == 0) {
        ReferenceRule(year, day, c, &a, &fajr, &isha, &out.atSwitch[0], &out.atSwitch[5]);
    } else {
        double night = 24.0 - (a.sunset - a.sunrise);
        auto portion = [&](double angle) {
            if (c.rule == 1) return night / 2;
            if (c.rule == 2) return night / 7;
            return angle == 0 ? std::numeric_limits<double>::infinity() : night * angle / 60.0;
        };
        if (night == night) {
            if (a.maghrib != a.maghrib) {
                a.maghrib = a.sunset + night * c.maghrib / 60.0;
                if (c.isha == 0) a.nightfall = a.maghrib + c.ishaMinutes / 60.0;
            }
            double earliest = a.sunrise - portion(c.fajr);
            fajr = (a.dawn == a.dawn && a.dawn > earliest) ? a.dawn : earliest;
            double latest = a.sunset + portion(c.isha);
            isha = (a.nightfall == a.nightfall && a.nightfall < latest) ? a.nightfall : latest;
        }
    }
    if (isha < a.maghrib) isha = a.maghrib;   // night never before Maghrib
    out.t[0] = fajr + c.offset;
    out.t[1] = a.sunrise;
    out.t[2] = a.noon + c.offset;
    out.t[3] = a.asr + c.offset;
    out.t[4] = a.maghrib + c.offset;
    out.t[5] = isha + c.offset;
    return out;
}

}  // namespace reference
