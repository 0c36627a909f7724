#include "tools/textpack/lz_pack.h"

#include "common/packed_texts.h"

#include <cstdint>

namespace {

const std::size_t kLongestCopy = 1u << 16;         // bytes
const std::size_t kFarthestCopy = 1u << 20;        // bytes back
const int kCandidatesPerPosition = 2048;           // earlier places looked at, nearest first
const std::size_t kLengthsTriedInFull = 256;       // longer copies are tried at their whole length only
const std::uint32_t kLiteralBits = 9;
const std::uint32_t kNoPosition = 0xffffffffu;

std::uint32_t GammaBits(std::size_t value)
{
    std::uint32_t bits = 1;
    while (value > 1) { value >>= 1; bits += 2; }
    return bits;
}

std::size_t DistanceHigh(std::size_t distance) { return ((distance - 1) >> kDistanceLowBits) + 1; }

std::uint32_t CopyBits(std::size_t length, std::size_t distance)
{
    return 1 + GammaBits(length - 1) + GammaBits(DistanceHigh(distance)) + kDistanceLowBits;
}

struct Copy { std::uint32_t length, distance; };

struct BitWriter {
    std::vector<unsigned char> bytes;
    int used = 8;   // bits used of the last byte
};

void WriteBits(BitWriter* w, std::uint32_t value, int count)
{
    for (int i = count - 1; i >= 0; --i) {
        if (w->used == 8) { w->bytes.push_back(0); w->used = 0; }
        if ((value >> i) & 1u) w->bytes.back() |= static_cast<unsigned char>(0x80u >> w->used);
        ++w->used;
    }
}

void WriteGamma(BitWriter* w, std::size_t value)
{
    int top = 0;
    while ((value >> (top + 1)) != 0) ++top;
    WriteBits(w, 0, top);
    WriteBits(w, static_cast<std::uint32_t>(value), top + 1);
}

// For each place, the copies worth trying: the nearest earlier place for each longer
// match found.
std::vector<std::vector<Copy>> FindCopies(const unsigned char* bytes, std::size_t size)
{
    std::vector<std::vector<Copy>> copies(size);
    std::vector<std::uint32_t> head(65536, kNoPosition), previous(size, kNoPosition);
    // The longest copy of the place before: from the same distance it matches here one
    // byte shorter at least, which need not be compared again (long runs).
    Copy before = {0, 0};
    for (std::size_t i = 0; i + 1 < size; ++i) {
        unsigned key = static_cast<unsigned>(bytes[i]) << 8 | bytes[i + 1];
        std::size_t longest = 1;
        int looked = 0;
        for (std::uint32_t at = head[key]; at != kNoPosition && looked < kCandidatesPerPosition; at = previous[at], ++looked) {
            std::size_t distance = i - at;
            if (distance > kFarthestCopy) break;
            std::size_t length = distance == before.distance && before.length > 1 ? before.length - 1 : 0;
            while (i + length < size && length < kLongestCopy && bytes[at + length] == bytes[i + length]) ++length;
            if (length > longest) {
                copies[i].push_back({static_cast<std::uint32_t>(length), static_cast<std::uint32_t>(distance)});
                longest = length;
                if (length == kLongestCopy || i + length == size) break;
            }
        }
        before = copies[i].empty() ? Copy{0, 0} : copies[i].back();
        previous[i] = head[key];
        head[key] = static_cast<std::uint32_t>(i);
    }
    return copies;
}

}  // namespace

std::vector<unsigned char> PackBytes(const unsigned char* bytes, std::size_t size)
{
    std::vector<std::vector<Copy>> copies = FindCopies(bytes, size);
    // The fewest bits from each place to the end, and the step that gives them (0: a byte
    // as it is).
    std::vector<std::uint64_t> bitsToEnd(size + 1, 0);
    std::vector<Copy> step(size, Copy{0, 0});
    for (std::size_t i = size; i-- > 0;) {
        bitsToEnd[i] = kLiteralBits + bitsToEnd[i + 1];
        std::size_t shorter = kShortestCopy - 1;
        for (const Copy& c : copies[i]) {
            for (std::size_t length = shorter + 1; length <= c.length; ++length) {
                if (length > kLengthsTriedInFull && length < c.length) length = c.length;
                std::uint64_t bits = CopyBits(length, c.distance) + bitsToEnd[i + length];
                if (bits < bitsToEnd[i]) {
                    bitsToEnd[i] = bits;
                    step[i] = Copy{static_cast<std::uint32_t>(length), c.distance};
                }
            }
            shorter = c.length;
        }
    }
    BitWriter w;
    for (std::size_t i = 0; i < size;) {
        if (step[i].length == 0) {
            WriteBits(&w, 0, 1);
            WriteBits(&w, bytes[i], 8);
            ++i;
            continue;
        }
        WriteBits(&w, 1, 1);
        WriteGamma(&w, step[i].length - 1);
        WriteGamma(&w, DistanceHigh(step[i].distance));
        WriteBits(&w, (step[i].distance - 1) & ((1u << kDistanceLowBits) - 1), kDistanceLowBits);
        i += step[i].length;
    }
    return w.bytes;
}
