// What every fuzz target needs: typed values taken from the fuzzer's bytes, a scratch
// directory for the readers of files, and a check that aborts (so libFuzzer keeps the
// input) when a property of the code under test does not hold.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>
#include <dirent.h>
#include <unistd.h>

// The values of the current input in words, for the report of a finding.
inline char* FuzzContext()
{
    static char text[512];
    return text;
}
#define FUZZ_DESCRIBE(...) std::snprintf(FuzzContext(), 512, __VA_ARGS__)

// A failed property is a finding like a crash: say which and for what, then abort.
#define FUZZ_CHECK(condition)                                                           \
    do {                                                                                \
        if (!(condition)) {                                                             \
            std::fprintf(stderr, "%s:%d: property does not hold: %s\n  input: %s\n",    \
                         __FILE__, __LINE__, #condition, FuzzContext());                \
            std::abort();                                                               \
        }                                                                               \
    } while (0)

// The fuzzer's bytes, taken from the front. Once they run out every value is zero.
struct FuzzInput {
    const uint8_t* data;
    size_t size;
};

inline void TakeBytes(FuzzInput* in, void* out, size_t count)
{
    size_t n = count < in->size ? count : in->size;
    std::memcpy(out, in->data, n);
    std::memset(static_cast<unsigned char*>(out) + n, 0, count - n);
    in->data += n;
    in->size -= n;
}

inline uint8_t TakeByte(FuzzInput* in)
{
    uint8_t b;
    TakeBytes(in, &b, 1);
    return b;
}

inline int32_t TakeInt32(FuzzInput* in)
{
    int32_t v;
    TakeBytes(in, &v, sizeof v);
    return v;
}

// A whole number in low..high (inclusive).
inline int32_t TakeIntIn(FuzzInput* in, int32_t low, int32_t high)
{
    uint32_t raw;
    TakeBytes(in, &raw, sizeof raw);
    uint64_t span = uint64_t(int64_t(high) - int64_t(low)) + 1;
    return int32_t(int64_t(low) + int64_t(raw % span));
}

// A good copy of some data damaged as the input says: up to 7 bytes changed, and one
// time in 16 cut short. Says how many changes and where it was cut.
struct FuzzDamage {
    int changes;
    size_t cut;
};
inline FuzzDamage DamageBytes(FuzzInput* in, std::vector<unsigned char>* bytes)
{
    FuzzDamage damage;
    damage.changes = TakeByte(in) % 8;
    for (int i = 0; i < damage.changes && !bytes->empty(); ++i) {
        uint32_t at = static_cast<uint32_t>(TakeInt32(in)) % bytes->size();
        (*bytes)[at] = TakeByte(in);
    }
    damage.cut = TakeByte(in) < 16 ? static_cast<uint32_t>(TakeInt32(in)) % (bytes->size() + 1) : bytes->size();
    bytes->resize(damage.cut);
    return damage;
}

// A double, with the values that break arithmetic made likely: the first byte picks NaN,
// an infinity, -0.0, the extremes, a value within +-limit, or eight raw bytes.
inline double TakeDouble(FuzzInput* in, double limit)
{
    switch (TakeByte(in) % 12) {
    case 0: return std::numeric_limits<double>::quiet_NaN();
    case 1: return std::numeric_limits<double>::infinity();
    case 2: return -std::numeric_limits<double>::infinity();
    case 3: return -0.0;
    case 4: return std::numeric_limits<double>::max();
    case 5: return -std::numeric_limits<double>::max();
    case 6: return std::numeric_limits<double>::denorm_min();
    case 7: return 1e15 * (TakeInt32(in) / 2147483648.0);
    case 8: case 9: case 10: return limit * (TakeInt32(in) / 2147483648.0);
    default: {
        double v;
        TakeBytes(in, &v, sizeof v);
        return v;
    }
    }
}

// The rest of the input as text (bytes up to the first NUL, at most `longest`).
inline std::string TakeText(FuzzInput* in, size_t longest)
{
    size_t n = 0;
    while (n < in->size && n < longest && in->data[n] != 0) ++n;
    std::string text(reinterpret_cast<const char*>(in->data), n);
    size_t used = n < in->size ? n + 1 : n;
    in->data += used;
    in->size -= used;
    return text;
}

// A directory of this process under $TMPDIR (or /tmp), made on first use and removed
// with the files in it when the process ends normally.
const char* ScratchDirectory();

// The path of file `name` in the scratch directory.
std::string ScratchPath(const char* name);

// Writes the bytes to `path`, replacing the file. Aborts when it cannot: a target that
// cannot make its file tests nothing.
void WriteWholeFile(const std::string& path, const void* bytes, size_t size);

// The whole file, or an empty text when it does not exist.
std::string ReadWholeFile(const std::string& path);

inline const char* ScratchDirectory()
{
    static std::string directory;
    if (directory.empty()) {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/dovenar-fuzz-XXXXXX";
        char* made = mkdtemp(&pattern[0]);
        FUZZ_CHECK(made != nullptr);
        directory = made;
        std::atexit([] {
            // The targets make plain files only.
            if (DIR* listing = opendir(directory.c_str())) {
                while (dirent* entry = readdir(listing)) {
                    std::string name = entry->d_name;
                    if (name != "." && name != "..") unlink((directory + "/" + name).c_str());
                }
                closedir(listing);
            }
            rmdir(directory.c_str());
        });
    }
    return directory.c_str();
}

inline std::string ScratchPath(const char* name)
{
    return std::string(ScratchDirectory()) + "/" + name;
}

inline void WriteWholeFile(const std::string& path, const void* bytes, size_t size)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    FUZZ_CHECK(file != nullptr);
    FUZZ_CHECK(std::fwrite(bytes, 1, size, file) == size);
    FUZZ_CHECK(std::fclose(file) == 0);
}

inline std::string ReadWholeFile(const std::string& path)
{
    std::string text;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return text;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    std::fclose(file);
    return text;
}
