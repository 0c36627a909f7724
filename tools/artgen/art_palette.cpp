#include "tools/artgen/art_palette.h"

#include <cmath>

namespace {

struct Anchor {
    int entry;
    uint8_t r, g, b;
};

// A ramp: entries first..last, listed from dark to light (first may be the light end).
struct RampSpan {
    int darkest;
    int lightest;
};

const RampSpan kRamps[kRampCount] = {
    {37, 22},     // skin, light at 22
    {38, 53},     // mat red
    {54, 65},     // gold and olive-yellow
    {66, 81},     // blue
    {82, 97},     // violet
    {98, 113},    // green
    {114, 129},   // brown: hair and beard
    {130, 143},   // warm wall
    {144, 155},   // greys 64..240
    {234, 245},   // greys 95..248
    {10, 21},     // greys 4..85
    {156, 171},   // sand
    {172, 187},   // pale blue-grey card
    {188, 203},   // wood
    {204, 219},   // olive green
    {220, 233},   // rose
};

// The 20 colours of the system palette.
const Anchor kSystemColours[] = {
    {0, 0, 0, 0},         {1, 128, 0, 0},       {2, 0, 128, 0},       {3, 128, 128, 0},
    {4, 0, 0, 128},       {5, 128, 0, 128},     {6, 0, 128, 128},     {7, 192, 192, 192},
    {8, 192, 220, 192},   {9, 166, 202, 240},   {246, 255, 251, 240}, {247, 160, 160, 164},
    {248, 128, 128, 128}, {249, 255, 0, 0},     {250, 0, 255, 0},     {251, 255, 255, 0},
    {252, 0, 0, 255},     {253, 255, 0, 255},   {254, 0, 255, 255},   {255, 255, 255, 255},
};

// Dark greys 10..21: levels 4 to 85, closer together at the dark end.
const uint8_t kDarkGreyLevels[12] = {4, 7, 11, 17, 23, 30, 37, 45, 54, 63, 74, 85};

// Colour anchors of the ramps; entries between two anchors are interpolated.
const Anchor kRampAnchors[] = {
    {22, 255, 238, 226}, {26, 239, 214, 198}, {30, 222, 178, 146}, {34, 176, 118, 84}, {37, 104, 60, 40},
    {38, 46, 6, 10},     {45, 150, 26, 32},   {53, 240, 150, 140},
    {54, 58, 44, 8},     {60, 176, 138, 36},  {65, 250, 230, 160},
    {66, 12, 24, 60},    {73, 58, 104, 176},  {81, 214, 230, 252},
    {82, 30, 12, 44},    {89, 112, 64, 150},  {97, 232, 212, 246},
    {98, 6, 36, 28},     {105, 40, 126, 96},  {113, 200, 240, 218},
    {114, 22, 12, 6},    {121, 96, 60, 32},   {129, 214, 180, 140},
    {130, 122, 104, 82}, {136, 196, 180, 154}, {143, 252, 248, 236},
    {156, 50, 42, 24},   {163, 160, 140, 96},  {171, 248, 242, 220},
    {172, 36, 46, 62},   {179, 140, 156, 180}, {187, 240, 245, 252},
    {188, 38, 22, 10},   {195, 130, 84, 46},   {203, 222, 184, 136},
    {204, 26, 34, 8},    {211, 110, 130, 50},  {219, 222, 232, 170},
    {220, 58, 8, 28},    {226, 168, 60, 92},   {233, 252, 208, 218},
};

const int kUnpaintableA = 13;   // byte 0x0D
const int kUnpaintableB = 26;   // byte 0x1A

void Interpolate(ArtPalette* p, const Anchor& a, const Anchor& b)
{
    for (int e = a.entry; e <= b.entry; ++e) {
        double t = b.entry == a.entry ? 0.0 : double(e - a.entry) / double(b.entry - a.entry);
        p->red[e] = uint8_t(std::lround(a.r + (b.r - a.r) * t));
        p->green[e] = uint8_t(std::lround(a.g + (b.g - a.g) * t));
        p->blue[e] = uint8_t(std::lround(a.b + (b.b - a.b) * t));
    }
}

ArtPalette MakePalette()
{
    ArtPalette p = {};
    for (const Anchor& a : kSystemColours) {
        p.red[a.entry] = a.r;
        p.green[a.entry] = a.g;
        p.blue[a.entry] = a.b;
    }
    for (int i = 0; i < 12; ++i) {
        p.red[10 + i] = p.green[10 + i] = p.blue[10 + i] = kDarkGreyLevels[i];
        p.red[144 + i] = p.green[144 + i] = p.blue[144 + i] = uint8_t(64 + 16 * i);
        p.red[234 + i] = p.green[234 + i] = p.blue[234 + i] = uint8_t(std::lround(95 + 153.0 * i / 11.0));
    }
    const int anchorCount = sizeof kRampAnchors / sizeof kRampAnchors[0];
    for (int i = 0; i + 1 < anchorCount; ++i) {
        const Anchor& a = kRampAnchors[i];
        const Anchor& b = kRampAnchors[i + 1];
        if (b.entry > a.entry && b.entry - a.entry <= 8) Interpolate(&p, a, b);
    }
    return p;
}

const ArtPalette& Palette()
{
    static const ArtPalette palette = MakePalette();
    return palette;
}

int RampLength(Ramp ramp)
{
    const RampSpan& span = kRamps[ramp];
    return std::abs(span.lightest - span.darkest) + 1;
}

// Entry of position i (0 = darkest) of a ramp.
int RampEntry(Ramp ramp, int i)
{
    const RampSpan& span = kRamps[ramp];
    return span.lightest > span.darkest ? span.darkest + i : span.darkest - i;
}

}  // namespace

void BuildArtPalette(ArtPalette* palette)
{
    *palette = Palette();
}

bool IsPaintableEntry(int entry)
{
    return entry != kUnpaintableA && entry != kUnpaintableB;
}

Rgb RampColour(Ramp ramp, double s)
{
    const ArtPalette& p = Palette();
    int length = RampLength(ramp);
    if (s < 0) s = 0;
    if (s > 1) s = 1;
    double at = s * (length - 1);
    int i = int(std::floor(at));
    if (i >= length - 1) i = length - 2;
    double t = at - i;
    int a = RampEntry(ramp, i), b = RampEntry(ramp, i + 1);
    return Rgb{p.red[a] + (p.red[b] - p.red[a]) * t, p.green[a] + (p.green[b] - p.green[a]) * t,
               p.blue[a] + (p.blue[b] - p.blue[a]) * t};
}

int NearestEntry(const Rgb& colour, const Ramp* ramps, int rampCount)
{
    // Weights roughly after the eye's sensitivity, so that ties go the way they look.
    const double kRedWeight = 2.0, kGreenWeight = 4.0, kBlueWeight = 3.0;
    const ArtPalette& p = Palette();
    int best = -1;
    double bestDistance = 0;
    for (int r = 0; r < rampCount; ++r) {
        for (int i = 0; i < RampLength(ramps[r]); ++i) {
            int e = RampEntry(ramps[r], i);
            if (!IsPaintableEntry(e)) continue;
            double dr = colour.r - p.red[e], dg = colour.g - p.green[e], db = colour.b - p.blue[e];
            double distance = kRedWeight * dr * dr + kGreenWeight * dg * dg + kBlueWeight * db * db;
            if (best < 0 || distance < bestDistance) {
                best = e;
                bestDistance = distance;
            }
        }
    }
    return best;
}
