// Texts kept small in the program: a set of texts, each under a number, stored as UTF-8
// and compressed (made at build time by tools/textpack), and unpacked when first asked
// for. The packed form:
//   "DTX1", the unpacked size (32-bit little-endian), its FNV-1a checksum (32-bit), then
//   the unpacked bytes compressed by the coding below.
// The unpacked bytes: the text count (32-bit), then for each text in rising number order
// its number and its length in bytes (32-bit each), then the texts one after another,
// each followed by a NUL.
// The coding, read a bit at a time from the first byte's highest bit: 0 and 8 bits, one
// byte as it is; 1, the length less one and the distance's high part plus one as Elias
// gamma codes, and the distance's low 8 bits: copy that many bytes from that far back
// (distance = high * 256 + low + 1, length >= 2). The stream ends when the unpacked size
// is reached.
#ifndef DOVENAR_COMMON_PACKED_TEXTS_H
#define DOVENAR_COMMON_PACKED_TEXTS_H

#include <cstddef>
#include <cstdint>

static const std::size_t kPackedTextsHeaderSize = 12;                  // bytes
static const std::uint32_t kLargestUnpackedTexts = 16u * 1024 * 1024;  // bytes, refused above
static const int kLongestGammaCode = 24;                               // bits of a gamma value
static const int kDistanceLowBits = 8;
static const std::size_t kShortestCopy = 2;                            // bytes

// The texts, unpacked: `bytes` (malloc'd) holds the unpacked form; the index and the
// texts point into it.
struct TextSet {
    unsigned char* bytes;
    std::size_t size;
    std::uint32_t count;
    const unsigned char* index;   // count x (number, length)
    const char* texts;            // the first text
};

// Decodes the coding of `in` into exactly outSize bytes. False, with out's content
// undefined, when the stream is cut short, copies from before the start, or would write
// past outSize; nothing is read outside in[0..inSize) nor written outside out[0..outSize).
bool UnpackBytes(const unsigned char* in, std::size_t inSize, unsigned char* out, std::size_t outSize);

// Unpacks a packed text set. False (and *set empty) when the bytes are not a packed text
// set, are damaged (the checksum or the index does not match) or memory runs out.
bool UnpackTextSet(const unsigned char* packed, std::size_t size, TextSet* set);

// Text `number` of the set, NUL-terminated, its length in bytes in *length (may be
// null); null when the set has no such text.
const char* FindText(const TextSet& set, std::uint32_t number, std::size_t* length);

void FreeTextSet(TextSet* set);

// The FNV-1a checksum of bytes, as the packed form stores it.
std::uint32_t TextSetChecksum(const unsigned char* bytes, std::size_t size);

#endif
