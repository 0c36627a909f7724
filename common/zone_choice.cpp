#include "common/zone_choice.h"

#include "common/messages.h"
#include "common/time_zone.h"

#include <cstdio>
#include <cstring>

const char kUnknownZoneMessage[] =
    N_("The time zone is not one of the list. Type a part of its name (for example Kolkata or "
       "Europe/London) and choose it from the list, or leave the box empty to use the offset.");

// Longest text compared; zone names are shorter.
static const std::size_t kComparedTextSize = 64;

static char FoldedCharacter(char c)
{
    if (c >= 'A' && c <= 'Z') return (char)(c - 'A' + 'a');
    if (c == ' ') return '_';
    return c;
}

// Characters a folded text leaves out: "St. John's" is found as "st johns".
static bool DroppedCharacter(char c) { return c == '.' || c == '\''; }

// The text folded for comparing, blanks around it dropped.
static void FoldText(const char* text, char* folded, std::size_t size)
{
    while (*text == ' ' || *text == '\t') ++text;
    std::size_t length = 0;
    for (; *text != '\0' && length + 1 < size; ++text) {
        if (DroppedCharacter(*text)) continue;
        folded[length++] = *text == '\t' ? '_' : FoldedCharacter(*text);
    }
    while (length > 0 && folded[length - 1] == '_') --length;
    folded[length] = '\0';
}

// The further words zones are found by, made from CLDR and tzdata by
// scripts/make-zone-search: cities ("calcutta"), countries ("india", "uk") and their
// codes ("gb"), old names ("asia/calcutta"), abbreviations ("bst"). Offsets and zone
// numbers, not pointers: 4 bytes a row and no relocations.
struct ZoneWord {
    std::uint16_t word;           // offset into kZoneWordTexts, folded as FoldText folds
    std::uint16_t zone : 15;      // the zone's index (common/time_zone.h)
    std::uint16_t wholeOnly : 1;  // 1: found only when typed whole, 0: by its beginning too
};
#include "common/zone_search_table.inc"
static const int kZoneWordCount = (int)(sizeof kZoneWords / sizeof kZoneWords[0]);

static const char* WordText(int word) { return kZoneWordTexts + kZoneWords[word].word; }

// Whether one of the word's parts ('_' between them) starts with the typed text:
// "new_delhi" for "delhi" and "new".
static bool SomePartStartsWith(const char* word, const char* typed)
{
    std::size_t length = std::strlen(typed);
    for (const char* part = word; part != nullptr; part = std::strchr(part, '_')) {
        if (*part == '_') ++part;
        if (std::strncmp(part, typed, length) == 0) return true;
    }
    return false;
}

static bool StartsWith(const char* text, const char* start)
{
    return std::strncmp(text, start, std::strlen(start)) == 0;
}

static const char* CityPart(const char* name)
{
    const char* slash = std::strrchr(name, '/');
    return slash != nullptr ? slash + 1 : name;
}

// The match ranks, best first: a word typed whole (an old name, a city, a country or
// its code, an abbreviation), the start of a zone's city, the start of a part of a city
// or country word, the start of the zone's name, any part of it.
enum MatchRankOf {
    kRankWholeWord = 0,
    kRankCityStart,
    kRankWordStart,
    kRankNameStart,
    kRankNamePart,
    kMatchRanks,
};

// How well a folded zone name matches the folded text (its own name only), or -1.
static int NameRank(const char* name, const char* typed)
{
    if (StartsWith(CityPart(name), typed)) return kRankCityStart;
    if (StartsWith(name, typed)) return kRankNameStart;
    if (std::strstr(name, typed) != nullptr) return kRankNamePart;
    return -1;
}

// More than the tz database has zones.
static const int kMostZones = 1024;

int MatchZones(const char* typed, int* zones, int capacity)
{
    char folded[kComparedTextSize];
    FoldText(typed, folded, sizeof folded);
    int zoneCount = ZoneCount() < kMostZones ? ZoneCount() : kMostZones;
    // The best rank of each zone, from its name and from the further words.
    static signed char best[kMostZones];
    for (int zone = 0; zone < zoneCount; ++zone) {
        char name[kComparedTextSize];
        FoldText(ZoneName(zone), name, sizeof name);
        int rank = NameRank(name, folded);
        if (std::strcmp(name, folded) == 0) rank = kRankWholeWord;
        best[zone] = (signed char)rank;
    }
    if (folded[0] != '\0') {
        for (int i = 0; i < kZoneWordCount; ++i) {
            int zone = kZoneWords[i].zone;
            if (zone >= zoneCount) continue;
            int rank = -1;
            if (std::strcmp(WordText(i), folded) == 0) rank = kRankWholeWord;
            else if (!kZoneWords[i].wholeOnly && SomePartStartsWith(WordText(i), folded)) rank = kRankWordStart;
            if (rank >= 0 && (best[zone] < 0 || rank < best[zone])) best[zone] = (signed char)rank;
        }
    }
    int count = 0;
    char trimmed[kComparedTextSize];
    std::snprintf(trimmed, sizeof trimmed, "%s", typed);
    int linked = FindZone(trimmed);
    if (linked >= 0 && count < capacity) zones[count++] = linked;
    for (int rank = 0; rank < kMatchRanks; ++rank) {
        for (int zone = 0; zone < zoneCount && count < capacity; ++zone) {
            if (zone != linked && best[zone] == rank) zones[count++] = zone;
        }
    }
    return count;
}

void FormatZoneItem(int zone, std::int64_t utcSeconds, char* text, std::size_t size)
{
    char offset[16];
    FormatOffsetText(ZoneOffsetAtInstant(zone, utcSeconds).offsetMinutes, offset, sizeof offset);
    std::snprintf(text, size, "%s (UTC%s)", ZoneName(zone), offset);
}

int ZoneOfChooserText(const char* text)
{
    char name[kComparedTextSize];
    while (*text == ' ' || *text == '\t') ++text;
    std::snprintf(name, sizeof name, "%s", text);
    char* suffix = std::strstr(name, " (UTC");   // a chooser line's offset
    if (suffix != nullptr) *suffix = '\0';
    std::size_t length = std::strlen(name);
    while (length > 0 && (name[length - 1] == ' ' || name[length - 1] == '\t')) name[--length] = '\0';
    if (length == 0) return kNoZoneChosen;

    int zone = FindZone(name);
    if (zone >= 0) return zone;
    char folded[kComparedTextSize];
    FoldText(name, folded, sizeof folded);
    int cityZone = kUnknownZoneText;
    int cities = 0;
    for (int i = 0; i < ZoneCount(); ++i) {
        char candidate[kComparedTextSize];
        FoldText(ZoneName(i), candidate, sizeof candidate);
        if (std::strcmp(candidate, folded) == 0) return i;
        if (std::strcmp(CityPart(candidate), folded) == 0) {
            cityZone = i;
            ++cities;
        }
    }
    if (cities == 1) return cityZone;
    // A further word typed whole that names one zone: "calcutta", "india", "uk", "bst";
    // "ist" names three, and the user chooses from the list.
    int wordZone = kUnknownZoneText;
    for (int i = 0; i < kZoneWordCount; ++i) {
        int candidate = kZoneWords[i].zone;
        if (std::strcmp(WordText(i), folded) != 0 || candidate >= ZoneCount()) continue;
        if (wordZone >= 0 && wordZone != candidate) return kUnknownZoneText;
        wordZone = candidate;
    }
    return wordZone;
}

// Seconds of half a year: the other season's offset is looked up that far away.
static const std::int64_t kHalfYearSeconds = 183LL * 24 * 3600;

void FormatZoneStatus(int zone, std::int64_t utcSeconds, char* text, std::size_t size)
{
    if (zone == kUnknownZoneText) {
        std::snprintf(text, size, Tr("Type a part of the zone's name and choose it from the list."));
        return;
    }
    if (zone < 0) {
        std::snprintf(text, size, Tr("No zone chosen: the offset above holds all month."));
        return;
    }
    ZoneOffset now = ZoneOffsetAtInstant(zone, utcSeconds);
    char offset[16];
    FormatOffsetText(now.offsetMinutes, offset, sizeof offset);
    if (now.daylight) {
        std::snprintf(text, size, Tr("Summer time is in force now (UTC%s)."), offset);
        return;
    }
    bool earlier = ZoneOffsetAtInstant(zone, utcSeconds - kHalfYearSeconds).daylight;
    bool later = ZoneOffsetAtInstant(zone, utcSeconds + kHalfYearSeconds).daylight;
    if (earlier || later) {
        std::snprintf(text, size, Tr("Standard time now (UTC%s); summer time in other months."), offset);
    } else {
        std::snprintf(text, size, Tr("No summer time (UTC%s)."), offset);
    }
}

void FormatZoneHoldsStatus(int zone, char* text, std::size_t size)
{
    std::snprintf(text, size, Tr("The clock of %s holds; empty the zone box to use the offset all month."),
                  zone >= 0 && zone < ZoneCount() ? ZoneName(zone) : Tr("the zone"));
}

bool ZoneUsesOffset(int zone, int offsetMinutes, std::int64_t utcSeconds)
{
    if (zone < 0 || zone >= ZoneCount()) return false;
    const std::int64_t instants[] = {utcSeconds, utcSeconds - kHalfYearSeconds, utcSeconds + kHalfYearSeconds};
    for (std::int64_t instant : instants)
        if (ZoneOffsetAtInstant(zone, instant).offsetMinutes == offsetMinutes) return true;
    return false;
}
