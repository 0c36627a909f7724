// links: dovenar_calendar
#include "dovenar/calendar/readable_ink.h"

#include <gtest/gtest.h>

static uint32_t Rgb(int r, int g, int b) { return (uint32_t)r | ((uint32_t)g << 8) | ((uint32_t)b << 16); }
static int Red(uint32_t c) { return (int)(c & 0xFF); }
static int Green(uint32_t c) { return (int)((c >> 8) & 0xFF); }
static int Blue(uint32_t c) { return (int)((c >> 16) & 0xFF); }

// Published ratios: black on white 21:1; #777777 on white 4.48:1, #767676 4.54:1;
// the ratio does not depend on which colour is the text.
TEST(ContrastRatio, KnownPairs)
{
    struct Case { uint32_t a, b; double ratio; } cases[] = {
        {Rgb(0, 0, 0), Rgb(255, 255, 255), 21.0},
        {Rgb(255, 255, 255), Rgb(0, 0, 0), 21.0},
        {Rgb(0x77, 0x77, 0x77), Rgb(255, 255, 255), 4.48},
        {Rgb(0x76, 0x76, 0x76), Rgb(255, 255, 255), 4.54},
        {Rgb(255, 0, 0), Rgb(255, 255, 255), 4.00},
        {Rgb(40, 90, 200), Rgb(40, 90, 200), 1.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.005) << std::hex << c.a;
}

TEST(ReadableInk, MovesOnlyAsFarAsNeeded)
{
    // Readable already: unchanged.
    EXPECT_EQ(ReadableInk(Rgb(0, 0, 0), Rgb(220, 220, 220), kReadableTextContrast), Rgb(0, 0, 0));
    EXPECT_EQ(ReadableInk(Rgb(0x76, 0x76, 0x76), Rgb(255, 255, 255), 4.5), Rgb(0x76, 0x76, 0x76));

    // Grey on a light grey: a darker grey, no darker than it must be.
    uint32_t light = Rgb(220, 220, 220);
    uint32_t ink = ReadableInk(Rgb(105, 105, 105), light, kReadableTextContrast);
    EXPECT_GE(ContrastRatio(ink, light), kReadableTextContrast);
    EXPECT_TRUE(Red(ink) == Green(ink) && Green(ink) == Blue(ink));
    EXPECT_LT(Red(ink), 105);
    EXPECT_LT(ContrastRatio(Rgb(Red(ink) + 2, Red(ink) + 2, Red(ink) + 2), light), kReadableTextContrast);

    // A coloured ink keeps its hue: its strongest channel stays the strongest.
    uint32_t reddish = ReadableInk(Rgb(200, 90, 90), light, kReadableTextContrast);
    EXPECT_GE(ContrastRatio(reddish, light), kReadableTextContrast);
    EXPECT_GT(Red(reddish), Green(reddish) + 30);

    // On a dark background the ink is lightened instead.
    uint32_t dark = Rgb(30, 30, 30);
    uint32_t lit = ReadableInk(Rgb(90, 90, 90), dark, kReadableTextContrast);
    EXPECT_GE(ContrastRatio(lit, dark), kReadableTextContrast);
    EXPECT_GT(Red(lit), 90);

    // A ratio that no colour reaches gives the farthest one.
    EXPECT_EQ(ReadableInk(Rgb(128, 128, 128), Rgb(128, 128, 128), 30.0), Rgb(0, 0, 0));
}
