#include "varkel/qiblah.h"

#include "varkel/companion_settings.h"

#include <cmath>

double QiblahDirection()
{
    static const double kKaabaWestLongitude = -0.69504828;  // radians: 39.823333 degrees east
    static const double kKaabaLatitude = 0.3739077;         // radians: 21.423333 degrees north
    double latitude = CompanionSettings.latitude;
    // Longitude of the Kaaba less the place's, both counted east.
    double a = CompanionSettings.westLongitude - kKaabaWestLongitude;
    return std::atan2(std::sin(a),
                      std::tan(kKaabaLatitude) * std::cos(latitude) - std::sin(latitude) * std::cos(a));
}
