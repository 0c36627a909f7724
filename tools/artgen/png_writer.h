// A minimal PNG writer: 8-bit palette images, the pixel data in stored (uncompressed)
// deflate blocks, so no compression library is needed.
#pragma once

#include <vector>

#include "tools/artgen/art_files.h"

// PNG bytes of a width x height image of palette indices (rows top-down) with the
// given 256-entry palette.
ByteBuffer PalettePngBytes(int width, int height, const std::vector<unsigned char>& pixels,
                           const ArtPalette& palette);
