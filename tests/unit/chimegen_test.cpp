// links:
// The committed chime is what tools/chimegen makes, and it is a short, quiet-ended WAV.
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

TEST(Chimegen, CommittedChimeIsTheGeneratorsOutput)
{
    fs::path out = fs::path(DOVENAR_BINARY_DIR) / "test-output" / "chimegen";
    fs::remove_all(out);
    fs::create_directories(out);
    std::string command = std::string(DOVENAR_BINARY_DIR) + "/tools/chimegen/chimegen " + out.string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::vector<unsigned char> made = ReadBytes(out / "chime.wav");
    std::vector<unsigned char> committed = ReadBytes(fs::path(DOVENAR_SOURCE_DIR) / "dovenar/resources/chime.wav");
    ASSERT_FALSE(made.empty());
    EXPECT_TRUE(made == committed) << "regenerate dovenar/resources/chime.wav with tools/chimegen";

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
