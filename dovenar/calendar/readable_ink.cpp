/*
 * Finds a legible text colour by trial: ReadableInk picks black or white as the end point, walks
 * from the ink toward it in steps of 1/255 and returns the first mix that passes. Each candidate
 * is measured by ContrastRatio, which turns the 8-bit channels into linear light and weighs them
 * into a luminance.
 */
#include "dovenar/calendar/readable_ink.h"

#include <math.h>

// sRGB to linear light, and the luminance weights of the red, green and blue primaries.
static const double kSrgbLinearLimit = 0.04045;
static const double kSrgbLinearSlope = 12.92;
static const double kSrgbOffset = 0.055;
static const double kSrgbGamma = 2.4;
static const double kRedWeight = 0.2126, kGreenWeight = 0.7152, kBlueWeight = 0.0722;
static const double kFlare = 0.05;   // the ratio's allowance for ambient light
static const int kMixSteps = 255;

static int Channel(uint32_t colour, int shift) { return (int)((colour >> shift) & 0xFF); }

static double LinearChannel(int value)
{
    double c = value / 255.0;
    return c <= kSrgbLinearLimit ? c / kSrgbLinearSlope : pow((c + kSrgbOffset) / (1.0 + kSrgbOffset), kSrgbGamma);
}

static double Luminance(uint32_t colour)
{
    return kRedWeight * LinearChannel(Channel(colour, 0)) + kGreenWeight * LinearChannel(Channel(colour, 8)) +
           kBlueWeight * LinearChannel(Channel(colour, 16));
}

double ContrastRatio(uint32_t a, uint32_t b)
{
    double la = Luminance(a), lb = Luminance(b);
    return la > lb ? (la + kFlare) / (lb + kFlare) : (lb + kFlare) / (la + kFlare);
}

static uint32_t Mix(uint32_t ink, uint32_t target, int step)
{
    uint32_t mixed = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        int from = Channel(ink, shift), to = Channel(target, shift);
        // The difference is negative on the way to black, and lround handles both signs: from 200
        // to 0 at step 51 gives 200 - 40 = 160. Step 0 gives the ink and step 255 the target
        // exactly, so a value never spills into the next channel.
        int value = from + (int)lround((double)(to - from) * step / kMixSteps);
        mixed |= (uint32_t)value << shift;
    }
    return mixed;
}

uint32_t ReadableInk(uint32_t ink, uint32_t background, double minimumRatio)
{
    const uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF;
    uint32_t target = ContrastRatio(kBlack, background) >= ContrastRatio(kWhite, background) ? kBlack : kWhite;
    for (int step = 0; step <= kMixSteps; ++step) {
        uint32_t mixed = Mix(ink, target, step);
        if (ContrastRatio(mixed, background) >= minimumRatio) return mixed;
    }
    // Reached when even the pure target falls short, as with a wanted ratio of 22.
    return target;
}
