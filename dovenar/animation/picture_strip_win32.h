// The Win32 side of the animation pictures: the frame store loaded from the program
// directory, and the picture strip as a device-independent bitmap section with its
// logical palette. Composition itself is portable (picture_strip.h: CopyFrameToStrip,
// ComposeStrip write into the strip's pixel memory).
//
// Use on the animation page: LoadFrameStore() and CreatePictureStrip() when the page is
// created; on each paint, when PictureStripExists(): LockPictureStripHeader(),
// ComposeStrip(left, man, woman), UnlockPictureStripHeader(), then PresentStrip(dc).
#ifndef DOVENAR_ANIMATION_PICTURE_STRIP_WIN32_H
#define DOVENAR_ANIMATION_PICTURE_STRIP_WIN32_H

#include <windows.h>

#include "dovenar/animation/picture_strip.h"

// The strip of the current animation page. All zero until a strip was made.
struct PictureStripBitmap {
    HBITMAP bitmap;         // the bitmap section, 600 x 120, 8 bits
    HGLOBAL headerBlock;    // movable block: BITMAPINFOHEADER and 256 colour-table entries
    unsigned char* pixels;  // the section's own pixel memory (also StripPixels.pixels)
    DWORD imageSize;        // 72,000 bytes
    LONG rowStride;         // 600 bytes
};

extern PictureStripBitmap PictureStrip;

// The palette realised when the strip is shown; NULL while the palette resource is missing.
extern HPALETTE AnimationPalette;

// Loads ProgramDirectory\panim.dat into FrameStore, at most once per run. A missing
// file is silent; each frame that is not 120 x 120 shows "Error while loading praying
// animations" in a message box owned by MainWindow.
void LoadFrameStore();

// Fills the 256 entries of colourTable from the resource RCDATA_PALETTE, with the
// page's background colour for kStripBackgroundIndex, and makes AnimationPalette anew. False (table untouched, no palette) when the resource is
// missing or short.
bool LoadAnimationPalette(RGBQUAD* colourTable);

// Releases the previous strip and makes a new one, all in the page's background colour
// until the first composition (black without the palette resource), with its palette. False when the header block or the bitmap cannot be made.
bool CreatePictureStrip();

// True when the strip's bitmap, pixel memory and header block all exist.
bool PictureStripExists();

// Locks the strip's header block for the time of a composition; false when it cannot be.
bool LockPictureStripHeader();
void UnlockPictureStripHeader();

// Copies the whole strip to dc at its origin, with AnimationPalette realised if there is one.
void PresentStrip(HDC dc);

#endif
