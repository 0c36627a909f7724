// arcsin and arccos through atan2: they stay defined right up to |x| = 1, and a value
// beyond 1 in size gives NaN through the square root rather than a domain error.
#pragma once

#include <cmath>

// Radians in -pi/2..pi/2 for s in -1..1.
inline double ArcSine(double s)
{
    return std::atan2(s, std::sqrt((1.0 + s) * (1.0 - s)));
}

// Radians in 0..pi for c in -1..1.
inline double ArcCosine(double c)
{
    return std::atan2(std::sqrt((1.0 + c) * (1.0 - c)), c);
}
