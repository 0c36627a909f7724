/*
 * Turns the zones, their timelines and their links into the bytes of one little-endian data file.
 * Each timeline is cut into runs of years that follow a yearly rule or list their changes.
 * Timelines, offsets, rules and change lists are then pooled in sorted maps, so equal ones are
 * stored once and named by number. All numbers must be given before the tables are written,
 * because the tables refer to each other by them. The timelines must come in the order of
 * source.zones, and *bytes is set only on success.
 */
#include "tools/tzgen/zone_data_writer.h"

#include "common/zone_data.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <tuple>

// Low byte first, so 0x1234 becomes 34 12; bits above the sixteenth are dropped silently.
static void Put16(std::vector<unsigned char>* out, unsigned v)
{
    out->push_back(static_cast<unsigned char>(v & 0xFF));
    out->push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}

static void Put32(std::vector<unsigned char>* out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) out->push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
}

// The lowest bit holds the daylight flag, so offsets equal in seconds but not in daylight stay
// distinct: 3600 with daylight gives 7201, without it 7200.
static std::int32_t Packed(const GlibcOffset& o) { return o.seconds * 2 + (o.daylight ? 1 : 0); }

// A rule as stored: per change month, week, weekday, wall seconds, packed offset.
typedef std::array<std::int32_t, 10> StoredRule;

// A run's listed changes: (instant, packed offset) in time order.
typedef std::vector<std::pair<std::uint32_t, std::int32_t>> StoredList;

struct StoredRun {
    int fromYear;
    bool hasRule;
    StoredRule rule;
    StoredList changes;
    std::int32_t start;
    // Compares every field, since the maps treat two runs as the same when neither is less; a
    // field left out would merge runs that differ in it.
    bool operator<(const StoredRun& o) const
    {
        return std::tie(fromYear, hasRule, rule, changes, start) <
               std::tie(o.fromYear, o.hasRule, o.rule, o.changes, o.start);
    }
};

// One timeline as stored: its runs of years.
struct StoredTimeline {
    std::vector<StoredRun> runs;
    bool operator<(const StoredTimeline& o) const { return runs < o.runs; }
};

static StoredTimeline Store(const ZoneTimeline& timeline)
{
    StoredTimeline s;
    std::vector<YearRun> runs = CutIntoRuns(timeline, kZoneDataFirstYear, kZoneDataLastYear);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        StoredRun r;
        r.fromYear = runs[i].fromYear;
        r.hasRule = runs[i].hasRule;
        // A run without a rule still has its rule compared, so it needs fixed values for equal
        // runs to be found equal.
        r.rule.fill(0);
        r.start = Packed(runs[i].start);
        if (r.hasRule) {
            // Change c fills slots 5c to 5c+4, which puts the two packed offsets at 4 and 9.
            for (int c = 0; c < 2; ++c) {
                r.rule[5 * c + 0] = runs[i].rule.change[c].month;
                r.rule[5 * c + 1] = runs[i].rule.change[c].week;
                r.rule[5 * c + 2] = runs[i].rule.change[c].weekday;
                r.rule[5 * c + 3] = runs[i].rule.change[c].wallSeconds;
                r.rule[5 * c + 4] = Packed(runs[i].rule.to[c]);
            }
        } else {
            // The changes from this run's first year to the next run's (or to the end).
            std::int64_t from = DaysFromCivil(r.fromYear, 1, 1) * 86400;
            // The range is half open, so a change exactly at the next run's start belongs to that
            // run. The last run also takes whatever the timeline lists after the final year.
            std::int64_t to = i + 1 < runs.size() ? DaysFromCivil(runs[i + 1].fromYear, 1, 1) * 86400 : INT64_MAX;
            for (const ClockChange& c : timeline.changes)
                if (c.at >= from && c.at < to) r.changes.push_back(std::make_pair(static_cast<std::uint32_t>(c.at), Packed(c.to)));
        }
        s.runs.push_back(r);
    }
    return s;
}

bool WriteZoneData(const TzdataSource& source, const std::vector<ZoneTimeline>& timelines,
                   std::vector<unsigned char>* bytes, std::string* error)
{
    // Distinct timelines, offsets and rules, each numbered in sorted order so that the
    // file depends on nothing but the data.
    std::vector<StoredTimeline> stored;
    for (const ZoneTimeline& t : timelines) {
        // Store casts instants to unsigned 32 bits, which would turn a negative one into a far
        // future one. The changes are in time order, so checking the first is enough.
        if (!t.changes.empty() && t.changes.front().at < 0) {
            *error = "a clock change before 1970";
            return false;
        }
        stored.push_back(Store(t));
    }
    std::map<StoredTimeline, int> timelineIndex;
    std::map<std::int32_t, int> offsetIndex;
    std::map<StoredRule, int> ruleIndex;
    std::map<StoredList, int> listIndex;  // the same changes in two zones are kept once
    for (const StoredTimeline& s : stored) {
        // Indexing a map only inserts the key here; the numbers are given below, once all keys are
        // in.
        timelineIndex[s];
        for (const StoredRun& r : s.runs) {
            offsetIndex[r.start];
            if (!r.hasRule) {
                listIndex[r.changes];
                for (const auto& c : r.changes) offsetIndex[c.second];
                continue;
            }
            offsetIndex[r.rule[4]];
            offsetIndex[r.rule[9]];
            ruleIndex[r.rule];
        }
    }
    int n = 0;
    // Numbers follow the map's own order, and the tables are written by walking the same maps, so
    // entry n of a table is the one numbered n. A key inserted after this would break that.
    for (auto& t : timelineIndex) t.second = n++;
    n = 0;
    for (auto& o : offsetIndex) o.second = n++;
    n = 0;
    for (auto& r : ruleIndex) r.second = n++;
    n = 0;
    for (auto& l : listIndex) l.second = n++;
    // An offset's number gets seven bits in a packed rule, between bit 10 and the minutes at bit
    // 17.
    if (offsetIndex.size() > 127) {
        *error = "more than 127 distinct offsets";
        return false;
    }

    std::string names;
    std::vector<unsigned> zoneNameAt, linkNameAt;
    for (const std::string& z : source.zones) {
        zoneNameAt.push_back(static_cast<unsigned>(names.size()));
        // Each name ends in a zero byte and is found by its byte position in the table, which is
        // stored in 16 bits.
        names += z + '\0';
    }
    for (const auto& l : source.links) {
        linkNameAt.push_back(static_cast<unsigned>(names.size()));
        names += l.first + '\0';
    }
    if (names.size() > 0xFFFF) {
        *error = "zone names over 64 KB";
        return false;
    }
    std::uint32_t changeCount = 0, runCount = 0;
    for (const auto& l : listIndex) changeCount += static_cast<std::uint32_t>(l.first.size());
    for (const auto& t : timelineIndex) runCount += static_cast<std::uint32_t>(t.first.runs.size());
    // kListedRun is combined by OR with a list's number to mark a run without a rule, so list and
    // rule numbers must stay below it.
    if (changeCount > 0xFFFF || runCount > 0xFFFF || listIndex.size() >= kListedRun || ruleIndex.size() >= kListedRun) {
        *error = "over 65535 listed changes or runs of years";
        return false;
    }

    std::vector<unsigned char> out;
    out.insert(out.end(), {'D', 'V', 'T', 'Z'});
    Put16(&out, kZoneDataFormat);
    Put16(&out, kZoneDataFirstYear);
    Put16(&out, kZoneDataLastYear);
    Put16(&out, static_cast<unsigned>(source.zones.size()));
    Put16(&out, static_cast<unsigned>(source.links.size()));
    Put16(&out, static_cast<unsigned>(timelineIndex.size()));
    Put16(&out, static_cast<unsigned>(offsetIndex.size()));
    Put16(&out, static_cast<unsigned>(ruleIndex.size()));
    Put16(&out, runCount);
    Put16(&out, static_cast<unsigned>(listIndex.size()));
    Put32(&out, changeCount);
    Put32(&out, static_cast<std::uint32_t>(names.size()));
    char version[kZoneVersionSize] = {0};
    // Copies at most one byte less than the field, so the last byte stays zero and a longer
    // version is cut.
    std::strncpy(version, source.version.c_str(), kZoneVersionSize - 1);
    out.insert(out.end(), version, version + kZoneVersionSize);

    for (const auto& o : offsetIndex) Put32(&out, static_cast<std::uint32_t>(o.first));
    for (const auto& r : ruleIndex) {
        for (int i = 0; i < 2; ++i) {
            // Thirteen bits hold the minutes in two's complement: 7200 seconds give 120, and -3600
            // give 8132. RuleMakesYear accepts only whole minutes within +-4095, so nothing is
            // lost.
            std::uint32_t minutes = static_cast<std::uint32_t>(r.first[5 * i + 3] / 60) & 0x1FFF;
            // Month takes bits 0-3, week 4-6, weekday 7-9, offset number 10-16 and minutes 17-29.
            // The last Sunday of March at 2:00 with offset number 2 is 3 + (5 << 4) + (2 << 10) +
            // (120 << 17) = 15730771.
            std::uint32_t packed = static_cast<std::uint32_t>(r.first[5 * i + 0]) |
                                   (static_cast<std::uint32_t>(r.first[5 * i + 1]) << 4) |
                                   (static_cast<std::uint32_t>(r.first[5 * i + 2]) << 7) |
                                   (static_cast<std::uint32_t>(offsetIndex[r.first[5 * i + 4]]) << 10) | (minutes << 17);
            Put32(&out, packed);
        }
    }
    // Each list is stored as its first position and length in the joined changes: lists of 3 and 2
    // changes give (0, 3) and (3, 2).
    unsigned firstChange = 0;
    for (const auto& l : listIndex) {
        Put16(&out, firstChange);
        Put16(&out, static_cast<unsigned>(l.first.size()));
        firstChange += static_cast<unsigned>(l.first.size());
    }
    for (const auto& t : timelineIndex) {
        for (const StoredRun& r : t.first.runs) {
            // Years count from 1970, so the last possible value, 130 for 2100, fits a byte.
            out.push_back(static_cast<unsigned char>(r.fromYear - kZoneDataFirstYear));
            out.push_back(static_cast<unsigned char>(offsetIndex[r.start]));
            Put16(&out, r.hasRule ? static_cast<unsigned>(ruleIndex[r.rule])
                                  : static_cast<unsigned>(kListedRun | listIndex[r.changes]));
        }
    }
    // Positions in the run table just written, so this loop must walk the timelines in the same
    // order.
    unsigned firstRun = 0;
    for (const auto& t : timelineIndex) {
        Put16(&out, firstRun);
        Put16(&out, static_cast<unsigned>(t.first.runs.size()));
        firstRun += static_cast<unsigned>(t.first.runs.size());
    }
    for (std::size_t z = 0; z < source.zones.size(); ++z) {
        Put16(&out, zoneNameAt[z]);
        Put16(&out, static_cast<unsigned>(timelineIndex.at(stored[z])));
    }
    for (std::size_t l = 0; l < source.links.size(); ++l) {
        Put16(&out, linkNameAt[l]);
        // The binary search needs sorted zones and a link target that is among them;
        // ReadTzdataSource delivers both.
        std::size_t zone = std::lower_bound(source.zones.begin(), source.zones.end(), source.links[l].second) -
                           source.zones.begin();
        Put16(&out, static_cast<unsigned>(zone));
    }
    for (const auto& l : listIndex)
        for (const auto& c : l.first) Put32(&out, c.first);
    // Same order as the instants above, so the k-th byte here is the offset set at the k-th
    // instant.
    for (const auto& l : listIndex)
        for (const auto& c : l.first) out.push_back(static_cast<unsigned char>(offsetIndex[c.second]));
    out.insert(out.end(), names.begin(), names.end());
    *bytes = out;
    return true;
}
