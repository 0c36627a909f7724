#include "dovenar/shell/qiblah_panel.h"
#include "common/messages.h"

#include "engine/qiblah.h"

#include <cmath>
#include <cstdio>

static const double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
static const double kTickStepDegrees = 360.0 / kRoseTicks;
// The rose's proportions, as shares of the ring's radius.
static const double kMarginShare = 0.04;        // of the box's smaller side, left free around the rose
static const double kLetterShare = 0.62;        // the letters N E S W stand inside the ring
static const double kLongTickShare = 0.16;      // the four points' ticks, inward from the ring
static const double kShortTickShare = 0.08;
static const double kNeedleShare = 0.92;        // tip of the needle
static const double kTailShare = 0.30;          // its tail, behind the centre
static const double kNeedleHalfWidthShare = 0.09;
static const double kSunMarkShare = 0.11;       // the sun's radius
static const double kSunMarkMinimum = 3.0;      // pixels, so it stays visible on a small rose
static const double kSunRedrawDegrees = 1.0;
static const double kMetresPerKm = 1000.0;

void BuildQiblahTexts(double latitudeDegrees, double longitudeDegrees, QiblahTexts* texts)
{
    QiblahOfPlace qiblah;
    ComputeQiblah(latitudeDegrees, longitudeDegrees, &qiblah);
    double bearing = qiblah.bearingDegrees;
    // One decimal, west of north for a negative bearing; a bearing that rounds to
    // -0.0 is north, east.
    char side = bearing < -0.05 ? 'W' : 'E';
    std::snprintf(texts->direction, sizeof texts->direction, "%s %.1f\xc2\xb0 %c", Tr("Qiblah"), std::fabs(bearing), side);
    long km = std::lround(qiblah.distanceKm);
    if (qiblah.distanceKm < 10.0) {
        std::snprintf(texts->distance, sizeof texts->distance, "%s %ld m", Tr("Mecca"),
                      std::lround(qiblah.distanceKm * kMetresPerKm));
    } else if (km >= 1000) {
        std::snprintf(texts->distance, sizeof texts->distance, "%s %ld,%03ld km", Tr("Mecca"), km / 1000, km % 1000);
    } else {
        std::snprintf(texts->distance, sizeof texts->distance, "%s %ld km", Tr("Mecca"), km);
    }
}

// The point at `share` of the radius from the centre toward `degrees` east of north.
static RosePoint Toward(const CompassRose& rose, double degrees, double share)
{
    double a = degrees * kRadiansPerDegree;
    RosePoint p;
    p.x = rose.centre.x + (int)std::lround(std::sin(a) * share * rose.radius);
    p.y = rose.centre.y - (int)std::lround(std::cos(a) * share * rose.radius);
    return p;
}

void LayOutCompassRose(int width, int height, double qiblahDegrees, double sunAzimuthDegrees, bool sunUp,
                       CompassRose* rose)
{
    int side = width < height ? width : height;
    if (side < 0) side = 0;
    rose->centre.x = width / 2;
    rose->centre.y = height / 2;
    // The sun's mark sits on the ring: keep the ring in by its size and the margin.
    double sunRadius = side * 0.5 * kSunMarkShare;
    if (sunRadius < kSunMarkMinimum) sunRadius = kSunMarkMinimum;
    int radius = (int)std::floor(side * 0.5 - side * kMarginShare - sunRadius);
    rose->radius = radius > 1 ? radius : 1;
    rose->sunRadius = (int)std::lround(sunRadius);

    for (int i = 0; i < kRoseTicks; ++i) {
        double degrees = i * kTickStepDegrees;
        bool point = i % (kRoseTicks / 4) == 0;
        rose->tickOuter[i] = Toward(*rose, degrees, 1.0);
        rose->tickInner[i] = Toward(*rose, degrees, 1.0 - (point ? kLongTickShare : kShortTickShare));
    }
    for (int i = 0; i < 4; ++i) rose->letters[i] = Toward(*rose, i * 90.0, kLetterShare);

    rose->needle[0] = Toward(*rose, qiblahDegrees, kNeedleShare);
    rose->needle[1] = Toward(*rose, qiblahDegrees + 90.0, kNeedleHalfWidthShare);
    rose->needle[2] = Toward(*rose, qiblahDegrees + 180.0, kTailShare);
    rose->needle[3] = Toward(*rose, qiblahDegrees - 90.0, kNeedleHalfWidthShare);

    rose->sun = Toward(*rose, sunAzimuthDegrees, 1.0);
    rose->sunUp = sunUp;
}

bool SunMarkMoved(double shownAzimuth, double azimuth)
{
    double apart = std::fabs(std::fmod(shownAzimuth - azimuth, 360.0));
    if (apart > 180.0) apart = 360.0 - apart;
    return !(apart < kSunRedrawDegrees);
}
