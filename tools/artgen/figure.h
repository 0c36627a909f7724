// The praying figure: a skeleton of joint angles in side view facing right (+x), placed
// on the floor, and the filled shapes of its body and clothes in paint order.
//
// Angles are degrees. Limb directions are absolute: 0 = straight down the picture,
// +90 = forward, 180 = straight up, negative = backward. The trunk leans forward from
// upright by `trunk`; arms are aimed in the trunk's frame, so they follow a bow.
// Index 0 of a limb pair is the near side (the figure's left, seen by the viewer),
// 1 the far side. Scene units are pixels of a figure standing about 100 tall.
#pragma once

#include <vector>

#include "tools/artgen/raster.h"

enum HandShape {
    kHandOpen,       // fingers together and straight, palm towards the body or the floor
    kHandPointing,   // fingers curled, the index finger stretched out
    kHandCupped,     // palm up, fingers slightly curled up
};

struct ArmPose {
    double angle;       // direction from shoulder to wrist against the trunk's downward axis
    double reach;       // shoulder-to-wrist distance as a fraction of the arm's length
    double hand;        // direction from wrist to fingertips against the trunk's downward axis
    double handLength;  // 1 for a hand seen side-on, less when it points at the viewer
    double elbowOut;    // +1: the elbow bends as at rest (behind when hanging), -1: the other way
    HandShape shape;
    double upperScale = 1.0;   // seen length of the upper arm and the forearm: less than 1
    double foreScale = 1.0;    // when they point towards or away from the viewer
};

struct Pose {
    double trunk;        // lean of the trunk from upright, + forward
    double neck;         // head bent forward against the trunk (chin down)
    double yaw;          // head turned to the figure's left (towards the viewer), -: to the right
    double thigh[2];     // hip to knee
    double shin[2];      // knee to ankle
    double foot[2];      // ankle to toes
    ArmPose arm[2];
};

// Where the joints of a posed figure lie, in scene units.
struct Skeleton {
    Vec hip, neckBase, shoulder, headCentre;
    double headLean;     // trunk + neck
    double yaw;
    Vec knee[2], ankle[2], toe[2], heel[2];
    Vec elbow[2], wrist[2], fingertips[2];
    double handLength[2];
    HandShape shape[2];
};

// Body measures, scene units.
static const double kThighLength = 25.0;
static const double kShinLength = 24.0;
static const double kFootLength = 11.0;
static const double kTrunkLength = 30.0;    // hip joint to the base of the neck
static const double kUpperArmLength = 17.0;
static const double kForearmLength = 15.5;
static const double kHandLengthFull = 7.5;
static const double kHeadRadiusX = 6.3;
static const double kHeadRadiusY = 7.2;
static const double kKneeRadius = 5.0;
static const double kToeRadius = 1.9;

// The skeleton with the hip at `hip`.
Skeleton PoseSkeleton(const Pose& pose, Vec hip);

// The skeleton resting on the floor line y = floorY (its lowest knee, heel, toe or head
// point on it) with the near toes at x = toeX.
Skeleton PlaceOnFloor(const Pose& pose, double floorY, double toeX);

// Aims arm `side` of the pose so that its wrist lies at `target` of skeleton s.
void AimArm(Pose* pose, const Skeleton& s, int side, Vec target);

// Pose between a (t = 0) and b (t = 1); hand shapes and elbow sides switch at the middle.
Pose BlendPose(const Pose& a, const Pose& b, double t);

struct Costume {
    Ramp robe;          // long shirt or dress, covering arms and legs
    double robeShade;
    double hemFlare;    // extra width of the hem at the ankles of upright legs
    bool woman;         // long dress and head covering
    Ramp cover;         // the head covering (woman)
    bool beard;
    bool cap;           // a white cap (man); without cap or covering the hair shows
};

// The figure's layers, front first.
std::vector<Layer> FigureLayers(const Skeleton& s, const Costume& costume);

// Left and right ends of the figure's floor contact, for its shadow.
void FloorFootprint(const Skeleton& s, double floorY, double* left, double* right);
