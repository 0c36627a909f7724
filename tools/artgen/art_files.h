// The two files the generator delivers: the frame file "panim.dat" (44 records of a
// 32-bit little-endian width and height and the rows bottom-up) and the palette resource
// (256 entries of red, green, blue as 16-bit little-endian words).
#pragma once

#include <string>
#include <vector>

#include "tools/artgen/art_palette.h"
#include "tools/artgen/raster.h"

typedef std::vector<unsigned char> ByteBuffer;

ByteBuffer FrameFileBytes(const std::vector<IndexImage>& frames);
ByteBuffer PaletteResourceBytes(const ArtPalette& palette);

// Writes bytes to path; false when the file cannot be written.
bool WriteBytes(const std::string& path, const ByteBuffer& bytes);
