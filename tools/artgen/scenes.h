// The 44 pictures of the animation file: the praying figure in a room on its prayer mat
// and the man's and the woman's posture pictures shown beside it (records 25..33 and
// the records the figure does not need, dovenar/animation/figure_frames.h).
#pragma once

#include <vector>

#include "tools/artgen/raster.h"

static const int kArtFrameCount = 44;
static const int kArtFrameSide = 120;   // pixels

// Picture k (0..43), 120 x 120: the record k of the data file.
IndexImage DrawArtFrame(int k);

// The praying figure in its room in posture k (0..24, 34..43), whichever record holds it.
IndexImage DrawFigurePicture(int k);

// All 44 pictures in order.
std::vector<IndexImage> DrawArtFrames();
