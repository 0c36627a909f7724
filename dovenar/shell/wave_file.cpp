#include "dovenar/shell/wave_file.h"

#include "common/safe_file.h"

#include <cstdio>
#include <cstring>

// "RIFF", the chunk's length (4 bytes), "WAVE": the first 12 bytes of every WAV file.
static const std::size_t kWaveHeaderBytes = 12;

bool LooksLikeWaveFile(const char* path)
{
    bool notPlain = false;
    std::FILE* file = OpenPlainFileToRead(path, &notPlain);
    if (file == nullptr) return false;
    unsigned char header[kWaveHeaderBytes];
    bool whole = std::fread(header, 1, sizeof header, file) == sizeof header;
    std::fclose(file);
    return whole && std::memcmp(header, "RIFF", 4) == 0 && std::memcmp(header + 8, "WAVE", 4) == 0;
}
