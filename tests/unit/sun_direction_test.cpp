// links: engine
// The sun's azimuth and altitude for the compass rose, against the independent sun of
// reference_prayer_times.h turned into the horizon frame by vectors.
#include "engine/sun_direction.h"
#include "tests/unit/reference_prayer_times.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kUnixEpochJd = 2440587.5;

// Azimuth from north through east and altitude, degrees: the sun's unit vector in the
// equatorial frame of date, turned about the polar axis by the local sidereal time and
// tilted by the latitude into (east, north, up).
void ReferenceDirection(double jd, double latitude, double longitude, double* azimuth, double* altitude)
{
    using reference::kRad;
    reference::Sky sky = reference::SunAt(jd);
    double hourAngle = (sky.siderealTime + longitude - sky.rightAscension) * kRad;
    double d = sky.declination * kRad, phi = latitude * kRad;
    // Vector in the frame (x toward the meridian's equator point, y west, z the pole).
    double x = std::cos(d) * std::cos(hourAngle), y = std::cos(d) * std::sin(hourAngle), z = std::sin(d);
    double up = x * std::cos(phi) + z * std::sin(phi);
    double north = -x * std::sin(phi) + z * std::cos(phi);
    double east = -y;
    *altitude = std::asin(up) / kRad;
    *azimuth = std::atan2(east, north) / kRad;
    if (*azimuth < 0) *azimuth += 360.0;
}

TEST(SunDirection, AgreesWithTheReferenceSun)
{
    const struct {
        double latitude, longitude;
    } places[] = {{51.5, -0.1}, {21.42, 39.82}, {-33.9, 18.4}, {64.1, -21.9}, {1.3, 103.8}, {-45.0, 170.0}};
    for (const auto& place : places) {
        for (std::int64_t t = 1704067200; t < 1704067200 + 366LL * 86400; t += 86400 * 7 + 3671) {
            SunDirection ours;
            SunDirectionAt(t, place.latitude, place.longitude, &ours);
            double azimuth, altitude;
            ReferenceDirection(kUnixEpochJd + t / 86400.0, place.latitude, place.longitude, &azimuth, &altitude);
            EXPECT_NEAR(ours.altitudeDegrees, altitude, 0.03) << place.latitude << " " << t;
            double apart = std::fabs(ours.azimuthDegrees - azimuth);
            if (apart > 180) apart = 360 - apart;
            // Near the zenith the azimuth turns fast; there it matters little.
            if (altitude < 85) {
                EXPECT_LT(apart, 0.05) << place.latitude << " " << t;
            }
            EXPECT_GE(ours.azimuthDegrees, 0.0);
            EXPECT_LT(ours.azimuthDegrees, 360.0);
        }
    }
}

// Plain facts: London near noon on the June solstice has the sun due south at about
// 90 - 51.5 + 23.44 degrees; at 06:00 UTC it is in the east, at 18:00 in the west.
TEST(SunDirection, PlainFacts)
{
    const std::int64_t noonJune21 = 1718971200 + 120;   // 2024-06-21 12:02 UTC, about London's transit
    SunDirection sun;
    SunDirectionAt(noonJune21, 51.5, -0.1, &sun);
    EXPECT_NEAR(sun.azimuthDegrees, 180.0, 1.0);
    EXPECT_NEAR(sun.altitudeDegrees, 90.0 - 51.5 + 23.44, 0.1);
    SunDirectionAt(noonJune21 - 6 * 3600, 51.5, -0.1, &sun);
    EXPECT_GT(sun.azimuthDegrees, 45.0);
    EXPECT_LT(sun.azimuthDegrees, 135.0);
    SunDirectionAt(noonJune21 + 6 * 3600, 51.5, -0.1, &sun);
    EXPECT_GT(sun.azimuthDegrees, 225.0);
    EXPECT_LT(sun.azimuthDegrees, 315.0);
    SunDirectionAt(noonJune21 + 12 * 3600, 51.5, -0.1, &sun);
    EXPECT_LT(sun.altitudeDegrees, -10.0);
}

}  // namespace
