#include "tools/artgen/poses.h"

#include <cmath>

namespace {

ArmPose Hanging(double angle)
{
    return {angle, 0.985, angle * 0.5, 1.0, 1.0, kHandOpen};
}

Pose Upright()
{
    Pose p = {};
    p.thigh[0] = 0;
    p.thigh[1] = -2;
    p.shin[0] = 0;
    p.shin[1] = -2;
    p.foot[0] = p.foot[1] = 90;
    p.arm[0] = Hanging(3);
    p.arm[1] = Hanging(-3);
    return p;
}

// Finds x in [low, high] where f changes sign, by halving (f increasing or decreasing).
template <typename F>
double SolveBetween(double low, double high, F f)
{
    bool risingAtLow = f(low) < 0;
    for (int i = 0; i < 60; ++i) {
        double middle = 0.5 * (low + high);
        if ((f(middle) < 0) == risingAtLow) low = middle; else high = middle;
    }
    return 0.5 * (low + high);
}

// The lowest point of the head below the lowest point of the knees (scene units; > 0
// when the head goes lower).
double HeadBelowKnees(const Pose& pose)
{
    Skeleton s = PoseSkeleton(pose, {0, 0});
    double r = pose.trunk + pose.neck;
    double angle = -r * 3.14159265358979323846 / 180.0;
    double head = s.headCentre.y + std::sqrt(kHeadRadiusX * kHeadRadiusX * std::sin(angle) * std::sin(angle) +
                                             kHeadRadiusY * kHeadRadiusY * std::cos(angle) * std::cos(angle));
    return head - (s.knee[0].y + kKneeRadius);
}

// Point at fraction t along the near thigh, lifted above it.
Vec OnThigh(const Skeleton& s, double t, double lift)
{
    Vec along = s.knee[0] - s.hip;
    Vec above = Rotate(Normalised(along), 90);   // towards the upper side of a forward thigh
    return s.hip + along * t + above * lift;
}

}  // namespace

Pose StandingPose() { return Upright(); }

Pose HandsFoldedPose(bool woman)
{
    Pose p = Upright();
    Skeleton s = PoseSkeleton(p, {0, 0});
    Vec chest = s.shoulder + Vec{7.6, woman ? 6.5 : 10.5};
    AimArm(&p, s, 0, chest);
    AimArm(&p, s, 1, chest + Vec{0.8, -1.6});
    for (int i = 0; i < 2; ++i) {
        p.arm[i].hand = 125;
        p.arm[i].handLength = 0.62;
        p.arm[i].elbowOut = 1;
        p.arm[i].foreScale = 0.55;   // the forearms lie across the body
    }
    return p;
}

Pose HandsRaisedPose(bool woman)
{
    Pose p = Upright();
    Skeleton s = PoseSkeleton(p, {0, 0});
    Vec wrist = woman ? s.shoulder + Vec{6.2, 2.0} : s.headCentre + Vec{1.0, 6.2};
    AimArm(&p, s, 0, wrist);
    AimArm(&p, s, 1, wrist + Vec{1.2, -0.6});
    for (int i = 0; i < 2; ++i) {
        p.arm[i].hand = 176;
        p.arm[i].handLength = 1.0;
        p.arm[i].elbowOut = 1;
        p.arm[i].upperScale = 0.62;   // the elbows come forward and out to the sides
        p.arm[i].foreScale = 0.92;
    }
    return p;
}

Pose KneelingPose()
{
    Pose p = Upright();
    p.thigh[0] = 2;
    p.thigh[1] = 0;
    p.shin[0] = p.shin[1] = -102;
    p.foot[0] = p.foot[1] = 14;
    p.arm[0] = Hanging(4);
    p.arm[1] = Hanging(-2);
    return p;
}

Pose BowPose()
{
    Pose p = Upright();
    p.trunk = 88;
    p.neck = 4;
    p.thigh[0] = 6;
    p.thigh[1] = 4;
    p.shin[0] = -3;
    p.shin[1] = -5;
    Skeleton s = PoseSkeleton(p, {0, 0});
    AimArm(&p, s, 0, s.knee[0] + Vec{1.0, -2.6});
    AimArm(&p, s, 1, s.knee[1] + Vec{0.4, -2.4});
    for (int i = 0; i < 2; ++i) {
        p.arm[i].hand = 8 + p.trunk;
        p.arm[i].handLength = 1.0;
        p.arm[i].elbowOut = 1;
    }
    return p;
}

Pose WomanBowPose()
{
    Pose p = Upright();
    p.trunk = 62;
    p.neck = 10;
    p.thigh[0] = 14;
    p.thigh[1] = 12;
    p.shin[0] = -10;
    p.shin[1] = -12;
    Skeleton s = PoseSkeleton(p, {0, 0});
    AimArm(&p, s, 0, s.knee[0] + Vec{-1.0, -3.4});
    AimArm(&p, s, 1, s.knee[1] + Vec{-1.6, -3.2});
    for (int i = 0; i < 2; ++i) {
        p.arm[i].hand = 4 + p.trunk;
        p.arm[i].handLength = 1.0;
        p.arm[i].elbowOut = 1;
    }
    return p;
}

// A prostration: the trunk lowered until the forehead reaches the floor, the palms flat
// beside the head. How it is gathered differs between the man's and the woman's.
namespace {

struct ProstrationForm {
    double thigh;        // degrees: thighs forward from the kneeling (more: belly nearer them)
    double neck;         // degrees
    double trunkLimit;   // degrees: the most the trunk may lean in the search
    double palmBack;     // scene units from the head's centre back to the near palm
    double palmLift;     // scene units of the palm above the floor line
    double elbowOut;     // -1: elbows lifted from the floor, +1: forearms down by the body
};

Pose Prostration(const ProstrationForm& form)
{
    Pose p = KneelingPose();
    p.thigh[0] = form.thigh;
    p.thigh[1] = form.thigh - 2;
    p.neck = form.neck;
    p.trunk = SolveBetween(95.0, form.trunkLimit, [p](double trunk) {
        Pose q = p;
        q.trunk = trunk;
        return HeadBelowKnees(q);
    });
    Skeleton s = PlaceOnFloor(p, kRoomFloorY, kRoomToeX);
    for (int i = 0; i < 2; ++i) {
        Vec palm = {s.headCentre.x - form.palmBack + (form.elbowOut < 0 ? 1.2 : 1.0) * i, kRoomFloorY - form.palmLift};
        AimArm(&p, s, i, palm);
        p.arm[i].hand = 90 + p.trunk;
        p.arm[i].handLength = 1.0;
        p.arm[i].elbowOut = form.elbowOut;
    }
    return p;
}

}  // namespace

// Palms flat on the floor beside the head, fingers forward, elbows lifted.
Pose ProstrationPose() { return Prostration({12, 28, 150.0, 3.5, 2.2, -1}); }

// Gathered: the belly on the thighs, the forearms laid on the floor close to the body.
Pose WomanProstrationPose() { return Prostration({34, 30, 160.0, 5.5, 1.8, 1}); }

Pose SittingPose(bool pointing)
{
    Pose p = Upright();
    p.trunk = 3;
    p.thigh[0] = 80;
    p.thigh[1] = 78;
    p.shin[0] = -93;
    p.shin[1] = -100;
    p.foot[0] = -88;   // the near foot lies flat, sole up, under the seat
    p.foot[1] = 14;    // the far one stands on its toes
    Skeleton s = PoseSkeleton(p, {0, 0});
    AimArm(&p, s, 0, OnThigh(s, 0.62, 6.5));
    AimArm(&p, s, 1, OnThigh(s, 0.66, 7.5));
    for (int i = 0; i < 2; ++i) {
        p.arm[i].hand = 86 + p.trunk;
        p.arm[i].handLength = 1.0;
        p.arm[i].elbowOut = 1;
    }
    if (pointing) p.arm[1].shape = kHandPointing;
    return p;
}

Pose WomanSittingPose(bool pointing)
{
    Pose p = SittingPose(pointing);
    p.trunk = 1;
    p.foot[1] = -88;   // both feet laid flat, drawn out under her
    p.shin[0] = -96;
    p.shin[1] = -98;
    Skeleton s = PoseSkeleton(p, {0, 0});
    AimArm(&p, s, 0, OnThigh(s, 0.72, 6.0));
    AimArm(&p, s, 1, OnThigh(s, 0.76, 7.0));
    return p;
}

Pose SupplicationPose()
{
    Pose p = SittingPose(false);
    p.neck = 8;
    Skeleton s = PoseSkeleton(p, {0, 0});
    Vec palms = s.shoulder + Vec{13.5, -1.5};
    AimArm(&p, s, 0, palms);
    AimArm(&p, s, 1, palms + Vec{1.4, -0.8});
    for (int i = 0; i < 2; ++i) {
        p.arm[i].hand = 98 + p.trunk;
        p.arm[i].handLength = 1.0;
        p.arm[i].elbowOut = 1;
        p.arm[i].shape = kHandCupped;
    }
    return p;
}

Pose AnimationFramePose(int k)
{
    // The way down from standing bends the knees first, so the in-betweens pass
    // through a half squat rather than folding the shins back under a straight body.
    Pose halfSquat = Upright();
    halfSquat.trunk = 30;
    halfSquat.neck = -6;
    halfSquat.thigh[0] = 56;
    halfSquat.thigh[1] = 54;
    halfSquat.shin[0] = -26;
    halfSquat.shin[1] = -28;
    halfSquat.foot[0] = halfSquat.foot[1] = 70;
    halfSquat.arm[0] = Hanging(10);
    halfSquat.arm[1] = Hanging(4);

    if (k == 0 || k == 5) return StandingPose();
    if (k >= 1 && k <= 2) return BlendPose(StandingPose(), halfSquat, k / 2.0);
    if (k == 3) return BlendPose(halfSquat, KneelingPose(), 0.5);
    if (k == 4 || k == 11) return KneelingPose();
    if (k >= 6 && k <= 9) return BlendPose(StandingPose(), BowPose(), (k - 5) / 4.0);
    if (k == 10) return SittingPose(false);
    if (k >= 12 && k <= 17) return BlendPose(KneelingPose(), ProstrationPose(), (k - 11) / 6.0);
    if (k >= 18 && k <= 24) return BlendPose(HandsFoldedPose(false), HandsRaisedPose(false), (k - 18) / 6.0);
    if (k >= 34 && k <= 37) {
        static const double kYaw[4] = {40, 78, -40, -78};   // left half, left, right half, right
        Pose p = SittingPose(false);
        p.yaw = kYaw[k - 34];
        return p;
    }
    if (k >= 38 && k <= 43) return BlendPose(SittingPose(false), SupplicationPose(), (k - 38) / 5.0);
    return StandingPose();
}
