#include "common/packed_texts.h"

#include <cstdlib>
#include <cstring>

static const unsigned char kPackedTextsMagic[4] = {'D', 'T', 'X', '1'};
static const std::uint32_t kFnvOffsetBasis = 2166136261u;
static const std::uint32_t kFnvPrime = 16777619u;
static const std::size_t kIndexEntrySize = 8;   // bytes: number, length

static std::uint32_t ReadLittle32(const unsigned char* at)
{
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

std::uint32_t TextSetChecksum(const unsigned char* bytes, std::size_t size)
{
    std::uint32_t hash = kFnvOffsetBasis;
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * kFnvPrime;
    return hash;
}

// The bits of the coding, highest first; reading past the end fails.
struct BitReader {
    const unsigned char* in;
    std::size_t size;
    std::size_t at;      // the next byte
    unsigned bits;       // bits of the current byte not read yet, highest first
    int bitsLeft;
};

static bool ReadBit(BitReader* r, unsigned* bit)
{
    if (r->bitsLeft == 0) {
        if (r->at >= r->size) return false;
        r->bits = r->in[r->at++];
        r->bitsLeft = 8;
    }
    --r->bitsLeft;
    *bit = (r->bits >> r->bitsLeft) & 1u;
    return true;
}

static bool ReadBits(BitReader* r, int count, std::uint32_t* value)
{
    std::uint32_t v = 0;
    for (int i = 0; i < count; ++i) {
        unsigned bit;
        if (!ReadBit(r, &bit)) return false;
        v = v << 1 | bit;
    }
    *value = v;
    return true;
}

// An Elias gamma code: n zeros, then the value's n + 1 bits from its leading 1.
static bool ReadGamma(BitReader* r, std::uint32_t* value)
{
    int zeros = 0;
    unsigned bit;
    for (;;) {
        if (!ReadBit(r, &bit)) return false;
        if (bit) break;
        if (++zeros >= kLongestGammaCode) return false;
    }
    std::uint32_t rest;
    if (!ReadBits(r, zeros, &rest)) return false;
    *value = (1u << zeros) | rest;
    return true;
}

bool UnpackBytes(const unsigned char* in, std::size_t inSize, unsigned char* out, std::size_t outSize)
{
    BitReader r = {in, inSize, 0, 0, 0};
    std::size_t done = 0;
    while (done < outSize) {
        unsigned isCopy;
        if (!ReadBit(&r, &isCopy)) return false;
        if (!isCopy) {
            std::uint32_t byte;
            if (!ReadBits(&r, 8, &byte)) return false;
            out[done++] = static_cast<unsigned char>(byte);
            continue;
        }
        std::uint32_t lengthLessOne, high, low;
        if (!ReadGamma(&r, &lengthLessOne) || !ReadGamma(&r, &high) || !ReadBits(&r, kDistanceLowBits, &low))
            return false;
        std::size_t length = static_cast<std::size_t>(lengthLessOne) + 1;
        std::size_t distance = (static_cast<std::size_t>(high - 1) << kDistanceLowBits) + low + 1;
        if (distance > done || length > outSize - done) return false;
        for (std::size_t i = 0; i < length; ++i, ++done) out[done] = out[done - distance];
    }
    return true;
}

// The index holds count entries in rising number order, and the texts behind it fill
// the rest exactly, each ended by its NUL.
static bool CheckIndex(TextSet* set)
{
    if (set->size < 4) return false;
    set->count = ReadLittle32(set->bytes);
    if (set->count > (set->size - 4) / kIndexEntrySize) return false;
    set->index = set->bytes + 4;
    std::size_t at = 4 + set->count * kIndexEntrySize;
    set->texts = reinterpret_cast<const char*>(set->bytes + at);
    for (std::uint32_t i = 0; i < set->count; ++i) {
        const unsigned char* entry = set->index + i * kIndexEntrySize;
        if (i > 0 && ReadLittle32(entry) <= ReadLittle32(entry - kIndexEntrySize)) return false;
        std::size_t length = ReadLittle32(entry + 4);
        if (length >= set->size - at) return false;
        at += length;
        if (set->bytes[at++] != 0) return false;
    }
    return at == set->size;
}

bool UnpackTextSet(const unsigned char* packed, std::size_t size, TextSet* set)
{
    std::memset(set, 0, sizeof *set);
    if (size < kPackedTextsHeaderSize || std::memcmp(packed, kPackedTextsMagic, 4) != 0) return false;
    std::uint32_t unpackedSize = ReadLittle32(packed + 4);
    if (unpackedSize == 0 || unpackedSize > kLargestUnpackedTexts) return false;
    set->bytes = static_cast<unsigned char*>(std::malloc(unpackedSize));
    if (set->bytes == nullptr) return false;
    set->size = unpackedSize;
    bool whole = UnpackBytes(packed + kPackedTextsHeaderSize, size - kPackedTextsHeaderSize, set->bytes, set->size) &&
                 TextSetChecksum(set->bytes, set->size) == ReadLittle32(packed + 8) && CheckIndex(set);
    if (!whole) FreeTextSet(set);
    return whole;
}

const char* FindText(const TextSet& set, std::uint32_t number, std::size_t* length)
{
    const char* text = set.texts;
    for (std::uint32_t i = 0; i < set.count; ++i) {
        const unsigned char* entry = set.index + i * kIndexEntrySize;
        std::uint32_t textLength = ReadLittle32(entry + 4);
        if (ReadLittle32(entry) == number) {
            if (length) *length = textLength;
            return text;
        }
        text += textLength + 1;
    }
    return nullptr;
}

void FreeTextSet(TextSet* set)
{
    std::free(set->bytes);
    std::memset(set, 0, sizeof *set);
}
