// links: dovenar_shell
// Saving a town into any town list file, with any typed name and any coordinates the
// options page accepts: the file is never damaged. A refused or already listed town
// leaves it byte for byte as it was; an appended one keeps every byte and every town
// before it and adds exactly that town, as it reads back, at the end.
// fuzz-options: -max_len=4096
#include "dovenar/shell/place_input.h"
#include "dovenar/report/text_buffer.h"
#include "dovenar/shell/town_list.h"
#include "fuzz/fuzz_input.h"

#include <vector>

namespace {

bool Collect(const TownEntry& entry, void* context)
{
    static_cast<std::vector<TownEntry>*>(context)->push_back(entry);
    return true;
}

std::vector<TownEntry> ReadAll(const std::string& path)
{
    std::vector<TownEntry> towns;
    ReadTownList(path.c_str(), Collect, &towns);
    return towns;
}

bool SameTown(const TownEntry& a, const TownEntry& b)
{
    return a.lineIndex == b.lineIndex && std::strcmp(a.name, b.name) == 0 &&
           a.latitude == b.latitude && a.longitude == b.longitude;
}

// A coordinate within +-limit degrees: hundredths and beyond, or any double in range.
bool TakeCoordinate(FuzzInput* in, double limit, double* value)
{
    if (TakeByte(in) & 1) {
        *value = TakeIntIn(in, -(int32_t)(limit * 100000), (int32_t)(limit * 100000)) / 100000.0;
        return true;
    }
    TakeBytes(in, value, sizeof *value);
    return std::fabs(*value) <= limit;   // NaN and beyond the range are refused before
}

// The value as the file keeps it: written with two decimals, read back.
double AsStored(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.02f", value);
    return std::strtod(text, nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in = {data, size};
    double latitude, longitude;
    if (!TakeCoordinate(&in, kLatitudeLimitDegrees, &latitude)) return 0;
    if (!TakeCoordinate(&in, kLongitudeLimitDegrees, &longitude)) return 0;
    std::string name = TakeText(&in, 2 * kTypedTownNameLength);
    bool fileExists = (TakeByte(&in) & 1) != 0;
    FUZZ_DESCRIBE("name '%s' latitude %.17g longitude %.17g file %s", name.c_str(), latitude,
                  longitude, fileExists ? "present" : "missing");

    static const std::string path = ScratchPath("ptdata.txt");
    std::remove(path.c_str());
    if (fileExists) WriteWholeFile(path, in.data, in.size);
    std::string before = ReadWholeFile(path);
    std::vector<TownEntry> townsBefore = ReadAll(path);

    AppendTownResult result = AppendTownLine(path.c_str(), name.c_str(), latitude, longitude);
    std::string after = ReadWholeFile(path);
    bool listed = false;
    // Listed means listed as the line would store it: two decimals.
    for (const TownEntry& town : townsBefore)
        listed = listed || TownEquals(town, name.c_str(), AsStored(latitude), AsStored(longitude));

    switch (result) {
    case kTownNameRefused:   // a bad name, or one whose UTF-8 no line can hold
        FUZZ_CHECK(CheckTownName(name.c_str()) != kTownNameGood ||
                   TextAsUtf8(name.c_str()).size() >= (size_t)kTownNameSize);
        FUZZ_CHECK(after == before);
        return 0;
    case kTownAlreadyListed:
        FUZZ_CHECK(listed);
        FUZZ_CHECK(after == before);
        return 0;
    case kTownWriteFailed:
        FUZZ_CHECK(!"a town could not be saved in a writable directory");
        return 0;
    case kTownAppended:
        break;
    }
    FUZZ_CHECK(CheckTownName(name.c_str()) == kTownNameGood && !listed);
    FUZZ_CHECK(after.compare(0, before.size(), before) == 0);   // nothing before it lost
    std::vector<TownEntry> townsAfter = ReadAll(path);
    FUZZ_CHECK(townsAfter.size() == townsBefore.size() + 1);
    for (size_t i = 0; i < townsBefore.size(); ++i) FUZZ_CHECK(SameTown(townsAfter[i], townsBefore[i]));
    const TownEntry& added = townsAfter.back();
    FUZZ_CHECK(TextAsUtf8(name.c_str()) == added.name);   // kept in UTF-8, an older code page's name converted
    FUZZ_CHECK(added.latitude == AsStored(latitude) && added.longitude == AsStored(longitude));
    FUZZ_CHECK(after.size() >= 2 && after.compare(after.size() - 2, 2, "\r\n") == 0);
    // Saving it once more finds it listed (as the file holds it) and adds nothing.
    FUZZ_CHECK(AppendTownLine(path.c_str(), name.c_str(), added.latitude, added.longitude) ==
               kTownAlreadyListed);
    return 0;
}
