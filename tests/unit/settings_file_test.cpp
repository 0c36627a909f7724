// links: dovenar_shell
#include "common/safe_file.h"
#include "dovenar/shell/settings_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Tests the settings file from the fixed 280-byte record up to the saved file. Records are encoded
// and decoded in memory, then written and read through real files, with and without a block behind
// the record. Targets are pre-filled with odd bytes or known values, so a field that was not set,
// or was wrongly set, stands out. The last tests cover WriteFileReplacing, checking that a save
// replaces the target whole and that neither success nor failure leaves its temporary file behind.
fs::path FreshDirectory(const char* name)
{
    fs::path dir = fs::path(DOVENAR_BINARY_DIR) / "test-output" / "settings_file" / name;
    // Tests here check that files are absent, so leftovers of an earlier run have to go first.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::vector<unsigned char> ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& path, const std::vector<unsigned char>& bytes)
{
    // Opening for output truncates, so a path can be reused for contents of another length.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Location MakeLocation(double latitude, double longitude, const std::string& name, std::int32_t zone)
{
    Location location;
    // Zeroing gives the bytes after the name a known value, which lets the round-trip test compare
    // the whole name buffer.
    std::memset(&location, 0, sizeof location);
    location.latitude = latitude;
    location.longitude = longitude;
    // The copy includes the NUL, so the name must be shorter than the townName buffer.
    std::memcpy(location.townName, name.c_str(), name.size() + 1);
    location.timeZone = zone;
    return location;
}

// Comparing bits is stricter than ==: it tells -0.0 from 0.0 and catches a change in the last
// digit.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

TEST(SettingsFile, DefaultsAreTheBuiltInTown)
{
    Location location;
    // The fill makes a field that SetDefaultLocation skipped show up as garbage.
    std::memset(&location, 0x5A, sizeof location);
    SetDefaultLocation(&location);
    EXPECT_EQ(location.latitude, 45.49);
    EXPECT_EQ(location.longitude, 15.59);
    EXPECT_STREQ(location.townName, "Sampletown");
    EXPECT_EQ(location.timeZone, 1);
}

TEST(SettingsFile, RecordIsTheLittleEndianImageOfTheFields)
{
    Location location = MakeLocation(1.0, -2.0, "Abc", -5);
    std::memset(location.townName + 4, 'x', 10);  // leftovers of a longer name
    unsigned char record[kSettingsRecordSize];
    std::memset(record, 0xEE, sizeof record);
    EncodeSettingsRecord(location, record);

    // In IEEE 754, 1.0 is 0x3FF0000000000000 and -2.0 is 0xC000000000000000; -5 as a 32-bit
    // integer is 0xFFFFFFFB. Each is listed lowest byte first.
    const unsigned char latitude[8] = {0, 0, 0, 0, 0, 0, 0xF0, 0x3F};
    const unsigned char longitude[8] = {0, 0, 0, 0, 0, 0, 0x00, 0xC0};
    const unsigned char zone[4] = {0xFB, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(std::memcmp(record, latitude, 8), 0);
    EXPECT_EQ(std::memcmp(record + 8, longitude, 8), 0);
    // The full 260-byte field is compared, so the leftovers after the NUL must be written as they
    // stand, not cleared.
    EXPECT_EQ(std::memcmp(record + 16, location.townName, kTownNameSize), 0);
    // The zone follows two 8-byte doubles and the name: 16 + 260 = 276, and its 4 bytes end the
    // record at 280.
    EXPECT_EQ(std::memcmp(record + 276, zone, 4), 0);
}

TEST(SettingsFile, WriteThenReadGivesTheSameValues)
{
    // Values such as 0.1 + 0.2, which is not quite 0.3, would lose their last bits if rounded on
    // the way through the file.
    const Location cases[] = {
        MakeLocation(45.49, 15.59, "Sampletown", 1),
        MakeLocation(-33.918861, 18.4233, "Cape Town", 2),
        MakeLocation(40.7128, -74.006, "New York", -5),
        MakeLocation(0.1 + 0.2, -179.99999999999997, std::string(99, 'N'), 14),  // the longest typed name
        MakeLocation(89.9, 0.0, "", -12),
    };
    fs::path dir = FreshDirectory("round_trip");
    fs::path path = dir / kSettingsFileName;
    for (const Location& written : cases) {
        SCOPED_TRACE(written.townName);
        ASSERT_TRUE(WriteSettingsFile(path.string().c_str(), written));
        // The size stays the same for an empty name and for one of 99 characters, because the name
        // field has a fixed width.
        EXPECT_EQ(fs::file_size(path), kSettingsRecordSize);

        Location read;
        std::memset(&read, 0x77, sizeof read);
        ASSERT_TRUE(ReadSettingsFile(path.string().c_str(), &read));
        EXPECT_TRUE(SameBits(read.latitude, written.latitude));
        EXPECT_TRUE(SameBits(read.longitude, written.longitude));
        EXPECT_STREQ(read.townName, written.townName);
        EXPECT_EQ(std::memcmp(read.townName, written.townName, kTownNameSize), 0);
        EXPECT_EQ(read.timeZone, written.timeZone);
    }
    // Five saves to the same path have succeeded by now, and none may leave its temporary file.
    EXPECT_FALSE(fs::exists(path.string() + kSafeFileTempSuffix));
}

TEST(SettingsFile, ShortFileReadsOnlyTheFieldsWhollyInside)
{
    unsigned char record[kSettingsRecordSize];
    EncodeSettingsRecord(MakeLocation(10.5, 20.25, "Shortville", -3), record);
    const Location before = MakeLocation(1.0, 2.0, "Before", 7);

    struct Case {
        std::size_t length;
        bool latitude, longitude, name, zone;
    };
    // The lengths sit on both sides of each field's end: 7 and 8, 15 and 16, 275 and 276, 279 and
    // 280. At 275 bytes "Shortville" and its NUL are long since complete, yet the name is not
    // taken, since its field lacks one byte.
    const Case cases[] = {
        {0, false, false, false, false},   {7, false, false, false, false},
        {8, true, false, false, false},    {15, true, false, false, false},
        {16, true, true, false, false},    {275, true, true, false, false},
        {276, true, true, true, false},    {279, true, true, true, false},
        {280, true, true, true, true},
    };
    fs::path dir = FreshDirectory("short");
    fs::path path = dir / kSettingsFileName;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        WriteBytes(path, std::vector<unsigned char>(record, record + c.length));
        // Reset for each length, so a field read in an earlier round cannot pass for one kept.
        Location location = before;
        // A short file, even an empty one, still counts as read; a caller cannot tell from the
        // result which fields came from it.
        ASSERT_TRUE(ReadSettingsFile(path.string().c_str(), &location));
        EXPECT_EQ(location.latitude, c.latitude ? 10.5 : 1.0);
        EXPECT_EQ(location.longitude, c.longitude ? 20.25 : 2.0);
        EXPECT_STREQ(location.townName, c.name ? "Shortville" : "Before");
        EXPECT_EQ(location.timeZone, c.zone ? -3 : 7);
    }
}

TEST(SettingsFile, NameWithoutNulIsCutTo259Characters)
{
    unsigned char record[kSettingsRecordSize];
    EncodeSettingsRecord(MakeLocation(1.0, 2.0, "", 4), record);
    // This overwrites the name field from end to end, its last byte included, so the decoder must
    // supply the NUL itself.
    std::memset(record + 16, 'Q', kTownNameSize);
    Location location;
    SetDefaultLocation(&location);
    DecodeSettingsRecord(record, sizeof record, &location);
    // The last of the 260 bytes gives way to the NUL, which leaves 259 characters.
    EXPECT_EQ(std::string(location.townName), std::string(259, 'Q'));
    EXPECT_EQ(location.timeZone, 4);  // the field after the name is still its own
}

TEST(SettingsFile, MissingFileLeavesTheLocationAlone)
{
    fs::path dir = FreshDirectory("missing");
    Location location;
    SetDefaultLocation(&location);
    EXPECT_FALSE(ReadSettingsFile((dir / kSettingsFileName).string().c_str(), &location));
    EXPECT_EQ(location.latitude, 45.49);
    EXPECT_STREQ(location.townName, "Sampletown");
    EXPECT_EQ(location.timeZone, 1);
}

// The block after the record: absent while every later setting is at its default, so an
// untouched file stays 280 bytes and byte for byte what older versions wrote; present, its
// record is still exactly what older versions read.
TEST(SettingsFile, TheBlockAfterTheRecordRoundTripsAndLeavesTheRecordAlone)
{
    fs::path dir = FreshDirectory("block");
    fs::path plain = dir / "plain.cfg";
    fs::path extended = dir / "extended.cfg";
    Location location = MakeLocation(28.61, 77.21, "New Delhi", 5);
    SettingsBlock block;
    SetDefaultSettingsBlock(&block);
    ASSERT_TRUE(WriteSettingsFile(plain.string().c_str(), location));
    ASSERT_TRUE(WriteSettingsWithBlock(extended.string().c_str(), location, block));
    EXPECT_EQ(ReadBytes(plain), ReadBytes(extended));

    std::strcpy(block.zoneName, "Asia/Kolkata");
    block.hasOffsetMinutes = true;
    block.offsetMinutes = 330;
    ASSERT_TRUE(WriteSettingsWithBlock(extended.string().c_str(), location, block));
    std::vector<unsigned char> bytes = ReadBytes(extended);
    std::vector<unsigned char> record = ReadBytes(plain);
    // This also guards the std::equal below, which reads as many bytes from the second range as
    // the record has.
    ASSERT_GT(bytes.size(), kSettingsRecordSize);
    EXPECT_TRUE(std::equal(record.begin(), record.end(), bytes.begin()));

    Location oldReader;
    // The record-only reader accepts the longer file and ignores what follows byte 280.
    ASSERT_TRUE(ReadSettingsFile(extended.string().c_str(), &oldReader));
    EXPECT_EQ(oldReader.timeZone, 5);
    Location read;
    SettingsBlock readBlock;
    ASSERT_TRUE(ReadSettingsWithBlock(extended.string().c_str(), &read, &readBlock));
    EXPECT_STREQ(read.townName, "New Delhi");
    EXPECT_STREQ(readBlock.zoneName, "Asia/Kolkata");
    EXPECT_TRUE(readBlock.hasOffsetMinutes);
    EXPECT_EQ(readBlock.offsetMinutes, 330);

    // An older version's 280-byte file: no zone, the whole hours of byte 276.
    std::strcpy(readBlock.method, "left over");
    // readBlock still holds the zone and offset read above, so the checks below show that a file
    // without a block resets them.
    ASSERT_TRUE(ReadSettingsWithBlock(plain.string().c_str(), &read, &readBlock));
    EXPECT_STREQ(readBlock.zoneName, "");
    EXPECT_STREQ(readBlock.method, "");
    EXPECT_FALSE(readBlock.hasOffsetMinutes);
    EXPECT_EQ(read.timeZone, 5);
}

TEST(SafeFile, ReplacesALongerFileWhole)
{
    fs::path dir = FreshDirectory("replace");
    fs::path path = dir / "data.bin";
    // The old content is much longer than the new, so writing over it without truncating would
    // leave a tail of 'o' bytes.
    WriteBytes(path, std::vector<unsigned char>(1000, 'o'));
    const char fresh[] = "new";
    ASSERT_TRUE(WriteFileReplacing(path.string().c_str(), fresh, 3));
    EXPECT_EQ(ReadBytes(path), (std::vector<unsigned char>{'n', 'e', 'w'}));
    EXPECT_FALSE(fs::exists(path.string() + kSafeFileTempSuffix));
}

TEST(SafeFile, FailedSaveKeepsTheOldFileAndLeavesNoTemporary)
{
    fs::path dir = FreshDirectory("failure");
    // The target is a directory: the final rename cannot replace it.
    fs::path blocked = dir / "blocked";
    fs::create_directory(blocked);
    fs::path keep = blocked / "inside.txt";
    WriteBytes(keep, {'k'});
    // The failure comes at the rename, after the temporary was written, so the function has to
    // remove that file itself.
    EXPECT_FALSE(WriteFileReplacing(blocked.string().c_str(), "x", 1));
    EXPECT_TRUE(fs::is_directory(blocked));
    EXPECT_EQ(ReadBytes(keep), std::vector<unsigned char>{'k'});
    EXPECT_FALSE(fs::exists(blocked.string() + kSafeFileTempSuffix));

    // No directory to write into: nothing is created.
    Location location;
    SetDefaultLocation(&location);
    // Here the failure comes earlier: the parent directory does not exist, and saving does not
    // create it.
    EXPECT_FALSE(WriteSettingsFile((dir / "absent" / kSettingsFileName).string().c_str(), location));
    EXPECT_FALSE(fs::exists(dir / "absent"));
}
