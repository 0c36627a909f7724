// links: dovenar_animation
// The Arabic panel's text read from the recitations' data: a text's lines without their
// source marks, the texts of a step in order, and the shipped file's blocks.
#include "dovenar/animation/arabic_recitations.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string ShippedData()
{
    std::ifstream in(DOVENAR_SOURCE_DIR "/dovenar/resources/recitations.txt", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

TEST(ArabicRecitations, LinesWithoutMarksNotesOrOtherBlocks)
{
    const std::string data =
        "# a note\n@1007\nA\n@1009\r\n{16:98~} B1\r\n# inside\r\nB2\r\n@1010\n{1} T\n{1:1} C\n@1011\n{x D\n{}E";
    struct Case {
        int id;
        const char* expected;
    } cases[] = {
        {1007, "A"}, {1009, "B1\r\nB2"}, {1010, "T\r\nC"}, {1011, "{x D\r\nE"}, {1008, ""}, {100, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArabicRecitation(data.data(), data.size(), c.id), c.expected) << c.id;
    EXPECT_EQ(ArabicRecitation(nullptr, 0, 1007), "");
    // A step's texts: each with its line break; a missing one leaves no empty line; none
    // past the last text ever shown.
    EXPECT_EQ(ArabicPanelText(data.data(), data.size(), 1007, 3), "A\r\nB1\r\nB2\r\n");
    const std::string last = "@1018\nQ\n@1019\nR\n";
    EXPECT_EQ(ArabicPanelText(last.data(), last.size(), 1018, 2), "Q\r\n");
}

// Every text a step can show has its Arabic, and what the lesson shows of the opening
// chapter starts with the basmalah as the Qur'an has it (quran-json, 1:1).
TEST(ArabicRecitations, ShippedFileHasEveryText)
{
    std::string data = ShippedData();
    ASSERT_FALSE(data.empty());
    for (int id = 1000; id <= 1018; ++id)
        EXPECT_FALSE(ArabicRecitation(data.data(), data.size(), id).empty()) << id;
    const char basmalah[] = "\u0628\u0650\u0633\u06e1\u0645\u0650 \u0671\u0644\u0644\u0651\u064e\u0647\u0650 "
                            "\u0671\u0644\u0631\u0651\u064e\u062d\u06e1\u0645\u064e\u0670\u0646\u0650 "
                            "\u0671\u0644\u0631\u0651\u064e\u062d\u0650\u064a\u0645\u0650\r\n";
    std::string fatiha = ArabicRecitation(data.data(), data.size(), 1010);
    EXPECT_EQ(fatiha.compare(0, sizeof basmalah - 1, basmalah), 0) << fatiha.substr(0, 80);
    EXPECT_EQ(fatiha.find('{'), std::string::npos);
}
