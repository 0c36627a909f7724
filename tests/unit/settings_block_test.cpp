// links: common
#include "common/settings_block.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

// Checks the byte format of the settings block from both sides: blocks are encoded, compared with
// hand-written bytes, damaged or extended, and decoded again. Defaults and Everything give the two
// extremes, and ExpectSameFields compares results field by field. Damage to the frame makes the
// whole decode fail and gives defaults, while a bad entry inside a sound frame costs only that
// entry. Frame builds such payloads by sending raw entries through the real encoder, which
// supplies a matching header and checksum.
static SettingsBlock Defaults()
{
    SettingsBlock block;
    SetDefaultSettingsBlock(&block);
    return block;
}

// A block with every field away from its default.
static SettingsBlock Everything()
{
    SettingsBlock block = Defaults();
    std::strcpy(block.zoneName, "Asia/Kolkata");
    block.hasOffsetMinutes = true;
    block.offsetMinutes = 330;
    std::strcpy(block.method, "mwl");
    std::strcpy(block.asrSchool, "hanafi");
    std::strcpy(block.highLatitude, "seventh");
    for (int i = 0; i < kAdjustedPrayerCount; ++i) block.adjustMinutes[i] = i - 3;
    block.hasElevation = true;
    block.elevationMetres = 812.5;
    block.reminderPrayers = kReminderFajr | kReminderSunrise;
    block.reminderMinutesBefore = 10;
    block.reminderSound = kReminderSoundFile;
    std::strcpy(block.reminderSoundFile, "C:\\Sounds\\call.wav");
    block.keepRunningInTray = true;
    block.remindAtCongregation = true;
    block.hijriAdjustDays = -1;
    block.calendarShowsOtherDay = true;
    block.todayShowsFurtherTimes = true;
    std::strcpy(block.mosqueName, "East London Mosque");
    std::strcpy(block.mosqueAddress, "82-92 Whitechapel Road, London E1 1JQ");
    std::strcpy(block.mosqueNotes, "Jumu'ah khutbah in English & Bengali");
    return block;
}

static std::vector<unsigned char> Encode(const SettingsBlock& block)
{
    std::vector<unsigned char> bytes;
    EncodeSettingsBlock(block, &bytes);
    return bytes;
}

static void ExpectSameFields(const SettingsBlock& a, const SettingsBlock& b)
{
    EXPECT_STREQ(a.zoneName, b.zoneName);
    EXPECT_EQ(a.hasOffsetMinutes, b.hasOffsetMinutes);
    EXPECT_EQ(a.offsetMinutes, b.offsetMinutes);
    EXPECT_STREQ(a.method, b.method);
    EXPECT_STREQ(a.asrSchool, b.asrSchool);
    EXPECT_STREQ(a.highLatitude, b.highLatitude);
    for (int i = 0; i < kAdjustedPrayerCount; ++i) EXPECT_EQ(a.adjustMinutes[i], b.adjustMinutes[i]);
    EXPECT_EQ(a.hasElevation, b.hasElevation);
    EXPECT_EQ(a.elevationMetres, b.elevationMetres);
    EXPECT_EQ(a.reminderPrayers, b.reminderPrayers);
    EXPECT_EQ(a.reminderMinutesBefore, b.reminderMinutesBefore);
    EXPECT_EQ(a.reminderSound, b.reminderSound);
    EXPECT_STREQ(a.reminderSoundFile, b.reminderSoundFile);
    EXPECT_EQ(a.keepRunningInTray, b.keepRunningInTray);
    EXPECT_EQ(a.remindAtCongregation, b.remindAtCongregation);
    EXPECT_EQ(a.hijriAdjustDays, b.hijriAdjustDays);
    EXPECT_EQ(a.calendarShowsOtherDay, b.calendarShowsOtherDay);
    EXPECT_EQ(a.todayShowsFurtherTimes, b.todayShowsFurtherTimes);
    EXPECT_STREQ(a.mosqueName, b.mosqueName);
    EXPECT_STREQ(a.mosqueAddress, b.mosqueAddress);
    EXPECT_STREQ(a.mosqueNotes, b.mosqueNotes);
    ASSERT_EQ(a.unknownLength, b.unknownLength);
    EXPECT_EQ(0, std::memcmp(a.unknownEntries, b.unknownEntries, a.unknownLength));
}

TEST(SettingsBlock, DefaultsWriteNothingSoAnUnchangedFileKeepsItsSize)
{
    EXPECT_TRUE(Encode(Defaults()).empty());
}

TEST(SettingsBlock, EveryFieldRoundTrips)
{
    SettingsBlock written = Everything();
    std::vector<unsigned char> bytes = Encode(written);
    SettingsBlock read;
    ASSERT_TRUE(DecodeSettingsBlock(bytes.data(), bytes.size(), &read));
    ExpectSameFields(written, read);
}

TEST(SettingsBlock, OneFieldIsOneEntryInAFixedFrame)
{
    SettingsBlock block = Defaults();
    std::strcpy(block.zoneName, "Europe/London");
    std::vector<unsigned char> bytes = Encode(block);
    // magic, version 1, payload length 17 (tag 1, length 13, the name), CRC-32
    const unsigned char head[] = {'D', 'V', 'B', '1', 1, 0, 17, 0, 0, 0, 1, 0, 13, 0};
    // The header is 4 bytes of magic, 2 of version and 4 of length; the payload is 2 of tag, 2 of
    // length and 13 of name; the checksum takes 4. That makes 31 bytes.
    ASSERT_EQ(10u + 17u + 4u, bytes.size());
    EXPECT_EQ(0, std::memcmp(bytes.data(), head, sizeof head));
    // The name starts right after the 14 bytes compared above and is stored without a NUL, its
    // length standing in the entry.
    EXPECT_EQ(0, std::memcmp(bytes.data() + 14, "Europe/London", 13));
}

// The today page's further times, asked for and nothing else: the block is not the
// defaults (so it is written), one entry: tag 38, one byte 1.
TEST(SettingsBlock, TheFurtherTimesChoiceAlone)
{
    SettingsBlock block = Defaults();
    block.todayShowsFurtherTimes = true;
    EXPECT_FALSE(SettingsBlockIsDefault(block));
    std::vector<unsigned char> bytes = Encode(block);
    const unsigned char head[] = {'D', 'V', 'B', '1', 1, 0, 5, 0, 0, 0, 38, 0, 1, 0, 1};
    ASSERT_EQ(10u + 5u + 4u, bytes.size());
    EXPECT_EQ(0, std::memcmp(bytes.data(), head, sizeof head));
    SettingsBlock read = Defaults();
    ASSERT_TRUE(DecodeSettingsBlock(bytes.data(), bytes.size(), &read));
    EXPECT_TRUE(read.todayShowsFurtherTimes);
}

// The mosque's lines are entries 67, 68 and 69, in that order; a line with a control
// character (a pasted line break) is ignored alone.
TEST(SettingsBlock, TheMosqueLinesAreTheirOwnEntries)
{
    SettingsBlock block = Defaults();
    std::strcpy(block.mosqueName, "Al-Noor");
    std::strcpy(block.mosqueNotes, "Eid 8:00");
    std::vector<unsigned char> bytes = Encode(block);
    const unsigned char payload[] = {67, 0, 7, 0, 'A', 'l', '-', 'N', 'o', 'o', 'r',
                                     69, 0, 8, 0, 'E', 'i', 'd', ' ', '8', ':', '0', '0'};
    ASSERT_EQ(10u + sizeof payload + 4u, bytes.size());
    EXPECT_EQ(0, std::memcmp(bytes.data() + 10, payload, sizeof payload));

    std::strcpy(block.mosqueAddress, "1 High St\nLeeds");
    bytes = Encode(block);
    SettingsBlock read;
    ASSERT_TRUE(DecodeSettingsBlock(bytes.data(), bytes.size(), &read));
    EXPECT_STREQ("Al-Noor", read.mosqueName);
    EXPECT_STREQ("", read.mosqueAddress);
    EXPECT_STREQ("Eid 8:00", read.mosqueNotes);
}

// Whatever is wrong with the bytes after the record, the settings read as defaults.
TEST(SettingsBlock, MissingShortUnknownOrDamagedBlocksReadAsDefaults)
{
    std::vector<unsigned char> good = Encode(Everything());
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"nothing", {}});
    cases.push_back({"cut short", std::vector<unsigned char>(good.begin(), good.end() - 1)});
    std::vector<unsigned char> flipped = good;
    flipped[20] ^= 0x40;
    cases.push_back({"a flipped bit", flipped});
    std::vector<unsigned char> otherMagic = good;
    otherMagic[0] = 'X';
    cases.push_back({"another magic", otherMagic});
    std::vector<unsigned char> versionZero = good;
    versionZero[4] = 0;
    cases.push_back({"framing version 0", versionZero});
    std::vector<unsigned char> huge = good;
    huge[9] = 0x7F;
    cases.push_back({"a payload length past the end", huge});
    cases.push_back({"random text", std::vector<unsigned char>(40, 'z')});

    for (const Case& c : cases) {
        SettingsBlock read = Everything();
        EXPECT_FALSE(DecodeSettingsBlock(c.bytes.data(), c.bytes.size(), &read)) << c.what;
        ExpectSameFields(Defaults(), read);
    }
}

// A whole block, with its checksum, around the given entries: the encoder writes entries
// it does not know as they are.
static std::vector<unsigned char> Frame(const std::vector<unsigned char>& payload)
{
    SettingsBlock carrier = Defaults();
    // The payload must fit in unknownEntries, as nothing here checks its size. Since the other
    // fields are defaults and write no entries, these bytes become the entire payload, even when
    // they carry tags the decoder knows.
    std::memcpy(carrier.unknownEntries, payload.data(), payload.size());
    carrier.unknownLength = payload.size();
    return Encode(carrier);
}

TEST(SettingsBlock, EntriesOfANewerVersionAreKeptAndWrittenBack)
{
    const std::vector<unsigned char> newer = {0x00, 0x7F, 3, 0, 'a', 'b', 'c'};  // tag 32512
    std::vector<unsigned char> bytes = Frame(newer);
    SettingsBlock read;
    ASSERT_TRUE(DecodeSettingsBlock(bytes.data(), bytes.size(), &read));
    // The kept length covers the entry's tag and length bytes as well as its data: 2 + 2 + 3 = 7.
    ASSERT_EQ(newer.size(), read.unknownLength);
    // Changing a known setting in between shows that old and new entries can share one rewritten
    // block.
    std::strcpy(read.method, "isna");
    std::vector<unsigned char> rewritten = Encode(read);
    SettingsBlock again;
    ASSERT_TRUE(DecodeSettingsBlock(rewritten.data(), rewritten.size(), &again));
    EXPECT_STREQ("isna", again.method);
    ASSERT_EQ(newer.size(), again.unknownLength);
    EXPECT_EQ(0, std::memcmp(newer.data(), again.unknownEntries, newer.size()));
}

TEST(SettingsBlock, AKnownEntryOutOfRangeIsIgnoredAlone)
{
    // A bad entry comes first, so the decoder has to step over it by its stated length to reach
    // the zone. Tags and values are little-endian: 0x10, 0x27 is 0x2710, or 10000.
    const std::vector<unsigned char> payload = {
        48, 0, 4, 0, 9, 0, 0, 0,          // Hijri adjustment of 9 days: out of range
        1, 0, 3, 0, 'U', 'T', 'C',         // zone "UTC": fine
        2, 0, 4, 0, 0x10, 0x27, 0, 0,     // offset of 10000 minutes: out of range
        20, 0, 2, 0, 1, 2,                // elevation of the wrong size
    };
    std::vector<unsigned char> bytes = Frame(payload);
    SettingsBlock read;
    ASSERT_TRUE(DecodeSettingsBlock(bytes.data(), bytes.size(), &read));
    EXPECT_EQ(0, read.hijriAdjustDays);
    EXPECT_STREQ("UTC", read.zoneName);
    EXPECT_FALSE(read.hasOffsetMinutes);
    EXPECT_FALSE(read.hasElevation);
}

// A block of a newer framing is not read (every setting at its default) but kept whole and
// written back byte for byte, up to the largest block; a longer one is not kept.
TEST(SettingsBlock, ABlockOfANewerFramingIsKeptByteForByte)
{
    std::vector<unsigned char> newer = Encode(Everything());
    newer[4] = 2;                              // framing 2: another layout, perhaps
    newer.insert(newer.end(), {'m', 'o', 'r', 'e'});  // and bytes after the CRC
    SettingsBlock read = Everything();
    EXPECT_FALSE(DecodeSettingsBlock(newer.data(), newer.size(), &read));
    SettingsBlock defaults = Defaults();
    EXPECT_STREQ(defaults.method, read.method);
    EXPECT_STREQ(defaults.zoneName, read.zoneName);
    EXPECT_EQ(defaults.reminderPrayers, read.reminderPrayers);
    EXPECT_FALSE(SettingsBlockIsDefault(read));
    EXPECT_EQ(newer, Encode(read));

    std::vector<unsigned char> largest(kMaxSettingsBlockBytes, 0x55);
    std::memcpy(largest.data(), "DVB1\x07\x00", 6);
    EXPECT_FALSE(DecodeSettingsBlock(largest.data(), largest.size(), &read));
    EXPECT_EQ(largest, Encode(read));
    largest.push_back(0x55);
    EXPECT_FALSE(DecodeSettingsBlock(largest.data(), largest.size(), &read));
    EXPECT_TRUE(SettingsBlockIsDefault(read));
}

// One unknown entry of every size up to the whole payload is kept (values of 1,020 and
// 8,188 bytes lie past the 1,024 bytes once kept); with known entries beside it, what
// would carry the payload past its limit is left out rather than the whole block lost.
TEST(SettingsBlock, UnknownEntriesAreKeptUpToTheLargestPayload)
{
    for (std::size_t value : {std::size_t(3), std::size_t(1020), std::size_t(2049), kMaxSettingsPayload - 4}) {
        SCOPED_TRACE(value);
        std::vector<unsigned char> entry = {0x00, 0x7F, static_cast<unsigned char>(value),
                                            static_cast<unsigned char>(value >> 8)};
        entry.resize(4 + value, 'x');
        std::vector<unsigned char> bytes = Frame(entry);
        ASSERT_EQ(10 + entry.size() + 4, bytes.size());
        SettingsBlock read;
        ASSERT_TRUE(DecodeSettingsBlock(bytes.data(), bytes.size(), &read));
        ASSERT_EQ(entry.size(), read.unknownLength);
        EXPECT_EQ(bytes, Encode(read));
        std::strcpy(read.method, "mwl");
        std::vector<unsigned char> rewritten = Encode(read);
        SettingsBlock again;
        ASSERT_TRUE(DecodeSettingsBlock(rewritten.data(), rewritten.size(), &again));
        EXPECT_STREQ("mwl", again.method);
        EXPECT_EQ(value + 4 + 4 + 3 <= kMaxSettingsPayload ? entry.size() : 0u, again.unknownLength);
    }
}
