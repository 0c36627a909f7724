// links: cli_towns
// Looking a typed name up in any town list text: it ends and stays in its buffers; a
// town found begins with the typed name (case aside) and is read back by its own name;
// candidates are at most ten, never more than the towns they stand for. The first line
// of the input is the typed name, the rest the list.
// fuzz-options: -max_len=4096
#include "fuzz/fuzz_input.h"
#include "common/town_lookup.h"

#include <cctype>

static bool BeginsWith(const char* name, const std::string& typed)
{
    for (size_t i = 0; i < typed.size(); ++i) {
        if (name[i] == '\0' || std::tolower((unsigned char)name[i]) != std::tolower((unsigned char)typed[i]))
            return false;
    }
    return true;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* text = reinterpret_cast<const char*>(data);
    const char* newline = static_cast<const char*>(std::memchr(text, '\n', size));
    size_t typedLength = newline != nullptr ? (size_t)(newline - text) : size;
    std::string typed(text, typedLength);
    typed = typed.substr(0, typed.find('\0'));
    // The list in a buffer of its own size, so that reading past it is caught.
    size_t listLength = newline != nullptr ? size - typedLength - 1 : 0;
    std::string list(newline != nullptr ? newline + 1 : "", listLength);
    FUZZ_DESCRIBE("typed '%.100s', %zu bytes of list", typed.c_str(), listLength);

    static TownLookup lookup, again;
    LookUpTown(list.data(), list.size(), typed.c_str(), &lookup);
    FUZZ_CHECK(lookup.shownCount >= 0 && lookup.shownCount <= kMaxTownCandidates);
    FUZZ_CHECK(lookup.shownCount <= lookup.candidateCount || lookup.result == kTownFound);
    for (int i = 0; i < lookup.shownCount; ++i)
        FUZZ_CHECK(std::memchr(lookup.candidates[i], '\0', kTownNameLength) != nullptr);
    if (lookup.result == kTownAmbiguous) {
        FUZZ_CHECK(lookup.candidateCount >= 2);
        for (int i = 0; i < lookup.shownCount; ++i) FUZZ_CHECK(BeginsWith(lookup.candidates[i], typed));
    }
    if (lookup.result != kTownFound) return 0;
    const ShippedTown& town = lookup.town;
    FUZZ_CHECK(!typed.empty() && BeginsWith(town.name, typed));
    FUZZ_CHECK(std::memchr(town.name, '\0', sizeof town.name) != nullptr);
    FUZZ_CHECK(std::memchr(town.zone, '\0', sizeof town.zone) != nullptr);
    FUZZ_CHECK(std::isfinite(town.latitude) && std::fabs(town.latitude) <= 90.0);
    FUZZ_CHECK(std::isfinite(town.longitude) && std::fabs(town.longitude) <= 180.0);
    LookUpTown(list.data(), list.size(), town.name, &again);
    FUZZ_CHECK(again.result == kTownFound);
    return 0;
}
