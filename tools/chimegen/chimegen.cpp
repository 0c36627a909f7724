// chimegen DIRECTORY: writes "chime.wav", the reminder's sound: two soft bell strokes, a
// high one and a lower one a major third below, each a few harmonic partials that fade
// away. Synthesised here, so that nothing of anyone's recording is in the program.
// 16-bit mono PCM at 16 kHz, little-endian, about 1.4 seconds.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

static const int kSampleRate = 16000;        // samples a second
static const double kLengthSeconds = 1.4;
static const double kPi = 3.14159265358979323846;

// A bell stroke: partials of the fundamental, each with its own loudness and decay.
struct Partial {
    double ratio;      // of the fundamental
    double level;      // of the stroke's loudness
    double decay;      // seconds for the partial to fall to 1/e
};
static const Partial kBellPartials[] = {
    {1.0, 1.00, 0.55}, {2.0, 0.45, 0.30}, {2.76, 0.25, 0.20}, {5.40, 0.10, 0.10},
};

struct Stroke {
    double start;      // seconds
    double frequency;  // Hz of the fundamental
    double loudness;   // 0..1
};
static const Stroke kStrokes[] = {
    {0.00, 880.0, 0.36},           // A5
    {0.32, 698.456, 0.33},         // F5, a major third below
};

static const double kAttackSeconds = 0.004;  // a soft start instead of a click

static double Sample(double t)
{
    double value = 0.0;
    for (const Stroke& stroke : kStrokes) {
        double s = t - stroke.start;
        if (s < 0.0) continue;
        double attack = s < kAttackSeconds ? s / kAttackSeconds : 1.0;
        for (const Partial& p : kBellPartials)
            value += stroke.loudness * p.level * attack * std::exp(-s / p.decay) *
                     std::sin(2.0 * kPi * stroke.frequency * p.ratio * s);
    }
    return value;
}

static void PutLittle(std::vector<unsigned char>* out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out->push_back(static_cast<unsigned char>(value >> (8 * i)));
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: chimegen DIRECTORY\n");
        return 2;
    }
    const int samples = static_cast<int>(kLengthSeconds * kSampleRate);
    const int kBytesPerSample = 2;
    const double kFullScale = 32767.0;
    std::vector<unsigned char> wav;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples * kBytesPerSample);
    wav.insert(wav.end(), {'R', 'I', 'F', 'F'});
    PutLittle(&wav, 36 + dataBytes, 4);
    wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLittle(&wav, 16, 4);                              // the format chunk's size
    PutLittle(&wav, 1, 2);                               // PCM
    PutLittle(&wav, 1, 2);                               // mono
    PutLittle(&wav, kSampleRate, 4);
    PutLittle(&wav, kSampleRate * kBytesPerSample, 4);   // bytes a second
    PutLittle(&wav, kBytesPerSample, 2);                 // block alignment
    PutLittle(&wav, 16, 2);                              // bits a sample
    wav.insert(wav.end(), {'d', 'a', 't', 'a'});
    PutLittle(&wav, dataBytes, 4);
    for (int i = 0; i < samples; ++i) {
        double value = Sample(static_cast<double>(i) / kSampleRate);
        // The last tenth of a second fades to silence, so the sound ends without a click.
        const int kFadeSamples = kSampleRate / 10;
        int left = samples - 1 - i;
        if (left < kFadeSamples) value *= static_cast<double>(left) / kFadeSamples;
        if (value > 1.0) value = 1.0;
        if (value < -1.0) value = -1.0;
        long level = std::lround(value * kFullScale);
        PutLittle(&wav, static_cast<std::uint32_t>(static_cast<std::int16_t>(level)) & 0xFFFF, 2);
    }
    std::string path = std::string(argv[1]) + "/chime.wav";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr || std::fwrite(wav.data(), 1, wav.size(), file) != wav.size() || std::fclose(file) != 0) {
        std::fprintf(stderr, "chimegen: cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}
