// The picture strip as a bitmap section, its palette, and showing it.
#include "dovenar/animation/picture_strip_win32.h"

#include "dovenar/shell/shell_state_win32.h"

PictureStripBitmap PictureStrip;
HPALETTE AnimationPalette;

static const char kPaletteResource[] = "RCDATA_PALETTE";
static const WORD kPaletteVersion = 0x300;
// The block of the logical palette: its LOGPALETTE header and room for 256 entries after
// it, 1,032 bytes (one entry more than the palette needs).
static const SIZE_T kLogicalPaletteSize = sizeof(LOGPALETTE) + kPaletteEntryCount * sizeof(PALETTEENTRY);
static_assert(kLogicalPaletteSize == 1032, "logical palette block of 1,032 bytes");

bool LoadAnimationPalette(RGBQUAD* colourTable)
{
    HMODULE module = GetModuleHandleA(NULL);
    HRSRC found = FindResourceA(module, kPaletteResource, MAKEINTRESOURCEA(10));   // RT_RCDATA
    HGLOBAL loaded = found ? LoadResource(module, found) : NULL;
    const unsigned char* data = loaded ? static_cast<const unsigned char*>(LockResource(loaded)) : NULL;
    PaletteColour colours[kPaletteEntryCount];
    if (!data || !DecodePaletteResource(data, SizeofResource(module, found), colours)) return false;
    // The strip's empty areas take the colour the page itself is painted in.
    COLORREF page = GetSysColor(COLOR_BTNFACE);
    colours[kStripBackgroundIndex].red = GetRValue(page);
    colours[kStripBackgroundIndex].green = GetGValue(page);
    colours[kStripBackgroundIndex].blue = GetBValue(page);

    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, kLogicalPaletteSize);
    LOGPALETTE* logical = block ? static_cast<LOGPALETTE*>(GlobalLock(block)) : NULL;
    if (!logical) {
        if (block) GlobalFree(block);
        return false;
    }
    logical->palVersion = kPaletteVersion;
    logical->palNumEntries = kPaletteEntryCount;
    for (int k = 0; k < kPaletteEntryCount; ++k) {
        logical->palPalEntry[k].peRed = colours[k].red;
        logical->palPalEntry[k].peGreen = colours[k].green;
        logical->palPalEntry[k].peBlue = colours[k].blue;
        logical->palPalEntry[k].peFlags = PC_NOCOLLAPSE;
    }
    FillColourTable(colours, reinterpret_cast<unsigned char*>(colourTable));
    HPALETTE palette = CreatePalette(logical);
    GlobalUnlock(block);
    GlobalFree(block);
    if (AnimationPalette) DeleteObject(AnimationPalette);   // never selected between paints
    AnimationPalette = palette;
    return true;
}

static void ReleasePictureStrip()
{
    StripPixels.pixels = NULL;
    if (PictureStrip.bitmap) DeleteObject(PictureStrip.bitmap);
    if (PictureStrip.headerBlock) GlobalFree(PictureStrip.headerBlock);
    PictureStrip = PictureStripBitmap();
}

bool CreatePictureStrip()
{
    ReleasePictureStrip();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, kStripHeaderBlockSize);
    if (!block) return false;
    unsigned char* header = static_cast<unsigned char*>(GlobalLock(block));
    if (!header) {
        GlobalFree(block);
        return false;
    }
    PictureStrip.headerBlock = block;
    FillStripHeader(header);
    LoadAnimationPalette(reinterpret_cast<RGBQUAD*>(header + kStripInfoHeaderSize));

    HDC dc = GetDC(MainWindow);
    void* bits = NULL;
    HBITMAP bitmap = CreateDIBSection(dc, reinterpret_cast<BITMAPINFO*>(header), DIB_RGB_COLORS, &bits, NULL, 0);
    ReleaseDC(MainWindow, dc);
    GlobalUnlock(block);
    if (!bitmap || !bits) {
        if (bitmap) DeleteObject(bitmap);
        return false;
    }
    PictureStrip.bitmap = bitmap;
    PictureStrip.pixels = static_cast<unsigned char*>(bits);
    PictureStrip.imageSize = kStripImageSize;
    PictureStrip.rowStride = kStripImageSize / kStripHeight;
    StripPixels.pixels = PictureStrip.pixels;
    StripPixels.width = kStripWidth;
    StripPixels.height = kStripHeight;
    StripPixels.rowStride = PictureStrip.rowStride;
    FillStripBackground(StripPixels);
    return true;
}

bool PictureStripExists()
{
    return PictureStrip.bitmap && PictureStrip.pixels && PictureStrip.headerBlock;
}

bool LockPictureStripHeader()
{
    return PictureStrip.headerBlock && GlobalLock(PictureStrip.headerBlock);
}

void UnlockPictureStripHeader()
{
    if (PictureStrip.headerBlock) GlobalUnlock(PictureStrip.headerBlock);
}

void PresentStrip(HDC dc)
{
    if (!PictureStrip.bitmap) return;
    HDC memory = CreateCompatibleDC(dc);
    if (!memory) return;
    HPALETTE previousPalette = NULL;
    if (AnimationPalette) {
        previousPalette = SelectPalette(dc, AnimationPalette, FALSE);
        RealizePalette(dc);
    }
    // The section's pixel memory is the bitmap's own: what ComposeStrip wrote is shown.
    HGDIOBJ previousBitmap = SelectObject(memory, PictureStrip.bitmap);
    BitBlt(dc, 0, 0, kStripWidth, kStripHeight, memory, 0, 0, SRCCOPY);
    if (AnimationPalette) SelectPalette(dc, previousPalette, FALSE);
    SelectObject(memory, previousBitmap);
    DeleteDC(memory);
    GdiFlush();   // the copy is done before the pixels are written again
}
