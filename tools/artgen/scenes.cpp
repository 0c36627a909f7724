#include "tools/artgen/scenes.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/poses.h"

namespace {

// --- the room: wall, floor and prayer mat -------------------------------------------

const double kWallBottom = 93.0;   // pixels: where the floor begins
// The mat in perspective: its far edge at y 98 runs from x 16 to 107, its near edge at
// y 117 from x 7 to 114.
const double kMatFarY = 98.0, kMatNearY = 117.0;
const double kMatFarLeft = 16.0, kMatFarRight = 107.0, kMatNearLeft = 7.0, kMatNearRight = 114.0;
const double kFigureFloorPixel = 107.0;   // pixels: the line the figure rests on
const double kRoomScale = kFigureFloorPixel / kRoomFloorY;

struct Shadow {
    double centreX, halfWidth;   // pixels; halfWidth 0 for none
    double centreY, halfHeight;
};

// Position on the mat: u along it (0 far end at the back, 1 at the front), v across (0
// far edge, 1 near edge). False off the mat.
bool MatCoordinates(Vec p, double* u, double* v)
{
    double across = (p.y - kMatFarY) / (kMatNearY - kMatFarY);
    if (across < 0 || across > 1) return false;
    double left = kMatFarLeft + (kMatNearLeft - kMatFarLeft) * across;
    double right = kMatFarRight + (kMatNearRight - kMatFarRight) * across;
    double along = (p.x - left) / (right - left);
    if (along < 0 || along > 1) return false;
    *u = along;
    *v = across;
    return true;
}

Paint MatPaint(double u, double v, double length)
{
    double du = std::min(u, 1 - u) * length;   // pixels from the nearest end
    double dv = std::min(v, 1 - v) * (kMatNearY - kMatFarY);
    if (du < 2.2 || dv < 1.6) return {kRampGold, 0.62 - 0.12 * v};            // outer border
    if (du < 3.4 || dv < 2.8) return {kRampMatRed, 0.30};                      // dark band
    if (du < 4.3 || dv < 3.6) return {kRampGold, 0.50};                        // inner line
    // The arch of the niche at the front end, pointing the way of prayer.
    double archBase = 0.80, archDepth = 0.13, w = (v - 0.5) / 0.34;
    if (u > archBase && w * w < 1) {
        double edge = archBase + archDepth * std::sqrt(1 - w * w) * (1 - 0.35 * std::fabs(w));
        if (u < edge - 0.012) return {kRampMatRed, 0.36};
        if (u < edge + 0.012) return {kRampGold, 0.55};
    }
    // A small lozenge pattern over the field.
    double a = std::fabs(std::fmod(u * length / 7.0 + 100.0, 1.0) - 0.5) + std::fabs(std::fmod(v * 3.0 + 100.0, 1.0) - 0.5);
    if (a < 0.16 && u < 0.78) return {kRampMatRed, 0.62};
    return {kRampMatRed, 0.50 + 0.08 * (1 - v)};
}

Paint RoomPaint(Vec p, const Shadow& shadow)
{
    Paint paint;
    double u, v;
    if (MatCoordinates(p, &u, &v)) {
        paint = MatPaint(u, v, kMatNearRight - kMatNearLeft);
    } else if (p.y >= kWallBottom) {
        // Floorboards, lighter towards the viewer.
        double board = std::fmod(p.y - kWallBottom, 6.5);
        paint = {kRampWood, 0.42 + 0.012 * (p.y - kWallBottom) - (board < 0.8 ? 0.10 : 0.0)};
    } else if (p.y >= kWallBottom - 2.5) {
        paint = {kRampWood, 0.30};   // skirting board
    } else {
        paint = {kRampWall, 0.80};
    }
    if (shadow.halfWidth > 0 && p.y >= kWallBottom) {
        double dx = (p.x - shadow.centreX) / shadow.halfWidth, dy = (p.y - shadow.centreY) / shadow.halfHeight;
        double r2 = dx * dx + dy * dy;
        if (r2 < 1) paint.shade -= 0.22 * (1 - r2);
    }
    return paint;
}

// --- the posture pictures' card --------------------------------------------------------

const double kCardBorder = 3.0;   // pixels

Paint CardPaint(Vec p, double floorPixel)
{
    double edge = std::min(std::min(p.x, kArtFrameSide - p.x), std::min(p.y, kArtFrameSide - p.y));
    if (edge < 1.2) return {kRampOlive, 0.28};
    if (edge < kCardBorder) return {kRampGold, 0.70};
    if (edge < kCardBorder + 0.9) return {kRampOlive, 0.38};
    if (p.y > floorPixel) {
        double depth = (p.y - floorPixel) / (kArtFrameSide - floorPixel);
        if (p.y < floorPixel + 1.2) return {kRampMatRed, 0.30};
        return {kRampMatRed, 0.48 + 0.1 * depth};
    }
    return {kRampCard, 0.86};
}

// The card's border stays in front of whatever the picture shows at its edges.
IndexImage OnCard(const std::vector<Layer>& layers, const Camera& camera, double floorPixel)
{
    Backdrop card = [floorPixel](Vec p) { return CardPaint(p, floorPixel); };
    IndexImage picture = RenderPicture(layers, card, camera, kArtFrameSide, kArtFrameSide);
    IndexImage border = RenderPicture({}, card, camera, kArtFrameSide, kArtFrameSide);
    const int band = int(std::ceil(kCardBorder + 0.9));
    for (int y = 0; y < kArtFrameSide; ++y)
        for (int x = 0; x < kArtFrameSide; ++x)
            if (x < band || y < band || x >= kArtFrameSide - band || y >= kArtFrameSide - band)
                picture.pixels[size_t(y) * kArtFrameSide + x] = border.pixels[size_t(y) * kArtFrameSide + x];
    return picture;
}

// --- drawing a posed figure ------------------------------------------------------------

Costume ManCostume()
{
    Costume c = {};
    c.robe = kRampBlue;
    c.robeShade = 0.62;
    c.hemFlare = 3.2;
    c.beard = true;
    c.cap = true;
    return c;
}

Costume WomanCostume()
{
    Costume c = {};
    c.robe = kRampViolet;
    c.robeShade = 0.52;
    c.hemFlare = 8.0;
    c.woman = true;
    c.cover = kRampRose;
    return c;
}

IndexImage RoomPicture(const Pose& pose)
{
    Skeleton s = PlaceOnFloor(pose, kRoomFloorY, kRoomToeX);
    double left, right;
    FloorFootprint(s, kRoomFloorY, &left, &right);
    Shadow shadow = {0.5 * (left + right) * kRoomScale, 0.5 * (right - left) * kRoomScale + 7.0,
                     kFigureFloorPixel + 0.5, 4.2};
    Camera camera = {{0, 0}, kRoomScale};
    return RenderPicture(FigureLayers(s, ManCostume()), [shadow](Vec p) { return RoomPaint(p, shadow); }, camera,
                         kArtFrameSide, kArtFrameSide);
}

// Bounds of the skeleton's joints, widened by the body's thickness.
void FigureBounds(const Skeleton& s, double* minX, double* maxX, double* minY)
{
    double lo = 1e9, hi = -1e9, top = 1e9;
    for (int i = 0; i < 2; ++i) {
        Vec points[] = {s.toe[i], s.heel[i], s.knee[i], s.fingertips[i], s.elbow[i], s.wrist[i]};
        for (Vec p : points) {
            lo = std::min(lo, p.x);
            hi = std::max(hi, p.x);
            top = std::min(top, p.y);
        }
    }
    lo = std::min(lo, s.hip.x - 9.0);
    hi = std::max(hi, s.headCentre.x + kHeadRadiusX + 1.5);
    top = std::min(top, s.headCentre.y - kHeadRadiusY);
    *minX = lo;
    *maxX = hi;
    *minY = top;
}

// A posture picture: the figure on the card, centred, scaled to fit its height.
const double kCardFloorPixel = 104.0;
IndexImage CardPicture(const Pose& pose, const Costume& costume, double scale)
{
    Skeleton s = PlaceOnFloor(pose, kRoomFloorY, kRoomToeX);
    double minX, maxX, minY;
    FigureBounds(s, &minX, &maxX, &minY);
    double centreX = 0.5 * (minX + maxX);
    Camera camera = {{centreX - 60.0 / scale, kRoomFloorY - kCardFloorPixel / scale}, scale};
    return OnCard(FigureLayers(s, costume), camera, kCardFloorPixel);
}

// The supplication seen close: head, chest and cupped hands.
IndexImage SupplicationCloseUp(const Costume& costume)
{
    Pose pose = SupplicationPose();
    Skeleton s = PlaceOnFloor(pose, kRoomFloorY, kRoomToeX);
    const double scale = 1.75;
    Vec focus = Lerp(s.headCentre, s.wrist[0], 0.5) + Vec{0.0, 3.0};
    Camera camera = {{focus.x - 60.0 / scale, focus.y - 60.0 / scale}, scale};
    return OnCard(FigureLayers(s, costume), camera, 1e9);
}

// Sitting with the head turned to the right, as the greeting of peace is said.
Pose GreetingPose(Pose sitting)
{
    sitting.yaw = -78;
    return sitting;
}

}  // namespace

// The posture pictures: the man's (robe and cap) and the woman's (dress to the feet,
// head covered), each in its own form. Records 25..33 and the five records the figure
// does not need (see figure_frames.h) hold them.
IndexImage DrawArtFrame(int k)
{
    const double kCardScale = 0.9;
    switch (k) {
    case 5: return CardPicture(BowPose(), ManCostume(), kCardScale);
    case 11: return CardPicture(WomanBowPose(), WomanCostume(), kCardScale);
    case 25: return CardPicture(HandsRaisedPose(false), ManCostume(), kCardScale);
    case 26: return CardPicture(HandsFoldedPose(false), ManCostume(), kCardScale);
    case 27: return CardPicture(SittingPose(true), ManCostume(), 1.05);
    case 28: return CardPicture(ProstrationPose(), ManCostume(), 1.0);
    case 29: return CardPicture(WomanProstrationPose(), WomanCostume(), 1.0);
    case 30: return SupplicationCloseUp(ManCostume());
    case 31: return CardPicture(HandsRaisedPose(true), WomanCostume(), kCardScale);
    case 32: return CardPicture(HandsFoldedPose(true), WomanCostume(), kCardScale);
    case 33: return CardPicture(WomanSittingPose(true), WomanCostume(), 1.05);
    case 34: return CardPicture(GreetingPose(SittingPose(false)), ManCostume(), 1.05);
    case 36: return CardPicture(GreetingPose(WomanSittingPose(false)), WomanCostume(), 1.05);
    case 38: return SupplicationCloseUp(WomanCostume());
    default: return RoomPicture(AnimationFramePose(k));
    }
}

IndexImage DrawFigurePicture(int k) { return RoomPicture(AnimationFramePose(k)); }

std::vector<IndexImage> DrawArtFrames()
{
    std::vector<IndexImage> frames;
    for (int k = 0; k < kArtFrameCount; ++k) frames.push_back(DrawArtFrame(k));
    return frames;
}
