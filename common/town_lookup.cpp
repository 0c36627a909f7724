#include "common/town_lookup.h"

#include "common/cli_args.h"

#include <cmath>
#include <cstring>

static const double kLatitudeLimit = 90.0;    // degrees
static const double kLongitudeLimit = 180.0;  // degrees
static const int kNumberFieldLength = 64;

static char Lower(char c) { return (c >= 'A' && c <= 'Z') ? (char)(c - 'A' + 'a') : c; }

// Letters of `name` that begin as `typed` does, case aside.
static int CommonBeginning(const char* name, const char* typed)
{
    int n = 0;
    while (name[n] != '\0' && typed[n] != '\0' && Lower(name[n]) == Lower(typed[n])) ++n;
    return n;
}

static bool Contains(const char* name, const char* typed)
{
    for (const char* start = name; *start != '\0'; ++start) {
        if (typed[CommonBeginning(start, typed)] == '\0') return true;
    }
    return false;
}

// Copies field [begin, end) into text; false when it does not fit.
static bool TakeField(const char* begin, const char* end, char* text, int size)
{
    std::size_t length = (std::size_t)(end - begin);
    if (length >= (std::size_t)size) return false;
    std::memcpy(text, begin, length);
    text[length] = '\0';
    return true;
}

// One line [begin, end) as a town; false when it is not one.
static bool ReadTown(const char* begin, const char* end, ShippedTown* town)
{
    const char* fields[5];
    int found = 0;
    fields[0] = begin;
    for (const char* c = begin; c < end && found < 4; ++c) {
        if (*c == ';') fields[++found] = c + 1;
    }
    if (found < 3) return false;
    char latitude[kNumberFieldLength], longitude[kNumberFieldLength];
    if (!TakeField(fields[0], fields[1] - 1, town->name, sizeof town->name) || town->name[0] == '\0' ||
        !TakeField(fields[1], fields[2] - 1, latitude, sizeof latitude) ||
        !TakeField(fields[2], fields[3] - 1, longitude, sizeof longitude) ||
        !ParseNumberArg(latitude, &town->latitude) || std::fabs(town->latitude) > kLatitudeLimit ||
        !ParseNumberArg(longitude, &town->longitude) || std::fabs(town->longitude) > kLongitudeLimit)
        return false;
    if (found < 4 || !TakeField(fields[3], fields[4] - 1, town->zone, sizeof town->zone)) town->zone[0] = '\0';
    return true;
}

namespace {
// The towns of one kind of match: how many, and the first of them.
struct TownGroup {
    int count;
    ShippedTown first;
    int shown;
    char names[kMaxTownCandidates][kTownNameLength];
};
}

static void AddToGroup(TownGroup* group, const ShippedTown& town)
{
    if (group->count == 0) group->first = town;
    if (group->shown < kMaxTownCandidates) std::strcpy(group->names[group->shown++], town.name);
    ++group->count;
}

static void Found(const ShippedTown& town, TownLookup* lookup)
{
    lookup->result = kTownFound;
    lookup->town = town;
}

static void Candidates(TownLookupResult result, const TownGroup& group, TownLookup* lookup)
{
    lookup->result = result;
    lookup->candidateCount = group.count;
    lookup->shownCount = group.shown;
    std::memcpy(lookup->candidates, group.names, sizeof lookup->candidates);
}

void LookUpTown(const char* list, std::size_t length, const char* typed, TownLookup* lookup)
{
    static TownGroup ownName, beginning, holding, alike;
    ownName.count = beginning.count = holding.count = alike.count = 0;
    ownName.shown = beginning.shown = holding.shown = alike.shown = 0;
    int alikeLetters = 1;   // a first letter in common at least
    lookup->candidateCount = lookup->shownCount = 0;
    std::size_t typedLength = std::strlen(typed);

    const char* end = list + length;
    for (const char* line = list; line < end;) {
        const char* lineEnd = static_cast<const char*>(std::memchr(line, '\n', (std::size_t)(end - line)));
        if (lineEnd == nullptr) lineEnd = end;
        const char* lineStart = line;
        line = lineEnd + 1;
        // The name first: only a line whose name can matter has its numbers read.
        const char* nameEnd = static_cast<const char*>(std::memchr(lineStart, ';', (std::size_t)(lineEnd - lineStart)));
        char name[kTownNameLength];
        if (typedLength == 0 || nameEnd == nullptr || !TakeField(lineStart, nameEnd, name, sizeof name)) continue;
        int common = CommonBeginning(name, typed);
        bool holds = common != (int)typedLength && Contains(name, typed);
        if (common != (int)typedLength && !holds && common < alikeLetters) continue;
        ShippedTown town;
        if (!ReadTown(lineStart, lineEnd, &town)) continue;
        if (common == (int)typedLength) {
            if (town.name[common] == '\0') return Found(town, lookup);
            if (town.name[common] == ',') AddToGroup(&ownName, town);
            AddToGroup(&beginning, town);
        } else if (holds) {
            AddToGroup(&holding, town);
        } else if (common >= alikeLetters) {
            if (common > alikeLetters) alike.count = alike.shown = 0;
            alikeLetters = common;
            AddToGroup(&alike, town);
        }
    }
    if (ownName.count == 1) return Found(ownName.first, lookup);
    if (beginning.count == 1) return Found(beginning.first, lookup);
    if (beginning.count > 1) return Candidates(kTownAmbiguous, beginning, lookup);
    Candidates(kTownUnknown, holding.count > 0 ? holding : alike, lookup);
}
