// links: dovenar_shell common
// The town list's names in either encoding: a list written by older versions in
// Windows-1252 reads as before, a UTF-8 list (with or without a byte-order mark) as it is,
// and a new town is written in UTF-8 and read back and found again.
#include "dovenar/shell/town_list.h"

#include "tests/unit/tool_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <vector>

static std::string ListPath(const char* name, const std::string& bytes)
{
    std::string dir = std::string(DOVENAR_BINARY_DIR) + "/test-scratch";
    mkdir(dir.c_str(), 0755);
    std::string path = dir + "/town_encoding_" + name + ".txt";
    std::remove(path.c_str());
    if (!bytes.empty()) {
        FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    return path;
}

static bool Collect(const TownEntry& entry, void* context)
{
    ((std::vector<std::string>*)context)->push_back(entry.name);
    return true;
}

static std::vector<std::string> Names(const std::string& path)
{
    std::vector<std::string> names;
    EXPECT_TRUE(ReadTownList(path.c_str(), Collect, &names));
    return names;
}

// UTF-8 of the names (independent of the code): Düsseldorf, Besançon, Œuvre-€, القاهرة.
static const char kDusseldorf[] = "D\xC3\xBCsseldorf";
static const char kBesancon[] = "Besan\xC3\xA7on";
static const char kEuro[] = "\xC5\x92uvre \xE2\x82\xAC";
static const char kCairo[] = "\xD8\xA7\xD9\x84\xD9\x82\xD8\xA7\xD9\x87\xD8\xB1\xD8\xA9";

TEST(TownListEncoding, EachLineInUtf8OrWindows1252)
{
    const struct { const char* what; std::string bytes; std::vector<std::string> names; } kCases[] = {
        {"Windows-1252", "D\xFCsseldorf;51.22;6.78;\r\nBesan\xE7on;47.24;6.02;\r\n\x8Cuvre \x80;1.00;2.00;\r\n",
         {kDusseldorf, kBesancon, kEuro}},
        {"UTF-8", std::string(kCairo) + ";30.04;31.24;Africa/Cairo;\r\n" + kDusseldorf + ";51.22;6.78;\r\n",
         {kCairo, kDusseldorf}},
        {"UTF-8 with a mark", std::string("\xEF\xBB\xBF") + kCairo + ";30.04;31.24;\r\n", {kCairo}},
        {"old names and a new one", std::string("D\xFCsseldorf;51.22;6.78;\r\n") + kCairo + ";30.04;31.24;\r\n",
         {kDusseldorf, kCairo}},
        {"ASCII", "Sampletown;42.45;151.21;\r\n", {"Sampletown"}},
    };
    for (const auto& c : kCases) EXPECT_EQ(Names(ListPath("read", c.bytes)), c.names) << c.what;
}

TEST(TownListEncoding, NewTownIsWrittenInUtf8AndFoundAgain)
{
    std::string path = ListPath("save", "D\xFCsseldorf;51.22;6.78;\r\n");
    ASSERT_EQ(AppendTownLine(path.c_str(), kCairo, 30.04, 31.24), kTownAppended);
    EXPECT_EQ(ReadWholeFile(path), std::string("D\xFCsseldorf;51.22;6.78;\r\n") + kCairo + ";30.04;31.24;\r\n");
    EXPECT_EQ(Names(path), (std::vector<std::string>{kDusseldorf, kCairo}));
    EXPECT_EQ(FindLastEqualTown(path.c_str(), kCairo, 30.04, 31.24), 1);
    // The old town named either way is the one listed: nothing is written twice.
    EXPECT_EQ(AppendTownLine(path.c_str(), kDusseldorf, 51.22, 6.78), kTownAlreadyListed);
    EXPECT_EQ(AppendTownLine(path.c_str(), "D\xFCsseldorf", 51.22, 6.78), kTownAlreadyListed);
    EXPECT_EQ(AppendTownLine(path.c_str(), kCairo, 30.04, 31.24), kTownAlreadyListed);
    // A name typed in the older code page is written in UTF-8.
    ASSERT_EQ(AppendTownLine(path.c_str(), "Besan\xE7on", 47.24, 6.02), kTownAppended);
    TownEntry entry;
    ASSERT_TRUE(ReadTownLine(path.c_str(), 2, &entry));
    EXPECT_STREQ(entry.name, kBesancon);
    EXPECT_NE(ReadWholeFile(path).find(std::string(kBesancon) + ";47.24;6.02;\r\n"), std::string::npos);
}

// A Windows-1252 name that grows past the field in UTF-8 is refused, not written to be lost.
TEST(TownListEncoding, NameTooLongInUtf8IsRefused)
{
    std::string path = ListPath("long", "");
    std::string euros(99, '\x80');   // 99 characters, 297 bytes in UTF-8
    EXPECT_EQ(AppendTownLine(path.c_str(), euros.c_str(), 1.0, 2.0), kTownNameRefused);
    EXPECT_EQ(ReadWholeFile(path), "");
}
