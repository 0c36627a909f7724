#include "dovenar/shell/chime_sound.h"

#include <cmath>
#include <cstdint>

static const double kPi = 3.14159265358979323846;

// A bell stroke: partials of the fundamental, each with its own loudness and decay.
struct BellPartial {
    double ratio;      // of the fundamental
    double level;      // of the stroke's loudness
    double decay;      // seconds for the partial to fall to 1/e
};
static const BellPartial kBellPartials[] = {
    {1.0, 1.00, 0.55}, {2.0, 0.45, 0.30}, {2.76, 0.25, 0.20}, {5.40, 0.10, 0.10},
};

struct BellStroke {
    double start;      // seconds
    double frequency;  // Hz of the fundamental
    double loudness;   // 0..1
};
static const BellStroke kBellStrokes[] = {
    {0.00, 880.0, 0.36},           // A5
    {0.32, 698.456, 0.33},         // F5, a major third below
};

static const double kAttackSeconds = 0.004;  // a soft start instead of a click
static const int kFadeSamples = kChimeSampleRate / 10;  // the last tenth of a second
static const double kFullScale = 32767.0;

// The sound's value at t seconds, before the fade and the clipping.
static double ChimeValue(double t)
{
    double value = 0.0;
    for (const BellStroke& stroke : kBellStrokes) {
        double s = t - stroke.start;
        if (s < 0.0) continue;
        double attack = s < kAttackSeconds ? s / kAttackSeconds : 1.0;
        for (const BellPartial& p : kBellPartials)
            value += stroke.loudness * p.level * attack * std::exp(-s / p.decay) *
                     std::sin(2.0 * kPi * stroke.frequency * p.ratio * s);
    }
    return value;
}

static unsigned char* PutLittle(unsigned char* out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) *out++ = static_cast<unsigned char>(value >> (8 * i));
    return out;
}

static unsigned char* PutTag(unsigned char* out, const char* tag)
{
    for (int i = 0; i < 4; ++i) *out++ = static_cast<unsigned char>(tag[i]);
    return out;
}

void MakeChimeWave(unsigned char wave[kChimeWaveBytes])
{
    const int kBytesPerSample = 2;
    const std::uint32_t dataBytes = kChimeSamples * kBytesPerSample;
    unsigned char* out = PutTag(wave, "RIFF");
    out = PutLittle(out, 36 + dataBytes, 4);
    out = PutTag(out, "WAVE");
    out = PutTag(out, "fmt ");
    out = PutLittle(out, 16, 4);                                 // the format chunk's size
    out = PutLittle(out, 1, 2);                                  // PCM
    out = PutLittle(out, 1, 2);                                  // mono
    out = PutLittle(out, kChimeSampleRate, 4);
    out = PutLittle(out, kChimeSampleRate * kBytesPerSample, 4); // bytes a second
    out = PutLittle(out, kBytesPerSample, 2);                    // block alignment
    out = PutLittle(out, 16, 2);                                 // bits a sample
    out = PutTag(out, "data");
    out = PutLittle(out, dataBytes, 4);
    for (int i = 0; i < kChimeSamples; ++i) {
        double value = ChimeValue(static_cast<double>(i) / kChimeSampleRate);
        // The end fades to silence, so the sound stops without a click.
        int left = kChimeSamples - 1 - i;
        if (left < kFadeSamples) value *= static_cast<double>(left) / kFadeSamples;
        if (value > 1.0) value = 1.0;
        if (value < -1.0) value = -1.0;
        long level = std::lround(value * kFullScale);
        out = PutLittle(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(level)) & 0xFFFF, 2);
    }
}
