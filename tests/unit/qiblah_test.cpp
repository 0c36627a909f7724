// links: engine varkel_core
// The main program's Qiblah: the companion's direction for the same place, and direction
// and distance against a computation by vectors in space that shares no formula with it;
// dovenar-cli qiblah prints both.
#include "engine/qiblah.h"
#include "tests/unit/tool_run.h"
#include "varkel/qiblah.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

const double kPi = 3.14159265358979323846;
const double kDegree = kPi / 180.0;
const double kKaabaLatitude = 21.423333333333333;
const double kKaabaLongitude = 39.823333333333333;
const double kEarthRadiusKm = 6371.0088;
const std::string kTool = DOVENAR_BINARY_DIR "/tools/dovenar-cli/dovenar-cli";

struct Vector {
    double x, y, z;
};

Vector UnitVector(double latitude, double longitude)
{
    return {std::cos(latitude * kDegree) * std::cos(longitude * kDegree),
            std::cos(latitude * kDegree) * std::sin(longitude * kDegree), std::sin(latitude * kDegree)};
}

double Dot(Vector a, Vector b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vector Cross(Vector a, Vector b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// The Kaaba's direction as the angle, in the place's horizontal plane, between the local
// north and the tangent of the great circle toward the Kaaba; the distance from the angle
// between the two position vectors.
void QiblahByVectors(double latitude, double longitude, double* bearing, double* distanceKm)
{
    Vector p = UnitVector(latitude, longitude);
    Vector k = UnitVector(kKaabaLatitude, kKaabaLongitude);
    double along = Dot(k, p);
    Vector tangent = {k.x - along * p.x, k.y - along * p.y, k.z - along * p.z};
    Vector east = {-std::sin(longitude * kDegree), std::cos(longitude * kDegree), 0.0};
    Vector north = Cross(p, east);
    *bearing = std::atan2(Dot(tangent, east), Dot(tangent, north)) / kDegree;
    Vector c = Cross(p, k);
    *distanceKm = std::atan2(std::sqrt(Dot(c, c)), along) * kEarthRadiusKm;
}

double AngleApart(double a, double b)
{
    double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

// 300 places spread over the globe (a fixed pseudo-random walk), and a few near the Kaaba.
template <typename Check>
void ForPlaces(Check check)
{
    unsigned state = 12345u;
    for (int i = 0; i < 300; ++i) {
        state = state * 1103515245u + 12345u;
        double latitude = (double)(state >> 8 & 0xFFFF) / 65535.0 * 178.0 - 89.0;
        state = state * 1103515245u + 12345u;
        double longitude = (double)(state >> 8 & 0xFFFF) / 65535.0 * 360.0 - 180.0;
        check(latitude, longitude);
    }
    const double nearKaaba[][2] = {{21.4858, 39.1925}, {24.4686, 39.6142}, {21.3891, 39.8579}, {21.5, 39.9}};
    for (const auto& place : nearKaaba) check(place[0], place[1]);
}

TEST(Qiblah, EqualsTheCompanionsDirection)
{
    ForPlaces([](double latitude, double longitude) {
        QiblahOfPlace ours;
        ComputeQiblah(latitude, longitude, &ours);
        double companion = QiblahDirection(latitude * kDegree, -longitude * kDegree) / kDegree;
        EXPECT_LT(AngleApart(ours.bearingDegrees, companion), 0.01) << latitude << " " << longitude;
        EXPECT_GE(ours.bearingDegrees, -180.0);
        EXPECT_LE(ours.bearingDegrees, 180.0);
    });
}

TEST(Qiblah, AgreesWithVectorsInSpace)
{
    ForPlaces([](double latitude, double longitude) {
        QiblahOfPlace ours;
        ComputeQiblah(latitude, longitude, &ours);
        double bearing, distance;
        QiblahByVectors(latitude, longitude, &bearing, &distance);
        EXPECT_LT(AngleApart(ours.bearingDegrees, bearing), 1e-6) << latitude << " " << longitude;
        EXPECT_NEAR(ours.distanceKm, distance, 1e-6) << latitude << " " << longitude;
    });
}

// Directions the companion's own description gives for five places, and distances that
// follow from the great circle on the mean sphere (London-Mecca about 4,790 km).
TEST(Qiblah, KnownPlaces)
{
    const struct {
        double latitude, longitude, bearing;
    } places[] = {
        {45.49, 15.59, 132.43280326773709}, {51.5, -0.1, 119.01348125640749}, {40.7, -74.0, 58.48758195504854},
        {-33.9, 18.4, 23.379715118892708},  {-10.0, 100.0, -61.41252812720303},
    };
    for (const auto& place : places) {
        QiblahOfPlace ours;
        ComputeQiblah(place.latitude, place.longitude, &ours);
        EXPECT_NEAR(ours.bearingDegrees, place.bearing, 1e-5) << place.latitude << " " << place.longitude;
    }
    QiblahOfPlace london;
    ComputeQiblah(51.5, -0.1, &london);
    EXPECT_NEAR(london.distanceKm, 4790.0, 15.0);
    QiblahOfPlace kaaba;
    ComputeQiblah(kKaabaLatitude, kKaabaLongitude, &kaaba);
    EXPECT_NEAR(kaaba.distanceKm, 0.0, 1e-6);
    QiblahOfPlace antipode;
    ComputeQiblah(-kKaabaLatitude, kKaabaLongitude - 180.0, &antipode);
    EXPECT_NEAR(antipode.distanceKm, kPi * kEarthRadiusKm, 1e-3);
}

TEST(QiblahCommand, PrintsDirectionThenDistance)
{
    ToolRun run = RunTool(kTool + " qiblah --lat 51.5 --lon -0.1");
    ASSERT_EQ(run.status, 0) << run.err;
    char* end;
    double bearing = std::strtod(run.out.c_str(), &end);
    ASSERT_EQ(*end, '\n') << run.out;
    double distance = std::strtod(end + 1, &end);
    EXPECT_EQ(std::string(end), "\n") << run.out;
    EXPECT_NEAR(bearing, 119.01348125640749, 1e-5);
    double vectorBearing, vectorDistance;
    QiblahByVectors(51.5, -0.1, &vectorBearing, &vectorDistance);
    EXPECT_NEAR(distance, vectorDistance, 0.001);

    ToolRun west = RunTool(kTool + " qiblah --lat -10 --lon 100");
    EXPECT_EQ(west.status, 0);
    EXPECT_NEAR(std::strtod(west.out.c_str(), nullptr), -61.41252812720303, 1e-5) << west.out;
}

TEST(QiblahCommand, TakesATownAndRefusesBadPlaces)
{
    ToolRun town = RunTool(kTool + " qiblah --town Zagreb");
    ToolRun typed = RunTool(kTool + " qiblah --lat 45.8 --lon 15.97");
    EXPECT_EQ(town.status, 0) << town.err;
    EXPECT_NEAR(std::strtod(town.out.c_str(), nullptr), std::strtod(typed.out.c_str(), nullptr), 0.5) << town.out;

    const char* refused[] = {"qiblah", "qiblah --lat 91 --lon 0", "qiblah --lat 10", "qiblah --lat 10 --lon 181",
                             "qiblah --town Zagreb --lat 1 --lon 2", "qiblah --lat x --lon 2",
                             "qiblah --lat 1 --lon 2 extra"};
    for (const char* words : refused) {
        ToolRun run = RunTool(kTool + " " + words);
        EXPECT_EQ(run.status, 2) << words;
        EXPECT_EQ(run.out, "") << words;
        EXPECT_EQ(run.err.compare(0, 19, "dovenar-cli qiblah:"), 0) << words << ": " << run.err;
    }
}

}  // namespace
