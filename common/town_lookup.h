// Finding a town of the shipped town list by the name a person types: ASCII letters in
// either case, and a unique beginning of the name is enough. The list is the text of a
// town list file ("NAME;LATITUDE;LONGITUDE;" a line, optionally a fourth field
// "Zone/Name;"), read with the town list's own rules: other lines are skipped.
#pragma once

#include <cstddef>

static const int kTownNameLength = 260;     // as the town list: 259 characters and the end
static const int kTownZoneLength = 64;
static const int kMaxTownCandidates = 10;   // names shown when a name is not one town

struct ShippedTown {
    char name[kTownNameLength];   // as listed
    double latitude;              // degrees, north positive
    double longitude;             // degrees, east positive
    char zone[kTownZoneLength];   // the tz zone of the fourth field, or "" without one
};

enum TownLookupResult { kTownFound, kTownAmbiguous, kTownUnknown };

struct TownLookup {
    TownLookupResult result;
    ShippedTown town;                 // the town, when found
    int candidateCount;               // the towns the name might mean (may exceed the shown)
    int shownCount;                   // at most kMaxTownCandidates, in list order
    char candidates[kMaxTownCandidates][kTownNameLength];
};

// Looks `typed` up in the town list text. The whole name typed (case aside) wins; then
// the town's own name before its first comma ("Cordoba" for "Cordoba, Spain") when one
// town has it; then a beginning that only one town's name has. Two or more such towns
// are ambiguous, their names the candidates. An unknown name's candidates are the towns
// whose name holds it, else those that begin as it does for the most letters.
void LookUpTown(const char* list, std::size_t length, const char* typed, TownLookup* lookup);
