// icongen: draws the main program's icons and writes them as 16-colour .ico files.
//   icongen OUTDIR
// writes app.ico (32x32 and 16x16) and the five 16x16 tab icons into OUTDIR. The
// output is committed in dovenar/resources/; run it again after changing a picture:
//   build/native/tools/icongen/icongen dovenar/resources
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// The standard 16-colour palette, as the icon files store it (blue, green, red, 0).
const unsigned char kPalette[16][4] = {
    {0, 0, 0, 0},       {0, 0, 128, 0},     {0, 128, 0, 0},     {0, 128, 128, 0},
    {128, 0, 0, 0},     {128, 0, 128, 0},   {128, 128, 0, 0},   {192, 192, 192, 0},
    {128, 128, 128, 0}, {0, 0, 255, 0},     {0, 255, 0, 0},     {0, 255, 255, 0},
    {255, 0, 0, 0},     {255, 0, 255, 0},   {255, 255, 0, 0},   {255, 255, 255, 0},
};
enum Colour {
    kBlack, kDarkRed, kDarkGreen, kOlive, kNavy, kPurple, kTeal, kSilver,
    kGray, kRed, kLime, kYellow, kBlue, kMagenta, kCyan, kWhite,
    kClear = -1,
};

const int kMaxSide = 32;

struct Image {
    int side;                       // pixels, square
    int pixel[kMaxSide][kMaxSide];  // [y][x], palette index or kClear
};

void Clear(Image* image, int side)
{
    image->side = side;
    for (int y = 0; y < kMaxSide; ++y)
        for (int x = 0; x < kMaxSide; ++x) image->pixel[y][x] = kClear;
}

void Put(Image* image, int x, int y, int colour)
{
    if (x >= 0 && y >= 0 && x < image->side && y < image->side) image->pixel[y][x] = colour;
}

void FillRect(Image* image, int x0, int y0, int x1, int y1, int colour)  // inclusive corners
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) Put(image, x, y, colour);
}

void FrameRect(Image* image, int x0, int y0, int x1, int y1, int colour)
{
    FillRect(image, x0, y0, x1, y0, colour);
    FillRect(image, x0, y1, x1, y1, colour);
    FillRect(image, x0, y0, x0, y1, colour);
    FillRect(image, x1, y0, x1, y1, colour);
}

// Pixels whose centres lie within radius of (cx, cy); coordinates in pixels.
bool InDisk(int x, int y, double cx, double cy, double radius)
{
    double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
    return dx * dx + dy * dy <= radius * radius;
}

void FillDisk(Image* image, double cx, double cy, double radius, int colour)
{
    for (int y = 0; y < image->side; ++y)
        for (int x = 0; x < image->side; ++x)
            if (InDisk(x, y, cx, cy, radius)) Put(image, x, y, colour);
}

void Line(Image* image, int x0, int y0, int x1, int y1, int colour)
{
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        Put(image, x0, y0, colour);
        if (x0 == x1 && y0 == y1) return;
        int twice = 2 * error;
        if (twice >= dy) { error += dy; x0 += sx; }
        if (twice <= dx) { error += dx; y0 += sy; }
    }
}

// Rows of characters, one per pixel: '.' clear, else a letter of kArtColours.
void DrawArt(Image* image, const char* const* rows)
{
    static const char kArtColours[] = "KrgonptsdRGYBMCW";  // in palette order
    for (int y = 0; y < image->side; ++y)
        for (int x = 0; x < image->side; ++x) {
            const char* colour = std::strchr(kArtColours, rows[y][x]);
            if (colour && rows[y][x] != '\0') Put(image, x, y, static_cast<int>(colour - kArtColours));
        }
}

// A crescent and a star on a night-blue disk; side 32 or 16.
void DrawApp(Image* image, int side)
{
    Clear(image, side);
    double s = side / 32.0;
    FillDisk(image, 16 * s, 16 * s, 15.8 * s, kNavy);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (InDisk(x, y, 14 * s, 17 * s, 10.5 * s) && !InDisk(x, y, 18.5 * s, 13.5 * s, 9.8 * s))
                Put(image, x, y, kYellow);
    int sx = static_cast<int>(23 * s), sy = static_cast<int>(9 * s);
    if (side >= 32) {
        FillRect(image, sx - 1, sy - 3, sx, sy + 2, kYellow);
        FillRect(image, sx - 3, sy - 1, sx + 2, sy, kYellow);
        FillRect(image, sx - 2, sy - 2, sx + 1, sy + 1, kYellow);
        FillRect(image, sx - 1, sy - 1, sx, sy, kWhite);
    } else {
        FillRect(image, sx, sy - 1, sx, sy + 1, kYellow);
        FillRect(image, sx - 1, sy, sx + 1, sy, kYellow);
        Put(image, sx, sy, kWhite);
    }
}

// A clock face at ten past nine: the calculation of the times.
void DrawClock(Image* image)
{
    Clear(image, 16);
    FillDisk(image, 8, 8, 7.9, kBlack);
    FillDisk(image, 8, 8, 6.6, kWhite);
    Put(image, 7, 2, kNavy); Put(image, 8, 2, kNavy);     // 12
    Put(image, 13, 7, kNavy); Put(image, 13, 8, kNavy);   // 3
    Put(image, 7, 13, kNavy); Put(image, 8, 13, kNavy);   // 6
    Put(image, 2, 7, kNavy); Put(image, 2, 8, kNavy);     // 9
    Line(image, 8, 8, 4, 8, kBlack);                      // hour hand on nine
    Line(image, 7, 7, 4, 7, kBlack);
    Line(image, 8, 8, 11, 5, kRed);                       // minute hand on two
    FillRect(image, 7, 7, 8, 8, kBlack);
}

// A written sheet with a folded corner: the report view.
void DrawText(Image* image)
{
    Clear(image, 16);
    FillRect(image, 2, 0, 13, 15, kWhite);
    FrameRect(image, 2, 0, 13, 15, kBlack);
    for (int i = 0; i < 4; ++i) {  // the folded corner, top right
        FillRect(image, 13 - i, 0, 13, i, kClear);
        Put(image, 13 - i, i, kBlack);
        Put(image, 10, i, kBlack);
        Put(image, 10 + i, 3, kBlack);
    }
    FillRect(image, 11, 1, 12, 2, kSilver);
    Put(image, 11, 2, kSilver);
    static const int kLineEnds[] = {8, 11, 10, 11, 7, 11};
    for (int i = 0; i < 6; ++i) FillRect(image, 4, 3 + 2 * i, kLineEnds[i], 3 + 2 * i, kNavy);
}

// A wall calendar with a red heading and one marked day.
void DrawCalendar(Image* image)
{
    Clear(image, 16);
    FillRect(image, 1, 2, 14, 15, kWhite);
    FrameRect(image, 1, 2, 14, 15, kBlack);
    FillRect(image, 2, 3, 13, 5, kRed);
    FillRect(image, 4, 0, 4, 3, kGray);
    FillRect(image, 11, 0, 11, 3, kGray);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column) {
            int x = 3 + 3 * column, y = 7 + 3 * row;
            FillRect(image, x, y, x + 1, y + 1, row == 1 && column == 2 ? kRed : kGray);
        }
}

// A figure kneeling upright on a green prayer mat, facing right, its hand on its knee.
void DrawKneeling(Image* image)
{
    static const char* const kRows[16] = {
        "................",
        ".....nnn........",
        "....nnnnn.......",
        "....nnnnn.......",
        ".....nnn........",
        ".....nnnn.......",
        "....nnnnnn......",
        "....nnnnnnn.....",
        "....nnnnn.nn....",
        "....nnnnn..nn...",
        "....nnnnn...nn..",
        "...nnnnnnnnnnnn.",
        "...nnnnnnnnnnnn.",
        "..nnnnnnnnnnnnn.",
        "gggggggggggggggg",
        "gGgGgGgGgGgGgGgG",
    };
    Clear(image, 16);
    DrawArt(image, kRows);
}

// A yellow bell with its clapper: today's times and their reminders.
void DrawBell(Image* image)
{
    static const char* const kRows[16] = {
        ".......KK.......",
        "......KYYK......",
        ".....KYYYYK.....",
        "....KYYWYYYK....",
        "....KYWYYYYK....",
        "....KYWYYYYK....",
        "...KYYWYYYYYK...",
        "...KYYYYYYYYK...",
        "...KYYYYYYYYK...",
        "..KYYYYYYYYYYK..",
        "..KYYYYYYYYYYK..",
        ".KYYYYYYYYYYYYK.",
        ".KKKKKKKKKKKKKK.",
        "......KnnK......",
        ".......KK.......",
        "................",
    };
    Clear(image, 16);
    DrawArt(image, kRows);
}

// A white "i" on a blue disk: about the program.
void DrawAuthor(Image* image)
{
    Clear(image, 16);
    FillDisk(image, 8, 8, 7.9, kNavy);
    FillDisk(image, 8, 8, 7.0, kBlue);
    FillRect(image, 7, 3, 8, 4, kWhite);
    FillRect(image, 6, 6, 8, 6, kWhite);
    FillRect(image, 7, 6, 8, 11, kWhite);
    FillRect(image, 6, 12, 9, 12, kWhite);
}

void PutLittle(unsigned char* out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out[i] = static_cast<unsigned char>(value >> (8 * i));
}

// One icon image as the file stores it: BITMAPINFOHEADER, palette, 4-bit colour rows and
// the 1-bit transparency mask, both bottom-up with rows padded to 4 bytes.
int EncodeImage(const Image& image, unsigned char* out)
{
    const int side = image.side;
    const int colourStride = ((side * 4 + 31) / 32) * 4;
    const int maskStride = ((side + 31) / 32) * 4;
    const int header = 40, palette = 16 * 4;
    const int size = header + palette + side * (colourStride + maskStride);
    std::memset(out, 0, size);
    PutLittle(out + 0, header, 4);
    PutLittle(out + 4, side, 4);
    PutLittle(out + 8, 2 * side, 4);  // colour rows and mask rows together
    PutLittle(out + 12, 1, 2);        // planes
    PutLittle(out + 14, 4, 2);        // bits per pixel
    PutLittle(out + 20, side * (colourStride + maskStride), 4);
    std::memcpy(out + header, kPalette, palette);
    unsigned char* colours = out + header + palette;
    unsigned char* mask = colours + side * colourStride;
    for (int row = 0; row < side; ++row) {
        int y = side - 1 - row;
        for (int x = 0; x < side; ++x) {
            int colour = image.pixel[y][x];
            if (colour == kClear) {
                mask[row * maskStride + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
                colour = kBlack;
            }
            colours[row * colourStride + x / 2] |= static_cast<unsigned char>(x % 2 ? colour : colour << 4);
        }
    }
    return size;
}

bool WriteIcon(const char* directory, const char* name, const Image* images, int count)
{
    static unsigned char buffer[16384];
    const int entrySize = 16;
    int offset = 6 + entrySize * count;
    PutLittle(buffer + 0, 0, 2);
    PutLittle(buffer + 2, 1, 2);  // type: icon
    PutLittle(buffer + 4, count, 2);
    for (int i = 0; i < count; ++i) {
        int size = EncodeImage(images[i], buffer + offset);
        unsigned char* entry = buffer + 6 + entrySize * i;
        entry[0] = static_cast<unsigned char>(images[i].side);
        entry[1] = static_cast<unsigned char>(images[i].side);
        entry[2] = 16;  // colours
        entry[3] = 0;
        PutLittle(entry + 4, 1, 2);
        PutLittle(entry + 6, 4, 2);
        PutLittle(entry + 8, size, 4);
        PutLittle(entry + 12, offset, 4);
        offset += size;
    }
    char path[1024];
    std::snprintf(path, sizeof path, "%s/%s", directory, name);
    std::FILE* file = std::fopen(path, "wb");
    if (!file) {
        std::fprintf(stderr, "icongen: cannot write %s\n", path);
        return false;
    }
    bool written = std::fwrite(buffer, 1, offset, file) == static_cast<std::size_t>(offset);
    written = std::fclose(file) == 0 && written;
    return written;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Usage: icongen OUTDIR\n");
        return 2;
    }
    static Image images[2];
    bool ok = true;
    DrawApp(&images[0], 32);
    DrawApp(&images[1], 16);
    ok = WriteIcon(argv[1], "app.ico", images, 2) && ok;

    struct TabIcon {
        const char* file;
        void (*draw)(Image*);
    };
    static const TabIcon kTabIcons[] = {
        {"tab_calculate.ico", DrawClock},   {"tab_text.ico", DrawText},
        {"tab_calendar.ico", DrawCalendar}, {"tab_animation.ico", DrawKneeling},
        {"tab_author.ico", DrawAuthor},     {"tab_today.ico", DrawBell},
    };
    for (const TabIcon& icon : kTabIcons) {
        icon.draw(&images[0]);
        ok = WriteIcon(argv[1], icon.file, images, 1) && ok;
    }
    return ok ? 0 : 1;
}
