#include "dovenar/shell/settings_file.h"

#include "common/safe_file.h"
#include "common/cli_args.h"
#include "dovenar/report/text_buffer.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

const char kSettingsFileName[] = "varkel.cfg";

// Field offsets in the record, in bytes.
static const std::size_t kLatitudeOffset = 0;
static const std::size_t kLongitudeOffset = 8;
static const std::size_t kTownNameOffset = 16;
static const std::size_t kTimeZoneOffset = kTownNameOffset + kTownNameSize;  // 276
static_assert(kTimeZoneOffset + 4 == kSettingsRecordSize, "record layout");

// Little-endian byte order, whatever the host's.
static void PutUint(unsigned char* out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out[i] = static_cast<unsigned char>(value >> (8 * i));
}

static std::uint64_t GetUint(const unsigned char* in, int bytes)
{
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint64_t>(in[i]) << (8 * i);
    return value;
}

static void PutDouble(unsigned char* out, double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    PutUint(out, bits, 8);
}

static double GetDouble(const unsigned char* in)
{
    std::uint64_t bits = GetUint(in, 8);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void EncodeSettingsRecord(const Location& location, unsigned char* record)
{
    PutDouble(record + kLatitudeOffset, location.latitude);
    PutDouble(record + kLongitudeOffset, location.longitude);
    std::memcpy(record + kTownNameOffset, location.townName, kTownNameSize);
    PutUint(record + kTimeZoneOffset, static_cast<std::uint32_t>(location.timeZone), 4);
}

void DecodeSettingsRecord(const unsigned char* record, std::size_t length, Location* location)
{
    if (length >= kLatitudeOffset + 8) location->latitude = GetDouble(record + kLatitudeOffset);
    if (length >= kLongitudeOffset + 8) location->longitude = GetDouble(record + kLongitudeOffset);
    if (length >= kTownNameOffset + kTownNameSize) {
        std::memcpy(location->townName, record + kTownNameOffset, kTownNameSize);
        location->townName[kTownNameSize - 1] = '\0';  // a name without a NUL ends at 259
    }
    if (length >= kTimeZoneOffset + 4) {
        std::uint32_t bits = static_cast<std::uint32_t>(GetUint(record + kTimeZoneOffset, 4));
        std::int32_t zone;
        std::memcpy(&zone, &bits, sizeof zone);
        location->timeZone = zone;
    }
}

bool ReadSettingsFile(const char* path, Location* location)
{
    bool notPlain = false;
    std::FILE* file = OpenPlainFileToRead(path, &notPlain);
    if (!file) return false;
    unsigned char record[kSettingsRecordSize];
    std::size_t length = std::fread(record, 1, sizeof record, file);
    std::fclose(file);
    DecodeSettingsRecord(record, length, location);
    return true;
}

bool WriteSettingsFile(const char* path, const Location& location)
{
    unsigned char record[kSettingsRecordSize];
    EncodeSettingsRecord(location, record);
    return WriteFileReplacing(path, record, sizeof record);
}

// The record and the largest block; one byte more tells a file longer than that, whose
// rest is then no block to keep whole.
static const std::size_t kSettingsFileLimit = kSettingsRecordSize + kMaxSettingsBlockBytes + 1;

static bool IsAscii(const char* text)
{
    for (; *text; ++text)
        if ((unsigned char)*text >= 0x80) return false;
    return true;
}

// The name in the program is UTF-8: the block's whole name while the record still holds
// its Windows-1252 form (an older version that changed the town leaves another), else the
// record's name read as Windows-1252. An ASCII name and the bytes after it stay as read.
static void TakeTownNameInUtf8(const SettingsBlock& block, Location* location)
{
    if (IsAscii(location->townName) && !block.townNameUtf8[0]) return;
    std::string name = block.townNameUtf8[0] && TextAsWindows1252(block.townNameUtf8) == location->townName
                           ? std::string(block.townNameUtf8)
                           : TextAsUtf8(location->townName);
    // A long Windows-1252 name that would not fit in UTF-8 stays as it is, whole (the
    // windows show such bytes as Windows-1252, and saving writes them back unchanged).
    if (name.size() >= (size_t)kTownNameSize) return;
    size_t length = name.size();
    std::memcpy(location->townName, name.data(), length);
    location->townName[length] = '\0';
}

bool ReadSettingsWithBlock(const char* path, Location* location, SettingsBlock* block, bool* notPlainFile)
{
    bool notPlain = false;
    std::FILE* file = OpenPlainFileToRead(path, &notPlain);
    if (notPlainFile != nullptr) *notPlainFile = notPlain;
    if (!file) return false;
    std::vector<unsigned char> bytes(kSettingsFileLimit);
    std::size_t length = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    DecodeSettingsRecord(bytes.data(), length < kSettingsRecordSize ? length : kSettingsRecordSize, location);
    if (length > kSettingsRecordSize)
        DecodeSettingsBlock(bytes.data() + kSettingsRecordSize, length - kSettingsRecordSize, block);
    else
        SetDefaultSettingsBlock(block);
    TakeTownNameInUtf8(*block, location);
    return true;
}

SafeFileStatus WriteSettingsWithBlockStatus(const char* path, const Location& location,
                                            const SettingsBlock& block)
{
    // The record keeps the name in Windows-1252 for older versions; where that loses
    // characters, the block keeps the whole name.
    Location record = location;
    SettingsBlock kept = block;
    kept.townNameUtf8[0] = '\0';
    if (!IsAscii(location.townName)) {
        std::string utf8 = TextAsUtf8(location.townName);
        std::string codePage = TextAsWindows1252(utf8.c_str());
        size_t length = codePage.size() < kTownNameSize - 1 ? codePage.size() : kTownNameSize - 1;
        std::memcpy(record.townName, codePage.data(), length);
        record.townName[length] = '\0';
        if (TextAsUtf8(record.townName) != utf8) {
            size_t whole = Utf8PrefixLength(utf8.c_str(), sizeof kept.townNameUtf8 - 1);
            std::memcpy(kept.townNameUtf8, utf8.data(), whole);
            kept.townNameUtf8[whole] = '\0';
        }
    }
    std::vector<unsigned char> bytes(kSettingsRecordSize);
    EncodeSettingsRecord(record, bytes.data());
    EncodeSettingsBlock(kept, &bytes);
    return ReplaceFileSafely(path, bytes.data(), bytes.size());
}

bool WriteSettingsWithBlock(const char* path, const Location& location, const SettingsBlock& block)
{
    return WriteSettingsWithBlockStatus(path, location, block) == kSafeFileWritten;
}
