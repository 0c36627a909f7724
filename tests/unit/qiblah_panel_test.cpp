// links: dovenar_shell engine
// The today page's Qiblah: its two lines, and the compass rose's geometry (north up, the
// needle and the sun's mark where their bearings point, all inside the box).
#include "dovenar/shell/qiblah_panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

const double kPi = 3.14159265358979323846;

// Bearing (degrees east of north) of a point from the centre, in screen coordinates.
double BearingOf(RosePoint from, RosePoint to)
{
    double b = std::atan2((double)(to.x - from.x), (double)(from.y - to.y)) * 180.0 / kPi;
    return b < 0 ? b + 360.0 : b;
}

double Apart(double a, double b)
{
    double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
}

double Length(RosePoint a, RosePoint b) { return std::hypot((double)(a.x - b.x), (double)(a.y - b.y)); }

TEST(QiblahPanel, TextsSayDirectionSideAndDistance)
{
    const struct {
        double latitude, longitude;
        const char* direction;
        const char* distance;
    } cases[] = {
        // Directions as the companion prints them (119 deg 1' E, 61 deg 25' W), distances
        // on the mean sphere (London to Mecca about 4,790 km).
        {51.5, -0.1, "Qiblah 119.0\xc2\xb0 E", "Mecca 4,79"},
        {-10.0, 100.0, "Qiblah 61.4\xc2\xb0 W", "Mecca 7,"},
        {45.49, 15.59, "Qiblah 132.4\xc2\xb0 E", "Mecca 3,"},
        {21.4858, 39.1925, "Qiblah ", "Mecca 66 km"},            // Jeddah, about 66 km west of the Kaaba
        {21.0 + 25.0 / 60 + 24.0 / 3600, 39.0 + 49.0 / 60 + 24.0 / 3600, "Qiblah 0.0\xc2\xb0 E", "Mecca 0 m"},
    };
    for (const auto& c : cases) {
        QiblahTexts texts;
        BuildQiblahTexts(c.latitude, c.longitude, &texts);
        EXPECT_EQ(std::string(texts.direction).compare(0, std::strlen(c.direction), c.direction), 0)
            << texts.direction;
        EXPECT_EQ(std::string(texts.distance).compare(0, std::strlen(c.distance), c.distance), 0) << texts.distance;
    }
}

TEST(QiblahPanel, RosePointsWhereTheBearingsSay)
{
    const int boxes[][2] = {{81, 94}, {60, 60}, {200, 120}, {24, 30}};
    const double bearings[][2] = {{119.0, 90.0}, {-61.4, 250.0}, {0.0, 180.0}, {180.0, 359.5}, {37.0, 3.0}};
    for (const auto& box : boxes) {
        for (const auto& b : bearings) {
            CompassRose rose;
            LayOutCompassRose(box[0], box[1], b[0], b[1], true, &rose);
            SCOPED_TRACE(testing::Message() << box[0] << "x" << box[1] << " " << b[0] << " " << b[1]);
            // A pixel of rounding turns a point by at most atan(1 / length).
            double tipLength = Length(rose.centre, rose.needle[0]);
            EXPECT_GT(tipLength, 0.8 * rose.radius);
            EXPECT_LT(Apart(BearingOf(rose.centre, rose.needle[0]), b[0]), std::atan(1.0 / tipLength) * 180 / kPi + 1e-9 + 0.8);
            EXPECT_LT(Apart(BearingOf(rose.needle[2], rose.needle[0]), b[0]), 6.0);   // the tail is behind the centre
            EXPECT_LT(Length(rose.centre, rose.needle[2]), tipLength);
            EXPECT_LE(std::fabs(Length(rose.centre, rose.sun) - rose.radius), 1.5);
            EXPECT_LT(Apart(BearingOf(rose.centre, rose.sun), b[1]), std::atan(1.0 / rose.radius) * 180 / kPi + 0.8);
            // North is up, east right; everything, the sun's disc too, inside the box.
            EXPECT_LT(rose.letters[0].y, rose.centre.y);
            EXPECT_GT(rose.letters[1].x, rose.centre.x);
            EXPECT_GT(rose.letters[2].y, rose.centre.y);
            EXPECT_LT(rose.letters[3].x, rose.centre.x);
            EXPECT_LT(rose.tickOuter[0].y, rose.tickInner[0].y);
            EXPECT_GE(rose.sun.x - rose.sunRadius, 0);
            EXPECT_LE(rose.sun.x + rose.sunRadius, box[0]);
            EXPECT_GE(rose.sun.y - rose.sunRadius, 0);
            EXPECT_LE(rose.sun.y + rose.sunRadius, box[1]);
            EXPECT_GE(rose.centre.x - rose.radius, 0);
            EXPECT_LE(rose.centre.y + rose.radius, box[1]);
        }
    }
}

TEST(QiblahPanel, SunMarkRedrawnByTheDegree)
{
    EXPECT_FALSE(SunMarkMoved(120.0, 120.4));
    EXPECT_TRUE(SunMarkMoved(120.0, 121.0));
    EXPECT_FALSE(SunMarkMoved(359.8, 0.1));   // across north
    EXPECT_TRUE(SunMarkMoved(359.0, 1.0));
}

}  // namespace
