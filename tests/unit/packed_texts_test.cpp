// links: text_pack common
// The packed texts: the coding read from hand-made streams, packing and unpacking giving
// back every byte (the lesson's real texts, binary data, runs, nothing), and damaged or
// cut packed sets refused without reading or writing outside their buffers.
#include "common/packed_texts.h"
#include "tools/textpack/lz_pack.h"
#include "tools/textpack/text_pack.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const kTextsScript = DOVENAR_SOURCE_DIR "/dovenar/resources/animation_texts.rc";
const char* const kArticle = DOVENAR_SOURCE_DIR "/dovenar/resources/ambrel.txt";
const char* const kZoneData = DOVENAR_SOURCE_DIR "/common/zone_data.bin";
const unsigned char kGuard = 0xA5;   // written after the output; must stay

std::string ReadFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<unsigned char> Bytes(const std::string& text) { return std::vector<unsigned char>(text.begin(), text.end()); }

// Unpacks into exactly `size` bytes followed by guard bytes; false also when a guard
// byte changed.
bool Unpack(const std::vector<unsigned char>& coded, std::size_t size, std::vector<unsigned char>* out)
{
    std::vector<unsigned char> buffer(size + 16, kGuard);
    bool read = UnpackBytes(coded.data(), coded.size(), buffer.data(), size);
    for (std::size_t i = size; i < buffer.size(); ++i) EXPECT_EQ(buffer[i], kGuard) << "written past the end at " << i;
    buffer.resize(size);
    *out = buffer;
    return read;
}

TextTable LessonTable()
{
    TextTable table;
    std::string error;
    EXPECT_TRUE(ReadStringTables(ReadFile(kTextsScript), &table, &error)) << error;
    EXPECT_TRUE(AddText(100, ReadFile(kArticle), &table, &error)) << error;
    return table;
}

}  // namespace

// Streams written by hand from the coding's description.
TEST(PackedTexts, HandMadeStreamsDecodeAsTheCodingSays)
{
    struct Case { const char* name; std::vector<unsigned char> coded; std::string expected; bool readable; } cases[] = {
        // 0 'a', 0 'b', 1 gamma(5)=00101 gamma(1)=1 low 00000001: copy 6 bytes from 2 back.
        {"two bytes and a copy over itself", {0x30, 0x98, 0xa5, 0x80, 0x80}, "abababab", true},
        {"a byte as it is", {0x30, 0x80}, "a", true},
        {"cut inside the copy", {0x30, 0x98, 0xa5}, "abababab", false},
        // 0 'a', then 1 gamma(1)=1 gamma(1)=1 low 00000001: 2 bytes from 2 back, 1 byte made.
        {"a copy from before the start", {0x30, 0xf0, 0x10}, "aaa", false},
        // The same with low 00000000: 2 bytes from 1 back, asked for 2 bytes only.
        {"a copy past the end", {0x30, 0xf0, 0x00}, "aa", false},
        {"the same asked for 3 bytes", {0x30, 0xf0, 0x00}, "aaa", true},
        {"a gamma code longer than its limit", {0x80, 0x00, 0x00, 0x00, 0x00}, "xx", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> out;
        EXPECT_EQ(Unpack(c.coded, c.expected.size(), &out), c.readable);
        if (c.readable) {
            EXPECT_EQ(std::string(out.begin(), out.end()), c.expected);
        }
    }
    // The packer finds the one shortest coding of the first case.
    std::vector<unsigned char> packed = PackBytes(reinterpret_cast<const unsigned char*>("abababab"), 8);
    EXPECT_EQ(packed, cases[0].coded);
}

TEST(PackedTexts, EveryByteComesBack)
{
    std::mt19937 random(20270103);
    std::vector<unsigned char> noise(70000);
    for (unsigned char& b : noise) b = static_cast<unsigned char>(random());
    std::vector<unsigned char> texts = UnpackedTextSet(LessonTable());
    std::vector<unsigned char> run(200000, 'x');   // copies longer than the longest one
    std::vector<unsigned char> farApart = noise;   // a copy from far back
    farApart.insert(farApart.end(), noise.begin(), noise.begin() + 3000);
    // Noise grows by its flag bits only; text shrinks to under two fifths.
    struct Case { const char* name; std::vector<unsigned char> bytes; std::size_t longestCoded; } cases[] = {
        {"the lesson's texts", texts, texts.size() * 2 / 5},
        {"the zone data", Bytes(ReadFile(kZoneData)), 35061},
        {"noise", noise, noise.size() * 9 / 8 + 1},
        {"one byte 200,000 times", run, 100},
        {"noise and its start again", farApart, noise.size() * 9 / 8 + 100},
        {"one byte", {0}, 2},
        {"nothing", {}, 0},
    };
    ASSERT_GT(texts.size(), 30000u);      // the real texts were read
    ASSERT_EQ(cases[1].bytes.size(), 35061u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> coded = PackBytes(c.bytes.data(), c.bytes.size()), out;
        EXPECT_TRUE(Unpack(coded, c.bytes.size(), &out));
        EXPECT_EQ(out, c.bytes);
        EXPECT_LE(coded.size(), c.longestCoded);
    }
}

TEST(PackedTexts, TheLessonsTextsReadBackByNumber)
{
    TextTable table = LessonTable();
    std::vector<unsigned char> packed = PackTextSet(table);
    TextSet set;
    ASSERT_TRUE(UnpackTextSet(packed.data(), packed.size(), &set));
    EXPECT_EQ(set.count, table.size());
    for (const auto& entry : table) {
        std::size_t length = 0;
        const char* text = FindText(set, entry.first, &length);
        ASSERT_NE(text, nullptr) << entry.first;
        EXPECT_EQ(std::string(text, length), entry.second) << entry.first;
        EXPECT_EQ(text[length], '\0');
    }
    EXPECT_EQ(FindText(set, 1019, nullptr), nullptr);
    EXPECT_EQ(FindText(set, 0, nullptr), nullptr);
    FreeTextSet(&set);
}

// Every cut of the packed set is refused, and a changed bit in every stretch of it is
// refused or gives the same texts; the sanitizers' build and packed_texts_fuzz see that
// nothing outside the buffers is touched.
TEST(PackedTexts, DamagedSetsAreRefused)
{
    std::vector<unsigned char> packed = PackTextSet(LessonTable()), image = UnpackedTextSet(LessonTable());
    TextSet set;
    for (std::size_t cut = 0; cut < packed.size(); cut += (cut < 64 ? 1 : 97)) {
        std::vector<unsigned char> shorter(packed.begin(), packed.begin() + static_cast<long>(cut));
        EXPECT_FALSE(UnpackTextSet(shorter.data(), shorter.size(), &set)) << "cut at " << cut;
        EXPECT_EQ(set.bytes, nullptr);
    }
    for (std::size_t at = 0; at < packed.size(); at += (at < 64 ? 1 : 89)) {
        std::vector<unsigned char> changed = packed;
        changed[at] ^= static_cast<unsigned char>(1u << (at % 8));
        // A changed copy may take the same bytes from another place: the same texts.
        if (UnpackTextSet(changed.data(), changed.size(), &set)) {
            EXPECT_EQ(std::vector<unsigned char>(set.bytes, set.bytes + set.size), image) << "byte " << at << " changed";
            FreeTextSet(&set);
        }
    }
    // An unpacked size too large to be ours is refused before any memory is taken.
    std::vector<unsigned char> huge = packed;
    huge[7] = 0x7f;
    EXPECT_FALSE(UnpackTextSet(huge.data(), huge.size(), &set));
}

// Sets whose coding and checksum are right but whose index does not hold together.
TEST(PackedTexts, SetsWhoseIndexDoesNotFitAreRefused)
{
    auto little = [](std::uint32_t v) {
        return std::vector<unsigned char>{static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                          static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    };
    auto packedFrom = [&](const std::vector<std::vector<unsigned char>>& parts) {
        std::vector<unsigned char> image;
        for (const auto& part : parts) image.insert(image.end(), part.begin(), part.end());
        std::vector<unsigned char> packed = {'D', 'T', 'X', '1'};
        for (auto part : {little(static_cast<std::uint32_t>(image.size())), little(TextSetChecksum(image.data(), image.size()))})
            packed.insert(packed.end(), part.begin(), part.end());
        std::vector<unsigned char> coded = PackBytes(image.data(), image.size());
        packed.insert(packed.end(), coded.begin(), coded.end());
        return packed;
    };
    const std::vector<unsigned char> ab = {'a', 'b', 0}, cd = {'c', 'd', 0};
    struct Case { const char* name; std::vector<unsigned char> packed; bool readable; } cases[] = {
        {"two texts as they should be", packedFrom({little(2), little(7), little(2), little(9), little(2), ab, cd}), true},
        {"numbers not rising", packedFrom({little(2), little(9), little(2), little(7), little(2), ab, cd}), false},
        {"a number twice", packedFrom({little(2), little(7), little(2), little(7), little(2), ab, cd}), false},
        {"a length past the end", packedFrom({little(2), little(7), little(2), little(9), little(3), ab, cd}), false},
        {"a text without its NUL", packedFrom({little(1), little(7), little(3), ab, cd}), false},
        {"bytes left after the texts", packedFrom({little(1), little(7), little(2), ab, cd}), false},
        {"more texts than bytes", packedFrom({little(0x20000000), little(7), little(2), ab}), false},
        {"not a packed set", {'D', 'T', 'X', '2', 3, 0, 0, 0, 0, 0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextSet set;
        EXPECT_EQ(UnpackTextSet(c.packed.data(), c.packed.size(), &set), c.readable);
        if (c.readable) {
            EXPECT_STREQ(FindText(set, 9, nullptr), "cd");
        }
        FreeTextSet(&set);
    }
}

// What the packer takes from a resource script, and what it refuses.
TEST(PackedTexts, ThePackerReadsStringTablesAsTheResourceCompilerDoes)
{
    TextTable table;
    std::string error;
    ASSERT_TRUE(ReadStringTables("// a comment\n#pragma code_page(65001)\nSTRINGTABLE\nBEGIN\n"
                                 "  5 \"one\\r\\n\"\n     \"two \"\"quoted\"\"\"\n  6 \"tab\\there\"\n"
                                 "  7 \"\xd8\xa7\xd9\x84\xd9\x84\xd9\x87\"\nEND\nRCDATA_X RCDATA \"x.txt\"\n",
                                 &table, &error)) << error;
    EXPECT_EQ(table.size(), 3u);
    EXPECT_EQ(table[5], "one\r\ntwo \"quoted\"");
    EXPECT_EQ(table[6], "tab\there");
    EXPECT_EQ(table[7], "\xd8\xa7\xd9\x84\xd9\x84\xd9\x87");   // UTF-8 kept as it is
    const char* refused[] = {
        "STRINGTABLE\nBEGIN\n  5 \"a\\q\"\nEND\n",          // an escape it does not know
        "STRINGTABLE\nBEGIN\n  5 \"not closed\nEND\n",
        "STRINGTABLE\nBEGIN\n  \"no number\"\nEND\n",
        "STRINGTABLE\nBEGIN\n  IDS_NAME \"a name\"\nEND\n",
        "STRINGTABLE\nBEGIN\n  5 \"a\"\n  5 \"b\"\nEND\n",
        "STRINGTABLE\nBEGIN\n  5 \"a\"\n",
    };
    for (const char* script : refused) {
        TextTable other;
        EXPECT_FALSE(ReadStringTables(script, &other, &error)) << script;
    }
    EXPECT_FALSE(AddText(5, "again", &table, &error));
    EXPECT_TRUE(AddText(8, std::string("a\0b", 3), &table, &error));   // a binary file
}
