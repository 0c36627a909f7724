// The animation frames: the data file "panim.dat" and the frame store loaded from it.
//
// File: 44 records back to back, each a signed 32-bit little-endian width and height
// followed by height rows of `stride` palette indices (rows bottom-up, stride the width
// rounded up to 4). The file is read as a text stream: every byte 0x0D is dropped
// wherever it stands and the first byte 0x1A ends the data; record offsets count the
// bytes that remain. So a frame never holds the pixel values 13 and 26.
//
// Portable: nothing here knows of windows. The Win32 side supplies the message shown
// for a bad frame and the committed memory of the pixel blocks through FrameLoadHooks.
#pragma once

#include <cstddef>
#include <cstdint>

static const int kAnimationFrameCount = 44;
static const int32_t kAnimationFrameSide = 120;   // expected width and height, pixels
// Larger sides (or negative ones) are taken as a damaged file: their stride x height
// product would overflow or ask for gigabytes.
static const int32_t kLargestFrameSide = 4096;

// One loaded frame; all zero and without pixels until loaded. `pixels` holds height
// rows of stride bytes as stored, the bottom row first.
struct AnimationFrame {
    int32_t width;
    int32_t height;
    int32_t stride;
    unsigned char* pixels;
};

// The frames of the run, loaded at most once and never released before the process ends.
extern AnimationFrame FrameStore[kAnimationFrameCount];

// What the loader asks of its caller. Null members take the defaults: no message, and
// zeroed blocks from the C heap.
struct FrameLoadHooks {
    // Called once for each frame whose size is not 120 x 120 (frameIndex 0..43).
    void (*reportBadFrame)(int frameIndex, void* context);
    // A zeroed, writable block of `bytes` bytes (bytes > 0), or null when none can be had.
    void* (*obtainPixelBlock)(size_t bytes, void* context);
    void* context;
};

// Row stride of a frame `width` pixels wide: the width rounded up to a multiple of 4.
// For 0 <= width <= kLargestFrameSide.
int32_t FrameStride(int32_t width);

// Reads the 44 records of the file at `path` into frames[0..43], which must be all zero.
// Returns false (frames untouched, no message) when the file cannot be opened.
//  - A field the data ends in keeps its value (0); each frame not 120 x 120 is reported
//    and still loaded with the size read. Frames after the end of the data are 0 x 0.
//  - Pixel rows the data ends in stay zero.
//  - A frame whose block cannot be obtained is passed over in the stream and stays empty.
//  - A width or height below 0 or above kLargestFrameSide is reported, that frame stays
//    empty and reading stops: the later frames stay empty without further reports.
bool ReadFrameFile(const char* path, AnimationFrame* frames, const FrameLoadHooks& hooks);

// Loads `path` into FrameStore unless a load was already attempted in this run (the
// attempt is marked before the file is opened, so a missing file is not looked for again).
void LoadFrameStoreFrom(const char* path, const FrameLoadHooks& hooks);
