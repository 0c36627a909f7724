#include "tools/tzgen/zone_timeline.h"

#include "engine/gregorian_calendar.h"

#include <fstream>
#include <iterator>
#include <stdlib.h>
#include <time.h>

static const std::int64_t kSecondsPerDay = 86400;

static std::string CurrentZonePath;

void UseGlibcZone(const std::string& zoneinfoDir, const std::string& zone)
{
    CurrentZonePath = zoneinfoDir + "/" + zone;
    std::string tz = ":" + CurrentZonePath;
    setenv("TZ", tz.c_str(), 1);
    tzset();
}

GlibcOffset GlibcOffsetAt(std::int64_t utcSeconds)
{
    time_t t = static_cast<time_t>(utcSeconds);
    struct tm local;
    localtime_r(&t, &local);
    GlibcOffset o;
    o.seconds = static_cast<std::int32_t>(local.tm_gmtoff);
    o.daylight = local.tm_isdst > 0;
    return o;
}

// The instants at which the zone's file lists a change (TZif, its 64-bit part), which
// tell glibc's answer where to look; empty when the file cannot be read.
static std::vector<std::int64_t> ListedChanges(const std::string& path)
{
    static const std::size_t kHeaderSize = 44;
    std::vector<std::int64_t> result;
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto count = [&](std::size_t at, int i) -> std::uint64_t {
        std::uint64_t v = 0;
        for (int k = 0; k < 4; ++k) v = (v << 8) | static_cast<unsigned char>(bytes[at + 20 + 4 * i + k]);
        return v;
    };
    if (bytes.size() < kHeaderSize || bytes.compare(0, 4, "TZif") != 0 || bytes[4] < '2') return result;
    // Counts: UT flags, standard flags, leap seconds, transitions, types, abbreviation bytes.
    std::uint64_t isut = count(0, 0), isstd = count(0, 1), leap = count(0, 2), times = count(0, 3),
                  types = count(0, 4), chars = count(0, 5);
    std::size_t second = kHeaderSize + times * 5 + types * 6 + chars + leap * 8 + isstd + isut;
    if (bytes.size() < second + kHeaderSize || bytes.compare(second, 4, "TZif") != 0) return result;
    times = count(second, 3);
    std::size_t at = second + kHeaderSize;
    if (bytes.size() < at + times * 8) return result;
    for (std::uint64_t i = 0; i < times; ++i) {
        std::uint64_t v = 0;
        for (int k = 0; k < 8; ++k) v = (v << 8) | static_cast<unsigned char>(bytes[at + 8 * i + k]);
        result.push_back(static_cast<std::int64_t>(v));
    }
    return result;
}

ZoneTimeline ScanGlibcZone(std::int64_t firstInstant, std::int64_t endInstant)
{
    // glibc is asked just before and at each change the zone's file lists, and after the
    // last one (where glibc follows the file's yearly rule) once a day: no two changes
    // of a yearly rule lie within a day of each other.
    std::vector<std::int64_t> probes;
    std::int64_t lastListed = firstInstant;
    for (std::int64_t t : ListedChanges(CurrentZonePath)) {
        if (t <= firstInstant || t >= endInstant) continue;
        probes.push_back(t);
        lastListed = t;
    }
    for (std::int64_t t = lastListed + kSecondsPerDay; t < endInstant; t += kSecondsPerDay) probes.push_back(t);
    probes.push_back(endInstant - 1);

    ZoneTimeline timeline;
    timeline.initial = GlibcOffsetAt(firstInstant);
    GlibcOffset current = timeline.initial;
    std::int64_t low = firstInstant;
    for (std::int64_t probe : probes) {
        GlibcOffset o = GlibcOffsetAt(probe);
        // current holds at low, o at probe: each change between is found by halving.
        while (o != current) {
            std::int64_t high = probe;
            while (high - low > 1) {
                std::int64_t mid = low + (high - low) / 2;
                if (GlibcOffsetAt(mid) == current)
                    low = mid;
                else
                    high = mid;
            }
            ClockChange change;
            change.at = high;
            change.to = GlibcOffsetAt(high);
            timeline.changes.push_back(change);
            current = change.to;
            low = high;
        }
        low = probe;
    }
    return timeline;
}

// The ways to say one change as "n-th or last weekday of a month at a wall time": its
// own day or the day before or after it (rules such as "the Saturday before the last
// Sunday at 24:00"), each as the n-th and, when it is, as the last.
static std::vector<ZoneRuleChange> WaysToSay(const ClockChange& change, std::int32_t offsetBefore)
{
    std::vector<ZoneRuleChange> ways;
    std::int64_t wall = change.at + offsetBefore;
    std::int64_t days = wall >= 0 ? wall / kSecondsPerDay : -((-wall + kSecondsPerDay - 1) / kSecondsPerDay);
    std::int64_t seconds = wall - days * kSecondsPerDay;
    for (int shift = -1; shift <= 1; ++shift) {
        std::int64_t day = days + shift;
        int y, m, d;
        CivilFromDays(day, &y, &m, &d);
        ZoneRuleChange c;
        c.month = static_cast<std::uint8_t>(m);
        c.weekday = static_cast<std::uint8_t>(WeekdayOfDays(day));
        c.wallSeconds = static_cast<std::int32_t>(seconds - shift * kSecondsPerDay);
        int nextY = m == 12 ? y + 1 : y, nextM = m == 12 ? 1 : m + 1;
        std::int64_t monthLength = DaysFromCivil(nextY, nextM, 1) - DaysFromCivil(y, m, 1);
        if ((d - 1) / 7 < 4) {
            c.week = static_cast<std::uint8_t>((d - 1) / 7 + 1);
            ways.push_back(c);
        }
        if (d + 7 > monthLength) {
            c.week = 5;
            ways.push_back(c);
        }
    }
    return ways;
}

// The changes of the timeline within a UTC year.
static std::vector<ClockChange> ChangesIn(const ZoneTimeline& timeline, int year)
{
    std::vector<ClockChange> result;
    std::int64_t from = DaysFromCivil(year, 1, 1) * kSecondsPerDay;
    std::int64_t to = DaysFromCivil(year + 1, 1, 1) * kSecondsPerDay;
    for (const ClockChange& c : timeline.changes)
        if (c.at >= from && c.at < to) result.push_back(c);
    return result;
}

static GlibcOffset OffsetAt(const ZoneTimeline& timeline, std::int64_t t)
{
    GlibcOffset o = timeline.initial;
    for (const ClockChange& c : timeline.changes) {
        if (c.at > t) break;
        o = c.to;
    }
    return o;
}

// Whether the rule makes exactly the year's changes, both within the year, and the
// year starts with the offset its later change sets.
static bool RuleMakesYear(const ZoneTimeline& timeline, const YearlyRule& rule, int year)
{
    // The data keeps a rule's wall times in whole minutes, within +-68 hours.
    static const std::int32_t kLatestWallSeconds = 4095 * 60;
    for (const ZoneRuleChange& c : rule.change)
        if (c.wallSeconds % 60 != 0 || c.wallSeconds > kLatestWallSeconds || c.wallSeconds < -kLatestWallSeconds)
            return false;
    if (OffsetAt(timeline, DaysFromCivil(year, 1, 1) * kSecondsPerDay) != rule.to[1]) return false;
    std::vector<ClockChange> actual = ChangesIn(timeline, year);
    if (actual.size() != 2) return false;
    std::int64_t at0 = ZoneRuleChangeInstant(rule.change[0], year, rule.to[1].seconds);
    std::int64_t at1 = ZoneRuleChangeInstant(rule.change[1], year, rule.to[0].seconds);
    ClockChange made[2];
    made[0].at = at0 <= at1 ? at0 : at1;
    made[0].to = at0 <= at1 ? rule.to[0] : rule.to[1];
    made[1].at = at0 <= at1 ? at1 : at0;
    made[1].to = at0 <= at1 ? rule.to[1] : rule.to[0];
    for (int i = 0; i < 2; ++i)
        if (made[i].at != actual[i].at || made[i].to != actual[i].to) return false;
    return true;
}

// The earliest year down to which a rule sampled from `year` makes every year's changes
// through `year`; false when no rule does for kLeastRuleYears years.
static bool FindRuleEndingIn(const ZoneTimeline& timeline, int firstYear, int year, YearlyRule* rule, int* fromYear)
{
    std::vector<ClockChange> sample = ChangesIn(timeline, year);
    if (sample.size() != 2) return false;
    GlibcOffset before0 = OffsetAt(timeline, sample[0].at - 1);
    if (before0 != sample[1].to) return false;

    bool found = false;
    int bestYear = year + 1;
    for (const ZoneRuleChange& w0 : WaysToSay(sample[0], before0.seconds)) {
        for (const ZoneRuleChange& w1 : WaysToSay(sample[1], sample[0].to.seconds)) {
            YearlyRule candidate;
            candidate.change[0] = w0;
            candidate.change[1] = w1;
            candidate.to[0] = sample[0].to;
            candidate.to[1] = sample[1].to;
            int from = year + 1;
            while (from - 1 >= firstYear && RuleMakesYear(timeline, candidate, from - 1)) --from;
            if (year - from + 1 >= kLeastRuleYears && from < bestYear) {
                bestYear = from;
                *rule = candidate;
                found = true;
            }
        }
    }
    if (found) *fromYear = bestYear;
    return found;
}

std::vector<YearRun> CutIntoRuns(const ZoneTimeline& timeline, int firstYear, int lastYear)
{
    // From the last year back: the longest rule run ending in the year, else the year
    // kept as it is. Changes after the last year (its last day lies in the next) rule
    // out a rule for the last run.
    std::vector<YearRun> backwards;
    for (int year = lastYear; year >= firstYear;) {
        YearlyRule rule = {};
        int from = year;
        bool ruled = (year < lastYear || ChangesIn(timeline, lastYear + 1).empty()) &&
                     FindRuleEndingIn(timeline, firstYear, year, &rule, &from);
        if (!ruled) from = year;
        if (ruled || backwards.empty() || backwards.back().hasRule) {
            YearRun run;
            run.fromYear = from;
            run.hasRule = ruled;
            run.rule = rule;
            backwards.push_back(run);
        } else {
            backwards.back().fromYear = from;  // one more year kept as it is
        }
        year = from - 1;
    }
    std::vector<YearRun> runs(backwards.rbegin(), backwards.rend());
    for (YearRun& run : runs) run.start = OffsetAt(timeline, DaysFromCivil(run.fromYear, 1, 1) * kSecondsPerDay);
    return runs;
}
