// artgen: draws the animation frames and their palette.
//   artgen RESOURCES_DIR [SHEET_DIR]
// writes RESOURCES_DIR/panim.dat and RESOURCES_DIR/palette.bin, and with SHEET_DIR the
// review pictures SHEET_DIR/animation-frames.png and SHEET_DIR/animation-strip.png.
#include <cstdio>
#include <string>

#include "tools/artgen/art_files.h"
#include "tools/artgen/contact_sheet.h"
#include "tools/artgen/scenes.h"

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: artgen RESOURCES_DIR [SHEET_DIR]\n");
        return 2;
    }
    std::string resources = argv[1];
    std::vector<IndexImage> frames = DrawArtFrames();
    ArtPalette palette;
    BuildArtPalette(&palette);
    bool ok = WriteBytes(resources + "/panim.dat", FrameFileBytes(frames)) &&
              WriteBytes(resources + "/palette.bin", PaletteResourceBytes(palette));
    if (ok && argc == 3) {
        std::string sheets = argv[2];
        ok = WriteBytes(sheets + "/animation-frames.png", ContactSheetPng(frames, palette)) &&
             WriteBytes(sheets + "/animation-strip.png", StripPreviewPng(frames, palette));
    }
    if (!ok) {
        std::fprintf(stderr, "artgen: cannot write the output files\n");
        return 1;
    }
    return 0;
}
