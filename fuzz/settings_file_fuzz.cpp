// links: dovenar_shell dovenar_report engine
// The settings file "varkel.cfg" of any bytes and length: reading keeps each field that
// lies wholly in the file and the default of every other, the name always ends within
// its buffer, what is read saves back to the same image, and the place read shows on the
// options page and makes a report (as "dovenar-cli report" makes one from it).
// fuzz-options: -max_len=1024
#include "dovenar/report/monthly_report.h"
#include "dovenar/shell/place_input.h"
#include "dovenar/shell/settings_file.h"
#include "fuzz/fuzz_input.h"

namespace {

ReportText report;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = ScratchPath(kSettingsFileName);
    WriteWholeFile(path, data, size);

    Location defaults, read;
    SetDefaultLocation(&defaults);
    SetDefaultLocation(&read);
    FUZZ_CHECK(ReadSettingsFile(path.c_str(), &read));
    FUZZ_CHECK(std::memchr(read.townName, '\0', kTownNameSize) != nullptr);
    const size_t kNameOffset = 16, kZoneOffset = 276;
    if (size < 8) FUZZ_CHECK(std::memcmp(&read.latitude, &defaults.latitude, 8) == 0);
    if (size < kNameOffset) FUZZ_CHECK(std::memcmp(&read.longitude, &defaults.longitude, 8) == 0);
    if (size < kZoneOffset) FUZZ_CHECK(std::memcmp(read.townName, defaults.townName, kTownNameSize) == 0);
    if (size < kSettingsRecordSize) FUZZ_CHECK(read.timeZone == defaults.timeZone);
    if (size >= kSettingsRecordSize) {
        unsigned char image[kSettingsRecordSize];
        EncodeSettingsRecord(read, image);
        // The same bytes, but a name of 260 characters without its NUL is cut at 259.
        FUZZ_CHECK(std::memcmp(image, data, kZoneOffset - 1) == 0);
        FUZZ_CHECK(std::memcmp(image + kZoneOffset, data + kZoneOffset, 4) == 0);
    }

    // Saved and read again: the same place, byte for byte.
    FUZZ_CHECK(WriteSettingsFile(path.c_str(), read));
    std::string saved = ReadWholeFile(path);
    FUZZ_CHECK(saved.size() == kSettingsRecordSize);
    Location again;
    SetDefaultLocation(&again);
    FUZZ_CHECK(ReadSettingsFile(path.c_str(), &again));
    FUZZ_CHECK(std::memcmp(&again, &read, sizeof read) == 0);

    // What the options page shows, and the report the command-line tool makes of it.
    char text[64];
    FormatCoordinate(read.latitude, text, sizeof text);
    FormatCoordinate(read.longitude, text, sizeof text);
    FUZZ_CHECK(FormatMonthlyReport(&report, read.timeZone, read.longitude, read.latitude, 2024, 2));
    return 0;
}
