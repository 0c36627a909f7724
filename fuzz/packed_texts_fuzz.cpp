// links: common dovenar_animation
// The packed text reader fed the program's own packed lesson texts with bytes changed
// and cut (the first input bytes say where and what), and the bare decoder fed the rest:
// damaged texts are refused or read whole, without reading or writing outside the
// buffers; every text found ends at its length with its NUL.
#include "common/packed_texts.h"
#include "fuzz/fuzz_input.h"

#include <vector>

extern const unsigned char kLessonTexts[];
extern const std::size_t kLessonTextsSize;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in = {data, size};
    std::vector<unsigned char> bytes(kLessonTexts, kLessonTexts + kLessonTextsSize);
    FuzzDamage damage = DamageBytes(&in, &bytes);
    std::size_t unpackedSize = static_cast<std::uint32_t>(TakeInt32(&in)) % 65536;
    FUZZ_DESCRIBE("%d changes, cut at %zu, bare stream to %zu bytes", damage.changes, damage.cut, unpackedSize);

    TextSet set;
    if (UnpackTextSet(bytes.data(), bytes.size(), &set)) {
        const char* text = set.texts;
        for (std::uint32_t i = 0; i < set.count; ++i) {
            std::uint32_t number = static_cast<std::uint32_t>(set.index[i * 8]) | set.index[i * 8 + 1] << 8 |
                                   set.index[i * 8 + 2] << 16 | static_cast<std::uint32_t>(set.index[i * 8 + 3]) << 24;
            std::size_t length = 0;
            const char* found = FindText(set, number, &length);
            FUZZ_CHECK(found == text);
            FUZZ_CHECK(found[length] == '\0');
            text += length + 1;
        }
        FUZZ_CHECK(text == reinterpret_cast<const char*>(set.bytes + set.size));
        FreeTextSet(&set);
    } else {
        FUZZ_CHECK(set.bytes == nullptr && set.count == 0);
    }

    // Exactly as many bytes as asked for, so that the sanitizer sees any write past them.
    std::vector<unsigned char> bare(in.data, in.data + in.size), out(unpackedSize);
    UnpackBytes(bare.data(), bare.size(), out.data(), out.size());
    return 0;
}
