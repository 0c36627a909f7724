#include "common/settings_block.h"

#include <cmath>
#include <cstring>

static const unsigned char kBlockMagic[4] = {'D', 'V', 'B', '1'};
static const std::uint16_t kFramingVersion = 1;
static const std::size_t kHeaderSize = 10;   // magic, version, payload length
static const std::size_t kChecksumSize = 4;
static const std::size_t kEntryHeaderSize = 4;

// Entry tags. Numbers are never reused; a retired tag stays listed.
enum SettingsTag : std::uint16_t {
    kTagZoneName = 1,
    kTagOffsetMinutes = 2,
    kTagMethod = 16,
    kTagAsrSchool = 17,
    kTagHighLatitude = 18,
    kTagAdjustMinutes = 19,
    kTagElevation = 20,
    kTagReminderPrayers = 32,
    kTagReminderMinutesBefore = 33,
    kTagReminderSound = 34,
    kTagReminderSoundFile = 35,
    kTagKeepRunningInTray = 36,
    kTagHijriAdjust = 48,
    kTagCalendarOtherDay = 49,
};

// What a stored value may be; anything else is ignored as damaged.
static const std::int32_t kMaxOffsetMinutes = 14 * 60;     // UTC+14:00, the furthest east
static const std::int32_t kMinOffsetMinutes = -12 * 60;    // UTC-12:00, the furthest west
static const std::int32_t kMaxAdjustMinutes = 120;
static const std::int32_t kMaxMinutesBefore = 120;
static const double kMaxElevationMetres = 9000.0;
static const std::int32_t kMaxHijriAdjustDays = 2;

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
    if (block.hasOffsetMinutes || block.hasElevation || block.keepRunningInTray) return false;
    if (block.calendarShowsOtherDay) return false;
    for (int i = 0; i < kAdjustedPrayerCount; ++i)
        if (block.adjustMinutes[i] != 0) return false;
    return block.reminderPrayers == defaults.reminderPrayers &&
           block.reminderMinutesBefore == defaults.reminderMinutesBefore &&
           block.reminderSound == defaults.reminderSound &&
           block.hijriAdjustDays == defaults.hijriAdjustDays;
}

// CRC-32 as in zip and PNG (reflected polynomial 0xEDB88320), bitwise: the block is small.
static std::uint32_t Crc32(const unsigned char* bytes, std::size_t length)
{
    const std::uint32_t kPolynomial = 0xEDB88320u;
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < length; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (kPolynomial & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

static void PutLittle(std::vector<unsigned char>* out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out->push_back(static_cast<unsigned char>(value >> (8 * i)));
}

static std::uint64_t GetLittle(const unsigned char* in, int bytes)
{
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint64_t>(in[i]) << (8 * i);
    return value;
}

static void PutEntry(std::vector<unsigned char>* out, std::uint16_t tag, const void* value,
                     std::size_t length)
{
    PutLittle(out, tag, 2);
    PutLittle(out, length, 2);
    const unsigned char* bytes = static_cast<const unsigned char*>(value);
    out->insert(out->end(), bytes, bytes + length);
}

static void PutInt32Entry(std::vector<unsigned char>* out, std::uint16_t tag, std::int32_t value)
{
    unsigned char bytes[4];
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(static_cast<std::uint32_t>(value) >> (8 * i));
    PutEntry(out, tag, bytes, sizeof bytes);
}

static void PutTextEntry(std::vector<unsigned char>* out, std::uint16_t tag, const char* text)
{
    if (text[0]) PutEntry(out, tag, text, std::strlen(text));
}

static std::int32_t Int32At(const unsigned char* in)
{
    std::uint32_t bits = static_cast<std::uint32_t>(GetLittle(in, 4));
    std::int32_t value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void EncodeSettingsBlock(const SettingsBlock& block, std::vector<unsigned char>* out)
{
    if (SettingsBlockIsDefault(block)) return;
    SettingsBlock defaults;
    SetDefaultSettingsBlock(&defaults);

    std::vector<unsigned char> payload;
    PutTextEntry(&payload, kTagZoneName, block.zoneName);
    if (block.hasOffsetMinutes) PutInt32Entry(&payload, kTagOffsetMinutes, block.offsetMinutes);
    PutTextEntry(&payload, kTagMethod, block.method);
    PutTextEntry(&payload, kTagAsrSchool, block.asrSchool);
    PutTextEntry(&payload, kTagHighLatitude, block.highLatitude);
    bool anyAdjustment = false;
    for (int i = 0; i < kAdjustedPrayerCount; ++i) anyAdjustment |= block.adjustMinutes[i] != 0;
    if (anyAdjustment) {
        unsigned char bytes[4 * kAdjustedPrayerCount];
        for (int i = 0; i < kAdjustedPrayerCount; ++i)
            for (int b = 0; b < 4; ++b)
                bytes[4 * i + b] = static_cast<unsigned char>(static_cast<std::uint32_t>(block.adjustMinutes[i]) >> (8 * b));
        PutEntry(&payload, kTagAdjustMinutes, bytes, sizeof bytes);
    }
    if (block.hasElevation) {
        std::uint64_t bits;
        std::memcpy(&bits, &block.elevationMetres, sizeof bits);
        unsigned char bytes[8];
        for (int b = 0; b < 8; ++b) bytes[b] = static_cast<unsigned char>(bits >> (8 * b));
        PutEntry(&payload, kTagElevation, bytes, sizeof bytes);
    }
    if (block.reminderPrayers != defaults.reminderPrayers)
        PutInt32Entry(&payload, kTagReminderPrayers, static_cast<std::int32_t>(block.reminderPrayers));
    if (block.reminderMinutesBefore != defaults.reminderMinutesBefore)
        PutInt32Entry(&payload, kTagReminderMinutesBefore, block.reminderMinutesBefore);
    if (block.reminderSound != defaults.reminderSound) PutEntry(&payload, kTagReminderSound, &block.reminderSound, 1);
    PutTextEntry(&payload, kTagReminderSoundFile, block.reminderSoundFile);
    if (block.keepRunningInTray) {
        unsigned char on = 1;
        PutEntry(&payload, kTagKeepRunningInTray, &on, 1);
    }
    if (block.hijriAdjustDays != defaults.hijriAdjustDays)
        PutInt32Entry(&payload, kTagHijriAdjust, block.hijriAdjustDays);
    if (block.calendarShowsOtherDay) {
        unsigned char on = 1;
        PutEntry(&payload, kTagCalendarOtherDay, &on, 1);
    }
    std::size_t unknown = block.unknownLength <= kUnknownEntriesSize ? block.unknownLength : 0;
    payload.insert(payload.end(), block.unknownEntries, block.unknownEntries + unknown);

    std::size_t start = out->size();
    out->insert(out->end(), kBlockMagic, kBlockMagic + sizeof kBlockMagic);
    PutLittle(out, kFramingVersion, 2);
    PutLittle(out, payload.size(), 4);
    out->insert(out->end(), payload.begin(), payload.end());
    PutLittle(out, Crc32(out->data() + start, out->size() - start), 4);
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
    case kTagHijriAdjust:
        if (length == 4) {
            std::int32_t days = Int32At(value);
            if (days >= -kMaxHijriAdjustDays && days <= kMaxHijriAdjustDays) block->hijriAdjustDays = days;
        }
        return true;
    case kTagCalendarOtherDay:
        ReadFlag(value, length, &block->calendarShowsOtherDay);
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
    if (GetLittle(bytes + 4, 2) != kFramingVersion) return false;
    std::uint64_t payloadLength = GetLittle(bytes + 6, 4);
    if (payloadLength > kMaxSettingsPayload || kHeaderSize + payloadLength + kChecksumSize > length) return false;
    std::size_t checked = kHeaderSize + static_cast<std::size_t>(payloadLength);
    if (GetLittle(bytes + checked, 4) != Crc32(bytes, checked)) return false;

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
            std::size_t whole = kEntryHeaderSize + valueLength;
            if (read.unknownLength + whole <= kUnknownEntriesSize) {
                std::memcpy(read.unknownEntries + read.unknownLength, entry, whole);
                read.unknownLength += whole;
            }
        }
        entry = value + valueLength;
    }
    *block = read;
    return true;
}
