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

// Worn in the pictures shown beside the man and the woman alike: a plain garment down
// to the feet and a light covering over the head and shoulders, no beard, so that the
// same picture is right for either.
Costume NeutralCostume()
{
    Costume c = {};
    c.robe = kRampSand;
    c.robeShade = 0.58;
    c.hemFlare = 5.0;
    c.woman = true;
    c.cover = kRampGreen;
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
IndexImage SupplicationCloseUp()
{
    Pose pose = SupplicationPose();
    Skeleton s = PlaceOnFloor(pose, kRoomFloorY, kRoomToeX);
    const double scale = 1.75;
    Vec focus = Lerp(s.headCentre, s.wrist[0], 0.5) + Vec{0.0, 3.0};
    Camera camera = {{focus.x - 60.0 / scale, focus.y - 60.0 / scale}, scale};
    return OnCard(FigureLayers(s, NeutralCostume()), camera, 1e9);
}

Layer CloseUpLayer(Ramp ramp, double shade, double roundness)
{
    Layer layer = MakeLayer(ramp, shade);
    layer.roundness = roundness;
    layer.outline = 1.0;
    layer.outlineShade = 0.1;
    return layer;
}

// The right hand resting on the thigh in the sitting, seen large from the side: the
// back of the hand on the thigh, the middle, ring and little fingers curled over its
// top towards the knee, the thumb along them and the index finger stretched and lifted.
IndexImage PointingHandCloseUp()
{
    Costume costume = NeutralCostume();
    const double thighTop = 74.0;   // pixels: upper side of the thigh under the hand
    const Vec wrist = {34, thighTop - 9.0};
    const Vec knuckles = {62, thighTop - 8.0};
    std::vector<Layer> layers;

    Layer index = CloseUpLayer(kRampSkin, 0.66, 3.0);
    Vec indexDir = Normalised(Vec{1.0, -0.48});
    Vec indexBase = knuckles + Vec{1.0, -2.0};
    index.parts.push_back(Capsule(indexBase, indexBase + indexDir * 13.0, 3.6, 3.1));
    index.parts.push_back(Capsule(indexBase + indexDir * 13.0, indexBase + indexDir * 25.0, 3.1, 2.5));
    Layer thumb = CloseUpLayer(kRampSkin, 0.72, 3.0);
    Vec thumbBase = wrist + Vec{15.0, 3.5};
    Vec thumbDir = Normalised(Vec{1.0, 0.22});
    thumb.parts.push_back(Capsule(thumbBase, thumbBase + thumbDir * 8.0, 3.6, 3.1));
    thumb.parts.push_back(Capsule(thumbBase + thumbDir * 8.0, thumbBase + thumbDir * 12.5, 3.1, 2.7));
    // Each curled finger: from its knuckle over and down onto the thigh.
    std::vector<Layer> curled;
    for (int f = 0; f < 3; ++f) {
        Layer finger = CloseUpLayer(kRampSkin, 0.62 - 0.06 * f, 2.5);
        Vec base = knuckles + Vec{-2.0 - 2.2 * f, 1.0 + 0.6 * f};
        Vec bend = base + Vec{5.0 - 0.6 * f, 3.2};
        finger.parts.push_back(Capsule(base, bend, 3.7, 3.3));
        finger.parts.push_back(Capsule(bend, bend + Vec{-3.6, 4.4 - 0.4 * f}, 3.2, 2.8));
        curled.push_back(finger);
    }
    Layer hand = CloseUpLayer(kRampSkin, 0.64, 7.0);
    hand.parts.push_back(Capsule(wrist, knuckles, 8.0, 7.4));
    Layer sleeve = CloseUpLayer(costume.robe, 0.66, 6.0);
    sleeve.parts.push_back(Capsule({-14, thighTop - 30.0}, wrist + Vec{-2.0, -1.0}, 15.0, 10.5));
    Layer thigh = CloseUpLayer(costume.robe, 0.50, 12.0);
    thigh.parts.push_back(Capsule({-30, thighTop + 22.0}, {96, thighTop + 21.0}, 22.0, 21.5));
    Layer shin = CloseUpLayer(costume.robe, 0.34, 8.0);
    shin.parts.push_back(Capsule({104, thighTop + 33.0}, {-30, thighTop + 44.0}, 13.0, 12.0));

    layers.push_back(index);
    layers.push_back(thumb);
    for (const Layer& finger : curled) layers.push_back(finger);
    layers.push_back(hand);
    layers.push_back(sleeve);
    layers.push_back(thigh);
    layers.push_back(shin);
    Camera camera = {{0, 0}, 1.0};
    return OnCard(layers, camera, 1e9);
}

}  // namespace

IndexImage DrawArtFrame(int k)
{
    const double kCardScale = 0.9;
    switch (k) {
    case 25: return CardPicture(HandsRaisedPose(false), ManCostume(), kCardScale);
    case 26: return CardPicture(HandsFoldedPose(false), ManCostume(), kCardScale);
    case 27: return CardPicture(SittingPose(true), ManCostume(), 1.05);
    case 28: return CardPicture(ProstrationPose(), NeutralCostume(), 1.0);
    case 29: return PointingHandCloseUp();
    case 30: return SupplicationCloseUp();
    case 31: return CardPicture(HandsRaisedPose(true), WomanCostume(), kCardScale);
    case 32: return CardPicture(HandsFoldedPose(true), WomanCostume(), kCardScale);
    case 33: return CardPicture(SittingPose(true), WomanCostume(), 1.05);
    default: return RoomPicture(AnimationFramePose(k));
    }
}

std::vector<IndexImage> DrawArtFrames()
{
    std::vector<IndexImage> frames;
    for (int k = 0; k < kArtFrameCount; ++k) frames.push_back(DrawArtFrame(k));
    return frames;
}
