// links: dovenar_shell
// The town list reader over any file: it ends, stays in its buffers, takes only lines
// that are towns (a name without ';' and coordinates in range), numbers them by their
// lines, and reading one line again, or looking for a listed town, finds the same town.
// fuzz-options: -max_len=8192
#include "dovenar/shell/town_list.h"
#include "fuzz/fuzz_input.h"

#include <vector>

namespace {

bool Collect(const TownEntry& entry, void* context)
{
    static_cast<std::vector<TownEntry>*>(context)->push_back(entry);
    return true;
}

bool SameTown(const TownEntry& a, const TownEntry& b)
{
    return a.lineIndex == b.lineIndex && std::strcmp(a.name, b.name) == 0 &&
           a.latitude == b.latitude && a.longitude == b.longitude;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = ScratchPath("ptdata.txt");
    WriteWholeFile(path, data, size);
    // Lines end at LF, CR LF and CR alone.
    int lineCount = 1;
    for (size_t i = 0; i < size; ++i)
        lineCount += data[i] == '\n' ? (i == 0 || data[i - 1] != '\r') : data[i] == '\r';

    std::vector<TownEntry> towns;
    FUZZ_CHECK(ReadTownList(path.c_str(), Collect, &towns));
    int previousLine = -1;
    for (const TownEntry& town : towns) {
        FUZZ_CHECK(town.lineIndex > previousLine && town.lineIndex < lineCount);
        previousLine = town.lineIndex;
        FUZZ_CHECK(std::memchr(town.name, '\0', sizeof town.name) != nullptr);
        FUZZ_CHECK(std::strchr(town.name, ';') == nullptr);
        FUZZ_CHECK(std::strspn(town.name, " \t") < std::strlen(town.name));   // a name, not blanks
        for (const char* c = town.name; *c != '\0'; ++c)
            FUZZ_CHECK(((unsigned char)*c >= 0x20 || *c == '\t') && *c != 0x7F);   // no control characters
        FUZZ_CHECK(std::isfinite(town.latitude) && std::fabs(town.latitude) <= 90.0);
        FUZZ_CHECK(std::isfinite(town.longitude) && std::fabs(town.longitude) <= 180.0);
    }
    if (towns.empty()) {
        TownEntry none;
        FUZZ_CHECK(!ReadTownLine(path.c_str(), 0, &none));
        return 0;
    }

    // A line that is no town is never chosen.
    size_t next = 0;
    for (int line = 0; line < lineCount && line < 16; ++line) {
        while (next < towns.size() && towns[next].lineIndex < line) ++next;
        bool listed = next < towns.size() && towns[next].lineIndex == line;
        TownEntry entry;
        FUZZ_CHECK(ReadTownLine(path.c_str(), line, &entry) == listed);
    }

    // Choosing a town reads its line again; the box position of the last equal town.
    const TownEntry& first = towns.front();
    const TownEntry& last = towns.back();
    TownEntry again;
    FUZZ_CHECK(ReadTownLine(path.c_str(), last.lineIndex, &again) && SameTown(again, last));
    FUZZ_CHECK(ReadTownLine(path.c_str(), first.lineIndex, &again) && SameTown(again, first));
    int position = FindLastEqualTown(path.c_str(), first.name, first.latitude, first.longitude);
    FUZZ_CHECK(position >= 0 && position < (int)towns.size());
    FUZZ_CHECK(TownEquals(towns[position], first.name, first.latitude, first.longitude));
    for (size_t i = position + 1; i < towns.size(); ++i)
        FUZZ_CHECK(!TownEquals(towns[i], first.name, first.latitude, first.longitude));
    return 0;
}
