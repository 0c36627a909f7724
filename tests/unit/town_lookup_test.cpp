// links: cli_towns
// Finding a town by the name a person types: the whole name wins, then the town's own
// name before its comma, then a beginning only one town has; otherwise the candidates.
#include "common/town_lookup.h"
#include "tools/towns/town_option.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

// A small list as a user may have edited it: CR LF and LF line ends, a zone field, lines
// that are no towns (a missing field, a number that is none, a latitude out of range).
static const char kList[] =
    "Medina, Saudi Arabia;24.47;39.61;\r\n"
    "Medina Ridge, Somewhere;10.00;20.00;\r\n"
    "Cordoba, Argentina;-31.40;-64.18;\r\n"
    "Cordoba, Spain;37.88;-4.77;Europe/Madrid;\r\n"
    "London, United Kingdom;51.50;-0.12;Europe/London;\n"
    "Londonderry, United Kingdom;55.00;-7.32;\r\n"
    "Broken line;12.00\r\n"
    "Nowhere, Sea;north;10.00;\r\n"
    "Pole, Beyond;91.00;0.00;\r\n"
    "New Delhi, India;28.61;77.21;\r\n"
    "New York, United States;40.71;-74.01;America/New_York;\r\n"
    "Newcastle, United Kingdom;54.98;-1.61;\r\n"
    "Paris, France;48.86;2.35;Europe/Paris";   // a last line without its end

static TownLookup Look(const char* typed, const char* list = kList)
{
    static TownLookup lookup;
    LookUpTown(list, std::strlen(list), typed, &lookup);
    return lookup;
}

static std::vector<std::string> Candidates(const TownLookup& lookup)
{
    std::vector<std::string> names;
    for (int i = 0; i < lookup.shownCount; ++i) names.push_back(lookup.candidates[i]);
    return names;
}

TEST(TownLookup, FindsOneTown)
{
    struct Case {
        const char* typed;
        const char* name;
        double latitude, longitude;
        const char* zone;
    } cases[] = {
        {"London, United Kingdom", "London, United Kingdom", 51.50, -0.12, "Europe/London"},
        {"LONDON", "London, United Kingdom", 51.50, -0.12, "Europe/London"},    // own name beats Londonderry
        {"londonde", "Londonderry, United Kingdom", 55.00, -7.32, ""},
        {"Medina", "Medina, Saudi Arabia", 24.47, 39.61, ""},                 // own name beats Medina Ridge
        {"medina r", "Medina Ridge, Somewhere", 10.00, 20.00, ""},
        {"Cordoba, s", "Cordoba, Spain", 37.88, -4.77, "Europe/Madrid"},
        {"new y", "New York, United States", 40.71, -74.01, "America/New_York"},
        {"Paris", "Paris, France", 48.86, 2.35, ""},   // its zone field has no closing ';'
    };
    for (const Case& c : cases) {
        TownLookup lookup = Look(c.typed);
        SCOPED_TRACE(c.typed);
        ASSERT_EQ(lookup.result, kTownFound);
        EXPECT_STREQ(lookup.town.name, c.name);
        EXPECT_DOUBLE_EQ(lookup.town.latitude, c.latitude);
        EXPECT_DOUBLE_EQ(lookup.town.longitude, c.longitude);
        EXPECT_STREQ(lookup.town.zone, c.zone);
    }
}

TEST(TownLookup, NamesTheCandidatesOfANameThatIsNotOneTown)
{
    struct Case {
        const char* typed;
        TownLookupResult result;
        std::vector<std::string> candidates;
    } cases[] = {
        {"Cordoba", kTownAmbiguous, {"Cordoba, Argentina", "Cordoba, Spain"}},   // two have it as their own
        {"new", kTownAmbiguous, {"New Delhi, India", "New York, United States", "Newcastle, United Kingdom"}},
        {"york", kTownUnknown, {"New York, United States"}},                         // held inside a name
        {"Londn", kTownUnknown, {"London, United Kingdom", "Londonderry, United Kingdom"}},   // "Lond"
        {"Broken line", kTownUnknown, {}},      // a line that is no town is never found
        {"Nowhere", kTownUnknown, {"New Delhi, India", "New York, United States", "Newcastle, United Kingdom"}},
        {"Pole", kTownUnknown, {"Paris, France"}},
        {"Zanzibar", kTownUnknown, {}},
        {"", kTownUnknown, {}},
    };
    for (const Case& c : cases) {
        TownLookup lookup = Look(c.typed);
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(lookup.result, c.result);
        EXPECT_EQ(Candidates(lookup), c.candidates);
        EXPECT_EQ(lookup.candidateCount, (int)c.candidates.size());
    }
}

TEST(TownLookup, ShowsTenCandidatesAndCountsTheRest)
{
    std::string list;
    for (int i = 0; i < 25; ++i) list += "Town " + std::to_string(100 + i) + ";1.00;2.00;\r\n";
    TownLookup lookup = Look("town 1", list.c_str());
    EXPECT_EQ(lookup.result, kTownAmbiguous);
    EXPECT_EQ(lookup.candidateCount, 25);
    ASSERT_EQ(lookup.shownCount, kMaxTownCandidates);
    EXPECT_STREQ(lookup.candidates[0], "Town 100");
    EXPECT_STREQ(lookup.candidates[9], "Town 109");
}

// Every town of the list shipped with the programs is found by its name as listed, and
// the list is the file itself, byte for byte.
TEST(TownLookup, EveryShippedTownIsFoundByItsName)
{
    std::string file;
    FILE* in = std::fopen(DOVENAR_SOURCE_DIR "/dovenar/resources/ptdata.txt", "rb");
    ASSERT_NE(in, nullptr);
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) file.append(buffer, got);
    std::fclose(in);
    EXPECT_EQ(std::string(kShippedTownList, kShippedTownListSize), file);

    int towns = 0;
    size_t start = 0;
    while (start < file.size()) {
        size_t end = file.find('\n', start);
        std::string line = file.substr(start, end - start);
        start = end == std::string::npos ? file.size() : end + 1;
        std::string name = line.substr(0, line.find(';'));
        TownLookup lookup = Look(name.c_str(), file.c_str());
        ASSERT_EQ(lookup.result, kTownFound) << name;
        EXPECT_EQ(lookup.town.name, name);
        ++towns;
    }
    EXPECT_GT(towns, 400);
}
