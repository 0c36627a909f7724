// links: dovenar_shell
#include "dovenar/shell/town_list.h"
#include "dovenar/shell/town_type_ahead.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(TypeAhead, KeysInQuickSuccessionMakeOneText)
{
    // Each step: the key, its time in ms, the text then searched for, and whether it
    // counts as one letter repeated.
    struct Step { char key; uint32_t at; const char* text; bool repeat; } steps[] = {
        {'L', 5000, "L", false},
        {'o', 5400, "Lo", false},
        {'n', 6300, "Lon", false},    // 900 ms after the one before: still one text
        {'d', 7300, "d", false},      // a pause of a whole second starts anew
        {'d', 7350, "dd", true},
        {'D', 7400, "ddD", true},     // case does not matter for the repeat
        {'x', 7450, "ddDx", false},
        {' ', 9000, " ", false},
    };
    TypeAhead state = {};
    for (const Step& s : steps) {
        EXPECT_STREQ(TypeAheadKey(&state, s.key, s.at), s.text) << "key at " << s.at;
        EXPECT_EQ(TypeAheadIsRepeat(state), s.repeat) << "key at " << s.at;
    }
}

TEST(TypeAhead, TheClockMayWrapAndTheTextIsBounded)
{
    TypeAhead state = {};
    TypeAheadKey(&state, 'a', 0xFFFFFF00u);
    EXPECT_STREQ(TypeAheadKey(&state, 'b', 0x00000010u), "ab");   // 272 ms later
    for (int i = 0; i < 100; ++i) TypeAheadKey(&state, 'c', 0x20u + (uint32_t)i);
    EXPECT_EQ(std::string(state.typed).size(), (size_t)kTypeAheadLength);
    EXPECT_EQ(std::string(state.typed).substr(0, 3), "abc");
}

TEST(CompareTownNames, LettersWithoutCaseThenBytes)
{
    EXPECT_LT(CompareTownNames("abha", "Accra"), 0);
    EXPECT_EQ(CompareTownNames("LONDON", "london"), 0);
    EXPECT_LT(CompareTownNames("Lon", "London"), 0);
    EXPECT_GT(CompareTownNames("Zagreb", "yerevan"), 0);
    EXPECT_LT(CompareTownNames("N'Djamena", "Nairobi"), 0);   // ' (0x27) before letters
    EXPECT_LT(CompareTownNames("Sao Paulo", "Sao_Paulo"), 0);  // blank before '_'
    EXPECT_LT(CompareTownNames("Z", "\xC9vora"), 0);           // bytes past ASCII last
}

static bool CollectName(const TownEntry& entry, void* context)
{
    static_cast<std::vector<std::string>*>(context)->push_back(entry.name);
    return true;
}

// The shipped list is written in the box's order, so the box shows it as it is and the
// first town beginning with typed letters is the first in the file.
TEST(CompareTownNames, TheShippedListIsInThisOrder)
{
    std::vector<std::string> names;
    ASSERT_TRUE(ReadTownList(DOVENAR_SOURCE_DIR "/dovenar/resources/ptdata.txt", CollectName, &names));
    ASSERT_GT(names.size(), 300u);
    for (size_t i = 1; i < names.size(); ++i)
        EXPECT_LT(CompareTownNames(names[i - 1].c_str(), names[i].c_str()), 0) << names[i];
}
