// Text colours that stay readable on their background: the contrast ratio of two
// colours, and a text colour moved just far enough toward black (or, on a dark
// background, white) to reach a wanted ratio. Portable; colours are 0x00BBGGRR, the
// layout of a Windows COLORREF.
#pragma once

#include <stdint.h>

// The least contrast of normal-size text against its background for easy reading.
static const double kReadableTextContrast = 4.5;

// (L1 + 0.05) / (L2 + 0.05) of the relative luminances of the two sRGB colours, the
// lighter one's above: 1 for equal colours, 21 for black on white.
double ContrastRatio(uint32_t a, uint32_t b);

// `ink` itself when its contrast with `background` is at least `minimumRatio`; else
// `ink` mixed with black (with white on a background where white gives more contrast)
// by the least share that reaches the ratio, or that colour itself if none does.
uint32_t ReadableInk(uint32_t ink, uint32_t background, double minimumRatio);
