#include "tools/artgen/figure.h"

#include <algorithm>
#include <cmath>

namespace {

const double kPi = 3.14159265358979323846;
const double kShoulderDrop = 4.0;     // shoulder joint below the base of the neck, along the trunk
const double kNeckLength = 3.0;       // base of the neck to the bottom of the head
const double kHeelBack = 2.6;         // heel behind the ankle along the foot
const double kAnkleHeight = 2.6;      // ankle above the sole
const double kHeelRadius = 2.3;
const double kPalmLength = 4.3;       // of kHandLengthFull, the rest are fingers
const double kFarShadeDrop = 0.16;    // far limbs lie in the body's shadow

double Degrees(double radians) { return radians * 180.0 / kPi; }
double Mix(double a, double b, double t) { return a + (b - a) * t; }

Vec TrunkUp(double trunk) { return Direction(180.0 - trunk); }
Vec TrunkForward(double trunk) { return Direction(90.0 - trunk); }

// The lowest point of a rotated ellipse: centre y + its half height.
double EllipseBottom(Vec centre, double rx, double ry, double angle)
{
    double r = angle * kPi / 180.0;
    return centre.y + std::sqrt(rx * rx * std::sin(r) * std::sin(r) + ry * ry * std::cos(r) * std::cos(r));
}

void PlaceArm(Skeleton& s, const Pose& pose, int side)
{
    const ArmPose& arm = pose.arm[side];
    const double l1 = kUpperArmLength * arm.upperScale, l2 = kForearmLength * arm.foreScale;
    double wanted = arm.reach * (kUpperArmLength + kForearmLength);
    double d = std::max(std::fabs(l1 - l2) + 0.5, std::min(l1 + l2 - 0.01, wanted));
    Vec v = Direction(arm.angle - pose.trunk);
    double cosA = (l1 * l1 + d * d - l2 * l2) / (2 * l1 * d);
    double a = std::acos(std::max(-1.0, std::min(1.0, cosA)));
    Vec side90 = Vec{-v.y, v.x} * (arm.elbowOut >= 0 ? 1.0 : -1.0);
    s.elbow[side] = s.shoulder + (v * std::cos(a) + side90 * std::sin(a)) * l1;
    s.wrist[side] = s.shoulder + v * d;
    s.handLength[side] = arm.handLength;
    s.fingertips[side] = s.wrist[side] + Direction(arm.hand - pose.trunk) * (kHandLengthFull * arm.handLength);
    s.shape[side] = arm.shape;
}

void Translate(Skeleton& s, Vec by)
{
    Vec* points[] = {&s.hip, &s.neckBase, &s.shoulder, &s.headCentre};
    for (Vec* p : points) *p = *p + by;
    for (int i = 0; i < 2; ++i) {
        Vec* limb[] = {&s.knee[i], &s.ankle[i], &s.toe[i], &s.heel[i], &s.elbow[i], &s.wrist[i], &s.fingertips[i]};
        for (Vec* p : limb) *p = *p + by;
    }
}

ArmPose BlendArm(const ArmPose& a, const ArmPose& b, double t)
{
    ArmPose r;
    r.angle = Mix(a.angle, b.angle, t);
    r.reach = Mix(a.reach, b.reach, t);
    r.hand = Mix(a.hand, b.hand, t);
    r.handLength = Mix(a.handLength, b.handLength, t);
    r.upperScale = Mix(a.upperScale, b.upperScale, t);
    r.foreScale = Mix(a.foreScale, b.foreScale, t);
    r.elbowOut = t < 0.5 ? a.elbowOut : b.elbowOut;
    r.shape = t < 0.5 ? a.shape : b.shape;
    return r;
}

// --- the head -----------------------------------------------------------------------

// A point of the head in its own frame: x towards the face, y down towards the chin,
// z out of the figure's left side; unit sphere. qx, qy: the point across the head as
// seen, in head radii.
struct HeadPoint {
    double x, y, z;
    double qx, qy;
    bool onSphere;   // false for the nose and the rim of a head covering
};

struct HeadFrame {
    Vec centre, forward, up;
    double yawRadians;
};

HeadFrame MakeHeadFrame(const Skeleton& s)
{
    return {s.headCentre, Direction(90.0 - s.headLean), Direction(180.0 - s.headLean), s.yaw * kPi / 180.0};
}

HeadPoint ToHead(const HeadFrame& f, Vec p)
{
    Vec q = p - f.centre;
    double qx = Dot(q, f.forward) / kHeadRadiusX;
    double qy = -Dot(q, f.up) / kHeadRadiusY;
    double r2 = qx * qx + qy * qy;
    double z = r2 < 1 ? std::sqrt(1 - r2) : 0.0;
    // Viewed (qx, qy, z) back into the head's frame through its yaw.
    double c = std::cos(f.yawRadians), sn = std::sin(f.yawRadians);
    return {qx * c + z * sn, qy, -qx * sn + z * c, qx, qy, r2 < 1};
}

// Screen position of a head-frame point.
Vec FromHead(const HeadFrame& f, double x, double y, double z)
{
    double c = std::cos(f.yawRadians), sn = std::sin(f.yawRadians);
    double vx = x * c - z * sn;
    return f.centre + f.forward * (vx * kHeadRadiusX) - f.up * (y * kHeadRadiusY);
}

double ViewDepth(const HeadFrame& f, double x, double z)
{
    return x * std::sin(f.yawRadians) + z * std::cos(f.yawRadians);
}

double Distance3(const HeadPoint& p, double x, double y, double z)
{
    return std::sqrt((p.x - x) * (p.x - x) + (p.y - y) * (p.y - y) + (p.z - z) * (p.z - z));
}

// Features on the head sphere; eyes and ears sit at +-z, the near one at +z.
const double kEyeX = 0.76, kEyeY = -0.06, kEyeZ = 0.50, kEyeSize = 0.17;
const double kBrowY = -0.27, kBrowSize = 0.13;
const double kEarX = -0.06, kEarY = 0.08, kEarSize = 0.27;
const double kNoseX = 0.94, kNoseY = 0.14, kNoseOut = 0.22;   // nose tip beyond the sphere
const double kCapLine = -0.42;     // a cap covers the head above this height
const double kHairLine = -0.30;    // bare hair reaches down the forehead to here

Paint PaintHead(const HeadFrame& f, const Costume& costume, Vec p, double lit)
{
    HeadPoint h = ToHead(f, p);
    double light = lit - 0.62;
    Paint skin = {kRampSkin, 0.68 + 0.5 * light};
    Paint hair = {kRampBrown, 0.16 + 0.35 * light};
    Paint cover = {costume.cover, 0.56 + 0.6 * light};
    if (!h.onSphere) return (costume.woman && h.qx < 0.8) ? cover : skin;   // covering rim or nose
    if (costume.woman) {
        double fy = (h.y - 0.12) / 0.60, fz = h.z / 0.70;
        if (!(h.x > 0.28 && fy * fy + fz * fz < 1.0)) return cover;
    }
    for (int side = -1; side <= 1; side += 2) {
        if (Distance3(h, kEyeX, kEyeY, kEyeZ * side) < kEyeSize) return {kRampBrown, 0.04};
        if (!costume.woman && Distance3(h, kEyeX + 0.04, kBrowY, kEyeZ * side) < kBrowSize) return hair;
    }
    if (costume.woman) return skin;
    if (costume.cap && h.y < kCapLine) return {kRampGreyLight, 0.86 + 0.45 * light};
    for (int side = -1; side <= 1; side += 2) {
        if (Distance3(h, kEarX, kEarY, side) < kEarSize) return {kRampSkin, 0.52 + 0.4 * light};
    }
    if (costume.beard) {
        bool chin = h.y > 0.42 && h.x > 0.0;
        bool jaw = h.y > 0.22 && h.x > -0.10 && h.x < 0.22;
        bool lip = h.y > 0.28 && h.y < 0.36 && h.x > 0.72;
        if (chin || jaw || lip) return {kRampBrown, 0.36 + 0.4 * light};
    }
    if (h.y < kHairLine && !costume.cap) return hair;
    // The hair comes down to the nape at the back and to the sideburns in front of the ear.
    double behind = std::max(0.0, std::min(1.0, -h.x / 0.6));
    if (h.x < 0.04 && h.y < 0.24 + 0.36 * behind) return hair;
    return skin;
}

// --- building the shapes --------------------------------------------------------------

Layer SkinLayer(double shade)
{
    Layer layer = MakeLayer(kRampSkin, shade);
    layer.roundness = 2.0;
    layer.relief = 0.5;
    layer.outlineShade = 0.12;
    return layer;
}

void AddHand(Layer& layer, const Skeleton& s, int side)
{
    Vec w = s.wrist[side];
    Vec tip = s.fingertips[side];
    Vec along = Normalised(tip - w);
    double length = Length(tip - w);
    double palm = length * kPalmLength / kHandLengthFull;
    Vec knuckles = w + along * palm;
    Vec across = {-along.y, along.x};   // towards the back of a hanging hand's palm
    layer.parts.push_back(Capsule(w, knuckles, 2.1, 2.3));
    switch (s.shape[side]) {
    case kHandOpen:
        layer.parts.push_back(Capsule(knuckles, tip, 1.9, 1.25));
        layer.parts.push_back(Capsule(w + along * 1.4 + across * (-1.3), w + along * 3.8 + across * (-2.7), 1.0, 0.9));
        break;
    case kHandPointing:
        layer.parts.push_back(Capsule(knuckles - along * 0.5, knuckles + along * 0.9 + across * 1.3, 2.1, 1.7));
        // The index finger stretched and lifted well clear of the hand, so that it shows.
        layer.parts.push_back(Capsule(knuckles, knuckles + Rotate(along, 42) * 7.0, 1.25, 1.0));
        break;
    case kHandCupped:
        layer.parts.push_back(Capsule(knuckles, tip, 1.9, 1.25));
        layer.parts.push_back(Capsule(tip, tip + Rotate(along, 60) * 1.8, 1.25, 1.0));
        break;
    }
}

Layer Sleeve(const Costume& c, double shade)
{
    Layer layer = MakeLayer(c.robe, shade);
    layer.roundness = 2.4;
    layer.relief = 0.55;
    return layer;
}

void AddUpperSleeve(Layer& layer, const Skeleton& s, int side)
{
    layer.parts.push_back(Capsule(s.shoulder, s.elbow[side], 4.4, 3.5));
}

void AddLowerSleeve(Layer& layer, const Skeleton& s, int side)
{
    layer.parts.push_back(Capsule(s.elbow[side], s.wrist[side] - Normalised(s.wrist[side] - s.elbow[side]) * 0.4, 3.5,
                                  3.1));
}

void AddFoot(Layer& layer, const Skeleton& s, int side)
{
    layer.parts.push_back(Capsule(s.heel[side], s.toe[side], kHeelRadius, kToeRadius));
    layer.parts.push_back(Capsule(s.ankle[side], Lerp(s.heel[side], s.toe[side], 0.45), 2.4, 2.3));
}

Layer RobeLayer(const Skeleton& s, const Costume& c)
{
    Layer robe = MakeLayer(c.robe, c.robeShade);
    robe.roundness = 4.5;
    robe.relief = 0.55;
    Vec up = Normalised(s.neckBase - s.hip);
    Vec fwd = Rotate(up, -90);   // the trunk's forward direction
    double bulk = c.woman ? 1.1 : 1.0;
    robe.parts.push_back(Capsule(s.hip + up * 1.5 - fwd * 0.6, s.neckBase - up * 6.5, 8.9 * bulk, 8.4));
    robe.parts.push_back(Ellipse(s.hip + up * 19.0 + fwd * 1.0, 9.4, 10.0, Degrees(std::atan2(-fwd.y, fwd.x))));
    robe.parts.push_back(Capsule(s.shoulder - fwd * 0.8, s.neckBase - up * 1.2, 5.4, 3.8));
    for (int side = 0; side < 2; ++side) {
        Vec knee = s.knee[side], ankle = s.ankle[side];
        Vec thighDir = Normalised(knee - s.hip), shinDir = Normalised(ankle - knee);
        double straight = std::max(0.0, Dot(thighDir, shinDir));   // 1 for a straight leg
        double upright = std::max(0.0, shinDir.y);                  // 1 for a shin straight down
        double kneeWidth = (5.8 + 2.2 * straight * straight) * bulk;
        robe.parts.push_back(Capsule(s.hip, knee, 8.6 * bulk, kneeWidth));
        // The hem: above the ankle for a long shirt, down to the floor for a dress.
        Vec hem = ankle + shinDir * ((c.woman ? 3.0 : -0.8) * upright + 0.8 * (1 - upright));
        double hemWidth = (5.2 + c.hemFlare * upright * upright) * bulk;
        robe.parts.push_back(Band(knee, hem, kneeWidth, hemWidth, 0.8));
    }
    return robe;
}

Layer HeadLayer(const Skeleton& s, const Costume& costume)
{
    HeadFrame f = MakeHeadFrame(s);
    Layer head = MakeLayer(kRampSkin, 0.6);
    head.roundness = 4.5;
    head.relief = 0.5;
    head.outlineShade = 0.1;
    head.parts.push_back(Ellipse(s.headCentre, kHeadRadiusX, kHeadRadiusY, -s.headLean));
    if (ViewDepth(f, kNoseX, 0) > -0.2) {
        Vec base = FromHead(f, kNoseX - 0.15, kNoseY - 0.14, 0);
        Vec tip = FromHead(f, kNoseX + kNoseOut, kNoseY, 0);
        head.parts.push_back(Capsule(base, tip, 1.35, 0.95));
    }
    if (costume.woman) {
        // The covering stands a little proud of the head behind and above the face.
        head.parts.push_back(Ellipse(s.headCentre - f.forward * 1.1 + f.up * 0.5, kHeadRadiusX + 0.8,
                                     kHeadRadiusY + 0.7, -s.headLean));
    }
    head.painter = [f, costume](Vec p, double, double lit) { return PaintHead(f, costume, p, lit); };
    return head;
}

// The woman's head covering where it falls over the neck, shoulders and chest.
Layer DrapeLayer(const Skeleton& s, const Costume& c)
{
    Vec up = Normalised(s.neckBase - s.hip);
    Vec fwd = Rotate(up, -90);
    Vec n = s.neckBase;
    Vec headFwd = Direction(90.0 - s.headLean), headUp = Direction(180.0 - s.headLean);
    Layer drape = MakeLayer(c.cover, 0.52);
    drape.roundness = 3.5;
    std::vector<Vec> points = {
        s.headCentre - headFwd * 6.6 + headUp * 2.5,
        n + fwd * -10.8 + up * -2.0,
        n + fwd * -10.4 + up * -12.0,
        n + fwd * -3.0 + up * -18.0,
        n + fwd * 6.0 + up * -16.5,
        n + fwd * 9.6 + up * -11.0,
        n + fwd * 7.6 + up * -1.5,
        s.headCentre + headFwd * 2.4 - headUp * 6.6,
    };
    drape.parts.push_back(Polygon(points, 1.4));
    return drape;
}

}  // namespace

Skeleton PoseSkeleton(const Pose& pose, Vec hip)
{
    Skeleton s = {};
    s.hip = hip;
    Vec up = TrunkUp(pose.trunk), fwd = TrunkForward(pose.trunk);
    s.neckBase = hip + up * kTrunkLength;
    s.shoulder = s.neckBase - up * kShoulderDrop - fwd * 1.0;
    s.headLean = pose.trunk + pose.neck;
    s.yaw = pose.yaw;
    Vec headUp = Direction(180.0 - s.headLean), headFwd = Direction(90.0 - s.headLean);
    s.headCentre = s.neckBase + headUp * (kNeckLength + kHeadRadiusY * 0.8) + headFwd * 0.8;
    for (int side = 0; side < 2; ++side) {
        s.knee[side] = hip + Direction(pose.thigh[side]) * kThighLength;
        s.ankle[side] = s.knee[side] + Direction(pose.shin[side]) * kShinLength;
        Vec along = Direction(pose.foot[side]);
        Vec sole = Direction(pose.foot[side] - 90.0);
        s.heel[side] = s.ankle[side] + sole * (kAnkleHeight - kHeelRadius + 0.6) - along * kHeelBack;
        s.toe[side] = s.ankle[side] + sole * (kAnkleHeight - kToeRadius) + along * (kFootLength - kHeelBack);
        PlaceArm(s, pose, side);
    }
    return s;
}

Skeleton PlaceOnFloor(const Pose& pose, double floorY, double toeX)
{
    Skeleton s = PoseSkeleton(pose, {0, 0});
    double lowest = EllipseBottom(s.headCentre, kHeadRadiusX, kHeadRadiusY, -s.headLean);
    for (int side = 0; side < 2; ++side) {
        lowest = std::max(lowest, s.knee[side].y + kKneeRadius);
        lowest = std::max(lowest, s.toe[side].y + kToeRadius);
        lowest = std::max(lowest, s.heel[side].y + kHeelRadius);
    }
    Translate(s, {toeX - s.toe[0].x, floorY - lowest});
    return s;
}

void AimArm(Pose* pose, const Skeleton& s, int side, Vec target)
{
    Vec v = target - s.shoulder;
    pose->arm[side].angle = Degrees(std::atan2(v.x, v.y)) + pose->trunk;
    pose->arm[side].reach = Length(v) / (kUpperArmLength + kForearmLength);
}

Pose BlendPose(const Pose& a, const Pose& b, double t)
{
    Pose r;
    r.trunk = Mix(a.trunk, b.trunk, t);
    r.neck = Mix(a.neck, b.neck, t);
    r.yaw = Mix(a.yaw, b.yaw, t);
    for (int i = 0; i < 2; ++i) {
        r.thigh[i] = Mix(a.thigh[i], b.thigh[i], t);
        r.shin[i] = Mix(a.shin[i], b.shin[i], t);
        r.foot[i] = Mix(a.foot[i], b.foot[i], t);
        r.arm[i] = BlendArm(a.arm[i], b.arm[i], t);
    }
    return r;
}

std::vector<Layer> FigureLayers(const Skeleton& s, const Costume& c)
{
    std::vector<Layer> layers;
    Layer nearHand = SkinLayer(0.64);
    AddHand(nearHand, s, 0);
    layers.push_back(nearHand);
    Layer nearForearm = Sleeve(c, c.robeShade + 0.07);
    AddLowerSleeve(nearForearm, s, 0);
    layers.push_back(nearForearm);
    layers.push_back(HeadLayer(s, c));
    if (c.woman) layers.push_back(DrapeLayer(s, c));
    Layer nearUpperArm = Sleeve(c, c.robeShade + 0.07);
    AddUpperSleeve(nearUpperArm, s, 0);
    layers.push_back(nearUpperArm);
    Layer neck = SkinLayer(0.5);
    neck.parts.push_back(Capsule(s.neckBase - Normalised(s.neckBase - s.hip) * 2.0, s.headCentre, 3.0, 3.0));
    layers.push_back(neck);
    layers.push_back(RobeLayer(s, c));
    Layer nearFoot = SkinLayer(0.62);
    AddFoot(nearFoot, s, 0);
    layers.push_back(nearFoot);
    Layer farFoot = SkinLayer(0.62 - kFarShadeDrop);
    AddFoot(farFoot, s, 1);
    layers.push_back(farFoot);
    Layer farHand = SkinLayer(0.64 - kFarShadeDrop);
    AddHand(farHand, s, 1);
    layers.push_back(farHand);
    Layer farSleeve = Sleeve(c, c.robeShade - kFarShadeDrop);
    AddUpperSleeve(farSleeve, s, 1);
    AddLowerSleeve(farSleeve, s, 1);
    layers.push_back(farSleeve);
    return layers;
}

void FloorFootprint(const Skeleton& s, double floorY, double* left, double* right)
{
    double lo = 1e9, hi = -1e9;
    Vec points[] = {s.toe[0], s.toe[1], s.heel[0], s.heel[1], s.knee[0], s.knee[1], s.headCentre,
                    s.fingertips[0], s.fingertips[1], s.hip};
    for (Vec p : points) {
        if (p.y > floorY - 12.0) {
            lo = std::min(lo, p.x);
            hi = std::max(hi, p.x);
        }
    }
    if (lo > hi) lo = hi = s.toe[0].x;
    *left = lo;
    *right = hi;
}
