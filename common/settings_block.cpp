#include "common/settings_block.h"
#include "common/settings_block_tags.h"

#include <cmath>
#include <cstring>

// What a stored value may be; anything else is ignored as damaged.
static const std::int32_t kMaxOffsetMinutes = 14 * 60;     // UTC+14:00, the furthest east
static const std::int32_t kMinOffsetMinutes = -12 * 60;    // UTC-12:00, the furthest west
static const std::int32_t kMaxAdjustMinutes = 120;
static const std::int32_t kMaxMinutesBefore = 120;
static const double kMaxElevationMetres = 9000.0;
static const std::int32_t kMaxHijriAdjustDays = 2;
static const std::int32_t kMaxIqamahRoundMinutes = 60;
static const std::size_t kCustomConventionSize = 4 * 8 + 2 * 4;
static const double kMaxCustomNumber = 300.0;   // the longest interval, minutes

void SetDefaultSettingsBlock(SettingsBlock* block)
{
    std::memset(block, 0, sizeof *block);
    block->reminderPrayers = kDefaultReminderPrayers;
    block->reminderSound = kReminderSilent;
}

bool SettingsBlockIsDefault(const SettingsBlock& block)
{
    SettingsBlock defaults;
    SetDefaultSettingsBlock(&defaults);
    if (block.unknownLength != 0) return false;
    if (block.zoneName[0] || block.method[0] || block.asrSchool[0] || block.highLatitude[0]) return false;
    if (block.reminderSoundFile[0]) return false;
    if (block.hasOffsetMinutes || block.hasElevation || block.keepRunningInTray || block.remindAtCongregation)
        return false;
    if (block.hasCustomConvention) return false;
    if (block.calendarShowsOtherDay || block.placeConfirmed || block.todayShowsFurtherTimes) return false;
    if (block.iqamahRules[0] || block.jumuahTimes[0] || block.iqamahRoundMinutes != 0) return false;
    if (block.townNameUtf8[0] || block.language[0] || block.westernDigits) return false;
    if (block.mosqueName[0] || block.mosqueAddress[0] || block.mosqueNotes[0]) return false;
    for (int i = 0; i < kAdjustedPrayerCount; ++i)
        if (block.adjustMinutes[i] != 0) return false;
    return block.reminderPrayers == defaults.reminderPrayers &&
           block.reminderMinutesBefore == defaults.reminderMinutesBefore &&
           block.reminderSound == defaults.reminderSound &&
           block.hijriAdjustDays == defaults.hijriAdjustDays;
}

// CRC-32 as in zip and PNG (reflected polynomial 0xEDB88320), bitwise: the block is small.
std::uint32_t SettingsBlockCrc32(const unsigned char* bytes, std::size_t length)
{
    const std::uint32_t kPolynomial = 0xEDB88320u;
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < length; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (kPolynomial & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

static std::uint64_t GetLittle(const unsigned char* in, int bytes)
{
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint64_t>(in[i]) << (8 * i);
    return value;
}

static std::int32_t Int32At(const unsigned char* in)
{
    std::uint32_t bits = static_cast<std::uint32_t>(GetLittle(in, 4));
    std::int32_t value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A stored text: no control characters, shorter than its field. (A path may hold
// characters of the user's code page; names are checked again where they are used.)
static bool ReadText(const unsigned char* value, std::size_t length, char* field, std::size_t size)
{
    if (length == 0 || length >= size) return false;
    for (std::size_t i = 0; i < length; ++i)
        if (value[i] < 0x20 || value[i] == 0x7F) return false;
    std::memcpy(field, value, length);
    field[length] = '\0';
    return true;
}

static bool ReadFlag(const unsigned char* value, std::size_t length, bool* flag)
{
    if (length != 1 || value[0] > 1) return false;
    *flag = value[0] == 1;
    return true;
}

// Applies one entry; an entry that does not read as its tag's value leaves the field as
// it was. Returns false for a tag this version does not know.
static bool ApplyEntry(std::uint16_t tag, const unsigned char* value, std::size_t length, SettingsBlock* block)
{
    switch (tag) {
    case kTagZoneName:
        ReadText(value, length, block->zoneName, sizeof block->zoneName);
        return true;
    case kTagOffsetMinutes:
        if (length == 4) {
            std::int32_t minutes = Int32At(value);
            if (minutes >= kMinOffsetMinutes && minutes <= kMaxOffsetMinutes) {
                block->hasOffsetMinutes = true;
                block->offsetMinutes = minutes;
            }
        }
        return true;
    case kTagMethod:
        ReadText(value, length, block->method, sizeof block->method);
        return true;
    case kTagAsrSchool:
        ReadText(value, length, block->asrSchool, sizeof block->asrSchool);
        return true;
    case kTagHighLatitude:
        ReadText(value, length, block->highLatitude, sizeof block->highLatitude);
        return true;
    case kTagAdjustMinutes:
        if (length == 4 * kAdjustedPrayerCount) {
            std::int32_t minutes[kAdjustedPrayerCount];
            bool inRange = true;
            for (int i = 0; i < kAdjustedPrayerCount; ++i) {
                minutes[i] = Int32At(value + 4 * i);
                inRange &= minutes[i] >= -kMaxAdjustMinutes && minutes[i] <= kMaxAdjustMinutes;
            }
            if (inRange) std::memcpy(block->adjustMinutes, minutes, sizeof minutes);
        }
        return true;
    case kTagElevation:
        if (length == 8) {
            std::uint64_t bits = GetLittle(value, 8);
            double metres;
            std::memcpy(&metres, &bits, sizeof metres);
            if (std::isfinite(metres) && metres >= 0.0 && metres <= kMaxElevationMetres) {
                block->hasElevation = true;
                block->elevationMetres = metres;
            }
        }
        return true;
    case kTagCustomConvention:
        if (length == kCustomConventionSize) {
            double numbers[4];
            for (int i = 0; i < 4; ++i) {
                std::uint64_t bits = GetLittle(value + 8 * i, 8);
                std::memcpy(&numbers[i], &bits, sizeof numbers[i]);
            }
            std::int32_t rounding = Int32At(value + 32), shafaq = Int32At(value + 36);
            bool inRange = rounding >= -1 && rounding <= 3 && shafaq >= 0 && shafaq <= 2;
            for (int i = 0; i < 4; ++i) inRange &= std::isfinite(numbers[i]) && numbers[i] <= kMaxCustomNumber;
            if (inRange) {
                block->hasCustomConvention = true;
                block->customFajrDegrees = numbers[0];
                block->customIshaDegrees = numbers[1];
                block->customIshaMinutes = numbers[2];
                block->nearestLatitudeDegrees = numbers[3];
                block->customRounding = rounding;
                block->customShafaq = shafaq;
            }
        }
        return true;
    case kTagReminderPrayers:
        if (length == 4) {
            std::uint32_t bits = static_cast<std::uint32_t>(GetLittle(value, 4));
            if ((bits >> kAdjustedPrayerCount) == 0) block->reminderPrayers = bits;
        }
        return true;
    case kTagReminderMinutesBefore:
        if (length == 4) {
            std::int32_t minutes = Int32At(value);
            if (minutes >= 0 && minutes <= kMaxMinutesBefore) block->reminderMinutesBefore = minutes;
        }
        return true;
    case kTagReminderSound:
        if (length == 1 && value[0] <= kReminderSoundFile) block->reminderSound = value[0];
        return true;
    case kTagReminderSoundFile:
        ReadText(value, length, block->reminderSoundFile, sizeof block->reminderSoundFile);
        return true;
    case kTagKeepRunningInTray:
        ReadFlag(value, length, &block->keepRunningInTray);
        return true;
    case kTagRemindAtCongregation:
        ReadFlag(value, length, &block->remindAtCongregation);
        return true;
    case kTagHijriAdjust:
        if (length == 4) {
            std::int32_t days = Int32At(value);
            if (days >= -kMaxHijriAdjustDays && days <= kMaxHijriAdjustDays) block->hijriAdjustDays = days;
        }
        return true;
    case kTagCalendarOtherDay:
        ReadFlag(value, length, &block->calendarShowsOtherDay);
        return true;
    case kTagIqamahRules:
        ReadText(value, length, block->iqamahRules, sizeof block->iqamahRules);
        return true;
    case kTagIqamahRound:
        if (length == 4) {
            std::int32_t minutes = Int32At(value);
            if (minutes >= 1 && minutes <= kMaxIqamahRoundMinutes) block->iqamahRoundMinutes = minutes;
        }
        return true;
    case kTagJumuahTimes:
        ReadText(value, length, block->jumuahTimes, sizeof block->jumuahTimes);
        return true;
    case kTagTodayFurtherTimes:
        ReadFlag(value, length, &block->todayShowsFurtherTimes);
        return true;
    case kTagPlaceConfirmed:
        ReadFlag(value, length, &block->placeConfirmed);
        return true;
    case kTagTownNameUtf8:
        ReadText(value, length, block->townNameUtf8, sizeof block->townNameUtf8);
        return true;
    case kTagLanguage:
        ReadText(value, length, block->language, sizeof block->language);
        return true;
    case kTagWesternDigits:
        ReadFlag(value, length, &block->westernDigits);
        return true;
    case kTagMosqueName:
        ReadText(value, length, block->mosqueName, sizeof block->mosqueName);
        return true;
    case kTagMosqueAddress:
        ReadText(value, length, block->mosqueAddress, sizeof block->mosqueAddress);
        return true;
    case kTagMosqueNotes:
        ReadText(value, length, block->mosqueNotes, sizeof block->mosqueNotes);
        return true;
    default:
        return false;
    }
}

bool DecodeSettingsBlock(const unsigned char* bytes, std::size_t length, SettingsBlock* block)
{
    SetDefaultSettingsBlock(block);
    if (length < kHeaderSize + kChecksumSize) return false;
    if (std::memcmp(bytes, kBlockMagic, sizeof kBlockMagic) != 0) return false;
    std::uint64_t framing = GetLittle(bytes + 4, 2);
    if (framing > kFramingVersion && length <= kMaxSettingsBlockBytes) {
        // A newer version's block: not read, but kept as it is to be written back.
        block->newerFraming = true;
        std::memcpy(block->unknownEntries, bytes, length);
        block->unknownLength = length;
        return false;
    }
    if (framing != kFramingVersion) return false;
    std::uint64_t payloadLength = GetLittle(bytes + 6, 4);
    if (payloadLength > kMaxSettingsPayload || kHeaderSize + payloadLength + kChecksumSize > length) return false;
    std::size_t checked = kHeaderSize + static_cast<std::size_t>(payloadLength);
    if (GetLittle(bytes + checked, 4) != SettingsBlockCrc32(bytes, checked)) return false;

    SettingsBlock read;
    SetDefaultSettingsBlock(&read);
    const unsigned char* entry = bytes + kHeaderSize;
    const unsigned char* end = bytes + checked;
    while (entry < end) {
        if (static_cast<std::size_t>(end - entry) < kEntryHeaderSize) return false;
        std::uint16_t tag = static_cast<std::uint16_t>(GetLittle(entry, 2));
        std::size_t valueLength = static_cast<std::size_t>(GetLittle(entry + 2, 2));
        if (static_cast<std::size_t>(end - entry) - kEntryHeaderSize < valueLength) return false;
        const unsigned char* value = entry + kEntryHeaderSize;
        if (!ApplyEntry(tag, value, valueLength, &read)) {
            // Every entry fits: the payload is at most kMaxSettingsPayload bytes.
            std::size_t whole = kEntryHeaderSize + valueLength;
            if (read.unknownLength + whole <= kMaxSettingsPayload) {
                std::memcpy(read.unknownEntries + read.unknownLength, entry, whole);
                read.unknownLength += whole;
            }
        }
        entry = value + valueLength;
    }
    *block = read;
    return true;
}
