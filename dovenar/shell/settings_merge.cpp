#include "dovenar/shell/settings_merge.h"

#include "dovenar/shell/settings_file.h"

#include <cstddef>
#include <cstring>

static bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool PlaceChanged(const StoredSettings& base, const StoredSettings& mine)
{
    const Location& a = base.location;
    const Location& b = mine.location;
    return !SameBits(a.latitude, b.latitude) || !SameBits(a.longitude, b.longitude) ||
           std::strncmp(a.townName, b.townName, kTownNameSize) != 0 ||
           std::strncmp(base.block.townNameUtf8, mine.block.townNameUtf8, kTownNameUtf8Size) != 0;
}

bool TimeZoneChanged(const StoredSettings& base, const StoredSettings& mine)
{
    const SettingsBlock& a = base.block;
    const SettingsBlock& b = mine.block;
    return base.location.timeZone != mine.location.timeZone ||
           std::strncmp(a.zoneName, b.zoneName, kZoneNameSize) != 0 || a.hasOffsetMinutes != b.hasOffsetMinutes ||
           (a.hasOffsetMinutes && a.offsetMinutes != b.offsetMinutes);
}

// The block's zone fields, from one block into another.
static void CopyZoneFields(const SettingsBlock& from, SettingsBlock* to)
{
    std::memcpy(to->zoneName, from.zoneName, sizeof to->zoneName);
    to->hasOffsetMinutes = from.hasOffsetMinutes;
    to->offsetMinutes = from.offsetMinutes;
}

// One entry of the block other than the zone's: the fields that make its value (a text
// up to its NUL, or bytes). Each is merged on its own, so that two copies that changed
// different entries both keep their change; the reminders' choice (one bit a time of
// the day) is merged bit by bit.
struct BlockEntryFields {
    std::size_t offset, size;
    bool text;
    std::size_t secondOffset, secondSize;  // 0, 0 when the entry has one field
};

static const BlockEntryFields kOtherEntries[] = {
    {offsetof(SettingsBlock, method), kChoiceNameSize, true, 0, 0},
    {offsetof(SettingsBlock, asrSchool), kChoiceNameSize, true, 0, 0},
    {offsetof(SettingsBlock, highLatitude), kChoiceNameSize, true, 0, 0},
    {offsetof(SettingsBlock, adjustMinutes), sizeof(std::int32_t) * kAdjustedPrayerCount, false, 0, 0},
    {offsetof(SettingsBlock, hasElevation), sizeof(bool), false, offsetof(SettingsBlock, elevationMetres),
     sizeof(double)},
    {offsetof(SettingsBlock, hasCustomConvention), sizeof(bool), false, offsetof(SettingsBlock, customFajrDegrees),
     offsetof(SettingsBlock, customShafaq) + sizeof(std::int32_t) - offsetof(SettingsBlock, customFajrDegrees)},

    {offsetof(SettingsBlock, reminderMinutesBefore), sizeof(std::int32_t), false, 0, 0},
    {offsetof(SettingsBlock, reminderSound), sizeof(std::uint8_t), false, 0, 0},
    {offsetof(SettingsBlock, reminderSoundFile), kSoundFileSize, true, 0, 0},
    {offsetof(SettingsBlock, keepRunningInTray), sizeof(bool), false, 0, 0},
    {offsetof(SettingsBlock, remindAtCongregation), sizeof(bool), false, 0, 0},
    {offsetof(SettingsBlock, hijriAdjustDays), sizeof(std::int32_t), false, 0, 0},
    {offsetof(SettingsBlock, calendarShowsOtherDay), sizeof(bool), false, 0, 0},
    {offsetof(SettingsBlock, todayShowsFurtherTimes), sizeof(bool), false, 0, 0},
    {offsetof(SettingsBlock, iqamahRules), kIqamahRulesSize, true, 0, 0},
    {offsetof(SettingsBlock, iqamahRoundMinutes), sizeof(std::int32_t), false, 0, 0},
    {offsetof(SettingsBlock, jumuahTimes), kJumuahTimesSize, true, 0, 0},
    {offsetof(SettingsBlock, placeConfirmed), sizeof(bool), false, 0, 0},
    {offsetof(SettingsBlock, language), kLanguageCodeSize, true, 0, 0},
    {offsetof(SettingsBlock, westernDigits), sizeof(bool), false, 0, 0},
    {offsetof(SettingsBlock, mosqueName), kMosqueNameSize, true, 0, 0},
    {offsetof(SettingsBlock, mosqueAddress), kMosqueAddressSize, true, 0, 0},
    {offsetof(SettingsBlock, mosqueNotes), kMosqueNotesSize, true, 0, 0},
};

static const unsigned char* FieldOf(const SettingsBlock& block, std::size_t offset)
{
    return reinterpret_cast<const unsigned char*>(&block) + offset;
}

static bool SameEntry(const BlockEntryFields& entry, const SettingsBlock& a, const SettingsBlock& b)
{
    const char* textA = reinterpret_cast<const char*>(FieldOf(a, entry.offset));
    const char* textB = reinterpret_cast<const char*>(FieldOf(b, entry.offset));
    bool same = entry.text ? std::strncmp(textA, textB, entry.size) == 0
                           : std::memcmp(textA, textB, entry.size) == 0;
    if (entry.secondSize != 0)
        same = same && std::memcmp(FieldOf(a, entry.secondOffset), FieldOf(b, entry.secondOffset), entry.secondSize) == 0;
    return same;
}

static void CopyEntry(const BlockEntryFields& entry, const SettingsBlock& from, SettingsBlock* to)
{
    unsigned char* bytes = reinterpret_cast<unsigned char*>(to);
    std::memcpy(bytes + entry.offset, FieldOf(from, entry.offset), entry.size);
    if (entry.secondSize != 0) std::memcpy(bytes + entry.secondOffset, FieldOf(from, entry.secondOffset), entry.secondSize);
}

// What this version does not read (entries of unknown tags, a block of a newer framing)
// is never changed by it, but compared all the same.
static bool SameUnread(const SettingsBlock& a, const SettingsBlock& b)
{
    return a.unknownLength == b.unknownLength && a.newerFraming == b.newerFraming &&
           std::memcmp(a.unknownEntries, b.unknownEntries, a.unknownLength) == 0;
}

static void CopyUnread(const SettingsBlock& from, SettingsBlock* to)
{
    to->unknownLength = from.unknownLength;
    to->newerFraming = from.newerFraming;
    std::memcpy(to->unknownEntries, from.unknownEntries, from.unknownLength);
}

bool OtherSettingsChanged(const StoredSettings& base, const StoredSettings& mine)
{
    for (const BlockEntryFields& entry : kOtherEntries)
        if (!SameEntry(entry, base.block, mine.block)) return true;
    return base.block.reminderPrayers != mine.block.reminderPrayers || !SameUnread(base.block, mine.block);
}

bool MergeChangedSettings(const StoredSettings& base, const StoredSettings& mine, const StoredSettings& onDisk,
                          StoredSettings* merged)
{
    bool place = PlaceChanged(base, mine);
    bool zone = TimeZoneChanged(base, mine);
    bool other = OtherSettingsChanged(base, mine);
    if (!place && !zone && !other) return false;
    *merged = onDisk;
    if (place) {
        merged->location.latitude = mine.location.latitude;
        merged->location.longitude = mine.location.longitude;
        std::memcpy(merged->location.townName, mine.location.townName, kTownNameSize);
        std::memcpy(merged->block.townNameUtf8, mine.block.townNameUtf8, kTownNameUtf8Size);
    }
    for (const BlockEntryFields& entry : kOtherEntries)
        if (!SameEntry(entry, base.block, mine.block)) CopyEntry(entry, mine.block, &merged->block);
    // The reminders' choice bit by bit: one copy ticking sunrise keeps another's night
    // turned off.
    std::uint32_t changedBits = base.block.reminderPrayers ^ mine.block.reminderPrayers;
    merged->block.reminderPrayers =
        (merged->block.reminderPrayers & ~changedBits) | (mine.block.reminderPrayers & changedBits);
    if (!SameUnread(base.block, mine.block)) CopyUnread(mine.block, &merged->block);
    if (zone) {
        merged->location.timeZone = mine.location.timeZone;
        CopyZoneFields(mine.block, &merged->block);
    }
    return true;
}

SafeFileStatus SaveChangedSettings(const char* path, const StoredSettings& mine, StoredSettings* saved)
{
    StoredSettings onDisk = *saved;
    bool exists = ReadSettingsWithBlock(path, &onDisk.location, &onDisk.block);
    StoredSettings merged = mine;
    if (!MergeChangedSettings(*saved, mine, onDisk, &merged) && exists) return kSafeFileWritten;
    SafeFileStatus status = WriteSettingsWithBlockStatus(path, merged.location, merged.block);
    if (status == kSafeFileWritten) *saved = mine;
    return status;
}
