// The writing half of the settings block, apart from the reading half: the companion only
// reads the block, and the vector here would bring the C++ runtime's exception support
// into its program.
#include "common/settings_block.h"
#include "common/settings_block_tags.h"

#include <cstring>

static void PutLittle(std::vector<unsigned char>* out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out->push_back(static_cast<unsigned char>(value >> (8 * i)));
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


// Entries of unknown tags that still fit the payload after the known ones, in their order;
// the first that would carry the payload past kMaxSettingsPayload and all after it are
// left out (the reader would refuse the whole block).
static void PutUnknownEntries(std::vector<unsigned char>* payload, const SettingsBlock& block)
{
    std::size_t length = block.unknownLength <= kMaxSettingsPayload ? block.unknownLength : 0;
    std::size_t at = 0;
    while (length - at >= kEntryHeaderSize) {
        std::size_t whole = kEntryHeaderSize + (block.unknownEntries[at + 2] | block.unknownEntries[at + 3] << 8);
        if (whole > length - at || payload->size() + whole > kMaxSettingsPayload) break;
        payload->insert(payload->end(), block.unknownEntries + at, block.unknownEntries + at + whole);
        at += whole;
    }
}

void EncodeSettingsBlock(const SettingsBlock& block, std::vector<unsigned char>* out)
{
    if (SettingsBlockIsDefault(block)) return;
    if (block.newerFraming) {
        std::size_t length = block.unknownLength <= kMaxSettingsBlockBytes ? block.unknownLength : 0;
        out->insert(out->end(), block.unknownEntries, block.unknownEntries + length);
        return;
    }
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
    if (block.hasCustomConvention) {
        const double numbers[4] = {block.customFajrDegrees, block.customIshaDegrees, block.customIshaMinutes,
                                   block.nearestLatitudeDegrees};
        const std::int32_t whole[2] = {block.customRounding, block.customShafaq};
        unsigned char bytes[4 * 8 + 2 * 4];
        for (int i = 0; i < 4; ++i) {
            std::uint64_t bits;
            std::memcpy(&bits, &numbers[i], sizeof bits);
            for (int b = 0; b < 8; ++b) bytes[8 * i + b] = static_cast<unsigned char>(bits >> (8 * b));
        }
        for (int i = 0; i < 2; ++i)
            for (int b = 0; b < 4; ++b)
                bytes[32 + 4 * i + b] = static_cast<unsigned char>(static_cast<std::uint32_t>(whole[i]) >> (8 * b));
        PutEntry(&payload, kTagCustomConvention, bytes, sizeof bytes);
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
    if (block.remindAtCongregation) {
        unsigned char on = 1;
        PutEntry(&payload, kTagRemindAtCongregation, &on, 1);
    }
    if (block.hijriAdjustDays != defaults.hijriAdjustDays)
        PutInt32Entry(&payload, kTagHijriAdjust, block.hijriAdjustDays);
    if (block.calendarShowsOtherDay) {
        unsigned char on = 1;
        PutEntry(&payload, kTagCalendarOtherDay, &on, 1);
    }
    if (block.todayShowsFurtherTimes) {
        unsigned char on = 1;
        PutEntry(&payload, kTagTodayFurtherTimes, &on, 1);
    }
    PutTextEntry(&payload, kTagIqamahRules, block.iqamahRules);
    if (block.iqamahRoundMinutes != 0) PutInt32Entry(&payload, kTagIqamahRound, block.iqamahRoundMinutes);
    PutTextEntry(&payload, kTagJumuahTimes, block.jumuahTimes);
    if (block.placeConfirmed) {
        unsigned char on = 1;
        PutEntry(&payload, kTagPlaceConfirmed, &on, 1);
    }
    PutTextEntry(&payload, kTagTownNameUtf8, block.townNameUtf8);
    PutTextEntry(&payload, kTagLanguage, block.language);
    if (block.westernDigits) {
        unsigned char on = 1;
        PutEntry(&payload, kTagWesternDigits, &on, 1);
    }
    PutTextEntry(&payload, kTagMosqueName, block.mosqueName);
    PutTextEntry(&payload, kTagMosqueAddress, block.mosqueAddress);
    PutTextEntry(&payload, kTagMosqueNotes, block.mosqueNotes);
    PutUnknownEntries(&payload, block);

    std::size_t start = out->size();
    out->insert(out->end(), kBlockMagic, kBlockMagic + sizeof kBlockMagic);
    PutLittle(out, kFramingVersion, 2);
    PutLittle(out, payload.size(), 4);
    out->insert(out->end(), payload.begin(), payload.end());
    PutLittle(out, SettingsBlockCrc32(out->data() + start, out->size() - start), 4);
}

