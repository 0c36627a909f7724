// links: dovenar_shell
// The chime the program makes when it plays it is, byte for byte, the committed
// tests/data/chime.wav (the sound as it has always been), and tools/chimegen writes the
// same file; both are a short, quiet-ended WAV.
#include "dovenar/shell/chime_sound.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

static std::vector<unsigned char> ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

static std::vector<unsigned char> CommittedChime()
{
    return ReadBytes(fs::path(DOVENAR_SOURCE_DIR) / "tests/data/chime.wav");
}

TEST(Chime, TheProgramsChimeIsTheCommittedSound)
{
    std::vector<unsigned char> made(kChimeWaveBytes + 1, 0xA5);
    MakeChimeWave(made.data());
    EXPECT_EQ(made.back(), 0xA5) << "wrote past its kChimeWaveBytes";
    made.pop_back();
    std::vector<unsigned char> committed = CommittedChime();
    ASSERT_EQ(committed.size(), made.size());
    size_t firstDifference = 0;
    while (firstDifference < made.size() && made[firstDifference] == committed[firstDifference]) ++firstDifference;
    EXPECT_EQ(firstDifference, made.size()) << "first differing byte";
}

TEST(Chimegen, CommittedChimeIsTheGeneratorsOutput)
{
    fs::path out = fs::path(DOVENAR_BINARY_DIR) / "test-output" / "chimegen";
    fs::remove_all(out);
    fs::create_directories(out);
    std::string command = std::string(DOVENAR_BINARY_DIR) + "/tools/chimegen/chimegen " + out.string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::vector<unsigned char> made = ReadBytes(out / "chime.wav");
    std::vector<unsigned char> committed = CommittedChime();
    ASSERT_FALSE(made.empty());
    EXPECT_TRUE(made == committed) << "the generator writes what the program plays";

    // A RIFF WAVE of 16-bit mono PCM, under 50 KB, that starts and ends in silence.
    ASSERT_GT(made.size(), 44u);
    EXPECT_EQ(std::memcmp(made.data(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(made.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_LT(made.size(), 50000u);
    auto sample = [&](size_t i) { return (int16_t)(made[44 + 2 * i] | made[45 + 2 * i] << 8); };
    size_t samples = (made.size() - 44) / 2;
    EXPECT_EQ(sample(0), 0);
    EXPECT_EQ(sample(samples - 1), 0);
    int loudest = 0;
    for (size_t i = 0; i < samples; ++i) loudest = std::max(loudest, std::abs((int)sample(i)));
    EXPECT_GT(loudest, 8000);
    EXPECT_LT(loudest, 32767) << "no clipping";
}
