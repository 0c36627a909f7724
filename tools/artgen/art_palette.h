// The animation palette: the 20 fixed system colours, grey runs and colour ramps that
// the frames are painted in. A ramp is a run of palette entries from dark to light; the
// painter picks a continuous shade along a ramp and the quantiser maps averaged colours
// back to entries of the ramps involved. Entries 13 and 26 are never painted: their bytes
// would be taken for a carriage return and an end-of-file mark when the file is read.
#pragma once

#include <cstdint>

struct Rgb {
    double r, g, b;   // 0..255
};

enum Ramp {
    kRampSkin,
    kRampMatRed,
    kRampGold,
    kRampBlue,
    kRampViolet,
    kRampGreen,
    kRampBrown,
    kRampWall,
    kRampGreyMid,
    kRampGreyLight,
    kRampGreyDark,
    kRampSand,
    kRampCard,
    kRampWood,
    kRampOlive,
    kRampRose,
    kRampCount
};

static const int kArtPaletteSize = 256;

// The palette, entry k = colour of pixel value k (whole numbers 0..255).
struct ArtPalette {
    uint8_t red[kArtPaletteSize], green[kArtPaletteSize], blue[kArtPaletteSize];
};

void BuildArtPalette(ArtPalette* palette);

// Colour of shade s (0 = darkest, 1 = lightest, clamped) of a ramp, interpolated between
// its entries.
Rgb RampColour(Ramp ramp, double s);

// The paintable entry of the given ramps nearest to `colour`.
int NearestEntry(const Rgb& colour, const Ramp* ramps, int rampCount);

// True for the entries that may appear in a frame.
bool IsPaintableEntry(int entry);
