#include "varkel/qiblah.h"

#include <cmath>

double QiblahDirection(double latitude, double westLongitude)
{
    static const double kKaabaWestLongitude = -0.69504828;  // radians: 39.823333 degrees east
    static const double kKaabaLatitude = 0.3739077;         // radians: 21.423333 degrees north
    // Longitude of the Kaaba less the place's, both counted east.
    double a = westLongitude - kKaabaWestLongitude;
    return std::atan2(std::sin(a),
                      std::tan(kKaabaLatitude) * std::cos(latitude) - std::sin(latitude) * std::cos(a));
}
