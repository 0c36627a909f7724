// links: common dovenar_shell
// The companion reads the block of the main program's settings file: the file the main
// program writes gives its zone; a file without a block, or with a damaged one, none.
#include "common/settings_block_file.h"

#include "dovenar/shell/settings_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {
// Round-trips a settings file between two separate pieces of code: WriteSettingsWithBlock saves it
// and ReadSettingsBlockOfFile reads the block back. The helpers edit the raw bytes in between, so
// damage can be placed at a chosen offset behind the place record. Each test uses its own scratch
// file, deleted before use, so a file from an earlier run cannot decide the result.
std::string ScratchPath(const char* name)
{
    std::string dir = std::string(DOVENAR_BINARY_DIR) + "/test-scratch";
    mkdir(dir.c_str(), 0755);
    std::string path = dir + "/settings_block_file_" + name + ".cfg";
    std::remove(path.c_str());
    return path;
}

std::vector<unsigned char> ReadBytes(const std::string& path)
{
    std::vector<unsigned char> bytes;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return bytes;
    // An int keeps EOF apart from a 0xFF byte in the file, which a char could confuse.
    int c;
    while ((c = std::getc(file)) != EOF) bytes.push_back((unsigned char)c);
    std::fclose(file);
    return bytes;
}

void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}
}  // namespace

TEST(ReadSettingsBlockOfFile, TheZoneTheMainProgramWrote)
{
    // The two sides define the record size separately; if they disagreed, the reader would look
    // for the block at the wrong offset.
    EXPECT_EQ(kPlaceRecordBytes, kSettingsRecordSize);
    std::string path = ScratchPath("zone");
    Location location;
    SetDefaultLocation(&location);
    SettingsBlock written;
    SetDefaultSettingsBlock(&written);
    std::strcpy(written.zoneName, "Australia/Sydney");
    ASSERT_TRUE(WriteSettingsWithBlock(path.c_str(), location, written));

    SettingsBlock read;
    ASSERT_TRUE(ReadSettingsBlockOfFile(path.c_str(), &read));
    EXPECT_STREQ(read.zoneName, "Australia/Sydney");

    // One byte of the block changed: its checksum fails and no zone is read.
    std::vector<unsigned char> bytes = ReadBytes(path);
    ASSERT_GT(bytes.size(), kPlaceRecordBytes + 12);
    // Offset 12 in the block follows the 10-byte header and the 2-byte tag, so it is the low byte
    // of the name's length: 16 becomes 48.
    bytes[kPlaceRecordBytes + 12] ^= 0x20;
    WriteBytes(path, bytes);
    EXPECT_FALSE(ReadSettingsBlockOfFile(path.c_str(), &read));
    // The same struct held Sydney a moment ago, so an empty name shows that a failed read clears
    // it.
    EXPECT_STREQ(read.zoneName, "");
}

TEST(ReadSettingsBlockOfFile, NoBlockNoZone)
{
    std::string path = ScratchPath("record_only");
    Location location;
    SetDefaultLocation(&location);
    SettingsBlock defaults;
    SetDefaultSettingsBlock(&defaults);
    ASSERT_TRUE(WriteSettingsWithBlock(path.c_str(), location, defaults));
    EXPECT_EQ(ReadBytes(path).size(), kPlaceRecordBytes);
    SettingsBlock read;
    std::strcpy(read.zoneName, "left over");
    EXPECT_FALSE(ReadSettingsBlockOfFile(path.c_str(), &read));
    EXPECT_STREQ(read.zoneName, "");
    // ScratchPath has just removed this file, so the open itself fails.
    EXPECT_FALSE(ReadSettingsBlockOfFile(ScratchPath("missing").c_str(), &read));
    EXPECT_STREQ(read.zoneName, "");
}
