// A contact sheet of the 44 frames for people to review: 11 frames a row, each
// shown twice its size with its number above it.
#pragma once

#include <vector>

#include "tools/artgen/art_files.h"
#include "tools/artgen/raster.h"

ByteBuffer ContactSheetPng(const std::vector<IndexImage>& frames, const ArtPalette& palette);

// The picture strip as the animation page composes it (600 x 120: a figure frame at
// x 10, the man's picture at 260, the woman's at 410), for a few steps one under another,
// shown twice their size.
ByteBuffer StripPreviewPng(const std::vector<IndexImage>& frames, const ArtPalette& palette);
