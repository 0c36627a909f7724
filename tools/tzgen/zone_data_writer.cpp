#include "tools/tzgen/zone_data_writer.h"

#include "common/zone_data.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <tuple>

static void Put16(std::vector<unsigned char>* out, unsigned v)
{
    out->push_back(static_cast<unsigned char>(v & 0xFF));
    out->push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}

static void Put32(std::vector<unsigned char>* out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) out->push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
}

static std::int32_t Packed(const GlibcOffset& o) { return o.seconds * 2 + (o.daylight ? 1 : 0); }

// One timeline as stored: the changes before its rule, and the rule if any.
struct StoredTimeline {
    std::int32_t initial;
    std::vector<std::pair<std::uint32_t, std::int32_t>> changes;  // (instant, packed offset)
    bool hasRule;
    std::array<std::int32_t, 10> rule;  // per change: month, week, weekday, wall seconds, packed offset
    int fromYear;

    bool operator<(const StoredTimeline& o) const
    {
        return std::tie(initial, changes, hasRule, rule, fromYear) <
               std::tie(o.initial, o.changes, o.hasRule, o.rule, o.fromYear);
    }
};

static StoredTimeline Store(const ZoneTimeline& timeline)
{
    StoredTimeline s;
    s.rule.fill(0);
    s.initial = Packed(timeline.initial);
    YearlyRule rule;
    int fromYear = 0;
    s.hasRule = FindYearlyRule(timeline, kZoneDataLastYear, &rule, &fromYear);
    s.fromYear = s.hasRule ? fromYear : 0;
    std::int64_t ruleStart = DaysFromCivil(fromYear, 1, 1) * 86400;
    for (const ClockChange& c : timeline.changes) {
        if (s.hasRule && c.at >= ruleStart) break;
        s.changes.push_back(std::make_pair(static_cast<std::uint32_t>(c.at), Packed(c.to)));
    }
    if (s.hasRule) {
        for (int i = 0; i < 2; ++i) {
            s.rule[5 * i + 0] = rule.change[i].month;
            s.rule[5 * i + 1] = rule.change[i].week;
            s.rule[5 * i + 2] = rule.change[i].weekday;
            s.rule[5 * i + 3] = rule.change[i].wallSeconds;
            s.rule[5 * i + 4] = Packed(rule.to[i]);
        }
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
        if (!t.changes.empty() && t.changes.front().at < 0) {
            *error = "a clock change before 1970";
            return false;
        }
        stored.push_back(Store(t));
    }
    std::map<StoredTimeline, int> timelineIndex;
    std::map<std::int32_t, int> offsetIndex;
    std::map<std::array<std::int32_t, 10>, int> ruleIndex;
    for (const StoredTimeline& s : stored) {
        timelineIndex[s];
        offsetIndex[s.initial];
        for (const auto& c : s.changes) offsetIndex[c.second];
        if (s.hasRule) {
            offsetIndex[s.rule[4]];
            offsetIndex[s.rule[9]];
            ruleIndex[s.rule];
        }
    }
    int n = 0;
    for (auto& t : timelineIndex) t.second = n++;
    n = 0;
    for (auto& o : offsetIndex) o.second = n++;
    n = 0;
    for (auto& r : ruleIndex) r.second = n++;
    if (offsetIndex.size() > 255) {
        *error = "more than 255 distinct offsets";
        return false;
    }

    std::string names;
    std::vector<unsigned> zoneNameAt, linkNameAt;
    for (const std::string& z : source.zones) {
        zoneNameAt.push_back(static_cast<unsigned>(names.size()));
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
    std::uint32_t transitionCount = 0;
    for (const auto& t : timelineIndex) transitionCount += static_cast<std::uint32_t>(t.first.changes.size());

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
    Put32(&out, transitionCount);
    Put32(&out, static_cast<std::uint32_t>(names.size()));
    char version[kZoneVersionSize] = {0};
    std::strncpy(version, source.version.c_str(), kZoneVersionSize - 1);
    out.insert(out.end(), version, version + kZoneVersionSize);

    for (const auto& o : offsetIndex) Put32(&out, static_cast<std::uint32_t>(o.first));
    for (const auto& r : ruleIndex) {
        for (int i = 0; i < 2; ++i) {
            out.push_back(static_cast<unsigned char>(r.first[5 * i + 0]));
            out.push_back(static_cast<unsigned char>(r.first[5 * i + 1]));
            out.push_back(static_cast<unsigned char>(r.first[5 * i + 2]));
            out.push_back(static_cast<unsigned char>(offsetIndex[r.first[5 * i + 4]]));
            Put32(&out, static_cast<std::uint32_t>(r.first[5 * i + 3]));
        }
    }
    std::uint32_t first = 0;
    for (const auto& t : timelineIndex) {
        const StoredTimeline& s = t.first;
        if (s.changes.size() > 0xFFFF) {
            *error = "a zone with over 65535 changes";
            return false;
        }
        Put32(&out, first);
        Put16(&out, static_cast<unsigned>(s.changes.size()));
        out.push_back(static_cast<unsigned char>(offsetIndex[s.initial]));
        out.push_back(0);
        Put16(&out, s.hasRule ? static_cast<unsigned>(ruleIndex[s.rule])
                              : kNoZoneRule);
        Put16(&out, static_cast<unsigned>(s.fromYear));
        first += static_cast<std::uint32_t>(s.changes.size());
    }
    for (std::size_t z = 0; z < source.zones.size(); ++z) {
        Put16(&out, zoneNameAt[z]);
        Put16(&out, static_cast<unsigned>(timelineIndex[stored[z]]));
    }
    for (std::size_t l = 0; l < source.links.size(); ++l) {
        Put16(&out, linkNameAt[l]);
        std::size_t zone = std::lower_bound(source.zones.begin(), source.zones.end(), source.links[l].second) -
                           source.zones.begin();
        Put16(&out, static_cast<unsigned>(zone));
    }
    for (const auto& t : timelineIndex)
        for (const auto& c : t.first.changes) Put32(&out, c.first);
    for (const auto& t : timelineIndex)
        for (const auto& c : t.first.changes) out.push_back(static_cast<unsigned char>(offsetIndex[c.second]));
    out.insert(out.end(), names.begin(), names.end());
    *bytes = out;
    return true;
}
