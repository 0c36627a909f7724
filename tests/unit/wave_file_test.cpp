// links: dovenar_shell common
// Which files the reminders can play: WAV files only, told apart by their first bytes.
#include "dovenar/shell/wave_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>

TEST(WaveFile, OnlyAPlainFileWithTheRiffWaveHeader)
{
    std::string dir = std::string(DOVENAR_BINARY_DIR) + "/test-scratch";
    mkdir(dir.c_str(), 0755);
    struct Case {
        const char* name;
        std::string bytes;   // "" for no file at all
        bool playable;
    };
    const Case cases[] = {
        {"good.wav", std::string("RIFF\x24\x00\x00\x00WAVEfmt ", 16), true},
        {"text.wav", "just some text, no sound", false},
        {"short.wav", "RIFF", false},
        {"avi.wav", std::string("RIFF\x24\x00\x00\x00" "AVI LIST", 16), false},
        {"missing.wav", "", false},
    };
    for (const Case& c : cases) {
        std::string path = dir + "/wave_" + c.name;
        std::remove(path.c_str());
        if (!c.bytes.empty()) {
            std::FILE* file = std::fopen(path.c_str(), "wb");
            ASSERT_NE(file, nullptr);
            std::fwrite(c.bytes.data(), 1, c.bytes.size(), file);
            std::fclose(file);
        }
        EXPECT_EQ(LooksLikeWaveFile(path.c_str()), c.playable) << c.name;
    }
    std::string folder = dir + "/wave_folder.wav";
    mkdir(folder.c_str(), 0755);
    EXPECT_FALSE(LooksLikeWaveFile(folder.c_str()));
    std::string pipe = dir + "/wave_pipe.wav";
    std::remove(pipe.c_str());
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    EXPECT_FALSE(LooksLikeWaveFile(pipe.c_str())) << "and without waiting for a writer";
}
