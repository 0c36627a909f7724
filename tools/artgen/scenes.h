// The 44 pictures of the animation file: the praying figure in a room on its prayer mat
// (frames 0..24 and 34..43) and the posture pictures shown beside it (25..33).
#pragma once

#include <vector>

#include "tools/artgen/raster.h"

static const int kArtFrameCount = 44;
static const int kArtFrameSide = 120;   // pixels

// Picture k (0..43), 120 x 120.
IndexImage DrawArtFrame(int k);

// All 44 pictures in order.
std::vector<IndexImage> DrawArtFrames();
