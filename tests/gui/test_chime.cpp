// The chime as the Windows program makes it when it plays it (the C library of Windows
// computes its sines and exponentials) is, byte for byte, the committed sound
// tests/data/chime.wav.
#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"

#include "dovenar/shell/chime_sound.h"

#include <cstdio>
#include <vector>

static void TheProgramsChimeIsTheCommittedSound()
{
    std::vector<unsigned char> committed;
    REQUIRE(ReadFileBytes(DOVENAR_SOURCE_DIR "/tests/data/chime.wav", &committed));
    static unsigned char made[kChimeWaveBytes];
    MakeChimeWave(made);
    REQUIRE(committed.size() == sizeof made);
    int differing = 0;
    for (size_t i = 0; i < sizeof made; ++i) differing += made[i] != committed[i];
    if (differing) std::printf("  %d bytes differ\n", differing);
    CHECK_EQ(differing, 0);
}

static const GuiTest kTests[] = {
    {"TheProgramsChimeIsTheCommittedSound", TheProgramsChimeIsTheCommittedSound},
};
GUI_TEST_MAIN(kTests)
