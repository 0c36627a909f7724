// The Qiblah on the today page, without the window system: the two lines of text and
// the compass rose laid out in pixels (north up, the needle toward the Kaaba, the sun
// where it stands now). The page only draws what this gives.
#pragma once

#include <cstdint>

struct QiblahTexts {
    char direction[48];   // UTF-8: "Qiblah 119.0\u00b0 E" (east or west of north, as the companion prints it)
    char distance[48];    // "Mecca 4,790 km"
};

// The texts for a place (degrees, north and east positive).
void BuildQiblahTexts(double latitudeDegrees, double longitudeDegrees, QiblahTexts* texts);

struct RosePoint {
    int x, y;   // pixels in the rose's box, x to the right, y down
};

static const int kRoseTicks = 16;     // a tick every 22.5 degrees, the four points longer
static const int kNeedlePoints = 4;   // tip, one side, tail, other side

struct CompassRose {
    RosePoint centre;
    int radius;                                  // of the ring
    RosePoint tickOuter[kRoseTicks], tickInner[kRoseTicks];
    RosePoint letters[4];                        // centres of "N", "E", "S", "W"
    RosePoint needle[kNeedlePoints];             // a slim kite toward the Kaaba
    RosePoint sun;                               // centre of the sun's mark, on the ring
    int sunRadius;
    bool sunUp;                                  // above the horizon (drawn filled, else hollow)
};

// The rose for a box of width x height pixels: the Qiblah and the sun's azimuth in
// degrees east of north, and whether the sun is up.
void LayOutCompassRose(int width, int height, double qiblahDegrees, double sunAzimuthDegrees, bool sunUp,
                       CompassRose* rose);

// Whether the sun's azimuth has moved a whole degree from the one the rose shows, so
// that the page redraws the rose only then.
bool SunMarkMoved(double shownAzimuth, double azimuth);
