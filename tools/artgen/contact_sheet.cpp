#include "tools/artgen/contact_sheet.h"

#include "tools/artgen/png_writer.h"

namespace {

const int kZoom = 2;
const int kPerRow = 11;
const int kGap = 6;          // pixels between frames, before zooming
const int kLabelHeight = 9;  // room for the frame number above a frame
const unsigned char kSheetBackground = 248;   // mid grey of the fixed colours
const unsigned char kLabelInk = 0;

// 3 x 5 digits, one row per byte, bit 2 = left column.
const unsigned char kDigits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 2, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

struct Canvas {
    int width, height;
    std::vector<unsigned char> pixels;
    void Put(int x, int y, unsigned char v)
    {
        if (x >= 0 && y >= 0 && x < width && y < height) pixels[size_t(y) * width + x] = v;
    }
};

void DrawNumber(Canvas& c, int x, int y, int number)
{
    char text[8];
    int n = 0;
    do {
        text[n++] = char('0' + number % 10);
        number /= 10;
    } while (number && n < 7);
    for (int i = 0; i < n; ++i) {
        const unsigned char* glyph = kDigits[text[n - 1 - i] - '0'];
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (glyph[row] & (4 >> col))
                    for (int dy = 0; dy < kZoom; ++dy)
                        for (int dx = 0; dx < kZoom; ++dx)
                            c.Put(x + (i * 4 + col) * kZoom + dx, y + row * kZoom + dy, kLabelInk);
    }
}

void DrawFrame(Canvas& c, int x, int y, const IndexImage& frame)
{
    for (int fy = 0; fy < frame.height; ++fy)
        for (int fx = 0; fx < frame.width; ++fx)
            for (int dy = 0; dy < kZoom; ++dy)
                for (int dx = 0; dx < kZoom; ++dx)
                    c.Put(x + fx * kZoom + dx, y + fy * kZoom + dy, frame.pixels[size_t(fy) * frame.width + fx]);
}

}  // namespace

ByteBuffer ContactSheetPng(const std::vector<IndexImage>& frames, const ArtPalette& palette)
{
    int rows = (int(frames.size()) + kPerRow - 1) / kPerRow;
    int cell = 120 + kGap, cellHeight = 120 + kGap + kLabelHeight;
    Canvas c = {(kPerRow * cell + kGap) * kZoom, (rows * cellHeight + kGap) * kZoom, {}};
    c.pixels.assign(size_t(c.width) * c.height, kSheetBackground);
    for (size_t k = 0; k < frames.size(); ++k) {
        int x = (kGap + int(k % kPerRow) * cell) * kZoom;
        int y = (kGap + int(k / kPerRow) * cellHeight) * kZoom;
        DrawNumber(c, x, y, int(k));
        DrawFrame(c, x, y + kLabelHeight * kZoom, frames[k]);
    }
    return PalettePngBytes(c.width, c.height, c.pixels, palette);
}

ByteBuffer StripPreviewPng(const std::vector<IndexImage>& frames, const ArtPalette& palette)
{
    // Steps of a prayer: the opening, the recitation, the bow, a prostration, the
    // testimony with the raised finger, the greeting and the supplication; the figure's
    // records as the page draws them.
    static const int kSteps[][3] = {{24, 25, 31}, {18, 26, 32}, {9, 5, 11}, {17, 28, 29},
                                    {10, 27, 33}, {37, 34, 36}, {43, 30, 38}};
    const int count = sizeof kSteps / sizeof kSteps[0];
    Canvas c = {600 * kZoom, (count * (120 + kGap)) * kZoom, {}};
    c.pixels.assign(size_t(c.width) * c.height, 0);
    const int places[3] = {10, 260, 410};
    for (int s = 0; s < count; ++s)
        for (int i = 0; i < 3; ++i)
            DrawFrame(c, places[i] * kZoom, s * (120 + kGap) * kZoom, frames[size_t(kSteps[s][i])]);
    return PalettePngBytes(c.width, c.height, c.pixels, palette);
}
