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
    int rule;                                  // 1 middle, 2 seventh, 3 angle
    double elevation;                          // metres
};

struct Times {
    double t[6];   // fajr, sunrise, dhuhr, asr, maghrib, isha
};

inline Times Compute(Day& day, const Convention& c)
{
    const double kStandard = -50.0 / 60.0;
    const double kEarthRadius = 6378140.0;
    double dip = c.elevation > 0 ? std::acos(kEarthRadius / (kEarthRadius + c.elevation)) / kRad : 0.0;
    Times out;
    double noon = day.Transit();
    double sunrise = day.AtAltitude(kStandard - dip, -1);
    double sunset = day.AtAltitude(kStandard - dip, +1);
    double dawn = day.AtAltitude(-c.fajr, -1);
    double maghrib = c.maghrib != 0 ? day.AtAltitude(-c.maghrib, +1) : sunset;
    double nightfall = c.isha != 0 ? day.AtAltitude(-c.isha, +1) : maghrib + c.ishaMinutes / 60.0;
    double noonDeclination = day.Declination(noon);
    double asrAltitude = std::atan(1.0 / (c.shadow + std::tan(std::fabs(day.latitude - noonDeclination) * kRad))) / kRad;
    double asr = day.AtAltitude(asrAltitude, +1);

    double night = 24.0 - (sunset - sunrise);
    auto portion = [&](double angle) {
        if (c.rule == 1) return night / 2;
        if (c.rule == 2) return night / 7;
        return angle == 0 ? std::numeric_limits<double>::infinity() : night * angle / 60.0;
    };
    double fajr = dawn, isha = nightfall;
    if (night == night) {
        if (maghrib != maghrib) {
            maghrib = sunset + night * c.maghrib / 60.0;
            if (c.isha == 0) nightfall = maghrib + c.ishaMinutes / 60.0;
        }
        double earliest = sunrise - portion(c.fajr);
        fajr = (dawn == dawn && dawn > earliest) ? dawn : earliest;
        double latest = sunset + portion(c.isha);
        isha = (nightfall == nightfall && nightfall < latest) ? nightfall : latest;
    }
    out.t[0] = fajr;
    out.t[1] = sunrise;
    out.t[2] = noon;
    out.t[3] = asr;
    out.t[4] = maghrib;
    out.t[5] = isha;
    return out;
}

}  // namespace reference
