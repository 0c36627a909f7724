#include "dovenar/shell/settings_merge.h"

#include "dovenar/shell/settings_file.h"

#include <cstring>
#include <vector>

static bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool PlaceChanged(const StoredSettings& base, const StoredSettings& mine)
{
    const Location& a = base.location;
    const Location& b = mine.location;
    return !SameBits(a.latitude, b.latitude) || !SameBits(a.longitude, b.longitude) ||
           std::strncmp(a.townName, b.townName, kTownNameSize) != 0;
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

// The block's bytes as written, its zone fields at their defaults.
static std::vector<unsigned char> OtherSettingsBytes(const SettingsBlock& block)
{
    SettingsBlock defaults;
    SetDefaultSettingsBlock(&defaults);
    SettingsBlock other = block;
    CopyZoneFields(defaults, &other);
    std::vector<unsigned char> bytes;
    EncodeSettingsBlock(other, &bytes);
    return bytes;
}

bool OtherSettingsChanged(const StoredSettings& base, const StoredSettings& mine)
{
    return OtherSettingsBytes(base.block) != OtherSettingsBytes(mine.block);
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
    }
    if (other) {
        SettingsBlock zoneOfDisk = merged->block;
        merged->block = mine.block;
        CopyZoneFields(zoneOfDisk, &merged->block);
    }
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
