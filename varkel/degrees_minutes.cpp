#include "varkel/degrees_minutes.h"

#include <cmath>

static const double kOneSixtieth = 0.016666666666666666;           // 1/60
static const double kOneThirtySixHundredth = 0.0002777777777777778; // 1/3600
static const double kDegreesPerRadian = 57.29577951308231;         // 180/pi, as published

double DegreesMinutesSeconds(int d, int m, double s)
{
    return d + m * kOneSixtieth + s * kOneThirtySixHundredth;
}

double DegreesMinutes(int d, int m)
{
    return d + m * kOneSixtieth;
}

void SplitDegreesMinutes(double value, int* whole, int* minutes)
{
    static const double kMinutesPerUnit = 60.0;
    static const double kLargestWhole = 2147483646.0;  // keeps whole + 1 inside int
    double magnitude = std::fabs(value);
    if (!(magnitude <= kLargestWhole)) {  // NaN or out of range: nothing sensible to print
        *whole = 0;
        *minutes = 0;
        return;
    }
    int w = static_cast<int>(magnitude);
    int m = static_cast<int>((magnitude - w) * kMinutesPerUnit + 0.5);
    if (m > 59) {
        m = 0;
        w += 1;
    }
    *whole = w;
    *minutes = m;
}

double RadiansToDegrees(double x)
{
    return x * kDegreesPerRadian;
}
