// links: common
// The options page's zone chooser: the list shrinks to what the user types, the texts a
// user may leave in the box name the zone meant, and the status line tells summer time.
#include "common/zone_choice.h"

#include "common/time_zone.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Checks the chooser as a round trip between text and zone index. MatchZones turns typed text into
// ranked indices, which Matches converts to names so that order can be compared; ZoneOfChooserText
// turns a finished text into one index or one of two sentinels, and the two formatters turn an
// index or sentinel back into text. Both formatters are given the moment explicitly, so the
// expected offsets do not depend on the day the tests run.
std::vector<std::string> Matches(const char* typed, int capacity = 50)
{
    std::vector<int> zones(capacity);
    int count = MatchZones(typed, zones.data(), capacity);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(ZoneName(zones[i]));
    return names;
}

bool Contains(const std::vector<std::string>& names, const char* name)
{
    for (const std::string& n : names)
        if (n == name) return true;
    return false;
}

// 2024-06-15 12:00 UTC and 2024-12-15 12:00 UTC.
const std::int64_t kJune2024 = 1718452800;
// Exactly 183 days after the June moment. One falls in the northern summer and the other in the
// southern, so the pair shows a zone such as London or Sydney on both of its offsets.
const std::int64_t kDecember2024 = 1734264000;
}  // namespace

TEST(MatchZones, TheCityFirstThenTheNameThenAnyPart)
{
    std::vector<std::string> kol = Matches("kol");
    ASSERT_FALSE(kol.empty());
    EXPECT_EQ(kol[0], "Asia/Kolkata");

    std::vector<std::string> newYork = Matches("new york");
    ASSERT_FALSE(newYork.empty());
    EXPECT_EQ(newYork[0], "America/New_York");

    // "Europe/London" by its region: the region's zones in name order, the city first.
    std::vector<std::string> europe = Matches("Europe/Lo");
    // A size of 1 shows that the region and the slash take part in the match: "Lo" alone would not
    // be tied to Europe.
    ASSERT_EQ(europe.size(), 1u);
    EXPECT_EQ(europe[0], "Europe/London");

    // A part inside the name ("johns") still finds it, after the better matches.
    EXPECT_TRUE(Contains(Matches("johns"), "America/St_Johns"));
    // A city that starts with the text comes before one that only contains it.
    std::vector<std::string> lis = Matches("lis", 400);
    // The capacity of 400 leaves room for weak matches far down the list. Both names must be
    // present before the positions are compared, because a missing Lisbon would keep index 0 and
    // could pass as first.
    ASSERT_TRUE(Contains(lis, "Europe/Lisbon") && Contains(lis, "Asia/Tbilisi"));
    size_t lisbon = 0, tbilisi = 0;
    for (size_t i = 0; i < lis.size(); ++i) {
        if (lis[i] == "Europe/Lisbon") lisbon = i;
        if (lis[i] == "Asia/Tbilisi") tbilisi = i;
    }
    EXPECT_LT(lisbon, tbilisi);

    EXPECT_TRUE(Matches("nowhere at all").empty());
    // Empty text matches every zone, so the capacity passed here must stay at or above
    // ZoneCount(). With a capacity of 5 the list is cut and the returned count is 5, not the full
    // number of matches.
    EXPECT_EQ((int)Matches("", 1000).size(), ZoneCount());
    EXPECT_EQ(Matches("", 5).size(), 5u);
}

TEST(MatchZones, AnOldNameListsItsZoneFirst)
{
    // The old name finds the zone but is not what gets listed: the result carries the current
    // name.
    std::vector<std::string> calcutta = Matches("Asia/Calcutta");
    ASSERT_FALSE(calcutta.empty());
    EXPECT_EQ(calcutta[0], "Asia/Kolkata");
}

// What a user types for a zone: its city under any name CLDR gives it, the country or
// its code (tzdata zone1970.tab and iso3166.tab), an abbreviation in use, an old name in
// any case. The zone expected first is the one tzdata lists for that country or city.
TEST(MatchZones, CitiesCountriesAbbreviationsAndOldNamesFirst)
{
    struct Case {
        const char* typed;
        const char* first;   // the best match
        const char* named;   // what the text names alone, "?" when it asks
    } cases[] = {
        {"delhi", "Asia/Kolkata", "?"},            // New Delhi, by a word of its name
        {"New Delhi", "Asia/Kolkata", "Asia/Kolkata"},
        {"calcutta", "Asia/Kolkata", "Asia/Kolkata"},
        {"Calcutta", "Asia/Kolkata", "Asia/Kolkata"},
        {"asia/calcutta", "Asia/Kolkata", "Asia/Kolkata"},
        {"ASIA/CALCUTTA", "Asia/Kolkata", "Asia/Kolkata"},
        {"india", "Asia/Kolkata", "Asia/Kolkata"},
        {"IN", "Asia/Kolkata", "Asia/Kolkata"},
        {"uk", "Europe/London", "Europe/London"},
        {"GB", "Europe/London", "Europe/London"},
        {"britain", "Europe/London", "Europe/London"},
        {"bst", "Europe/London", "Europe/London"},
        {"BST", "Europe/London", "Europe/London"},
        {"burma", "Asia/Yangon", "Asia/Yangon"},
        {"rangoon", "Asia/Yangon", "Asia/Yangon"},
        {"saigon", "Asia/Ho_Chi_Minh", "Asia/Ho_Chi_Minh"},
        {"kiev", "Europe/Kyiv", "Europe/Kyiv"},
        {"Mecca", "Asia/Riyadh", "Asia/Riyadh"},
        {"morocco", "Africa/Casablanca", "Africa/Casablanca"},
        {"kolkata", "Asia/Kolkata", "Asia/Kolkata"},
        {"japan", "Asia/Tokyo", "Asia/Tokyo"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> found = Matches(c.typed);
        ASSERT_FALSE(found.empty()) << c.typed;
        EXPECT_EQ(found[0], c.first) << c.typed;
        int named = ZoneOfChooserText(c.typed);
        if (std::string(c.named) == "?") {
            EXPECT_EQ(named, kUnknownZoneText) << c.typed;
        } else {
            ASSERT_GE(named, 0) << c.typed;
            EXPECT_STREQ(ZoneName(named), c.named) << c.typed;
        }
    }

    // "india" no longer begins with Indiana's zones; they follow.
    std::vector<std::string> india = Matches("india");
    ASSERT_GE(india.size(), 2u);
    EXPECT_EQ(india[0], "Asia/Kolkata");
    EXPECT_TRUE(Contains(india, "America/Indiana/Indianapolis"));

    // IST is the clock of three zones: all listed, none taken for the user.
    std::vector<std::string> ist = Matches("ist");
    ASSERT_GE(ist.size(), 3u);
    std::vector<std::string> firstThree(ist.begin(), ist.begin() + 3);
    EXPECT_TRUE(Contains(firstThree, "Asia/Kolkata"));
    EXPECT_TRUE(Contains(firstThree, "Europe/Dublin"));
    EXPECT_TRUE(Contains(firstThree, "Asia/Jerusalem"));
    EXPECT_EQ(ZoneOfChooserText("ist"), kUnknownZoneText);

    // A country with several zones lists them all first (zone1970.tab: 13 name AU,
    // Antarctica/Macquarie among them).
    std::vector<std::string> australia = Matches("australia");
    ASSERT_GE(australia.size(), 13u);
    std::vector<std::string> country(australia.begin(), australia.begin() + 13);
    EXPECT_TRUE(Contains(country, "Australia/Sydney") && Contains(country, "Australia/Perth"));
    EXPECT_TRUE(Contains(country, "Antarctica/Macquarie"));
    EXPECT_EQ(ZoneOfChooserText("australia"), kUnknownZoneText);
}

TEST(ZoneOfChooserText, TextsThatNameAZone)
{
    // A full name or a whole city is accepted, whatever its case, outer blanks or use of a space
    // for an underscore. A mere beginning is not: "Kol" is unknown here although MatchZones ranks
    // Asia/Kolkata first for it. The offset in parentheses may be the summer one, as with Zagreb,
    // since the call receives no moment to check it against.
    struct Case {
        const char* text;
        const char* zone;   // null: no zone chosen; "?" an unknown text
    } cases[] = {
        {"Asia/Kolkata (UTC+05:30)", "Asia/Kolkata"},
        {"Asia/Kolkata", "Asia/Kolkata"},
        {"  asia/kolkata ", "Asia/Kolkata"},
        {"Asia/Calcutta", "Asia/Kolkata"},
        {"kolkata", "Asia/Kolkata"},
        {"St Johns", "America/St_Johns"},
        {"america/new york", "America/New_York"},
        {"Europe/Zagreb (UTC+02:00)", "Europe/Zagreb"},
        {"", nullptr},
        {"   ", nullptr},
        {"Kol", "?"},
        {"Atlantis", "?"},
    };
    for (const auto& c : cases) {
        int zone = ZoneOfChooserText(c.text);
        // The null test must come first, because building a std::string from a null pointer is
        // undefined.
        if (c.zone == nullptr) {
            EXPECT_EQ(zone, kNoZoneChosen) << c.text;
        } else if (std::string(c.zone) == "?") {
            EXPECT_EQ(zone, kUnknownZoneText) << c.text;
        } else {
            // Fatal on purpose: a negative sentinel must not go on to ZoneName as an index.
            ASSERT_GE(zone, 0) << c.text;
            EXPECT_STREQ(ZoneName(zone), c.zone) << c.text;
        }
    }
}

TEST(FormatZoneItem, NameAndTheOffsetInForce)
{
    char text[kZoneItemSize];
    FormatZoneItem(FindZone("Asia/Kolkata"), kJune2024, text, sizeof text);
    EXPECT_STREQ(text, "Asia/Kolkata (UTC+05:30)");
    FormatZoneItem(FindZone("Europe/London"), kJune2024, text, sizeof text);
    EXPECT_STREQ(text, "Europe/London (UTC+01:00)");
    FormatZoneItem(FindZone("Europe/London"), kDecember2024, text, sizeof text);
    EXPECT_STREQ(text, "Europe/London (UTC+00:00)");
    // This text stays in the buffer for the read-back check below, so a case inserted after it
    // changes what that check covers.
    FormatZoneItem(FindZone("America/St_Johns"), kDecember2024, text, sizeof text);
    EXPECT_STREQ(text, "America/St_Johns (UTC-03:30)");
    // The line reads back as its zone.
    EXPECT_EQ(ZoneOfChooserText(text), FindZone("America/St_Johns"));
}

// The wording depends on the zone's whole pattern as well as the moment: Zagreb in December and
// Kolkata in June are both on standard time, but only Zagreb's line mentions other months.
TEST(FormatZoneStatus, SummerTimeNowOrNotOrNever)
{
    char text[kZoneStatusSize];
    FormatZoneStatus(FindZone("Europe/Zagreb"), kJune2024, text, sizeof text);
    EXPECT_STREQ(text, "Summer time is in force now (UTC+02:00).");
    FormatZoneStatus(FindZone("Europe/Zagreb"), kDecember2024, text, sizeof text);
    EXPECT_STREQ(text, "Standard time now (UTC+01:00); summer time in other months.");
    FormatZoneStatus(FindZone("Australia/Sydney"), kJune2024, text, sizeof text);
    EXPECT_STREQ(text, "Standard time now (UTC+10:00); summer time in other months.");
    FormatZoneStatus(FindZone("Australia/Sydney"), kDecember2024, text, sizeof text);
    EXPECT_STREQ(text, "Summer time is in force now (UTC+11:00).");
    FormatZoneStatus(FindZone("Asia/Kolkata"), kJune2024, text, sizeof text);
    EXPECT_STREQ(text, "No summer time (UTC+05:30).");
    // The sentinels of ZoneOfChooserText can be passed straight on; each gives a sentence of its
    // own without an offset.
    FormatZoneStatus(kNoZoneChosen, kJune2024, text, sizeof text);
    EXPECT_STREQ(text, "No zone chosen: the offset above holds all month.");
    FormatZoneStatus(kUnknownZoneText, kJune2024, text, sizeof text);
    EXPECT_STREQ(text, "Type a part of the zone's name and choose it from the list.");
}

// An offset typed beside a chosen zone keeps it when the zone's clock shows that offset
// in some season (tz database: London GMT/BST, Kolkata IST all year, Sydney AEST/AEDT).
TEST(ZoneUsesOffset, TheZonesOwnOffsetsInEitherSeason)
{
    struct Case {
        const char* zone;
        int offsetMinutes;
        bool used;
    } cases[] = {
        {"Europe/London", 0, true},     {"Europe/London", 60, true},   {"Europe/London", 600, false},
        {"Europe/London", -60, false},  {"Asia/Kolkata", 330, true},   {"Asia/Kolkata", 300, false},
        {"Australia/Sydney", 600, true}, {"Australia/Sydney", 660, true}, {"Australia/Sydney", 0, false},
    };
    for (const Case& c : cases) {
        int zone = FindZone(c.zone);
        ASSERT_GE(zone, 0) << c.zone;
        EXPECT_EQ(ZoneUsesOffset(zone, c.offsetMinutes, kJune2024), c.used) << c.zone << " " << c.offsetMinutes;
        EXPECT_EQ(ZoneUsesOffset(zone, c.offsetMinutes, kDecember2024), c.used) << c.zone << " " << c.offsetMinutes;
    }
    EXPECT_FALSE(ZoneUsesOffset(kNoZoneChosen, 0, kJune2024));
}
