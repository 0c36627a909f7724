// The framing and the tags of the settings block, shared by its reading and its writing
// halves (common/settings_block.cpp, common/settings_block_write.cpp).
#ifndef DOVENAR_COMMON_SETTINGS_BLOCK_TAGS_H
#define DOVENAR_COMMON_SETTINGS_BLOCK_TAGS_H

#include <cstddef>
#include <cstdint>

inline constexpr unsigned char kBlockMagic[4] = {'D', 'V', 'B', '1'};
inline constexpr std::uint16_t kFramingVersion = 1;
inline constexpr std::size_t kHeaderSize = 10;   // magic, version, payload length
inline constexpr std::size_t kChecksumSize = 4;
inline constexpr std::size_t kEntryHeaderSize = 4;

// Entry tags. Numbers are never reused; a retired tag stays listed.
enum SettingsTag : std::uint16_t {
    kTagZoneName = 1,
    kTagOffsetMinutes = 2,
    kTagPlaceConfirmed = 3,
    kTagMethod = 16,
    kTagAsrSchool = 17,
    kTagHighLatitude = 18,
    kTagAdjustMinutes = 19,
    kTagElevation = 20,
    kTagCustomConvention = 21,   // 4 doubles, 2 int32: fajr, isha, interval, latitude, rounding, shafaq
    kTagReminderPrayers = 32,
    kTagReminderMinutesBefore = 33,
    kTagReminderSound = 34,
    kTagReminderSoundFile = 35,
    kTagKeepRunningInTray = 36,
    kTagRemindAtCongregation = 37,
    kTagTodayFurtherTimes = 38,  // the today page shows the further times of the day
    kTagHijriAdjust = 48,
    kTagCalendarOtherDay = 49,
    kTagIqamahRules = 64,
    kTagIqamahRound = 65,
    kTagJumuahTimes = 66,
    kTagMosqueName = 67,
    kTagMosqueAddress = 68,
    kTagMosqueNotes = 69,
    kTagTownNameUtf8 = 80,       // the town's whole name in UTF-8 (the record's is Windows-1252)
    kTagLanguage = 81,           // the language chosen on the options page ("tr")
    kTagWesternDigits = 82,
};

// CRC-32 as in zip and PNG of the given bytes.
std::uint32_t SettingsBlockCrc32(const unsigned char* bytes, std::size_t length);

#endif
