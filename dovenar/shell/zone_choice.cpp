#include "dovenar/shell/zone_choice.h"

#include "common/messages.h"
#include "common/time_zone.h"

#include <cstdio>
#include <cstring>

const char kUnknownZoneMessage[] =
    "The time zone is not one of the list. Type a part of its name (for example Kolkata or "
    "Europe/London) and choose it from the list, or leave the box empty to use the offset.";

// Longest text compared; zone names are shorter.
static const std::size_t kComparedTextSize = 64;

static char FoldedCharacter(char c)
{
    if (c >= 'A' && c <= 'Z') return (char)(c - 'A' + 'a');
    if (c == ' ') return '_';
    return c;
}

// The text folded for comparing, blanks around it dropped.
static void FoldText(const char* text, char* folded, std::size_t size)
{
    while (*text == ' ' || *text == '\t') ++text;
    std::size_t length = 0;
    while (text[length] != '\0' && length + 1 < size) {
        folded[length] = FoldedCharacter(text[length]);
        ++length;
    }
    while (length > 0 && (folded[length - 1] == '_' || text[length - 1] == '\t')) --length;
    folded[length] = '\0';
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

// How well a folded zone name matches the folded text: 0 best .. 2, or -1 for no match.
static int MatchRank(const char* name, const char* typed)
{
    if (StartsWith(CityPart(name), typed)) return 0;
    if (StartsWith(name, typed)) return 1;
    if (std::strstr(name, typed) != nullptr) return 2;
    return -1;
}

static const int kMatchRanks = 3;

int MatchZones(const char* typed, int* zones, int capacity)
{
    char folded[kComparedTextSize];
    FoldText(typed, folded, sizeof folded);
    int count = 0;
    char trimmed[kComparedTextSize];
    std::snprintf(trimmed, sizeof trimmed, "%s", typed);
    int linked = FindZone(trimmed);
    if (linked >= 0 && count < capacity) zones[count++] = linked;
    for (int rank = 0; rank < kMatchRanks; ++rank) {
        for (int zone = 0; zone < ZoneCount() && count < capacity; ++zone) {
            if (zone == linked) continue;
            char name[kComparedTextSize];
            FoldText(ZoneName(zone), name, sizeof name);
            if (MatchRank(name, folded) == rank) zones[count++] = zone;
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
    return cities == 1 ? cityZone : kUnknownZoneText;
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
