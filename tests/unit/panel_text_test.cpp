// links: dovenar_animation
#include "dovenar/animation/panel_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// A string table in memory that records which identifiers were asked for.
struct FakeTable {
    std::map<int, std::string> strings;
    std::vector<int> asked;
};

int Lookup(int id, char* buffer, int size, void* context)
{
    FakeTable* table = static_cast<FakeTable*>(context);
    table->asked.push_back(id);
    auto found = table->strings.find(id);
    if (found == table->strings.end() || size <= 0) {
        if (size > 0) buffer[0] = '\0';
        return 0;
    }
    int length = static_cast<int>(found->second.size());
    if (length > size - 1) length = size - 1;   // cut to fit, as LoadString does
    std::memcpy(buffer, found->second.data(), static_cast<size_t>(length));
    buffer[length] = '\0';
    return length;
}

std::string Build(FakeTable& table, int first, int count, int offset = 0)
{
    char out[kPanelTextLimit + 1];
    std::memset(out, '#', sizeof out);
    int length = BuildPanelText(first, count, offset, Lookup, &table, out);
    EXPECT_EQ(static_cast<size_t>(length), std::strlen(out));
    return out;
}

}  // namespace

// The qunut shown with two texts holds the qunut only: 1019 is never even looked up, in
// either panel.
TEST(BuildPanelText, StopsAfterTheLastRecitation)
{
    FakeTable table;
    table.strings = {{1017, "intent"}, {1018, "qunut"}, {1019, "never"},
                     {2017, "meaning of intent"}, {2018, "meaning of qunut"}, {2019, "never"}};
    EXPECT_EQ(Build(table, 1017, 3), "intent\r\nqunut\r\n");
    EXPECT_EQ(table.asked, (std::vector<int>{1017, 1018}));
    table.asked.clear();
    EXPECT_EQ(Build(table, 1017, 3, kMeaningOffset), "meaning of intent\r\nmeaning of qunut\r\n");
    EXPECT_EQ(table.asked, (std::vector<int>{2017, 2018}));
}

// Every text gets its line break, the last included; a missing text leaves a bare line
// break; nothing to show gives an empty text.
TEST(BuildPanelText, EveryTextEndsWithALineBreak)
{
    FakeTable table;
    table.strings = {{1008, "a\r\nb"}, {1009, "c"}, {1011, "e"}};
    struct Case { int first, count; const char* expected; } cases[] = {
        {1008, 1, "a\r\nb\r\n"},
        {1008, 2, "a\r\nb\r\nc\r\n"},
        {1009, 3, "c\r\n\r\ne\r\n"},   // 1010 missing
        {1008, 0, ""},
        {0, 1, ""},                      // before any prayer
        {999, 2, ""},
        {1019, 1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Build(table, c.first, c.count), c.expected) << c.first << " x " << c.count;
    }
}

// At most kPanelTextLimit bytes: a text that would go past the limit with its line break
// ends the panel, even when a later, shorter one would still fit.
TEST(BuildPanelText, KeepsWithinTheLimit)
{
    const size_t limit = kPanelTextLimit;
    const std::string half((limit - 95) / 2, 'x');
    FakeTable table;
    table.strings = {{1000, half}, {1001, half}, {1002, std::string(100, 'w')}, {1003, "s"}};
    std::string panel = Build(table, 1000, 4);
    EXPECT_EQ(panel.size(), 2 * (half.size() + 2));   // the third would end past the limit; the fourth is not tried
    EXPECT_EQ(table.asked, (std::vector<int>{1000, 1001, 1002}));
    EXPECT_EQ(panel.substr(panel.size() - 2), "\r\n");

    struct Case { size_t firstLength, secondLength, expectedSize; } cases[] = {
        {limit - 2, 0, limit},            // fills the panel; the missing 1004's break would not fit
        {limit - 1, 0, 0},                // one over: nothing fits
        {limit - 95, 91, limit},          // limit - 93 + 91 + 2
        {limit - 95, 92, limit - 93},
        {limit + 905, 0, 0},              // loaded cut to the limit, still too long with its break
        {limit - 2, 1, limit},
    };
    for (const Case& c : cases) {
        FakeTable limits;
        limits.strings[1003] = std::string(c.firstLength, 'y');
        if (c.secondLength > 0) limits.strings[1004] = std::string(c.secondLength, 'z');
        EXPECT_EQ(Build(limits, 1003, 2).size(), c.expectedSize) << c.firstLength << " + " << c.secondLength;
    }
}
