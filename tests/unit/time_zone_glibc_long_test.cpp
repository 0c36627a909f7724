// links: common tzgen_lib
// Every zone of the data, every day from 1970 to 2100, at local noon and at 02:30: the
// offset equals glibc's from the host's tzdata. On a host with another tzdata version
// only the zones whose source lines did not change are checked.
#include "common/time_zone.h"
#include "common/zone_rule.h"
#include "tools/tzgen/zone_source.h"
#include "tools/tzgen/zone_timeline.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

static const int kShards = 16;

// glibc's offsets in force a day before, at and a day after a wall time (read as UTC),
// for one hour of the day on one day after another: each day's three share two with the
// day before's, so glibc is asked each instant once (its asking is most of this test's
// time).
struct DayAround {
    bool filled = false;
    std::int64_t wall = 0;
    GlibcOffset offsets[3];
};

static void MoveAroundTo(DayAround* around, std::int64_t wall)
{
    if (around->filled && wall == around->wall + 86400) {
        around->offsets[0] = around->offsets[1];
        around->offsets[1] = around->offsets[2];
        around->offsets[2] = GlibcOffsetAt(wall + 86400);
    } else {
        for (int k = 0; k < 3; ++k) around->offsets[k] = GlibcOffsetAt(wall + (k - 1) * 86400);
    }
    around->wall = wall;
    around->filled = true;
}

// glibc's offset at a wall time: of the offsets in force a day around it, the one whose
// instant shows that wall time and comes first; when none does (a skipped hour), the
// one in force just before the skip.
static GlibcOffset GlibcAtWallTime(std::int64_t wall, const DayAround& day)
{
    const GlibcOffset(&around)[3] = day.offsets;
    if (around[0] == around[1] && around[1] == around[2]) return around[0];
    bool found = false;
    std::int64_t earliest = 0;
    GlibcOffset best = around[0];
    std::int32_t largest = around[0].seconds;
    for (const GlibcOffset& o : around) {
        if (o.seconds > largest) largest = o.seconds;
        std::int64_t u = wall - o.seconds;
        if (GlibcOffsetAt(u) == o && (!found || u < earliest)) {
            found = true;
            earliest = u;
            best = o;
        }
    }
    return found ? best : GlibcOffsetAt(wall - largest);
}

// Offsets are given in whole minutes, a half minute away from zero.
static std::int32_t Minutes(std::int32_t seconds)
{
    return seconds >= 0 ? (seconds + 30) / 60 : -((-seconds + 30) / 60);
}

// The zones to check: all when the host has the data's tzdata version, else those
// whose fingerprint is the same as when the data was made.
static std::set<std::string> ZonesToCheck(const TzdataSource& host)
{
    std::set<std::string> zones;
    if (host.version == ZoneDataVersion()) {
        zones.insert(host.zones.begin(), host.zones.end());
        return zones;
    }
    std::ifstream in(std::string(DOVENAR_SOURCE_DIR) + "/tests/unit/data/zone_sources.txt");
    std::map<std::string, std::string> made;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name, print;
        fields >> name >> print;
        made[name] = print;
    }
    for (std::size_t i = 0; i < host.zones.size(); ++i) {
        char print[17];
        std::snprintf(print, sizeof print, "%016llx", static_cast<unsigned long long>(host.fingerprints[i]));
        auto it = made.find(host.zones[i]);
        if (it != made.end() && it->second == print) zones.insert(host.zones[i]);
    }
    return zones;
}

class ZoneDataAgainstGlibc : public testing::TestWithParam<int> {};

TEST_P(ZoneDataAgainstGlibc, EveryDayAtNoonAndHalfPastTwo)
{
    TzdataSource host;
    std::string error;
    if (!ReadTzdataSource(kDefaultZoneinfoDir, &host, &error)) GTEST_SKIP() << error;
    std::set<std::string> check = ZonesToCheck(host);
    if (host.version != ZoneDataVersion() && GetParam() == 0)
        std::printf("host tzdata %s, zone data %s: checking only the %zu unchanged zones\n", host.version.c_str(),
                    ZoneDataVersion(), check.size());

    const std::int64_t firstDay = DaysFromCivil(1970, 1, 1), lastDay = DaysFromCivil(2100, 12, 31);
    const double hours[] = {12.0, 2.5};
    for (int zone = GetParam(); zone < ZoneCount(); zone += kShards) {
        if (!check.count(ZoneName(zone))) continue;
        UseGlibcZone(kDefaultZoneinfoDir, ZoneName(zone));
        DayAround around[2];   // one for each hour, new for each zone
        int failures = 0;
        for (std::int64_t d = firstDay; d <= lastDay && failures < 3; ++d) {
            int y, m, day;
            CivilFromDays(d, &y, &m, &day);
            for (int k = 0; k < 2; ++k) {
                double h = hours[k];
                std::int64_t wall = d * 86400 + static_cast<std::int64_t>(h * 3600);
                MoveAroundTo(&around[k], wall);
                GlibcOffset expected = GlibcAtWallTime(wall, around[k]);
                ZoneOffset actual = ZoneOffsetAtLocalTime(zone, y, m, day, h);
                if (actual.offsetMinutes != Minutes(expected.seconds) || actual.daylight != expected.daylight) {
                    ++failures;
                    ADD_FAILURE() << ZoneName(zone) << " " << y << "-" << m << "-" << day << " at " << h << "h: "
                                  << actual.offsetMinutes << (actual.daylight ? " daylight" : " standard")
                                  << ", glibc " << expected.seconds << " s" << (expected.daylight ? " daylight" : "");
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, ZoneDataAgainstGlibc, testing::Range(0, kShards));

// The names in the data are tzdata's zones, and every link resolves to its zone.
TEST(ZoneDataAgainstTzdata, NamesAndLinks)
{
    TzdataSource host;
    std::string error;
    if (!ReadTzdataSource(kDefaultZoneinfoDir, &host, &error)) GTEST_SKIP() << error;
    if (host.version != ZoneDataVersion())
        GTEST_SKIP() << "host tzdata " << host.version << ", zone data " << ZoneDataVersion();
    ASSERT_EQ(static_cast<std::size_t>(ZoneCount()), host.zones.size());
    for (int z = 0; z < ZoneCount(); ++z) EXPECT_EQ(host.zones[z], ZoneName(z));
    for (const auto& link : host.links) {
        int zone = FindZone(link.first.c_str());
        ASSERT_GE(zone, 0) << link.first;
        EXPECT_EQ(link.second, ZoneName(zone)) << link.first;
    }
}
