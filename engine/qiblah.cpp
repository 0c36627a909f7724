#include "engine/qiblah.h"

#include <cmath>

// The Kaaba at 21 deg 25' 24" N, 39 deg 49' 24" E, the point the companion tool uses.
static const double kKaabaLatitudeDegrees = 21.0 + 25.0 / 60.0 + 24.0 / 3600.0;
static const double kKaabaLongitudeDegrees = 39.0 + 49.0 / 60.0 + 24.0 / 3600.0;
// The Earth's mean radius (IUGG, R1 = (2a + b) / 3), kilometres.
static const double kEarthMeanRadiusKm = 6371.0088;
static const double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

void ComputeQiblah(double latitudeDegrees, double longitudeDegrees, QiblahOfPlace* qiblah)
{
    double phi = latitudeDegrees * kRadiansPerDegree;
    double kaabaPhi = kKaabaLatitudeDegrees * kRadiansPerDegree;
    // The Kaaba's longitude less the place's, both counted east.
    double a = (kKaabaLongitudeDegrees - longitudeDegrees) * kRadiansPerDegree;
    double bearing = std::atan2(std::sin(a), std::tan(kaabaPhi) * std::cos(phi) - std::sin(phi) * std::cos(a));
    qiblah->bearingDegrees = bearing / kRadiansPerDegree;

    // Haversine: well conditioned for short distances, where the cosine rule loses digits.
    double sinHalfPhi = std::sin((kaabaPhi - phi) / 2.0);
    double sinHalfA = std::sin(a / 2.0);
    double h = sinHalfPhi * sinHalfPhi + std::cos(phi) * std::cos(kaabaPhi) * sinHalfA * sinHalfA;
    if (h > 1.0) h = 1.0;
    qiblah->distanceKm = 2.0 * kEarthMeanRadiusKm * std::asin(std::sqrt(h));
}
