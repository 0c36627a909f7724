// chimegen DIRECTORY: writes "chime.wav", the reminder's sound, as the program makes it
// when it plays it (dovenar/shell/chime_sound.h), for listening to it and for the test
// that the program's sound has not changed.
#include "dovenar/shell/chime_sound.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: chimegen DIRECTORY\n");
        return 2;
    }
    static unsigned char wave[kChimeWaveBytes];
    MakeChimeWave(wave);
    std::string path = std::string(argv[1]) + "/chime.wav";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr || std::fwrite(wave, 1, sizeof wave, file) != sizeof wave || std::fclose(file) != 0) {
        std::fprintf(stderr, "chimegen: cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}
